/*
 * Builds a monster's tile and the small count pill that it shares with other screens. The tile
 * fills the fields of a MonSlot with its pictures, labels and stars, and leaves all of them
 * visible for later code to set. Overlays stand slightly nearer the viewer than the monster's
 * picture, so that it cannot cover them.
 */
#include "scenes/hub/MonsterTile.h"

#include "scenes/common/Widgets.h"

namespace ovlet {

MonSlot& AddMonsterTile(Object& parent, std::string name, Vec3 at, float scale) {
  constexpr float OVER_PICTURE = -0.02f;
  // Relies on LEGEND having the highest rank value, with one star for each step of rank.
  constexpr int MOST_STARS = static_cast<int>(MonRank::LEGEND);

  Object& tile = parent.AddChild(std::move(name), at);
  tile.SetScale(scale);
  auto& slot = tile.Add<MonSlot>();
  slot.slotImg = AddPicture(tile, "slotImg", {.sprite = "exit_deco_button"});
  slot.monImg = AddPicture(tile.AddChild("perch", {0.05f, 0.12f}), "monImg", {.fit = 1.44f});
  slot.questionImg =
      AddPicture(tile, "questionImg", {.sprite = "icon_question", .at = {0.05f, 0.04f, OVER_PICTURE}, .fit = 0.56f});
  slot.monType = AddLabel(
      tile, "monType", {.at = {0, -0.71f, OVER_PICTURE}, .box = {1.6f, 0.28f}, .style = theme::Count, .size = 0.24f});
  slot.level = AddLabel(tile, "level",
                        {.at = {-0.42f, 0.79f, OVER_PICTURE},
                         .box = {0.8f, 0.28f},
                         .style = theme::Count,
                         .size = 0.24f,
                         .align = Align::Left});
  slot.monCntLabel = AddCountTag(tile, "monCntLabel", {0.6f, 0.84f, OVER_PICTURE});
  // The label's parent is the pill, so hiding this sprite's object takes the count with it.
  slot.monCntLabelContainer = slot.monCntLabel->Owner().Parent()->Get<Sprite>();
  for (int i = 0; i < MOST_STARS; ++i) {
    // Stars climb the left side from the bottom: -0.36, -0.11, 0.14 and so on.
    const Vec3 place{-0.77f, -0.36f + 0.25f * static_cast<float>(i), OVER_PICTURE};
    slot.stars.emplace_back(AddPicture(tile, Indexed("stars", i), {.sprite = "icon_star", .at = place, .fit = 0.3f}));
  }
  slot.button = MakeButton(tile, {1.9f, 2.0f});
  slot.button->changeColorOnClick = false;
  return slot;
}

TextMesh& AddCountTag(Object& parent, std::string name, Vec3 at) {
  Sprite& pill = AddPicture(parent, name + "Container",
                            {.sprite = "pill", .at = at, .size = Vec2{0.74f, 0.42f}, .color = theme::CORAL});
  return AddLabel(pill.Owner(), std::move(name), {.box = {0.58f, 0.3f}, .style = theme::Count, .size = 0.24f});
}

}  // namespace ovlet
