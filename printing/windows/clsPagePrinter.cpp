#include "clsPagePrinter.h"

#include "clsConstants.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsPrintPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

namespace {

// One print job: the sheets of every document drawn, one after the other.
class Sheets
{
public:
    bool Begin(const clsPagePrinter::Job& job, QString* error)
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

private:
    static bool Fail(QString* error, const QString& text)
    {
        if (error)
            *error = text;
        return false;
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    double m_scale = 1.0;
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
    Sheets sheets;
    if (!sheets.Begin(job, error))
        return 0;
    const clsConstants codes;
    const int copies = job.Copies < 1 ? 1 : job.Copies;
    int printed = 0;
    for (int page = range->First; page <= range->Last; ++page) {
        QTextDocument document;
        clsPageDocument::Fill(document, clsPageFormatter::FormatPage(pages.Page(page).value_or(QByteArray()), codes),
                              job.FontName);
        for (int copy = 0; copy < copies; ++copy) {
            sheets.Draw(document);
            ++printed;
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
    if (!sheets.Begin(job, error))
        return false;
    sheets.Draw(document);
    return sheets.End();
}
