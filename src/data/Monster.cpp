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

const std::string& Monster::MonsterName() const { return pvLang::Get(Format("MON{0}", id)); }

const std::string& Monster::GreetMessage() const { return pvLang::Get(Format("GREET{0}", id)); }

bool Monster::IsEvoMonster() const { return MonConfig::IsEvoId(id); }

MonsterPtr Monster::GetEvoMonster() const {
  return std::make_shared<Monster>(id + MonConfig::EVO_MON_ID_WEIGHT, stage, order, rank);
}

MonsterPtr Monster::GetNormMonster() const {
  return std::make_shared<Monster>(id - MonConfig::EVO_MON_ID_WEIGHT, stage, order, rank);
}

int Monster::CaptureCount() const { return MonsterDB::Read_CaptureCount(id); }

void Monster::SetCaptureCount(int count) { MonsterDB::Write_CaptureCount(id, count); }

void Monster::AddCaptureCount(int amount) { MonsterDB::Add_CaptureCount(id, amount); }

int Monster::Level() const { return MonsterDB::Read_Level(id); }

void Monster::SetLevel(int level) { MonsterDB::Write_Level(id, level); }

bool Monster::IsMaxLevel() const { return Level() >= MonConfig::MAX_LEVEL; }

int Monster::MaxExp() const { return MonConfig::MAX_EXP; }

int Monster::CurrExp() const { return pvDB::ReadInt(ExpKey(id), 0); }

void Monster::SetCurrExp(int exp) {
  if (exp >= MaxExp()) {
    SetLevel(SaturatingAdd(Level(), 1));
    exp = 0;
  }
  pvDB::Write(ExpKey(id), exp);
}

void Monster::AddCurrExp(int amount) { SetCurrExp(SaturatingAdd(CurrExp(), amount)); }

int Monster::FeedCount() const {
  if (!feedCount) feedCount = pvDB::ReadInt(FeedCountKey(id), 0);
  return *feedCount;
}

void Monster::SetFeedCount(int count) { feedCount = std::clamp(count, 0, MonConfig::MAX_FEED_COUNT); }

void Monster::AddFeedCount(int amount) { SetFeedCount(SaturatingAdd(FeedCount(), amount)); }

void Monster::WriteFeedCount() { pvDB::Write(FeedCountKey(id), FeedCount()); }

DateTime Monster::DigestStartedAt() const { return DateTimeText::Read(DigestKey(id)).value_or(DateTimeText::LONG_AGO); }

void Monster::SetDigestStartedAt(DateTime time) { DateTimeText::Write(DigestKey(id), time); }

int Monster::BasePower() const { return MonConfig::BASE_TOUCH_POWER.at(rank); }

int Monster::LevelPower() const { return Level() / MonConfig::TOUCH_POWER_INC_UNIT_LEVEL; }

int Monster::SellPrice() const {
  const int base = MonConfig::baseSellPrice.at(rank);
  if (rank == MonRank::LEGEND) return stage == 1 ? base : (stage - 1) * LEGEND_PRICE_PER_STAGE;
  return ScaledPrice(IsEvoMonster() ? 2 * base : base);
}

int Monster::FoodPrice() const {
  const int base = MonConfig::baseSellPrice.at(MonRank::COMMON) * Appetite(rank);
  return RoundHalfEven(static_cast<float>(ScaledPrice(base)) * FOOD_MARKUP);
}

int Monster::ScaledPrice(int base) const {
  const auto levelsGained = static_cast<float>(SaturatingAdd(Level(), -1));
  const int bonus = Truncate(static_cast<float>(base) * PRICE_RISE_PER_LEVEL * levelsGained);
  // A damaged level must not turn a price into a payment.
  return std::max(SaturatingMultiply(stage, SaturatingAdd(base, bonus)), 0);
}

}  // namespace ovlet
