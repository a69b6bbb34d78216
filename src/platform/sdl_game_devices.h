// Wheels, pedals and gamepads through SDL's joystick and game-controller API,
// without SDL's video: the window polls at every tick, and devices plugged in
// or out between two polls are found at the next one.
#pragma once

#include <memory>

#include "platform/seams.h"

namespace pelvoro {

class SdlGameDevices : public GameDevices {
 public:
  // Starts SDL's game-controller subsystem. When it cannot start, the program
  // runs as without devices and says nothing.
  SdlGameDevices();
  ~SdlGameDevices() override;
  SdlGameDevices(const SdlGameDevices&) = delete;
  SdlGameDevices& operator=(const SdlGameDevices&) = delete;

  bool available() const;
  std::vector<DeviceReading> poll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelvoro
