/*
 * Runs the salesman sales summary window against a test company, from rows in Trans2 to the
 * figures, drill-downs and printout the user gets. A test inserts sales, opens one of the views (1
 * salesmen, 2 months, 3 item groups) and sends keys to its grid. Windows and messages that those
 * keys bring up are handled by a ModalDriver or MessageScript, which has to exist before the key
 * is pressed. Preview output is read back from SaleSumm.tmp in the program folder.
 */
#include "reports/InvSummaryFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigFeature.h"
#include "clsConfigInvLabel.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplaySalesManSummary.h"
#include "frmUtilVchType.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

constexpr qint32 kSmwRavi = 7631;
constexpr qint32 kSmwSita = 7632;

// The salesman summary on the inventory summary company (year from 1 April 2007), with the
// windows the program registers at start: the report windows, the print windows and the pick
// list.
class SmwWindow : public InvSummaryCompany
{
protected:
    void SetUp() override
    {
        InvSummaryCompany::SetUp();
        addMaster(kSmwRavi, 107, "Ravi", 0);
        addMaster(kSmwSita, 107, "Sita", 0);
        // The salesman view shows this caption as the heading of its first column.
        company->ConfigInvLabel()->setLabel8(QStringLiteral("Salesman"));
        modReportWindows::Register();
        modPrintingWindows::Register();
        // F3 and F4 open the pick list through this registration, which TearDown takes back so
        // that it does not outlast the test.
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                                  [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        // The window goes first, while the company and database set up by the base fixture are
        // still in place.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        InvSummaryCompany::TearDown();
    }
    // Inserts one item line as a voucher of its own. Type 3 is stored with positive figures and
    // other types with negative ones, and the window shows the opposite sign: a type 9 sale of 2
    // is stored as -2 and reads 2.00, while type 3 reads -2.00. Salesman 0 means none was
    // mentioned.
    void sale(int type, const QDate& date, qint32 itemCode, double qty, double amount, qint32 salesman)
    {
        const double sign = type == 3 ? 1 : -1;
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3, "
                     "CM3) VALUES (2, ?, ?, ?, 1, ?, ?, ?, ?)",
                     {++m_code, type, date, itemCode, sign * qty, sign * amount, salesman});
    }
    // Shows a fresh window on the given view; a second call in the same test replaces the first
    // window, so references to the old grid must not be kept. The extra values are set as Qt
    // properties before showing, because the first load depends on them.
    frmDisplaySalesManSummary& open(int view, const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplaySalesManSummary>();
        window->setProperty("FormType", view);
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    // Valid only after open(), since it dereferences the current window.
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Keys go to the grid itself. When a key opens a modal window, this returns only after
        // that window has closed.
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // The rows as "name:quantity:amount:% qty:% amount", bold rows marked with "*".
    QStringList shown() const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << grid().TextMatrix(r, c);
            out << (grid().Cell(flexcpFontBold, r, 0).toBool() ? "*" : "") + cells.join(':');
        }
        return out;
    }
    QString printed() const { return clsPrintFile::Decode(fileBytes(programFile("SaleSumm.tmp"))); }
    // The nested window a drill-down opens: its view, salesman and period, then closed.
    static std::function<void(QWidget*)> note(QString& into)
    {
        // Holds a reference to the caller's string, which must therefore outlive the driver.
        // Closing the nested window at the end lets the key press that opened it return.
        return [&into](QWidget* w) {
            auto* nested = qobject_cast<frmDisplaySalesManSummary*>(w);
            ASSERT_NE(nested, nullptr);
            into = QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(nested->FormType())
                       .arg(nested->EmployeeCode())
                       .arg(nested->EmployeeName(), nested->GroupString(),
                            nested->StartingDate().toString("dd-MM-yyyy"), nested->EndingDate().toString("dd-MM-yyyy"));
            nested->close();
        };
    }
    // Plays the user in the pick list: clears the box, types the name and presses Return twice.
    // Only the pointer is captured, so the name must outlive the driver; a string literal does.
    static std::function<void(QWidget*)> pick(const char* name)
    {
        return [name](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), QString::fromLatin1(name));
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        };
    }

    std::unique_ptr<frmDisplaySalesManSummary> window;
    // Raised before each insert, so the first sale gets voucher code 101 and no two sales in a
    // test share one.
    int m_code = 100;
};

