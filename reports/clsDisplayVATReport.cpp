/*
 * Builds VAT registers from the voucher tables, one row per voucher or one per day or month. A
 * public loader clears the two pieces of state it shares with its caller, m_leftOutAccounts and
 * m_untypedVouchers, and does the rest inside RunLoader. There it turns the type list into a SQL
 * filter and sums the ledger postings and, where rates matter, the rate classes into a hash by
 * voucher code. The vouchers are then read in register order and matched to their sums by that
 * code. Sums and vouchers must therefore be read with the same type filter and the same period, or
 * rows come out with zero amounts.
 */
#include "clsDisplayVATReport.h"

#include "CodeString.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

#include <QHash>
#include <QMap>
#include <QStringList>
#include <functional>

using namespace modAccBooksRead;

namespace {

const QString kVatObject = QStringLiteral("clsDisplayVATReport");

clsConstants& VatConstants()
{
    return DataManager().Constants();
}

// The type list as the numbers it holds; a list holding anything else is a failure.
QString VatTypeCodes(const QString& list)
{
    // A blank list is no failure. It comes back as an empty string, which the loaders read as "no
    // types chosen" and answer with their own default filter.
    if (list.trimmed().isEmpty())
        return QString();
    // The result is spliced into an In (...) list as text and not bound as a parameter, so it has
    // to be known to hold codes before it leaves this function.
    const auto codes = CodeList(list);
    if (!codes)
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("The list of types holds something else than codes."),
                      kVatObject);
    return *codes;
}

// The billing party of the cash and bank vouchers of the register, by voucher code.
struct VatBillingParty
{
    // ReadBilling reads the name through Trimmed but takes the two numbers as stored. Apply tests
    // the name for emptiness before it lets it replace the party's own.
    QString name;
    QString tin;
    QString cst;
};
using VatBilling = QHash<qint32, VatBillingParty>;

// The party rule: a cash or bank party shows the voucher's billing party (its own name when
// the billing name is empty); any other party its own name and the TIN of its address row.
// cstForTin: a party or billing party without a TIN shows the first 11 characters of its CST
// number instead.
class VatPartyRule
{
public:
    // Takes the billing map by value and moves it in, so the rule owns its data and can outlive
    // the query that filled it. The group paths are fetched once here and not again for each
    // voucher.
    VatPartyRule(VatBilling billing, bool cstForTin) : m_billing(std::move(billing)), m_cstForTin(cstForTin)
    {
        clsConstants& c = VatConstants();
        m_cashGroups = {c.GROUP_STRING_CASH_IN_HAND(), c.GROUP_STRING_BANK_ACCOUNTS(),
                        c.GROUP_STRING_BANK_OD_ACCOUNTS()};
    }
    // The row must already carry its voucher code, since the billing party is looked up by
    // row.VchCode(). With the code still 0 a cash sale would keep the name of the cash account.
    void Apply(clsDisplayVATReport& row, const QString& partyPath, const QString& name, const QString& tin,
               const QString& cst) const
    {
        // The party's own name and number are set first and stand unless a billing party is found
        // below. The early returns rely on this.
        row.setAccountName(name);
        row.setAccountTIN(TinOf(tin, cst));
        if (m_billing.isEmpty() || !CashOrBank(partyPath))
            return;
        const auto found = m_billing.constFind(row.VchCode());
        if (found == m_billing.constEnd())
            return;
        // Name and TIN are treated differently: an empty billing name keeps the account's name,
        // but the TIN is replaced even by an empty one. A cash sale billed to "Ravi Stores"
        // without a TIN shows that name and no TIN (or the start of its CST number under
        // cstForTin), not a number belonging to the cash account.
        if (!found->name.isEmpty())
            row.setAccountName(found->name);
        row.setAccountTIN(TinOf(found->tin, found->cst));
    }

private:
    QString TinOf(const QString& tin, const QString& cst) const
    {
        // left(11) returns the whole text when it is shorter, so a short or empty CST number is
        // shown as it is. A TIN that is present wins whatever cstForTin says.
        return m_cstForTin && tin.isEmpty() ? cst.left(11) : tin;
    }
    bool CashOrBank(const QString& path) const
    {
        // An empty group path is passed over, so a group that is not set up puts no party under
        // cash or bank.
        for (const QString& group : m_cashGroups)
            if (!group.isEmpty() && CodeString::Within(path, group))
                return true;
        return false;
    }
    VatBilling m_billing;
    QStringList m_cashGroups;
    bool m_cstForTin;
};

// Which vouchers a register takes, by their sale or purchase type (the master joined as
// VatType): a for the vouchers, b for the multi-tax vouchers classed by their item lines, c
// for the single-rate vouchers classed by their type's rate.
struct VatChoice
{
    QString a;
    QString b;
    QString c;
    // The values for the placeholders in the filter text. The reader binds this one list with a, b
    // or c alike, so a filter with placeholders must hold the same ones in the same order in each
    // text that is used. ChoiceOf writes none and leaves the list empty.
    QVariantList aParams;
};

// The types chosen in the list, or the local types of the tax types given (multi-tax "M"
// first, then the single-rate ones).
VatChoice ChoiceOf(const QString& codes, const QStringList& taxTypes)
{
    VatChoice choice;
    // Chosen types are taken as they are, without the limit to local types that the default below
    // adds. The tests on S2 split the vouchers so that one voucher falls into b or c but not both;
    // otherwise its classes would be added twice, once from its item lines and once from its
    // type's rate.
    if (!codes.isEmpty()) {
        choice.a = QStringLiteral(" AND VatType.Code In (") + codes + QStringLiteral(")");
        choice.b = choice.a + QStringLiteral(" AND VatType.S2 = 'M'");
        choice.c = choice.a + QStringLiteral(" AND VatType.S2 <> 'M'");
        return choice;
    }
    // The letters are quoted but not escaped, which suits the fixed one-letter literals the
    // loaders pass. Text from a user does not belong here.
    const auto in = [](const QStringList& letters) {
        QStringList quoted;
        for (const QString& letter : letters)
            quoted << QStringLiteral("'") + letter + QStringLiteral("'");
        return QStringLiteral(" AND VatType.S2 In (") + quoted.join(QLatin1Char(',')) +
               QStringLiteral(") AND VatType.S3 = 'L'");
    };
    choice.a = in(taxTypes);
    choice.b = in({QStringLiteral("M")});
    // mid(1) drops the leading "M", so the caller's list must start with it. For {"M", "T", "S"}
    // the result is a: In ('M','T','S'), b: In ('M'), c: In ('T','S').
    choice.c = in(taxTypes.mid(1));
    return choice;
}

