#include "AccSummaryFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"
#include "reports/windows/EntryWindowsRegistered.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsUserMaster.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayAccountSummary.h"
#include "frmMasterBudgetTarget.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modPassword.h"
#include "modDailySaleLines.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The new company's stock account, under Stock-in-Hand.
constexpr qint32 kAccSumKeysStock = 85;

// What a window opened by a key was given, noted as it showed; it is then closed with Esc.
struct AccSumKeysSeen
{
    QString windowClass;
    QVariantMap properties;
};

ModalDriver::Step AccSumKeysNote(AccSumKeysSeen& seen)
{
    return [&seen](QWidget* w) {
        seen.windowClass = QString::fromLatin1(w->metaObject()->className());
        for (const char* name : {"FormType", "AccountCode", "AccountName", "StartingDate", "EndingDate", "TransType",
                                 "Options", "GroupString", "ChangeOnly", "SubForm"})
            seen.properties.insert(QString::fromLatin1(name), w->property(name));
        pressKey(w, Qt::Key_Escape);
        if (w->isVisible())
            pressKey(w, Qt::Key_Escape);
        if (w->isVisible())
            w->close();
    };
}

// The summary window's keys on a company of the year from 1 April 2007: Ram Lal (under
// Sundry Debtors) bought on 5 June and returned part the same day, bought again on 8, 12 and
// 15 June, paid on 2 July and bought on 10 February 2008; rent was paid on 20 June.
class AccSumKeys : public AccSummaryFixture
{
protected:
    void SetUp() override
    {
        AccSummaryFixture::SetUp();
        voucher(11, 9, day(8), "11", {{kParty, -10}, {kSales, 10}});
        voucher(12, 9, day(12), "12", {{kParty, -20}, {kSales, 20}});
        voucher(13, 9, day(15), "13", {{kParty, -30}, {kSales, 30}});
        voucher(14, 9, day(10, 2, 2008), "14", {{kParty, -40}, {kSales, 40}});
    }
    int rowOf(const QString& first) const
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (cell(r, 0) == first)
                return r;
        return -1;
    }
    // Enter on the cell; what opened over the summary.
    AccSumKeysSeen enterOn(int row, int col)
    {
        AccSumKeysSeen seen;
        grid().Select(row, col);
        ModalDriver driver({AccSumKeysNote(seen)});
        press(Qt::Key_Return);
        return seen;
    }
    // Presses the key and tells whether any window opened over the summary (it is closed).
    bool opensAWindow(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        bool opened = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != window.get()) {
                opened = true;
                modal->close();
            }
        });
        guard.start(20);
        press(key, mods);
        QTest::qWait(60);
        return opened;
    }
    QStringList column0() const
    {
        QStringList names;
        for (int r = 1; r < grid().Rows(); ++r)
            names << cell(r, 0);
        return names;
    }
};

// Enter on a day, a month or an account opens the account books of the row's period.
TEST_F(AccSumKeys, EnterOpensTheLedgerOfTheRowsPeriod)
{
    const QString books = QStringLiteral("frmDisplayAccountBooks");
    open(3, kParty);
    ASSERT_EQ(column0(), (QStringList{"June, 2007", "July, 2007", "February, 2008"}));
    AccSumKeysSeen seen = enterOn(3, 1);
    EXPECT_EQ(seen.windowClass, books);
    EXPECT_EQ(seen.properties.value("FormType"), 2);
    EXPECT_EQ(seen.properties.value("AccountCode"), kParty);
    EXPECT_EQ(seen.properties.value("AccountName"), QStringLiteral("Ram Lal"));
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), QDate(2008, 2, 1));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), QDate(2008, 2, 29));

    // Daily balances: from the row above's day (the period's start on the first row).
    open(1, kParty);
    ASSERT_EQ(column0(), (QStringList{"05-06-2007", "08-06-2007", "12-06-2007", "15-06-2007", "02-07-2007",
                                      "10-02-2008"}));
    seen = enterOn(5, 0);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), day(15));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(2, 7));
    seen = enterOn(1, 0);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), QDate(2007, 4, 1));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(5));

    // Daily summary: the one day.
    open(2, kParty);
    seen = enterOn(2, 2);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), day(8));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(8));

    // Consolidated: the row's account over the summary's period.
    open(4, 0, {{"AccountName", QString()}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    seen = enterOn(rowOf("Rent"), 2);
    EXPECT_EQ(seen.properties.value("AccountCode"), kRent);
    EXPECT_EQ(seen.properties.value("AccountName"), QStringLiteral("Rent"));
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), day(1));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(30));

    // Under multiple selection Enter only says how to leave it.
    press(Qt::Key_S, Qt::ControlModifier);
    MessageScript messages({0});
    EXPECT_FALSE(opensAWindow(Qt::Key_Return));
    EXPECT_EQ(messages.texts(), QStringList{"Press Ctrl+S for Disable Multi Selection"});
}

