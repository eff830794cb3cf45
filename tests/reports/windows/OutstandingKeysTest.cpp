/*
 * Sends keys to the grid of the outstanding window and checks what they open, reload, sort or
 * print. Balances come from openingOf and bills from osKeysRef, written before open() loads the
 * report. FormType picks the report: 1 receivable, 2 payable, 3 bill to bill, 5 ageing. A row
 * written after open() shows only when the report is loaded again, so the row count tells whether
 * a key reloaded it. Prompts and opened windows are handled by a ModalDriver and messages by a
 * MessageScript, both in place before the key is pressed.
 */
#include "reports/windows/OutstandingWindowFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"
#include "support/VoucherTypeWindows.h"
#include "reports/windows/EntryWindowsRegistered.h"

#include "IMainWindow.h"
#include "VSFlexGrid.h"
#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayOutstanding.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modMasterWindows.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "modWindowRights.h"
#include <QSet>

#include <QLabel>
#include <memory>

namespace {

// The keys, drill-downs and prints of the outstanding window on the books company (year from
// 1 April 2007), with the windows the program registers at start.
class OsKeys : public OutstandingWindowTest
{
protected:
    void SetUp() override
    {
        OutstandingWindowTest::SetUp();
        company->ConfigGenral()->setLinePerPage(67);
    }
    void TearDown() override
    {
        // The window goes first. The names are taken back here and not in the tests, so that a
        // test left early by a failed ASSERT does not hand its windows on to the next one.
        window.reset();
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions", "frmUtilVchType",
                                 "frmMasterAccountAdd"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        OutstandingWindowTest::TearDown();
    }
    // Writes one reference row of a party. The tests use method 3 for a bill or an opening
    // reference and method 2 for a receipt against a bill; what the party owes is negative and
    // what it paid is positive.
    void osKeysRef(qint32 vchCode, int vchType, int method, qint32 party, const QString& refNo,
                   const QDate& date, double value, const QDate& due = QDate())
    {
        // One above the highest code so far. On an empty table Max gives NULL, which reads as 0,
        // so the first code is 1.
        const qint64 code = db().scalar("SELECT Max(RefCode) FROM Trans3").toLongLong() + 1;
        // The one date fills both VchDate and VoucherDate, and a missing due date is stored as
        // NULL.
        db().execute("INSERT INTO Trans3 (RefCode, RecType, Method, VchCode, VchType, MasterCode1, VchDate, "
                     "VoucherDate, DueDate, RefNo, Value1) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, method, vchCode, vchType, party, date, date,
                      due.isValid() ? QVariant(due) : QVariant(), refNo, value});
    }
    // Two bills of Ram Lal (10,000 and 2,500, due in April) with a receipt against the first,
    // and a bill of a second party.
    void osKeysBills()
    {
        addMaster(7001, 2, "Zeta Stores", kDebtorsGroup);
        osKeysRef(1, 9, 3, kParty, "1", QDate(2007, 4, 2), -10000, QDate(2007, 4, 10));
        // Carries the party and number of the bill it pays, with the opposite sign: -10,000 +
        // 4,000 leaves 6,000 due on it.
        osKeysRef(2, 14, 2, kParty, "1", QDate(2007, 4, 20), 4000);
        osKeysRef(3, 9, 3, kParty, "2", QDate(2007, 4, 5), -2500, QDate(2007, 4, 15));
        osKeysRef(4, 9, 3, 7001, "3", QDate(2007, 4, 6), -700, QDate(2007, 4, 16));
    }
    void osKeysGoTo(int row, int col)
    {
        // The selection has to be in place before a key is sent, since the keys act on the current
        // row.
        grid().Select(row, col);
        QApplication::processEvents();
    }
    // Starts below the heading, so index 0 is grid row 1 and a caller adds 1 to get back to a row.
    // A totals row, where the report has one, is the last entry.
    QStringList osKeysColumn(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }
    // frmDate answered: the first field typed, every field confirmed.
    static ModalDriver::Step osKeysDate(const QString& first)
    {
        // The text is copied into the step, which runs later than this call.
        return [first](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            dates->txtSmartText(0)->clear();
            QTest::keyClicks(dates->txtSmartText(0), first);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            // frmDate comes up with one field or two. The second, when shown, is confirmed with
            // the value it proposes, so a caller changes the first alone.
            if (dates->txtSmartText(1) && dates->txtSmartText(1)->isVisible())
                QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        };
    }
    QString printed() const
    {
        // Every print goes to the same file, so this is the latest one.
        return clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("Out.tmp"))));
    }
};

