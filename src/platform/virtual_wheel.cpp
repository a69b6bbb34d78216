/*
 * Plugs an SDL virtual wheel into the joystick subsystem and keeps the opened joystick and its
 * instance id. setAxis and setButton act only while instance_ is non-negative. unplug detaches and
 * closes the wheel and sets instance_ to -1. The destructor unplugs the wheel and releases the
 * subsystem only when the constructor got as far as storing a joystick.
 */
#include "platform/virtual_wheel.h"

#include <SDL.h>

#include "platform/sdl_lifetime.h"
#include "run/device_controls.h"

namespace pelvoro {

namespace {

SDL_Joystick* joystickOf(void* handle) { return static_cast<SDL_Joystick*>(handle); }

}  // namespace

VirtualWheel::VirtualWheel() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  // The last argument is the number of hats, which is zero. A negative index means the attach
  // failed.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_WHEEL, kAxes, kButtons, 0);
  SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!joystick) {
    // Undoes whatever already succeeded, so a failed constructor leaves no virtual device and no
    // extra subsystem user.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    releaseSdlSubsystem(SDL_INIT_JOYSTICK);
    return;
  }
  joystick_ = joystick;
  instance_ = SDL_JoystickInstanceID(joystick);
  // Axes 1 and 2, the accelerator and the brake, start at kAxisMax.
  setAxis(1, kAxisMax);
  setAxis(2, kAxisMax);
  SDL_JoystickUpdate();  // in place before anyone reads the wheel
}

VirtualWheel::~VirtualWheel() {
  if (!joystick_) return;
  unplug();
  releaseSdlSubsystem(SDL_INIT_JOYSTICK);
}

bool VirtualWheel::pluggedIn() const { return instance_ >= 0; }

void VirtualWheel::setAxis(int axis, int value) {
  if (pluggedIn()) SDL_JoystickSetVirtualAxis(joystickOf(joystick_), axis, static_cast<Sint16>(value));
}

void VirtualWheel::setButton(int button, bool pressed) {
  if (pluggedIn()) SDL_JoystickSetVirtualButton(joystickOf(joystick_), button, pressed ? 1 : 0);
}

void VirtualWheel::unplug() {
  if (!pluggedIn()) return;
  // Detaching needs a device index rather than an instance id, so the index is found by searching
  // for the instance id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == instance_) SDL_JoystickDetachVirtual(i);
  SDL_JoystickClose(joystickOf(joystick_));
  instance_ = -1;
}

}  // namespace pelvoro
