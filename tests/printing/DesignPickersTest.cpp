/*
 * Holds the lists of field tags offered for a format's sections against the printer that has to
 * fill them. The first tests count the entries by section, voucher type and conditions and check
 * how their tags are written. The last one puts the offered tags into a format, prints a sale of
 * two pages and searches the file for tags left over. DpAll supplies the conditions with
 * everything switched on, and the tests change just the voucher type or the labels.
 */
#include "printing/InvoicePrintFixture.h"

#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsConfigInvLabel.h"
#include "modDesignPickers.h"

#include <QRegularExpression>

namespace {

using modDesignPickers::InvoiceConditions;

// Callers vary the voucher type alone, so differences between two lists come from the type. The
// order of the labels matters: index 5 and 6 become name endings, as in EXP_DATE_Shade and
// ITEM_size.
InvoiceConditions DpAll(int formType)
{
    InvoiceConditions when;
    when.formType = formType;
    when.multiGodown = when.excise = when.itemDescription = when.mfgExpDates = when.additionalQty = true;
    when.additionalDiscount = when.itemFeatures = true;
    when.optionalFields = 3;
    when.additionalQtySystem = 2;
    const char* labels[7] = {"Dept", "Brand", "Type", "Style", "Sole No", "Shade", "size"};
    for (int i = 0; i < 7; ++i)
        when.labels[i] = QString::fromLatin1(labels[i]);
    return when;
}

// Takes the entries by value because the sort works in place; the caller's list keeps its order.
QStringList DpNames(std::vector<modDesignPickers::Entry> entries)
{
    modDesignPickers::SortByName(entries);
    QStringList names;
    for (const auto& e : entries)
        names << e.name;
    return names;
}

// Section 11 is not among them: its list is the single entry NO_DATA, as the first test checks.
const int kDpSections[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13};

} // namespace

// The lists by section and conditions: none, every one for a sale, a carrier invoice and an
// order (the carrier's narration and the sale's orders and challans exclude each other).
TEST(DesignPickers, InvoiceListsHoldTheirEntriesByCondition)
{
    const struct
    {
        int section;
        // The first count is for type 12 with no condition set, the last for the same type with
        // everything set, so their difference is what the conditions add. In section 2 that is 73
        // - 48 = 25 entries; a sale has 4 more and a carrier invoice 1 more.
        int none, sale, carrier, other;
        const char* firstOfSale;
    } cases[] = {
        {1, 72, 100, 97, 96, "CANCEL_CANCELLED"}, {2, 48, 77, 74, 73, "CHALLAN_DATE"},
        {4, 48, 77, 74, 73, "CHALLAN_DATE"},      {5, 44, 54, 50, 50, "CHALLAN_DATE"},
        {6, 20, 24, 20, 20, "ADD_LESS_TAG"},      {7, 66, 93, 89, 89, "CHALLAN_DATE"},
        {8, 24, 29, 29, 29, "INVOICE_MESSAGE_TEXT"}, {9, 24, 29, 29, 29, "INVOICE_MESSAGE_TEXT"},
        {13, 50, 77, 73, 73, "BILL_SUNDRY_TOTAL_AMOUNT"}, {11, 1, 1, 1, 1, "NO_DATA"},
    };
    for (const auto& c : cases) {
        // Names the section in a failure message, as the bare counts would not tell which row
        // failed.
        SCOPED_TRACE(c.section);
        InvoiceConditions none;
        none.formType = 12;
        EXPECT_EQ(modDesignPickers::InvoiceFields(c.section, none).size(), size_t(c.none));
        EXPECT_EQ(modDesignPickers::InvoiceFields(c.section, DpAll(9)).size(), size_t(c.sale));
        EXPECT_EQ(modDesignPickers::InvoiceFields(c.section, DpAll(34)).size(), size_t(c.carrier));
        EXPECT_EQ(modDesignPickers::InvoiceFields(c.section, DpAll(12)).size(), size_t(c.other));
        EXPECT_EQ(DpNames(modDesignPickers::InvoiceFields(c.section, DpAll(2))).front(), c.firstOfSale);
    }
    // An order does not offer CHALLAN_DATE, so another name comes first in the same section.
    EXPECT_EQ(DpNames(modDesignPickers::InvoiceFields(2, DpAll(12))).front(), "EXP_DATE_Shade");
}

