// The slope of the ground under the vehicle: only the hill's ramp is not flat.
#pragma once

namespace pelvoro {

struct FieldElements;
struct MotionState;

// How hard a vehicle whose rear axle stands on the ramp is pulled down it:
// HillGround::kRollAcceleration in world units per second², down the screen;
// 0 anywhere else.
double downhillAcceleration(const FieldElements& field, const MotionState& motion, double currentScale);

}  // namespace pelvoro
