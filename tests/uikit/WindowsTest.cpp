/*
 * Windows are opened, answered and closed here through pvWindowManager, by taps or by the back
 * key, together with the shared dialogs and toast that are built on request. The fixture registers
 * the dialog builders first, because the shared dialogs are made from them by name. Tests that
 * load another screen check what survives it: shared dialogs and toasts do, ordinary windows do
 * not. The last test moves the device clock to see a dismissed box return.
 */
#include "data/pvDB.h"
#include "uikit/Widgets.h"
#include "uikit/pvDialog.h"
#include "uikit/pvDoNotShowAgainToday.h"
#include "uikit/pvToast.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

// The two buttons are one unit wide and two apart, so a tap on one cannot hit the other.
constexpr Vec2 YES{1, 0};
constexpr Vec2 NO{-1, 0};

pvDialog& AddOkDialog(Object& object) {
  auto& dialog = object.Add<pvDialog>();
  dialog.rootWindow = object.AddChild("rootWindow");
  dialog.rootWindow->Hide();
  dialog.msgTxt = AddText(*dialog.rootWindow);
  dialog.yesBtn = AddBareButton(*dialog.rootWindow, Vec3(YES));
  return dialog;
}

class WindowsTest : public EngineTest {
 protected:
  WindowsTest() {
    Resources::Register("Default pvUI/Default OK Dialog", AddOkDialog);
    Resources::Register("Default pvUI/Default YN Dialog", [](Object& object) {
      // The dialog with two buttons extends the simpler one, which has no title. A title passed to
      // ShowOk therefore has nowhere to appear.
      pvDialog& dialog = AddOkDialog(object);
      dialog.titleTxt = AddText(*dialog.rootWindow);
      dialog.noBtn = AddBareButton(*dialog.rootWindow, Vec3(NO));
    });
  }

  /// True when the screen's own action ran.
  bool PressBack() {
    bool ownActionRan = false;
    // The key is handled inside the step, while the press can still be seen. The hook refers to a
    // local and is cleared before returning.
    game.afterStep = [&] { pvWindowManager::HandleBackKey([&] { ownActionRan = true; }); };
    game.Press(Key::Back);
    game.afterStep = nullptr;
    return ownActionRan;
  }
};

TEST_F(WindowsTest, BackClosesShownWindowsFromTheTopThenFallsToTheScreen) {
  std::string closed;
  pvWindowManager::OnWindowClosed.Add(NewObject("Listener"), [&](Object& window) { closed += window.name; });
  Object& hiddenByOwner = NewObject("c");
  for (Object* window : {&NewObject("a"), &NewObject("b"), &hiddenByOwner}) pvWindowManager::OpenWindow(*window);
  hiddenByOwner.Hide();
  // Only shown windows are counted, so c drops out although it was never closed. It stays on the
  // list, and the back key passes over it.
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 2);

  EXPECT_FALSE(PressBack());
  EXPECT_FALSE(PressBack());
  EXPECT_TRUE(PressBack());
  pvWindowManager::CloseTopWindow();
  EXPECT_EQ(closed, "ba");
  EXPECT_TRUE(pvWindowManager::IsOpenedWindow(hiddenByOwner));
}

TEST_F(WindowsTest, AWindowOpenedTwiceIsGoneFromTheCountAfterOneClose) {
  Object& window = NewObject("Window");
  pvWindowManager::OpenWindow(window);
  pvWindowManager::OpenWindow(window);
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 2);
  pvWindowManager::CloseWindow(window);
  // One close removes one entry and hides the window. The second entry remains, which is why
  // IsOpenedWindow is still true while the count is 0.
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 0);
  EXPECT_TRUE(pvWindowManager::IsOpenedWindow(window));
}

TEST_F(WindowsTest, OnlyASharedDialogOutlivesItsScreen) {
  int answers = 0;
  pvDialog::ShowOk("Ignored", "Hello", [&] { ++answers; });
  pvWindowManager::OpenWindow(NewObject("Window"));
  LoadScreen("Next");
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 1);
  // The callback given before the screen change must still run.
  game.Tap(YES);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 0);
}

