#pragma once
#include "clsRecord.h"

// A row of print settings in table PrintConfig, keyed by MasterCode (what the row is: 1 a
// voucher document, 11 an invoice document, 1001 and 1002 the printing controls) and
// MasterType (the voucher type, 0 for the controls). A row that is missing loads as the
// record's defaults; the first save inserts it and every later save updates it.
class clsConfigPrintRow : public clsRecord
{
public:
    long ConfigCode() const { return m_configCode; }
    void setConfigCode(long v) { m_configCode = v; }
    long VchType() const { return m_vchType; }
    void setVchType(long v) { m_vchType = v; }

protected:
    clsConfigPrintRow(const char* objectName, long configCode, long vchType = 0);

    std::vector<clsRecordColumn> KeyColumns() override;

private:
    long m_configCode;
    long m_vchType;
};
