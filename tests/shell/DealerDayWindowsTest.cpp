// The report windows over one day of a dealer who also makes goods
// (tests/support/DealerDayFixture.h), written into a company made on the main window, which is
// then opened from Company > Select Company. Each report is opened as the user opens it: from
// the Display menu (or the Gateway's keys) its report options screen, its fields typed and
// chosen, F12.
#include "DealerDayCompany.h"

#include "support/DealerDayFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "VSFlexGrid.h"
#include "clsBalanceSheetGrid.h"
#include "clsPrintFile.h"
#include "frmDate.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayInDate.h"
#include "frmDisplayInventoryBooks.h"
#include "frmDisplayQuery.h"
#include "frmDisplayQueryColumns.h"
#include "clsWindowOpener.h"
#include "frmDisplayOrderReport.h"
#include "frmDisplayProductAnalysis.h"
#include "frmDisplayStockStatus.h"
#include "frmUtilVchType.h"
#include "modEntryFunction.h"
#include "modReportPeriod.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The keys of the windows, as the other window suites type them.
using namespace WindowKeys;

class DealerDayWindowsTest : public DealerDayCompanyTest
{
protected:
    void SetUp() override
    {
        DealerDayCompanyTest::SetUp();
        openDealerDay(QStringLiteral("15/06/2007"));
    }

    // The report options screen of a key, opened from its item of the Display menu (the
    // submenu and the item's index, an item the user can reach); `work` types, chooses and
    // presses F12 on it, then Esc twice closes it.
    void open(const QString& key, const std::function<void()>& work)
    {
        static const struct
        {
            const char* key;
            const char* submenu;
            int item;
        } places[] = {{"ORDER_REP_PARTY", "mnuDisplayOrderReport", 1},
                      {"IDAYBOOK", "mnuDisplayInvBook", 1},
                      {"DAYBOOK", "mnuDisplayAccBook", 11},
                      {"IMCLEDGER", "mnuDisplayInvBook", 3},
                      {"INV_PRODUCTION_REG", "mnuDisplayInvBook", 15},
                      {"STOCKCLOSINGGROUP", "mnuDisplayStkStatus", 1},
                      {"STOCKCLOSINGALPHA", "mnuDisplayStkStatus", 2},
                      {"STOCKCLOSINGSHADESIZE", "mnuDisplayStkStatus", 11},
                      {"STOCKCLOSINGSHADESIZEHOR", "mnuDisplayStkStatus", 23},
                      {"IDAILYSUMMARY", "mnuDisplayInvSummary", 2},
                      {"BILL_BY_ONACC", "mnuDisplayOutstanding", 35},
                      {"PROD_ANA_ITEM_GROUP", "mnuDisplayProdAna", 23},
                      {"PROD_ANA_ITEM_2", "mnuDisplayProdAna", 53}};
        const auto place = std::find_if(std::begin(places), std::end(places),
                                        [&](const auto& p) { return key == QLatin1String(p.key); });
        ASSERT_NE(place, std::end(places)) << key.toStdString();
        const QString submenu = QString::fromLatin1(place->submenu);
        QAction* action = main->MenuItem(submenu, place->item);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isVisible() && action->isEnabled()) << place->submenu << " " << place->item;
        bool shown = false;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* screen = qobject_cast<frmDisplayInDate*>(w);
                ASSERT_NE(screen, nullptr) << w->objectName().toStdString();
                EXPECT_EQ(screen->DisplayForm(), key);
                shown = true;
                options = screen;
                work();
                options = nullptr;
                if (w->isVisible())
                    pressEscTwice(w);
            }});
            main->MenuClick(submenu, place->item);
        }
        EXPECT_TRUE(shown);
    }
    // A report the Gateway opens by its key; `read` sees it, then it is closed.
    template <typename Window> void fromGateway(Qt::Key k, const std::function<void(Window&)>& read)
    {
        bool opened = false;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* report = qobject_cast<Window*>(w);
                ASSERT_NE(report, nullptr) << w->objectName().toStdString();
                opened = true;
                read(*report);
                report->close();
            }});
            key(1, k);
        }
        EXPECT_TRUE(opened);
    }
    void typeDate(int row, const char* text) { WindowKeys::Retype(options->txtSmartText(row), text); }
    // Picks the row showing the text in a pick list, as typing and leaving it would.
    void choose(int index, const QString& shown)
    {
        options->txtSmartCombo(index)->setFocus();
        modEntryFunction::DataCombo_Let(*options->txtSmartCombo(index), *options->vsfSmartCombo(index),
                                        shown);
    }
    // F12 on the screen; the report window that opens is read by the step and closed.
    template <typename Window> void showReport(const std::function<void(Window&)>& read)
    {
        bool opened = false;
        ModalDriver driver({[&](QWidget* w) {
            auto* report = qobject_cast<Window*>(w);
            ASSERT_NE(report, nullptr) << (w ? w->metaObject()->className() : "none");
            opened = true;
            QApplication::processEvents();
            read(*report);
            report->close();
        }});
        pressShow();
        EXPECT_TRUE(opened);
    }
    void pressShow()
    {
        options->activateWindow();
        QApplication::setActiveWindow(options);
        QTest::keyClick(options->focusWidget() ? options->focusWidget() : static_cast<QWidget*>(options), Qt::Key_F12);
        QApplication::processEvents();
    }
    // Alt+V in a report, the print options taken with F12: the print file the preview showed.
    QString previewed(frmReportWindow& report, const char* file)
    {
        QString shown;
        {
            ModalDriver printing({[](QWidget* choices) { pressKey(choices, Qt::Key_F12); },
                                  [&](QWidget* preview) {
                                      shown = preview->objectName();
                                      preview->close();
                                  }});
            QTest::keyClick(report.Grid(), Qt::Key_V, Qt::AltModifier);
            QApplication::processEvents();
        }
        EXPECT_EQ(shown, "frmPrintPreview");
        return clsPrintFile::Decode(fileBytes(programFile(QString::fromLatin1(file))));
    }
    // F4 on the screen's list and the centre typed in the centre picker it opens.
    void chooseCentre(const char* name)
    {
        ModalDriver driver({[name](QWidget* w) {
            auto* picker = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(picker, nullptr);
            picker->txtSmartCombo()->clear();
            QTest::keyClicks(picker->txtSmartCombo(), name);
            QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
            if (picker->isVisible())
                picker->reject();
        }});
        QTest::keyClick(options->txtSmartCombo(3), Qt::Key_F4);
        QApplication::processEvents();
    }
    static QStringList gridRow(const VSFlexGrid& grid, int row, int columns)
    {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << grid.TextMatrix(row, c);
        return cells;
    }

    frmDisplayInDate* options = nullptr;
};

