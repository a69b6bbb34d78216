// The exam items and the run modes, named by their menu captions. An item is
// one row of traits here plus its inputs and layout (field/), its judge
// (judging/) and its drawing (render/); each of those switches over Item
// without a default, so the compiler names every place a new item must fill.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "model/catalogue.h"

namespace pelvoro {

enum class Item {
  自由练习,
  桩考,
  倒车入库,
  坡道定点停车和起步,
  侧方停车,
  通过单边桥,
  曲线行驶,
  直角转弯,
  限速通过限宽门,
  通过连续障碍,
  场地公路调头,
};

enum class Mode { 演示模式, 练习模式, 考试模式 };

// The starts from standstill that begin a new move, for the items judged move by move.
enum class CountedStarts { none, forward, forwardAndReverse };

struct ItemTraits {
  Item item;
  std::string_view caption;      // the menu caption; demonstration files and previews are named by it
  std::string_view slug;         // ASCII name of the item's scripted drives and test cases
  bool hasGround;                // free practice has none, so no exam either
  bool mirrored;                 // a mirrored ground for "起步向右"
  CountedStarts countedStarts;   // which W or S at standstill advance judgeStage
  double examSpeedStepKmh;       // speed gained per W press in the exam, km/h
  std::string_view examinedClasses;  // the licence classes examined on it, as a class list; "" for every class
};

inline constexpr double kPracticeSpeedStepKmh = 2;

// Free practice first, then in menu order; row i describes Item(i).
// clang-format off
inline constexpr std::array kItemTraits{
  //         item                      caption               slug                hasGround mirrored countedStarts                       exam km/h examined
  ItemTraits{Item::自由练习,           "自由练习",           "free_practice",    false,    false,   CountedStarts::none,              2,  ""},
  ItemTraits{Item::桩考,               "桩考",               "pole_test",        true,     false,   CountedStarts::forwardAndReverse, 2,  ""},
  // Its steps are judged from the moves themselves, so no start is counted.
  ItemTraits{Item::倒车入库,           "倒车入库",           "reverse_garage",   true,     true,    CountedStarts::none,              2,  classes::small},
  ItemTraits{Item::坡道定点停车和起步, "坡道定点停车和起步", "hill_start",       true,     false,   CountedStarts::none,              2,  ""},
  ItemTraits{Item::侧方停车,           "侧方停车",           "side_parking",     true,     false,   CountedStarts::forwardAndReverse, 2,  ""},
  ItemTraits{Item::通过单边桥,         "通过单边桥",         "bridge",           true,     true,    CountedStarts::none,              2,  ""},
  ItemTraits{Item::曲线行驶,           "曲线行驶",           "curve",            true,     false,   CountedStarts::none,              2,  ""},
  ItemTraits{Item::直角转弯,           "直角转弯",           "right_angle_turn", true,     true,    CountedStarts::none,              2,  ""},
  // The gates are driven at the 20 km/h limit, reached with one press.
  ItemTraits{Item::限速通过限宽门,     "限速通过限宽门",     "width_gates",      true,     false,   CountedStarts::forward,           20, ""},
  ItemTraits{Item::通过连续障碍,       "通过连续障碍",       "obstacles",        true,     true,    CountedStarts::none,              2,  ""},
  ItemTraits{Item::场地公路调头,       "场地公路调头",       "u_turn",           true,     false,   CountedStarts::forwardAndReverse, 2,  ""},
};
// clang-format on

constexpr const ItemTraits& traits(Item item) { return kItemTraits[static_cast<std::size_t>(item)]; }

std::string_view caption(Item item);
std::string_view caption(Mode mode);
std::optional<Item> itemFromCaption(std::string_view caption);
std::optional<Mode> modeFromCaption(std::string_view caption);
// Every item, free practice first, then in menu order.
std::span<const Item> allItems();

bool hasMirroredLayout(Item item);
// "_右" when the start-to-the-right option applies to the item, else "".
std::string_view startSideSuffix(Item item, bool startToRightTicked);
bool hasGround(Item item);

// Whether the exam examines the vehicle's licence class on the item. Every
// model may practise every item, in practice and in exam mode alike.
bool examinedFor(Item item, const VehicleParameters& vehicle);

// 场地模式: which of the two entries that depend on having a ground are enabled.
struct FieldModeEntries {
  bool examModeEnabled;     // mnu考试模式
  bool currentScaleEnabled; // mnu当前比例
};
FieldModeEntries 场地模式(bool fieldMode);

// Speed gained per W press, km/h.
double speedStepKmh(Mode mode, Item item);

}  // namespace pelvoro
