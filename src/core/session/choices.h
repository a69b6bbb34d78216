// The choices made from the menus while idle, and the states they carry along.
#pragma once

#include <string>
#include <string_view>

#include "demo/demo_file.h"
#include "session/session.h"

namespace pelvoro {

inline constexpr double kStartScale = 30;         // the idle scale, which Return puts back
inline constexpr double kFreePracticeScale = 10;  // free practice starts at this scale

// The choices of one run, as the menus make them.
struct RunChoices {
  const VehiclePreset* vehicle = nullptr;
  Item item = Item::桩考;
  Mode mode = Mode::考试模式;
  bool startToRight = false;  // ticked; it counts only for an item with a mirrored ground
  KeyMode keyMode = KeyMode::经典;
};

// The session after start-up and these choices made in the menus, in the
// window's order: vehicle, item, start side, mode. Demonstration mode is taken
// to have its file at hand. Every run of the tools and tests starts from here.
Session sessionWith(const RunChoices& choices);

// 车型附加's decisions: the model in force and a fresh picture flag. The
// caller loads the photo (setting pictureMissing on failure), then calls
// updateDemoAvailability.
void chooseVehicle(Session& s, const VehiclePreset& vehicle);

// 项目附加's decisions: the item in force, the start-side entry and, for free
// practice, the practice mode and scale 10. Then updateDemoAvailability.
void chooseItem(Session& s, Item item);

// A mode entry: the trace-line, status-bar, demonstration-outline and route-hint
// entries are enabled only in practice.
void chooseMode(Session& s, Mode mode);

// 按键方式: 经典 or 逐次响应, for the keys pressed from now on.
void chooseKeyMode(Session& s, KeyMode mode);

// Inverts the tick of an option entry (mnu起步向右, mnu音效, the trace lines, mnu状态栏,
// mnu示范对照, mnu路线提示).
void toggleOption(Session& s, MenuId option);

// Enables the demonstration mode where a file exists; otherwise falls back from
// it to practice and disables it.
void updateDemoAvailability(Session& s, bool demoFileExists);

// The status line's notice when a choice other than a mode entry changed the
// mode in force from `before` (free practice, or no demonstration for the new
// choices); "" when the mode is still `before`.
std::string modeChangeNotice(Mode before, const Selection& now);

void chooseSplit(Session& s, MenuId split);

void increaseScale(Session& s);  // 比例加10
void decreaseScale(Session& s);  // 比例减10

// The preview picture's key: the item caption, with "_右" when the start side
// entry is ticked and enabled.
std::string previewKey(const Selection& sel);

// The demonstration file the choices in force read and write.
DemoChoice demoChoice(const Selection& sel);

std::string_view startCaption(Mode mode);     // "开始考试(&S)..." ...
std::string scaleCaption(double currentScale);  // "当前比例 30"

}  // namespace pelvoro
