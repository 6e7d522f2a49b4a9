/*
 * Sets up the game in which a box is rubbed open and its gifts are then collected. One object
 * carries the touch and rub managers, five queues of toasts and effects told apart by id, and the
 * game's manager, which is given its sounds, prefabs and the marks for the gifts. Boxes, gifts and
 * windows are not built along with it: their builders are registered by path, which has to happen
 * before a path is first asked for.
 */
#include "scenes/side_games/GiftBoxGame.h"

#include <array>

#include "egg_screen/EggTouchController.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Widgets.h"
#include "scenes/side_games/GiftSlots.h"
#include "side_games/gift_box/GiftOvletConfig.h"
#include "side_games/gift_box/GiftOvletManager.h"
#include "side_games/gift_box/HowToWindows.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

using GiftOvlet::ResultWindow::GiftSlot;
using GiftOvlet::ResultWindow::ResultWindow;

/// Where the egg would stand. A little to the right, since hits knock the box to the left and back.
constexpr Vec3 BOX_AT{0.1f, -1.9f};

/// A ring around the opened box and its middle, far enough apart that no two gifts touch.
constexpr std::array<Vec2, 7> GIFT_PLACES{
    {{0, -0.6f}, {0, 1.9f}, {2.2f, 0.65f}, {2.2f, -1.85f}, {0, -3.1f}, {-2.2f, -1.85f}, {-2.2f, 0.65f}}};

/// In the order of `GiftTypes`.
constexpr std::array GIFT_PICTURES{"icon_touch_power_buff", "reward7", "reward5", "reward6", "drop_gem"};

void BuildBox(Object& object, int stageId) {
  object.name = "giftBox";
  const GiftOvletConfig::GiftBox& config = GiftOvletConfig::GetGiftBox(stageId);
  auto& box = object.Add<GiftOvletBox>();
  box.boxId = stageId;
  // Copied from the config whenever a box is built, so a new box starts with its full hp.
  box.hp = config.hp;
  // The config and the component have separate BoxTypes enums. Anything but GoldBox becomes Basic,
  // so a further type would need a case here.
  box.boxType = config.boxType == GiftOvletConfig::BoxTypes::GoldBox ? GiftOvletBox::BoxTypes::GoldBox
                                                                     : GiftOvletBox::BoxTypes::Basic;
  object.SetLocalPosition(BOX_AT);
  object.Add<BoxCollider>(Vec2{4.2f, 4.2f});
  AddRays(object, "rays", {}, 7.4f, theme::CREAM);
  AddPicture(object, "shadow",
             {.sprite = "fx_dot", .at = {0, -1.95f}, .size = Vec2{4.6f, 0.8f}, .color = theme::INK.WithAlpha(0.22f)});
  AddPicture(object, "picture", {.sprite = GiftOvletConfig::BoxImageName(stageId), .fit = 4.4f});
  AddEffect(object, "twinkle", fx::Twinkle({4.6f, 4.2f})).playOnEnable = true;
}

void BuildGift(Object& object, const GiftOvletConfig::Gift& config) {
  // The enum's value is an index here and again into GIFT_PICTURES below, so both rest on the
  // order of GiftTypes; at() throws on a type that has no picture.
  object.name = Indexed("gifts", static_cast<std::size_t>(config.giftType));
  auto& gift = object.Add<GiftOvletGift>();
  gift.giftType = config.giftType;
  gift.baseGiveCount = config.giveCount;
  gift.chance = config.chance;
  gift.flyingToastIconName = GiftOvletGift::IconNameOf(config.giftType);
  // The buff's charges are set rather than added.
  gift.flyingToastMessagePREfix = config.giftType == GiftOvletGift::GiftTypes::Buff ? "x" : "+";

  // PopUp animates this child and pvAnimFloating the object above it, so the two do not compete
  // for one transform. The button is on the outer object too, out of reach of the body's
  // animation.
  Object& body = object.AddChild("body");
  body.Add<PopUp>(0.1f, 0.35f);
  AddRays(body, "rays", {}, 3.0f);
  AddPicture(body, "bubble", {.sprite = "gift_bubble"});
  AddPicture(body, "picture", {.sprite = GIFT_PICTURES.at(static_cast<std::size_t>(config.giftType)), .fit = 1.36f});
  MakeButton(object, {1.9f, 1.9f}).clickSound = "item";

  auto& floating = object.Add<pvAnimFloating>();
  floating.floatingHeight = 0.1f;
  floating.floatingSpeed = 0.01f;
}

// Holds references into the window that BuildHowTo has just made, so it is good for use inside the
// calling builder and no longer than that window lives.
struct HowToParts {
  Object& box;
  Sprite& boxImage;
  pvAnimMove& fingerMove;
  /// The upper edge of the room for texts.
  float textTop;
};

