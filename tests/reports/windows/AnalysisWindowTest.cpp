/*
 * Opens the analysis window over small sets of voucher lines and checks the rows, shares, footer,
 * keys, export and print that come of them. A test writes its lines to Trans2, opens the window by
 * name through clsWindowOpener with a form type and, where needed, masters, and inspects it from a
 * ModalDriver step. The opening is modal and returns once the window has closed, so checks and key
 * presses on the window belong inside that step. The form type decides the grid layout, and some
 * layouts stand in a grouping grid instead of the plain one.
 */
#include "reports/windows/DisplayInDateFixture.h"
#include "support/ModalDriver.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowsOpened.h"

#include "SmartStatusBar.h"
#include "VSFlexGroup.h"
#include "VSFlexPickList.h"
#include "frmDisplayAnalysis.h"
#include "frmDate.h"
#include "frmPrintOptions.h"
#include "frmTransInvAdd.h"
#include "frmUtilVchType.h"
#include "frmUtilitySaveFile.h"
#include "modGridSetting.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include "ui/VSFlexGridConstants.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

constexpr qint32 kAwFootwear = 9301; // item group
constexpr qint32 kAwShoe = 9302;
constexpr qint32 kAwSandal = 9303;
constexpr qint32 kAwUnit = 9304;
constexpr qint32 kAwOther = 9305;   // a second party under Sundry Debtors

// Display fixture's company with an item group Footwear holding Shoe and Sandal, a unit,
// two parties and the report windows registered as the program registers them.
class AnalysisWindow : public DisplayInDateTest
{
public:
    void SetUp() override
    {
        DisplayInDateTest::SetUp();
        // The opener finds windows by name, so the analysis must be registered before a test can
        // open it.
        modReportWindows::Register();
        addMaster(kAwUnit, 8, QStringLiteral("Pcs"), 0);
        addMaster(kAwFootwear, 5, QStringLiteral("Footwear"), 0);
        addMaster(kAwShoe, 6, QStringLiteral("Shoe"), kAwFootwear);
        addMaster(kAwSandal, 6, QStringLiteral("Sandal"), kAwFootwear);
        addMaster(kAwOther, 2, QStringLiteral("Gupta Stores"), 27);
        // CM1 of an item is its unit; the item list shows it as "Pcs" in the second column.
        db().execute("UPDATE Master SET CM1 = ? WHERE Code IN (?, ?)", {kAwUnit, kAwShoe, kAwSandal});
    }
    // Writes one voucher line with the item in MasterCode1, the party in CM1 and the unit in CM2.
    // The sign of quantity and amount gives the direction: the tests write sales (type 9) and
    // issues (11) as negative, and sales returns (3), purchases (2) and receipts (4) as positive.
    // An inventoryCode of -2 stores the line under record type 5 instead of 2.
    void awLine(int type, const QDate& date, qint32 item, double qty, double amount, qint32 party = Party,
                int inventoryCode = 0)
    {
        // Raised before use, so a test's first line is voucher 501 and its second 502. The same
        // number serves as voucher code and voucher number.
        ++m_code;
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "Value3, CM1, CM2, I1) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
                     {inventoryCode == -2 ? 5 : 2, m_code, type, date, QString::number(m_code), item, qty, amount,
                      party, kAwUnit, inventoryCode});
    }
    // The item gets the company's own department, brand, product type and style ("Genral").
    void awClassify(qint32 item)
    {
        db().execute("UPDATE Master SET CM6 = ?, CM7 = ?, CM8 = ?, CM9 = ? WHERE Code = ?",
                     {kGenralDepartment, kGenralBrand, kGenralProductType, kGenralProductStyle, item});
    }
    // Opens the analysis as the options screen does, runs the step on it and closes it.
    void awOpen(clsWindowOpener::PropertyList properties, const std::function<void(frmDisplayAnalysis&)>& step)
    {
        // The period is the whole year from 1 April 2007 to 31 March 2008, so a test that needs
        // another period has to call the opener itself.
        properties.emplace_back(QStringLiteral("StartingDate"), QDate(2007, 4, 1));
        properties.emplace_back(QStringLiteral("EndingDate"), QDate(2008, 3, 31));
        // Set inside the step and checked at the end; otherwise a window that never came up would
        // let a test pass without a single check having run.
        bool ran = false;
        {
            // The driver must exist before Open is called, because Open does not return while the
            // window is up.
            ModalDriver driver({[&](QWidget* w) {
                auto* analysis = qobject_cast<frmDisplayAnalysis*>(w);
                ASSERT_NE(analysis, nullptr);
                ran = true;
                step(*analysis);
                // A step may already have closed the window. One left open would keep Open from
                // returning.
                if (analysis->isVisible())
                    analysis->close();
            }});
            clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, nullptr);
        }
        EXPECT_TRUE(ran);
    }
    // Returns the stored texts of one row, hidden columns included, so the positions in a test
    // stay the same whichever view is shown.
    static QStringList awRow(const VSFlexGrid& g, int row)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(row, c);
        return cells;
    }
    // A new fixture object is made for each test, so the numbering starts over at 501 every time.
    int m_code = 500;
};

