/*
 * Writes JSON by hand: strings escaped, numbers with 17 significant digits or null, and a verdict
 * as a single object. jsonFault assembles that object from the helpers below and the code texts of
 * the fault header, nesting the ground element and giving null for an amount that is absent.
 */
#include "json.h"

#include <cmath>
#include <cstdio>

namespace pelvoro::drive {

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

namespace {

std::string jsonPoint(FieldPoint p) { return "[" + jsonNumber(p.x) + "," + jsonNumber(p.y) + "]"; }

std::string_view unitText(AmountUnit unit) {
  switch (unit) {
    case AmountUnit::metres: return "m";
    case AmountUnit::kmh: return "km/h";
    case AmountUnit::seconds: return "s";
  }
  // Reached only for a value outside the three listed units.
  return "";
}

// The weight is given only for kinds that isFailure accepts; every other kind gets null.
std::string jsonWeight(const Fault& f) { return isFailure(f.kind) ? jsonString(weightName(f.weight)) : "null"; }

}  // namespace

std::string jsonFault(const Fault& f) {
  const GroundElement& e = f.element;
  return "{\"kind\":" + jsonString(kindCode(f.kind)) + ",\"text\":" + jsonString(f.text) +
         ",\"part\":" + jsonString(partCode(f.part)) + ",\"element\":{\"kind\":" + jsonString(elementCode(e.kind)) +
         ",\"number\":" + std::to_string(e.number) + ",\"from\":" + jsonPoint(e.from) + ",\"to\":" + jsonPoint(e.to) +
         ",\"radius\":" + jsonNumber(e.radius) + "},\"amount\":" + (f.amount ? jsonNumber(f.amount->value) : "null") +
         ",\"unit\":" + (f.amount ? jsonString(unitText(f.amount->unit)) : "null") + ",\"weight\":" + jsonWeight(f) + "}";
}

std::string jsonNumber(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
  char text[32];
  // %.17g keeps every bit of a double, so 0.1 prints as 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace pelvoro::drive
