/*
 * Works out a monster's texts, progress, power and prices from its id, stage and rank. Capture
 * count and level go through MonsterDB, while experience, feed count and digest time have entries
 * here, all keyed by the id, so a normal monster and its evolved form progress separately. Records
 * with the same id share that progress, except for the feed count, which each one loads once and
 * keeps to itself until it is written.
 */
#include "data/Monster.h"

#include <algorithm>

#include "data/MonConfig.h"
#include "data/MonsterDB.h"
#include "data/Numbers.h"
#include "data/pvDB.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

constexpr float PRICE_RISE_PER_LEVEL = 0.1f;
constexpr float FOOD_MARKUP = 1.5f;
constexpr int LEGEND_PRICE_PER_STAGE = 10000;

std::string ExpKey(int id) { return Format("monster_exp_{0}", id); }
std::string FeedCountKey(int id) { return Format("mon_{0}_feed_count", id); }
std::string DigestKey(int id) { return Format("mon_{0}_digest_started_at", id); }

// How many common-sized meals a rank eats, which scales the food price. The final 0 is reached
// only by a value outside the enum.
int Appetite(MonRank rank) {
  switch (rank) {
    case MonRank::COMMON:
    case MonRank::UNCOMMON: return 1;
    case MonRank::RARE: return 2;
    case MonRank::LEGEND: return 3;
  }
  return 0;
}

}  // namespace

const std::string& Monster::MonsterName() const { return pvLang::Get(Format("MON{0}", monsterId_)); }

const std::string& Monster::GreetMessage() const { return pvLang::Get(Format("GREET{0}", monsterId_)); }

bool Monster::IsEvoMonster() const { return MonConfig::IsEvoId(monsterId_); }

MonsterPtr Monster::GetEvoMonster() const {
  // Meant for a normal form: 57 becomes 1057, with stage, order and rank carried over.
  // GetNormMonster is the reverse and expects an evolved id.
  return std::make_shared<Monster>(monsterId_ + MonConfig::EVO_MON_ID_WEIGHT, stageId_, orderNo_, rank_);
}

MonsterPtr Monster::GetNormMonster() const {
  return std::make_shared<Monster>(monsterId_ - MonConfig::EVO_MON_ID_WEIGHT, stageId_, orderNo_, rank_);
}

int Monster::CaptureCount() const { return MonsterDB::Read_CaptureCount(monsterId_); }

void Monster::SetCaptureCount(int count) { MonsterDB::Write_CaptureCount(monsterId_, count); }

void Monster::AddCaptureCount(int amount) { MonsterDB::Add_CaptureCount(monsterId_, amount); }

int Monster::Level() const { return MonsterDB::Read_Level(monsterId_); }

void Monster::SetLevel(int level) { MonsterDB::Write_Level(monsterId_, level); }

bool Monster::IsMaxLevel() const { return Level() >= MonConfig::MAX_LEVEL; }

int Monster::MaxExp() const { return MonConfig::MAX_EXP; }

int Monster::CurrExp() const { return pvDB::ReadInt(ExpKey(monsterId_), 0); }

void Monster::SetCurrExp(int exp) {
  // With 2 points, adding 5 gives 7, which raises the level once and stores 0. At the top level
  // MonsterDB clamps the new level, so the experience restarts without a gain.
  if (exp >= MaxExp()) {
    SetLevel(SaturatingAdd(Level(), 1));
    exp = 0;
  }
  pvDB::Write(ExpKey(monsterId_), exp);
}

void Monster::AddCurrExp(int amount) { SetCurrExp(SaturatingAdd(CurrExp(), amount)); }

int Monster::FeedCount() const {
  // An empty optional means not loaded yet, which a plain 0 could not tell apart from a real count
  // of 0.
  if (!feedCount_) feedCount_ = pvDB::ReadInt(FeedCountKey(monsterId_), 0);
  return *feedCount_;
}

void Monster::SetFeedCount(int count) { feedCount_ = std::clamp(count, 0, MonConfig::MAX_FEED_COUNT); }

void Monster::AddFeedCount(int amount) { SetFeedCount(SaturatingAdd(FeedCount(), amount)); }

void Monster::WriteFeedCount() { pvDB::Write(FeedCountKey(monsterId_), FeedCount()); }

DateTime Monster::DigestStartedAt() const {
  return DateTimeText::Read(DigestKey(monsterId_)).value_or(DateTimeText::LONG_AGO);
}

void Monster::SetDigestStartedAt(DateTime time) { DateTimeText::Write(DigestKey(monsterId_), time); }

int Monster::BasePower() const { return MonConfig::BASE_TOUCH_POWER.at(rank_); }

// Integer division makes this a step: levels 1 to 4 add 0, levels 5 to 9 add 1 and level 10 adds
// 2.
int Monster::LevelPower() const { return Level() / MonConfig::TOUCH_POWER_INC_UNIT_LEVEL; }

int Monster::SellPrice() const {
  const int base = MonConfig::baseSellPrice.at(rank_);
  // A legend's price ignores level and evolution: 5000 in stage 1, 10000 in stage 2, 20000 in
  // stage 3.
  if (rank_ == MonRank::LEGEND) return stageId_ == 1 ? base : (stageId_ - 1) * LEGEND_PRICE_PER_STAGE;
  return ScaledPrice(IsEvoMonster() ? 2 * base : base);
}

int Monster::FoodPrice() const {
  // Food starts from the common price times the appetite, not from the rank's own price. A rare
  // monster of stage 2 at level 1 gives 200, scaled to 400, then marked up to 600.
  const int base = MonConfig::baseSellPrice.at(MonRank::COMMON) * Appetite(rank_);
  return RoundHalfEven(static_cast<float>(ScaledPrice(base)) * FOOD_MARKUP);
}

int Monster::ScaledPrice(int base) const {
  // Level 1 has gained nothing. For base 200, level 4 and stage 3 the bonus is 60, so the price is
  // 3 * 260 = 780.
  const auto levelsGained = static_cast<float>(SaturatingAdd(Level(), -1));
  const int bonus = Truncate(static_cast<float>(base) * PRICE_RISE_PER_LEVEL * levelsGained);
  // A damaged level must not turn a price into a payment.
  return std::max(SaturatingMultiply(stageId_, SaturatingAdd(base, bonus)), 0);
}

}  // namespace ovlet
