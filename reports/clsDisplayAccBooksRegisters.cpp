// The registers and the sales summary of clsDisplayAccBooks.
#include "clsDisplayAccBooks.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

#include <cmath>

using namespace modAccBooksRead;

namespace {

// Compared exactly, case included; any other text is looked up as a name.
const QString kAll = QStringLiteral("-ALL-");

clsConstants& Constants()
{
    return DataManager().Constants();
}

// The voucher type kept in the same book as an invoice type (9 Sales with 27 Sales Vch Type
// and so on); 0 for any other type.
qint32 PairOf(qint32 VchType)
{
    // The pairing runs one way: 9 gives 27, but 27 gives 0. Callers therefore pass the invoice
    // type, not its partner.
    switch (VchType) {
    case 9: return 27;
    case 2: return 28;
    case 3: return 29;
    case 10: return 30;
    default: return 0;
    }
}

// The code of the series of the voucher type of that name; 0 for "-ALL-" or no such series.
qint32 SeriesCode(qint32 VchType, const QString& SeriesName)
{
    if (SeriesName == kAll)
        return 0;
    // The voucher type is part of the search, so series of the same name under different types
    // stay apart. A result that is no number becomes 0 in toInt(), and the callers then add no
    // series condition.
    return MasterObject()
        .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("Code"),
                             clsMaster::Conditions{{QStringLiteral("MasterType"), 21},
                                                   {QStringLiteral("ParentGrp"), VchType},
                                                   {QStringLiteral("Name"), SeriesName}})
        .toInt();
}

// The code of the sales type (sales and sales returns) or purchase type of that name; 0 for
// "-ALL-", no such type or another voucher type.
qint32 TypeCode(qint32 VchType, const QString& strTransType)
{
    if (strTransType == kAll)
        return 0;
    // Types 9 and 3 search master type 13, types 10 and 2 search 14, so one name may stand in both
    // lists without being confused.
    if (VchType == 9 || VchType == 3)
        return MasterObject().GetMasterCode(13, strTransType);
    if (VchType == 10 || VchType == 2)
        return MasterObject().GetMasterCode(14, strTransType);
    return 0;
}

// The conditions the invoice register and the sales summary share after the record type.
void InvoiceFilters(Statement& s, qint32 VchType, qint32 series, qint32 type, const QString& codes)
{
    // Type 9 gives "(Trans2.VchType = 9 OR Trans2.VchType = 27)". The brackets are needed because
    // AND binds tighter than OR: without them, lines of type 27 would escape the conditions around
    // it. A type without a pair adds nothing here.
    if (const qint32 pair = PairOf(VchType))
        s << QStringLiteral(" AND (Trans2.VchType = %1 OR Trans2.VchType = %2)").arg(VchType).arg(pair);
    if (series != 0)
        s.bind(QStringLiteral(" AND Trans2.VchSeriesCode = ?"), {series});
    if (type != 0)
        s.bind(QStringLiteral(" AND Trans1.CM1 = ?"), {type});
    // The codes enter the SQL as text, not as parameters, so callers must pass what Codes()
    // returned. A single type and a list test the same column, and an invoice must meet both when
    // both are given.
    if (!codes.isEmpty())
        s << QStringLiteral(" AND Trans1.CM1 In (") + codes + QStringLiteral(")");
}

// The type codes of a list; throws for a list holding anything else.
QString Codes(const QString& list)
{
    // An empty list is no error but means no condition, which is why it is handled before the
    // check that throws.
    if (list.isEmpty())
        return QString();
    const auto codes = CodeList(list);
    if (!codes)
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("The list of types holds something else than codes."),
                      kObject);
    return *codes;
}

// Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13, so changing the sign
// before or after rounding gives the same amount.
double Round2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

} // namespace

