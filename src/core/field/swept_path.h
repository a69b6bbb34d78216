// The room a vehicle's body sweeps when it turns steadily, by which the
// right-angle turn and the curve widen their road for vehicles too long for
// the class's road. All lengths are in the vehicle's own units.
#pragma once

namespace pelvoro {

struct VehicleParameters;

// The radii about the turning centre between which the body lies while the
// rear axle centre runs on a circle of `rearAxleRadius`: the inner side at the
// rear axle and the outer front corner; and the outer rear corner's, which
// swings out beyond the body's side as the turn begins.
struct SweptRing {
  double inner;
  double outer;
  double outerRear;
};
SweptRing steadyTurnRing(const VehicleParameters& vehicle, double rearAxleRadius);

// The narrowest road, both legs of a right-angle corner equally wide, through
// which the body turns at one steady radius without touching the inner corner
// or the outer edges.
double cornerRoadWidthNeeded(const VehicleParameters& vehicle);

// A bend of the curve: the ring between outerRadius - width and outerRadius.
struct CurveRoad {
  double outerRadius;
  double width;
};
// `road` itself when the body can turn within it at one steady radius,
// `clearance` from both edges; otherwise the road widened just enough, its
// inner edge kept and its outer edge moved out.
CurveRoad curveRoadFitting(const VehicleParameters& vehicle, CurveRoad road, double clearance);

}  // namespace pelvoro