/// A window in which a finger rubs a box. `textHeight` is kept free below it.
HowToParts BuildHowTo(HowToView& view, std::string_view boxImage, float textHeight) {
  const WindowParts window =
      AddWindow(view.Owner(), "visibleRoot", {.size = {6.4f, 6.3f + textHeight}, .title = "STAGE_OPEN_GIFT"});
  view.visibleRoot = window.root;
  view.okButton = window.AddOkButton("okButton");

  const Vec2 stageSize{5.5f, 3.7f};
  // The stage hangs 2.55 below the top edge, so more textHeight means more room beneath it. With
  // 0.6 the window is 6.9 high and the stage at 3.45 - 2.55 = 0.9; with 1.8 they are 8.1 and 1.5.
  const Vec3 stageAt{0, window.size.y / 2 - 2.55f};
  AddPicture(window.box, "well", {.sprite = "well", .at = stageAt, .size = stageSize});
  Object& stage = window.box.AddChild("stage", stageAt);
  // The rays are 5.6 across and the stage only 3.7 high; without the clip they would spill over
  // the rest of the window.
  stage.clip = Bounds::Around({}, stageSize);
  AddRays(stage, "rays", {}, 5.6f, Color::White());
  Sprite& image = AddPicture(stage, "giftBoxImage", {.sprite = boxImage, .fit = 3.2f});

  auto& finger = AddPicture(stage, "fingerMove", {.sprite = "finger_point"}).Owner().Add<pvAnimMove>();
  finger.localMoveFrom = {-0.1f, -0.95f};
  finger.localMoveTo = {1.4f, -0.7f};
  // Puts the finger where its move begins, as it was created in the middle of the stage.
  finger.Owner().SetLocalPosition(finger.localMoveFrom);
  finger.moveTime = 0.35f;
  finger.easeType = Ease::InOutSine;
  finger.loopType = Loop::PingPong;
  finger.playOnEnable = true;
  // textTop is the stage's lower edge less 0.2: -1.15 in the window 6.9 high and -0.55 in the one
  // 8.1 high.
  return {window.box, image, finger, stageAt.y - stageSize.y / 2 - 0.2f};
}

// The line takes up 0.05 to 0.55 below textTop. The key can be left out where the window's
// component is given the label to fill in.
LabelOptions Instruction(const HowToParts& parts, std::string_view key = {}) {
  return {.at = {0, parts.textTop - 0.3f}, .box = {5.5f, 0.5f}, .key = key, .style = theme::Heading};
}

void BuildGiftBoxHowTo(Object& object) {
  auto& window = object.Add<GiftOvletHowToWindow>();
  const HowToParts parts = BuildHowTo(window, "", 0.6f);
  window.giftBoxImage = parts.boxImage;
  window.fingerMove = parts.fingerMove;
  AddLabel(parts.box, "howToText", Instruction(parts, "GIFT_OVLET_HOWTO"));
}

void BuildGoldBoxHowTo(Object& object) {
  auto& window = object.Add<GoldBoxOvletHowToWindow>();
  const HowToParts parts = BuildHowTo(window, "GoldOvletBox", 1.8f);
  window.howToText1 = AddLabel(parts.box, "howToText1", Instruction(parts));
  // Its box runs from 0.62 to 1.82 below textTop, just clear of the first line.
  window.howToText2 =
      AddLabel(parts.box, "howToText2",
               {.at = {0, parts.textTop - 1.22f}, .box = {5.5f, 1.2f}, .style = theme::Note, .size = 0.28f});
}

void BuildResultWindow(Object& object) {
  auto& result = object.Add<ResultWindow>();
  const WindowParts window = AddWindow(object, "VisibleRoot", {.size = {6.8f, 7.4f}, .title = "RECEIVED_GIFTS"});
  constexpr Vec3 BOX_IMAGE_AT{0, 1.65f};
  result.VisibleRoot = window.root;
  AddRays(window.box, "rays", BOX_IMAGE_AT, 3.4f, theme::PANEL_RAYS);
  result.BoxImage = AddPicture(window.box, "BoxImage", {.at = BOX_IMAGE_AT, .fit = 2.7f});
  // Only the picture bobs; the rays and the twinkle are its siblings and stay in place.
  MakeBob(result.BoxImage->Owner());
  AddEffect(window.box, "twinkle", fx::Twinkle({5, 2.4f}, {theme::AMBER}), BOX_IMAGE_AT).playOnEnable = true;
  result.GiftContainer = AddGiftRow(window.box, "GiftContainer", {0, -1.0f});
  result.OkButton = window.AddOkButton("OkButton");
}

void AddToastQueue(Object& object, const char* id, int size, RisingTextOptions options, Ease ease) {
  auto& queue = object.Add<pvFlyingToastQueue>();
  queue.id = id;
  queue.queueSize = size;
  // options and ease are captured by value, since the builder can run after this call has
  // returned.
  queue.flyingToast = {id, [options, ease](Object& toast) {
                         toast.SetLayer(Layer::FX);
                         MakeFlyingToast(toast, options).easeType = ease;
                       }};
}

void AddEffectQueue(Object& object, const char* id, int size, Effect effect) {
  auto& queue = object.Add<pvParticleSystemQueue>();
  queue.id = id;
  queue.queueSize = size;
  queue.particleSystem = EffectTemplate(id, std::move(effect));
}

