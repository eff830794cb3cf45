/*
 * Produces the rows of two depreciation schedules for the accounts under Fixed Assets, one for
 * income tax and one for WDA. Both public loaders run load, which reads the stored figures from
 * Master, adds the year's ledger totals from GetBalance and raises a row event for each account.
 * The row travels in the object's own members, which the next account overwrites, so a listener
 * must read them during the event. load and GetBalance also share the one SQL builder of
 * DataManager, so each resets it before use.
 */
#include "clsDisplayDepreciation.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <QDate>
#include <QStringList>

namespace {

const QString kObject = QStringLiteral("clsDisplayDepreciation");
// The code path of the default group Fixed Assets.
const QString kFixedAssets = QStringLiteral("000010");

// A stored figure; a Null (an account made before the figures existed) reads as 0.
double Figure(const dbRecordset& rs, int field)
{
    // The test for a negative index comes first, so the recordset is not asked about a column that
    // does not exist.
    return field < 0 || rs.isNull(field) ? 0.0 : rs.doubleValue(field);
}

} // namespace

bool clsDisplayDepreciation::DisplayDepreciationIncomeTax()
{
    return load(true);
}

bool clsDisplayDepreciation::DisplayDepreciationWDA()
{
    return load(false);
}

bool clsDisplayDepreciation::load(bool incomeTax)
{
    // Set before the try block so that the handler at the end can report the failure under the
    // name of the loader that was called.
    const QString procedure = incomeTax ? QStringLiteral("DisplayDepreciationIncomeTax")
                                        : QStringLiteral("DisplayDepreciationWDA");
    try {
        const auto db = modAccBooksRead::CompanyConnection();
        if (db) {
            adoUtils& ado = DataManager().Ado();
            clsSmartSQL& sql = ado.SmartSQL();
            sql.Reset();
            sql.setStatementType(clsSmartSQL::Select);
            sql.AddTable(QStringLiteral("Master"));
            // The order of this list is a contract: the first three columns are fixed, and those
            // added below land in figures[0] onwards, where the loop over the accounts picks them
            // up by index. A new column belongs at the end of its branch, and more than four would
            // need a larger array.
            QStringList fields{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("CodeString")};
            if (incomeTax)
                fields << QStringLiteral("Account_DEPRECIATION_OPENING_BALANCE")
                       << QStringLiteral("Account_DEPRECIATION_FIRST_HALF")
                       << QStringLiteral("Account_DEPRECIATION_SECOND_HALF");
            else
                fields << QStringLiteral("Account_DEPRECIATION_GROSS_BLOCK_AMOUNT")
                       << QStringLiteral("Account_DEPRECIATION_OPENING_BALANCE")
                       << QStringLiteral("Account_DEPRECIATION_RATE") << QStringLiteral("Account_DEPRECIATION_UPTO");
            for (const QString& field : fields)
                sql.AddField(field);
            sql.AddWhereClauseSimple(QStringLiteral("MasterType"), 2);
            // Matching the start of the path also takes in accounts that sit in sub-groups of
            // Fixed Assets.
            sql.AddWhereClauseSimple(QStringLiteral("CodeString"), kFixedAssets, QString(), clsSmartSQL::OpBeginsWith);
            // The text is taken out of the shared builder now, because GetBalance resets that
            // builder for its own query.
            const QString statement = ado.MySQL();

            // The accounts are read first: the balances are read with statements of their own.
            struct Account
            {
                qint32 code;
                QString name;
                double figures[4];
            };
            std::vector<Account> accounts;
            modAccBooksRead::ForEach(*db, statement, {}, [&](const dbRecordset& rs) {
                Account a{qint32(rs.intValue(0)), rs.isNull(1) ? QString() : rs.textValue(1), {0, 0, 0, 0}};
                // Column 3 goes to figures[0]. The income tax list has three figures, so its
                // figures[3] stays 0.
                for (int i = 3; i < int(fields.size()); ++i)
                    a.figures[i - 3] = Figure(rs, i);
                accounts.push_back(std::move(a));
            });

            // Each schedule fills just its own members: the income tax branch leaves m_grossBlock
            // and m_depUpTo alone, the other leaves m_depRate2 and m_additions2. A listener should
            // read those that belong to the event it receives.
            for (const Account& a : accounts) {
                m_name1 = a.name;
                if (incomeTax) {
                    m_openingBalance = a.figures[0];
                    // For income tax the two rate members hold the first-half and second-half
                    // columns; in the other schedule m_depRate1 holds the single rate.
                    m_depRate1 = a.figures[1];
                    m_depRate2 = a.figures[2];
                    // GetBalance catches and reports its own errors and then returns no value, so
                    // one failed total does not stop the remaining accounts.
                    m_additions1 = GetBalance(a.code, QStringLiteral("1"), QStringLiteral("ADD"));
                    m_additions2 = GetBalance(a.code, QStringLiteral("2"), QStringLiteral("ADD"));
                } else {
                    m_grossBlock = a.figures[0];
                    m_openingBalance = a.figures[1];
                    m_depRate1 = a.figures[2];
                    m_depUpTo = a.figures[3];
                    m_additions1 = GetBalance(a.code, QString(), QStringLiteral("ADD"));
                }
                m_removed = GetBalance(a.code, QString(), QStringLiteral("REMOVE"));
                double percent = 0;
                if (m_events.LoadingData)
                    m_events.LoadingData(percent);
                // Chosen by the same flag that decided which members were filled, so event and
                // data match. A handler that is not set is skipped.
                const auto& row = incomeTax ? m_events.DisplayDepreciationIncomeTax : m_events.DisplayDepreciationWDA;
                if (row)
                    row();
            }
        }
        // Raised even when there was no connection and no row was sent, but not after an exception
        // has left the loop.
        if (m_events.Loaded)
            m_events.Loaded();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, procedure);
    }
    return true;
}

