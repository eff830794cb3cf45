#pragma once
#include "clsMasterRecord.h"

#include <memory>
#include <vector>

// One conversion between two units: a Master row of type 16 holding the main unit (CM1), the
// sub unit (CM2) and the factor (D1) by which a quantity in the main unit becomes one in the
// sub unit. It has no name and no audit stamps: Load2 loads by code like Load1, and the
// navigation moves in code order. Nothing refers to a conversion by its code, so a delete is
// refused only for a system conversion.
class clsMasterUnitConversion : public clsMasterRecord
{
public:
    clsMasterUnitConversion();

    long MainUnitCode() const { return m_mainUnitCode; }
    void setMainUnitCode(long value) { m_mainUnitCode = value; }
    // The units' names, looked up by a load; not saved.
    const QString& MainUnitName() const { return m_mainUnitName; }
    void setMainUnitName(const QString& value) { m_mainUnitName = value; }
    long SubUnitCode() const { return m_subUnitCode; }
    void setSubUnitCode(long value) { m_subUnitCode = value; }
    const QString& SubUnitName() const { return m_subUnitName; }
    void setSubUnitName(const QString& value) { m_subUnitName = value; }
    double ConvFactor() const { return m_convFactor; }
    void setConvFactor(double value) { m_convFactor = value; }

    // A conversion has no name: it is found by its code.
    bool Load2() override { return Load1(); }

    // Every conversion in code order, each with Code, both units' codes and names, ConvFactor
    // and System. Empty when no company is open or the reading failed.
    std::vector<std::shared_ptr<clsMasterUnitConversion>> GetState();
    // Whether the two units (by name or alias) are still unlinked: False when a conversion
    // joins them in either direction, and when the question cannot be answered.
    bool ValidUnitConversion(const QString& strMainUnitName, const QString& strSubUnitName);

protected:
    std::vector<clsRecordColumn> KindColumns() override;
    bool KeepsAuditStamps() const override { return false; }
    bool NamesUnique() const override { return false; }
    QString MoveColumn() const override { return QStringLiteral("Code"); }
    void AfterKindLoad() override;

private:
    long m_mainUnitCode = 0;
    QString m_mainUnitName;
    long m_subUnitCode = 0;
    QString m_subUnitName;
    double m_convFactor = 0;
};
