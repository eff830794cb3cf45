/*
 * Ties the voucher print settings to their columns; the voucher type starts at 0 and must be set
 * before a load or save.
 */
#include "clsConfigPrintVoucher.h"

clsConfigPrintVoucher::clsConfigPrintVoucher() : clsConfigPrintRow("clsConfigPrintVoucher", VoucherConfigCode) {}

std::vector<clsRecordColumn> clsConfigPrintVoucher::Columns()
{
    return {
        {"S21", m_documentName},       {"S22", m_terms1},
        {"S23", m_terms2},             {"S24", m_signatoryInfo},
        {"B1", m_ejectPage},           {"S51", m_printAmountFormat},
        {"S52", m_printVoucherFormat}, {"S53", m_duplicateVchNo},
        {"B3", m_designPrintFormat},
    };
}
