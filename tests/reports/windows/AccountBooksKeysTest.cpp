#include "support/AnotherCopy.h"
#include "../BooksFixture.h"
#include "EntryWindowsRegistered.h"
#include "MessageScript.h"
#include "WindowsOpened.h"
#include "VoucherTypeWindows.h"
#include "ModalDriver.h"
#include "WindowKeys.h"

#include "clsConfigFeatureAccount.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "VSFlexPickList.h"
#include "frmDisplayAccountBooks.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modEntryFunction.h"
#include "modReportWindows.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Answers the program's own picker as a user would: the text typed in its box, Enter. The
// entry for all the masters, whose mark cannot be typed by QtTest, is set in the box as typing
// it would, over the picker's own list.
bool Choose(WindowsOpened::Opened& opened, const QString& shown)
{
    auto* picker = qobject_cast<frmUtilVchType*>(opened.window.data());
    if (!picker)
        return true;
    // The picker fills its list and puts the cursor in its box once it is up.
    QTest::qWaitFor([picker] { return picker->txtSmartCombo()->hasFocus(); });
    picker->txtSmartCombo()->clear();
    if (shown.startsWith(QChar(20))) {
        VSFlexPickList list(picker->vsfSmartCombo());
        modEntryFunction::DataCombo_Let(*picker->txtSmartCombo(), list, shown);
    } else {
        QTest::keyClicks(picker->txtSmartCombo(), shown);
    }
    QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
    // Closed by its own choice: nothing left to close.
    return opened.window && opened.window->isVisible();
}

class AccountBooksKeys : public BooksTest
{
protected:
    // The windows the books open, registered as the program registers them at start.
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
        frmTransVoucherAdd::Register();
        frmTransInvAdd::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        window.reset();
        BooksTest::TearDown();
    }
    frmDisplayAccountBooks& open(int type, qint32 account = 0, const QString& name = QString())
    {
        window = std::make_unique<frmDisplayAccountBooks>();
        window->setFormType(type);
        window->setAccountCode(account);
        window->setAccountName(name);
        window->setStartingDate(day(1));
        window->setEndingDate(day(30));
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (row >= 0)
            grid().Select(row, 0);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
        QApplication::processEvents();
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }
    void freezeOn(const QDate& date) { company->setDataFreezeDate(date); }

    std::unique_ptr<frmDisplayAccountBooks> window;
};

// Alt+D while another copy holds the company in a save of its own: asked the same Retry or
// Cancel as a save. Cancel deletes nothing; Retry, once the other copy has finished, deletes.
TEST_F(AccountBooksKeys, AltDWhileAnotherCopySavesAsksRetryAndRetryDeletes)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    open(8);
    AnotherCopy other(hub());
    QStringList texts;
    AnswerLockQuestions(texts, CancelThenRetryOnceFinished(other));
    for (int i = 0; i < 2; ++i) {
        other.StartSaving();
        press(1, Qt::Key_D, Qt::AltModifier);
        if (i == 0)
            EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 1);
        other.Finish();
    }
    clsInformation::SetAnswerer({});
    const QString question = QStringLiteral("Delete Voucher ???\r\nPayment No. 1 Dated 10-06-2007");
    EXPECT_EQ(texts, (QStringList{question, clsError::LockedQuestion(), question, clsError::LockedQuestion()}));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 0);
}

