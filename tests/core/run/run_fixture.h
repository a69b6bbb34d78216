// A run started the way the window starts one: the choices made in the menus,
// then Start, for the tests of the run, the judging and the ground.
#pragma once

#include <string_view>

#include "model/catalogue.h"
#include "run/driver_commands.h"
#include "run/simulation.h"
#include "run/start.h"
#include "run/tick.h"
#include "session/choices.h"
#include "session/run_control.h"

namespace pelvoro::testing {

inline constexpr double kScreenWidth = 1920;
inline constexpr double kScreenHeight = 1080;

inline StartEnvironment defaultEnvironment(double groundWidth = 478, double groundHeight = 1000) {
  StartEnvironment env;
  env.vehPaneWidth = 1436;
  env.vehPaneHeight = 1000;
  env.groundPaneWidth = groundWidth;
  env.groundPaneHeight = groundHeight;
  env.screenWidth = kScreenWidth;
  env.screenHeight = kScreenHeight;
  env.randomSeed = 1;
  return env;
}

inline Simulation startedRun(Item item, Mode mode, std::string_view vehicle = "东南菱帅", bool startRight = false,
                             const StartEnvironment& env = defaultEnvironment()) {
  Session session = sessionWith({findVehiclePreset(vehicle), item, mode, startRight});
  beginStart(session);
  startRun(session.sim, env);
  return session.sim;
}

inline TickResult tickOnce(Simulation& sim) { return tick(sim, kScreenWidth, kScreenHeight); }

}  // namespace pelvoro::testing