// Gives a row per ledger line, not per voucher, so a voucher with three matching lines appears
// three times under one code. Without a connection the result is an empty list; an empty optional
// stands for an error that was reported.
std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadVoucherRegister(qint32 VchType,
                                                                                const QString& SeriesName,
                                                                                const QDate& StartingDate,
                                                                                const QDate& EndingDate)
{
    try {
        Rows rows;
        const qint32 series = SeriesCode(VchType, SeriesName);
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        Statement s;
        // Value1 carries the sign and is split here: 250 gives Credit 250 and Debit 0, -250 gives
        // Credit 0 and Debit 250. The columns are read by position below, so a new one belongs at
        // the end of the list.
        s << QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, "
                            "IIF(Value1>0,Value1,0) as Credit, IIF(Value1<0,-Value1,0) as Debit, Trans2.ShortNarr, "
                            "Trans1.Narration1, Trans1.Narration2 FROM Trans1, Trans2, Master WHERE Trans2.RecType = ")
          << QString::number(Constants().REC_TYPE_ACCOUNT_LEDGER());
        // The placeholders are filled by position, so conditions that carry values must be added
        // in the order in which they stand in the text.
        s.bind(QStringLiteral(" AND Trans2.VchType = ?"), {VchType});
        s.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        // These are inner joins: a line whose account is not a master of type 2 drops out of the
        // register.
        s << QStringLiteral(" AND Trans2.MasterCode1 = Master.Code AND Master.MasterType = 2 "
                            "AND Trans1.VchCode = Trans2.VchCode");
        if (series != 0)
            s.bind(QStringLiteral(" AND Trans2.VchSeriesCode = ?"), {series});
        // The serial number comes last and keeps the lines of one voucher in their own order. The
        // voucher code before it separates vouchers that share date and number.
        s << QStringLiteral(" ORDER BY Trans2.VchDate, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber");
        ForEach(*db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayAccBooks row;
            row.m_transCode = qint32(rs.intValue(0));
            row.m_vchDate = rs.dateValue(1);
            // Taken from the argument, because the query lets through no other type.
            row.m_vchType = VchType;
            row.m_vchNumber = rs.textValue(2);
            row.m_accountName = rs.textValue(3);
            row.m_credit = rs.doubleValue(4);
            row.m_debit = rs.doubleValue(5);
            // A missing narration becomes an empty string.
            row.m_narration = rs.isNull(6) ? QString() : rs.textValue(6);
            row.m_longNarration1 = Trimmed(rs, 7);
            row.m_longNarration2 = Trimmed(rs, 8);
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadVoucherRegister"));
    }
    return std::nullopt;
}

