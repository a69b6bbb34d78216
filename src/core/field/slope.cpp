/*
 * Scales HillGround::kRollAcceleration to world units while hill.onRamp accepts the vehicle's y,
 * and returns 0 elsewhere.
 */
#include "field/slope.h"

#include "field/field_elements.h"
#include "model/kinematics.h"

namespace pelvoro {

double downhillAcceleration(const FieldElements& field, const MotionState& m, double currentScale) {
  return field.hill.onRamp(m.vehicleY) ? HillGround::kRollAcceleration * currentScale : 0;
}

}  // namespace pelvoro
