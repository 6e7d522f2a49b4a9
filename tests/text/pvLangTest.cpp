/*
 * Checks that lookups follow the device language and need the exact key, and that the label
 * component fills in its text a single time.
 */
#include <stdexcept>

#include "engine/TextMesh.h"
#include "support/EngineTest.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

class pvLangTest : public EngineTest {
 protected:
  static TextMesh& Label(const char* key) {
    return NewObject("Label",
                     [key](Object& label) {
                       // Set before the component is added, so that a failed lookup leaves a text
                       // that can be recognized.
                       label.Add<TextMesh>().SetText("before");
                       label.Add<pvLang>(key);
                     })
        .Get<TextMesh>();
  }
};

TEST_F(pvLangTest, EveryLookupFollowsTheDevice) {
  game.device.language = SystemLanguage::Korean;
  EXPECT_EQ(pvLang::Get("NOTICE_TITLE"), "공지");
  EXPECT_EQ(pvLang::Format("SLOT_UNLOCK_PRICE_MSG", 5), "젬 5개 소요");

  // A language other than Korean gets the English text, even where that is empty.
  game.device.language = SystemLanguage::Other;
  EXPECT_EQ(pvLang::Get("NOTICE_TITLE"), "Notice");
  EXPECT_EQ(pvLang::Get("UNLOCK"), "") << "no falling back on Korean";
}

TEST_F(pvLangTest, KeysMustMatchExactly) {
  for (const char* key : {"notice_title", " NOTICE_TITLE", "", "MON81"})
    EXPECT_THROW(pvLang::Get(key), std::out_of_range) << key;
}

TEST_F(pvLangTest, TheComponentSetsItsTextOnceAndLeavesItAloneForAnUnknownKey) {
  TextMesh& label = Label("NOTICE_TITLE");
  const TextMesh& broken = Label("NO_SUCH_KEY");
  game.Step();
  EXPECT_EQ(broken.Text(), "before");
  EXPECT_EQ(log.TakeFaults().size(), 1u);

  // Neither the new language nor hiding and showing the label makes it look its text up again.
  game.device.language = SystemLanguage::Korean;
  label.Owner().Hide();
  label.Owner().Show();
  game.Step();
  EXPECT_EQ(label.Text(), "Notice");
}

}  // namespace
}  // namespace ovlet
