// Entering accounting vouchers from the keyboard: the lines grid with its editors, the header
// fields, the save and delete commands with their checks and messages, and the bill-by-bill
// references of party lines.
#include "printing/StandInPrinter.h"
#include "transactions/windows/ProgramPrinting.h"
#include "clsPrintFile.h"
#include "transactions/StoredVoucherRows.h"
#include "transactions/VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsVoucherAccountRules.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransVoucherAdd.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QFile>
#include <gtest/gtest.h>

namespace {

using WVoucher = frmTransVoucherAdd;
using namespace WindowKeys;

// Works a real voucher window by key presses and reads the outcome from its grid and labels, from
// the message texts and from the tables. Stored amounts are signed: a credit is positive and a
// debit negative, so a receipt of 500 is 500 on the party and -500 on cash. In message answers 0
// is Yes and 1 is No.
class VoucherEntryTest : public VoucherTest
{
public:
    // Starts each test from the same settings: a fixed current date, no voucher series and no
    // bill-by-bill. A test that needs bill-by-bill switches it on before it opens the window. The
    // saved mode is set to 0, so a later 1, 2 or 3 can only come from the test's own add, modify
    // or delete.
    void SetUp() override
    {
        VoucherTest::SetUp();
        WVoucher::Register();
        frmTransBillByBill::Register();
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigAccount()->setBillByBill(false);
        modGloble::setSavedMasterMode(0);
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransBillByBill"));
        VoucherTest::TearDown();
    }

    // A new window of the type, shown and active.
    std::unique_ptr<WVoucher> open(int type, int code = 0)
    {
        auto w = std::make_unique<WVoucher>();
        // Type and code are set before the window is shown, so it comes up on them. Code 0 gives a
        // new voucher, any other code loads the stored one for modifying.
        w->setFormType(type);
        w->setInvoiceCode(code);
        EXPECT_TRUE(Show(*w));
        return w;
    }
    static QString label(WVoucher& w, int index) { return w.Label(index)->text(); }
    static QString cell(WVoucher& w, int row, int col) { return w.VoucherGrid()->TextMatrix(row, col); }
    // Sends the key to whatever has the focus at that moment. Events are processed first, so that
    // a focus change still pending decides the target, and again afterwards, so that the key's
    // effects are complete when the caller looks at them.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // Lines as typed into the grid: side, account code (its name and code path filled), debit,
    // credit.
    void line(WVoucher& w, int row, const char* side, qint32 account, const char* debit, const char* credit)
    {
        // The cells are written directly, past the editors. What choosing an account would fill
        // in, its code and code path, therefore has to be written here too, and the totals are
        // recalculated by hand at the end. The balance column is not filled; tests that need it
        // set it themselves.
        VSFlexGrid* g = w.VoucherGrid();
        g->setTextMatrix(row, WVoucher::ColSide, QString::fromLatin1(side));
        g->setTextMatrix(row, WVoucher::ColAccount,
                         db().scalar("SELECT Name FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, WVoucher::ColAccountCode, QString::number(account));
        g->setTextMatrix(row, WVoucher::ColCodeString,
                         db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, WVoucher::ColDebit, QString::fromLatin1(debit));
        g->setTextMatrix(row, WVoucher::ColCredit, QString::fromLatin1(credit));
        w.CalculateTotal();
    }
    // The voucher line of each reference, by reference name.
    static QMap<QString, QString> referenceLines(VSFlexGrid& refs)
    {
        // Row 0 is the heading and rows without a name are unused, so both are left out. If a name
        // occurred twice, the lower row would win.
        QMap<QString, QString> lineOf;
        for (int r = 1; r < refs.Rows(); ++r)
            if (!refs.TextMatrix(r, frmTransBillByBill::ColName).isEmpty())
                lineOf[refs.TextMatrix(r, frmTransBillByBill::ColName)] = refs.TextMatrix(r, frmTransBillByBill::ColLine);
        return lineOf;
    }
    // Counts vouchers of any type, including those a test stored as its starting point.
    long vouchers() const { return db().scalar("SELECT Count(*) FROM Trans1").toLongLong(); }
    // Receipt road: the header passed with Enter, one party credit and the cash debit typed.
    void typeReceipt(WVoucher& w, const QString& party, const char* amount)
    {
        // The number of Return presses is tied to the order of the fields. A header field more or
        // less would shift each later text into the wrong place, which is why the focus is checked
        // as soon as the account editor should be open. Neither side is typed: the window proposes
        // credit for the first line and debit for the second. On return the focus is on the
        // narration below the grid.
        w.Text(WVoucher::VchDate)->setFocus();
        key(Qt::Key_Return); // date
        key(Qt::Key_Return); // number
        key(Qt::Key_Return); // reference date
        key(Qt::Key_Return); // reference number: the account editor opens on line 1
        EXPECT_EQ(QApplication::focusWidget(), w.AccountEditor());
        TypeAtFocus(party);
        key(Qt::Key_Return);
        TypeAtFocus(QString::fromLatin1(amount));
        key(Qt::Key_Return); // amount: on to the narration
        key(Qt::Key_Return); // narration: the next line
        key(Qt::Key_Return); // side: the account editor
        TypeAtFocus(QStringLiteral("Petty"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // amount proposed: on to the narration
        key(Qt::Key_Return);
        key(Qt::Key_Return); // a line without side and equal totals: out of the grid
    }
};

TEST_F(VoucherEntryTest, ReceiptTypedFromTheKeyboardIsSavedWithItsLinesBalancesAndReferences)
{
    company->ConfigAccount()->setBillByBill(true);
    db().execute("UPDATE Master SET B2 = -1 WHERE Code = ?", {acc::A});
    auto w = open(14);
    typeReceipt(*w, QStringLiteral("Account A"), "500");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColSide), "C");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColCredit), "500.00");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColBillByBill), "1");
    EXPECT_EQ(cell(*w, 2, WVoucher::ColSide), "D");
    EXPECT_EQ(cell(*w, 2, WVoucher::ColAccount), "Petty Cash");
    EXPECT_EQ(cell(*w, 2, WVoucher::ColDebit), "500.00");
    EXPECT_EQ(QApplication::focusWidget(), w->Text(WVoucher::Narration1));
    TypeAtFocus(QStringLiteral("cash received"));

    MessageScript script;
    // The driver has to exist before F12 is pressed, because that key opens the allocation window
    // in the middle of the save. F12 inside the allocation accepts it and lets the save go on.
    ModalDriver driver({[&](QWidget* dialog) {
        auto* bills = qobject_cast<frmTransBillByBill*>(dialog);
        ASSERT_NE(bills, nullptr);
        EXPECT_EQ(bills->GridIndex(), 1);
        EXPECT_EQ(bills->Amount(), 500);
        bills->Grid().setFocus();
        TypeAtFocus(QStringLiteral("a"));
        key(Qt::Key_Return);
        TypeAtFocus(QStringLiteral("ADV-1"));
        key(Qt::Key_Return);
        key(Qt::Key_F12);
    }});
    key(Qt::Key_F12);
    ASSERT_FALSE(script.texts().isEmpty());
    // Only the first message is compared, so one that follows the save does not disturb the test.
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved");
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);

    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 14").toLongLong();
    ASSERT_NE(code, 0);
    // QVariant has no constructor for a plain long, so the code is cast to qint64 wherever it is
    // bound to a query.
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString(), "1");
    // A row starts with its line number, account and signed amount, followed by the account on the
    // opposite side: the party's row names cash and the cash row names the party.
    EXPECT_EQ(rows(code), (QStringList{QStringLiteral("1:%1:500:%2:2").arg(acc::A).arg(acc::Cash),
                                       QStringLiteral("2:%1:-500:%2:2").arg(acc::Cash).arg(acc::A)}));
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans3 WHERE VchCode = ? AND MasterCode1 = ?",
                          {qint64(code), acc::A})
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar("SELECT RefNo FROM Trans3 WHERE VchCode = ?", {qint64(code)}).toString(), "ADV-1");
    // May is the second month of the year.
    EXPECT_DOUBLE_EQ(month(acc::A, 3), 500);
    EXPECT_DOUBLE_EQ(month(acc::Cash, 3), -500);
    // Cleared for the next voucher.
    EXPECT_EQ(cell(*w, 1, WVoucher::ColSide), "");
    // After an add the window stays open for another voucher: number 1 is used up, so 2 is
    // proposed, and the operation mode is again 1, adding.
    EXPECT_EQ(w->Text(WVoucher::VchNumber)->text(), "2");
    EXPECT_EQ(w->objTransVoucherMaster().OperationMode(), 1);
    EXPECT_EQ(company->CurrentDate(), "20-05-2007");
}

