/*
 * Makes what both catching games need: a backdrop, the body of a falling thing, the effect of a
 * catch and the hint that teaches the rubbing move. Depth sets the order, with lower z nearer: the
 * backdrop at 1, pieces at -0.05 and effects in front of them at -0.08.
 */
#include "scenes/side_games/CatchingStage.h"

#include "engine/Camera.h"
#include "uikit/pvAnimMove.h"

namespace ovlet::catching {

Object& AddBackdrop(Object& parent, std::string name, std::string_view sprite) {
  Object& backdrop = AddInterface(parent, std::move(name), 1);
  backdrop.Add<Sprite>(sprite);
  // Plays on enable, so hiding the backdrop below holds the twinkle back until the backdrop is
  // shown.
  AddEffect(backdrop, "twinkle", fx::Twinkle({Camera::SIZE.x, 5}), {0, 2.5f}).playOnEnable = true;
  backdrop.Hide();
  return backdrop;
}

Sprite& DrawPiece(Object& object, std::string_view sprite) {
  object.SetLayer(Layer::UI);
  object.SetLocalPosition({0, 0, PIECE_Z});
  // Larger than the picture, for a mouse's sake, but no taller than hides above the view while it is parked.
  object.Add<BoxCollider>(Vec2{1.7f, 1.4f});
  Sprite& picture = object.Add<Sprite>(sprite);
  picture.fit = {1.24f, 1.24f};
  return picture;
}

Template<ParticleSystem> CatchEffect() {
  return {"catchEffect", [](Object& object) {
            object.SetLayer(Layer::UI);
            object.SetLocalPosition({0, 0, EFFECT_Z});
            MakeEffect(object, fx::StarBurst(0.7f));
          }};
}

void AddRubHint(Object& parent, Vec2 at, const std::vector<std::string_view>& sprites) {
  constexpr float SPACING = 1.05f;
  constexpr float ZIGZAG = 0.14f;
  Object& hint = parent.AddChild("rubHint", Vec3(at));
  // Half the row's width, to centre it: five sprites give 1.05 * 4 / 2 = 2.1 and run from -2.1 to
  // 2.1. The list must not be empty, since size() - 1 is unsigned.
  const float reach = SPACING * static_cast<float>(sprites.size() - 1) / 2;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Vec3 place{SPACING * static_cast<float>(i) - reach, i % 2 == 0 ? ZIGZAG : -ZIGZAG};
    AddPicture(hint, "piece", {.sprite = sprites[i], .at = place, .fit = 0.92f});
  }

  const Vec3 hand{0.5f, -0.42f};
  auto& sweep =
      AddPicture(hint, "hand", {.sprite = "finger_point", .at = hand, .fit = 1.25f}).Owner().Add<pvAnimMove>();
  // The finger covers four fifths of the reach to either side of its own 0.5: with five sprites, x
  // goes from -1.18 to 2.18.
  sweep.localMoveFrom = hand - Vec3{reach * 0.8f, 0};
  sweep.localMoveTo = hand + Vec3{reach * 0.8f, 0};
  sweep.moveTime = 0.6f;
  sweep.easeType = Ease::InOutSine;
  sweep.loopType = Loop::PingPong;
  sweep.playOnEnable = true;
}

}  // namespace ovlet::catching
