/*
 * Builds the intro screen in layers: a meadow with its monsters and nest, the animated intro that
 * plays over it, and the controls with the privacy consent. The monsters come from tables of
 * poses, and a pose's height on the screen also gives its depth, so the overlaps follow from the
 * tables. The builder connects the parts to IntroPlayer, IntroScene and PrivacyAgreeController,
 * which do the work later; the last two are given references to each other. The screen is
 * registered under the name "IntroScene".
 */
#include "hub/intro/IntroPlayer.h"
#include "hub/intro/IntroScene.h"
#include "scenes/Screens.h"
#include "scenes/common/Effects.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

/// A monster in the group picture on the meadow. The lower it stands, the nearer it is.
struct Pose {
  // Name of the picture, passed on as it is to the sprite option.
  const char* sprite;
  // The y also sets the depth, through InPerspective, so raising a monster moves it back as well.
  Vec2 at;
  // Passed on as the picture's fit; a host's shadow is measured from it too.
  float size;
  bool flipX = false;
};

/// Those who wait around the nest, and those who hover above it.
constexpr Pose HOSTS[] = {
    {"mon_60", {2.2f, -2.55f}, 2.3f},
    {"mon_1", {-2.2f, -2.6f}, 2.2f},
    {"mon_2", {-1.15f, -3.55f}, 1.45f},
    {"mon_58", {1.2f, -3.55f}, 1.6f},
};
// These bob and get no shadow, which is what sets them apart from the hosts.
constexpr Pose FLYERS[] = {
    {"mon_54", {2.65f, 2.1f}, 1.4f},
    {"mon_15", {-2.65f, 2.1f}, 1.45f},
};

/// Those who drop in. Ten of them last as long as the intro's music.
constexpr Pose GUESTS[] = {
    {"mon_63", {-2.65f, -0.75f}, 1.9f, true},
    {"mon_68", {2.65f, -0.7f}, 1.8f},
    {"mon_69", {-2.7f, -4.45f}, 1.9f},
    {"mon_14", {2.65f, -4.45f}, 1.9f},
    {"mon_56", {-2.3f, 0.85f}, 1.5f},
    {"mon_71", {2.35f, 0.85f}, 1.5f},
    {"mon_21", {-1.45f, -5.35f}, 1.8f},
    {"mon_11", {1.45f, -5.35f}, 1.8f},
    {"mon_55", {0, -4.9f}, 1.8f},
    {"mon_52", {0, 1.45f}, 2.3f},
};

// Shared by the nest and the big egg of the intro, so that the egg still springs from the nest if
// it is moved.
constexpr Vec2 NEST_AT{0, -2.6f};

// Depth grows with height: the nest at y -2.6 gets z 0.74, a flyer at y 2.1 gets 1.21, and the
// smaller z is in front. Heights must stay above -10 for z to remain positive.
Vec3 InPerspective(Vec2 at) { return Vec3(at, 1 + at.y * 0.1f); }

Sprite& AddMonster(Object& parent, std::string name, const Pose& pose) {
  return AddPicture(parent, std::move(name),
                    {.sprite = pose.sprite, .at = InPerspective(pose.at), .fit = pose.size, .flipX = pose.flipX});
}

void AddMeadow(Object& screen) {
  AddBackground(screen, "bg_intro");
  Object& meadow = screen.AddChild("meadow");
  for (const Pose& host : HOSTS) {
    Object& monster = AddMonster(meadow, "host", host).Owner();
    // All measures are shares of the host's size, so the shadow fits any pose. For size 2.3 it
    // lies 0.99 below the centre and is 1.84 wide and 0.41 high. The z of 0.01 puts it just behind
    // its monster.
    AddPicture(monster, "shadow",
               {.sprite = "fx_dot",
                .at = {0, -host.size * 0.43f, 0.01f},
                .size = Vec2{host.size * 0.8f, host.size * 0.18f},
                .color = theme::INK.WithAlpha(0.18f)});
  }
  for (const Pose& flyer : FLYERS) MakeBob(AddMonster(meadow, "flyer", flyer).Owner(), 0.2f);

  Object& nest =
      AddPicture(meadow, "nest", {.sprite = "nest_stage1", .at = InPerspective(NEST_AT), .fit = 3.0f}).Owner();
  // The z of 0.02 puts the egg behind the nest, whose front then covers its lower part. The big
  // egg of the intro relies on this gap.
  AddPicture(nest, "egg", {.sprite = "egg1_body", .at = {0, 1.15f, 0.02f}, .fit = 2.6f});
  AddEffect(meadow, "twinkle", fx::Twinkle({3.4f, 3}), {0, -1.2f}).playOnEnable = true;

  Object& title = AddPicture(screen, "title", {.sprite = "logo", .at = {0, 4.15f}}).Owner();
  title.Add<PopUp>(0.6f, 0.5f);
  MakeBob(title, 0.08f);
  AddEffect(title, "twinkle", fx::Twinkle({6, 2.6f})).playOnEnable = true;
}

