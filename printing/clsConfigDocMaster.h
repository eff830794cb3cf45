#pragma once
#include "clsMasterRecord.h"

// A document format's identity: a master of kind 110 whose ParentGrp is the voucher type of
// the documents it prints and whose B2 marks the type's default format. Creating one also
// creates its empty design row (DocFormat); deleting one deletes it.
class clsConfigDocMaster : public clsMasterRecord
{
public:
    static constexpr int DocFormatKind = 110;

    clsConfigDocMaster();

    // The document type: the voucher type number.
    long FormatType() const { return m_formatType; }
    void setFormatType(long v) { m_formatType = v; }
    bool IsDefault() const { return m_isDefault; }
    void setIsDefault(bool v) { m_isDefault = v; }

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    // Names are unique within a document type only; the format window checks them.
    bool NamesUnique() const override { return false; }
    bool WriteKindSideRows(bool inserted) override;
    bool DeleteKindSideRows() override;

private:
    long m_formatType = 0;
    bool m_isDefault = false;
};