// A lakh and more typed by keys is taken as typed, shows grouped in the grid and is saved as
// the number.
TEST_F(VoucherEntryTest, AnAmountOfALakhAndMoreIsTypedAsAPlainFigureAndShownGrouped)
{
    auto w = open(14);
    typeReceipt(*w, QStringLiteral("Account A"), "2628200");
    VSFlexGrid* g = w->VoucherGrid();
    // Reads what the grid displays, not what the cell holds. Grid rows count the heading rows and
    // model rows do not, hence the subtraction: with one heading row, grid row 1 is model row 0.
    const auto shownAt = [g](int row, int column) {
        return g->gridModel()->index(row - g->FixedRows(), column).data(Qt::DisplayRole).toString();
    };
    EXPECT_EQ(cell(*w, 1, WVoucher::ColCredit), "2628200.00");
    // Grouping takes the last three digits and then pairs, so 2628200.00 is shown as 26,28,200.00.
    // The cell itself stays without commas, which keeps it readable as a number.
    EXPECT_EQ(shownAt(1, WVoucher::ColCredit), "26,28,200.00");
    EXPECT_EQ(cell(*w, 2, WVoucher::ColDebit), "2628200.00");
    EXPECT_EQ(shownAt(2, WVoucher::ColDebit), "26,28,200.00");
    TypeAtFocus(QStringLiteral("cash received"));
    MessageScript script;
    // No ModalDriver is needed here, since SetUp has switched bill-by-bill off and the save opens
    // no allocation window.
    key(Qt::Key_F12);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved");
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 14").toLongLong();
    const auto value = [&](qint32 account) {
        return db().scalar("SELECT Value1 FROM Trans2 WHERE VchCode = ? AND MasterCode1 = ?", {qint64(code), account})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(value(acc::A), 2628200);
    EXPECT_DOUBLE_EQ(value(acc::Cash), -2628200);
}

// The bill-by-bill window of a receipt of a lakh and more shows the reference's amount and the
// total under it grouped, and keeps the number in its cell.
TEST_F(VoucherEntryTest, TheBillByBillWindowShowsALakhAndMoreGrouped)
{
    company->ConfigAccount()->setBillByBill(true);
    db().execute("UPDATE Master SET B2 = -1 WHERE Code = ?", {acc::A});
    auto w = open(14);
    typeReceipt(*w, QStringLiteral("Account A"), "2628200");
    TypeAtFocus(QStringLiteral("cash received"));
    QString stored, shown, total;
    MessageScript script;
    ModalDriver driver({[&](QWidget* dialog) {
        auto* bills = qobject_cast<frmTransBillByBill*>(dialog);
        ASSERT_NE(bills, nullptr);
        bills->Grid().setFocus();
        TypeAtFocus(QStringLiteral("a"));
        key(Qt::Key_Return);
        TypeAtFocus(QStringLiteral("ADV-1"));
        key(Qt::Key_Return);
        // The same cell is read in two ways: TextMatrix gives the stored text and ScreenText the
        // grouped one.
        stored = bills->Grid().TextMatrix(1, frmTransBillByBill::ColAmount);
        shown = bills->Grid().ScreenText(1, frmTransBillByBill::ColAmount);
        // The total's label is recognised by its ending " Cr", the side of a receipt's party line.
        // With several such labels the last one found would be kept.
        for (QLabel* label : bills->findChildren<QLabel*>())
            if (label->text().endsWith(QLatin1String(" Cr")))
                total = label->text();
        key(Qt::Key_F12);
    }});
    key(Qt::Key_F12);
    EXPECT_EQ(stored, "2628200.00");
    EXPECT_EQ(shown, "26,28,200.00");
    EXPECT_EQ(total, "26,28,200.00 Cr");
}

TEST_F(VoucherEntryTest, SaveRefusalsShowTheirMessagesAndWriteNothing)
{
    // Needed by the journal case below, whose second line is a cash account. With cash allowed in
    // journals that refusal would not be tested.
    company->ConfigVoucherEntry()->setAllowCashInJournal(false);
    // A case fills the grid through its function and names the message expected on F12 and the
    // cell the cursor must then be in. The case with an empty grid gives 1, 1, for which the
    // cursor is not checked.
    const struct
    {
        int type;
        std::function<void(WVoucher&, VoucherEntryTest&)> lines;
        const char* message;
        int row;
        int col;
    } cases[] = {
        {14, [](WVoucher&, VoucherEntryTest&) {}, "Amount Must Be \r\nGreter Then Zero", 1, 1},
        {14,
         [](WVoucher& w, VoucherEntryTest& t) {
             t.line(w, 1, "C", acc::A, "", "900.00");
             t.line(w, 2, "D", acc::Cash, "1000.00", "");
         },
         "Debit Amount && Credit Amount\r\nMust Be Equal In Voucher", 2, WVoucher::ColDebit},
        {14,
         [](WVoucher& w, VoucherEntryTest& t) {
             // The totals are equal here, so only the order of the sides can cause the refusal: a
             // receipt has to begin with its credit.
             t.line(w, 1, "D", acc::Cash, "100.00", "");
             t.line(w, 2, "C", acc::A, "", "100.00");
         },
         "First Entry Must Be a Credit Entry", 1, WVoucher::ColSide},
        {19,
         [](WVoucher& w, VoucherEntryTest& t) {
             t.line(w, 1, "D", acc::A, "100.00", "");
             t.line(w, 2, "C", acc::Stock, "", "100.00");
         },
         "Invalid Account Name In Voucher\r\nAt Serial Number 2", 2, WVoucher::ColAccount},
        {16,
         [](WVoucher& w, VoucherEntryTest& t) {
             t.line(w, 1, "D", acc::A, "100.00", "");
             t.line(w, 2, "C", acc::Cash, "", "100.00");
         },
         "Invalid Account Name In Voucher\r\nAt Serial Number 2", 2, WVoucher::ColAccount},
        {14,
         [](WVoucher& w, VoucherEntryTest& t) {
             t.line(w, 1, "C", acc::A, "", "100.00");
             t.line(w, 2, "D", acc::Cash, "100.00", "");
             w.VoucherGrid()->setTextMatrix(2, WVoucher::ColAccount, QString());
             w.VoucherGrid()->setTextMatrix(3, WVoucher::ColSide, QStringLiteral("D"));
         },
         "Enter Account Name", 2, WVoucher::ColAccount},
    };
    for (const auto& c : cases) {
        auto w = open(c.type);
        c.lines(*w, *this);
        MessageScript script({0});
        key(Qt::Key_F12);
        // The whole list is compared: a voucher gets exactly one message, and nothing further is
        // reported after the first failed check.
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.message)}) << c.message;
        if (c.row != 1 || c.col != 1) {
            EXPECT_EQ(w->VoucherGrid()->Row(), c.row) << c.message;
            EXPECT_EQ(w->VoucherGrid()->Col(), c.col) << c.message;
        }
        EXPECT_EQ(vouchers(), 0) << c.message;
        w->VoucherGrid()->Clear(flexClearScrollable, flexClearText);
    }
}

