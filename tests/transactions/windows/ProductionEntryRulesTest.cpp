// The production window's entry rules from the keyboard: what an item brings to its line, the
// five sundry lines and their " None", where a refused save leaves the cursor, the narration
// list after the first material centre, the employee grid and the grids' colours.
#include "ProductionFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

namespace preI = modProductionColumns::Item;
namespace preE = modInvoiceColumns::Editor;
namespace preS = modInvoiceColumns::Sundry;
namespace preH = modInvoiceColumns::Header;

constexpr qint32 kPreKg = 9401;

class ProductionEntryRulesTest : public ProductionSavingTest
{
protected:
    void SetUp() override
    {
        ProductionSavingTest::SetUp();
        company->ConfigInventory()->setQtyFormatString(QStringLiteral("#0.00"));
        company->ConfigInventory()->setQtyDecimalPlace(2);
    }
    // An item typed into the item cell of a line and taken with Enter.
    static void preItem(VSFlexGrid& grid, int row, const QString& item)
    {
        prodAt(grid, row, preI::ItemName);
        prodTypeKeys(item);
        prodPressKey(Qt::Key_Return);
    }
    static QStringList preCells(const VSFlexGrid& grid, int row, std::initializer_list<int> columns)
    {
        QStringList out;
        for (int c : columns)
            out << grid.TextMatrix(row, c);
        return out;
    }
    QString preUnitName(qint32 code) const
    {
        return db().scalar("SELECT Name FROM Master WHERE Code = ?", {code}).toString();
    }
};

// An item brings its default quantity, its unit and its price only to a line without them; an
// item chosen over a line keeps the line's quantity, unit and price (its own unit goes into the
// hidden item-unit cells); elsewhere the new item's own figures come.
TEST_F(ProductionEntryRulesTest, AnItemFillsOnlyWhatItsLineLacks)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Kg', 0)", {kPreKg});
    db().execute("UPDATE Master SET D4 = 8, D12 = 3 WHERE Code = ?", {kItem[1]});
    db().execute("UPDATE Master SET D4 = 11, D12 = 7, CM1 = ? WHERE Code = ?", {kPreKg, kItem[2]});
    const QString pieces = preUnitName(kUnit);
    MessageScript quit({0});
    QStringList first, typed, replaced, other;
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& raw = w.RawGrid();
        preItem(raw, 1, QStringLiteral("Item 1"));
        first = preCells(raw, 1, {preI::Qty, preI::Unit, preI::Price, preI::Amount});
        // The quantity typed over the default one.
        prodAt(raw, 1, preI::Qty);
        prodTypeKeys(QStringLiteral("5"));
        prodPressKey(Qt::Key_Return);
        typed = preCells(raw, 1, {preI::Qty, preI::Amount});
        preItem(raw, 1, QStringLiteral("Item 2"));
        replaced = preCells(raw, 1, {preI::ItemName, preI::ItemCode, preI::Qty, preI::Unit, preI::UnitCode,
                                     preI::ItemUnitName, preI::Price, preI::Amount});
        preItem(w.ItemGrid(), 1, QStringLiteral("Item 2"));
        other = preCells(w.ItemGrid(), 1, {preI::Qty, preI::Unit, preI::Price, preI::Amount});
    });
    EXPECT_EQ(first, (QStringList{"3.00", pieces, "8.00", "24.00"}));
    EXPECT_EQ(typed, (QStringList{"5.00", "40.00"}));
    EXPECT_EQ(replaced, (QStringList{"Item 2", QString::number(kItem[2]), "5.00", pieces, QString::number(kUnit), "Kg",
                                     "8.00", "40.00"}));
    EXPECT_EQ(other, (QStringList{"7.00", "Kg", "11.00", "77.00"}));
}

