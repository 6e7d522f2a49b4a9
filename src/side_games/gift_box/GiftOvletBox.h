#pragma once

#include <algorithm>

#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {

/// The box that stands in for a new stage's first egg. Its object needs a `BoxCollider`.
class GiftOvletBox : public Component {
 public:
  /// With the stage id.
  static constexpr const char* RES_PATH = "GiftOvlet/GiftBox/GiftBox{0}";

  /// A gold box pays for every hit as well.
  enum class BoxTypes { Basic, GoldBox };

  static GiftOvletBox& InstantiateBox(int stageId) {
    return Resources::Instantiate<GiftOvletBox>(Format(RES_PATH, stageId));
  }

  int boxId = 0;
  /// When whole.
  int hp = 0;
  BoxTypes boxType = BoxTypes::Basic;

  int currentHp() const { return currentHp_; }
  void SetCurrentHp(int value) { currentHp_ = std::clamp(value, 0, hp); }

 protected:
  void OnCreate() override { SetCurrentHp(hp); }

 private:
  int currentHp_ = 0;
};

}  // namespace ovlet
