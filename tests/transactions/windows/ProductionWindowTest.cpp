#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmTransModify.h"
#include "frmTransProduction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace prodCol = modInvoiceColumns;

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
    long storeProduction()
    {
        InvoiceWindow w;
        w.lines = {GridLine{kItem[0], 2, 10, 20, 0, 1, 1}, GridLine{kItem[1], 3, 5, 15, 0, 1, 2},
                   GridLine{kItem[2], 1, 12.5, 12.5, 0, 1, 3}, GridLine{kItem[0], 4, 2, 8, 0, 1, 501},
                   GridLine{kItem[1], 5, 1, 5, 0, -2, 502}};
        w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 20}};
        w.setHeader(6, QDate(2007, 5, 9), 47.5, 67.5, QStringLiteral("P-7"));
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    static SmartTextBox* prodNumberField(QWidget* w)
    {
        return w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
    }
};

TEST_F(ProductionWindowTest, ModifyOpensTheStoredVoucherWithItsLinesSundriesAndTotals)
{
    const long code = storeProduction();
    MessageScript messages;
    struct Seen
    {
        long code = -1;
        QString title, heading, number, date;
        QStringList produced, raw;
        QString rawRow3, sundryName, sundryAmount, itemTotal, producedTotal, billAmount;
        bool deleteEnabled = false;
        QStringList marks;
    } seen;
    {
        ModalDriver driver({[&](QWidget* w) {
                                SmartTextBox* field = prodNumberField(w);
                                field->setFocus();
                                field->clear();
                                QTest::keyClicks(field, QStringLiteral("P-7"));
                                QTest::keyClick(field, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                seen.code = window->InvoiceCode();
                                seen.title = window->windowTitle();
                                seen.heading = window->Label(prodCol::Label::Heading)->text();
                                seen.number = window->Text(prodCol::Header::VchNo)->text();
                                seen.date = window->Text(prodCol::Header::Date)->text();
                                namespace I = prodCol::Item;
                                for (int r = 1; r <= 3; ++r)
                                    seen.produced << window->ItemGrid().TextMatrix(r, I::ItemName) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Qty) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Price) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Amount);
                                for (int r = 1; r <= 2; ++r)
                                    seen.raw << window->RawGrid().TextMatrix(r, I::ItemName) + '|'
                                                    + window->RawGrid().TextMatrix(r, I::Qty) + '|'
                                                    + window->RawGrid().TextMatrix(r, I::Amount);
                                seen.rawRow3 = window->RawGrid().TextMatrix(3, I::ItemName)
                                               + window->ItemGrid().TextMatrix(4, I::ItemName);
                                seen.sundryName = window->SundryGrid().TextMatrix(1, prodCol::Sundry::Name);
                                seen.sundryAmount = window->SundryGrid().TextMatrix(1, prodCol::Sundry::Amount);
                                seen.itemTotal = window->Label(prodCol::Label::ItemTotal)->text();
                                seen.producedTotal = window->ProducedTotal(prodCol::Label::ItemTotal)->text();
                                seen.billAmount = window->BillAmountLabel()->text();
                                seen.deleteEnabled = window->Button(1)->isEnabled();
                                // The approval adjustment (line 502) stands out; line 501 does not.
                                for (int r : {1, 2})
                                    seen.marks << QStringLiteral("%1 %2 %3")
                                                      .arg(window->RawGrid().Cell(flexcpForeColor, r, I::ItemName).value<QColor>().name(),
                                                           window->RawGrid().Cell(flexcpFontBold, r, I::ItemName).toString(),
                                                           window->RawGrid().Cell(flexcpFontItalic, r, I::ItemName).toString());
                                w->close();
                            },
                            [&](QWidget* w) { w->close(); }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(seen.code, code);
    EXPECT_EQ(seen.heading, "Production - Modify");
    EXPECT_EQ(seen.number, "P-7");
    EXPECT_EQ(seen.date, "09/05/2007");
    EXPECT_EQ(seen.produced, (QStringList{"Item 0|2.00|10.00|20.00", "Item 1|3.00|5.00|15.00", "Item 2|1.00|12.50|12.50"}));
    // Lines 501 onwards are the raw material, in rows 1 onwards of its own grid.
    EXPECT_EQ(seen.raw, (QStringList{"Item 0|4.00|8.00", "Item 1|5.00|5.00"}));
    EXPECT_EQ(seen.rawRow3, "");
    EXPECT_EQ(seen.sundryName, "Freight");
    EXPECT_EQ(seen.sundryAmount, "20.00");
    // The bill is the raw material (8 + 5) with its freight; the produced goods are only totalled.
    EXPECT_EQ(seen.itemTotal, "13.00");
    EXPECT_EQ(seen.producedTotal, "47.50");
    EXPECT_EQ(seen.billAmount, "33.00");
    EXPECT_TRUE(seen.deleteEnabled);
    EXPECT_EQ(seen.marks, (QStringList{"#000000 false false", "#ff0000 true true"}));
    EXPECT_EQ(messages.texts(), QStringList{});
}

TEST_F(ProductionWindowTest, ANewVoucherOfNoNamedTypeIsAProductionAndSaveStoresNothingYet)
{
    MessageScript messages({0});
    QString title, heading;
    int type = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            title = window->windowTitle();
            heading = window->Label(prodCol::Label::Heading)->text();
            type = window->FormType();
            QTest::keyClick(window->Text(prodCol::Header::Date), Qt::Key_F12);
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 0}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    EXPECT_EQ(type, 6);
    EXPECT_EQ(title, "Add Production Invoice");
    EXPECT_EQ(heading, "Production - Add");
    EXPECT_EQ(messages.texts(), QStringList{"Saving a production voucher is not available yet."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

} // namespace

namespace {

// What the window shows as it opens for a stored voucher: its heading, caption and messages.
struct ProdOpening
{
    QString title, heading, number;
    int mode = 0;
    bool deleteEnabled = true;
};

class ProductionOpeningTest : public ProductionWindowTest
{
protected:
    ProdOpening openStored(long code, bool secondCopy, MessageScript& messages)
    {
        ProdOpening seen;
        (void)messages;
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            seen.title = window->windowTitle();
            seen.heading = window->Label(prodCol::Label::Heading)->text();
            seen.number = window->Text(prodCol::Header::VchNo)->text();
            seen.mode = window->objTransInvoiceMaster().OperationMode();
            seen.deleteEnabled = window->Button(1)->isEnabled();
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6},
                               {QStringLiteral("InvoiceCode"), int(code)},
                               {QStringLiteral("SecondCopy"), secondCopy}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        return seen;
    }
};

TEST_F(ProductionOpeningTest, AStoredVoucherAsTheTemplateOfANewOneIsADuplicateCopy)
{
    const long code = storeProduction();
    MessageScript messages;
    const ProdOpening seen = openStored(code, true, messages);
    EXPECT_EQ(seen.heading, "Production - Duplicate Copy");
    EXPECT_EQ(seen.title, "Add Production Invoice");
    EXPECT_EQ(seen.number, "P-7");
    EXPECT_EQ(seen.mode, 1);
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_EQ(messages.texts(), QStringList{});
}

TEST_F(ProductionOpeningTest, AVoucherThatCannotBeReadLoadsNothingAndIsSaid)
{
    MessageScript messages({0});
    const ProdOpening seen = openStored(9999, false, messages);
    EXPECT_EQ(seen.number, "");
    EXPECT_EQ(seen.heading, "Production - Add");
    EXPECT_EQ(seen.mode, 1);
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_EQ(messages.texts(), QStringList{"Voucher Not Found"});
}

} // namespace

namespace {

// A sundry worked out on the raw material of a new production voucher: the raw line's price
// (quantity 1) and MRP, and the sundry's cells.
struct ProdSundryCase
{
    const char* price;
    const char* mrp;
    const char* taxType;
    const char* on;
    const char* percentOn;
    const char* rate;
    const char* roundOff;
    const char* taxableOnly;
    const char* share;
    const char* amount;
    const char* bill;
};

const ProdSundryCase kProdSundryCases[] = {
    {"1234.40", "", "", "R", "", "", "None", "False", "100", "-0.40", "1,234.00"},
    {"1234.50", "", "", "R", "", "", "None", "False", "100", "0.50", "1,235.00"},
    {"1000", "", "", "P", "B", "5", "None", "False", "100", "50.00", "1,050.00"},
    {"1000", "", "", "P", "B", "5", "None", "True", "100", "0.00", "1,000.00"},
    {"1000", "", "1", "P", "B", "5", "None", "True", "100", "50.00", "1,050.00"},
    {"1000", "1125", "", "P", "M", "12.5", "None", "False", "100", "125.00", "1,125.00"},
    {"1000", "", "", "P", "B", "5", "None", "False", "50", "25.00", "1,025.00"},
    {"1000", "", "", "P", "B", "1.234", "Tenth", "False", "100", "12.30", "1,012.30"},
    {"1000", "", "", "P", "B", "1.25", "Rupees", "False", "100", "13.00", "1,013.00"},
    {"1000", "", "", "P", "B", "123.46", "Ten", "False", "100", "1240.00", "2,240.00"},
    {"1000", "", "", "P", "B", "123.4", "Ten", "False", "100", "1230.00", "2,230.00"},
    {"1000", "", "", "P", "B", "0.5", "Ten", "False", "100", "10.00", "1,010.00"},
};

TEST_F(ProductionWindowTest, SundriesAreWorkedOnTheRawMaterialAndTheProducedGoodsLeaveTheBill)
{
    MessageScript messages;
    QStringList amounts, bills, expectedAmounts, expectedBills;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            namespace I = prodCol::Item;
            namespace S = prodCol::Sundry;
            VSFlexGrid& produced = window->ItemGrid();
            VSFlexGrid& raw = window->RawGrid();
            VSFlexGrid& sundries = window->SundryGrid();
            // A produced line of 500: shown in its own total, never in the bill.
            for (const auto& [c, text] : {std::pair{I::ItemName, "Made"}, {I::Qty, "1"}, {I::Price, "500"},
                                          {I::Amount, "500"}, {I::RateFactor, "1"}, {I::InventoryCode, "1"}})
                produced.setTextMatrix(1, c, QString::fromLatin1(text));
            for (const ProdSundryCase& k : kProdSundryCases) {
                for (const auto& [c, text] : {std::pair{I::ItemName, "Used"}, {I::Qty, "1"}, {I::Price, k.price},
                                              {I::Amount, k.price}, {I::MRP, k.mrp}, {I::TaxType, k.taxType},
                                              {I::RateFactor, "1"}, {I::InventoryCode, "1"}})
                    raw.setTextMatrix(1, c, QString::fromLatin1(text));
                for (const auto& [c, text] :
                     {std::pair{S::Name, "Charge"}, {S::Percent, k.rate}, {S::Amount, "0.00"}, {S::Type, "A"},
                      {S::On, k.on}, {S::PercentOn, k.percentOn}, {S::RoundOffIn, k.roundOff},
                      {S::OnTaxableItem, k.taxableOnly}, {S::PercentCalculate, k.share}})
                    sundries.setTextMatrix(1, c, QString::fromLatin1(text));
                window->CalculateProduction();
                amounts << sundries.TextMatrix(1, S::Amount);
                bills << window->BillAmountLabel()->text();
                expectedAmounts << QString::fromLatin1(k.amount);
                expectedBills << QString::fromLatin1(k.bill);
            }
            EXPECT_EQ(window->ProducedTotal(prodCol::Label::ItemTotal)->text(), "500.00");
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    ASSERT_EQ(amounts.size(), int(std::size(kProdSundryCases)));
    EXPECT_EQ(amounts, expectedAmounts);
    EXPECT_EQ(bills, expectedBills);
    EXPECT_EQ(messages.texts(), QStringList{});
}

} // namespace
