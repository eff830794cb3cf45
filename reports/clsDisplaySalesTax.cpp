/*
 * Reads sales and purchase figures by transaction type, the vouchers behind statutory forms, and
 * the break-downs of one type by tax kind and by rate. The loaders open the company connection,
 * run parameterised SQL and turn records into rows; an exception is reported and gives nullopt.
 * Amounts are stored with a ledger sign, so the loaders choose a sign or take an absolute value to
 * show ordinary sales and purchases as positive. The two break-down loaders also leave results in
 * m_amount and m_amount1 of the object they are called on, so a caller must read those before
 * starting another break-down on it.
 */
#include "clsDisplaySalesTax.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <QHash>
#include <cmath>

using namespace modAccBooksRead;

namespace {

const QString kSalesTaxObject = QStringLiteral("clsDisplaySalesTax");
constexpr long kOverflow = 6;

clsConstants& TaxConstants()
{
    return DataManager().Constants();
}

// The voucher type and the ledger side an option breaks down: the voucher type, whether the
// type is a purchase, and the sign of the deduction rows (credits above 0, debits below).
struct TaxDetailOption
{
    // DetailOption fills these fields by position, so changing their order changes the meaning of
    // its return lines.
    int vchType = 0;
    bool purchase = false;
    bool credits = false;
    // The line amounts as positive sales or purchases.
    bool negateAmount = false;
};

// Turns the option text into the settings both break-downs use. "SALES_RET", for instance, gives
// voucher type 3, the sales accounts, postings above 0 and unchanged line amounts. The comparison
// is exact, including case, and any other text throws; the loaders call this inside their try, so
// an unknown option ends as a reported failure with nullopt.
TaxDetailOption DetailOption(const QString& options)
{
    if (options == QLatin1String("SALES"))
        return {9, false, false, true};
    if (options == QLatin1String("SALES_RET"))
        return {3, false, true, false};
    if (options == QLatin1String("PURCH"))
        return {2, true, true, false};
    if (options == QLatin1String("PURCH_RET"))
        return {10, true, false, true};
    throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Unknown break-down ") + options, kSalesTaxObject);
}

// Gives a LIKE pattern for the code path: the group's own path followed by the wildcard, so
// accounts at any depth below the group match. It is bound as a parameter and not pasted into the
// SQL.
QString GroupPrefix(bool purchase)
{
    return (purchase ? TaxConstants().GROUP_STRING_PURCHASE() : TaxConstants().GROUP_STRING_SALES()) +
           QLatin1Char('%');
}

} // namespace

// Both ends of the range are accepted: 0 and 255 pass, while -1 and 256 throw before m_vchType is
// touched, so a refused value leaves the old one in place.
void clsDisplaySalesTax::setVchType(qint16 value)
{
    // The type is kept in a byte: a number beyond it is refused, never wrapped.
    if (value < 0 || value > 255)
        throw dvError(kOverflow, QStringLiteral("Overflow"), kSalesTaxObject + QStringLiteral(".VchType"));
    m_vchType = value;
}

// ---- monthly type summaries ------------------------------------------------------------------

std::optional<clsDisplaySalesTax::Rows> clsDisplaySalesTax::LoadMonthlySalesTypeSummary()
{
    // The second argument is the name under which a failure is reported, so it has to follow the
    // public method's name.
    return LoadMonthlyTypeSummary(false, "LoadMonthlySalesTypeSummary");
}

std::optional<clsDisplaySalesTax::Rows> clsDisplaySalesTax::LoadMonthlyPurchaseTypeSummary()
{
    return LoadMonthlyTypeSummary(true, "LoadMonthlyPurchaseTypeSummary");
}

