#pragma once

#include <string>

#include "uikit/pvButton.h"

namespace ovlet {

/// Keeps a message box away for the rest of the day once the player asks for that.
class pvDoNotShowAgainToday : public Component {
 public:
  Ref<pvButton> doNotShowButton;
  /// The box. Its name is part of the save key.
  Ref<Object> doNotShowTarget;
  bool runOnEnable = false;

  void ShowOrNotTarget();

 protected:
  void OnEnable() override;

 private:
  void MarkToday();
  std::string SaveKey() const;
};

}  // namespace ovlet
