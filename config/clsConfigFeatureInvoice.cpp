#include "clsConfigFeatureInvoice.h"

#include "modConfigData.h"

clsConfigFeatureInvoice::clsConfigFeatureInvoice() : clsConfigFeatureRow("clsConfigFeatureInvoice", 8)
{
    ResetToDefaults();
}

QString clsConfigFeatureInvoice::OpField(int number) const
{
    return number >= 1 && number <= OpFieldCount ? m_opField[number - 1] : QString();
}

void clsConfigFeatureInvoice::setOpField(int number, const QString& v)
{
    if (number >= 1 && number <= OpFieldCount)
        m_opField[number - 1] = v;
}

std::vector<clsRecordColumn> clsConfigFeatureInvoice::Columns()
{
    using namespace RecordRange;
    std::vector<clsRecordColumn> columns = {
        {"B1", m_addDiscountColumn, false},
        {"L1", m_discAccountCode, 0, LongMin, LongMax},
        {"B2", m_orderDetail, false},
        {"B3", m_challanDetail, false},
        {"B4", m_itemPriceBySize, false},
        {"B5", m_sepStockDatePurc, false},
        {"B6", m_saleDueDate, false},
        {"B7", m_displaySizeTotal, false},
        {"B8", m_natveStkAlrm, false},
        {"B9", m_priceIncTAXSale, false},
        {"B10", m_postProdSundry, false},
        {"B11", m_itemWiseDesc, false},
        // A byte, as the window keeps it (0 to 10).
        {"I1", m_noOfOpField, 0, ByteMin, ByteMax},
    };
    static const char* const captions[OpFieldCount] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
    for (int i = 0; i < OpFieldCount; ++i)
        columns.emplace_back(captions[i], m_opField[i], QString());
    const std::pair<const char*, bool*> switches[] = {
        {"B12", &m_itemMRPBySize}, {"B13", &m_showZeroBalSizeShade}, {"B14", &m_discMRPOnlySale},
        {"B15", &m_barCodeByItemName}, {"B16", &m_paymentMode}, {"B17", &m_natveCashAlrm},
        {"B18", &m_chlWiseItmDtl}, {"B19", &m_grossQtyColum}, {"B20", &m_deliveryAddress},
        {"B21", &m_freeQtyCol}};
    for (const auto& [name, member] : switches)
        columns.emplace_back(name, *member, false);
    return columns;
}

void clsConfigFeatureInvoice::AfterLoad()
{
    m_discAccountName = modConfigData::AccountName(m_discAccountCode);
}
