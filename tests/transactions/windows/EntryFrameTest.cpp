#include "transactions/windows/CarrierFixture.h"
#include "ui/modTwips.h"
#include "support/GridMouse.h"

#include "clsConfigFeature.h"
#include "clsInvoiceDialogs.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "modProductionColumns.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// The production and carrier windows, on the frame the entry windows share.
class EntryFrameTest : public CarrierWindowTest
{
protected:
    void SetUp() override
    {
        CarrierWindowTest::SetUp();
        frmTransProduction::Register();
        frmTransInvAdd::Register();
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransProduction"));
        CarrierWindowTest::TearDown();
    }
    // Opens a new voucher of the type in the window the opener gives it, at a size the user
    // gave it, and runs work in it.
    void efInWindow(int formType, const std::function<void(frmTransEntryWindow&)>& work)
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            window->resize(520, 700);
            QApplication::processEvents();
            work(*window);
            if (window->isVisible())
                w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), formType}};
        const QString kind = formType == 34 ? QStringLiteral("frmTransCarrier")
                             : formType == 6 ? QStringLiteral("frmTransProduction")
                                             : QStringLiteral("frmTransInvAdd");
        EXPECT_TRUE(clsWindowOpener::Open(kind, properties, nullptr));
    }
};

// A grid with totals and the labels under its quantity and amount columns.
struct EfTotals
{
    int formType;
    const char* grid;
    int qty;
    int qtyLabel;
    int amount;
    int amountLabel;
};
constexpr int efName = modCarrierColumns::Item::ItemName;
static_assert(efName == modProductionColumns::Item::ItemName && efName == carCol::Item::ItemName);

const EfTotals efTotalsCases[] = {
    {6, "vsfItemDetail_0", modProductionColumns::Item::Qty, modProductionColumns::Label::ProducedQty,
     modProductionColumns::Item::Amount, modProductionColumns::Label::ProducedAmount},
    {6, "vsfItemDetail_1", modProductionColumns::Item::Qty, modProductionColumns::Label::RawQty,
     modProductionColumns::Item::Amount, modProductionColumns::Label::RawAmount},
    {34, "vsfItemDetail", modCarrierColumns::Item::Qty, carCol::Label::QtyTotal, modCarrierColumns::Item::Amount,
     carCol::Label::ItemTotal},
    {9, "vsfItemDetail", carCol::Item::Qty, carCol::Label::QtyTotal, carCol::Item::Amount, carCol::Label::ItemTotal},
};

// How far the label's right edge stands from its column's right edge, in the window's pixels.
int efOffset(QWidget& window, VSFlexGrid& grid, int column, int label)
{
    QWidget* strip = window.findChild<QWidget*>(grid.objectName() + QStringLiteral("_totals"));
    EXPECT_NE(strip, nullptr);
    if (!strip)
        return -9999;
    auto* total = strip->findChild<QLabel*>(QStringLiteral("lblLabel_%1").arg(label));
    EXPECT_NE(total, nullptr);
    if (!total)
        return -9999;
    const int labelRight = total->mapTo(&window, QPoint(total->width(), 0)).x();
    const int columnRight =
        grid.mapTo(&window, QPoint((grid.ColPos(column) + grid.ColWidth(column)) / VSFlexGrid::TwipsPerPixel, 0)).x();
    return labelRight - columnRight;
}

