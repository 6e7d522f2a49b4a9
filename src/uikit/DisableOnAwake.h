#pragma once

#include "engine/Object.h"

namespace ovlet {

/// Its object starts hidden, until something shows it.
class DisableOnAwake : public Component {
 protected:
  void OnCreate() override { Owner().Hide(); }
};

}  // namespace ovlet
