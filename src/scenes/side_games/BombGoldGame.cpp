/*
 * Sets up the game in which coins, gifts and bombs fall, and registers the templates it draws on.
 * One object carries the generator, the manager and two queues, for toasts and for catch effects.
 * The falling pieces and the windows are not built along with it but registered by path, one piece
 * to an item id, so registration has to come before the game first asks for a path.
 */
#include "scenes/side_games/CatchingGames.h"
#include "scenes/side_games/CatchingStage.h"
#include "scenes/side_games/GiftSlots.h"
#include "side_games/bomb_gold_game/GameManager.h"
#include "side_games/bomb_gold_game/HowToWindow.h"
#include "side_games/bomb_gold_game/ResultWindow.h"

namespace ovlet {
namespace {

using namespace BombGoldGame;

/// By item id.
constexpr std::array<std::string_view, Config::ITEMS_COUNT> ITEM_SPRITES = {
    "drop_bomb",      "drop_gold_gold", "drop_gold_silver", "drop_gold_bronze",
    "icon_digestive", "icon_stone",     "icon_evo_fruit",   "drop_gem"};

// itemId indexes ITEM_SPRITES unchecked, so it must lie between 0 and ITEMS_COUNT - 1, as it does
// in the registering loop.
void BuildDropItem(Object& object, int itemId) {
  object.Add<DropItem>();
  catching::DrawPiece(object, ITEM_SPRITES[itemId]);
  // Coins are finished here: they keep the depth and the 1.7 by 1.4 collider from DrawPiece, and
  // share one name whatever their id.
  if (Config::IsCoinType(itemId)) {
    object.name = "dropCoin";
    return;
  }

  // A halo tells gifts and bombs from the coins at a glance.
  const bool isBomb = itemId == Config::ID_BOMB;
  object.name = isBomb ? "bomb" : "dropGift";
  // Lower z is nearer, so 0.005 puts the halo just behind its own picture and still in front of
  // lesser pieces: a bomb at -0.07 has its halo at -0.065, ahead of a gift at -0.06, whose halo at
  // -0.055 is ahead of a coin at -0.05.
  AddPicture(object, "halo",
             {.sprite = "fx_glow", .at = {0, 0, 0.005f}, .fit = 2.3f, .color = isBomb ? theme::CORAL : theme::CREAM});
  // No coin hides them, and only a bomb's body sets it off.
  object.SetLocalPosition({0, 0, catching::PIECE_Z - (isBomb ? 0.02f : 0.01f)});
  // DrawPiece made the collider wider than the 1.24 picture, to help catching; a bomb's is cut to
  // less than that, so that a near miss is forgiven.
  if (isBomb) object.Get<BoxCollider>().size = {1, 1};
}

Object& AddCard(Object& box, float y, float height) {
  return AddPicture(box, "card", {.sprite = "well", .at = {0, y}, .size = Vec2{5.7f, height}}).Owner();
}

void BuildHowToWindow(Object& object) {
  const WindowParts window =
      AddWindow(object, "visibleRoot", {.size = {6.6f, 7.6f}, .title = "STAGE_OPEN_GOLD_GAME_TITLE"});
  // This card spans -0.1 to 3.0 and the bomb's -2.1 to -0.3, which leaves 0.2 between them.
  Object& catchCard = AddCard(window.box, 1.45f, 3.1f);
  catching::AddRubHint(catchCard, {0, 0.72f},
                       {"drop_gold_gold", "icon_digestive", "drop_gem", "icon_evo_fruit", "icon_stone"});
  AddLabel(catchCard, "howTo", {.at = {0, -0.92f}, .box = {5.0f, 0.9f}, .key = "STAGE_OPEN_GOLD_GAME_HOWTO_1"});

  Object& bombCard = AddCard(window.box, -1.2f, 1.8f);
  MakeBob(AddPicture(bombCard, "picture", {.sprite = "drop_bomb", .at = {-1.85f, -0.02f}, .fit = 1.35f}).Owner());
  AddLabel(bombCard, "warning",
           {.at = {0.8f, 0}, .box = {3.6f, 1.3f}, .key = "STAGE_OPEN_GOLD_GAME_HOWTO_2", .style = theme::Accent});

  auto& howTo = object.Add<HowToWindow>();
  howTo.visibleRoot = window.root;
  howTo.okButton = window.AddOkButton("okButton");
}

void BuildResultWindow(Object& object) {
  const WindowParts window = AddWindow(object, "visibleRoot", {.size = {6.8f, 7.6f}, .title = "RECEIVED_GIFTS"});
  auto& result = object.Add<ResultWindow>();
  result.visibleRoot = window.root;

  constexpr Vec3 BUFF_AT{0, 2.0f};
  AddRays(window.box, "rays", BUFF_AT, 2.6f, theme::AMBER);
  AddPicture(window.box, "buffIcon", {.sprite = "icon_touch_power_buff", .at = BUFF_AT, .fit = 1.7f});
  // Lands at (0.8, 1.5), over the lower right of the buff icon. It has no text key, since the
  // count is for the result window to fill in.
  result.buffGiveCountLabel = AddLabel(window.box, "buffGiveCountLabel",
                                       {.at = BUFF_AT + Vec3{0.8f, -0.5f}, .box = {1.2f, 0.7f}, .style = theme::Score});
  AddEffect(window.box, "twinkle", fx::Twinkle({4.4f, 1.6f}, {theme::AMBER, theme::GOLD}), BUFF_AT).playOnEnable = true;
  result.buffInfoLabel =
      AddLabel(window.box, "buffInfoLabel", {.at = {0, 0.5f}, .box = {5.8f, 1.0f}, .style = theme::Accent});

  result.giftContainer = AddGiftRow(window.box, "giftContainer", {0, -1.15f});
  result.okButton = window.AddOkButton("okButton");
}

}  // namespace

void AddBombGoldGame(Object& screen) {
  constexpr int QUEUE_SIZE = 20;
  Object& object = screen.AddChild("BombGoldGame");
  object.Add<DropItemGenerator>();

  auto& toasts = object.Add<pvFlyingToastQueue>();
  toasts.queueSize = QUEUE_SIZE;
  // The second half is a builder that makes a toast when one is needed. Layer::UI is the layer of
  // the falling pieces too.
  toasts.flyingToast = {"catchToast", [](Object& toast) {
                          toast.SetLayer(Layer::UI);
                          MakeFlyingToast(toast, {.seconds = 0.55f});
                        }};
  auto& effects = object.Add<pvParticleSystemQueue>();
  effects.queueSize = QUEUE_SIZE;
  effects.particleSystem = catching::CatchEffect();

  // Added after the generator and the queues, which are then already on the object. The backdrop
  // is handed over hidden.
  object.Add<GameManager>().gameBackground = catching::AddBackdrop(object, "gameBackground", "bg_bomb_game");
}

void RegisterBombGoldGameTemplates() {
  for (int id = 0; id < Config::ITEMS_COUNT; ++id) {
    // id is captured by value, since the builder can run after the loop variable has gone.
    Resources::Register(DropItem::TemplatePath(id), [id](Object& object) { BuildDropItem(object, id); });
  }
  Resources::Register(HowToWindow::RES_NAME, BuildHowToWindow);
  Resources::Register(ResultWindow::RES_NAME, BuildResultWindow);
  Resources::Register(ResultWindow_GiftSlot::RES_NAME,
                      [](Object& object) { DrawGiftSlot(object.Add<ResultWindow_GiftSlot>()); });
}

}  // namespace ovlet