// Builds one query of two halves joined by UNION ALL and merges their records into one row per
// voucher. Op 1 brings the party, number and narration, Op 2 the totals of the sale or purchase
// and of the tax.
std::optional<clsDisplayAccBooks::Rows>
clsDisplayAccBooks::LoadInvoiceRegister(qint32 VchType, const QString& strTransType, const QString& SeriesName,
                                        const QDate& StartingDate, const QDate& EndingDate, const QString& Options,
                                        qint32 lngAccCode, const QString& strGrpString, const QString& strCodeString,
                                        const QString& strMatCenterString)
{
    Q_UNUSED(Options);
    try {
        Rows rows;
        // The names are turned into codes before the SQL is built, and a bad code list throws
        // here, which ends in the handler below and an empty optional.
        const qint32 series = SeriesCode(VchType, SeriesName);
        const qint32 type = TypeCode(VchType, strTransType);
        const QString codes = Codes(strCodeString);
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        const QString ledger = QString::number(Constants().REC_TYPE_ACCOUNT_LEDGER());
        const bool byCentre = !strMatCenterString.isEmpty();

        // One record per invoice from its party line. A party without an address row, or an
        // invoice without a material centre, keeps its record (left joins).
        Statement s;
        // Both halves must have the same number of columns in the same order. The zeros for Sales
        // and Tax hold the places that the second half fills.
        s << QStringLiteral("SELECT 1 as Op, Trans2.VchDate, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode, "
                            "Trans2.VchType, Master.Name, MasterAddressInfo.S3, Trans1.D102, Trans1.D103, 0 as Sales, "
                            "0 as Tax, Trans2.ShortNarr "
                            "FROM (((Trans1 INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) "
                            "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                            "LEFT JOIN MasterAddressInfo ON Master.Code = MasterAddressInfo.MasterCode) "
                            "LEFT JOIN Master AS MatCntMaster ON Trans1.MasterCode2 = MatCntMaster.Code "
                            "WHERE Trans2.RecType = ")
          << ledger;
        // Added only when a centre is asked for, so that otherwise invoices without one remain in
        // the register.
        if (byCentre)
            s.within(QStringLiteral("MatCntMaster.CodeString"), strMatCenterString);
        // For the paired types the first line stands for the party. Without this condition the
        // other ledger lines of the invoice would bring Op 1 records too.
        if (PairOf(VchType) != 0)
            s << QStringLiteral(" AND Trans2.SrNumber = 1");
        s.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        InvoiceFilters(s, VchType, series, type, codes);
        // In this half the line itself is the party's, so account and group are tested on it and
        // its master. The second half has to reach the party another way.
        if (lngAccCode != 0)
            s.bind(QStringLiteral(" AND Trans2.MasterCode1 = ?"), {lngAccCode});
        if (!strGrpString.isEmpty())
            s.within(QStringLiteral("Master.CodeString"), strGrpString);

        // One record per invoice: its sale or purchase and its tax totals.
        s << QStringLiteral(" UNION ALL SELECT 2 as Op, Trans2.VchDate, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode, "
                            "Trans2.VchType, '', '', 0, 0, Sum(IIF(");
        // The tests are built and added one at a time, in the order in which they stand in the
        // SQL, so that any values they bind line up with their placeholders.
        const QString salesOrPurchase =
            s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_SALES()) + QStringLiteral(" OR ");
        s << salesOrPurchase;
        s << s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_PURCHASE());
        // Closes the sum over sales and purchase lines (column 10) and opens the one over duty and
        // tax lines (column 11). A line outside the tested groups adds 0.
        s << QStringLiteral(", Value1, 0)), Sum(IIF(");
        s << s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_DUTY_AND_TAXES());
        s << QStringLiteral(", Value1, 0)), '' "
                            "FROM (((Trans1 INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) "
                            "INNER JOIN Master ON Trans2.MasterCode1 = Master.Code) "
                            "LEFT JOIN Master AS AccMaster ON Trans2.CM2 = AccMaster.Code) "
                            "LEFT JOIN Master AS MatCntMaster ON Trans1.MasterCode2 = MatCntMaster.Code "
                            "WHERE Trans2.RecType = ")
          << ledger;
        // A WHERE covers just its own half of the union, so period, centre and invoice filters are
        // repeated. If the halves differed, totals could arrive for an invoice whose detail record
        // was filtered out, giving a row with no party name.
        s.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        if (byCentre)
            s.within(QStringLiteral("MatCntMaster.CodeString"), strMatCenterString);
        InvoiceFilters(s, VchType, series, type, codes);
        // The lines summed here are those of the sales, purchase and tax accounts, so the party is
        // tested through CM2 and its master AccMaster, not through the line's own account.
        if (lngAccCode != 0)
            s.bind(QStringLiteral(" AND Trans2.CM2 = ?"), {lngAccCode});
        if (!strGrpString.isEmpty())
            s.within(QStringLiteral("AccMaster.CodeString"), strGrpString);
        // Leaves the party line and other accounts out of the totals. An invoice with no line in
        // these groups brings no Op 2 record, and its debit and credit are then not set here.
        s << QStringLiteral(" AND (");
        s << s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_SALES());
        s << QStringLiteral(" OR ");
        s << s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_PURCHASE());
        s << QStringLiteral(" OR ");
        s << s.withinExpr(QStringLiteral("Master.CodeString"), Constants().GROUP_STRING_DUTY_AND_TAXES());
        s << QStringLiteral(") GROUP BY Trans2.VchCode, Trans2.VchType, Trans2.VchNo, Trans1.AutoVchNo, Trans2.VchDate");
        // Op last: an invoice's detail record always comes before the totals it takes.
        s << QStringLiteral(" ORDER BY Trans2.VchDate, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode, Op");

        // Types 2 and 3 have their totals turned round: sums of -1000 and -180 show as 1000 and
        // 180. For other types the sums keep their sign.
        const bool negate = VchType == 2 || VchType == 3;
        // Points at the row being filled, the last one in the list. Adding a row may move the
        // others in memory, so the pointer is set anew straight after emplace_back.
        clsDisplayAccBooks* row = nullptr;
        ForEach(*db, s.text, s.params, [&](const dbRecordset& rs) {
            const qint32 code = qint32(rs.intValue(4));
            // Works because the sort puts the records of one voucher next to each other: 51 with
            // Op 1 starts a row, 51 with Op 2 fills it, 52 starts the next. Breaking that order
            // would split an invoice into several rows.
            if (!row || row->m_transCode != code) {
                rows.emplace_back();
                row = &rows.back();
                row->m_transCode = code;
                row->m_vchType = qint32(rs.intValue(5));
                row->m_vchDate = rs.dateValue(1);
                row->m_vchNumber = rs.textValue(3);
                row->m_accountName = rs.textValue(6);
                // The number is null for a party without an address row and is then set to an
                // empty string.
                row->setTinNumber(rs.isNull(7) ? QString() : rs.textValue(7));
                row->m_amount = rs.doubleValue(8);
                row->m_billQty = rs.doubleValue(9);
                row->m_narration = rs.isNull(12) ? QString() : rs.textValue(12);
            }
            // Amounts are taken from the totals record alone, since the detail record carries
            // zeros in these columns.
            if (rs.intValue(0) == 2) {
                const double sales = rs.doubleValue(10);
                const double tax = rs.doubleValue(11);
                row->m_debit = Round2(negate ? -sales : sales);
                row->m_credit = Round2(negate ? -tax : tax);
            }
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadInvoiceRegister"));
    }
    return std::nullopt;
}

