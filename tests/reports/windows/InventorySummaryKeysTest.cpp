/*
 * Sends keys and clicks to the inventory summary window and checks where Enter leads, how F12
 * sorts, how F2 changes the dates and what a print leaves on disk. Stock comes from the fixture's
 * stockLine and opening, and open() then shows the kind of summary under test. Targets are mostly
 * read through DrillTarget without opening anything. Where a second window really opens, a
 * ModalDriver set up beforehand acts in it while the key press waits. The printing tests share one
 * print file, which they fill with a known text to see whether a print has touched it.
 */
#include "reports/windows/InvSummaryWindowFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayInventorySummary.h"
#include "frmPrintPreview.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The keys and printing of the inventory summary window, with the windows the program
// registers at start (the summaries, the print options and the preview).
class InventorySummaryKeys : public InvSummaryWindowFixture
{
protected:
    // The base fixture is set up first; the printing windows are added to it because the Alt+V
    // tests bring up the options and the preview.
    void SetUp() override
    {
        InvSummaryWindowFixture::SetUp();
        modPrintingWindows::Register();
    }
    // The window Enter on the cell would open.
    clsWindowOpener::Window iskTarget(int row, int col = 0) const
    {
        clsWindowOpener::Window target;
        // A refused cell is reported with its row, and the target then comes back empty, so the
        // caller's comparisons fail as well. A fatal ASSERT is not possible in a function that
        // returns a value.
        EXPECT_TRUE(window->DrillTarget(row, col, target)) << row;
        return target;
    }
    // Form type 2 of the books window is the stock ledger. The item, its name and both dates are
    // compared, so a right window with a wrong period fails too.
    static void iskExpectLedger(const clsWindowOpener::Window& target, qint32 item, const QString& name,
                                const QDate& from, const QDate& to)
    {
        EXPECT_EQ(target.name, "frmDisplayInventoryBooks");
        EXPECT_EQ(target.properties.value("FormType").toInt(), 2);
        EXPECT_EQ(target.properties.value("ItemCode").toInt(), item);
        EXPECT_EQ(target.properties.value("ItemName").toString(), name);
        EXPECT_EQ(target.properties.value("StartingDate").toDate(), from);
        EXPECT_EQ(target.properties.value("EndingDate").toDate(), to);
    }
    QString printFile() const { return programFile(QStringLiteral("InvSumm.tmp")); }
    void iskOldPrintFile() const
    {
        // Opening for writing cuts off whatever the file held, and the QFile destructor flushes
        // and closes it, so the text is on disk when the helper returns. A failed ASSERT leaves
        // this helper only, not the calling test.
        QFile file(printFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier print\r\n");
    }

};

// ---- Enter --------------------------------------------------------------------------------

TEST_F(InventorySummaryKeys, EnterInAMonthlySummaryOpensTheLedgerOfThatMonth)
{
    stockLine(2, QDate(2007, 5, 3), Shirt, 4);
    open(3, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}});
    // The year 2007-08: April is row 1, February (a leap year's) row 11.
    iskExpectLedger(iskTarget(1), Shirt, "Shirt", QDate(2007, 4, 1), QDate(2007, 4, 30));
    iskExpectLedger(iskTarget(11), Shirt, "Shirt", QDate(2008, 2, 1), QDate(2008, 2, 29));
    iskExpectLedger(iskTarget(12), Shirt, "Shirt", QDate(2008, 3, 1), QDate(2008, 3, 31));
    // The heading row and a hidden row do nothing, not even a reload.
    clsWindowOpener::Window none;
    EXPECT_FALSE(window->DrillTarget(0, 0, none));
    // Row 2 is May, the one month with stock, so its refusal can only come from the row being
    // hidden.
    grid().setRowHidden(2, true);
    EXPECT_FALSE(window->DrillTarget(2, 0, none));
}

