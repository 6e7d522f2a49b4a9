#pragma once

#include <array>
#include <string>

#include "uikit/pvAnimFloating.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// Something that may come out of a gift box, and floats until it is tapped. Its object needs a `pvButton`
/// and a `pvAnimFloating`.
class GiftOvletGift : public Component {
 public:
  /// With the kind's name.
  static constexpr const char* RES_PATH = "GiftOvlet/Gift/{0}";

  enum class GiftTypes { Buff, Digestive, EnchantStone, EvoFruit, Gem };

  /// In the order of `GiftTypes`.
  static constexpr std::array<std::string_view, 5> GetGiftNames() {
    return {"Buff", "Digestive", "EnchantStone", "EvoFruit", "Gem"};
  }
  static std::string_view IconNameOf(GiftTypes type);
  static GiftOvletGift& InstantiateGift(std::string_view giftName);

  Event<GiftOvletGift&> OnClick;

  GiftTypes giftType = GiftTypes::Buff;
  int baseGiveCount = 0;
  bool applyStageIdToGiveCount = false;
  /// In percent.
  int chance = 0;
  std::string flyingToastIconName;
  std::string flyingToastMessagePREfix;
  std::string flyingToastMessagePOSTfix;
  int currentStageId = 0;

  int giveCount() const;
  std::string userFriendlyGiveCountString() const;

  /// Pays the gift. The buff replaces the stage's charges; the others add to what the player has.
  void WriteGiveCount() const;
  void PlayFloating() { floatingAnim_->PlayFloating(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<pvButton> giftButton_;
  Ref<pvAnimFloating> floatingAnim_;
};

}  // namespace ovlet
