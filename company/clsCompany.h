#pragma once
#include "IOpenCompany.h"
#include "clsDataManager.h"
#include "clsFinYearMenu.h"
#include "clsStoredChanges.h"
#include "clsUserMaster.h"
#include "impMaster.h"
#include "modRecordEvents.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class clsDataManager;
class dbConnection;
class clsConfigFeature;
class clsConfigFeatureAccount;
class clsConfigFeatureInvoice;
class clsConfigFeatureInventory;
class clsConfigFeatureSalesTax;
class clsConfigFeatureExise;
class clsConfigFeatureVoucherEntry;
class clsConfigInvLabel;

// The open company: its record (COMPANY_MASTER), the working financial year with its dates and
// data-freeze date, the working date, the logged-in user and one loaded object of each
// feature-settings class. One object serves the whole run; Load1 fills it for each company
// opened.
//
// The company record is read and written through the record interface (Record()), whose
// Load1 only reads the record; the company's own Load1 is the whole opening.
//
// Handed to the hub, it is the open company the engine sees from below (IOpenCompany). The
// settings windows read its settings objects and put the ones they saved in their place; on
// the notice that settings were saved it rebuilds the main window's feature menus.
class clsCompany : public QObject, public IOpenCompany
{
    Q_OBJECT
public:
    // The company's address lines, telephone, fax, e-mail and income-tax PAN.
    struct CompanyAddress
    {
        QString Address1;
        QString Address2;
        QString Address3;
        QString Address4;
        QString Telephone;
        QString Fax;
        QString Email;
        QString ITPAN;
    };


    static constexpr const char* NoVoucherEntered = "No Voucher Entered";

    clsCompany();
    ~clsCompany() override;

    // ---- the open company seen from below (the hub's part of closing a company, the
    // quantity decimals, the voucher kinds, the constants' look-ups) -------------------------
    QString CurrentDateText() const override;
    // The closing of the company: the logout time, then the user's name and password, the
    // administrator password and the company name are forgotten; OperationMode 0.
    void ForgetLogin() override;
    void ResetYearMenu() override;
    QString CompanyName() const override;
    // Adds what an older company file lacks (the report indexes).
    bool UpdateDataBase() override;
    bool AutoBackupEnabled() const override;
    int QtyDecimalPlace() const override;
    modGloble::VoucherFeatures VoucherFeatures() const override;
    // The settings records read again, each a new object in its place, when the rows of the
    // settings tables differ from what this object read or saved; the menus that follow the
    // settings are built again.
    void ReadSettingsAsStored() override;
    QVariant ReadField(const QString& table, const QString& field, const QString& criterion) const override;
    std::map<qint64, QVariant> ReadFields(const QString& table, const QString& keyField, const QString& field,
                                          const std::vector<qint64>& keys) const override;
    BookAgreement BookAgreementCheck() const override;
    // The look-up on a given connection: only a plain table and field name and a criterion of
    // the form "Column = 22" or "Column = 'text'" are read (the value bound); any other form
    // reads nothing.
    static QVariant ReadField(dbConnection* connection, const QString& table, const QString& field,
                              const QString& criterion);

    // ---- the record and the opening --------------------------------------------------
    int OperationMode() const;
    void setOperationMode(int value);
    clsUserMaster& UserMaster() { return m_userMaster; }
    const clsUserMaster& UserMaster() const { return m_userMaster; }