TEST_F(AnalysisWindow, ThePurchaseItemListHeadsItsColumnsWithTheKindsWords)
{
    awOpen({{"FormType", "PURCH_ITEM_WISE"}}, [](frmDisplayAnalysis& w) {
        const VSFlexGrid& g = *w.Grid();
        EXPECT_EQ(w.GridLayout(), 1);
        EXPECT_EQ(w.Label(0)->text(), "Purchase Analysis");
        EXPECT_EQ(w.Label(1)->text(), "All Items");
        EXPECT_EQ(w.Label(2)->text(), "From 01-Apr-2007 To 31-Mar-2008");
        // Columns 2 to 4 are quantities and 5 to 7 amounts, each as gross, returned and net; 10
        // and 11 are the shares. The tests of the item list below rely on these positions.
        const QStringList headings = awRow(g, 0);
        EXPECT_EQ(headings.mid(2, 6), (QStringList{"Purc.Qty", "ReturnQty", "NetPurc.Qty", "Purc.Amt", "ReturnAmt",
                                                   "NetPurc.Amt"}));
        EXPECT_EQ(headings.mid(10, 2), (QStringList{"% Purc.Qty", "% Purc.Amt"}));
        EXPECT_EQ(w.findChild<SmartStatusBar*>()->Message(), "F2=>Date Range  F3=>% Purc.");
        EXPECT_EQ(w.GridSettingsKey(), "AnalItem2");
    });
}

TEST_F(AnalysisWindow, RowsNetTheirMovementsAndTheFooterAndSharesComeFromTheNumbers)
{
    // Ten shoes sold for 1000 and two returned for 200 leave 8 and 800. With the sandals' 3 x
    // 10.004 = 30.012 the net total is 830.012, where adding the shown texts would give 830.01.
    awLine(9, QDate(2007, 6, 5), kAwShoe, -10, -1000);
    awLine(3, QDate(2007, 6, 9), kAwShoe, 2, 200);
    // Three rows of 10.004 each: the shares and totals use the numbers, not "10.00".
    for (int i = 0; i < 3; ++i)
        awLine(9, QDate(2007, 7, 1), kAwSandal, -1, -10.004);
    awOpen({{"FormType", "SALES_ITEM_WISE"}}, [](frmDisplayAnalysis& w) {
        const VSFlexGrid& g = *w.Grid();
        ASSERT_EQ(g.Rows(), 3);
        EXPECT_EQ(awRow(g, 1).mid(0, 8),
                  (QStringList{"Sandal", "Pcs", "3.00", "0.00", "3.00", "30.01", "0.00", "30.01"}));
        EXPECT_EQ(awRow(g, 2).mid(0, 8),
                  (QStringList{"Shoe", "Pcs", "10.00", "2.00", "8.00", "1000.00", "200.00", "800.00"}));
        EXPECT_NEAR(w.Total().SecondTotal, 830.012, 1e-9);
        // The shoe's share is 800 x 100 / 830.012, which shows as 96.38.
        EXPECT_EQ(g.TextMatrix(2, 11), QString::number(800 * 100 / 830.012, 'f', 2));
        EXPECT_EQ(w.FooterLabel(11)->text(), "830.01");
        // The footer adds the gross quantities, 3 + 10 = 13, while the caption below gives the net
        // ones, 3 + 8 = 11. The caption's count of 2 is the number of rows, not of the five
        // vouchers behind them.
        EXPECT_EQ(w.FooterLabel(6)->text(), "13.00");
        EXPECT_TRUE(w.FooterLabel(6)->isVisible());
        EXPECT_TRUE(w.Label(5)->text().startsWith("Total Inv/Vch's = 2     Total Qty = 11.00"));
        // F3: the percentage view, its hint, and the footer only under the columns shown.
        VSFlexGrid* grid = w.Grid();
        // F3 switches between the amounts and the percentages. The status bar names the view the
        // next press leads to, so its hint changes with each press.
        QTest::keyClick(grid, Qt::Key_F3);
        EXPECT_TRUE(grid->ColHidden(2));
        EXPECT_FALSE(grid->ColHidden(10));
        EXPECT_EQ(w.findChild<SmartStatusBar*>()->Message(), "F2=>Date Range  F3=>Net Sale");
        EXPECT_FALSE(w.FooterLabel(6)->isVisible());
        EXPECT_TRUE(w.FooterLabel(8)->isVisible());
        QTest::keyClick(grid, Qt::Key_F3);
        EXPECT_FALSE(grid->ColHidden(2));
        EXPECT_EQ(w.findChild<SmartStatusBar*>()->Message(), "F2=>Date Range  F3=>% Sale");
        EXPECT_TRUE(w.FooterLabel(6)->isVisible());
    });
}

