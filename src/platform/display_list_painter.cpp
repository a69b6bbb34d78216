/*
 * Replays a display list onto a QPainter inside one pane's rectangle, translated to the pane's
 * top-left and clipped to it. Pen colour, width and style act as state: each such primitive
 * changes the one QPen and applies it again, so it holds for every following shape. Shapes are
 * drawn unfilled, except polygons, which are filled in the current pen colour.
 */
#include "platform/display_list_painter.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include <QPolygonF>

#include <cmath>

#include "model/geometry.h"
#include "platform/qt_colour.h"
#include "render/display_list.h"

namespace pelvoro {

namespace {

QPointF toQPoint(PixelPoint p) { return QPointF(p.x, p.y); }

// QPainter takes arc angles in whole sixteenths of a degree, anticlockwise on the screen.
int sixteenths(double radians) { return static_cast<int>(std::lround(radians * 180 / PI * 16)); }

}  // namespace

void playDisplayList(const DisplayList& list, QPainter& painter, const QRect& pane) {
  // save and restore bracket the translation, clip, pen and brush, so the caller gets its painter
  // state back.
  painter.save();
  painter.translate(pane.topLeft());
  const QRect local(0, 0, pane.width(), pane.height());
  painter.setClipRect(local);
  painter.setBrush(Qt::NoBrush);
  // Round ends make the one-pixel poles dots as wide as the pen.
  QPen pen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);

  for (const Primitive& p : list.primitives) {
    switch (p.kind) {
      case PrimitiveKind::background:
        painter.fillRect(local, toQColor(p.colour));
        break;
      case PrimitiveKind::penColour: {
        QColor colour = toQColor(p.colour);
        // toQColor gives an opaque colour; the primitive's own alpha is laid on afterwards.
        colour.setAlpha(p.alpha);
        pen.setColor(colour);
        painter.setPen(pen);
        break;
      }
      case PrimitiveKind::penWidth:
        pen.setWidth(p.width);
        painter.setPen(pen);
        break;
      case PrimitiveKind::penStyle:
        pen.setStyle(p.style == PenStyle::dashDot ? Qt::DashDotLine
                     : p.style == PenStyle::dash  ? Qt::DashLine
                                                  : Qt::SolidLine);
        painter.setPen(pen);
        break;
      case PrimitiveKind::line:
        painter.drawLine(toQPoint(p.a), toQPoint(p.b));
        break;
      case PrimitiveKind::rectangle:
        // normalized accepts the two corners in either order.
        painter.drawRect(QRectF(toQPoint(p.a), toQPoint(p.b)).normalized());
        break;
      case PrimitiveKind::circle:
        painter.drawEllipse(toQPoint(p.a), p.radius, p.radius);
        break;
      case PrimitiveKind::polygon: {
        QPolygonF corners;
        // A polygon's corners are pointCount entries of the list's shared points, starting at
        // firstPoint.
        for (std::uint32_t i = 0; i < p.pointCount; ++i) corners << toQPoint(list.points[p.firstPoint + i]);
        // The fill brush is set for this shape only and removed straight after, so later
        // rectangles and circles stay unfilled.
        painter.setBrush(pen.color());
        painter.drawPolygon(corners);
        painter.setBrush(Qt::NoBrush);
        break;
      }
      case PrimitiveKind::arc: {
        // Anticlockwise from start to end, through 0 when end < start; within one turn.
        double span = std::fmod(static_cast<double>(p.endAngle) - p.startAngle, TWO_PI);
        if (span < 0) span += TWO_PI;
        // The arc's bounding box is the square around the circle of that radius centred at a.
        const QRectF box(p.a.x - p.radius, p.a.y - p.radius, 2 * p.radius, 2 * p.radius);
        painter.drawArc(box, sixteenths(std::fmod(p.startAngle, TWO_PI)), sixteenths(span));
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace pelvoro
