/*
 * Builds everything the timed reward buff shows: the button and tooltip on the map, the running
 * buff's icon and five windows. The builders are registered under resource names that the manager
 * and window classes define, and each one makes an object, adds its component and fills in that
 * component's references. Four of the windows share one frame, and smaller helpers add the clerk,
 * the count of uses left and the countdown where needed. AddRewardBuff and AddRewardBuffChoice
 * place the managers themselves on a screen.
 */
#include "scenes/egg_screen/RewardBuff.h"

#include "egg_screen/reward_buff/BuffChoiceManager.h"
#include "egg_screen/reward_buff/BuffManager.h"
#include "egg_screen/reward_buff/BuffWindows.h"
#include "egg_screen/reward_buff/Config.h"
#include "scenes/common/Effects.h"
#include "uikit/PopUp.h"
#include "uikit/pvLocalizedSprite.h"

namespace ovlet {
namespace {

using namespace OvletRewardBuff;

// On the map the offer button and the icons of running buffs both stand here, and the tooltip is
// offset from it.
constexpr Vec2 MAP_PLACE{-2.8f, 3.9f};
constexpr float MAP_Z = -0.5f;
constexpr float WINDOW_Z = depth::WINDOW - 0.3f;

/// A clock that was set back makes a time of any length.
constexpr theme::TextStyle TIME{0.3f, Color::White(), 0.14f, 0.08f};

// The offset moves an object relative to the shared place: the tooltip's {1.85, -0.02} puts it at
// {-0.95, 3.88}.
void PlaceOnMap(Object& object, Vec2 offset = {}) {
  object.SetLayer(Layer::UI);
  object.SetLocalPosition(Vec3(MAP_PLACE + offset, MAP_Z));
}

void BuildChoiceButton(Object& object) {
  object.name = "_buffChoiceButton";
  PlaceOnMap(object);
  object.Add<Sprite>(theme::Plain.roundFace).fit = {1.24f, 1.24f};
  AddPicture(object, "icon", {.sprite = Config::PictureOf(Config::ID_LEGEND_BUFF), .at = {0, 0.04f}, .fit = 0.88f});
  AddButtonCaption(object, 1.16f, "BUFF_GET");
  // A press would end in the colours it was built with, and wipe off the grey of a button that must wait.
  MakeButton(object, {1.16f, 1.24f}).changeColorOnClick = false;
}

void BuildTooltip(Object& object) {
  object.name = "_buffChoiceButtonTooltip";
  PlaceOnMap(object, {1.85f, -0.02f});
  // With a half width of 1.05 around x = -0.95, the bubble starts at -2.0. The button's touch area
  // ends at -2.8 + 0.58 = -2.22, which leaves a narrow gap for the tail on the left.
  Object& bubble = AddBubble(object, "bubble", {.size = {2.1f, 0.8f}, .tail = Tail::Left});
  AddLabel(bubble, "text", {.at = {0, 0.03f}, .box = {1.8f, 0.32f}, .key = "LEGEND_BUFF", .size = 0.27f});
  MakeBob(bubble, 0.07f);
}

void BuildIcon(Object& object, int buffId) {
  object.name = "_currBuffIcon";
  object.SetLayer(Layer::UI);
  object.Add<Sprite>(Config::PictureOf(buffId)).fit = {1.08f, 1.08f};
  AddRays(object, "rays", {0, 0, 0.01f}, 1.6f);
  Sprite& plate = AddPicture(object, "plate", {.sprite = "plate", .at = {0, -0.6f}, .size = Vec2{1.06f, 0.36f}});

  auto& icon = object.Add<BuffIcon>();
  icon.remainTimeLabel =
      AddLabel(plate.Owner(), "iconTimeLabel", {.box = {0.94f, 0.28f}, .style = TIME, .size = 0.24f});
  // Taller than the 1.08 picture, so that a touch on the time plate below also counts.
  icon.button = MakeButton(object, {1.1f, 1.3f});
  icon.blink = object.Add<pvAnimBlink>();
  // The icon must not blink from the moment it appears; the blink waits until it is started.
  icon.blink->playOnEnable = false;
}

// The frame shared by the choice, next-buff, no-buff and info windows. It stores the root in the
// component and returns the parts, so that the caller can add its own content and buttons.
WindowParts AddBuffWindow(BuffWindow& window, float height, std::string_view title) {
  const WindowParts parts =
      AddWindow(window.Owner(), "visibleRoot", {.size = {6.4f, height}, .title = title, .z = WINDOW_Z});
  window.visibleRoot = parts.root;
  return parts;
}

/// The clerk and what she says, in the top 3.7 of a window.
void AddClerk(const WindowParts& window, std::string_view speechKey) {
  // Placed from the top edge, so that the clerk looks the same in windows of different heights. In
  // the 9.3 window the row is at 4.65 - 2.1 = 2.55, in the 5.4 window at 0.6.
  Object& row = window.box.AddChild("clerk", {0, window.size.y / 2 - 2.1f});
  AddPicture(row, "glow", {.sprite = "fx_glow", .at = {-1.7f, 0}, .fit = 3.0f, .color = theme::VIOLET.WithAlpha(0.6f)});
  MakeBob(AddPicture(row, "picture", {.sprite = "npc_buff", .at = {-1.7f, 0.05f}, .fit = 2.8f}).Owner(), 0.05f);
  AddNameTag(row, {-1.7f, -1.3f}, "BUFF_NPC_NAMETAG");
  Object& bubble = AddBubble(row, "speech", {.at = {1.2f, 0.1f}, .size = {3.1f, 1.8f}, .tail = Tail::Left});
  AddLabel(bubble, "text", {.at = {0, 0.03f}, .box = {2.7f, 1.4f}, .key = speechKey, .size = 0.27f});
}

/// How many buffs are left today, below the clerk's words. The number is named `name`.
TextMesh& AddUsesLeft(const WindowParts& window, std::string name) {
  // Also counted from the top. The well is 0.58 high, so it ends 3.35 + 0.29 = 3.64 below the
  // edge, still inside the 3.7 kept for the clerk.
  const Vec3 at{1.2f, window.size.y / 2 - 3.35f};
  Object& well = AddPicture(window.box, "usesLeft", {.sprite = "well", .at = at, .size = Vec2{2.7f, 0.58f}}).Owner();
  AddLabel(well, "text", {.at = {-0.3f, 0}, .box = {1.7f, 0.32f}, .key = "REMAIN_COUNT", .size = 0.28f});
  // The number is a label of its own beside the fixed words, so it can be changed without touching
  // the translated text. It is returned for the window to keep.
  return AddLabel(well, std::move(name),
                  {.at = {0.85f, 0}, .box = {0.5f, 0.46f}, .style = theme::Accent, .size = 0.4f});
}

/// The bar, with the OK button below it.
void AddCountdown(CountdownWindow& countdown, const WindowParts& window) {
  // Counted from the bottom edge, to leave the same room for the OK button whatever the height:
  // -1.2 in the 6.5 window and -1.35 in the 6.8 one. The bar, the clock and the time share this
  // line.
  const float y = 2.05f - window.size.y / 2;
  countdown.remainTimeBar =
      AddBar(window.box, "remainTimeBar", {.at = {0.12f, y}, .size = {5.1f, 0.62f}, .fill = "bar_violet"});
  AddPicture(window.box, "clock", {.sprite = "icon_clock", .at = {-2.35f, y}, .fit = 0.82f});
  countdown.remainTimeLabel =
      AddLabel(window.box, "remainTimeLabel", {.at = {0.12f, y}, .box = {4, 0.36f}, .style = TIME});
  countdown.okButton = window.AddOkButton("okButton");
}

void BuildChoiceWindow(Object& object) {
  auto& choice = object.Add<BuffChoiceWindow>();
  const WindowParts window = AddBuffWindow(choice, 9.3f, "BUFF_CHOICE");
  AddClerk(window, "BUFF_NPC_MSG");
  choice.todayRemainBuffLabel = AddUsesLeft(window, "todayRemainBuffLabel");
  choice.closeButton = window.AddCloseButton("closeButton");

  // This card spans y from 0.7 down to -1.8. The clerk's part ends above it at 4.65 - 3.7 = 0.95,
  // and the info text below begins at -2.0, so a taller card needs those moved or a higher window.
  Object& card =
      AddPicture(window.box, "offer", {.sprite = "well", .at = {0, -0.55f}, .size = Vec2{5.5f, 2.5f}}).Owner();
  Object& sign = AddPicture(card, "buffSign", {.at = {-0.95f, 0.25f}, .fit = 3.3f}).Owner();
  // The picture is added without a sprite; the localization key stands for it, because the sign
  // has words drawn in it.
  sign.Add<pvLocalizedSprite>().localizationKey = "LEGEND_BUFF_IMG";
  AddEffect(sign, "twinkle", fx::Twinkle({3, 1.2f})).playOnEnable = true;
  choice.legendInfoLabel = AddLabel(card, "legendInfoLabel",
                                    {.at = {1.7f, 0.25f}, .box = {1.85f, 1.3f}, .style = theme::Accent, .size = 0.34f});
  AddLabel(card, "caution",
           {.at = {0, -0.8f}, .box = {5.1f, 0.34f}, .key = "LEGEND_BUFF_CAUTION_MSG", .style = theme::Note});

  choice.buffInfoLabel = AddLabel(window.box, "buffInfoLabel", {.at = {0, -2.45f}, .box = {5.3f, 0.9f}, .size = 0.25f});
  choice.legendButton = window.AddOkButton("legendButton", "BUFF_GET");
}

void BuildNextBuffWindow(Object& object) {
  // The component serves both as the BuffWindow that gets the frame and as the CountdownWindow
  // that gets the bar, time and OK button.
  auto& next = object.Add<NextBuffWindow>();
  const WindowParts window = AddBuffWindow(next, 6.5f, "LEGEND_BUFF");
  AddClerk(window, "NEXT_BUFF_NPC_MSG");
  next.remainCountLabel = AddUsesLeft(window, "remainCountLabel");
  AddCountdown(next, window);
}

void BuildNoBuffWindow(Object& object) {
  auto& none = object.Add<NoBuffWindow>();
  const WindowParts window = AddBuffWindow(none, 5.4f, "LEGEND_BUFF");
  AddClerk(window, "NO_BUFF_NPC_MSG");
  none.okButton = window.AddOkButton("okButton");
}

void BuildFxWindow(Object& object) {
  auto& applied = object.Add<BuffFxWindow>();
  // This one has no frame, so it makes its own root, slightly in front of the other buff windows.
  Object& root = AddInterface(object, "visibleRoot", WINDOW_Z - 0.1f);
  // Only the root is hidden, not the object that holds the component, so the component can show it
  // later.
  root.Hide();
  applied.visibleRoot = root;
  AddShield(root, "shield", 0, theme::NIGHT);
  applied.buffImage = AddPrize(root, "buffImage", {0, 0.8f}, 2.6f, 6.6f);
  applied.buffLabel = AddLabel(root, "buffLabel", {.at = {0, -1.4f}, .box = {6.6f, 0.8f}, .style = theme::Banner});
  applied.buffLabel->Owner().Add<PopUp>(0.5f, 0.3f);
}

void BuildInfoWindow(Object& object) {
  auto& info = object.Add<OvletRewardBuffInfoWindow>();
  const WindowParts window = AddBuffWindow(info, 6.8f, "BUFF_APPLIED");
  const Vec3 iconAt{0, 1.6f};
  AddRays(window.box, "rays", iconAt, 2.7f, theme::PANEL_RAYS);
  info.buffImage = AddPicture(window.box, "buffImage", {.at = iconAt, .fit = 1.8f});
  MakeBob(info.buffImage->Owner(), 0.06f);
  info.buffInfoLabel = AddLabel(window.box, "buffInfoLabel", {.at = {0, -0.2f}, .box = {5.5f, 1.0f}});
  AddCountdown(info, window);
}

}  // namespace

void AddRewardBuff(Object& controls, Vec2 at) {
  // The manager's object stays at the origin of the controls; `at` moves just the aligner that
  // lines up the icons.
  Object& object = controls.AddChild("BuffManager");
  object.Add<BuffManager>().buffIconAligner = object.AddChild("buffIconAligner", Vec3(at)).Add<pvAlignContainer>();
}

void AddRewardBuffChoice(Object& screen) {
  Object& controls = AddInterface(screen, "BuffChoiceManager", MAP_Z);
  controls.Add<BuffChoiceManager>();
  // Adds the ordinary manager too, so that on the map the icon of a running buff takes the very
  // place of the button that offers it.
  AddRewardBuff(controls, MAP_PLACE);
}

void RegisterRewardBuffTemplates() {
  Resources::Register(BuffChoiceManager::BUTTON_RES_NAME, BuildChoiceButton);
  Resources::Register(BuffChoiceManager::TOOLTIP_RES_NAME, BuildTooltip);
  // Each builder copies its buffId, since the loop variable is gone when the template is used. The
  // ids also index BUFF_ICON_NAMES, so a new buff needs an entry there as well as a picture.
  for (const int buffId : {Config::ID_LEGEND_BUFF, Config::ID_RARE_BUFF})
    Resources::Register(BuffManager::BUFF_ICON_NAMES[buffId], [buffId](Object& object) { BuildIcon(object, buffId); });
  Resources::Register(BuffChoiceWindow::RES_NAME, BuildChoiceWindow);
  Resources::Register(NextBuffWindow::RES_NAME, BuildNextBuffWindow);
  Resources::Register(NoBuffWindow::RES_NAME, BuildNoBuffWindow);
  Resources::Register(BuffFxWindow::RES_NAME, BuildFxWindow);
  Resources::Register(OvletRewardBuffInfoWindow::RES_NAME, BuildInfoWindow);
}

}  // namespace ovlet
