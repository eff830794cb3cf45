/*
 * Feeds hand-made records to clsReportRows::FillDisplayGrid and compares what comes back with the
 * expected caption, cells and footer. The question names the list and gives its dates or number
 * bounds, and the same record type serves log-ins, vouchers and items. A table of cases covers the
 * shown texts; a second test covers the numbers that stay in the lines behind them.
 */
#include "clsHouseDisplay.h"
#include "clsReportRows.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Leaving out the log-out time gives a null QDateTime, which stands for a user who is still logged
// in.
clsHouseDisplayRow HgfLogIn(const QString& name, const QDateTime& in, const QDateTime& out = QDateTime())
{
    clsHouseDisplayRow r;
    r.UserName = name;
    r.LogIn = in;
    r.LogOut = out;
    return r;
}

// The voucher's code travels in UserCode, and the fill hands it back as the last cell and as
// VchCode. The date is the same for all, so only number and reference tell the records apart.
clsHouseDisplayRow HgfVoucher(qint64 code, const QString& number, const QString& ref = QString())
{
    clsHouseDisplayRow r;
    r.UserCode = code;
    r.RecordDate1 = QDate(2007, 5, 1);
    r.VchNo = number;
    r.RefNo = ref;
    return r;
}

// Item code and name use the same two fields as a user's. OpeningQty and DetailQty are the two
// quantities whose difference the footer sums.
clsHouseDisplayRow HgfItem(qint64 code, const QString& name, double opening, double detail)
{
    clsHouseDisplayRow r;
    r.UserCode = code;
    r.UserName = name;
    r.OpeningQty = opening;
    r.DetailQty = detail;
    return r;
}

QDateTime HgfAt(int h, int m, int s)
{
    return QDateTime(QDate(2007, 5, 1), QTime(h, m, s));
}

} // namespace

