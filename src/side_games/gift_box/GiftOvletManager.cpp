/*
 * Runs one box round: StartGame() makes the box, the hidden gifts and the effects, and touches or
 * rubs then wear down the box's hit points. At zero the gifts are drawn by chance, shown one after
 * another and paid as each is clicked; the last click leads to the result window, whose OK raises
 * OnGiftReceiveFinished. OnCreate() has to come before StartGame(), since it finds the queues and
 * relays used there.
 */
#include "side_games/gift_box/GiftOvletManager.h"

#include <set>
#include <stdexcept>

#include "data/Numbers.h"
#include "data/OvletHelper.h"
#include "data/UserResourceDB.h"
#include "egg_screen/OvletScene.h"
#include "engine/Random.h"
#include "side_games/gift_box/HowToWindows.h"
#include "text/pvLang.h"
#include "uikit/TopGIB.h"
#include "uikit/pvAudioPlayer.h"

namespace ovlet {
namespace {

constexpr float SHAKE_WIDTH = 0.3f;
constexpr float HIT_TOAST_Z = -2;
constexpr Seconds RESULT_DELAY{0.5f};

// Several queues of one type hang in the same tree, so the id tells them apart. A missing one
// throws while the manager is being created.
template <class Queue>
Ref<Queue> QueueWithId(Object& object, std::string_view id) {
  for (const Ref<Queue>& queue : object.FindAllInTree<Queue>()) {
    if (queue->id == id) return queue;
  }
  throw std::logic_error(Format("{0} has no queue {1}", object.name, id));
}

/// An index below `count` that is not in `used` yet, and is afterwards.
int DrawUnused(std::set<int>& used, int count) {
  // Without this check the loop below would never end once each index is taken: with 5 places, a
  // sixth draw throws.
  if (std::ssize(used) >= count) throw std::logic_error("There are more gifts than places for them");
  for (;;) {
    // Inserting a used index reports false, which leads to another draw.
    if (const int index = Random::Range(0, count); used.insert(index).second) return index;
  }
}

}  // namespace

void GiftOvletManager::OnCreate() {
  instance = this;
  giftBoxTouchManager_ = Owner().Get<pvBoxColliderTouchManager>();
  giftBoxRubManager_ = Owner().Get<pvBoxColliderRubManager>();
  // Touches stay off until StartGame() has set up a box.
  SetInputEnabled(false);

  giftFlyingToastQueue_ = QueueWithId<pvFlyingToastQueue>(Owner(), GIFT_TOAST);
  touchPowerFlyingToastQueue_ = QueueWithId<pvFlyingToastQueue>(Owner(), TOUCH_POWER_TOAST);
  goldTouchFlyingToastQueue_ = QueueWithId<pvFlyingToastQueue>(Owner(), GOLD_TOUCH_TOAST);
  touchFxQueue_ = QueueWithId<pvParticleSystemQueue>(Owner(), TOUCH_FX);
  giftGetFxQueue_ = QueueWithId<pvParticleSystemQueue>(Owner(), GIFT_GET_FX);

  resultWindow_ = Resources::Instantiate<GiftOvlet::ResultWindow::ResultWindow>(RESULT_WINDOW_RES_PATH);
  resultWindow_->OnOkButtonClick.Add(*this, [this] { OnResultWindowOkButtonClick(); });
  unknownHPIndicator->Hide();
}

void GiftOvletManager::OnEnable() {
  Listen(giftBoxTouchManager_->OnObjectTouched, &GiftOvletManager::OnGiftBoxTouched);
  Listen(giftBoxRubManager_->OnRubbed, &GiftOvletManager::OnGiftBoxTouched);
}

void GiftOvletManager::OnStart() {
  if (startGameOnStart) StartGame();
}

int GiftOvletManager::GetCurrentStageId() const { return OvletScene::STAGE_ID; }

void GiftOvletManager::StartGame() {
  // Comes first because IsGoldBox() reads the box, and the effects, the gold pay and the texts
  // below depend on it.
  SetUpBox();
  SetUpGifts();
  SetUpEffects();

  touchPower_ = OvletHelper::CalcTouchPower();
  if (IsGoldBox()) {
    // The product saturates instead of overflowing, then becomes a share: a touch power of 250
    // gives 2500 and pays 25 gold a hit. A gift box never reads this value.
    touchGoldPower_ = RoundHalfEven(static_cast<float>(SaturatingMultiply(touchPower_, GOLD_POWER_PERCENTAGE)) * 0.01f);
  }
  SetInputEnabled(true);

  ShowHowToWindow();
  unknownHPIndicator->Show();
  unknownHPIndicator_Text->SetText(pvLang::Get(IsGoldBox() ? "UNKNOWN_GOLD_BOX_HP" : "UNKNOWN_GIFT_BOX_HP"));
}

void GiftOvletManager::SetUpBox() {
  giftBox_ = GiftOvletBox::InstantiateBox(GetCurrentStageId());
  // Both relays watch the same collider and report to OnGiftBoxTouched(), so a tap and a rub count
  // alike.
  giftBoxTouchManager_->targetCollider = giftBoxRubManager_->targetCollider = giftBox_->Owner().Get<BoxCollider>();
  currentTouchSound_ = IsGoldBox() ? goldBoxTouchSound : touchSound;
}

void GiftOvletManager::SetUpGifts() {
  gifts_.clear();
  for (const std::string_view name : GiftOvletGift::GetGiftNames()) {
    GiftOvletGift& gift = GiftOvletGift::InstantiateGift(name);
    gift.currentStageId = GetCurrentStageId();
    // Stays hidden unless the draw picks it and ActivateSelectedGifts() shows it.
    gift.Owner().Hide();
    gifts_.emplace_back(gift);
  }
  // Has to restart with the round, as OnGiftClick() compares it with the number of gifts drawn.
  giftGiveDoneCount_ = 0;
}

void GiftOvletManager::SetUpEffects() {
  fingerTrailTransform_ = fingerTrailPrefab.Clone().Owner();
  fingerTrailTransform_->SetLayer(Layer::FX);

  touchFxQueue_->MakeQueue();
  giftGetFxQueue_->MakeQueue();
  giftFlyingToastQueue_->MakeQueue();
  // Only the toast queue that suits this box is filled; the hits use it through this pointer.
  currentTouchFlyingToastQueue_ = IsGoldBox() ? goldTouchFlyingToastQueue_ : touchPowerFlyingToastQueue_;
  currentTouchFlyingToastQueue_->MakeQueue();
  giftOpenFx_ = giftOpenFxPrefab.Clone();

  for (const std::string& sound : {touchSound, goldBoxTouchSound, giftBoxOpenSound, giftActivateSound}) {
    pvAudioPlayer::instance().Load(sound);
  }
}

void GiftOvletManager::ShowHowToWindow() const {
  if (IsGoldBox()) {
    Resources::Instantiate<GoldBoxOvletHowToWindow>(GOLD_BOX_OVLET_HOWTO_WINDOW_RES_PATH).ShowWindow();
  } else {
    Resources::Instantiate<GiftOvletHowToWindow>(GIFT_OVLET_HOWTO_WINDOW_RES_PATH).ShowWindow(GetCurrentStageId());
  }
}

void GiftOvletManager::SetInputEnabled(bool enabled) {
  giftBoxTouchManager_->isTouchEnabled = enabled;
  giftBoxRubManager_->isRubEnabled = enabled;
}

void GiftOvletManager::OnGiftBoxTouched(Object& /*touchedObject*/, Vec2 touchedPoint) {
  // Tested before the damage, so the hit that opens the box still pays its gold, while later ones
  // pay nothing.
  if (!IsBoxUp()) return;
  ApplyDamageToGiftBox(touchPower_);
  if (IsGoldBox()) {
    UserResourceDB::AddGoldCount(touchGoldPower_);
    if (TopGIB::Instance) TopGIB::Instance->RefreshGoldCount();
  }

  pvAudioPlayer::instance().Play(currentTouchSound_);
  fingerTrailTransform_->SetPosition(Vec3(touchedPoint));
  touchFxQueue_->PlayNext(Vec3(touchedPoint));
  currentTouchFlyingToastQueue_->PlayNext(Vec3(touchedPoint, HIT_TOAST_Z),
                                          IsGoldBox() ? ToText(touchGoldPower_) + "G" : ToText(touchPower_));
}

void GiftOvletManager::ApplyDamageToGiftBox(int damage) {
  if (!IsBoxUp()) return;
  // Subtracts in 64 bits, so the difference cannot wrap before it is saturated: 10 hit points less
  // 25 damage gives -15, which opens the box just as 0 does.
  giftBox_->SetCurrentHp(Saturate(std::int64_t{giftBox_->currentHp()} - damage));
  // The direction starts at 1 and flips first, so the first hit moves the box by -0.3 and the
  // second by +0.3, back to where it was.
  lastShakeDir_ = -lastShakeDir_;
  giftBox_->Owner().Translate({SHAKE_WIDTH * static_cast<float>(lastShakeDir_), 0});
  // The check at the top let only a closed box through, so this runs for the one hit that opens
  // it.
  if (!IsBoxUp()) OnGiftBoxHpFinished();
}

void GiftOvletManager::OnGiftBoxHpFinished() {
  pvAudioPlayer::instance().Play(giftBoxOpenSound);
  giftOpenFx_->Play();
  giftBox_->Owner().Hide();
  unknownHPIndicator->Hide();
  SetInputEnabled(false);

  selectedGifts_.clear();
  for (const auto& gift : gifts_) {
    // Each kind is drawn on its own, so several can come out together. A chance of 30 passes for 0
    // to 29, and 100 always passes.
    if (Random::Range(0, 100) < gift->chance) selectedGifts_.push_back(gift);
  }
  // The list must be complete by now, because the routine walks it across its waits.
  Start(ActivateSelectedGifts());
  OnGameFinished();
}

// Clicks are connected only after the last gift has appeared and its wait is over. With 3 gifts
// and an interval of 0.5 seconds, that is 2 seconds after the box opened.
Routine GiftOvletManager::ActivateSelectedGifts() {
  co_await Seconds(giftActivateInterval);
  std::set<int> usedMarks;
  for (const auto& gift : selectedGifts_) {
    // The set lasts for the whole loop, so no two gifts share a place.
    const int mark = DrawUnused(usedMarks, static_cast<int>(giftActivatePositionMarks.size()));
    const Vec3 place = giftActivatePositionMarks[static_cast<std::size_t>(mark)]->Position();
    gift->Owner().Show();
    gift->Owner().SetPosition(place);
    gift->PlayFloating();
    pvAudioPlayer::instance().Play(giftActivateSound);
    giftGetFxQueue_->PlayNext(place);
    co_await Seconds(giftActivateInterval);
  }
  // A gift that has been taken is hidden for good, so it cannot be clicked twice.
  for (const auto& gift : selectedGifts_) Listen(gift->OnClick, &GiftOvletManager::OnGiftClick);
}

void GiftOvletManager::OnGiftClick(GiftOvletGift& clickedGift) {
  clickedGift.WriteGiveCount();

  const Vec3 place = clickedGift.Owner().Position();
  giftGetFxQueue_->PlayNext(place);
  // The small shift in z keeps the text off the effect's own depth.
  giftFlyingToastQueue_->PlayNext(place + Vec3{0, 0, -0.01f}, clickedGift.userFriendlyGiveCountString(),
                                  clickedGift.flyingToastIconName);
  if (const auto topBar = TopGIB::Instance) {
    topBar->RefreshGoldCount();
    topBar->RefreshStoneCount();
    topBar->RefreshGemCount();
  }

  clickedGift.Owner().Hide();
  // Counts up before comparing, so with 2 gifts the second click leads on to the result.
  if (++giftGiveDoneCount_ == selectedGifts_.size()) StartOnScreen(WaitAndShowResultWindow());
}

Routine GiftOvletManager::WaitAndShowResultWindow() {
  co_await RESULT_DELAY;
  // The gifts are hidden by now but must still exist: the window reads their kinds and amounts.
  resultWindow_->ShowWindow(GetCurrentStageId(), selectedGifts_);
}

void GiftOvletManager::OnResultWindowOkButtonClick() {
  // Closes the window before the event, so listeners run with it already dismissed.
  resultWindow_->HideWindow();
  OnGiftReceiveFinished();
}

}  // namespace ovlet
