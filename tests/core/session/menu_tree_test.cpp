/*
 * Checks the static menu table from menuTree against the layout the program expects. It verifies
 * the order of each menu's children, that vehicle and item entries agree with the vehicle
 * catalogue and the item list, and that shortcuts and parent links are consistent. childCaptions
 * reduces one level of the table to its captions so a whole menu can be compared in one
 * expectation. The other tests walk the table in its stored order and look entries up through
 * menuEntry and menuWithCaption.
 */
#include "session/menu_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/items.h"
#include "model/catalogue.h"

namespace pelvoro {
namespace {

// Collects, in table order, the captions of the entries whose parent equals the given one; nullopt
// selects the top-level menus. Separators become "-" so their position is checked without
// depending on their caption text.
std::vector<std::string> childCaptions(std::optional<MenuId> parent) {
  std::vector<std::string> out;
  for (const MenuEntry& e : menuTree())
    if (e.parent == parent) out.emplace_back(e.role == MenuRole::Separator ? "-" : e.caption);
  return out;
}

TEST(MenuTree, MenusAndEntriesStandInOrder) {
  // Captions keep their "&" access-key markers, so a changed access key fails these comparisons as
  // well.
  EXPECT_EQ(childCaptions(std::nullopt), (std::vector<std::string>{"程序(&P)", "车型(&C)", "项目(&X)", "模式(&M)",
                                                                    "视图(&V)", "设置(&S)", "帮助(&H)"}));
  EXPECT_EQ(childCaptions(MenuId::mnu程序), (std::vector<std::string>{"开始(&S)", "-", "返回(&R)", "退出(&E)"}));
  EXPECT_EQ(childCaptions(MenuId::mnu车型),
            (std::vector<std::string>{"友情客串", "-", "小型汽车", "低速载货汽车", "中型客车", "城市公交车", "大型货车",
                                      "大型客车", "牵引车"}));
  EXPECT_EQ(childCaptions(MenuId::mnu小型汽车),
            (std::vector<std::string>{"北京吉普", "起亚千里马", "雪铁龙富康", "一汽捷达", "上海普桑", "东南菱帅",
                                      "江铃宝典", "猎豹飞腾", "悍马H1"}));
  EXPECT_EQ(childCaptions(MenuId::mnu项目),
            (std::vector<std::string>{"自由练习", "-", "桩考", "倒车入库", "坡道定点停车和起步", "侧方停车", "通过单边桥", "曲线行驶",
                                      "直角转弯", "限速通过限宽门", "通过连续障碍", "起伏路行驶", "百米加减档",
                                      "场地公路调头"}));
  EXPECT_EQ(childCaptions(MenuId::mnu设置),
            (std::vector<std::string>{"起步向右(&R)", "音效(&M)", "按键方式(&K)", "输入设备(&I)...", "-",
                                      "车身轨迹线(&B)", "前轮轨迹线(&Q)", "后轮轨迹线(&H)", "示范对照(&O)",
                                      "路线提示(&L)", "-", "当前比例", "自定义颜色(&C)..."}));
  EXPECT_EQ(childCaptions(MenuId::mnu按键方式), (std::vector<std::string>{"经典", "逐次响应"}));
  EXPECT_EQ(childCaptions(MenuId::mnu帮助), (std::vector<std::string>{"帮助主题(&H)", "-", "关于 Pelvoro(&A)..."}));
}

TEST(MenuTree, EveryVehicleEntryIsAModelOfItsClassAndEachModelHasOne) {
  int vehicles = 0;
  for (const MenuEntry& e : menuTree()) {
    if (e.role != MenuRole::Vehicle) continue;
    SCOPED_TRACE(std::string(e.caption));
    ++vehicles;
    // ASSERT returns from the whole test body, so a vehicle caption with no preset stops the test
    // before preset or the parent is dereferenced below.
    const VehiclePreset* preset = findVehiclePreset(e.caption);
    ASSERT_NE(preset, nullptr);
    // The class submenus are named by class; the guest entry sits apart.
    if (e.parent != MenuId::mnu友情客串) {
      // e.parent is dereferenced unchecked, so every vehicle entry is expected to sit under some
      // submenu.
      EXPECT_EQ(menuEntry(*e.parent).caption, preset->licenceClass);
    }
  }
  // The count ties the vehicle entries to the catalogue size, so an extra or dropped model entry
  // shows up here even when every lookup above succeeded.
  EXPECT_EQ(vehicles, static_cast<int>(vehicleCatalogue().size()));
}

TEST(MenuTree, ItemEntriesWithoutAGroundAreDisabledAndTheOthersNameAnItem) {
  for (const MenuEntry& e : menuTree()) {
    if (e.role != MenuRole::Item) continue;
    SCOPED_TRACE(std::string(e.caption));
    // An item entry is enabled in the design exactly when its caption parses to an Item, so
    // captions with no ground behind them stay disabled.
    EXPECT_EQ(itemFromCaption(e.caption).has_value(), e.designEnabled);
  }
  // The reverse direction: every Item has a menu entry with its caption.
  for (Item item : allItems()) {
    EXPECT_TRUE(menuWithCaption(MenuRole::Item, caption(item)).has_value());
  }
}

TEST(MenuTree, ShortcutsAreUniqueAndParentsComeFirst) {
  std::set<std::string_view> shortcuts;
  std::set<MenuId> seen;
  for (const MenuEntry& e : menuTree()) {
    // An empty shortcut means none; only non-empty ones must be unique, and set::insert reports
    // false on a repeat.
    if (!e.shortcut.empty()) {
      EXPECT_TRUE(shortcuts.insert(e.shortcut).second) << e.shortcut;
    }
    // seen holds only the ids already passed, so this fails when a child is listed before its
    // parent; the parent must also be a submenu.
    if (e.parent) {
      EXPECT_TRUE(seen.count(*e.parent)) << e.caption;
      EXPECT_EQ(menuEntry(*e.parent).role, MenuRole::Submenu) << e.caption;
    }
    seen.insert(e.id);
  }
  EXPECT_EQ(menuEntry(MenuId::mnu开始).shortcut, "Ctrl+S");
  EXPECT_EQ(menuEntry(MenuId::mnu比例加10).shortcut, "F12");
  EXPECT_FALSE(menuEntry(MenuId::mnu返回).designVisible);
  EXPECT_FALSE(menuEntry(MenuId::mnu牵引车).designEnabled);
}

}  // namespace
}  // namespace pelvoro
