/*
 * Turns a started practice-mode run into a Ground, from which field tests read the laid-out field,
 * the view and the start pose. The extent in metres is recomputed from the unscaled vehicle
 * preset, the same inputs the scale fit used, so that tests can check the fitted scale against it.
 */
#include "ground_fixture.h"

#include "core/run/run_fixture.h"
#include "field/item_inputs.h"

namespace pelvoro::testing {

Ground groundOf(const Simulation& sim) {
  Ground g{sim.vehicle, sim.view, sim.field, sim.motion, {}};
  // The extent the scale fit saw: the item's inputs from the vehicle in metres.
  const VehicleParameters metres = applyVehiclePreset(*sim.selection.vehicle);
  FieldElements inputs;
  inputs.startToRight = sim.field.startToRight;
  setItemInputs(inputs, sim.selection.item, metres);
  g.extent = itemExtent(sim.selection.item, inputs, metres);
  return g;
}

Ground prepareGround(Item item, std::string_view vehicleCaption, bool startToRight, double groundWidth,
                     double groundHeight) {
  return groundOf(startedRun(item, Mode::练习模式, vehicleCaption, startToRight,
                             defaultEnvironment(groundWidth, groundHeight)));
}

}  // namespace pelvoro::testing
