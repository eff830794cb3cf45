#include "clsPagePrinter.h"

#include "clsConstants.h"
#include "clsPageAcross.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsPrintFile.h"
#include "clsPrintPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// Below this share of its own size a print too wide for a portrait sheet goes on a landscape
// one, where its face stays larger.
constexpr double LandscapeBelow = 0.6;
// The widest line is brought a hair inside the sheet, so that rounding never wraps it.
constexpr double WidthSlack = 0.995;
// The smallest face a person reads a print in, in points: a print that would be set smaller
// even on a landscape sheet goes on parts across at this face.
constexpr double ReadableFace = 6.0;

// The width of a document's widest line with its margins, laid out for a device without
// wrapping, in the device's pixels.
qreal NaturalWidth(QTextDocument& document, QPaintDevice* device)
{
    document.documentLayout()->setPaintDevice(device);
    document.setTextWidth(-1);
    return document.size().width();
}

// The most a character may take in the page's font at a face, in any of its looks: a printable
// ASCII character (Plain), or any other character of the code page or picture of a control code
// (Other), which may come from another font.
struct Advances
{
    qreal Plain[clsPageFormatter::Faces] = {};
    qreal Other[clsPageFormatter::Faces] = {};

    Advances(const QString& family, QPaintDevice* device)
    {
        QString plain, other;
        for (int byte = 32; byte < 127; ++byte)
            plain += QChar(byte);
        for (int byte = 127; byte < 256; ++byte)
            other += clsPrintFile::Decode(QByteArray(1, char(byte)));
        for (char16_t picture = 0x2400; picture <= 0x2421; ++picture)
            other += QChar(picture);
        for (int face = 0; face < clsPageFormatter::Faces; ++face) {
            clsPrintRun run;
            run.PointSize = clsPageFormatter::FaceSize(clsPageFormatter::Face(face));
            for (const bool bold : {false, true})
                for (const bool italic : {false, true}) {
                    run.Bold = bold;
                    run.Italic = italic;
                    Plain[face] = std::max(Plain[face], Widest(run, plain, family, device));
                    Other[face] = std::max(Other[face], Widest(run, other, family, device));
                }
            Other[face] = std::max(Other[face], Plain[face]);
        }
    }

    qreal Bound(const clsPageFormatter::LineCount& line) const
    {
        qreal width = 0;
        for (int face = 0; face < clsPageFormatter::Faces; ++face)
            width += line.Plain[face] * Plain[face] + line.Other[face] * Other[face];
        return width;
    }

private:
    static qreal Widest(const clsPrintRun& run, const QString& characters, const QString& family, QPaintDevice* device)
    {
        const QFontMetricsF metrics(clsPageDocument::FontOf(run, family), device);
        qreal widest = 0;
        for (const QChar c : characters)
            widest = std::max(widest, metrics.horizontalAdvance(QString(c)));
        return widest;
    }
};

// The widest line of a whole print file, as NaturalWidth lays out its widest page. The bytes of
// each page bound its lines (LineExtent); pages are measured, widest bound first, only while a
// bound could still pass the widest line found, so a print of a few pages of a long file costs
// a few pages.
clsPageDocument::Widest WidestOfFile(const clsPrintPages& pages, const QString& family, QPaintDevice* device)
{
    const clsConstants codes;
    // The metrics of a font on a device do not change while the program runs.
    static std::map<std::pair<QString, int>, Advances> known;
    const auto key = std::make_pair(family, device->logicalDpiX());
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, Advances(family, device)).first;
    const Advances& advances = found->second;
    const qreal margin = clsPageDocument::MarginOn(device);
    std::vector<std::pair<qreal, int>> bounds; // bound, page
    bounds.reserve(std::size_t(pages.PageCount()));
    for (int page = 1; page <= pages.PageCount(); ++page) {
        const clsPageFormatter::Extent extent = clsPageFormatter::LineExtent(pages.PageInPlace(page), codes);
        qreal bound = extent.Tagged ? std::numeric_limits<qreal>::infinity() : 0;
        for (const clsPageFormatter::LineCount& line : extent.Lines)
            bound = std::max(bound, advances.Bound(line));
        bounds.emplace_back(bound + 2 * margin, page);
    }
    std::stable_sort(bounds.begin(), bounds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    clsPageDocument::Widest widest;
    for (const auto& [bound, page] : bounds) {
        if (bound <= widest.Width)
            break;
        const QByteArray bytes = pages.Page(page).value_or(QByteArray());
        const clsPrintRuns runs = clsPageFormatter::FormatPage(bytes, codes);
        clsPageDocument::Widest measured = clsPageDocument::WidestLine(runs, device, family);
        if (std::isinf(bound)) {
            // Pictures and fonts of their own: laid out.
            QTextDocument document;
            clsPageDocument::Fill(document, runs, family);
            measured.Width = NaturalWidth(document, device);
        }
        if (measured.Width > widest.Width)
            widest = measured;
    }
    return widest;
}

