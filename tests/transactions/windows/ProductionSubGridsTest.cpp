// The production window's sizes and shades from their list, the unit check, the sundry grid,
// the current stock line and the switch to a stock transfer, all from the keyboard.
#include "ProductionFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "modVoucherPosting.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

namespace prodsgI = modProductionColumns::Item;
namespace prodsgE = modInvoiceColumns::Editor;
namespace prodsgS = modInvoiceColumns::Sundry;

constexpr qint32 kProdSize32 = 9201;
constexpr qint32 kProdSize34 = 9202;
constexpr qint32 kProdShade2 = 9211;
constexpr qint32 kProdShadeRed = 9212;
constexpr qint32 kProdBox = 9301;
constexpr qint32 kProdKg = 9302;

class ProductionSubGridsTest : public ProductionSavingTest
{
protected:
    void SetUp() override
    {
        ProductionSavingTest::SetUp();
        company->ConfigInventory()->setQtyFormatString(QStringLiteral("#0.00"));
        company->ConfigInventory()->setQtyDecimalPlace(2);
    }
    // Item 0 in sizes 32 and 34; shades 2 and Red in size 32, 2 in size 34 (opening stock).
    void prodsgStockBySizeAndShade()
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (?, 51, '32', 32, 0)", {kProdSize32});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (?, 51, '34', 34, 0)", {kProdSize34});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, '2', 0)", {kProdShade2});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, 'Red', 0)", {kProdShadeRed});
        const QString year = company->CurrentYear();
        const struct
        {
            qint32 shade, size;
            double qty;
        } stock[] = {{kProdShade2, kProdSize32, 5}, {kProdShadeRed, kProdSize32, 3}, {kProdShade2, kProdSize34, 4}};
        for (const auto& s : stock)
            db().execute("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, ?)",
                         {year, kItem[0], s.shade, s.size, s.qty});
    }
};

// An item typed in the raw material opens the list of its sizes with their stock; Enter takes
// the size and opens the shades of that size; Enter takes the shade, and the quantity follows
// from size and shade. Everything lands in the raw-material line.
TEST_F(ProductionSubGridsTest, TheSizeAndTheShadeAreChosenFromTheList)
{
    prodsgStockBySizeAndShade();
    company->ConfigInvLabel()->setApply6(true);
    company->ConfigInvLabel()->setApply7(true);
    company->ConfigVoucherEntry()->setAddQtySystem(1);
    MessageScript saved({0});
    QStringList sizes, shades, line;
    QString afterItem, afterSize, afterShade, produced;
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& list = w.ShadeGrid();
        prodAt(w.RawGrid(), 1, prodsgI::ItemName);
        prodTypeKeys(QStringLiteral("Item 0"));
        prodPressKey(Qt::Key_Return);
        afterItem = prodFocusName();
        for (int r = 1; r < list.Rows(); ++r)
            sizes << list.TextMatrix(r, 0) + "|" + list.TextMatrix(r, 1);
        prodPressKey(Qt::Key_Down);
        prodPressKey(Qt::Key_Return);
        afterSize = prodFocusName();
        for (int r = 1; r < list.Rows(); ++r)
            shades << list.TextMatrix(r, 0) + "|" + list.TextMatrix(r, 1);
        prodPressKey(Qt::Key_Return);
        afterShade = prodFocusName();
        for (int c : {prodsgI::Size, prodsgI::SizeCode, prodsgI::Shade, prodsgI::ShadeCode, prodsgI::Qty})
            line << w.RawGrid().TextMatrix(1, c);
        produced = w.ItemGrid().TextMatrix(1, prodsgI::Size);
        // Saved with a produced line, the raw material keeps its size and shade.
        prodKeyLines(w.ItemGrid(), {{kItem[1], "2", "3", "6"}});
        for (const auto& [c, text] : {std::pair{prodsgI::Size, QStringLiteral("32")}, {prodsgI::SizeCode, QString::number(kProdSize32)},
                                      {prodsgI::Shade, QStringLiteral("Red")}, {prodsgI::ShadeCode, QString::number(kProdShadeRed)}})
            w.ItemGrid().setTextMatrix(1, c, text);
        modEntryFunction::TextBox_Let(*w.Text(prodCol::Header::Date), QDate(2007, 6, 1));
        prodChooseCentre(w, QStringLiteral("Centre A"));
        w.CalculateProduction();
        prodPressSave(w);
    });
    EXPECT_EQ(saved.texts(), QStringList{"Invoice Successfully Saved"});
    EXPECT_EQ(afterItem, "vsfShadeDetail_0");
    EXPECT_EQ(sizes, (QStringList{"32|8.00", "34|4.00"}));
    EXPECT_EQ(afterSize, "vsfShadeDetail_0");
    EXPECT_EQ(shades, (QStringList{"2|4.00"}));
    EXPECT_EQ(afterShade, "vsfItemDetail_1");
    EXPECT_EQ(line, (QStringList{"34", QString::number(kProdSize34), "2", QString::number(kProdShade2), "68.00"}));
    EXPECT_TRUE(produced.isEmpty());
    const QVariant stored = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 6");
    ASSERT_TRUE(stored.isValid());
    auto rs = db().query("SELECT CM7, CM6, Value1 FROM Trans2 WHERE VchCode = ? AND RecType = 2 AND SrNumber = 501", {stored});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toLongLong(), kProdSize34);
    EXPECT_EQ(rs->Value(1).toLongLong(), kProdShade2);
    EXPECT_DOUBLE_EQ(rs->Value(2).toDouble(), -68);
}

