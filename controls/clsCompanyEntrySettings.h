#pragma once
#include "clsEntrySettings.h"

// Typed entry's settings read from the hub's company object at each call: decimals, number and date
// formats from the general and inventory features, the pick-list colouring from the voucher
// entry features, the financial year and the last voucher date from the company itself. The
// settings windows replace the feature objects whole, so none of them is kept here. A
// feature object that is missing falls back to the value of a new company.
class clsCompanyEntrySettings : public clsEntrySettings
{
public:
    QString CurrencyDecimalPlace() const override;
    int QtyDecimalPlace() const override;
    QString FormatDisplayNumber() const override;
    QString DateFormat() const override;
    // Typed entry fills an empty format or separator in; it goes into the loaded general
    // features (not into the database), as a value the company would have had.
    void setDateFormat(const QString& v) override;
    QString DateSeperator() const override;
    void setDateSeperator(const QString& v) override;
    bool DisplayColMaster() const override;
    QDate FinYearFrom() const override;
    QDate FinYearTo() const override;
    QString LastVoucherDate() const override;
    QDate LastVoucherDay() const override;
};
