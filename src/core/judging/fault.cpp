/*
 * Maps the verdict enums to their score and to display and data-file names. Each name table is
 * indexed directly by the enum's value, and a static_assert ties its length to the last
 * enumerator. Adding an enumerator without a matching table entry therefore fails to compile.
 */
#include "judging/fault.h"

#include <array>

namespace pelvoro {

namespace {

struct PartNames {
  // display is the text shown on screen, and code is the identifier written to data files.
  std::string_view display, code;
};

// Indexed by VehiclePart.
constexpr std::array<PartNames, 14> kPartNames{{
    {"", "none"},
    {"车身", "body"},
    {"左前角", "leftFrontCorner"},
    {"右前角", "rightFrontCorner"},
    {"左后角", "leftRearCorner"},
    {"右后角", "rightRearCorner"},
    {"车头", "frontEdge"},
    {"车尾", "rearEdge"},
    {"左侧", "leftEdge"},
    {"右侧", "rightEdge"},
    {"左前轮", "leftFrontWheel"},
    {"右前轮", "rightFrontWheel"},
    {"左后轮", "leftRearWheel"},
    {"右后轮", "rightRearWheel"},
}};
// This holds only while rightRearWheel stays the last VehiclePart.
static_assert(kPartNames.size() == static_cast<std::size_t>(VehiclePart::rightRearWheel) + 1);

constexpr std::array<std::string_view, 7> kKindCodes{"pass",    "fault",  "collision", "timeout",
                                                     "demoEnd", "screen", "none"};
static_assert(kKindCodes.size() == static_cast<std::size_t>(FaultKind::none) + 1);

constexpr std::array<std::string_view, 9> kElementCodes{"none", "line",   "point",  "arc",       "pole",
                                                        "disc", "bridge", "gate",   "groundEdge"};
static_assert(kElementCodes.size() == static_cast<std::size_t>(ElementKind::groundEdge) + 1);

}  // namespace

int pointsLost(FaultWeight weight) {
  switch (weight) {
    case FaultWeight::fail: return 100;
    case FaultWeight::minus10: return 10;
    case FaultWeight::minus5: return 5;
  }
  // This is reached only for a value outside the three enumerators, which then counts as a full
  // fail.
  return 100;
}

std::string_view weightName(FaultWeight weight) {
  switch (weight) {
    case FaultWeight::fail: return "不合格";
    case FaultWeight::minus10: return "扣10分";
    case FaultWeight::minus5: return "扣5分";
  }
  // A value outside the enumerators gets an empty name.
  return "";
}

bool isFailure(FaultKind kind) {
  // pass, demoEnd, screen and none never count as a failure, so their weight is not read.
  return kind == FaultKind::fault || kind == FaultKind::collision || kind == FaultKind::timeout;
}

// These lookups have no bounds check, so they expect a declared enumerator.
std::string_view partName(VehiclePart part) { return kPartNames[static_cast<std::size_t>(part)].display; }
std::string_view partCode(VehiclePart part) { return kPartNames[static_cast<std::size_t>(part)].code; }
std::string_view kindCode(FaultKind kind) { return kKindCodes[static_cast<std::size_t>(kind)]; }
std::string_view elementCode(ElementKind kind) { return kElementCodes[static_cast<std::size_t>(kind)]; }

}  // namespace pelvoro