TEST_F(VoucherEntryTest, NegativeCashIsAskedAboutWithTheBalanceCentred)
{
    // Petty cash stands at 500.00 debit; a payment credits it 700.00.
    VoucherWindow before;
    ASSERT_TRUE(before.save(1, 14, kMay15, "1", {{acc::A, 500}, {acc::Cash, -500}}));
    company->setLastVoucherDate(QStringLiteral("15/05/2007"));
    // The alarm is saved to the configuration before the window is opened, so that the window
    // finds it switched on.
    clsConfigFeatureInvoice alarm;
    alarm.Load1();
    alarm.setNatveCashAlrm(true);
    ASSERT_TRUE(alarm.Save());
    auto w = open(19);
    line(*w, 1, "D", acc::Expense, "700.00", "");
    line(*w, 2, "C", acc::Cash, "", "700.00");
    // The balance before this voucher, 500.00 debit, is negative like stored debits. The payment's
    // credit gives -500 + 700 = 200, hence "200.00 Cr" in the question.
    w->VoucherGrid()->setTextMatrix(2, WVoucher::ColBalance, QStringLiteral("-500"));
    // The answer is No: the save is given up, the cursor goes to the cash amount, and the only
    // voucher in the table is still the one stored at the start.
    MessageScript script({1});
    key(Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"Negative Cash !!!\r\n        200.00 Cr        "});
    EXPECT_EQ(w->VoucherGrid()->Row(), 2);
    EXPECT_EQ(w->VoucherGrid()->Col(), WVoucher::ColCredit);
    EXPECT_EQ(vouchers(), 1);
    // An account of another group whose path merely contains the cash group's path is no cash.
    EXPECT_FALSE(clsVoucherAccountRules::CashOrBank(QStringLiteral("000099") + cell(*w, 2, WVoucher::ColCodeString)));
    EXPECT_TRUE(clsVoucherAccountRules::CashOrBank(cell(*w, 2, WVoucher::ColCodeString)));
}