// Where prices come with the size, an item brings no price of its own: a line whose size is
// chosen from the shown size column starts at no price, in the form of the company's prices; a
// line that takes the first size by itself (the size column hidden) has that size's price.
TEST_F(ProductionEntryRulesTest, WithPricesBySizeTheSizeBringsThePrice)
{
    db().execute("UPDATE Master SET D4 = 8 WHERE Code = ?", {kItem[1]});
    const struct
    {
        bool sizeShown, threeDigits;
        const char* price;
    } cases[] = {{true, false, "0.00"}, {true, true, "0.000"}, {false, false, "8.00"}};
    for (const auto& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(c.threeDigits);
        company->ConfigInvLabel()->setApply7(c.sizeShown);
        MessageScript quit({0});
        QString price, size;
        prodInNewWindow([&](frmTransProduction& w) {
            w.InvoiceSettings()->setItemPriceBySize(true);
            preItem(w.RawGrid(), 1, QStringLiteral("Item 1"));
            price = w.RawGrid().TextMatrix(1, preI::Price);
            size = w.RawGrid().TextMatrix(1, preI::SizeCode);
        });
        EXPECT_EQ(price, c.price) << c.sizeShown << c.threeDigits;
        EXPECT_EQ(size.isEmpty(), c.sizeShown) << c.sizeShown << c.threeDigits;
    }
}

// The sundry grid holds five sundries: Down on the fifth line, Right and Enter on its amount
// leave the grid; Right on the fourth line's amount goes on to the fifth.
TEST_F(ProductionEntryRulesTest, TheSundryGridHoldsFiveLinesAndIsLeftAfterTheFifth)
{
    const struct
    {
        int row, column;
        Qt::Key key;
        bool stays;
    } cases[] = {{5, preS::Name, Qt::Key_Down, false},
                 {5, preS::Amount, Qt::Key_Right, false},
                 {5, preS::Amount, Qt::Key_Return, false},
                 {4, preS::Amount, Qt::Key_Right, true}};
    for (const auto& c : cases) {
        MessageScript quit({0});
        int rows = 0, row = 0, column = 0;
        QString focus;
        prodInNewWindow([&](frmTransProduction& w) {
            VSFlexGrid& sundries = w.SundryGrid();
            rows = sundries.Rows();
            for (int r = 1; r <= 5 && r < sundries.Rows(); ++r)
                prodKeyFreight(sundries, r, "1");
            prodAt(sundries, c.row, c.column);
            prodPressKey(c.key);
            focus = prodFocusName();
            row = sundries.Row();
            column = sundries.Col();
        });
        EXPECT_EQ(rows, 6) << c.row << "/" << c.key;
        EXPECT_EQ(focus == "vsfSundryDetail", c.stays) << c.row << "/" << c.key << ": " << focus.toStdString();
        if (c.stays) {
            EXPECT_EQ(row, 5);
            EXPECT_EQ(column, preS::Name);
        }
    }
}

