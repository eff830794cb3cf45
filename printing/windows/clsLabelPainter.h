#pragma once
#include "clsCode128.h"
#include "clsLabelSheet.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

// Draws the pages of a label sheet: the label texts and Code 128 symbols, in pixels of the
// page picture (100 to an inch of the sheet). The window shows and saves the picture; the
// printer gets the same drawing at its own resolution, so screen and paper agree.
//
// A symbol's modules are one pixel wide; it keeps a light margin of ten modules on each side,
// so its first bar stands eleven pixels right of the label's left edge, and its text is
// centred under the bars. A label whose bar code text cannot be carried is refused before
// anything of the page is drawn, never drawn as a wrong symbol.
namespace clsLabelPainter {

constexpr double PixelsPerInch = 100.0;

// The font of the label texts.
QFont LabelFont();
// The page picture of a sheet: white, the sheet's size in pixels times scale.
QImage BlankPicture(const clsLabelSheet& sheet, double scale = 1.0);
// The text that refuses a page: empty when every bar code text of its labels can be drawn.
QString Refusal(const clsLabelSheet::Page& page);
// Paints the labels of a page; false, with nothing drawn, when the page is refused.
bool Paint(QPainter& painter, const clsLabelSheet& sheet, const clsLabelSheet::Page& page);
// A symbol with its text under it, its left margin starting at left, bars from top down
// barHeight pixels; returns the bottom of the text.
int DrawSymbol(QPainter& painter, const clsCode128::Symbol& symbol, const QString& text, int left, int top,
               int barHeight);
// The page drawn into a picture (scale 1 for the window); a refused page gives a blank one and
// its refusal in *refused.
QImage PagePicture(const clsLabelSheet& sheet, int page, double scale = 1.0, QString* refused = nullptr);

} // namespace clsLabelPainter
