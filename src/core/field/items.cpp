/*
 * Answers questions about items and modes from two constant tables: kItemTraits, indexed by the
 * enum's value, and a small caption table for modes. Compile-time checks tie the row order and row
 * count to the enum, which traits() relies on when it indexes a row directly.
 */
#include "field/items.h"

#include <utility>

namespace pelvoro {

namespace {

// Row i must hold Item(i); otherwise traits() would return another item's row.
constexpr bool rowsInEnumOrder() {
  for (std::size_t i = 0; i < kItemTraits.size(); ++i)
    if (static_cast<std::size_t>(kItemTraits[i].item) != i) return false;
  return true;
}
static_assert(rowsInEnumOrder(), "kItemTraits row i must describe Item(i)");
// Ties the row count to the last enumerator.
static_assert(kItemTraits.size() == static_cast<std::size_t>(Item::场地公路调头) + 1, "one row per item");

// Built at compile time from the table, so allItems lists items in row order.
constexpr auto kItemOrder = [] {
  std::array<Item, kItemTraits.size()> order{};
  for (std::size_t i = 0; i < kItemTraits.size(); ++i) order[i] = kItemTraits[i].item;
  return order;
}();

constexpr std::array<std::pair<Mode, std::string_view>, 3> kModes{{
    {Mode::演示模式, "演示模式"},
    {Mode::练习模式, "练习模式"},
    {Mode::考试模式, "考试模式"},
}};

}  // namespace

std::string_view caption(Item item) { return traits(item).caption; }

std::string_view caption(Mode mode) {
  for (const auto& [m, text] : kModes)
    if (m == mode) return text;
  // A Mode not in the table yields an empty caption.
  return {};
}

std::optional<Item> itemFromCaption(std::string_view text) {
  for (const ItemTraits& t : kItemTraits)
    if (t.caption == text) return t.item;
  return std::nullopt;
}

std::optional<Mode> modeFromCaption(std::string_view text) {
  for (const auto& [m, c] : kModes)
    if (c == text) return m;
  return std::nullopt;
}

std::span<const Item> allItems() { return kItemOrder; }

bool hasMirroredLayout(Item item) { return traits(item).mirrored; }

std::string_view startSideSuffix(Item item, bool startToRightTicked) {
  // The suffix is added only when the option is ticked and the item has a mirrored ground.
  return startToRightTicked && hasMirroredLayout(item) ? "_右" : "";
}

bool hasGround(Item item) { return traits(item).hasGround; }

bool examinedFor(Item item, const VehicleParameters& vehicle) {
  const std::string_view classes = traits(item).examinedClasses;
  // An empty class list means every class is examined.
  return classes.empty() || vehicle.isInClassList(classes);
}

// The two entries are opposite: field mode enables the exam entry and disables the current scale
// entry.
FieldModeEntries 场地模式(bool fieldMode) { return {fieldMode, !fieldMode}; }

double speedStepKmh(Mode mode, Item item) {
  // Only the exam uses the item's own step, for example 20 km/h for the width gates; practice
  // always uses 2.
  return mode == Mode::考试模式 ? traits(item).examSpeedStepKmh : kPracticeSpeedStepKmh;
}

}  // namespace pelvoro