// Master is joined twice: as VatType for the voucher's sale or purchase type, and under its own
// name for the account of the ledger line. The inner join on CM1 drops a voucher whose type is not
// found, which is why the loaders also call CountUntyped.
const QString kVatFromLedger = QStringLiteral(
    " FROM ((Trans1 INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code) "
    "INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode) INNER JOIN Master ON Trans2.MasterCode1 = Master.Code");
// The same join without the line's account, because the item classes are worked out from columns
// of Trans2 alone.
const QString kVatFromStock = QStringLiteral(
    " FROM (Trans1 INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code) "
    "INNER JOIN Trans2 ON Trans1.VchCode = Trans2.VchCode");

// The sums of one voucher: the value and tax of its postings on the VAT accounts, and the
// value and tax of each rate class (1 %, 4 %, 12.5 %, 0 %, other rates).
struct VatSums
{
    // Set by whichever query meets the voucher first (see Run). LoadRegisterMonthDaily uses it to
    // choose the day or month the voucher is added to.
    QDate date;
    // The taxation type of the voucher's sale or purchase type (ReadLedger).
    QString taxType;
    // Postings that do not lie under duties and taxes go to value, the others to tax.
    double value = 0;
    double tax = 0;
    // Five pairs in the order of ClassTests: the value of class k is at 2k and its tax at 2k + 1.
    // So 4 % uses 2 and 3, 12.5 % uses 4 and 5, 0 % uses 6 and 7, and the other rates 8 and 9.
    // TakeSums reads the array by these fixed positions.
    double classes[10] = {};
};
using VatSumsOf = QHash<qint32, VatSums>;

// Reads the sums of the vouchers of one type dated in a period.
class VatSumsReader
{
public:
    // Two separate questions are settled by the voucher type. m_purchase picks the side whose
    // accounts are counted, m_debits whether ledger amounts are negated. They differ for type 3, a
    // sales return, which uses the sales accounts but is posted to their debit.
    VatSumsReader(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to)
        : m_db(db), m_vchType(vchType), m_from(from), m_to(to), m_purchase(vchType == 2),
          m_debits(vchType == 2 || vchType == 3)
    {
        clsConstants& c = VatConstants();
        m_taxes = c.GROUP_STRING_DUTY_AND_TAXES();
        // The groups whose accounts count for the register. The same list serves the sums, LeftOut
        // and ReadVoucher, so a group added here changes the three together. Duties and taxes must
        // stay in it, or the tax column would find no postings.
        m_counted = m_purchase ? QStringList{m_taxes, c.GROUP_STRING_PURCHASE(), c.GROUP_STRING_DIRECT_EXPANCES(),
                                             c.GROUP_STRING_INDIRECT_EXPANCES(), c.GROUP_STRING_FIXED_ASSETS()}
                               : QStringList{m_taxes, c.GROUP_STRING_SALES(), c.GROUP_STRING_DIRECT_INCOME(),
                                             c.GROUP_STRING_INDIRECT_INCOME(), c.GROUP_STRING_FIXED_ASSETS()};
    }

    // The postings' value and tax (a purchase or a sales return debits its accounts: negated,
    // so that every register shows positive amounts).
    void ReadLedger(VatSumsOf& sums, const VatChoice& choice)
    {
        // Example: a purchase with -1000 on a purchase account and -125 on a tax account. The sign
        // turns them into 1000 and 125, the IIF tests send the first to value and the second to
        // tax, and the register shows both as positive.
        Statement s;
        const QString sign = m_debits ? QStringLiteral("-") : QString();
        s << QStringLiteral("SELECT Trans2.VchCode, Min(Trans1.VchDate), Sum(IIF(");
        // TaxAccount(s) is called again for each place it appears in the text, since each use
        // binds its own values. The text is streamed in pieces so that those values stay in the
        // order of their placeholders.
        s << TaxAccount(s) + QStringLiteral(", 0, ") + sign + QStringLiteral("Trans2.Value1)), Sum(IIF(");
        s << TaxAccount(s) + QStringLiteral(", ") + sign + QStringLiteral("Trans2.Value1, 0)), Min(VatType.S2)") +
                 kVatFromLedger;
        LedgerConditions(s, choice.a, choice.aParams);
        // Columns 0 and 1, the voucher code and date, are consumed by Run. Min(VatType.S2) merely
        // satisfies the grouping: a voucher has one type through CM1, so there is a single value
        // to take.
        Run(s, sums, [](VatSums& v, const dbRecordset& rs) {
            v.value += rs.doubleValue(2);
            v.tax += rs.doubleValue(3);
            if (!rs.isNull(4))
                v.taxType = rs.textValue(4);
        });
    }

    // The classes of the multi-tax vouchers by their item and approval lines' rates (an item
    // line with inventory code -1 lowers its class's tax).
    void ReadItemClasses(VatSumsOf& sums, const VatChoice& choice)
    {
        // Value3 is taken as it stands for a purchase and negated otherwise, while the tax in D4
        // changes its sign with I1 and not with the voucher type. A sale line at 12.5 with Value3
        // -800 and D4 100 thus adds 800 to classes[4] and 100 to classes[5].
        Statement s;
        const QString value = m_purchase ? QStringLiteral("Trans2.Value3") : QStringLiteral("-Trans2.Value3");
        const QString tax = QStringLiteral("IIF(Trans2.I1 = -1, -Trans2.D4, Trans2.D4)");
        s << QStringLiteral("SELECT Trans2.VchCode, Min(Trans1.VchDate)");
        // Writes five value and tax pairs straight after the code and the date. AddClasses depends
        // on this layout, so a further column would have to follow the ten sums.
        for (const QString& test : ClassTests(QStringLiteral("Trans2.D3")))
            s << QStringLiteral(", Sum(IIF(%1, %2, 0)), Sum(IIF(%1, %3, 0))").arg(test, value, tax);
        s << kVatFromStock + QStringLiteral(" WHERE Trans1.VchType = ") + QString::number(m_vchType);
        s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        s << QStringLiteral(" AND Trans2.RecType In (%1, %2)")
                 .arg(VatConstants().REC_TYPE_STOCK_LEDGER())
                 .arg(VatConstants().REC_TYPE_APPROVAL_ADJUSTMENT());
        s.bind(choice.b, choice.aParams);
        s << QStringLiteral(" GROUP BY Trans2.VchCode");
        Run(s, sums, AddClasses);
    }

