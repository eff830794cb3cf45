/*
 * Looks up and changes rows of the open company's database: codes, names and paths of masters,
 * voucher numbers, closing balances and monthly totals. The functions fetch their connection
 * through CompanyDb, and many answer 0, false or an invalid value when there is none, so callers
 * cannot tell that from a true zero. A closing balance is the year's opening from Trans21 plus the
 * movement summed from Trans2. Monthly posting runs the other way: postRows reads a voucher's
 * ledger rows and UpdateMonthlyBalance adds them to Trans21, throwing on trouble so that the
 * transaction around it is not committed.
 */
#include "clsMaster.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"
#include "modTextCheck.h"
#include "clsError.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "modStockLine.h"
#include "db/dbRecordset.h"
#include "dvError.h"

#include <QRegularExpression>

namespace {

const QString kModule = QStringLiteral("clsMaster");
// The RecType of the Trans2 rows that GetVoucherAccBalance sums and postRows posts.
constexpr int kLedger = 1;

clsDataManager& hub() { return DataManager(); }

// Called from inside the catch blocks; the procedure name tells the error handler where the
// failure arose.
void report(const QString& procedure) { hub().Error().ErrorHandler(kModule, procedure); }

// The first row's first field of a built select; invalid when there is none.
QVariant firstValue(dbConnection& db, const QString& sql, const QVariantList& params = {})
{
    auto rs = db.query(sql, params, dbCursor::ForwardOnly);
    if (rs->isEOF())
        return QVariant();
    return rs->Value(0);
}

// Column names become part of the statement text, so each must pass IsPlainName first. A bad one
// throws instead of being skipped: a dropped condition would widen an update or a delete to rows
// it was not meant for.
void addConditions(clsSmartSQL& sql, const clsMaster::Conditions& where)
{
    for (const clsMaster::Condition& c : where) {
        if (!clsMaster::IsPlainName(c.column))
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Not a column name: ") + c.column, kModule);
        sql.AddWhereClauseSimple(c.column, c.value, QString(), c.op);
    }
}

// The code of the master of the type named so, else of the one with that alias. Two
// look-ups, so that each can use its index (an OR of the two columns cannot). Names are kept
// in their one-line form, composed, and so compared.
qint32 codeByNameOrAlias(dbConnection& db, qint32 type, const QString& typed)
{
    const QString name = modTextCheck::NameLineForm(typed);
    const QVariant byName =
        firstValue(db, QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?"), {type, name});
    // A name wins over an alias: if master 12 is named "Cash" and master 30 has "Cash" as its
    // alias, the answer is 12 and the second query is not run.
    if (byName.isValid())
        return byName.toInt();
    // With no match by alias either, the invalid value converts to 0, the code that stands for no
    // master.
    return firstValue(db, QStringLiteral("SELECT Code FROM Master WHERE MasterType = ? AND Alias = ?"), {type, name})
        .toInt();
}

// The S2 value that marks a Trans21 row as the opening row. The balance readers and
// UpdateMonthlyBalance both use it, so postings land in the same row whose D1 is read as the
// opening.
QString openingKind() { return hub().Constants().BALANCE_OPENING(); }

// The default start of a balance's period; an invalid date when no company is open.
QDate yearStart()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : QDate();
}

// Text that cannot be read as a date gives nothing, and the balance functions then answer 0 or an
// empty list. A time of day in the text is dropped.
std::optional<QDate> dayFirstDate(const QString& text)
{
    const auto parsed = JetFormat::ParseDate(text.trimmed());
    if (!parsed)
        return std::nullopt;
    return parsed->date();
}

} // namespace

// One shared object, made on the first call and kept until the program ends; callers get a
// reference and must not delete it.
clsMaster& MasterObject()
{
    static clsMaster master;
    return master;
}

// The exclusive upper bound for a range of paths: GetClosingGroup2 selects CodeString >= path and
// < PathEnd(path), which an index on the column can serve.
QString clsMaster::PathEnd(const QString& path)
{
    return CodeString::RangeEnd(path);
}

