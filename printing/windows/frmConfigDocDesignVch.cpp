#include "frmConfigDocDesignVch.h"

namespace {

frmDocDesigner::Layout VoucherLayout()
{
    using Kind = frmDocDesigner::BoxKind;
    frmDocDesigner::Layout layout;
    layout.boxes = {
        {1, "Headder Design", Kind::Design, "S1", 75, 1095, 10665, 6000, ""},
        {2, "Voucher Detail First Line", Kind::Design, "S8", 75, 1095, 10665, 1470, ""},
        {3, "Voucher Detail Second Line", Kind::Design, "S9", 75, 2865, 10665, 1470, ""},
        {10, "Total Lines for Entry - include first && sesond(Zero for No Limit)", Kind::Number, "I3", 8295, 4455, 570,
         300, "30", true},
        {11, "Supress Blank Lines", Kind::YesNo, "B2", 10860, 4455, 615, 300, "No"},
        {4, "Voucher Detail Design", Kind::Design, "S2", 75, 4830, 10665, 2300, ""},
        {5, "Voucher Total Design", Kind::Design, "S3", 75, 1095, 10665, 6000, ""},
        {6, "Footer Design", Kind::Design, "S5", 75, 1095, 10665, 6000, ""},
        {7, "Total C/O Design", Kind::Design, "S6", 75, 1095, 10665, 3000, ""},
        {8, "Total B/F Design", Kind::Design, "S7", 75, 4500, 10665, 3000, ""},
    };
    layout.sections = {
        {2, "&Headder", 3165, {1}},
        {3, "D&etail Line", 4365, {2, 3, 4, 10, 11}},
        {5, "&Total", 5565, {5}},
        {6, "&Footer", 6765, {6}},
        {7, "&C/O B/F", 7965, {7, 8}},
    };
    layout.blocks = frmConfigDocDesignVch::FileBlocks();
    layout.neverWritten = {1, 4, 5, 6, 7, 8};
    layout.headerBox = 1;
    layout.footerBox = 6;
    return layout;
}

} // namespace

frmConfigDocDesignVch::frmConfigDocDesignVch(QWidget* parent)
    : frmDocDesigner(parent, "frmConfigDocDesignVch", VoucherLayout())
{
}

frmConfigDocDesignVch::~frmConfigDocDesignVch() = default;

std::vector<frmDocDesigner::BlockSpec> frmConfigDocDesignVch::FileBlocks()
{
    return {{"HEADDER_DESIGN", 1},   {"ACC_ENTRY_LINE1", 2},  {"ACC_ENTRY_LINE2", 3}, {"ACCOUNT_ENTRY", 4},
            {"ACCOUNT_LINES", 10},   {"ACCOUNT_SUPRESS", 11}, {"SUB_TOTAL_DESIGN", 5}, {"FOOTER_DESIGN", 6},
            {"TOTAL_CO_DESIGN", 7},  {"TOTAL_BF_DESIGN", 8}};
}

QString frmConfigDocDesignVch::CaptionOf(int formType) const
{
    switch (formType) {
    case 6: return QStringLiteral("Document Designer - Production");
    case 14: return QStringLiteral("Document Designer - Receipt");
    case 15: return QStringLiteral("Document Designer - Contra");
    case 16: return QStringLiteral("Document Designer - Journal");
    case 17: return QStringLiteral("Document Designer - Debit Note");
    case 18: return QStringLiteral("Document Designer - Credit Note");
    case 19: return QStringLiteral("Document Designer - Payment");
    case 24: return QStringLiteral("Document Designer - Job Work");
    case 27: return QStringLiteral("Document Designer - Sale Voucher");
    case 28: return QStringLiteral("Document Designer - Purchase Voucher");
    case 29: return QStringLiteral("Document Designer - Sales Return Voucher");
    case 30: return QStringLiteral("Document Designer - Purchase Return Voucher");
    default: return QStringLiteral("Document Designer");
    }
}

std::vector<modDesignPickers::Entry> frmConfigDocDesignVch::FieldList(int box)
{
    return modDesignPickers::VoucherFields(box);
}