    // The classes of the single-rate vouchers by their type's rate. againstForm: the 0 % class
    // holds the value of the other types, then (in place of a tax) the value of the types
    // against a sales-tax form ("S").
    void ReadTypeClasses(VatSumsOf& sums, const VatChoice& choice, bool againstForm)
    {
        // The rate comes from the voucher's type and the amounts from its ledger lines, so the
        // whole voucher falls into one class. A type at rate 4 with postings of 1000 and 40 gives
        // classes[2] = 1000 and classes[3] = 40.
        Statement s;
        const QString sign = m_debits ? QStringLiteral("-") : QString();
        s << QStringLiteral("SELECT Trans2.VchCode, Min(Trans1.VchDate)");
        const QStringList tests = ClassTests(QStringLiteral("VatType.D1"));
        for (int i = 0; i < tests.size(); ++i) {
            // Index 3 is the 0 % test of ClassTests. With againstForm both of its columns sum
            // postings outside duties and taxes and are told apart by S2: 500 on a sales account
            // goes to classes[7] for a type with "S" and to classes[6] for another type.
            const bool formClass = againstForm && i == 3;
            const QString valueTest = tests[i] + (formClass ? QStringLiteral(" AND VatType.S2 <> 'S'") : QString());
            const QString taxTest = tests[i] + (formClass ? QStringLiteral(" AND VatType.S2 = 'S'") : QString());
            // Bound in the order of the text: the value's test, then the tax's.
            const QString outside = QStringLiteral(" AND NOT ") + TaxAccount(s);
            const QString inside = (formClass ? QStringLiteral(" AND NOT ") : QStringLiteral(" AND ")) + TaxAccount(s);
            s << QStringLiteral(", Sum(IIF(%1%2, %3Trans2.Value1, 0)), Sum(IIF(%4%5, %3Trans2.Value1, 0))")
                     .arg(valueTest, outside, sign, taxTest, inside);
        }
        s << kVatFromLedger;
        LedgerConditions(s, choice.c, choice.aParams);
        Run(s, sums, AddClasses);
    }

    // The accounts of the register's side, not included in the VAT reports, that carry postings
    // of its vouchers: what ReadLedger leaves out, by name.
    QStringList LeftOut(const VatChoice& choice)
    {
        // Mirrors LedgerConditions with the test on B3 turned round, Null counting as not
        // included. Period, groups and type filter are the same, so the names explain a gap
        // between the books and the register. Zero postings are skipped because they leave nothing
        // out, and the grouping lists a name once however many lines it has.
        Statement s;
        s << QStringLiteral("SELECT Master.Name") + kVatFromLedger + QStringLiteral(" WHERE Trans1.VchType = ") +
                 QString::number(m_vchType);
        s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        s << QStringLiteral(" AND Trans2.RecType = ") + QString::number(VatConstants().REC_TYPE_ACCOUNT_LEDGER()) +
                 QStringLiteral(" AND (Master.B3 Is Null OR Master.B3 <> -1) AND ");
        s << s.withinAnyExpr(QStringLiteral("Master.CodeString"), m_counted);
        s.bind(choice.a, choice.aParams);
        s << QStringLiteral(" AND Trans2.Value1 <> 0 GROUP BY Master.Name ORDER BY Master.Name");
        QStringList names;
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) { names << rs.textValue(0).trimmed(); });
        return names;
    }

    // One voucher of any date, as it stands: its number and date, and the value and tax of its
    // postings on the VAT accounts (unsigned for a sale). False when it has no such posting.
    bool ReadVoucher(qint32 vchCode, QString& vchNo, QDate& vchDate, double& value, double& tax)
    {
        // Does not use the reader's voucher type or period, just its account groups. The caller
        // must therefore build the reader for the side the voucher belongs to. There is no join to
        // the type either, so a voucher without a known type is still found.
        Statement s;
        s << QStringLiteral("SELECT Trans2.VchNo, Trans2.VchDate, Sum(IIF(");
        s << TaxAccount(s) + QStringLiteral(", 0, Trans2.Value1)), Sum(IIF(");
        s << TaxAccount(s) + QStringLiteral(", Trans2.Value1, 0)) FROM Trans2 INNER JOIN Master ON "
                                            "Trans2.MasterCode1 = Master.Code WHERE Trans2.VchCode = ") +
                 QString::number(vchCode) + QStringLiteral(" AND Trans2.RecType = ") +
                 QString::number(VatConstants().REC_TYPE_ACCOUNT_LEDGER()) + QStringLiteral(" AND Master.B3 = -1 AND ");
        s << s.withinAnyExpr(QStringLiteral("Master.CodeString"), m_counted);
        s << QStringLiteral(" GROUP BY Trans2.VchNo, Trans2.VchDate");
        bool found = false;
        // Number and date are part of the grouping, so lines that differ in them would give
        // several records; the first is taken and the rest ignored. When there is no record the
        // output arguments keep what the caller put in them.
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) {
            if (found)
                return;
            found = true;
            vchNo = rs.isNull(0) ? QString() : rs.textValue(0);
            vchDate = rs.dateValue(1);
            value = rs.doubleValue(2);
            tax = rs.doubleValue(3);
        });
        return found;
    }

