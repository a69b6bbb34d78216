/*
 * Holds the queue in a fixed array kept in press order. push appends to it, and takeFirst removes
 * the earliest command of one kind.
 */
#include "run/press_queue.h"

#include <algorithm>

namespace pelvoro {

bool PressQueue::push(const DriverCommand& command) {
  if (size_ == commands_.size()) return false;
  commands_[size_++] = command;
  return true;
}

std::optional<DriverCommand> PressQueue::takeFirst(CommandKind kind) {
  const auto end = commands_.begin() + static_cast<std::ptrdiff_t>(size_);
  const auto found = std::find_if(commands_.begin(), end, [kind](const DriverCommand& c) { return c.kind == kind; });
  if (found == end) return std::nullopt;
  const DriverCommand command = *found;
  // The later entries shift down one slot, so the rest stays in press order; for example, taking
  // the steer from [speed, steer, speed] leaves [speed, speed].
  std::move(found + 1, end, found);
  --size_;
  return command;
}

}  // namespace pelvoro
