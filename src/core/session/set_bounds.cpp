/*
 * Computes every control's rectangle from the client size and the measured label sizes, and finds
 * the smallest client size at which the idle layout shows everything. 设定边界 lays the two panes side
 * by side under their captions with a splitter between them, places the banners in the close-up
 * pane's own pixels and centres the message panel on the window. idleLayoutShowsAll judges one
 * such layout, and minimumIdleClientSize bisects over 设定边界 with it.
 */
#include "session/set_bounds.h"

#include <cmath>

#include "view/view_layout.h"

namespace pelvoro {

namespace {

// Status bar panels in order, weighted against each other (684 in all):
// 总历时, 行驶状态, 车速, 纵轴方向角, 行车雷达, 转向角, 转弯直径, 驻车制动.
constexpr std::array<double, kStatusPanelCount> kPanelWeights{82, 36, 78, 90, 90, 72, 140, 96};
constexpr double kPanelWeightSum = 684;
constexpr double kSplitterWidth = 2;
constexpr double kBannerInset = 10;
constexpr double kHintInset = 8;

int whole(double v) { return static_cast<int>(std::lround(v)); }

// Rounds the edges, not the sizes, so that adjoining controls neither overlap nor gap.
Rect rect(double left, double top, double width, double height) {
  // Rounding left 10.4 and width 5.3 gives left 10 and width whole(15.7) - 10 = 6, and a neighbour
  // starting at 15.7 also begins at 16.
  return {whole(left), whole(top), whole(left + width) - whole(left), whole(top + height) - whole(top)};
}

}  // namespace

double bannerFontPoints(int pictureMissing) { return pictureMissing ? 72 : 48; }

LayoutResult 设定边界(const LayoutInput& in) {
  const double m = kLayoutMargin;
  const double W = in.client.width;
  const double H = in.client.height;
  LayoutResult out;

  const double captionTop = m, captionLeft = m;
  // The panes start one margin below the captions, which start one margin down: with margin 2 and
  // caption height 16, paneTop is 20.
  const double paneTop = m + captionTop + in.captionHeight;
  const double statusTop = H - in.statusBarHeight;
  // With the status bar shown, bottom is statusTop + m and paneHeight takes m off again, so the
  // panes stop exactly at statusTop; with it hidden, they end m above H.
  const double bottom = in.statusBarVisible ? statusTop + m : H;
  const double paneHeight = bottom - paneTop - m;
  // The close-up takes ratio of W less the left margin and half the gap: W 800 at 0.75 gives 600 -
  // 2 - 1 = 597.
  const double closeUpWidth = in.ratio * W - captionLeft - m / 2;

  // The splitter is centred in the gap after the close-up, and the ground pane starts half a
  // margin past that centre, so the two panes are exactly one margin apart.
  const double splitterLeft = captionLeft + closeUpWidth + m / 2 - kSplitterWidth / 2;
  const double groundLeft = splitterLeft + kSplitterWidth / 2 + m / 2;
  const double groundWidth = W - groundLeft - m;

  out.caption1 = rect(captionLeft, captionTop, 0, in.captionHeight);
  out.closeUpPane = rect(captionLeft, paneTop, closeUpWidth, paneHeight);
  out.splitter = rect(splitterLeft, paneTop, kSplitterWidth, paneHeight);
  out.caption2 = rect(groundLeft, captionTop, 0, in.captionHeight);
  out.groundPane = rect(groundLeft, paneTop, groundWidth, paneHeight);
  out.statusBar = rect(0, statusTop, W, in.statusBarHeight);

  // The banners sit inside the close-up pane, in its own pixels.
  const double innerWidth = out.closeUpPane.width;
  const double innerHeight = out.closeUpPane.height;
  out.clearCloseUpPicture = in.pictureMissing != 0;
  // Without the photo the large banner is centred across the pane, with its middle at two fifths
  // of the pane's height; with the photo it sits at the top-left inset.
  if (in.pictureMissing)
    out.banner = rect(innerWidth / 2 - in.banner.width / 2, innerHeight * 2 / 5 - in.banner.height / 2,
                      in.banner.width, in.banner.height);
  else
    out.banner = rect(kBannerInset, 0, in.banner.width, in.banner.height);
  out.subtitle = rect(innerWidth - in.subtitle.width - kBannerInset, innerHeight - in.subtitle.height - kBannerInset,
                      in.subtitle.width, in.subtitle.height);

  out.messagePanel = rect(W / 2 - in.messagePanel.width / 2, H / 2 - in.messagePanel.height / 2,
                          in.messagePanel.width, in.messagePanel.height);

  out.hintPanel = rect(captionLeft + kHintInset, paneTop + kHintInset, in.hintPanel.width, in.hintPanel.height);
  out.timeBar = rect(0, paneTop + paneHeight - in.timeBarHeight, W, in.timeBarHeight);

  // Each panel gets its weight's share of W - 8, truncated: W = 692 gives (692 - 8) * 82 / 684 =
  // 82 for the first.
  for (int i = 0; i < kStatusPanelCount; ++i)
    out.statusPanelWidths[i] = static_cast<int>((W - 8) * kPanelWeights[i] / kPanelWeightSum);
  return out;
}

namespace {

bool fitsIn(const Rect& inner, int width, int height) {
  return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= width && inner.top + inner.height <= height;
}

bool fitsIn(const Size& size, const Rect& pane) { return size.width <= pane.width && size.height <= pane.height; }

// The intervals are half-open, so rects that only share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

bool idleLayoutShowsAll(const LayoutInput& in, const LayoutResult& l) {
  const Rect& pane = l.closeUpPane;
  // With clearCloseUpPicture the photo is not drawn, so its size is not tested.
  return in.caption1Text.width <= pane.width && in.caption2Text.width <= l.groundPane.width &&
         (l.clearCloseUpPicture || fitsIn(in.closeUpPicture, pane)) && fitsIn(in.groundPicture, l.groundPane) &&
         fitsIn(l.banner, pane.width, pane.height) && fitsIn(l.subtitle, pane.width, pane.height) &&
         !overlap(l.banner, l.subtitle);
}

Size minimumIdleClientSize(const LayoutInput& in) {
  // Searched through the layout itself rather than solved from its formulas,
  // so it stays true when they change: what fits at one size fits at a larger one.
  constexpr int kLargest = 1 << 16;
  // probe is a copy, so trying candidate sizes leaves in untouched.
  LayoutInput probe = in;
  const auto smallest = [&](auto&& sizeFor) {
    int fits = kLargest, fails = 0;
    // fails starts at 0 and fits at kLargest, which is taken to fit without being tried. Each step
    // moves one bound to the middle until they are adjacent, so fits ends at the smallest size
    // found to fit.
    while (fits - fails > 1) {
      const int middle = fails + (fits - fails) / 2;
      probe.client = sizeFor(middle);
      (idleLayoutShowsAll(probe, 设定边界(probe)) ? fits : fails) = middle;
    }
    return fits;
  };
  // The width is searched with the height at kLargest, then the height with that width held fixed.
  const int width = smallest([](int w) { return Size{static_cast<double>(w), kLargest}; });
  const int height = smallest([&](int h) { return Size{static_cast<double>(width), static_cast<double>(h)}; });
  return {static_cast<double>(width), static_cast<double>(height)};
}

void applyPaneBounds(ViewLayout& view, const LayoutResult& layout) {
  setPaneSizes(view, layout.closeUpPane.width, layout.closeUpPane.height, layout.groundPane.width,
               layout.groundPane.height);
}

}  // namespace pelvoro