// A unit changed in a line converts its quantity and price when a unit conversion links the
// two units, in a new voucher and in a stored one; without one it is refused and the old
// unit comes back.
TEST_F(ProductionSubGridsTest, AChangedUnitIsConvertedOrRefused)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Box', 0)", {kProdBox});
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Kg', 0)", {kProdKg});
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1, B11) VALUES (9303, 16, 'Box-Pcs', ?, ?, 12, 0)",
                 {kProdBox, kUnit});
    const QString pieces = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString();
    for (int mode : {1, 2}) {
        MessageScript told({0, 0});
        QStringList converted, refused;
        QString refusedFocus;
        prodInNewWindow([&](frmTransProduction& w) {
            w.SetRecordsOperationMode(mode);
            VSFlexGrid& g = w.RawGrid();
            prodKeyLines(g, {{kItem[0], "2.00", "120.00", "240.00", "Box"}});
            SmartTextBox& editor = *w.CellEditor(prodsgE::Unit);
            SmartComboList& list = *w.CellEditorList(prodsgE::Unit);
            prodAt(g, 1, prodsgI::Unit);
            prodPressKey(Qt::Key_Space);
            modEntryFunction::DataCombo1_Let(editor, list, pieces);
            prodPressKey(Qt::Key_Return);
            converted << g.TextMatrix(1, prodsgI::Qty) << g.TextMatrix(1, prodsgI::Unit) << g.TextMatrix(1, prodsgI::Price);
            prodAt(g, 1, prodsgI::Unit);
            prodPressKey(Qt::Key_Space);
            modEntryFunction::DataCombo1_Let(editor, list, QStringLiteral("Kg"));
            prodPressKey(Qt::Key_Return);
            refusedFocus = prodFocusName();
            refused << editor.text() << g.TextMatrix(1, prodsgI::Qty) << g.TextMatrix(1, prodsgI::Unit);
        });
        EXPECT_EQ(converted, (QStringList{"24.00", pieces, "10.00"})) << mode;
        EXPECT_EQ(told.texts().mid(0, 1), QStringList{"Unit Conversion Not Posible\r\nFrom : " + pieces + " to Kg"})
            << mode;
        EXPECT_EQ(refusedFocus, "txtSmartCombo1_12") << mode;
        EXPECT_EQ(refused, (QStringList{pieces, "24.00", pieces})) << mode;
    }
}

