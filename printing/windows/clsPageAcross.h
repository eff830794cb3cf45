#pragma once
#include "clsPrintRun.h"

#include <QString>
#include <vector>

class QPaintDevice;

// A page too wide for a sheet even in the smallest face a person reads, cut into parts across,
// as a spreadsheet prints a wide sheet: the lines above the first line that runs past the sheet
// (the heading) and below the last one stand whole on every part; the lines between are cut at
// columns that are blank all the way down (a figure is never cut), each part showing the row
// labels (the columns up to the first gap of two blanks) and then its own columns. The heading's
// "Page : N" reads "Page : N  Part : k of n" on part k (a page without a page line gets the part
// line over its heading).
namespace clsPageAcross {

// The parts of a page whose lines are set, on `device`, in runs of `family` (see
// clsPageDocument::Fill); room: the width a line may take, in the device's pixels at the size
// the runs are drawn at. One part, the page as it is, when no line runs past the room.
std::vector<clsPrintRuns> Parts(const clsPrintRuns& runs, qreal room, QPaintDevice* device,
                                const QString& family = QString());

} // namespace clsPageAcross