// A voucher kind's cell opens the account's ledger of that voucher type; the closing balance
// the year's ledger; the opening balance nothing.
TEST_F(AccSumKeys, TransactionSummaryCellsOpenTheirVoucherTypesLedger)
{
    open(5, kDebtorsGroup, {{"Flag", QStringLiteral("GROUP")}});
    const int party = rowOf("Ram Lal");
    ASSERT_GT(party, 0);
    AccSumKeysSeen seen = enterOn(party, 9);
    // Twenty-three columns do not fit the screen in one line of headings: the screen shows
    // them in two, the cell keeps the heading as written.
    EXPECT_EQ(grid().ScreenText(0, 9), QStringLiteral("Receipt\n(Credit)"));
    EXPECT_EQ(cell(0, 9), QStringLiteral("Receipt(Credit)"));
    EXPECT_EQ(seen.properties.value("FormType"), 14);
    EXPECT_EQ(seen.properties.value("TransType").toString(), QStringLiteral("14"));
    EXPECT_EQ(seen.properties.value("AccountCode"), kParty);

    seen = enterOn(party, 22);
    EXPECT_EQ(seen.properties.value("FormType"), 2);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), QDate(2007, 4, 1));

    grid().Select(party, 1);
    EXPECT_FALSE(opensAWindow(Qt::Key_Return));
}

// The closing balance opens the ledger up to the date of the last voucher saved.
TEST_F(AccSumKeys, TheClosingBalanceRunsToTheLastSavedVouchersDate)
{
    company->NoteVoucherDate(QDate(2007, 6, 15));
    open(5, kDebtorsGroup, {{"Flag", QStringLiteral("GROUP")}});
    const int party = rowOf("Ram Lal");
    ASSERT_GT(party, 0);
    const AccSumKeysSeen seen = enterOn(party, 22);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), QDate(2007, 4, 1));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), QDate(2007, 6, 15));
}

// The stock-in-hand summary's account row takes the month-end closing stock; a wrong modify
// password stores nothing.
TEST_F(AccSumKeys, ClosingStockIsStoredWithItsSignReversedAfterTheModifyPassword)
{
    openingRow(db(), kAccSumKeysStock, -7, {-1, -2});
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("mod@1")));
    open(8, kStockInHand);
    ASSERT_EQ(window->FormType(), 10);
    const int row = rowOf("Stock");
    ASSERT_GT(row, 0);
    grid().Select(row, 0);
    const auto typeAmounts = [](QWidget* w) {
        auto* dialog = qobject_cast<frmMasterBudgetTarget*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->AccountName(), QStringLiteral("Closing Stock - Stock"));
        EXPECT_EQ(dialog->FormType(), QStringLiteral("STOCK"));
        WindowKeys::Retype(dialog->Amount(4), QStringLiteral("1000"));
        WindowKeys::Retype(dialog->Amount(3), QStringLiteral("3000"));
        pressKey(w, Qt::Key_F12);
    };
    const auto password = [](const char* text) {
        return [text](QWidget* w) {
            type(w, "txtSmartText_0", QString::fromLatin1(text));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        };
    };
    const auto stored = [this](const char* column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Trans21 WHERE MasterCode = 85 AND S2 = 'OPBAL'")
                               .arg(QString::fromLatin1(column)))
            .toDouble();
    };
    {
        ModalDriver driver({typeAmounts, password("wrong")});
        press(Qt::Key_Return);
    }
    EXPECT_EQ(stored("D2"), -1);
    EXPECT_EQ(stored("D13"), 0);
    {
        ModalDriver driver({typeAmounts, password("mod@1")});
        press(Qt::Key_Return);
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 85"), 1);
    EXPECT_EQ(stored("D2"), -1000);
    EXPECT_EQ(stored("D13"), -3000);
    EXPECT_EQ(stored("D14"), -3000);
    EXPECT_EQ(stored("D3"), -2);
    EXPECT_EQ(stored("D1"), -7);
    // The dialog shows the stored amounts back with their signs reversed.
    QString april;
    {
        ModalDriver driver({[&](QWidget* w) {
            april = qobject_cast<frmMasterBudgetTarget*>(w)->Amount(4)->Text();
            pressEscTwice(w);
        }});
        press(Qt::Key_Return);
    }
    EXPECT_EQ(QString(april).remove(QLatin1Char(',')).toDouble(), 1000);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 85"), 1);
}