// A stored voucher with more sundries than the grid's five shows and keeps every one of them.
TEST_F(ProductionEntryRulesTest, AStoredVoucherWithMoreSundriesShowsThemAll)
{
    InvoiceWindow w;
    w.lines = {GridLine{kItem[0], 2, 10, 20, 0, 1, 1}, GridLine{kItem[1], 4, 2, 8, 0, 1, 501}};
    for (int i = 1; i <= 7; ++i)
        w.sundries.push_back(GridSundry{kFreight, QStringLiteral("A"), double(i)});
    w.setHeader(6, QDate(2007, 5, 9), 8, 36, QStringLiteral("P-8"));
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    MessageScript quit({0});
    int rows = 0;
    QStringList amounts;
    QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
    ModalDriver driver({[&](QWidget* widget) {
        auto& window = *qobject_cast<frmTransProduction*>(widget);
        VSFlexGrid& sundries = window.SundryGrid();
        rows = sundries.Rows();
        for (int r = 1; r < sundries.Rows(); ++r)
            amounts << sundries.TextMatrix(r, preS::Serial) + sundries.TextMatrix(r, preS::Amount);
        widget->close();
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(amounts, (QStringList{"1.1.00", "2.2.00", "3.3.00", "4.4.00", "5.5.00", "6.6.00", "7.7.00"}));
}

// " None" chosen in a sundry line's name leaves its code empty and loads nothing: the line keeps
// what it held.
TEST_F(ProductionEntryRulesTest, NoneInASundryNameLeavesItsCodeEmpty)
{
    MessageScript quit({0});
    QStringList before, after;
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& sundries = w.SundryGrid();
        prodKeyFreight(sundries, 1, "20.00");
        before = preCells(sundries, 1, {preS::Name, preS::Amount, preS::On});
        prodAt(sundries, 1, preS::Name);
        prodPressKey(Qt::Key_Space);
        modEntryFunction::DataCombo1_Let(*w.CellEditor(preE::Sundry), *w.CellEditorList(preE::Sundry),
                                         QString(QChar(20)) + QStringLiteral(" None"));
        prodPressKey(Qt::Key_Return);
        after = preCells(sundries, 1, {preS::Name, preS::Amount, preS::On, preS::Code});
    });
    EXPECT_EQ(before, (QStringList{"Freight", "20.00", "A"}));
    EXPECT_EQ(after, (QStringList{"Freight", "20.00", "A", ""}));
}

// F12 pressed in the narration: a refused line leaves the cursor on the cell to correct in the
// goods produced, not on their first line.
TEST_F(ProductionEntryRulesTest, ARefusedSaveFromTheNarrationGoesToTheRefusedCell)
{
    const struct
    {
        const char* name;
        bool sizeShown;
        const char* secondUnit;
        QString told;
        int row, column;
    } cases[] = {{"size missing", true, "Pcs", QStringLiteral("Marka Must Be Enter"), 1, preI::Size},
                 {"unit without conversion", false, "Kg", QStringLiteral("Unit Conversion Not Posible\r\nFrom : Pcs to Kg"),
                  2, preI::Unit}};
    for (const auto& c : cases) {
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Marka"));
        company->ConfigInvLabel()->setApply7(c.sizeShown);
        MessageScript answers({0, 0});
        int row = 0, column = 0;
        QString focus;
        prodInNewWindow([&](frmTransProduction& w) {
            prodChooseCentre(w, QStringLiteral("Centre A"));
            prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}, {kItem[1], "1", "5", "5", c.secondUnit}});
            if (c.sizeShown)
                w.ItemGrid().setTextMatrix(2, preI::Size, QStringLiteral("32"));
            prodKeyLines(w.RawGrid(), {{kItem[2], "1", "4", "4"}});
            if (c.sizeShown)
                w.RawGrid().setTextMatrix(1, preI::Size, QStringLiteral("34"));
            w.CalculateProduction();
            SmartTextBox* narration = w.Text(preH::Narration);
            narration->setFocus();
            QApplication::processEvents();
            QTest::keyClick(narration, Qt::Key_F12);
            QApplication::processEvents();
            focus = prodFocusName();
            row = w.ItemGrid().Row();
            column = w.ItemGrid().Col();
        });
        EXPECT_EQ(answers.texts(), (QStringList{c.told, "Do You Want Quit Now ???"})) << c.name;
        EXPECT_EQ(focus, "vsfItemDetail_0") << c.name;
        EXPECT_EQ(row, c.row) << c.name;
        EXPECT_EQ(column, c.column) << c.name;
    }
}

// With the narration list asked for, choosing the first material centre and going on to the
// empty narration offers the standard narrations.
TEST_F(ProductionEntryRulesTest, TheNarrationListIsOfferedAfterTheFirstCentre)
{
    company->ConfigVoucherEntry()->setShowNarrList(true);
    MessageScript quit({0});
    QString offered, focus;
    prodInNewWindow([&](frmTransProduction& w) {
        SmartTextBox* centre = w.Combo(frmTransProduction::FirstCentreField);
        centre->setFocus();
        QApplication::processEvents();
        ModalDriver picker({[&](QWidget* list) {
            offered = list->objectName();
            list->close();
        }});
        prodTypeKeys(QStringLiteral("Centre A"));
        prodPressKey(Qt::Key_Return);
        focus = prodFocusName();
    });
    EXPECT_EQ(offered, "frmTransStdNarration");
    EXPECT_EQ(focus, "txtSmartText_6");
}

