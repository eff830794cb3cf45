#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's general features: currency texts, number and date formats, decimals of
// amounts, the excise and TDS switches, the backup settings, lines per printed page and the
// printing mode (columns S1 to S6, I1, I5, I6, I8, B1, B2, B41, SL11, SL12 of the feature row).
class clsConfigFeature : public clsConfigFeatureRow
{
public:
    clsConfigFeature();

    // Report writers page by it and divide by one less than it.
    static constexpr int MinLinePerPage = 2;

    QString PrintingMode() const { return m_printingMode; }
    void setPrintingMode(const QString& v) { m_printingMode = v; }
    int AutoBackupTime() const { return m_autoBackupTime; }
    void setAutoBackupTime(int v) { m_autoBackupTime = v; }
    QString BusinessType() const { return m_businessType; }
    void setBusinessType(const QString& v) { m_businessType = v; }
    int LinePerPage1() const { return m_linePerPage1; }
    void setLinePerPage1(int v) { m_linePerPage1 = v; }
    int LinePerPage() const { return m_linePerPage; }
    void setLinePerPage(int v) { m_linePerPage = v; }
    bool EnableAutoBackup() const { return m_enableAutoBackup; }
    void setEnableAutoBackup(bool v) { m_enableAutoBackup = v; }
    bool EnableTDS() const { return m_enableTDS; }
    void setEnableTDS(bool v) { m_enableTDS = v; }
    bool EnableExcise() const { return m_enableExcise; }
    void setEnableExcise(bool v) { m_enableExcise = v; }
    // Offered as text; the setter throws a type mismatch (13) for text that is not a whole
    // number, and leaves the value as it was.
    QString CurrencyDecimalPlace() const { return QString::number(m_currencyDecimalPlace); }
    void setCurrencyDecimalPlace(const QString& v);
    QString DateSeperator() const { return m_dateSeperator; }
    void setDateSeperator(const QString& v) { m_dateSeperator = v; }
    QString DateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString& v) { m_dateFormat = v; }
    QString FormatDisplayNumber() const { return m_formatDisplayNumber; }
    void setFormatDisplayNumber(const QString& v) { m_formatDisplayNumber = v; }
    QString CurrencySubString() const { return m_currencySubString; }
    void setCurrencySubString(const QString& v) { m_currencySubString = v; }
    QString CurrencyString() const { return m_currencyString; }
    void setCurrencyString(const QString& v) { m_currencyString = v; }
    QString CurrencySymbol() const { return m_currencySymbol; }
    void setCurrencySymbol(const QString& v) { m_currencySymbol = v; }

protected:
    std::vector<clsRecordColumn> Columns() override;
    QString CheckValues() override;

private:
    QString m_currencySymbol;
    QString m_currencyString;
    QString m_currencySubString;
    QString m_formatDisplayNumber;
    QString m_dateFormat;
    QString m_dateSeperator;
    int m_currencyDecimalPlace = 0;
    bool m_enableExcise = false;
    bool m_enableTDS = false;
    bool m_enableAutoBackup = false;
    int m_linePerPage = 0;
    int m_linePerPage1 = 0;
    QString m_businessType;
    QString m_printingMode;
    int m_autoBackupTime = 0;
};
