/*
 * Checks that item images are made anew at each call, while a monster's picture is made once,
 * hidden, and kept through screen changes.
 */
#include "data/MonHelper.h"
#include "data/MonsterImageManager.h"
#include "data/ResLoader.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

using ResLoaderTest = EngineTest;

void AddSprite(Object& object) { object.Add<Sprite>(); }

TEST_F(ResLoaderTest, EveryCallMakesANewObject) {
  Resources::Register("Items/Item9", AddSprite);
  EXPECT_NE(&ResLoader::GetItemImage(9), &ResLoader::GetItemImage(9));
}

TEST_F(ResLoaderTest, AMonsterHasOnePictureForTheWholeRun) {
  const MonsterPtr snail = MonHelper::GetMonsterByMonId(57);
  // Nothing is registered yet, so loading fails; the later success shows that the manager tries
  // again.
  EXPECT_ANY_THROW(MonsterImageManager::GetMonsterImage(snail)) << "and the failure is not remembered";

  Resources::Register("Monsters/NormMon/Stage1/Mon57", AddSprite);
  Resources::Register("Monsters/EvoMon/Stage1/Mon1057", AddSprite);
  const Ref<Object> picture = MonsterImageManager::GetMonsterImage(snail);
  EXPECT_FALSE(picture->IsActive());
  EXPECT_EQ(MonsterImageManager::GetMonsterImage(snail->GetEvoMonster()).name, "Mon1057");

  // Shown before the change of screen, because a picture that was merely rebuilt would come back
  // hidden.
  picture->Show();
  LoadScreen("Next");
  EXPECT_TRUE(picture == MonsterImageManager::GetMonsterImage(snail));
  EXPECT_TRUE(picture->IsActive());
}

}  // namespace
}  // namespace ovlet