// Lists the lines of one sundry, with a row for each matching line. The filters on type, account
// and group look at the voucher's header in Trans1, not at the sundry line.
std::optional<clsDisplayAccBooks::Rows>
clsDisplayAccBooks::LoadSundryRegister(qint32 lngSundryCode, const QDate& StartingDate, const QDate& EndingDate,
                                       const QString& Options, const QString& strCodeString, qint32 lngAccountCode,
                                       const QString& strGroupString)
{
    try {
        Rows rows;
        const QString codes = Codes(strCodeString);
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        Statement s;
        s << QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, Trans2.VchType, "
                            "Trans1.D102, Trans2.Value3, Trans2.Value1 FROM Trans1, Trans2 "
                            "LEFT JOIN Master ON Trans2.CM7 = Master.Code");
        // The table is named only when a group is asked for. Its join condition further down hangs
        // on the same test; with the one and not the other, the query would fail or pair each line
        // with all masters.
        if (!strGroupString.isEmpty())
            s << QStringLiteral(", Master AS AccMaster");
        s << QStringLiteral(" WHERE Trans2.RecType = ") + QString::number(Constants().REC_TYPE_SUNDRY_DETAIL());
        // Matched exactly: "PURCHASE" keeps type 2 and "SALES" type 9, while any other text leaves
        // the voucher type open.
        if (Options == QLatin1String("PURCHASE"))
            s << QStringLiteral(" AND Trans2.VchType = 2");
        else if (Options == QLatin1String("SALES"))
            s << QStringLiteral(" AND Trans2.VchType = 9");
        if (!codes.isEmpty())
            s << QStringLiteral(" AND Trans1.CM1 In (") + codes + QStringLiteral(")");
        if (lngAccountCode != 0)
            s.bind(QStringLiteral(" AND Trans1.MasterCode1 = ?"), {lngAccountCode});
        if (!strGroupString.isEmpty()) {
            s << QStringLiteral(" AND Trans1.MasterCode1 = AccMaster.Code");
            s.within(QStringLiteral("AccMaster.CodeString"), strGroupString);
        }
        // Lines with no amount are left out, so a sundry entered at zero makes no row.
        s.bind(QStringLiteral(" AND Trans2.Value1 <> 0 AND Trans2.MasterCode1 = ?"), {lngSundryCode});
        // A sundry whose party names no master still counts, under an empty name.
        s << QStringLiteral(" AND Trans1.VchCode = Trans2.VchCode");
        s.period(QStringLiteral("Trans1.VchDate"), StartingDate, EndingDate);
        s << QStringLiteral(" ORDER BY Trans2.VchDate, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode");
        ForEach(*db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayAccBooks row;
            row.m_transCode = qint32(rs.intValue(0));
            row.m_vchDate = rs.dateValue(1);
            row.m_vchNumber = rs.textValue(2);
            row.m_accountName = rs.textValue(3);
            row.m_vchType = qint32(rs.intValue(4));
            row.m_debit = rs.doubleValue(5);
            row.m_credit = rs.doubleValue(6);
            // Shown without its sign: -50 and 50 both appear as 50, so the direction cannot be
            // read from this field.
            row.m_amount = std::abs(rs.doubleValue(7));
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadSundryRegister"));
    }
    return std::nullopt;
}