TEST_F(WindowsTest, ADialogAnswersOnceAndForgets) {
  std::string answers;
  pvDialog& dialog = pvDialog::GetDefault_YesNoDialog();
  for (const Vec2 button : {YES, NO}) {
    // The callback reads the title and message, so they may be cleared only after it has run.
    pvDialog::ShowYesNo("Title", "Sure?", [&] { answers += dialog.Title() + dialog.Message(); });
    dialog.OnNo = [&] { answers += "no"; };
    game.Tap(button);
    EXPECT_FALSE(dialog.rootWindow->IsActive() || dialog.OnYes || dialog.OnNo);
  }

  pvDialog::ShowYesNo("Title", "Sure?", [&] { answers += "stale"; });
  // Back closes the dialog without an answer. The callback must go with it, or the next user of
  // the shared dialog would set off the stale one.
  PressBack();
  pvDialog::GetDefault_YesNoDialog().Show();
  EXPECT_EQ(dialog.Title() + dialog.Message(), "");
  game.Tap(YES);
  EXPECT_EQ(answers, "TitleSure?no");
}

TEST_F(WindowsTest, ADialogClosesEvenWhenItsCallbackFails) {
  pvDialog::ShowYesNo("", "Sure?", [] { throw std::runtime_error("broken"); });
  game.Tap(YES);
  // The failure is logged as a fault and must not leave the dialog open, where it would go on
  // blocking the back key.
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 0);
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST_F(WindowsTest, OneSharedDialogCanLeadToTheOther) {
  pvDialog::ShowYesNo("", "Buy?", [] { pvDialog::ShowOk("", "Bought"); });
  game.Tap(YES);
  // The first dialog has to close without taking along the one its callback has just opened.
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 1);
  EXPECT_TRUE(pvDialog::GetDefault_OkDialog().rootWindow->IsShown());
}

TEST_F(WindowsTest, AToastHidesAtTheFirstTimeThatIsDue) {
  Resources::Register("Default pvUI/Default pvToast", [](Object& object) {
    auto& toast = object.Add<pvToast>();
    toast.msgTxt = AddText(object);
    toast.rootWindow = toast.msgTxt->Owner();
  });
  const Ref<pvToast> toast = pvToast::GetDefaultToast();
  EXPECT_FALSE(toast->rootWindow->IsShown());
  pvToast::ShowMessage("First");
  LoadScreen("Next");
  game.Wait(1);
  pvToast::ShowMessage("Second");
  game.Wait(0.4);
  EXPECT_TRUE(toast->rootWindow->IsShown());
  EXPECT_EQ(toast->Message(), "Second");
  EXPECT_EQ(pvWindowManager::GetWindowCount(), 0);
  // The first message's time still counts: it ends 1.5 s after that call, only 0.5 s after the
  // second message appeared.
  game.Wait(0.1);
  EXPECT_FALSE(toast->rootWindow->IsShown());
}

TEST_F(WindowsTest, ADismissedBoxStaysAwayUntilMidnight) {
  auto& box = Make<pvDoNotShowAgainToday>([](pvDoNotShowAgainToday& it) {
    it.doNotShowTarget = it.Owner().AddChild("Hint");
    it.doNotShowTarget->Hide();
    it.doNotShowButton = AddBareButton(*it.doNotShowTarget);
    it.runOnEnable = true;
  });
  const auto showsAfter = [&](int hours) {
    // The hours add up over the calls, so the second check is twelve hours after the start and
    // falls on the next day.
    game.device.start += std::chrono::hours(hours);
    box.ShowOrNotTarget();
    return box.doNotShowTarget->IsActive();
  };
  game.Tap({});
  EXPECT_FALSE(box.doNotShowTarget->IsActive());
  EXPECT_EQ(pvDB::ReadString("do_not_show_today_Hint_checked_date"), "2026/01/15");
  EXPECT_FALSE(showsAfter(11));
  EXPECT_TRUE(showsAfter(1));
  // A saved date that cannot be read counts as no dismissal.
  pvDB::Write("do_not_show_today_Hint_checked_date", "not a date");
  EXPECT_TRUE(showsAfter(0));
}

}  // namespace
}  // namespace ovlet
