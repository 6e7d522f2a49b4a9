/*
 * Builds the flying item with its wake and touch effect, and the flying gift's two windows, each
 * under a controller of its own. The order of GIFT_ICONS ties the gift parts together: it decides
 * which index of giftImgs shows which gift in both windows, and which icon stands over each count
 * in the offer. Texts that depend on the gift are left blank here and handed to the dialogs by
 * reference.
 */
#include "scenes/side_games/FlyItems.h"

#include "scenes/common/Effects.h"
#include "side_games/fly_gift/FlyGiftController.h"
#include "side_games/fly_gift/FlyGiftDialog.h"
#include "side_games/fly_gift/FlyGiftResultBox.h"
#include "side_games/fly_item/FlyItemController.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

constexpr float FLIGHT_HEIGHT = 1.85f;
/// In front of the egg's touch zone.
constexpr float FLIGHT_DEPTH = -0.3f;

/// In type order.
constexpr std::array GIFT_ICONS{"icon_gold", "icon_digestive", "icon_evo_fruit", "icon_stone", "icon_gem"};

void AddFlyingItem(Object& screen) {
  Object& object = AddInterface(screen, "FlyItemController", FLIGHT_DEPTH);
  auto& controller = object.Add<FlyItemController>();

  Object& item = AddPicture(object, "fly_item_ui_item_", {.at = {0, FLIGHT_HEIGHT}}).Owner();
  // The wake added below plays on enable, so it too waits until the item is shown.
  item.Hide();
  controller.fly_item_ui_item_ = item.Add<UIItem>();
  // It is fast, and a finger that misses lands behind it.
  controller.fly_item_ui_item_collider = item.Add<BoxCollider>(Vec2{2.2f, 1.8f}, Vec2{0.25f, 0});
  const Effect wake{{.sprites = {"fx_spark", "fx_star"},
                     .colors = {Color::White(), theme::GOLD},
                     .rate = 26,
                     .loop = true,
                     .area = {0.3f, 0.9f},
                     .life = {0.3f, 0.5f},
                     .size = {0.2f, 0.42f},
                     .growth = 0.3f,
                     .speed = {0.2f, 0.6f}}};
  // Sits on the side where the collider reaches further, 1.35 to the right against 0.85 to the
  // left, which is behind the item in flight. The z of 0.01 keeps it behind the picture as well.
  AddEffect(item, "wake", wake, {0.5f, 0, 0.01f}).playOnEnable = true;

  // A sibling of the item and not its child, so hiding the touched item does not cut it short. It
  // is not set to play on enable and has to be started.
  controller.touch_effect_ = AddEffect(object, "touch_effect_", fx::StarBurst(1.2f));
}

/// All five in one place, for one of them to be shown.
std::vector<Ref<Object>> AddGiftPictures(Object& parent, Vec3 at, float size) {
  Object& holder = parent.AddChild("gift", at);
  MakeBob(holder);
  std::vector<Ref<Object>> pictures;
  for (const char* icon : GIFT_ICONS) {
    // The vector's size before the insertion is the index in the name, so names, vector and
    // GIFT_ICONS agree. Nothing is hidden here: the five lie on top of each other until the owner
    // picks one.
    pictures.emplace_back(
        AddPicture(holder, Indexed("giftImgs", pictures.size()), {.sprite = icon, .fit = size}).Owner());
  }
  return pictures;
}

/// One cell of the row that lists every gift.
TextMesh& AddGiftCell(Object& box, std::string name, int column) {
  // Column 2 is the middle: columns 0 to 4 run from x = -2.28 to 2.28, with 0.06 between cells
  // 1.08 wide. Beyond 4, at() throws on the icons.
  const Vec3 at{static_cast<float>(column - 2) * 1.14f, -0.95f};
  Object& cell = AddPicture(box, "cell", {.sprite = "well", .at = at, .size = Vec2{1.08f, 1.26f}}).Owner();
  AddPicture(cell, "icon", {.sprite = GIFT_ICONS.at(column), .at = {0, 0.18f}, .fit = 0.68f});
  return AddLabel(cell, std::move(name), {.at = {0, -0.37f}, .box = {1, 0.3f}, .size = 0.24f});
}

