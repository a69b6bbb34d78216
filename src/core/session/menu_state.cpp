/*
 * Computes each menu entry's caption, tick, enabled and visible flags from the session on demand,
 * starting from the entry's design values in the table. Vehicle, item, split and key-mode entries
 * get their tick from the selection and return at once; mode entries then go on to the rules for
 * their own id. menuEntryUsable walks from an entry up through its parents, and each one on the
 * way must be enabled and visible.
 */
#include "session/menu_state.h"

#include "session/choices.h"

namespace pelvoro {

namespace {

// Both flags are copied, so an option ticked in practice shows ticked but greyed in other modes.
void mirror(MenuEntryState& st, const MenuOption& o) {
  st.checked = o.checked;
  st.enabled = o.enabled;
}

}  // namespace

MenuEntryState menuEntryState(const Session& s, MenuId id) {
  const MenuEntry& entry = menuEntry(id);
  const Selection& sel = s.sim.selection;
  const bool idle = isIdle(s);
  MenuEntryState st{std::string(entry.caption), false, entry.designEnabled, entry.designVisible};

  switch (entry.role) {
    case MenuRole::Vehicle: st.checked = sel.vehicleCaption() == entry.caption; return st;
    case MenuRole::Item: st.checked = caption(sel.item) == entry.caption; return st;
    case MenuRole::Split: st.checked = s.checkedSplitMenu == id; return st;
    // This case breaks instead of returning, so 演示模式 and 考试模式 also get the enable rules below.
    case MenuRole::Mode: st.checked = caption(sel.mode) == entry.caption; break;
    case MenuRole::KeyMode: st.checked = caption(sel.keyMode) == entry.caption; return st;
    default: break;
  }

  switch (id) {
    // The start caption follows the mode. 开始 and 退出 show only while idle, and 返回 shows only during
    // a run.
    case MenuId::mnu开始: st.caption = std::string(startCaption(sel.mode)); st.visible = idle; break;
    case MenuId::mnu分隔线1:
    case MenuId::mnu退出: st.visible = idle; break;
    case MenuId::mnu返回: st.visible = !idle; break;
    case MenuId::mnu车型:
    case MenuId::mnu项目:
    case MenuId::mnu模式:
    case MenuId::mnu视图:
    case MenuId::mnu输入设备: st.enabled = idle; break;
    case MenuId::mnu演示模式: st.enabled = s.demoModeEnabled; break;
    // The exam entry is enabled only for items that have a ground.
    case MenuId::mnu考试模式: st.enabled = hasGround(sel.item); break;
    case MenuId::mnu状态栏: mirror(st, sel.statusBar); break;
    // The start side can be changed only while idle, and only for an item whose ground is
    // mirrored.
    case MenuId::mnu起步向右: st.checked = sel.startToRight.checked; st.enabled = idle && sel.startToRight.enabled; break;
    case MenuId::mnu音效: st.checked = sel.sound; break;
    case MenuId::mnu车身轨迹线: mirror(st, sel.bodyTraceLine); break;
    case MenuId::mnu前轮轨迹线: mirror(st, sel.frontWheelTraceLine); break;
    case MenuId::mnu后轮轨迹线: mirror(st, sel.rearWheelTraceLine); break;
    case MenuId::mnu示范对照: mirror(st, sel.demoOutline); break;
    case MenuId::mnu路线提示: mirror(st, sel.routeHints); break;
    case MenuId::mnu当前比例:
      st.caption = scaleCaption(s.sim.view.currentScale);
      // The scale submenu is open only to free practice while idle, so its two steps become
      // unusable through their parent.
      st.enabled = idle && sel.item == Item::自由练习;
      break;
    case MenuId::mnu比例减10: st.enabled = s.scaleDownEnabled; break;
    default: break;
  }
  return st;
}

bool menuEntryUsable(const Session& s, MenuId id) {
  // The walk stops at a top-level entry, whose parent is empty. For example, 比例减10 also needs 当前比例
  // and then 设置 to be enabled and visible.
  for (std::optional<MenuId> e = id; e; e = menuEntry(*e).parent) {
    const MenuEntryState st = menuEntryState(s, *e);
    if (!st.enabled || !st.visible) return false;
  }
  return true;
}

}  // namespace pelvoro