// A sundry typed into the sundry grid adds to the bill; Delete asks and takes it away again.
TEST_F(ProductionSubGridsTest, ASundryIsAddedAndDeleted)
{
    // Freight is added, as an amount.
    db().execute("UPDATE Master SET S1 = 'A', S2 = 'A' WHERE Code = ?", {kFreight});
    MessageScript answers({0, 0});
    QString withSundry, afterDelete, name;
    int column = -1;
    prodInNewWindow([&](frmTransProduction& w) {
        prodKeyLines(w.RawGrid(), {{kItem[0], "2", "50", "100"}});
        w.CalculateProduction();
        VSFlexGrid& sundries = w.SundryGrid();
        prodAt(sundries, 1, prodsgS::Name);
        prodTypeKeys(QStringLiteral("F"));
        modEntryFunction::DataCombo1_Let(*w.CellEditor(prodsgE::Sundry), *w.CellEditorList(prodsgE::Sundry),
                                         QStringLiteral("Freight"));
        prodPressKey(Qt::Key_Return);
        // A sundry fed as an amount: the cursor is on the amount.
        column = sundries.Col();
        prodTypeKeys(QStringLiteral("25"));
        prodPressKey(Qt::Key_Return);
        name = sundries.TextMatrix(1, prodsgS::Name);
        withSundry = w.BillAmountLabel()->text();
        prodAt(sundries, 1, prodsgS::Name);
        prodPressKey(Qt::Key_Delete);
        afterDelete = w.BillAmountLabel()->text();
    });
    EXPECT_EQ(column, prodsgS::Amount);
    EXPECT_EQ(name, "Freight");
    EXPECT_EQ(withSundry, "125.00");
    EXPECT_EQ(answers.texts().mid(0, 1), QStringList{"     Delete Row Detail ???"});
    EXPECT_EQ(afterDelete, "100.00");
}

// The current stock line follows the line the cursor is on: a production voucher shows the
// item's stock as entered with it; a stock transfer shows what the issuing centre (the first
// material centre) holds of the item less the lines of the same item, not the company's stock.
TEST_F(ProductionSubGridsTest, TheCurrentStockFollowsTheLine)
{
    company->ConfigInventory()->setMaintainMultiGodown(true);
    const QVariant centre = db().scalar("SELECT Code FROM Master WHERE MasterType = 11 ORDER BY Code");
    const QString centreName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {centre}).toString();
    ASSERT_FALSE(centreName.isEmpty());
    // 30 of the item laid in that centre at the year's opening; the company's stock column says 10.
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (?, 0, 0, 1, ?, 30, ?)",
                 {kItem[0], centre, company->CurrentYear()});
    // Yes to making the voucher with lines a stock transfer, Yes to quitting.
    MessageScript quit({0, 0});
    QStringList captions;
    prodInNewWindow([&](frmTransProduction& w) {
        prodChooseCentre(w, centreName);
        VSFlexGrid& g = w.RawGrid();
        prodKeyLines(g, {{kItem[0], "2", "1", "2"}, {kItem[1], "4", "1", "4"}, {kItem[0], "3", "1", "3"}});
        const char* stocks[] = {"10", "-12.5", "0"};
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, prodsgI::ClosingStock, QString::fromLatin1(stocks[r - 1]));
            g.setTextMatrix(r, prodsgI::InventoryCode, QStringLiteral("0"));
        }
        QLabel* stock = w.Label(modInvoiceColumns::Label::CurrentStock);
        for (int r : {1, 2, 3, 4}) {
            prodAt(g, r, prodsgI::Qty);
            captions << stock->text();
        }
        prodAt(g, 1, prodsgI::Qty);
        w.Text(prodCol::Header::Narration)->setFocus();
        prodPressKey(Qt::Key_F5);
        prodAt(g, 1, prodsgI::Amount);
        captions << stock->text();
    });
    // 30 - 2 - 3.
    EXPECT_EQ(captions, (QStringList{"Current Stock = 10.00 Pcs", "Current Stock = - 12.50 Pcs", "Current Stock = 0.00 Pcs",
                                     "", "Current Stock = 25.00 Pcs"}));
}

