/*
 * Checks the colour table and its defaults, the random pure colours, the contrast ratio, the
 * random banner colours over grounds, and the palette of swatches. Banner tests run many seeds of
 * RandomSource over each ground. They require contrast of at least kBannerContrast, two different
 * banners, and a hue kept from one of six pure colours that is shaded only when the pure hue lacks
 * contrast. The palette tests pin its 24-hue ring, its ten-step grey ramp, the cells a colour
 * marks, and how filling stops at the last cell.
 */
#include "render/colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "model/random.h"

namespace pelvoro {
namespace {

// Pure hues, black, white and the default ground grey, used as expected colours.
constexpr Rgb kRed{255, 0, 0}, kYellow{255, 255, 0}, kGreen{0, 255, 0}, kCyan{0, 255, 255}, kBlue{0, 0, 255},
    kMagenta{255, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{170, 170, 170};

// Labels and default colours share one fixed index order; colourAt returns a writable reference,
// and index 4 is the body colour.
TEST(Colours, TableIndexLabelsAndDefaults) {
  const ColourTable defaults;
  const struct {
    const char* label;
    Rgb colour;
  } expected[kColourCount] = {{"场地:", kGrey},  {"界线:", kWhite}, {"标志杆:", kRed},   {"辅助线:", kYellow},
                              {"车身:", kBlue},  {"车轴:", kBlack}, {"前轮:", kMagenta}, {"后轮:", kGreen}};
  for (std::size_t i = 0; i < kColourCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(colourEntries()[i].label, expected[i].label);
    EXPECT_EQ(colourAt(defaults, i), expected[i].colour);
  }
  ColourTable t;
  colourAt(t, 4) = kRed;
  EXPECT_EQ(t.bodyColour, kRed);
}

TEST(Colours, DefaultsGoToTheTableOnlyWhenApplied) {
  ColourTable table;
  table.groundColour = kRed;
  table.rearWheelColour = kBlue;
  ColourSwatches swatches{};
  // With false, only the swatches get the defaults; with true, the table is written as well.
  缺省颜色(swatches, table, false);
  EXPECT_EQ(swatches[0], kGrey);
  EXPECT_EQ(swatches[7], kGreen);
  EXPECT_EQ(table.groundColour, kRed);  // the dialog's "缺省" alone changes nothing
  缺省颜色(swatches, table, true);
  EXPECT_EQ(table.groundColour, kGrey);
  EXPECT_EQ(table.rearWheelColour, kGreen);
}

TEST(Colours, RandomPureColourIsNeverBlackOrWhiteAndReachesAllSix) {
  RandomSource random;
  random.seed(7);
  std::set<std::uint32_t> seen;
  // 2000 draws from seed 7. Each component must be 0 or 255 and the colour neither black nor
  // white, which leaves six colours, and all of them must occur.
  for (int i = 0; i < 2000; ++i) {
    const Rgb c = 随机三元彩色(random);
    ASSERT_NE(c, kBlack);
    ASSERT_NE(c, kWhite);
    for (const std::uint8_t component : {c.red, c.green, c.blue}) ASSERT_TRUE(component == 0 || component == 255);
    // Packs the colour into one 24-bit key with red highest.
    seen.insert(c.red << 16 | c.green << 8 | c.blue);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Colours, ContrastRatioFollowsTheWcagFormula) {
  const struct {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {kBlack, kWhite, 21},     {kWhite, kBlack, 21},  {kGrey, kGrey, 1},
      {kYellow, kGrey, 2.163},  // the unreadable banner on the default ground
      {kBlue, kGrey, 3.699},    {kRed, kWhite, 3.998}, {{119, 119, 119}, kWhite, 4.478},
  };
  // The ratio is the same in either order and 1 for equal colours; the 0.001 tolerance matches the
  // three decimals listed.
  for (const auto& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.001);
}

// Over every colour the palette offers for the ground (the default grey among them).
TEST(Colours, BannersStandOutFromAnyGroundAndFromEachOther) {
  const Palette palette = loadedPalette();
  std::set<std::uint32_t> seenOnGrey;
  for (const PaletteCell& cell : palette.cells) {
    const Rgb ground = cell.colour;
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
      RandomSource random;
      random.seed(seed);
      const TitleColours t = randomizeTitleColours(random, ground);
      // The message names the ground and the seed that failed.
      ASSERT_GE(contrastRatio(t.label3, ground), kBannerContrast) << cell.tooltip << " seed " << seed;
      ASSERT_GE(contrastRatio(t.label4, ground), kBannerContrast) << cell.tooltip << " seed " << seed;
      ASSERT_NE(t.label3, t.label4) << cell.tooltip << " seed " << seed;
      if (ground == kGrey)
        for (const Rgb c : {t.label3, t.label4}) seenOnGrey.insert(c.red << 16 | c.green << 8 | c.blue);
    }
  }
  // On the default ground all six hues still occur, each in one shade; blue is readable as it is.
  EXPECT_EQ(seenOnGrey.size(), 6u);
  // Blue stays pure on grey, where the contrast case above gives it 3.699.
  EXPECT_EQ(seenOnGrey.count(0x0000ff), 1u);
}

// The pure hue a banner colour was shaded from: a shade towards black keeps the
// zero components, one towards white the full ones; the other components are equal.
std::optional<Rgb> pureHueOf(Rgb c) {
  // Worked examples: (0,128,128) gives {0,128}. It holds 0, so the shade went towards black, 128
  // maps back to 255 and the hue is cyan. (255,128,128) holds 255 but no 0, so 128 maps to 0 and
  // the hue is red.
  std::set<int> values{c.red, c.green, c.blue};
  // Three distinct values, or two with neither 0 nor 255, cannot come from shading one pure hue.
  if (values.size() > 2 || (values.size() == 2 && !values.count(0) && !values.count(255))) return std::nullopt;
  // A grey such as (128,128,128) is a single value without 255, so it maps to white, which the
  // caller's set of pure hues rejects.
  const bool towardsWhite = values.count(255) && !values.count(0);
  const auto pure = [&](std::uint8_t v) -> std::uint8_t {
    if (v == 0 || v == 255) return v;
    return towardsWhite ? 0 : 255;
  };
  return Rgb{pure(c.red), pure(c.green), pure(c.blue)};
}

TEST(Colours, BannersKeepTheirHueAndChangeOnlyWhereItIsNeeded) {
  const std::set<std::uint32_t> pureHues{0xff0000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff};
  for (const Rgb ground : {kRed, kBlue, kGrey, kBlack, kWhite, Rgb{85, 85, 85}}) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      RandomSource random;
      random.seed(seed);
      const TitleColours t = randomizeTitleColours(random, ground);
      for (const Rgb c : {t.label3, t.label4}) {
        const auto hue = pureHueOf(c);
        ASSERT_TRUE(hue && pureHues.count(hue->red << 16 | hue->green << 8 | hue->blue)) << "seed " << seed;
        // A banner that differs from its pure hue was shaded, which is allowed only if that hue
        // lacked contrast on this ground.
        if (c != *hue) {
          EXPECT_LT(contrastRatio(*hue, ground), kBannerContrast) << "changed without need";
        }
        EXPECT_NE(*hue, ground);
      }
    }
  }
}

TEST(Palette, HueRingThenGreyRamp) {
  const Palette p = loadedPalette();
  // After loading, nextCell is 33.
  EXPECT_EQ(p.nextCell, 33);
  // The ring steps by 64 between the six pure hues, giving 24 cells with a pure hue at every
  // fourth.
  const Rgb ring[24] = {{255, 0, 0},   {255, 64, 0},  {255, 128, 0},  {255, 192, 0},  {255, 255, 0}, {192, 255, 0},
                        {128, 255, 0}, {64, 255, 0},  {0, 255, 0},    {0, 255, 64},   {0, 255, 128}, {0, 255, 192},
                        {0, 255, 255}, {0, 192, 255}, {0, 128, 255},  {0, 64, 255},   {0, 0, 255},   {64, 0, 255},
                        {128, 0, 255}, {192, 0, 255}, {255, 0, 255},  {255, 0, 192},  {255, 0, 128}, {255, 0, 64}};
  for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(p.cells[i].colour, ring[i]) << "cell " << i;
  // The greys equal 255·k/9 with the fraction dropped, for k from 9 down to 0; e.g. 255·8/9 =
  // 226.7 gives 226.
  const int greys[10] = {255, 226, 198, 170, 141, 113, 85, 56, 28, 0};
  for (std::size_t i = 0; i < 10; ++i) {
    const auto g = static_cast<std::uint8_t>(greys[i]);
    EXPECT_EQ(p.cells[24 + i].colour, (Rgb{g, g, g})) << "cell " << 24 + i;
  }
  EXPECT_EQ(p.cells[0].tooltip, "255,0,0");
  EXPECT_EQ(p.cells[23].tooltip, "255,0,64");
  EXPECT_EQ(p.cells[27].tooltip, "170,170,170");
  EXPECT_EQ(p.cells[33].tooltip, "0,0,0");
}

TEST(Palette, EveryDefaultColourMarksExactlyOneCell) {
  const Palette p = loadedPalette();
  const std::pair<Rgb, std::size_t> cases[] = {{kRed, 0},   {kYellow, 4},  {kGreen, 8}, {kBlue, 16},
                                               {kMagenta, 20}, {kWhite, 24}, {kGrey, 27}, {kBlack, 33}};
  for (const auto& [colour, cell] : cases) {
    // Each default colour is found in exactly one cell, and a colour absent from the palette marks
    // none.
    EXPECT_EQ(markedCells(p, colour), std::vector<std::size_t>{cell}) << "cell " << cell;
  }
  EXPECT_TRUE(markedCells(p, {1, 2, 3}).empty());
}

TEST(Palette, FillingStopsAtTheLastCell) {
  // A ring started late runs out of cells instead of writing past them.
  Palette p;
  p.nextCell = 30;
  // Starting at cell 30, the ring's first four colours fill cells 30–33, so cell 33 holds the
  // fourth, (255,192,0), and nextCell ends at 34.
  填写彩色表(p, 255, 0);
  EXPECT_EQ(p.nextCell, 34);
  EXPECT_EQ(p.cells[33].colour, (Rgb{255, 192, 0}));
  填写彩色表(p, 255, 0);  // full: nothing more
  EXPECT_EQ(p.nextCell, 34);

  Palette greys;
  // A ramp of ten started at cell 30 writes only its first four greys, so cell 33 holds the
  // fourth, 170.
  填写黑白灰度表(greys, 30, 10);  // cells 30 to 33 only
  EXPECT_EQ(greys.cells[30].colour, kWhite);
  EXPECT_EQ(greys.cells[33].colour, (Rgb{170, 170, 170}));

  Palette one;
  填写黑白灰度表(one, 5, 1);  // a ramp of one: no division by 0
  EXPECT_EQ(one.cells[5].colour, kWhite);
  EXPECT_EQ(one.cells[5].tooltip, "255,255,255");
}

}  // namespace
}  // namespace pelvoro
