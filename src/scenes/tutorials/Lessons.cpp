/*
 * Builds the lessons that talk the player through each screen, and registers two templates for the
 * item gift. Most lessons go through one template function, which makes the interface object, adds
 * the lesson's component, then a barrier and the speech box and finger, storing each in the
 * lesson's fields. The missile lesson is put together by hand, because its parts hang under a root
 * of their own. The screen functions at the end choose the options and add what a single lesson
 * needs besides, such as a rising note or a dark screen.
 */
#include "scenes/tutorials/Lessons.h"

#include "data/ResLoader.h"
#include "egg_screen/missiles/MissileGaugeBar.h"
#include "engine/Camera.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Guide.h"
#include "tutorials/Tutorial_EvoEgg.h"
#include "tutorials/Tutorial_EvoMon.h"
#include "tutorials/Tutorial_Feed.h"
#include "tutorials/Tutorial_FlyItem.h"
#include "tutorials/Tutorial_HowToBreakEgg.h"
#include "tutorials/Tutorial_Intro.h"
#include "tutorials/Tutorial_ItemGift.h"
#include "tutorials/Tutorial_Missile.h"
#include "tutorials/Tutorial_NewMonster.h"
#include "tutorials/Tutorial_UnlockSlot.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

// Fully transparent, so a lesson with default options still has its barrier but does not darken
// the screen.
constexpr Color CLEAR = Color::Black().WithAlpha(0);
/// The player starts it at will, so it stands in front of any lesson that the game starts meanwhile.
constexpr float ITEM_GIFT_DEPTH = -4.5f;

// What may differ between lessons. The defaults give a clear barrier, the doctor as speaker, a
// finger and no lift.
struct PropOptions {
  Color barrier = CLEAR;
  Speaker speaker = Speaker::Doctor;
  // When false, the lesson's `finger` is left unset.
  bool hasFinger = true;
  /// Raises the speech box wherever the lesson puts it, so that it covers wholly what it would cover in part.
  float boxLift = 0;
};

Object& AddBarrier(Object& parent, std::string name, Color color) {
  return AddShield(parent, std::move(name), depth::LESSON_BARRIER, color);
}

// `parent` is separate from the lesson because the missile lesson hangs these under its visible
// root, while the others use their own object.
void AddProps(Lesson& lesson, Object& parent, const PropOptions& options) {
  lesson.mentBox = MakeMentBox(parent.AddChild("mentBox", {0, options.boxLift, depth::LESSON_SPEECH}), options.speaker);
  if (options.hasFinger) lesson.finger = MakeFinger(parent.AddChild("finger"));
}

// Lesson types spell the barrier's field in two ways, `touchBarrior` and `touchBarrier`. The
// choice is made at compile time by asking which one the type has, and a type with neither does
// not compile.
template <class T>
T& AddLesson(Object& screen, std::string name, const PropOptions& options = {}) {
  T& lesson = AddInterface(screen, std::move(name)).Add<T>();
  if constexpr (requires { lesson.touchBarrior; }) {
    lesson.touchBarrior = AddBarrier(lesson.Owner(), "touchBarrior", options.barrier);
  } else {
    lesson.touchBarrier = AddBarrier(lesson.Owner(), "touchBarrier", options.barrier);
  }
  AddProps(lesson, lesson.Owner(), options);
  return lesson;
}

/// On a plate, for it rises over a busy screen. `shift` takes its middle to where it is clear of the speech box.
pvFlyToast& AddGiftNote(Lesson& lesson, std::string name, std::string_view icon, Vec3 shift, float width = 2.2f) {
  // Keeps the plate's left edge at -1.3 from the note whatever its width, so a wider plate grows
  // to the right only. A width of 2.2 puts the middle at -0.2, and 3.8 puts it at 0.6. The small
  // depth sets the plate behind the icon and words.
  const Vec3 plateAt{width / 2 - 1.3f, 0, 0.02f};
  // The anchor takes back the plate's offset, so the plate's middle lands on `shift`: for 1.99 and
  // a width of 3.8 the anchor is at 1.39, and 1.39 + 0.6 = 1.99. The note itself starts at zero
  // inside the anchor.
  Object& note = lesson.Owner().AddChild("noteAnchor", shift - plateAt).AddChild(std::move(name));
  AddPicture(note, "plate", {.sprite = "pill", .at = plateAt, .size = Vec2{width, 1.1f}, .color = theme::INK});
  return MakeFlyToast(note, {.size = 0.6f, .icon = icon, .height = 0.7f, .seconds = 1.6f});
}

Object& AddDusk(Object& parent, std::string name, float z) {
  return AddPicture(parent, std::move(name),
                    {.sprite = "white", .at = {0, 0, z}, .size = Camera::SIZE, .color = theme::DUSK})
      .Owner();
}

// Does not use `AddLesson`: the barrier is stored as `blackScreen`, and it, the props and the
// message all hang under `visibleRoot`, so they show and hide together.
void AddMissileLesson(Object& screen) {
  auto& lesson = AddInterface(screen, "Tutorial_Missile").Add<Tutorial_Missile>();
  Object& root = lesson.Owner().AddChild("visibleRoot");
  lesson.visibleRoot = root;
  // Found by searching the screen, so the gauge must already be in its tree.
  lesson.gaugeBar = screen.FindInTree<MissileGaugeBar>();
  lesson.blackScreen = AddBarrier(root, "blackScreen", theme::DUSK);
  AddProps(lesson, root, {.speaker = Speaker::Scientist});
  // Above the gauge.
  lesson.mentBox->SetLocalPosition({0, 2.1f});
  lesson.tutorialMessage =
      AddLabel(root, "tutorialMessage",
               {.at = {0, -1.2f, depth::LESSON_SPEECH}, .box = {5.7f, 1.8f}, .style = theme::Banner, .size = 0.52f});
  lesson.tutorialMessage->Owner().Add<PopUp>();
}

