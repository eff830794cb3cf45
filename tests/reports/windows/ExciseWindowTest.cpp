/*
 * Runs the excise registers window against the books fixture's database and compares the text of
 * its grid, labels and title with balances worked out by hand. A test inserts vouchers and duty
 * entries first and then opens a register by its key, since the window reads what is stored at
 * that point. The helpers all work on the one window held by the fixture, so a register must be
 * opened before the grid is read or a key is pressed. Tests that open a voucher from a row set up
 * a modal driver before the key press.
 */
#include "../BooksFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "WindowKeys.h"

#include "clsWindowOpener.h"
#include "frmDisplayExiseReports.h"
#include "frmTransAdjustExise.h"
#include "frmTransInvAdd.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The excise registers window on the books company: the item Sandal with an opening of 50 in
// the year's opening row (its own D1 holds a tax rate), its lines, and excise entries.
class ExciseWindow : public BooksTest
{
protected:
    static constexpr qint32 kExwItem = 7001;

    // The base fixture goes first because the inserts need its database. The two D1 values differ
    // on purpose: a register that took its opening from Master would start at 12.50 instead of the
    // 50.00 held in Trans21.
    void SetUp() override
    {
        BooksTest::SetUp();
        db().execute("INSERT INTO Master (Code, MasterType, Name, D1, B11) VALUES (?, 6, 'Sandal', 12.5, 0)", {kExwItem});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 6, '2007', 'OPBAL', 50)",
                     {kExwItem});
    }
    // The window goes before the base fixture is torn down. Both entry windows are unregistered
    // here whichever test ran, so a test may register one and leave at any point.
    void TearDown() override
    {
        window.reset();
        clsWindowOpener::Unregister("frmTransInvAdd");
        clsWindowOpener::Unregister("frmTransAdjustExise");
        BooksTest::TearDown();
    }
    // Writes one voucher as a Trans1 heading and a single Trans2 line sharing the code. The sign
    // of the quantity decides the side: positive is a receipt, negative an issue. The duty figures
    // are the same for every voucher and fit a value of 800 only: 16% of 800 is 128, and 2% of 128
    // is 2.56. The excise flag is stored as -1 for true.
    void exwLine(qint32 code, int vchType, const QDate& date, double quantity, double value, bool excise = false)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, ExciseApplicable, "
                     "ExciseRate, ExcisableAmount, ExciseRate1, ExcisableAmount1) VALUES (?, ?, ?, ?, ?, ?, ?, 16, 128, "
                     "2, 2.56)",
                     {code, vchType, date, QStringLiteral("X%1").arg(code), code, kParty, excise ? -1 : 0});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "Value3) VALUES (2, ?, ?, ?, ?, 1, ?, ?, ?)",
                     {code, vchType, date, QStringLiteral("X%1").arg(code), kExwItem, quantity, value});
    }
    // Writes one duty entry. A sale passes its kind and the voucher's code in trans; an adjustment
    // passes a null kind and 0. The amounts come as debit then credit, BED before AED, so swapping
    // two arguments still compiles but turns the balance round.
    void exwEntry(qint32 code, int reg, const QDate& date, const QVariant& kind, qint32 trans, const QString& document,
                  double bedDebit, double bedCredit, double aedDebit, double aedCredit)
    {
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_VOUCHER_DATE, "
                     "EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
                     "EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_BED_RATE, EXISE_DETAIL_AED_RATE, "
                     "EXISE_DETAIL_APPLY_EXISE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 16, 2, 'Yes')",
                     {code, reg, date, kind, trans, document, bedDebit, bedCredit, aedDebit, aedCredit});
    }
    // The properties are set before the window is shown, so the register is read with its item and
    // period in place. A further call destroys the previous window, and a reference kept from an
    // earlier call is then dangling.
    frmDisplayExiseReports& exwOpen(const QString& key)
    {
        window.reset(static_cast<frmDisplayExiseReports*>(frmDisplayExiseReports::Create(nullptr)));
        window->setProperty("FormType", key);
        window->setProperty("ItemName", "Sandal");
        window->setProperty("ItemCode", kExwItem);
        window->setProperty("StartingDate", "01/06/2007");
        window->setProperty("EndingDate", "30/06/2007");
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QStringList exwRow(int row) const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            out << grid().TextMatrix(row, c);
        return out;
    }
    // The grid rows that hold a line of the register (the empty rows of the form hold none).
    int exwLines() const
    {
        // Row 0 is the heading, so counting starts at 1. An issue spread over two grid rows counts
        // twice.
        int lines = 0;
        for (int r = 1; r < grid().Rows(); ++r)
            lines += window->ReportRow(r) != nullptr;
        return lines;
    }
    // A row is empty only when it has neither text in any column nor a report row behind it; a
    // blank-looking row that still carried a record would fail.
    bool exwEmpty(int row) const
    {
        for (int c = 0; c < grid().Cols(); ++c)
            if (!grid().TextMatrix(row, c).isEmpty())
                return false;
        return window->ReportRow(row) == nullptr;
    }
    // The row is selected before the key is sent, as the window acts on the current row. If the
    // key opens a modal window, the driver that closes it must already exist.
    void exwPress(int row, Qt::Key key)
    {
        grid().Select(row, 0);
        grid().setFocus();
        QTest::keyClick(&grid(), key);
        QApplication::processEvents();
    }

    std::unique_ptr<frmDisplayExiseReports> window;
};

