// libFuzzer target: the bytes are a key script for pelvoro-drive. Reading must
// never crash, and what it accepts must hold together: the events come in tick
// order with keys a drive may press, reading the whole script at once agrees
// with reading it event by event, and every accepted line, written back as
// "T KEY" (keyText), reads again to the same event.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "key_script.h"
#include "run/keys.h"

namespace {

using namespace pelvoro;
using namespace pelvoro::drive;

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

long lineCount(std::string_view content) {
  long lines = 0;
  for (const char c : content) lines += c == '\n';
  return lines + (!content.empty() && content.back() != '\n');
}

std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);

  std::istringstream whole(content);
  const KeyScript script = parseKeyScript(whole);

  std::istringstream stream(content);
  KeyScriptReader reader(stream);
  std::vector<KeyEvent> read;
  while (const auto event = reader.next()) read.push_back(*event);
  check(reader.error().has_value() == script.error.has_value(), "both ways find the same error");

  if (script.error) {
    check(script.events.empty(), "a script with an error gives no events");
    check(script.error->line >= 1 && script.error->line <= lineCount(content), "the error names a line of the script");
    check(script.error->line == reader.error()->line && script.error->reason == reader.error()->reason,
          "both ways name the same line and reason");
    return 0;
  }
  check(read == script.events, "both ways read the same events");

  std::string written;
  long lastTick = 1;
  for (const KeyEvent& e : script.events) {
    check(e.tick >= lastTick, "ticks never decrease");
    check(e.key >= 1 && e.key <= 254 && e.key != keys::Enter && e.key != keys::Esc, "a key a drive may press");
    lastTick = e.tick;
    written += std::to_string(e.tick) + " " + keyText(e.key) + "\n";
  }
  std::istringstream again(written);
  const KeyScript reread = parseKeyScript(again);
  check(!reread.error && reread.events == script.events, "accepted lines re-read to the same events");

  const std::string echo = echoed(content);
  check(characters(echo) <= kLongestEcho, "an echo is at most 80 characters");
  for (const char c : echo) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "an echo has no control characters");
  return 0;
}
