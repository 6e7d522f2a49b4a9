/*
 * Draws one tile wholly from its monster's record, so a caller changes the record and calls
 * Refresh. Show sets the monster and must come before the first Refresh, which dereferences it.
 * The floating picture runs as a job that Refresh restarts or stops.
 */
#include "hub/collection/MonSlot.h"

#include "hub/collection/Hover.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

constexpr Vec3 PICTURE_AT_REST{0, 0, -0.01f};
constexpr float FLOAT_STEP = 0.001f;
constexpr int FLOAT_TICKS = 40;

std::string PowerText(const Monster& mon) {
  // Level power is shown apart from the base and left out at zero: 12 and 3 end in "12+3", 12 and
  // 0 in "12".
  const std::string base = Format("{0} {1}", pvLang::Get("POWER"), mon.BasePower());
  return mon.LevelPower() > 0 ? Format("{0}+{1}", base, mon.LevelPower()) : base;
}

}  // namespace

void MonSlot::OnEnable() {
  // Reads currMon_ at the click, so a tile given another monster reports the new one.
  if (button) Listen(button->OnButtonClick, [this] { OnClick(currMon_); });
}

void MonSlot::Show(MonsterPtr mon) {
  currMon_ = std::move(mon);
  Owner().Show();
  Refresh();
}

void MonSlot::Refresh() {
  const Monster& mon = *currMon_;
  const int copies = mon.CaptureCount();
  const bool captured = copies > 0;

  monImg->SetSprite(Format("mon_{0}", mon.monsterId()));
  monImg->color = captured ? Color::White() : Color::Black();
  questionImg->Owner().SetActive(!captured);
  monType->SetText(captured ? PowerText(mon) : "");
  if (level) level->SetText(captured && !mon.IsEvoMonster() ? Format("Lv.{0}", mon.Level()) : "");
  if (!captured) StopFloatMonster();
  if (captured && floatOnAwake) PlayFloatMonster();

  monCntLabelContainer->Owner().SetActive(copies > 1);
  // Counts the spares beyond the first: three caught shows "x2", one shows no label.
  if (copies > 1) monCntLabel->SetText(Format("x{0}", copies - 1));

  int starsLeft = static_cast<int>(mon.Rank());
  // Lights the first stars up to the rank: rank 2 turns on two and turns off the rest.
  for (const Ref<Sprite>& star : stars) star->Owner().SetActive(starsLeft-- > 0);
  slotImg->SetSprite(mon.IsEvoMonster() ? "exit_deco_button_2" : "exit_deco_button");
}

void MonSlot::PlayFloatMonster() {
  // From rest, or the picture would creep upwards with every redraw.
  StopFloatMonster();
  Start(Hover(monImg->Owner(), FLOAT_STEP, FLOAT_TICKS), floating_);
}

void MonSlot::StopFloatMonster() {
  floating_.Stop();
  monImg->Owner().SetLocalPosition(PICTURE_AT_REST);
}

}  // namespace ovlet
