#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The product analysis print file "ProAnal.tmp": what the window shows, written in the layout
// of its view. Cells are the texts the grid shows (row 0 the headings, then the data rows in
// grid order, the Total row last); columns hidden on screen print all the same, hidden rows
// do not. A failure throws and leaves the earlier file in place.
class clsProductAnalysisPrint
{
public:
    // A classification filter of the heading lines: its caption ("Department"), code (0: not
    // set) and name.
    struct Filter
    {
        QString caption;
        qint32 code = 0;
        QString name;
    };
    struct Sheet
    {
        std::vector<QStringList> rows;
        std::vector<bool> hidden;
        QDate from;
        QDate to;
        // The pairs of filters, one print line each.
        std::vector<std::pair<Filter, Filter>> filterLines;
    };

    // The page test keeps two lines for the page's foot, so a page of one or two lines ends
    // after every row; only a page length of this or less leaves no page and is refused.
    static constexpr int NoPageLength = 0;

    // The quantity and amount view: option 1 quantities and amounts (two lines a row), 2
    // quantities, 3 amounts.
    static void PrintQtyAmountReport(const Sheet& sheet, const PrintOptions& options, int option);
    // The stock analysis view: choice 1 with opening and purchase, any other with total stock.
    static void PrintStockAnalysis(const Sheet& sheet, const PrintOptions& options, int choice);
    // The profit view: totals, sales, closing, consumption and gross profit.
    static void PrintProfitView(const Sheet& sheet, const PrintOptions& options);

    // A filter line: each filter that is set, its caption, " : " and its name in 30.
    static QString FilterLine(const Filter& first, const Filter& second);
};
