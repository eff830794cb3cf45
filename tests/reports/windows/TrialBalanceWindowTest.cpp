#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "printing/StandInPrinter.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigFeature.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayInDate.h"
#include "frmDisplayTrialBalance.h"
#include "frmUtilVchType.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

constexpr qint32 kAgents = 7001;
constexpr qint32 kAgentOne = 6101;

// The trial balance window on a company of the year from 1 April 2007: Ram Lal 300 Dr and Agent
// One (in a sub-group of Sundry Debtors) 100 Cr as openings, rent of 250 paid in cash in June.
class TrialBalanceWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->setLastVoucherDate(QStringLiteral("20-06-2007"));
        addMaster(kAgents, 1, "Agents", kDebtorsGroup);
        addMaster(kAgentOne, 2, "Agent One", kAgents);
        opening(kParty, -300);
        opening(kAgentOne, 100);
        voucher(1, 19, day(20), "1", {{kRent, -250}, {kCash, 250}});
        ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(1, true));
        modReportWindows::Register();
        modPrintingWindows::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                                  [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        BooksTest::TearDown();
    }
    void opening(qint32 account, double amount)
    {
        db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
                     {account, amount});
    }

    frmDisplayTrialBalance& open(int formType, const QVariant& ending = QVariant(), const QVariant& starting = QVariant())
    {
        window = std::make_unique<frmDisplayTrialBalance>();
        window->setProperty("FormType", formType);
        window->setProperty("AccountName", QStringLiteral("-ALL-"));
        if (ending.isValid())
            window->setProperty("EndingDate", ending);
        if (starting.isValid())
            window->setProperty("StartingDate", starting);
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // The shown rows as "name:debit:credit", bold rows marked with "*".
    QStringList shown() const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            if (!grid().RowHidden(r))
                out << QStringLiteral("%1%2:%3:%4")
                           .arg(grid().Cell(flexcpFontBold, r, 0).toBool() ? "*" : "")
                           .arg(grid().TextMatrix(r, 0), grid().TextMatrix(r, 1), grid().TextMatrix(r, 2));
        return out;
    }
    int rowOf(const QString& name) const
    {
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == name)
                return r;
        return -1;
    }

    std::unique_ptr<frmDisplayTrialBalance> window;
};

TEST_F(TrialBalanceWindow, EachFormShowsItsRowsCaptionsAndTotals)
{
    struct Case
    {
        int formType;
        QDate ending;
        QString left;
        QString right;
        QStringList rows;
        QString debit;
        QString credit;
        QString difference;
    };
    const QDate june30(2007, 6, 30);
    for (const Case& c : {
             Case{1, june30, "All Groups", "From 01-Apr-2007 to 30-Jun-2007",
                  {"Current Assets:300.00:350.00", "Revenue Accounts:250.00:"}, "550.00", "350.00",
                  "Difference :  200.00 Cr"},
             Case{2, june30, "As On : 30-Jun-2007", "All Accounts",
                  {"Agent One::100.00", "Cash::250.00", "Ram Lal:300.00:", "Rent:250.00:"}, "550.00", "350.00",
                  "Difference :  200.00 Cr"},
             // The opening as on 20 June leaves out the rent paid that day.
             Case{4, QDate(2007, 6, 20), "As On : 20-Jun-2007", "All Accounts",
                  {"Agent One::100.00", "Ram Lal:300.00:"}, "300.00", "100.00", "Difference :  200.00 Cr"},
             // As the keyboard menu opens it: to the last voucher's day.
             Case{5, QDate(2007, 6, 20), "", "for : 20-06-2007",
                  {"*Cash-in-hand::250.00", "   Cash::250.00", "*Sundry Debtors:300.00:", "   Ram Lal:300.00:",
                   "*Agents::100.00", "   Agent One::100.00", "*Expenses (Indirect/Admn.):250.00:",
                   "   Rent:250.00:"},
                  "550.00", "350.00", "Difference :  200.00 Cr"},
         }) {
        open(c.formType, c.ending.isValid() ? QVariant(c.ending) : QVariant());
        EXPECT_EQ(label(0), "Trial Balance");
        if (c.formType != 5)
            EXPECT_EQ(label(1), c.left) << c.formType;
        else
            EXPECT_FALSE(window->Label(1)->isVisible());
        EXPECT_EQ(label(2), c.right) << c.formType;
        EXPECT_EQ(shown(), c.rows) << c.formType;
        EXPECT_EQ(label(3), c.debit) << c.formType;
        EXPECT_EQ(label(4), c.credit) << c.formType;
        EXPECT_EQ(label(5), c.difference) << c.formType;
        EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(),
                  "F2=>Change Date Alt+F1=>Detail/Cond. F5=>Lead/Grouped");
        EXPECT_EQ(grid().TextMatrix(0, 0), "Account / Group");
        EXPECT_TRUE(grid().ColHidden(3) && grid().ColHidden(4) && grid().ColHidden(5));
    }
}

