/*
 * Checks the voucher list window as a whole: rows, totals, captions, sorting, deletion, and the
 * change of type or period from within the list. Tests store vouchers first and then call
 * openList, whose extra properties override the default period or add a number range or a series.
 * The helpers key, text and column send keys to the grid and read labels or a column back. Grid
 * row 0 is the header and, where a list has a total row, that row is the last one, so expected row
 * numbers and counts include both. A second fixture adds production vouchers of several lines
 * each.
 */
#include "../BooksFixture.h"

#include "MessageScript.h"
#include "VoucherListOpen.h"
#include "NewCompanyCodes.h"
#include "ModalDriver.h"
#include "SmartStatusBar.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayVoucher.h"
#include "frmUtilVchType.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <QTest>

namespace {

// Registers the windows for each test and offers short helpers around the open list. The
// production fixture further down builds on it.
class VchListWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // The program's registration: the list and the pick list it opens.
        modReportWindows::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        BooksTest::TearDown();
    }
    // A sales invoice of Ram Lal (who has no address row) for the amount.
    void sale(qint32 code, const QDate& date, const QString& number, double amount)
    {
        // The two entry lines balance, and D102 then receives the amount that the tests expect in
        // column 3.
        voucher(code, 9, date, number, {{kParty, -amount}, {kSales, amount}});
        db().execute("UPDATE Trans1 SET D102 = ? WHERE VchCode = ?", {amount, code});
    }
    // Opens the list as the entry windows do and runs the check on it before closing it.
    void openList(int type, const std::function<void(frmDisplayVoucher&)>& check,
                  QVariantMap extra = QVariantMap())
    {
        // The properties in extra win over the defaults, so a test can shorten the period with
        // EndingDate.
        OpenVoucherList(type, extra, check);
    }
    static QString text(frmDisplayVoucher& w, int label) { return w.Label(label)->text(); }
    static void key(frmDisplayVoucher& w, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Keys are sent to the grid, not to the window, as they are when a user works in the list.
        QTest::keyClick(w.Grid(), Qt::Key(k), m);
    }
    static QStringList column(frmDisplayVoucher& w, int col)
    {
        QStringList out;
        // Starts below the header but runs to the last row, so a total row adds one more entry;
        // callers cut it off with mid or expect an empty text for it.
        for (int r = 1; r < w.Grid()->Rows(); ++r)
            out << w.Grid()->TextMatrix(r, col);
        return out;
    }
};

TEST_F(VchListWindow, SalesListHasItsRowsTotalCountLineAndKeyHints)
{
    sale(1201, day(5), "1", 1500);
    sale(1202, day(6), "2", 2000.5);
    sale(1207, day(7), "3", 100000);
    // With this setting on, Alt+B has to appear both in the count line and in the status bar.
    company->ConfigInventory()->setInvoiceBarCode(true);
    company->ConfigInventory()->setMaintainMultiGodown(false);
    openList(9, [&](frmDisplayVoucher& w) {
        VSFlexGrid* grid = w.Grid();
        EXPECT_EQ(w.windowTitle(), "List Of Sales Invoice");
        // Title, three invoices (the party's missing address row loses none), the total row.
        ASSERT_EQ(grid->Rows(), 5);
        EXPECT_EQ(column(w, 4).mid(0, 3), (QStringList{"1201", "1202", "1207"}));
        // 1500 + 2000.50 + 100000 = 103500.50, grouped the Indian way: three digits at the right,
        // then pairs.
        EXPECT_EQ(grid->TextMatrix(4, 3), "1,03,500.50");
        // The total row is marked by its own background colour.
        EXPECT_EQ(grid->Cell(flexcpBackColor, 4, 3).value<QColor>(), QColor(255, 192, 128));
        // The two adjacent literals join into one text with six spaces before Total Amount.
        EXPECT_EQ(text(w, 5), "No of Display Records : 3     " " Total Amount : 1,03,500.50     Alt+B=>Print BarCode");
        EXPECT_EQ(text(w, 1), "From 01-Apr-2007 To 31-Mar-2008");
        EXPECT_EQ(w.findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"))->Message(),
                  "F2=>Date Range  F4=>Change Voucher  Alt+C=>Create Voucher  Alt+D=>Delete Voucher  "
                  "Alt+B=>BarCode  Ctrl+D=>DelAll");
        // The list opens on the first voucher, not on the header.
        EXPECT_EQ(grid->Row(), 1);
    });
}