// The balance line of a receipt, the cursor on the party's line, is the party's balance in the
// books: an opening carried from the old year, a sale of the day before; with the amount typed,
// the balance the receipt leaves.
TEST_F(VoucherEntryTest, TheReceiptsBalanceLineIsThePartysBalanceInTheBooks)
{
    // The opening of Account A is a debit of 6,000.00, stored negative. Account B gets no opening;
    // its debit of 12,000.00 comes from the voucher saved next. The two cases thus take their
    // balances from different sources.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) VALUES (?, 2, ?, 'OPBAL', -6000, -6000)",
                 {acc::A, company->CurrentYear()});
    VoucherWindow sale;
    ASSERT_TRUE(sale.save(1, 14, QDate(2007, 5, 19), "1", {{acc::B, -12000}, {acc::Sales, 12000}}));
    company->setLastVoucherDate(QStringLiteral("19/05/2007"));
    const struct
    {
        const char* party;
        const char* owed;
        const char* left; // once 5,000.00 is received
    } cases[] = {{"Account A", "6,000.00 Dr.", "1,000.00 Dr."}, {"Account B", "12,000.00 Dr.", "7,000.00 Dr."}};
    for (const auto& [party, owed, left] : cases) {
        SCOPED_TRACE(party);
        auto w = open(14);
        w->Text(WVoucher::VchDate)->setFocus();
        // Return is pressed until the account editor has the focus, so the test does not depend on
        // how many header fields are passed. The limit of six keeps a window that never gets there
        // from looping for good, and the check after the loop then fails.
        for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
            key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
        TypeAtFocus(QString::fromLatin1(party));
        key(Qt::Key_Return);
        // Read before an amount is typed, this is the balance in the books. After 5000 is
        // credited, 6,000.00 Dr. becomes 1,000.00 Dr. and 12,000.00 Dr. becomes 7,000.00 Dr.
        EXPECT_EQ(label(*w, WVoucher::BalanceLabel), QStringLiteral("Current Balance = ") + owed);
        TypeAtFocus(QStringLiteral("5000"));
        key(Qt::Key_Return);
        EXPECT_EQ(w->VoucherGrid()->Row(), 1);
        EXPECT_EQ(label(*w, WVoucher::BalanceLabel), QStringLiteral("Current Balance = ") + left);
    }
}

TEST_F(VoucherEntryTest, RunningBalanceOfTheLinesAccount)
{
    // The shown balance is the stored one plus the line's credit: 0 + 150000 is a credit, -100 +
    // 100 is zero and carries no side, and -2500.5 with an empty credit cell stays a debit of
    // 2,500.50.
    const struct
    {
        const char* stored;
        const char* credit;
        const char* shown;
    } cases[] = {{"0", "150000.00", "Current Balance = 1,50,000.00 Cr."},
                 {"-100", "100.00", "Current Balance = 0.00"},
                 {"-2500.5", "", "Current Balance = 2,500.50 Dr."}};
    auto w = open(16);
    for (const auto& c : cases) {
        line(*w, 1, "C", acc::A, "", c.credit);
        w->VoucherGrid()->setTextMatrix(1, WVoucher::ColBalance, QString::fromLatin1(c.stored));
        w->VoucherGrid()->Select(1, WVoucher::ColNarration);
        // The cursor is put on the same cell in each pass, so the label is refreshed by a direct
        // call and not left to a cursor movement.
        w->ShowCurrentBalance();
        EXPECT_EQ(label(*w, WVoucher::BalanceLabel), c.shown);
    }
    // The same account on two lines counts both.
    line(*w, 1, "C", acc::A, "", "100.00");
    line(*w, 2, "C", acc::A, "", "50.00");
    w->VoucherGrid()->setTextMatrix(1, WVoucher::ColBalance, QStringLiteral("0"));
    w->VoucherGrid()->setTextMatrix(2, WVoucher::ColBalance, QStringLiteral("0"));
    w->VoucherGrid()->Select(2, WVoucher::ColNarration);
    EXPECT_EQ(label(*w, WVoucher::BalanceLabel), "Current Balance = 150.00 Cr.");
}