TEST_F(AnalysisWindow, APartyListNettingToNothingShowsNoShares)
{
    // Both parties sell and take back the same amount, so the report's total is zero and a share
    // would divide by it. The parties still keep their rows and are counted, but each share reads
    // 0.00.
    awLine(9, QDate(2007, 6, 5), kAwShoe, -1, -100);
    awLine(3, QDate(2007, 6, 6), kAwShoe, 1, 100);
    awLine(9, QDate(2007, 6, 5), kAwShoe, -1, -50, kAwOther);
    awLine(3, QDate(2007, 6, 6), kAwShoe, 1, 50, kAwOther);
    awOpen({{"FormType", "SALES_PARTY_WISE"}}, [](frmDisplayAnalysis& w) {
        const VSFlexGrid& g = *w.Grid();
        EXPECT_EQ(w.GridLayout(), 3);
        ASSERT_EQ(g.Rows(), 3);
        for (int r = 1; r < g.Rows(); ++r)
            EXPECT_EQ(g.TextMatrix(r, 6), "0.00");
        EXPECT_EQ(g.TextMatrix(0, 1), "Sale Amt.");
        EXPECT_EQ(w.Label(5)->text(), "Total Party's = 2     Total Amount = 0.00");
    });
}

TEST_F(AnalysisWindow, AnItemsLinesMarkApprovalAdjustmentsAndOpenTheVoucherOnEnter)
{
    // The line with -2 becomes voucher 501 and is the one expected in red, bold and italic. The
    // plain line, voucher 502, shows that the marking is set row by row.
    awLine(9, QDate(2007, 6, 5), kAwShoe, -4, -400, Party, -2);
    awLine(9, QDate(2007, 6, 6), kAwShoe, -1, -100);
    // The voucher window has to be registered too, or Enter would have nothing to open.
    frmTransInvAdd::Register();
    WindowsOpened windows({QStringLiteral("frmTransInvAdd")});
    awOpen({{"FormType", "SALES_ITEM_WISE"}, {"MasterCode1", kAwShoe}, {"MasterName1", "Shoe"}},
           [&](frmDisplayAnalysis& w) {
               VSFlexGrid* g = w.Grid();
               EXPECT_EQ(w.GridLayout(), 2);
               EXPECT_EQ(w.Label(1)->text(), "Item Name : Shoe");
               EXPECT_EQ(w.GridSettingsKey(), "AnalItem1");
               ASSERT_EQ(g->Rows(), 3);
               EXPECT_EQ(awRow(*g, 1).mid(0, 7),
                         (QStringList{"05-06-2007", "Sale", "Ramesh Traders", "501", "4.00", "Pcs", "400.00"}));
               EXPECT_EQ(g->Cell(flexcpForeColor, 1, 0).value<QColor>(), QColor(255, 0, 0));
               EXPECT_TRUE(g->Cell(flexcpFontBold, 1, 0).toBool());
               EXPECT_TRUE(g->Cell(flexcpFontItalic, 1, 0).toBool());
               EXPECT_FALSE(g->Cell(flexcpFontBold, 2, 0).toBool());
               // Row 0 holds the headings, so row 2 is the second line. Enter must pass on that
               // line's type and code, 9 and 502, and leave the grid on the same row.
               g->Select(2, 0);
               QTest::keyClick(g, Qt::Key_Return);
               // Back from the voucher on the same row.
               EXPECT_EQ(g->Row(), 2);
           });
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].properties.value("FormType").toInt(), 9);
    EXPECT_EQ(windows.opened[0].properties.value("InvoiceCode").toInt(), 502);
}

TEST_F(AnalysisWindow, EnterNarrowsFromAGroupToItsItemsAndToAnItemsLines)
{
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    awLine(9, QDate(2007, 6, 7), kAwSandal, -1, -90);
    QStringList seen;
    // Notes the form type and heading of a window, then the first column of its rows, so the whole
    // path through the windows can be compared as one list at the end.
    const auto capture = [&seen](QWidget* w) {
        auto* a = qobject_cast<frmDisplayAnalysis*>(w);
        ASSERT_NE(a, nullptr);
        seen << a->FormType() + ":" + a->Label(1)->text();
        for (int r = 1; r < a->Grid()->Rows(); ++r)
            seen << a->Grid()->TextMatrix(r, 0);
    };
    awOpen({{"FormType", "ISRCT_ITEM_GROUP_WISE"}}, [&](frmDisplayAnalysis& w) {
        // No issue lines: no group.
        EXPECT_EQ(w.Grid()->Rows(), 1);
        EXPECT_EQ(w.Label(0)->text(), "Issue / Receipt Analysis");
    });
    awOpen({{"FormType", "SALES_ITEM_GROUP_WISE"}}, [&](frmDisplayAnalysis& w) {
        VSFlexGrid* g = w.Grid();
        ASSERT_EQ(g->Rows(), 2);
        g->Select(1, 0);
        // Two more analysis windows open on top of this one, and the steps answer them in that
        // order. The driver is set up before Enter is pressed because the key press returns only
        // after the inner windows have closed.
        ModalDriver driver({[&](QWidget* items) {
                                capture(items);
                                auto* a = qobject_cast<frmDisplayAnalysis*>(items);
                                // The items stand in name order, Sandal then Shoe, so row 2 is the
                                // shoe. Space opens its lines just as Enter opened the group's
                                // items.
                                a->Grid()->Select(2, 0);
                                QTest::keyClick(a->Grid(), Qt::Key_Space);
                                a->close();
                            },
                            [&](QWidget* lines) {
                                capture(lines);
                                lines->close();
                            }});
        QTest::keyClick(g, Qt::Key_Return);
    });
    EXPECT_EQ(seen, (QStringList{"SALES_ITEM_WISE:Item Group : Footwear", "Sandal", "Shoe",
                                 "SALES_ITEM_WISE:Item Name : Shoe", "05-06-2007"}));
}

