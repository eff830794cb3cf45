#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's central excise registration (columns SL1 to SL8, B24 and I4 of the feature
// row): the details printed on invoices, and the special or additional duty reporting.
class clsConfigFeatureExise : public clsConfigFeatureRow
{
public:
    clsConfigFeatureExise();

    int AED_SEDCode() const { return m_aED_SEDCode; }
    void setAED_SEDCode(int v) { m_aED_SEDCode = v; }
    bool EnableAED() const { return m_enableAED; }
    void setEnableAED(bool v) { m_enableAED = v; }
    QString Collectorate() const { return m_collectorate; }
    void setCollectorate(const QString& v) { m_collectorate = v; }
    QString DevisionAddress() const { return m_devisionAddress; }
    void setDevisionAddress(const QString& v) { m_devisionAddress = v; }
    QString Devision() const { return m_devision; }
    void setDevision(const QString& v) { m_devision = v; }
    QString RangeAddress() const { return m_rangeAddress; }
    void setRangeAddress(const QString& v) { m_rangeAddress = v; }
    QString Range() const { return m_range; }
    void setRange(const QString& v) { m_range = v; }
    QString PLANo() const { return m_pLANo; }
    void setPLANo(const QString& v) { m_pLANo = v; }
    QString EccCode() const { return m_eccCode; }
    void setEccCode(const QString& v) { m_eccCode = v; }
    QString ExiseRegNo() const { return m_exiseRegNo; }
    void setExiseRegNo(const QString& v) { m_exiseRegNo = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;

private:
    QString m_exiseRegNo;
    QString m_eccCode;
    QString m_pLANo;
    QString m_range;
    QString m_rangeAddress;
    QString m_devision;
    QString m_devisionAddress;
    QString m_collectorate;
    bool m_enableAED = false;
    int m_aED_SEDCode = 0;
};
