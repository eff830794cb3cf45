/*
 * Sets up the general document designer for invoices and similar documents, mostly by handing it
 * data. InvoiceLayout describes the boxes, the sections that show them and the file blocks they
 * are stored in, all tied together by box number. The remaining methods supply what depends on the
 * document or the company: the caption, the conditions that go into the field list, the check of
 * the design and the values filled in after loading. The invoice options are read once, at the
 * first show, while the company's settings are read anew each time a field list is asked for.
 */
#include "frmConfigDocDesignInv.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modEntryFunction.h"

namespace {

// Box numbers are the link between all parts of the layout: each of the 18 boxes stands in exactly
// one section and has exactly one block in FileBlocks, and neverWritten, headerBox and footerBox
// name boxes by the same numbers. ValidateDesign, AfterFileLoaded and FieldList use them as well,
// so a box cannot be renumbered in one place alone. The order of the boxes here does not follow
// their numbers.
frmDocDesigner::Layout InvoiceLayout()
{
    using Kind = frmDocDesigner::BoxKind;
    constexpr int Settings = 7260;
    frmDocDesigner::Layout layout;
    layout.boxes = {
        {1, "Headder Design", Kind::Design, "S1", 90, 1095, 10665, 6000, ""},
        {18, "No of Copies", Kind::Number, "I4", 1700, Settings, 570, 300, "1"},
        {10, "No of Lines for Item Detail (Zero for No Limit)", Kind::Number, "I1", 4700, Settings, 570, 300, "30",
         true},
        {11, "Supress Blank Lines", Kind::YesNo, "B1", 7300, Settings, 615, 300, "No"},
        {17, "Trim Before Print", Kind::YesNo, "B5", 9800, Settings, 615, 300, "No"},
        {2, "Item Detail First Line", Kind::Design, "S8", 90, 1095, 10665, 1500, ""},
        {3, "Item Detail Second Line", Kind::Design, "S9", 90, 3000, 10665, 1500, ""},
        {4, "Item Detail Design", Kind::Design, "S2", 90, 4900, 10665, 2000, ""},
        {12, "No of Lines(Zero for No Limit)", Kind::Number, "I2", 3200, Settings, 570, 300, "10", true},
        {14, "(Item+Sundry+Total Section) Lines", Kind::Number, "I3", 3700, Settings, 570, 300, "50", true},
        {15, "Merge with Item", Kind::YesNo, "B2", 5600, Settings, 615, 300, "No", true},
        {16, "Print Zero Head", Kind::YesNo, "B4", 8000, Settings, 615, 300, "No", true},
        {6, "Bill Sundry Design", Kind::Design, "S4", 90, 1095, 10665, 5500, ""},
        {5, "Sub Total Design (Without Sundry)", Kind::Design, "S3", 90, 1095, 10665, 2500, ""},
        {13, "Grand Total Design (With Sundry)", Kind::Design, "S10", 90, 4000, 10665, 2500, ""},
        {7, "Footer Design", Kind::Design, "S5", 90, 1095, 10665, 6000, ""},
        {8, "Total C/O Design", Kind::Design, "S6", 90, 1095, 10665, 2500, ""},
        {9, "Total B/F Design", Kind::Design, "S7", 90, 4000, 10665, 2500, ""},
    };
    // The number lists name the boxes of each section; section 5, for example, holds the line
    // count 14 and the two total designs 5 and 13. ValidateDesign relies on that pair of section 5
    // and box 14.
    layout.sections = {
        {2, "&Headder", 2325, {1, 18}},
        {3, "&Item Detail", 3525, {10, 11, 17, 2, 3, 4}},
        {4, "&Bill Sundry", 4725, {12, 15, 16, 6}},
        {5, "&Total", 5925, {14, 5, 13}},
        {6, "&Footer", 7125, {7}},
        {7, "&C/O B/F", 8325, {8, 9}},
    };
    layout.blocks = frmConfigDocDesignInv::FileBlocks();
    layout.neverWritten = {1, 4, 5, 6, 7, 8, 9};
    layout.newDesignCounts = true;
    layout.headerBox = 1;
    layout.footerBox = 7;
    return layout;
}

} // namespace

frmConfigDocDesignInv::frmConfigDocDesignInv(QWidget* parent)
    : frmDocDesigner(parent, "frmConfigDocDesignInv", InvoiceLayout())
{
}

frmConfigDocDesignInv::~frmConfigDocDesignInv() = default;

// Pairs each block name with the number of its box. It is called while the layout for the base
// class's constructor is still being put together, so it must not depend on an object of this
// class.
std::vector<frmDocDesigner::BlockSpec> frmConfigDocDesignInv::FileBlocks()
{
    // A file takes the blocks it holds: a box whose block is missing is left empty, the copies
    // and the trim switch get their plain defaults (AfterFileLoaded).
    return {{"HEADDER_DESIGN", 1, ""},     {"NO_OF_COPIES", 18, "1"},     {"ITEM_DET_LINE1", 2, ""},
            {"ITEM_DET_LINE2", 3, ""},     {"ITEM_DETAIL_LINE", 4, ""},   {"ITEM_DET_LINES", 10, ""},
            {"ITEM_DET_SUPRESS", 11, ""},  {"ITEM_DET_TRIM", 17, "No"},   {"BILL_SUNDRY_DESIGN", 6, ""},
            {"SUNDRY_DET_LINES", 12, ""},  {"TOTAL_DET_LINES", 14, ""},   {"MERGE_WITH_ITEMS", 15, ""},
            {"PRINT_ZERO_HEAD", 16, ""},   {"SUB_TOTAL_DESIGN", 5, ""},   {"GRAND_TOTAL_DESIGN", 13, ""},
            {"FOOTER_DESIGN", 7, ""},      {"TOTAL_CO_DESIGN", 8, ""},    {"TOTAL_BF_DESIGN", 9, ""}};
}