    std::shared_ptr<clsConfigInvLabel> ConfigInvLabel() const { return m_configInvLabel; }
    void setConfigInvLabel(std::shared_ptr<clsConfigInvLabel> value) { m_configInvLabel = std::move(value); }
    std::shared_ptr<clsConfigFeatureVoucherEntry> ConfigVoucherEntry() const { return m_configVoucherEntry; }
    void setConfigVoucherEntry(std::shared_ptr<clsConfigFeatureVoucherEntry> value)
    {
        m_configVoucherEntry = std::move(value);
    }
    std::shared_ptr<clsConfigFeatureExise> ConfigExcise() const { return m_configExcise; }
    void setConfigExcise(std::shared_ptr<clsConfigFeatureExise> value) { m_configExcise = std::move(value); }
    std::shared_ptr<clsConfigFeatureSalesTax> ConfigSalesTax() const { return m_configSalesTax; }
    void setConfigSalesTax(std::shared_ptr<clsConfigFeatureSalesTax> value) { m_configSalesTax = std::move(value); }
    std::shared_ptr<clsConfigFeatureInventory> ConfigInventory() const { return m_configInventory; }
    void setConfigInventory(std::shared_ptr<clsConfigFeatureInventory> value)
    {
        m_configInventory = std::move(value);
    }
    std::shared_ptr<clsConfigFeatureAccount> ConfigAccount() const { return m_configAccount; }
    void setConfigAccount(std::shared_ptr<clsConfigFeatureAccount> value) { m_configAccount = std::move(value); }
    std::shared_ptr<clsConfigFeature> ConfigGenral() const { return m_configGenral; }
    void setConfigGenral(std::shared_ptr<clsConfigFeature> value) { m_configGenral = std::move(value); }
    // The advanced invoice options as last loaded or saved; entry windows load their own copy
    // when they open, so a change reaches the windows opened after it.
    std::shared_ptr<clsConfigFeatureInvoice> ConfigInvoice() const { return m_configInvoice; }
    void setConfigInvoice(std::shared_ptr<clsConfigFeatureInvoice> value) { m_configInvoice = std::move(value); }

    // Vouchers dated before it may not be changed, once a freeze date is set for the working
    // year (one dated on it may); without one it is the year's first day and nothing is frozen.
    QDate DataFreezeDate() const { return m_dataFreezeDate; }
    void setDataFreezeDate(const QDate& value) { m_dataFreezeDate = value; }
    // Whether the working year has a data-freeze date of its own.
    bool HasDataFreezeDate() const { return m_hasDataFreezeDate; }
    // Whether a voucher of this date lies in the frozen period.
    bool IsFrozen(const QDate& voucherDate) const;