// A bill of a lakh and more shows grouped with its paise, as the total does, while its cell
// keeps the number the list sorts and totals by.
TEST_F(VchListWindow, AnAmountOfALakhAndMoreShowsGroupedAndItsCellKeepsTheNumber)
{
    sale(1201, day(5), "1", 2628200);
    sale(1202, day(6), "2", 999.5);
    openList(9, [&](frmDisplayVoucher& w) {
        VSFlexGrid* grid = w.Grid();
        ASSERT_EQ(grid->Rows(), 4);
        const auto shown = [grid](int row) {
            // The model counts rows without the fixed ones, so the header has to be subtracted:
            // with one fixed row, grid row 1 is model row 0.
            return grid->gridModel()->index(row - grid->FixedRows(), 3).data(Qt::DisplayRole).toString();
        };
        EXPECT_DOUBLE_EQ(grid->TextMatrix(1, 3).toDouble(), 2628200);
        EXPECT_FALSE(grid->TextMatrix(1, 3).contains(u','));
        EXPECT_EQ(shown(1), "26,28,200.00");
        EXPECT_EQ(shown(2), "999.50");
        // 2628200 + 999.50 = 2629199.50.
        EXPECT_EQ(shown(3), "26,29,199.50");
        EXPECT_EQ(text(w, 5), "No of Display Records : 2     " " Total Amount : 26,29,199.50");
    });
}

