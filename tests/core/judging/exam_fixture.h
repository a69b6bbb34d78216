// An item's exam as the real Start begins it, judged pose by pose or driven
// tick by tick with the real keys and tick, for the judging tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "judging/judgement.h"
#include "run/simulation.h"

namespace pelvoro::testing {

// The text of a verdict; "" when the rules found nothing.
inline std::string textOf(const Verdict& v) { return v.fault ? v.fault->text : ""; }

// A case of an item's rules: the middle of the body at (x, y) facing `heading`,
// moving at `speedSteps` speed steps, judged at `stage`; the verdict expected
// there ("" for none).
struct PoseCase {
  const char* what;
  int stage;
  double x, y, heading;
  double speedSteps;
  const char* expected;
};

class Exam {
 public:
  explicit Exam(Item item, std::string_view vehicleCaption = "东南菱帅", bool startToRight = false);

  // The parts of the run a test reads or moves a line of.
  struct RunParts {
    VehicleParameters& vehicle;
    ViewLayout& view;
    FieldElements& field;
    // Mirror image of an x about the pane's vertical centre line.
    double mirrored(double x) const { return view.groundPaneLeft + view.groundPaneRight - x; }
  };

  Item item;
  Simulation sim;             // the run: the exam's speed step for this item, the real tick
  RunParts g;                 // its vehicle, view and ground
  int& judgeStage;            // the run's judging counter
  std::string message;        // the verdict that ended the run; "" while it goes on

  MotionState& motion() { return sim.motion; }
  const FieldElements& field() const { return g.field; }
  double metres(double m) const { return m * g.view.currentScale; }  // world units

  // Poses. Puts the rear axle centre at (x, y) with the heading, speed and
  // steering given and derives the body and wheel points without moving.
  void place(double x, double y, double heading, double speed = 0, double steerAngle = 0);
  // The same with the middle of the body at (x, y).
  void placeMiddle(double x, double y, double heading, double speed = 0);
  // The item's judging of the current pose (judgeStage may advance).
  Verdict judge();
  std::string judgeMessage() { return textOf(judge()); }
  // The verdict's text at the case's pose and stage.
  std::string judgeAt(const PoseCase& c);

  // Keys, between ticks, through the real key handling: the first W or S sets
  // judgeStage to 0, and a start from standstill counts a move for the items
  // that count moves.
  void pressW();
  void pressS();
  // The steering wanted, in steering steps (negative left); before each tick
  // an A or D brings the wheel there one step per tick.
  void steerTo(int steps);

  // One real tick, after the steering key it needs. Does nothing once a
  // message has ended the run.
  void tick();
  // Ticks, calling `driver` before each, until `done` holds, a message ends the
  // run or maxTicks have passed. True when `done` was reached without a message.
  bool driveUntil(const std::function<bool(const MotionState&)>& done,
                  const std::function<void()>& driver = {}, int maxTicks = 5000);
  // A driver moving up or down the screen who keeps the rear axle on the line
  // x = lineX(y): steers at the point of the line `lookahead` metres ahead in
  // the direction of travel.
  void followLine(const std::function<double(double)>& lineX, double lookahead);
  // A driver who keeps the rear axle on a path given as closely spaced points
  // in driving order: steers at the first point ahead at least `lookahead` metres away.
  void followPath(const std::vector<FieldPoint>& path, double lookahead);
  // Speed keys with a tick after each press, until speed is `steps` speed steps.
  void speedTo(int steps);
  // Brakes to a standstill in the next tick: as many F presses as speed steps.
  void stop();

 private:
  int steerTarget_ = 0;
  std::size_t pathIndex_ = 0;  // progress along the path being followed
  // Pure pursuit: the steering of the circle through the rear axle centre and
  // the aim point, to the nearest step; reversing, the circle leaves the rear
  // axle backwards.
  void steerAt(FieldPoint aim);
};

}  // namespace pelvoro::testing
