// Long names and large figures in the windows a counter works in: what a field shows of a long
// text once it is left, how an entry grid shares its width out among its columns, where a pick
// list opens, and how a list's columns share the room by what they hold. The company is made by
// the company creation, its masters carry long names, the windows are opened from the menus and
// driven by keys.
#include "DealerDayCompany.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "frmTransCarrier.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "modFeatureMenus.h"
#include "modInvoiceColumns.h"
#include "support/GridCutCells.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <functional>

namespace {

using namespace WindowKeys;
namespace roomCol = modInvoiceColumns;

constexpr const char* kRoomParty = "Shree Ganesh Textile & Commission Agents";
constexpr const char* kRoomItem = "Cotton Shirting Fabric Premium Quality 58 In. Wide";

// The text a field shows from its left edge, as it is painted now.
QString roomShownFrom(SmartTextBox* field)
{
    field->grab(); // the field works out what part of its text it shows as it paints
    const QRect inside = field->contentsRect();
    const int first = field->cursorPositionAt(QPoint(inside.left() + 4, inside.center().y()));
    return field->text().mid(first);
}

int roomScreenWidth()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

class RoomForLongTextsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // Production on, so that its window is offered; discounts and tax in their own columns
        // give the item grid more columns to share its width with.
        offerEveryFeature();
        company->ConfigInventory()->setEnableProduction(true);
        company->ConfigInventory()->setOrderProcessing(true);
        company->ConfigInventory()->setEnableReturnGoods(true);
        company->ConfigInventory()->setEnableMatIssRcpt(true);
        company->ConfigInventory()->setSepDiscountColumn(true);
        company->ConfigSalesTax()->setSepTaxColumn(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (6001, 2, ?, 27, ?, 0)",
                     {QString::fromLatin1(kRoomParty), debtors + "006001"});
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, ?, ?, ?, 0)",
                     {QString::fromLatin1(kRoomItem), group, unit});
    }
    // The window a menu item opens, with the work done in it; closed after (the quit question
    // answered Yes).
    void inWindow(const char* menu, int index, const std::function<void(QWidget*)>& work)
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            work(w);
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QString::fromLatin1(menu), index)->trigger();
    }
    // A sale opened from the menu, the long item taken on its first line by keys; then the work.
    void onFirstLine(const std::function<void(frmTransInvAdd&, VSFlexGrid&)>& work)
    {
        inWindow("mnuTransSales", 1, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            VSFlexGrid& g = window->ItemGrid();
            for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &g);
            TypeAtFocus(QStringLiteral("Cotton"));
            PressAtFocus(Qt::Key_Return);
            work(*window, g);
        });
    }
};

// A field left shows its long text from the start: the sale's party typed in part and
// completed from its list; the item's name in Modify as the window opens (put in while another
// field has the cursor) and once entered, gone through to its end and left with Enter.
TEST_F(RoomForLongTextsTest, AFieldLeftShowsItsLongTextFromTheStart)
{
    QString party, partyWhileIn;
    inWindow("mnuTransSales", 1, [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        SmartTextBox* box = window->Combo(roomCol::Header::Party);
        for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box);
        TypeAtFocus(QStringLiteral("Shree G"));
        PressAtFocus(Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), box);
        partyWhileIn = box->text();
        party = roomShownFrom(box);
    });
    EXPECT_EQ(partyWhileIn, QString::fromLatin1(kRoomParty));
    EXPECT_EQ(party, QString::fromLatin1(kRoomParty));

    QString nameOnOpening, nameLeft;
    {
        // The window closes without a question: nothing was altered.
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                TypeAtFocus(QStringLiteral("Cotton"));
                                PressAtFocus(Qt::Key_Return);
                                field(w, "txtSmartCombo_0")->setText(QString());
                                PressAtFocus(Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Modify");
                                SmartTextBox* name = field(w, "txtSmartText_0");
                                ASSERT_NE(name, nullptr);
                                nameOnOpening = roomShownFrom(name);
                                // Into the name, to its end, and on.
                                Type(name, QString());
                                PressAtFocus(Qt::Key_End);
                                PressAtFocus(Qt::Key_Return);
                                ASSERT_NE(QApplication::focusWidget(), name);
                                nameLeft = roomShownFrom(name);
                                w->close();
                            }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 2)->trigger();
    }
    EXPECT_EQ(nameOnOpening, QString::fromLatin1(kRoomItem));
    EXPECT_EQ(nameLeft, QString::fromLatin1(kRoomItem));
}