// F2 takes a new period; Esc keeps the old one; the calendars have no period to change.
TEST_F(AccSumKeys, F2ChangesThePeriodAndTheCalendarsIgnoreF2AndF4)
{
    open(2, kParty);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            dates->txtSmartText(0)->clear();
            QTest::keyClicks(dates->txtSmartText(0), "10-06-2007");
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->StartingDate(), day(10));
    EXPECT_EQ(cell(1, 0), QStringLiteral("12-06-2007"));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->StartingDate(), day(10));

    open(21, 0);
    EXPECT_FALSE(opensAWindow(Qt::Key_F2));
    EXPECT_FALSE(opensAWindow(Qt::Key_F4));
}

// A typed letter finds the first row of the monthly and group summaries beginning with it.
TEST_F(AccSumKeys, ATypedLetterFindsTheFirstMonthBeginningWithIt)
{
    voucher(15, 9, QDate(2008, 1, 10), "15", {{kParty, -5}, {kSales, 5}});
    open(3, kParty);
    ASSERT_EQ(column0(), (QStringList{"June, 2007", "July, 2007", "January, 2008", "February, 2008"}));
    grid().Select(4, 0);
    press(Qt::Key_J);
    EXPECT_EQ(grid().Row(), 1);
    QTest::keyClicks(&grid(), "J");
    EXPECT_EQ(grid().Row(), 1);
    QTest::keyClicks(&grid(), "f");
    EXPECT_EQ(grid().Row(), 4);
    QTest::keyClicks(&grid(), "x");
    EXPECT_EQ(grid().Row(), 4);

    open(4, 0, {{"AccountName", QString()}});
    grid().Select(1, 0);
    QTest::keyClicks(&grid(), "s");
    EXPECT_EQ(grid().Row(), 1);
}

