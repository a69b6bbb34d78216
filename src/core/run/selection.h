// The choices in force: vehicle, item, mode and the options the run reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "field/items.h"

namespace pelvoro {

struct VehiclePreset;

// A menu option: ticked by the user, enabled by the mode. It counts only when both.
struct MenuOption {
  bool checked = false;
  bool enabled = false;
  bool on() const { return checked && enabled; }
};

// How key presses reach the vehicle. 经典: a steering or speed step is taken
// at once, at most one of each per tick, and a second press within the tick is
// lost. 逐次响应: every step press waits in the run's queue and the tick takes
// one of each kind per tick, in the order pressed.
enum class KeyMode : std::uint8_t { 经典, 逐次响应 };

std::string_view caption(KeyMode mode);
std::optional<KeyMode> keyModeFromCaption(std::string_view caption);

struct Selection {
  const VehiclePreset* vehicle = nullptr;  // currentVehicleMenu
  Item item = Item::桩考;                  // currentItemMenu
  Mode mode = Mode::考试模式;              // currentModeMenu
  MenuOption startToRight;                 // mnu起步向右
  bool sound = true;                       // mnu音效
  MenuOption bodyTraceLine;                // mnu车身轨迹线
  MenuOption frontWheelTraceLine;          // mnu前轮轨迹线
  MenuOption rearWheelTraceLine;           // mnu后轮轨迹线
  MenuOption statusBar;                    // mnu状态栏
  KeyMode keyMode = KeyMode::经典;          // mnu按键方式
  MenuOption demoOutline;                  // mnu示范对照: the demonstration's body beside the run (practice)
  MenuOption routeHints;                   // mnu路线提示: the item's steps and the places to act (practice)

  std::string_view vehicleCaption() const;
  // "_右" when the start-to-the-right option is ticked and the item has a mirrored ground.
  std::string_view startSide() const { return startSideSuffix(item, startToRight.checked); }
};

}  // namespace pelvoro
