// What the entry windows show while a day of a dealer who also makes goods is kept from the
// keyboard: which grid shows a current cell, what the pick lists and pop-ups show, the date
// fields, and the stock a stock transfer line shows. The company is made by the company
// creation, the windows are opened from the menus, and every window is driven by keys.
#include "MainWindowFixture.h"
#include "ui/modTwips.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "frmTransCarrier.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "modFeatureMenus.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <functional>

namespace {

using namespace WindowKeys;
namespace trapsCol = modInvoiceColumns;

// Saves a picture of the window when DOVRANE_SCREENSHOT names a file stem.
void trapsPicture(QWidget* w, const char* name)
{
    if (const QString stem = qEnvironmentVariable("DOVRANE_SCREENSHOT"); !stem.isEmpty())
        w->grab().save(stem + QLatin1Char('.') + QLatin1String(name) + QStringLiteral(".png"));
}

// Whether the grid paints its current cell in the highlight colour: the colour at the cell's
// top left corner, inside its border, as the screen shows it.
bool trapsCurrentCellLit(VSFlexGrid& grid)
{
    const QModelIndex current = grid.selectionModel()->currentIndex();
    if (!current.isValid())
        return false;
    const QRect cell = grid.visualRect(current);
    const QImage picture = grid.viewport()->grab().toImage();
    const QColor seen = picture.pixelColor(cell.left() + 3, cell.top() + 3);
    // The style shades its highlight a little.
    const auto near = [&seen](const QColor& c) {
        return std::abs(seen.red() - c.red()) < 16 && std::abs(seen.green() - c.green()) < 16
               && std::abs(seen.blue() - c.blue()) < 16;
    };
    return near(grid.palette().color(QPalette::Active, QPalette::Highlight))
           || near(grid.palette().color(QPalette::Inactive, QPalette::Highlight));
}

// Enter into the item grid, the item Bread taken on line 1, then Enter until the cursor
// reaches the column (at most ten times).
void trapsBreadUpTo(VSFlexGrid& g, int column)
{
    ASSERT_TRUE(EnterUntil(&g));
    TypeAtFocus(QStringLiteral("Bread"));
    PressAtFocus(Qt::Key_Return);
    for (int i = 0; i < 10 && g.Col() != column; ++i)
        PressAtFocus(Qt::Key_Return);
    ASSERT_EQ(g.Col(), column);
}

class EntryTrapsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // The dealer's features: two material centres, shades and sizes, production, order
        // processing, excise and VAT.
        offerEveryFeature();
        company->ConfigInventory()->setEnableProduction(true);
        company->ConfigInventory()->setOrderProcessing(true);
        company->ConfigSalesTax()->setEnableVAT(true);
        company->ConfigSalesTax()->setSepTaxColumn(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        m_centre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
        const QVariant centreGroup = db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 11 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9751, 11, ?, ?, 0)",
                     {QString::fromLatin1(kShop), centreGroup});
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Bread', ?, ?, 0)",
                     {group, unit});
    }
    static constexpr const char* kShop = "Shop Floor Store Room";
    QString m_centre;
};

// Of a window's grids only the one that takes the keys shows its current cell: the raw
// material under the goods produced, the carrier's and the sale's items while the header
// has the keys.
TEST_F(EntryTrapsTest, OnlyTheGridThatTakesTheKeysShowsItsCurrentCell)
{
    // The production window: the goods produced take the keys, the raw material waits.
    inMenuWindow("mnuTransProduction", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransProduction*>(w);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
        trapsPicture(w, "production");
        EXPECT_TRUE(trapsCurrentCellLit(window->ItemGrid()));
        EXPECT_FALSE(trapsCurrentCellLit(window->RawGrid()));
    });
    // The carrier's and the sale's item grids while the first header field has the keys.
    for (const char* menu : {"mnuTransCarrier", "mnuTransSales"}) {
        SCOPED_TRACE(menu);
        inMenuWindow(menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            ASSERT_NE(QApplication::focusWidget(), &window->ItemGrid());
            EXPECT_FALSE(trapsCurrentCellLit(window->ItemGrid()));
            ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
            EXPECT_TRUE(trapsCurrentCellLit(window->ItemGrid()));
        });
    }
}

