/*
 * Checks the life of objects and components: when handlers run, what hiding, destroying and
 * changing screens do to them, and how references and event listeners behave when their targets
 * go. A probe component writes each handler call to a global list and then runs the hook
 * registered under the same name, which lets a test interfere from inside a handler. Tests compare
 * the list with the expected order and empty it between phases. Hooks may refer to a test's local
 * variables, so they must be cleared before the fixture's game is torn down.
 */
#include "engine/Object.h"

#include <map>
#include <stdexcept>

#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;
/// What a handler does besides being noted, by "object.Handler".
std::map<std::string, Callback> hooks;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Probe : public Component {
 public:
  using Component::Listen;

 protected:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override { Note("Update"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnQuit() override { Note("Quit"); }

 private:
  // The call is noted before its hook runs, so whatever the hook sets off is listed after it.
  // Looking up a name without a hook inserts an empty callback, which does nothing. A map keeps
  // its entries in place, so a hook may cause other handlers to add theirs while it runs.
  void Note(const std::string& handler) { hooks[calls.emplace_back(Owner().name + "." + handler)](); }
};

Object& AddProbe(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>().Owner(); }

class ObjectTest : public EngineTest {
 protected:
  // This runs before the base class takes the game down. Handlers called during that teardown
  // would otherwise run hooks that refer to variables of a finished test.
  ~ObjectTest() override { hooks.clear(); }

  /// Two started probes, side by side under `root`.
  void MakePair() {
    root = NewObject("root");
    a = AddProbe(*root, "a");
    b = AddProbe(*root, "b");
    game.Step();
    // Drops the creation, enabling, start and first update, so that tests begin with an empty
    // list.
    TakeCalls();
  }

  Ref<Object> root, a, b;
};

TEST_F(ObjectTest, AScreenStandsWholeBeforeItsHandlersRunInBuildOrder) {
  LoadScreen("Screen", [&](Object& screen) {
    a = screen.AddChild("a");
    b = AddProbe(screen, "b");
    AddProbe(screen, "hidden").Hide();
    // The object "a" is the first child but gets its probe last, and its handlers run last: the
    // order is that in which components were added. The hidden probe is created too, but neither
    // enabled nor started.
    a->Add<Probe>();
    calls.push_back("built");
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("built", "b.Create", "hidden.Create", "a.Create", "b.Enable", "a.Enable",
                                       "b.Start", "a.Start"));
  game.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b.Update", "a.Update"));
}

TEST_F(ObjectTest, WhatAnEarlierHandlerHidesStartsOnlyOnceItIsShown) {
  // By the time this runs both objects are built, so `b` is already set. It still gets its
  // creation call, but is not enabled.
  hooks["a.Create"] = [&] { b->Hide(); };
  NewObject("root", [&](Object& object) {
    a = AddProbe(object, "a");
    b = AddProbe(object, "b");
  });
  game.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Create", "b.Create", "a.Enable", "a.Start", "a.Update"));

  a->Hide();
  b->Show();
  // Enabling and disabling happen at once and as often as asked, whereas the start waits for the
  // step and comes once.
  b->Hide();
  b->Show();
  game.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable", "b.Enable", "b.Disable", "b.Enable", "b.Start", "b.Update"));
}

TEST_F(ObjectTest, HidingFromAHandlerTakesEffectAtOnce) {
  MakePair();
  // `b` would have been updated next in this same step. Its update is missing from the list
  // because it was hidden first.
  hooks["a.Update"] = [&] { b->Hide(); };
  game.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "b.Disable"));

  root->Hide();
  // Under a hidden parent this only sets the object's own state, and no handler runs.
  b->Show();
  // The parent is hidden again while it is still enabling its children, so `b` is never reached.
  hooks["a.Enable"] = [&] { root->Hide(); };
  root->Show();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable", "a.Enable", "a.Disable"));
  EXPECT_FALSE(b->IsShown());
}

TEST_F(ObjectTest, AHandlerThatMovesItsObjectAwayMakesNoSiblingMissItsTurn) {
  MakePair();
  root->Hide();
  TakeCalls();
  // This takes `a` out of the list of children that is being walked. An index into that list would
  // then skip `b`.
  hooks["a.Enable"] = [&] { a->KeepAcrossScreens(); };
  root->Show();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Enable", "b.Enable"));
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheStepAndHappensOnce) {
  MakePair();
  hooks["a.Update"] = [&] {
    a->Destroy();
    a->Destroy();
  };
  hooks["a.Destroy"] = [&] {
    // More destruction is requested while destruction is under way. It is completed in the same
    // step, and neither `a` nor `b` is destroyed twice, although their parent goes as well.
    root->Destroy();
    b->Destroy();
  };
  game.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "b.Update", "a.Disable", "a.Destroy", "b.Disable", "b.Destroy"));
  EXPECT_FALSE(root || a || b);
  EXPECT_THROW(CurrentWorld().ScreenRoot().Destroy(), std::logic_error);
}

TEST_F(ObjectTest, AStaleReferenceStaysAbsentWhenItsSlotIsReused) {
  a = NewObject("old");
  const Tracked::Id id = a->TrackingId();
  a->Destroy();
  game.Step();
  // Without this the test would prove nothing: the reference must be checked against a new object
  // that really occupies the old slot.
  ASSERT_EQ(NewObject("new").TrackingId().index, id.index);
  EXPECT_FALSE(a);
  EXPECT_TRUE(a == nullptr);
  EXPECT_THROW(a->Show(), std::logic_error);
}