// An opening-stock voucher dated after the report's first day trades nothing: the product
// analysis counts only purchases and sales, and opening stock up to its first day. 2,500
// Tumblers entered at 1,000.00 at the Main Godown on 02-04-2007 and 1,000 of them sold for
// 18,10,000.00 on 20-04-2007: nothing opens or is bought, so the 1,000 sold leave -1,000 at the
// sales value, -18,10,000.00, at no cost. The item group's row is its items' sum: the Shirt's
// -2 for -600.00 (the 12 sold cost 3,600.00; the 20 made are no purchase) and the Cloth's 150
// for 8,000.00 beside it.
TEST_F(DealerDayWindowsTest, TheProductAnalysisValuesStockEnteredLateOnAnOpeningStockVoucher)
{
    using namespace dealerDay;
    constexpr qint32 tumbler = 7203;
    DealerDayData day(*company, *hub().CompanyConnection());
    day.addDayMaster(tumbler, 6, QStringLiteral("Tumbler"), Genral, Pcs);
    day.storeVoucher(31, Day(2), QStringLiteral("OS-3"), MainGodown, 0, {{tumbler, 2500, 1000, 0, 0, 1}});
    day.storeVoucher(9, Day(20), QStringLiteral("S-2"), Delhi, MainGodown, {{tumbler, 1000, 1810, 0, 0, 1}});
    using P = frmDisplayProductAnalysis;
    const auto figures = [](const VSFlexGrid& g, int r) {
        QStringList cells;
        for (int c : {P::ColName, P::ColOpQty, P::ColOpAmt, P::ColPurQty, P::ColPurAmt, P::ColSaleQty, P::ColSaleAmt,
                      P::ColClgQty, P::ColClgAmt, P::ColConsumption})
            cells << g.TextMatrix(r, c);
        return cells.join('|');
    };
    QStringList items;
    open(QStringLiteral("PROD_ANA_ITEM_2"), [&] {
        choose(3, QStringLiteral("\x14 ALL"));
        typeDate(0, "01/04/2007");
        typeDate(1, "30/04/2007");
        showReport<P>([&](P& w) {
            for (int r = 1; r < w.Grid()->Rows(); ++r)
                items << figures(*w.Grid(), r);
        });
    });
    ASSERT_EQ(items.size(), 4) << items.join('\n').toStdString();
    EXPECT_EQ(items[2], "Tumbler|0.00|0.00|0.00|0.00|1000.00|1810000.00|-1000.00|-1810000.00|0.00");
    QString group;
    open(QStringLiteral("PROD_ANA_ITEM_GROUP"), [&] {
        choose(3, QStringLiteral("\x14 ALL"));
        typeDate(0, "01/04/2007");
        typeDate(1, "30/04/2007");
        showReport<P>([&](P& w) { group = figures(*w.Grid(), 1); });
    });
    EXPECT_TRUE(group.startsWith("Genral|")) << group.toStdString();
    EXPECT_TRUE(group.endsWith("|-852.00|-1802600.00|3600.00")) << group.toStdString();
}