// One print job: the sheets of every document drawn, one after the other.
class Sheets
{
public:
    // widest: the widest line of what is to be printed, in the printer's pixels (NaturalWidth),
    // and its smallest face; nothing when what is drawn is not text. A line that would run past
    // the printable width is not wrapped: the whole print is set in a smaller face (a condensed
    // print is already narrower), turned to a landscape sheet when the portrait face would be
    // too small; where even that face would be too small to read, the print goes on landscape
    // sheets at the smallest face read (ReadableFace), its pages in parts across (Across).
    using Widest = std::function<clsPageDocument::Widest(QPaintDevice*)>;
    bool Begin(const clsPagePrinter::Job& job, QString* error, const Widest& widest = {})
    {
        if (job.PrinterName == clsPagePrinter::PdfPrinterName()) {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            m_printer->setOutputFileName(job.PdfFile);
        } else {
            if (!clsPagePrinter::IsAvailable(job.PrinterName))
                return Fail(error, QStringLiteral("The printer \"%1\" is not installed.").arg(job.PrinterName));
            m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(job.PrinterName), QPrinter::HighResolution);
        }
        m_printer->setDocName(job.Title);
        if (!job.PaperInches.isEmpty()) {
            m_printer->setFullPage(true);
            m_printer->setPageSize(QPageSize(job.PaperInches, QPageSize::Inch, QString(), QPageSize::ExactMatch));
        }
        m_printer->setPageOrientation(job.Orientation);
        m_scale = (job.Zoom > 0 ? job.Zoom : 100) / 100.0;
        if (widest)
            FitWidth(widest(m_printer.get()));
        if (!m_painter.begin(m_printer.get()))
            return Fail(error, QStringLiteral("The printer \"%1\" could not be used.").arg(job.PrinterName));
        return true;
    }

    void Draw(QTextDocument& document)
    {
        document.documentLayout()->setPaintDevice(m_printer.get());
        const QRectF area = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
        const QSizeF page(area.width() / m_scale, area.height() / m_scale);
        document.setPageSize(page);
        const int sheets = document.pageCount();
        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (m_drawn++ > 0)
                m_printer->newPage();
            const QRectF clip(0, sheet * page.height(), page.width(), page.height());
            m_painter.save();
            m_painter.scale(m_scale, m_scale);
            m_painter.translate(0, -clip.top());
            m_painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&m_painter, context);
            m_painter.restore();
        }
    }

    bool Draw(const clsPagePrinter::PageDrawer& draw, int page, double pixelsPerInch)
    {
        if (m_drawn++ > 0)
            m_printer->newPage();
        const double scale = m_scale * m_printer->resolution() / pixelsPerInch;
        m_painter.save();
        m_painter.scale(scale, scale);
        const bool drawn = draw(m_painter, page);
        m_painter.restore();
        return drawn;
    }

    bool End() { return m_painter.end(); }

    // Whether the pages go on parts across (see FitWidth), and the width a line of them may take
    // on a sheet, in the printer's pixels at the print's own size.
    bool Across() const { return m_across; }
    qreal Room() const
    {
        return WidthSlack * PrintableWidth() / m_scale - 2 * clsPageDocument::MarginOn(m_printer.get());
    }
    QPaintDevice* Device() const { return m_printer.get(); }

