// A wheel that exists only inside this process (SDL's virtual joystick): the
// wheel, the accelerator and the brake as axes 0, 1 and 2, the pedals resting
// at the top of their range as most real pedals do, and four buttons. The
// window tests drive with it, and so does the developers' switch
// PELVORO_TEST_WHEEL (scripted_wheel.h) on a machine without a wheel.
#pragma once

namespace pelvoro {

class VirtualWheel {
 public:
  static constexpr int kAxes = 3;
  static constexpr int kButtons = 4;

  VirtualWheel();   // plugs it in; devices polled from now on find it
  ~VirtualWheel();  // unplugs it
  VirtualWheel(const VirtualWheel&) = delete;
  VirtualWheel& operator=(const VirtualWheel&) = delete;

  bool pluggedIn() const;
  void setAxis(int axis, int value);  // kAxisMin .. kAxisMax
  void setButton(int button, bool pressed);
  void unplug();

 private:
  int instance_ = -1;  // SDL's instance id while plugged in
  void* joystick_ = nullptr;
};

}  // namespace pelvoro
