#include "field/swept_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/catalogue.h"

namespace pelvoro {

SweptRing steadyTurnRing(const VehicleParameters& v, double rearAxleRadius) {
  const double halfWidth = v.vehicleWidth / 2;
  return {rearAxleRadius - halfWidth, std::hypot(rearAxleRadius + halfWidth, v.wheelbase + v.frontOverhang),
          std::hypot(rearAxleRadius + halfWidth, v.rearOverhang)};
}

namespace {

// The narrowest corner road for one turning radius, or infinity when no
// placement of the turning centre works. With the inner corner at the origin,
// the turning centre sits as far out as the two outer edges allow: on the
// approach leg, the outer rear corner swings out to p from the centre as the
// turn begins; on the crossing leg, the outer front corner reaches q. The
// inner corner then lies (p - a, q - a) from the centre and must stay within
// the inner radius s: (p - a)^2 + (q - a)^2 <= s^2, whose smaller root is the
// narrowest a.
double cornerRoadWidthAt(const VehicleParameters& v, double rearAxleRadius) {
  const SweptRing ring = steadyTurnRing(v, rearAxleRadius);
  const double p = ring.outerRear;
  const double q = ring.outer;
  const double s = ring.inner;
  const double discriminant = 2 * s * s - (p - q) * (p - q);
  if (s <= 0 || discriminant < 0) return std::numeric_limits<double>::infinity();
  return ((p + q) - std::sqrt(discriminant)) / 2;
}

}  // namespace

double cornerRoadWidthNeeded(const VehicleParameters& v) {
  // Wider turns need less room at first, then more (the road tends to grow
  // with the radius); the tightest usable one lies within two body lengths of
  // full lock. A scan of a thousand radii finds it to well under a centimetre.
  constexpr int kSamples = 1000;
  const double tightest = tightestRearAxleRadius(v);
  const double range = 2 * v.vehicleLength;
  double narrowest = std::numeric_limits<double>::infinity();
  for (int i = 0; i <= kSamples; ++i)
    narrowest = std::min(narrowest, cornerRoadWidthAt(v, tightest + range * i / kSamples));
  return narrowest;
}

CurveRoad curveRoadFitting(const VehicleParameters& v, CurveRoad road, double clearance) {
  // The outer corner's radius grows with the turning radius, so the best turn
  // is the tightest that keeps the body's inner side `clearance` off the inner edge.
  const double innerEdge = road.outerRadius - road.width;
  const double radius = std::max(tightestRearAxleRadius(v), innerEdge + clearance + v.vehicleWidth / 2);
  const double outerEdgeNeeded = steadyTurnRing(v, radius).outer + clearance;
  if (outerEdgeNeeded <= road.outerRadius) return road;
  return {outerEdgeNeeded, outerEdgeNeeded - innerEdge};
}

}  // namespace pelvoro
