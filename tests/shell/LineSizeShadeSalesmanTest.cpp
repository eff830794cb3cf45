// The lists an invoice line offers by keys, in the sales and purchase windows the menus open, on
// a company whose shades and sizes are switched on from Administration > Configuration >
// Inventory Label Setup: the size and shade lists that open under the line offer the sizes and
// shades in stock, and a name typed on them is looked up in all the company's sizes or shades,
// so a size or shade the item has never had (Jeans 36, Jeans 32 in Black) is typed in without
// Esc; the salesman list opens under each line only where a salesman is credited with the sale.
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowKeys.h"
#include "support/XServerKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbRecordset.h"
#include "frmRecordWindow.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>

#include <cmath>
#include <functional>

namespace line_size_shade_salesman {

using namespace WindowKeys;
namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;

constexpr qint32 kJeans = 9101;
constexpr qint32 kSize32 = 9111, kSize34 = 9112, kSize36 = 9113;
constexpr qint32 kBlue = 9121, kBlack = 9122;
constexpr qint32 kRavi = 9131, kSita = 9132;

// Jeans in stock: 5 Blue of size 32 and 4 Black of size 34; the size 36 has never been held.
// Two salesmen, Ravi and Sita.
class LineSizeShadeSalesmanTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // Shades and sizes switched on as a user does: "Y" in both boxes of the label setup.
        MessageScript answers;
        {
            ModalDriver driver({[](QWidget* w) {
                auto* window = qobject_cast<frmRecordWindow*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                Retype(window->Text(12), QStringLiteral("y"));
                Retype(window->Text(13), QStringLiteral("y"));
                QTest::keyClick(window->Text(13), Qt::Key_F12);
            }});
            main->MenuClick(QStringLiteral("mnuAdminConf"), 35);
        }
        ASSERT_EQ(shown(answers), QStringList{"Label Setup Successfully Changed"});
        // A new company keeps salesmen.
        ASSERT_TRUE(company->ConfigInventory()->MaintainSalesMan());

        for (const auto& [code, type, name, order] :
             {std::tuple{kSize32, 51, "32", 32}, {kSize34, 51, "34", 34}, {kSize36, 51, "36", 36},
              {kBlue, 52, "Blue", 0}, {kBlack, 52, "Black", 0}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, CM1, B11) VALUES (?, ?, ?, ?, ?, 0)",
                         {code, type, QString::fromLatin1(name), QString::fromLatin1(name), order});
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CM1, D3, D4, B11) "
                     "VALUES (?, 6, 'Jeans', 'Jeans', ?, ?, 900, 600, 0)",
                     {kJeans, kGenral, kPcs});
        for (const auto& [shade, size, quantity] : {std::tuple{kBlue, kSize32, 5}, {kBlack, kSize34, 4}})
            db().execute("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, ?)",
                         {company->CurrentYear(), kJeans, shade, size, quantity});
        const QString salesmen = db().scalar("SELECT CodeString FROM Master WHERE Code = 181").toString();
        ASSERT_FALSE(salesmen.isEmpty());
        for (const auto& [code, name] : {std::pair{kRavi, "Ravi"}, {kSita, "Sita"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                         "VALUES (?, 107, ?, ?, 181, ?, 0)",
                         {code, QString::fromLatin1(name), QString::fromLatin1(name),
                          salesmen + QString::number(code).rightJustified(6, '0')});
    }

    // Transactions > the kind > Add: the date, the type, the party Cash and, when given, the
    // voucher's salesman; Enter to the item grid, Jeans typed and Enter unless told not to;
    // then `work` types on, F12 saves and the window is closed. The messages shown.
    QStringList invoice(const char* menu, const char* salesman, const std::function<void(frmTransInvAdd&)>& work,
                        bool typeItem = true)
    {
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                Retype(w->Text(col::Header::Date), QStringLiteral("10/04/2026"));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::SaleType), QStringLiteral("VAT/Exempt"));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::Party), QStringLiteral("Cash"));
                PressAtFocus(Qt::Key_Return);
                if (*salesman) {
                    Retype(w->Combo(col::Header::SalesMan), QString::fromLatin1(salesman));
                    PressAtFocus(Qt::Key_Return);
                }
                VSFlexGrid& g = w->ItemGrid();
                ASSERT_TRUE(EnterUntil(&g));
                ASSERT_FALSE(g.ColHidden(I::Size));
                ASSERT_FALSE(g.ColHidden(I::Shade));
                if (typeItem) {
                    TypeAtFocus(QStringLiteral("Jeans"));
                    PressAtFocus(Qt::Key_Return);
                }
                work(*w);
                if (w->isVisible())
                    w->close();
                // A window kept open by a question its keys left unanswered ends the test.
                if (w->isVisible()) {
                    ADD_FAILURE() << "the window stayed open: " << answers.texts().join('|').toStdString();
                    w->hide();
                }
            }});
            main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
        }
        return shown(answers);
    }
    // The names a pop-up list or a cell's list offers.
    static QString offered(const VSFlexGrid& list)
    {
        QStringList names;
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            names << list.TextMatrix(r, 0);
        return names.join('|');
    }
    static QString offered(const SmartComboList& list)
    {
        QStringList names;
        for (int r = 0; r < list.Rows(); ++r)
            if (!list.RowHidden(r))
                names << list.TextMatrix(r, 0);
        return names.join('|');
    }
    // The stored line of the kind: size|shade|salesman codes.
    QString storedLine(int kind) const
    {
        auto rs = db().query("SELECT CM7, CM6, CM3 FROM Trans2 WHERE RecType = 2 AND VchType = ? AND MasterCode1 = ?",
                             {kind, kJeans});
        if (rs->isEOF())
            return QString();
        return QStringLiteral("%1|%2|%3").arg(rs->Value(0).toInt()).arg(rs->Value(1).toInt()).arg(rs->Value(2).toInt());
    }
};