bool clsMaster::IsPlainName(const QString& name)
{
    // Accepts one identifier, or two joined by a dot: "D1" and "Master.Code" pass, while "a.b.c",
    // "D1 + 1" and an empty text do not. Table and column names cannot be bound as parameters, so
    // this test stands in front of the text that takes them in.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return plain.match(name).hasMatch();
}

QString clsMaster::CurrentYear()
{
    const clsCompany* company = OpenCompany();
    return company ? company->CurrentYear() : QString();
}

// Returns null when there is no data manager, no connection or a closed one, so callers have a
// single case to test. The connection stays the data manager's and is not to be deleted.
dbConnection* clsMaster::CompanyDb()
{
    if (!HasDataManager())
        return nullptr;
    dbConnection* db = hub().CompanyConnection();
    return db && db->isOpen() ? db : nullptr;
}

// ---- look-ups --------------------------------------------------------------------------

qint32 clsMaster::GetMasterCode(qint32 Master, const QString& strName)
{
    if (strName.isEmpty())
        return 0;
    dbConnection* db = CompanyDb();
    if (!db)
        return 0;
    // No exception is caught here, unlike in ValidMasterName; a database error reaches the caller.
    return codeByNameOrAlias(*db, Master, strName);
}

QString clsMaster::GetMasterName(qint32 Master, qint32 lngCode)
{
    // Code 0 means no master, so it is answered without a query.
    if (lngCode == 0)
        return QString();
    // Both code and type must match: a code that belongs to a master of another type gives an
    // empty name.
    return GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("Name"),
                               Conditions{{QStringLiteral("Code"), lngCode}, {QStringLiteral("MasterType"), Master}})
        .toString();
}

QString clsMaster::GetMasterCodeString(qint32 Master, qint32 lngMasterCode)
{
    // Flattens the result to text, so an unknown master and an empty path look alike;
    // StoredCodeString keeps the unknown one apart as an invalid value.
    return StoredCodeString(Master, lngMasterCode).toString();
}

QVariant clsMaster::StoredCodeString(qint32 masterType, qint64 code)
{
    try {
        dbConnection* db = CompanyDb();
        if (!db)
            return QVariant();
        return firstValue(*db, QStringLiteral("SELECT CodeString FROM Master WHERE Code = ? AND MasterType = ?"),
                          {qlonglong(code), masterType});
    } catch (...) {
        report(QStringLiteral("GetCustomFieldValue"));
    }
    return QVariant();
}

// Lists what a user may type for a master of the type, in no set order since the query asks for
// none. Nothing is returned alike for no company, no masters and a failed reading.
std::optional<QList<clsMaster::NameEntry>> clsMaster::LoadMasterName(qint32 Master)
{
    try {
        dbConnection* db = CompanyDb();
        if (!db)
            return std::nullopt;
        auto rs = db->query(QStringLiteral("SELECT Code, Name, Alias FROM Master WHERE MasterType = ?"), {Master},
                            dbCursor::ForwardOnly);
        QList<NameEntry> names;
        for (; !rs->isEOF(); rs->MoveNext()) {
            const qint32 code = rs->Value(0).toInt();
            const QString name = rs->Value(1).toString();
            const QString alias = rs->Value(2).toString();
            // An entry pairs the text to match with the master's own name, so an alias leads back
            // to the name. Code 7 named "Rent" with alias "R" gives {7, "Rent", "Rent"} and {7,
            // "R", "Rent"}.
            names.append({code, name, name});
            if (!alias.isEmpty())
                names.append({code, alias, name});
        }
        if (names.isEmpty())
            return std::nullopt;
        return names;
    } catch (...) {
        report(QStringLiteral("LoadMasterName"));
    }
    return std::nullopt;
}