// Lists the ledger lines that vouchers of one type have on one account. An account used twice in a
// voucher gives two rows, kept in order by the serial number.
std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadAccVchRegister(qint32 VchType, qint32 lngAccountCode,
                                                                               const QDate& StartingDate,
                                                                               const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        Statement s;
        // Trans1 is joined for the sort alone: its AutoVchNo orders the vouchers within a day.
        s << QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Trans2.Value1, Trans2.ShortNarr "
                            "FROM Trans1, Trans2 WHERE Trans2.RecType = ") +
                 QString::number(Constants().REC_TYPE_ACCOUNT_LEDGER());
        s.bind(QStringLiteral(" AND Trans2.VchType = ? AND Trans2.MasterCode1 = ?"), {VchType, lngAccountCode});
        s.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        s << QStringLiteral(" AND Trans1.VchCode = Trans2.VchCode ORDER BY Trans2.VchDate, Trans1.AutoVchNo, "
                            "Trans2.VchNo, Trans2.VchCode, Trans2.SrNumber");
        ForEach(*db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayAccBooks row;
            row.m_transCode = qint32(rs.intValue(0));
            row.m_vchDate = rs.dateValue(1);
            row.m_vchType = VchType;
            row.m_vchNumber = rs.textValue(2);
            // The amount goes to the debit field whatever its sign: lines of -500 and 500 both
            // show 500.
            row.m_debit = std::abs(rs.doubleValue(3));
            row.m_narration = rs.isNull(4) ? QString() : rs.textValue(4);
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadAccVchRegister"));
    }
    return std::nullopt;
}

