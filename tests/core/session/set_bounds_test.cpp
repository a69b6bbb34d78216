/*
 * Tests 设定边界, which places the two panes, the splitter between them, captions, status bar,
 * banners, hint panel, time bar and message panel from a LayoutInput. It also tests
 * minimumIdleClientSize and applyPaneBounds. window builds a common input with fixed element sizes
 * so that expected edges can be worked out by hand from the client size and the split ratio. Each
 * test varies one or two inputs and checks the resulting edges against those numbers.
 */
#include "session/set_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "view/view_layout.h"

namespace pelvoro {
namespace {

// Fixed sizes: status bar 22 high, caption 16, banner 300 x 70, subtitle 260 x 24, message panel
// 400 x 60; statusBarVisible and pictureMissing keep their defaults.
LayoutInput window(double width, double height, double ratio) {
  LayoutInput in;
  in.client = {width, height};
  in.ratio = ratio;
  in.statusBarHeight = 22;
  in.captionHeight = 16;
  in.banner = {300, 70};
  in.subtitle = {260, 24};
  in.messagePanel = {400, 60};
  return in;
}

TEST(SetBounds, PanesMeetTheSplitterAtTheRatio) {
  for (double ratio : {0.75, 0.5, 0.25}) {
    SCOPED_TRACE(ratio);
    const LayoutResult l = 设定边界(window(1000, 700, ratio));
    // Worked case: ratio 0.75 on 1000 gives split 750, so the close-up pane spans 2 to 749, the
    // splitter 749 to 751 and the ground pane 751 to 998, a 2-pixel margin at each outer edge.
    const int split = static_cast<int>(ratio * 1000);
    EXPECT_EQ(l.closeUpPane.left, 2);
    EXPECT_EQ(l.closeUpPane.left + l.closeUpPane.width, split - 1);
    EXPECT_EQ(l.splitter.left, split - 1);
    EXPECT_EQ(l.splitter.width, 2);
    EXPECT_EQ(l.groundPane.left, split + 1);
    EXPECT_EQ(l.groundPane.left + l.groundPane.width, 998);
    EXPECT_EQ(l.caption2.left, l.groundPane.left);
    // Top edge: 2 margin, 2 more, then the 16-pixel caption, giving 20.
    EXPECT_EQ(l.closeUpPane.top, 2 + 2 + 16);
    EXPECT_EQ(l.closeUpPane.top + l.closeUpPane.height, 698) << "m above the bottom without a status bar";
    EXPECT_EQ(l.groundPane.height, l.closeUpPane.height);
    EXPECT_EQ(l.splitter.height, l.closeUpPane.height);
  }
}

TEST(SetBounds, OddSizesLeaveNoGapBetweenNeighbours) {
  // 1001 x 701 at 0.75 gives a fractional split of 750.75; rounding must still make each right
  // edge equal the next left edge.
  const LayoutResult l = 设定边界(window(1001, 701, 0.75));
  EXPECT_EQ(l.closeUpPane.left + l.closeUpPane.width, l.splitter.left);
  EXPECT_EQ(l.splitter.left + l.splitter.width, l.groundPane.left);
}

TEST(SetBounds, PanesEndExactlyAtTheStatusBar) {
  LayoutInput in = window(1280, 1024, 0.5);
  in.statusBarVisible = true;
  const LayoutResult l = 设定边界(in);
  // The status bar sits on the client bottom: 1024 - 22 = 1002.
  EXPECT_EQ(l.statusBar.top, 1024 - 22);
  EXPECT_EQ(l.closeUpPane.top + l.closeUpPane.height, l.statusBar.top);
  // The panel widths share the width less 8. Each one is truncated, so the sum may fall short by
  // up to 7 pixels.
  const int panels = std::accumulate(l.statusPanelWidths.begin(), l.statusPanelWidths.end(), 0);
  EXPECT_LE(panels, 1280 - 8);
  EXPECT_GE(panels, 1280 - 8 - 7);
  // Panel 6 takes 140/684 of the 1272 pixels: 178080 / 684 = 260.35, truncated to 260.
  EXPECT_EQ(l.statusPanelWidths[6], static_cast<int>(1272.0 * 140 / 684));
}

TEST(SetBounds, BannerIsCentredAndLargerWhenThePhotoIsMissing) {
  // The banner font is 48 points normally and 72 when the photo is missing.
  EXPECT_EQ(bannerFontPoints(0), 48);
  EXPECT_EQ(bannerFontPoints(1), 72);
  LayoutInput in = window(1000, 700, 0.75);
  const LayoutResult over = 设定边界(in);
  EXPECT_FALSE(over.clearCloseUpPicture);
  // With the photo present the banner sits at (10, 0) over the picture and the picture is not
  // cleared.
  EXPECT_EQ(over.banner.left, 10);
  EXPECT_EQ(over.banner.top, 0);

  in.pictureMissing = 1;
  in.banner = {450, 100};
  const LayoutResult alone = 设定边界(in);
  EXPECT_TRUE(alone.clearCloseUpPicture);
  // With the photo missing the banner is centred across the pane, with its middle at two fifths of
  // the pane height: left = width/2 - 450/2, top = height*2/5 - 100/2, each rounded.
  EXPECT_EQ(alone.banner.left, std::lround(alone.closeUpPane.width / 2.0 - 225));
  EXPECT_EQ(alone.banner.top, std::lround(alone.closeUpPane.height * 2.0 / 5 - 50));
  // The subtitle keeps its corner either way.
  for (const LayoutResult& l : {over, alone}) {
    // The subtitle's bottom-right corner sits 10 pixels in from the pane's.
    EXPECT_EQ(l.subtitle.left + l.subtitle.width, l.closeUpPane.width - 10);
    EXPECT_EQ(l.subtitle.top + l.subtitle.height, l.closeUpPane.height - 10);
  }
}

// At its minimum size the idle window shows everything whole, one pixel less
// either way it does not, and any larger size shows everything too.
TEST(SetBounds, TheIdleMinimumIsTheSmallestSizeThatShowsEverything) {
  // The client size starts at 0 x 0 because minimumIdleClientSize works from the other inputs;
  // each case below sets its own size.
  LayoutInput photo = window(0, 0, 0.75);
  photo.caption1Text = {90, 16};
  photo.caption2Text = {70, 16};
  photo.closeUpPicture = {640, 480};
  photo.groundPicture = {151, 414};
  LayoutInput missing = photo;
  missing.pictureMissing = 1;
  missing.banner = {450, 110};
  LayoutInput longCaption = missing;
  longCaption.caption2Text = {260, 16};
  LayoutInput bigSubtitle = missing;
  bigSubtitle.subtitle = {700, 300};
  // Each input makes a different element the limiting one: the photo, the larger banner, the long
  // ground caption, the tall subtitle.
  for (const LayoutInput& in : {photo, missing, longCaption, bigSubtitle}) {
    const Size least = minimumIdleClientSize(in);
    SCOPED_TRACE(::testing::Message() << least.width << " x " << least.height);
    const auto showsAll = [&](double width, double height) {
      LayoutInput at = in;
      at.client = {width, height};
      return idleLayoutShowsAll(at, 设定边界(at));
    };
    EXPECT_TRUE(showsAll(least.width, least.height));
    // One pixel less in either direction must lose something.
    EXPECT_FALSE(showsAll(least.width - 1, least.height));
    EXPECT_FALSE(showsAll(least.width, least.height - 1));
    EXPECT_TRUE(showsAll(least.width + 333, least.height + 77));
  }
  // Where each minimum comes from (the pane edges are rounded to whole pixels).
  EXPECT_NEAR(minimumIdleClientSize(photo).width, (640 + 3) / 0.75, 1) << "the photo";
  EXPECT_NEAR(minimumIdleClientSize(longCaption).width, (260 + 3) / 0.25, 1) << "the item caption";
  EXPECT_GE(minimumIdleClientSize(bigSubtitle).height, 110 + 300) << "the banners one above the other";
}

TEST(SetBounds, TheNotesSitInTheCloseUpsCornerAndTheTimeBarAlongThePanesBottom) {
  for (const bool statusBar : {false, true}) {
    SCOPED_TRACE(statusBar);
    LayoutInput in = window(1000, 700, 0.75);
    in.statusBarVisible = statusBar;
    in.hintPanel = {260, 120};
    in.timeBarHeight = 40;
    const LayoutResult l = 设定边界(in);
    // The hint panel is inset 8 pixels from the close-up pane's top-left corner and keeps its own
    // width.
    EXPECT_EQ(l.hintPanel.left, l.closeUpPane.left + 8);
    EXPECT_EQ(l.hintPanel.top, l.closeUpPane.top + 8);
    EXPECT_EQ(l.hintPanel.width, 260);
    // The time bar spans the whole client width and ends at the panes' bottom, so it stays above
    // the status bar when one is shown.
    EXPECT_EQ(l.timeBar.left, 0);
    EXPECT_EQ(l.timeBar.width, 1000);
    EXPECT_EQ(l.timeBar.top + l.timeBar.height, l.closeUpPane.top + l.closeUpPane.height)
        << "over the panes, above the status bar";
    EXPECT_EQ(l.timeBar.height, 40);
  }
}

TEST(SetBounds, MessagePanelIsCentredAndPaneBoundsFollowThePanes) {
  const LayoutResult l = 设定边界(window(1000, 700, 0.75));
  // Centred in the client: (1000 - 400) / 2 = 300 and (700 - 60) / 2 = 320.
  EXPECT_EQ(l.messagePanel.left, 300);
  EXPECT_EQ(l.messagePanel.top, 320);
  ViewLayout view;
  applyPaneBounds(view, l);
  // applyPaneBounds stores pane-local coordinates: left 0, right at the width and bottom at the
  // height.
  EXPECT_EQ(view.vehPaneLeft, 0);
  EXPECT_EQ(view.vehPaneRight, l.closeUpPane.width);
  EXPECT_EQ(view.vehPaneBottom, l.closeUpPane.height);
  EXPECT_EQ(view.groundPaneRight, l.groundPane.width);
  EXPECT_EQ(view.groundPaneBottom, l.groundPane.height);
}

}  // namespace
}  // namespace pelvoro
