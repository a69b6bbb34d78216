// The core's colours as Qt colours.
#pragma once

#include <QColor>

#include "render/rgb.h"

namespace pelvoro {

inline QColor toQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

}  // namespace pelvoro