TEST_F(OsKeys, AltVPreviewsEveryKindThroughOutTmpWithItsProposedTitle)
{
    modPrintingWindows::Register();
    // A negative opening is receivable and a positive one payable, so Ram Lal belongs to kind 1
    // and the supplier to kind 2.
    openingOf(kParty, -1500);
    openingOf(kSupplier, 700);
    osKeysBills();
    // The ageing report takes its group as this string, read from the books and not written out
    // here.
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    struct Case
    {
        int kind;
        QVariantMap more;
        QString title;
        QString inBody;
    };
    for (const Case& c : {
             Case{1, {}, "A M O U N T  R E C E I V A B L E", "Ram Lal"},
             Case{2, {}, "A M O U N T  P A Y A B L E", "Shyam Traders"},
             Case{3,
                  {{"AccountCode", kParty}, {"AccountName", "Ram Lal"}, {"Flag", "ALL"}},
                  "BILL TO BILL DETAIL",
                  "Balance As Per Ledger"},
             Case{5,
                  {{"AccountName", "Sundry Debtors"}, {"GroupString", debtors}},
                  "AGEING ANALYSIS (RECEIVABLE)",
                  "Ram Lal"},
         }) {
        SCOPED_TRACE(c.kind);
        QVariantMap properties = c.more;
        properties["FormType"] = c.kind;
        open(properties);
        QString shownTitle, previewed;
        {
            // The proposed title is read before F12 accepts it; the printed text is then searched
            // for the same title, so it must also reach the file.
            ModalDriver driver({[&](QWidget* options) {
                                    shownTitle = field(options, "txtSmartText_0")->Text();
                                    pressKey(options, Qt::Key_F12);
                                },
                                [&](QWidget* preview) {
                                    previewed = preview->property("FileName").toString();
                                    pressKey(preview, Qt::Key_Escape);
                                }});
            press(Qt::Key_V, Qt::AltModifier);
        }
        EXPECT_EQ(shownTitle, c.title);
        EXPECT_EQ(previewed, "Out.tmp");
        const QString text = printed();
        EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.inBody)) << text.toStdString();
        // Each kind starts from a closed window.
        window.reset();
    }
}

TEST_F(OsKeys, APageLengthWithoutRoomForTheLayoutIsRefusedBeforeTheOptions)
{
    openingOf(kParty, -1500);
    company->ConfigGenral()->setLinePerPage(4);
    open({{"FormType", 1}});
    // Neither a ModalDriver nor the printing windows are set up here. The refusal must be the one
    // message, which means that the key never got as far as the options.
    MessageScript messages;
    press(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), QStringList{clsReportPrintFile::PageLengthMessage(4)});
}

