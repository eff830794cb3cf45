#pragma once
#include "clsPrintFile.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The print file "Anal.tmp" of the sale and purchase analysis: five text layouts of the rows
// the analysis window shows, in the shared report frame (company heading, title block,
// subject lines, page test, "Total c/o" and "Total b/d", closing lines).
//
// A layout prints the texts of the window's grid; its running totals add up the numbers of
// the window's rows, never the rounded texts, and are its own (the window's totals stay as
// they are).
class clsAnalysisPrint
{
public:
    enum class Layout { ItemBills, SummaryDetail, SummaryPercent, PartyBills, PartySummary, ItemPartyBills };

    // What the window shows: the grid's heading row and rows (texts by column), each row's
    // quantity and amount as numbers and whether it is marked (red or blue, printed bold), the
    // heading labels 1 to 3 (whether 3 is shown), the totals caption (label 5) and the period.
    struct Row
    {
        QStringList cells;
        double quantity = 0;
        double amount = 0;
        bool marked = false;
    };
    struct Sheet
    {
        QStringList headings;
        std::vector<Row> rows;
        QString subject;       // label 1
        QString period;        // label 2
        QString secondSubject; // label 3
        bool secondShown = false;
        QString totals;        // label 5
        QDate from, to;
    };

    // The layout of a report key ("SALES_ITEM_WISE" ...) with one master (an item or a party)
    // chosen or not; percent: the summary's share columns are shown. None for a key that has
    // no print (the special-feature and shade-size keys).
    static std::optional<Layout> LayoutOf(const QString& key, bool oneMaster, bool percent);
    // "SALES ANALYSIS", "PURCHASE ANALYSIS", "ISSUE-RECEIPT ANALYSIS" by the key's prefix.
    static QString TitleOf(const QString& key);

    // Lines a page keeps for the closing lines.
    static constexpr int Reserve = 4;

    // Writes the report into "Anal.tmp" of the program folder. Throws dvError when the file
    // cannot be made or written (the earlier file then stays as it was) or the page length
    // leaves no room for rows.
    static void Print(Layout layout, const Sheet& sheet, const PrintOptions& options);
    static QString FileName() { return QStringLiteral("Anal.tmp"); }
};