// The employee grid lists the employees of the salesman group under the heading of inventory
// label 8, its heading row fixed and only the names shown.
TEST_F(ProductionEntryRulesTest, TheEmployeeGridListsTheSalesmenUnderItsHeading)
{
    hub().Constants().RefreshConstants();
    const qint32 group = hub().Constants().EMP_GROUP_CODE_SALES_MAN();
    ASSERT_NE(group, 0);
    addMaster(8801, 107, "Mohan", group);
    addMaster(8802, 107, "Sohan", group);
    company->ConfigInvLabel()->setLabel8(QStringLiteral("Karigar"));
    MessageScript quit({0});
    QStringList names;
    int fixed = 0;
    bool codeHidden = false, nameHidden = false, shown = true;
    prodInNewWindow([&](frmTransProduction& w) {
        auto* employees = w.findChild<VSFlexGrid*>(QStringLiteral("vsfEmployee"));
        ASSERT_NE(employees, nullptr);
        for (int r = 0; r < employees->Rows(); ++r)
            names << employees->TextMatrix(r, 0);
        fixed = employees->FixedRows();
        codeHidden = employees->ColHidden(1);
        nameHidden = employees->ColHidden(2);
        shown = employees->isVisible();
    });
    EXPECT_EQ(names, (QStringList{"Karigar", "Mohan", "Sohan"}));
    EXPECT_EQ(fixed, 1);
    EXPECT_TRUE(codeHidden);
    EXPECT_TRUE(nameHidden);
    EXPECT_FALSE(shown);
}

// A new voucher's stock line follows its current line, which has no item yet: it is empty; an
// item without stock then shows its zero in the quantity form.
TEST_F(ProductionEntryRulesTest, TheStockLineOfANewVoucherFollowsItsEmptyLine)
{
    MessageScript quit({0});
    QString opened, chosen;
    prodInNewWindow([&](frmTransProduction& w) {
        opened = w.Label(modInvoiceColumns::Label::CurrentStock)->text();
        preItem(w.ItemGrid(), 1, QStringLiteral("Item 1"));
        chosen = w.Label(modInvoiceColumns::Label::CurrentStock)->text();
    });
    EXPECT_EQ(opened, "");
    EXPECT_EQ(chosen, "Current Stock = 0.00");
}

// The raw material is entered in a grid of the produced goods' colour, not in a white one.
TEST_F(ProductionEntryRulesTest, BothItemGridsHaveTheEntryColour)
{
    MessageScript quit({0});
    QColor produced, raw, sundries;
    prodInNewWindow([&](frmTransProduction& w) {
        produced = w.ItemGrid().palette().color(QPalette::Base);
        raw = w.RawGrid().palette().color(QPalette::Base);
        sundries = w.SundryGrid().palette().color(QPalette::Base);
    });
    EXPECT_EQ(raw, produced);
    EXPECT_EQ(sundries, produced);
    EXPECT_NE(raw, QColor(Qt::white));
}

// A digit typed into a number cell of a line without an item is refused and used up: the cursor
// goes to that line's item cell, not to another line whose item begins with the digit.
TEST_F(ProductionEntryRulesTest, ARefusedDigitIsUsedUp)
{
    db().execute("UPDATE Master SET Name = '5 Star Bolt' WHERE Code = ?", {kItem[1]});
    for (int column : {int(preI::Qty), int(preI::Price)}) {
        MessageScript answers({0, 0});
        int row = 0, at = 0;
        prodInNewWindow([&](frmTransProduction& w) {
            VSFlexGrid& raw = w.RawGrid();
            preItem(raw, 1, QStringLiteral("5 Star Bolt"));
            prodAt(raw, 2, column);
            prodTypeKeys(QStringLiteral("5"));
            row = raw.Row();
            at = raw.Col();
        });
        EXPECT_EQ(answers.texts().value(0), "Please Enter Item Name") << column;
        EXPECT_EQ(row, 2) << column;
        EXPECT_EQ(at, preI::ItemName) << column;
    }
}

} // namespace