TEST_F(OsKeys, EnterOpensTheMonthlySummaryAndReloadsUnlessNothingIsThereToOpen)
{
    openingOf(kParty, -1500);
    open({{"FormType", 1}});
    // The heading and Ram Lal: this kind has no totals row.
    ASSERT_EQ(grid().Rows(), 2);
    // A balance made meanwhile shows once the report is loaded again after the summary.
    addMaster(7001, 2, "Zeta Stores", kDebtorsGroup);
    openingOf(7001, -200);
    QVariant kind, code, name;
    {
        // The properties are read while the summary is open and kept outside the block, since they
        // cannot be asked for after it closes.
        ModalDriver driver({[&](QWidget* summary) {
            kind = summary->property("FormType");
            code = summary->property("AccountCode");
            name = summary->property("AccountName");
            summary->close();
        }});
        osKeysGoTo(1, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(kind.toInt(), 3);
    EXPECT_EQ(code.toInt(), kParty);
    EXPECT_EQ(name.toString(), "Ram Lal");
    // Zeta Stores was written after the first load, so the third row proves the reload.
    EXPECT_EQ(grid().Rows(), 3);
    // The heading row opens nothing.
    {
        MessageScript messages;
        osKeysGoTo(0, 0);
        press(Qt::Key_Return);
        EXPECT_TRUE(messages.texts().isEmpty());
    }
    // Under multi-record selection the user is told to switch it off.
    osKeysGoTo(1, 0);
    // Ctrl+S switches the selection of several records on; the same key below switches it off, so
    // that the state does not carry over.
    press(Qt::Key_S, Qt::ControlModifier);
    {
        MessageScript messages;
        press(Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{"Press Ctrl+S for Disable Multi Selection"});
    }
    press(Qt::Key_S, Qt::ControlModifier);
    window.reset();

    // The totals row of an ageing report stands for no account.
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    open({{"FormType", 5}, {"AccountName", "Sundry Debtors"}, {"GroupString", debtors}});
    // Heading, two accounts and the totals, which makes row 3 the totals row.
    ASSERT_EQ(grid().Rows(), 4);
    // Lives to the end of the test, so it also catches any message from the several-company part
    // below.
    MessageScript messages;
    osKeysGoTo(3, 0);
    press(Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty());
    window.reset();

    // Over several companies the rows belong to their own books: nothing opens.
    hub().SelectedCompanies() = {companyFile()};
    open({{"FormType", 1}});
    ASSERT_EQ(grid().Rows(), 3);
    osKeysGoTo(1, 0);
    press(Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(grid().Row(), 1);
}

TEST_F(OsKeys, EnterOnAProductionOrCarrierBillOpensNothing)
{
    // Types 6 and 34 are the production and carrier bills, and both stand in the report like any
    // other bill.
    osKeysRef(11, 6, 3, kParty, "7", QDate(2007, 4, 2), -100, QDate(2007, 4, 10));
    osKeysRef(12, 34, 3, kParty, "8", QDate(2007, 4, 3), -200, QDate(2007, 4, 10));
    open({{"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}});
    // Heading, the two bills and a closing row.
    ASSERT_EQ(grid().Rows(), 4);
    MessageScript messages;
    for (int row : {1, 2}) {
        osKeysGoTo(row, 1);
        press(Qt::Key_Return);
    }
    // No window was asked for: an unregistered one would have been told as not available.
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(grid().Rows(), 4);
}

TEST_F(OsKeys, EnterOnAnOpeningReferenceOfAllPartiesOpensThatPartysMaster)
{
    modMasterWindows::Register();
    addMaster(7001, 2, "Zeta Stores", kDebtorsGroup);
    // An opening reference has voucher type 0 and the party's code made negative as its voucher
    // code; Enter has to turn -7001 back into master 7001.
    osKeysRef(-7001, 0, 3, 7001, "OP", QDate(2007, 4, 1), -900);
    open({{"FormType", 3}});
    ASSERT_EQ(grid().Rows(), 3);
    // A bill made meanwhile shows only when the report is loaded again.
    osKeysRef(5, 9, 3, kParty, "9", QDate(2007, 4, 7), -300, QDate(2007, 4, 16));
    QVariant code, name;
    {
        // Closed as it was loaded: nothing to ask.
        MessageScript quit;
        // The master is closed untouched, so no answer is scripted for a question at closing.
        ModalDriver driver({[&](QWidget* master) {
            code = master->property("Code");
            name = master->property("Name1");
            master->close();
        }});
        osKeysGoTo(1, 1);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(code.toInt(), 7001);
    EXPECT_EQ(name.toString(), "Zeta Stores");
    // Closed without a save: the report is not loaded again.
    EXPECT_EQ(grid().Rows(), 3);
}

TEST_F(OsKeys, F6WithARateFillsTheInterestAndZeroEmptiesIt)
{
    osKeysBills();
    open({{"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}});
    ASSERT_GE(grid().Rows(), 4);
    // Joins the interest cells of the bills, so the result is empty only if every one of them is
    // blank. The closing row is left out.
    const auto interest = [&] {
        QStringList cells = osKeysColumn(15);
        cells.removeLast();
        return cells.join(QString()).trimmed();
    };
    EXPECT_TRUE(interest().isEmpty());
    {
        // F6 asks for the rate through frmDate as well, so the same helper types it into the first
        // field.
        ModalDriver driver({osKeysDate("18")});
        press(Qt::Key_F6);
    }
    EXPECT_DOUBLE_EQ(window->RateOfInterest(), 18);
    EXPECT_FALSE(interest().isEmpty());
    {
        // Zero is taken as an answer and not as a cancel: the rate becomes 0 and the cells are
        // emptied.
        ModalDriver driver({osKeysDate("0")});
        press(Qt::Key_F6);
    }
    EXPECT_DOUBLE_EQ(window->RateOfInterest(), 0);
    EXPECT_TRUE(interest().isEmpty());
}

TEST_F(OsKeys, F4InTheReportOfAllPartiesNarrowsItToTheChosenOne)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                              [](QWidget* owner) { return new frmUtilVchType(owner); });
    osKeysBills();
    // No account is given, so the report lists the bills of both parties and has something to
    // narrow.
    open({{"FormType", 3}});
    const QString caption = window->windowTitle();
    ASSERT_TRUE(osKeysColumn(0).contains("Zeta Stores"));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* pick = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(pick, nullptr);
            QTest::keyClicks(pick->txtSmartCombo(), QStringLiteral("Zeta"));
            QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
            // A second Return is sent only while the picker is still up.
            if (pick->isVisible())
                QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F4);
    }
    // The report now belongs to Zeta Stores: its code, its name in the label and only its rows,
    // while the window's caption stays.
    EXPECT_EQ(window->AccountCode(), 7001);
    EXPECT_EQ(window->Label(1)->text(), "Account Name : Zeta Stores");
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_FALSE(osKeysColumn(0).contains("Ram Lal"));
}

TEST_F(OsKeys, F12SortsByBalanceUpThenDownKeepingTheTotalsRowLast)
{
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    addMaster(7001, 2, "Zeta Stores", kDebtorsGroup);
    addMaster(7002, 2, "Alpha Traders", kDebtorsGroup);
    // Up means by the size of the balance: 200, 1,500, 9,000. Compared by the signed values
    // written here, the order would be the reverse.
    openingOf(kParty, -1500);
    openingOf(7001, -200);
    openingOf(7002, -9000);
    open({{"FormType", 5}, {"AccountName", "Sundry Debtors"}, {"GroupString", debtors}});
    ASSERT_EQ(grid().Rows(), 5);
    // The three balances add up to 10,700, which would come last going up in any case. It is the
    // second press, going down, that would move the totals row to the top if it took part in the
    // sort.
    const QString total = grid().TextMatrix(4, 1);
    osKeysGoTo(1, 1);
    press(Qt::Key_F12);
    EXPECT_EQ(osKeysColumn(0).mid(0, 3), (QStringList{"Zeta Stores", "Ram Lal", "Alpha Traders"}));
    EXPECT_EQ(grid().TextMatrix(4, 1), total);
    press(Qt::Key_F12);
    EXPECT_EQ(osKeysColumn(0).mid(0, 3), (QStringList{"Alpha Traders", "Ram Lal", "Zeta Stores"}));
    EXPECT_EQ(grid().TextMatrix(4, 1), total);
    // A list without a totals row sorts every row.
    window.reset();
    open({{"FormType", 1}});
    ASSERT_EQ(grid().Rows(), 4);
    osKeysGoTo(1, 2);
    press(Qt::Key_F12);
    // The whole column is compared this time, as there is no totals row to cut off.
    EXPECT_EQ(osKeysColumn(0), (QStringList{"Zeta Stores", "Ram Lal", "Alpha Traders"}));
}

TEST_F(OsKeys, TheInterestScreensOpenByNameWithTheirLayouts)
{
    struct Case
    {
        int kind;
        QString caption;
        QStringList headings;
    };
    // All three kinds have five columns; kinds 2 and 3 leave the last three headings empty.
    for (const Case& c :
         {Case{1,
               "Intrest Calculation ( Product Basis )",
               {"Date", "Balance", "Days", "Interest Payable", "Interest Receivable"}},
          Case{
              2, "Intrest Calculation ( Bills Receivable )", {"Account Name", "Interest Amount", "", "", ""}},
          Case{
              3, "Intrest Calculation ( Bills Payable )", {"Account Name", "Interest Amount", "", "", ""}}}) {
        SCOPED_TRACE(c.kind);
        QString caption, heading, account;
        QStringList headings;
        int rows = 0;
        {
            // Everything is read inside the step, as the window is closed by the Esc at its end
            // and Open returns only afterwards.
            ModalDriver driver({[&](QWidget* w) {
                caption = w->windowTitle();
                heading = w->findChild<QLabel*>("lblLabel_0")->text();
                account = w->findChild<QLabel*>("lblLabel_1")->text();
                auto* g = w->findChild<VSFlexGrid*>("vsfDisplay");
                rows = g->Rows();
                for (int col = 0; col < g->Cols(); ++col)
                    headings << g->TextMatrix(0, col);
                QTest::keyClick(g, Qt::Key_Escape);
            }});
            QVariantMap properties{{"FormType", c.kind}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayIntrest"), properties, nullptr));
        }
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(heading, c.caption);
        EXPECT_EQ(account, "Account :");
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(rows, 15);
    }
}

} // namespace

namespace {

// One party's bills as the report options open them, Enter into a receipt, back with Esc, and
// Alt+V previews the report.
TEST_F(OsKeys, EnterOnAReceiptOpensTheVoucherWindowAndTheReportPreviewsAfterwards)
{
    frmTransVoucherAdd::Register();
    modPrintingWindows::Register();
    // The receipt is written twice under code 2: as a voucher, so that Enter has something to
    // open, and as a reference below, so that the report has a row for it.
    voucher(2, 14, QDate(2007, 4, 20), "2", {{kParty, 4000}, {kCash, -4000}});
    osKeysRef(1, 9, 3, kParty, "1", QDate(2007, 4, 2), -10000, QDate(2007, 4, 10));
    osKeysRef(2, 14, 2, kParty, "1", QDate(2007, 4, 20), 4000);
    QVariantMap options{
        {"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}, {"Flag", "ALL"}};
    open(options);
    // Column 9 holds the voucher codes. A code that is not found gives -1, which becomes 0, the
    // heading row, and fails the check below.
    const int receipt = osKeysColumn(9).indexOf("2") + 1;
    ASSERT_GT(receipt, 0);
    QString name;
    QVariant type, code, sub;
    QStringList told;
    {
        // Unlike a master closed untouched, this window asks before it quits, so one answer is
        // ready.
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* entry) {
            name = entry->objectName();
            type = entry->property("FormType");
            code = entry->property("InvoiceCode");
            sub = entry->property("SubForm");
            entry->close();
        }});
        osKeysGoTo(receipt, 1);
        press(Qt::Key_Return);
        // Copied out, as the script ends with the block.
        told = answers.texts();
    }
    clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
    EXPECT_EQ(name, "frmTransVoucherAdd");
    EXPECT_EQ(type.toInt(), 14);
    EXPECT_EQ(code.toInt(), 2);
    EXPECT_TRUE(sub.toBool());
    EXPECT_EQ(told, QStringList{"Do You Want Quit Now ???"});

    QString previewed;
    {
        // The same window prints after the drill-down, with the bills it was opened for.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "Out.tmp");
    const QString text = printed();
    EXPECT_TRUE(text.contains("BILL TO BILL DETAIL") && text.contains("Ram Lal")) << text.toStdString();
}

} // namespace

namespace {

// Over several companies the prompt offers the party balance, ticked at first; a second print
// proposes the title again and keeps every other answer.
TEST_F(OsKeys, ThePrintPromptProposesItsTitleEachTimeAndKeepsTheOtherAnswers)
{
    modPrintingWindows::Register();
    openingOf(kParty, -1500);
    // Selecting the company before open() turns this into a report over several companies, which
    // is what brings the party balance option into the prompt.
    hub().SelectedCompanies() = {companyFile()};
    open({{"FormType", 1}});
    QString firstOption, secondTitle, secondOption;
    {
        ModalDriver driver({[&](QWidget* options) {
                                // The proposed option is read before "n" is typed over it.
                                firstOption = field(options, "txtSmartText_7")->Text();
                                type(options, "txtSmartText_0", "MY TITLE");
                                type(options, "txtSmartText_7", "n");
                                pressKey(options, Qt::Key_F12);
                            },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    const QString first = printed();
    EXPECT_EQ(firstOption, "Yes");
    EXPECT_TRUE(first.contains("MY TITLE"));
    // The company line of the account without the party balance after it.
    const QStringList lines = first.split("\r\n");
    // The account stands on a line of its own, its name padded to 45, and the line of the company
    // follows it. With the party balance off that line ends at 50 characters.
    const int account = lines.indexOf(QStringLiteral("Ram Lal").leftJustified(45));
    ASSERT_GT(account, 0);
    EXPECT_EQ(lines[account + 1].size(), 50) << lines[account + 1].toStdString();
    {
        ModalDriver driver({[&](QWidget* options) {
                                // The title typed the first time must be gone, while the "n" typed
                                // then must come back as "No".
                                secondTitle = field(options, "txtSmartText_0")->Text();
                                secondOption = field(options, "txtSmartText_7")->Text();
                                type(options, "txtSmartText_7", "y");
                                pressKey(options, Qt::Key_F12);
                            },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(secondTitle, "A M O U N T  R E C E I V A B L E");
    EXPECT_EQ(secondOption, "No");
    const QStringList again = printed().split("\r\n");
    // The 1 is added at once, so this is the company's line, and an account that is not found
    // gives 0.
    const int line = again.indexOf(QStringLiteral("Ram Lal").leftJustified(45)) + 1;
    ASSERT_GT(line, 0);
    // With the option on, the line ends with the balance twice, 22 blanks apart: the company's own
    // and the party's, equal because one company is selected.
    EXPECT_TRUE(again[line].endsWith("1,500.00" + QString(22, ' ') + "1,500.00"))
        << again[line].toStdString();
}

// F2 takes a new as-on date; in a report of a reference range the same two numbers change
// nothing and load nothing again.
TEST_F(OsKeys, F2TakesANewAsOnDateAndAnUnchangedRangeLoadsNothing)
{
    openingOf(kParty, -1500);
    osKeysRef(1, 9, 3, kParty, "1", QDate(2007, 4, 2), -10000, QDate(2007, 4, 10));
    open({{"FormType", 1}});
    {
        ModalDriver driver({osKeysDate("30-06-2007")});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), QDate(2007, 6, 30));
    EXPECT_EQ(window->Label(1)->text(), "As On : 30-Jun-2007");
    window.reset();

    open({{"FormType", 3}, {"FromNo", 1}, {"ToNo", 5}});
    ASSERT_EQ(grid().Rows(), 3);
    // Lies within 1 to 5 but was written after the load, so a reload would add a row.
    osKeysRef(2, 9, 3, kParty, "2", QDate(2007, 4, 3), -500, QDate(2007, 4, 10));
    {
        // Types the 1 that is already there and confirms the 5: the same range, so the new bill
        // stays out.
        ModalDriver driver({osKeysDate("1")});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(grid().Rows(), 3);
    {
        // From 2 to 5 the report is loaded again: bill 1 falls out and bill 2 comes in. The number
        // of rows would be the same as before, so the first reference number is checked instead.
        ModalDriver driver({osKeysDate("2")});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->FromNo(), 2);
    EXPECT_EQ(window->ToNo(), 5);
    EXPECT_EQ(osKeysColumn(1).mid(0, 1), QStringList{"2"});
}

} // namespace

namespace {

// A main window whose menus deny a window by name and the Modify items of voucher types.
class OsKeysMenus : public IMainWindow
{
public:
    // What is denied. A name or type that is not in its set is allowed, so a new object denies
    // nothing.
    QSet<QString> windows;
    QSet<int> modify;

    bool WindowAllowed(const QString& window, int) const override { return !windows.contains(window); }
    bool VoucherAllowed(int voucherType, bool modifying) const override
    {
        // Only modifying can be refused; adding a voucher passes for every type.
        return !modifying || !modify.contains(voucherType);
    }
};

// A drill-down asks the user's rights as the menus give them: a voucher whose Modify item is
// denied and a master window that is denied open nothing and say why.
TEST_F(OsKeys, ADrillDownTheUsersMenusDenyOpensNothing)
{
    OsKeysMenus menus;
    menus.modify = {14};
    menus.windows = {QStringLiteral("frmMasterAccountAdd")};
    addMaster(7001, 2, "Zeta Stores", kDebtorsGroup);
    osKeysRef(-7001, 0, 3, 7001, "OP", QDate(2007, 4, 1), -900);
    osKeysRef(1, 9, 3, kParty, "1", QDate(2007, 4, 2), -10000, QDate(2007, 4, 10));
    osKeysRef(2, 14, 2, kParty, "1", QDate(2007, 4, 20), 4000);
    open({{"FormType", 3}});
    // Both rows are looked up before the menus are installed, so no failed ASSERT can leave the
    // test while the menus are in force.
    const int receipt = osKeysColumn(9).indexOf("2") + 1;
    const int opening = osKeysColumn(9).indexOf("-7001") + 1;
    ASSERT_GT(receipt, 0);
    ASSERT_GT(opening, 0);
    QStringList told;
    // Installed by address, and the object is local to the test: it must be replaced by nullptr
    // before the test ends.
    IMainWindow::Install(&menus);
    {
        // Unregistered windows would be told as not available: only the refusals show.
        MessageScript messages;
        osKeysGoTo(receipt, 1);
        press(Qt::Key_Return);
        osKeysGoTo(opening, 1);
        press(Qt::Key_Return);
        told = messages.texts();
    }
    IMainWindow::Install(nullptr);
    // Two refusals in the order of the keys: the receipt for its Modify item, then the opening
    // reference for the master window.
    EXPECT_EQ(told, (QStringList{modWindowRights::VoucherRefusedText(14, true),
                                 modWindowRights::WindowRefusedText()}));
}

} // namespace

namespace {

// Enter on a bill opens the voucher it came from in the program's own entry window of its type,
// with the type, the voucher and SubForm: invoices (returns, approvals, transfer and orders
// among them) in the invoice window, accounting vouchers in the voucher window; a type no bill
// is made by (production) opens nothing.
TEST_F(OsKeys, EnterOnABillOfEachVoucherTypeOpensItsOwnEntryWindow)
{
    RegisterEntryWindows(programFile(QStringLiteral("Design")));
    // No bill is made by a form, a stock voucher or a carrier invoice.
    const std::vector<VoucherTypeWindow> cases = VoucherTypeWindowsBut({21, 22, 31, 32, 33, 34}, {6});
    // Codes run 101, 102 and so on in the order of the cases. Each case gets a voucher and a
    // reference with the same code, so a row of the report leads back to exactly one case.
    qint32 code = 100;
    for (const VoucherTypeWindow& c : cases) {
        ++code;
        voucher(code, c.type, QDate(2007, 4, 20), QString::number(code), {{kParty, -100}, {kRent, 100}});
        osKeysRef(code, c.type, 3, kParty, QString::number(code), QDate(2007, 4, 20), -100);
    }
    open({{"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}, {"Flag", "ALL"}});
    // Read once, before any window is opened; the loop takes its row numbers from this copy.
    const QStringList codes = osKeysColumn(9);
    WindowsOpened entries(EntryWindowNames());
    // Starts over so that the codes run in step with the loop that wrote them.
    code = 100;
    for (const VoucherTypeWindow& c : cases) {
        ++code;
        SCOPED_TRACE(c.type);
        const int row = codes.indexOf(QString::number(code)) + 1;
        ASSERT_GT(row, 0);
        // Column 10 holds the voucher type; checking it makes sure that the row found is the one
        // meant.
        ASSERT_EQ(grid().TextMatrix(row, 10).toInt(), c.type);
        // Counted before the key, so that a window left in the list by an earlier case is not
        // taken for this one's.
        const size_t before = entries.opened.size();
        {
            // Closed as it came up, unchanged: nothing is asked.
            MessageScript told;
            osKeysGoTo(row, 1);
            press(Qt::Key_Return);
            EXPECT_EQ(told.texts(), QStringList());
        }
        // A case without a window must open none and, as checked above, say nothing.
        if (!c.window) {
            EXPECT_EQ(entries.opened.size(), before);
            continue;
        }
        ASSERT_EQ(entries.opened.size(), before + 1);
        ExpectOpenedOn(entries.opened.back(), c, code);
        EXPECT_EQ(entries.opened.back().properties.value("SubForm").toBool(), true);
    }
}

} // namespace
