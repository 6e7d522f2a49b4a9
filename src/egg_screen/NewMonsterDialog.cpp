/*
 * Fills the dialog from the caught monster and presents it with the shared entrance; either button
 * hides it.
 */
#include "egg_screen/NewMonsterDialog.h"

#include "data/Numbers.h"
#include "data/OvletHelper.h"
#include "text/pvLang.h"

namespace ovlet {

void NewMonsterDialog::OnCreate() {
  instance = this;
  Hide();
}

void NewMonsterDialog::OnEnable() {
  for (const auto& button : {okBtn, blackScreen}) Listen(button->OnClick, &NewMonsterDialog::Hide);
}

void NewMonsterDialog::Show(const MonsterPtr& mon) {
  monImg->SetSprite(Format("mon_{0}", mon->monsterId()));
  message->SetText(pvLang::Format("NEW_MON_HIT_TOGETHER_MSG", mon->MonsterName()));
  powerTitle->SetText(pvLang::Format("TOUCH_POWER_UP", mon->BasePower()));
  const int power = OvletHelper::CalcTouchPower();
  // The current power already includes the monster, so its share is taken off again: 120 with a
  // base power of 20 shows 100 before.
  prevPower->SetText(ToText(SaturatingAdd(power, -mon->BasePower())));
  currPower->SetText(ToText(power));
  Present(*root, *box);
}

}  // namespace ovlet
