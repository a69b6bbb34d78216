// The text of one demonstration record: "abc=" t ", def=" a ", gh=" v ";"
// with t the time in seconds, a the steering angle in radians and v the speed
// in metres per second, and, only while a brake does something, ", ij=" b
// before the ';' with b the brakes' code (DemoBrakes). A record without that
// field has the brakes released, so every file written before the field
// existed reads and replays as it always did. The text is ASCII and never
// depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelvoro {

// What the brakes do at a record's moment.
enum class DemoBrakes : std::uint8_t {
  released = 0,       // the parking brake released (no field is written)
  parkingBrake = 1,   // the parking brake applied
  footBrakeHold = 2,  // released, and a foot brake press holds the vehicle on a slope in this tick
};

// The record with `seconds` rounded to two decimals as "%.2f" rounds, and
// every number written as "%.15g" writes it, with '.' as the decimal point.
std::string formatDemoRecord(double seconds, double steer, double metresPerSecond,
                             DemoBrakes brakes = DemoBrakes::released);

// The number a field holds, or nothing when it is not a number. A number is
// the whole field, without spaces: an optional sign, digits with an optional
// '.' and fraction (or '.' and a fraction alone), then an optional exponent
// "e" or "E" with an optional sign and digits. Its value must fit a double:
// "1e400" and "1e-400" are not numbers, nor are "inf", "nan" or hex forms.
std::optional<double> parseDemoNumber(std::string_view field);

// The fields of a record line; nothing when a field is missing or not a
// number. The time is the text from the fifth character up to ", def=", the
// steering the text between ", def=" and the following ", gh=", the speed the
// text after that ", gh=" up to a following ", ij=" or else up to a final ';'
// (a line not ending in ';' has none). The brakes are released without a
// ", ij=" after ", gh="; with one, the text from it to the final ';' is one
// digit 0, 1 or 2.
std::optional<double> demoLineTime(std::string_view line);
std::optional<double> demoLineSteer(std::string_view line);
std::optional<double> demoLineSpeed(std::string_view line);
std::optional<DemoBrakes> demoLineBrakes(std::string_view line);

// What the loader asks of an unshuffled line: it holds "abc=", "def=" and "gh=".
bool hasDemoKeys(std::string_view line);

}  // namespace pelvoro
