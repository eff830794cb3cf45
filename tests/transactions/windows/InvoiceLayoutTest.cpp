/*
 * Opens the invoice window under different settings and checks how it is laid out: the captions,
 * the hidden columns and totals, and the numbers by which fields and editors are found. Settings
 * and the caption file have to be in place before Open(), which makes the window the following
 * checks look at. Captions come from three sources tried here: the built-in texts, the company's
 * labels and a text file in the program's Design folder.
 */
#include "InvoiceWindowFixture.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

namespace I = col::Item;
namespace L = col::Label;

// Adds helpers for the caption file to the window fixture.
class InvoiceLayoutTest : public InvoiceWindowTest
{
protected:
    void WriteCaptionFile(const QByteArray& bytes)
    {
        // The folder is made first, since QFile creates a missing file but not a missing folder.
        // Opening for writing empties an older file, so each call replaces the captions of the
        // call before.
        QDir().mkpath(programFile(QStringLiteral("Design")));
        QFile file(programFile(QStringLiteral("Design/InvDtLbl.inf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The captions of the columns the caption file names, in its order.
    QStringList FileCaptions()
    {
        QStringList out;
        // The order matters: line n of the file names the n-th column of this list, beginning with
        // the tax percent and ending with the quantity.
        for (int c : {I::TaxPercent, I::TaxAmount, I::AddQty, I::GrossQty, I::LessQty, I::Qty})
            out << Cell(0, c);
        return out;
    }
};

TEST_F(InvoiceLayoutTest, ItemGridHasItsColumnsCaptionsAndLineNumbers)
{
    // Both labels are set before Open() and turn up in the caption row as columns 5 and 6.
    company->ConfigInvLabel()->setLabel7(QStringLiteral("Size No"));
    company->ConfigInvLabel()->setLabel6(QStringLiteral("Colour"));
    Open(9);
    EXPECT_EQ(items().Cols(), 52);
    // One caption row and 300 item lines, numbered "1." to "300.".
    EXPECT_EQ(items().Rows(), 301);
    // The captions of columns 0 to the amount. The empty one is a column without a caption, and
    // hidden columns such as AddDisc have theirs as well.
    const QStringList expected = {"S No",  "BarCode", "Group",    "Item Name", "",        "Size No", "Colour", "AddQty",
                                  "Gross", "Less",    "Qty",      "FreeQty",   "Unit",    "MRP",     "Price",  "Dis%",
                                  "Disc",  "AddDisc%", "AddDisc", "VAT%",      "VATAmt",  "Amount"};
    QStringList captions;
    for (int c = 0; c <= I::Amount; ++c)
        captions << Cell(0, c);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(Cell(0, I::Narration), "Narration");
    EXPECT_EQ(Cell(0, I::ChallanDate), "Chl Date");
    EXPECT_EQ(Cell(1, I::Serial), "1.");
    EXPECT_EQ(Cell(300, I::Serial), "300.");
    EXPECT_EQ(sundries().Cols(), 20);
    EXPECT_EQ(sundries().TextMatrix(20, col::Sundry::Serial), "20.");
    EXPECT_EQ(sundries().TextMatrix(0, col::Sundry::Amount), "Amount(Rs)");
    // Codes and working values are hidden; the sundry grid shows columns 0 to 4.
    for (int c : {I::TaxType, I::ItemType, I::ItemCode, I::InventoryCode, I::OpField1, I::OpField10,
                  I::CalculationOn, I::RateFactor, I::AddDiscPercent, I::AddDisc})
        EXPECT_TRUE(items().ColHidden(c)) << c;
    for (int c : {I::ItemName, I::Qty, I::Price, I::Amount, I::GrossQty})
        EXPECT_FALSE(items().ColHidden(c)) << c;
    // Goes through all 20 columns, so a working column that became visible would be caught too.
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(sundries().ColHidden(c), c >= 5) << c;
}

TEST_F(InvoiceLayoutTest, CaptionFileRenamesItsColumns)
{
    const QStringList builtIn = {"VAT%", "VATAmt", "AddQty", "Gross", "Less", "Qty"};
    // A line replaces the caption of its column and an empty line keeps the built-in one. Lines
    // after the sixth are ignored, and both kinds of line ending are accepted. With system 3 the
    // file's "Pairs" wins over the built-in "*Qty". The byte 9F is a capital Y with diaeresis in
    // Windows-1252, so reading the file as UTF-8 would fail the last case.
    struct Case
    {
        const char* name;
        QByteArray file;
        int addQtySystem;
        QStringList expected;
    } cases[] = {
        {"one line", "Tax%\r\n", 0, {"Tax%", "VATAmt", "AddQty", "Gross", "Less", "Qty"}},
        {"first line empty", "\r\nTax Amt\r\n", 0, {"VAT%", "Tax Amt", "AddQty", "Gross", "Less", "Qty"}},
        {"eight lines", "a\nb\nc\nd\ne\nf\ng\nh\n", 0, {"a", "b", "c", "d", "e", "f"}},
        {"multiplying system", "\n\nPairs\n", 3, {"VAT%", "VATAmt", "Pairs", "Gross", "Less", "Qty"}},
        {"Windows-1252 text", "Men\x9f\n", 0, {"Men\u0178", "VATAmt", "AddQty", "Gross", "Less", "Qty"}},
    };
    // Opened before any caption file is written, to show the built-in captions first.
    Open(9);
    EXPECT_EQ(FileCaptions(), builtIn);
    entry().setAddQtySystem(3);
    Open(9);
    EXPECT_EQ(Cell(0, I::AddQty), "*Qty");
    for (const Case& c : cases) {
        entry().setAddQtySystem(c.addQtySystem);
        WriteCaptionFile(c.file);
        Open(9);
        EXPECT_EQ(FileCaptions(), c.expected) << c.name;
    }
    // Only read, never written.
    EXPECT_EQ(fileBytes(programFile(QStringLiteral("Design/InvDtLbl.inf"))), QByteArray("Men\x9f\n"));
}

TEST_F(InvoiceLayoutTest, SettingsHideColumnsAndTheirTotals)
{
    entry().setDisplayMRP(true);
    company->ConfigSalesTax()->setSepTaxColumn(false);
    inventory().setSepDiscountColumn(false);
    inventory().setGroupWithItem(true);
    entry().setHideUnitInvVch(true);
    // The MRP setting is on for all cases, yet only the purchase, type 2, and the stock type 31
    // show the column. Its total has to appear and vanish with it.
    struct Case
    {
        int formType;
        bool mrpShown;
    } cases[] = {{9, false}, {3, false}, {2, true}, {31, true}, {32, false}, {11, false}};
    for (const Case& c : cases) {
        Open(c.formType);
        EXPECT_EQ(items().ColHidden(I::MRP), !c.mrpShown) << c.formType;
        // isVisibleTo asks whether the label would be seen once the window is shown, so the answer
        // does not depend on the window being on screen.
        EXPECT_EQ(window->Label(L::MRPTotal)->isVisibleTo(window.get()), c.mrpShown) << c.formType;
        EXPECT_TRUE(items().ColHidden(I::TaxPercent));
        EXPECT_TRUE(items().ColHidden(I::TaxAmount));
        EXPECT_FALSE(window->Label(L::TaxTotal)->isVisibleTo(window.get()));
        EXPECT_TRUE(items().ColHidden(I::DiscPercent));
        EXPECT_FALSE(window->Label(L::DiscTotal)->isVisibleTo(window.get()));
        EXPECT_TRUE(window->Label(L::PriceTotal)->isVisibleTo(window.get()));
        EXPECT_FALSE(items().ColHidden(I::Amount));
        EXPECT_FALSE(items().ColHidden(I::Group));
        EXPECT_TRUE(items().ColHidden(I::Unit));
        EXPECT_TRUE(items().ColHidden(I::BarCode));
    }
}

TEST_F(InvoiceLayoutTest, HeadFieldsAndEditorsCarryTheirNumbers)
{
    Open(9);
    for (int index : {col::Header::Series, col::Header::SaleType, col::Header::Party, col::Header::MatCentre,
                      col::Header::AccountOf, col::Header::SalesMan, col::Header::PayMode, col::Header::Customer}) {
        ASSERT_NE(window->Combo(index), nullptr) << index;
        // A field and its list share one number; code that fetches both by the same index relies
        // on this pairing.
        EXPECT_EQ(window->Combo(index)->List()->ListWidget(), window->ComboList(index)) << index;
    }
    for (int index : {col::Header::Date, col::Header::VchNo, col::Header::Narration, col::Header::StockDate})
        ASSERT_NE(window->Text(index), nullptr) << index;
    EXPECT_EQ(window->Text(col::Header::Date)->Tag(), "A");
    EXPECT_EQ(window->Label(col::Header::Party)->text(), "Party Name");
    EXPECT_EQ(window->ComboList(col::Header::PayMode)->TextMatrix(1, 0), "Cash");
    for (int index : {col::Editor::Item, col::Editor::Unit, col::Editor::Sundry, col::Editor::Shade, col::Editor::Size,
                      col::Editor::Group})
        EXPECT_EQ(window->CellEditor(index)->Tag(), "000G") << index;
    EXPECT_EQ(window->NumberEditor(col::Editor::ItemNumber)->Text(), "0.00");
    EXPECT_TRUE(window->ShadeGrid().ColHidden(col::Shade::Mfg));
    // The column with the voucher's code is filled but not shown to the user.
    EXPECT_TRUE(window->DisplayGrid().ColHidden(col::Display::VchCode));
}

} // namespace
