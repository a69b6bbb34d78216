// A fault shown where it happened: the part of the vehicle and the element of
// the ground marked in red over a frame, and the line of text that says when,
// where and by how much.
#pragma once

#include <string>

#include "judging/fault.h"
#include "render/frame.h"

namespace pelvoro {

struct Simulation;

inline constexpr Rgb kMarkColour{255, 0, 0};

// Marks the fault's place in both panes, over what is drawn already. The
// vehicle part: a corner as a filled square on it, an edge as a thick line
// along it, a wheel as its tyres filled, the body as a whole outlined thick.
// The ground element, thick: a line or the ground's edge along it, a point or
// a pole ringed, a disc's rim, a bend's edge, a bridge's outline, a gate
// between its posts with the posts ringed. A record without a part or an
// element marks nothing of it.
void drawFaultMarks(Frame& frame, const Simulation& sim, const Fault& fault, const LineWidths& widths);

// The run clock as minutes, seconds and tenths: "00:48.2"; the minutes go on past 59.
std::string runClockText(double seconds);

// When, where and by how much, for a run clock of `seconds`: the time, the
// part's name, what it did to the element ("越线" over a line or a bend's edge,
// "压线角" on a point, "碰杆" on a pole, "压第2圆饼" on a disc, "偏出第1座桥"
// off a bridge, "偏出第2条门" beside a gate, "出界" over the ground's edge;
// nothing for the body as a whole), then the amount: whole centimetres
// ("4 厘米", "不到 1 厘米"), "低 1.6 公里/小时" for a speed, seconds with
// one decimal. "00:48.2 左后角越线 4 厘米".
std::string faultPlace(const Fault& fault, double seconds);

// The verdict's text, then its place: "车身出线! 00:48.2 左后角越线 4 厘米".
std::string faultLine(const Fault& fault, double seconds);

}  // namespace pelvoro