// Reads one field of the first row that meets the conditions; order decides which row that is when
// several do. A bad table, field or order name gives an invalid value silently, while a bad
// condition column throws in addConditions and is reported in the catch below.
QVariant clsMaster::GetCustomFieldValue(const QString& strTableName, const QString& strFieldName,
                                        const Conditions& where, const QList<OrderBy>& order)
{
    try {
        if (!IsPlainName(strTableName) || !IsPlainName(strFieldName))
            return QVariant();
        dbConnection* db = CompanyDb();
        if (!db)
            return QVariant();
        clsSmartSQL sql;
        // Bound: a look-up asked for code after code (a master's parent, row by row of an
        // import) runs one prepared statement instead of a new one for every code.
        sql.setBindValues(true);
        sql.AddField(strFieldName);
        sql.AddTable(strTableName);
        addConditions(sql, where);
        for (const OrderBy& o : order) {
            if (!IsPlainName(o.column))
                return QVariant();
            sql.AddOrderClause(o.column, o.descending ? 1 : 0);
        }
        // The text and its parameters come from the same builder, so the values match the order of
        // its placeholders.
        return firstValue(*db, sql.SQL(), sql.Parameters());
    } catch (...) {
        report(QStringLiteral("GetCustomFieldValue"));
    }
    return QVariant();
}

// The form for clauses written as text. When Value is given, strWhere is the column to compare
// with it; without Value, strWhere is a whole condition, and a blank one selects from every row.
QVariant clsMaster::GetCustomFieldValue(const QString& strTableName, const QString& strFieldName,
                                        const QString& strWhere, const std::optional<QVariant>& Value,
                                        const QString& strOrderClause)
{
    try {
        if (!IsPlainName(strTableName))
            return QVariant();
        dbConnection* db = CompanyDb();
        if (!db)
            return QVariant();
        clsSmartSQL sql;
        sql.AddField(strFieldName);
        sql.AddTable(strTableName);
        if (Value)
            sql.AddWhereClauseSimple(strWhere, *Value);
        else if (!strWhere.trimmed().isEmpty())
            sql.AddWhereClauseComplex(strWhere);
        QString text = sql.SQL();
        // Callers write the clause whole (" Order By VchDate Desc") or give only its columns.
        const QString order = strOrderClause.trimmed();
        static const QRegularExpression orderBy(QStringLiteral("^order\\s+by\\s"), QRegularExpression::CaseInsensitiveOption);
        // "Order By VchDate Desc" is added as it stands, and "VchDate Desc" gets the keywords put
        // before it. The blank in front matters, as the text follows straight on the statement
        // built above.
        if (orderBy.match(order).hasMatch())
            text += QLatin1Char(' ') + order;
        else if (!order.isEmpty())
            text += QStringLiteral(" ORDER BY ") + order;
        // Binding is not switched on in this form, so the statement goes out with no parameter
        // list.
        return firstValue(*db, text);
    } catch (...) {
        report(QStringLiteral("GetCustomFieldValue"));
    }
    return QVariant();
}

qint32 clsMaster::ValidMasterName(qint32 tMasterType, const QString& strName)
{
    try {
        // The upper-case copy serves only the test for an empty name; the look-up below gets the
        // text as typed, trimmed.
        const QString name = strName.trimmed().toUpper();
        if (name.isEmpty())
            return 0;
        dbConnection* db = CompanyDb();
        if (!db)
            return 0;
        // Names compare without regard to case (their columns are NOCASE), so the index on
        // type and name serves the look-up.
        return codeByNameOrAlias(*db, tMasterType, strName.trimmed());
    } catch (...) {
        report(QStringLiteral("ValidMasterName"));
    }
    return 0;
}

