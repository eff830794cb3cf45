/*
 * Ties the invoice print settings to their columns. The constructor sets only the row code,
 * leaving the voucher type at 0, so setVchType must choose the document type before a load or
 * save.
 */
#include "clsConfigPrintInvoice.h"

clsConfigPrintInvoice::clsConfigPrintInvoice() : clsConfigPrintRow("clsConfigPrintInvoice", InvoiceConfigCode) {}

std::vector<clsRecordColumn> clsConfigPrintInvoice::Columns()
{
    using namespace RecordRange;
    return {
        {"S21", m_documentName},
        {"S22", m_headder},
        {"S23", m_messageText},
        {"B1", m_ejectPage},
        {"D1", m_pageFeedBefP},
        {"D2", m_pageFeedBefM},
        {"D3", m_pageFeedAftP},
        {"D4", m_pageFeedAftM},
        {"B2", m_forEachInvoice},
        {"S53", m_duplicateVchNo},
        {"I1", m_printFormat, 0, IntMin, IntMax},
        {"B3", m_designPrintFormat},
    };
}
