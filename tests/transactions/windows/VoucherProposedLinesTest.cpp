// What the accounting voucher window proposes on its lines, entered from the keyboard in windows
// opened by name as the menus open them: the account proposed for the next line gives way to a
// name typed over it, and a proposed line left without an amount is never stored, so that
// saving a voucher again changes none of its rows.
#include "transactions/VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransVoucherAdd.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <functional>

#include <gtest/gtest.h>

namespace {

using W = frmTransVoucherAdd;
using namespace WindowKeys;

class VoucherProposedLinesTest : public VoucherTest
{
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        W::Register();
        frmTransBillByBill::Register();
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigAccount()->setBillByBill(false);
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransBillByBill"));
        VoucherTest::TearDown();
    }

    // The voucher window of the type (the stored voucher of the code) opened by name; `work`
    // runs in it. The messages shown.
    static QStringList inWindow(int type, long code, const std::function<void(W&)>& work, std::vector<int> answers)
    {
        return InWindowByName(
            QStringLiteral("frmTransVoucherAdd"),
            {{QStringLiteral("FormType"), type}, {QStringLiteral("InvoiceCode"), int(code)}},
            [&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                work(*w);
            },
            std::move(answers));
    }
    static QString cell(W& w, int row, int col) { return w.VoucherGrid()->TextMatrix(row, col); }
    // From the date to line 1's account, then its account and amount typed; the cursor ends on
    // the side of line 2, whose account and amount the window has proposed.
    static void firstLine(W& w, const char* account, const char* amount)
    {
        for (int i = 0; i < 6 && QApplication::focusWidget() != w.AccountEditor(); ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w.AccountEditor());
        TypeAtFocus(QString::fromLatin1(account));
        PressAtFocus(Qt::Key_Return);
        TypeAtFocus(QString::fromLatin1(amount));
        PressAtFocus(Qt::Key_Return); // the amount: on to the narration
        PressAtFocus(Qt::Key_Return); // the narration: line 2
        ASSERT_EQ(w.VoucherGrid()->Row(), 2);
    }
    long lastVoucher() const { return long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong()); }
};

// A receipt proposes its debit line, a payment its credit line, from the voucher saved before.
// Retyping the proposed line's amount, which balances the voucher, proposes no third line; the
// voucher is stored with its two lines, and saving it again unchanged rewrites the same two rows.
TEST_F(VoucherProposedLinesTest, ARetypedAmountLeavesNoLineWithoutAmountStored)
{
    const struct
    {
        int type;
        double earlierParty; // the earlier voucher: party against State Bank
        const char* amountCell;
        int amountCol;
        QStringList stored;
    } cases[] = {
        {14, 5, "500.00", W::ColDebit,
         {QStringLiteral("1:%1:500:%2:2").arg(acc::A).arg(acc::Bank),
          QStringLiteral("2:%1:-500:%2:2").arg(acc::Bank).arg(acc::A)}},
        {19, -5, "500.00", W::ColCredit,
         {QStringLiteral("1:%1:-500:%2:2").arg(acc::A).arg(acc::Bank),
          QStringLiteral("2:%1:500:%2:2").arg(acc::Bank).arg(acc::A)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        VoucherWindow earlier;
        ASSERT_TRUE(earlier.save(1, c.type, kMay15, "E1", {{acc::A, c.earlierParty}, {acc::Bank, -c.earlierParty}}));
        const QStringList saved = inWindow(
            c.type, 0,
            [&](W& w) {
                firstLine(w, "Account A", "500");
                EXPECT_EQ(cell(w, 2, W::ColAccount), "State Bank");
                PressAtFocus(Qt::Key_Return); // the side: on to the account
                PressAtFocus(Qt::Key_Return); // the account editor on the proposal
                PressAtFocus(Qt::Key_Return); // kept: on to the amount
                ASSERT_EQ(w.VoucherGrid()->Col(), c.amountCol);
                TypeAtFocus(QStringLiteral("500"));
                PressAtFocus(Qt::Key_Return);
                // The voucher balances: no next line is proposed.
                EXPECT_EQ(cell(w, 3, W::ColSide), "");
                EXPECT_EQ(cell(w, 3, W::ColAccount), "");
                EXPECT_EQ(cell(w, 3, c.amountCol), "");
                PressAtFocus(Qt::Key_F12);
            },
            {0, 1, 0});
        ASSERT_TRUE(saved.contains("Voucher Successfully Saved")) << saved.join('|').toStdString();
        const long code = lastVoucher();
        EXPECT_EQ(rows(code), c.stored);

        const QStringList modified = inWindow(c.type, code, [](W&) { PressAtFocus(Qt::Key_F12); }, {0, 1});
        ASSERT_TRUE(modified.contains("Voucher Successfully Modified")) << modified.join('|').toStdString();
        EXPECT_EQ(rows(code), c.stored);
    }
}

// A payment stored with a third line of no amount on the credit side (as the window once stored
// a proposal): saved again unchanged, the two lines keep their rows and contra accounts and the
// empty one is gone, not stored again as a debit against another account.
TEST_F(VoucherProposedLinesTest, AStoredLineWithoutAmountIsNotSavedAgain)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1",
                            {{acc::A, -500, acc::Bank}, {acc::Bank, 500, acc::A}, {acc::Bank, 0, acc::A}}));
    const long code = stored.header.Code();
    const QStringList modified = inWindow(19, code, [](W&) { PressAtFocus(Qt::Key_F12); }, {0, 1});
    ASSERT_TRUE(modified.contains("Voucher Successfully Modified")) << modified.join('|').toStdString();
    EXPECT_EQ(rows(code), (QStringList{QStringLiteral("1:%1:-500:%2:2").arg(acc::A).arg(acc::Bank),
                                       QStringLiteral("2:%1:500:%2:2").arg(acc::Bank).arg(acc::A)}));
}

