/*
 * Reads key scripts of "tick key" lines into key events, one at a time as a drive reaches them or
 * all at once, and turns key names into codes and back. KeyScriptReader tracks the line number,
 * the last tick and the first error; after an error, next() yields nothing more. parseKeyScript
 * collects all events and drops them if any line was bad.
 */
#include "key_script.h"

#include <array>
#include <limits>
#include <utility>

#include "run/keys.h"

namespace pelvoro::drive {

namespace {

// Named keys; any other code in range is written and read as a plain number.
constexpr std::array<std::pair<std::string_view, int>, 15> kKeyNames{{
    {"W", keys::W},   {"S", keys::S},   {"A", keys::A},         {"D", keys::D},        {"F", keys::F},
    {"Up", keys::Up}, {"Down", keys::Down}, {"Left", keys::Left}, {"Right", keys::Right}, {"Ctrl", keys::Ctrl},
    {"Num5", keys::Numpad5}, {"1", keys::Digit1}, {"2", keys::Digit2}, {"3", keys::Digit3}, {"Space", keys::Space},
}};

constexpr int kLargestVirtualKey = 254;

// Only spaces, tabs and carriage returns are trimmed; a blank string gives an empty view.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Names match exactly, case included; failing that, a whole number from 1 to 254 is taken as the
// code itself.
std::optional<int> keyCode(std::string_view name) {
  for (const auto& [keyName, code] : kKeyNames)
    if (keyName == name) return code;
  const auto code = parseWhole<int>(name);
  if (code && *code >= 1 && *code <= kLargestVirtualKey) return code;
  return std::nullopt;
}

std::string keyText(int code) {
  for (const auto& [keyName, keyCodeOfName] : kKeyNames)
    if (keyCodeOfName == code) return std::string(keyName);
  const std::string digits = std::to_string(code);
  // A number that keyCode would not read back gets a leading 0, so keyText(300) gives "0300".
  return keyCode(digits) == code ? digits : "0" + digits;
}

std::string echoed(std::string_view value) {
  // Counted in UTF-8 characters: a cut never splits one.
  std::size_t characters = 0, keep = value.size();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (isContinuationByte(value[i])) continue;
    // keep marks the byte where character number kLongestEcho starts. A shortened result keeps one
    // character fewer than that, then the ellipsis: with a limit of 4, "abcdef" gives "abc…" and
    // "abcd" stays whole.
    if (characters == kLongestEcho - 1 && keep == value.size()) keep = i;
    if (++characters > kLongestEcho) break;
  }
  const bool shortened = characters > kLongestEcho;
  std::string out(value.substr(0, shortened ? keep : value.size()));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (shortened) out += "…";
  return out;
}

bool KeyScriptReader::readLine(std::string& line, bool& whole) {
  // One byte more than the longest line, because getline needs room for the terminator.
  buffer_.resize(kLongestKeyLine + 1);
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // gcount counts the line end too, so only the end of the input (or a failed read) gives 0.
  const auto length = static_cast<std::size_t>(in_.gcount());
  if (length == 0) return false;
  // A line that fills the buffer stops getline with failbit: the rest of it is skipped.
  const bool cut = in_.fail() && !in_.bad() && !in_.eof();
  if (cut) {
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  whole = !cut;
  // Only a delimited line counts its newline in gcount. A last line with no newline, or a cut
  // line, is taken at its full length.
  const bool delimited = whole && !in_.eof() && !in_.bad();
  line.assign(buffer_.data(), delimited ? length - 1 : length);
  return true;
}

// Records the first error with its line number; returning nullopt lets callers write return
// fail(...).
std::nullopt_t KeyScriptReader::fail(std::string reason) {
  error_ = ScriptError{lineNumber_, std::move(reason)};
  return std::nullopt;
}

std::optional<KeyEvent> KeyScriptReader::next() {
  if (error_) return std::nullopt;
  std::string raw;
  bool whole = true;
  while (readLine(raw, whole)) {
    ++lineNumber_;
    const std::string_view line = trim(raw);
    // Comments are skipped before the length check, so a cut comment line is not an error.
    if (!line.empty() && line.front() == '#') continue;  // a comment, of any length
    if (!whole) return fail("a line longer than " + std::to_string(kLongestKeyLine) + " characters");
    if (line.empty()) continue;
    // The tick and the key split at the first space or tab; the key is trimmed, so several blanks
    // between them are fine.
    const auto space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return fail("expected \"T KEY\"");
    const auto tick = parseWhole<long>(line.substr(0, space));
    const std::string_view name = trim(line.substr(space));
    if (!tick || *tick < 1) return fail("the tick must be a whole number of at least 1");
    // Equal ticks are allowed, so several keys can share a tick; only a decrease fails.
    if (*tick < lastTick_)
      return fail("tick " + std::to_string(*tick) + " after tick " + std::to_string(lastTick_) +
                  ": the ticks must not decrease");
    const auto code = keyCode(name);
    if (!code) return fail("unknown key \"" + echoed(name) + "\"");
    // Enter and Esc are rejected even though keyCode accepts their codes as numbers.
    if (*code == keys::Enter || *code == keys::Esc) return fail("Enter and Esc belong to the window, not to a drive");
    lastTick_ = *tick;
    return KeyEvent{*tick, *code};
  }
  // A read error ends the script with a failure; a clean end of input simply ends it.
  if (in_.bad()) return fail("the file could not be read to its end");
  return std::nullopt;
}

std::optional<KeyEvent> KeyList::next() {
  // The list is given out in order, without the checks the reader makes.
  if (next_ == events_.size()) return std::nullopt;
  return events_[next_++];
}

KeyScript parseKeyScript(std::istream& in) {
  KeyScript script;
  KeyScriptReader reader(in);
  while (const auto event = reader.next()) script.events.push_back(*event);
  script.error = reader.error();
  // The events read before an error are dropped, so a script is all or nothing.
  if (script.error) script.events.clear();
  return script;
}

}  // namespace pelvoro::drive
