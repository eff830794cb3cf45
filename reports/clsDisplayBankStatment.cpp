/*
 * Works out a bank reconciliation from the Trans2 ledger rows, where credits are positive and
 * debits negative. LoadBankStatment starts from the ledger balance, has UnClearedChequeBalance
 * total the deposits and issues still uncleared, and so arrives at the balance the bank itself
 * should show. LoadBankEntry lists the entries behind those totals; both build their SQL from the
 * same fragments, and a change to the conditions of one must be made in the other.
 * UpdateClearingDate writes the ClearDate that these conditions test, so it affects whatever is
 * loaded afterwards. LoadBankStatment takes its bank from m_accountCode, which must be set first.
 */
#include "clsDisplayBankStatment.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <cmath>

using modAccBooksRead::CompanyConnection;

namespace {

const QString kObject = QStringLiteral("clsDisplayBankStatment");

// The vouchers other than sales and purchases in which the bank has a ledger row of the
// period (bound: the bank, the first and the last date).
const QString kBankVouchers = QStringLiteral(
    "Trans2.VchCode IN (SELECT Bank.VchCode FROM Trans2 AS Bank WHERE Bank.MasterCode1 = ? AND Bank.RecType = 1 "
    "AND Bank.VchDate >= ? AND Bank.VchDate <= ? AND Bank.VchType <> 9 AND Bank.VchType <> 2)");
// Not cleared as on a date (bound): no clearing date, or a later one.
const QString kUncleared = QStringLiteral(" AND (Trans2.ClearDate IS NULL OR Trans2.ClearDate > ?)");
// A row's amount into the bank and out of it, for the other accounts' rows and the bank's own.
const QString kCredit = QStringLiteral("CASE WHEN Trans2.Value1 > 0 THEN Trans2.Value1 ELSE 0 END");
// At most one of the two columns is non-zero for a row, and neither is negative: a Value1 of -250
// gives 0 in kCredit and 250 here.
const QString kDebit = QStringLiteral("CASE WHEN Trans2.Value1 < 0 THEN -Trans2.Value1 ELSE 0 END");

// The sign is dropped, so the caller has to add the side: SignedAmount derives it from the
// balance, while the cheque lines of the statement append a fixed mark.
QString Money(double value)
{
    return DataManager().String1().ChangeInThousand(std::fabs(value), 2, false);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

QString clsDisplayBankStatment::SignedAmount(double balance)
{
    const double cents = std::round(balance * 100) / 100;
    if (cents == 0)
        return QStringLiteral("0.00");
    return Money(cents) + (cents < 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

// A voucher that debits the bank 1,000 against two accounts credited with 600 and 400 gives two
// deposits, 600 and 400. The voucher is matched with IN and not by a join, so a second bank row in
// it does not list the other accounts twice. The period is tested on the bank's row, not on the
// row listed.
std::optional<clsDisplayBankStatment::Entries>
clsDisplayBankStatment::LoadBankEntry(qint32 lngBankCode, const QDate& StartingDate, const QDate& EndingDate,
                                      bool bUnclearOnly, const QDate& ClearingDate) const
{
    return modAccBooksRead::RunLoader<Entries>(kObject, "LoadBankEntry", [&](dbConnection& db, Entries& entries) {
        const QString uncleared = bUnclearOnly ? kUncleared : QString();
        // The values must follow the question marks of the statement from left to right: the
        // excluded bank, then the three of kBankVouchers, then the clearing date if asked for, and
        // after that the second SELECT. That makes seven values, or nine with bUnclearOnly.
        QVariantList params{qint32(lngBankCode), qint32(lngBankCode), StartingDate, EndingDate};
        if (bUnclearOnly)
            params << ClearingDate;
        params << qint32(lngBankCode) << StartingDate << EndingDate;
        if (bUnclearOnly)
            params << ClearingDate;
        // Every row is an entry: two equal rows are two amounts, as the statement counts them.
        const QString sql =
            QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Trans2.VchType, Trans2.MasterCode1, "
                           "Master.Name, %1, %2, Trans2.ClearDate, Trans2.ShortNarr "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "WHERE Trans2.RecType = 1 AND Trans2.MasterCode1 <> ? AND %3%4 "
                           "UNION ALL "
                           "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Trans2.VchType, Trans2.CM2, "
                           "Master.Name, %2, %1, Trans2.ClearDate, Trans1.Narration1 "
                           "FROM (Trans2 INNER JOIN Trans1 ON Trans1.VchCode = Trans2.VchCode) "
                           "INNER JOIN Master ON Trans2.CM2 = Master.Code "
                           "WHERE Trans2.RecType = 1 AND Trans2.MasterCode1 = ? AND Trans2.VchDate >= ? "
                           "AND Trans2.VchDate <= ? AND (Trans2.VchType = 9 OR Trans2.VchType = 2)%4 "
                           "ORDER BY 2, 4, 3, 1")
                .arg(kCredit, kDebit, kBankVouchers, uncleared);
        // Columns are read by position, so both SELECT lists and these indexes must change
        // together. The second SELECT swaps %1 and %2 because it reads the bank's own row, which
        // is a debit when money comes in, where the other account's row is a credit. Either way
        // column 6 is the deposit and column 7 the withdrawal.
        modAccBooksRead::ForEach(db, sql, params, [&](const dbRecordset& rs) {
            Entry entry;
            entry.VchCode = qint32(rs.intValue(0));
            entry.VchDate = clsRecordColumn::StoredDate(rs.Value(1));
            entry.VchNumber = rs.textValue(2);
            entry.VchType = qint32(rs.intValue(3));
            entry.AccountCode = qint32(rs.intValue(4));
            entry.AccountName = rs.textValue(5);
            entry.Debit = rs.doubleValue(6);
            entry.Credit = rs.doubleValue(7);
            entry.ClearDate = clsRecordColumn::StoredDate(rs.Value(8));
            entry.Narration = rs.textValue(9);
            entries.push_back(std::move(entry));
        });
    });
}

// Adds up two separate sets of rows, matching the two halves of LoadBankEntry's UNION. With other
// accounts credited 600 and 400 against the bank, and the bank itself debited 250 in a type 9
// voucher, "DEP" gives 1,250.
double clsDisplayBankStatment::UnClearedChequeBalance(const QString& kind, qint32 bank, const QDate& first,
                                                      const QDate& last, const QDate& clearing) const
{
    double total = 0;
    try {
        const auto db = CompanyConnection();
        if (!db)
            return 0;
        // The case of the letters does not matter, and any kind other than "DEP" is totalled as
        // issues.
        const bool deposits = kind.toUpper() == QLatin1String("DEP");
        // What the entry list shows as deposits (or withdrawals), summed the same way.
        total += db->scalar(QStringLiteral("SELECT Sum(%1) FROM Trans2 WHERE Trans2.RecType = 1 "
                                           "AND Trans2.MasterCode1 <> ? AND %2%3")
                                .arg(deposits ? kCredit : kDebit, kBankVouchers, kUncleared),
                            {bank, bank, first, last, clearing})
                     .toDouble();
        total += db->scalar(QStringLiteral("SELECT Sum(%1) FROM Trans2 WHERE Trans2.RecType = 1 "
                                           "AND Trans2.MasterCode1 = ? AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? "
                                           "AND (Trans2.VchType = 9 OR Trans2.VchType = 2)%2")
                                .arg(deposits ? kDebit : kCredit, kUncleared),
                            {bank, first, last, clearing})
                     .toDouble();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("UnClearedChequeBalance"));
    }
    return total;
}

// An invalid date is bound as a null value, so ClearDate becomes NULL and kUncleared counts the
// voucher as open again. A code that matches no row gives false without an error report.
bool clsDisplayBankStatment::UpdateClearingDate(qint32 lngTransCode, const QDate& ClearDate) const
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return false;
        // One statement: every row of the voucher or none.
        return db->execute(QStringLiteral("UPDATE Trans2 SET ClearDate = ? WHERE VchCode = ?"),
                           {ClearDate.isValid() ? QVariant(ClearDate) : QVariant(), lngTransCode}) > 0;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("UpdateClearingDate"));
    }
    return false;
}

