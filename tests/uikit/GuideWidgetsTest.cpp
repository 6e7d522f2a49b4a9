/*
 * These tests cover what guides a player: typed text, a speech box with a doctor's face, a
 * pointing finger and a barrier that catches touches. The widgets are built by hand or from
 * builders registered with Resources, then watched as simulated time passes. Many expected
 * positions are counted in ticks of 0.03 s, so a change of tick length or step size in a widget
 * moves these numbers.
 */
#include "data/ResLoader.h"
#include "uikit/Widgets.h"
#include "uikit/pvTouchBarrier.h"
#include "uikit/pvTutorialFinger.h"
#include "uikit/pvTutorialMentBox.h"

namespace ovlet {
namespace {

using testing::ElementsAre;

class GuideWidgetsTest : public EngineTest {
 protected:
  static pvTutorialMentBox& MakeMentBox() {
    return Make<pvTutorialMentBox>([](pvTutorialMentBox& it) {
      it.rootWindow = it.Owner().AddChild("rootWindow");
      it.screenBtn = AddBareButton(*it.rootWindow);
      it.box = it.rootWindow->AddChild("box");
      it.doctor = it.box->Add<TutorialDoctor>();
      it.doctor->faces = {it.box->AddChild("norm"), it.box->AddChild("smile")};
      it.msgTypewriter = it.box->Add<pvTypewriter>();
      it.msgTypewriter->msgTxt = AddText(*it.box);
      it.msgArrow = it.box->AddChild("msgArrow");
    });
  }
};

TEST_F(GuideWidgetsTest, TheTypewriterTypesWholeCharactersOfTheNewestText) {
  auto& typewriter = Make<pvTypewriter>();
  typewriter.msgTxt = AddText(typewriter.Owner());
  std::vector<std::string> seen;
  typewriter.OnComplete.Add(typewriter, [&] { seen.push_back("done"); });
  typewriter.Play("An earlier, longer text");
  // The second Play must stop the first, or letters of both texts would mix. The colour code in
  // the middle is never shown as text, and a Korean letter of several bytes appears whole.
  typewriter.Play("알^cf00f을 a");
  game.afterStep = [&] {
    const std::string shown = typewriter.msgTxt->ShownText();
    // Only new states are kept, so the list does not depend on how many steps each letter stays.
    if (std::ranges::find(seen, shown) == seen.end()) seen.push_back(shown);
  };
  game.Wait(2);
  EXPECT_THAT(seen, ElementsAre("알", "알을", "알을 ", "알을 a", "done"));
}

TEST_F(GuideWidgetsTest, ASpeechBoxClosesOnlyOnceItsMessageIsTyped) {
  pvTutorialMentBox& speech = MakeMentBox();
  EXPECT_FALSE(speech.rootWindow->IsShown());
  int closes = 0;
  speech.OnClose = [&] {
    // The first close reopens the box from inside its own callback. Without this return it would
    // reopen after every close.
    if (++closes > 1) return;
    speech.Message = "";
    speech.Play();
  };
  speech.Message = "Tap the egg, please.";
  speech.Play();
  // This tap comes while the message is still being typed and must not close the box.
  game.Tap({});
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(speech.msgArrow->IsShown());

  game.Wait(0.5 + 12 * 0.03);
  EXPECT_THAT(speech.msgArrow->LocalPosition(), IsAt(2.89, -0.79));
  game.Wait(13 * 0.03 - 0.01);
  EXPECT_THAT(speech.msgArrow->LocalPosition(), IsAt(2.89, -0.66));
  game.Tap({});
  EXPECT_TRUE(speech.msgArrow->IsShown());
  game.Tap({});
  game.Tap({});
  EXPECT_EQ(closes, 2);
}

TEST_F(GuideWidgetsTest, TheDoctorShowsOneFaceAtMost) {
  using enum TutorialDoctor::FaceType;
  pvTutorialMentBox& speech = MakeMentBox();
  const auto faces = [&] {
    // IsActive asks for a face's own switch. IsShown would not do, since the window around the
    // faces is hidden.
    return std::pair(speech.doctor->faces[0]->IsActive(), speech.doctor->faces[1]->IsActive());
  };
  EXPECT_EQ(faces(), std::pair(true, false));
  speech.SetDoctorFace(SMILE);
  EXPECT_EQ(faces(), std::pair(false, true));
  // Neither of the two faces belongs to SURPRISED, so both are switched off.
  speech.SetDoctorFace(SURPRISED);
  EXPECT_EQ(faces(), std::pair(false, false));
}

TEST_F(GuideWidgetsTest, EachFingerAnimationTakesOverFromTheLast) {
  Resources::Register("Tutorial/Finger", [](Object& object) {
    AddBlock(object, {1, 2});
    object.Add<pvTutorialFinger>();
  });
  pvTutorialFinger& finger = ResLoader::GetFinger();
  const Object& object = finger.Owner();
  finger.PlayFloat({});
  EXPECT_FALSE(object.IsShown());

  finger.PlayRub({-1, 0}, {1, 0});
  game.Wait(0.75);
  EXPECT_THAT(object.Position(), IsAt(1, 0));

  finger.PlayClick(CurrentWorld().ScreenRoot().AddChild("Target", {1, 1, -3}));
  for (const float angle : {60, 90, 60}) {
    EXPECT_EQ(object.Rotation(), angle);
    game.Wait(0.25);
  }
  // The finger sits half its 1 by 2 size away from the target at (1, 1), giving (1.5, 2), and one
  // unit nearer than its depth of -3.
  EXPECT_EQ(object.Position(), Vec3(1.5f, 2, -4));

  finger.PlayFloat({0, 1});
  // The finger is 0.22 below its place here and back after eleven more ticks, which is 0.02 a
  // tick.
  game.Wait(0.01 + 10 * 0.03);
  EXPECT_THAT(object.Position(), IsAt(0, 0.78));
  game.Wait(11 * 0.03);
  EXPECT_THAT(object.Position(), IsAt(0, 1));
  EXPECT_EQ(object.Rotation(), 0);
}

TEST_F(GuideWidgetsTest, TheBarrierOutlivesAScreenButNotSwitchedOn) {
  Resources::Register("pvTouchBarrier", [](Object& object) {
    object.Add<BoxCollider>();
    object.Add<pvTouchBarrier>();
  });
  const Ref<pvTouchBarrier> barrier = pvTouchBarrier::INSTANCE();
  EXPECT_FALSE(barrier->Is_Activated());
  const pvButton& button = AddBareButton(NewObject("Window"), {0, 0, -1});
  // A smaller z is nearer. The button at -1 still wins over the barrier until the barrier is moved
  // to -3.
  barrier->SetIs_Activated(true);
  EXPECT_EQ(&game.engine.input.Pick({})->Owner(), &button.Owner());
  barrier->SetPositionZ(-3);
  EXPECT_EQ(&game.engine.input.Pick({})->Owner(), &barrier->Owner());

  LoadScreen("Next");
  EXPECT_EQ(barrier.Get(), &pvTouchBarrier::INSTANCE());
  EXPECT_FALSE(barrier->Is_Activated());
}

}  // namespace
}  // namespace ovlet
