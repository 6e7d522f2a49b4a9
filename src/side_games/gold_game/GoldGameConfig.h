#pragma once

#include <array>
#include <string_view>

namespace ovlet {

/// The tables of the gold-catch game: which coins fall and for how long, with the equipped doll applied.
class GoldGameConfig {
 public:
  enum class GoldType { gold, silver, bronze };

  struct Gold {
    GoldType gold_type_;
    float chance_;
    int score_base_;

    int GetScore(int stageId) const { return stageId * score_base_; }
    Gold Copy() const { return *this; }
  };

  struct PlayTime {
    float play_time_sec_;
    float chance_;

    PlayTime Copy() const { return *this; }
  };

  static std::string_view NameOf(GoldType type);
  /// The working row.
  static const Gold& GetGold(GoldType type) { return Row(type); }

  /// Rebuilds the working tables from the base ones.
  static void ApplyEquipments();
  static const Gold& Pick_RandomGold();
  /// In seconds.
  static float Pick_RandomPlayTime();

 private:
  static constexpr std::array<Gold, 3> BASE_GOLDS{
      {{GoldType::gold, 33, 10}, {GoldType::silver, 33, 5}, {GoldType::bronze, 34, 1}}};
  static constexpr std::array<PlayTime, 3> BASE_PLAY_TIMES{{{2.5f, 40}, {3.0f, 40}, {3.5f, 20}}};

  static Gold& Row(GoldType type) { return golds_[static_cast<std::size_t>(type)]; }

  static inline auto golds_ = BASE_GOLDS;
  static inline auto play_times_ = BASE_PLAY_TIMES;
};

}  // namespace ovlet
