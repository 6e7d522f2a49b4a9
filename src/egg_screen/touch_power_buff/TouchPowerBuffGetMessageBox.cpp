/*
 * Remembers in the save, stage by stage, whether the buff's announcement was shown, and fills the
 * dialog with its texts.
 */
#include "egg_screen/touch_power_buff/TouchPowerBuffGetMessageBox.h"

#include "data/pvDB.h"
#include "text/Format.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

std::string MessageShownKey(int stageId) { return Format("is_stage_{0}_touch_power_buff_message_shown", stageId); }

}  // namespace

bool TouchPowerBuffGetMessageBox::ReadIsMessageShown(int stageId) {
  return pvDB::ReadBool(MessageShownKey(stageId), false);
}

void TouchPowerBuffGetMessageBox::WriteIsMessageShown(int stageId, bool isShown) {
  pvDB::Write(MessageShownKey(stageId), isShown);
}

// Neither checks nor sets the saved flag. The caller does both, or the message would come up again
// with the next egg.
void TouchPowerBuffGetMessageBox::Show(int stageId, float buffAbility, int buffCount) {
  dialog_->Show(Format(pvLang::Get("STAGE_CLEAR_REWARD"), stageId),
                Format(pvLang::Get("TOUCH_POWER_BUFF_MSG"), buffAbility, buffCount));
}

}  // namespace ovlet