// The line grids of every entry window (the item and sundry grids of the invoices, orders,
// returns and transfers, the production's two grids, the carrier's) fill their width: the
// shown columns reach the grid's right edge, the spare width going to the name column, and a
// long item name taken on a sale's line shows whole in its cell.
TEST_F(RoomForLongTextsTest, TheLineGridsColumnsTakeTheGridsWidth)
{
    std::vector<std::pair<QString, int>> items;
    for (const char* window : {"frmTransInvAdd", "frmTransProduction", "frmTransCarrier"})
        for (const auto& item : TransactionAddItems(window))
            items.push_back(item);
    ASSERT_GE(items.size(), 13u);
    for (const auto& [menu, index] : items) {
        SCOPED_TRACE(menu.toStdString());
        int grids = 0;
        inWindow(menu.toLatin1().constData(), index, [&](QWidget* w) {
            for (VSFlexGrid* g : w->findChildren<VSFlexGrid*>()) {
                if (!g->isVisible() || !(g->objectName().startsWith(QLatin1String("vsfItemDetail")) ||
                                         g->objectName() == QLatin1String("vsfSundryDetail")))
                    continue;
                SCOPED_TRACE(g->objectName().toStdString());
                ++grids;
                int shown = 0;
                for (int c = 0; c < g->Cols(); ++c)
                    if (!g->isColumnHidden(c))
                        shown += g->columnWidth(c);
                EXPECT_NEAR(shown, g->viewport()->width(), 1);

                EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
                // No heading is cut where the columns gave up room.
                const QFontMetrics heading(g->horizontalHeader()->font());
                for (int c = 0; c < g->Cols(); ++c)
                    if (!g->isColumnHidden(c) && g->columnWidth(c) > 0)
                        EXPECT_GE(g->columnWidth(c), heading.horizontalAdvance(g->ScreenText(0, c)) + 4)
                            << g->ScreenText(0, c).toStdString();
            }
        });
        EXPECT_GE(grids, 1);
    }

    // The long name on a sale's first line, in its cell, where the screen has the room (a
    // screen 1024 wide has too little beside this company's twelve columns).
    if (roomScreenWidth() < 1366)
        return;
    int cell = 0, text = 0;
    QString taken;
    onFirstLine([&](frmTransInvAdd&, VSFlexGrid& g) {
        taken = g.TextMatrix(1, roomCol::Item::ItemName);
        cell = g.columnWidth(roomCol::Item::ItemName);
        text = g.fontMetrics().horizontalAdvance(taken);
    });
    EXPECT_EQ(taken, QString::fromLatin1(kRoomItem));
    EXPECT_GE(cell, text + 8);
}

// A sale's line of crores typed by keys (a price of 1,23,45,678.00, an amount over ten crores):
// its price and amount stand whole in their cells as the screen paints them, on
// this screen, where their columns widen into the name column's room, and on one of 1024 by 768
// (ctest's desktop.RoomForLongTextsTest.1024x768), where the columns have no room to give and
// the figures are set a little smaller instead.
TEST_F(RoomForLongTextsTest, APriceAndAmountOfCroresShowWholeInTheirCells)
{
    QStringList cut;
    QString price, amount;
    onFirstLine([&](frmTransInvAdd& window, VSFlexGrid& g) {
        for (const auto& [column, keys] :
             {std::pair{int(roomCol::Item::Qty), "10"}, std::pair{int(roomCol::Item::Price), "12345678"}}) {
            for (int i = 0; i < 30 && g.Row() == 1 && g.Col() != column; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.Col(), column);
            TypeAtFocus(QString::fromLatin1(keys));
            PressAtFocus(Qt::Key_Return);
        }
        QApplication::processEvents();
        price = g.ScreenText(1, roomCol::Item::Price);
        amount = g.ScreenText(1, roomCol::Item::Amount);
        cut = CutCells(&window);
        // Where the name column has room to give, the figures' columns widen to them.
        if (roomScreenWidth() >= 1366)
            for (int column : {int(roomCol::Item::Price), int(roomCol::Item::Amount)})
                EXPECT_GE(g.columnWidth(column),
                          g.fontMetrics().horizontalAdvance(g.ScreenText(1, column)) + 6)
                    << g.ScreenText(0, column).toStdString();
    });
    EXPECT_EQ(price, QStringLiteral("1,23,45,678.00"));
    EXPECT_EQ(amount, QStringLiteral("12,34,56,780.00"));
    EXPECT_EQ(cut, QStringList());
}

// The dealer's day (tests/support/DealerDayFixture.h) written into a company made on the main
// window, which is then opened again as the user opens it.
class RoomDealerDayTest : public DealerDayCompanyTest
{
protected:
    void SetUp() override
    {
        DealerDayCompanyTest::SetUp();
        openDealerDay(QStringLiteral("15/06/2007"));
    }
};

// The material centre's list, opened by keys as the field is emptied, covers none of the
// window's other fields, in a new sale and in the day's sale opened from Modify (where the
// centre stands over the VAT type).
TEST_F(RoomDealerDayTest, ThePickListsOpenWhereTheyCoverNoOtherField)
{
    const auto centreList = [](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        SmartTextBox* centre = window->Combo(roomCol::Header::MatCentre);
        ASSERT_TRUE(centre->isVisible());
        Retype(centre, QString());
        QWidget* list = window->ComboList(roomCol::Header::MatCentre);
        ASSERT_TRUE(list->isVisible());
        const QRect place(list->mapTo(w, QPoint(0, 0)), list->size());
        EXPECT_TRUE(w->rect().contains(place));
        for (QWidget* other : w->findChildren<QWidget*>()) {
            if (other == centre || other == list || !other->isVisible() ||
                !(qobject_cast<QLineEdit*>(other) || qobject_cast<VSFlexGrid*>(other)) ||
                list->isAncestorOf(other) || qobject_cast<VSFlexGrid*>(other->parentWidget()))
                continue;
            const QRect there(other->mapTo(w, QPoint(0, 0)), other->size());
            EXPECT_FALSE(place.intersects(there)) << other->objectName().toStdString();
        }
        // The centre is chosen from the list as ever.
        TypeAtFocus(QStringLiteral("Fac"));
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(centre->text(), QStringLiteral("Factory"));
    };
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            centreList(w);
            w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                Retype(w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1")), "S-1");
                                PressAtFocus(Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), QStringLiteral("Sales - Modify"));
                                centreList(w);
                                w->close();
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 2)->trigger();
    }
}

} // namespace