// F5 sets a new voucher up as a stock transfer: its type, number and heading; F6 turns it back.
// The voucher saved as a stock transfer keeps its lines.
TEST_F(ProductionSubGridsTest, TheWindowIsSwitchedToAStockTransferAndBack)
{
    company->ConfigInventory()->setMaintainMultiGodown(true);
    storeProduction();
    MessageScript answers({0});
    QStringList seen;
    prodInNewWindow([&](frmTransProduction& w) {
        SmartTextBox* narration = w.Text(prodCol::Header::Narration);
        narration->setFocus();
        prodPressKey(Qt::Key_F5);
        seen << QString::number(w.FormType()) << w.Text(prodCol::Header::VchNo)->text() << w.windowTitle();
        narration->setFocus();
        prodPressKey(Qt::Key_F6);
        seen << QString::number(w.FormType()) << w.Text(prodCol::Header::VchNo)->text();
        narration->setFocus();
        prodPressKey(Qt::Key_F5);
        modEntryFunction::TextBox_Let(*w.Text(prodCol::Header::Date), QDate(2007, 6, 1));
        prodChooseCentre(w, QStringLiteral("Centre A"));
        modEntryFunction::DataCombo_Let(*w.Combo(prodCol::Header::MatCentre), *w.ComboList(prodCol::Header::MatCentre),
                                        QStringLiteral("Centre B"));
        prodKeyLines(w.ItemGrid(), {{kItem[1], "2", "3", "6"}});
        prodKeyLines(w.RawGrid(), {{kItem[2], "1", "4", "4"}});
        w.CalculateProduction();
        prodPressSave(w);
    });
    EXPECT_EQ(seen, (QStringList{"5", "1", "Production - Add", "6", "8"}));
    EXPECT_EQ(answers.texts().value(0), "Invoice Successfully Saved");
    const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 5").toLongLong());
    ASSERT_NE(code, 0);
    // A transfer: each line into the first centre, and out of the second (line number + 1000).
    const QString produced = QString::number(kItem[1]), raw = QString::number(kItem[2]);
    EXPECT_EQ(prodStockRows(code), (QStringList{"1:" + produced + ":2:6", "501:" + raw + ":1:4",
                                                "1001:" + produced + ":-2:-6", "1501:" + raw + ":-1:-4"}));
}

