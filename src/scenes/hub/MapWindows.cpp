/*
 * Builds the map's daily gift, notice and quit windows. Each public function makes an object for
 * its window, puts a controller component on it, and fills the controller's fields with the
 * labels, buttons and roots that it is to drive. Texts that vary get a label without a key here
 * and are written later through those fields. The windows can overlap, so their depths are
 * staggered: a smaller z is nearer the viewer.
 */
#include "scenes/hub/MapWindows.h"

#include "hub/map/AttendController.h"
#include "hub/popups/NoticeBox.h"
#include "scenes/common/Effects.h"
#include "scenes/common/SharedTemplates.h"
#include "uikit/PopUp.h"
#include "uikit/pvMoreAd.h"

namespace ovlet {
namespace {

// One gift as drawn in the gift window, and again as an icon in the received window. The rows are
// laid out by hand: two cards of 2.65 at 1.4 either side, or three of 1.72 spaced by 1.87, leave
// the same gap of 0.15 and reach about 2.73 from the middle.
struct GiftCard {
  const char* icon;
  const char* nameKey;
  Vec3 at;
  float width;
};

/// In the order of `AttendGiftConfig`.
constexpr GiftCard GIFT_CARDS[] = {
    {"icon_gold", "GOLD", {-1.4f, 0.95f}, 2.65f},
    {"icon_missile", "MISSILE", {1.4f, 0.95f}, 2.65f},
    {"icon_digestive", "DIGEST_POTION", {-1.87f, -1.3f}, 1.72f},
    {"icon_stone", "ENCHANT_STONE", {0, -1.3f}, 1.72f},
    {"icon_gem", "GEM", {1.87f, -1.3f}, 1.72f},
};

/// Returns the label of the count.
TextMesh& AddGiftCard(Object& box, std::string name, const GiftCard& gift) {
  // The card's height is the same for both rows; only the width differs.
  Object& card = AddPicture(box, "gift", {.sprite = "well", .at = gift.at, .size = Vec2{gift.width, 2.1f}}).Owner();
  AddPicture(card, "glow", {.sprite = "fx_glow", .at = {0, 0.42f}, .fit = 1.7f});
  AddPicture(card, "icon", {.sprite = gift.icon, .at = {0, 0.42f}, .fit = 1.0f});
  AddLabel(card, "name",
           {.at = {0, -0.78f}, .box = {gift.width - 0.08f, 0.3f}, .key = gift.nameKey, .style = theme::Note});
  return AddLabel(card, std::move(name), {.at = {0, -0.35f}, .box = {gift.width, 0.48f}, .style = theme::Title});
}

// The button and its tooltip share a corner object, so both move with it, and the tooltip's root
// is kept separately so that it can be hidden while the button stays.
void AddGiftButton(AttendController& attend) {
  Object& corner = attend.Owner().AddChild("corner", {-2.8f, -4.02f, depth::CONTROLS});
  attend.showMainBtn = AddRoundButton(
      corner, "showMainBtn", {.icon = "icon_gift", .diameter = 1.0f, .key = "DAILY_GIFT", .style = theme::Aside});
  Object& tooltip = AddBubble(corner, "giftTooltip", {.at = {2.05f, -0.1f}, .size = {2.45f, 0.8f}, .tail = Tail::Left});
  AddLabel(tooltip, "message", {.at = {0, 0.02f}, .box = {2.2f, 0.4f}, .key = "GET_ATTEND_GIFT", .size = 0.27f});
  MakeBob(tooltip, 0.08f);
  attend.giftTooltip = tooltip;
}

void AddGiftWindow(AttendController& attend) {
  const WindowParts window =
      AddWindow(attend.Owner(), "mainRoot", {.size = {6.3f, 8.0f}, .title = "ATTEND_DIALOG_TITLE"});
  attend.mainRoot = window.root;
  AddLabel(window.box, "welcome", {.at = {0, 2.7f}, .box = {5.4f, 0.9f}, .key = "ATTEND_WELCOME"});
  for (const GiftCard& gift : GIFT_CARDS) {
    // The name uses the size before the new entry is added, so the labels are numbered 0 to 4 in
    // the order of GIFT_CARDS. Reordering the table also changes which count appears on which
    // card.
    attend.giveCounts.emplace_back(AddGiftCard(window.box, Indexed("giveCounts", attend.giveCounts.size()), gift));
  }
  // Starts when the window is shown, so no controller field is needed for it. The confetti below
  // works in the same way.
  AddEffect(window.box, "twinkle", fx::Twinkle({5.2f, 4}), {0, 0}).playOnEnable = true;
  attend.getGiftBtn = window.AddOkButton("getGiftBtn", "GET");
}

// Stands 0.1 in front of the gift window, so it can open while that one is still up. Its dark
// screen is handed over separately and renamed to match the field that holds it.
void AddReceivedWindow(AttendController& attend) {
  const WindowParts window = AddWindow(attend.Owner(), "giveDialogRoot",
                                       {.size = {6.0f, 6.6f}, .title = "DAILY_GIFT", .z = depth::WINDOW - 0.1f});
  attend.giveDialogRoot = window.root;
  attend.dialogBlackScreen = window.blackScreen;
  window.blackScreen.Owner().name = "dialogBlackScreen";

  constexpr Vec2 GIFT_AT{0, 0.6f};
  AddRays(window.box, "rays", Vec3(GIFT_AT), 4.4f, theme::AMBER);
  Object& heap = window.box.AddChild("heap", Vec3(GIFT_AT));
  // On the heap and not on the single pictures, so that the gift and its ring of icons pop up
  // together.
  heap.Add<PopUp>(0.3f, 0.45f);
  AddPicture(heap, "gift", {.sprite = "icon_gift", .at = {0, -0.15f}, .fit = 1.7f});
  // Five icons in steps of 45 degrees cover the half circle from 180 down to 0. The first stands
  // at (-1.75, -0.2), the third at (0, 1.3) and the last at (1.75, -0.2).
  float degrees = 180;
  for (const GiftCard& gift : GIFT_CARDS) {
    const Vec2 out = Direction(std::exchange(degrees, degrees - 45));
    MakeBob(AddPicture(heap, "icon", {.sprite = gift.icon, .at = {out.x * 1.75f, out.y * 1.5f - 0.2f}, .fit = 0.85f})
                .Owner());
  }
  AddLabel(window.box, "message",
           {.at = {0, -1.2f}, .box = {5.2f, 0.6f}, .key = "YOU_GET_DAILY_GIFT_MSG", .style = theme::Heading});
  attend.giveDialogOkBtn = window.AddOkButton("giveDialogOkBtn");
  AddEffect(window.box, "confetti", fx::Confetti(), Vec3(GIFT_AT)).playOnEnable = true;
}

// A single card shows one of the entries listed at the end. Its picture, name and description
// start blank, and the whole card is the button.
void AddPromotion(Object& box, Vec3 at) {
  Object& panel = AddPicture(box, "moreAd", {.sprite = "well", .at = at, .size = Vec2{5.5f, 2.65f}}).Owner();
  AddLabel(panel, "heading", {.at = {0, 1.0f}, .box = {5, 0.36f}, .key = "TRELVO_AD_TITLE", .style = theme::Note});

  constexpr Vec2 CARD{5.2f, 1.9f};
  Object& card = AddPicture(panel, "moreAdBtn", {.sprite = "card", .at = {0, -0.24f}, .size = CARD}).Owner();
  auto& ad = panel.Add<pvMoreAd>();
  ad.appImage = AddPicture(card, "appImage", {.at = {-1.72f, 0.05f}, .fit = 1.35f});
  ad.appName = AddLabel(card, "appName",
                        {.at = {0.75f, 0.52f}, .box = {3.3f, 0.44f}, .style = theme::Accent, .align = Align::Left});
  ad.appDesc =
      AddLabel(card, "appDesc", {.at = {0.75f, -0.18f}, .box = {3.3f, 0.92f}, .size = 0.25f, .align = Align::Left});
  ad.button = MakeButton(card, CARD);
  // Each row holds a name, a pitch, the page that belongs to it and a picture. Keep the four in
  // this order, because they are matched by position.
  ad.appInformations = {
      {"PROMO_SUPERTUX", "PROMO_SUPERTUX_PITCH", "https://www.supertux.org/", "promo_1"},
      {"PROMO_SUPERTUXKART", "PROMO_SUPERTUXKART_PITCH", "https://supertuxkart.net", "promo_2"},
      {"PROMO_HEDGEWARS", "PROMO_HEDGEWARS_PITCH", "https://hedgewars.org", "promo_3"},
  };
}

}  // namespace

void AddDailyGift(Object& screen) {
  auto& attend = AddInterface(screen, "AttendController").Add<AttendController>();
  AddGiftButton(attend);
  AddGiftWindow(attend);
  AddReceivedWindow(attend);
}

void AddNotice(Object& screen) {
  Object& object = AddInterface(screen, "NoticeBox");
  auto& notice = object.Add<NoticeBox>();
  notice.noticeBtn = AddRoundButton(object, "noticeBtn",
                                    {.at = {2.0f, 5.1f, depth::CONTROLS}, .icon = "icon_notice", .diameter = 0.88f});

  // In front of both gift windows, which stand at WINDOW and WINDOW - 0.1.
  const WindowParts window =
      AddWindow(object, "noticeRoot", {.size = {6.4f, 8.8f}, .title = "NOTICE_TITLE", .z = depth::WINDOW - 0.2f});
  notice.root = window.root;
  notice.blackScreen = window.blackScreen;
  notice.okBtn = window.AddOkButton("okBtn");

  Object& page = AddPicture(window.box, "page", {.sprite = "well", .at = {0, 0.42f}, .size = Vec2{5.6f, 6.4f}}).Owner();
  // Slightly smaller than the page, which leaves a margin of 0.1 at the sides and 0.15 above and
  // below.
  ScrollArea& area = AddScrollArea(page, "scrollArea", {}, {5.4f, 6.1f});
  notice.scrollArea = area;
  // The label hangs on the area's content, so it moves when the area is scrolled. Its height is
  // left open, and top alignment makes a longer notice grow downwards.
  notice.noticeMsg =
      AddLabel(*area.content, "noticeMsg",
               {.at = {-0.05f, -0.1f}, .box = {5.0f, 0}, .size = 0.29f, .align = Align::Left, .valign = VAlign::Top});
}

pvDialog& AddQuitDialog(Object& screen) {
  Object& object = screen.AddChild("quitDialog");
  // Back works during the welcome lesson too, so this stands in front of a lesson's barrier.
  const WindowParts window =
      AddWindow(object, "rootWindow", {.size = {6.3f, 6.7f}, .title = "QUIT", .z = depth::SHARED_DIALOG});
  pvDialog& dialog = MakeDialog(object, window);
  // A dialog blanks its title after each answer, and this one has no other.
  dialog.titleTxt = nullptr;
  // The panel reaches from 2.525 down to -0.125, and the message below starts at -0.4, so a taller
  // panel would soon run into it.
  AddPromotion(window.box, {0, 1.2f});
  // No key is given: the question has to be set through `msgTxt`.
  dialog.msgTxt = AddLabel(window.box, "msgTxt", {.at = {0, -1.0f}, .box = {5.3f, 1.2f}, .style = theme::Heading});
  dialog.noBtn = window.AddNoButton("noBtn");
  dialog.yesBtn = window.AddYesButton("yesBtn");
  return dialog;
}

}  // namespace ovlet