TEST_F(AnalysisWindow, AKeyWithoutAReportIsToldAndOpensNothing)
{
    MessageScript script;
    // Opened without awOpen, whose step would wait for a window that does not stay open and whose
    // own check would then fail.
    QVariantMap properties{{"FormType", "ISRCT_ITEM_SPC_FEATURE"}};
    // The opener returns once the window has refused, without anyone closing it.
    clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, nullptr);
    EXPECT_EQ(script.texts(), QStringList{"Invalid Value"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AnalysisWindow, AFailedReloadKeepsTheRowsAndTotalsOnScreen)
{
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    awOpen({{"FormType", "SALES_ONE_ITEM_ALL_PARTY"}, {"MasterCode1", kAwShoe}, {"MasterName1", "Shoe"}},
           [&](frmDisplayAnalysis& w) {
               ASSERT_EQ(w.Grid()->Rows(), 2);
               EXPECT_TRUE(w.Grid()->ColHidden(1));
               EXPECT_EQ(w.Label(3)->text(), "Item Name : Shoe");
               MessageScript script;
               try {
                   // With the table gone under its name the reload's query must fail. The name is
                   // put back inside the same block, before the checks, so later database work
                   // finds the table again.
                   renameTable("Trans2", "Trans2Gone");
                   w.ReLoadDisplayData();
                   renameTable("Trans2Gone", "Trans2");
               } catch (const std::exception& e) {
                   // An exception is turned into a test failure here, because it must not travel
                   // through Qt's event handling.
                   ADD_FAILURE() << e.what();
               } catch (...) {
                   ADD_FAILURE() << "thrown";
               }
               EXPECT_FALSE(script.shown().empty());
               // The old row and its total of 300.00 must survive together; rows cleared before
               // the query had succeeded would show up here.
               EXPECT_EQ(w.Grid()->Rows(), 2);
               EXPECT_EQ(w.Grid()->TextMatrix(1, 0), "Ramesh Traders");
               EXPECT_EQ(w.FooterLabel(11)->text(), "300.00");
           });
}

TEST_F(AnalysisWindow, F12SortsByNumbersAndAReloadKeepsTheOrder)
{
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -90);
    awLine(9, QDate(2007, 6, 5), kAwSandal, -1, -1000);
    awOpen({{"FormType", "SALES_ONE_GROUP_ALL_PARTY"}, {"MasterCode1", kAwFootwear}, {"MasterName1", "Footwear"},
            {"CodeString1", db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAwFootwear})}},
           [&](frmDisplayAnalysis& w) {
               VSFlexGrid* g = w.Grid();
               ASSERT_EQ(g->Rows(), 2);
               // Shoe and Sandal both belong to Footwear, so the party's row adds them up: 90 +
               // 1000 = 1090.
               EXPECT_EQ(g->TextMatrix(1, 7), "1090.00");
           });
    awOpen({{"FormType", "SALES_ITEM_WISE"}}, [&](frmDisplayAnalysis& w) {
        VSFlexGrid* g = w.Grid();
        // The sort works on the current column, here the net amount. By number 90 comes before
        // 1000 and the shoe leads; compared as text, "1000.00" would come before "90.00" and the
        // sandal would lead.
        g->Select(1, 7);
        QTest::keyClick(g, Qt::Key_F12);
        EXPECT_EQ(g->TextMatrix(1, 0), "Shoe");
        QTest::keyClick(g, Qt::Key_F12);
        EXPECT_EQ(g->TextMatrix(1, 0), "Sandal");
        w.ReLoadDisplayData();
        EXPECT_EQ(g->TextMatrix(1, 0), "Sandal");
    });
}

TEST_F(AnalysisWindow, SpecialFeaturesStandInTheGroupingGrid)
{
    // Only the shoe is classified, so the report has the heading row and one line, although both
    // items were sold.
    awClassify(kAwShoe);
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    awLine(9, QDate(2007, 6, 5), kAwSandal, -1, -100); // unclassified: not in this analysis
    awOpen({{"FormType", "SALES_ITEM_SPC_FEATURE"}}, [](frmDisplayAnalysis& w) {
        EXPECT_EQ(w.GridLayout(), 6);
        ASSERT_NE(w.VSFlexGroup1(), nullptr);
        EXPECT_FALSE(w.Grid()->isVisible());
        const VSFlexGrid& g = *w.VSFlexGroup1()->FlexGrid();
        ASSERT_EQ(g.Rows(), 2);
        EXPECT_EQ(g.TextMatrix(1, 0), "Shoe");
        EXPECT_EQ(g.TextMatrix(1, 5), "2.00");
        EXPECT_EQ(g.TextMatrix(1, 6), "300.00");
    });
}