TEST_F(AccountBooksKeys, AltDDeletesAfterTheQuestionOnlyFromTheFreezeDateOn)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    voucher(2, 19, day(12), "2", {{kRent, -70}, {kCash, 70}});
    voucher(3, 19, day(14), "3", {{kRent, -90}, {kCash, 90}});
    open(8);
    ASSERT_EQ(grid().Rows(), 8);

    // A freeze date one day after the voucher's date: nothing happens, nothing is asked.
    freezeOn(day(13));
    {
        MessageScript messages;
        press(3, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(messages.shown().empty());
    }
    // On its date the question comes; No keeps it, without a reload.
    freezeOn(day(12));
    {
        MessageScript messages({1});
        db().execute("UPDATE Trans1 SET VchNo = 'X' WHERE VchCode = 1");
        db().execute("UPDATE Trans2 SET VchNo = 'X' WHERE VchCode = 1");
        press(3, Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(messages.texts(), QStringList{"Delete Voucher ???\r\nPayment No. 2 Dated 12-06-2007"});
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 2"), 1);
        EXPECT_EQ(grid().TextMatrix(1, 1), "1");
    }
    // Yes deletes it and the book comes back at the same row.
    {
        MessageScript messages({0});
        press(4, Qt::Key_D, Qt::AltModifier);  // the voucher's second line
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 2"), 0);
        EXPECT_TRUE(window->LastDeletion());
        EXPECT_EQ(grid().Rows(), 6);
        EXPECT_EQ(grid().Row(), 4);
        EXPECT_EQ(column(7).mid(0, 4), (QStringList{"1", "1", "3", "3"}));
    }
    // The totals row and an empty register delete nothing.
    {
        MessageScript messages;
        press(grid().Rows() - 1, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(AccountBooksKeys, EnterOpensTheRowsVoucherAndOnlyASaveReloads)
{
    voucher(1, 9, day(10), "1", {{kParty, -200}, {kSales, 200}});
    voucher(2, 27, day(11), "2", {{kParty, -100}, {kSales, 100}});
    // Sales vouchers (27) are entered where the company keeps them.
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    // The empty item list design the start of the program leaves (the invoice window reads it).
    QDir().mkpath(programFile(QStringLiteral("Design")));
    QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
    open(1);
    ASSERT_EQ(grid().Rows(), 6);
    ASSERT_EQ(column(2).mid(0, 4), (QStringList{"1", "", "2", ""}));

    // The program's own entry windows, once ready: left by Esc twice (the quit question answered
    // Yes), or saved by F12.
    Qt::Key leaveBy = Qt::Key_Escape;
    int leftByKey = 0;
    WindowsOpened entries({QStringLiteral("frmTransVoucherAdd"), QStringLiteral("frmTransInvAdd")});
    entries.whenShown = [&leaveBy, &leftByKey](WindowsOpened::Opened& opened) {
        QPointer<QWidget> w = opened.window;
        const auto inWindow = [w] { return w && QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()); };
        QTest::qWaitFor(inWindow, 10000);
        if (inWindow()) {
            QTest::keyClick(QApplication::focusWidget(), leaveBy);
            if (leaveBy == Qt::Key_Escape && inWindow())
                QTest::keyClick(QApplication::focusWidget(), leaveBy);
        }
        if (w && w->isVisible())
            return true;
        ++leftByKey;
        return false;
    };
    // Left by Esc: no reload, so a change made meanwhile is not shown yet.
    db().execute("UPDATE Trans1 SET VchNo = 'Z' WHERE VchCode = 2");
    db().execute("UPDATE Trans2 SET VchNo = 'Z' WHERE VchCode = 2");
    MessageScript messages({0, 0});
    press(4, Qt::Key_Return);  // a hidden further line: nothing
    EXPECT_TRUE(entries.opened.empty());
    press(3, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
    ASSERT_EQ(entries.opened.size(), 1u);
    const QVariantMap& shown = entries.opened[0].properties;
    EXPECT_EQ(entries.opened[0].name, "frmTransVoucherAdd");
    EXPECT_EQ(shown.value("FormType").toInt(), 27);
    EXPECT_EQ(shown.value("InvoiceCode").toInt(), 2);
    EXPECT_EQ(shown.value("SubForm").toBool(), true);
    EXPECT_EQ(shown.value("SecondCopy").toBool(), false);
    EXPECT_EQ(grid().TextMatrix(3, 2), "2");

    // Alt+2 on the sale: its duplicate copy in the invoice window; closed unsaved, no reload.
    press(1, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(entries.opened.size(), 2u);
    EXPECT_EQ(entries.opened[1].name, "frmTransInvAdd");
    EXPECT_EQ(entries.opened[1].properties.value("FormType").toInt(), 9);
    EXPECT_EQ(entries.opened[1].properties.value("InvoiceCode").toInt(), 1);
    EXPECT_EQ(entries.opened[1].properties.value("SecondCopy").toBool(), true);
    EXPECT_EQ(grid().TextMatrix(3, 2), "2");

    // Saved by F12: the book is read again, back at the same row.
    leaveBy = Qt::Key_F12;
    press(3, Qt::Key_Return);
    ASSERT_EQ(entries.opened.size(), 3u);
    EXPECT_EQ(messages.texts(), (QStringList{"Do You Want Quit Now ???", "Do You Want Quit Now ???",
                                             "Voucher Successfully Modified"}));
    EXPECT_EQ(grid().TextMatrix(3, 2), "Z");
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(leftByKey, 3);

    // Nothing on the totals row; a message in multi-record selection.
    press(grid().Rows() - 1, Qt::Key_Return);
    EXPECT_EQ(entries.opened.size(), 3u);
    window->setMultiSelect(true);
    {
        MessageScript messages;
        press(3, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{"Press Ctrl+S for Disable Multi Selection"});
    }
    EXPECT_EQ(entries.opened.size(), 3u);
}

TEST_F(AccountBooksKeys, AltANeedsAVoucherRowAndTheUsersRight)
{
    voucher(1, 17, day(10), "1", {{kParty, -100}, {kSales, 100}});
    WindowsOpened vouchers({QStringLiteral("frmTransVoucherAdd")});
    company->ConfigAccount()->setDebitCreditNotes(true);
    open(1);
    press(1, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(vouchers.opened.size(), 1u);
    EXPECT_EQ(vouchers.opened[0].properties.value("FormType").toInt(), 17);
    // A new voucher: none to load.
    EXPECT_EQ(vouchers.opened[0].properties.value("InvoiceCode").toInt(), 0);
    press(grid().Rows() - 1, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(vouchers.opened.size(), 1u);
    // What the user's menus offer is asked of the main window (the shell's books rights test).

    open(1, 0);
    window.reset();
    open(8);  // an empty register
    press(-1, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(vouchers.opened.size(), 1u);
}

TEST_F(AccountBooksKeys, F12SortsUpDownUpWithTheTotalsRowLastAndAReloadKeepsIt)
{
    voucher(1, 19, day(12), "1", {{kRent, -50}, {kCash, 50}});
    voucher(2, 19, day(10), "2", {{kRent, -70}, {kCash, 70}});
    voucher(3, 19, day(14), "3", {{kRent, -90}, {kCash, 90}});
    open(1);
    const QString totalsCaption = grid().TextMatrix(grid().Rows() - 1, 0);
    grid().Select(1, 0);
    const QStringList up{"10-06-2007", "", "12-06-2007", "", "14-06-2007", "", totalsCaption};
    const QStringList down{"14-06-2007", "", "12-06-2007", "", "10-06-2007", "", totalsCaption};
    for (const QStringList& expected : {up, down, up}) {
        press(-1, Qt::Key_F12);
        EXPECT_EQ(column(0), expected);
        // Each voucher's second line stays under it.
        EXPECT_EQ(grid().TextMatrix(2, 8), grid().TextMatrix(1, 8));
    }
    window->ReLoadDisplayData();
    EXPECT_EQ(column(0), up);
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 0).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(AccountBooksKeys, DayBookVoucherTypeFilterKeepsTheTotalsRowAndShowsTheFilteredTotals)
{
    voucher(1, 27, day(10), "1", {{kParty, -100}, {kSales, 100}});
    voucher(2, 14, day(11), "2", {{kCash, -40}, {kParty, 40}});
    QString answer = QStringLiteral("Sales");
    WindowsOpened types({QStringLiteral("frmUtilVchType")});
    types.whenShown = [&answer](WindowsOpened::Opened& opened) { return Choose(opened, answer); };
    open(1);
    press(1, Qt::Key_F4);
    EXPECT_FALSE(grid().RowHidden(1));
    EXPECT_TRUE(grid().RowHidden(3));
    EXPECT_EQ(window->Label(2)->text(), "100.00");
    EXPECT_EQ(window->Label(4)->text(), "List of Sales Vouchers");
    // The totals row adds up the rows shown, as the footer does.
    EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 4), "100.00");
    EXPECT_EQ(window->eVchType(), 9);

    answer = QStringLiteral("-ALL-");
    press(1, Qt::Key_F4);
    EXPECT_FALSE(grid().RowHidden(3));
    EXPECT_EQ(window->Label(2)->text(), "140.00");
    EXPECT_EQ(window->Label(4)->text(), "");
    EXPECT_EQ(window->eVchType(), 0);

    // Alt+F1 shows every line, then one line per voucher again.
    press(2, Qt::Key_F1, Qt::AltModifier);
    EXPECT_FALSE(grid().RowHidden(2));
    press(2, Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(grid().RowHidden(2));
    EXPECT_EQ(grid().Row(), 1);
}

// The day book's totals row and footer are the sums of the columns as the user sees them, in
// the one-line-per-voucher form, with every line, and under a voucher-type choice.
TEST_F(AccountBooksKeys, DayBookTotalsAreTheSumsOfTheRowsShown)
{
    voucher(1, 27, day(10), "1", {{kParty, -100}, {kSales, 100}});
    voucher(2, 14, day(11), "2", {{kCash, -40}, {kParty, 40}});
    open(1);
    const auto expectTotals = [this](const char* debit, const char* credit) {
        double shownDebit = 0;
        double shownCredit = 0;
        for (int r = 1; r < grid().Rows() - 1; ++r)
            if (!grid().RowHidden(r)) {
                shownDebit += grid().TextMatrix(r, 4).remove(QLatin1Char(',')).toDouble();
                shownCredit += grid().TextMatrix(r, 5).remove(QLatin1Char(',')).toDouble();
            }
        EXPECT_DOUBLE_EQ(shownDebit, QString::fromLatin1(debit).toDouble());
        EXPECT_DOUBLE_EQ(shownCredit, QString::fromLatin1(credit).toDouble());
        EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 4), debit);
        EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 5), credit);
        EXPECT_EQ(window->Label(2)->text(), debit);
        EXPECT_EQ(window->Label(3)->text(), credit);
    };
    // One line per voucher: the party's debit of the sale and the cash's debit of the receipt.
    expectTotals("140.00", "0.00");
    press(1, Qt::Key_F1, Qt::AltModifier);
    expectTotals("140.00", "140.00");
    press(1, Qt::Key_F1, Qt::AltModifier);
    expectTotals("140.00", "0.00");
}

TEST_F(AccountBooksKeys, AuditMarksSetAndClearTheStoredNameAndTime)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    voucher(2, 14, day(11), "2", {{kCash, -40}, {kParty, 40}});
    const auto checkedBy = [this](int code) {
        return db().scalar("SELECT AthourisedBy FROM Trans1 WHERE VchCode = ?", {code}).toString();
    };
    const auto bold = [this](int row) { return grid().Cell(flexcpFontBold, row, 3).toBool(); };
    open(19);
    press(2, Qt::Key_F7);  // a continuation row
    EXPECT_EQ(checkedBy(1), "");
    press(1, Qt::Key_F7);
    EXPECT_EQ(checkedBy(1), "Admin");
    EXPECT_FALSE(db().scalar("SELECT AthourisationTime FROM Trans1 WHERE VchCode = 1").isNull());
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(3));
    press(1, Qt::Key_F7, Qt::AltModifier);
    EXPECT_EQ(checkedBy(2), "Admin");
    EXPECT_TRUE(bold(3));
    press(1, Qt::Key_F8);
    EXPECT_EQ(checkedBy(1), "");
    EXPECT_EQ(checkedBy(2), "Admin");
    press(1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(checkedBy(2), "");
    EXPECT_TRUE(db().scalar("SELECT AthourisationTime FROM Trans1 WHERE VchCode = 2").isNull());

    // The day book takes no marks.
    open(1);
    press(1, Qt::Key_F7);
    EXPECT_EQ(checkedBy(1), "");
}

TEST_F(AccountBooksKeys, RegisterAccountPickerAndBackToAll)
{
    addMaster(6012, 2, "Mohan", kDebtorsGroup);
    const auto invoice = [this](qint32 code, qint32 party) {
        voucher(code, 9, day(12), QString::number(code), {{party, -1125}, {kSales, 1000, {}, party}, {kTax, 125, {}, party}});
    };
    invoice(1, kParty);
    invoice(2, 6012);
    QString answer = QStringLiteral("Ram Lal");
    WindowsOpened picker({QStringLiteral("frmUtilVchType")});
    picker.whenShown = [&answer](WindowsOpened::Opened& opened) { return Choose(opened, answer); };
    open(4, 0, "-ALL-");
    EXPECT_EQ(grid().Rows(), 4);
    press(1, Qt::Key_F4);
    ASSERT_EQ(picker.opened.size(), 1u);
    EXPECT_EQ(picker.opened[0].properties.value("FormType").toInt(), 13);
    EXPECT_EQ(picker.opened[0].properties.value("MasterFormType").toInt(), 2);
    EXPECT_EQ(window->AccountCode(), kParty);
    EXPECT_EQ(column(2).mid(0, 1), QStringList{"Ram Lal"});
    EXPECT_EQ(grid().Rows(), 3);
    answer = QChar(20) + QStringLiteral(" ALL");
    press(1, Qt::Key_F4);
    EXPECT_EQ(window->AccountCode(), 0);
    EXPECT_EQ(window->GroupString(), "");
    EXPECT_EQ(grid().Rows(), 4);
}

TEST_F(AccountBooksKeys, LedgerF4ChangesTheAccountAndAltF1SwapsTheDetails)
{
    voucher(1, 16, day(12), "1", {{kRent, 500}, {kCash, -250}, {kBank, -250}});
    // The program's own account picker: it lists the ledgers (its heading, set last, builds
    // the list of what it was asked for) and the account is typed and taken with Enter.
    WindowsOpened picker({QStringLiteral("frmUtilVchType")});
    picker.whenShown = [](WindowsOpened::Opened& opened) { return Choose(opened, QStringLiteral("Cash")); };
    open(2, kRent, "Rent");
    EXPECT_EQ(grid().TextMatrix(1, 3), "Cash");
    EXPECT_TRUE(grid().RowHidden(2));
    press(1, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(grid().TextMatrix(1, 3), "(as per details)");
    EXPECT_FALSE(grid().RowHidden(2));
    press(1, Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(grid().TextMatrix(1, 3), "Cash");
    EXPECT_TRUE(grid().RowHidden(2));

    press(1, Qt::Key_F4);
    EXPECT_EQ(window->AccountCode(), kCash);
    EXPECT_EQ(window->Label(1)->text(), "Account : Cash");
    EXPECT_EQ(window->GroupString(), db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kCash}).toString());
    EXPECT_EQ(grid().TextMatrix(1, 5), "250.00");
}

} // namespace

namespace {

TEST_F(AccountBooksKeys, RowsGatheredFromTheChosenCompaniesAreNeitherOpenedNorDeleted)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    db().execute("DELETE FROM COMPANY_MASTER");
    db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) VALUES (1, 'First Co', 'ONE')");
    hub().SelectedCompanies() = QStringList{companyFile()};
    WindowsOpened vouchers({QStringLiteral("frmTransVoucherAdd")});
    open(2, kCash, "Cash");
    ASSERT_EQ(grid().Rows(), 2);
    ASSERT_NE(window->ReportRow(1), nullptr);
    EXPECT_EQ(window->ReportRow(1)->CompanyIndex(), 1);
    MessageScript messages({0, 0});
    press(1, Qt::Key_Return);
    press(1, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(vouchers.opened.empty());
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 1);
    EXPECT_EQ(messages.texts(), (QStringList{"This voucher belongs to another company: open that company to change it.",
                                             "This voucher belongs to another company: open that company to delete it."}));
}

} // namespace

