// More traps of a day at the counter, each walked into by keys: windows opened from the menus
// of a company made by the company creation, every key a real key press, the message box
// answered by script.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modFeatureMenus.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>
#include <functional>

namespace {

using namespace WindowKeys;
namespace dayCol = modInvoiceColumns;

class CounterDayTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'STEEL5', ?, ?, 0)",
                     {group, unit});
        // A discount on the whole bill: fed as an amount, subtracted from the bill.
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, S1, S2, D1, S3, CM2, B1, CM1, S4, B2, B4, "
                     "CM3, B6, CM4, B7, B8, B9, B10, B11) VALUES (9801, 9, 'Cash Discount', 'Cash Discount', 'S', 'A', "
                     "0, 'B', 0, 0, 94, 'None', 0, 0, 94, -1, 94, 0, -1, -1, -1, 0)");
    }
    // The sales window the menu opened, made a sale with F8; line 1: STEEL5, 2 at 100.00; then
    // Enter on the empty line 2 leads into the sundry grid.
    static void saleAtItsSundries(QWidget* window, frmTransInvAdd*& sale)
    {
        auto* w = qobject_cast<frmTransInvAdd*>(window);
        ASSERT_NE(w, nullptr);
        sale = w;
        PressAtFocus(Qt::Key_F8);
        VSFlexGrid& g = w->ItemGrid();
        ASSERT_TRUE(EnterUntil(&g));
        TypeAtFocus(QStringLiteral("STEEL5"));
        PressAtFocus(Qt::Key_Return);
        const auto typeAt = [&](int column, const char* text) {
            ASSERT_TRUE(EnterToColumn(g, 1, column));
            TypeAtFocus(QString::fromLatin1(text));
            PressAtFocus(Qt::Key_Return);
        };
        typeAt(dayCol::Item::Qty, "2");
        typeAt(dayCol::Item::Price, "100");
        for (int i = 0; i < 30 && g.Row() == 1; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(g.Row(), 2);
        ASSERT_TRUE(EnterUntil(&w->SundryGrid()));
    }
    // In the invoice window: the tax type and the party Cash typed, then each line of STEEL5
    // (quantity, price); Enter on the empty line leads into the sundries.
    static void billAtItsSundries(frmTransInvAdd& w, const char* taxType,
                                  const std::vector<std::pair<const char*, const char*>>& lines)
    {
        VSFlexGrid& g = w.ItemGrid();
        Retype(w.Combo(dayCol::Header::SaleType), QString::fromLatin1(taxType));
        PressAtFocus(Qt::Key_Return);
        Retype(w.Combo(dayCol::Header::Party), QStringLiteral("Cash"));
        PressAtFocus(Qt::Key_Return);
        ASSERT_TRUE(EnterUntil(&g));
        int row = 1;
        for (const auto& [quantity, price] : lines) {
            ASSERT_EQ(g.Row(), row);
            TypeAtFocus(QStringLiteral("STEEL5"));
            PressAtFocus(Qt::Key_Return);
            for (const auto& [column, text] : {std::pair{dayCol::Item::Qty, quantity}, std::pair{dayCol::Item::Price, price}}) {
                ASSERT_TRUE(EnterToColumn(g, row, column));
                TypeAtFocus(QString::fromLatin1(text));
                PressAtFocus(Qt::Key_Return);
            }
            for (int i = 0; i < 30 && g.Row() == row; ++i)
                PressAtFocus(Qt::Key_Return);
            ++row;
        }
        ASSERT_TRUE(EnterUntil(&w.SundryGrid()));
    }
    // The sundry lines as the grid shows them ("name rate amount", one after another).
    static QString sundriesShown(frmTransInvAdd& w)
    {
        namespace S = dayCol::Sundry;
        const VSFlexGrid& s = w.SundryGrid();
        QStringList rows;
        for (int r = 1; r < s.Rows() && !s.TextMatrix(r, S::Name).isEmpty(); ++r)
            rows << s.TextMatrix(r, S::Name) + QLatin1Char(' ') + s.TextMatrix(r, S::Percent) + QLatin1Char(' ')
                        + s.TextMatrix(r, S::Amount);
        return rows.join(QLatin1Char('|'));
    }
};