// Delhi Traders ordered 20 Shirts and took 12: 8 are left to supply, 60 %, under the window's
// own name.
TEST_F(DealerDayWindowsTest, TheOrderStatusShowsOrderedTransactedAndBalanceInTheOrdersDirection)
{
    open(QStringLiteral("ORDER_REP_PARTY"), [&] {
        choose(3, QStringLiteral("Delhi Traders"));
        typeDate(0, "01/04/2007");
        typeDate(1, "30/04/2007");
        showReport<frmDisplayOrderReport>([](frmDisplayOrderReport& w) {
            EXPECT_EQ(w.windowTitle(), "Order Status");
            ASSERT_GE(w.Grid()->Rows(), 2);
            EXPECT_EQ(gridRow(*w.Grid(), 1, 6),
                      (QStringList{"Shirt", "Pcs.", "20.00", "12.00", "8.00", "60.00"}));
            EXPECT_EQ(w.Label(2)->text(), "20.00");
            EXPECT_EQ(w.Label(3)->text(), "12.00");
        });
    });
}

// The Shirt's ledger at the Main Godown opens with the 10 of OS-1 and lists nothing else; at
// the Factory it opens with nothing, takes in the 20 made and gives out the 12 sold: 8.
TEST_F(DealerDayWindowsTest, TheMaterialCentreLedgerOpensWithTheOpeningStockEnteredAtTheCentre)
{
    const struct
    {
        const char* centre;
        const char* opening;
        int rows;
        const char* closing;
    } cases[] = {{"Main Godown", "Opening Balance = 10.00", 1, "Closing Balance  = 10.00"},
                 {"Factory", "Opening Balance = 0.00", 3, "Closing Balance  = 8.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centre);
        open(QStringLiteral("IMCLEDGER"), [&] {
            choose(3, QStringLiteral("Shirt"));
            choose(4, QString::fromLatin1(c.centre));
            typeDate(0, "01/04/2007");
            typeDate(1, "30/04/2007");
            showReport<frmDisplayInventoryBooks>([&](frmDisplayInventoryBooks& w) {
                EXPECT_EQ(w.Label(2)->text(), c.opening);
                EXPECT_EQ(w.Grid()->Rows(), c.rows);
                EXPECT_EQ(w.Label(3)->text(), c.closing);
            });
        });
    }
}

// The production register of April lists PR-1: the 20 Shirts made for 5,000.00 and the 60 of
// Cloth used, -60 for -3,000.00.
TEST_F(DealerDayWindowsTest, TheProductionRegisterListsTheProductionOfThePeriod)
{
    open(QStringLiteral("INV_PRODUCTION_REG"), [&] {
        choose(3, QStringLiteral("-ALL-"));
        typeDate(0, "01/04/2007");
        typeDate(1, "30/04/2007");
        showReport<frmDisplayInventoryBooks>([this](frmDisplayInventoryBooks& w) {
            EXPECT_EQ(w.windowTitle(), "Production Register");
            EXPECT_TRUE(w.MessageLine()->isHidden());
            ASSERT_GE(w.Grid()->Rows(), 3);
            EXPECT_EQ(gridRow(*w.Grid(), 1, 5), (QStringList{"10-04-2007", "PR-1", "Factory", "Shirt", "20.00"}));
            EXPECT_EQ(w.Grid()->TextMatrix(2, 3), "Cloth");
            EXPECT_EQ(w.Grid()->TextMatrix(2, 4), "-60.00");
            EXPECT_EQ(w.Grid()->TextMatrix(2, 7), "-3,000.00");
            // It prints as the other registers do.
            const QString text = previewed(w, "InvBook.tmp");
            EXPECT_TRUE(text.contains("PRODUCTION REGISTER")) << text.toStdString();
            EXPECT_TRUE(text.contains("PR-1")) << text.toStdString();
        });
    });
}

// The alphabetical status of the Factory, chosen with F4, holds its 90 of Cloth and 8 Shirts
// and names the centre; of the whole company, 90 and 18.
TEST_F(DealerDayWindowsTest, TheAlphabeticalStockStatusKeepsToTheCentreChosenWithF4AndNamesIt)
{
    open(QStringLiteral("STOCKCLOSINGALPHA"), [&] {
        choose(3, QStringLiteral("\x14 ALL"));
        typeDate(0, "30/04/2007");
        showReport<frmDisplayStockStatus>([](frmDisplayStockStatus& w) {
            EXPECT_EQ(w.Label(1)->text(), "All Items");
            EXPECT_EQ(gridRow(*w.Grid(), 1, 1), QStringList{"Cloth"});
            EXPECT_DOUBLE_EQ(w.TotalIn(), 108);
        });
        chooseCentre("Factory");
        showReport<frmDisplayStockStatus>([this](frmDisplayStockStatus& w) {
            EXPECT_EQ(w.Label(1)->text(), "All Items  Material Center : Factory");
            EXPECT_EQ(gridRow(*w.Grid(), 1, 1), QStringList{"Cloth"});
            EXPECT_EQ(gridRow(*w.Grid(), 2, 1), QStringList{"Shirt"});
            EXPECT_DOUBLE_EQ(w.TotalIn(), 98);
            // The print names the centre under its title.
            const QString text = previewed(w, "Stock.tmp");
            EXPECT_TRUE(text.contains("CLOSING STOCK STATUS - BY NAME")) << text.toStdString();
            EXPECT_TRUE(text.contains("Material Center : Factory")) << text.toStdString();
        });
    });
}

// The stock status by group and by shade and size of the Factory, chosen with F4, keep to its
// stock (at 30-04-2007 90 of Cloth and 8 Shirts: 98; the whole company 108) and name the centre
// in their heading and under the print's title.
TEST_F(DealerDayWindowsTest, TheStockStatusByGroupAndByShadeAndSizeKeepToTheCentreChosenWithF4AndNameIt)
{
    const struct
    {
        const char* key;
        const char* group;
        const char* heading;
        const char* title;
        const char* subTitle;
    } cases[] = {
        {"STOCKCLOSINGGROUP", "\x14 ALL", "All Groups  Material Center : Factory", "CLOSING STOCK STATUS - BY GROUP",
         "Material Center : Factory"},
        {"STOCKCLOSINGSHADESIZE", "Genral", "Item Group Name : Genral  Material Center : Factory",
         "CLOSING STOCK STATUS", "Group Name : Genral  Material Center : Factory"},
        {"STOCKCLOSINGSHADESIZEHOR", "Genral", "Item Group Name : Genral  Material Center : Factory",
         "CLOSING STOCK STATUS", "Group Name : Genral  Material Center : Factory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        open(QString::fromLatin1(c.key), [&] {
            choose(3, QString::fromLatin1(c.group));
            typeDate(0, "30/04/2007");
            // The total quantity: the group status's, the shade and size status's (none horizontally).
            const auto total = [&](const frmDisplayStockStatus& w) {
                return c.key == std::string("STOCKCLOSINGGROUP") ? w.TotalIn()
                       : c.key == std::string("STOCKCLOSINGSHADESIZE") ? w.TotalOut()
                                                                       : -1;
            };
            showReport<frmDisplayStockStatus>([&](frmDisplayStockStatus& w) {
                if (total(w) >= 0)
                    EXPECT_DOUBLE_EQ(total(w), 108);
            });
            chooseCentre("Factory");
            showReport<frmDisplayStockStatus>([&](frmDisplayStockStatus& w) {
                EXPECT_EQ(w.Label(1)->text(), c.heading);
                if (total(w) >= 0)
                    EXPECT_DOUBLE_EQ(total(w), 98);
                const QString text = previewed(w, "Stock.tmp");
                EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
                EXPECT_TRUE(text.contains(c.subTitle)) << text.toStdString();
            });
        });
    }
}

