#pragma once
#include "clsDisplayAccBooks.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class dbConnection;

// A ledger and its opening balance over the companies selected for the reports over several
// companies (the hub's SelectedCompanies).
//
// Only companies of the company list are read, each after the user has logged into it (once
// a run; the open company needs no second login); a company that is not listed or that the
// user cannot open is left out and named in one message. A listed company whose database
// cannot be read fails the whole ledger or balance, never a part of it.
//
// In another company the account is the account (MasterType 2) of the same name or alias,
// a group the master of the group's name, and its balances are those of that company's own
// year. The rows gathered are kept by the gathering object alone (nothing is written), so
// users gathering on one company at once never see each other's rows. Each row keeps its
// company's position; the voucher codes stay the companies' own.
class clsLedgerGather
{
public:
    explicit clsLedgerGather(dbConnection& openCompany);
    ~clsLedgerGather();

    // Gathers the ledger of the account (or of the group of the path, code 0); throws when a
    // listed company cannot be read.
    void Gather(qint32 lngAccountCode, const QString& strCodeString, const QDate& StartingDate,
                const QDate& EndingDate, bool bGroupNarration, qint32 eVchType);
    // The rows gathered, merged by date, voucher type, number value, number and company.
    clsDisplayAccBooks::Rows ReadBack();
    // The balance of the master GroupCode of the open company over the companies; throws
    // when a listed company cannot be read.
    double Balance(quint8 RecType, qint32 GroupCode, const QDate& EndingDate, QDate StartingDate);

    // A selected company as another report over several companies reads it: opened, with its
    // short name, its place in the list and its own working year.
    struct Source
    {
        dbConnection* db = nullptr;
        QString shortName;
        QString name; // as the company list names it
        QString yearLabel;
        QDate yearFrom;
        QDate yearTo;
        int position = 0;
        bool isOpenCompany = false;
    };
    // Asks the logins of the selected companies and names those left out, as a gathering does
    // (see clsDisplayAccBooks::AskCompanyLogins).
    void AskLogins() { Readable(); }
    // Hands over each readable selected company in the list's order; throws, naming the
    // company, when a listed company cannot be read.
    void ForEachCompany(const std::function<void(const Source&)>& each);
    // The path there of the open company's master of openPath (found by its type and name);
    // empty when that company has none.
    QString PathIn(const Source& source, const QString& openPath);

private:
    struct Company
    {
        int position = 0;
        QString file;
        QString name;
        bool isOpenCompany = false;
        std::shared_ptr<dbConnection> db;
    };
    // The selected companies that may be read, in the list's order; names the others.
    std::vector<Company> Readable();
    // Opens the company's database (the open company's own connection for it); throws with
    // the company named when it cannot be read.
    void Open(Company& company);
    // The path of the master of the open company's master (its type and name) in a company;
    // empty when it has none there.
    QString PathIn(const Company& company, qint32 masterType, const QString& name, const QString& openPath);


    // A company's ledger to read: its statements and who it is.
    struct Planned;
    // A company's ledger as it is read.
    std::unique_ptr<clsDisplayAccBooks::LedgerReader> Read(const Planned& plan);
    // Gathers the companies' rows in the merged order a date at a time, each company's rows
    // of a date coming together; false (the rows gathered to be dropped) when a company's dates
    // do not come in their order.
    bool Merge(const std::vector<Planned>& plans);
    // Gathers every row of the companies and puts them all in the merged order.
    void SortAll(const std::vector<Planned>& plans);

    dbConnection& m_open;
    clsDisplayAccBooks::Rows m_rows;
};