// A heading click sorts the accounts, up then down, the summary's total row staying last; a
// reload keeps the order.
TEST_F(AccSumKeys, AHeadingClickSortsEveryRowButTheTotal)
{
    open(5, 0, {{"AccountName", QString()}});
    ASSERT_EQ(column0().last(), QStringLiteral("Total"));
    QHeaderView* heading = grid().horizontalHeader();
    const QPoint first(heading->sectionViewportPosition(0) + 5, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(column0(), (QStringList{"Cash", "Ram Lal", "Rent", "Sales", "Total"}));
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(column0(), (QStringList{"Sales", "Rent", "Ram Lal", "Cash", "Total"}));
    window->ReLoadDisplayData();
    EXPECT_EQ(column0(), (QStringList{"Sales", "Rent", "Ram Lal", "Cash", "Total"}));
}

// Alt+A opens the voucher window with its own type when the row holds no voucher type (a
// day's date is no type); a cell holding one chooses its window and type.
TEST_F(AccSumKeys, AltATakesAVoucherTypeOnlyFromACellThatHoldsOne)
{
    frmTransVoucherAdd::Register();
    open(2, kParty);
    grid().Select(1, 0);
    AccSumKeysSeen seen;
    {
        // Esc in the voucher window asks whether to quit: yes.
        MessageScript quit({0});
        ModalDriver driver({AccSumKeysNote(seen)});
        press(Qt::Key_A, Qt::AltModifier);
    }
    EXPECT_EQ(seen.windowClass, QStringLiteral("frmTransVoucherAdd"));
    EXPECT_NE(seen.properties.value("FormType").toInt(), 5);
    EXPECT_EQ(seen.properties.value("SubForm"), true);

    // Accounts named by numbers: their consolidated rows hold voucher types in column 0.
    addMaster(7201, 2, "16", kDebtorsGroup);
    addMaster(7202, 2, "6", kDebtorsGroup);
    voucher(21, 16, day(9), "21", {{7201, -5}, {7202, 5}});
    open(4, 0, {{"AccountName", QString()}});
    grid().Select(rowOf("16"), 0);
    seen = {};
    {
        MessageScript quit({0});
        ModalDriver driver({AccSumKeysNote(seen)});
        press(Qt::Key_A, Qt::AltModifier);
    }
    EXPECT_EQ(seen.windowClass, QStringLiteral("frmTransVoucherAdd"));
    EXPECT_EQ(seen.properties.value("FormType"), 16);

    // The production window is not part of this version yet: the user is told so.
    grid().Select(rowOf("6"), 0);
    MessageScript messages;
    press(Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("not available")) << messages.texts()[0].toStdString();
}

// End to end: a monthly summary drills into the real account books, Esc comes back, and Alt+V
// previews the summary's print file.
TEST_F(AccSumKeys, MonthlySummaryDrillsIntoTheBooksAndPreviewsItsPrint)
{
    modPrintingWindows::Register();
    open(3, kParty);
    AccSumKeysSeen seen = enterOn(1, 0);
    EXPECT_EQ(seen.windowClass, QStringLiteral("frmDisplayAccountBooks"));
    ASSERT_TRUE(window->isVisible());
    QString caption;
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                caption = preview->windowTitle();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    const QString text = clsPrintFile::Decode(fileBytes(programFile("AccSumm.tmp")));
    EXPECT_TRUE(text.contains("MONTHLY SUMMARY")) << text.toStdString();
    EXPECT_TRUE(text.contains("February, 2008")) << text.toStdString();
    EXPECT_TRUE(text.contains("Opening Balance =")) << text.toStdString();

    // Esc in the options keeps the earlier file.
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("AccSumm.tmp"), "earlier"));
    {
        ModalDriver driver({[](QWidget* options) { pressEscTwice(options); }});
        press(Qt::Key_P, Qt::AltModifier);
    }
    EXPECT_EQ(fileBytes(programFile("AccSumm.tmp")), QByteArray("earlier"));
}

// The calendar prints a quarter to a page, then the month and quarter summary and the year.
TEST_F(AccSumKeys, TheSalesCalendarPrintsAQuarterToAPage)
{
    modPrintingWindows::Register();
    open(21, 0);
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    const QStringList lines = clsPrintFile::Decode(fileBytes(programFile("AccSumm.tmp"))).split("\r\n");
    int continuations = 0;
    int months = 0;
    QString june;
    for (const QString& line : lines) {
        if (line.contains("contd. on page"))
            ++continuations;
        // The summary's lines: the label, each weekday in 20 and the total, no printer codes.
        if (line.size() == modDailySaleLines::Width && !line.startsWith("\x1b") && !line.startsWith("-")) {
            ++months;
            if (line.startsWith("June "))
                june = line;
        }
    }
    EXPECT_EQ(continuations, 4);
    // June's sales: 800 net on Tuesday the 5th and 20 on Tuesday the 12th; 10 and 30 on the
    // Fridays 8th and 15th.
    EXPECT_EQ(june.mid(15 + 20, 20), QStringLiteral("    ") + clsPrintFile::LPad("820.00", 16));
    EXPECT_EQ(june.mid(15 + 4 * 20, 20), QStringLiteral("    ") + clsPrintFile::LPad("40.00", 16));
    EXPECT_GE(months, 12);
}

