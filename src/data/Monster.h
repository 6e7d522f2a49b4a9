#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/DateTimeText.h"
#include "data/MonRank.h"

namespace ovlet {

class Monster;
using MonsterPtr = std::shared_ptr<Monster>;

/// One monster, normal or evolved: its place in the catalogue, and the player's progress with it,
/// which is read from the save at every call. Only the feed count is held in the record.
class Monster {
 public:
  Monster(int monsterId, int stageId, int orderNo, MonRank monRank)
      : id(monsterId), stage(stageId), order(orderNo), rank(monRank) {}

  int monsterId() const { return id; }
  int StageId() const { return stage; }
  int OrderNo() const { return order; }
  MonRank Rank() const { return rank; }
  void SetMonsterId(int value) { id = value; }
  void SetStageId(int value) { stage = value; }
  void SetOrderNo(int value) { order = value; }
  void SetRank(MonRank value) { rank = value; }

  const std::string& MonsterName() const;
  const std::string& GreetMessage() const;

  bool IsEvoMonster() const;
  /// A new record at every call, with a feed count of its own.
  MonsterPtr GetEvoMonster() const;
  MonsterPtr GetNormMonster() const;

  /// The copies owned.
  int CaptureCount() const;
  void SetCaptureCount(int count);
  void AddCaptureCount(int amount);
  bool IsCaptured() const { return CaptureCount() > 0; }

  int Level() const;
  void SetLevel(int level);
  bool IsMaxLevel() const;

  int MaxExp() const;
  int CurrExp() const;
  /// Reaching `MaxExp` raises the level by one and starts again at 0; any surplus is lost.
  void SetCurrExp(int exp);
  void AddCurrExp(int amount);

  /// Feedings not yet digested. Setting it changes this record alone, until `WriteFeedCount`.
  int FeedCount() const;
  void SetFeedCount(int count);
  void AddFeedCount(int amount);
  void WriteFeedCount();

  /// `DateTimeText::LONG_AGO` for a monster that was never fed.
  DateTime DigestStartedAt() const;
  void SetDigestStartedAt(DateTime time);

  int BasePower() const;
  int LevelPower() const;
  int Power() const { return BasePower() + LevelPower(); }

  int SellPrice() const;
  int FoodPrice() const;

 private:
  /// `base`, a tenth more for each level gained, times the stage.
  int ScaledPrice(int base) const;

  int id;
  int stage;
  int order;
  MonRank rank;
  mutable std::optional<int> feedCount;
};

}  // namespace ovlet