private:
    // The line's account lies under duties and taxes.
    QString TaxAccount(Statement& s) const { return s.withinExpr(QStringLiteral("Master.CodeString"), m_taxes); }
    // Rates compared as stored: 1, 4, 12.5, 0, then every other rate.
    static QStringList ClassTests(const QString& rate)
    {
        // The tests exclude one another, so a line is counted in one class at most: rate 5 fails
        // the first four and lands in the last. Their order fixes the layout of VatSums::classes
        // and the index of the 0 % class in ReadTypeClasses. Reordering them means changing
        // TakeSums as well.
        return {rate + QStringLiteral(" = 1"), rate + QStringLiteral(" = 4"), rate + QStringLiteral(" = 12.5"),
                rate + QStringLiteral(" = 0"),
                QStringLiteral("%1 <> 0 AND %1 <> 1 AND %1 <> 4 AND %1 <> 12.5").arg(rate)};
    }
    static void AddClasses(VatSums& v, const dbRecordset& rs)
    {
        // Columns 2 to 11 of the query map to classes 0 to 9. The values are added, so the item
        // pass and the type pass can fill the same map.
        for (int i = 0; i < 10; ++i)
            v.classes[i] += rs.doubleValue(2 + i);
    }
    // The voucher's ledger lines on the VAT accounts (included in the VAT reports) of the
    // register's side.
    void LedgerConditions(Statement& s, const QString& typeFilter, const QVariantList& typeParams)
    {
        // Closes the statement with its GROUP BY, so it has to be the last thing streamed before
        // Run. The values are bound in the order of the text: period, account groups, then the
        // type filter's own.
        s << QStringLiteral(" WHERE Trans1.VchType = ") + QString::number(m_vchType);
        s.period(QStringLiteral("Trans1.VchDate"), m_from, m_to);
        s << QStringLiteral(" AND Trans2.RecType = ") + QString::number(VatConstants().REC_TYPE_ACCOUNT_LEDGER()) +
                 QStringLiteral(" AND Master.B3 = -1 AND ");
        s << s.withinAnyExpr(QStringLiteral("Master.CodeString"), m_counted);
        s.bind(typeFilter, typeParams);
        s << QStringLiteral(" GROUP BY Trans2.VchCode");
    }
    // Takes a plain function pointer, so the functions passed to it cannot capture anything; what
    // they need must be in the sums or the record.
    void Run(Statement& s, VatSumsOf& sums, void (*add)(VatSums&, const dbRecordset&))
    {
        ForEach(m_db, s.text, s.params, [&](const dbRecordset& rs) {
            // operator[] creates a zeroed entry the first time a voucher is met and finds it again
            // in later passes. That lets several queries build up one map in any order, but
            // running the same query twice on a map would double its figures.
            VatSums& v = sums[qint32(rs.intValue(0))];
            if (!v.date.isValid())
                v.date = rs.dateValue(1);
            add(v, rs);
        });
    }

    dbConnection& m_db;
    qint32 m_vchType;
    QDate m_from;
    QDate m_to;
    bool m_purchase;
    bool m_debits;
    QString m_taxes;
    QStringList m_counted;
};

// The billing parties of the vouchers of the type dated in the period under the type filter.
VatBilling ReadBilling(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to, const VatChoice& choice)
{
    Statement s;
    s << QStringLiteral("SELECT BillingDet.VchCode, BillingDet.PartyName, BillingDet.TIN, BillingDet.CST FROM (BillingDet "
                        "INNER JOIN Trans1 ON BillingDet.VchCode = Trans1.VchCode) "
                        "INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code WHERE Trans1.VchType = ") +
             QString::number(vchType);
    s.period(QStringLiteral("Trans1.VchDate"), from, to);
    s.bind(choice.a, choice.aParams);
    VatBilling billing;
    ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
        // insert replaces an entry with the same key, so if a voucher had several billing rows the
        // last one read would stand.
        billing.insert(qint32(rs.intValue(0)), {Trimmed(rs, 1), rs.isNull(2) ? QString() : rs.textValue(2),
                                                rs.isNull(3) ? QString() : rs.textValue(3)});
    });
    return billing;
}

// The invoices of a register in its order, each with its party (a party without an address
// row keeps its invoice, without TIN) and its bill amount (0 for a cancelled one); each is
// handed to `each` with its row begun.
void ReadInvoices(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to, const VatChoice& choice,
                  const QString& dateColumn, const QString& dealerFilter,
                  const std::function<void(clsDisplayVATReport&, double bill)>& each, bool cstForTin = false)
{
    // The billing parties are read in full, under the same type and period filter, before the
    // invoice query runs. Applying the rule to an invoice is then a lookup and needs no further
    // query.
    const VatPartyRule party(ReadBilling(db, vchType, from, to, choice), cstForTin);
    Statement s;
    s << QStringLiteral("SELECT Trans1.VchCode, Trans1.VchType, Trans1.VchNo, ") + dateColumn +
             QStringLiteral(", Trans1.MasterCode1, Master.Name, Master.CodeString, MasterAddressInfo.S3, "
                            "IIF(Trans1.B1 <> 0, 0, Trans1.D102), MasterAddressInfo.S2 "
                            "FROM ((Trans1 INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code) "
                            "LEFT JOIN Master ON Trans1.MasterCode1 = Master.Code) "
                            "LEFT JOIN MasterAddressInfo ON Trans1.MasterCode1 = MasterAddressInfo.MasterCode "
                            "WHERE Trans1.VchType = ") +
             QString::number(vchType);
    // The period is tested on the voucher date even when dateColumn is another date. A purchase
    // register can therefore show a stock date outside the period asked for.
    s.period(QStringLiteral("Trans1.VchDate"), from, to);
    s.bind(choice.a, choice.aParams);
    // Spliced in as SQL text with no values bound for it, so the filter must not hold
    // placeholders. The same goes for dateColumn, which appears both in the column list and in the
    // order.
    s << dealerFilter;
    // The voucher code comes last to settle ties, so vouchers that agree in date and number still
    // come out in the same order on each run.
    s << QStringLiteral(" ORDER BY ") + dateColumn + QStringLiteral(", Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode");
    ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
        clsDisplayVATReport row;
        row.setVchCode(qint32(rs.intValue(0)));
        row.setVchType(qint32(rs.intValue(1)));
        row.setVchNo(rs.isNull(2) ? QString() : rs.textValue(2));
        row.setVchDate(rs.dateValue(3));
        row.setAccountCode(qint32(rs.intValue(4)));
        // Apply wants the code path before the name, the reverse of their order in the SELECT. The
        // code path decides whether the billing party may replace what is set here.
        party.Apply(row, rs.isNull(6) ? QString() : rs.textValue(6), rs.isNull(5) ? QString() : rs.textValue(5),
                    rs.isNull(7) ? QString() : rs.textValue(7), rs.isNull(9) ? QString() : rs.textValue(9));
        // The row is handed over by non-const reference and not used afterwards, so the callback
        // may move it into its own list.
        each(row, rs.doubleValue(8));
    });
}