// The size list under a Jeans line offers the sizes in stock, 32 and 34, and the shade list the
// shades in stock in the size taken. A size or shade typed on them is the name of one of all the
// company's sizes or shades, picked with Enter: 36, never held, and Black in size 32, where
// only Blue is held. 36 went to the list's own search, which stopped on 32, and Black on Blue.
// A size without stock opens no shade list: the shade is typed into its cell.
TEST_F(LineSizeShadeSalesmanTest, ASizeOrShadeTypedOnTheListsUnderTheLineIsAnyOfTheCompanys)
{
    const struct
    {
        const char* menu;
        int kind;
        const char* size;      // typed on the size list ("" Enter there)
        const char* shades;    // what the shade list then offers ("" when none opens)
        const char* shade;     // typed on the shade list, or in the shade cell
        qint32 sizeCode, shadeCode;
    } cases[] = {
        {"mnuTransPurch", 2, "36", "", "Blue", kSize36, kBlue},
        {"mnuTransPurch", 2, "", "Blue", "Black", kSize32, kBlack},
        {"mnuTransPurch", 2, "34", "Black", "", kSize34, kBlack},
        {"mnuTransSales", 9, "36", "", "Black", kSize36, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.menu, c.size, c.shade).toStdString());
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        QString sizes, typedSizes, shades, line;
        const QStringList messages = invoice(c.menu, "Ravi", [&](frmTransInvAdd& w) {
            VSFlexGrid& g = w.ItemGrid();
            VSFlexGrid& list = w.ShadeGrid();
            ASSERT_EQ(QApplication::focusWidget(), &list);
            sizes = offered(list);
            if (*c.size) {
                TypeAtFocus(QString::fromLatin1(c.size).left(1));
                if (auto* editor = w.CellEditor(col::Editor::Size); QApplication::focusWidget() == editor)
                    typedSizes = offered(*w.CellEditorList(col::Editor::Size));
                TypeAtFocus(QString::fromLatin1(c.size).mid(1));
            }
            PressAtFocus(Qt::Key_Return);
            if (list.isVisible() && QApplication::focusWidget() == &list)
                shades = offered(list);
            else
                EXPECT_EQ(QApplication::focusWidget(), &g);
            if (*c.shade)
                TypeAtFocus(QString::fromLatin1(c.shade));
            PressAtFocus(Qt::Key_Return);
            line = g.TextMatrix(1, I::Size) + '|' + g.TextMatrix(1, I::Shade);
            TypeAtFocus(QStringLiteral("2"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        });
        EXPECT_EQ(sizes, "32|34");
        // The company's own " N/A" first, then its sizes.
        if (*c.size) {
            EXPECT_TRUE(typedSizes.startsWith(QString(QChar(20)) + " N/A|")) << typedSizes.toStdString();
            EXPECT_TRUE(typedSizes.endsWith("|32|34|36")) << typedSizes.toStdString();
        }
        EXPECT_EQ(shades, c.shades);
        EXPECT_TRUE(messages.contains("Invoice Successfully Saved")) << messages.join('|').toStdString();
        const char* sizeName = c.sizeCode == kSize32 ? "32" : c.sizeCode == kSize34 ? "34" : "36";
        EXPECT_EQ(line, QStringLiteral("%1|%2").arg(sizeName, c.shadeCode == kBlue ? "Blue" : "Black"));
        EXPECT_EQ(storedLine(c.kind), QStringLiteral("%1|%2|%3").arg(c.sizeCode).arg(c.shadeCode).arg(kRavi));
    }
}

// With no salesman in the header, the salesman list opens under each line of a sale, whose
// salesman the salesman analysis credits, and the size list follows; a purchase, which credits
// no salesman, goes straight to the size list, as does a sale whose header names its salesman.
// The purchase popped the salesman list on every line.
TEST_F(LineSizeShadeSalesmanTest, TheSalesmanListOpensUnderTheLinesOfASaleWithoutOne)
{
    const struct
    {
        const char* menu;
        int kind;
        const char* headerSalesman;
        bool listOpens;
        qint32 stored;
    } cases[] = {
        {"mnuTransPurch", 2, "", false, 0},
        {"mnuTransPurch", 2, "Sita", false, kSita},
        {"mnuTransSales", 9, "", true, kRavi},
        {"mnuTransSales", 9, "Sita", false, kSita},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.menu, c.headerSalesman).toStdString());
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        bool listOpened = false;
        QString offeredSalesmen, sizeHeading;
        const QStringList messages = invoice(c.menu, c.headerSalesman, [&](frmTransInvAdd& w) {
            VSFlexGrid& employees = w.EmployeeGrid();
            listOpened = employees.isVisible() && QApplication::focusWidget() == &employees;
            if (listOpened) {
                offeredSalesmen = offered(employees);
                PressAtFocus(Qt::Key_Return);
            }
            ASSERT_EQ(QApplication::focusWidget(), &w.ShadeGrid());
            sizeHeading = w.ShadeGrid().TextMatrix(0, 0);
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("1"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        });
        EXPECT_EQ(listOpened, c.listOpens);
        if (c.listOpens)
            EXPECT_EQ(offeredSalesmen, "Ravi|Sita");
        EXPECT_EQ(sizeHeading, company->ConfigInvLabel()->Label7());
        EXPECT_TRUE(messages.contains("Invoice Successfully Saved")) << messages.join('|').toStdString();
        EXPECT_EQ(storedLine(c.kind), QStringLiteral("%1|%2|%3").arg(kSize32).arg(kBlue).arg(c.stored));
    }
}