TEST_F(VoucherEntryTest, ModifyAndDeleteTellTheirOutcome)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -100}, {acc::Cash, 100}}));
    const long code = stored.header.Code();
    {
        auto w = open(19, int(code));
        line(*w, 1, "D", acc::A, "250.00", "");
        line(*w, 2, "C", acc::Cash, "", "250.00");
        MessageScript script;
        key(Qt::Key_F12);
        ASSERT_FALSE(script.texts().isEmpty());
        EXPECT_EQ(script.texts().front(), "Voucher Successfully Modified");
        EXPECT_EQ(modGloble::SavedMasterMode(), 2);
        // A modified voucher closes its window, unlike an added one, which leaves the window
        // cleared for the next entry.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(rows(code).size(), 2);
        EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE VchCode = ? AND SrNumber = 1", {qint64(code)}).toDouble(),
                  -250);
    }
    {
        auto w = open(19, int(code));
        // Two answers for two messages: Yes to the question, then the notice that the voucher is
        // deleted.
        MessageScript script({0, 0});
        w->findChild<QPushButton*>("cmdSmartButton_1")->click();
        EXPECT_EQ(script.texts(),
                  (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Voucher Successfully Deleted"}));
        EXPECT_EQ(modGloble::SavedMasterMode(), 3);
        EXPECT_EQ(vouchers(), 0);
        EXPECT_TRUE(rows(code).isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(VoucherEntryTest, FrozenVoucherIsNeitherSavedNorDeletedAndTheUserIsTold)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -100}, {acc::Cash, 100}}));
    // The stored voucher is of 15 May 2007, before the freeze date of 1 June, and the freeze is
    // set only after it has been saved.
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 1)));
    auto w = open(19, int(stored.header.Code()));
    line(*w, 1, "D", acc::A, "300.00", "");
    line(*w, 2, "C", acc::Cash, "", "300.00");
    MessageScript script({0, 0});
    key(Qt::Key_F12);
    // The deletion is refused before the user is asked to confirm it: the second text is the
    // freeze message and no question comes ahead of it.
    w->findChild<QPushButton*>("cmdSmartButton_1")->click();
    // Both refusals say why.
    const QString frozen = QStringLiteral("Voucher Date %1 is before the Data Freeze Date 01-06-2007.\r\n"
                                          "Vouchers of the frozen period can't be Added, Modified or Deleted.")
                               .arg(kMay15.toString("dd-MM-yyyy"));
    EXPECT_EQ(script.texts(), QStringList({frozen, frozen}));
    // The row keeps its first amount of -100 although the grid showed 300.00. The query can leave
    // out the voucher code because only one voucher is stored.
    EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE SrNumber = 1").toDouble(), -100);
}

TEST_F(VoucherEntryTest, AltTwoSwitchesToADuplicateCopyAndBack)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 16, kMay15, "J7", {{acc::A, -5}, {acc::B, 5}}));
    auto w = open(16, int(stored.header.Code()));
    QPushButton* del = w->findChild<QPushButton*>("cmdSmartButton_1");
    // A duplicate copy is a new voucher, so the operation mode changes from 2 to 1 and Delete is
    // disabled, there being nothing stored to delete. The same key leads back and restores both.
    key(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(w->windowTitle(), "Journal Voucher - Modify - Duplicate Copy");
    EXPECT_FALSE(del->isEnabled());
    EXPECT_EQ(w->objTransVoucherMaster().OperationMode(), 1);
    key(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(w->windowTitle(), "Journal Voucher - Modify");
    EXPECT_TRUE(del->isEnabled());
    EXPECT_EQ(w->objTransVoucherMaster().OperationMode(), 2);
}

TEST_F(VoucherEntryTest, DuplicateCopyKeepingTheNumberIsRefusedWhenNotAllowed)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 16, kMay15, "J7", {{acc::A, -5}, {acc::B, 5}}));
    // The policy for a repeated number is set to refusal for this voucher type before the window
    // opens. With a policy that only asks, the message would be a question and the user could go
    // on.
    db().execute("UPDATE PrintConfig SET S53 = 'Not Allow' WHERE MasterCode = 1 AND MasterType = 16");
    // Built here and not with open(), because the second-copy flag has to be set before the window
    // is shown.
    auto w = std::make_unique<WVoucher>();
    w->setFormType(16);
    w->setInvoiceCode(int(stored.header.Code()));
    w->setSecondCopy(true);
    ASSERT_TRUE(Show(*w));
    MessageScript script;
    key(Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"This Voucher Number\r\nAllReady Exist !!!"});
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(VoucherEntryTest, CutLinesArePastedBackInCutOrderWithTheirReferences)
{
    auto w = open(16);
    line(*w, 1, "D", acc::A, "10.00", "");
    line(*w, 2, "D", acc::B, "20.00", "");
    line(*w, 3, "C", acc::C, "", "30.00");
    line(*w, 4, "C", acc::Capital, "", "0.00");
    // Line 2 carries a reference; line 3 one too.
    VSFlexGrid& refs = w->BillByBillDialog().Grid();
    refs.setTextMatrix(1, frmTransBillByBill::ColMethod, "New Ref");
    refs.setTextMatrix(1, frmTransBillByBill::ColLine, "2");
    refs.setTextMatrix(1, frmTransBillByBill::ColName, "B-REF");
    refs.setTextMatrix(2, frmTransBillByBill::ColMethod, "New Ref");
    refs.setTextMatrix(2, frmTransBillByBill::ColLine, "3");
    refs.setTextMatrix(2, frmTransBillByBill::ColName, "C-REF");
    VSFlexGrid* g = w->VoucherGrid();
    g->setFocus();
    g->Select(2, WVoucher::ColNarration);
    // After the first cut the lines below move up, so the second cut, without any cursor movement,
    // takes Account C.
    key(Qt::Key_X, Qt::ControlModifier); // Account B
    key(Qt::Key_X, Qt::ControlModifier); // Account C, now on line 2
    EXPECT_EQ(cell(*w, 2, WVoucher::ColAccount), "Capital");
    // Only Account A's 10.00 is left on the debit side: the 20.00 of the cut line has been taken
    // out of the total at once.
    EXPECT_EQ(label(*w, WVoucher::DebitTotal), "10.00");
    g->Select(2, WVoucher::ColNarration);
    key(Qt::Key_V, Qt::ControlModifier);
    g->Select(2, WVoucher::ColNarration);
    key(Qt::Key_V, Qt::ControlModifier);
    const QStringList accounts{cell(*w, 1, 2), cell(*w, 2, 2), cell(*w, 3, 2), cell(*w, 4, 2)};
    EXPECT_EQ(accounts, (QStringList{"Account A", "Account C", "Account B", "Capital"}));
    EXPECT_EQ(referenceLines(refs), (QMap<QString, QString>{{"B-REF", "3"}, {"C-REF", "2"}}));

    // A deleted line takes its reference with it; those below follow their lines.
    g->Select(2, WVoucher::ColNarration);
    MessageScript script({0});
    key(Qt::Key_Delete);
    EXPECT_EQ(script.texts(), QStringList{"     Delete Row Detail ???"});
    EXPECT_EQ(referenceLines(refs), (QMap<QString, QString>{{"B-REF", "2"}}));
}