TEST_F(ObjectTest, AnErrorEndsOnlyItsOwnHandler) {
  MakePair();
  hooks["a.Update"] = [] { throw std::runtime_error("oops"); };
  // Two steps show that a handler that has thrown is called again in the next one, and that `b`
  // gets its turn both times.
  game.Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "b.Update", "a.Update", "b.Update"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("oops"), HasSubstr("oops")));
}

TEST_F(ObjectTest, AScreenLoadWaitsForTheEndOfTheStepAndSparesKeptObjects) {
  MakePair();
  b->KeepAcrossScreens();
  Screens::Register("Next", [](Object& screen) { AddProbe(screen, "c"); });
  // The load is requested in the middle of the updates, so `b` still gets its own. The new screen
  // is started within the same step but first updated in the next, and the kept `b` is not even
  // disabled.
  hooks["a.Update"] = [] { Screens::Load("Next"); };
  game.Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a.Update", "b.Update", "a.Disable", "a.Destroy", "c.Create", "c.Enable", "c.Start"));
  EXPECT_EQ(Screens::LoadedName(), "Next");
  EXPECT_TRUE(b && !a);
}

TEST_F(ObjectTest, ChangingParentKeepsTheWorldPosition) {
  MakePair();
  a->SetLocalPosition({1, 0, -1});
  a->SetRotation(90);
  a->SetScale(2);
  // Seen from `a`, this is an offset of (0, 4). Turned back by 90 degrees it is (4, 0), and
  // divided by the scale of 2 it is (2, 0). Depth is not scaled: -3 - -1 = -2.
  b->SetPosition({1, 4, -3});
  b->SetParent(*a);
  EXPECT_THAT(b->LocalPosition(), IsAt(2, 0));
  EXPECT_THAT(b->Position(), IsAt(1, 4));
  EXPECT_EQ(b->LocalPosition().z, -2);
  // `b` is now a child of `a`, so this would close a circle.
  EXPECT_THROW(a->SetParent(*b), std::logic_error);
}

TEST_F(ObjectTest, AComponentListensOnlyWhileEnabledEvenIfItHidesItself) {
  MakePair();
  Event<> event;
  int heard = 0;
  bool hideAgain = true;
  hooks["a.Enable"] = [&] {
    // Only the first enabling hides the object, and the call to listen then comes after it has
    // been disabled. Such a late connection must not stay behind.
    if (std::exchange(hideAgain, false)) a->Hide();
    a->Get<Probe>().Listen(event, [&] { ++heard; });
  };
  a->Hide();
  a->Show();
  event();
  EXPECT_EQ(heard, 0);
  a->Show();
  event();
  a->Hide();
  event();
  EXPECT_EQ(heard, 1);
}

TEST_F(ObjectTest, ListenersMayBeChangedDuringARaise) {
  MakePair();
  Event<int> event;
  Connection dropped;
  event.Add(*root, [&](int round) {
    calls.push_back("first");
    if (round > 1) return;
    // The dropped listener comes later in the raise under way and must already be skipped, whereas
    // one added now waits for the next raise. The error thrown afterwards is logged and does not
    // keep the others from their turn.
    dropped.Disconnect();
    event.Add(*root, [] { calls.push_back("late"); });
    throw std::runtime_error("oops");
  });
  dropped = event.Add(*root, [] { calls.push_back("dropped"); });
  Object& shortLived = NewObject("shortLived");
  event.Add(shortLived, [] { calls.push_back("shortLived"); });
  event(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("first", "shortLived"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("oops")));

  shortLived.Destroy();
  game.Step();
  // The step also updated the pair of probes, and those calls are of no interest here.
  TakeCalls();
  event(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("first", "late"));
}

TEST(ActionTest, ACallbackOutlivesClearingItself) {
  Callback callback;
  auto captured = std::make_shared<int>();
  const std::weak_ptr<int> watch = captured;
  callback = [&, held = std::move(captured)] {
    // Clearing the variable from within would free the captures in the middle of the call if the
    // call did not hold on to them. They must be released as soon as it returns.
    callback = nullptr;
    EXPECT_FALSE(watch.expired());
  };
  callback();
  EXPECT_TRUE(watch.expired());
}

TEST(QuitTest, TheScreenIsUnloadedAndWhatItWritesIsSaved) {
  // The storage is declared outside the block, so it outlives the game and can be read after the
  // shutdown.
  MemoryStorage storage;
  {
    HeadlessGame game(storage);
    AddProbe(CurrentWorld().KeptRoot(), "kept");
    AddProbe(CurrentWorld().ScreenRoot(), "a");
    hooks["a.Destroy"] = [] { Preferences::Current().SetInt("gold", 5); };
    TakeCalls();
    EXPECT_THAT(storage.saved, IsEmpty());
  }
  // The screen's objects go before the kept ones, even though the kept probe was added first.
  // Preferences are saved after both, or the gold written during destruction would be lost.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a.Quit", "kept.Quit", "a.Disable", "a.Destroy", "kept.Disable", "kept.Destroy"));
  EXPECT_EQ(storage.saved["gold"], PreferenceValue(5));
}

}  // namespace
}  // namespace ovlet