// Finds the voucher that already bears a number and returns its code, or 0 when the number is
// free. The search stays within the open financial year, so number 12 of last year does not clash
// with 12 of this one.
qint32 clsMaster::ValidVoucherNumber(qint32 VchType, qint32 lngSeriesCode, const QString& strVoucherNumber)
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return 0;
    // These two voucher types are looked up by FormNo in Trans8, the others by VchNo in Trans1.
    const bool forms = VchType == 21 || VchType == 22;
    Conditions where;
    const auto account = company->ConfigAccount();
    // The series narrows the search only when the company numbers its vouchers by series: number
    // 12 in series 4 is then no match for series 3. Otherwise a number counts as taken whichever
    // series holds it.
    if (!forms && lngSeriesCode != 0 && account && account->VchNoBySeries())
        where.append({QStringLiteral("VchSeriesCode"), lngSeriesCode});
    where.append({forms ? QStringLiteral("FormNo") : QStringLiteral("VchNo"), strVoucherNumber});
    where.append({QStringLiteral("VchType"), VchType});
    where.append({QStringLiteral("VchDate"), company->FinYearFrom(), clsSmartSQL::OpGreaterEqual});
    where.append({QStringLiteral("VchDate"), company->FinYearTo(), clsSmartSQL::OpLessEqual});
    return GetCustomFieldValue(forms ? QStringLiteral("Trans8") : QStringLiteral("Trans1"), QStringLiteral("VchCode"),
                               where)
        .toInt();
}

// ---- changes ---------------------------------------------------------------------------

bool clsMaster::Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                       const Conditions& where)
{
    try {
        // An empty condition list would change every row of the table, so it is refused before a
        // statement is built.
        if (where.isEmpty() || !IsPlainName(strTableName) || !IsPlainName(strFieldName))
            return false;
        dbConnection* db = CompanyDb();
        if (!db)
            return false;
        clsSmartSQL sql;
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(strTableName);
        sql.AddField(strFieldName);
        sql.AddValue(UpdateValue);
        addConditions(sql, where);
        db->execute(sql.SQL());
        // True means the statement ran, not that a row matched; the count is not passed on.
        return true;
    } catch (...) {
        report(QStringLiteral("Update"));
    }
    return false;
}

bool clsMaster::Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                       const QString& strWhereClause, const std::optional<QVariant>& Value)
{
    // The clause given as text is handed to the data manager, which does the work; none of the
    // checks of the form above apply here.
    return hub().Update(strTableName, strFieldName, UpdateValue, strWhereClause, Value);
}

bool clsMaster::Delete(const QString& strTableName, const Conditions& where)
{
    try {
        // Without conditions the statement would empty the table, so such a call is refused.
        if (where.isEmpty() || !IsPlainName(strTableName))
            return false;
        dbConnection* db = CompanyDb();
        if (!db)
            return false;
        clsSmartSQL sql;
        sql.setStatementType(clsSmartSQL::Delete);
        sql.AddTable(strTableName);
        addConditions(sql, where);
        db->execute(sql.SQL());
        return true;
    } catch (...) {
        report(QStringLiteral("Delete"));
    }
    return false;
}

bool clsMaster::Delete(const QString& strTableName, const QString& strFieldName, const QVariant& DeleteValue,
                       const QString& strWhereClause)
{
    // Checked first, so that with no company open the call ends here instead of going on to the
    // data manager.
    if (!CompanyDb())
        return false;
    return hub().Delete(strTableName, strFieldName, DeleteValue, strWhereClause);
}

// Decides by the stored paths of the two masters, so a master several levels below the group is
// found with two look-ups and no climb from parent to parent. The types are not compared; the
// codes alone pick the rows.
bool clsMaster::MasterInGroup(qint32 lngGroupCode, qint32 lngMasterCode)
{
    const Conditions group{{QStringLiteral("Code"), lngGroupCode}};
    const Conditions master{{QStringLiteral("Code"), lngMasterCode}};
    const QString groupPath = GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("CodeString"), group).toString();
    const QString masterPath =
        GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("CodeString"), master).toString();
    return CodeString::Within(masterPath, groupPath);
}

// ---- closing balances ------------------------------------------------------------------