TEST_F(VoucherEntryTest, PartyLineOfALoadedVoucherOpensItsAllocation)
{
    company->ConfigAccount()->setBillByBill(true);
    db().execute("UPDATE Master SET B2 = -1 WHERE Code = ?", {acc::A});
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 14, kMay15, "R1", {{acc::A, 400}, {acc::Cash, -400}}));
    // The reference is stored by hand for the voucher just saved. Its full 400 is allocated, and
    // GridIndex 1 ties it to the party's line, the one whose allocation is expected to open.
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode, VchType, MasterCode1, SrNumber, RefNo, Method, "
                 "DueDate, VoucherDate, VchDate, Value1, Balance1, GridIndex) VALUES (501, 1, ?, 14, ?, 1, 'ADV-4', 1, ?, "
                 "?, ?, 400, 400, 1)",
                 {qint64(stored.header.Code()), acc::A, kMay15, kMay15, kMay15});
    auto w = open(14, int(stored.header.Code()));
    EXPECT_EQ(cell(*w, 1, WVoucher::ColBillByBill), "1");
    // Counts the calls of the driver's callback. If the allocation never opened, the checks inside
    // it would not run and could not fail, so the count is compared afterwards.
    int shown = 0;
    MessageScript script;
    ModalDriver driver({[&](QWidget* dialog) {
        auto* bills = qobject_cast<frmTransBillByBill*>(dialog);
        ASSERT_NE(bills, nullptr);
        ++shown;
        EXPECT_EQ(bills->GridIndex(), 1);
        EXPECT_EQ(bills->Grid().TextMatrix(1, frmTransBillByBill::ColName), "ADV-4");
        key(Qt::Key_Escape);
    }});
    key(Qt::Key_F12);
    EXPECT_EQ(shown, 1);
    // Esc in the allocation abandons the save.
    EXPECT_TRUE(script.texts().isEmpty());
    // The voucher window stays open after the abandoned save, and no success message has been
    // shown.
    EXPECT_TRUE(w->isVisible());
}

} // namespace

namespace {

TEST_F(VoucherEntryTest, HeaderFieldsCheckTheDateAndANumberTakenAlready)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 14, kMay15, "1", {{acc::A, 5}, {acc::Cash, -5}}));
    auto w = open(14);
    SmartTextBox* date = w->Text(WVoucher::VchDate);
    SmartTextBox* number = w->Text(WVoucher::VchNumber);
    {
        date->setFocus();
        // The year runs from April 2007 to March 2008, so 15 April 2008 is just past its end. The
        // cursor must stay on the date until it is valid, and only then does Return lead to the
        // number.
        date->setText(QStringLiteral("15-04-2008"));
        MessageScript script({0});
        key(Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"Voucher Date Not Belongs To\r\nCurrent Finical Year"});
        EXPECT_EQ(QApplication::focusWidget(), date);
        date->setText(QStringLiteral("15-05-2007"));
        key(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), number);
    }
    // Number 1 is taken by the stored receipt, so the window proposes 2. Typing 1 over it brings
    // the question about a repeated number.
    EXPECT_EQ(number->text(), "2");
    // "Ask for" is the policy of a type that says nothing: No keeps the field, Yes leaves it.
    const struct
    {
        int answer;
        bool stays;
    } answers[] = {{1, true}, {0, false}};
    for (const auto& a : answers) {
        // The second pass starts from wherever the first left the cursor, so focus and text are
        // set anew before Return is pressed.
        number->setFocus();
        number->setText(QStringLiteral("1"));
        MessageScript script({a.answer});
        key(Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"This Voucher Number AllReady Exist !!!\r\nDo you want continue now ???"});
        EXPECT_EQ(QApplication::focusWidget() == number, a.stays);
    }
}