TEST_F(InventorySummaryKeys, EnterInTheDailyRowsOpensTheLedgerFromTheRowAboveOrOfTheDay)
{
    const QList<QDate> days{QDate(2007, 4, 2), QDate(2007, 4, 5), QDate(2007, 4, 9), QDate(2007, 4, 12),
                            QDate(2007, 4, 20)};
    for (const QDate& day : days)
        stockLine(2, day, Shirt, 1);
    open(1, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 4, 1)},
             {"EndingDate", QDate(2007, 4, 30)}});
    ASSERT_EQ(grid().Rows(), 6);
    // In daily balances a row covers the time since the row above. The first has none above it and
    // opens its own day alone; row 5 opens 12 to 20 April, from the date of row 4 to its own.
    iskExpectLedger(iskTarget(1), Shirt, "Shirt", days[0], days[0]);
    iskExpectLedger(iskTarget(5), Shirt, "Shirt", days[3], days[4]);

    open(2, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 4, 1)},
             {"EndingDate", QDate(2007, 4, 30)}});
    // The daily summary of type 2 opens just the day of the row, without reaching back to the row
    // above.
    iskExpectLedger(iskTarget(3), Shirt, "Shirt", days[2], days[2]);
}

TEST_F(InventorySummaryKeys, EnterInTheConsolidatedSummaryOpensTheYearUpToTheLastVoucher)
{
    stockLine(2, QDate(2007, 6, 10), Cap, 3);
    // Taken as day-first text. The summary is opened for June, but the ledger is expected to run
    // from 1 April to this date, so neither end of the June period is passed on.
    company->setLastVoucherDate(QStringLiteral("20-09-2007"));
    open(4, {{"StartingDate", QDate(2007, 6, 1)}, {"EndingDate", QDate(2007, 6, 30)}});
    ASSERT_EQ(grid().TextMatrix(1, 0), "Cap");
    iskExpectLedger(iskTarget(1), Cap, "Cap", QDate(2007, 4, 1), QDate(2007, 9, 20));
}

TEST_F(InventorySummaryKeys, EnterInAGroupSummaryOpensTheSubGroupOrTheItemsMonthlySummary)
{
    opening(Shirt, 5);
    opening(Sock, 3);
    open(9, {{"ItemCode", Group}, {"ItemName", "Garments"}, {"EndingDate", QDate(2007, 12, 31)},
             {"ShowStockValue", -1}});
    ASSERT_EQ(grid().TextMatrix(1, 0), "Hosiery");
    // Sub-groups come before items here: row 1 is Hosiery and leads to another group summary, row
    // 2 is Shirt and leads to its monthly summary.
    const clsWindowOpener::Window group = iskTarget(1);
    EXPECT_EQ(group.name, "frmDisplayInventorySummary");
    // No starting date and no stock values: the deeper summary starts at the year, unvalued.
    EXPECT_EQ(group.properties,
              (QVariantMap{{"FormType", 9}, {"ItemName", "Hosiery"}, {"ItemCode", SubGroup}, {"EndingDate", QDate(2007, 12, 31)}}));
    const clsWindowOpener::Window item = iskTarget(2);
    EXPECT_EQ(item.properties.value("FormType").toInt(), 3);
    EXPECT_EQ(item.properties.value("ItemCode").toInt(), Shirt);

    // Enter opens the sub-group's summary for real; what changed meanwhile shows after it closes.
    grid().Select(1, 0);
    QString shownKind, shownName;
    // Starts as true, so that the false expected below proves the deeper window was really reached
    // and asked.
    bool valued = true;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* deeper = qobject_cast<frmDisplayInventorySummary*>(w);
            ASSERT_NE(deeper, nullptr);
            shownKind = QString::number(deeper->FormType());
            shownName = deeper->ItemName();
            valued = deeper->ShowStockValue();
            // Added while the deeper summary is open. After it closes, the outer one has to reload
            // to show 3 + 4 = 7 for Hosiery, and the cursor must still be on row 1.
            stockLine(2, QDate(2007, 7, 1), Sock, 4);
            pressKey(deeper, Qt::Key_Escape);
        }});
        press(Qt::Key_Return);
    }
    EXPECT_EQ(shownKind, "9");
    EXPECT_EQ(shownName, "Hosiery");
    EXPECT_FALSE(valued);
    EXPECT_EQ(grid().TextMatrix(1, 2), "7.00");
    EXPECT_EQ(grid().Row(), 1);
}