    // The stored form of the super user's login password, read at login; empty otherwise.
    const QString& AdminPassword() const { return m_adminPassword; }
    void setAdminPassword(const QString& value) { m_adminPassword = value; }
    long SessionID() const { return m_sessionID; }
    void setSessionID(long value) { m_sessionID = value; }
    // The year code of the working year as text ("2006"), without surrounding blanks.
    QString CurrentYear() const { return m_currentYear.trimmed(); }
    void setCurrentYear(const QString& value) { m_currentYear = value; }
    // The latest voucher's date of the working year, the one reading every window and report
    // uses: the year's last day when it has none (or the remembered text reads as no date).
    // It is the company's, as every computer and copy of the program has saved it: a voucher
    // saved elsewhere, later than what this one holds, is read as it asks (see
    // clsStoredChanges), not only what this computer read at opening or saved since.
    QDate LastVoucherDay() const;
    // The same as text in its one stored form, "dd/mm/yyyy".
    QString LastVoucherDate() const;
    // The day a report that opens at the last voucher date opens at (an as-on date, a ledger's
    // or a summary's end): the company's latest voucher (LastVoucherDay), the same whichever
    // computer opens the report. The reports of a day or a month (the day book, the registers,
    // the transaction summary, the VAT quarter) open at the working date instead (WorkingDay).
    QDate ReportDay() const { return LastVoucherDay(); }
    // The first day of the report day's month, where a report of that month starts.
    QDate ReportMonthStart() const;
    // The working date (CurrentDate) as a date: this computer's own, the day its clerk works
    // on; invalid before a company is opened.
    QDate WorkingDay() const;
    // The first day of the working date's month, where a register of the month starts.
    QDate WorkingMonthStart() const;
    // Remembers a text as the latest voucher's date: a date in any form the program or an
    // older file wrote ("dd/mm/yyyy", "dd-mm-yyyy", "yyyy-mm-dd") is kept in the stored form;
    // any other text ("No Voucher Entered") as it is.
    void setLastVoucherDate(const QString& value);
    // A saved voucher's date becomes the latest one when it is later (or none is remembered),
    // in memory and in the remembered values of the database.
    void NoteVoucherDate(const QDate& date);
    // The latest voucher's date as remembered, or "No Voucher Entered" (empty before a load).
    const QString& LastVoucherDateText() const;
    // The one reading of a remembered last voucher date, whatever form it was stored in;
    // invalid when the text is no date.
    static QDate ReadLastVoucherDate(const QString& text);
    // The one stored form of the last voucher date.
    static QString LastVoucherDateForm(const QDate& date);
    // The first day (1 April) of the financial year that holds the date: 01-01-2027 is in
    // the year from 01-04-2026.
    static QDate FinancialYearStart(const QDate& date);
    // The working date (dd-mm-yyyy), the default date of new vouchers.
    const QString& CurrentDate() const { return m_currentDate; }
    void setCurrentDate(const QString& value) { m_currentDate = value; }
    CompanyAddress& Address() { return m_address; }
    const CompanyAddress& Address() const { return m_address; }
    const QString& CompanyShortName() const { return m_companyShortName; }
    void setCompanyShortName(const QString& value) { m_companyShortName = value; }
    QDate BooksCommingsFrom() const { return m_booksCommingsFrom; }
    void setBooksCommingsFrom(const QDate& value) { m_booksCommingsFrom = value; }
    QDate FinYearTo() const { return m_finYearTo; }
    void setFinYearTo(const QDate& value) { m_finYearTo = value; }
    QDate FinYearFrom() const { return m_finYearFrom; }
    void setFinYearFrom(const QDate& value) { m_finYearFrom = value; }
    const QString& PrintName() const { return m_printName; }
    void setPrintName(const QString& value) { m_printName = value; }
    const QString& AliasName() const { return m_aliasName; }
    void setAliasName(const QString& value) { m_aliasName = value; }
    const QString& Name1() const { return m_name; }
    void setName1(const QString& value) { m_name = value; }
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }

    // The record events of the company record (the new and modify company window).
    RecordEvents& Events();
    // The company record through the record interface: Load1 reads it, Save writes it,
    // Load2 and Delete do nothing.
    impMaster& Record();

    // Opening: the record, the working year and its dates, the data-freeze date, the
    // settings, the default bar-code formats and (unless modifying) the year menu. A failure
    // passes to the caller.
    bool Load1();

    // The company name stored in the database of a company folder, or empty text. Read on a
    // connection of its own: the open company stays connected.
    QString GetCompanyName(const QString& strDataPath);
    QString GetCompanyName1(const QString& strDataPath);

    // ---- the clerk's own -----------------------------------------------------------------
    // The voucher type the clerk saved last of a window's kind ("LastVoucher" of the account
    // vouchers, "LastInvoice" of the invoices), which a new voucher of no type named starts on:
    // the clerk's own, the user logged in at this computer (what the same user saved at another
    // computer, or another user here, is theirs); before the clerk saved any, the one an older
    // file remembers for the company; empty for none.
    QString LastTypeSaved(const QString& kind) const;
    // What the save of a voucher of the type remembers for the clerk, written in the save's
    // transaction; with no company object open the company's one value, as an older file keeps
    // it.
    static clsDataManager::EntryConfigValue RememberTypeSaved(const QString& kind, int type);

    // ---- financial years -------------------------------------------------------------
    bool ChangeFinYearTo(long lngChangeYear);
    bool CreateNewFinYear(long lngChangeYear);
    // Stores the working year's data-freeze date; True when it was written.
    bool SaveDataFreezeDate(const QDate& date);
    const clsFinYearMenu& FinYearMenu() const { return m_yearMenu; }

    // ---- users and login ----------------------------------------------------------------
    // Whether the open company has any user (a company without one cannot be opened). A user
    // table that cannot be read is damage, never "no users": the failure is thrown.
    bool HasUsers();
    // Whether one of the users is stored as the super user (a file whose users are all
    // operators has none, and nobody may then set up users or company-wide settings).
    bool HasSuperUser();
    // The user logged in becomes the super user of a company that has none. False when the
    // company has one, nobody is logged in, or the write failed.
    bool MakeLoggedInUserSuperUser();
    // Checks a typed name (exactly) and password against the users; a match becomes the
    // logged-in user. A company without users accepts nobody. A user table that cannot be
    // read throws its failure (the login window reports it).
    bool EnterUserLogin(const QString& strUserName, const QString& strPassword);
    // Writes the company's first user, the super user; refused when users exist already.
    bool CreateNewUser(const QString& strUserName, const QString& strPassword);
    // Renames the logged-in user (its row, by code) and sets its login password. Refused when
    // the new name is blank or another user has it (without regard to case).
    bool UpdateUser(const QString& strOldUserName, const QString& strNewUserName, const QString& strPassword);
    // "LOGIN" writes the login row, "LOGOUT" its logout time (any letter case).
    bool UpdateUserLogIn(const QString& strFlag);

    enum PasswordKind { ModifyPasswordKind = 1, DeletePasswordKind = 2, LoginPasswordKind = 3 };
    // The logged-in user's modify password, asked when the user has one.

    // Whether typed text is the logged-in user's modify, delete or login password. Empty text
    // never matches.
    bool VerifyUserPassword(const QString& strTyped, PasswordKind kind) const;
    // Whether typed text is the login password of the connected company's super user (read
    // afresh). Empty text, or a company without a super user or without its password, never
    // matches.
    bool VerifySuperUserPassword(const QString& strTyped);
    // The stored login password of the connected company's super user ("" when none).
    QString SuperUserStoredPassword();