// Every layout shows its amounts of a lakh and more grouped, as its footer does, while the
// cells keep the figures the totals, the shares and the sorting read.
TEST_F(AnalysisWindow, AmountsOfALakhAndMoreShowGroupedInEveryLayout)
{
    awClassify(kAwShoe);
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -2628200);
    const struct
    {
        const char* what;
        clsWindowOpener::PropertyList properties;
        int layout;
        std::vector<int> columns;
    } cases[] = {
        {"items", {{"FormType", "SALES_ITEM_WISE"}}, 1, {5, 7}},
        {"an item's lines", {{"FormType", "SALES_ITEM_WISE"}, {"MasterCode1", kAwShoe}, {"MasterName1", "Shoe"}}, 2, {6}},
        {"parties", {{"FormType", "SALES_PARTY_WISE"}}, 3, {1, 3}},
        {"special features", {{"FormType", "SALES_ITEM_SPC_FEATURE"}}, 6, {6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        awOpen(c.properties, [&](frmDisplayAnalysis& w) {
            EXPECT_EQ(w.GridLayout(), c.layout);
            // The grouping grid exists just for the layouts that use it, so its presence tells
            // which grid holds the rows.
            const VSFlexGrid& g = w.VSFlexGroup1() ? *w.VSFlexGroup1()->FlexGrid() : *w.Grid();
            ASSERT_GE(g.Rows(), 2);
            for (int column : c.columns) {
                // The cell keeps the plain figure and only its display is grouped: the last three
                // digits, then pairs, so 2628200.00 shows as 26,28,200.00. Commas in the stored
                // text would get in the way of reading it as a number.
                EXPECT_EQ(g.TextMatrix(1, column), "2628200.00") << column;
                EXPECT_EQ(g.gridModel()->index(1 - g.FixedRows(), column).data(Qt::DisplayRole).toString(),
                          "26,28,200.00")
                    << column;
            }
            // The first column is a name or a date, shown as stored.
            EXPECT_EQ(g.gridModel()->index(1 - g.FixedRows(), 0).data(Qt::DisplayRole).toString(),
                      g.TextMatrix(1, 0));
        });
    }
}

// The widths saved under the grouping layouts' keys are restored onto the plain grid, as every
// layout's are; the grouping grid keeps its own widths.
TEST_F(AnalysisWindow, TheGroupingLayoutsRestoreTheWidthsSavedUnderTheirKeys)
{
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    // The widths must be saved before the window opens, because they are read while it is being
    // set up. The two keys get different pairs, so a window reading the other's key would fail.
    modGridSetting::SaveWidths(QStringLiteral("AnalItemSp"), {1110, 2220});
    modGridSetting::SaveWidths(QStringLiteral("AnalItemSh"), {3330, 1440});
    const struct
    {
        const char* formType;
        int first, second;
    } cases[] = {{"SALES_ITEM_SPC_FEATURE", 1110, 2220}, {"PURCH_ITEM_SHADE_SIZE", 3330, 1440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formType);
        awOpen({{"FormType", c.formType}}, [&](frmDisplayAnalysis& w) {
            ASSERT_GE(w.Grid()->Cols(), 2);
            EXPECT_EQ(w.Grid()->ColWidth(0), c.first);
            EXPECT_EQ(w.Grid()->ColWidth(1), c.second);
            ASSERT_NE(w.VSFlexGroup1(), nullptr);
            // 2100 differs from both saved first widths, 1110 and 3330, so a width wrongly carried
            // over to the grouping grid would be noticed.
            EXPECT_EQ(w.VSFlexGroup1()->FlexGrid()->ColWidth(0), 2100);
        });
    }
}

} // namespace