TEST_F(ExciseWindow, RG23AIRunsTheBalanceFromTheOpeningQuantity)
{
    // Dated 20 May, before the period, so it gets no row of its own and is added to the opening
    // instead: 50 + 5 = 55. The rows then run 55 + 10 = 65, 65 - 4 = 61 and 61 - 2 = 59.
    exwLine(1, 2, day(20, 5), 5, 500);
    exwLine(2, 2, day(5), 10, 1000);
    exwLine(3, 9, day(6), -4, -800);
    exwLine(4, 9, day(7), -2, -400);
    // The entry's trans code 3 ties it to voucher 3, which moves that issue's quantity to column
    // 6; voucher 4 has no entry and shows its quantity in column 7.
    exwEntry(1, 2, day(6), QStringLiteral("Sale"), 3, "Invoice", 0, 128, 0, 2.56);
    exwOpen("rg23a-i_register");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("RG 23A-I Register"));
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("Item Name : Sandal"));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("Opening Quantity = 55.00"));
    ASSERT_EQ(exwLines(), 3);
    EXPECT_EQ(exwRow(1), (QStringList{"05-06-2007", "2", "X2", "10.00", "Ram Lal", "", "", "", "65.00", "2"}));
    // An issue with its duty entry, then one without.
    EXPECT_EQ(exwRow(2), (QStringList{"06-06-2007", "9", "X3", "", "Ram Lal", "", "4.00", "", "61.00", "3"}));
    EXPECT_EQ(exwRow(3), (QStringList{"07-06-2007", "9", "X4", "", "Ram Lal", "", "", "2.00", "59.00", "4"}));
    EXPECT_DOUBLE_EQ(window->RunningBalance(), 59);

    // Enter opens the voucher of the line, and the register is read again when it closes.
    frmTransInvAdd::Register();
    QVariant type, code;
    {
        MessageScript messages({0, 0, 0});
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("frmTransInvAdd"));
            type = w->property("FormType");
            code = w->property("InvoiceCode");
            // Changed while the voucher window is open, so only a fresh read can show it: the last
            // balance becomes 61 - 3 = 58 instead of 59.
            db().execute("UPDATE Trans2 SET Value1 = -3 WHERE VchCode = 4");
            w->close();
        }});
        exwPress(3, Qt::Key_Return);
    }
    EXPECT_EQ(type.toInt(), 9);
    EXPECT_EQ(code.toInt(), 4);
    EXPECT_EQ(grid().TextMatrix(3, 8), QStringLiteral("58.00"));
}

TEST_F(ExciseWindow, RGIWritesAnIssueWithDutyOnTwoLines)
{
    exwLine(2, 2, day(5), 10, 1000);
    exwLine(3, 9, day(6), -4, -800, true);
    exwOpen("RG-I_REGISTER");
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("Opening Quantity = 50.00"));
    // Two vouchers give three lines, because the issue with duty takes one for BED and one for
    // AED. Its balance, 60 - 4 = 56, stands only on the second of them.
    ASSERT_EQ(exwLines(), 3);
    EXPECT_EQ(exwRow(1), (QStringList{"05-06-2007", "X2", "10.00", "", "", "", "", "", "", "60.00", "2", "2"}));
    EXPECT_EQ(exwRow(2), (QStringList{"06-06-2007", "X3", "", "4.00", "800.00", "", "", "BED @ 16.00%", "128.00", "",
                                      "3", "9"}));
    EXPECT_EQ(exwRow(3), (QStringList{"", "", "", "", "", "", "", "AED @ 2.00%", "2.56", "56.00", "3", "9"}));
    // The second line has no date: Enter there opens nothing.
    exwPress(3, Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
}

