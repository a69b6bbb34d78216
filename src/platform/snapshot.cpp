/*
 * Paints drawn frames into Qt images. frameSnapshot puts the close-up display list on the left and
 * the ground display list on the right, kSplitterWidth pixels apart, on the window's background
 * colour. It refuses any size above the pixel limit. itemPreviews builds a throwaway session for
 * each item and start side and lets Start set up the ground and pose. It then draws the ground
 * pane at the idle preview size and keys each image by the item's caption plus its start-side
 * suffix.
 */
#include "platform/snapshot.h"

#include <QPainter>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/display_list_painter.h"
#include "render/field_drawing.h"
#include "render/vehicle_drawing.h"
#include "run/start.h"
#include "session/choices.h"
#include "session/run_control.h"
#include "view/scales.h"

namespace pelvoro {

namespace {

// Splitter bar and anything between the panes.
const QColor kWindowColour(240, 240, 240);

constexpr std::string_view kPreviewVehicle = "东南菱帅";

// The item's ground and start pose as Start prepares them, on a ground pane of
// the preview's size beside a close-up of the idle 3 : 1 split.
Simulation previewSimulation(Item item, bool startToRight) {
  // Items with a ground use the exam mode and the rest use the practice mode. Either way the
  // session is built only to obtain a prepared Simulation.
  const Mode mode = hasGround(item) ? Mode::考试模式 : Mode::练习模式;
  Session session = sessionWith({findVehiclePreset(kPreviewVehicle), item, mode, startToRight});
  beginStart(session);
  Simulation& sim = session.sim;
  StartEnvironment env;
  // The close-up pane is three preview widths wide, which gives the 3 : 1 split next to a ground
  // pane one preview width wide.
  env.vehPaneWidth = 3 * kItemPreviewSize.width();
  env.vehPaneHeight = kItemPreviewSize.height();
  env.groundPaneWidth = kItemPreviewSize.width();
  env.groundPaneHeight = kItemPreviewSize.height();
  // Only items with a ground go through startRun. The others only need their panes sized so that
  // the boundary can be drawn.
  if (hasGround(item)) startRun(sim, env);
  else setPaneSizes(sim.view, env.vehPaneWidth, env.vehPaneHeight, env.groundPaneWidth, env.groundPaneHeight);
  return sim;
}

QSize snapshotSize(QSize closeUp, QSize ground) {
  // For example, a 600×400 close-up and a 200×414 ground give 600 + 2 + 200 = 802 pixels wide and
  // 414 high.
  return {closeUp.width() + kSplitterWidth + ground.width(), std::max(closeUp.height(), ground.height())};
}

QImage paneImage(const DisplayList& list, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kWindowColour);
  QPainter painter(&image);
  playDisplayList(list, painter, QRect(QPoint(0, 0), size));
  return image;
}

}  // namespace

long long snapshotPixels(QSize closeUp, QSize ground) {
  const QSize size = snapshotSize(closeUp, ground);
  // Widens to long long before multiplying, so that large pane sizes cannot overflow int.
  return static_cast<long long>(size.width()) * size.height();
}

QImage frameSnapshot(const Frame& frame, QSize closeUp, QSize ground) {
  // Saving the null image returned here fails, so saveFrameSnapshot then returns false.
  if (snapshotPixels(closeUp, ground) > kLargestSnapshotPixels) return {};
  QImage image(snapshotSize(closeUp, ground), QImage::Format_RGB32);
  image.fill(kWindowColour);
  QPainter painter(&image);
  playDisplayList(frame.closeUp, painter, QRect(QPoint(0, 0), closeUp));
  playDisplayList(frame.ground, painter, QRect(QPoint(closeUp.width() + kSplitterWidth, 0), ground));
  return image;
}

bool saveFrameSnapshot(const Frame& frame, QSize closeUp, QSize ground, const QString& path) {
  return frameSnapshot(frame, closeUp, ground).save(path, "PNG");
}

QMap<QString, QImage> itemPreviews() {
  const FrameSettings settings;  // default colours
  QMap<QString, QImage> previews;
  for (const Item item : allItems()) {
    for (const bool right : {false, true}) {
      // The right-hand start is made only for items with a mirrored layout; every item gets its
      // left-hand start.
      if (right && !hasMirroredLayout(item)) continue;
      const Simulation sim = previewSimulation(item, right);
      Frame frame;
      // Items with a ground are drawn with the vehicle at its start pose, using 画车辆's frame. The
      // others get only the boundary, drawn into an empty frame.
      if (hasGround(item)) {
        frame = 画车辆(sim, settings);
      } else {
        画边界(frame, sim, settings.colours, lineWidths(settings));
      }
      const std::string key = std::string(caption(item)) + std::string(startSideSuffix(item, right));
      // Only the ground pane is kept; the close-up drawn for the preview is discarded.
      previews.insert(QString::fromStdString(key), paneImage(frame.ground, kItemPreviewSize));
    }
  }
  return previews;
}

}  // namespace pelvoro
