/*
 * Walks the game's tables of monsters, items, rewards and stages and checks that the pictures,
 * templates and music whose names are made from their ids exist. The first two tests collect the
 * absent names in one list and compare it with an empty one at the end, so a single run reports
 * them all. The last test builds the screens and templates themselves, in English and in Korean.
 */
#include <set>

#include "data/ItemConf.h"
#include "data/MonHelper.h"
#include "data/MonsterImageManager.h"
#include "data/OvletRewardConf.h"
#include "data/ResLoader.h"
#include "data/StageConfig.h"
#include "egg_screen/OvletReward.h"
#include "engine/Sprite.h"
#include "support/GameTest.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

using testing::IsEmpty;

/// Names that the game builds from ids are asked for only when that monster, item or stage comes up,
/// which no scenario can wait for. These walk them all.
class ContentTest : public GameTest {
 protected:
  void NeedPicture(const std::string& name) {
    // A picture needs its entry among the loaded pictures and a file in both sizes; each of the
    // three is noted on its own.
    if (!game.assets.pictures.Find(name)) missing.push_back(name);
    for (const bool half : {false, true}) {
      if (!std::filesystem::exists(game.assets.PictureFile(name, half))) missing.push_back(name + ".png");
    }
  }

  void NeedTemplate(const std::string& path) {
    if (!Resources::Exists(path)) missing.push_back(path);
  }

  std::vector<std::string> missing;
};

TEST_F(ContentTest, EveryMonsterHasAPictureOfItsOwn) {
  std::set<std::string_view> pictures;
  for (int stage = 1; stage <= StageConfig::StageCount(); ++stage) {
    for (const MonsterPtr& normal : MonHelper::GetMonstersByStageId(stage)) {
      // The evolved form is reached through the normal one, so one pass over a stage's monsters
      // covers both.
      for (const MonsterPtr& monster : {normal, normal->GetEvoMonster()}) {
        const std::string name = Format("mon_{0}", monster->monsterId());
        NeedPicture(name);
        // Asks the game's own code which sprite it shows, so the name built here cannot drift away
        // from the one in use.
        const std::string_view shown = MonsterImageManager::GetMonsterImage(monster).Get<Sprite>().SpriteName();
        EXPECT_EQ(shown, name);
        pictures.insert(shown);
      }
      NeedPicture(Format("food{0}_1", static_cast<int>(normal->Rank())));
    }
  }
  // A set drops repeats, so two monsters that shared a picture would bring the count below 160.
  EXPECT_EQ(pictures.size(), 160u);
  EXPECT_THAT(missing, IsEmpty());
}

TEST_F(ContentTest, EveryItemRewardAndStageHasItsPicturesTemplatesAndMusic) {
  for (const ItemConfRow& item : ItemConf::Instance().Rows) {
    if (item.Id == 0) continue;
    NeedPicture(Format("item{0}", item.Id));
    NeedTemplate(ResLoader::ItemImagePath(item.Id));
    for (const char* pattern : {"item_slot_type_back_{0}", "item_category_sel_{0}", "items_back_{0}"}) {
      NeedPicture(Format(pattern, item.CategoryId));
    }
  }
  for (const OvletRewardConfRow& row : OvletRewardConf::Instance().Rows) {
    // Rewards that are monsters are exempt from having a reward picture.
    if (const OvletReward reward{&row}; !reward.IsMonsterReward()) NeedPicture(Format("reward{0}", reward.RewardId()));
  }
  for (int stage = 1; stage <= StageConfig::StageCount(); ++stage) {
    NeedPicture(Format("stage{0}", stage));
    NeedPicture(Format("preview_stage{0}", stage));
    NeedTemplate(Format("Eggs/Egg{0}", stage));
    NeedTemplate(Format("Stage Backgrounds/Stage Background {0}", stage));
    // Stages 1, 4 and 7 are left out: with eight stages, gift boxes are needed for 2, 3, 5, 6 and
    // 8.
    if (stage % 3 != 1) NeedTemplate(Format("GiftOvlet/GiftBox/GiftBox{0}", stage));
    EXPECT_TRUE(game.audio.Load(Format("Audio/stage{0}", stage))) << stage;
  }
  for (const auto language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    // The text table holds a picture name under these keys, which may differ by language, so the
    // language is set before the lookup.
    for (const char* key : {"LEGEND_BUFF_IMG", "TOUCH_POWER_BUFF_IMG"}) NeedPicture(pvLang::Get(key));
  }
  EXPECT_THAT(missing, IsEmpty());
}

// A missing picture or a text that does not fit is a fault, which fails the test; a missing clip is an error.
TEST_F(ContentTest, EveryScreenAndTemplateBuildsInBothLanguagesAndLoadsItsSounds) {
  UseSave("lessons_done");
  for (const auto language : {SystemLanguage::English, SystemLanguage::Korean}) {
    game.device.language = language;
    // Goes through whatever the engine has registered, so a new screen or template is covered
    // without a change here. OvletScene is started again for each stage, as its content depends on
    // the number.
    for (const auto& [screen, builder] : game.engine.screens) Start(screen);
    for (int stage = 1; stage <= StageConfig::StageCount(); ++stage) Start("OvletScene", stage);
    for (const auto& [path, builder] : game.engine.templates) Resources::Instantiate(path);
  }
  // Other logged errors are let pass; this looks for absent clips alone.
  EXPECT_THAT(log.errors, testing::Each(testing::Not(testing::HasSubstr("Can't find audioClip. path"))));
}

}  // namespace
}  // namespace ovlet
