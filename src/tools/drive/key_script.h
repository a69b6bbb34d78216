// Scripted keys: "T KEY" per line, delivered after tick T−1 and before tick T.
#pragma once

#include <charconv>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvoro::drive {

struct KeyEvent {
  long tick;  // >= 1
  int key;    // virtual-key code
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

struct ScriptError {
  long line;  // 1-based
  std::string reason;
};

// Keys in delivery order, one at a time.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next event; nothing after the last.
  virtual std::optional<KeyEvent> next() = 0;
};

// The longest line of keys read; only a comment may be longer.
inline constexpr std::size_t kLongestKeyLine = 1000;

// A key script read line by line as the events are taken, so that the memory
// it needs does not grow with the file. Each line is "T KEY": KEY is one of
// W S A D F Up Down Left Right Ctrl Num5 1 2 3 Space or a decimal virtual-key code;
// Enter and Esc are refused, since they belong to the window. The ticks must
// not decrease from line to line. Blank lines and lines starting with '#' are
// skipped, comments of any length; any other line may hold kLongestKeyLine
// characters at most.
class KeyScriptReader : public KeySource {
 public:
  explicit KeyScriptReader(std::istream& in) : in_(in) {}
  // Nothing at the end of the script, and at its first bad line (see error()).
  std::optional<KeyEvent> next() override;
  const std::optional<ScriptError>& error() const { return error_; }

 private:
  // The next line, at most kLongestKeyLine characters of it; false at the end.
  bool readLine(std::string& line, bool& whole);
  std::nullopt_t fail(std::string reason);

  std::istream& in_;
  std::string buffer_;
  long lineNumber_ = 0;
  long lastTick_ = 1;
  std::optional<ScriptError> error_;
};


// Events held in memory, handed out in order.
class KeyList : public KeySource {
 public:
  explicit KeyList(const std::vector<KeyEvent>& events) : events_(events) {}
  std::optional<KeyEvent> next() override;

 private:
  const std::vector<KeyEvent>& events_;
  std::size_t next_ = 0;
};

struct KeyScript {
  std::vector<KeyEvent> events;  // in delivery order
  std::optional<ScriptError> error;
};

// The whole script at once, read by KeyScriptReader; no events when it has an error.
KeyScript parseKeyScript(std::istream& in);

// The virtual-key code of a key name or a decimal code, if it is one.
std::optional<int> keyCode(std::string_view name);
// The KEY text that reads back as `code`: its name, else its decimal code
// (with a leading zero where the digits are a name: "02" is code 2, "2" the key 2).
std::string keyText(int code);

// A value from the input as a message repeats it: at most kLongestEcho
// characters, the last of them "…" when the value was longer, and control
// characters shown as '?', so a hostile value cannot flood or steer a terminal.
std::string echoed(std::string_view value);
inline constexpr std::size_t kLongestEcho = 80;

// A whole decimal number filling all of `text`, if it is one.
template <typename Int>
std::optional<Int> parseWhole(std::string_view text) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace pelvoro::drive