// How a register's row takes the classes: by rate 1 %, 4 %, 12.5 % in Amount1 to Amount3,
// then the 0 % class and the other rates as each register shows them.
enum class VatClassing { PurchaseByRate, SalesToDealers, Form8 };

// Adds to what the row already holds instead of overwriting it. A fresh register row starts from
// zero, and LoadRegisterMonthDaily calls this once per voucher on the same period row.
void TakeSums(clsDisplayVATReport& row, const VatSums& v, VatClassing classing)
{
    const double* c = v.classes;
    row.setValue(row.Value() + v.value);
    row.setTax(row.Tax() + v.tax);
    row.setAmount1(row.Amount1() + c[0]);
    row.setTax1(row.Tax1() + c[1]);
    row.setAmount2(row.Amount2() + c[2]);
    row.setTax2(row.Tax2() + c[3]);
    row.setAmount3(row.Amount3() + c[4]);
    row.setTax3(row.Tax3() + c[5]);
    row.setTax4(row.Tax4() + c[9]);
    // Example with 200 in the 0 % class and 300 at other rates: PurchaseByRate and Form8 show 200
    // in Amount and 300 in Amount4, while SalesToDealers shows the sum of 500 in Amount4 and
    // leaves Amount alone. Form8 also shows c[7] in Amount5.
    switch (classing) {
    case VatClassing::PurchaseByRate:
        row.setAmount(row.Amount() + c[6]);
        row.setAmount4(row.Amount4() + c[8]);
        break;
    case VatClassing::SalesToDealers:
        row.setAmount4(row.Amount4() + c[6] + c[8]);
        break;
    case VatClassing::Form8:
        row.setAmount(row.Amount() + c[6]);
        row.setAmount5(row.Amount5() + c[7]);
        row.setAmount4(row.Amount4() + c[8]);
        break;
    }
}

// The sums of the vouchers of a register by rate class.
VatSumsOf ReadClassedSums(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to,
                          const VatChoice& choice, bool againstForm)
{
    // The totals come from the ledger postings, but the classes of multi-tax vouchers come from
    // their item lines. The two are separate sources, so the classes need not add up to the total
    // when a voucher's lines and postings differ.
    VatSumsReader reader(db, vchType, from, to);
    VatSumsOf sums;
    reader.ReadLedger(sums, choice);
    reader.ReadItemClasses(sums, choice);
    reader.ReadTypeClasses(sums, choice, againstForm);
    return sums;
}

// A voucher register by rate class: the invoices in voucher date order with their sums.
void ClassedRegister(dbConnection& db, clsDisplayVATReport::Rows& rows, qint32 vchType, const QDate& from,
                     const QDate& to, const VatChoice& choice, const QString& dealerFilter, VatClassing classing,
                     QStringList& leftOut)
{
    leftOut = VatSumsReader(db, vchType, from, to).LeftOut(choice);
    // The split of the 0 % class by form is asked for together with the classing that shows it;
    // the other classings do not read c[7].
    const VatSumsOf sums =
        ReadClassedSums(db, vchType, from, to, choice, vchType == 9 && classing == VatClassing::Form8);
    ReadInvoices(db, vchType, from, to, choice, QStringLiteral("Trans1.VchDate"), dealerFilter,
                 [&](clsDisplayVATReport& row, double) {
                     // The sums cover the vouchers of the type filter, while the invoices may be
                     // narrowed further by dealerFilter; sums without an invoice are just not
                     // looked up. An invoice without sums keeps its row with zero amounts.
                     const auto found = sums.constFind(row.VchCode());
                     if (found != sums.constEnd())
                         TakeSums(row, *found, classing);
                     rows.push_back(std::move(row));
                 });
}

} // namespace

// The registers class vouchers by their sale or purchase type and cannot show these.
int clsDisplayVATReport::CountUntyped(dbConnection& db, qint32 vchType, const QDate& from, const QDate& to)
{
    // Each of the four register types is counted together with a second voucher type. For another
    // type the answer is 0 and the database is not asked.
    const qint32 pair = vchType == 9 ? 27 : vchType == 2 ? 28 : vchType == 3 ? 29 : vchType == 10 ? 30 : 0;
    if (!pair)
        return 0;
    // Counts the vouchers that the inner join on the type would drop without notice. EXISTS asks
    // for at least one ledger line and still counts a voucher once however many lines it has; a
    // join would count it once per line.
    return int(db.scalar(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchType IN (?, ?) AND VchDate >= ? AND "
                                        "VchDate <= ? AND (CM1 Is Null OR CM1 NOT IN (SELECT Code FROM Master WHERE "
                                        "MasterType IN (13, 14))) AND EXISTS (SELECT 1 FROM Trans2 WHERE "
                                        "Trans2.VchCode = Trans1.VchCode AND Trans2.RecType = ?)"),
                         {vchType, pair, from, to, VatConstants().REC_TYPE_ACCOUNT_LEDGER()})
                   .toLongLong());
}