private:
    // The open company's connection for reading its users; throws when there is none.
    dbConnection& UsersConnection();
    // The number of rows of USER_MASTER; throws when the table cannot be read.
    qint64 UserCount();

public:
    // What the vouchers of a working year give: its last voucher's date and the working date,
    // as this object holds them, and the remembered values that change with them.
    struct VoucherDates
    {
        QString lastVoucherDate;
        QString currentDate;
        QString storedLast;
        QString storedCurrent; // null: the remembered date stays
        std::vector<clsDataManager::EntryConfigValue> Remembered() const;
    };

signals:
    // The year menu's items changed (opening, a new year, a change of year, closing).
    void FinYearMenuChanged();
    // The working year changed: the main window shows its period, date and caption again.
    void WorkingYearChanged();

private:
    class CompanyRecord;

    bool CrateFinYearDetail(long yearCode, const QDate& from, const QDate& to);
    // Adds the year's row on db, throwing what fails; false when the year has one already.
    static bool AddFinYear(dbConnection& db, long yearCode, const QDate& from, const QDate& to);
    // Makes the year the working year of this object, once it is remembered: its dates, the
    // vouchers' dates, its freeze date and the year menu.
    void UseWorkingYear(long year, const QDate& from, const QDate& to, const VoucherDates& dates);
    // The dates the vouchers of a year give, and the working date kept or moved into the year.
    VoucherDates ReadVoucherDates(const QDate& from, const QDate& to);
    void UseVoucherDates(const VoucherDates& dates);
    void CreateFinYearMenu();
    void RefreshVoucherDates();
    // The vouchers saved elsewhere since the dates were last read: a later one becomes the
    // latest voucher's date held here.
    void CatchUpLastVoucherDate() const;
    void ReadDataFreezeDate();
    void EnsureBarCodeFormats();
    // The rows of the settings tables as stored, each by its key ("Config 5 0", "Config1
    // InvLabel") as one text to compare; empty when they cannot be read.
    std::map<QByteArray, QByteArray> StoredSettings() const;
    // The settings as this object read or saved them last.
    void NoteSettingsRead();

    std::unique_ptr<CompanyRecord> m_record;
    clsFinYearMenu m_yearMenu;

    clsUserMaster m_userMaster;
    std::shared_ptr<clsConfigInvLabel> m_configInvLabel;
    std::shared_ptr<clsConfigFeatureVoucherEntry> m_configVoucherEntry;
    std::shared_ptr<clsConfigFeatureExise> m_configExcise;
    std::shared_ptr<clsConfigFeatureSalesTax> m_configSalesTax;
    std::shared_ptr<clsConfigFeatureInventory> m_configInventory;
    std::shared_ptr<clsConfigFeatureAccount> m_configAccount;
    std::shared_ptr<clsConfigFeature> m_configGenral;
    std::shared_ptr<clsConfigFeatureInvoice> m_configInvoice;
    QDate m_dataFreezeDate;
    bool m_hasDataFreezeDate = false;
    QString m_adminPassword;
    long m_sessionID = 0;
    QString m_currentYear;
    mutable QString m_lastVoucherDate;
    mutable clsStoredChanges m_voucherDatesRead;
    clsStoredChanges m_settingsRead;
    std::map<QByteArray, QByteArray> m_storedSettings;
    // The key of the remembered values that are the clerk's own: the user logged in at this
    // computer ("" with nobody logged in).
    QString ClerkKey() const;
    QString m_currentDate;
    CompanyAddress m_address;
    QString m_companyShortName;
    QDate m_booksCommingsFrom;
    QDate m_finYearTo;
    QDate m_finYearFrom;
    QString m_printName;
    QString m_aliasName;
    QString m_name;
    long m_code = 0;
};

// The company object the hub holds, or null when it holds none.
clsCompany* OpenCompany();
// The company object the hub holds; a dvError when it holds none (windows reach it only
// while a company is open or being made).
clsCompany& CompanyObject();