TEST_F(VoucherEntryTest, NarrationKeysBringTheLastNarrations)
{
    hub().GetEntryConfig(QStringLiteral("LastNarration1"), QStringLiteral("Rcpt"));
    // The narration is stored under the receipt's own key before the window opens, and Ctrl+R in a
    // receipt has to bring back this text.
    hub().SaveEntryConfig(QStringLiteral("LastNarration1"), QStringLiteral("Rcpt"), QStringLiteral("by cheque"));
    auto w = open(14);
    SmartTextBox* narration = w->Text(WVoucher::Narration1);
    narration->setFocus();
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(narration->text(), "by cheque");
    // Alt+R without an account on the first line changes nothing.
    key(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(narration->text(), "by cheque");
}

TEST_F(VoucherEntryTest, TypeKeysSwitchTheWindow)
{
    // A case gives the key, the type the window starts with and the title it must have afterwards.
    // The last one presses the key of the type already shown, which must leave it a payment.
    const struct
    {
        Qt::Key key;
        int from;
        const char* title;
    } cases[] = {{Qt::Key_F6, 19, "Receipt Voucher - Add"},
                 {Qt::Key_F5, 14, "Payment Voucher - Add"},
                 {Qt::Key_F4, 19, "Contra Voucher - Add"},
                 {Qt::Key_F7, 19, "Journal Voucher - Add"},
                 {Qt::Key_F5, 19, "Payment Voucher - Add"}};
    for (const auto& c : cases) {
        auto w = open(c.from);
        w->Text(WVoucher::VchDate)->setFocus();
        key(c.key);
        EXPECT_EQ(w->windowTitle(), c.title) << c.title;
    }
}

TEST_F(VoucherEntryTest, LastVouchersListedByF11AndOpenedWithEnter)
{
    VoucherWindow first;
    ASSERT_TRUE(first.save(1, 14, kMay15, "1", {{acc::A, 5}, {acc::Cash, -5}}));
    VoucherWindow second;
    // The large amount is there for its grouping: 1234567.5 must be listed as 12,34,567.50.
    ASSERT_TRUE(second.save(1, 14, kMay15, "2", {{acc::B, 1234567.5}, {acc::Cash, -1234567.5}}));
    auto w = open(14);
    key(Qt::Key_F11);
    VSFlexGrid* list = w->LastVouchers();
    ASSERT_TRUE(list->isVisible());
    // One heading row and the two stored vouchers. The later voucher is listed first and the
    // cursor stands on it, so Return opens it without any movement.
    ASSERT_EQ(list->Rows(), 3);
    const QStringList newest{list->TextMatrix(1, 0), list->TextMatrix(1, 1), list->TextMatrix(1, 2),
                             list->TextMatrix(1, 3), list->TextMatrix(1, 4)};
    EXPECT_EQ(newest, (QStringList{"15-05-2007", "2", "Account B", "12,34,567.50", QString::number(second.header.Code())}));
    EXPECT_EQ(list->Row(), 1);
    QString opened;
    MessageScript script({0});
    // The chosen voucher opens in a modal window of its own while the first window waits. The
    // title is taken before closing, as the window may be gone afterwards.
    ModalDriver driver({[&](QWidget* window) {
        opened = window->windowTitle();
        window->close();
    }});
    key(Qt::Key_Return);
    EXPECT_EQ(opened, "Receipt Voucher - Modify");
    EXPECT_FALSE(list->isVisible());
}

TEST_F(VoucherEntryTest, ReturnVoucherWithoutPrintOptionClosesAfterModifying)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 29, kMay15, "SR1", {{acc::A, 80}, {acc::Sales, -80}}));
    auto w = open(29, int(stored.header.Code()));
    MessageScript script;
    key(Qt::Key_F12);
    // The full list is compared and not just its first text: after the modification no question
    // about printing may follow.
    EXPECT_EQ(script.texts(), QStringList{"Voucher Successfully Modified"});
    EXPECT_FALSE(w->isVisible());
}

} // namespace

