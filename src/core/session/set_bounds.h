// 设定边界: the window's layout as a function of its inner size. The window
// measures its labels, calls this, and places its controls where it says.
#pragma once

#include <array>

namespace pelvoro {

struct ViewLayout;

struct Size {
  double width = 0;
  double height = 0;
};

// Whole pixels, so neighbours share their edges exactly.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct LayoutInput {
  Size client;                 // the window's inner size below the menu bar, W and H
  double ratio = 0.75;         // layoutRatio: close-up share of W
  bool statusBarVisible = false;
  double statusBarHeight = 0;
  double captionHeight = 0;    // Label1 (and Label2) at their font
  Size banner;                 // Label3 at bannerFontPoints(pictureMissing)
  Size subtitle;               // Label4
  Size messagePanel;           // Picture3, sized to its text
  Size hintPanel;              // the route and demonstration notes, sized to their text
  double timeBarHeight = 0;    // the replay's caption and time bar
  int pictureMissing = 0;
  // What the idle window shows besides, for its minimum size: the captions'
  // texts (Label1, Label2) and the pictures at their own size (the vehicle
  // photo, the item preview), 0 × 0 when there is none.
  Size caption1Text, caption2Text;
  Size closeUpPicture, groundPicture;
};

inline constexpr int kStatusPanelCount = 8;

struct LayoutResult {
  Rect caption1, caption2;     // Label1, Label2 (position; their width is their text's)
  Rect closeUpPane;            // Picture1
  Rect splitter;               // Picture窗体分割条
  Rect groundPane;             // Picture2
  Rect statusBar;              // StatusBar1 along the bottom
  Rect banner, subtitle;       // Label3, Label4 inside Picture1
  Rect messagePanel;           // Picture3, centred
  Rect hintPanel;              // over the close-up's top-left corner
  Rect timeBar;                // over the bottom of both panes, the window's width
  bool clearCloseUpPicture = false;  // the photo failed: the large banner takes its place
  std::array<int, kStatusPanelCount> statusPanelWidths{};
};

inline constexpr double kLayoutMargin = 2;

// 48 points over the photo, 72 centred when the photo is missing.
double bannerFontPoints(int pictureMissing);

LayoutResult 设定边界(const LayoutInput& in);

// Whether the idle layout shows everything whole: each caption within its
// pane's width, each picture within its pane, the two banners within the
// close-up pane and clear of each other.
bool idleLayoutShowsAll(const LayoutInput& in, const LayoutResult& layout);

// The smallest client size (whole pixels) at which idleLayoutShowsAll holds
// for these texts and pictures; in.client is not read.
Size minimumIdleClientSize(const LayoutInput& in);

// The pane bounds of a layout, in the panes' own pixels.
void applyPaneBounds(ViewLayout& view, const LayoutResult& layout);

}  // namespace pelvoro