void AddIntro(Object& screen) {
  auto& intro = screen.AddChild("IntroPlayer").Add<IntroPlayer>();
  // A child of the player's object, so that the intro can be hidden as a whole without hiding the
  // player itself.
  Object& root = intro.Owner().AddChild("introRoot");
  intro.root = root;
  AddShield(root, "shield", depth::WINDOW);

  for (const Pose& guest : GUESTS) {
    // The size is read before the new entry goes in, so the names count from 0 and the list keeps
    // the order of GUESTS.
    intro.monImgs.emplace_back(AddMonster(root, Indexed("monImgs", intro.monImgs.size()), guest));
  }
  // Not added to the screen; the player gets it as a template for the bursts.
  intro.monFx = EffectTemplate("monFx", fx::StarBurst(0.6f));

  // It springs up between the nest and the small egg, which it covers.
  Object& egg = root.AddChild("eggImgRoot", InPerspective(NEST_AT) + Vec3{0, 1.5f, 0.01f});
  // Its depth is 0.74 + 0.01 = 0.75, between the nest at 0.74 and the small egg at 0.76. Changing
  // any of the three offsets can break that order.
  egg.Hide();
  egg.Add<PopUp>(0.6f, 0.35f);
  // One unit back gives z 1.75, behind all the monsters, of which the farthest stand at 1.21. The
  // confetti, one unit forward at -0.25, falls in front of them all.
  AddRays(egg, "rays", {0, 0, 1}, 10, Color::White());
  AddPicture(egg, "egg", {.sprite = "egg1_evo_body", .fit = 3.5f});
  AddEffect(egg, "confetti", fx::Confetti(), {0, 0, -1}).playOnEnable = true;
  intro.eggImgRoot = egg;
}

void AddConsentButton(PrivacyAgreeController& consent) {
  constexpr Vec2 SIZE{5.0f, 0.95f};
  // The tooltip is placed from this too, 1.1 higher at -4.6, so the two move together.
  constexpr float Y = -5.7f;
  Object& button =
      AddPicture(consent.Owner(), "checkBtn", {.sprite = "card", .at = {0, Y, depth::CONTROLS}, .size = SIZE}).Owner();
  Object& tickBox =
      AddPicture(button, "tickBox", {.sprite = "pill", .at = {-1.98f, 0.04f}, .size = Vec2{0.52f, 0.52f}}).Owner();
  consent.checkIcon =
      AddPicture(tickBox, "checkIcon", {.sprite = "icon_check", .at = {0.07f, 0.07f}, .fit = 0.7f}).Owner();
  // The label blinks over a pale copy of itself, so that the button is never blank.
  LabelOptions label{.at = {0.33f, 0.05f}, .box = {3.8f, 0.5f}, .key = "PRIVACY_POLICY_BTN"};
  // Both labels are made from the same options and differ in colour alone, so they cover each
  // other exactly. The pale one is added first and is not handed to the controller, which
  // therefore cannot blink it.
  label.color = theme::SOFT_INK.WithAlpha(0.6f);
  AddLabel(button, "paleName", label);
  label.color = theme::INK;
  consent.checkBtnName = AddLabel(button, "checkBtnName", label).Owner();
  consent.checkBtn = MakeButton(button, SIZE);

  Object& tooltip = AddBubble(consent.Owner(), "tooltip", {.at = {0, Y + 1.1f, depth::CONTROLS}, .size = {5.6f, 0.9f}});
  tooltip.Add<PopUp>();
  AddLabel(tooltip, "message",
           {.at = {0, 0.03f}, .box = {5.2f, 0.5f}, .key = "PRIVACY_POLICY_BTN_TOOLTIP", .color = theme::CORAL});
  consent.tooltip = tooltip;
}

void AddConsentPanel(PrivacyAgreeController& consent) {
  const WindowParts window = AddWindow(consent.Owner(), "consentRoot", {.size = {6.7f, 10.6f}, .title = "NOTICE"});
  consent.root = window.root;
  // Adds a text on a well of the given height, with 0.15 to spare above and below. With the values
  // used here the wells reach from 4.55 to -1.55 and from -1.7 to -3.6, so a taller first text
  // needs the second moved down.
  const auto addText = [&](const char* name, std::string_view key, float y, float height) {
    Object& page = AddPicture(window.box, "page", {.sprite = "well", .at = {0, y}, .size = Vec2{5.9f, height}}).Owner();
    AddLabel(page, name, {.box = {5.5f, height - 0.3f}, .key = key, .size = 0.28f, .align = Align::Left});
  };
  addText("privacyMsg", "PRIVACY_POLICY_MSG", 1.5f, 6.1f);
  addText("adMsg", "AD_POLICY_MSG", -2.65f, 1.9f);
  consent.disagreeBtn = window.AddNoButton("disagreeBtn", "DISAGREE");
  consent.agreeBtn = window.AddYesButton("agreeBtn", "AGREE");
}

void BuildIntroScreen(Object& screen) {
  AddMeadow(screen);
  AddIntro(screen);

  Object& controls = AddInterface(screen, "IntroScene");
  auto& scene = controls.Add<IntroScene>();
  scene.logo = AddPicture(controls, "logo", {.sprite = "app_icon", .at = {2.9f, 5.7f}, .fit = 1}).Owner();
  scene.adOkBtn = AddScreenButton(controls, "adOkBtn");
  scene.adOkBtn->playSoundOnClick = true;
  scene.touchMsg =
      AddLabel(controls, "touchMsg",
               {.at = {0, -4.78f}, .box = {6, 0.75f}, .key = "TOUCH_SCREEN", .style = theme::Banner, .size = 0.54f});

  auto& consent = controls.AddChild("privacyAgreeController").Add<PrivacyAgreeController>();
  // Each side needs the other, so the references are set once both components exist.
  consent.introScene = scene;
  scene.privacyAgreeController = consent;
  AddConsentButton(consent);
  AddConsentPanel(consent);
}

}  // namespace

void RegisterIntroScreen() { Screens::Register("IntroScene", BuildIntroScreen); }

}  // namespace ovlet