// Entries 1 and 2 belong to register 2, entries 3 and 4 to register 5, so each account must pick
// out its own. In the first, BED goes 100 then 100 - 30 = 70, while AED stays at 10 through the
// BED adjustment.
TEST_F(ExciseWindow, DutyAccountsCarryTheirBalances)
{
    exwEntry(1, 2, day(2), QStringLiteral("Sale"), 7, "Invoice", 0, 100, 0, 10);
    exwEntry(2, 2, day(3), QVariant(), 0, "BED Adjusted", 30, 0, 0, 0);
    exwEntry(3, 5, day(4), QVariant(), 0, "BED Adjusted", 100, 0, 20, 0);
    exwEntry(4, 5, day(5), QStringLiteral("Sale"), 8, "Invoice", 0, 50, 0, 5);
    exwOpen("RG23A-II_REGISTER");
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("From 01-Jun-2007 to 30-Jun-2007"));
    EXPECT_EQ(exwRow(1), (QStringList{"02-06-2007", "Invoice", "", "", "100.00", "100.00", "", "10.00", "10.00", "7"}));
    EXPECT_EQ(exwRow(2), (QStringList{"03-06-2007", "BED Adjusted", "", "30.00", "", "70.00", "", "", "10.00", "0"}));
    // PLA: one debit of BED and AED together, credit adding and debit taking off.
    exwOpen("PLA_REGISTER");
    // The balance starts from nothing: 0 - (100 + 20) = -120, then -120 + (50 + 5) = -65.
    EXPECT_EQ(exwRow(1), (QStringList{"04-06-2007", "BED Adjusted", "", "120.00", "0.00", "-120.00"}));
    EXPECT_EQ(exwRow(2), (QStringList{"05-06-2007", "Invoice", "", "0.00", "55.00", "-65.00"}));
    // Every PLA line opens the adjustment of its date.
    frmTransAdjustExise::Register();
    QVariant date;
    // Declared outside the inner block so that its texts can still be read after the driver has
    // gone.
    MessageScript quit({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            date = w->property("AdjustDate");
            pressEscTwice(w);
        }});
        exwPress(2, Qt::Key_Return);
    }
    EXPECT_EQ(date.toString(), QStringLiteral("05-06-2007"));
    EXPECT_EQ(quit.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(exwLines(), 2);
    // The duty register: sales and adjustments of every register.
    exwOpen("EXISE_DUTY_REGISTER");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Exise Duty Register"));
    EXPECT_EQ(exwLines(), 4);
    // 20.00 is the AED debit of entry 3, dated the 4th. It is expected on the last row although
    // entry 4 is dated the 5th, so these rows do not run by date alone.
    EXPECT_EQ(grid().TextMatrix(4, 5), QStringLiteral("20.00"));
}

TEST_F(ExciseWindow, ARegisterThatCannotBeReadShowsNoRows)
{
    // With an entry stored, a count of zero lines can only come from the failed read, not from an
    // empty register.
    exwEntry(1, 5, day(4), QVariant(), 0, "BED Adjusted", 100, 0, 20, 0);
    renameTable("EXISE_DETAIL", "EXISE_GONE");
    MessageScript messages;
    exwOpen("PLA_REGISTER");
    EXPECT_EQ(exwLines(), 0);
    EXPECT_FALSE(messages.shown().empty());
    // The name is put back before the fixture is torn down. The checks above are EXPECT, not
    // ASSERT, so a failing one still reaches this line.
    renameTable("EXISE_GONE", "EXISE_DETAIL");
}

// A quiet period shows the form's 14 empty rows under the heading, the opening quantity
// still above them; an empty row always follows the last entry, however many there are.
TEST_F(ExciseWindow, TheFormsEmptyRowsStandUnderTheEntries)
{
    for (const char* key : {"RG-I_REGISTER", "PLA_REGISTER", "RG23A-I_REGISTER", "RG23A-II_REGISTER",
                            "RG23C-II_REGISTER", "EXISE_DUTY_REGISTER"}) {
        SCOPED_TRACE(key);
        exwOpen(QString::fromLatin1(key));
        // The heading and 14 empty rows. It is an ASSERT because the loop below reads rows up to
        // 14.
        ASSERT_EQ(grid().Rows(), 15);
        for (int r = 1; r < 15; ++r)
            EXPECT_TRUE(exwEmpty(r)) << r;
        // Enter on an empty row opens nothing.
        exwPress(3, Qt::Key_Return);
        EXPECT_EQ(QApplication::activeModalWidget(), window.get());
    }
    exwOpen("RG-I_REGISTER");
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("Opening Quantity = 50.00"));

    // Entries filling the form and more: each count ends on one empty row.
    const struct
    {
        int entries;
        // The larger of 15 and entries + 2, that is the heading, the entries and one empty row. 13
        // entries still fit in 15 rows; the 14th needs a 16th row.
        int rows;
    } cases[] = {{3, 15}, {13, 15}, {14, 16}, {20, 22}};
    qint32 code = 0;
    // Carried from case to case, so each adds only the difference: 3 entries, then 10, 1 and 6
    // more. The dates run from 1 to 20 June, inside the period opened.
    int entered = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        for (; entered < c.entries; ++entered)
            exwEntry(++code, 5, day(1 + entered), QVariant(), 0, "BED Adjusted", 1, 0, 0, 0);
        exwOpen("PLA_REGISTER");
        EXPECT_EQ(exwLines(), c.entries);
        ASSERT_EQ(grid().Rows(), c.rows);
        EXPECT_FALSE(grid().TextMatrix(c.entries, 0).isEmpty());
        EXPECT_TRUE(exwEmpty(c.entries + 1));
        // Every entry is a BED debit of 1, so the balance on the last one is minus the number of
        // entries, -20.00 in the last case. A lost or repeated entry would show here.
        EXPECT_EQ(grid().TextMatrix(c.entries, 5), modReportText::Fixed2(-c.entries));
    }
}

} // namespace
