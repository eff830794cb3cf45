// F8 and F9 in the invoice window opened by name as the menus open it, everything typed from the
// keyboard: a sale saved with freight and a purchase saved with VAT and a discount are what each
// type remembers, and switching a new invoice between the two shows each type's own sundries
// and last bill, with the date typed carried over.
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <functional>

#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace H = col::Header;
namespace I = col::Item;
namespace S = col::Sundry;
using W = frmTransInvAdd;
using namespace WindowKeys;

constexpr qint32 kDiscount = 9101;

// A sundry typed: its name, and the rate typed over the master's ("" keeps the master's).
struct Typed
{
    const char* name;
    const char* rate;
};

class InvoiceTypeSwitchTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        W::Register();
        PrepareForTheWindow();
        PrepareForSaving();
        company->ConfigAccount()->setBillByBill(false);
        // A discount of a rate on the items, taken off the bill.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, S1, S2, D1, S3, CM2, S4, B2, CM3, CM4, B8, B9, "
                     "B10, B11) VALUES (?, 9, 'Discount', ?, 'S', 'P', 0, 'B', 0, 'None', 0, ?, ?, -1, -1, -1, 0)",
                     {kDiscount, kFreightAcc, kFreightAcc, kFreightAcc});
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        InvoiceTest::TearDown();
    }

    // A new invoice of the type opened by name; `work` runs in it, which is closed afterwards.
    static QStringList inWindow(int type, const std::function<void(W&)>& work, std::vector<int> answers = {})
    {
        return InWindowByName(
            QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), type}},
            [&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                work(*w);
            },
            std::move(answers));
    }
    // The invoice typed: date, number (when given), party, one line of Item 0, the sundries at
    // their rates; F12.
    static void typeInvoice(W& w, const char* number, const char* quantity, const char* price,
                            std::initializer_list<Typed> sundries, bool save = true)
    {
        Retype(w.Text(H::Date), QStringLiteral("15-05-2007"));
        PressAtFocus(Qt::Key_Return);
        if (*number)
            Retype(w.Text(H::VchNo), QString::fromLatin1(number));
        Retype(w.Combo(H::Party), QStringLiteral("Ram Lal"));
        PressAtFocus(Qt::Key_Return);
        VSFlexGrid& g = w.ItemGrid();
        for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), &g);
        TypeAtFocus(QStringLiteral("Item 0"));
        PressAtFocus(Qt::Key_Return);
        const auto typeAt = [&](int column, const char* text) {
            ASSERT_TRUE(EnterToColumn(g, 1, column));
            TypeAtFocus(QString::fromLatin1(text));
            PressAtFocus(Qt::Key_Return);
        };
        typeAt(I::Qty, quantity);
        typeAt(I::Price, price);
        for (int i = 0; i < 30 && g.Row() == 1; ++i)
            PressAtFocus(Qt::Key_Return);
        // The next line's first row of the item list leads on to the sundries.
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_Return);
        VSFlexGrid& s = w.SundryGrid();
        ASSERT_EQ(QApplication::focusWidget(), &s);
        int row = 1;
        for (const Typed& sundry : sundries) {
            ASSERT_EQ(s.Row(), row);
            TypeAtFocus(QString::fromLatin1(sundry.name));
            PressAtFocus(Qt::Key_Return);
            ASSERT_TRUE(s.TextMatrix(row, S::Name).startsWith(QString::fromLatin1(sundry.name)));
            if (*sundry.rate) {
                for (int i = 0; i < 10 && s.Col() != S::Percent; ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(s.Col(), S::Percent);
                TypeAtFocus(QString::fromLatin1(sundry.rate));
            }
            for (int i = 0; i < 10 && s.Row() == row; ++i)
                PressAtFocus(Qt::Key_Return);
            ++row;
        }
        if (save)
            PressAtFocus(Qt::Key_F12);
    }
    // The sale saved with freight and the purchase saved with VAT and a discount.
    void storeSaleAndPurchase()
    {
        const QStringList sale = inWindow(9, [](W& w) { typeInvoice(w, "", "4", "25", {{"Freight & Forwarding Charges", "2"}}); });
        ASSERT_EQ(sale, QStringList{"Invoice Successfully Saved"});
        const QStringList purchase =
            inWindow(2, [](W& w) { typeInvoice(w, "P-1", "2", "50", {{"VAT", ""}, {"Discount", "5"}}); });
        ASSERT_EQ(purchase, QStringList{"Invoice Successfully Saved"});
    }
    // The sundry lines shown, as "name rate".
    static QStringList sundries(W& w)
    {
        QStringList out;
        const VSFlexGrid& s = w.SundryGrid();
        for (int r = 1; r < s.Rows() && !s.TextMatrix(r, S::Name).isEmpty(); ++r)
            out << s.TextMatrix(r, S::Name) + QLatin1Char(' ') + s.TextMatrix(r, S::Percent);
        return out;
    }
    static QString lastBill(W& w) { return w.findChild<QLabel*>(QStringLiteral("lblLastBill"))->text(); }
    // A type key pressed in the voucher number field.
    // A type key; a voucher with lines changes on Yes to the question.
    static void typeKey(W& w, Qt::Key key)
    {
        w.Text(H::VchNo)->setFocus();
        const bool lines = !w.ItemGrid().TextMatrix(1, col::Item::ItemName).isEmpty();
        MessageScript yes(lines ? std::vector<int>{0} : std::vector<int>{});
        PressAtFocus(key);
    }
};

