#pragma once
#include <QString>
#include <QVariant>

class clsCompany;
class clsDataManager;
class dbConnection;

// Connects the lower layers' services to the open company: the quantity decimals of the
// hub's number texts, the voucher kinds the company uses, the look-up that fills the
// constants' group code paths and typed entry's settings. Each reads the company's loaded
// settings when asked, so a company opened or a setting saved later is seen at once.
//
// Typed entry's settings and the voucher kinds are process-wide; only one company is wired
// at a time. Remove undoes the installation; a wired company that goes away undoes it itself
// (Forget), on the hub too when that hub is still the program's hub.
class clsCompanyServices
{
public:
    static void Install(clsDataManager& hub, const clsCompany& company);
    static void Remove(clsDataManager& hub);
    // Drops the process-wide parts when they read this company.
    static void Forget(const clsCompany& company);

    // One field of the first row of table meeting criterion, on the connection: the look-up
    // of the constants. Table and field must be plain names, and the criterion one
    // "Column = value" comparison (a number or a quoted text), whose value is bound, never
    // pasted into the statement. No connection, no row or another form gives an empty
    // QVariant; a database failure is thrown.
    static QVariant ReadField(dbConnection* connection, const QString& table, const QString& field,
                              const QString& criterion);
};