TEST_F(EntryFrameTest, TotalsStayUnderTheirColumnsWhenAColumnIsResizedAndTheGridScrolled)
{
    for (const EfTotals& c : efTotalsCases) {
        SCOPED_TRACE(c.grid);
        MessageScript messages({0});
        efInWindow(c.formType, [&](frmTransEntryWindow& window) {
            auto* grid = window.findChild<VSFlexGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            const auto offsets = [&] {
                return std::pair{efOffset(window, *grid, c.qty, c.qtyLabel), efOffset(window, *grid, c.amount, c.amountLabel)};
            };
            EXPECT_EQ(offsets(), std::pair(0, 0)) << "as opened";

            QLabel* amountTotal = window.findChild<QLabel*>(QStringLiteral("lblLabel_%1").arg(c.amountLabel));
            const auto labelRight = [&] { return amountTotal->mapTo(&window, QPoint(amountTotal->width(), 0)).x(); };
            const int amountBefore = labelRight();
            const auto amountRight = [&] { return (grid->ColPos(c.amount) + grid->ColWidth(c.amount)) / VSFlexGrid::TwipsPerPixel; };
            const int amountRightBefore = amountRight();
            const int qtyWidth = grid->ColWidth(c.qty);
            GridMouse::DragColumnEdge(*grid, c.qty, 40);
            ASSERT_EQ(grid->ColWidth(c.qty), (modTwips::Pixels(qtyWidth) + 40) * VSFlexGrid::TwipsPerPixel);
            EXPECT_EQ(offsets(), std::pair(0, 0)) << "after the resize";
            // The amount's total moves with its column (which the name's spare width may keep
            // where it was).
            EXPECT_EQ(labelRight(), amountBefore + amountRight() - amountRightBefore);

            // The name widened past the window's edge, then a page to the right.
            GridMouse::DragColumnEdge(*grid, efName, 900);
            EXPECT_EQ(offsets(), std::pair(0, 0)) << "after the second resize";
            const int leftColumn = grid->LeftCol();
            GridMouse::PageRight(*grid);
            ASSERT_GT(grid->LeftCol(), leftColumn);
            EXPECT_EQ(offsets(), std::pair(0, 0)) << "after the scroll";
        });
    }
}

// Each grid whose widths are kept stores them when the user resizes a column, under its own
// sub-code, and the next window shows them.
TEST_F(EntryFrameTest, AColumnTheUserResizesIsStoredForTheTypeAndTheNextWindowShowsIt)
{
    const struct
    {
        int formType;
        const char* grid;
        int subCode;
        int columns;
    } cases[] = {{6, "vsfItemDetail_0", 0, modProductionColumns::Item::Cols},
                 {6, "vsfItemDetail_1", 1, modProductionColumns::Item::Cols},
                 {34, "vsfItemDetail", 1, modCarrierColumns::Item::Cols},
                 {9, "vsfItemDetail", 1, carCol::Item::Cols}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        db().execute("DELETE FROM GridConfig");
        MessageScript messages({0, 0});
        int resized = 0;
        bool applyShown = true;
        efInWindow(c.formType, [&](frmTransEntryWindow& window) {
            auto* grid = window.findChild<VSFlexGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            GridMouse::DragColumnEdge(*grid, efName, 30);
            resized = grid->ColWidth(efName);
            applyShown = window.Button(2)->isVisibleTo(&window);
        });
        EXPECT_FALSE(applyShown);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GridConfig WHERE Code = %1 AND SubCode = %2")
                            .arg(c.formType)
                            .arg(c.subCode)),
                  c.columns);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GridConfig WHERE Code = %1 AND SubCode <> %2")
                            .arg(c.formType)
                            .arg(c.subCode)),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT D1 FROM GridConfig WHERE Code = %1 AND SubCode = %2 AND CM1 = %3")
                            .arg(c.formType)
                            .arg(c.subCode)
                            .arg(efName)),
                  resized);
        int shown = 0;
        efInWindow(c.formType, [&](frmTransEntryWindow& window) {
            shown = window.findChild<VSFlexGrid*>(QString::fromLatin1(c.grid))->ColWidth(efName);
        });
        EXPECT_EQ(shown, resized);
    }
}