TEST_F(InvoiceTypeSwitchTest, EachTypeShowsItsOwnRememberedSundriesAndLastBillAndTheDateStays)
{
    storeSaleAndPurchase();
    const QStringList saleSundries{"Freight & Forwarding Charges 2.00"};
    // VAT at its master's rate, nothing on items without tax; 5 % off the items' 100.00.
    const QStringList purchaseSundries{"VAT Tax 100.00", "Discount 5.00"};
    const QString saleBill = QStringLiteral("Last Bill : 1 Amt : 108.00");
    const QString purchaseBill = QStringLiteral("Last Bill : P-1 Amt : 95.00");
    inWindow(9, [&](W& w) {
        EXPECT_EQ(sundries(w), saleSundries);
        EXPECT_EQ(lastBill(w), saleBill);
        Retype(w.Text(H::Date), QStringLiteral("16-05-2007"));
        PressAtFocus(Qt::Key_Return);
        const struct
        {
            Qt::Key key;
            int type;
            QStringList sundries;
            QString bill;
        } steps[] = {{Qt::Key_F9, 2, purchaseSundries, purchaseBill},
                     {Qt::Key_F8, 9, saleSundries, saleBill},
                     {Qt::Key_F9, 2, purchaseSundries, purchaseBill}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.type);
            typeKey(w, step.key);
            ASSERT_EQ(w.FormType(), step.type);
            EXPECT_EQ(sundries(w), step.sundries);
            EXPECT_EQ(lastBill(w), step.bill);
            EXPECT_EQ(w.Text(H::Date)->text(), "16-05-2007");
        }
    }, {0});
}

// Over lines already typed, the sundries a switch proposes are worked out on them; sundries the
// user changed are the voucher's own and stay through a switch.
TEST_F(InvoiceTypeSwitchTest, ProposedSundriesAreWorkedOutAndChangedOnesStay)
{
    storeSaleAndPurchase();
    inWindow(9, [&](W& w) {
        typeInvoice(w, "", "4", "25", {}, false);
        typeKey(w, Qt::Key_F9);
        ASSERT_EQ(w.FormType(), 2);
        VSFlexGrid& s = w.SundryGrid();
        ASSERT_EQ(sundries(w), (QStringList{"VAT Tax 100.00", "Discount 5.00"}));
        EXPECT_EQ(s.TextMatrix(2, S::Amount), "5.00");
        EXPECT_EQ(w.Label(col::Label::BillTotal)->text(), "95.00");
        // The discount's rate typed anew.
        s.setFocus();
        s.Select(2, S::Percent);
        TypeAtFocus(QStringLiteral("10"));
        PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(sundries(w), (QStringList{"VAT Tax 100.00", "Discount 10.00"}));
        typeKey(w, Qt::Key_F8);
        ASSERT_EQ(w.FormType(), 9);
        EXPECT_EQ(sundries(w), (QStringList{"VAT Tax 100.00", "Discount 10.00"}));
        EXPECT_EQ(lastBill(w), "Last Bill : 1 Amt : 108.00");
    }, {0});
}

} // namespace