// The old closing stock goes only with the new one written: a save that fails keeps it.
TEST_F(AccSumKeys, AFailedClosingStockSaveKeepsTheOldAmounts)
{
    openingRow(db(), kAccSumKeysStock, -7, {-1, -2});
    // The disk refuses the new row.
    refuseWrites("Trans21", "INSERT");
    open(8, kStockInHand);
    grid().Select(rowOf("Stock"), 0);
    {
        MessageScript messages({0, 0});
        ModalDriver driver({[](QWidget* w) {
            WindowKeys::Retype(qobject_cast<frmMasterBudgetTarget*>(w)->Amount(4), QStringLiteral("1000"));
            pressKey(w, Qt::Key_F12);
        }});
        press(Qt::Key_Return);
        // The failure is told.
        EXPECT_FALSE(messages.texts().isEmpty());
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 85 AND S2 = 'OPBAL'"), 1);
    EXPECT_EQ(db().scalar("SELECT D2 FROM Trans21 WHERE MasterCode = 85 AND S2 = 'OPBAL'").toDouble(), -1);
}

// A page too short for a layout's foot is refused before the options are asked; the monthly
// summary, which never breaks a page, still prints.
TEST_F(AccSumKeys, APageLengthNotAboveTheLayoutsReserveIsRefused)
{
    modPrintingWindows::Register();
    company->ConfigGenral()->setLinePerPage(4);
    open(2, kParty);
    {
        MessageScript messages({0});
        press(Qt::Key_V, Qt::AltModifier);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].contains("Lines Per Page")) << messages.texts()[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(programFile("AccSumm.tmp")));
    open(3, kParty);
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_TRUE(QFile::exists(programFile("AccSumm.tmp")));
}

// F4 takes another ledger from the pick list and shows its summary; Esc keeps the account.
TEST_F(AccSumKeys, F4ChangesTheAccountFromTheLedgerList)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    open(3, kParty);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* pick = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(pick, nullptr);
            QTRY_VERIFY(pick->txtSmartCombo()->hasFocus());
            QTest::keyClicks(pick->txtSmartCombo(), QStringLiteral("Rent"));
            QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
            if (pick->isVisible())
                QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(window->AccountCode(), kRent);
    EXPECT_EQ(window->AccountName(), QStringLiteral("Rent"));
    EXPECT_EQ(column0(), QStringList{"June, 2007"});
    EXPECT_EQ(window->FormType(), 3);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* pick = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(pick, nullptr);
            QTRY_VERIFY(pick->txtSmartCombo()->hasFocus());
            QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Escape);
            if (pick->isVisible())
                QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Escape);
        }});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(window->AccountCode(), kRent);
}

// A sub-group opens its own group summary over the same period; an account its monthly summary.
TEST_F(AccSumKeys, GroupSummaryRowsOpenTheFinerSummary)
{
    open(8, 5, {{"StartingDate", day(1)}, {"EndingDate", day(30, 9)}, {"ChangeOnly", true}});
    const int debtors = rowOf("Sundry Debtors");
    ASSERT_GT(debtors, 0);
    ASSERT_EQ(cell(debtors, 1), QStringLiteral("Grp"));
    AccSumKeysSeen seen = enterOn(debtors, 0);
    EXPECT_EQ(seen.windowClass, QStringLiteral("frmDisplayAccountSummary"));
    EXPECT_EQ(seen.properties.value("FormType"), 8);
    EXPECT_EQ(seen.properties.value("AccountCode"), kDebtorsGroup);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), day(1));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(30, 9));
    EXPECT_EQ(seen.properties.value("ChangeOnly"), true);

    open(8, kDebtorsGroup, {{"EndingDate", day(30, 9)}});
    seen = enterOn(rowOf("Ram Lal"), 0);
    EXPECT_EQ(seen.properties.value("FormType"), 3);
    EXPECT_EQ(seen.properties.value("AccountCode"), kParty);
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(30, 9));
}