// The profit and loss account the Gateway opens, at the last voucher's date (18-04-2007):
// opening stock 8,000.00 (OS-1 and OS-2), closing stock 9,500.00 (first in, first out: 18 Shirts
// at 250 and 50 of Cloth at 60 with 40 at 50), purchases 3,000.00, sales 4,800.00: gross profit
// 3,300.00. The balance sheet shows the opening stock as the difference in the opening balances.
TEST_F(DealerDayWindowsTest, TheFinalAccountsCountTheOpeningStockVouchers)
{
    const auto sheet = [](const VSFlexGrid& grid, int col) {
        QStringList cells;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!grid.TextMatrix(r, col).trimmed().isEmpty())
                cells << grid.TextMatrix(r, col);
        return cells;
    };
    QStringList debit, credit, liabilities;
    fromGateway<frmDisplayBalanceSheet>(Qt::Key_P, [&](frmDisplayBalanceSheet& report) {
        debit = sheet(*report.Grid(), 0);
        credit = sheet(*report.Grid(), 1);
    });
    fromGateway<frmDisplayBalanceSheet>(Qt::Key_B, [&](frmDisplayBalanceSheet& report) {
        liabilities = sheet(*report.Grid(), 0);
    });
    ASSERT_GE(debit.size(), 4);
    ASSERT_GE(credit.size(), 2);
    EXPECT_EQ(debit[0], clsBalanceSheetGrid::LineText(QStringLiteral("Opening Stock"), 8000));
    EXPECT_EQ(debit[1], clsBalanceSheetGrid::LineText(QStringLiteral("Purchase Account"), 3000));
    EXPECT_TRUE(debit.contains(
        clsBalanceSheetGrid::ResultText(QStringLiteral("Gross Profit"), QStringLiteral("3,300.00"))))
        << debit.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(credit[0], clsBalanceSheetGrid::LineText(QStringLiteral("Closing Stock"), 9500));
    EXPECT_EQ(credit[1], clsBalanceSheetGrid::LineText(QStringLiteral("Sales Account"), 4800));
    EXPECT_TRUE(
        liabilities.contains(clsBalanceSheetGrid::LineText(QStringLiteral("Diff. In Opening Balance"), 8000)))
        << liabilities.join(QLatin1Char('/')).toStdString();
}

