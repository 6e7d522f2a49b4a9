/*
 * Finds the neighbours of the monster in view among its caught peers and steps to them.
 * RefreshNavigationButtons stores both when the view opens a monster, and the arrows use the
 * stored ones, so it must run again whenever the monster changes.
 */
#include "hub/collection/MonsterNavigation.h"

#include <algorithm>

#include "data/MonHelper.h"
#include "hub/collection/MonsterScene.h"

namespace ovlet {
namespace {

/// The caught monsters of the same stage and form as `mon`, in catalogue order.
std::vector<MonsterPtr> CaughtPeersOf(const Monster& mon) {
  std::vector<MonsterPtr> peers;
  for (const MonsterPtr& normal : MonHelper::GetMonstersByStageId(mon.StageId())) {
    // Evolved peers are reached through their normal forms, which keeps them in the stage's order.
    MonsterPtr peer = mon.IsEvoMonster() ? normal->GetEvoMonster() : normal;
    if (peer->IsCaptured()) peers.push_back(std::move(peer));
  }
  return peers;
}

void StepTo(const MonsterPtr& mon) {
  // No stepping while a meal or a potion is under way.
  if (mon && MonsterScene::currentAnimationJobCount == 0) MonsterScene::Instance->Show(mon);
}

}  // namespace

MonsterPtr MonsterNavigation::GetPreviousMonster(const MonsterPtr& mon) {
  const auto peers = CaughtPeersOf(*mon);
  // Both searches need the peers sorted by OrderNo. With peers 3, 5 and 8, monster 5 gets 3 before
  // and 8 after; an uncaught 6 would still get 5 and 8.
  const auto notBefore = std::ranges::lower_bound(peers, mon->OrderNo(), {}, &Monster::OrderNo);
  return notBefore == peers.begin() ? nullptr : *std::prev(notBefore);
}

MonsterPtr MonsterNavigation::GetNextMonster(const MonsterPtr& mon) {
  const auto peers = CaughtPeersOf(*mon);
  const auto after = std::ranges::upper_bound(peers, mon->OrderNo(), {}, &Monster::OrderNo);
  return after == peers.end() ? nullptr : *after;
}

void MonsterNavigation::OnEnable() {
  Listen(nextButton->OnClick, [this] { StepTo(nextMonster_); });
  Listen(prevButton->OnClick, [this] { StepTo(previousMonster_); });
}

void MonsterNavigation::RefreshNavigationButtons(const MonsterPtr& mon) {
  currentMonster_ = mon;
  previousMonster_ = GetPreviousMonster(currentMonster_);
  nextMonster_ = GetNextMonster(currentMonster_);
  prevButton->Owner().SetActive(previousMonster_ != nullptr);
  nextButton->Owner().SetActive(nextMonster_ != nullptr);
}

}  // namespace ovlet
