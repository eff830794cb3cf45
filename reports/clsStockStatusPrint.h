#pragma once
#include "IPrintRows.h"
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <vector>

class clsReportPrintFile;

// The print layouts of the stock status window, written into "Stock.tmp" from what its grid
// shows: the list by group or by name (80 columns, or 96 at 12 characters an inch with the
// value column), the shade and size detail (80 columns, or 96 with the alias column), and the
// sizes across (condensed, ruled with "|"). Totals add the numbers behind the cells at the
// quantity decimals; an item's total lines never add to the grand total.
//
// A layout throws dvError when the file cannot be written or the page length leaves no room;
// the earlier file then stays as it was, and the caller previews or prints nothing.
class clsStockStatusPrint
{
public:
    static inline const QString FileName = QStringLiteral("Stock.tmp");
    // Lines a page keeps free below the rows: the list needs a page of at least one line,
    // the shade and size layouts more than four.
    static constexpr int ListReserve = 0;
    static constexpr int SizeReserve = 4;

    // The grid as the layouts read it.
    struct Sheet
    {
        // Row 0 the headings; every cell as shown, the rows the grid hides.
        clsPrintRowTable cells;
        // Per grid row: the quantity (the last column in the sizes across) and the value as
        // numbers, and whether the row totals an item.
        std::vector<double> quantity;
        std::vector<double> value;
        std::vector<bool> itemTotal;
        // Per grid column: shown, and the alias column's width in twips.
        std::vector<bool> columnShown;
        int aliasWidth = 0;
        // The report: with shade detail, the item group (0 all) and its name, the window's
        // date line, the period, the quantity decimals and the size caption.
        bool withShade = false;
        // The shade and size pages of the older summary screen: "S T O C K  S T A T U S", the
        // item group line and the date and page line head the first page too (the print
        // options' titles do not), and no pitch codes are written.
        bool summaryPages = false;
        qint32 itemCode = 0;
        QString itemName;
        QString dateCaption;
        QDate from;
        QDate to;
        int qtyDecimals = 0;
        QString sizeLabel;
    };

    clsStockStatusPrint(const Sheet& sheet, const PrintOptions& options);

    void PrintStockList();
    // dateText: the date line of further pages ("At the End of : 31-03-2008").
    void PrintStockSizeDetail(const QString& dateText);
    void PrintStockSizeHorizontal();

private:
    void WriteHeadingBlock(clsReportPrintFile& file) const;
    QString PageLine(const clsReportPrintFile& file) const;
    bool Shown(int col) const;
    bool ItemTotal(int row) const;
    double Quantity(int row) const;
    double Value(int row) const;
    QString Cell(int row, int col) const;

    const Sheet& m_sheet;
    PrintOptions m_options;
};