namespace {

TEST_F(VoucherEntryTest, AltPPrintsTheStoredVoucherByItsCode)
{
    VoucherWindow stored;
    // A number that is no number: the voucher is still named by its code.
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P-7/A", {{acc::A, -5}, {acc::Cash, 5}}));
    // The voucher printing, as the program registers it; the printer stands in for lp.
    ProgramPrinting printing;
    StandInPrinter lp;
    const QString printFile = programFile(QStringLiteral("Vch.tmp"));
    // A print file left over from before would make the checks meaningless, so it is removed first
    // and its existence then shows that something was printed.
    QFile::remove(printFile);
    {
        auto w = open(19, int(stored.header.Code()));
        // No to the question must leave no print file. The second attempt, answered Yes, writes
        // it, and the decoded text has to contain the voucher's number.
        MessageScript no({1});
        key(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(no.texts(), QStringList{"Do You Want Print Now ???"});
        EXPECT_FALSE(QFile::exists(printFile));
        MessageScript yes({0});
        key(Qt::Key_P, Qt::AltModifier);
        QFile file(printFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(clsPrintFile::Decode(file.readAll()).contains(QStringLiteral("P-7/A")));
    }
    // The job sent to the printer has ended before the next window.
    StandInPrinter::WaitForJobs();
    {
        // A new voucher's window has nothing to print.
        QFile::remove(printFile);
        auto w = open(19);
        MessageScript script;
        key(Qt::Key_P, Qt::AltModifier);
        // The user is not even asked: a voucher that has not been stored has no code to print by.
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_FALSE(QFile::exists(printFile));
    }
    StandInPrinter::WaitForJobs();
    // Exactly one job has reached the printer, the one answered with Yes. The jobs are waited for
    // first, so that one still running is counted too.
    EXPECT_EQ(lp.Calls().size(), 1);
}

} // namespace

namespace {

TEST_F(VoucherEntryTest, NarrationIsTypedInTheGridAndEnterGoesToTheNextLine)
{
    auto w = open(16);
    line(*w, 1, "D", acc::A, "10.00", "");
    VSFlexGrid* g = w->VoucherGrid();
    g->setFocus();
    g->Select(1, WVoucher::ColNarration);
    TypeAtFocus(QStringLiteral("rent"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(*w, 1, WVoucher::ColNarration), "rent");
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), WVoucher::ColSide);
    // An amount typed on a line without account is refused.
    g->Select(2, WVoucher::ColDebit);
    // The script must be in place before the digit is typed, since the message comes with the
    // typing itself and not with a later Return. The cursor is then sent to the account and the
    // debit cell stays empty.
    MessageScript script({0});
    TypeAtFocus(QStringLiteral("5"));
    EXPECT_EQ(script.texts(), QStringList{"Please Enter Account Name"});
    EXPECT_EQ(g->Col(), WVoucher::ColAccount);
    EXPECT_EQ(cell(*w, 2, WVoucher::ColDebit), "");
}

} // namespace

namespace {

// Every accounting voucher type, entered in its window, opened and saved again unchanged,
// keeps every stored value; its lines retyped (one amount changed, another account in place
// of one) give the rows and balances of the voucher typed that way from the start.
TEST_F(VoucherEntryTest, EveryTypeOpenedAndSavedAgainKeepsOrChangesExactlyItsRows)
{
    const struct
    {
        int type;
        // Two accounts on the first line's side, one on the other, and the one that takes the
        // second's place.
        qint32 first, second, other, replacement;
        const char* side;
    } cases[] = {{19, acc::A, acc::B, acc::Cash, acc::Expense, "D"},   {14, acc::A, acc::B, acc::Cash, acc::Expense, "C"},
                 {16, acc::A, acc::B, acc::Expense, acc::Capital, "D"}, {15, acc::Bank, acc::OD, acc::Cash, acc::Bank, "C"},
                 {17, acc::A, acc::B, acc::Sales, acc::C, "D"},  {18, acc::A, acc::B, acc::Sales, acc::C, "C"},
                 {27, acc::A, acc::B, acc::Sales, acc::C, "D"},  {28, acc::C, acc::A, acc::Purch, acc::B, "C"},
                 {29, acc::A, acc::B, acc::Sales, acc::C, "C"},  {30, acc::C, acc::A, acc::Purch, acc::B, "D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The side is wrapped in a QByteArray so that the texts are compared; two plain char
        // pointers would be compared by address.
        const char* otherSide = QByteArray(c.side) == "D" ? "C" : "D";
        // Gives the value for the column that belongs to the side and an empty text for the other
        // one. For side "C" the debit call returns "" and the credit call the value; for "D" it is
        // the reverse.
        const auto amount = [&](const char* side, const char* value, bool debit) {
            return (QByteArray(side) == "D") == debit ? value : "";
        };
        const auto type = [&](WVoucher& w, bool changed) {
            line(w, 1, c.side, c.first, amount(c.side, changed ? "120.00" : "100.00", true),
                 amount(c.side, changed ? "120.00" : "100.00", false));
            line(w, 2, c.side, changed ? c.replacement : c.second,
                 amount(c.side, "50.00", true), amount(c.side, "50.00", false));
            line(w, 3, otherSide, c.other, amount(otherSide, changed ? "170.00" : "150.00", true),
                 amount(otherSide, changed ? "170.00" : "150.00", false));
        };
        const auto enter = [&](bool changed) {
            auto w = open(c.type);
            type(*w, changed);
            MessageScript script;
            key(Qt::Key_F12);
            EXPECT_EQ(script.texts().value(0), "Voucher Successfully Saved");
            // No other voucher is stored at this point, since each case deletes its own, so the
            // highest code is that of the voucher just entered.
            return long(db().scalar("SELECT MAX(VchCode) FROM Trans1").toLongLong());
        };
        const long code = enter(false);
        ASSERT_EQ(rows(code).size(), 3);
        const QStringList stored = StoredVoucherRows(db());
        // Saved twice without changes, because a value that is altered on loading or saving may
        // show only when the result is loaded again.
        for (int again = 1; again <= 2; ++again) {
            auto w = open(c.type, int(code));
            MessageScript script;
            key(Qt::Key_F12);
            EXPECT_EQ(script.texts().value(0), "Voucher Successfully Modified");
            ASSERT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
        }
        {
            auto w = open(c.type, int(code));
            type(*w, true);
            MessageScript script;
            key(Qt::Key_F12);
            EXPECT_EQ(script.texts().value(0), "Voucher Successfully Modified");
        }
        const QStringList changed = StoredVoucherRows(db());
        const QString changedBalances = db().scalar("SELECT group_concat(MasterCode || ':' || D14, ',') FROM Trans21 "
                                                    "WHERE S1 = '2007' AND S2 = 'OPBAL' AND D14 <> 0").toString();
        // Makes sure the retyped voucher really differs, as the comparison with a fresh entry
        // would otherwise prove little.
        EXPECT_NE(changed, stored);
        {
            auto w = open(c.type, int(code));
            MessageScript script({0, 0});
            w->findChild<QPushButton*>("cmdSmartButton_1")->click();
            ASSERT_EQ(vouchers(), 0);
        }
        // With the table empty again the new voucher receives the same code as the deleted one.
        // This is required for the next comparison, in which the stored rows have to match
        // exactly.
        ASSERT_EQ(enter(true), code);
        EXPECT_EQ(StoredVoucherRows(db()), changed);
        EXPECT_EQ(db().scalar("SELECT group_concat(MasterCode || ':' || D14, ',') FROM Trans21 "
                              "WHERE S1 = '2007' AND S2 = 'OPBAL' AND D14 <> 0").toString(),
                  changedBalances);
        auto w = open(c.type, int(code));
        MessageScript script({0, 0});
        // Deletes the voucher so that the next type begins with an empty table, as the code and
        // row comparisons above expect.
        w->findChild<QPushButton*>("cmdSmartButton_1")->click();
    }
}

} // namespace