void BuildOpeningEffect(Object& object) {
  Effect effect = fx::Confetti();
  // Joins the two effects, so that a single object plays both. The loop keeps the temporary burst
  // alive until it ends, which lets its emissions be moved out.
  for (Emission& emission : fx::StarBurst(2.6f)) effect.push_back(std::move(emission));
  object.SetLayer(Layer::FX);
  object.SetLocalPosition(BOX_AT);
  MakeEffect(object, effect);
}

}  // namespace

void AddGiftBoxGame(Object& screen, Object& gameUiRoot) {
  Object& object = screen.AddChild("GiftOvletManager");
  object.Add<pvBoxColliderTouchManager>();
  auto& rub = object.Add<pvBoxColliderRubManager>();
  // These are the egg's own thresholds, so a rub that counts on the egg counts on the box as well.
  rub.minRubSec = EggTouchController::TOUCH_TIME_SENSIBILITY;
  rub.minRubDistance = EggTouchController::RUB_WIDTH_SENSIBILITY;

  // A rubbing finger makes thirty numbers a second: they rise fast and evenly, or they would pile up.
  const RisingTextOptions hitNumber{.size = 0.4f, .height = 4.2f, .seconds = 0.34f};
  // Thirty numbers a second, each in the air for 0.34 seconds, make about ten at once, which a
  // queue of 16 holds with some to spare.
  AddToastQueue(object, GiftOvletManager::TOUCH_POWER_TOAST, 16, hitNumber, Ease::Linear);
  AddToastQueue(object, GiftOvletManager::GOLD_TOUCH_TOAST, 16, hitNumber, Ease::Linear);
  AddEffectQueue(object, GiftOvletManager::TOUCH_FX, 14, fx::Sparks());
  AddToastQueue(object, GiftOvletManager::GIFT_TOAST, 5, {.size = 0.64f, .icon = "icon_gift"}, Ease::OutQuad);
  AddEffectQueue(object, GiftOvletManager::GIFT_GET_FX, 7, fx::StarBurst(1.3f));

  auto& manager = object.Add<GiftOvletManager>();
  manager.touchSound = "gift_box_hit";
  manager.goldBoxTouchSound = "coin";
  manager.giftBoxOpenSound = "gift_box_open";
  manager.giftActivateSound = "gift_box_reveal";
  manager.giftActivateInterval = 0.35f;
  manager.fingerTrailPrefab = {"fingerTrail", MakeRubTrail};
  manager.giftOpenFxPrefab = {"giftOpenFx", BuildOpeningEffect};
  // The marks are empty objects that only carry a place. Index 0 is the middle, 1 the top, and 2
  // to 6 go on clockwise. The closest two are 2.5 apart, while a gift's button is 1.9 wide.
  for (std::size_t i = 0; i < GIFT_PLACES.size(); ++i) {
    manager.giftActivatePositionMarks.emplace_back(
        object.AddChild(Indexed("giftActivatePositionMarks", i), Vec3(GIFT_PLACES[i])));
  }

  // A child of the game UI's root and not of the game object, so it is shown and hidden along with
  // that UI.
  Object& hint =
      AddBubble(gameUiRoot, "unknownHPIndicator", {.at = {0, 3.3f}, .size = {4.9f, 0.84f}, .tail = Tail::Up});
  manager.unknownHPIndicator = hint;
  manager.unknownHPIndicator_Text = AddLabel(hint, "unknownHPIndicator_Text", {.at = {0, 0.03f}, .box = {4.4f, 0.4f}});
}

void RegisterGiftBoxTemplates() {
  // Only these ids get a box template here, and GetGiftBox has to know them, since BuildBox looks
  // the id up when the box is made.
  for (const int stageId : {2, 3, 5, 6, 8}) {
    Resources::Register(Format(GiftOvletBox::RES_PATH, stageId),
                        [stageId](Object& object) { BuildBox(object, stageId); });
  }
  for (const auto& [type, config] : GiftOvletConfig::gifts) {
    const std::string_view name = GiftOvletGift::GetGiftNames().at(static_cast<std::size_t>(type));
    // The init-capture copies the entry into the builder, which then does not depend on the loop's
    // reference.
    Resources::Register(Format(GiftOvletGift::RES_PATH, name),
                        [gift = config](Object& object) { BuildGift(object, gift); });
  }
  Resources::Register(GiftOvletManager::GIFT_OVLET_HOWTO_WINDOW_RES_PATH, BuildGiftBoxHowTo);
  Resources::Register(GiftOvletManager::GOLD_BOX_OVLET_HOWTO_WINDOW_RES_PATH, BuildGoldBoxHowTo);
  Resources::Register(GiftOvletManager::RESULT_WINDOW_RES_PATH, BuildResultWindow);
  Resources::Register(GiftSlot::GIFT_SLOT_RES_NAME, [](Object& object) { DrawGiftSlot(object.Add<GiftSlot>()); });
}

}  // namespace ovlet
