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
  Monster(int monsterId, int stageId, int orderNo, MonRank rank)
      : monsterId_(monsterId), stageId_(stageId), orderNo_(orderNo), rank_(rank) {}

  int monsterId() const { return monsterId_; }
  int StageId() const { return stageId_; }
  int OrderNo() const { return orderNo_; }
  MonRank Rank() const { return rank_; }
  void SetMonsterId(int value) { monsterId_ = value; }
  void SetStageId(int value) { stageId_ = value; }
  void SetOrderNo(int value) { orderNo_ = value; }
  void SetRank(MonRank value) { rank_ = value; }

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

  int monsterId_;
  int stageId_;
  int orderNo_;
  MonRank rank_;
  mutable std::optional<int> feedCount_;
};

}  // namespace ovlet
