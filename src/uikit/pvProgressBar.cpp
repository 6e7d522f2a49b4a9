/*
 * Turns a part and a total into a clip rectangle on `foreground` and a label text. `SetValue`
 * stores both numbers and then refreshes both displays. `OnEnable` can take the same path with the
 * values already in the fields.
 */
#include "uikit/pvProgressBar.h"

#include "data/Numbers.h"
#include "text/Format.h"
#include "uikit/pvHelperDateTime.h"

namespace ovlet {

void pvProgressBar::OnEnable() {
  if (doRefreshOnEnable) SetValue(partValue, totalValue);
}

void pvProgressBar::SetValue(float part, float total) {
  partValue = part;
  totalValue = total;
  RefreshForeground();
  RefreshLabel();
}

void pvProgressBar::SetLabelText(std::string_view text) {
  if (valueLabel) valueLabel->SetText(text);
}

void pvProgressBar::RefreshForeground() {
  // Clamped for the bar only. The label uses the raw share, so 15 of 10 fills the bar and reads
  // "150%".
  const float share = std::clamp(Share(), 0.0f, 1.0f);
  switch (directionType) {
    case DirectionTypes::LeftToRight: foreground->clipRect = {0, 0, share, 1}; break;
    // The rectangle runs from left and bottom to right and top, so a share of 0.25 uncovers 0.75
    // to 1 here.
    case DirectionTypes::RightToLeft: foreground->clipRect = {1 - share, 0, 1, 1}; break;
    case DirectionTypes::TopToBottom: foreground->clipRect = {0, 1 - share, 1, 1}; break;
    case DirectionTypes::BottomToTop: foreground->clipRect = {0, 0, 1, share}; break;
  }
}

void pvProgressBar::RefreshLabel() {
  switch (labelType) {
    case LabelTypes::Percentage: SetLabelText(Format("{0}%", Truncate(Share() * 100))); break;
    case LabelTypes::ValueNumber: SetLabelText(Format("{0}/{1}", partValue, totalValue)); break;
    // Only the part is shown, taken as seconds.
    case LabelTypes::Time_MMSS: SetLabelText(pvHelperDateTime::ToTimeString(Truncate(partValue))); break;
    case LabelTypes::Custom: break;
  }
}

}  // namespace ovlet