// The plain purchase register: bill amount, value and tax, with no rate classes. That is why it
// runs ReadLedger alone and fills just the a part of the choice.
std::optional<clsDisplayVATReport::Rows>
clsDisplayVATReport::LoadPurchaseRegister(const QDate& StartingDate, const QDate& EndingDate, bool bCapitalPurchase,
                                          bool bIncludeReturn, const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    // Cleared before RunLoader starts, so a load that fails early does not leave the accounts and
    // the count of the previous load behind.
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadPurchaseRegister", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 2, StartingDate, EndingDate);
        const QString codes = VatTypeCodes(strCodeString);
        VatChoice choice;
        // A chosen list replaces the default completely, including the split between capital and
        // other purchases. Without a list, bCapitalPurchase selects the local types by B2, -1 or
        // 0, through the one bound parameter.
        if (!codes.isEmpty()) {
            choice.a = QStringLiteral(" AND VatType.Code In (") + codes + QStringLiteral(")");
        } else {
            choice.a = QStringLiteral(" AND VatType.S3 = 'L' AND VatType.B2 = ?");
            choice.aParams << (bCapitalPurchase ? -1 : 0);
        }
        VatSumsOf sums;
        VatSumsReader(db, 2, StartingDate, EndingDate).ReadLedger(sums, choice);
        m_leftOutAccounts = VatSumsReader(db, 2, StartingDate, EndingDate).LeftOut(choice);
        // Shown and ordered by the date the goods came in.
        ReadInvoices(db, 2, StartingDate, EndingDate, choice, QStringLiteral("Trans1.StockUpdationDate"), QString(),
                     [&](clsDisplayVATReport& row, double bill) {
                         // The bill amount is set whether or not sums are found, so a purchase
                         // without postings on VAT accounts still shows its bill, with value and
                         // tax at 0.
                         row.setAmount(bill);
                         const auto found = sums.constFind(row.VchCode());
                         if (found != sums.constEnd()) {
                             row.setValue(found->value);
                             row.setTax(found->tax);
                         }
                         rows.push_back(std::move(row));
                     });
    });
}

// The purchase register split by rate. Without a chosen list it takes the local types "M" and "T";
// the totals, classes and left-out accounts come from ClassedRegister.
std::optional<clsDisplayVATReport::Rows> clsDisplayVATReport::LoadPurchaseRegisterDetail(const QDate& StartingDate,
                                                                                         const QDate& EndingDate,
                                                                                         bool bIncludeReturn,
                                                                                         const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadPurchaseRegisterDetail", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 2, StartingDate, EndingDate);
        const VatChoice choice = ChoiceOf(VatTypeCodes(strCodeString), {QStringLiteral("M"), QStringLiteral("T")});
        ClassedRegister(db, rows, 2, StartingDate, EndingDate, choice, QString(), VatClassing::PurchaseByRate,
                        m_leftOutAccounts);
    });
}

// Sales to dealers by rate. What makes a dealer depends on bTINOnly: a TIN on the party or on the
// voucher's billing details, or else a sale type with B3 = -1. A party without an address row has
// a Null S3, fails the first test and can qualify through its billing details alone.
std::optional<clsDisplayVATReport::Rows> clsDisplayVATReport::LoadSalesRegister(const QDate& StartingDate,
                                                                                const QDate& EndingDate,
                                                                                bool bIncludeReturn, bool bTINOnly,
                                                                                const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadSalesRegister", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 9, StartingDate, EndingDate);
        const VatChoice choice = ChoiceOf(VatTypeCodes(strCodeString), {QStringLiteral("M"), QStringLiteral("T")});
        // A dealer: the party has a TIN, or the sale was billed to one with a TIN.
        const QString dealers =
            bTINOnly ? QStringLiteral(" AND (MasterAddressInfo.S3 <> '' OR Trans1.VchCode In "
                                      "(SELECT VchCode FROM BillingDet WHERE TIN <> ''))")
                     : QStringLiteral(" AND VatType.B3 = -1");
        ClassedRegister(db, rows, 9, StartingDate, EndingDate, choice, dealers, VatClassing::SalesToDealers,
                        m_leftOutAccounts);
    });
}

// Differs from LoadSalesRegister in three ways: there is no dealer filter, the default types also
// include "S", and the 0 % class is split so that sales of "S" types at rate 0 appear apart in
// Amount5.
std::optional<clsDisplayVATReport::Rows> clsDisplayVATReport::LoadSalesRegister8(const QDate& StartingDate,
                                                                                 const QDate& EndingDate,
                                                                                 bool bIncludeReturn,
                                                                                 const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadSalesRegister8", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 9, StartingDate, EndingDate);
        const VatChoice choice = ChoiceOf(VatTypeCodes(strCodeString),
                                          {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("S")});
        ClassedRegister(db, rows, 9, StartingDate, EndingDate, choice, QString(), VatClassing::Form8,
                        m_leftOutAccounts);
    });
}

std::optional<clsDisplayVATReport::Rows>
clsDisplayVATReport::LoadRegisterMonthDaily(const QString& strRepType, qint32 eVchType, const QDate& StartingDate,
                                            const QDate& EndingDate, bool bIncludeReturn,
                                            const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadRegisterMonthDaily", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, eVchType, StartingDate, EndingDate);
        // Voucher types other than 9 and 2 give an empty list, not a failure. The untyped vouchers
        // have been counted by then, so that figure is set even when no row is returned.
        if (eVchType != 9 && eVchType != 2)
            return;
        const VatChoice choice = ChoiceOf(VatTypeCodes(strCodeString),
                                          {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("S")});
        // No invoice query is needed, as a row stands for a period and not for a voucher. The date
        // of each voucher comes with its sums.
        const VatSumsOf sums = ReadClassedSums(db, eVchType, StartingDate, EndingDate, choice, eVchType == 9);
        m_leftOutAccounts = VatSumsReader(db, eVchType, StartingDate, EndingDate).LeftOut(choice);
        // "D" groups by day and any other value by month. Both patterns put the year first and pad
        // with zeros, so the text order of the keys is also their date order.
        const QString pattern = strRepType == QLatin1String("D") ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM");
        // The hash of sums has no useful order; the sorted map brings the periods into date order.
        // Vouchers of 3 and 20 April 2011 share the key "2011-04" and are added into one row. A
        // period without vouchers gets no row.
        QMap<QString, clsDisplayVATReport> periods;
        for (const VatSums& v : sums) {
            const QString key = v.date.toString(pattern);
            // operator[] makes an empty row for a new period, from which TakeSums adds up. The key
            // is also the text shown, carried in AccountName.
            clsDisplayVATReport& row = periods[key];
            row.setAccountName(key);
            TakeSums(row, v, VatClassing::Form8);
        }
        for (clsDisplayVATReport& row : periods)
            rows.push_back(std::move(row));
    });
}

