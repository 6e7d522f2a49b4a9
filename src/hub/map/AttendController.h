#pragma once

#include <vector>

#include "uikit/pvButton.h"

namespace ovlet {

/// The map's daily gift, to be had once on each day of the device's calendar.
class AttendController : public Component {
 public:
  static constexpr const char* GIVE_GET_SOUND = "tada";

  static Ref<AttendController> GetInstance() { return instance; }

  Ref<pvButton> showMainBtn;
  /// Shown while today's gift is still to be taken.
  Ref<Object> giftTooltip;

  /// The window that offers the gift, with a count for each row of `AttendGiftConfig`.
  Ref<Object> mainRoot;
  std::vector<Ref<TextMesh>> giveCounts;
  Ref<pvButton> getGiftBtn;

  /// The window that says it was received.
  Ref<Object> giveDialogRoot;
  Ref<pvButton> giveDialogOkBtn;
  Ref<pvButton> dialogBlackScreen;

  void Setup();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { RefreshTooltip(); }

 private:
  void RefreshTooltip();
  void ShowMain();
  void TakeGift();
  void CloseGiveDialog();

  static inline Ref<AttendController> instance;
};

}  // namespace ovlet