namespace {

TEST_F(AnalysisWindow, TextExportWritesTheShownCellsAndAnEmptyReportPrintsNothing)
{
    awClassify(kAwShoe);
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    // The save dialog is needed in this test alone, so it is registered here and taken out again
    // once the export is done.
    clsWindowOpener::Register("frmUtilitySaveFile", [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    const QString file = QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("anal.txt");
    awOpen({{"FormType", "SALES_ITEM_SPC_FEATURE"}}, [&](frmDisplayAnalysis& w) {
        // Fills in the dialog that Alt+E brings up: the text format, the file's path, then the
        // button. It has to wait ready before the key is sent, as the dialog is modal.
        ModalDriver driver({[&](QWidget* d) {
            chooseIn(d, 1, QStringLiteral("Text File Format"));
            type(d, "txtSmartText_2", file);
            d->findChild<QPushButton*>("cmdSmartButton_0")->click();
        }});
        QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    });
    clsWindowOpener::Unregister("frmUtilitySaveFile");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    // The first line of the file holds the headings, so the shoe is on the second. The cells are
    // separated by tabs, and trimmed() drops a carriage return at the end of the line.
    EXPECT_TRUE(lines[1].startsWith("Shoe\t"));
    EXPECT_TRUE(lines[1].trimmed().endsWith("\t2.00\t300.00"));
    // Created after the export, so it gathers just the messages of the reports below.
    MessageScript script;
    awOpen({{"FormType", "SALES_PARTY_GROUP_WISE"}}, [](frmDisplayAnalysis& w) {
        EXPECT_EQ(w.Grid()->Rows(), 2);
    });
    awOpen({{"FormType", "PURCH_PARTY_GROUP_WISE"}}, [](frmDisplayAnalysis& w) {
        // There are no purchase lines, so the heading row stands alone. Alt+V and then Alt+P are
        // each refused with a text of their own, which is why the order of the two presses matters
        // to the list compared below.
        EXPECT_EQ(w.Grid()->Rows(), 1);
        QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
    });
    EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
}

TEST_F(AnalysisWindow, FilterKeysWaitForSpecialFeaturesAndReloadOnlyForANewCode)
{
    constexpr qint32 ladies = 9311;
    addMaster(ladies, 104, QStringLiteral("Ladies"), 0);
    // CM6 of an item is its department. Only the shoe gets one, so the filter keeps the shoe and
    // drops the sandal.
    db().execute("UPDATE Master SET CM6 = ? WHERE Code = ?", {ladies, kAwShoe});
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    awLine(9, QDate(2007, 6, 5), kAwSandal, -1, -100);
    // The program's own department picker, answered as a user would: the department typed
    // and Enter the first time, the entry for all the second.
    std::vector<int> answers;
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    WindowsOpened pickers({QStringLiteral("frmUtilVchType")});
    pickers.whenShown = [&answers](WindowsOpened::Opened& opened) {
        auto* picker = qobject_cast<frmUtilVchType*>(opened.window.data());
        if (!picker)
            return true;
        answers.push_back(opened.properties.value("MasterCode1").toInt());
        if (answers.size() == 1) {
            // The box may already hold a preset text, and typing would add to it.
            picker->txtSmartCombo()->clear();
            QTest::keyClicks(picker->txtSmartCombo(), QStringLiteral("Ladies"));
        } else {
            // The entry for all (its mark cannot be typed by QtTest): set in the box as typing
            // it would, over the picker's own list.
            VSFlexPickList list(picker->vsfSmartCombo());
            modEntryFunction::DataCombo_Let(*picker->txtSmartCombo(), list, QChar(20) + QStringLiteral(" ALL"));
        }
        QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
        // Closed by its own choice: nothing left to close.
        return opened.window && opened.window->isVisible();
    };
    // With special features off, F5 must not bring up the picker at all, so no answer is recorded.
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    awOpen({{"FormType", "SALES_ITEM_WISE"}}, [&](frmDisplayAnalysis& w) {
        QTest::keyClick(w.Grid(), Qt::Key_F5);
        EXPECT_TRUE(answers.empty());
    });
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    awOpen({{"FormType", "SALES_ITEM_WISE"}}, [&](frmDisplayAnalysis& w) {
        EXPECT_TRUE(w.findChild<SmartStatusBar*>()->Message().contains(" F5=>"));
        EXPECT_FALSE(w.findChild<SmartStatusBar*>()->Message().contains("F9"));
        QTest::keyClick(w.Grid(), Qt::Key_F5);
        EXPECT_EQ(w.FilterDeptCode(), ladies);
        // The heading and the shoe. Once the filter has gone, the sandal is back and the count is
        // 3.
        EXPECT_EQ(w.Grid()->Rows(), 2);
        // The entry for all: the filter goes.
        QTest::keyClick(w.Grid(), Qt::Key_F5);
        EXPECT_EQ(w.FilterDeptCode(), 0);
        EXPECT_EQ(w.Grid()->Rows(), 3);
    });
    clsWindowOpener::Unregister("frmUtilVchType");
    EXPECT_EQ(answers, (std::vector<int>{0, ladies}));
    // Exactly two pickers were opened, both by the second window.
    EXPECT_EQ(pickers.names().size(), 2);
}

} // namespace

namespace {

// The invoice window's party field opens the issue-receipt analysis of the party with the
// period as day-first text and the pick list's code column as text.
TEST_F(AnalysisWindow, ThePartyFieldsOpeningShowsThePartysItems)
{
    // Three shoes issued for 300 and one received back for 100 net to 2 and 200, the last figures
    // of each group in the row.
    awLine(11, QDate(2007, 6, 5), kAwShoe, -3, -300);
    awLine(4, QDate(2007, 6, 9), kAwShoe, 1, 100);
    QStringList seen;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* a = qobject_cast<frmDisplayAnalysis*>(w);
            ASSERT_NE(a, nullptr);
            seen << a->Label(1)->text() << a->Label(3)->text() << a->Label(2)->text();
            seen << awRow(*a->Grid(), 1).mid(0, 8);
            w->close();
        }});
        // Opened directly because awOpen would add its own period as real dates. Here the dates
        // are text and the code is a string, and the window must convert them: 01/04/2007 has to
        // become 1 April, not 4 January.
        QVariantMap properties{{"FormType", "ISRCT_ONE_PARTY_ALL_ITEM"},
                               {"StartingDate", "01/04/2007"},
                               {"EndingDate", "15/02/2008"},
                               {"MasterName1", "Ramesh Traders"},
                               {"MasterCode1", QString::number(Party)},
                               {"CodeString1", QString()}};
        clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, nullptr);
    }
    EXPECT_EQ(seen, (QStringList{"All Items", "Account Name : Ramesh Traders", "From 01-Apr-2007 To 15-Feb-2008",
                                 "Shoe", "Pcs", "3.00", "1.00", "2.00", "300.00", "100.00", "200.00"}));
}

} // namespace