std::optional<clsDisplayVATReport::Rows> clsDisplayVATReport::LoadSalesRegister82(const QDate& StartingDate,
                                                                                  const QDate& EndingDate,
                                                                                  bool bIncludeReturn,
                                                                                  const QString& strCodeString)
{
    Q_UNUSED(bIncludeReturn);
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadSalesRegister82", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 9, StartingDate, EndingDate);
        // Without a choice: the central sales, whatever their taxation type.
        const QString codes = VatTypeCodes(strCodeString);
        // Fills just the a part, because no rate classes are read here: the columns of this
        // register follow the taxation type that ReadLedger puts into taxType.
        VatChoice choice;
        choice.a = codes.isEmpty() ? QStringLiteral(" AND VatType.S3 = 'C'")
                                   : QStringLiteral(" AND VatType.Code In (") + codes + QStringLiteral(")");
        VatSumsOf sums;
        VatSumsReader(db, 9, StartingDate, EndingDate).ReadLedger(sums, choice);
        m_leftOutAccounts = VatSumsReader(db, 9, StartingDate, EndingDate).LeftOut(choice);
        ReadInvoices(
            db, 9, StartingDate, EndingDate, choice, QStringLiteral("Trans1.VchDate"), QString(),
            [&](clsDisplayVATReport& row, double) {
                // Value and Tax hold the totals for each type, and one further column repeats them
                // by kind. A sale of 1000 with tax 20 under "S" fills Amount1 and Tax1; under "E"
                // 500 goes to Amount; another type, or one whose S2 is Null, fills Amount2 and
                // Tax2.
                const auto found = sums.constFind(row.VchCode());
                if (found != sums.constEnd()) {
                    const VatSums& v = *found;
                    row.setValue(v.value);
                    row.setTax(v.tax);
                    // Against form C; exempt or tax free (no tax class); every other type taxable.
                    if (v.taxType == QLatin1String("S")) {
                        row.setAmount1(v.value);
                        row.setTax1(v.tax);
                    } else if (v.taxType == QLatin1String("E") || v.taxType == QLatin1String("F")) {
                        row.setAmount(v.value);
                    } else {
                        row.setAmount2(v.value);
                        row.setTax2(v.tax);
                    }
                }
                rows.push_back(std::move(row));
            },
            true);
    });
}

// Runs its own two queries instead of using VatSumsReader and ReadInvoices, as it selects by stock
// date and counts fewer account groups. The billing party rule is not applied either: a cash sale
// shows the name and TIN of the cash account.
std::optional<clsDisplayVATReport::Rows>
clsDisplayVATReport::LoadGujaratRegister(qint32 eVchType, const QDate& StartingDate, const QDate& EndingDate,
                                         bool bTaxInvoice, bool bRetailInvoice, const QString& strCodeString)
{
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadGujaratRegister", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, eVchType, StartingDate, EndingDate);
        if (eVchType != 9 && eVchType != 2)
            return;
        // A type list replaces the two choices; one choice alone keeps the local types issuing
        // (or not issuing) tax invoices; both or neither keep every type.
        const QString codes = VatTypeCodes(strCodeString);
        // An empty filter keeps all types, local or not, which is the case for both flags set or
        // both clear. With bTaxInvoice alone the local types with B3 = -1 remain, with
        // bRetailInvoice alone those with B3 = 0. The text has no placeholders, so it can be
        // appended to both statements without binding.
        QString types;
        if (!codes.isEmpty())
            types = QStringLiteral(" AND VatType.Code In (") + codes + QStringLiteral(")");
        else if (bTaxInvoice != bRetailInvoice)
            types = bTaxInvoice ? QStringLiteral(" AND VatType.B3 = -1 AND VatType.S3 = 'L'")
                                : QStringLiteral(" AND VatType.B3 = 0 AND VatType.S3 = 'L'");
        // Vouchers are chosen by this date but shown and ordered by the voucher date, the opposite
        // of LoadPurchaseRegister. Both queries must use it, or an invoice could be listed without
        // its amounts.
        const QString stockDate = QStringLiteral("Trans1.StockUpdationDate");
        clsConstants& c = VatConstants();
        // Narrower than the groups of VatSumsReader: postings on fixed asset, income or expense
        // accounts are not part of the value here.
        const QString goods = eVchType == 9 ? c.GROUP_STRING_SALES() : c.GROUP_STRING_PURCHASE();
        const QString taxes = c.GROUP_STRING_DUTY_AND_TAXES();

        // The value on the VAT sale (purchase) accounts and the tax on the VAT tax accounts; a
        // purchase debits them: negated, so that both lists show positive amounts.
        const QString sign = eVchType == 2 ? QStringLiteral("-") : QString();
        Statement sums;
        sums << QStringLiteral("SELECT Trans2.VchCode, Sum(IIF(");
        sums << sums.withinExpr(QStringLiteral("Master.CodeString"), goods) + QStringLiteral(", ") + sign +
                    QStringLiteral("Trans2.Value1, 0)), Sum(IIF(");
        sums << sums.withinExpr(QStringLiteral("Master.CodeString"), taxes) + QStringLiteral(", ") + sign +
                    QStringLiteral("Trans2.Value1, 0))") + kVatFromLedger +
                    QStringLiteral(" WHERE Trans1.VchType = ") + QString::number(eVchType);
        sums.period(stockDate, StartingDate, EndingDate);
        sums << QStringLiteral(" AND Trans2.RecType = ") + QString::number(c.REC_TYPE_ACCOUNT_LEDGER()) +
                    QStringLiteral(" AND Master.B3 = -1 AND ");
        sums << sums.withinAnyExpr(QStringLiteral("Master.CodeString"), {goods, taxes});
        sums << types + QStringLiteral(" GROUP BY Trans2.VchCode");
        QHash<qint32, std::pair<double, double>> amounts;
        ForEach(db, sums.text, sums.params, [&](const dbRecordset& rs) {
            // The query groups by voucher code, so there is one record per voucher and insert
            // never meets an existing key.
            amounts.insert(qint32(rs.intValue(0)), {rs.doubleValue(1), rs.doubleValue(2)});
        });

        Statement s;
        // The party is an inner join here, so a voucher whose party is not found is left out,
        // whereas ReadInvoices would keep it. The address stays a left join, so a missing one
        // costs just the TIN.
        s << QStringLiteral("SELECT Trans1.VchCode, Trans1.VchType, Trans1.VchNo, Trans1.VchDate, Trans1.MasterCode1, "
                            "Master.Name, MasterAddressInfo.S3, IIF(Trans1.B1 <> 0, 0, Trans1.D102) "
                            "FROM ((Trans1 INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code) "
                            "INNER JOIN Master ON Trans1.MasterCode1 = Master.Code) "
                            "LEFT JOIN MasterAddressInfo ON Trans1.MasterCode1 = MasterAddressInfo.MasterCode "
                            "WHERE Trans1.VchType = ") +
                 QString::number(eVchType);
        s.period(stockDate, StartingDate, EndingDate);
        s << types + QStringLiteral(" ORDER BY Trans1.VchDate, Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode");
        ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayVATReport row;
            row.setVchCode(qint32(rs.intValue(0)));
            row.setVchType(qint32(rs.intValue(1)));
            row.setVchNo(rs.isNull(2) ? QString() : rs.textValue(2));
            row.setVchDate(rs.dateValue(3));
            row.setAccountCode(qint32(rs.intValue(4)));
            row.setAccountName(rs.isNull(5) ? QString() : rs.textValue(5));
            row.setAccountTIN(rs.isNull(6) ? QString() : rs.textValue(6));
            row.setAmount(rs.doubleValue(7));
            const auto found = amounts.constFind(row.VchCode());
            if (found != amounts.constEnd()) {
                row.setValue(found->first);
                row.setTax(found->second);
            }
            rows.push_back(std::move(row));
        });
    });
}

