#pragma once
#include <QDate>
#include <QString>

// The company settings that typed entry reads on every use: decimals, the amount display
// form, the date order and separator, the pick-list colouring and the financial year.
//
// With a company open (the hub's company object) the settings are read from its loaded
// settings objects at each call; without one the values of a new company stand. A test may
// install an object of its own in their place.
class clsEntrySettings
{
public:
    virtual ~clsEntrySettings() = default;

    // The number of decimals of amounts, handed over as text as the general settings keep it.
    virtual QString CurrencyDecimalPlace() const { return m_currencyDecimalPlace; }
    virtual int QtyDecimalPlace() const { return m_qtyDecimalPlace; }
    // "9,99,999.00" (Indian grouping) or "999,999.00" (grouping in threes).
    virtual QString FormatDisplayNumber() const { return m_formatDisplayNumber; }
    // "DD/MM/YYYY", "MM/DD/YYYY" or "YYYY/MM/DD".
    virtual QString DateFormat() const { return m_dateFormat; }
    virtual void setDateFormat(const QString& v) { m_dateFormat = v; }
    virtual QString DateSeperator() const { return m_dateSeperator; }
    virtual void setDateSeperator(const QString& v) { m_dateSeperator = v; }
    // "Display Color in Master Selection": pick lists mark the rows that begin with the text.
    virtual bool DisplayColMaster() const { return m_displayColMaster; }
    virtual QDate FinYearFrom() const { return m_finYearFrom; }
    virtual QDate FinYearTo() const { return m_finYearTo; }
    // The date of the last voucher as text, or "No Voucher Entered".
    virtual QString LastVoucherDate() const { return m_lastVoucherDate; }
    // The date of the last voucher, read the one way the company reads it; the end of the
    // year when there is none.
    virtual QDate LastVoucherDay() const;

    void setCurrencyDecimalPlace(const QString& v) { m_currencyDecimalPlace = v; }
    void setQtyDecimalPlace(int v) { m_qtyDecimalPlace = v; }
    void setFormatDisplayNumber(const QString& v) { m_formatDisplayNumber = v; }
    void setDisplayColMaster(bool v) { m_displayColMaster = v; }
    void setFinYearFrom(const QDate& v) { m_finYearFrom = v; }
    void setFinYearTo(const QDate& v) { m_finYearTo = v; }
    void setLastVoucherDate(const QString& v) { m_lastVoucherDate = v; }

    // The settings in force: an installed object, else the open company's, else a default
    // one of a new company.
    static clsEntrySettings& Current();
    // The caller keeps ownership; nullptr goes back to the default object.
    static void Install(clsEntrySettings* settings);
    // The default object, for tests and for running without a company.
    static clsEntrySettings& Default();

private:
    QString m_currencyDecimalPlace = QStringLiteral("2");
    int m_qtyDecimalPlace = 2;
    QString m_formatDisplayNumber = QStringLiteral("9,99,999.00");
    QString m_dateFormat = QStringLiteral("DD/MM/YYYY");
    QString m_dateSeperator = QStringLiteral("-");
    bool m_displayColMaster = false;
    QDate m_finYearFrom;
    QDate m_finYearTo;
    QString m_lastVoucherDate = QStringLiteral("No Voucher Entered");
};