// A starting date after the ending date is refused on the options screen, whatever the
// report, and the starting date is taken again; nothing opens.
TEST_F(DealerDayWindowsTest, AReportRefusesAStartingDateAfterItsEndingDate)
{
    for (const char* key : {"IDAYBOOK", "ORDER_REP_PARTY", "INV_PRODUCTION_REG", "IMCLEDGER"}) {
        SCOPED_TRACE(key);
        open(QString::fromLatin1(key), [&] {
            if (!options->txtSmartCombo(3)->isHidden())
                choose(3, options->vsfSmartCombo(3)->TextMatrix(options->vsfSmartCombo(3)->Rows() - 1, 0));
            if (!options->txtSmartCombo(4)->isHidden())
                choose(4, QStringLiteral("Factory"));
            typeDate(0, "30/04/2007");
            typeDate(1, "01/04/2007");
            MessageScript script;
            // A report that opened all the same is noted and closed.
            QString opened;
            QTimer::singleShot(0, [&] {
                if (QWidget* report = QApplication::activeModalWidget(); report && report != options) {
                    opened = QString::fromLatin1(report->metaObject()->className());
                    report->close();
                }
            });
            pressShow();
            EXPECT_EQ(script.texts(), QStringList{modReportPeriod::ReversedMessage()});
            EXPECT_EQ(modReportPeriod::ReversedMessage(), "Starting Date Can Not Be After Ending Date");
            EXPECT_EQ(QApplication::focusWidget(), options->txtSmartText(0));
            EXPECT_EQ(opened, QString());
        });
    }
}