TEST_F(TrialBalanceWindow, TheKeyboardMenuOpensTheYearByGroupAsOnTheLastVoucherDate)
{
    bool seen = false;
    ModalDriver driver({[&](QWidget* w) {
        auto* trial = qobject_cast<frmDisplayTrialBalance*>(w);
        ASSERT_NE(trial, nullptr);
        EXPECT_EQ(trial->EndingDate(), QDate(2007, 6, 20));
        EXPECT_EQ(trial->StartingDate(), QDate(2007, 4, 1));
        EXPECT_EQ(trial->Grid()->TextMatrix(1, 0), "Cash-in-hand");
        seen = true;
        QTest::keyClick(trial->Grid(), Qt::Key_Escape);
    }});
    QVariantMap properties{{"FormType", 5}, {"AccountName", "-ALL-"}, {"EndingDate", company->LastVoucherDate()}};
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayTrialBalance"), properties, nullptr));
    EXPECT_TRUE(seen);
}

TEST_F(TrialBalanceWindow, TheReportOptionsScreenOpensTheClosingTrialByAccount)
{
    frmDisplayInDate options;
    options.setDisplayForm(QStringLiteral("TRIALCLOSEALPHA"));
    ASSERT_TRUE(WindowKeys::Show(options));
    bool seen = false;
    ModalDriver driver({[&](QWidget* w) {
        auto* trial = qobject_cast<frmDisplayTrialBalance*>(w);
        ASSERT_NE(trial, nullptr);
        EXPECT_EQ(trial->FormType(), 2);
        EXPECT_EQ(trial->Label(1)->text(), "As On : 20-Jun-2007");
        EXPECT_EQ(trial->Label(3)->text(), "550.00");
        seen = true;
        QTest::keyClick(trial->Grid(), Qt::Key_Escape);
    }});
    QTest::keyClick(options.focusWidget() ? options.focusWidget() : &options, Qt::Key_F12);
    EXPECT_TRUE(seen);
}