double clsMaster::closingBalance(int RecType, qint32 MasterCode, const QDate& EndingDate, QDate StartingDate)
{
    // Database errors are not caught in this function; GetClosingBalance2 and GetClosingBalance1
    // wrap it and report under their own names.
    if (!EndingDate.isValid())
        return 0;
    dbConnection* db = CompanyDb();
    if (!db)
        return 0;
    if (!StartingDate.isValid())
        StartingDate = yearStart();
    // Value1 is signed, so the sum is already the net movement. Both end dates are included.
    const double movement =
        firstValue(*db,
                   QStringLiteral("SELECT Sum(Value1) FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? "
                                  "AND VchDate >= ? AND VchDate <= ?"),
                   {MasterCode, RecType, StartingDate, EndingDate})
            .toDouble();
    // The opening is the current year's whatever StartingDate is; that date bounds the movement
    // only.
    const double opening = firstValue(*db,
                                      QStringLiteral("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                                      {MasterCode, CurrentYear(), openingKind()})
                               .toDouble();
    // An opening of 500 with movements of 200 and -50 gives 650. A master without an opening row
    // counts as 0 here.
    return opening + movement;
}

// The same sum as closingBalance, cut down to one centre: both the movement and the opening are
// limited to what the centre holds.
double clsMaster::GetCentreStock(int RecType, qint32 ItemCode, qint32 CentreCode, const QString& EndingDate)
{
    try {
        const auto ending = dayFirstDate(EndingDate);
        dbConnection* db = CompanyDb();
        if (!ending || !ending->isValid() || !db)
            return 0;
        // The centre's column comes from modStockLine and is placed in the text; the codes and
        // dates are bound in the order of the placeholders.
        const double movement =
            firstValue(*db,
                       QStringLiteral("SELECT Sum(Value1) FROM Trans2 WHERE MasterCode1 = ? AND %1 = ? "
                                      "AND RecType = ? AND VchDate >= ? AND VchDate <= ?")
                           .arg(modStockLine::Centre()),
                       {ItemCode, CentreCode, RecType, yearStart(), *ending})
                .toDouble();
        // The part of the item's opening the centre holds; the item's code is a number of the
        // program's own, written into the expression.
        const modStockLine::Opening held = modStockLine::OpeningAt(QString::number(ItemCode), CurrentYear(), CentreCode);
        const double opening = firstValue(*db, QStringLiteral("SELECT ") + held.sql, held.params).toDouble();
        return opening + movement;
    } catch (...) {
        report(QStringLiteral("GetCentreStock"));
    }
    return 0;
}

double clsMaster::GetClosingBalance2(int RecType, qint32 MasterCode, const QDate& EndingDate,
                                     const QDate& StartingDate)
{
    try {
        return closingBalance(RecType, MasterCode, EndingDate, StartingDate);
    } catch (...) {
        report(QStringLiteral("GetClosingBalance2"));
    }
    return 0;
}

// Gives the closing balance of every master a voucher touches with three queries, instead of two
// for each master. An unreadable date, no open company or a failure gives an empty hash.
QHash<qint32, double> clsMaster::GetClosingBalancesOfVoucher(int RecType, qint32 VchCode, const QString& EndingDate)
{
    QHash<qint32, double> balances;
    try {
        const auto ending = dayFirstDate(EndingDate);
        dbConnection* db = CompanyDb();
        if (!ending || !ending->isValid() || !db)
            return balances;
        // The same sums and openings closingBalance reads master by master, through the same
        // index, so that each balance adds up to the same figure.
        const QString masters = QStringLiteral("(SELECT MasterCode1 FROM Trans2 WHERE VchCode = ?)");
        // Enters each master of the voucher at 0 first, whatever its RecType, so one with neither
        // movement nor opening still appears in the result.
        for (auto rs = db->query(QStringLiteral("SELECT DISTINCT MasterCode1 FROM Trans2 WHERE VchCode = ?"), {VchCode},
                                 dbCursor::ForwardOnly);
             !rs->isEOF(); rs->MoveNext())
            balances.insert(rs->Value(0).toInt(), 0.0);
        QHash<qint32, double> movement;
        for (auto rs = db->query(QStringLiteral("SELECT MasterCode1, Sum(Value1) FROM Trans2 WHERE MasterCode1 IN %1 "
                                                "AND RecType = ? AND VchDate >= ? AND VchDate <= ? GROUP BY MasterCode1")
                                     .arg(masters),
                                 {VchCode, RecType, yearStart(), *ending}, dbCursor::ForwardOnly);
             !rs->isEOF(); rs->MoveNext())
            movement.insert(rs->Value(0).toInt(), rs->Value(1).toDouble());
        QHash<qint32, double> opening;
        for (auto rs = db->query(QStringLiteral("SELECT MasterCode, D1 FROM Trans21 WHERE MasterCode IN %1 "
                                                "AND S1 = ? AND S2 = ?")
                                     .arg(masters),
                                 {VchCode, CurrentYear(), openingKind()}, dbCursor::ForwardOnly);
             !rs->isEOF(); rs->MoveNext())
            opening.insert(rs->Value(0).toInt(), rs->Value(1).toDouble());
        // A master missing from either hash contributes 0 for that part, as value() returns a
        // default for an unknown key.
        for (auto it = balances.begin(); it != balances.end(); ++it)
            it.value() = opening.value(it.key()) + movement.value(it.key());
    } catch (...) {
        // Drops what was gathered so far, since balances still at 0 would otherwise pass for real
        // figures.
        balances.clear();
        report(QStringLiteral("GetClosingBalancesOfVoucher"));
    }
    return balances;
}

double clsMaster::GetClosingBalance2(int RecType, qint32 MasterCode, const QString& EndingDate,
                                     const QDate& StartingDate)
{
    const auto ending = dayFirstDate(EndingDate);
    // The dereferenced QDate selects the other overload, which does the reading and reports
    // errors.
    return ending ? GetClosingBalance2(RecType, MasterCode, *ending, StartingDate) : 0.0;
}

double clsMaster::GetClosingBalance1(int RecType, qint32 Master, const QString& MasterName, const QString& EndingDate,
                                     const QDate& StartingDate)
{
    try {
        const auto ending = dayFirstDate(EndingDate);
        if (!ending || MasterName.isEmpty())
            return 0;
        const qint32 code = GetMasterCode(Master, MasterName);
        // An unknown name gives 0, the same answer as a balance that is truly nil.
        if (code == 0)
            return 0;
        return closingBalance(RecType, code, *ending, StartingDate);
    } catch (...) {
        report(QStringLiteral("GetClosingBalance1"));
    }
    return 0;
}

// The closing balance of all masters whose path lies under the group's. Joining by path range
// takes in sub-groups at any depth without walking the tree.
double clsMaster::GetClosingGroup2(int RecType, qint32 GroupCode, const QDate& EndingDate, const QDate& StartingDate)
{
    try {
        dbConnection* db = CompanyDb();
        if (!db || !EndingDate.isValid())
            return 0;
        const QString path = GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("CodeString"),
                                                 Conditions{{QStringLiteral("Code"), GroupCode}})
                                 .toString();
        // An unknown group holds nothing (an empty path would match every master).
        if (path.isEmpty())
            return 0;
        const QDate from = StartingDate.isValid() ? StartingDate : yearStart();
        const double movement =
            firstValue(*db,
                       QStringLiteral("SELECT Sum(Trans2.Value1) FROM Master INNER JOIN Trans2 "
                                      "ON Trans2.MasterCode1 = Master.Code WHERE Master.CodeString >= ? "
                                      "AND Master.CodeString < ? AND Trans2.RecType = ? AND Trans2.VchDate >= ? "
                                      "AND Trans2.VchDate <= ?"),
                       {path, PathEnd(path), RecType, from, EndingDate})
                .toDouble();
        // Openings are summed in a query of their own: joined to the movements in one statement,
        // an opening would be counted once for each Trans2 row of its master.
        const double opening =
            firstValue(*db,
                       QStringLiteral("SELECT Sum(Trans21.D1) FROM Master INNER JOIN Trans21 "
                                      "ON Trans21.MasterCode = Master.Code WHERE Master.CodeString >= ? "
                                      "AND Master.CodeString < ? AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                       {path, PathEnd(path), CurrentYear(), openingKind()})
                .toDouble();
        return opening + movement;
    } catch (...) {
        report(QStringLiteral("GetClosingGroup2"));
    }
    return 0;
}

double clsMaster::GetClosingGroup1(int RecType, qint32 Group, const QString& GroupName, const QDate& EndingDate,
                                   const QDate& StartingDate)
{
    if (GroupName.isEmpty())
        return 0;
    const qint32 code = GetMasterCode(Group, GroupName);
    // GetMasterCode returns 0 for an unknown name, and the group is then not looked up at all.
    return code == 0 ? 0.0 : GetClosingGroup2(RecType, code, EndingDate, StartingDate);
}

double clsMaster::GetVoucherAccBalance(qint32 lngVchCode, const QString& strGroupString)
{
    try {
        dbConnection* db = CompanyDb();
        if (!db || strGroupString.isEmpty())
            return 0;
        // The caller's path compared as it is written: its "%" or "_" is no wildcard.
        const CodeString::Condition under = CodeString::WithinCondition(QStringLiteral("Master.CodeString"), strGroupString);
        // Sums one voucher's ledger rows on accounts under the group. Opposite signs cancel: rows
        // of 300 and -100 give 200. The condition's values must follow RecType and VchCode, since
        // its text stands last.
        return firstValue(*db,
                          QStringLiteral("SELECT Sum(Trans2.Value1) FROM Trans2 INNER JOIN Master "
                                         "ON Trans2.MasterCode1 = Master.Code WHERE Trans2.RecType = ? "
                                         "AND Trans2.VchCode = ? AND ") + under.text,
                          QVariantList{kLedger, lngVchCode} + under.values)
            .toDouble();
    } catch (...) {
        report(QStringLiteral("GetVoucherAccBalance"));
    }
    return 0;
}

// ---- monthly balances ------------------------------------------------------------------

int clsMaster::MonthColumn(const QDate& date)
{
    // Maps the months of an April to March year to columns 2 to 13: April gives 4 - 2 = 2,
    // December 10, January 1 + 10 = 11 and March 13. D1 is left out because it holds the opening.
    const int m = date.month();
    return m >= 4 ? m - 2 : m + 10;
}

QString clsMaster::YearLabel(const QDate& date)
{
    // January to March belong to the year that began the April before: 10 February 2025 gives
    // "2024", and 10 April 2025 gives "2025".
    return QString::number(date.month() >= 4 ? date.year() : date.year() - 1);
}

// Adds an amount to the account's month and to the running total in D14; a negative amount takes a
// posting back. It throws where the look-ups would return 0, so that a save cannot go on with a
// posting missing.
void clsMaster::UpdateMonthlyBalance(qint32 lngAccountCode, const QDate& dtVchDate, double dblAmount)
{
    if (!dtVchDate.isValid())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("A posting needs a voucher date"), kModule);
    dbConnection* db = CompanyDb();
    if (!db)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open"), kModule);
    // A posting of 100 dated 15 May 2024 adds 100 to D3 and D14 of the row labelled "2024".
    const QString column = QStringLiteral("D") + QString::number(MonthColumn(dtVchDate));
    const QString label = YearLabel(dtVchDate);
    // COALESCE is needed because a column not yet posted to is null, and null plus an amount stays
    // null. The column name is built from a computed number, so placing it in the text takes in
    // nothing from the caller.
    const QString update = QStringLiteral("UPDATE Trans21 SET %1 = COALESCE(%1, 0) + ?, D14 = COALESCE(D14, 0) + ? "
                                          "WHERE MasterCode = ? AND S1 = ? AND S2 = ?")
                               .arg(column);
    const QVariantList updateParams{dblAmount, dblAmount, lngAccountCode, label, openingKind()};
    if (db->storage() == dbStorage::Server) {
        // The row of the account's year gets the amount, or is made with it: two writes whose
        // counts are not needed, so that the server has them with the save's next statement.
        db->executeUncounted(update, updateParams);
        // Must come after the update. The other way round, a new row would be made with the amount
        // and then updated by it again, so 100 would be stored as 200. When the row exists, NOT
        // EXISTS makes this insert do nothing.
        db->executeUncounted(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, %1, D14) "
                                            "SELECT ?, 0, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM Trans21 "
                                            "WHERE MasterCode = ? AND S1 = ? AND S2 = ?)")
                                 .arg(column),
                             {lngAccountCode, label, openingKind(), dblAmount, dblAmount, lngAccountCode, label,
                              openingKind()});
        return;
    }
    // On the file a write's count costs nothing: the row is made only when the update found
    // none, by an insert of one row (which needs no savepoint of its own).
    if (db->execute(update, updateParams) == 0)
        db->execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, %1, D14) "
                                   "VALUES (?, 0, ?, ?, ?, ?)")
                        .arg(column),
                    {lngAccountCode, label, openingKind(), dblAmount, dblAmount});
}