namespace {

// F6 in a ledger hands the account and the book's period to the daily summary.
TEST_F(AccountBooksKeys, F6InALedgerOpensTheDailySummaryOfItsAccountAndPeriod)
{
    voucher(1, 16, day(12), "1", {{kRent, 500}, {kCash, -500}});
    WindowsOpened summary({QStringLiteral("frmDisplayAccountSummary")});
    open(2, kRent, "Rent");
    press(1, Qt::Key_F6);
    ASSERT_EQ(summary.opened.size(), 1u);
    const QVariantMap& p = summary.opened[0].properties;
    EXPECT_EQ(p.value("FormType").toInt(), 2);
    EXPECT_EQ(p.value("AccountCode").toInt(), kRent);
    EXPECT_EQ(p.value("AccountName").toString(), "Rent");
    EXPECT_EQ(p.value("StartingDate").toDate(), day(1));
    EXPECT_EQ(p.value("EndingDate").toDate(), day(30));
}

} // namespace

namespace {

// F2 takes a new period and loads the book for it; Esc leaves the book as it was.
TEST_F(AccountBooksKeys, F2TakesANewPeriodAndEscKeepsTheOldOne)
{
    voucher(1, 16, day(12), "1", {{kRent, 500}, {kCash, -500}});
    voucher(2, 16, day(20), "2", {{kRent, 300}, {kCash, -300}});
    open(2, kRent, "Rent");
    ASSERT_EQ(column(2), (QStringList{"1", "2"}));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            dates->txtSmartText(0)->clear();
            QTest::keyClicks(dates->txtSmartText(0), "15-06-2007");
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(1, Qt::Key_F2);
    }
    EXPECT_EQ(window->StartingDate(), day(15));
    EXPECT_EQ(window->EndingDate(), day(30));
    EXPECT_EQ(column(2), (QStringList{"2"}));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        }});
        press(1, Qt::Key_F2);
    }
    EXPECT_EQ(window->StartingDate(), day(15));
}

