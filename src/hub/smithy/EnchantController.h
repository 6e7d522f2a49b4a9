#pragma once

#include <optional>

#include "data/Item.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "engine/TextMesh.h"

namespace ovlet {

/// One enchant: the payment, three blows of the hammer, then the new level in a flash.
class EnchantController : public Component {
 public:
  static constexpr const char* PAY_SOUND = "pay";
  static constexpr const char* ENCHANT_SOUND = "enchant";
  static constexpr const char* SUCCESS_SOUND = "tada";
  static constexpr const char* ENCHANT_CLIP = "enchant";

  static inline Ref<EnchantController> Instance;

  /// Must shield the panel and the grid, so that no second enchant can begin.
  Ref<Object> enchantAnimRoot;
  Ref<SpriteAnimator> enchantAnim;
  Ref<Object> successRoot;
  Ref<Sprite> itemImg;
  Ref<TextMesh> itemLevel;
  Ref<Sprite> flashScreen;

  void Setup();
  /// Checks neither the price nor the level. A player who leaves during the animation gets the level then.
  void Enchant(const Item& item);

 protected:
  void OnCreate() override;

 private:
  void ShowSuccess();
  Routine FlashScreen();
  void HideSuccessRoot() { successRoot->Hide(); }

  std::optional<Item> currItem_;
};

}  // namespace ovlet
