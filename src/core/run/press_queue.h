// The steps waiting for the tick when every key press counts (逐次响应): a
// steering or speed step per press, applied by the tick at most one of each
// kind per tick and each kind in the order pressed. About a second of presses
// waits at most; a press beyond that is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "run/driver_commands.h"

namespace pelvoro {

inline constexpr std::size_t kPressQueueCapacity = 16;  // 16 ticks of 60 ms: about a second

class PressQueue {
 public:
  // False when the queue is full and the command was dropped.
  bool push(const DriverCommand& command);
  // Removes and returns the earliest waiting command of this kind.
  std::optional<DriverCommand> takeFirst(CommandKind kind);
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }

 private:
  std::array<DriverCommand, kPressQueueCapacity> commands_{};
  std::size_t size_ = 0;
};

}  // namespace pelvoro
