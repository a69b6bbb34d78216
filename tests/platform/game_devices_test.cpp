// SDL's devices as the window reads them, with a virtual wheel plugged in by the test.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/scripted_wheel.h"
#include "platform/sdl_game_devices.h"
#include "platform/virtual_wheel.h"

namespace pelvoro {
namespace {

// Returns a pointer into the vector it is given, so the pointer is only good while that vector
// lives. Null means no reading named "Virtual Wheel", and the tests read that as an unplugged
// wheel.
const DeviceReading* wheelIn(const std::vector<DeviceReading>& readings) {
  for (const DeviceReading& r : readings)
    if (r.name == "Virtual Wheel") return &r;
  return nullptr;
}

TEST(GameDevices, AVirtualWheelIsFoundReadAndGoneWhenUnplugged) {
  SdlGameDevices devices;
  ASSERT_TRUE(devices.available());
  // No wheel exists yet, so the first poll must not list one.
  EXPECT_EQ(wheelIn(devices.poll()), nullptr);
  {
    VirtualWheel wheel;
    ASSERT_TRUE(wheel.pluggedIn());
    const auto first = devices.poll();
    const DeviceReading* r = wheelIn(first);
    ASSERT_NE(r, nullptr) << "plugged in after the devices started: found at the next poll";
    EXPECT_FALSE(r->gameController);
    EXPECT_EQ(r->axes, (std::vector<int>{0, kAxisMax, kAxisMax})) << "the pedals rest at the top";
    EXPECT_EQ(r->buttons.size(), 4u);
    const std::string key = r->key;

    // Moving axis 0 to kAxisMin and pressing button 3 must both show at the very next poll, under
    // the key taken from the first poll.
    wheel.setAxis(0, kAxisMin);
    wheel.setButton(3, true);
    const auto moved = devices.poll();
    ASSERT_NE(wheelIn(moved), nullptr);
    EXPECT_EQ(wheelIn(moved)->axes[0], kAxisMin);
    EXPECT_TRUE(wheelIn(moved)->buttons[3]);
    EXPECT_EQ(wheelIn(moved)->key, key) << "the same device keeps its key";

    // unplug removes the device while the VirtualWheel object still lives, and the next poll drops
    // it.
    wheel.unplug();
    EXPECT_EQ(wheelIn(devices.poll()), nullptr);
  }
  // A new wheel, made after the first was destroyed, is found again by the same SdlGameDevices.
  VirtualWheel again;
  const auto back = devices.poll();
  ASSERT_NE(wheelIn(back), nullptr);
}

TEST(GameDevices, TheTestSwitchsScriptMovesTheWheelPollByPoll) {
  std::istringstream text(
      "# a left turn, then away\n"
      "2 axis 0 -32768\n"
      "1 button 0 1   # the gear first\n"
      "\n"
      "3 unplug\n");
  // The parser skips '#' comments, trailing comments and blank lines. It orders the steps by their
  // poll number, so the poll-1 button step comes first even though it is written second.
  WheelScript script = parseWheelScript(text);
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.steps.size(), 3u);
  EXPECT_EQ(script.steps[0].what, WheelStep::What::button) << "in the order of their polls";

  SdlGameDevices devices;
  ScriptedWheel scripted(devices, std::move(script));
  // Poll 1 applies only the button, so axis 0 still reads 0. Poll 2 moves axis 0 to -32768, which
  // reads as kAxisMin. Poll 3 unplugs the wheel.
  const auto poll1 = scripted.poll();
  ASSERT_NE(wheelIn(poll1), nullptr);
  EXPECT_TRUE(wheelIn(poll1)->buttons[0]);
  EXPECT_EQ(wheelIn(poll1)->axes[0], 0);
  EXPECT_EQ(wheelIn(scripted.poll())->axes[0], kAxisMin);
  EXPECT_EQ(wheelIn(scripted.poll()), nullptr);

  for (const char* bad : {"1 axis 3 0\n", "1 axis 0 40000\n", "0 unplug\n", "1 button 0 2\n", "x axis 0 0\n",
                          "1 steer 0 0\n", "1 unplug now\n", "1 axis 0\n"}) {
    std::istringstream in(std::string("# fine\n") + bad);
    EXPECT_EQ(parseWheelScript(in).error.rfind("line 2: ", 0), 0u) << bad;
  }
}

}  // namespace
}  // namespace pelvoro