namespace {

// The second date of an invoice (a sale's due date, a purchase's invoice date) shown; "" none.
QString secondDate(W& w)
{
    return w.Text(H::StockDate)->isVisible() ? w.Text(H::StockDate)->text() : QStringLiteral("hidden");
}

class InvoiceDatesSwitchTest : public InvoiceTypeSwitchTest
{
protected:
    void SetUp() override
    {
        InvoiceTypeSwitchTest::SetUp();
        clsConfigFeatureInvoice settings;
        settings.Load1();
        settings.setSaleDueDate(true);
        settings.setSepStockDatePurc(true);
        ASSERT_TRUE(settings.Save());
    }
    // A sale typed and saved with its due date emptied: its code.
    long saleWithoutDueDate()
    {
        const QStringList saved = inWindow(9, [](W& w) {
            typeInvoice(w, "", "4", "25", {}, false);
            Retype(w.Text(H::StockDate), QString());
            PressAtFocus(Qt::Key_F12);
        });
        EXPECT_EQ(saved, QStringList{"Invoice Successfully Saved"});
        const long code = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
        EXPECT_TRUE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = ?", {qint64(code)}).isNull());
        return code;
    }
    static QStringList inStored(long code, const std::function<void(W&)>& work, std::vector<int> answers)
    {
        return InWindowByName(
            QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), 9}, {QStringLiteral("InvoiceCode"), int(code)}},
            [&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                work(*w);
            },
            std::move(answers));
    }
};

// A sale stored without a due date shows none when opened, and saved again unchanged keeps every
// stored row (it was given the voucher date as its due date).
TEST_F(InvoiceDatesSwitchTest, ASaleStoredWithoutADueDateKeepsNone)
{
    const long code = saleWithoutDueDate();
    const QStringList stored = StoredVoucherRows(db());
    const QStringList modified = inStored(code, [](W& w) {
        EXPECT_EQ(secondDate(w), "");
        PressAtFocus(Qt::Key_F12);
    }, {0});
    EXPECT_EQ(modified, QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(StoredVoucherRows(db()), stored);
}

// Switched by F8 and F9 between sale and purchase, new and stored, with voucher series and
// without, the date stays and a purchase's invoice date is never shown empty: a stored sale
// without a due date becomes a purchase whose invoice date is the voucher's date, and is stored so.
TEST_F(InvoiceDatesSwitchTest, TheDatesCarryOverEverySwitch)
{
    for (const bool series : {false, true}) {
        SCOPED_TRACE(series);
        company->ConfigAccount()->setMaintainVoucherSeries(series);
        const QStringList none = inWindow(9, [](W& w) {
            Retype(w.Text(H::Date), QStringLiteral("16-05-2007"));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(secondDate(w), "16-05-2007");
            Retype(w.Text(H::StockDate), QString());
            for (const Qt::Key key : {Qt::Key_F9, Qt::Key_F8, Qt::Key_F9, Qt::Key_F8}) {
                typeKey(w, key);
                EXPECT_EQ(w.Text(H::Date)->text(), "16-05-2007") << w.FormType();
                if (w.FormType() == 2)
                    EXPECT_EQ(secondDate(w), "16-05-2007");
            }
        }, {0});
        EXPECT_EQ(none, QStringList{"Do You Want Quit Now ???"}) << none.join('|').toStdString();
    }
    // Orders and approvals too, from the keyboard: the date typed stays through every type.
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInventory()->setEnableMatIssRcpt(true);
    const QStringList kinds = inWindow(9, [](W& w) {
        Retype(w.Text(H::Date), QStringLiteral("17-05-2007"));
        PressAtFocus(Qt::Key_Return);
        const struct
        {
            Qt::Key key;
            int type;
        } steps[] = {{Qt::Key_F4, 12}, {Qt::Key_F9, 2}, {Qt::Key_F5, 13}, {Qt::Key_F8, 9}, {Qt::Key_F6, 11},
                     {Qt::Key_F7, 4}, {Qt::Key_F9, 2}, {Qt::Key_F8, 9}};
        for (const auto& step : steps) {
            typeKey(w, step.key);
            ASSERT_EQ(w.FormType(), step.type);
            EXPECT_EQ(w.Text(H::Date)->text(), "17-05-2007") << step.type;
            if (step.type == 2 || step.type == 9)
                EXPECT_EQ(secondDate(w), "17-05-2007") << step.type;
        }
    }, {0});
    EXPECT_EQ(kinds, QStringList{"Do You Want Quit Now ???"}) << kinds.join('|').toStdString();
    company->ConfigInventory()->setOrderProcessing(false);
    company->ConfigInventory()->setEnableMatIssRcpt(false);

    company->ConfigAccount()->setMaintainVoucherSeries(false);
    const long code = saleWithoutDueDate();
    const QStringList modified = inStored(code, [](W& w) {
        typeKey(w, Qt::Key_F9);
        ASSERT_EQ(w.FormType(), 2);
        EXPECT_EQ(w.Text(H::Date)->text(), "15-05-2007");
        EXPECT_EQ(secondDate(w), "15-05-2007");
        PressAtFocus(Qt::Key_F12);
    }, {0});
    EXPECT_EQ(modified, QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchCode = ? AND VchType = 2 AND StockUpdationDate = VchDate",
                          {qint64(code)}).toInt(), 1);
}

} // namespace
