#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// A size (MasterType 51), shade (52) or sole number (53) of footwear stock: one class for the
// three kinds, the kind set by setMasterType1 before anything else. Beyond the name and the
// discontinued switch (B11) each keeps a bar code number (I5, unique within its kind, 0 for
// none); a shade also keeps its manufacturing and expiry months (S1, S2, "mm-yyyy") and its
// maximum retail price (D1). Months belong to shades only: the other kinds store them empty.
//
// Every save writes CM1, the numeric value of the name (NameValue), so that lists order
// sizes 5, 6, 10 numerically. A save is refused when the bar code lies outside the column's
// range or another master of the kind holds it (a new master is checked against all of them).
// A delete is refused while the opening stock by shade and size (Trans22) or a voucher line
// (Trans2) names a shade or size, or an item names the sole number.
class clsShoePropertyMaster : public clsMasterRecord
{
public:
    static constexpr int Size = 51;
    static constexpr int Shade = 52;
    static constexpr int Sole = 53;
    // The largest bar code number the column holds.
    static constexpr long MaxBarCode = 2147483647L;

    clsShoePropertyMaster();

    int MasterType1() const { return MasterType(); }
    void setMasterType1(int value) { setMasterKind(value); }
    long BarCode() const { return m_barCode; }
    void setBarCode(long value) { m_barCode = value; }
    const QString& MfgDate() const { return m_mfgDate; }
    void setMfgDate(const QString& value) { m_mfgDate = value; }
    const QString& ExpDate() const { return m_expDate; }
    void setExpDate(const QString& value) { m_expDate = value; }
    double MRP() const { return m_mrp; }
    void setMRP(double value) { m_mrp = value; }
    bool DiscontinueMaster() const { return m_discontinueMaster; }
    void setDiscontinueMaster(bool value) { m_discontinueMaster = value; }
    // CM1 as last saved or listed.
    long NameValue() const { return m_nameValue; }

    // The masters of the kind in CM1, then name order (empty when no company is open or the
    // reading failed).
    std::vector<std::shared_ptr<clsShoePropertyMaster>> GetState();
    // Whether barCode may be given to master masterCode (0 for a new master) of kind
    // masterType: not 0, and held by no other master of that kind.
    static bool IsValidBarCode(long barCode, long masterCode, int masterType);
    // The number a name starts with: blanks anywhere are skipped, reading stops at the first
    // character that cannot continue a decimal number, no number gives 0; clamped to 32 bits.
    static long NumericValue(const QString& name);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    QString CheckKindValues() override;
    QString KindDependantsRefusal() override;

private:
    long m_barCode = 0;
    long m_nameValue = 0;
    QString m_mfgDate;
    QString m_expDate;
    double m_mrp = 0;
    bool m_discontinueMaster = false;
};
