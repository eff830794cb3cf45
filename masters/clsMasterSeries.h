#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// A voucher series: a named numbering series inside one voucher type, with the prefix its
// vouchers carry. A Master row of type 21 whose ParentGrp holds the voucher type number
// (VchCode) and whose PrintName holds the prefix (VchPrefix); names are unique within a
// voucher type, letter case and surrounding blanks ignored. A new company has a series "Main"
// for every voucher type from 2 to 40 (codes 552 to 590).
//
// Series are reached by code, never paged through in name order: names repeat across voucher
// types. A delete is refused while a voucher (Trans1.VchSeriesCode) uses the series; rows of
// Trans2 alone do not hold it.
class clsMasterSeries : public clsMasterRecord
{
public:
    clsMasterSeries();

    long VchCode() const { return m_vchCode; }
    void setVchCode(long value) { m_vchCode = value; }
    // The voucher type's name, filled by loads and lists from VchCode; not stored.
    const QString& VchName() const { return m_vchName; }
    void setVchName(const QString& value) { m_vchName = value; }
    const QString& VchPrefix() const { return PrintName(); }
    void setVchPrefix(const QString& value) { setPrintName(value); }

    // Loads the series named Name1 within the voucher type VchCode (not of any type).
    bool Load2() override;

    // The series of the voucher types that have a name, by voucher type and then name, each
    // with Code, Name1, VchCode and VchName; those of the types from 35 up are never listed.
    // Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterSeries>> GetState();

    // Whether no series of the voucher type bears the name (compared trimmed, in upper case);
    // name comes back trimmed and upper-cased. False without a company, and after a failed
    // look-up: a name that could not be checked counts as taken.
    bool ValidSeriesName(QString& name, long vchType);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    QString MoveColumn() const override { return QString(); }
    // The Series Master menu's lists name no master type.
    QString AddWindow() const override { return QStringLiteral("frmMasterSeriesAdd"); }
    // A series name is unique only within its voucher type ("Main" of sales and of purchase);
    // the window checks it there.
    bool NamesUnique() const override { return false; }
    QString KindDependantsRefusal() override;
    void AfterKindLoad() override;

private:
    long m_vchCode = 0;
    QString m_vchName;
};
