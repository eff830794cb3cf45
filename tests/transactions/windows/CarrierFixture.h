#pragma once
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigInvLabel.h"
#include "clsWindowOpener.h"
#include "frmTransCarrier.h"
#include "frmTransModify.h"
#include "modCarrierColumns.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "support/WindowKeys.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace carCol = modInvoiceColumns;
namespace carGrid = modCarrierColumns;

// One line of a carrier invoice as keyed into the grid: a description, the two free texts,
// quantity, price, tax amount and the amount with its tax.
struct CarKeyedLine
{
    const char* description;
    const char* text1;
    const char* text2;
    const char* qty;
    const char* price;
    const char* tax;
    const char* amount;
};

// The carrier window opened as the program opens it, on a company with the invoice tests'
// masters; the size and shade labels are named "Marka" and "Packing".
class CarrierWindowTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // The program's own registrations: the choice window and the carrier window.
        frmTransModify::Register();
        frmTransCarrier::Register();
        PrepareForTheWindow();
        PrepareForSaving();
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Marka"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Packing"));
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransCarrier"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransModify"));
        InvoiceTest::TearDown();
    }

    static void carKeyLines(VSFlexGrid& grid, const std::vector<CarKeyedLine>& lines, int firstRow = 1)
    {
        namespace I = carGrid::Item;
        int r = firstRow;
        for (const CarKeyedLine& line : lines) {
            for (const auto& [c, text] :
                 {std::pair{I::ItemName, line.description}, {I::ShortNarr1, line.text1}, {I::ShortNarr2, line.text2},
                  {I::Qty, line.qty}, {I::Price, line.price}, {I::TaxAmount, line.tax}, {I::Amount, line.amount},
                  {I::Unit, "Pcs"}})
                grid.setTextMatrix(r, c, QString::fromLatin1(text));
            grid.setTextMatrix(r, I::UnitCode, QString::number(kUnit));
            ++r;
        }
    }
    static void carKeyFreight(VSFlexGrid& sundries, int row, const char* amount)
    {
        namespace S = carCol::Sundry;
        for (const auto& [c, text] : {std::pair{S::Name, "Freight"}, {S::Code, "9001"}, {S::Amount, amount}, {S::Type, "A"},
                                      {S::On, "A"}, {S::PurchAccCode, "6005"}, {S::SalesAccCode, "6005"},
                                      {S::PercentCalculate, "100"}})
            sundries.setTextMatrix(row, c, QString::fromLatin1(text));
    }
    static void carChooseParty(frmTransCarrier& window, const QString& name)
    {
        modEntryFunction::DataCombo_Let(*window.Combo(carCol::Header::Party), *window.ComboList(carCol::Header::Party),
                                        name);
    }
    static void carPressSave(frmTransCarrier& window)
    {
        QTest::keyClick(window.Text(carCol::Header::Narration), Qt::Key_F12);
    }
    // F12 at the focused field of a new voucher's window, as the user saves: true when the
    // voucher was stored (its row added); a refused save stores nothing.
    bool carSaveNewAtFocus(frmTransCarrier& window) const
    {
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && focused->window() == &window)
            << (focused ? focused->objectName().toStdString() : "none");
        const qint64 before = count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchType = 34"));
        WindowKeys::PressAtFocus(Qt::Key_F12);
        return count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchType = 34")) == before + 1;
    }
    // A voucher of two lines and a freight of 20 keyed and saved in a new window: "Ram Lal",
    // "By lorry", lines "Cartons" (2 x 50, tax 12.50) and "Loading" (1 x 25).
    void carKeyVoucher(frmTransCarrier& window)
    {
        carChooseParty(window, QStringLiteral("Ram Lal"));
        window.Text(carCol::Header::Narration)->setText(QStringLiteral("By lorry"));
        window.Text(0)->setText(QStringLiteral("At owner's risk"));
        carKeyLines(window.ItemGrid(), {{"Cartons", "RK/7", "Boxes", "2", "50", "12.50", "112.50"},
                                        {"Loading", "-", "Loose", "1", "25", "0.00", "25.00"}});
        carKeyFreight(window.SundryGrid(), 1, "20");
        window.DoAmountCalculation();
    }
    // Opens the carrier window as the program's openers do and runs work in it; the window is
    // closed afterwards (the quit question answered by the script) unless the work closed it.
    void carInWindow(QVariantMap properties, const std::function<void(frmTransCarrier&)>& work)
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            work(*window);
            if (window->isVisible())
                w->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransCarrier"), properties, nullptr));
    }
    void carInNewWindow(const std::function<void(frmTransCarrier&)>& work)
    {
        carInWindow({{QStringLiteral("FormType"), 34}}, work);
    }
    // The voucher keyed by carKeyVoucher, saved; its code.
    long carStoreVoucher()
    {
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            carPressSave(window);
        });
        EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
        return long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
    }
    // The voucher's Trans2 rows as "RecType:SrNumber:ShortNarr:ShortNarr1:ShortNarr2:Value1:D6:D2:Value3:D4".
    QStringList carRows(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT RecType, SrNumber, ShortNarr, ShortNarr1, ShortNarr2, Value1, D6, D2, Value3, D4 "
                             "FROM Trans2 WHERE VchCode = ? ORDER BY RecType, SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i)
                cells << rs->Value(i).toString();
            out << cells.join(':');
        }
        return out;
    }
};