// The purchase flag has to switch the voucher types, the account group and the sign together.
// Purchases are debits, stored below 0, so their sum is turned round: a purchase posting of -500
// and a return of 80 in one month give 420. For sales the stored sign already fits.
std::optional<clsDisplaySalesTax::Rows> clsDisplaySalesTax::LoadMonthlyTypeSummary(bool purchase,
                                                                                   const char* procedure)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        // Without a connection the result is an empty list; nullopt comes only from the exception
        // path.
        if (!db)
            return rows;
        // The period is the company's whole financial year, which is why grouping by month number
        // alone is enough. The bound values below must stay in the order of the question marks:
        // two voucher types, two dates, the record type and the account pattern.
        const clsCompany& company = CompanyObject();
        // The year's vouchers of the two types, each voucher's ledger lines read by voucher (a
        // covering index), their accounts by code: one pass, grouped by the header's type code
        // (two types of one name stay apart).
        ForEach(*db,
                QStringLiteral("SELECT Trans1.CM1, Max(TransType.Name), Month(Trans1.VchDate) AS sMONTH, "
                               "Sum(%1Trans2.Value1) FROM ((Trans1 INNER JOIN Trans2 ON Trans2.VchCode = Trans1.VchCode) "
                               "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                               "INNER JOIN Master AS TransType ON Trans1.CM1 = TransType.Code "
                               "WHERE (Trans1.VchType = ? OR Trans1.VchType = ?) AND Trans1.VchDate >= ? "
                               "AND Trans1.VchDate <= ? AND Trans2.RecType = ? AND Master.CodeString LIKE ? "
                               "GROUP BY Trans1.CM1, Month(Trans1.VchDate) ORDER BY Trans1.CM1, sMONTH")
                    .arg(purchase ? QStringLiteral("-") : QString()),
                {purchase ? 2 : 9, purchase ? 10 : 3, company.FinYearFrom(), company.FinYearTo(),
                 TaxConstants().REC_TYPE_ACCOUNT_LEDGER(), GroupPrefix(purchase)},
                [&rows](const dbRecordset& rs) {
                    // A row exists only for a type and month that had postings, so a caller must
                    // not count on twelve rows per type. Months sort by number, which puts January
                    // before April even in a year that starts in April.
                    clsDisplaySalesTax row;
                    row.m_code = qint32(rs.intValue(0));
                    row.m_transType = rs.textValue(1);
                    row.m_month = qint16(rs.intValue(2));
                    row.m_amount = rs.doubleValue(3);
                    rows.push_back(std::move(row));
                });
        return rows;
    } catch (...) {
        ReportLoaderError(kSalesTaxObject, procedure);
    }
    return std::nullopt;
}

// ---- tax summary -----------------------------------------------------------------------------

std::optional<clsDisplaySalesTax::Rows> clsDisplaySalesTax::LoadTaxSummary(const QString& sType,
                                                                           const QDate& StartingDate,
                                                                           const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // Only these two exact texts restrict the voucher types; any other text adds no such
        // condition.
        const bool sale = sType == QLatin1String("Sale");
        const bool purchase = sType == QLatin1String("Purc");
        // Each voucher of the period once (by its type and date), its ledger lines by voucher
        // through a covering index and their accounts by code; the amount and the tax summed
        // per type and voucher type in the same pass.
        QString types;
        // Parameters are matched by position. The two patterns come first because their question
        // marks stand in the select list, ahead of the WHERE clause; the first picks the sales or
        // purchase accounts, the second the duty and tax accounts.
        QVariantList params{GroupPrefix(!sale), TaxConstants().GROUP_STRING_DUTY_AND_TAXES() + QLatin1Char('%')};
        if (sale || purchase) {
            // The fragment ends in AND because it is placed directly before the date condition;
            // left empty, it still gives a valid WHERE clause. Its two question marks and the two
            // values appended next must be added or left out together.
            types = QStringLiteral("(Trans1.VchType = ? OR Trans1.VchType = ?) AND ");
            params << (sale ? 9 : 2) << (sale ? 3 : 10);
        }
        params << StartingDate << EndingDate << TaxConstants().REC_TYPE_ACCOUNT_LEDGER();
        // Purchase debits are stored below 0 and are turned round: -1000 with tax of -50 reads as
        // 1000 and 50. A purchase return has its own row, as the grouping includes the voucher
        // type, and its credit of 200 reads as -200.
        const double sign = sale ? 1 : -1;
        ForEach(*db,
                QStringLiteral("SELECT Trans1.CM1, Max(TransType.Name) AS TypeName, Trans1.VchType, "
                               "Sum(CASE WHEN Master.CodeString LIKE ? THEN Trans2.Value1 ELSE 0 END), "
                               "Sum(CASE WHEN Master.CodeString LIKE ? THEN Trans2.Value1 ELSE 0 END) "
                               "FROM ((Trans1 INNER JOIN Trans2 ON Trans2.VchCode = Trans1.VchCode) "
                               "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                               "INNER JOIN Master AS TransType ON Trans1.CM1 = TransType.Code "
                               "WHERE %1Trans1.VchDate >= ? AND Trans1.VchDate <= ? AND Trans2.RecType = ? "
                               "GROUP BY Trans1.CM1, Trans1.VchType ORDER BY Max(TransType.Name), Trans1.CM1, "
                               "Trans1.VchType")
                    .arg(types),
                params, [&rows, sign](const dbRecordset& rs) {
                    clsDisplaySalesTax row;
                    row.m_code = qint32(rs.intValue(0));
                    row.m_transType = rs.textValue(1);
                    // In this summary m_month carries the voucher type, the third selected column,
                    // and not a month. Code that reads these rows has to know which loader made
                    // them.
                    row.m_month = qint16(rs.intValue(2));
                    row.m_amount = sign * rs.doubleValue(3);
                    // The tax takes the same sign as the amount, so the two can be compared or
                    // added within a row.
                    row.m_amount1 = sign * rs.doubleValue(4);
                    rows.push_back(std::move(row));
                });
        return rows;
    } catch (...) {
        ReportLoaderError(kSalesTaxObject, "LoadTaxSummary");
    }
    return std::nullopt;
}

