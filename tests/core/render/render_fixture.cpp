/*
 * Builds and adjusts simulations for the render tests, and reads display lists back as shapes.
 * Simulations start through startedRun in 练习模式. steer and place write motion fields, then call
 * 计算定位 so the derived corner, wheel and turn-centre fields follow. Tests should therefore use them
 * instead of setting the fields directly. drawnShapes replays pen state in list order.
 * expectedCloseUp maps a ground point into the close-up pane independently of the drawing code,
 * giving tests something to compare against.
 */
#include "core/render/render_fixture.h"

#include <cmath>

#include "core/run/run_fixture.h"
#include "model/kinematics.h"

namespace pelvoro::testing {

Simulation simulationAtStart(Item item, std::string_view vehicle, bool startToRight) {
  return startedRun(item, Mode::练习模式, vehicle, startToRight);
}

void setTraceLines(Simulation& sim, bool body, bool front, bool rear, bool enabled) {
  // Each trace line takes a pair: whether it is ticked, and whether it is enabled.
  sim.selection.bodyTraceLine = {body, enabled};
  sim.selection.frontWheelTraceLine = {front, enabled};
  sim.selection.rearWheelTraceLine = {rear, enabled};
}

void steer(Simulation& sim, double steerAngle) {
  sim.motion.steerAngle = steerAngle;
  // Recomputes the derived positions from the new steer angle, so the wheels, turn centre and
  // diameter match it.
  计算定位(sim.motion, sim.vehicle, 0, 0);
}

void place(Simulation& sim, double x, double y, double heading) {
  sim.motion.vehicleX = x;
  sim.motion.vehicleY = y;
  sim.motion.heading = heading;
  // Recomputes the corners and wheel points for the new pose. Without this, the tests' expected
  // values would describe the old pose.
  计算定位(sim.motion, sim.vehicle, 0, 0);
}

std::vector<DrawnShape> drawnShapes(const DisplayList& list) {
  std::vector<DrawnShape> shapes;
  // Stays default-constructed until the list first sets a colour.
  Rgb colour;
  int width = 1;
  PenStyle style = PenStyle::solid;
  for (const Primitive& p : list.primitives) {
    switch (p.kind) {
      // A background wipes the pane, so only what was drawn after the last background is returned.
      case PrimitiveKind::background: shapes.clear(); break;
      case PrimitiveKind::penColour: colour = p.colour; break;
      case PrimitiveKind::penWidth: width = p.width; break;
      case PrimitiveKind::penStyle: style = p.style; break;
      // Any primitive that is not a pen setting becomes a shape, tagged with the colour, width and
      // style in force at that point.
      default: shapes.push_back({p, colour, width, style});
    }
  }
  return shapes;
}

std::vector<DrawnShape> shapesOfKind(const DisplayList& list, PrimitiveKind kind) {
  std::vector<DrawnShape> shapes;
  for (const DrawnShape& s : drawnShapes(list))
    if (s.shape.kind == kind) shapes.push_back(s);
  return shapes;
}

FieldPoint expectedCloseUp(const Simulation& sim, FieldPoint p) {
  const MotionState& m = sim.motion;
  const ViewLayout& v = sim.view;
  // The body's centre is the mean of its four corners, and it maps to the pane's centre.
  const double cx = (m.leftRearCornerX + m.rightRearCornerX + m.leftFrontCornerX + m.rightFrontCornerX) / 4;
  const double cy = (m.leftRearCornerY + m.rightRearCornerY + m.leftFrontCornerY + m.rightFrontCornerY) / 4;
  const double dx = p.x - cx, dy = p.y - cy;
  // Splits the offset into a part along the heading and a part to the vehicle's right, i.e. a
  // rotation by minus the heading.
  const double ahead = dx * std::cos(m.heading) + dy * std::sin(m.heading);
  const double right = -dx * std::sin(m.heading) + dy * std::cos(m.heading);
  const double k = v.closeUpScale / v.currentScale;
  // The close-up is drawn front-up, so "ahead" lowers y. For example, with k = 3, a point 2 units
  // ahead of the centre lands 6 pixels above the pane's centre.
  return {(v.vehPaneLeft + v.vehPaneRight) / 2 + k * right, (v.vehPaneTop + v.vehPaneBottom) / 2 - k * ahead};
}

}  // namespace pelvoro::testing
