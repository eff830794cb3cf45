#pragma once
#include "modVoucherType.h"

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class dbConnection;

// The open company seen from below: what the hub, formatting, the constants and the voucher
// kinds need of the company object, which sits in a higher layer. The company object is
// handed to the hub (clsDataManager::setCompanyObject) and answers through this; with none
// the hub and its services use the values of a company without settings.
class IOpenCompany
{
public:
    virtual ~IOpenCompany() = default;

    // The company's working date as text ("CurrentDate" remembered at close).
    virtual QString CurrentDateText() const = 0;
    // Forgets the signed-in user, the passwords and the company name, writes the log-out
    // record and sets the operation mode back to 0.
    virtual void ForgetLogin() = 0;
    // The company's name, to say which company a failure concerns ("" while none is open).
    virtual QString CompanyName() const { return QString(); }
    // Puts the working-year menu back to its first item.
    virtual void ResetYearMenu() = 0;
    // Brings the opened database up to the program's version; false when the upgrade failed
    // (it has then said why, and the file is as it was).
    virtual bool UpdateDataBase() { return true; }
    // Whether the general settings ask for the dated copy at close.
    virtual bool AutoBackupEnabled() const = 0;
    // The number of decimals of quantities.
    virtual int QtyDecimalPlace() const = 0;
    // Takes up what another computer or copy of the program saved of the company's settings
    // since this one read them (a feature switched on there), before a window opens: the
    // next window and voucher work with the company's settings as stored.
    virtual void ReadSettingsAsStored() {}
    // The settings that decide which voucher kinds the company uses.
    virtual modGloble::VoucherFeatures VoucherFeatures() const = 0;
    // One field of the company's database: `field` of the first row of `table` where
    // `criterion` ("Code = 22", "Name = 'Sales'") holds; an invalid value when there is none.
    virtual QVariant ReadField(const QString& table, const QString& field, const QString& criterion) const = 0;
    // `field` of the rows of `table` whose whole-number `keyField` is one of `keys`, by key, in
    // one reading where the company can (a row missing, or its field Null: no entry).
    virtual std::map<qint64, QVariant> ReadFields(const QString& table, const QString& keyField, const QString& field,
                                                  const std::vector<qint64>& keys) const
    {
        std::map<qint64, QVariant> values;
        for (const qint64 key : keys)
            if (const QVariant v = ReadField(table, field, keyField + QStringLiteral(" = ") + QString::number(key));
                v.isValid() && !v.isNull())
                values[key] = v;
        return values;
    }
    // What the company's own rows must agree on beyond what any page check sees, read on the
    // connection given: empty when everything agrees, else what does not. It runs on the
    // whole-file check's thread, so it uses that connection and nothing else.
    using BookAgreement = QString (*)(dbConnection& db);
    virtual BookAgreement BookAgreementCheck() const { return nullptr; }
};
