/*
 * Maps a document's print settings to its DocFormat row, found by DocCode, and chooses before a
 * save between updating that row and adding one.
 */
#include "clsConfigDocDesignInv.h"

clsConfigDocDesignInv::clsConfigDocDesignInv() : clsRecord("clsConfigDocDesignInv", "DocFormat", RowKind::Entity) {}

std::vector<clsRecordColumn> clsConfigDocDesignInv::KeyColumns()
{
    return {{"DocCode", m_code}};
}

// The column names are generic, so these pairs alone tell which setting a column holds; changing a
// pair would misread rows already stored.
std::vector<clsRecordColumn> clsConfigDocDesignInv::Columns()
{
    return {{"S1", m_headder},         {"S2", m_itemDetail},     {"S3", m_subTotal},        {"S4", m_billSundry},
            {"S5", m_footer},          {"S6", m_totalCO},        {"S7", m_totalBF},         {"S8", m_itemDetail1},
            {"S9", m_itemDetail2},     {"S10", m_grandTotal},    {"I1", m_itemDetailLines}, {"I2", m_sundryDetailLines},
            {"I3", m_totalDetailLines}, {"I4", m_noOfCopies},    {"B1", m_itemSupressBlank}, {"B2", m_mergeWithItems},
            {"B3", m_yesNo1},          {"B4", m_printZeroHead},  {"B5", m_itemTrimPrint}};
}

// Needs m_code set beforehand: the count for that code picks mode 2 when a row exists, otherwise
// 1.
void clsConfigDocDesignInv::PrepareSave()
{
    // Whatever the window's mode: the code's row is written in place, or made when it has none.
    setOperationMode(CountRows(QStringLiteral("DocFormat"), QStringLiteral("DocCode = %1").arg(m_code)) > 0 ? 2 : 1);
}
