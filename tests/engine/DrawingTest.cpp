/*
 * Builds small trees of objects under one root, moves time on and checks what the engine puts in
 * its draw list. Sprites are tested for their order, an animator for its frames and its
 * completion, and particle effects and trails for what remains after a stop, a move or a removal.
 * Drawn fills a new list on each call, so counts from different moments can be compared.
 */
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "engine/TrailRenderer.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DrawingTest : public EngineTest {
 protected:
  DrawList Drawn() const {
    DrawList list;
    game.engine.Draw(list);
    return list;
  }

  Object& root = NewObject("root");
};

TEST_F(DrawingTest, GoesByLayerThenDepthThenTreeOrder) {
  const auto add = [](Object& parent, std::uint8_t mark, float z) -> Sprite& {
    auto& sprite = parent.AddChild("sprite", {0, 0, z}).Add<Sprite>("white");
    sprite.color.r = mark;
    return sprite;
  };
  // At depth 9 it would be drawn before the others, but its layer puts it and its child last.
  Object& dialog = add(root, 4, 9).Owner();
  dialog.SetLayer(Layer::Dialog);
  add(dialog, 5, 0);
  add(root, 2, -1);
  add(root, 3, -1);
  add(root, 1, 0);
  add(root, 0, 0).visible = false;
  add(root, 0, 0).Owner().Hide();
  std::vector<int> marks;
  for (const DrawItem& item : Drawn()) marks.push_back(item.color.r);
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DrawingTest, AClipRunsItsFramesOnceAndMayBeReplayedFromItsCompletion) {
  const auto& sprite = root.Add<Sprite>();
  auto& animator = root.Add<SpriteAnimator>();
  animator.clips["blink"] = {{"fx_dot", "fx_star"}, 0.1f};
  int completed = 0;
  animator.OnComplete = [&] {
    if (++completed == 1) animator.Play("blink");
  };
  animator.Play("blink");
  // Two frames of 0.1 s take 12 steps. Step 11 still shows the second picture; step 12 completes
  // the clip, and the callback starts it again at the first.
  game.Step(11);
  EXPECT_EQ(sprite.SpriteName(), "fx_star");
  game.Step();
  EXPECT_EQ(sprite.SpriteName(), "fx_dot");
  game.Wait(1);
  EXPECT_EQ(completed, 2);
}

TEST_F(DrawingTest, ABurstStaysWhereItWasThrownAndLeavesTheGamesDiceAlone) {
  auto& effect = root.Add<ParticleSystem>(
      Emission{.sprites = {"fx_dot"}, .burst = 3, .life = {1}, .speed = {2}, .direction = {90}});
  game.dice.Force(1);
  effect.Play();
  // The burst is thrown in the next step, at x = 1, and the later move to -3 must not carry it
  // along. Half a second at speed 2 then raises it by 1.
  root.SetPosition({1, 0});
  game.Step();
  root.SetPosition({-3, 0});
  game.Step(29);
  const DrawList list = Drawn();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_THAT(std::get<PictureDraw>(list[0].shape).placement.Point({0.5f, 0.5f}), IsAt(1, 1));
  game.Wait(0.6);
  EXPECT_THAT(Drawn(), IsEmpty());
  // The forced draw of 1 is still waiting and gives the top value, so the effect has not used the
  // game's dice.
  EXPECT_EQ(Random::Range(0, 1000), 999);
}

TEST_F(DrawingTest, AnEffectsTreeStopsGentlyButHidingClearsIt) {
  const Emission stream{.sprites = {"fx_dot"}, .rate = 20, .loop = true, .life = {5}};
  auto& effect = root.Add<ParticleSystem>(stream);
  const auto& part = root.AddChild("part").Add<ParticleSystem>(stream);
  effect.Play();
  effect.Play();
  game.Wait(1);
  effect.Stop();
  game.Wait(1);
  // One second at a rate of 20, not doubled by the second Play. The particles live 5 s, so they
  // are still there a second after the stop.
  EXPECT_NEAR(part.ParticleCount(), 20, 1);

  effect.Play();
  // Hiding clears the particles and also ends the play, so showing the object again brings nothing
  // back.
  root.Hide();
  root.Show();
  game.Wait(1);
  EXPECT_THAT(Drawn(), IsEmpty());

  effect.Play();
  root.Destroy();
  game.Step(2);
  EXPECT_THAT(game.engine.particleSystems, IsEmpty());
}

TEST_F(DrawingTest, ATrailFadesAndDoesNotJoinSeparateStrokes) {
  root.Add<TrailRenderer>("fx_dot").time = 0.5f;
  const auto moveTo = [&](float x) {
    root.SetPosition({x, 0});
    game.Step();
    return Drawn().size();
  };
  moveTo(1);
  const std::size_t oneStretch = moveTo(2);
  EXPECT_GT(oneStretch, 0u);
  game.Wait(0.2);
  // The first stretch is still being drawn here, so an equal count means that no line was added
  // from 2 to -3.
  EXPECT_EQ(moveTo(-3), oneStretch);
  game.Wait(0.5);
  EXPECT_THAT(Drawn(), IsEmpty());
}

}  // namespace
}  // namespace ovlet