TEST_F(TrialBalanceWindow, AltF1SwitchesBetweenGroupsAndTheGroupSummaryAndF5BetweenListAndSummary)
{
    open(1, QDate(2007, 6, 30));
    press(Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(window->FormType(), 5);
    EXPECT_EQ(shown().first(), "*Cash-in-hand::250.00");
    // F5: every account, zero balances included but not shown, none bold.
    press(Qt::Key_F5);
    EXPECT_TRUE(window->LedgerView());
    EXPECT_EQ(grid().Rows() - 1, int(count("SELECT COUNT(*) FROM Master WHERE MasterType = 2")));
    EXPECT_EQ(grid().TextMatrix(rowOf("   Cash"), 1), "");
    EXPECT_EQ(label(3), "550.00");
    press(Qt::Key_F5);
    EXPECT_FALSE(window->LedgerView());
    EXPECT_EQ(shown().size(), 8);
    EXPECT_EQ(label(3), "550.00");
    press(Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(window->FormType(), 1);
    EXPECT_EQ(shown(), (QStringList{"Current Assets:300.00:350.00", "Revenue Accounts:250.00:"}));
    // F5 in a grouped form shows the group summary's rows unmarked, its groups left out of the totals.
    press(Qt::Key_F5);
    press(Qt::Key_F5);
    EXPECT_EQ(shown().first(), "Cash-in-hand::250.00");
    EXPECT_EQ(label(3), "550.00");
    EXPECT_EQ(label(4), "350.00");
}

TEST_F(TrialBalanceWindow, F4ShowsOneGroupWithItsAccountsAndAllAgain)
{
    open(5);
    auto pick = [](const char* name) {
        return [name](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), QString::fromLatin1(name));
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        };
    };
    {
        ModalDriver driver({pick("Sundry Debtors")});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(window->GroupFilter(), "Sundry Debtors");
    EXPECT_EQ(shown(), (QStringList{"*Sundry Debtors:300.00:", "   Ram Lal:300.00:", "*Agents::100.00",
                                    "   Agent One::100.00"}));
    EXPECT_FALSE(grid().RowHidden(grid().Row()));
    {
        ModalDriver driver({pick("-ALL-")});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(shown().size(), 8);
}

TEST_F(TrialBalanceWindow, F12SortsUpThenDownAndAReloadKeepsTheOrder)
{
    open(2, QDate(2007, 6, 30));
    grid().setRow(1);
    grid().setCol(0);
    press(Qt::Key_F12);
    EXPECT_EQ(shown().first(), "Agent One::100.00");
    press(Qt::Key_F12);
    EXPECT_EQ(shown().first(), "Rent:250.00:");
    window->LoadDisplayData();
    EXPECT_EQ(shown().first(), "Rent:250.00:");
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 0).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(TrialBalanceWindow, ALetterFindsTheFirstNameAndEnterOpensTheSummaryOfTheRowsKind)
{
    WindowsOpened summary({QStringLiteral("frmDisplayAccountSummary")});
    open(5, QStringLiteral("20-06-2007"));
    QTest::keyClicks(&grid(), "s");
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), "Sundry Debtors");
    press(Qt::Key_Return);
    grid().setRow(rowOf("   Ram Lal"));
    press(Qt::Key_Return);
    ASSERT_EQ(summary.opened.size(), 2u);
    EXPECT_EQ(summary.opened[0].properties.value("FormType").toInt(), 8);
    EXPECT_EQ(summary.opened[0].properties.value("AccountCode").toInt(), kDebtorsGroup);
    EXPECT_EQ(summary.opened[0].properties.value("EndingDate").toDate(), QDate(2007, 6, 20));
    // Only the ending date is handed on: the group's summary runs from the year's start.
    EXPECT_EQ(summary.opened[0].properties.value("StartingDate").toDate(), QDate(2007, 4, 1));
    EXPECT_EQ(summary.opened[1].properties.value("FormType").toInt(), 3);
    EXPECT_EQ(summary.opened[1].properties.value("AccountCode").toInt(), kParty);
    EXPECT_EQ(summary.opened[1].properties.value("AccountName").toString(), "   Ram Lal");
    // Back on the row after the reload.
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), "   Ram Lal");
    // A double-click acts as Enter.
    grid().setRow(rowOf("Agents"));
    emit grid().DblClick();
    ASSERT_EQ(summary.opened.size(), 3u);
    EXPECT_EQ(summary.opened[2].properties.value("AccountCode").toInt(), kAgents);
}

TEST_F(TrialBalanceWindow, F2TakesANewPeriodAndEscKeepsTheOldOne)
{
    open(1, QDate(2007, 6, 30));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            dates->txtSmartText(1)->clear();
            QTest::keyClicks(dates->txtSmartText(1), "19-06-2007");
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), QDate(2007, 6, 19));
    EXPECT_EQ(label(2), "From 01-Apr-2007 to 19-Jun-2007");
    EXPECT_EQ(shown(), (QStringList{"Current Assets:300.00:100.00"}));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), QDate(2007, 6, 19));
}