// Lists sales returns beside the sales they are made against. Example: a return of 200 with tax 25
// against a sale of 1000 with tax 125 gives Amount 200, Tax 25, Amount1 1000 and Tax1 125. Note
// that the return's value goes into Amount and not into Value.
std::optional<clsDisplayVATReport::Rows> clsDisplayVATReport::LoadSalesReturnRegister(const QDate& StartingDate,
                                                                                       const QDate& EndingDate,
                                                                                       const QString& strCodeString)
{
    m_leftOutAccounts.clear();
    m_untypedVouchers = 0;
    return RunLoader<Rows>(kVatObject, "LoadSalesReturnRegister", [&](dbConnection& db, Rows& rows) {
        m_untypedVouchers = CountUntyped(db, 3, StartingDate, EndingDate);
        constexpr qint32 kSalesReturn = 3;
        // Only the returns that name the sale invoice they are made against.
        VatChoice choice = ChoiceOf(VatTypeCodes(strCodeString), {QStringLiteral("M"), QStringLiteral("T"),
                                                                  QStringLiteral("S")});
        // Added to the a part alone, which is the one used by the ledger sums, the left-out
        // accounts, the billing parties and the query below. A Null CM7 fails the test as well as
        // 0.
        choice.a += QStringLiteral(" AND Trans1.CM7 <> 0");
        VatSumsOf sums;
        VatSumsReader(db, kSalesReturn, StartingDate, EndingDate).ReadLedger(sums, choice);
        m_leftOutAccounts = VatSumsReader(db, kSalesReturn, StartingDate, EndingDate).LeftOut(choice);
        // Built as a reader of type 9 so that it counts the sales accounts; the period passed has
        // no effect on ReadVoucher.
        VatSumsReader sales(db, 9, StartingDate, EndingDate);
        const VatPartyRule party(ReadBilling(db, kSalesReturn, StartingDate, EndingDate, choice), false);

        Statement s;
        s << QStringLiteral("SELECT Trans1.VchCode, Trans1.VchNo, Trans1.StockUpdationDate, Trans1.MasterCode1, "
                            "Master.Name, Master.CodeString, Trans1.CM7 "
                            "FROM (Trans1 INNER JOIN Master AS VatType ON Trans1.CM1 = VatType.Code) "
                            "INNER JOIN Master ON Trans1.MasterCode1 = Master.Code WHERE Trans1.VchType = ") +
                 QString::number(kSalesReturn);
        s.period(QStringLiteral("Trans1.VchDate"), StartingDate, EndingDate);
        s.bind(choice.a, choice.aParams);
        s << QStringLiteral(" ORDER BY Trans1.StockUpdationDate, Trans1.AutoVchNo, Trans1.VchNo, Trans1.VchCode");
        // Runs parallel to rows: entry i is the sale named by row i. Both lists grow in the same
        // callback and must not be filtered or sorted separately before the loop below has used
        // them.
        std::vector<qint32> invoices;
        ForEach(db, s.text, s.params, [&](const dbRecordset& rs) {
            clsDisplayVATReport row;
            row.setVchCode(qint32(rs.intValue(0)));
            row.setVchNo(rs.isNull(1) ? QString() : rs.textValue(1));
            row.setVchDate(rs.dateValue(2));
            row.setAccountCode(qint32(rs.intValue(3)));
            party.Apply(row, rs.isNull(5) ? QString() : rs.textValue(5), rs.isNull(4) ? QString() : rs.textValue(4),
                        QString(), QString());
            // Apply may just have written the billing party's TIN here. It has to go, because this
            // field is to carry the sale invoice's number and must stay empty when that sale is
            // not found.
            row.setAccountTIN(QString());
            const auto found = sums.constFind(row.VchCode());
            if (found != sums.constEnd()) {
                row.setAmount(found->value);
                row.setTax(found->tax);
            }
            invoices.push_back(qint32(rs.intValue(6)));
            rows.push_back(std::move(row));
        });
        // The sale invoice may lie in any period; AccountTIN carries its number here.
        for (size_t i = 0; i < rows.size(); ++i) {
            QString no;
            QDate date;
            double value = 0;
            double tax = 0;
            // A sale without postings on VAT accounts leaves the row as it is: the return's own
            // amounts, no invoice number and zero in the sale columns. The row is kept, so the
            // returns still add up.
            if (!sales.ReadVoucher(invoices[i], no, date, value, tax))
                continue;
            clsDisplayVATReport& row = rows[i];
            row.setAccountTIN(no);
            row.setVchDate1(date.isValid() ? date.toString(Qt::ISODate) : QString());
            row.setAmount1(value);
            row.setTax1(tax);
        }
    });
}
