/*
 * Builds the missile strike: two buttons, a power gauge, two praise toasts and the templates for
 * the flying missiles. AddMissiles splits them between two parents, with the controls under the
 * game's interface root and the controller, view and toasts on an object of their own.
 * MissileController's GOOD and PERFECT grades supply both the zones marked on the gauge and the
 * factors in the praise, so the two agree. The view is wired last, because it borrows the buttons
 * already stored in the controller.
 */
#include "scenes/egg_screen/Missiles.h"

#include "egg_screen/missiles/MissileButtonView.h"
#include "egg_screen/missiles/MissileController.h"
#include "scenes/common/Effects.h"
#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/PopUp.h"

namespace ovlet {
namespace {

using Grade = MissileController::Grade;

/// The pictures point up; this turns them along their lanes.
constexpr float DIVE_ANGLE = 151.4f;
/// Damage and praise rise in front of the gauge.
constexpr float RISING_TEXT_DEPTH = -0.6f;
constexpr Color BRIGHT_PINK = Color::Hex(0xff9cc0);

// Used for the gauge zones and the praise alike; a factor of 2 reads "x2" in both.
std::string FactorText(Grade grade) { return Format("x{0}", grade.factor); }

// What sets one kind of missile apart from the other. The sprite name is a bare pointer that the
// template keeps, so it must outlive the template, as a string literal does.
struct MissileLook {
  const char* sprite;
  float blastScale;
  Color trailColor;
  float damageSize;
  Color damageColor;
};

// Nothing is built by this call itself; the returned template holds a builder. The lambda copies
// `look`, because the parameter is gone by the time the builder runs.
Template<MissileFx> MissileTemplate(std::string name, MissileLook look) {
  return {std::move(name), [look](Object& object) {
            object.SetLayer(Layer::FX);
            auto& missileFx = object.Add<MissileFx>();
            missileFx.explosionSound = "missile";
            // Two separate components on one object, so that the egg and the background each have
            // a shake of their own.
            missileFx.eggShake = object.Add<pvAnimShake>();
            missileFx.backgroundShake = object.Add<pvAnimShake>();

            Object& missile = object.AddChild("missile_");
            // Only this child is turned. The explosion and the damage text are its siblings, so
            // the text stays upright.
            missile.SetRotation(DIVE_ANGLE);
            missileFx.missile_ = missile;
            // A child of the missile, so that it is carried along and draws the path of the
            // flight.
            TrailRenderer& trail = MakeRubTrail(missile.AddChild("trail"));
            trail.color = look.trailColor;
            trail.width = 0.34f;
            trail.time = 0.07f;
            AddPicture(missile, "picture", {.sprite = look.sprite});

            missileFx.explosion_effect_ = AddEffect(object, "explosion_effect_", fx::Explosion(look.blastScale));
            Object& damage = AddInterface(object, "damage_text_effect_", RISING_TEXT_DEPTH);
            missileFx.damage_text_effect_ = MakeTextFly(
                damage, {.size = look.damageSize, .color = look.damageColor, .height = 1.3f, .seconds = 0.7f});
          }};
}

pvButton& AddMissileButton(Object& parent, std::string name, std::string_view icon, theme::ButtonStyle style) {
  pvButton& button = AddRoundButton(parent, std::move(name), {.icon = icon, .diameter = 1.36f, .style = style});
  // A press would put back the size it found, and that may be half way through a swap.
  button.changeScaleOnClick = false;
  return button;
}

/// Large, because it must still be read on the half-size button.
TextMesh& AddCountLabel(pvButton& button, std::string name) {
  return AddLabel(button.Owner(), std::move(name),
                  {.at = {0, -0.55f}, .box = {1.2f, 0.52f}, .style = theme::Count, .size = 0.44f});
}

MissileGaugeBar& AddGauge(Object& parent) {
  // Takes its x from the view's main button position, so that the gauge stays in line with that
  // place if the constant changes.
  Object& object = parent.AddChild("missileGaugeBar", {MissileButtonView::MAIN_LOCAL_POS.x, -1.25f, depth::CONTROLS});
  auto& bar = object.Add<pvProgressBar>();
  bar.directionType = pvProgressBar::DirectionTypes::BottomToTop;
  bar.background = object.Add<Sprite>("gauge_track");
  bar.foreground = AddPicture(object, "fill", {.sprite = "gauge_fill", .at = {0, 0.02f}});

  // Measured from the picture, so that the zone labels still fit if the gauge is drawn taller or
  // shorter.
  const float height = bar.foreground->LocalBounds().Size().y;
  // Gauge values are fractions of the height from the bottom, while label positions count from the
  // centre; taking off 0.5 converts one to the other. For example, a zone from 0.6 to 0.9 on a
  // fill 4 units high has its middle at 0.75, so its label goes (0.75 - 0.5) * 4 = 1 above the
  // centre.
  const auto markZone = [&](Grade grade, float top) {
    const float middle = ((grade.gauge + top) / 2 - 0.5f) * height;
    AddLabel(bar.foreground->Owner(), "zone", {.at = {0, middle}, .text = FactorText(grade), .style = theme::Caption});
  };
  // The good zone ends where the perfect one starts, and that one runs to the full gauge, so the
  // grades must keep GOOD below PERFECT and PERFECT below 1.
  markZone(MissileController::GOOD, MissileController::PERFECT.gauge);
  markZone(MissileController::PERFECT, 1);

  auto& gauge = object.Add<MissileGaugeBar>();
  gauge.gaugeBar = bar;
  object.Add<PopUp>(0.7f);
  return gauge;
}

pvFlyingToast& AddPraise(Object& parent, std::string name, Grade grade, float size, Color color) {
  pvFlyingToast& toast =
      MakeFlyingToast(parent.AddChild(std::move(name)), {.size = size, .color = color, .height = 1.4f, .seconds = 1});
  // The text is put together once, while building, from the language in use at that moment.
  toast.toastMessage->SetText(Format("{0} {1}!", pvLang::Get("POWER"), FactorText(grade)));

  Object& message = toast.toastMessage->Owner();
  message.SetLocalPosition({0, 0.5f, RISING_TEXT_DEPTH});
  message.Add<PopUp>(0.3f, 0.25f);
  // Sized after the text, so larger praise gets a larger burst: 0.9 gives 1.44. The small positive
  // z puts the stars behind the words.
  AddEffect(message, "stars", fx::StarBurst(size * 1.6f), {0, 0, 0.01f}).playOnEnable = true;
  return toast;
}

}  // namespace

void AddMissiles(Object& screen, Object& gameUiRoot) {
  Object& controls = gameUiRoot.AddChild("missileControls");
  // Kept apart from `controls`, so that hiding the game's interface does not hide the toasts along
  // with the buttons.
  Object& strike = AddInterface(screen, "MissileController");

  auto& controller = strike.Add<MissileController>();
  controller.missileBtn = AddMissileButton(controls, "missileBtn", "icon_missile", theme::Plain);
  controller.nucleusBtn = AddMissileButton(controls, "nucleusBtn", "icon_nucleus", theme::Cancel);
  controller.missileGaugeBar = AddGauge(controls);
  controller.perfectToast = AddPraise(strike, "perfectToast", MissileController::PERFECT, 0.9f, BRIGHT_PINK);
  controller.goodToast = AddPraise(strike, "goodToast", MissileController::GOOD, 0.66f, theme::GOLD);
  controller.missileFxSpawnBase = MissileTemplate("missileFx", {.sprite = "missile",
                                                                .blastScale = 1.1f,
                                                                .trailColor = theme::GOLD,
                                                                .damageSize = 0.62f,
                                                                .damageColor = Color::White()});
  controller.nucleusFxSpawnBase = MissileTemplate("nucleusFx", {.sprite = "nucleus",
                                                                .blastScale = 1.8f,
                                                                .trailColor = theme::VIOLET,
                                                                .damageSize = 0.72f,
                                                                .damageColor = BRIGHT_PINK});

  auto& view = strike.Add<MissileButtonView>();
  // The count labels below are added through these two references, so the buttons must be assigned
  // first.
  view.missileButton = controller.missileBtn;
  view.nucleusButton = controller.nucleusBtn;
  view.missileCountLabel = AddCountLabel(*view.missileButton, "missileCountLabel");
  view.nucleusCountLabel = AddCountLabel(*view.nucleusButton, "nucleusCountLabel");
}

}  // namespace ovlet