namespace {

// Alt+P on one party's bills: the options preset to the kind's title, the file written from
// the rows' numbers, and the window's footer as it was; Esc in the options writes nothing.
TEST_F(AnalysisWindow, APrintOfAPartysBillsWritesTheAnalysisFile)
{
    // The fractions show where the printed total comes from: 300.004 + 100.004 = 400.008 prints as
    // 400.01, whereas the shown 300.00 and 100.00 would add up to 400.00.
    awLine(2, QDate(2007, 6, 5), kAwShoe, 3, 300.004);
    awLine(2, QDate(2007, 6, 9), kAwSandal, 1, 100.004);
    clsWindowOpener::Register("frmPrintOptions", [](QWidget* owner) { return new frmPrintOptions(owner); });
    const QString printFile = QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("Anal.tmp");
    QString title;
    awOpen({{"FormType", "PURCH_PARTY_WISE"}, {"MasterCode1", Party}, {"MasterName1", "Ramesh Traders"}},
           [&](frmDisplayAnalysis& w) {
               EXPECT_EQ(w.GridLayout(), 4);
               // Kept for comparison after printing, because a print must leave the footer on
               // screen as it was.
               const QString footer = w.FooterLabel(6)->text();
               // Prints once and answers the options window: F12 accepts, while leaving takes Esc
               // twice. The title is noted either way, before the window closes.
               const auto print = [&](bool accept) {
                   ModalDriver driver({[&](QWidget* o) {
                       auto* options = qobject_cast<frmPrintOptions*>(o);
                       ASSERT_NE(options, nullptr);
                       title = options->ReportTitle();
                       pressKey(o, accept ? Qt::Key_F12 : Qt::Key_Escape);
                       if (!accept)
                           pressKey(o, Qt::Key_Escape);
                   }});
                   QTest::keyClick(&w, Qt::Key_P, Qt::AltModifier);
               };
               {
                   MessageScript first;
                   print(false);
                   EXPECT_EQ(first.texts(), QStringList());
               }
               // Leaving the options must not write the file. This is checked before the accepted
               // print, which does write it.
               EXPECT_FALSE(QFile::exists(printFile));
               MessageScript messages;
               print(true);
               EXPECT_EQ(w.FooterLabel(6)->text(), footer);
               EXPECT_EQ(w.Total().RowCount, 2);
           });
    clsWindowOpener::Unregister("frmPrintOptions");
    EXPECT_EQ(title, "PURCHASE ANALYSIS");
    const QString text = QString::fromLatin1(fileBytes(printFile));
    EXPECT_TRUE(text.contains("PURCHASE ANALYSIS"));
    // The line carries the date, the voucher number 501 and the amount rounded to two decimals.
    EXPECT_TRUE(text.contains("05-06-2007      501         300.00"));
    EXPECT_TRUE(text.contains("Total Inv/Vch's = 2     Total Amount = 400.01"));
}

} // namespace

namespace {

TEST_F(AnalysisWindow, TheTotalsCaptionCountsTheLinesAndGroupsTheAmount)
{
    // Eleven lines of 30000 and one of 15600.50 make 345600.50, shown as 3,45,600.50. Twelve
    // vouchers of one piece each also give a quantity of 12.
    for (int i = 0; i < 11; ++i)
        awLine(9, QDate(2007, 6, 5).addDays(i), kAwShoe, -1, -30000);
    awLine(9, QDate(2007, 7, 5), kAwShoe, -1, -15600.5);
    awOpen({{"FormType", "SALES_ITEM_WISE"}, {"MasterCode1", kAwShoe}, {"MasterName1", "Shoe"}},
           [](frmDisplayAnalysis& w) {
               EXPECT_EQ(w.Label(5)->text(),
                         "Total Inv/Vch's = 12     Total Qty = 12.00     Total Amount = 3,45,600.50");
               EXPECT_EQ(w.FooterLabel(7)->text(), "3,45,600.50");
               // The caption is filled in although this layout does not show it, so its text can
               // be checked while the label is hidden.
               EXPECT_FALSE(w.Label(5)->isVisible());
           });
}

} // namespace

