#pragma once
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"
#include <QApplication>
#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmTransModify.h"
#include "frmTransProduction.h"
#include "modInvoiceColumns.h"
#include "modProductionColumns.h"
#include "modEntryFunction.h"
#include "modCommon.h"
#include "SmartComboList.h"
#include "ui/VSFlexGrid.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include "modEntryFunction.h"
#include "SmartComboList.h"
#include "IPickList.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace prodCol = modInvoiceColumns;
namespace prodGrid = modProductionColumns;

// The production window opened as the program opens it, on a company with the invoice tests'
// masters.
class ProductionWindowTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // The program's own registrations: the choice window and the production window.
        frmTransModify::Register();
        frmTransProduction::Register();
        PrepareForTheWindow();
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransProduction"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransModify"));
        InvoiceTest::TearDown();
    }
    // A production voucher stored through the invoice records: three goods produced (lines 1 to
    // 3), two raw materials used (lines 501 and 502) and a freight of 20.
    long storeProduction(const QString& number = QStringLiteral("P-7"))
    {
        InvoiceWindow w;
        w.lines = {GridLine{kItem[0], 2, 10, 20, 0, 1, 1}, GridLine{kItem[1], 3, 5, 15, 0, 1, 2},
                   GridLine{kItem[2], 1, 12.5, 12.5, 0, 1, 3}, GridLine{kItem[0], 4, 2, 8, 0, 1, 501},
                   GridLine{kItem[1], 5, 1, 5, 0, -2, 502}};
        w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 20}};
        w.setHeader(6, QDate(2007, 5, 9), 47.5, 67.5, number);
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    static SmartTextBox* prodNumberField(QWidget* w)
    {
        return w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
    }
};



// A production voucher keyed into the window: its first material centre, lines in both grids
// (item, quantity, price, amount, unit and the item's own unit) and bill sundries.
struct ProdKeyedLine
{
    qint32 item;
    const char* qty;
    const char* price;
    const char* amount;
    const char* unit = "Pcs";
};

class ProductionSavingTest : public ProductionWindowTest
{
protected:
    void SetUp() override
    {
        ProductionWindowTest::SetUp();
        PrepareForSaving();
    }
    static void prodKeyLines(VSFlexGrid& grid, const std::vector<ProdKeyedLine>& lines, int firstRow = 1)
    {
        namespace I = prodGrid::Item;
        int r = firstRow;
        for (const ProdKeyedLine& line : lines) {
            const int index = int(std::find(std::begin(kItem), std::end(kItem), line.item) - std::begin(kItem));
            for (const auto& [c, text] :
                 {std::pair{I::ItemName, QStringLiteral("Item %1").arg(index)}, {I::ItemCode, QString::number(line.item)},
                  {I::Qty, QString::fromLatin1(line.qty)}, {I::Price, QString::fromLatin1(line.price)},
                  {I::Amount, QString::fromLatin1(line.amount)}, {I::Unit, QString::fromLatin1(line.unit)},
                  {I::UnitCode, QString::number(kUnit)}, {I::ItemUnitName, QStringLiteral("Pcs")},
                  {I::PurchAccCode, QString::number(kItemPurchase[index])}, {I::TaxType, QStringLiteral("0")}})
                grid.setTextMatrix(r, c, text);
            ++r;
        }
    }
    static void prodKeyFreight(VSFlexGrid& sundries, int row, const char* amount)
    {
        namespace S = prodCol::Sundry;
        for (const auto& [c, text] : {std::pair{S::Name, "Freight"}, {S::Code, "9001"}, {S::Amount, amount}, {S::Type, "A"},
                                      {S::On, "A"}, {S::PurchAccCode, "6005"}, {S::SalesAccCode, "6005"},
                                      {S::PercentCalculate, "100"}})
            sundries.setTextMatrix(row, c, QString::fromLatin1(text));
    }
    // The first material centre chosen as the header loads it.
    static void prodChooseCentre(frmTransProduction& window, const QString& name)
    {
        modEntryFunction::DataCombo_Let(*window.Combo(frmTransProduction::FirstCentreField),
                                        *window.ComboList(frmTransProduction::FirstCentreField), name);
    }
    static void prodPressSave(frmTransProduction& window)
    {
        QTest::keyClick(window.Text(prodCol::Header::Narration), Qt::Key_F12);
    }
    // Opens a new production voucher and runs work in it; the window is closed afterwards (the
    // quit question answered by the script) unless the work closed it.
    void prodInNewWindow(const std::function<void(frmTransProduction&)>& work)
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            work(*window);
            if (window->isVisible())
                w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    // The keyboard at the focus, as the user types: a grid cell made current, typed text, a key.
    static void prodAt(VSFlexGrid& grid, int row, int column)
    {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.Select(row, column);
    }
    static void prodTypeKeys(const QString& text)
    {
        WindowKeys::TypeAtFocus(text);
        QApplication::processEvents();
    }
    static void prodPressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    static QString prodFocusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    QStringList prodStockRows(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, Value3 FROM Trans2 WHERE VchCode = ? AND RecType = 2 "
                             "ORDER BY SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4").arg(rs->Value(0).toInt()).arg(rs->Value(1).toLongLong())
                       .arg(rs->Value(2).toDouble()).arg(rs->Value(3).toDouble());
        return out;
    }
};

