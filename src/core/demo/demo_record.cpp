/*
 * Builds and reads one demonstration record line. formatDemoRecord writes the time key, each
 * separator and each number with std::to_chars, adding the brakes field only when the brakes are
 * not released. Each demoLine reader finds the separators again in a fixed chain: steering after
 * the time key, speed after steering, brakes after speed. It then hands the text between them to
 * parseDemoNumber, which checks a strict decimal pattern before std::from_chars converts it. The
 * readers share no state, so they may be called in any order on the same line.
 */
#include "demo/demo_record.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pelvoro {

namespace {

constexpr std::string_view kTimeKey = "abc=";
constexpr std::string_view kSteerSeparator = ", def=";
constexpr std::string_view kSpeedSeparator = ", gh=";
constexpr std::string_view kBrakesSeparator = ", ij=";

// std::to_chars writes as printf does in the "C" locale, whatever the program's locale is.
void append(std::string& out, double value, std::chars_format format, int precision) {
  std::array<char, 64> digits{};  // "%.15g" of any double needs at most 24 characters
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, format, precision).ptr;
  out.append(digits.data(), end);
}

// Returns the first index at or after i that is not an ASCII digit, or s.size(); it returns i
// itself when s[i] is no digit.
std::string_view::size_type skipDigits(std::string_view s, std::string_view::size_type i) {
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i;
}

// Position of the steering separator, npos when there is none after the time key.
std::string_view::size_type steerSeparator(std::string_view line) {
  const auto at = line.find(kSteerSeparator);
  // Requiring the separator at or after the key's length keeps steerAt - kTimeKey.size() in
  // demoLineTime from wrapping below zero.
  return at != std::string_view::npos && at >= kTimeKey.size() ? at : std::string_view::npos;
}

std::string_view::size_type speedSeparator(std::string_view line, std::string_view::size_type steerAt) {
  // A missing steering separator propagates as npos, so each later lookup fails without searching.
  return steerAt == std::string_view::npos ? steerAt : line.find(kSpeedSeparator, steerAt + kSteerSeparator.size());
}

// Position of the brakes separator after the speed separator, npos when there is none.
std::string_view::size_type brakesSeparator(std::string_view line, std::string_view::size_type speedAt) {
  return speedAt == std::string_view::npos ? speedAt : line.find(kBrakesSeparator, speedAt + kSpeedSeparator.size());
}

}  // namespace

// Rounding through fixed text and reading it back lets "%.15g" drop trailing zeros: 2.499 becomes
// "2.50", is read back as 2.5, and is written as "2.5".
std::string formatDemoRecord(double seconds, double steer, double metresPerSecond, DemoBrakes brakes) {
  // The time goes through "%.2f" first, then is written like the others.
  std::string hundredths;
  append(hundredths, seconds, std::chars_format::fixed, 2);
  double rounded = 0;  // from_chars reads back whatever to_chars wrote
  std::from_chars(hundredths.data(), hundredths.data() + hundredths.size(), rounded);

  std::string line(kTimeKey);
  append(line, rounded, std::chars_format::general, 15);
  line += kSteerSeparator;
  append(line, steer, std::chars_format::general, 15);
  line += kSpeedSeparator;
  append(line, metresPerSecond, std::chars_format::general, 15);
  if (brakes != DemoBrakes::released) {
    line += kBrakesSeparator;
    // The enum's value becomes one ASCII digit: parkingBrake (1) is written as '1'.
    line += static_cast<char>('0' + static_cast<int>(brakes));
  }
  line += ';';
  return line;
}

std::optional<double> parseDemoNumber(std::string_view field) {
  std::string_view::size_type i = 0;
  // An empty field leaves hasDigits false and returns nothing here, so field.front() below never
  // sees an empty view.
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  const auto mantissa = i;
  i = skipDigits(field, i);
  bool hasDigits = i > mantissa;
  if (i < field.size() && field[i] == '.') {
    const auto fraction = ++i;
    i = skipDigits(field, i);
    // Either side of the point may be empty but not both: "5." and ".5" pass, "." fails.
    hasDigits = hasDigits || i > fraction;
  }
  if (!hasDigits) return std::nullopt;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    const auto exponent = i;
    i = skipDigits(field, i);
    // An 'e' with no digits after it, as in "1e" or "1e+", is not a number.
    if (i == exponent) return std::nullopt;
  }
  if (i != field.size()) return std::nullopt;

  // from_chars takes no '+'; the pattern above already holds, so it reads the whole field.
  if (field.front() == '+') field.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // A value beyond the double's range makes from_chars report an error, and isfinite guards the
  // rest.
  if (error != std::errc{} || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> demoLineTime(std::string_view line) {
  const auto steerAt = steerSeparator(line);
  if (steerAt == std::string_view::npos) return std::nullopt;
  // For "abc=1.5, def=0, gh=2;" the separator is at 7, so the time is the text from 4 of length 3,
  // "1.5".
  return parseDemoNumber(line.substr(kTimeKey.size(), steerAt - kTimeKey.size()));
}

std::optional<double> demoLineSteer(std::string_view line) {
  const auto steerAt = steerSeparator(line);
  const auto speedAt = speedSeparator(line, steerAt);
  if (speedAt == std::string_view::npos) return std::nullopt;
  const auto from = steerAt + kSteerSeparator.size();
  return parseDemoNumber(line.substr(from, speedAt - from));
}

std::optional<double> demoLineSpeed(std::string_view line) {
  const auto speedAt = speedSeparator(line, steerSeparator(line));
  // The npos test comes first, so back() is reached only on a non-empty line.
  if (speedAt == std::string_view::npos || line.back() != ';') return std::nullopt;
  const auto from = speedAt + kSpeedSeparator.size();
  const auto brakesAt = brakesSeparator(line, speedAt);
  // Without a brakes field the speed ends just before the final ';'.
  const auto to = brakesAt == std::string_view::npos ? line.size() - 1 : brakesAt;
  return parseDemoNumber(line.substr(from, to - from));
}

std::optional<DemoBrakes> demoLineBrakes(std::string_view line) {
  const auto speedAt = speedSeparator(line, steerSeparator(line));
  if (speedAt == std::string_view::npos || line.back() != ';') return std::nullopt;
  const auto brakesAt = brakesSeparator(line, speedAt);
  if (brakesAt == std::string_view::npos) return DemoBrakes::released;
  const std::string_view code = line.substr(brakesAt + kBrakesSeparator.size());
  // Digits other than 0, 1 and 2 are rejected, so the cast below gives only a named DemoBrakes
  // value.
  if (code.size() != 2 || code[0] < '0' || code[0] > '2') return std::nullopt;  // one digit, then the ';'
  return static_cast<DemoBrakes>(code[0] - '0');
}

bool hasDemoKeys(std::string_view line) {
  return line.find("abc=") != std::string_view::npos && line.find("def=") != std::string_view::npos &&
         line.find("gh=") != std::string_view::npos;
}

}  // namespace pelvoro