// Fills an empty object, setting its layer and depth here because it is made from a template and
// not placed by a screen. Rays, glow and both effects share one centre, around which the gift is
// presented.
void BuildItemGift(Object& object) {
  constexpr Vec3 GIFT_AT{0, 1.33f};
  object.SetLayer(Layer::UI);
  object.SetLocalPosition({0, 0, ITEM_GIFT_DEPTH});
  auto& lesson = object.Add<Tutorial_ItemGift>();
  Object& setting = object.AddChild("step2_VisibleRoot");
  lesson.step2_VisibleRoot = setting;
  AddDusk(setting, "dusk", 0);
  AddRays(setting, "rays", GIFT_AT, 6.4f);
  AddPicture(setting, "glow", {.sprite = "fx_glow", .at = GIFT_AT, .fit = 4.4f});
  // Both effects start by themselves whenever they are enabled, so showing the step's root is
  // enough.
  AddEffect(setting, "confetti", fx::Confetti(), GIFT_AT).playOnEnable = true;
  AddEffect(setting, "twinkle", fx::Twinkle({4, 3}), GIFT_AT).playOnEnable = true;
  lesson.giftItemNameLabel = AddSign(setting, "giftItemNameLabel", {0, 3.4f}, 5);
}

void BuildItemGiftButton(Object& object) {
  object.name = "_tutoStartBtn";
  object.SetLayer(Layer::UI);
  object.SetLocalPosition({2.8f, -3.9f, depth::CONTROLS * 2});
  AddRays(object, "rays", {}, 2.1f);
  AddPicture(object, "face", {.sprite = theme::Aside.roundFace, .fit = 1.2f});
  MakeBob(AddPicture(object, "gift", {.sprite = "icon_gift", .fit = 0.84f}).Owner(), 0.08f);
  AddPicture(object, "alert", {.sprite = "icon_alert", .at = {0.44f, 0.46f}, .fit = 0.46f});
  // The touch area matches the face, which is fitted to 1.2; the rays around it do not react.
  MakeButton(object, {1.2f, 1.2f});
}

}  // namespace

void AddEggScreenLessons(Object& screen) {
  AddLesson<Tutorial_HowToBreakEgg>(screen, "Tutorial_HowToBreakEgg");
  AddLesson<Tutorial_FlyItem>(screen, "Tutorial_FlyItem");
  AddMissileLesson(screen);
  AddLesson<Tutorial_NewMonster>(screen, "Tutorial_NewMonster", {.barrier = theme::VEIL});
  // Over the buttons of the broken egg.
  AddLesson<Tutorial_EvoEgg>(screen, "Tutorial_EvoEgg", {.hasFinger = false, .boxLift = -0.6f});
}

void AddMapLesson(Object& screen) {
  auto& lesson = AddLesson<Tutorial_Intro>(screen, "Tutorial_Intro", {.barrier = theme::VEIL});
  // Placed at the same depth as the barrier, under the lesson's own object.
  lesson.blackScreen = AddDusk(lesson.Owner(), "blackScreen", depth::LESSON_BARRIER);
}

void AddItemBoxLesson(Object& screen, pvButton& firstSlotBtn) {
  auto& lesson = AddLesson<Tutorial_UnlockSlot>(screen, "Tutorial_UnlockSlot",
                                                {.barrier = theme::VEIL, .speaker = Speaker::Shopkeeper});
  // The button belongs to the item box screen; the lesson only keeps a reference to it.
  lesson.itemSlotBtn = firstSlotBtn;
  lesson.gemFlyToast = AddGiftNote(lesson, "gemFlyToast", "icon_gem", {1.19f, 0.3f});
}

void AddCollectionLessons(Object& screen) {
  constexpr PropOptions OVER_THE_GREETING{.barrier = theme::VEIL, .boxLift = 0.3f};
  constexpr Vec3 ABOVE_THE_WORDS{1.99f, 0.7f};
  auto& feed = AddLesson<Tutorial_Feed>(screen, "Tutorial_Feed", OVER_THE_GREETING);
  // The wider plate keeps its middle at the same place as the other notes, so it reaches 0.8
  // further on both sides.
  feed.goldFlyToast = AddGiftNote(feed, "goldFlyToast", "icon_gold", ABOVE_THE_WORDS, 3.8f);
  feed.digestFlyToast = AddGiftNote(feed, "digestFlyToast", "icon_digestive", ABOVE_THE_WORDS);

  auto& evolve = AddLesson<Tutorial_EvoMon>(screen, "Tutorial_EvoMon", OVER_THE_GREETING);
  evolve.evoFlyToast = AddGiftNote(evolve, "evoFlyToast", "icon_evo_fruit", ABOVE_THE_WORDS);
}

// Must run before either template is instantiated, since the builders are looked up by these
// paths.
void RegisterLessonTemplates() {
  Resources::Register(Tutorial_ItemGift::TUTO_RES_NAME, BuildItemGift);
  Resources::Register(ResLoader::PathOf(ResLoader::ButtonNames::Btn_TutoItemGift), BuildItemGiftButton);
}

}  // namespace ovlet