// A day of the sales calendar with sales opens the sales ledger of that day; a day without
// any opens nothing.
TEST_F(AccSumKeys, ACalendarDayWithSalesOpensItsOwnDay)
{
    open(21, 0);
    int row = -1, col = -1;
    VSFlexGrid* days = window->DailySaleGrid();
    for (int r = 1; r < days->Rows() && row < 0; ++r)
        for (int c = 2; c <= 14; c += 2)
            if (days->TextMatrix(r, c) == QLatin1String("12-06-2007")) {
                row = r;
                col = c;
            }
    ASSERT_GT(row, 0);
    ASSERT_EQ(cell(row, col), QStringLiteral("20.00"));
    AccSumKeysSeen seen = enterOn(row, col);
    EXPECT_EQ(seen.windowClass, QStringLiteral("frmDisplayAccountBooks"));
    EXPECT_EQ(seen.properties.value("AccountCode"), kSales);
    EXPECT_EQ(seen.properties.value("StartingDate").toDate(), day(12));
    EXPECT_EQ(seen.properties.value("EndingDate").toDate(), day(12));

    // The Wednesday after: no sales.
    grid().Select(row, col + 2);
    EXPECT_FALSE(opensAWindow(Qt::Key_Return));
}

} // namespace

namespace {

// Alt+A on a row whose first cell reads a voucher type begins a new voucher of that type in the
// program's own entry window for it, as the account books do: invoices in the invoice window,
// production in its own, accounting vouchers in the voucher window. Approvals and the stock
// transfer are never begun from a row: those cells, like a name, open the voucher window with
// its own type.
TEST_F(AccSumKeys, AltAOnACellOfEachVoucherTypeBeginsItInItsOwnEntryWindow)
{
    RegisterEntryWindows(programFile(QStringLiteral("Design")));
    struct Case
    {
        const char* cell;
        const char* window;
        bool typed; // given the cell's type, or left to its own
    };
    const Case cases[] = {
        {"2", "frmTransInvAdd", true},      {"3", "frmTransInvAdd", true},       {"9", "frmTransInvAdd", true},
        {"10", "frmTransInvAdd", true},     {"12", "frmTransInvAdd", true},      {"13", "frmTransInvAdd", true},
        {"6", "frmTransProduction", true},  {"14", "frmTransVoucherAdd", true},  {"15", "frmTransVoucherAdd", true},
        {"16", "frmTransVoucherAdd", true}, {"17", "frmTransVoucherAdd", true},  {"18", "frmTransVoucherAdd", true},
        {"19", "frmTransVoucherAdd", true}, {"27", "frmTransVoucherAdd", true},  {"28", "frmTransVoucherAdd", true},
        {"29", "frmTransVoucherAdd", true}, {"30", "frmTransVoucherAdd", true},  {"4", "frmTransVoucherAdd", false},
        {"5", "frmTransVoucherAdd", false}, {"11", "frmTransVoucherAdd", false}, {"Rent", "frmTransVoucherAdd", false},
    };
    // Accounts named by the numbers: their consolidated rows hold voucher types in column 0.
    std::vector<Line> lines;
    qint32 account = 7300;
    for (const Case& c : cases)
        if (QString::fromLatin1(c.cell) != QLatin1String("Rent")) {
            addMaster(++account, 2, QString::fromLatin1(c.cell), kDebtorsGroup);
            lines.push_back({account, -1});
            lines.push_back({kSales, 1});
        }
    voucher(31, 16, day(9), "31", lines);
    open(4, 0, {{"AccountName", QString()}});
    WindowsOpened entries(EntryWindowNames());
    QVariant ownType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const int row = rowOf(QString::fromLatin1(c.cell));
        ASSERT_GT(row, 0);
        grid().Select(row, 0);
        const size_t before = entries.opened.size();
        {
            // Closed as it came up, unchanged: nothing is asked.
            MessageScript told;
            press(Qt::Key_A, Qt::AltModifier);
            EXPECT_EQ(told.texts(), QStringList());
        }
        ASSERT_EQ(entries.opened.size(), before + 1);
        const WindowsOpened::Opened& shown = entries.opened.back();
        EXPECT_EQ(shown.name, QString::fromLatin1(c.window));
        EXPECT_EQ(shown.properties.value("SubForm").toBool(), true);
        if (c.typed) {
            EXPECT_EQ(shown.properties.value("FormType").toString(), QString::fromLatin1(c.cell));
        } else {
            // Each such cell leaves the voucher window the type it takes for a name.
            if (!ownType.isValid())
                ownType = shown.properties.value("FormType");
            EXPECT_EQ(shown.properties.value("FormType"), ownType);
            EXPECT_NE(shown.properties.value("FormType").toString(), QString::fromLatin1(c.cell));
        }
    }
}

} // namespace
