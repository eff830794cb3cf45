#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// A document format's identity: a master of kind 110 whose ParentGrp is the voucher type of
// the documents it prints and whose B2 marks the type's default format. Creating one also
// creates its empty design row (DocFormat) in the same transaction; deleting one deletes it.
//
// Names are unique within a document type (letter case and surrounding blanks ignored), and a
// type has at most one default format: both are checked again inside the save's transaction,
// so two copies saving at once cannot leave two defaults or two formats of one name. Loading
// by name and paging (GetFirst .. GetPrevious) stay within the document type FormatType, in
// name order.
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

    // Loads the format named Name1 within the document type FormatType.
    bool Load2() override;
    bool GetFirst() override;
    bool GetLast() override;
    bool GetNext() override;
    bool GetPrevious() override;

    // The formats of a document type in name order, each with Code, Name1 and IsDefault.
    // Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsConfigDocMaster>> GetState(long formatType);
    // The code of a format of the type that bears the name (trimmed, case ignored); 0 for
    // none and for an empty name.
    long ValidMasterName(long formatType, const QString& name);
    // The code of the type's default format; 0 when it has none.
    static long ValidDefaultName(long formatType);

    // The messages of the two refusals.
    static QString NameTakenText();
    static QString SecondDefaultText();

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    // Names are unique within a document type only: checked here and by the format window.
    bool NamesUnique() const override { return false; }
    QString CheckKindValues() override;
    bool WriteKindSideRows(bool inserted) override;
    bool DeleteKindSideRows() override;

private:
    enum class Step { First, Last, Next, Previous };
    bool MoveTo(Step step);

    long m_formatType = 0;
    bool m_isDefault = false;
};
