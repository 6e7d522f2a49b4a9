#pragma once

#include "engine/Object.h"

namespace ovlet {

/// The one full-screen touch catcher that outlives screens. A control stays usable by standing in front of
/// it. Every screen load switches it off.
class pvTouchBarrier : public Component {
 public:
  static constexpr const char* RES_NAME = "pvTouchBarrier";

  /// Made, switched off, on first use.
  static pvTouchBarrier& INSTANCE();

  bool Is_Activated() const { return Owner().IsActive(); }
  void SetIs_Activated(bool activated) { Owner().SetActive(activated); }

  /// In the world.
  float PositionZ() const { return Owner().Position().z; }
  void SetPositionZ(float z);

  Object* Parent() const { return Owner().Parent(); }
  void SetParent(Object& parent) { Owner().SetParent(parent); }

 protected:
  void OnCreate() override;

 private:
  static inline Ref<pvTouchBarrier> instance_;
};

}  // namespace ovlet