// What each list shows over its records: the range caption, the cells and the footer with its
// count and total.
TEST(HouseGridFill, CaptionsCellsAndFooters)
{
    struct Case
    {
        const char* name;
        // Holds the list's name, the two dates and then two numbers. For missing vouchers the
        // numbers are the bounds, where 0 means no bound and brings up the placeholder wording.
        clsDisplayGridAsked asked;
        // Minutes are the difference of the times with the seconds cut off: 10:00:59 to 10:01:00
        // gives 1, 10:00:00 to 10:00:59 gives 0. The reversed pair 11:30 to 11:00 gives 30, and
        // with 0 for the open log-in the total is 31.
        std::vector<clsHouseDisplayRow> records;
        QString caption; // empty: the window keeps its own
        // The cells of a row joined by bars, so an empty cell shows as two bars in a row. In
        // voucher lists the fifth cell counts from the asked number: 1 to 5 when renumbering from
        // 1, but 0 to 2 for the reference copy, which gives none.
        QStringList rows;
        // Compared to the letter, spacing and line breaks included. In the quantity case the
        // differences keep their sign: 12 - 10 = 2 and 3 - 5 = -2 sum to 0.00.
        QString footer;
    };
    const QDate from(2007, 4, 1);
    const QDate to(2008, 3, 31);
    // In the renumbering case the vouchers 5, A-7 and 5B stand at places 3, 4 and 5. None of these
    // texts equals its new number, so three are counted as changed.
    const std::vector<Case> cases = {
        {"log-ins: cut to the minute, reversed times never negative, no log-out 0",
         {"USER_LOGIN_DETAIL", from, to},
         {HgfLogIn("Owner", HgfAt(10, 0, 59), HgfAt(10, 1, 0)), HgfLogIn("Clerk", HgfAt(10, 0, 0), HgfAt(10, 0, 59)),
          HgfLogIn("Late", HgfAt(11, 30, 0), HgfAt(11, 0, 0)), HgfLogIn("Open", HgfAt(12, 0, 0))},
         "From 01-Apr-2007 To 31-Mar-2008",
         {"Owner|01/05/2007 10:00:59 AM|01/05/2007 10:01:00 AM|1", "Clerk|01/05/2007 10:00:00 AM|01/05/2007 10:00:59 AM|0",
          "Late|01/05/2007 11:30:00 AM|01/05/2007 11:00:00 AM|30", "Open|01/05/2007 12:00:00 PM||0"},
         "No of Display Records : 4      Total Use Time In Min :  31"},
        {"renumbering from 1: numbers compared as texts, 3B and A-7 change",
         {"VOUCHER_REORDER", from, to, 1},
         {HgfVoucher(11, "1"), HgfVoucher(12, "2"), HgfVoucher(13, "5"), HgfVoucher(14, "A-7"), HgfVoucher(15, "5B")},
         "From 01-Apr-2007 To 31-Mar-2008",
         {"01-05-2007|1|||1||11", "01-05-2007|2|||2||12", "01-05-2007|5|||3||13", "01-05-2007|A-7|||4||14",
          "01-05-2007|5B|||5||15"},
         "No of Display Records   : 5\nNo of Voucher Changed : 3"},
        {"reference copy: an empty reference is counted, one blank is not",
         {"UPDATE_DOC_REF", from, to},
         {HgfVoucher(21, "1"), HgfVoucher(22, "2", " "), HgfVoucher(23, "3", "R3")},
         "From 01-Apr-2007 To 31-Mar-2008",
         {"01-05-2007|1|||0||21", "01-05-2007|2|| |1||22", "01-05-2007|3||R3|2||23"},
         "No of Display Records   : 3\nRecommanded Change : 1"},
        {"opening quantities: differences summed",
         {"OPENING_STOCK_QTY_DETAIL"},
         {HgfItem(31, "Boots", 10, 12), HgfItem(32, "Clogs", 5, 3)},
         "",
         {"1.|Boots|10.00|12.00||31", "2.|Clogs|5.00|3.00||32"},
         "No of Display Records   : 2\n Diffrence In Total Qty   : 0.00"},
        {"opening quantities: none", {"OPENING_STOCK_QTY_DETAIL"}, {}, "", {},
         "No of Display Records   : 0\n Diffrence In Total Qty   : 0.00"},
        {"log-ins: none", {"USER_LOGIN_DETAIL", from, to}, {}, "From 01-Apr-2007 To 31-Mar-2008", {},
         "No of Display Records : 0      Total Use Time In Min :  0"},
        {"missing by number: no bounds", {"MISSING_VCH_CODE"}, {},
         "From      Stating Voucher Number      To      Ending Voucher Number", {}, "No of Display Records   : 0"},
        {"missing by number: an upper bound", {"MISSING_VCH_CODE", {}, {}, 0, 250}, {},
         "From      Stating Voucher Number      To  250", {}, "No of Display Records   : 0"},
        {"missing by number: a lower bound", {"MISSING_VCH_CODE", {}, {}, 7, 0}, {},
         "From  7  To      Ending Voucher Number", {}, "No of Display Records   : 0"},
        {"missing by number: both bounds", {"MISSING_VCH_CODE", {}, {}, 7, 250}, {}, "From  7  To  250", {},
         "No of Display Records   : 0"},
        {"items without a sole: positions", {"NO_SOLE_FOUND"}, {HgfItem(41, "Sandal", 0, 0)}, "", {"1.|Sandal|41"},
         "No of Display Records   : 1"},
    };
    for (const Case& c : cases) {
        clsReportRows lines;
        const clsDisplayGridText text = lines.FillDisplayGrid(c.records, c.asked);
        // An empty expected caption also demands that CaptionSet is false, which tells the window
        // to leave its caption alone.
        EXPECT_EQ(text.CaptionSet, !c.caption.isEmpty()) << c.name;
        EXPECT_EQ(text.Caption, c.caption) << c.name;
        QStringList rows;
        for (const auto& cells : text.Cells)
            rows << QStringList(cells.begin(), cells.end()).join(QLatin1Char('|'));
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(text.Footer, c.footer) << c.name;
        // The count is that of the records, so the lines hold no heading or footer of their own.
        EXPECT_EQ(lines.Count(), int(c.records.size())) << c.name;
    }
}

// The lines keep the numbers behind the shown cells: the stored quantity, not its two
// decimals; the voucher's code for the commands.
TEST(HouseGridFill, LinesKeepTheStoredNumbers)
{
    clsReportRows lines;
    lines.FillDisplayGrid({HgfItem(31, "Boots", 10, 12.346)}, {"OPENING_STOCK_QTY_DETAIL"});
    ASSERT_EQ(lines.Count(), 1);
    // Index 3 is the same column as in the shown cells: position, name, opening quantity, detail
    // quantity.
    EXPECT_DOUBLE_EQ(lines.At(0).Amount(3), 12.346);
    // Filling the same object again replaces its lines: the count is still 1 and At(0) is now the
    // voucher.
    lines.FillDisplayGrid({HgfVoucher(7001, "5")}, {"VOUCHER_REORDER", {}, {}, 1});
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.At(0).VchCode(), 7001);
    EXPECT_EQ(lines.At(0).VchDate(), QDate(2007, 5, 1));
}