// A discount on the whole bill shows in the sundry grid as what it does to the bill, with a
// minus; the cell keeps the plain amount, the bill total takes it off once, and the voucher
// stores the sundry's amount as before.
TEST_F(CounterDayTest, ALessSundryShowsWithAMinusAndStoresItsAmount)
{
    QString shown, kept, total, packing;
    inMenuWindow("mnuTransSales",
             [&](QWidget* window) {
                 frmTransInvAdd* w = nullptr;
                 saleAtItsSundries(window, w);
                 if (HasFatalFailure())
                     return;
                 VSFlexGrid& s = w->SundryGrid();
                 // A sundry by its name and its amount; the cursor goes on to the next line.
                 const auto sundry = [&](int row, const char* name, const char* amount) {
                     ASSERT_EQ(s.Row(), row);
                     TypeAtFocus(QString::fromLatin1(name));
                     PressAtFocus(Qt::Key_Return);
                     ASSERT_EQ(s.TextMatrix(row, dayCol::Sundry::Name), name);
                     for (int i = 0; i < 10 && s.Col() != dayCol::Sundry::Amount; ++i)
                         PressAtFocus(Qt::Key_Return);
                     ASSERT_EQ(s.Col(), dayCol::Sundry::Amount);
                     TypeAtFocus(QString::fromLatin1(amount));
                     for (int i = 0; i < 10 && s.Row() == row; ++i)
                         PressAtFocus(Qt::Key_Return);
                 };
                 sundry(1, "Cash Discount", "50");
                 // A charge on the next line shows as it did.
                 sundry(2, "Packing", "300");
                 if (HasFatalFailure())
                     return;
                 shown = s.ScreenText(1, dayCol::Sundry::Amount);
                 kept = s.TextMatrix(1, dayCol::Sundry::Amount);
                 packing = s.ScreenText(2, dayCol::Sundry::Amount);
                 total = w->Label(dayCol::Label::BillTotal)->text();
                 PressAtFocus(Qt::Key_F12);
             },
             {0, 1});
    EXPECT_EQ(shown, "-50.00");
    EXPECT_EQ(kept, "50.00");
    EXPECT_EQ(packing, "300.00");
    EXPECT_EQ(total, "450.00");
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE RecType = 10 AND MasterCode1 = 9801").toDouble(), 50);
}

// F4 in a sale whose lines are entered asks before the sale becomes a sales order: No keeps
// the sale as it was, Yes makes it the order with its line; F8 back to the sale asks again and
// keeps the VAT type chosen in the sale.
TEST_F(CounterDayTest, ATypeKeyAsksBeforeAVoucherWithLinesChangesTypeAndKeepsItsVatType)
{
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInventory()->setEnableReturnGoods(false);
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    struct Seen
    {
        int type;
        QString vatType, item, focus;
    };
    std::vector<Seen> seen;
    QString proposed;
    MessageScript answers({1, 0, 0, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F8);
            ASSERT_EQ(w->property("FormType").toInt(), 9);
            SmartTextBox* vat = w->Combo(dayCol::Header::SaleType);
            proposed = vat->text();
            Retype(vat, QStringLiteral("VAT/4%"));
            PressAtFocus(Qt::Key_Return);
            VSFlexGrid& g = w->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            TypeAtFocus(QStringLiteral("STEEL5"));
            PressAtFocus(Qt::Key_Return);
            const auto look = [&] {
                QWidget* focus = QApplication::focusWidget();
                seen.push_back({w->property("FormType").toInt(), vat->text(),
                                g.TextMatrix(1, dayCol::Item::ItemName), focus ? focus->objectName() : QString()});
            };
            look();
            for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F4, Qt::Key_F8}) {
                PressAtFocus(key);
                look();
            }
            // The quit question may meet an answer meant for a type key never asked about.
            for (int i = 0; i < 4 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_NE(proposed, "VAT/4%");
    ASSERT_EQ(seen.size(), 4u);
    // No: the sale as it was, the cursor where it was.
    EXPECT_EQ(seen[1].type, 9);
    EXPECT_EQ(seen[1].vatType, "VAT/4%");
    EXPECT_EQ(seen[1].item, "STEEL5");
    EXPECT_EQ(seen[1].focus, seen[0].focus);
    // Yes: the order, with the line.
    EXPECT_EQ(seen[2].type, 12);
    EXPECT_EQ(seen[2].item, "STEEL5");
    // Back to the sale: the VAT type chosen in it.
    EXPECT_EQ(seen[3].type, 9);
    EXPECT_EQ(seen[3].item, "STEEL5");
    EXPECT_EQ(seen[3].vatType, "VAT/4%");
    const QStringList asked{"Change This Voucher To\r\nSales Order ???", "Change This Voucher To\r\nSales Order ???",
                            "Change This Voucher To\r\nSales ???"};
    EXPECT_EQ(shown(answers).mid(0, 3), asked);
}

