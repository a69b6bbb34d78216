// One complete frame: the ground, the vehicle in both panes, the trajectory
// lines and the status readouts.
#pragma once

#include <array>
#include <vector>

#include "field/field_elements.h"
#include "judging/fault.h"
#include "render/frame.h"

namespace pelvoro {

struct MotionState;
struct Simulation;
struct VehicleParameters;

// 画车辆: draws the ground (画边界), then in both panes the axles, the body, the
// rear and the front tyres, in the close-up a "P" while the parking brake is
// applied, then the trajectory lines switched on: straight
// lines through the body corners and wheel points when driving straight,
// circles about the turning centre when turning; and fills the readouts.
Frame 画车辆(const Simulation& sim, const FrameSettings& settings);

// The outline of each tyre of a wheel on the ground (two for a twin rear
// wheel, none for a wheel the model lacks), corners in order, world units.
std::vector<std::array<FieldPoint, 4>> tyreCorners(const MotionState& m, const VehicleParameters& v, VehiclePart wheel);

}  // namespace pelvoro