// The size and shade columns of both grids are shown by the label settings; a shown one is
// stored with the line and must be filled, a hidden one stores the "N/A" placeholders.
TEST_F(ProductionSubGridsTest, TheSizeAndShadeColumnsFollowTheSettingsAndAreStoredWithTheLine)
{
    prodsgStockBySizeAndShade();
    const QString shadeLabel = company->ConfigInvLabel()->Label6();
    const struct
    {
        bool shade, size;
        const char* shadeName;
        const char* sizeName;
        QString message;
        qint64 storedShade, storedSize;
    } cases[] = {
        {false, false, "", "", "Invoice Successfully Saved", modVoucherPosting::ShadeNotApplicable,
         modVoucherPosting::SizeNotApplicable},
        {true, false, "Red", "", "Invoice Successfully Saved", kProdShadeRed, modVoucherPosting::SizeNotApplicable},
        {false, true, "", "32", "Invoice Successfully Saved", modVoucherPosting::ShadeNotApplicable, kProdSize32},
        {true, true, "Red", "34", "Invoice Successfully Saved", kProdShadeRed, kProdSize34},
        {true, true, "", "32", shadeLabel + " Must Be Enter", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shadeName) + "/" + c.sizeName + (c.shade ? " shade" : "") + (c.size ? " size" : ""));
        company->ConfigInvLabel()->setApply6(c.shade);
        company->ConfigInvLabel()->setApply7(c.size);
        const qint64 before = db().scalar("SELECT COUNT(*) FROM Trans1").toLongLong();
        QStringList hidden;
        // A refused voucher is left unsaved: closing asks the quit question as well.
        MessageScript answers(c.storedShade == 0 ? std::vector<int>{0, 0} : std::vector<int>{0});
        prodInNewWindow([&](frmTransProduction& w) {
            for (VSFlexGrid* g : {&w.ItemGrid(), &w.RawGrid()})
                hidden << QStringLiteral("%1%2").arg(int(g->ColHidden(prodsgI::Shade))).arg(int(g->ColHidden(prodsgI::Size)));
            prodKeyLines(w.ItemGrid(), {{kItem[1], "2", "3", "6"}});
            const auto code = [](const char* name, qint32 a, qint32 b, const char* nameA) {
                return *name ? QString::number(QString::fromLatin1(name) == QLatin1String(nameA) ? a : b) : QString();
            };
            w.ItemGrid().setTextMatrix(1, prodsgI::Shade, QString::fromLatin1(c.shadeName));
            w.ItemGrid().setTextMatrix(1, prodsgI::ShadeCode, code(c.shadeName, kProdShadeRed, kProdShade2, "Red"));
            w.ItemGrid().setTextMatrix(1, prodsgI::Size, QString::fromLatin1(c.sizeName));
            w.ItemGrid().setTextMatrix(1, prodsgI::SizeCode, code(c.sizeName, kProdSize32, kProdSize34, "32"));
            modEntryFunction::TextBox_Let(*w.Text(prodCol::Header::Date), QDate(2007, 6, 1));
            prodChooseCentre(w, QStringLiteral("Centre A"));
            w.CalculateProduction();
            prodPressSave(w);
        });
        const QString expectedHidden = QStringLiteral("%1%2").arg(int(!c.shade)).arg(int(!c.size));
        EXPECT_EQ(hidden, (QStringList{expectedHidden, expectedHidden}));
        ASSERT_FALSE(answers.texts().isEmpty());
        EXPECT_EQ(answers.texts().first(), c.message);
        if (c.storedShade == 0) {
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toLongLong(), before);
            continue;
        }
        auto rs = db().query("SELECT CM6, CM7 FROM Trans2 WHERE VchCode = (SELECT MAX(VchCode) FROM Trans1) "
                             "AND RecType = 2 AND SrNumber = 1");
        ASSERT_FALSE(rs->isEOF());
        EXPECT_EQ(rs->Value(0).toLongLong(), c.storedShade);
        EXPECT_EQ(rs->Value(1).toLongLong(), c.storedSize);
    }
}

// A shade's row in the list carries its stock, code, dates and MRP as the shade master holds them.
TEST_F(ProductionSubGridsTest, TheShadeRowShowsItsDatesAndMrp)
{
    prodsgStockBySizeAndShade();
    db().execute("UPDATE Master SET S1 = '01-04-2007', D1 = 1250 WHERE Code = ?", {kProdShadeRed});
    db().execute("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, 1231.5)",
                 {company->CurrentYear(), kItem[0], kProdShadeRed, kProdSize32});
    company->ConfigInvLabel()->setApply6(true);
    company->ConfigInvLabel()->setApply7(true);
    company->ConfigInventory()->setQtyFormatString(QStringLiteral("#0.00"));
    QString red;
    MessageScript quit({0});
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& list = w.ShadeGrid();
        prodAt(w.RawGrid(), 1, prodsgI::ItemName);
        prodTypeKeys(QStringLiteral("Item 0"));
        prodPressKey(Qt::Key_Return);
        prodPressKey(Qt::Key_Return);
        for (int r = 1; r < list.Rows(); ++r) {
            if (list.TextMatrix(r, 0) != QLatin1String("Red"))
                continue;
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << list.TextMatrix(r, c);
            red = cells.join('|');
        }
    });
    EXPECT_EQ(red, QStringLiteral("Red|1234.50|%1|01-04-2007||1,250.00").arg(kProdShadeRed));
}

} // namespace
