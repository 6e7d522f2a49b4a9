/*
 * Values go into a layout widget, and the tests read back the label texts, clip rectangles,
 * positions and scales it works out. The top bar takes its numbers from UserResourceDB, while the
 * other widgets work from what they are given. Some changes take effect at once and others wait
 * for Refresh, so the order of calls matters in the top bar and row tests.
 */
#include "data/UserResourceDB.h"
#include "uikit/TopGIB.h"
#include "uikit/Widgets.h"
#include "uikit/pvAlignContainer.h"
#include "uikit/pvImageSizer.h"
#include "uikit/pvProgressBar.h"
#include "uikit/pvTransformHelper.h"

namespace ovlet {
namespace {

using testing::ElementsAre;
using LayoutTest = EngineTest;

TEST_F(LayoutTest, TheTopBarGroupsOnlyGoldAndGoesWithItsScreen) {
  Make<TopGIB>([](TopGIB& bar) {
    for (auto* label : {&bar.touchPowerTxt, &bar.gemTxt, &bar.stoneTxt, &bar.goldTxt}) *label = AddText(bar.Owner());
  });
  UserResourceDB::SetGoldCount(1234567);
  UserResourceDB::SetGemCount(1234);
  UserResourceDB::SetStoneCount(5678);
  TopGIB& bar = *TopGIB::Instance;
  bar.RefreshTouchPowerInfo(120, 30);
  EXPECT_EQ(bar.touchPowerTxt->Text(), "120 +30");
  // Refresh replaces the text set by hand two lines earlier, so the touch power falls back to 1.
  bar.Refresh();
  EXPECT_THAT((std::vector{bar.touchPowerTxt->Text(), bar.gemTxt->Text(), bar.stoneTxt->Text(), bar.goldTxt->Text()}),
              ElementsAre("1", "1234", "5678", "1,234,567"));
  LoadScreen("Next");
  EXPECT_FALSE(TopGIB::Instance);
}

TEST_F(LayoutTest, AProgressBarClipsAndLabels) {
  using enum pvProgressBar::DirectionTypes;
  using enum pvProgressBar::LabelTypes;
  // The clip gives left, bottom, right and top as parts of the whole. Percentages are cut, not
  // rounded, so 2 of 3 is 66%. From the right, 2.5 of 10 keeps 0.75 to 1. A value over the total
  // fills the bar, but its time label still shows all 100 minutes, and a total of 0 gives an empty
  // bar.
  const struct {
    pvProgressBar::DirectionTypes direction;
    pvProgressBar::LabelTypes label;
    float part, total;
    Rect clip;
    const char* text;
  } cases[] = {
      {LeftToRight, Percentage, 2, 3, {0, 0, 2 / 3.0f, 1}, "66%"},
      {RightToLeft, ValueNumber, 2.5f, 10, {0.75f, 0, 1, 1}, "2.5/10"},
      {TopToBottom, Time_MMSS, 125.75f, 503, {0, 0.75f, 1, 1}, "02:05"},
      {BottomToTop, Custom, 1, 4, {0, 0, 1, 0.25f}, "own"},
      {RightToLeft, Time_MMSS, 6000, 60, {0, 0, 1, 1}, "100:00"},
      {LeftToRight, Percentage, 1, 0, {0, 0, 0, 1}, "0%"},
  };
  auto& bar = Make<pvProgressBar>();
  bar.foreground = AddBlock(bar.Owner());
  bar.valueLabel = AddText(bar.Owner());
  for (const auto& c : cases) {
    bar.directionType = c.direction;
    bar.labelType = c.label;
    // The text is set for every case, but SetValue overwrites it unless the label type is Custom.
    bar.SetLabelText("own");
    bar.SetValue(c.part, c.total);
    EXPECT_EQ(bar.foreground->clipRect, c.clip) << c.text;
    EXPECT_EQ(bar.valueLabel->Text(), c.text);
  }
}

TEST_F(LayoutTest, ARowIsCentredAndClosesItsGapsAtAnyScale) {
  auto& row = Make<pvAlignContainer>();
  row.Owner().SetScale(0.5f);
  row.alignMode = pvAlignContainer::AlignModes::CenterToSide;
  row.alignStart_LocalPos = {0, 2};
  row.margin = 0.2f;
  const auto places = [&] {
    std::vector<Vec3> all;
    for (const auto& item : row.items) all.push_back(item->LocalPosition());
    return all;
  };
  for (int i = 0; i < 3; ++i) row.AddItem(AddBlock(NewObject("Icon")).Owner(), true);
  // Places are in the row's own units, so its scale of 0.5 plays no part. A width of 1 and a
  // margin of 0.2 make steps of 1.2, and two items sit at half a step each side.
  EXPECT_THAT(places(), ElementsAre(IsAt(-1.2, 2), IsAt(0, 2), IsAt(1.2, 2)));
  row.RemoveItem(*row.items[1]);
  EXPECT_THAT(places(), ElementsAre(IsAt(-0.6, 2), IsAt(0.6, 2)));
  row.alignMode = pvAlignContainer::AlignModes::LeftToRight;
  // Removing an item closes the gap by itself, but a new alignMode needs this call.
  row.Refresh();
  EXPECT_THAT(places(), ElementsAre(IsAt(0, 2), IsAt(1.2, 2)));

  row.ClearItems();
  row.Refresh();
  // Items taken out of the row remain its children and are only switched off, including the one
  // removed earlier.
  ASSERT_EQ(row.Owner().Children().size(), 3u);
  for (const auto& item : row.Owner().Children()) EXPECT_FALSE(item->IsActive());
}

TEST_F(LayoutTest, APictureFitsItsFrameHoweverOftenItIsFitted) {
  Object& picture = AddBlock(NewObject("Picture"), {4, 2}).Owner();
  auto& sizer = Make<pvImageSizer>([&](pvImageSizer& it) {
    it.Owner().SetPosition({1, 2, -3});
    AddBlock(it.Owner(), {2, 1});
    it.target = picture;
  });
  EXPECT_THAT(picture.Position(), IsAt(1, 2));
  EXPECT_LT(picture.Depth(), sizer.Owner().Depth());
  // The frame's height of 1 over the picture's width of 4 gives 0.25. Fitting again with a factor
  // of 0.5 gives 0.125, so the picture's present scale does not enter the sum.
  EXPECT_THAT(picture.Scale(), IsAt(0.25, 0.25));
  pvTransformHelper::SetScaleByContainer(picture, sizer.Owner(), 0.5f);
  EXPECT_THAT(picture.Scale(), IsAt(0.125, 0.125));
}

}  // namespace
}  // namespace ovlet