// Posts the ledger rows of the given vouchers, or takes them back when bPost is false, as one
// unit. The procedure name is passed in so that an error is reported under the public function
// that was called.
bool clsMaster::postRows(const QString& procedure, const QList<qint32>& vchCodes, bool bPost)
{
    try {
        dbConnection* db = CompanyDb();
        if (!db)
            return false;
        // No vouchers means nothing to do, which counts as success; an empty "IN ()" is also not
        // valid SQL everywhere.
        if (vchCodes.isEmpty())
            return true;
        QStringList marks;
        // RecType is the first placeholder in the query, so it heads the list, with the voucher
        // codes after it. A code given twice still posts once, since IN matches each row a single
        // time.
        QVariantList params{kLedger};
        for (qint32 code : vchCodes) {
            marks << QStringLiteral("?");
            params << code;
        }
        // Opened before the first write, so the balances of all the vouchers change together.
        dbGroupTransaction group(*db);
        auto rs = db->query(QStringLiteral("SELECT MasterCode1, VchDate, Value1 FROM Trans2 WHERE RecType = ? "
                                           "AND VchCode IN (%1)")
                                .arg(marks.join(QLatin1Char(','))),
                            params);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const double amount = rs->Value(2).toDouble();
            // Taking back uses the same date and account with the sign turned: 250 posted is
            // undone by -250 in the same column and in D14.
            UpdateMonthlyBalance(rs->Value(0).toInt(), rs->Value(1).toDate(), bPost ? amount : -amount);
        }
        // Reached only when every row was posted; an exception from UpdateMonthlyBalance jumps
        // past it to the catch.
        group.commit();
        return true;
    } catch (...) {
        report(procedure);
    }
    return false;
}

// The rows are read from Trans2 at the time of the call, so an old voucher has to be taken back
// before its rows are changed or deleted, and the new one posted after they are written.
bool clsMaster::UpdateMonthlyBalance1(qint32 lngVchCode, bool bPost)
{
    return postRows(QStringLiteral("UpdateMonthlyBalance1"), {lngVchCode}, bPost);
}

// The list goes through in one query and one transaction, so if one voucher fails, none of them is
// committed.
bool clsMaster::UpdateMonthlyBalanceList(const QList<qint32>& vchCodes, bool bPost)
{
    return postRows(QStringLiteral("UpdateMonthlyBalanceList"), vchCodes, bPost);
}
