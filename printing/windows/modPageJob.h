#pragma once
#include "clsPagePrinter.h"

#include <QString>
#include <optional>

class QWidget;
class clsPrintSetting;

// The page-printer print of a window that shows pages: "Printing Settings" is asked with the
// company's saved printer, font and zoom, the window's orientation and copies, and the pages
// from the one shown to the last. A confirmed dialog saves its printer, font and zoom (and the
// printing mode given) into the company's print settings and gives the job; the caller adds
// the PDF file and the title.
namespace modPageJob {

struct Choice
{
    clsPagePrinter::Job job;
    QString orientation;
};

constexpr int MaxCopies = 999;
constexpr int MinZoom = 10;
constexpr int MaxZoom = 400;

std::optional<Choice> Ask(QWidget* owner, clsPrintSetting& setting, int currentPage, int pageCount, int copies,
                          const QString& orientation, quint8 printingMode);

} // namespace modPageJob