// Purchases one after another in the same window, each tax sundry worked for the bill's own
// tax type: the second bill, chosen on VAT/4% after one on VAT/12.5%, is proposed VAT Tax at
// 4 % on its two lines (3,600.00 on 90,000.00, bill 93,600.00) and stores that tax; on the third,
// made the user's own by a packing charge, the tax row follows the type changed to 12.5 %, and
// goes when the type becomes exempt (whose tax sundry is another), the packing staying.
TEST_F(CounterDayTest, EachBillsTaxSundryTakesTheRateOfTheTaxTypeChosenForIt)
{
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    // A taxable item.
    db().execute("UPDATE Master SET I4 = 1 WHERE Code = 9701");
    namespace S = dayCol::Sundry;
    struct Bill
    {
        QString sundries, tax, total;
    };
    std::vector<Bill> seen;
    // The two saves told; leaving with the third bill typed, Yes to quitting.
    MessageScript answers({0, 0, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& s = w->SundryGrid();
            const auto look = [&] {
                seen.push_back({sundriesShown(*w), s.TextMatrix(1, S::Amount), w->Label(dayCol::Label::BillTotal)->text()});
            };
            const auto bill = [&](const char* taxType, const std::vector<std::pair<const char*, const char*>>& lines) {
                billAtItsSundries(*w, taxType, lines);
            };
            bill("VAT/12.5%", {{"2", "100"}});
            if (HasFatalFailure())
                return;
            TypeAtFocus(QStringLiteral("VAT Tax"));
            PressAtFocus(Qt::Key_Return);
            look();
            PressAtFocus(Qt::Key_F12);
            bill("VAT/4%", {{"10", "4500"}, {"10", "4500"}});
            if (HasFatalFailure())
                return;
            look();
            PressAtFocus(Qt::Key_F12);
            // The third: a packing charge typed under the proposed tax, then the type changed.
            bill("VAT/4%", {{"10", "100"}});
            if (HasFatalFailure())
                return;
            PressAtFocus(Qt::Key_Down);
            ASSERT_EQ(s.Row(), 2);
            TypeAtFocus(QStringLiteral("Packing"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_TRUE(EnterToColumn(s, 2, S::Amount));
            TypeAtFocus(QStringLiteral("300"));
            PressAtFocus(Qt::Key_Return);
            look();
            for (const char* type : {"VAT/12.5%", "VAT/Exempt"}) {
                Retype(w->Combo(dayCol::Header::SaleType), QString::fromLatin1(type));
                PressAtFocus(Qt::Key_Return);
                look();
            }
            for (int i = 0; i < 4 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransPurch"), 1)->trigger();
    }
    ASSERT_EQ(seen.size(), 5u) << shown(answers).join('|').toStdString();
    const std::pair<const char*, const char*> bills[] = {{"VAT Tax 12.50 25.00", "225.00"},
                                                          {"VAT Tax 4.00 3600.00", "93,600.00"},
                                                          {"VAT Tax 4.00 40.00|Packing  300.00", "1,340.00"},
                                                          {"VAT Tax 12.50 125.00|Packing  300.00", "1,425.00"},
                                                          {"Packing  300.00", "1,300.00"}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].sundries, bills[i].first) << i;
        EXPECT_EQ(seen[i].total, bills[i].second) << i;
    }
    EXPECT_EQ(shown(answers), (QStringList{"Invoice Successfully Saved", "Invoice Successfully Saved", "Do You Want Quit Now ???"}));
    // The second bill's tax as stored: its ledger row and the bill.
    const QString second = QStringLiteral("(SELECT Max(VchCode) FROM Trans1)");
    EXPECT_DOUBLE_EQ(
        db().scalar("SELECT Value1 FROM Trans2 WHERE RecType = 10 AND MasterCode1 = 455 AND VchCode = " + second)
            .toDouble(),
        3600);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = " + second).toDouble(), 93600);
}

// A sale of an item at no quantity and no price moves nothing: F12 is refused with the reason,
// nothing is stored and the window keeps the voucher for the user to finish or leave.
// A remembered charge per quantity is worked on the new bill's own quantities: freight at 6.50 a
// unit on a sale of 2 (13.00) comes to the next sale, of 10, as 65.00 (bill 1,065.00).
TEST_F(CounterDayTest, ARememberedChargePerQuantityIsWorkedOnTheNewBill)
{
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    QStringList seen;
    MessageScript answers({0, 1, 0, 1});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& s = w->SundryGrid();
            billAtItsSundries(*w, "VAT/Exempt", {{"2", "100"}});
            if (HasFatalFailure())
                return;
            TypeAtFocus(QStringLiteral("Freight"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_TRUE(EnterToColumn(s, 1, dayCol::Sundry::Percent));
            TypeAtFocus(QStringLiteral("6.5"));
            PressAtFocus(Qt::Key_Return);
            seen << sundriesShown(*w) + QLatin1Char('|') + w->Label(dayCol::Label::BillTotal)->text();
            PressAtFocus(Qt::Key_F12);
            billAtItsSundries(*w, "VAT/Exempt", {{"10", "100"}});
            if (HasFatalFailure())
                return;
            seen << sundriesShown(*w) + QLatin1Char('|') + w->Label(dayCol::Label::BillTotal)->text();
            PressAtFocus(Qt::Key_F12);
            for (int i = 0; i < 4 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_EQ(seen, (QStringList{"Freight & Forwarding Charges 6.50 13.00|213.00",
                                 "Freight & Forwarding Charges 6.50 65.00|1,065.00"}))
        << shown(answers).join('|').toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE RecType = 10 AND MasterCode1 = 454 AND VchCode = "
                                 "(SELECT Max(VchCode) FROM Trans1)")
                         .toDouble(),
                     65);
}

// A stored purchase opened to modify keeps its tax until its type is changed: then its tax line
// takes the new type's rate, and the voucher is stored with it (10 at 100.00: VAT Tax 12.5 %,
// 125.00, becomes 4 %, 40.00; bill 1,040.00).
TEST_F(CounterDayTest, ChangingTheTaxTypeOfAStoredBillReworksItsTax)
{
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    db().execute("UPDATE Master SET I4 = 1 WHERE Code = 9701");
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            // A purchase takes the supplier's bill number.
            Retype(w->Text(dayCol::Header::VchNo), QStringLiteral("P-7"));
            PressAtFocus(Qt::Key_Return);
            billAtItsSundries(*w, "VAT/12.5%", {{"10", "100"}});
            if (HasFatalFailure())
                return;
            TypeAtFocus(QStringLiteral("VAT Tax"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
            for (int i = 0; i < 4 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransPurch"), 1)->trigger();
        ASSERT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    const QString number = QStringLiteral("P-7");
    QString loaded, changed, total;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_1", number);
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* window) {
                                auto* w = qobject_cast<frmTransInvAdd*>(window);
                                ASSERT_NE(w, nullptr);
                                loaded = sundriesShown(*w);
                                // Into the type field and out of it unchanged: the tax stays.
                                w->Combo(dayCol::Header::SaleType)->setFocus();
                                PressAtFocus(Qt::Key_Return);
                                Retype(w->Combo(dayCol::Header::SaleType), QStringLiteral("VAT/4%"));
                                PressAtFocus(Qt::Key_Return);
                                changed = sundriesShown(*w);
                                total = w->Label(dayCol::Label::BillTotal)->text();
                                PressAtFocus(Qt::Key_F12);
                                for (int i = 0; i < 4 && w->isVisible(); ++i)
                                    w->close();
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransPurch"), 2)->trigger();
    }
    EXPECT_EQ(loaded, "VAT Tax 12.50 125.00");
    EXPECT_EQ(changed, "VAT Tax 4.00 40.00");
    EXPECT_EQ(total, "1,040.00");
    EXPECT_EQ(shown(answers).value(0), "Invoice Successfully Modified") << shown(answers).join('|').toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE RecType = 10 AND MasterCode1 = 455").toDouble(), 40);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchType = 2").toDouble(), 1040);
}

TEST_F(CounterDayTest, ASaleOfNoQuantityAndNoAmountIsRefused)
{
    const qint64 before = db().scalar("SELECT COUNT(*) FROM Trans1").toLongLong();
    QString item;
    bool open = false;
    // The refusal, then Yes to the quit question.
    MessageScript answers({0, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& g = w->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            TypeAtFocus(QStringLiteral("STEEL5"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
            item = g.TextMatrix(1, dayCol::Item::ItemName);
            open = w->isVisible();
            for (int i = 0; i < 4 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_EQ(item, "STEEL5");
    EXPECT_TRUE(open);
    EXPECT_EQ(shown(answers).value(0), "Nothing To Save : The Voucher Has No Quantity Or Amount")
        << shown(answers).join('|').toStdString();
    EXPECT_FALSE(shown(answers).contains("Invoice Successfully Saved"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toLongLong(), before);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchType = 9").toLongLong(), 0);
}

// A fast typist: "VAT Tax" and Enter typed into the sundry grid after Enter on the empty item
// line, every key queued before the first is handled, each taken by whatever control has the
// focus when its turn comes (the grid, then the name editor the first key opens).
TEST_F(CounterDayTest, KeysTypedAtOnceIntoTheSundryGridReachItsNameEditor)
{
    QString name;
    inMenuWindow("mnuTransSales", [&](QWidget* window) {
        frmTransInvAdd* w = nullptr;
        saleAtItsSundries(window, w);
        if (HasFatalFailure())
            return;
        QWindow* screenWindow = w->window()->windowHandle();
        ASSERT_NE(screenWindow, nullptr);
        const auto queue = [&](int key, const QString& text) {
            QCoreApplication::postEvent(screenWindow, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
            QCoreApplication::postEvent(screenWindow, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        };
        for (const QChar c : QStringLiteral("VAT Tax"))
            queue(c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
        queue(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
        QApplication::processEvents();
        name = w->SundryGrid().TextMatrix(1, dayCol::Sundry::Name);
    });
    EXPECT_EQ(name, "VAT Tax");
}

} // namespace

// The receipt from the menu, an account typed on its first line: the payment key asks first;
// No keeps the receipt, Yes makes it a payment with its line.
TEST_F(CounterDayTest, ATypeKeyAsksBeforeAReceiptWithAnAccountChangesType)
{
    QStringList titles;
    QString account;
    MessageScript answers({1, 0, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(EnterUntil(w->AccountEditor()));
            TypeAtFocus(QStringLiteral("Sales"));
            PressAtFocus(Qt::Key_Return);
            for (int i = 0; i < 2; ++i) {
                PressAtFocus(Qt::Key_F5);
                titles << w->windowTitle();
            }
            account = w->VoucherGrid()->TextMatrix(1, frmTransVoucherAdd::ColAccount);
            for (int i = 0; i < 3 && w->isVisible(); ++i)
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransReceipt"), 1)->trigger();
    }
    EXPECT_EQ(titles, (QStringList{"Receipt Voucher - Add", "Payment Voucher - Add"}));
    EXPECT_EQ(account, "Sales");
    EXPECT_EQ(shown(answers).mid(0, 2),
              (QStringList{"Change This Voucher To\r\nPayment ???", "Change This Voucher To\r\nPayment ???"}));
}