// ---- statutory forms -------------------------------------------------------------------------

std::optional<clsDisplaySalesTax::Rows> clsDisplaySalesTax::LoadFormReports(const QString& FormType,
                                                                            qint32 lngAccountCode,
                                                                            qint32 lngFormCode,
                                                                            const QDate& StartingDate,
                                                                            const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // "ISS" and "REC" choose the pending issued or received forms. Any other text lists the
        // period's vouchers without form conditions, form names or amounts.
        const bool issued = FormType == QLatin1String("ISS");
        const bool received = FormType == QLatin1String("REC");
        const bool forms = issued || received;
        // This falls back to CM3 when neither form type is chosen, but the column is then not
        // used: the conditions and the join both test forms first.
        const QString formColumn = issued ? QStringLiteral("Trans1.CM2") : QStringLiteral("Trans1.CM3");
        QString conditions;
        QVariantList params;
        // The conditions and the parameter list grow side by side. A fragment with a question mark
        // must append its value in the same branch, or all later values shift to the wrong mark.
        if (forms) {
            conditions += issued ? QStringLiteral("Trans1.FormIssStatus = 0 AND ")
                                 : QStringLiteral("Trans1.FormRecStatus = 0 AND ");
            if (lngFormCode != 0) {
                conditions += formColumn + QStringLiteral(" = ? AND ");
                params << lngFormCode;
            } else {
                // Form code 0 means any form, yet the voucher must still name one, so those with 0
                // in the form column are left out.
                conditions += formColumn + QStringLiteral(" <> 0 AND ");
            }
        }
        // Account code 0 keeps the vouchers of all accounts.
        if (lngAccountCode != 0) {
            conditions += QStringLiteral("Trans1.MasterCode1 = ? AND ");
            params << lngAccountCode;
        }
        // The dates go in last because their question marks follow the optional conditions in the
        // statement. The left joins there keep a voucher that has no billing details or no form
        // name, while the inner join requires its party's master.
        params << StartingDate << EndingDate;
        // The party, the billing party of a cash bill and the form's name in the same read.
        const QString sql =
            QStringLiteral("SELECT Trans1.VchCode, Trans1.VchType, Trans1.VchNo, Trans1.VchDate, Master.CodeString, "
                           "Master.Name, BillingDet.PartyName, %1, FormMaster.Name "
                           "FROM ((Trans1 INNER JOIN Master ON Trans1.MasterCode1 = Master.Code) "
                           "LEFT JOIN BillingDet ON BillingDet.VchCode = Trans1.VchCode) "
                           "LEFT JOIN Master AS FormMaster ON FormMaster.Code = %2 AND FormMaster.MasterType = 12 "
                           "WHERE %3Trans1.VchDate >= ? AND Trans1.VchDate <= ? "
                           "AND Trans1.VchType IN (9, 3, 2, 10) ORDER BY Trans1.VchDate, Trans1.VchCode")
                .arg(issued ? QStringLiteral("Trans1.FormIssAmt") : received ? QStringLiteral("Trans1.FormRecAmt")
                                                                             : QStringLiteral("0"),
                     forms ? formColumn : QStringLiteral("0"), conditions);
        const QString cash = TaxConstants().GROUP_STRING_CASH_IN_HAND();
        ForEach(*db, sql, params, [&](const dbRecordset& rs) {
            clsDisplaySalesTax row;
            row.m_code = qint32(rs.intValue(0));
            // The setter checks the range, and a type it refused would end the whole load through
            // the catch. The statement admits only 9, 3, 2 and 10, all within a byte.
            row.setVchType(qint16(rs.intValue(1)));
            row.m_vchNumber = rs.textValue(2);
            row.m_vchDate = rs.dateValue(3);
            row.m_masterCodeString = rs.textValue(4);
            row.m_masterName = rs.textValue(5);
            // Every string contains the empty string, so without the first test an unset cash
            // group would make every party look like cash. For a cash account the billing party's
            // name replaces the account's name, unless it is empty.
            if (!cash.isEmpty() && row.m_masterCodeString.contains(cash)) {
                const QString billed = rs.textValue(6);
                if (!billed.isEmpty())
                    row.m_masterName = billed;
            }
            // Without a form type the statement selects a plain 0 as the amount, so the row keeps
            // its defaults for both fields.
            if (forms) {
                row.m_amount = rs.doubleValue(7);
                row.m_transType = rs.textValue(8);
            }
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        ReportLoaderError(kSalesTaxObject, "LoadFormReports");
    }
    return std::nullopt;
}

// ---- break-downs of a tax summary line ----------------------------------------------------------

std::optional<clsDisplaySalesTax::DetailRows> clsDisplaySalesTax::LoadTaxTypeDetail(const QDate& StartingDate,
                                                                                     const QDate& EndingDate,
                                                                                     qint32 lngTransType,
                                                                                     const QString& Options)
{
    try {
        // The option is resolved before m_amount is cleared, so an unknown option leaves the
        // figure of the previous call in place.
        const TaxDetailOption option = DetailOption(Options);
        DetailRows rows;
        // Cleared before the connection is tested, so an early return with no rows does not leave
        // an older figure behind.
        m_amount = 0;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // The item lines of the type's bills, those billed against an approval among them, as the
        // rate detail counts them.
        ForEach(*db,
                QStringLiteral("SELECT CM5, Sum(Value3) AS Sales FROM Trans2 WHERE CM4 = ? AND %1 "
                               "AND VchDate >= ? AND VchDate <= ? AND VchType = ? GROUP BY CM5 ORDER BY CM5")
                    .arg(modStockLine::Owns()),
                {lngTransType, StartingDate, EndingDate, option.vchType},
                [&rows](const dbRecordset& rs) {
                    // Kinds 1 to 3 index the labels with one subtracted, so kind 2 becomes
                    // "TaxPaid". The test for other kinds must come before the array is read;
                    // their amounts appear in no row.
                    static const char* const labels[] = {"Taxable", "TaxPaid", "TaxFree"};
                    const qint64 kind = rs.intValue(0);
                    if (kind < 1 || kind > 3)
                        return;
                    DetailRow row;
                    row.label = QLatin1String(labels[kind - 1]);
                    // The absolute value is taken of the sum and not of each line, so lines of
                    // opposite sign within a kind still offset each other: -1500 and 300 give
                    // 1200.
                    row.amount = std::fabs(rs.doubleValue(1));
                    rows.push_back(row);
                });
        // The postings of the other side on the sales (purchase) accounts lower the first line.
        m_amount = db->scalar(QStringLiteral("SELECT Sum(-1 * Trans2.Value1) FROM (Trans1 INNER JOIN Trans2 ON "
                                             "Trans1.VchCode = Trans2.VchCode) INNER JOIN Master ON "
                                             "Trans2.MasterCode1 = Master.Code WHERE Trans2.RecType = ? AND "
                                             "Trans1.CM1 = ? AND Trans1.VchDate >= ? AND Trans1.VchDate <= ? AND "
                                             "Master.CodeString LIKE ? AND Trans2.Value1 %1 0 AND Trans1.VchType = ?")
                                  .arg(option.credits ? QStringLiteral(">") : QStringLiteral("<")),
                              {TaxConstants().REC_TYPE_ACCOUNT_LEDGER(), lngTransType, StartingDate, EndingDate,
                               GroupPrefix(option.purchase), option.vchType})
                       .toDouble();
        // For SALES, debits summing to -50 make m_amount 50, and a first line of 1000 becomes 950.
        // The first line is the lowest kind present, which need not be "Taxable". Only the row is
        // rounded to two decimals; m_amount keeps the full figure and stays set even when there
        // are no rows to adjust.
        if (m_amount != 0 && !rows.empty())
            rows.front().amount = std::round((rows.front().amount - m_amount) * 100) / 100;
        return rows;
    } catch (...) {
        ReportLoaderError(kSalesTaxObject, "LoadTaxTypeDetail");
    }
    return std::nullopt;
}

// Splits one type's stock and approval-adjustment lines by tax rate and closes with a total row.
// The sign of the tax depends on each line's I1, where -1 turns D4 round, while the sign of the
// amount depends on the option alone; the two are therefore summed by separate rules.
std::optional<clsDisplaySalesTax::DetailRows> clsDisplaySalesTax::LoadTaxPercentDetail(const QDate& StartingDate,
                                                                                        const QDate& EndingDate,
                                                                                        qint32 lngTransType,
                                                                                        const QString& Options)
{
    try {
        const TaxDetailOption option = DetailOption(Options);
        DetailRows rows;
        // Both members collect the totals while rows are read, so they start from 0 or a second
        // call would add to the first. This also replaces the deduction that LoadTaxTypeDetail
        // left in m_amount.
        m_amount = 0;
        m_amount1 = 0;
        const auto db = CompanyConnection();
        // Without a connection only the reading is skipped. The total row below is still added, so
        // a returned list has at least one row, with zeros if nothing was read.
        if (db)
            ForEach(*db,
                    QStringLiteral("SELECT Trans2.D3, Sum(CASE WHEN Trans2.I1 = -1 THEN -1 * Trans2.D4 ELSE Trans2.D4 END), "
                                   "Sum(%1Trans2.Value3) FROM Trans2 WHERE Trans2.CM4 = ? AND Trans2.RecType IN (?, ?) "
                                   "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? AND Trans2.VchType = ? "
                                   "GROUP BY Trans2.D3 ORDER BY Trans2.D3")
                        .arg(option.negateAmount ? QStringLiteral("-1 * ") : QString()),
                    {lngTransType, TaxConstants().REC_TYPE_STOCK_LEDGER(),
                     TaxConstants().REC_TYPE_APPROVAL_ADJUSTMENT(), StartingDate, EndingDate, option.vchType},
                    [this, &rows](const dbRecordset& rs) {
                        DetailRow row;
                        row.kind = DetailRow::Rate;
                        row.rate = rs.doubleValue(0);
                        row.tax = rs.doubleValue(1);
                        row.amount = rs.doubleValue(2);
                        // The totals add up the same unrounded values that go into the rows, so
                        // the total row matches the sum of the rates without a second query.
                        m_amount += row.amount;
                        m_amount1 += row.tax;
                        rows.push_back(row);
                    });
        // Built after the reading has ended, because it copies the finished sums, and appended
        // last. Its kind tells it apart from a rate row, whose label is left unset.
        DetailRow total;
        total.kind = DetailRow::Total;
        total.label = QStringLiteral("Total");
        total.amount = m_amount;
        total.tax = m_amount1;
        rows.push_back(total);
        return rows;
    } catch (...) {
        ReportLoaderError(kSalesTaxObject, "LoadTaxPercentDetail");
    }
    return std::nullopt;
}
