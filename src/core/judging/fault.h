// A verdict as data: what kind of end it is, the text shown, and where it
// happened (the part of the vehicle, the element of the ground and by how
// much), so that the end of a run reads the kind and a replay can show the place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "field/field_elements.h"

namespace pelvoro {

enum class FaultKind : std::uint8_t {
  pass,       // "祝贺你!"
  fault,      // a rule of the item was broken
  collision,  // a pole hit, or the body out of the ground
  timeout,    // the run's four hours are over
  demoEnd,    // "演示结束!"
  screen,     // the screen became smaller
  none,       // the run ended without a text: "遇到未知错误!"
};

enum class VehiclePart : std::uint8_t {
  none,
  body,  // the vehicle as a whole: its direction, its stop, its speed
  leftFrontCorner, rightFrontCorner, leftRearCorner, rightRearCorner,
  frontEdge, rearEdge, leftEdge, rightEdge,
  leftFrontWheel, rightFrontWheel, leftRearWheel, rightRearWheel,
};

enum class ElementKind : std::uint8_t {
  none,
  line,        // a painted line from `from` to `to`
  point,       // the end or corner of lines at `from` (an entrance corner, the right-angle point)
  arc,         // an edge of a bend: centre `from`, `radius`
  pole,        // at `from`
  disc,        // centre `from`, `radius`
  bridge,      // the rectangle with opposite corners `from` and `to`
  gate,        // between the posts `from` and `to`
  groundEdge,  // an edge of the ground pane from `from` to `to`
};

// An element of the ground, world units.
struct GroundElement {
  ElementKind kind = ElementKind::none;
  int number = 0;  // disc, bridge, gate or bend number from 1; 0 where the item has one such element
  FieldPoint from{}, to{};
  double radius = 0;
};

// What a fault costs under the rules that score: the attempt fails at once
// (不合格), or 10 or 5 of the 100 points. The classic rules end the attempt at
// the first fault, whatever its weight.
enum class FaultWeight : std::uint8_t { fail, minus10, minus5 };

// The points a fault of this weight takes off; a failing fault takes all 100.
int pointsLost(FaultWeight weight);
// "不合格", "扣10分", "扣5分".
std::string_view weightName(FaultWeight weight);

enum class AmountUnit : std::uint8_t { metres, kmh, seconds };

// A measured amount: how far over a line, how far short of a place, how slow.
struct Amount {
  double value = 0;
  AmountUnit unit = AmountUnit::metres;
};

struct Fault {
  FaultKind kind = FaultKind::none;
  std::string text;
  VehiclePart part = VehiclePart::none;
  GroundElement element;
  std::optional<Amount> amount;
  FaultWeight weight = FaultWeight::fail;  // read only for a fault, a collision or a timeout

  Fault() = default;
  Fault(FaultKind k, std::string t, VehiclePart p = VehiclePart::none, GroundElement e = {},
        std::optional<Amount> a = std::nullopt, FaultWeight w = FaultWeight::fail)
      : kind(k), text(std::move(t)), part(p), element(e), amount(a), weight(w) {}
};

// Whether the kind is a failed attempt, the kinds a weight belongs to.
bool isFailure(FaultKind kind);

// Names for the display ("左后角") and for data files ("leftRearCorner").
std::string_view partName(VehiclePart part);
std::string_view partCode(VehiclePart part);
std::string_view kindCode(FaultKind kind);
std::string_view elementCode(ElementKind kind);

}  // namespace pelvoro
