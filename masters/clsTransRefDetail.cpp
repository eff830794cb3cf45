/*
 * Stores bill-by-bill references as sets of Trans3 rows, each set belonging to one voucher or to
 * one account's opening, and answers lookups on them. In memory a row is an unsigned amount with a
 * Dr or Cr side; in the table the side is the sign of Value1, debit negative. Loading turns the
 * sign into the side, and saving turns it back after taking the next free row code. The pending
 * list rests on that sign, as it nets the rows of a reference by summing them.
 */
#include "clsTransRefDetail.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modVoucherType.h"

#include <cmath>

namespace {

const char* const kModule = "clsTransRefDetail";
const char* const kTable = "Trans3";

// Bill-by-bill rows are told apart from item-order rows by this RecType.
constexpr int kBillByBill = 1;

// Two decimals apply when no company is open or it has no general configuration. The configured
// text is clamped to 0 to 10: "3" gives 3, "12" gives 10, and text that is no number gives 0.
int CurrencyDecimals()
{
    const clsCompany* company = OpenCompany();
    if (!company || !company->ConfigGenral())
        return 2;
    return qBound(0, company->ConfigGenral()->CurrencyDecimalPlace().trimmed().toInt(), 10);
}

// The sign is dropped because the caller prints the side beside the amount: -1250.5 becomes
// "1250.50".
QString AmountText(double value)
{
    return QString::number(std::fabs(value), 'f', 2);
}

} // namespace

clsTransRefDetail::clsTransRefDetail() : clsRecord(kModule, kTable, RowKind::RowSet) {}

QString clsTransRefDetail::MethodText(long methodCode)
{
    switch (methodCode) {
    case 1: return QStringLiteral("Advance");
    case 2: return QStringLiteral("Agt Ref");
    case 3: return QStringLiteral("New Ref");
    case 4: return QStringLiteral("On Acc");
    default: return QString();
    }
}

// These columns pick the rows of one set, for DeleteRows too. A negative voucher code marks
// opening references, where the code alone would also match other accounts' rows, so the account
// joins the key.
std::vector<clsRecordColumn> clsTransRefDetail::KeyColumns()
{
    std::vector<clsRecordColumn> keys{{"VchCode", m_vchCode},
                                      {"RecType", m_classType, kBillByBill, RecordRange::ByteMin, RecordRange::ByteMax}};
    // Every account's opening references share the year's code.
    if (m_vchCode < 0)
        keys.emplace_back("MasterCode1", m_masterCode1);
    return keys;
}

std::vector<clsRecordColumn> clsTransRefDetail::Columns()
{
    std::vector<clsRecordColumn> columns{{"RefCode", m_rowCode}, {"GridIndex", m_gridIndex}, {"VchType", m_vchType}};
    // The account is an ordinary column only where KeyColumns leaves it out, so it appears once in
    // either case. Both conditions must change together.
    if (m_vchCode >= 0)
        columns.emplace_back("MasterCode1", m_masterCode1);
    columns.insert(columns.end(), {{"MasterCode2", m_masterCode2},
                                   {"SrNumber", m_serialNumber, 0, RecordRange::IntMin, RecordRange::IntMax},
                                   {"VchDate", m_vchDate},
                                   {"DueDate", m_refDate},
                                   {"RefNo", m_refName},
                                   clsRecordColumn::Fixed("Status", 1),
                                   {"Method", m_methodCode},
                                   clsRecordColumn::Fixed("Type", 1),
                                   {"Value1", m_value1},
                                   {"Balance1", m_balance1},
                                   {"VoucherDate", m_voucherDate}});
    return columns;
}

bool clsTransRefDetail::Load1()
{
    clsRecord::Load1();
    Events().raiseLoaded();
    return false;
}

// Rebuilds the in-memory form from the stored row: a Value1 of -250 becomes amount 250 with side
// Dr. Zero reads as Cr, and a method code without a text leaves the method name as it was.
void clsTransRefDetail::AfterReadRow()
{
    m_code = m_rowCode;
    const QString method = MethodText(m_methodCode);
    if (!method.isEmpty())
        m_methodName = method;
    m_amount = std::fabs(m_value1);
    m_drCr = m_value1 < 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
}

void clsTransRefDetail::PrepareSave()
{
    m_serialNumber = 0;
    // Inside the save's transaction, so that no other save takes the same codes meanwhile.
    m_nextRowCode = DataManager().Ado().GetMax(QString::fromLatin1(kTable), QStringLiteral("RefCode")) + 1;
}

// Needs PrepareSave to have run first, since the codes count up from there: with 120 the highest
// in the table, the rows get 121, 122 and so on. Any side other than exactly "Dr" is stored as a
// credit.
void clsTransRefDetail::PrepareRow()
{
    m_rowCode = m_nextRowCode++;
    m_value1 = m_drCr == QLatin1String("Dr") ? -m_amount : m_amount;
    m_balance1 = m_value1;
}

bool clsTransRefDetail::DeleteRows()
{
    return DeleteWhere(Table(), KeyColumns(), false);
}

// Gives the row code of a reference of this name on the account, or 0 when there is none. Rows of
// method 2 (Agt Ref) are passed over, so a name found only on them counts as unused.
long clsTransRefDetail::ValidInvoiceRef(long MasterCode, const QString& RefName)
{
    const QVariant code = MasterObject().GetCustomFieldValue(
        QString::fromLatin1(kTable), QStringLiteral("RefCode"),
        clsMaster::Conditions{{QStringLiteral("MasterCode1"), qlonglong(MasterCode)},
                              {QStringLiteral("RefNo"), RefName},
                              {QStringLiteral("RecType"), kBillByBill},
                              {QStringLiteral("Method"), 2, clsSmartSQL::OpNotEqual}});
    return long(code.toLongLong());
}