// A pick list shows its names whole and none of the codes behind them: every column after the
// name is hidden, the name column is as wide as its widest name, and the list as wide as that.
void trapsNamesShownWhole(const SmartComboList& list)
{
    ASSERT_TRUE(list.isVisible());
    ASSERT_GT(list.Rows(), 0);
    for (int c = 1; c < list.Cols(); ++c)
        EXPECT_EQ(list.ColWidth(c), 0) << "column " << c;
    QFont bold = list.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int r = 0; r < list.Rows(); ++r) {
        const int text = metrics.horizontalAdvance(list.TextMatrix(r, 0));
        EXPECT_GE(list.ColWidth(0) / modTwips::TwipsPerPixel(), text + 4) << list.TextMatrix(r, 0).toStdString();
        EXPECT_GE(list.viewport()->width(), text + 4) << list.TextMatrix(r, 0).toStdString();
    }
}

// The sale's header lists (material centre and VAT type) and the item grid's unit list, each
// opened from the keyboard as an empty field opens it; the customer list as its records lay
// it out.
TEST_F(EntryTrapsTest, ThePickListsShowTheirNamesWholeAndNoCodes)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9761, 8, 'Dozen Boxes of Twelve', 0)");
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        for (int field : {trapsCol::Header::MatCentre, trapsCol::Header::SaleType}) {
            SCOPED_TRACE(field);
            const QString kept = window->Combo(field)->text();
            Retype(window->Combo(field), QString());
            trapsPicture(w, field == trapsCol::Header::MatCentre ? "centres" : "vattypes");
            trapsNamesShownWhole(*window->ComboList(field));
            Type(window->Combo(field), kept);
            PressAtFocus(Qt::Key_Return);
        }
        // The customer list lays out its city and address beside the name, and no code.
        const SmartComboList& customers = *window->ComboList(trapsCol::Header::Customer);
        EXPECT_EQ(customers.ColWidth(0), 2200);
        EXPECT_EQ(customers.ColWidth(1), 0);
        EXPECT_EQ(customers.ColWidth(2), 1200);
        EXPECT_EQ(customers.ColWidth(3), 1600);
        EXPECT_GE(customers.width(), (2200 + 1200 + 1600) / 15);
        VSFlexGrid& g = window->ItemGrid();
        trapsBreadUpTo(g, trapsCol::Item::Unit);
        if (HasFatalFailure())
            return;
        PressAtFocus(Qt::Key_Space);
        SmartComboList* units = window->CellEditorList(trapsCol::Editor::Unit);
        ASSERT_NE(units, nullptr);
        trapsPicture(w, "units");
        trapsNamesShownWhole(*units);
    });
}

// The size and shade a line takes when it has none are the "N/A" masters, whose names begin
// with a control character that sorts them first: the cells show "N/A" and no glyph for it.
TEST_F(EntryTrapsTest, TheSizeAndShadeCellsShowNotApplicableWithoutAStrayCharacter)
{
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        VSFlexGrid& g = window->ItemGrid();
        trapsBreadUpTo(g, trapsCol::Item::Qty);
        if (HasFatalFailure())
            return;
        trapsPicture(w, "notapplicable");
        for (int c : {trapsCol::Item::Size, trapsCol::Item::Shade}) {
            SCOPED_TRACE(c);
            // The stored name keeps its first character.
            EXPECT_EQ(g.TextMatrix(1, c), QString(QChar(20)) + QStringLiteral(" N/A"));
            const QString shown = g.model()->index(0, c).data(Qt::DisplayRole).toString();
            EXPECT_EQ(shown.trimmed(), QStringLiteral("N/A"));
            for (QChar ch : shown)
                EXPECT_GE(ch.unicode(), 0x20) << shown.toStdString();
        }
    });
}

