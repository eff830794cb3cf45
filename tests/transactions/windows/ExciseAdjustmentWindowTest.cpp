/*
 * Drives the excise adjustment window through the keyboard and checks both its grid and the
 * EXISE_DETAIL rows it leaves behind. The fixture stores credits and one earlier adjustment, and
 * each test opens the window for a date, types or sets amounts, and saves with F12. Balances shown
 * in the grid are then compared with sums of those rows, and saved amounts are read back through
 * adjRows. The message script has to exist before the window opens, because saving and closing
 * raise messages while the modal step is still running.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "transactions/StoredVoucherRows.h"

#include "SmartTextBox.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "frmTransAdjustExise.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Adjust = frmTransAdjustExise;

class ExciseAdjustmentWindowTest : public CompanyTest
{
protected:
    // The base fixture goes first, since the rows below are written to the database it provides.
    void SetUp() override
    {
        CompanyTest::SetUp();
        Adjust::Register();
        // PLA: a voucher's duty on 10 May, 300 of BED adjusted on 12 May; RG 23A-II: a credit
        // of 500 BED and 200 AED on 1 May.
        adjEntry(1, 5, QDate(2007, 5, 10), 1000, 100, 0, 0, 70);
        // Transaction code 0 is what makes this row an adjustment in adjRows; the duty rows carry
        // 70 and 71. It lowers the register 5 balance from 1000 + 100 to 800.
        adjEntry(2, 5, QDate(2007, 5, 12), 0, 0, 300, 0, 0);
        adjEntry(3, 2, QDate(2007, 5, 1), 500, 200, 0, 0, 71);
    }
    void TearDown() override
    {
        // The registration is undone before the base fixture is torn down, in the reverse order of
        // SetUp.
        clsWindowOpener::Unregister(QStringLiteral("frmTransAdjustExise"));
        CompanyTest::TearDown();
    }
    void adjEntry(int code, int reg, const QDate& date, double bedCr, double aedCr, double bedDr, double aedDr,
                  qint64 trans)
    {
        // Credits come before debits in the parameters, BED before AED in each pair, and the
        // columns are listed in that same order. Swapping two of them would still compile, as all
        // four are doubles.
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_VOUCHER_DATE, "
                     "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_BED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_AED_AMOUNT_DEBIT, EXISE_DETAIL_TRANS_CODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, reg, date, bedCr, aedCr, bedDr, aedDr, trans});
    }
    // The date's adjustment rows: register, BED, AED.
    QStringList adjRows(const QDate& date) const
    {
        QStringList rows;
        // Only rows with transaction code 0 count, so a voucher's duty on the same date stays out.
        // Ordering by code makes the list follow the codes the rows were stored under.
        const auto rs = db().query("SELECT EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_BED_AMOUNT_DEBIT, "
                                   "EXISE_DETAIL_AED_AMOUNT_DEBIT FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = 0 "
                                   "AND EXISE_DETAIL_VOUCHER_DATE = ? ORDER BY EXISE_DETAIL_CODE",
                                   {date});
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3").arg(rs->Value(0).toInt()).arg(rs->Value(1).toDouble()).arg(rs->Value(2).toDouble());
        return rows;
    }
    // The grid's columns 1 to 3 of a row.
    static QString adjRow(const VSFlexGrid& g, int row)
    {
        // The text is compared as displayed, so two decimals and the dashes of a closed cell are
        // part of what is checked.
        return g.TextMatrix(row, 1) + '|' + g.TextMatrix(row, 2) + '|' + g.TextMatrix(row, 3);
    }
    static void typeAmount(VSFlexGrid& g, int row, int col, const char* digits)
    {
        // The first digit goes to the grid and opens the amount editor, which then has the focus.
        // The focus widget is therefore looked up again for the remaining digits and for Return;
        // sending them all to the grid would miss the editor.
        g.setFocus();
        g.Select(row, col);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(digits).left(1));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(digits).mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void open(const QString& date, const ModalDriver::Step& step)
    {
        // The step runs while the window is open inside Open, so callers can read the messages and
        // stored rows as soon as this returns.
        ModalDriver driver{step};
        clsWindowOpener::PropertyList properties{{QStringLiteral("AdjustDate"), date}};
        ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransAdjustExise"), properties, nullptr));
    }
};

TEST_F(ExciseAdjustmentWindowTest, ShowsTheRegistersOfTheDateAndSavesTheTypedAmounts)
{
    MessageScript s;
    open(QStringLiteral("15-05-2007"), [&](QWidget* window) {
        auto* w = qobject_cast<Adjust*>(window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Adjustment of Exise Amount");
        VSFlexGrid& g = w->Grid();
        // Credits less earlier debits, BED and AED together: 1000 + 100 - 300 = 800. The RG 23A-II
        // credit is split over two rows instead, 500 and 200, and the total is 800 + 0 + 500 + 200
        // = 1500.
        EXPECT_EQ(adjRow(g, Adjust::PLA), "800.00|0.00|0.00");
        EXPECT_EQ(adjRow(g, Adjust::RG23C), "0.00|0.00|0.00");
        EXPECT_EQ(adjRow(g, Adjust::RG23ABED), "500.00|0.00|-----------------");
        EXPECT_EQ(adjRow(g, Adjust::RG23AAED), "200.00|-----------------|0.00");
        EXPECT_EQ(adjRow(g, Adjust::Total), "1500.00|0.00|0.00");
        EXPECT_EQ(g.TextMatrix(Adjust::BEDPayable, 1), "300.00");
        EXPECT_EQ(g.TextMatrix(Adjust::AEDPayable, 1), "0.00");

        // Neither a point nor a dash cell opens the amount editor.
        g.setFocus();
        g.Select(Adjust::PLA, Adjust::BEDAdjusted);
        QTest::keyClick(&g, '.');
        g.Select(Adjust::RG23ABED, Adjust::AEDAdjusted);
        QTest::keyClick(&g, '5');
        EXPECT_TRUE(w->txtSmartText(1)->isHidden());
        EXPECT_EQ(g.TextMatrix(Adjust::RG23ABED, Adjust::AEDAdjusted), "-----------------");

        // BED then AED of the PLA: the cell moves on from column 2 to 3, then to the next row.
        typeAmount(g, Adjust::PLA, Adjust::BEDAdjusted, "120");
        EXPECT_EQ(g.Row(), Adjust::PLA);
        EXPECT_EQ(g.Col(), Adjust::AEDAdjusted);
        // Typed without selecting a cell first, so the 30 reaches the AED column only if Return
        // really moved the cell there. typeAmount would select the cell itself and hide a failure.
        QTest::keyClicks(&g, "3");
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(g.Row(), Adjust::RG23C);
        EXPECT_EQ(g.Col(), Adjust::BEDAdjusted);
        typeAmount(g, Adjust::RG23AAED, Adjust::AEDAdjusted, "45");
        EXPECT_EQ(adjRow(g, Adjust::PLA), "800.00|120.00|30.00");
        QTest::keyClick(&g, Qt::Key_F12);
    });
    EXPECT_EQ(s.texts(), QStringList{"Adjustment Successfully Saved"});
    // Each amount typed becomes a row of its own: the PLA's 120 and 30 are two rows, not one row
    // "5 120 30".
    EXPECT_EQ(adjRows(QDate(2007, 5, 15)), (QStringList{"5 120 0", "5 0 30", "2 0 45"}));
    EXPECT_EQ(adjRows(QDate(2007, 5, 12)), QStringList{"5 300 0"});

    // Opened again without a date: the date just adjusted, its amounts beside the balance
    // available before them.
    open(QString(), [&](QWidget* window) {
        auto* w = qobject_cast<Adjust*>(window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->txtSmartText(0)->text(), "15-05-2007");
        // The balance leaves out the date's own adjustments: 800 and not 800 - 150 = 650, and 200
        // and not 155 for the AED row.
        EXPECT_EQ(adjRow(w->Grid(), Adjust::PLA), "800.00|120.00|30.00");
        EXPECT_EQ(adjRow(w->Grid(), Adjust::RG23AAED), "200.00|-----------------|45.00");
        // Every amount 0: the date keeps no adjustment.
        VSFlexGrid& g = w->Grid();
        // These are the three cells saved above: 120 and 30 in the PLA row, 45 in row 4.
        for (auto [row, col] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{4, 3}})
            g.setTextMatrix(row, col, "0.00");
        QTest::keyClick(&g, Qt::Key_F12);
    });
    EXPECT_TRUE(adjRows(QDate(2007, 5, 15)).isEmpty());
}

TEST_F(ExciseAdjustmentWindowTest, ClosingUnsavedAsksAndAChangedDateShowsItsOwnAmounts)
{
    // A stored adjustment of 7 in register 3 on another date, for the window to find when its date
    // is changed.
    adjEntry(4, 3, QDate(2007, 5, 20), 0, 0, 7, 0, 0);
    // Answers are button positions: 1 is No to the first question, 0 is Yes to the second.
    MessageScript s({1, 0});
    open(QStringLiteral("15-05-2007"), [&](QWidget* window) {
        auto* w = qobject_cast<Adjust*>(window);
        ASSERT_NE(w, nullptr);
        VSFlexGrid& g = w->Grid();
        // Set but never saved, so it must show neither on the other date nor in the table
        // afterwards.
        g.setTextMatrix(Adjust::PLA, Adjust::BEDAdjusted, "99.00");
        SmartTextBox* date = w->txtSmartText(0);
        // The date box needs the focus before its value changes, because it is leaving the box for
        // the grid that makes the window read the new date.
        date->setFocus();
        modEntryFunction::TextBox_Let(*date, QDate(2007, 5, 20));
        g.setFocus();
        // The 99.00 is gone, and the 800 still counts the 300 adjusted on 12 May. In the next row
        // the 7.00 appears beside a balance of 0.00, again without being deducted from it.
        EXPECT_EQ(adjRow(g, Adjust::PLA), "800.00|0.00|0.00");
        EXPECT_EQ(adjRow(g, Adjust::RG23C), "0.00|7.00|0.00");
        // Right past the last column wraps to the next row, Left before the first back.
        g.Select(Adjust::PLA, Adjust::AEDAdjusted);
        QTest::keyClick(&g, Qt::Key_Right);
        EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(int(Adjust::RG23C), 0));
        QTest::keyClick(&g, Qt::Key_Left);
        EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(int(Adjust::PLA), int(Adjust::AEDAdjusted)));
        // Esc twice: the question; No keeps the window, Yes closes it.
        QTest::keyClick(&g, Qt::Key_Escape);
        QTest::keyClick(&g, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(&g, Qt::Key_Escape);
        QTest::keyClick(&g, Qt::Key_Escape);
    });
    EXPECT_EQ(s.texts(), (QStringList{"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
    // Closing with Yes stores nothing: the 20th keeps the row it had and the 15th gets none.
    EXPECT_EQ(adjRows(QDate(2007, 5, 20)), QStringList{"3 7 0"});
    EXPECT_TRUE(adjRows(QDate(2007, 5, 15)).isEmpty());
}

} // namespace

namespace {

// A date's adjustments opened and saved again unchanged keep every stored row, their codes
// included though later entries took higher codes; an amount changed, one cleared and one
// added give the amounts of the date adjusted that way from the start.
TEST_F(ExciseAdjustmentWindowTest, ADateSavedAgainKeepsOrChangesExactlyItsRows)
{
    // One complete visit to the window for 15 May: set the listed cells, save, and check the
    // message. An empty list means opening and pressing F12 only.
    const auto adjust = [&](const std::vector<std::tuple<int, int, const char*>>& amounts) {
        MessageScript s;
        open(QStringLiteral("15-05-2007"), [&](QWidget* window) {
            auto* w = qobject_cast<Adjust*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& g = w->Grid();
            // A "0" is written straight into the cell as 0.00 to clear it, while other amounts go
            // through the editor as a user would type them.
            for (const auto& [row, col, digits] : amounts)
                if (QByteArray(digits) == "0")
                    g.setTextMatrix(row, col, QStringLiteral("0.00"));
                else
                    typeAmount(g, row, col, digits);
            QTest::keyClick(&g, Qt::Key_F12);
        });
        EXPECT_EQ(s.texts(), QStringList{"Adjustment Successfully Saved"});
    };
    const std::vector<std::tuple<int, int, const char*>> first{
        {Adjust::PLA, Adjust::BEDAdjusted, "120"}, {Adjust::PLA, Adjust::AEDAdjusted, "30"},
        {Adjust::RG23AAED, Adjust::AEDAdjusted, "45"}};
    const std::vector<std::tuple<int, int, const char*>> changedAmounts{
        {Adjust::PLA, Adjust::BEDAdjusted, "150"}, {Adjust::PLA, Adjust::AEDAdjusted, "0"},
        {Adjust::RG23ABED, Adjust::BEDAdjusted, "60"}};
    adjust(first);
    ASSERT_EQ(adjRows(QDate(2007, 5, 15)), (QStringList{"5 120 0", "5 0 30", "2 0 45"}));
    // A sale's duty entered after them.
    adjEntry(7, 5, QDate(2007, 5, 20), 400, 0, 0, 0, 72);
    const QStringList stored = StoredVoucherRows(db());
    // The second round starts from what the first one saved, so a change that only shows after a
    // repeated save is caught too.
    for (int again = 1; again <= 2; ++again) {
        adjust({});
        ASSERT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
    }
    adjust(changedAmounts);
    QStringList changed = adjRows(QDate(2007, 5, 15));
    // Sorted because only the amounts matter here: the added 60 and the untouched 45 may have
    // codes in either order. The cleared PLA amount of 30 has no row left.
    changed.sort();
    EXPECT_EQ(changed, (QStringList{"2 0 45", "2 60 0", "5 150 0"}));

    // The date's adjustments taken away, then entered as changed.
    adjust({{Adjust::PLA, Adjust::BEDAdjusted, "0"}, {Adjust::RG23ABED, Adjust::BEDAdjusted, "0"},
            {Adjust::RG23AAED, Adjust::AEDAdjusted, "0"}});
    ASSERT_TRUE(adjRows(QDate(2007, 5, 15)).isEmpty());
    adjust({{Adjust::PLA, Adjust::BEDAdjusted, "150"}, {Adjust::RG23ABED, Adjust::BEDAdjusted, "60"},
            {Adjust::RG23AAED, Adjust::AEDAdjusted, "45"}});
    QStringList fresh = adjRows(QDate(2007, 5, 15));
    fresh.sort();
    // Changing 120, 30 and 45 into 150, 60 and 45 must end in the same amounts as entering those
    // three on an empty date.
    EXPECT_EQ(fresh, changed);
}

} // namespace
