#include "clsConfigFeatureVoucherEntry.h"

clsConfigFeatureVoucherEntry::clsConfigFeatureVoucherEntry() : clsConfigFeatureRow("clsConfigFeatureVoucherEntry", 6)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsConfigFeatureVoucherEntry::Columns()
{
    using namespace RecordRange;
    return {
        {"B1", m_skipDate, false},
        {"B2", m_skipVchNo, false},
        {"B3", m_accBalOnVchDate, false},
        {"B4", m_displayColMaster, false},
        {"B5", m_includeUnComOrderAppr, false},
        {"B6", m_invBalOnVchDate, false},
        {"B7", m_includeRemQtyOrderAppr, false},
        {"I1", m_lastPrice, 1, ByteMin, ByteMax},
        {"B8", m_displayMRP, false},
        {"I5", m_defaultDateVoucher, 2, ByteMin, ByteMax},
        {"B9", m_displaySaleMRP, false},
        {"B10", m_clearNarrInv, true},
        {"B11", m_showNarrList, false},
        {"B12", m_displayAmtInBig, true},
        {"B13", m_displayLastBillAmt, true},
        {"B14", m_displayApprovalMRP, false},
        {"B15", m_displayStockMRP, false},
        {"B16", m_hideUnitInvVch, false},
        {"I2", m_addSizePurch, 0, IntMin, IntMax},
        {"I3", m_addSizeSale, 0, IntMin, IntMax},
        {"I4", m_addSizeApproval, 0, IntMin, IntMax},
        {"I6", m_addSizeStock, 0, IntMin, IntMax},
        {"B17", m_discountOnMRPPurch, false},
        {"B18", m_discountOnMRPSale, false},
        {"B19", m_discountOnMRPApp, false},
        {"B20", m_discountOnMRPStock, false},
        {"B21", m_allowCashInJournal, false},
        {"I7", m_roundOffItemAmt, 2, ByteMin, ByteMax},
        {"B22", m_allowZeroPrice, false},
        {"B23", m_allowZeroQuantity, false},
        {"B24", m_doSizeShadeQty, false},
        {"B25", m_addQtyCol, false},
        {"I8", m_addQtySystem, 0, ByteMin, ByteMax},
        {"B26", m_price3Digit, false},
    };
}

bool clsConfigFeatureVoucherEntry::MRPOnLines(int voucherType) const
{
    switch (voucherType) {
    case 9: case 3: return m_displaySaleMRP;
    case 11: case 4: return m_displayApprovalMRP;
    case 33: case 32: return m_displayStockMRP;
    default: return m_displayMRP;
    }
}