TEST_F(SmwWindow, SalesmanViewShowsSharesTotalsAndNotMentionedFirst)
{
    // Quantities cancel out, 2 - 2 = 0, and amounts leave 300 - 150 = 150. Ravi's amount share is
    // therefore 300 / 150 = 200% and Sita's -150 / 150 = -100%. The third sale is all zeros, yet
    // it still brings up the "Not mentioned" row.
    sale(9, day(5), Shirt, 2, 300, kSmwRavi);
    sale(3, day(6), Cap, 2, 150, kSmwSita);
    sale(9, day(7), Cap, 0, 0, 0);
    open(1, {{"StartingDate", day(1)}, {"EndingDate", day(30)}});
    EXPECT_EQ(label(0), "Day Wise Sales Analysis (Sales-Man)");
    EXPECT_EQ(label(1), "From 01-Jun-2007 to 30-Jun-2007");
    EXPECT_EQ(grid().TextMatrix(0, 0), "Salesman");
    EXPECT_EQ(grid().TextMatrix(0, 1), "Quanity");
    EXPECT_TRUE(grid().ColHidden(5));
    // The quantities sum to 0: every quantity share reads 0.00; the amounts' shares go past 100.
    EXPECT_EQ(shown(), (QStringList{"Not mentioned:0.00:0.00:0.00:0.00", "Ravi:2.00:300.00:0.00:200.00",
                                    "Sita:-2.00:-150.00:0.00:-100.00"}));
    // The hidden column 5 carries the salesman's code.
    EXPECT_EQ(grid().TextMatrix(2, 5), QString::number(kSmwRavi));
    EXPECT_EQ(label(3), "0.00");
    EXPECT_EQ(label(4), "150.00");
    EXPECT_TRUE(window->Label(3)->isVisible());
    EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(), "F2=>Date Range  F5=>Department  F6=>Brand/Comp  F7=>Prod. Type  F8=>Style");
}

TEST_F(SmwWindow, NoDatesMeanTheFinancialYear)
{
    // Only a placeholder start is given and no end, and both are replaced by the limits of the
    // year. In the month view the salesman takes label 1 and the period moves to label 2.
    open(2, {{"StartingDate", QDate(1979, 7, 27)}});
    EXPECT_EQ(window->StartingDate(), day(1, 4));
    EXPECT_EQ(window->EndingDate(), day(31, 3, 2008));
    EXPECT_EQ(label(1), "Salesman Name: ");
    EXPECT_EQ(label(2), "From 01-Apr-2007 to 31-Mar-2008");
}

TEST_F(SmwWindow, EnterDrillsFromSalesmanToMonthToItemGroupWithinThePeriod)
{
    sale(9, day(5), Shirt, 1, 10, kSmwRavi);
    open(1, {{"StartingDate", day(1)}, {"EndingDate", day(30)}});
    QString nested;
    {
        ModalDriver driver({note(nested)});
        grid().setRow(1);
        press(Qt::Key_Return);
    }
    // The salesman's row opens the month view with the same period and no group.
    EXPECT_EQ(nested, QString("2|%1|Ravi||01-06-2007|30-06-2007").arg(kSmwRavi));

    sale(9, day(20, 4), Shirt, 1, 10, kSmwRavi);
    sale(9, day(10, 5), Cap, 1, 10, kSmwRavi);
    sale(9, day(8, 6), Sock, 1, 10, kSmwRavi);
    open(2, {{"EmployeeCode", kSmwRavi}, {"EmployeeName", "Ravi"}, {"StartingDate", day(15, 4)},
             {"EndingDate", day(10, 6)}});
    EXPECT_EQ(grid().TextMatrix(1, 0), "April, 2007");
    // Each month is cut to the window's own period of 15 April to 10 June: April starts on the
    // 15th, May is whole and June ends on the 10th.
    const QStringList periods{"15-04-2007|30-04-2007", "01-05-2007|31-05-2007", "01-06-2007|10-06-2007"};
    for (int row = 1; row <= 3; ++row) {
        ModalDriver driver({note(nested)});
        grid().setRow(row);
        press(Qt::Key_Return);
        EXPECT_EQ(nested, QString("3|%1|Ravi||").arg(kSmwRavi) + periods[row - 1]);
    }
    // Back from each, the window reloaded on the row it left.
    EXPECT_EQ(grid().Row(), 3);
}

