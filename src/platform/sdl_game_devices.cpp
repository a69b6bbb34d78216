/*
 * Reads wheels, pedals and gamepads through SDL's joystick and game-controller subsystem, with no
 * SDL video. An Impl keeps every opened device in a map keyed by SDL's instance id. The
 * constructor opens the devices already present. Each poll then drains SDL's event queue, opening
 * devices on added events and closing them on removed ones, and returns a DeviceReading for every
 * device still attached. A device's key is its GUID text plus a count of open devices sharing that
 * GUID. If the subsystem failed to start, nothing is opened and polls return nothing.
 */
#include "platform/sdl_game_devices.h"

#include <SDL.h>

#include <map>
#include <string>

#include "platform/sdl_lifetime.h"

namespace pelvoro {

namespace {

// For a gamepad whose layout SDL knows, both pointers are set, and joystick is the controller's
// own underlying joystick. For any other device only joystick is set.
struct OpenDevice {
  SDL_Joystick* joystick = nullptr;
  SDL_GameController* controller = nullptr;  // set for a gamepad SDL knows the layout of
  std::string key;
};

// SDL writes the GUID as text and stops at sizeof text bytes, terminator included.
std::string guidOf(SDL_Joystick* joystick) {
  char text[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
  return text;
}

// A gamepad is read through SDL's controller mapping, so its axes and buttons come in SDL's
// standard order and fixed counts. Any other joystick gives as many axes and buttons as the device
// reports. A null name becomes an empty string.
DeviceReading readingOf(const OpenDevice& d) {
  DeviceReading r;
  r.key = d.key;
  r.gameController = d.controller != nullptr;
  if (d.controller) {
    const char* name = SDL_GameControllerName(d.controller);
    r.name = name ? name : "";
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
      r.axes.push_back(SDL_GameControllerGetAxis(d.controller, static_cast<SDL_GameControllerAxis>(a)));
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
      r.buttons.push_back(SDL_GameControllerGetButton(d.controller, static_cast<SDL_GameControllerButton>(b)) != 0);
  } else {
    const char* name = SDL_JoystickName(d.joystick);
    r.name = name ? name : "";
    for (int a = 0; a < SDL_JoystickNumAxes(d.joystick); ++a) r.axes.push_back(SDL_JoystickGetAxis(d.joystick, a));
    for (int b = 0; b < SDL_JoystickNumButtons(d.joystick); ++b)
      r.buttons.push_back(SDL_JoystickGetButton(d.joystick, b) != 0);
  }
  return r;
}

}  // namespace

struct SdlGameDevices::Impl {
  bool ready = false;
  std::map<SDL_JoystickID, OpenDevice> open;  // by SDL's instance id, in the order plugged in

  void openAt(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id means SDL has no device at that index. An id that is already open is skipped,
    // because a device found by the constructor's scan can arrive again as an added event at the
    // next poll.
    if (id < 0 || open.count(id)) return;
    OpenDevice d;
    if (SDL_IsGameController(deviceIndex)) {
      d.controller = SDL_GameControllerOpen(deviceIndex);
      // If the controller cannot be opened, joystick stays null and the return below stores
      // nothing.
      d.joystick = d.controller ? SDL_GameControllerGetJoystick(d.controller) : nullptr;
    } else {
      d.joystick = SDL_JoystickOpen(deviceIndex);
    }
    if (!d.joystick) return;
    // Two devices of one model are told apart by their order.
    const std::string guid = guidOf(d.joystick);
    int same = 1;
    // Counts the open devices whose key begins with this GUID and "#". With two such devices open,
    // same becomes 3 and the key ends in "#3".
    for (const auto& [other, device] : open) same += device.key.rfind(guid + "#", 0) == 0;
    d.key = guid + "#" + std::to_string(same);
    open.emplace(id, d);
  }

  // Closing the controller also closes its underlying joystick, so each device takes exactly one
  // of the two close calls.
  void close(SDL_JoystickID id) {
    const auto it = open.find(id);
    if (it == open.end()) return;
    if (it->second.controller)
      SDL_GameControllerClose(it->second.controller);
    else
      SDL_JoystickClose(it->second.joystick);
    open.erase(it);
  }
};

SdlGameDevices::SdlGameDevices() : impl_(std::make_unique<Impl>()) {
  // Ctrl+C must still end the program, and there is no SDL window whose focus would matter.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Lets joystick events and state arrive while no window of this program has input focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // Starting the game-controller subsystem also starts SDL's joystick subsystem. SDL_InitSubSystem
  // returns 0 on success.
  impl_->ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!impl_->ready) return;
  // Opens each device present now; later arrivals come through poll's events.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) impl_->openAt(i);
}

// close erases its entry, so the loop always takes the first remaining id until the map is empty.
// The subsystem is released after that, which also quits SDL if no other subsystem is still in
// use.
SdlGameDevices::~SdlGameDevices() {
  if (!impl_->ready) return;
  while (!impl_->open.empty()) impl_->close(impl_->open.begin()->first);
  releaseSdlSubsystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGameDevices::available() const { return impl_->ready; }

std::vector<DeviceReading> SdlGameDevices::poll() {
  if (!impl_->ready) return {};
  // Polling pumps the events, which also updates every joystick's values.
  SDL_Event event;
  // Events other than device added and removed are dropped here. On an added event, which holds a
  // device index; on a removed event, it holds an instance id, which matches the map's keys.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_JOYDEVICEADDED) impl_->openAt(event.jdevice.which);
    if (event.type == SDL_JOYDEVICEREMOVED) impl_->close(event.jdevice.which);
  }
  std::vector<DeviceReading> readings;
  for (const auto& [id, device] : impl_->open)
    if (SDL_JoystickGetAttached(device.joystick)) readings.push_back(readingOf(device));
  return readings;
}

}  // namespace pelvoro