TEST_F(InventorySummaryKeys, ADoubleClickOnAnItemRowActsAsEnter)
{
    opening(Shirt, 5);
    open(9, {{"ItemCode", Group}, {"ItemName", "Garments"}});
    ASSERT_EQ(grid().TextMatrix(1, 0), "Shirt");
    // The model counts its rows from below the heading, so grid row 1 becomes row 1 - FixedRows()
    // there. visualRect answers in viewport coordinates, which is why the double click is sent to
    // the viewport and not to the grid.
    const QPoint centre = grid().visualRect(grid().gridModel()->index(1 - grid().FixedRows(), 0)).center();
    int shownKind = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* deeper = qobject_cast<frmDisplayInventorySummary*>(w);
            ASSERT_NE(deeper, nullptr);
            shownKind = deeper->FormType();
            pressKey(deeper, Qt::Key_Escape);
        }});
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, centre);
    }
    EXPECT_EQ(shownKind, 3); // the item's monthly summary
}

TEST_F(InventorySummaryKeys, EnterOnACalendarDayOpensItsRegisterAndAnEmptyDayDoesNothing)
{
    stockLine(9, QDate(2007, 4, 11), Shirt, -3);
    open(20);
    // vsfDailySale holds the date of each calendar cell at the same row and column where the
    // visible grid shows the quantity. The seven days of a week stand in the even columns 2 to 14,
    // with the day number in the column to the left of each.
    int saleRow = -1, saleCol = -1;
    for (int r = 1; r < grid().Rows() && saleRow < 0; ++r)
        for (int c = 2; c <= 14; c += 2)
            if (window->vsfDailySale()->TextMatrix(r, c) == "11-04-2007") {
                saleRow = r;
                saleCol = c;
            }
    // Guards the lookups below, which would otherwise use -1 if the date had not been found.
    ASSERT_GT(saleRow, 0);
    ASSERT_EQ(grid().TextMatrix(saleRow, saleCol), "3.00");
    const clsWindowOpener::Window sales = iskTarget(saleRow, saleCol);
    EXPECT_EQ(sales.name, "frmDisplayInventoryBooks");
    // The whole map is compared, so an extra property such as an item code would fail: the
    // register covers every item of that single day.
    EXPECT_EQ(sales.properties, (QVariantMap{{"FormType", 5}, {"StartingDate", QDate(2007, 4, 11)},
                                             {"EndingDate", QDate(2007, 4, 11)}}));
    clsWindowOpener::Window none;
    // The day after: no quantity; the day number beside it: no date.
    EXPECT_FALSE(window->DrillTarget(saleRow, saleCol + 2, none));
    EXPECT_FALSE(window->DrillTarget(saleRow, saleCol - 1, none));

    // An empty day neither opens anything nor reloads: the cursor stays where it was.
    grid().Select(saleRow, saleCol + 2);
    MessageScript script;
    press(Qt::Key_Return);
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_EQ(grid().Col(), saleCol + 2);

    // The purchase calendar opens the purchase register.
    stockLine(2, QDate(2007, 4, 11), Shirt, 6);
    open(21);
    // The cell found in the sales calendar serves again, since the purchase calendar lays out the
    // same days in the same places.
    EXPECT_EQ(iskTarget(saleRow, saleCol).properties.value("FormType").toInt(), 6);
}

// ---- F12, F2 --------------------------------------------------------------------------------

