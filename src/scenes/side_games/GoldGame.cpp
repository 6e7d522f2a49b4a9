/*
 * Builds the object tree of the gold catching game: backdrop, rub trail, falling pieces, title and
 * result box. Nothing here runs the game; each part is made and its reference is stored in the
 * controller, which works through those fields. The interface root and its UI root come first,
 * because the title hangs from the latter. The result box hangs from the controller's own object
 * instead, so it is not tied to the UI root.
 */
#include "scenes/side_games/CatchingGames.h"
#include "scenes/side_games/CatchingStage.h"
#include "side_games/gold_game/GoldGameController.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

// Serves both the coin and the gem. It returns the component, so the caller can still set what
// differs, as is done for the gem's drop speed.
DropGold& MakeDropGold(Object& object, std::string_view sprite) {
  auto& piece = object.Add<DropGold>();
  piece.sprite_ = catching::DrawPiece(object, sprite);
  return piece;
}

// Reads `gold_game_ui_root_`, so that field must be set before this is called. The whole title
// hangs under one root and can be shown or hidden as one.
void AddTitle(GoldGameController& game) {
  Object& root = game.gold_game_ui_root_->AddChild("title_root_");
  game.title_root_ = root;

  Object& image = root.AddChild("title_image_", {0, 1.5f});
  game.title_image_ = image;
  AddRays(image, "rays", {0, 0.8f}, 6.4f);
  AddPicture(image, "chest", {.sprite = "reward11", .at = {0, 1.05f}, .fit = 3.0f});
  // The scale goes on the label's parent, so the whole sign grows by half and not its words alone.
  AddSign(image, "title", {0, -0.9f}, 4.2f, "GOLD_GAME_TITLE").Owner().Parent()->SetScale(1.5f);

  catching::AddRubHint(root, {0, -1.2f}, {"drop_gold_bronze", "drop_gold_gold", "drop_gem", "drop_gold_silver"});
  Object& plate = AddPicture(root, "plate", {.sprite = "plate", .at = {0, -3.05f}, .size = Vec2{6.2f, 1.3f}}).Owner();
  AddLabel(
      plate, "subTitle",
      {.at = {0, 0.24f}, .box = {5.7f, 0.44f}, .key = "GOLD_GAME_SUB_TITLE", .style = theme::OnPlate, .size = 0.34f});
  AddLabel(plate, "gemMessage",
           {.at = {0, -0.28f},
            .box = {5.7f, 0.36f},
            .key = "GOLD_GAME_TITLE_GEM_MSG",
            .style = theme::OnPlate,
            .color = theme::GOLD});
}

void AddStars(GoldGameController& game, Object& box, float y) {
  for (std::size_t i = 0; i < game.result_box_stars.size(); ++i) {
    const float side = static_cast<float>(i) - 1;
    const float size = side == 0 ? 1.9f : 1.5f;
    const Vec3 at{side * 1.6f, side == 0 ? y : y - 0.2f};
    Object& socket =
        AddPicture(box, "socket", {.sprite = "icon_star_empty", .at = at, .fit = size, .rotation = side * -14}).Owner();
    // The star is a child of its empty socket, so it takes over the socket's place and tilt and
    // needs none of its own.
    Object& star = AddPicture(socket, Indexed("result_box_stars", i), {.sprite = "icon_star", .fit = size}).Owner();
    star.Add<PopUp>(0.1f, 0.55f + side * 0.25f);
    game.result_box_stars[i] = star;
  }
}

void AddResultBox(GoldGameController& game) {
  const WindowParts window = AddWindow(
      game.Owner(), "resultBoxRoot", {.size = {6.2f, 6.5f}, .title = "GAME_RESULT", .at = {0, -0.3f}, .popsUp = false});
  game.resultBoxRoot = window.root;
  AddStars(game, window.box, 1.72f);

  float y = 0.2f;
  const auto addLine = [&](const char* name, std::string_view icon, std::string_view key) -> TextMesh& {
    // Each call uses the current height and lowers it for the next, so the order of the calls is
    // the order on screen: 0.2, -0.62, -1.44, -2.26.
    const Vec3 at{0, std::exchange(y, y - 0.82f)};
    Object& line = AddPicture(window.box, "line", {.sprite = "well", .at = at, .size = Vec2{5.3f, 0.7f}}).Owner();
    AddPicture(line, "icon", {.sprite = icon, .at = {-2.22f, 0}, .fit = 0.64f});
    AddLabel(line, "caption", {.at = {-0.55f, 0}, .box = {2.5f, 0.4f}, .key = key, .align = Align::Left});
    return AddLabel(
        line, name,
        {.at = {1.6f, 0}, .box = {1.7f, 0.44f}, .style = theme::Amount, .size = 0.36f, .align = Align::Right});
  };
  game.goldScoreTxt = addLine("goldScoreTxt", "icon_gold", "SCORE");
  game.gemScoreTxt = addLine("gemScoreTxt", "icon_gem", "GEM");
  game.bonusGoldScoreTxt = addLine("bonusGoldScoreTxt", "icon_crown", "PERFECT_CLEAR_BONUS");
  game.itemBonusTxt = addLine("itemBonusTxt", "icon_glove", "ITEM_BONUS");

  game.perfectClearMsg = AddLabel(
      window.box, "perfectClearMsg",
      {.at = {0, 4.2f, -0.2f}, .box = {6.4f, 1.0f}, .key = "PERFECT_CLEAR", .style = theme::Banner, .size = 0.78f});
  MakeBob(game.perfectClearMsg->Owner());
  game.perfect_effect_ = AddEffect(window.box, "perfect_effect_", fx::Confetti(), {0, 2.6f, -0.1f});
}

}  // namespace

void AddGoldGame(Object& screen) {
  Object& object = AddInterface(screen, "GoldGameController");
  auto& game = object.Add<GoldGameController>();
  game.background_ = catching::AddBackdrop(object, "background_", "bg_gold_game");
  game.gold_game_ui_root_ = object.AddChild("gold_game_ui_root_", {0, 0, catching::EFFECT_Z});
  game.rub_effect_ = MakeRubTrail(game.gold_game_ui_root_->AddChild("rub_effect_"));

  // The field gets a name and a builder, not a finished object, whereas the gem below is one
  // object made at once.
  game.drop_gold_ = {"drop_gold_", [](Object& coin) { MakeDropGold(coin, "drop_gold_gold"); }};
  game.dropGem = MakeDropGold(object.AddChild("dropGem"), "drop_gem");
  game.dropGem->useGemDropSpeed = true;
  game.touch_effect_ = catching::CatchEffect();
  game.score_text_effect_ = {"score_text_effect_", [](Object& text) {
                               text.SetLocalPosition({0, 0, catching::EFFECT_Z});
                               MakeTextFly(text, {.seconds = 0.6f});
                             }};
  AddTitle(game);
  AddResultBox(game);
}

}  // namespace ovlet