// The salesman of a line is picked from a pop-up under the item: it is as wide as its names
// and shows its heading and its salesmen.
TEST_F(EntryTrapsTest, TheItemGridsSalesmanPopupShowsItsRows)
{
    for (const auto& [code, name] : {std::pair{9901, "Ramesh Kumar Sharma"}, std::pair{9902, "Suresh"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 107, ?, 181, ?, 0)",
                     {code, QString::fromLatin1(name), QStringLiteral("000181%1").arg(code, 6, 10, QLatin1Char('0'))});
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        VSFlexGrid& g = window->ItemGrid();
        ASSERT_TRUE(EnterUntil(&g));
        TypeAtFocus(QStringLiteral("Bread"));
        PressAtFocus(Qt::Key_Return);
        VSFlexGrid& salesmen = window->EmployeeGrid();
        ASSERT_TRUE(salesmen.isVisible());
        ASSERT_EQ(QApplication::focusWidget(), &salesmen);
        trapsPicture(w, "salesmen");
        ASSERT_EQ(salesmen.Rows(), 3);
        // The heading and both salesmen in view, the names' column whole.
        EXPECT_TRUE(salesmen.horizontalHeader()->isVisible());
        for (int r = salesmen.FixedRows(); r < salesmen.Rows(); ++r) {
            const QRect cell =
                salesmen.visualRect(salesmen.model()->index(r - salesmen.FixedRows(), trapsCol::Employee::Name));
            EXPECT_TRUE(cell.isValid() && salesmen.viewport()->rect().contains(cell)) << r;
        }
        EXPECT_GE(salesmen.viewport()->width(), salesmen.ColWidth(trapsCol::Employee::Name) / 15);
        const QFontMetrics metrics(salesmen.font());
        EXPECT_GE(salesmen.ColWidth(trapsCol::Employee::Name) / 15, metrics.horizontalAdvance("Ramesh Kumar Sharma"));
        // Enter takes the salesman and goes on to the size.
        PressAtFocus(Qt::Key_Return);
        EXPECT_FALSE(salesmen.isVisible());
    });
}