QString clsTransRefDetail::RefMadeBy(long RefCode)
{
    dbConnection* db = clsMaster::CompanyDb();
    if (!db)
        return {};
    // The left join keeps a reference whose voucher code has no Trans1 row. Its voucher type then
    // comes back null, which is what marks it as an opening reference below.
    auto row = db->query(QStringLiteral("SELECT r.VoucherDate, r.VchDate, v.VchType, v.VchNo, v.VchDate FROM Trans3 r "
                                        "LEFT JOIN Trans1 v ON v.VchCode = r.VchCode WHERE r.RefCode = ?"),
                         {qlonglong(RefCode)});
    if (row->isEOF())
        return {};
    if (!row->Value(2).isNull())
        return modGloble::VoucherTitle(row->Value(2).toLongLong(), row->stringValue(3),
                                       clsRecordColumn::StoredDate(row->Value(4)));
    // The reference's own voucher date comes first, its row date second; with neither valid the
    // text carries no date.
    QDate made = clsRecordColumn::StoredDate(row->Value(0));
    if (!made.isValid())
        made = clsRecordColumn::StoredDate(row->Value(1));
    return made.isValid() ? QStringLiteral("Opening Reference Dated ") + made.toString(QStringLiteral("dd-MM-yyyy"))
                          : QStringLiteral("Opening Reference");
}

// Numbering starts at 2: for "B7" with "B7/2" in the taken list, "B7/3" is tried next. The list is
// compared without regard to case, and before the table is queried.
QString clsTransRefDetail::FreeRefName(long MasterCode, const QString& RefName, const QStringList& taken)
{
    const QString base = RefName.trimmed();
    for (int n = 2;; ++n) {
        const QString name = base + QStringLiteral("/") + QString::number(n);
        if (!taken.contains(name, Qt::CaseInsensitive) && ValidInvoiceRef(MasterCode, name) == 0)
            return name;
    }
}

// The voucher type chooses which of the account's two credit periods applies; other types give 0
// without a query.
long clsTransRefDetail::AccountCreditDays(long eVchType, long lngAccountCode)
{
    QString column;
    if (eVchType == 9 || eVchType == 27)
        column = QStringLiteral("CM1");
    else if (eVchType == 2 || eVchType == 28)
        column = QStringLiteral("CM2");
    else
        return 0;
    const QVariant days = MasterObject().GetCustomFieldValue(
        QStringLiteral("Master"), column, clsMaster::Conditions{{QStringLiteral("Code"), qlonglong(lngAccountCode)}});
    return long(days.toLongLong());
}

// An empty list means nothing is pending or the connection was not made; no value at all means an
// exception was caught and reported.
std::optional<clsTransRefDetail::List> clsTransRefDetail::LoadPandingVchAmtList(long lngAccountCode)
{
    List pending;
    try {
        adoUtils& ado = DataManager().Ado();
        if (!ado.Connect(2))
            return pending;
        // A bill paid to the paisa is settled: sums compare at the currency's decimals.
        const QString sum = QStringLiteral("Round(Sum(Value1), %1)").arg(CurrencyDecimals());
        clsSmartSQL& sql = ado.SmartSQL();
        sql.Reset();
        sql.AddTable(QString::fromLatin1(kTable));
        sql.AddFields({QStringLiteral("RefNo"), QStringLiteral("DueDate"), QStringLiteral("VoucherDate"),
                       sum + QStringLiteral(" AS Amount")});
        sql.AddWhereClauseSimple(QStringLiteral("MasterCode1"), qlonglong(lngAccountCode));
        sql.AddWhereClauseSimple(QStringLiteral("RecType"), kBillByBill);
        sql.AddWhereClauseSimple(QStringLiteral("RefNo"), QString(), QString(), clsSmartSQL::OpNotEqual);
        // Rows net against each other only when name, due date and voucher date all agree: 1000
        // credit and 600 debit under one reference leave 400 Cr.
        sql.AddGroupBy(QStringLiteral("RefNo"));
        sql.AddGroupBy(QStringLiteral("DueDate"));
        sql.AddGroupBy(QStringLiteral("VoucherDate"));
        sql.AddHavingClauseComplex(sum + QStringLiteral(" <> 0"));
        sql.AddOrderClause(QStringLiteral("DueDate"));
        sql.AddOrderClause(QStringLiteral("RefNo"));
        const auto rs = ado.GetRS(ado.MySQL(), 1, 3, true, 2);
        if (ado.EmptyRS(rs))
            return pending;
        const clsString& pad = DataManager().String1();
        const QString blank = QStringLiteral(" ");
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            auto item = std::make_shared<clsTransRefDetail>();
            const QString refNo = rs->textValue(0);
            const QDate due = clsRecordColumn::StoredDate(rs->Value(1));
            const double amount = rs->doubleValue(3);
            item->setRefName(refNo);
            item->setRefDate(due);
            item->setVoucherDate(clsRecordColumn::StoredDate(rs->Value(2)));
            // The amount keeps its sign here, unlike in a loaded row, where it is absolute and the
            // side stands apart.
            item->setAmount(amount);
            // The broker name carries the ready-made display line: name, unsigned amount, side and
            // due date padded into columns.
            item->setBrokerName(pad.RPad(refNo, 35, blank, false) + pad.LPad(AmountText(amount), 25, blank, false) +
                                (amount < 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr")) +
                                pad.LPad(due.toString(QStringLiteral("dd-MM-yyyy")), 15, blank, false));
            pending.push_back(std::move(item));
        }
        rs->Close();
        return pending;
    } catch (...) {
        DataManager().Error().ErrorHandler(QString::fromLatin1(kModule), QStringLiteral("LoadPandingVchAmtList"));
    }
    return std::nullopt;
}