private:
    double PrintableWidth() const
    {
        return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width();
    }
    void FitWidth(const clsPageDocument::Widest& widest)
    {
        const qreal natural = widest.Width;
        if (natural <= 0)
            return;
        const double set = m_scale;
        double fit = std::min(set, WidthSlack * PrintableWidth() / natural);
        if (fit < LandscapeBelow * set && m_printer->pageLayout().orientation() == QPageLayout::Portrait) {
            m_printer->setPageOrientation(QPageLayout::Landscape);
            const double landscape = std::min(set, WidthSlack * PrintableWidth() / natural);
            if (landscape > fit)
                fit = landscape;
            else
                m_printer->setPageOrientation(QPageLayout::Portrait);
        }
        if (widest.SmallestFace > 0 && fit * widest.SmallestFace < ReadableFace && fit < set) {
            // Too small to read: a landscape sheet, whole where the face can be read there, else
            // in parts across.
            m_printer->setPageOrientation(QPageLayout::Landscape);
            fit = std::min(set, WidthSlack * PrintableWidth() / natural);
            if (fit * widest.SmallestFace < ReadableFace) {
                fit = std::min(set, ReadableFace / widest.SmallestFace);
                m_across = true;
            }
        }
        m_scale = fit;
    }

    static bool Fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    double m_scale = 1.0;
    bool m_across = false;
    int m_drawn = 0;
};

} // namespace

QString clsPagePrinter::PdfPrinterName()
{
    return QStringLiteral("PDF File");
}

QStringList clsPagePrinter::PrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names << PdfPrinterName();
    return names;
}

bool clsPagePrinter::IsAvailable(const QString& printerName)
{
    return !printerName.isEmpty() && PrinterNames().contains(printerName, Qt::CaseSensitive);
}

int clsPagePrinter::Print(const clsPrintPages& pages, const Job& job, QString* error)
{
    const auto range = clsPrintPages::Bounded(job.First, job.Last, pages.PageCount());
    if (!range)
        return 0;
    const clsConstants codes;
    // The face is chosen once for the whole file by its widest line, so every page of it
    // (and a page printed alone) is set alike.
    const auto widest = [&](QPaintDevice* device) { return WidestOfFile(pages, job.FontName, device); };
    Sheets sheets;
    if (!sheets.Begin(job, error, widest))
        return 0;
    const int copies = job.Copies < 1 ? 1 : job.Copies;
    int printed = 0;
    for (int page = range->First; page <= range->Last; ++page) {
        const clsPrintRuns runs = clsPageFormatter::FormatPage(pages.Page(page).value_or(QByteArray()), codes);
        const std::vector<clsPrintRuns> parts = sheets.Across()
                                                    ? clsPageAcross::Parts(runs, sheets.Room(), sheets.Device(), job.FontName)
                                                    : std::vector<clsPrintRuns>{runs};
        for (const clsPrintRuns& part : parts) {
            QTextDocument document;
            clsPageDocument::Fill(document, part, job.FontName);
            for (int copy = 0; copy < copies; ++copy) {
                sheets.Draw(document);
                ++printed;
            }
        }
    }
    if (!sheets.End()) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" could not finish the print.").arg(job.PrinterName);
        return 0;
    }
    return printed;
}

int clsPagePrinter::PrintDrawn(const PageDrawer& draw, double pixelsPerInch, const Job& job, QString* error)
{
    if (job.First < 1 || job.Last < job.First)
        return 0;
    Sheets sheets;
    if (!sheets.Begin(job, error))
        return 0;
    const int copies = job.Copies < 1 ? 1 : job.Copies;
    int printed = 0;
    bool stopped = false;
    for (int page = job.First; page <= job.Last && !stopped; ++page)
        for (int copy = 0; copy < copies && !stopped; ++copy) {
            if (sheets.Draw(draw, page, pixelsPerInch))
                ++printed;
            else
                stopped = true;
        }
    if (!sheets.End()) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" could not finish the print.").arg(job.PrinterName);
        return 0;
    }
    return printed;
}

bool clsPagePrinter::PrintDocument(QTextDocument& document, const Job& job, QString* error)
{
    Sheets sheets;
    if (!sheets.Begin(job, error,
                      [&document](QPaintDevice* device) {
                          clsPageDocument::Widest widest;
                          widest.Width = NaturalWidth(document, device);
                          return widest;
                      }))
        return false;
    sheets.Draw(document);
    return sheets.End();
}