// Enter on a day book row of each voucher type opens the voucher in the program's entry window
// of its type, with the type, the voucher, SubForm and no copy; the stock vouchers and the
// carrier invoice have no window in the books: Enter on them opens nothing and says why.
TEST_F(AccountBooksKeys, EnterOnARowOfEachVoucherTypeOpensItsOwnEntryWindow)
{
    RegisterEntryWindows(programFile(QStringLiteral("Design")));
    const EntryWindowsUnregistered unregistered;
    // The forms are in no book.
    const std::vector<VoucherTypeWindow> cases = VoucherTypeWindowsBut({21, 22}, {31, 32, 33, 34});
    qint32 code = 700;
    for (const VoucherTypeWindow& c : cases) {
        ++code;
        voucher(code, c.type, day(5), QString::number(code), {{kParty, -100}, {kSales, 100}});
        // In the type's own series (the production window shows no voucher without one).
        db().execute("UPDATE Trans1 SET VchSeriesCode = (SELECT MIN(Code) FROM Master WHERE MasterType = 21 AND "
                     "ParentGrp = ?) WHERE VchCode = ?",
                     {c.type, code});
    }
    open(1);
    const QStringList codes = column(8);
    WindowsOpened entries(EntryWindowNames());
    code = 700;
    for (const VoucherTypeWindow& c : cases) {
        ++code;
        SCOPED_TRACE(c.type);
        const int row = int(codes.indexOf(QString::number(code))) + 1;
        ASSERT_GT(row, 0);
        ASSERT_EQ(grid().TextMatrix(row, 7).toInt(), c.type);
        const size_t before = entries.opened.size();
        MessageScript told;
        press(row, Qt::Key_Return);
        if (!c.window) {
            EXPECT_EQ(entries.opened.size(), before);
            // The error handler's report of the window's DisplayVoucher.
            ASSERT_EQ(told.texts().size(), 2);
            EXPECT_TRUE(told.texts().front().startsWith(QStringLiteral("UnHandle Error Occored")));
            EXPECT_TRUE(told.texts().back().contains(QStringLiteral("Function Name : - DisplayVoucher")));
            continue;
        }
        EXPECT_EQ(told.texts(), QStringList());
        ASSERT_EQ(entries.opened.size(), before + 1);
        const WindowsOpened::Opened& shown = entries.opened.back();
        ExpectOpenedOn(shown, c, code);
        EXPECT_EQ(shown.properties.value("SubForm").toBool(), true);
        EXPECT_EQ(shown.properties.value("SecondCopy").toBool(), false);
    }
}

} // namespace