// A price column's edge dragged leftwards past the column's left edge, in each grid whose widths
// are kept: the column stops where its heading still shows whole (it vanished, width 0, and
// stayed gone in every later window), and that width is the one stored.
TEST_F(EntryFrameTest, AColumnDraggedToNothingStopsWhereItsHeadingShows)
{
    const struct
    {
        int formType;
        const char* grid;
        int subCode;
        int price;
    } cases[] = {{6, "vsfItemDetail_0", 0, modProductionColumns::Item::Price},
                 {6, "vsfItemDetail_1", 1, modProductionColumns::Item::Price},
                 {34, "vsfItemDetail", 1, modCarrierColumns::Item::Price},
                 {9, "vsfItemDetail", 1, carCol::Item::Price}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        db().execute("DELETE FROM GridConfig");
        MessageScript messages({0});
        int width = 0;
        int heading = 0;
        efInWindow(c.formType, [&](frmTransEntryWindow& window) {
            auto* grid = window.findChild<VSFlexGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            grid->ShowCell(1, c.price);
            QApplication::processEvents();
            GridMouse::DragColumnEdge(*grid, c.price, -(grid->ColWidth(c.price) / VSFlexGrid::TwipsPerPixel + 40));
            width = grid->ColWidthAsGiven(c.price);
            heading = QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(grid->TextMatrix(0, c.price));
        });
        EXPECT_GT(heading, 0);
        EXPECT_GE(width / VSFlexGrid::TwipsPerPixel, heading);
        EXPECT_EQ(count(QStringLiteral("SELECT D1 FROM GridConfig WHERE Code = %1 AND SubCode = %2 AND CM1 = %3")
                            .arg(c.formType)
                            .arg(c.subCode)
                            .arg(c.price)),
                  width);
    }
}

// What the carrier window's excise dialogs hold: "applies|document|..." over both dialogs, or
// "none made" while the window has not made them.
QString efExciseShown(frmTransCarrier& window)
{
    frmTransExise* exise = window.Dialogs().Exise();
    frmTransModvat* modvat = window.Dialogs().Modvat();
    if (!exise || !modvat)
        return QStringLiteral("none made");
    QStringList shown;
    shown << modEntryFunction::TextBox_Get(*exise->txtSmartText(frmTransExise::Applicable)).toString();
    for (int field = frmTransExise::Document; field <= frmTransExise::AEDAmount; ++field)
        shown << exise->txtSmartText(field)->text();
    shown << modEntryFunction::TextBox_Get(*modvat->txtSmartText(frmTransModvat::Update)).toString();
    for (int field : {frmTransModvat::Document, frmTransModvat::BEDAmount, frmTransModvat::AEDAmount})
        shown << modvat->txtSmartText(field)->text();
    return shown.join('|');
}

// A carrier invoice carries no excise particulars: with excise rules followed, a stored voucher
// whose header holds some (written by another program) shows none, nor does the voucher
// stepped to after it, and a save stores none.
TEST_F(EntryFrameTest, ACarrierVoucherShowsNoExciseParticularsEvenAfterOneWhoseHeaderHoldsThem)
{
    const long first = carStoreVoucher();
    const long second = carStoreVoucher();
    db().execute("UPDATE Trans1 SET ExciseApplicable = -1, ExciseDocName = 'Sales Invoice', ExciseValue = 137.5, "
                 "ExciseType = 1, ExcisableAmount = 22, ExciseRate = 16, ExcisableAmount1 = 0.44, ExciseRate1 = 2 "
                 "WHERE VchCode = ?",
                 {qint64(first)});
    company->ConfigGenral()->setEnableExcise(true);
    const QString none = QStringLiteral("false|||||||false|||");
    MessageScript messages;
    QString shownFirst, shownSecond, numberSecond;
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(first)}},
                [&](frmTransCarrier& window) {
                    shownFirst = efExciseShown(window);
                    SmartTextBox* narration = window.Text(carCol::Header::Narration);
                    narration->setFocus();
                    QTest::keyClick(narration, Qt::Key_PageDown);
                    numberSecond = window.Text(carCol::Header::VchNo)->text();
                    shownSecond = efExciseShown(window);
                    QTest::keyClick(narration, Qt::Key_F12);
                });
    EXPECT_EQ(shownFirst, none);
    EXPECT_EQ(numberSecond, "2");
    EXPECT_EQ(shownSecond, none);
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchCode = %1 AND (ExciseApplicable <> 0 OR "
                                   "ExcisableAmount <> 0 OR ExciseDocName <> '')")
                        .arg(second)),
              0);
}

} // namespace