// Lines of Jeans typed by rote through the X server as a clerk types them from the item grid
// on: a purchase (no salesman in the header) in the new size 36, Blue ("Jeans", Enter, "36",
// Enter, "Blue", Enter, "2", Enter, F12), in size 32 (Enter on the size list) and Black, typed
// over the list's Blue, and in size 34 with the shade its list proposes; a sale with Ravi in the
// header in size 36, Black; a sale without one, where the salesman list opens under the line and
// Enter takes Ravi. Each line is stored in the size, shade and salesman typed, 2 of them; the
// purchase's salesman list took the "3" and the size list's search put the line in size 34.
// Runs on the desktop (Xvfb with openbox); with no X screen it skips.
TEST_F(LineSizeShadeSalesmanTest, LinesTypedByRoteThroughTheXServerKeepTheirSizeShadeAndSalesman)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    const struct
    {
        const char* menu;
        int kind;
        const char* headerSalesman;
        const char* typed;
        qint32 size, shade, salesman;
    } cases[] = {
        {"mnuTransPurch", 2, "", "Jeans\n36\nBlue\n2\n", kSize36, kBlue, 0},
        {"mnuTransPurch", 2, "", "Jeans\n\nBlack\n2\n", kSize32, kBlack, 0},
        {"mnuTransPurch", 2, "", "Jeans\n34\n\n2\n", kSize34, kBlack, 0},
        {"mnuTransSales", 9, "Ravi", "Jeans\n36\nBlack\n2\n", kSize36, kBlack, kRavi},
        {"mnuTransSales", 9, "", "Jeans\n\n36\nBlack\n2\n", kSize36, kBlack, kRavi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.menu, c.headerSalesman, c.typed).toStdString());
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        const QStringList messages = invoice(
            c.menu, c.headerSalesman,
            [&](frmTransInvAdd&) {
                keys.Settle(200);
                keys.Type(QString::fromLatin1(c.typed));
                keys.Press(Qt::Key_F12);
                keys.Settle(200);
            },
            false);
        EXPECT_TRUE(messages.contains("Invoice Successfully Saved")) << messages.join('|').toStdString();
        EXPECT_EQ(storedLine(c.kind), QStringLiteral("%1|%2|%3").arg(c.size).arg(c.shade).arg(c.salesman));
        EXPECT_DOUBLE_EQ(std::abs(db().scalar("SELECT Value1 FROM Trans2 WHERE RecType = 2").toDouble()), 2);
    }
}

} // namespace line_size_shade_salesman
