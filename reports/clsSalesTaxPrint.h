#pragma once
#include "IPrintRows.h"
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class clsReportPrintFile;
class clsReportRow;
struct ReportLayout;

// The print layouts of the sales-tax reports window, written into "STRep.tmp": the monthly
// type summaries (one line a month, one column a type), the tax summary and the four lists of
// bills awaiting a statutory form (one party or all, one form or all). Each prints the texts
// the grid shows, row by row in the grid's order, and takes every total from the numbers
// behind the cells, so a printed total always equals the window's.
//
// The paged layouts break a page once its lines reach the page length less 4; a page length
// of 4 or less leaves no room for that margin and the report is then printed without breaks.
// A layout throws dvError when the file cannot be written; the earlier file then stays as it
// was, and the caller previews or prints nothing.
class clsSalesTaxPrint
{
public:
    static inline const QString FileName = QStringLiteral("STRep.tmp");
    static inline const QString WindowName = QStringLiteral("frmDisplaySalesTax");

    struct Sheet
    {
        // Every cell as shown (the heading row first).
        const IPrintRows* cells = nullptr;
        // Per grid row: the line of the row model behind it (null for the heading row).
        std::vector<const clsReportRow*> lines;
        // Per grid row: whether the window shows it bold (a cash party's bill).
        std::vector<bool> bold;
        // The party and form of the one-party and one-form lists, and the period.
        QString itemName;
        QString formName;
        QDate from;
        QDate to;
    };

    clsSalesTaxPrint(const Sheet& sheet, const PrintOptions& options);

    // "M_SALE_TAX_SUMM", "M_PURC_TAX_SUMM": the financial year's months as lines, one page.
    void PrintMonthlySummary();
    // "SALE_TAX_SUMM", "PURC_TAX_SUMM".
    void PrintTaxSummary();
    // The form lists by scope: "FORM_..._ONE_ONE", "_ONE_ALL", "_ALL_ONE", "_ALL_ALL".
    void PrintFormOneOne();
    void PrintFormOneAll();
    void PrintFormAllOne();
    void PrintFormAllAll();

private:
    enum class Scope { OneOne, OneAll, AllOne, AllAll };
    void PrintForms(Scope scope);
    // The number behind a cell: the row model's, else the cell's text read as a number.
    double Number(int row, int col) const;
    QString Cell(int row, int col) const;
    bool PageFull(const clsReportPrintFile& file) const;
    // The data rows in grid order (totals rows left out), each after the page test, counted.
    void PrintRows(clsReportPrintFile& file, const ReportLayout& layout,
                   const std::function<void(int row)>& writeRow) const;
    void OpenWithTitle(clsReportPrintFile& file, const QDate& from, const QDate& to) const;

    const Sheet& m_sheet;
    PrintOptions m_options;
};
