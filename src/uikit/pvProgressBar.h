#pragma once

#include <string_view>

#include "engine/Sprite.h"
#include "engine/TextMesh.h"

namespace ovlet {

/// A bar that shows a part of a total by uncovering `foreground`, with an optional label.
class pvProgressBar : public Component {
 public:
  enum class DirectionTypes { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
  enum class LabelTypes { Percentage, ValueNumber, Time_MMSS, Custom };

  Ref<Sprite> background;
  Ref<Sprite> foreground;
  Ref<TextMesh> valueLabel;
  float partValue = 0;
  float totalValue = 0;
  DirectionTypes directionType = DirectionTypes::LeftToRight;
  LabelTypes labelType = LabelTypes::Percentage;
  bool doRefreshOnEnable = false;

  /// A total of 0 shows an empty bar.
  void SetValue(float part, float total);
  /// For the `Custom` label, which `SetValue` leaves alone.
  void SetLabelText(std::string_view text);

 protected:
  void OnEnable() override;

 private:
  float Share() const { return totalValue == 0 ? 0 : partValue / totalValue; }
  void RefreshForeground();
  void RefreshLabel();
};

}  // namespace ovlet