// Adds up ledger lines by the account group they fall in, with one row per month, day or voucher
// number. The grouping is done in the SQL, so the rows arrive complete and need no merging as in
// the invoice register.
std::optional<clsDisplayAccBooks::Rows>
clsDisplayAccBooks::LoadSalesSummary(const QString& RepType, qint32 VchType, const QString& strTransType,
                                     const QString& SeriesName, const QDate& StartingDate, const QDate& EndingDate,
                                     const QString& Options, qint32 lngAccCode, const QString& strGrpString,
                                     const QString& strCodeString, const QString& strMatCenterString)
{
    Q_UNUSED(Options);
    Q_UNUSED(lngAccCode);
    Q_UNUSED(strGrpString);
    try {
        Rows rows;
        const qint32 series = SeriesCode(VchType, SeriesName);
        const qint32 type = TypeCode(VchType, strTransType);
        const QString codes = Codes(strCodeString);
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // "M" groups by month and "D" by day; any other value groups by voucher number. The dates
        // are written year first, so sorting them as text also sorts them by time: "2024-03" comes
        // before "2024-11".
        const QString label = RepType == QLatin1String("M")   ? QStringLiteral("format(Trans2.VchDate,'yyyy-mm')")
                              : RepType == QLatin1String("D") ? QStringLiteral("format(Trans2.VchDate,'yyyy-mm-dd')")
                                                              : QStringLiteral("Trans2.VchNo");
        Statement s;
        // Adds one summed column to the SELECT list. Several prefixes are joined by OR into one
        // test, so a line in either bank group is counted once in the same sum. It must be called
        // while the SELECT list is being built, since it writes straight into the statement.
        auto sumOver = [&](std::initializer_list<QString> prefixes, const char* name) {
            QStringList tests;
            for (const QString& prefix : prefixes)
                tests << s.withinExpr(QStringLiteral("Master.CodeString"), prefix);
            s << QStringLiteral(", Sum(IIF(%1, Value1, 0)) as %2")
                     .arg(tests.join(QStringLiteral(" OR ")), QLatin1String(name));
        };
        s << QStringLiteral("SELECT ") + label + QStringLiteral(" as sDate");
        sumOver({Constants().GROUP_STRING_CASH_IN_HAND()}, "CashAmt");
        sumOver({Constants().GROUP_STRING_SUNDRY_DEBTORS()}, "CreditAmt");
        sumOver({Constants().GROUP_STRING_BANK_ACCOUNTS(), Constants().GROUP_STRING_BANK_OD_ACCOUNTS()}, "CardAmt");
        sumOver({Constants().GROUP_STRING_SUNDRY_CREDITOR()}, "VchAmt");
        s << QStringLiteral(" FROM Trans1, Trans2, Master");
        // Unlike in the invoice register this is an inner join, made only when a centre is asked
        // for. The condition that ties it to Trans1 is added under the same test below.
        if (!strMatCenterString.isEmpty())
            s << QStringLiteral(", Master AS MatCntMaster");
        s << QStringLiteral(" WHERE Trans2.RecType = ") + QString::number(Constants().REC_TYPE_ACCOUNT_LEDGER());
        if (!strMatCenterString.isEmpty()) {
            s << QStringLiteral(" AND Trans1.MasterCode2 = MatCntMaster.Code");
            s.within(QStringLiteral("MatCntMaster.CodeString"), strMatCenterString);
        }
        // The type condition is written here, ahead of the period, so InvoiceFilters must not
        // write it again.
        if (const qint32 pair = PairOf(VchType))
            s << QStringLiteral(" AND (Trans2.VchType = %1 OR Trans2.VchType = %2)").arg(VchType).arg(pair);
        s.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        s << QStringLiteral(" AND Trans2.MasterCode1 = Master.Code");
        // Passing 0 as the type does that: PairOf(0) is 0, so only the series, type and code
        // conditions are added.
        InvoiceFilters(s, 0, series, type, codes);
        // The same label expression serves SELECT, GROUP BY and ORDER BY. A change to one alone
        // would make the query invalid or put the rows out of step with their labels.
        s << QStringLiteral(" AND Trans1.VchCode = Trans2.VchCode GROUP BY ") + label +
                 QStringLiteral(" ORDER BY ") + label;
        ForEach(*db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayAccBooks row;
            // The label takes the place of an account name: a month, a day or a voucher number.
            // The sums are read by position, so the order of the sumOver calls above must not
            // change without these indexes.
            row.m_accountName = rs.textValue(0);
            row.m_debit = rs.doubleValue(1);
            row.m_credit = rs.doubleValue(2);
            row.m_amount = rs.doubleValue(4);
            row.m_billQty = 0;
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadSalesSummary"));
    }
    return std::nullopt;
}
