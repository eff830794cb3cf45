#include "clsConfigFeatureInventory.h"

namespace {

const char* const kMethods[] = {"FIFO",          "LIFO",          "Last Purchase",   "Last Qty. In",
                                "Last Sale",     "Self Evaluation", "Weighted Average", "Item Purc. Price",
                                "Item Sale Price", "Item MRP",    "Invoice MRP"};

} // namespace

clsConfigFeatureInventory::clsConfigFeatureInventory() : clsConfigFeatureRow("clsConfigFeatureInventory", 5)
{
    ResetToDefaults();
    RecomputeQtyFormat();
}

void clsConfigFeatureInventory::setQtyDecimalPlace(int v)
{
    m_qtyDecimalPlace = v;
    RecomputeQtyFormat();
}

void clsConfigFeatureInventory::RecomputeQtyFormat()
{
    m_qtyFormatString = m_qtyDecimalPlace <= 0 ? QStringLiteral("#0")
                                               : QStringLiteral("#0.") + QString(m_qtyDecimalPlace, QLatin1Char('0'));
}

void clsConfigFeatureInventory::AfterLoad()
{
    RecomputeQtyFormat();
}

void clsConfigFeatureInventory::AfterSave()
{
    RecomputeQtyFormat();
}

QString clsConfigFeatureInventory::StockValMethodName(int method)
{
    return method >= 1 && method <= 11 ? QString::fromLatin1(kMethods[method - 1]) : QString();
}

int clsConfigFeatureInventory::StockValMethodCode(const QString& name)
{
    for (int i = 0; i < 11; ++i)
        if (name == QLatin1String(kMethods[i]))
            return i + 1;
    return 0;
}

std::vector<clsRecordColumn> clsConfigFeatureInventory::Columns()
{
    using namespace RecordRange;
    return {
        {"I2", m_qtyDecimalPlace, 2, ByteMin, ByteMax},
        {"I3", m_stockValMethod, 1, IntMin, IntMax},
        {"B12", m_mfgExpDateShade, false},
        {"B13", m_updateSalesPrice, false},
        {"B14", m_orderProcessing, false},
        {"B15", m_enableProduction, false},
        {"B16", m_updatePurchasePrice, false},
        {"B17", m_allocateExpToItems, false},
        {"B18", m_mRPforShade, false},
        {"B19", m_salePurchAccountOfItem, false},
        {"B20", m_sepStkValMethod, false},
        {"B21", m_showPartyLastPrice, true},
        {"B22", m_invoiceBarCode, false},
        {"B23", m_itemDescription, false},
        {"B26", m_diffActualBillQty, false},
        {"B27", m_sepDiscountColumn, false},
        {"B28", m_partyDetailInCash, false},
        {"B29", m_transportDetail, false},
        {"B30", m_maintainMultiGodown, false},
        {"B34", m_enableReturnGoods, false},
        {"B36", m_enableMatIssRcpt, false},
        {"B37", m_salePurchAccountOfVoucher, false},
        {"B38", m_groupWithItem, false},
        {"B39", m_itemPriceDetail, true},
        {"B40", m_itemCreticalLavel, true},
        {"B43", m_autoGenrateBarCode, true},
        {"B44", m_itemMasterTransAccount, false},
        {"B45", m_itemSerailNumber, false},
        {"B46", m_maintainItemSplFeature, false},
        {"B47", m_maintainSalesMan, true},
        {"B48", m_updateMRPMaster, false},
        {"I7", m_addSize, 2, IntMin, IntMax},
        {"D1", m_defaultQtyForItem, 0.0},
        {"B49", m_itemNarrForInv, false},
        {"S11", m_itemTaxType, QStringLiteral("Taxable")},
    };
}