namespace {

// F12 twice sorts the column up, then down; F2 narrows the period and the rows come back in
// the same order; the current column's heading is red, the others keep the heading colour.
TEST_F(AnalysisWindow, F2NarrowsThePeriodKeepingTheSortAndTheHeadingColours)
{
    // Over the whole year the sandal leads with 100 + 500 = 600 against the shoe's 300. Without
    // the September line it falls to 100, so the two must change places when the period ends in
    // June.
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    awLine(9, QDate(2007, 6, 5), kAwSandal, -1, -100);
    awLine(9, QDate(2007, 9, 5), kAwSandal, -5, -500);
    awOpen({{"FormType", "SALES_ITEM_WISE"}}, [&](frmDisplayAnalysis& w) {
        VSFlexGrid* g = w.Grid();
        g->Select(1, 7);
        QTest::keyClick(g, Qt::Key_F12);
        QTest::keyClick(g, Qt::Key_F12);
        EXPECT_EQ(g->TextMatrix(1, 0), "Sandal");
        {
            ModalDriver driver({[](QWidget* d) {
                auto* dates = qobject_cast<frmDate*>(d);
                ASSERT_NE(dates, nullptr);
                // Only the ending date is retyped; Return then accepts the starting date as it
                // stands and the new ending date after it.
                dates->txtSmartText(1)->clear();
                QTest::keyClicks(dates->txtSmartText(1), "30-06-2007");
                QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
                QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
            }});
            QTest::keyClick(g, Qt::Key_F2);
        }
        EXPECT_EQ(w.EndingDate(), QDate(2007, 6, 30));
        EXPECT_EQ(w.Label(2)->text(), "From 01-Apr-2007 To 30-Jun-2007");
        // Still descending: the shoe's 300.00 above the sandal's 100.00.
        EXPECT_EQ(awRow(*g, 1).mid(0, 1), QStringList{"Shoe"});
        // Name order would put Sandal first, so the shoe on top shows that the sort was applied
        // again to the new rows.
        EXPECT_EQ(g->TextMatrix(2, 7), "100.00");
        EXPECT_EQ(w.FooterLabel(11)->text(), "400.00");
        // Moving from column 7 to column 5 must both redden the new heading and give the old one
        // its colour back.
        g->Select(1, 5);
        EXPECT_EQ(g->Cell(flexcpBackColor, 0, 5).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(g->Cell(flexcpBackColor, 0, 7).value<QColor>(), QColor(190, 170, 244));
    });
}

} // namespace

namespace {

// The options screen's unmoved check: the item and party lists also show what moved nothing,
// in name order; without it only what moved.
TEST_F(AnalysisWindow, ShowUnmovedAddsTheItemsAndPartiesWithoutLines)
{
    awLine(9, QDate(2007, 6, 5), kAwShoe, -2, -300);
    // Joins each item's name with its net amount from column 7, so one comparison covers which
    // rows appear, their order and their figures.
    const auto names = [](const frmDisplayAnalysis& w) {
        QStringList shown;
        for (int r = 1; r < w.Grid()->Rows(); ++r)
            shown << w.Grid()->TextMatrix(r, 0) + "|" + w.Grid()->TextMatrix(r, 7);
        return shown;
    };
    // The group is passed by code and by code string, as the options screen does for a group of
    // items.
    const QString footwear = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAwFootwear}).toString();
    awOpen({{"FormType", "SALES_ITEM_WISE"}, {"MasterCode2", kAwFootwear}, {"CodeString2", footwear}},
           [&](frmDisplayAnalysis& w) { EXPECT_EQ(names(w), QStringList{"Shoe|300.00"}); });
    awOpen({{"FormType", "SALES_ITEM_WISE"}, {"MasterCode2", kAwFootwear}, {"CodeString2", footwear},
            {"ShowUnmoved", true}},
           [&](frmDisplayAnalysis& w) {
               // The unsold sandal now appears with 0.00, sorted in by name ahead of the shoe, and
               // counts in the total of rows.
               EXPECT_EQ(names(w), (QStringList{"Sandal|0.00", "Shoe|300.00"}));
               EXPECT_EQ(w.Total().RowCount, 2);
           });
    awOpen({{"FormType", "SALES_PARTY_WISE"}, {"ShowUnmoved", true}}, [&](frmDisplayAnalysis& w) {
        QStringList parties;
        // In the party list the net amount is in column 3, not 7.
        for (int r = 1; r < w.Grid()->Rows(); ++r)
            parties << w.Grid()->TextMatrix(r, 0) + "|" + w.Grid()->TextMatrix(r, 3);
        EXPECT_TRUE(parties.contains("Gupta Stores|0.00"));
        EXPECT_TRUE(parties.contains("Ramesh Traders|300.00"));
        // Sundry, cash and bank accounts only: no sales account.
        EXPECT_FALSE(parties.join(',').contains("Sales"));
        // The list is compared with a sorted copy of itself, because the fixture may bring further
        // parties that the test does not name. Case is ignored in the sort.
        QStringList sorted = parties;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(parties, sorted);
    });
}

} // namespace
