/*
 * Converts key modes to and from their menu captions, and gives the chosen vehicle's caption.
 */
#include "run/selection.h"

#include "model/catalogue.h"

namespace pelvoro {

std::string_view caption(KeyMode mode) { return mode == KeyMode::经典 ? "经典" : "逐次响应"; }

std::optional<KeyMode> keyModeFromCaption(std::string_view text) {
  for (KeyMode mode : {KeyMode::经典, KeyMode::逐次响应})
    if (caption(mode) == text) return mode;
  return std::nullopt;
}

// With no vehicle chosen, the caption is empty.
std::string_view Selection::vehicleCaption() const { return vehicle ? vehicle->caption : std::string_view{}; }

}  // namespace pelvoro
