/*
 * Tends the monsters of the collection by touch: sells duplicates, feeds a few pets and evolves
 * those fully grown. Each call of Work finds the most pressing chore anew from the save and takes
 * a step towards it, such as turning a page, opening a monster or pressing its button. Between
 * calls it remembers just the monster it opened last. A deed is tied to a change in the save, not
 * to the tap itself.
 */
#include "playtest/autoplay/CollectionErrand.h"

#include "data/MonConfig.h"
#include "data/MonHelper.h"
#include "data/StageHelper.h"
#include "data/UserResourceDB.h"
#include "engine/Device.h"
#include "headless/Inspector.h"
#include "playtest/autoplay/Plans.h"
#include "scenes/common/Widgets.h"
#include "text/Format.h"

namespace ovlet::autoplay {
namespace {

/// Few enough for a round of meals to end before the first is digested.
constexpr int PET_COUNT = 6;

enum class Care { Sell, Feed, Potion, Evolve };

struct Chore {
  Monster monster;
  Care care;
};

// True when there is room for another meal, or when digestion has been over for more than a
// second.
bool HasAppetite(const Monster& monster) {
  const auto digested = monster.DigestStartedAt() + std::chrono::seconds(MonConfig::DIGEST_TIME_SEC + 1);
  return monster.FeedCount() < MonConfig::MAX_FEED_COUNT || digested < Device::Current().Now();
}

std::optional<Care> CareOfPet(const Monster& pet) {
  if (pet.IsMaxLevel()) return UserResourceDB::EvoFruitCount() > 0 ? std::optional(Care::Evolve) : std::nullopt;
  // Stands before the potion as well, which is of use only if the next meal can be paid for.
  if (pet.FoodPrice() > plans::SpareGold()) return std::nullopt;
  if (HasAppetite(pet)) return Care::Feed;
  return UserResourceDB::DigestPotionCount() > 0 ? std::optional(Care::Potion) : std::nullopt;
}

std::optional<Chore> NextChore() {
  int pets = 0;
  for (int stageId = 1; stageId <= StageHelper::HighestOpenStage(); ++stageId) {
    for (const MonsterPtr& listed : MonHelper::GetMonstersByStageId(stageId)) {
      // A record of its own reads the feed count from the save, and leaves the game's record alone.
      const Monster monster(listed->monsterId(), stageId, listed->OrderNo(), listed->Rank());
      // Comes before the limit on pets, so duplicates are sold whatever monster they belong to.
      if (monster.CaptureCount() > 1) return Chore{monster, Care::Sell};
      // The count goes up last in the chain, so only captured monsters without a captured
      // evolution use up a place. From the seventh on they are passed over, but the loop
      // continues, as duplicates may follow.
      if (!monster.IsCaptured() || monster.GetEvoMonster()->IsCaptured() || ++pets > PET_COUNT) continue;
      if (const auto care = CareOfPet(monster)) return Chore{monster, *care};
    }
  }
  return std::nullopt;
}

bool IsMonsterViewOpen() { return inspect::IsShown("normMonSlot"); }

/// The stage whose page is shown; a locked stage's page counts as the one after the last open.
int ShownPage() {
  int stageId = 1;
  while (stageId <= StageHelper::HighestOpenStage() && !inspect::ShowsText(Format("Stage{0}", stageId))) ++stageId;
  return stageId;
}

// The monster must be in its stage's list, since its position there gives the number of the slot.
std::string TileOf(const Monster& monster) {
  if (monster.Rank() == MonRank::LEGEND) return "legendSlot";
  const auto& listed = MonHelper::GetMonstersByStageId(monster.StageId());
  const auto place = std::ranges::find(listed, monster.monsterId(), &Monster::monsterId);
  return Indexed("monSlots", static_cast<int>(place - listed.begin()));
}

}  // namespace

bool CollectionErrand::IsDue() const { return NextChore().has_value(); }

// Call only when IsDue: the chore is taken without a check.
void CollectionErrand::Work() {
  const auto [monster, care] = *NextChore();
  if (!IsMonsterViewOpen()) return Open(monster);
  // Another monster is open. Going back lets a later call open the right one.
  if (openedId_ != monster.monsterId()) return hand_.Back();
  switch (care) {
    case Care::Sell: return Sell(monster);
    case Care::Feed: return Feed(monster);
    case Care::Potion: return GivePotion();
    case Care::Evolve: return Evolve(monster);
  }
}

// Turns at most one page per call: from page 2 to stage 4 takes two calls, and the third taps the
// tile.
void CollectionErrand::Open(const Monster& monster) {
  if (const int page = ShownPage(); page != monster.StageId()) {
    hand_.TapSoon(page < monster.StageId() ? "nextBtn" : "prevBtn");
    return;
  }
  hand_.Tap("normCollBtn");
  // Remembered only if the tap succeeded; otherwise a later call tries again.
  if (hand_.TapSoon(TileOf(monster))) openedId_ = monster.monsterId();
}

void CollectionErrand::Sell(const Monster& monster) {
  // Read before the tap, to have something to compare with afterwards.
  const int owned = monster.CaptureCount();
  if (hand_.TapSoon("sellBtn")) NoteWhen(Deed::Sale, [&] { return monster.CaptureCount() < owned; });
}

void CollectionErrand::Feed(const Monster& monster) {
  const int exp = monster.CurrExp();
  // Any change counts, a drop as well as a rise.
  if (hand_.TapSoon("foodBtn")) NoteWhen(Deed::Meal, [&] { return monster.CurrExp() != exp; });
}

void CollectionErrand::GivePotion() {
  constexpr double TO_TAKE_EFFECT = 1;
  const int potions = UserResourceDB::DigestPotionCount();
  if (!hand_.TapSoon("digestBtn")) return;
  NoteWhen(Deed::Potion, [&] { return UserResourceDB::DigestPotionCount() < potions; });
  hand_.Wait(TO_TAKE_EFFECT);
}

// The confirmation is tapped only if the first tap succeeded. Once the evolution is captured,
// NextChore no longer counts this monster as a pet.
void CollectionErrand::Evolve(const Monster& monster) {
  if (hand_.TapSoon("evoBtn") && hand_.TapSoon("yesBtn"))
    NoteWhen(Deed::Evolution, [&] { return monster.GetEvoMonster()->IsCaptured(); });
}

}  // namespace ovlet::autoplay