TEST_F(SmwWindow, ItemGroupViewBoldsGroupsAndAnItemOpensNothing)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    sale(9, day(5), Sock, 4, 40, kSmwRavi);
    const QString garments = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {Group}).toString();
    open(3, {{"EmployeeCode", kSmwRavi}, {"EmployeeName", "Ravi"}, {"GroupString", garments}});
    // Inside Garments, the socks are rolled up into the bold subgroup Hosiery while the shirt is
    // listed as an item. Shares are of the rows' total: 4 of 5 pieces is 80% and 40 of 140 is
    // 28.57%.
    EXPECT_EQ(shown(), (QStringList{"*Hosiery:4.00:40.00:80.00:28.57", "Shirt:1.00:100.00:20.00:71.43"}));
    QString nested;
    {
        ModalDriver driver({note(nested)});
        grid().setRow(1);
        press(Qt::Key_Return);
    }
    // Enter on the subgroup opens the same view one level down, with the group string extended. No
    // dates were given, so the period is the full year.
    EXPECT_EQ(nested, QString("3|%1|Ravi|%2|01-04-2007|31-03-2008").arg(kSmwRavi).arg(garments + "007612"));
    // Emptied so that text left from the first drill-down cannot be mistaken for a window opened
    // by the item row.
    nested.clear();
    grid().setRow(2);
    press(Qt::Key_Return);
    EXPECT_TRUE(nested.isEmpty());
}

TEST_F(SmwWindow, F3ListsItemsAndTheNextReloadKeepsThem)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    sale(9, day(5), Sock, 4, 40, kSmwRavi);
    open(3, {{"EmployeeCode", kSmwRavi}, {"EmployeeName", "Ravi"}});
    // With no group string the view starts at the top, where both sales fall under Garments.
    EXPECT_EQ(shown(), (QStringList{"*Garments:5.00:140.00:100.00:100.00"}));
    {
        ModalDriver driver({pick("Garments")});
        press(Qt::Key_F3);
    }
    EXPECT_TRUE(window->ItemsOnly());
    const QStringList items{"Shirt:1.00:100.00:20.00:71.43", "Sock:4.00:40.00:80.00:28.57"};
    EXPECT_EQ(shown(), items);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            // Return leaves the start date as it is; only the end date is retyped.
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            dates->txtSmartText(1)->clear();
            QTest::keyClicks(dates->txtSmartText(1), "30-06-2007");
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), day(30));
    // Both sales are dated 5 June, so the shorter period changes no figure, and a fall back to the
    // group row would show up here.
    EXPECT_EQ(shown(), items);
}

TEST_F(SmwWindow, F4ChoosesTheSalesmanAndNotMentionedReadsPlain)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    sale(9, day(6), Cap, 2, 20, 0);
    open(2, {{"EmployeeCode", kSmwRavi}, {"EmployeeName", "Ravi"}});
    {
        // The row without a salesman is the list's first, above Ravi.
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Up);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F4);
    }
    EXPECT_EQ(window->EmployeeCode(), 0);
    EXPECT_EQ(window->EmployeeName(), "Not mentioned");
    EXPECT_EQ(label(1), "Salesman Name: Not mentioned");
    // Only the sale without a salesman is left, so it makes up 100% of both totals.
    EXPECT_EQ(shown(), (QStringList{"June, 2007:2.00:20.00:100.00:100.00"}));
}

TEST_F(SmwWindow, F12SortsUpDownUpAndTypingFindsARow)
{
    // Amounts rise Ravi 100, none 200, Sita 300, while quantities run the other way, 5, 3, 1.
    // Sorting by the wrong column would give another order.
    sale(9, day(5), Shirt, 5, 100, kSmwRavi);
    sale(9, day(5), Shirt, 1, 300, kSmwSita);
    sale(9, day(5), Shirt, 3, 200, 0);
    open(1);
    grid().setCol(2);
    auto names = [this] {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, 0);
        return out;
    };
    press(Qt::Key_F12);
    EXPECT_EQ(names(), (QStringList{"Ravi", "Not mentioned", "Sita"}));
    press(Qt::Key_F12);
    EXPECT_EQ(names(), (QStringList{"Sita", "Not mentioned", "Ravi"}));
    press(Qt::Key_F12);
    EXPECT_EQ(names(), (QStringList{"Ravi", "Not mentioned", "Sita"}));
    // Typing a letter looks for a name beginning with it: N finds "Not mentioned" in row 2, and Z
    // matches nothing and leaves the cursor there.
    press(Qt::Key_N);
    EXPECT_EQ(grid().Row(), 2);
    press(Qt::Key_Z);
    EXPECT_EQ(grid().Row(), 2);
}

TEST_F(SmwWindow, MultiSelectionRefusesEnterUntilSwitchedOff)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    open(1);
    press(Qt::Key_S, Qt::ControlModifier);
    auto* select = window->findChild<QLabel*>("lblSelect");
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->isVisible());
    {
        MessageScript messages;
        grid().setRow(1);
        // While multi-selection is on, Enter gives a message instead of drilling down, so no
        // driver is needed for a nested window.
        press(Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{"Press Ctrl+S for Disable Multi Selection"});
    }
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(select->isVisible());
    EXPECT_EQ(grid().SelectionMode(), flexSelectionByRow);
}

