/*
 * Applies the choices made from the menus while idle to a Session. Each choice keeps the flags
 * that depend on it in step: the start-side entry follows the item, and the practice-only entries
 * follow the mode. newSession builds the start-up state, and sessionWith replays a run's choices
 * on top of it in the window's order. The remaining functions derive captions, notices, the
 * preview key and the demonstration file choice from the selection.
 */
#include "session/choices.h"

#include <cmath>

namespace pelvoro {

namespace {

// Stepping down from 30 goes 30, 20, 10; at 10 the down step is disabled. Stepping up from 10
// reaches 20, which is above the limit, and enables it again.
constexpr double kScaleStep = 10;
// Below this the scale would reach 0 or less with one more step down.
constexpr double kScaleDownLimit = 18;

// Maps the id of an entry backed by a MenuOption to its field; any other id gives nullptr, which
// toggleOption ignores.
MenuOption* option(Selection& sel, MenuId id) {
  switch (id) {
    case MenuId::mnu起步向右: return &sel.startToRight;
    case MenuId::mnu车身轨迹线: return &sel.bodyTraceLine;
    case MenuId::mnu前轮轨迹线: return &sel.frontWheelTraceLine;
    case MenuId::mnu后轮轨迹线: return &sel.rearWheelTraceLine;
    case MenuId::mnu状态栏: return &sel.statusBar;
    case MenuId::mnu示范对照: return &sel.demoOutline;
    case MenuId::mnu路线提示: return &sel.routeHints;
    default: return nullptr;
  }
}

}  // namespace

Session newSession() {
  Session s;
  s.sim.selection.vehicle = findVehiclePreset("东南菱帅");
  // The item comes before the mode, and the scale is set last, so the start-up scale holds
  // whatever the item chose.
  chooseItem(s, Item::桩考);
  chooseMode(s, Mode::考试模式);
  chooseSplit(s, MenuId::mnu左大右小);
  s.sim.view.currentScale = kStartScale;
  return s;
}

Session sessionWith(const RunChoices& c) {
  Session s = newSession();
  chooseVehicle(s, *c.vehicle);
  chooseItem(s, c.item);
  // The start side is ticked after the item, which decides whether it is enabled.
  // updateDemoAvailability runs before chooseMode, so a demonstration mode finds its entry enabled
  // and is not sent back to practice.
  if (c.startToRight) toggleOption(s, MenuId::mnu起步向右);
  updateDemoAvailability(s, c.mode == Mode::演示模式);
  chooseMode(s, c.mode);
  chooseKeyMode(s, c.keyMode);
  return s;
}

void chooseVehicle(Session& s, const VehiclePreset& vehicle) {
  // The picture flag is cleared for the new vehicle's photo load to set.
  s.pictureMissing = 0;
  s.sim.selection.vehicle = &vehicle;
}

void chooseItem(Session& s, Item item) {
  Selection& sel = s.sim.selection;
  sel.item = item;
  // Only the enabled flag follows the item; the tick is kept, so it comes back when an item with a
  // mirrored layout is chosen again.
  sel.startToRight.enabled = hasMirroredLayout(item);
  if (item == Item::自由练习) {
    chooseMode(s, Mode::练习模式);
    s.sim.view.currentScale = kFreePracticeScale;
  }
}

void chooseMode(Session& s, Mode mode) {
  Selection& sel = s.sim.selection;
  sel.mode = mode;
  const bool practice = mode == Mode::练习模式;
  // Only enabled changes here; ticks made in practice stay in place and count again on return to
  // practice.
  for (MenuOption* o : {&sel.bodyTraceLine, &sel.frontWheelTraceLine, &sel.rearWheelTraceLine, &sel.statusBar,
                        &sel.demoOutline, &sel.routeHints})
    o->enabled = practice;
}

void chooseKeyMode(Session& s, KeyMode mode) { s.sim.selection.keyMode = mode; }

void toggleOption(Session& s, MenuId id) {
  Selection& sel = s.sim.selection;
  // Sound is a plain bool rather than a MenuOption, so its entry is never disabled and is handled
  // separately.
  if (id == MenuId::mnu音效) {
    sel.sound = !sel.sound;
  } else if (MenuOption* o = option(sel, id)) {
    o->checked = !o->checked;
  }
}

void updateDemoAvailability(Session& s, bool demoFileExists) {
  s.demoModeEnabled = demoFileExists;
  // The fallback is a full switch to practice, so the practice entries are usable.
  if (!demoFileExists && s.sim.selection.mode == Mode::演示模式) chooseMode(s, Mode::练习模式);
}

std::string modeChangeNotice(Mode before, const Selection& now) {
  // The mode captions are compared by mode value, so an unchanged mode gives "" even if other
  // choices changed.
  if (now.mode == before) return "";
  const std::string mode(caption(now.mode));
  if (now.item == Item::自由练习) return "自由练习只有练习模式，已改为" + mode + "!";
  std::string choice = std::string(now.vehicleCaption()) + "的" + std::string(caption(now.item));
  // startSide is non-empty only for a ticked start side on an item with a mirrored ground, so the
  // note appears only then.
  if (!now.startSide().empty()) choice += "（起步向右）";
  return choice + "没有演示，已改为" + mode + "!";
}

void chooseSplit(Session& s, MenuId split) {
  s.checkedSplitMenu = split;
  // 左小右大 gives 0.25 and 左右等宽 gives 0.5; any other id, including 左大右小, gives 0.75.
  s.splitRatio = split == MenuId::mnu左小右大 ? 0.25 : split == MenuId::mnu左右等宽 ? 0.5 : 0.75;
}

void increaseScale(Session& s) {
  double& scale = s.sim.view.currentScale;
  scale += kScaleStep;
  if (scale > kScaleDownLimit) s.scaleDownEnabled = true;
}

void decreaseScale(Session& s) {
  double& scale = s.sim.view.currentScale;
  // At 18 or below, the step is refused, so the scale never drops to 0 or below.
  if (!(scale > kScaleDownLimit)) return;
  scale -= kScaleStep;
  if (scale < kScaleDownLimit) s.scaleDownEnabled = false;
}

std::string previewKey(const Selection& sel) {
  // Both flags are needed here, while demoChoice goes through startSide instead.
  const bool right = sel.startToRight.checked && sel.startToRight.enabled;
  return std::string(caption(sel.item)) + (right ? "_右" : "");
}

DemoChoice demoChoice(const Selection& sel) { return {sel.vehicleCaption(), caption(sel.item), sel.startSide()}; }

std::string_view startCaption(Mode mode) {
  switch (mode) {
    case Mode::演示模式: return "开始演示(&S)...";
    case Mode::练习模式: return "开始练习(&S)...";
    case Mode::考试模式: break;
  }
  return "开始考试(&S)...";
}

std::string scaleCaption(double currentScale) {
  // The scale is rounded to a whole number, so 30.0 shows as "当前比例 30".
  return "当前比例 " + std::to_string(std::lround(currentScale));
}

}  // namespace pelvoro