TEST_F(InventorySummaryKeys, F12SortsAscendingThenDescendingAndANewColumnAscending)
{
    for (auto [item, qty] : {std::pair{Shirt, 5.0}, {Cap, 9.0}, {Sock, 1.0}})
        stockLine(2, QDate(2007, 5, 1), item, qty);
    open(4);
    // The rows are loaded in name order, so the first F12 on the name column changes nothing to be
    // seen, and only the second shows the sort by turning the list round.
    ASSERT_EQ(gridColumn(0), (QStringList{"Cap", "Shirt", "Sock"}));
    grid().Select(1, 0);
    press(Qt::Key_F12);
    EXPECT_EQ(gridColumn(0), (QStringList{"Cap", "Shirt", "Sock"}));
    press(Qt::Key_F12);
    EXPECT_EQ(gridColumn(0), (QStringList{"Sock", "Shirt", "Cap"}));
    // A change of column starts again with ascending order. Names from Sock to Cap happen to stand
    // in the order 1, 5, 9, so the rows keep their places; carrying the descending order over
    // would give 9, 5, 1.
    grid().Select(1, 2);
    press(Qt::Key_F12);
    EXPECT_EQ(gridColumn(0), (QStringList{"Sock", "Shirt", "Cap"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"1.00", "5.00", "9.00"}));

    // The calendar keeps its order, so that each day still drills into its own date.
    open(20);
    const QStringList labels = gridColumn(0);
    grid().Select(2, 0);
    // Pressed twice so that both directions are tried: whichever order the labels were loaded in,
    // one of the two sorts would have moved them.
    press(Qt::Key_F12);
    press(Qt::Key_F12);
    EXPECT_EQ(gridColumn(0), labels);
}

TEST_F(InventorySummaryKeys, F2AsksOneDateInTheDailyBalancesAltF2APeriodAndEscKeepsTheRows)
{
    stockLine(2, QDate(2007, 4, 3), Shirt, 2);
    stockLine(2, QDate(2007, 4, 8), Shirt, 2);
    open(1, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 4, 1)},
             {"EndingDate", QDate(2007, 4, 30)}});
    const QStringList rows = gridColumn(0);
    QList<int> modes;
    // Notes which kind of date window came up before sending Esc twice to its first box, so each
    // key can be matched with its window after both have been cancelled.
    const auto escape = [&](QWidget* w) {
        auto* dates = qobject_cast<frmDate*>(w);
        ASSERT_NE(dates, nullptr);
        modes << dates->FormType();
        QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
    };
    {
        ModalDriver driver({escape});
        press(Qt::Key_F2);
    }
    {
        ModalDriver driver({escape});
        press(Qt::Key_F2, Qt::AltModifier);
    }
    // F2 asks for one date and Alt+F2 for a period. The rows, the ending date and the heading are
    // compared after both, so an Esc that still changed something would be noticed.
    EXPECT_EQ(modes, (QList<int>{frmDate::SingleDate, frmDate::Period}));
    EXPECT_EQ(gridColumn(0), rows);
    EXPECT_EQ(window->EndingDate(), QDate(2007, 4, 30));
    EXPECT_EQ(window->lblLabel(1)->text(), "From 01-Apr-2007 to 30-Apr-2007");

    // A new period is taken and loaded.
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            // Return on the first box keeps the starting date. The second box is emptied first, as
            // typed keys would otherwise mix with the date already in it.
            dates->txtSmartText(1)->clear();
            QTest::keyClicks(dates->txtSmartText(1), "05-04-2007");
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(Qt::Key_F2, Qt::AltModifier);
    }
    EXPECT_EQ(window->EndingDate(), QDate(2007, 4, 5));
    // With the period ending on 5 April, the voucher of 8 April drops out and the one of 3 April
    // stays, which shows that the rows were loaded anew and not just the heading changed.
    EXPECT_EQ(gridColumn(0), QStringList{"03-04-2007"});
}

// ---- printing -------------------------------------------------------------------------------

