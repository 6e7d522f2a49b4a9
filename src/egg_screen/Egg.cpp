/*
 * Keeps the hit points of the stage's egg and mirrors them in its crack. Init takes them from the
 * store, and after that ApplyDamage and SetCurrHp both go through ChangeHp, which clamps the
 * value, redraws the crack and only then raises the events. The normal and the evolved look are
 * captured once in OnCreate, and InitView picks the one that the accessors hand out.
 */
#include "egg_screen/Egg.h"

#include <algorithm>

#include "data/Numbers.h"
#include "data/StageConfig.h"
#include "data/StageHelper.h"
#include "data/pvDB.h"
#include "egg_screen/OvletScene.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "text/Format.h"

namespace ovlet {
namespace {

std::string HpKey(int eggId) { return Format("stage_{0}_egg_hit_count", eggId); }

}  // namespace

Egg& Egg::GetEgg(int eggId) {
  Egg& egg = Resources::Instantiate<Egg>(Format(EGG_RES_NAME_FORMAT, eggId));
  // Init looks up both the full and the stored hit points by this id, so it has to be set first.
  egg.eggId_ = eggId;
  egg.Init();
  return egg;
}

void Egg::OnCreate() {
  Instance = this;
  // Each Look records the positions of its parts at this moment, and Reset puts them back there,
  // so nothing may have moved them yet.
  normLook_ = {normRoot, normBody, normLine, normWhite, normLeft, normRight};
  evoLook_ = {evoRoot, evoBody, evoLine, evoWhite, evoLeft, evoRight};
  look_ = normLook_;
  nest->SetParent(*Owner().Parent());
}

void Egg::Init() {
  fullHp_ = StageConfig::hit_count_.at(eggId_);
  // With 100 full hit points, a stored 120 becomes 100, and a stored 0 or less starts over at 100.
  currHp_ = std::clamp(ReadHp(), 0, fullHp_);
  if (currHp_ == 0) currHp_ = fullHp_;
  InitView();
  // InitView has just drawn an uncracked egg, so the crack is drawn again for the hit points
  // already lost.
  RefreshEggLine();
}

void Egg::InitView() {
  Owner().SetPosition(INIT_POSITION);
  evoLook_.Reset();
  normLook_.Reset();
  const bool evolved = StageHelper::IsStageClear(eggId_);
  normRoot->SetActive(!evolved);
  evoRoot->SetActive(evolved);
  look_ = evolved ? evoLook_ : normLook_;
}

void Egg::Look::Reset() const {
  // A tween still running would drag the parts away again after they are put back.
  Tween::StopTree(*root);
  for (const auto& part : {body, line}) part->Owner().Show();
  for (const auto& part : {white, left, right}) part->Owner().Hide();
  line->clipRect = {0, 1, 1, 1};
  body->Owner().SetPosition(initBodyPos);
  left->Owner().SetPosition(initLeftPos);
  right->Owner().SetPosition(initRightPos);
}

void Egg::SetCurrHp(int hp) {
  if (fullHp_ == 0) Log::Error("Please init FullHp first.");
  if (hp != currHp_) ChangeHp(hp);
}

void Egg::ApplyDamage(int power) {
  // The guard keeps a broken egg from raising OnHpZero again. The 64-bit difference cannot wrap,
  // and 5 minus 8 reaches ChangeHp as -3, which it clamps to 0.
  if (currHp_ > 0) ChangeHp(Saturate(std::int64_t{currHp_} - power));
}

void Egg::ChangeHp(int hp) {
  currHp_ = std::clamp(hp, 0, fullHp_);
  RefreshEggLine();
  OnHPChanged();
  // Read again after OnHPChanged, so a listener that refills the egg there prevents OnHpZero.
  if (currHp_ == 0) OnHpZero();
}

float Egg::HpShare() const { return fullHp_ == 0 ? 0 : static_cast<float>(currHp_) / static_cast<float>(fullHp_); }

void Egg::RefreshEggLine() { LineImg().clipRect = {0, HpShare(), 1, 1}; }

int Egg::ReadHp() const { return pvDB::ReadInt(HpKey(eggId_), 0); }

void Egg::WriteHp() const { pvDB::Write(HpKey(eggId_), currHp_); }

bool Egg::IsPlayingOvletGame() const { return OvletScene::Instance->IsPlayingOvletGame(); }

}  // namespace ovlet