void AddOfferWindow(Object& parent) {
  auto& dialog = parent.AddChild("FlyGiftDialog").Add<FlyGiftDialog>();
  const WindowParts window =
      AddWindow(dialog.Owner(), "root", {.size = {6.5f, 8.2f}, .blankTitle = true, .z = -2.3f, .popsUp = false});
  Object& box = window.box;
  dialog.root = window.root;
  dialog.title = window.title;
  dialog.blackScreen = window.blackScreen;
  dialog.closeBtn = window.AddCloseButton("closeBtn");

  constexpr Vec3 PRIZE{0, 2.05f};
  AddRays(box, "rays", PRIZE, 3.1f, theme::AMBER);
  dialog.giftImgs = AddGiftPictures(box, PRIZE, 1.8f);
  AddEffect(box, "glints", fx::Twinkle({4, 2}, {theme::AMBER, theme::GOLD}), PRIZE).playOnEnable = true;
  dialog.giftDesc = AddLabel(box, "giftDesc", {.at = {0, 0.2f}, .box = {5.6f, 0.5f}, .style = theme::Accent});

  // The column numbers have to follow GIFT_ICONS, or a count would stand under another gift's
  // icon.
  dialog.goldCountLabel = AddGiftCell(box, "goldCountLabel", 0);
  dialog.digestiveCountLabel = AddGiftCell(box, "digestiveCountLabel", 1);
  dialog.fruitCountLabel = AddGiftCell(box, "fruitCountLabel", 2);
  dialog.enchantCountLabel = AddGiftCell(box, "enchantCountLabel", 3);
  dialog.gemCountLabel = AddGiftCell(box, "gemCountLabel", 4);

  // Aligned to the top, so that the message grows down from -1.8 and a short one stays well away
  // from the button.
  dialog.dialogMsgLabel =
      AddLabel(box, "dialogMsgLabel", {.at = {0, -2.35f}, .box = {5.6f, 1.1f}, .size = 0.28f, .valign = VAlign::Top});
  dialog.showAdBtn =
      AddButton(box, "showAdBtn", {.at = {0, -3.18f}, .size = {5.2f, 1}, .icon = "icon_gift", .style = theme::Confirm});
  // The button was made without a text key; this gives the dialog its label, to be captioned
  // there.
  dialog.okButtonNameLabel = dialog.showAdBtn->buttonName;
}

void AddResultBox(Object& parent) {
  auto& result = parent.AddChild("FlyGiftResultBox").Add<FlyGiftResultBox>();
  // A bare panel, with no dark screen or button of its own. At -1.9 it stands behind the offer
  // window's -2.3, should both be open.
  Object& box =
      AddPicture(result.Owner(), "rootWin", {.sprite = "panel", .at = {0, 1.4f, -1.9f}, .size = Vec2{5.8f, 3.7f}})
          .Owner();
  box.Add<PopUp>(0.6f, 0.25f);
  result.rootWin = box;

  constexpr Vec3 PRIZE{0, 0.2f};
  AddRays(box, "rays", PRIZE, 2.4f, theme::AMBER);
  AddSign(box, "title", {0, 1.73f}, 4.2f, "GIFT_GET");
  result.giftImgs = AddGiftPictures(box, PRIZE, 1.4f);
  result.message = AddLabel(box, "message", {.at = {0, -1.15f}, .box = {5, 0.5f}});
  // Set 0.01 behind the panel, so that the confetti does not cover the message.
  AddEffect(box, "confetti", fx::Confetti(), {0, 1.4f, 0.01f}).playOnEnable = true;
}

}  // namespace

void AddFlyItems(Object& screen) {
  AddFlyingItem(screen);

  Object& gifts = AddInterface(screen, "FlyGiftController");
  gifts.Add<FlyGiftController>();
  AddOfferWindow(gifts);
  AddResultBox(gifts);
}

}  // namespace ovlet
