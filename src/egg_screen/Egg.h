#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace ovlet {

/// The stage's egg: its hit points, its crack, and its two looks. One is made for each visit of the egg
/// screen and serves for every egg of that visit.
class Egg : public Component {
 public:
  static constexpr const char* EGG_RES_NAME_FORMAT = "Eggs/Egg{0}";
  static constexpr Vec3 INIT_POSITION{0, -1.64f, 0};

  static inline Ref<Egg> Instance;

  static Egg& GetEgg(int eggId);

  /// Raised in this order, inside the call that deals the damage.
  Event<> OnHPChanged;
  Event<> OnHpZero;

  /// The look until the stage is cleared: the whole shell, its crack, its white flash and its halves.
  Ref<Object> normRoot;
  Ref<Sprite> normBody, normLine, normWhite, normLeft, normRight;
  /// The look from then on.
  Ref<Object> evoRoot;
  Ref<Sprite> evoBody, evoLine, evoWhite, evoLeft, evoRight;
  /// Comes and goes with the egg, but stays still when the egg is knocked about.
  Ref<Object> nest;

  /// Takes up the stored hit points, or starts a fresh egg. Raises nothing.
  void Init();
  /// A whole, uncracked egg in its place, in the look that the stage has earned.
  void InitView();

  /// The stage it belongs to.
  int EggId() const { return eggId_; }
  int FullHp() const { return fullHp_; }
  int CurrHp() const { return currHp_; }
  /// What is left, from 0 to 1.
  float HpShare() const;
  /// Setting what it has already raises nothing.
  void SetCurrHp(int hp);
  /// A broken egg takes none.
  void ApplyDamage(int power);
  /// A stored 0 stands for a fresh egg.
  int ReadHp() const;
  void WriteHp() const;

  /// The parts of the look that is shown.
  Object& ImageRoot() const { return *look_.root; }
  Sprite& BodyImg() const { return *look_.body; }
  Sprite& LineImg() const { return *look_.line; }
  Sprite& WhiteImg() const { return *look_.white; }
  Sprite& LeftImg() const { return *look_.left; }
  Sprite& RightImg() const { return *look_.right; }

  bool IsPlayingOvletGame() const;

 protected:
  void OnCreate() override;
  void OnEnable() override { nest->Show(); }
  void OnDisable() override { nest->Hide(); }

 private:
  struct Look {
    Ref<Object> root;
    Ref<Sprite> body, line, white, left, right;
    Vec3 initBodyPos = body ? body->Owner().Position() : Vec3{};
    Vec3 initLeftPos = left ? left->Owner().Position() : Vec3{};
    Vec3 initRightPos = right ? right->Owner().Position() : Vec3{};

    void Reset() const;
  };

  void ChangeHp(int hp);
  void RefreshEggLine();

  Look normLook_;
  Look evoLook_;
  Look look_;
  int eggId_ = 0;
  int fullHp_ = 0;
  int currHp_ = 0;
};

}  // namespace ovlet