TEST_F(SmwWindow, AFailedLoadIsToldAndShowsNoFigures)
{
    // Without its table the load must fail. The message script is set up before open(), because
    // the error is raised while the window is being shown.
    db().execute("DROP TABLE Trans2");
    MessageScript messages;
    open(1);
    EXPECT_EQ(grid().Rows(), 1);
    // After a failed load the totals are hidden, not shown as zero, which could pass for a real
    // result.
    EXPECT_FALSE(window->Label(3)->isVisible());
    EXPECT_FALSE(window->Label(4)->isVisible());
    EXPECT_TRUE(messages.texts().join("|").contains("LoadDaySaleReport"));
}

TEST_F(SmwWindow, EmptyGridPrintsNothing)
{
    open(1);
    {
        MessageScript messages({0, 0});
        // Alt+V previews and Alt+P prints; each refuses an empty grid with its own wording, before
        // any file is written.
        press(Qt::Key_V, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
    }
    EXPECT_FALSE(QFile::exists(programFile("SaleSumm.tmp")));
}

TEST_F(SmwWindow, EscInThePrintOptionsWritesNoFileAndATooShortPageIsRefused)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    open(1);
    {
        ModalDriver driver({[](QWidget* options) {
            pressKey(options, Qt::Key_Escape);
            pressKey(options, Qt::Key_Escape);
        }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_FALSE(QFile::exists(programFile("SaleSumm.tmp")));
    // Three lines per page is too few for the report. No driver is set up for the next Alt+V, so
    // nothing here would answer an options window; the refusal message is all that is expected.
    company->ConfigGenral()->setLinePerPage(3);
    MessageScript messages({0});
    press(Qt::Key_V, Qt::AltModifier);
    // Stops the test unless there is exactly one message, which also makes the index below valid.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains("Lines Per Page"));
    EXPECT_FALSE(QFile::exists(programFile("SaleSumm.tmp")));
}

TEST_F(SmwWindow, PreviewWritesTheMonthViewWithItsSalesmanAndModelTotals)
{
    // Each amount reads 100.00 when rounded, but the two add up to 200.008, which prints as
    // 200.01. That tells a total of the loaded values from a total of the displayed ones.
    sale(9, day(5), Shirt, 1, 100.004, kSmwRavi);
    sale(9, day(5, 7), Shirt, 1, 100.004, kSmwRavi);
    open(2, {{"EmployeeCode", kSmwRavi}, {"EmployeeName", "Ravi"}});
    QString previewed;
    {
        // The handlers serve the windows in the order they open: F12 in the options goes on to the
        // preview, whose file name is noted before Escape closes it.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "SaleSumm.tmp");
    const QString text = printed();
    EXPECT_TRUE(text.contains("MONTHLY SALES -SALESMANWISE")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ravi"));
    // A printed line is the name in 25 characters, the quantity in 15, a space and the amount in
    // 15, so the padding is checked along with the figures.
    EXPECT_TRUE(text.contains(clsPrintFile::RPad("June, 2007", 25) + clsPrintFile::LPad("1.00", 15) + " " +
                              clsPrintFile::LPad("100.00", 15)));
    // 200.008 of the loaded rows, not 100.00 + 100.00 read back from the grid.
    EXPECT_TRUE(text.contains(clsPrintFile::CPad("Grand Total", 25) + clsPrintFile::LPad("2.00", 15) + " " +
                              clsPrintFile::LPad("200.01", 15)))
        << text.toStdString();
}

TEST_F(SmwWindow, AFileThatCannotBeMadeIsToldOnceAndNothingIsPreviewed)
{
    sale(9, day(5), Shirt, 1, 100, kSmwRavi);
    // A folder with the output file's name makes it impossible to create the file.
    ASSERT_TRUE(QDir().mkpath(programFile("SaleSumm.tmp")));
    open(1);
    MessageScript messages;
    // A preview, should one open, is noted and closed.
    bool previewed = false;
    // The driver below handles only the options window, so a preview is watched for by polling.
    // The timer also fires inside a modal window's event loop, where it can close a preview that
    // would otherwise block the test.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&previewed] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmPrintPreview") && w->isVisible()) {
                previewed = true;
                w->close();
            }
    });
    watch.start(20);
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    // Leaves time for several more ticks of the 20 ms timer, in case a preview opens late.
    QTest::qWait(100);
    EXPECT_FALSE(previewed);
    // Told once, under the key that printed.
    const QString told = messages.texts().join("|");
    // The phrase is counted over all the messages joined together, so a second report of the same
    // failure would make it 2.
    EXPECT_EQ(told.count("Function Name"), 1) << told.toStdString();
    EXPECT_TRUE(told.contains("SaleSumm.tmp cannot be made")) << told.toStdString();
}

} // namespace