TEST_F(VchListWindow, EmptyListAndPaymentListWithoutBarCodes)
{
    company->ConfigInventory()->setInvoiceBarCode(false);
    openList(9, [&](frmDisplayVoucher& w) {
        // An empty list has just its header and no total row, and the current row is then 0.
        EXPECT_EQ(w.Grid()->Rows(), 1);
        EXPECT_EQ(w.Grid()->Row(), 0);
        EXPECT_EQ(text(w, 5), "No of Display Records : 0      Total Amount : 0.00");
    });
    voucher(1301, 19, day(5), "1", {{kRent, -250}, {kCash, 250}});
    // Bar codes are on this time, so their absence below comes from the voucher type and not from
    // the setting.
    company->ConfigInventory()->setInvoiceBarCode(true);
    openList(19, [&](frmDisplayVoucher& w) {
        EXPECT_EQ(w.windowTitle(), "List Of Payment Vouchers");
        // Header, one payment and the total row.
        EXPECT_EQ(w.Grid()->Rows(), 3);
        EXPECT_FALSE(text(w, 5).contains("BarCode"));
        EXPECT_FALSE(w.findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"))->Message().contains("Alt+B"));
    });
}

TEST_F(VchListWindow, RangeCaptions)
{
    // RangeCaption is static and needs no window. An end number of 0 means an open end, and the
    // dates are not used when a starting number is given.
    EXPECT_EQ(frmDisplayVoucher::RangeCaption(15, 0, QDate(), QDate()), "From 15 To End");
    EXPECT_EQ(frmDisplayVoucher::RangeCaption(5, 40, QDate(), QDate()), "From 5 To 40");
    // With both numbers 0 the dates make up the caption.
    EXPECT_EQ(frmDisplayVoucher::RangeCaption(0, 0, QDate(2006, 4, 1), QDate(2007, 3, 31)),
              "From 01-Apr-2006 To 31-Mar-2007");
}

TEST_F(VchListWindow, AltDDeletesOnTheFreezeDateNotBeforeAndKeepsTheRow)
{
    sale(1201, day(5), "1", 1500);
    sale(1202, day(6), "2", 2000.5);
    sale(1207, day(7), "3", 100000);
    // The limit falls on the date of the third voucher, so row 2 is one day before it and row 3
    // exactly on it.
    company->setDataFreezeDate(day(7));
    openList(9, [&](frmDisplayVoucher& w) {
        // A day before the freeze date: nothing is asked, nothing deleted.
        w.Grid()->setRow(2);
        {
            // No answers are scripted, and the empty list of shown messages proves that the
            // refusal comes before the question.
            MessageScript none;
            key(w, Qt::Key_D, Qt::AltModifier);
            EXPECT_TRUE(none.shown().empty());
        }
        EXPECT_EQ(w.Grid()->Rows(), 5);
        // On the freeze date: asked, then deleted.
        w.Grid()->setRow(3);
        {
            MessageScript yes({0});
            key(w, Qt::Key_D, Qt::AltModifier);
            ASSERT_EQ(yes.shown().size(), 1u);
            EXPECT_EQ(yes.shown()[0].text, "Do You Want Delete Voucher ???");
        }
        // The empty last entry is the total row, which has no voucher code.
        EXPECT_EQ(column(w, 4), (QStringList{"1201", "1202", ""}));
        // The row number stays 3 although its voucher is gone; the total row has moved up into it.
        EXPECT_EQ(w.Grid()->Row(), 3);
    });
    // A null date lifts the freeze, so the two remaining vouchers can be deleted.
    company->setDataFreezeDate(QDate());
    openList(9, [&](frmDisplayVoucher& w) {
        w.Grid()->setRow(2);
        // Two answers, one for each of the deletions below.
        MessageScript yes({0, 0});
        key(w, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(column(w, 4).first(), "1201");
        EXPECT_EQ(w.Grid()->Row(), 2);
        w.Grid()->setRow(1);
        key(w, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(w.Grid()->Rows(), 1);
        // With the last voucher the total row goes too, and the current row falls back to the
        // header.
        EXPECT_EQ(w.Grid()->Row(), 0);
    });
}

TEST_F(VchListWindow, F12SortsByAmountValueAndAReloadKeepsIt)
{
    sale(1201, day(5), "1", 1500);
    sale(1202, day(6), "2", 100000);
    sale(1207, day(7), "3", 2000.5);
    openList(9, [&](frmDisplayVoucher& w) {
        // F12 sorts by the current column, here the amount.
        w.Grid()->setCol(3);
        key(w, Qt::Key_F12);
        // By value the order is 1500, 2000.5, 100000. Sorted as text, 100000 would come first.
        EXPECT_EQ(column(w, 4).mid(0, 3), (QStringList{"1201", "1207", "1202"}));
        key(w, Qt::Key_F12);
        // A second F12 on the same column turns the order round.
        EXPECT_EQ(column(w, 4).mid(0, 3), (QStringList{"1202", "1207", "1201"}));
        w.ReLoadDisplayData();
        EXPECT_EQ(column(w, 4).mid(0, 3), (QStringList{"1202", "1207", "1201"}));
        // The total row has to stay at the bottom through sorting and reloading.
        EXPECT_EQ(w.Grid()->TextMatrix(4, 3), "1,03,500.50");
    });
}

TEST_F(VchListWindow, CtrlDDeletesEveryListedVoucherButNotOthers)
{
    sale(1201, day(5), "1", 1500);
    sale(1202, day(6), "2", 2000.5);
    sale(1207, day(7), "3", 100000);
    // This voucher is dated after the EndingDate given below, so the list does not show it and
    // Ctrl+D must spare it.
    sale(1300, day(8, 7), "4", 10);
    openList(9, [&](frmDisplayVoucher& w) {
        // One answer is enough: the question is put once for all three vouchers.
        MessageScript yes({0});
        key(w, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(w.Grid()->Rows(), 1);
    }, {{QStringLiteral("EndingDate"), day(30)}});
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchType = 9"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1300"), 1);
}

TEST_F(VchListWindow, F4ToPaymentsListsEverySeriesOfTheNewType)
{
    sale(1201, day(5), "1", 1500);
    voucher(1301, 19, day(5), "1", {{kRent, -250}, {kCash, 250}});
    openList(9, [&](frmDisplayVoucher& w) {
        ModalDriver pick({[](QWidget* p) {
            auto* list = p->findChild<VSFlexGrid*>();
            ASSERT_NE(list, nullptr);
            const int row = list->FindRow(QStringLiteral("Payment"), 0, 0);
            // Row 0 is ruled out as well, so a match in the header does not count.
            ASSERT_GT(row, 0);
            list->setRow(row);
            QTest::keyClick(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Return);
        }});
        key(w, Qt::Key_F4);
        EXPECT_EQ(w.FormType(), 19);
        EXPECT_EQ(w.windowTitle(), "List of Payment Vouchers");
        // The list was opened for series 77. The change of type resets the series to 0, and
        // payment 1301 would be at risk of being filtered out otherwise.
        EXPECT_EQ(w.SeriesCode(), 0);
        EXPECT_EQ(column(w, 4).first(), "1301");
    }, {{QStringLiteral("SeriesCode"), 77}});
}

} // namespace

namespace {

// Adds items and production vouchers to the list fixture. They are written straight to the tables,
// so quantities and the cancelled flag can be chosen freely.
class VchListProduction : public VchListWindow
{
protected:
    void item(qint32 code, const QString& name)
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (?, 6, ?, ?, ?, 0)",
                     {code, name, kGenral, kPcs});
    }
    void production(qint32 code, const QDate& date, const QString& number, bool cancelled,
                    const std::vector<std::pair<qint32, double>>& lines)
    {
        // B1 carries the cancelled flag, and the automatic number is taken from the text number,
        // so number has to be numeric.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, B1) VALUES (?, 6, ?, ?, ?, ?)",
                     {code, date, number, number.toInt(), cancelled});
        int sr = 0;
        // The sign of the quantity tells produced from consumed: 2 is produced, -12.5 is consumed.
        for (const auto& [itemCode, qty] : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                         "VALUES (2, ?, 6, ?, ?, ?, ?, ?)",
                         {code, date, number, ++sr, itemCode, qty});
    }
};