// Every entry inserts its own name as a field tag with a width and an alignment; the label
// entries carry the label's name as stored, an empty one included.
TEST(DesignPickers, EveryEntryInsertsItsOwnTag)
{
    // Accepts a name without commas or angle brackets, then a width with at most one decimal
    // digit, then one of L, C or R. <ITEM_size,15,L> fits; a bare <ITEM_size> does not, since the
    // width and alignment are required.
    static const QRegularExpression tag(QStringLiteral("^<([^,<>]+),\\d+(\\.\\d)?,[LCR]>$"));
    for (int section : kDpSections)
        for (int type : {9, 34, 12})
            for (const auto& e : modDesignPickers::InvoiceFields(section, DpAll(type))) {
                const QRegularExpressionMatch m = tag.match(e.text);
                EXPECT_TRUE(m.hasMatch() && m.captured(1) == e.name) << e.name.toStdString() << " " << e.text.toStdString();
            }
    // Voucher entries are checked for the form of the tag alone, not for the match between name
    // and text.
    for (int section = 1; section <= 8; ++section)
        for (const auto& e : modDesignPickers::VoucherFields(section))
            EXPECT_TRUE(tag.match(e.text).hasMatch()) << e.text.toStdString();
    InvoiceConditions blank = DpAll(9);
    // An empty label does not remove its entries: their names just end after the underscore, as in
    // MFG_DATE_. The other labels are untouched, so ITEM_size stays.
    blank.labels[5].clear();
    const auto lines = modDesignPickers::InvoiceFields(4, blank);
    // Compares name and text in the same entry, so a right name with another entry's tag does not
    // count.
    const auto has = [&lines](const char* name, const char* text) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& e) { return e.name == name && e.text == text; });
    };
    EXPECT_TRUE(has("MFG_DATE_", "<MFG_DATE_,10,L>"));
    EXPECT_TRUE(has("ITEM_", "<ITEM_,15,L>"));
    EXPECT_TRUE(has("ITEM_size", "<ITEM_size,15,L>"));
    // The blank inside the label goes into the tag unchanged.
    EXPECT_TRUE(has("ITEM_DET_Sole No", "<ITEM_DET_Sole No,20,L>"));
    EXPECT_TRUE(has("ITEM_TAX_TYPE_1", "<ITEM_TAX_TYPE_1,1,R>"));
    EXPECT_TRUE(has("ITEM_TAX_TYPE_4", "<ITEM_TAX_TYPE_4,4,L>"));
    EXPECT_EQ(modDesignPickers::PrinterTags().size(), 36u);
}

namespace {

// A sale of two pages with sundries printed through a format whose every section holds every
// tag its list offers.
class DesignPickersPrintTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        addVoucher(851, 9, QDate(2007, 6, 20), "S-851", 1, kParty, "counter sale");
        exec("Update Trans1 Set D102 = 600 Where VchCode = 851");
        addRow(851, 1, 1, kParty, {{"Value1", -600.0}});
        // Six lines of 100 make up the bill amount of 600. With three item lines to a page in the
        // format below they fill two pages.
        for (int line = 1; line <= 6; ++line)
            addItem(851, line, line % 2 ? kShoe : kSandal, 1, 100, 100);
        addSundry(851, 1, kFreight, 1, 50.0, 5.0);
        addSundry(851, 2, kDiscount, 2, 50.0, 0.0);
    }
};

// The bar between the tags keeps neighbouring values apart in the print.
QString DpAllTags(int section, const InvoiceConditions& when)
{
    QStringList tags;
    for (const auto& e : modDesignPickers::InvoiceFields(section, when))
        tags << e.text;
    return tags.join(QStringLiteral("|"));
}

} // namespace

// What the pickers offer is what the designed invoice printer fills: after printing, no tag
// of any list is left in the file.
TEST_F(DesignPickersPrintTest, EveryTagAPickerOffersIsPrinted)
{
    InvoiceConditions when = DpAll(9);
    // The labels the printer reads are the company's.
    const auto labels = company.object->ConfigInvLabel();
    // The label object is used right below, so a null pointer has to end the test here.
    ASSERT_NE(labels, nullptr);
    // The printer knows the tags by the company's label names. With the made-up labels from DpAll
    // the tags could stay unfilled although the lists are right.
    const QString names[7] = {labels->Label1(), labels->Label2(), labels->Label3(), labels->Label4(),
                              labels->Label5(), labels->Label6(), labels->Label7()};
    for (int i = 0; i < 7; ++i)
        when.labels[i] = names[i];
    clsConfigDocMaster format;
    format.setOperationMode(1);
    format.setName1(QStringLiteral("Everything"));
    format.setFormatType(9);
    // Saved first, because the design below is loaded under the code of this format.
    ASSERT_TRUE(format.Save());
    clsConfigDocDesignInv design;
    design.setCode(format.Code());
    ASSERT_TRUE(design.Load1());
    design.setHeadder(DpAllTags(1, when));
    design.setItemDetail1(DpAllTags(2, when));
    design.setItemDetail2(DpAllTags(3, when));
    design.setItemDetail(DpAllTags(4, when));
    design.setSubTotal(DpAllTags(5, when));
    design.setBillSundry(DpAllTags(6, when));
    design.setFooter(DpAllTags(7, when));
    design.setTotalCO(DpAllTags(8, when));
    design.setTotalBF(DpAllTags(9, when));
    design.setGrandTotal(DpAllTags(13, when));
    // Three lines to a page for six stored ones forces a page break, so the carried-over and
    // brought-forward sections are put to use.
    design.setItemDetailLines(3);
    design.setTotalDetailLines(8);
    ASSERT_TRUE(design.Save());
    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(851);
    printer.setView(true);
    ASSERT_TRUE(printer.PrintInvoiceByFormat(9, format.Code()));
    const QString file = clsPrintFile::Decode(printed());
    // The checks below look for text that must be absent, so an empty file would pass them without
    // proving anything.
    ASSERT_FALSE(file.isEmpty());
    // The search includes the comma after the name, so a tag is found just when its whole name is
    // still there; a shorter name does not match inside a longer one.
    for (int section : kDpSections)
        for (const auto& e : modDesignPickers::InvoiceFields(section, when))
            EXPECT_FALSE(file.contains(QStringLiteral("<") + e.name + QStringLiteral(","))) << section << " " << e.name.toStdString();
    // The page broke: both totals of the page printed.
    EXPECT_FALSE(file.contains(QStringLiteral("<PAGE_")));
}
