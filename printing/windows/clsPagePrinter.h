#pragma once
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class clsPrintPages;
class QPainter;
class QTextDocument;

// Prints pages of a print file on a page printer: a CUPS printer chosen by its name, or a PDF
// file when the name is the list's "PDF File". Each page is rendered as the preview shows it
// (the printer codes and tags turned into formatting, never sent as bytes), scaled by the
// zoom; a page longer than the paper goes on over as many sheets as it needs. A print whose
// widest line would run past the paper is set in a smaller face, the same for all its pages,
// so that every line stays one line (on a landscape sheet where a portrait one would make the
// face too small); a print that fits keeps its size. A print that would not stand in a face of
// 6 points even on a landscape sheet goes on landscape sheets in that face, each page in as
// many parts across as it needs, every part repeating the heading and the row labels
// (clsPageAcross). Copies of a
// page follow each other before the next page: page 1, page 1, page 2, page 2.
class clsPagePrinter
{
public:
    struct Job
    {
        QString PrinterName;
        // The PDF file written when PrinterName is the PDF entry.
        QString PdfFile;
        // The page's font; empty for the fixed-pitch font.
        QString FontName;
        int Zoom = 100;
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        int Copies = 1;
        int First = 1;
        int Last = 1;
        // The title of the print job.
        QString Title;
        // A paper of its own size, in inches, measured from its edge (a label sheet); empty for
        // the printer's paper and its printable area.
        QSizeF PaperInches;
    };

    // The name under which the list of printers offers printing to a PDF file.
    static QString PdfPrinterName();
    // The printers offered, in the order the system lists them, then the PDF entry.
    static QStringList PrinterNames();
    // Whether a name is one of PrinterNames(), compared exactly.
    static bool IsAvailable(const QString& printerName);

    // Prints the job's pages of `pages` (bounded to those that exist). Returns the number of
    // pages printed, copies counted; 0 with *error set when the printer could not be used.
    static int Print(const clsPrintPages& pages, const Job& job, QString* error = nullptr);
    // Prints a document once, as it stands (a selection of the preview).
    static bool PrintDocument(QTextDocument& document, const Job& job, QString* error = nullptr);

    // Prints pages that the caller draws (pictures such as a label sheet): draw paints page n on
    // the painter in pixels of a picture of pixelsPerInch, which land on paper at their own
    // size; it answers false to stop the job (what was drawn so far is kept). Returns the
    // pages printed from job.First to job.Last, copies counted; 0 with *error set when the
    // printer could not be used.
    using PageDrawer = std::function<bool(QPainter& painter, int page)>;
    static int PrintDrawn(const PageDrawer& draw, double pixelsPerInch, const Job& job, QString* error = nullptr);
};
