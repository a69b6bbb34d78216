/*
 * Checks the one-line text record of a demo tick. formatDemoRecord writes time, steering and speed
 * as "abc=..., def=..., gh=...;", and adds ", ij=N" only while a brake acts. demoLineTime,
 * demoLineSteer, demoLineSpeed, demoLineBrakes and parseDemoNumber read each field back. Expected
 * text is built with snprintf, so the writer must agree with printf's own rounding rather than
 * with hand-typed decimals. The reader tests fix which separators close a field, which number
 * spellings count, and that a line without the brakes field reads as released while a bad brakes
 * value reads as no value. A last test checks that a numeric locale with a decimal comma changes
 * neither the written nor the read text.
 */
#include "demo/demo_record.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

namespace pelvoro {
namespace {

// snprintf cuts the text at 64 bytes rather than writing past the buffer, and every format and
// value used here is far shorter than that.
std::string printfFormat(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

TEST(DemoRecord, NumbersAreWrittenAsPrintfWritesThem) {
  // The time goes through "%.2f" (0.125 is exact in binary and rounds to even,
  // 0.135 and 1.005 are a little above and below their decimal text), then
  // every number through "%.15g".
  struct Case {
    double seconds, steer, metresPerSecond;
  };
  // -0.0 checks that a negative zero comes out as printf writes it ("-0"). 1e-20 checks the
  // exponent form, and 123456789.123456789 checks the cut to 15 significant digits, which gives
  // 123456789.123457.
  for (const Case c : {Case{0.12, 0, 0}, {0.125, -0.0, 1.0 / 3}, {0.135, 0.0523598775598299, -2.5},
                       {1.005, -0.62831853071796, 1e-20}, {14399.999, 3.14159265358979e-7, 123456789.123456789},
                       {7.7, 2.0 / 3, -0.0001}}) {
    SCOPED_TRACE(c.seconds);
    // Example: 14399.999 gives "14400.00" through "%.2f", stod turns that into 14400, and "%.15g"
    // prints "14400", so the zeros that the fixed format kept are dropped.
    const std::string t = printfFormat("%.15g", std::stod(printfFormat("%.2f", c.seconds)));
    const std::string expected = "abc=" + t + ", def=" + printfFormat("%.15g", c.steer) +
                                 ", gh=" + printfFormat("%.15g", c.metresPerSecond) + ";";
    EXPECT_EQ(formatDemoRecord(c.seconds, c.steer, c.metresPerSecond), expected);
  }
  // These literal lines pin the exact text independently of the host printf that built the
  // expectations in the loop: 0.125 gives 0.12, 0.135 gives 0.14, and 1.005 gives 1.00, printed as
  // 1.
  EXPECT_EQ(formatDemoRecord(0.125, 0, 0), "abc=0.12, def=0, gh=0;");
  EXPECT_EQ(formatDemoRecord(0.135, 0, 0), "abc=0.14, def=0, gh=0;");
  EXPECT_EQ(formatDemoRecord(1.005, 0, 0), "abc=1, def=0, gh=0;");
}

TEST(DemoRecord, ThreeFieldsReadBackAsWritten) {
  const std::string line = formatDemoRecord(12.345678, -0.0523598775598299, 2.77777777777778);
  // 12.345678 reads back as 12.35 because the time was rounded to two decimals when written. The
  // steering and speed values have exactly 15 significant digits, so "%.15g" writes them in full
  // and they compare equal without a tolerance.
  EXPECT_EQ(demoLineTime(line), 12.35);
  EXPECT_EQ(demoLineSteer(line), -0.0523598775598299);
  EXPECT_EQ(demoLineSpeed(line), 2.77777777777778);
  EXPECT_TRUE(hasDemoKeys(line));
}

TEST(DemoRecord, IsANumber) {
  struct Case {
    const char* text;
    bool number;
  };
  // Accepted forms: an optional sign, digits with a point on either side or none, and an optional
  // exponent with its own sign. Rejected forms: any space or trailing character, a decimal comma,
  // hex, inf and nan, and a value outside double range either way, where 1e400 overflows and
  // 1e-400 falls below the smallest subnormal 4.9e-324, which itself still parses.
  for (const Case c : {Case{"0", true}, {"-0", true}, {"+1", true}, {"1.", true}, {".5", true}, {"-.5", true},
                       {"1e5", true}, {"1E-5", true}, {"2.5e+3", true}, {"4.9e-324", true},
                       {"0.0523598775598299", true}, {"", false}, {"+", false}, {"-", false}, {".", false},
                       {"e5", false}, {"1e", false}, {"1e+", false}, {" 1", false}, {"1 ", false}, {"1,5", false},
                       {"--1", false}, {"1.2.3", false}, {"inf", false}, {"-nan", false}, {"0x1p3", false},
                       {"1e400", false}, {"1e-400", false}, {"1;", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDemoNumber(c.text).has_value(), c.number);
  }
  // The view holds "1" followed by a NUL, so the parser must go by the view's length and reject
  // the extra character instead of stopping at the NUL.
  EXPECT_FALSE(parseDemoNumber(std::string_view("1\0", 2)));
  EXPECT_EQ(parseDemoNumber("+2.5e+3"), 2500);
  EXPECT_EQ(parseDemoNumber("-.5"), -0.5);
}

TEST(DemoRecord, FieldsNeedTheirSeparators) {
  // The time is read from the fifth character whatever the first four are.
  EXPECT_EQ(demoLineTime("xyz=1.5, def=0, gh=0;"), 1.5);
  // Separators without the space are not separators; the loader's keys are still there.
  const std::string noSpaces = "abc=1.5,def=0,gh=0;";
  EXPECT_TRUE(hasDemoKeys(noSpaces));
  // Without the space after each comma none of the three values has its closing separator, so
  // every reader fails even though the keys check passes. Replay.NonNumericFields expects such a
  // line to be Malformed.
  EXPECT_FALSE(demoLineTime(noSpaces));
  EXPECT_FALSE(demoLineSteer(noSpaces));
  EXPECT_FALSE(demoLineSpeed(noSpaces));
  // ", gh=" before ", def=" does not close the steering field.
  EXPECT_FALSE(demoLineSteer("abc=1, gh=2, def=3;"));
  // The speed field ends only at ';', and an empty text between "gh=" and ';' is not a number.
  EXPECT_FALSE(demoLineSpeed("abc=1, def=0, gh=2"));  // no final ';'
  EXPECT_FALSE(demoLineSpeed("abc=1, def=0, gh=;"));
  EXPECT_FALSE(demoLineTime(", def=0, gh=0;"));  // the separator inside the first four characters
  // A string shorter than five characters has no time and yields no value.
  EXPECT_FALSE(demoLineTime("abc"));
  // The keys check fails as soon as the "gh=" key is missing.
  EXPECT_FALSE(hasDemoKeys("abc=1, def=0;"));
}

TEST(DemoRecord, TheBrakesFieldIsWrittenOnlyWhileABrakeActs) {
  // A released state writes no ij field, so its line is identical to the three-field form. The
  // parking brake is written as 1 and a foot-brake hold as 2.
  EXPECT_EQ(formatDemoRecord(1.5, 0, 0, DemoBrakes::released), "abc=1.5, def=0, gh=0;");
  EXPECT_EQ(formatDemoRecord(1.5, 0, 0.5, DemoBrakes::parkingBrake), "abc=1.5, def=0, gh=0.5, ij=1;");
  EXPECT_EQ(formatDemoRecord(1.5, -0.1, 0, DemoBrakes::footBrakeHold), "abc=1.5, def=-0.1, gh=0, ij=2;");
  // Round trip for all three states. It also checks that an appended ij field does not spill into
  // the speed or steering value in front of it.
  for (const DemoBrakes brakes : {DemoBrakes::released, DemoBrakes::parkingBrake, DemoBrakes::footBrakeHold}) {
    const std::string line = formatDemoRecord(2.25, 0.05, -1.5, brakes);
    EXPECT_EQ(demoLineBrakes(line), brakes) << line;
    EXPECT_EQ(demoLineSpeed(line), -1.5) << line;
    EXPECT_EQ(demoLineSteer(line), 0.05) << line;
  }
}

TEST(DemoRecord, ALineWithoutTheBrakesFieldHasThemReleasedAndABadFieldIsNoField) {
  struct Case {
    const char* line;
    std::optional<DemoBrakes> brakes;
    std::optional<double> speed;
  };
  // A value outside 0 to 2, or an empty value, reads as no brakes while the speed still reads. A
  // missing ';' spoils both. ",ij=" without the space is taken into the speed text, so the brakes
  // read as released and the speed fails. An ij placed before the speed is no field at all, and
  // the line reads as released with speed 2.
  const Case cases[] = {
      {"abc=1, def=0, gh=2;", DemoBrakes::released, 2},  // every line written before the field
      {"abc=1, def=0, gh=2, ij=0;", DemoBrakes::released, 2},
      {"abc=1, def=0, gh=2, ij=1;", DemoBrakes::parkingBrake, 2},
      {"abc=1, def=0, gh=2, ij=2;", DemoBrakes::footBrakeHold, 2},
      {"abc=1, def=0, gh=2, ij=3;", std::nullopt, 2},
      {"abc=1, def=0, gh=2, ij=;", std::nullopt, 2},
      {"abc=1, def=0, gh=2, ij=11;", std::nullopt, 2},
      {"abc=1, def=0, gh=2, ij=1", std::nullopt, std::nullopt},  // no final ';'
      {"abc=1, def=0, gh=2,ij=1;", DemoBrakes::released, std::nullopt},  // no separator: part of the speed
      {"abc=1, def=0, gh=, ij=1;", DemoBrakes::parkingBrake, std::nullopt},
      {"abc=1, ij=1, def=0, gh=2;", DemoBrakes::released, 2},  // before the speed it is no field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(demoLineBrakes(c.line), c.brakes);
    EXPECT_EQ(demoLineSpeed(c.line), c.speed);
  }
}

// LC_NUMERIC is switched to the first installed locale of the list. The line is written and read
// while that locale is active, and the old setting is restored before any assertion runs.
TEST(DemoRecord, ALocaleWithDecimalCommaChangesNothing) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The string that setlocale returns may be overwritten by its next call, so it is copied before
  // the locale changes. If the query gives null, the restore falls back to "C".
  const std::string restore = previous ? previous : "C";
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name)) {
      found = true;
      break;
    }
  // If none of the setlocale calls succeeded, the locale was never changed, and GTEST_SKIP leaves
  // the test before anything below runs.
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::string line = formatDemoRecord(1.5, -0.25, 2.75);
  const auto steer = demoLineSteer(line);
  // The restore comes before the EXPECTs, because a failing EXPECT does not stop the test and the
  // suite would otherwise go on running in the decimal-comma locale.
  std::setlocale(LC_NUMERIC, restore.c_str());
  EXPECT_EQ(line, "abc=1.5, def=-0.25, gh=2.75;");
  EXPECT_EQ(steer, -0.25);
}

}  // namespace
}  // namespace pelvoro