std::optional<double> clsDisplayDepreciation::GetBalance(qint32 lngAccountCode, const QString& strHalf,
                                                         const QString& strKind)
{
    try {
        const auto db = modAccBooksRead::CompanyConnection();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return std::nullopt;
        // Every half lies within the working year: a half not named is the whole year, so
        // the postings of other years never count.
        QDate from = company->FinYearFrom();
        // For a year from 1 April 2023 to 31 March 2024, "1" runs to 30 September 2023 and "2"
        // starts on 1 October 2023. The halves meet without a gap or a shared day, so their totals
        // add up to that of the whole year.
        QDate to = company->FinYearTo();
        if (strHalf == QLatin1String("1"))
            to = QDate(from.year(), 9, 30);
        else if (strHalf == QLatin1String("2"))
            from = QDate(from.year(), 10, 1);
        adoUtils& ado = DataManager().Ado();
        clsSmartSQL& sql = ado.SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Select);
        sql.AddTable(QStringLiteral("Trans2"));
        // Debits are stored negative, so additions are the debits with their sign turned: a
        // posting of -5,000 adds 5,000. Any other kind sums the credits, so one of 1,200 counts as
        // 1,200 removed. The two are gross totals and are not set off against each other.
        sql.AddField(strKind == QLatin1String("ADD") ? QStringLiteral("Sum(iif(Value1<0,-Value1,0)) as AMOUNT")
                                                     : QStringLiteral("Sum(iif(Value1>0,Value1,0)) as AMOUNT"));
        sql.AddWhereClauseSimple(QStringLiteral("RecType"), DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER());
        sql.AddWhereClauseSimple(QStringLiteral("MasterCode1"), lngAccountCode);
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), from, QString(), clsSmartSQL::OpGreaterEqual);
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), to, QString(), clsSmartSQL::OpLessEqual);
        const QVariant amount = db->scalar(ado.MySQL());
        // A year without matching postings gives 0.0, which keeps the empty result for a missing
        // company or connection and for a failed query.
        return amount.isValid() ? amount.toDouble() : 0.0;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetBalance"));
    }
    return std::nullopt;
}