// Inside a report the period asked again (Alt+F2 in the registers, F2 in the inventory
// summaries and the outstanding reports) is refused the same way and the report keeps its own.
TEST_F(DealerDayWindowsTest, APeriodAskedInsideAReportIsRefusedWhenItRunsBackwards)
{
    const struct
    {
        const char* key;
        const char* pick;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"INV_PRODUCTION_REG", "-ALL-", Qt::AltModifier},
                 {"IDAILYSUMMARY", "Shirt", Qt::NoModifier},
                 {"BILL_BY_ONACC", "Delhi Traders", Qt::NoModifier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        open(QString::fromLatin1(c.key), [&] {
            choose(3, QString::fromLatin1(c.pick));
            typeDate(0, "01/04/2007");
            typeDate(1, "30/04/2007");
            showReport<frmReportWindow>([&](frmReportWindow& w) {
                const int rows = w.Grid()->Rows();
                MessageScript script;
                ModalDriver driver({[](QWidget* d) {
                    auto* dates = qobject_cast<frmDate*>(d);
                    ASSERT_NE(dates, nullptr);
                    WindowKeys::Retype(dates->txtSmartText(0), "30/04/2007");
                    QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
                    WindowKeys::Retype(dates->txtSmartText(1), "01/04/2007");
                    QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
                }});
                QTest::keyClick(w.Grid(), Qt::Key_F2, c.modifiers);
                QApplication::processEvents();
                EXPECT_EQ(script.texts(), QStringList{modReportPeriod::ReversedMessage()});
                EXPECT_EQ(w.StartingDate(), dealerDay::Day(1));
                EXPECT_EQ(w.EndingDate(), dealerDay::Day(30));
                EXPECT_EQ(w.Grid()->Rows(), rows);
            });
        });
    }
}

} // namespace

namespace {
// Every type at once for one item (Shirt): its lines in date order; the amount and quantity
// totals as the window gives them; a price column has no total.
TEST_F(DealerDayWindowsTest, TheQueryOfEveryTypeListsAnItemsLinesInDateOrder)
{
    QStringList dates, totals;
    QString label;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmDisplayQuery*>(w);
            ASSERT_NE(window, nullptr) << w->objectName().toStdString();
            const VSFlexGrid* g = window->Grid();
            for (int r = 1; r < g->Rows() - 1; ++r)
                if (!g->TextMatrix(r, 0).isEmpty())
                    dates << g->TextMatrix(r, 0);
            const int last = g->Rows() - 1;
            for (int c = 0; c < g->Cols(); ++c)
                totals << g->TextMatrix(last, c);
            label = window->Label(5)->text();
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
        }});
        // As the transaction criteria window hands over.
        QVariantMap properties{{QStringLiteral("FormType"), 0},
                               {QStringLiteral("StartingDate"), dealerDay::Day(1)},
                               {QStringLiteral("EndingDate"), dealerDay::Day(30)},
                               {QStringLiteral("ItemCode"), dealerDay::Shirt}};
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, main.get());
    }
    EXPECT_EQ(dates, (QStringList{"01-04-2007", "10-04-2007", "15-04-2007"}));
    // 10 opened + 20 made - 12 sold; the opening and the production at cost beside the sale at
    // its price: no amount total, no price total.
    EXPECT_EQ(totals.value(queryColumns::qcol::Qty), QStringLiteral("18.00"));
    for (int c : {queryColumns::qcol::MRP, queryColumns::qcol::Price, queryColumns::qcol::Amount,
                  queryColumns::qcol::BillAmount})
        EXPECT_EQ(totals.value(c), QString()) << c;
    EXPECT_EQ(label, QStringLiteral("No of Display Invoice : 3      Total Quantity : 18.00"));
}
}