// Reads the options before the base class handles the event, so they are in place for whatever it
// does there. Hiding the window and showing it again does not read them a second time; a changed
// option is seen only by a new window. A value that is no number counts as 0, which leaves the
// discount flag off and the field count at none.
void frmConfigDocDesignInv::showEvent(QShowEvent* event)
{
    if (!m_optionsRead) {
        m_optionsRead = true;
        // The invoice options as they are now, for the whole life of the window.
        const QString row = QStringLiteral("RecType = 8 And Type = 0");
        m_addDiscountFlag =
            MasterObject().GetCustomFieldValue(QStringLiteral("Config"), QStringLiteral("B1"), row).toInt() != 0;
        m_opFieldCount = MasterObject().GetCustomFieldValue(QStringLiteral("Config"), QStringLiteral("I1"), row).toInt();
    }
    frmDocDesigner::showEvent(event);
}

// Types outside the list still get a title, the plain one: type 5 gives "Document Designer".
QString frmConfigDocDesignInv::CaptionOf(int formType) const
{
    switch (formType) {
    case 2: return QStringLiteral("Document Designer - Purchase Invoice");
    case 3: return QStringLiteral("Document Designer - Sales Return");
    case 4: return QStringLiteral("Document Designer - Approval Receipt");
    case 9: return QStringLiteral("Document Designer - Sales Invoice");
    case 10: return QStringLiteral("Document Designer - Purchase Return");
    case 11: return QStringLiteral("Document Designer - Approval Issue");
    case 12: return QStringLiteral("Document Designer - Sales Order");
    case 13: return QStringLiteral("Document Designer - Purchase Order");
    default: return QStringLiteral("Document Designer");
    }
}

// Collects what decides which fields can be offered. The form type and the two options kept from
// the first show are set in any case; the rest needs an open company. Each group of settings is
// tested on its own, so a missing one leaves its conditions at their defaults without holding back
// the others.
modDesignPickers::InvoiceConditions frmConfigDocDesignInv::Conditions() const
{
    modDesignPickers::InvoiceConditions when;
    when.formType = FormType();
    when.optionalFields = m_opFieldCount;
    when.additionalDiscount = m_addDiscountFlag;
    const clsCompany* company = OpenCompany();
    if (!company)
        return when;
    if (const auto inventory = company->ConfigInventory()) {
        when.multiGodown = inventory->MaintainMultiGodown();
        when.itemDescription = inventory->ItemDescription();
        when.mfgExpDates = inventory->MfgExpDateShade();
        when.itemFeatures = inventory->MaintainItemSplFeature();
    }
    if (const auto general = company->ConfigGenral())
        when.excise = general->EnableExcise();
    if (const auto entry = company->ConfigVoucherEntry()) {
        when.additionalQty = entry->AddQtyCol();
        when.additionalQtySystem = entry->AddQtySystem();
    }
    if (const auto labels = company->ConfigInvLabel()) {
        // Label1 lands at index 0 and Label7 at index 6; the array's size and the loop's bound
        // have to change together.
        const QString names[7] = {labels->Label1(), labels->Label2(), labels->Label3(), labels->Label4(),
                                  labels->Label5(), labels->Label6(), labels->Label7()};
        for (int i = 0; i < 7; ++i)
            when.labels[i] = names[i];
    }
    return when;
}

// The conditions are built again at each call, so a company setting changed while the window is
// open counts from the next list on.
std::vector<modDesignPickers::Entry> frmConfigDocDesignInv::FieldList(int box)
{
    return modDesignPickers::InvoiceFields(box, Conditions());
}

// Accepts the design once box 14 holds a number other than zero. An empty box or text that is no
// number converts to 0 and is refused like a typed 0. On refusal the user is told where the count
// belongs and is taken there.
bool frmConfigDocDesignInv::ValidateDesign()
{
    SmartTextBox* total = SettingBox(14);
    if (modEntryFunction::TextBox_Get(*total).toDouble() != 0)
        return true;
    Tell(QStringLiteral("Total Number of Detail\r\nLines Not Zero\r\n\r\nEnter under Total (Alt+T), in "
                        "\"(Item+Sundry+Total Section) Lines\", how many lines the items, the bill sundries "
                        "and the totals may take on one page; then save with F12."),
         clsInformation::IconStop);
    // The count to correct is shown with its section.
    ShowSection(5);
    // Comes after ShowSection, because a box in a hidden section could not take the keyboard focus
    // at once.
    total->setFocus();
    return false;
}

// Fills only boxes that are empty after loading, so a value from the file is kept: a file with 3
// copies stays at 3, one without the block gets 1. The trim switch is set to false in the same
// way. Other boxes left empty are not touched here, not even the line counts.
void frmConfigDocDesignInv::AfterFileLoaded()
{
    if (BoxText(18).isEmpty())
        modEntryFunction::TextBox_Let(*SettingBox(18), 1);
    if (BoxText(17).isEmpty())
        modEntryFunction::TextBox_Let(*SettingBox(17), false);
}
