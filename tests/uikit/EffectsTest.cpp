/*
 * Effects here are clones made ahead of time, lent out by a pool or queue, and taken back when
 * they finish. The tests follow single clones through that cycle and check that they return in
 * order, are hidden while idle, and are never lent twice at once. When no clone is free, a request
 * is dropped without creating anything. The remaining tests play a single toast or rising text
 * directly.
 */
#include "uikit/TextFlyEffect.h"
#include "uikit/Widgets.h"
#include "uikit/pvAnimMovePoolManager.h"
#include "uikit/pvFlyToast.h"
#include "uikit/pvFlyingToastQueue.h"
#include "uikit/pvParticleSystemQueue.h"

namespace ovlet {
namespace {

using testing::ElementsAre;

class EffectsTest : public EngineTest {
 protected:
  template <class T>
  static std::vector<Ref<T>> All() {
    // The search also finds hidden objects, which idle clones are.
    return CurrentWorld().ScreenRoot().FindAllInTree<T>();
  }
};

TEST_F(EffectsTest, APoolHandsOutInTurnAndLosesNothingWhileItsHolderIsHidden) {
  auto& holder = Make<Component>();
  EffectPool<Sprite> pool{WhenIdle::Hidden};
  EXPECT_EQ(pool.Take(), nullptr);
  pool.Fill({"Spark", [](Object& object) { AddBlock(object); }}, 2, &holder.Owner());
  const auto clones = holder.Owner().FindAllInTree<Sprite>();
  ASSERT_EQ(clones.size(), 2u);

  EXPECT_EQ(clones[0], pool.Take());
  EXPECT_TRUE(clones[0]->Owner().IsShown());
  EXPECT_FALSE(clones[1]->Owner().IsShown());
  // A returned clone goes to the back of the line, so clone 1 is handed out before clone 0 comes
  // round again.
  pool.GiveBack(*clones[0]);
  EXPECT_EQ(clones[1], pool.Take());
  EXPECT_EQ(clones[0], pool.Take());
  EXPECT_EQ(pool.Take(), nullptr);

  pool.GiveBackAfter(holder, 0.5f, *clones[1]);
  // The return must not depend on the holder being shown, or a clone still out when its window
  // closes would be lost to the pool.
  holder.Owner().Hide();
  game.Wait(0.4);
  EXPECT_EQ(pool.Peek(), nullptr);
  game.Wait(0.1);
  EXPECT_EQ(clones[1], pool.Peek());
}

TEST_F(EffectsTest, AFlyToastRisesByItsDefaultsAndHides) {
  auto& toast = Make<pvFlyToast>([](pvFlyToast& it) { it.msgTxt = AddText(it.Owner()); });
  EXPECT_FALSE(toast.Owner().IsShown());
  toast.Play({1, 1}, "+5");
  game.Wait(0.51);
  EXPECT_THAT(toast.Owner().Position(), IsAt(1, 1.25));
  toast.Play({}, "+6");
  EXPECT_EQ(toast.msgTxt->Text(), "+6");
  game.Wait(0.5);
  EXPECT_FALSE(toast.Owner().IsShown());

  Object& panel = NewObject("Panel");
  toast.Owner().SetParent(panel);
  panel.Hide();
  // A toast played under a hidden panel must not be left standing when the panel appears.
  toast.Play({}, "+7");
  panel.Show();
  EXPECT_FALSE(toast.Owner().IsShown());
}

TEST_F(EffectsTest, ARisingTextPlayedAgainStartsOver) {
  auto& text = Make<TextFlyEffect>([](TextFlyEffect& it) {
    it.Owner().Add<TextMesh>();
    it.Owner().SetPosition({0, 0, -2});
  });
  text.Play("1", {});
  game.Wait(0.5);
  text.Play("2", {1, 1});
  EXPECT_EQ(text.Owner().Get<TextMesh>().Text(), "2");
  game.Wait(0.4);
  EXPECT_TRUE(text.Owner().IsShown());
  game.Wait(0.2);
  EXPECT_FALSE(text.Owner().IsShown());
  // The rise of 1.5 is counted from the second start, 1 to 2.5, with nothing left over from the
  // first run.
  EXPECT_THAT(text.Owner().Position(), IsAt(1, 2.5));
  EXPECT_EQ(text.Owner().Position().z, -2);
}

TEST_F(EffectsTest, AToastQueueDropsWhatItHasNoCloneForAndCreatesNothing) {
  auto& queue = Make<pvFlyingToastQueue>([](pvFlyingToastQueue& it) {
    it.flyingToast.builder = [](Object& object) {
      auto& toast = object.Add<pvFlyingToast>();
      toast.toastMessage = AddText(object);
      toast.flyHeight = 2;
      toast.flySecond = 1;
    };
    it.queueSize = 1;
    it.makeQueueOnAwake = true;
  });
  pvFlyingToast& toast = *All<pvFlyingToast>().at(0);
  const Object& contents = toast.toastMessage->Owner();
  EXPECT_FALSE(contents.IsShown());
  // The count is taken after the queue has made its clone, so any object created by playing would
  // show up in the comparison at the end.
  const auto made = Tracked::MadeCount();

  queue.PlayNext({1, 0}, "first");
  queue.PlayNext({2, 0}, "dropped");
  // A direct call to a toast in flight is ignored too. It keeps to x = 1 and is halfway up its
  // height of 2 after half a second.
  toast.PlayFly({3, 0});
  game.Wait(0.51);
  EXPECT_TRUE(contents.IsShown());
  EXPECT_THAT(contents.Position(), IsAt(1, 1));
  game.Wait(0.5);
  EXPECT_FALSE(contents.IsShown());

  // Without a message the clone keeps its previous text.
  queue.PlayNext({});
  game.Step();
  EXPECT_TRUE(contents.IsShown());
  EXPECT_EQ(toast.toastMessage->Text(), "first");
  EXPECT_EQ(Tracked::MadeCount(), made);
}

TEST_F(EffectsTest, AParticleQueueShowsACloneForItsDuration) {
  auto& queue = Make<pvParticleSystemQueue>();
  queue.particleSystem.builder = [](Object& object) {
    object.Add<ParticleSystem>(Emission{.sprites = {"white"}, .burst = 3, .duration = 0.5f});
  };
  queue.queueSize = 1;
  // The queue is made by hand because its settings are filled in only after Make has returned.
  queue.MakeQueue();
  const ParticleSystem& effect = *All<ParticleSystem>().at(0);
  for (const float x : {1.0f, 2.0f}) {
    EXPECT_FALSE(effect.Owner().IsShown());
    queue.PlayNext({x, 0});
    // The only clone is busy, so this request is lost and must not move it to (9, 9).
    queue.PlayNext({9, 9});
    game.Wait(0.25);
    EXPECT_THAT(effect.Owner().Position(), IsAt(x, 0));
    EXPECT_EQ(effect.ParticleCount(), 3u);
    game.Wait(0.25);
  }
}

TEST_F(EffectsTest, MoversComeBackToTheEndOfTheLine) {
  auto& pool = Make<pvAnimMovePoolManager>();
  pool.baseObject = {"Food", [](Object& object) { object.Add<pvAnimMove>().playOnEnable = true; }};
  pool.bakeCount = 2;
  game.Step();
  pool.PlayNext();
  game.Wait(1.1);
  std::vector<std::string> sent;
  // PeekNext gives null once both movers are out, which ends the loop. Mover 0 went first and came
  // back behind mover 1.
  while (pvAnimMove* next = pool.PeekNext()) {
    EXPECT_FALSE(next->Owner().IsShown());
    sent.push_back(next->Owner().name);
    pool.PlayNext();
  }
  // Asking an empty pool must do no harm.
  pool.PlayNext();
  EXPECT_THAT(sent, ElementsAre("Food(Baked 1)", "Food(Baked 0)"));
}

}  // namespace
}  // namespace ovlet