// A sale opened from the Day Book (of the accounts, and of the stock) with Enter and left
// untouched: the first Esc only marks the field, as in every entry window; the second asks
// "Do You Want Quit Now ???".
TEST_F(DealerDayWindowsTest, ASaleOpenedFromTheDayBookAsksToQuitOnlyAtTheSecondEsc)
{
    const auto fromDayBook = [&](auto* book) {
        using Window = std::remove_pointer_t<decltype(book)>;
        showReport<Window>([&](Window& w) {
            VSFlexGrid& grid = *w.Grid();
            int row = -1;
            for (int r = grid.FixedRows(); r < grid.Rows() && row < 0; ++r)
                for (int c = 0; c < grid.Cols(); ++c)
                    if (grid.TextMatrix(r, c).trimmed() == QLatin1String("S-1"))
                        row = r;
            ASSERT_GT(row, 0);
            grid.setRow(row);
            grid.setFocus();
            MessageScript answers({0});
            QString title;
            bool openAfterFirst = false;
            QStringList askedAtFirst;
            {
                ModalDriver driver({[&](QWidget* sale) {
                    title = sale->windowTitle();
                    QApplication::processEvents();
                    PressAtFocus(Qt::Key_Escape);
                    openAfterFirst = sale->isVisible();
                    askedAtFirst = answers.texts();
                    if (sale->isVisible())
                        PressAtFocus(Qt::Key_Escape);
                }});
                QTest::keyClick(&grid, Qt::Key_Return);
            }
            EXPECT_EQ(title, QStringLiteral("Sales - Modify"));
            EXPECT_TRUE(openAfterFirst);
            EXPECT_EQ(askedAtFirst, QStringList());
            EXPECT_EQ(answers.texts(), QStringList{"Do You Want Quit Now ???"});
        });
    };
    for (const char* key : {"DAYBOOK", "IDAYBOOK"}) {
        SCOPED_TRACE(key);
        open(QString::fromLatin1(key), [&] {
            typeDate(0, "15/04/2007");
            typeDate(1, "15/04/2007");
            if (QLatin1String(key) == QLatin1String("DAYBOOK"))
                fromDayBook(static_cast<frmDisplayAccountBooks*>(nullptr));
            else
                fromDayBook(static_cast<frmDisplayInventoryBooks*>(nullptr));
        });
    }
}

// F9 (the shade) on the alphabetical stock status opens its list on the shade in force, its
// name shown in the field and selected: Enter keeps what shows, a letter typed replaces it.
// Red holds the 18 Shirts, Blue the 90 of Cloth.
TEST_F(DealerDayWindowsTest, AFilterListOpensOnTheFilterInForceShownAndSelected)
{
    open(QStringLiteral("STOCKCLOSINGALPHA"), [&] {
        choose(3, QStringLiteral("\x14 ALL"));
        typeDate(0, "30/04/2007");
        showReport<frmDisplayStockStatus>([](frmDisplayStockStatus& w) {
            ASSERT_DOUBLE_EQ(w.TotalIn(), 108);
            QStringList shown;
            const auto shade = [&](const QString& typed) {
                ModalDriver driver({[&](QWidget* list) {
                    QApplication::processEvents();
                    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    ASSERT_NE(box, nullptr) << list->objectName().toStdString();
                    shown << box->text() + QLatin1Char('|') + box->selectedText();
                    if (!typed.isEmpty())
                        TypeAtFocus(typed);
                    PressAtFocus(Qt::Key_Return);
                }});
                QTest::keyClick(w.Grid(), Qt::Key_F9);
            };
            shade(QStringLiteral("Red"));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 18);
            shade(QString());
            EXPECT_DOUBLE_EQ(w.TotalIn(), 18);
            shade(QStringLiteral("Blue"));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 90);
            EXPECT_EQ(shown, (QStringList{"|", "Red|Red", "Red|Red"}));
        });
    });
}