TEST_F(TrialBalanceWindow, AnEmptyGridIsNeitherPreviewedNorPrinted)
{
    db().execute("DELETE FROM Trans21");
    db().execute("DELETE FROM Trans2");
    open(5);
    ASSERT_EQ(grid().Rows(), 1);
    {
        MessageScript script({0, 0});
        press(Qt::Key_V, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
    }
    EXPECT_FALSE(QFile::exists(programFile("Trial.tmp")));
}

TEST_F(TrialBalanceWindow, APreviewWritesTheTrialFileAndAPrintAsksFirst)
{
    // Text mode, handed to lp: what reaches the printer is recorded by the stand-in lp.
    StandInPrinter printer;
    company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
    db().execute("Update PrintConfig Set S51 = 'ONE' Where MasterCode = 1001 And MasterType = 0");
    // The print options are noted and left to the user, who confirms them with F12; the
    // preview is noted and closed.
    WindowsOpened dialogs({QStringLiteral("frmPrintOptions"), QStringLiteral("frmPrintPreview")});
    dialogs.whenShown = [](WindowsOpened::Opened& opened) { return opened.name != QLatin1String("frmPrintOptions"); };
    const auto confirmed = [] { return std::vector<ModalDriver::Step>{[](QWidget* options) { pressKey(options, Qt::Key_F12); }}; };
    open(5, QStringLiteral("20-06-2007"));
    {
        ModalDriver driver(confirmed());
        press(Qt::Key_V, Qt::AltModifier);
    }
    ASSERT_EQ(dialogs.names(), (QStringList{"frmPrintOptions", "frmPrintPreview"}));
    EXPECT_EQ(dialogs.opened[0].properties.value("ReportTitle").toString(), "TRIAL BALANCE");
    EXPECT_EQ(dialogs.opened[1].properties.value("FileName").toString(), "Trial.tmp");
    EXPECT_EQ(dialogs.opened[1].properties.value("WindowCaption").toString(), "Trial Balance");
    const QString text = clsPrintFile::Decode(fileBytes(programFile("Trial.tmp")));
    EXPECT_TRUE(text.contains("      Ram Lal" + QString(33, ' ') + "  " + QString(9, ' ') + "300.00"));
    EXPECT_TRUE(text.contains("( From 01-04-2007 to 20-06-2007 )"));

    {
        MessageScript script({1, 0});
        press(Qt::Key_P, Qt::AltModifier); // No
        ModalDriver driver(confirmed());
        press(Qt::Key_P, Qt::AltModifier); // Yes
        EXPECT_EQ(script.texts(), (QStringList{"Print Trial Balance ?", "Print Trial Balance ?"}));
    }
    StandInPrinter::WaitForJobs();
    EXPECT_EQ(printer.CallsByName(), QStringList{"-o raw Trial.tmp"});
    // The options once more for the print, no preview.
    EXPECT_EQ(dialogs.names(), (QStringList{"frmPrintOptions", "frmPrintPreview", "frmPrintOptions"}));
}

TEST_F(TrialBalanceWindow, ThePrintOptionsShowWhatTheWindowProposesAndItsAnswersReachThePrint)
{
    // The print windows as the program registers them at start.
    modPrintingWindows::Register();
    open(5, QStringLiteral("20-06-2007"));
    QString shownTitle, shownAddress, shownPageNumbers;
    {
        ModalDriver driver({[&](QWidget* options) {
                                shownTitle = field(options, "txtSmartText_0")->Text();
                                shownAddress = field(options, "txtSmartText_3")->Text();
                                shownPageNumbers = field(options, "txtSmartText_4")->Text();
                                type(options, "txtSmartText_0", "JUNE TRIAL");
                                type(options, "txtSmartText_2", "n");
                                type(options, "txtSmartText_6", "7");
                                pressKey(options, Qt::Key_F12);
                            },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    // The window's own title and the list's first answers, not the dialog's design texts.
    EXPECT_EQ(shownTitle, "TRIAL BALANCE");
    EXPECT_EQ(shownAddress, "No");
    EXPECT_EQ(shownPageNumbers, "Yes");
    const QString text = clsPrintFile::Decode(fileBytes(programFile("Trial.tmp")));
    EXPECT_TRUE(text.contains("JUNE TRIAL")) << text.toStdString();
    EXPECT_TRUE(text.contains("Page : 7")) << text.toStdString();

    // The next print proposes the last answers.
    QString secondPage, secondCompany;
    {
        ModalDriver driver({[&](QWidget* options) {
                                secondCompany = field(options, "txtSmartText_2")->Text();
                                secondPage = field(options, "txtSmartText_6")->Text();
                                pressKey(options, Qt::Key_Escape);
                                pressKey(options, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(secondCompany, "No");
    EXPECT_EQ(secondPage, "7");
}

TEST_F(TrialBalanceWindow, APageTooShortForTheLayoutIsRefusedBeforeAnythingIsWritten)
{
    WindowsOpened dialogs({QStringLiteral("frmPrintOptions"), QStringLiteral("frmPrintPreview")});
    company->ConfigGenral()->setLinePerPage(4);
    open(2, QDate(2007, 6, 30));
    MessageScript script({0});
    press(Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains("Lines Per Page"));
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_FALSE(QFile::exists(programFile("Trial.tmp")));
}

} // namespace