// A stored sale opened for changing (Transactions > Sales > Modify): the salesman pop-up of a
// line opens on the line's salesman, or on the first salesman when the line names none, never
// on its heading, whose empty code Enter would have stored as the line's salesman.
TEST_F(EntryTrapsTest, TheSalesmanPopupOfAStoredSaleOpensOnASalesmanNeverOnItsHeading)
{
    for (const auto& [code, name] : {std::pair{9901, "Ramesh"}, std::pair{9902, "Suresh"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 107, ?, 181, ?, 0)",
                     {code, QString::fromLatin1(name), QStringLiteral("000181%1").arg(code, 6, 10, QLatin1Char('0'))});
    QString number;
    QStringList saved;
    {
        MessageScript answers({0, 0, 0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            number = window->Text(trapsCol::Header::VchNo)->text();
            VSFlexGrid& g = window->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            TypeAtFocus(QStringLiteral("Bread"));
            PressAtFocus(Qt::Key_Return);
            VSFlexGrid& salesmen = window->EmployeeGrid();
            ASSERT_TRUE(salesmen.isVisible());
            // A new sale's line starts on the first salesman; Suresh is taken.
            EXPECT_EQ(salesmen.Row(), 1);
            PressAtFocus(Qt::Key_Down);
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.TextMatrix(1, trapsCol::Item::SalesManCode), QStringLiteral("9902"));
            for (int i = 0; i < 10 && g.Col() != trapsCol::Item::Qty; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.Col(), trapsCol::Item::Qty);
            TypeAtFocus(QStringLiteral("2"));
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("10"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
            w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
        saved = answers.texts();
    }
    ASSERT_TRUE(saved.contains(QStringLiteral("Invoice Successfully Saved"))) << saved.join('|').toStdString();
    const QString salesmanOfLine = QStringLiteral("SELECT CM3 FROM Trans2 WHERE VchType = 9 AND RecType = 2");
    ASSERT_EQ(db().scalar(salesmanOfLine).toInt(), 9902);

    const struct
    {
        const char* what;
        const char* stored; // the line's salesman as stored
        int startsOn;
        const char* kept;
    } cases[] = {
        {"the line's salesman", "9902", 2, "9902"},
        {"a line without one: the first salesman", "0", 1, "9901"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("UPDATE Trans2 SET CM3 = ? WHERE VchType = 9 AND RecType = 2", {QString::fromLatin1(c.stored)});
        // The window left unsaved: its question answered Yes.
        MessageScript answers({0});
        int startsOn = -1;
        QString taken;
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_1", number);
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransInvAdd*>(w);
                                ASSERT_NE(window, nullptr);
                                VSFlexGrid& g = window->ItemGrid();
                                ASSERT_TRUE(EnterUntil(&g));
                                ASSERT_EQ(g.Col(), trapsCol::Item::ItemName);
                                // The item taken again from its list (Space opens it): the
                                // salesman pop-up opens for the line.
                                PressAtFocus(Qt::Key_Space);
                                PressAtFocus(Qt::Key_Return);
                                VSFlexGrid& salesmen = window->EmployeeGrid();
                                ASSERT_TRUE(salesmen.isVisible());
                                startsOn = salesmen.Row();
                                PressAtFocus(Qt::Key_Return);
                                taken = g.TextMatrix(1, trapsCol::Item::SalesManCode);
                                w->close();
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 2)->trigger();
        EXPECT_EQ(startsOn, c.startsOn);
        EXPECT_EQ(taken, QString::fromLatin1(c.kept));
    }
}

// Every entry window's date field shows the whole date, however little room its line leaves.
TEST_F(EntryTrapsTest, TheDateFieldsShowTheWholeDate)
{
    for (const char* menu : {"mnuTransProduction", "mnuTransCarrier", "mnuTransSales", "mnuTransStkTransfer"}) {
        SCOPED_TRACE(menu);
        inMenuWindow(menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            SmartTextBox* date = window->Text(trapsCol::Header::Date);
            ASSERT_NE(date, nullptr);
            ASSERT_EQ(date->text(), QStringLiteral("01-04-2026"));
            trapsPicture(w, menu);
            // The text with the box's frame and margins (two pixels a side each, at least).
            EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(date->text()) + 8);
        });
    }
}

// A stock transfer line out of the main godown shows what that centre holds of the item,
// less the line: not the company's stock plus the line. The 10 of the opening that no line
// places are the main godown's too, the centre that holds what names none.
TEST_F(EntryTrapsTest, AStockTransferLineShowsTheIssuingCentresStock)
{
    const QVariant godown = db().scalar("SELECT Code FROM Master WHERE MasterType = 11 AND Name = ?", {m_centre});
    // 40 in all at the year's opening, 30 of them laid in the main godown.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) VALUES (9701, 6, ?, 'OPBAL', 40, 0)",
                 {company->CurrentYear()});
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (9701, 0, 0, 1, ?, 30, ?)",
                 {godown, company->CurrentYear()});
    QString shown;
    inMenuWindow("mnuTransStkTransfer", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        chooseIn(w, trapsCol::Header::MatCentre, m_centre);
        chooseIn(w, trapsCol::Header::Party, QString::fromLatin1(kShop));
        VSFlexGrid& g = window->ItemGrid();
        trapsBreadUpTo(g, trapsCol::Item::Qty);
        if (HasFatalFailure())
            return;
        TypeAtFocus(QStringLiteral("5"));
        PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(g.Row(), 1);
        trapsPicture(w, "transfer");
        shown = window->Label(trapsCol::Label::CurrentStock)->text();
    });
    EXPECT_EQ(shown, QStringLiteral("Current Stock = 35.00 Mtr"));
}

// With bar codes in the invoices the cursor enters an empty item grid on the bar code of its
// first line: Enter there, with nothing scanned, goes on to the line's item and opens the item
// list, instead of leaving the empty grid for the sundries and Save.
TEST_F(EntryTrapsTest, EnterOnTheEmptyBarCodeOfAnEmptyGridGoesOnToTheItem)
{
    company->ConfigInventory()->setInvoiceBarCode(true);
    for (const char* menu : {"mnuTransSales", "mnuTransProduction", "mnuTransCarrier"}) {
        SCOPED_TRACE(menu);
        inMenuWindow(menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            VSFlexGrid& g = window->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            ASSERT_FALSE(g.ColHidden(trapsCol::Item::BarCode));
            ASSERT_EQ(g.Col(), trapsCol::Item::BarCode);
            ASSERT_EQ(g.Row(), 1);
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), &g);
            EXPECT_EQ(g.Row(), 1);
            EXPECT_EQ(g.Col(), trapsCol::Item::ItemName);
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), window->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo1_11")));
            // The item taken, the line goes on as ever.
            TypeAtFocus(QStringLiteral("Bread"));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(g.TextMatrix(1, trapsCol::Item::ItemName), QStringLiteral("Bread"));
        });
    }
}

} // namespace