TEST_F(InventorySummaryKeys, TheFirstPrintProposesNamePagesAndDatesAndTheItemAsSubTitle)
{
    stockLine(2, QDate(2007, 4, 3), Shirt, 2);
    open(2, {{"ItemCode", Shirt}, {"ItemName", "Shirt"}, {"StartingDate", QDate(2007, 4, 1)},
             {"EndingDate", QDate(2007, 4, 30)}});
    QString title, subTitle, name, pages, dates, previewed;
    {
        // Two steps in the order the windows appear: the first reads the proposals, switches the
        // company name off with "n" and confirms with F12; the second notes the preview and closes
        // it. Without that Esc the key press would not return.
        ModalDriver driver({[&](QWidget* options) {
                                title = field(options, "txtSmartText_0")->Text();
                                subTitle = field(options, "txtSmartText_1")->Text();
                                name = field(options, "txtSmartText_2")->Text();
                                pages = field(options, "txtSmartText_4")->Text();
                                dates = field(options, "txtSmartText_5")->Text();
                                type(options, "txtSmartText_2", "n");
                                pressKey(options, Qt::Key_F12);
                            },
                            [&](QWidget* preview) {
                                previewed = preview->objectName();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(title, "DAILY SUMMARY");
    EXPECT_EQ(subTitle, "Item Name :Shirt");
    EXPECT_EQ((QStringList{name, pages, dates}), (QStringList{"Yes", "Yes", "Yes"}));
    EXPECT_EQ(previewed, "frmPrintPreview");
    const QString text = clsPrintFile::Decode(fileBytes(printFile()));
    EXPECT_TRUE(text.contains("03-04-2007")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("\x1b@\r\n")); // the company name was switched off

    // The next print proposes the last answers; Esc leaves the file as it was.
    iskOldPrintFile();
    QString nameAgain;
    {
        // A single step this time: Esc in the options ends the print, so no preview follows.
        ModalDriver driver({[&](QWidget* options) {
            nameAgain = field(options, "txtSmartText_2")->Text();
            pressEscTwice(options);
        }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    // The "n" typed for the first print is proposed again as "No", where the first proposal was
    // "Yes".
    EXPECT_EQ(nameAgain, "No");
    EXPECT_EQ(fileBytes(printFile()), QByteArray("an earlier print\r\n"));
}

// A kind without a layout, a page too short for the layout and a file that cannot be made:
// each is told, and neither the preview nor an older file follows.
TEST_F(InventorySummaryKeys, APrintThatWritesNothingNeverShowsAnOlderFile)
{
    stockLine(6, QDate(2007, 6, 1), Cap, -4);
    stockLine(2, QDate(2007, 6, 2), Cap, 9);
    bool previewShown = false;
    QTimer guard;
    // Looks for a visible preview every 50 ms, also inside the event loop of a modal window, so it
    // works while a key press is still waiting. Closing the preview lets that press return, and
    // the flag fails the test at the end. The flag is declared before the timer and so outlives
    // it.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmPrintPreview*>(w) && w->isVisible()) {
                previewShown = true;
                w->close();
            }
    });
    guard.start(50);
    const auto confirm = [](QWidget* options) { pressKey(options, Qt::Key_F12); };

    iskOldPrintFile();
    // Kind 22 has no layout. There is stock in the period, so the refusal is not due to an empty
    // summary.
    open(22, {{"StartingDate", QDate(2007, 6, 1)}, {"EndingDate", QDate(2007, 6, 30)}});
    {
        MessageScript script;
        ModalDriver driver({confirm});
        press(Qt::Key_V, Qt::AltModifier);
        // Fatal, because the next line reads the first message by index.
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains("no print layout"));
    }

    // Four lines cannot hold the layout of the consolidated summary, and the message is expected
    // to name the setting to change.
    company->ConfigGenral()->setLinePerPage(4);
    open(4);
    {
        MessageScript script;
        ModalDriver driver({confirm});
        press(Qt::Key_V, Qt::AltModifier);
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains("Lines Per Page"));
    }
    // Checked after both refusals: the earlier print is still there byte for byte, so neither
    // attempt emptied the file before giving up.
    EXPECT_EQ(fileBytes(printFile()), QByteArray("an earlier print\r\n"));

    // A workable page length again, so that the next failure can only come from the file.
    company->ConfigGenral()->setLinePerPage(60);
    // The old file has to go before a folder can take its name. Opening a folder for writing
    // fails, which stands for a file that cannot be made.
    QFile::remove(printFile());
    ASSERT_TRUE(QDir().mkpath(printFile())); // a folder where the file should go
    {
        MessageScript script;
        ModalDriver driver({confirm});
        press(Qt::Key_V, Qt::AltModifier);
        // The failure is reported under the window; the window stays usable.
        EXPECT_TRUE(script.texts().join("|").contains("frmDisplayInventorySummary")) << script.texts().join("|").toStdString();
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(previewShown);
    // Clears the folder away, as a later print to the same path could not be written while it
    // stands.
    QDir(printFile()).removeRecursively();
}

} // namespace