clsDisplayBankStatment::Statement clsDisplayBankStatment::LoadBankStatment(const QDate& StartingDate,
                                                                           const QDate& EndingDate) const
{
    Statement lines;
    try {
        const auto db = CompanyConnection();
        if (!db)
            return lines;
        const clsCompany* company = OpenCompany();
        // Without a company the year is taken to begin at StartingDate; earlierDays is then false
        // and just the period itself is searched for cheques.
        const QDate yearFrom = company ? company->FinYearFrom() : StartingDate;
        const QString year = QString::number(yearFrom.year());
        const QDate dayBefore = StartingDate.addDays(-1);
        const bool earlierDays = StartingDate != yearFrom;
        int row = 0;
        // A step of 2 leaves an empty grid row above a heading. With no cheques from earlier years
        // or earlier days the rows are 1 for the ledger balance, 3 and 4 for deposits, 6 and 7 for
        // issues, and 9 for the result.
        const auto add = [&](int step, QString details, QString amount = {}, QString marker = {}, QDate from = {},
                             QDate to = {}) {
            row += step;
            lines.push_back({row, std::move(details), std::move(amount), std::move(marker), from, to});
        };
        // A placeholder can bind a value but not a column name, so the name goes into the SQL
        // text. It must stay a literal of this code, as "D3" and "D4" are below.
        const auto masterAmount = [&](const char* column) {
            return db->scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)),
                              {m_accountCode})
                .toDouble();
        };

        // ledger is kept for the first line, while actual takes up each correction and is shown in
        // the last.
        const double ledger = MasterObject().GetClosingBalance2(1, m_accountCode, EndingDate);
        double actual = ledger;
        add(1, QStringLiteral("Bank Balance as per Ledger as on ") + DateText(EndingDate), SignedAmount(ledger),
            QStringLiteral("LEDGER"));

        // The cheques deposited (added, as the bank has not credited them yet) and those issued
        // (taken off, as it has not paid them): those of earlier years kept in the bank's
        // master, those of the year's days before the period, and those of the period.
        const auto side = [&](const QString& heading, const char* opening, const QString& kind, const char* verb,
                              const QString& mark, double sign) {
            add(2, heading);
            const double earlierYears = masterAmount(opening);
            // This amount is a single stored figure with no vouchers to list, so its line carries
            // a marker and no dates. A year beginning on 1 April 2024 is labelled "till
            // 31-03-2024".
            if (earlierYears > 0) {
                add(1, QStringLiteral("Cheques %1 till 31-03-%2 but not cleared").arg(QLatin1String(verb), year),
                    Money(earlierYears) + mark, QStringLiteral("OPENING"));
                actual += sign * earlierYears;
            }
            const auto period = [&](const QDate& from, const QDate& to, bool always) {
                // EndingDate serves as the clearing date: a cheque deposited on 28 June and
                // cleared on 3 July still counts in a statement to 30 June, but not in one to 31
                // July.
                const double total = UnClearedChequeBalance(kind, m_accountCode, from, to, EndingDate);
                if (!always && total <= 0)
                    return;
                add(1,
                    QStringLiteral("Cheques %1 from %2 to %3 but not cleared")
                        .arg(QLatin1String(verb), DateText(from), DateText(to)),
                    Money(total) + mark, DateText(from), from, to);
                // The sum has no negative parts, so a line skipped above stands for zero and
                // actual loses nothing by it.
                actual += sign * total;
            };
            // With a year from 1 April and a period from 10 June, this covers 1 April to 9 June.
            // The next call starts on 10 June, so the two ranges never share a day.
            if (earlierDays)
                period(yearFrom, dayBefore, false);
            period(StartingDate, EndingDate, true);
        };
        // A bank balance in hand is a debit and therefore negative, which is why "LESS" goes with
        // a sign of +1. A ledger balance of -10,000 with 2,000 of uncleared deposits becomes
        // -8,000; 500 of unpaid issues then takes it to -8,500, shown as "8,500.00 Dr".
        side(QStringLiteral("LESS : "), "D3", QStringLiteral("DEP"), "deposited", QStringLiteral(" Cr"), 1);
        side(QStringLiteral("ADD : "), "D4", QStringLiteral("ISS"), "issued", QStringLiteral(" Dr"), -1);

        add(2, QStringLiteral("Actual Bank Balance as on ") + DateText(EndingDate), SignedAmount(actual));
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadBankStatment"));
    }
    return lines;
}