// A payment typed with a second line of no amount between two others (its 300 retyped as 0, the
// last line taking the balance) is refused naming that line, the cursor on its amount, and
// nothing is stored.
TEST_F(VoucherProposedLinesTest, ALineWithoutAmountBetweenOthersIsRefusedNamingIt)
{
    const QStringList shown = inWindow(
        19, 0,
        [&](W& w) {
            VSFlexGrid& g = *w.VoucherGrid();
            firstLine(w, "Account A", "500");
            PressAtFocus(Qt::Key_Return); // the side: on to the account
            TypeAtFocus(QStringLiteral("State"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.Col(), W::ColCredit);
            TypeAtFocus(QStringLiteral("300"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return); // the narration: line 3
            PressAtFocus(Qt::Key_Return); // the side: on to the account
            TypeAtFocus(QStringLiteral("Petty"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(cell(w, 3, W::ColCredit), "200.00");
            PressAtFocus(Qt::Key_Up); // to line 2's credit
            ASSERT_EQ(g.Row(), 2);
            ASSERT_EQ(g.Col(), W::ColCredit);
            TypeAtFocus(QStringLiteral("0"));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(cell(w, 2, W::ColCredit), "0.00");
            EXPECT_EQ(cell(w, 3, W::ColCredit), "500.00");
            PressAtFocus(Qt::Key_F12);
            EXPECT_EQ(g.Row(), 2);
            EXPECT_EQ(g.Col(), W::ColCredit);
        },
        {0, 0});
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(), "Amount Must Be Greter Then Zero\r\nAt Serial Number 2") << shown.join('|').toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

// A voucher stored with a line of no amount between two others (as the window once stored it,
// the contra accounts of the lines taken with that line on its side) is saved again unchanged
// with every row as stored: the line comes back on the side it had, a credit line as well as a
// debit one, and no line's contra account changes.
TEST_F(VoucherProposedLinesTest, AStoredLineWithoutAmountBetweenOthersKeepsEveryContraAccount)
{
    const struct
    {
        int type;
        std::vector<VoucherLine> lines;
        const char* side; // of the line without an amount as shown
        int row;          // that line's
    } cases[] = {
        // The empty Bank line was the payment's first credit, the contra of its debit.
        {19, {{acc::A, -500, acc::Bank}, {acc::Bank, 0, acc::A}, {acc::Cash, 500, acc::A}}, "C", 2},
        // The empty Bank line was the receipt's first debit.
        {14, {{acc::A, 500, acc::Bank}, {acc::Bank, 0, acc::A}, {acc::Cash, -500, acc::A}}, "D", 2},
        // A payment line without an amount on the credit side, not the first of it.
        {19, {{acc::A, -500, acc::Cash}, {acc::Cash, 300, acc::A}, {acc::Bank, 0, acc::A}, {acc::OD, 200, acc::A}}, "C", 3},
    };
    int numbered = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        VoucherWindow stored;
        // A number of its own: a voucher number is stored once.
        ASSERT_TRUE(stored.save(1, c.type, kMay15, QStringLiteral("Z%1").arg(++numbered), c.lines));
        const long code = stored.header.Code();
        const QStringList before = rows(code);
        const QStringList modified = inWindow(
            c.type, code,
            [&](W& w) {
                EXPECT_EQ(cell(w, c.row, W::ColSide), c.side);
                PressAtFocus(Qt::Key_F12);
            },
            {0, 1});
        ASSERT_TRUE(modified.contains("Voucher Successfully Modified")) << modified.join('|').toStdString();
        EXPECT_EQ(rows(code), before);
    }
}

// "Petty" typed over the proposed "State Bank" picks Petty Cash, whether typed on the line's
// account cell or in the account editor opened on the proposal; the voucher is stored with it.
TEST_F(VoucherProposedLinesTest, ANameTypedOverTheProposedAccountIsTaken)
{
    VoucherWindow earlier;
    ASSERT_TRUE(earlier.save(1, 14, kMay15, "E1", {{acc::A, 5}, {acc::Bank, -5}}));
    for (const bool editorFirst : {false, true}) {
        SCOPED_TRACE(editorFirst);
        const QStringList saved = inWindow(
            14, 0,
            [&](W& w) {
                firstLine(w, "Account A", "500");
                ASSERT_EQ(cell(w, 2, W::ColAccount), "State Bank");
                PressAtFocus(Qt::Key_Return); // the side: on to the account
                if (editorFirst) {
                    PressAtFocus(Qt::Key_Return);
                    ASSERT_EQ(QApplication::focusWidget(), w.AccountEditor());
                    EXPECT_EQ(w.AccountEditor()->text(), "State Bank");
                }
                TypeAtFocus(QStringLiteral("Petty"));
                EXPECT_EQ(w.AccountEditor()->text(), "Petty");
                PressAtFocus(Qt::Key_Return);
                EXPECT_EQ(cell(w, 2, W::ColAccount), "Petty Cash");
                EXPECT_EQ(cell(w, 2, W::ColAccountCode), QString::number(acc::Cash));
                EXPECT_EQ(w.VoucherGrid()->Col(), W::ColDebit);
                PressAtFocus(Qt::Key_F12);
            },
            {0, 1, 0});
        ASSERT_TRUE(saved.contains("Voucher Successfully Saved")) << saved.join('|').toStdString();
        EXPECT_EQ(rows(lastVoucher()), (QStringList{QStringLiteral("1:%1:500:%2:2").arg(acc::A).arg(acc::Cash),
                                                    QStringLiteral("2:%1:-500:%2:2").arg(acc::Cash).arg(acc::A)}));
    }
}

} // namespace
