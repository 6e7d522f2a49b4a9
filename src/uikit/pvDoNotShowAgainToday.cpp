/*
 * Stores the day on which the player dismissed the box, and shows the box again only when that day
 * is not today.
 */
#include "uikit/pvDoNotShowAgainToday.h"

#include "data/DateTimeText.h"
#include "data/pvDB.h"
#include "uikit/pvHelperDateTime.h"

namespace ovlet {

void pvDoNotShowAgainToday::OnEnable() {
  Listen(doNotShowButton->OnClick, &pvDoNotShowAgainToday::MarkToday);
  if (runOnEnable) ShowOrNotTarget();
}

void pvDoNotShowAgainToday::ShowOrNotTarget() {
  const auto marked = DateTimeText::Read(SaveKey());
  // Without a stored date the box shows. Days are compared, not hours: marked at 23:50, it may
  // return at 00:10.
  doNotShowTarget->SetActive(!marked || !pvHelperDateTime::IsSameDay(*marked, Device::Current().Now()));
}

void pvDoNotShowAgainToday::MarkToday() {
  pvDB::Write(SaveKey(), DateTimeText::ShortDate(Device::Current().Now()));
  doNotShowTarget->Hide();
}

// Boxes of the same name share one mark, and renaming a box forgets it.
std::string pvDoNotShowAgainToday::SaveKey() const {
  return "do_not_show_today_" + doNotShowTarget->name + "_checked_date";
}

}  // namespace ovlet