// Alt+D deletes a production or stock transfer voucher from its first row only: on a further
// row (its date cell empty) nothing is asked and nothing is deleted.
TEST_F(VchListProduction, AltDOnAFurtherRowOfAVoucherAsksNothingAndDeletesNothing)
{
    for (qint32 code : {7001, 7002})
        item(code, QStringLiteral("Item %1").arg(code));
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (8002, 11, 'Centre B')");
    // Production (6) and stock transfer (5) run on the same data, as both spread a voucher over
    // several rows.
    for (int type : {6, 5}) {
        SCOPED_TRACE(type);
        for (qint32 code : {1401, 1402}) {
            const QString number = QString::number(code - 1400);
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                         {code, type, day(5), number, number.toInt()});
            int sr = 0;
            for (const auto& [itemCode, qty] : {std::pair{7001, 2.0}, std::pair{7002, -3.0}})
                db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                             "Value1, CM1, MasterCode2, CM2) VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, 8002, ?)",
                             {code, type, day(5), number, ++sr, itemCode, qty, kCentre, kPcs});
        }
        openList(type, [&](frmDisplayVoucher& w) {
            VSFlexGrid* grid = w.Grid();
            // Two vouchers of two lines and the header give at least 5 rows; a stock transfer list
            // has a total row besides.
            ASSERT_GE(grid->Rows(), 5);
            ASSERT_EQ(grid->TextMatrix(2, 0), "");
            // Rows 1 and 2 belong to voucher 1401, rows 3 and 4 to 1402, so 2 and 4 are the
            // further rows.
            for (int row : {2, 4}) {
                grid->setRow(row);
                MessageScript none;
                key(w, Qt::Key_D, Qt::AltModifier);
                EXPECT_TRUE(none.shown().empty()) << row;
            }
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 2);
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2").toInt(), 4);
            // The first row of the second voucher deletes that voucher alone.
            grid->setRow(3);
            MessageScript yes({0});
            key(w, Qt::Key_D, Qt::AltModifier);
            ASSERT_EQ(yes.shown().size(), 1u);
            EXPECT_EQ(yes.shown()[0].text, "Do You Want Delete Voucher ???");
        });
        // Just one voucher is left, so the single value read must be its code.
        EXPECT_EQ(db().scalar("SELECT VchCode FROM Trans1").toInt(), 1401);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1402").toInt(), 0);
        // The next type uses the same voucher codes, so both tables are emptied first.
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
    }
}

