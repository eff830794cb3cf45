#pragma once
#include "clsPrintRun.h"

#include <QString>

class QFont;
class QPaintDevice;
class QTextDocument;

// Puts the formatted runs of a page into a text document, as the preview shows the page and
// a page printer prints it: the page's fixed-pitch font (Courier New where it is installed,
// else the system's fixed-pitch font, or the font the print settings name), the runs' bold,
// underline, italic, sizes, raised and lowered text, fonts of their own and pictures.
namespace clsPageDocument {

// Courier New when it is installed, else the system's fixed-pitch font.
QString FixedPitchFamily();
// Replaces the document's content by the runs. family: the page's font; empty for the
// fixed-pitch font.
void Fill(QTextDocument& document, const clsPrintRuns& runs, const QString& family = QString());
// The font a run of text is set in, as Fill sets it.
QFont FontOf(const clsPrintRun& run, const QString& family = QString());
// The widest line of the runs on a device, as a document filled with them lays it out without
// wrapping (its margins included), in the device's pixels, measured by the fonts' metrics
// alone; and the smallest face (points) that line shows text in. Pictures are not measured.
struct Widest
{
    qreal Width = 0;
    int SmallestFace = 0;
};
Widest WidestLine(const clsPrintRuns& runs, QPaintDevice* device, const QString& family = QString());
// The margin Fill gives a document, and that margin on a device in the device's pixels.
constexpr int Margin = 4;
qreal MarginOn(QPaintDevice* device);

// The runs a document (or a piece copied out of one) holds: its look, its pictures, and its
// paragraphs ended by '\n'. A font of the document's page family gives runs without a font
// name of their own.
clsPrintRuns Runs(const QTextDocument& document);

} // namespace clsPageDocument