TEST_F(VchListProduction, AVoucherOfTwoProducedAndThreeConsumedLinesShowsFiveRows)
{
    for (qint32 code : {7001, 7002, 7003})
        item(code, QStringLiteral("Item %1").arg(code));
    // Item 7002 with quantity 0 counts among the produced lines, which makes two produced and
    // three consumed.
    production(1401, day(5), "1", false, {{7001, 2}, {7002, 0}, {7003, -12.5}, {7001, -1}, {7002, -3}});
    production(1402, day(5), "1", true, {{7001, 4}});
    openList(6, [&](frmDisplayVoucher& w) {
        VSFlexGrid* grid = w.Grid();
        // Header, five lines of the first voucher and one of the second; a production list has no
        // total row.
        ASSERT_EQ(grid->Rows(), 7);
        // The voucher number shows only in the first row of each voucher.
        EXPECT_EQ(column(w, 1), (QStringList{"1", "", "", "", "", "1"}));
        // The zero quantity is left blank, while its unit is still shown.
        EXPECT_EQ(grid->TextMatrix(2, 3), "");
        EXPECT_EQ(grid->TextMatrix(2, 4), "Pcs.");
        // A consumed quantity of -12.5 appears without its sign in column 5, and the produced
        // column 3 stays empty.
        EXPECT_EQ(grid->TextMatrix(3, 5), "12.50");
        EXPECT_EQ(grid->TextMatrix(3, 3), "");
        // The line counts the 2 vouchers, not the 6 rows.
        EXPECT_EQ(text(w, 5), "No of Display Records : 2      Total Amount : 0.00");
        // The cancelled voucher's rows: red, bold and italic; the others not.
        EXPECT_EQ(grid->Cell(flexcpForeColor, 6, 2).value<QColor>(), QColor(255, 0, 0));
        EXPECT_TRUE(grid->Cell(flexcpFontBold, 6, 2).toBool());
        EXPECT_TRUE(grid->Cell(flexcpFontItalic, 6, 0).toBool());
        EXPECT_FALSE(grid->Cell(flexcpFontBold, 1, 2).toBool());
    });
}

} // namespace

namespace {

// A list opened by numbers takes the dates chosen with F2, whatever numbers it was given.
TEST_F(VchListWindow, F2InAListByNumberListsTheChosenDates)
{
    sale(1201, day(5), "1", 1500);
    sale(1202, day(20), "2", 2000.5);
    openList(9, [&](frmDisplayVoucher& w) {
        ASSERT_EQ(text(w, 1), "From 2 To End");
        // Voucher number 1 lies below the starting number 2, so 1202 comes first.
        ASSERT_EQ(column(w, 4).first(), "1202");
        {
            ModalDriver driver({[](QWidget* d) {
                auto* dates = qobject_cast<frmDate*>(d);
                ASSERT_NE(dates, nullptr);
                // The field is cleared before typing, so the new date does not mix with a date
                // already in it.
                dates->txtSmartText(0)->clear();
                QTest::keyClicks(dates->txtSmartText(0), "01-06-2007");
                QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
                dates->txtSmartText(1)->clear();
                QTest::keyClicks(dates->txtSmartText(1), "10-06-2007");
                QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
            }});
            key(w, Qt::Key_F2);
        }
        // The starting number must be back at 0, since RangeCaption would otherwise go on showing
        // numbers instead of dates.
        EXPECT_EQ(w.StartingNumber(), 0);
        EXPECT_EQ(text(w, 1), "From 01-Jun-2007 To 10-Jun-2007");
        EXPECT_EQ(column(w, 4).first(), "1201");
        // Only 1201, dated 5 June, lies within the chosen dates: header, one voucher and total.
        EXPECT_EQ(w.Grid()->Rows(), 3);
    }, {{QStringLiteral("StartingNumber"), 2}});
}

} // namespace
