/*
 * Gives the rest of the program one ADO-like way to its company database: it opens the connection
 * on demand, runs statements, reads record sets and single values, and turns record sets into XML,
 * HTML and SQL text. The SQL helpers go through Connect first, so callers need not open anything,
 * but the connect string has to be set before. The three connection kinds share one connection,
 * and one SQL builder serves several methods, which reset it around their use. Many failures are
 * caught here, noted as the last error and returned as 0, false or a set that is not open, while
 * some methods let exceptions through. A lock conflict in Execute or GetRS is put to the user, who
 * may retry.
 */
#include "adoUtils.h"
#include "clsCompanyLocation.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "db/dbFields.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

const QString kModule = QStringLiteral("adoUtils");
// ADO's number for a connection that is closed or invalid. It is also given for shaped commands,
// and for a file that cannot be read as a saved record set.
constexpr long kConnectionUnusable = 3709;

// Builds the form in which failures are kept as the last error: source, number in brackets,
// description. An overflow raised by toLong reads "adoUtils (6) Overflow"; a failure that names no
// source is put down to this module.
QString failureText(const dvError& e)
{
    return (e.Source().isEmpty() ? kModule : e.Source()) + QStringLiteral(" (") + QString::number(e.Number())
           + QStringLiteral(") ") + e.Description();
}

// A stored exception can be told apart by type only by throwing it again, so each kind is caught
// here in turn. Standard and unknown exceptions carry no number of their own and get theirs from
// clsError.
QString failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const dvError& e) {
        return failureText(e);
    } catch (const std::exception& e) {
        return kModule + QStringLiteral(" (") + QString::number(clsError::PendingNumber(failure)) + QStringLiteral(") ")
               + QString::fromLocal8Bit(e.what());
    } catch (...) {
        return kModule + QStringLiteral(" (") + QString::number(clsError::PendingNumber(failure))
               + QStringLiteral(") ") + clsError::PendingDescription(failure);
    }
}

// Gives the bare number, by which the callers choose their path: a lock conflict leads to the
// retry question, a damaged database to a message.
long failureNumber(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const dvError& e) {
        return e.Number();
    } catch (...) {
        return clsError::PendingNumber(failure);
    }
}

// VB's CLng: the nearest integer, halves to the even one.
qint32 toLong(double value)
{
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, where std::round would give
    // 3 for the first.
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding, so 2147483647.4 still fits while 2147483647.5 overflows.
    // Written as a negated test it refuses NaN too, since each comparison with NaN is false;
    // casting such a value to an integer would be undefined.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw dvError(6, QStringLiteral("Overflow"), kModule);
    return static_cast<qint32>(rounded);
}

QString htmlEscape(const QString& text)
{
    return text.toHtmlEscaped();
}

// ADO's XML persistence names of our field types.
QString xmlType(int adoType)
{
    switch (adoType) {
    case adType::SmallInt: return QStringLiteral("i2");
    case adType::UnsignedTinyInt: return QStringLiteral("ui1");
    case adType::Integer: return QStringLiteral("int");
    case adType::BigInt: return QStringLiteral("i8");
    case adType::Single: return QStringLiteral("r4");
    case adType::Double: return QStringLiteral("float");
    case adType::Currency: return QStringLiteral("number");
    case adType::Date: return QStringLiteral("dateTime");
    case adType::Boolean: return QStringLiteral("boolean");
    default: return QStringLiteral("string");
    }
}

// The reverse of xmlType, so a type added there needs its line here or it comes back as text. "r8"
// is also read as a double, although xmlType writes "float" for it. An unknown or missing name
// makes a text field.
int adoTypeOfXml(const QString& type)
{
    if (type == QLatin1String("i2")) return adType::SmallInt;
    if (type == QLatin1String("ui1")) return adType::UnsignedTinyInt;
    if (type == QLatin1String("int")) return adType::Integer;
    if (type == QLatin1String("i8")) return adType::BigInt;
    if (type == QLatin1String("r4")) return adType::Single;
    if (type == QLatin1String("float") || type == QLatin1String("r8")) return adType::Double;
    if (type == QLatin1String("number")) return adType::Currency;
    if (type == QLatin1String("dateTime")) return adType::Date;
    if (type == QLatin1String("boolean")) return adType::Boolean;
    return adType::VarWChar;
}

} // namespace

adoUtils::adoUtils() = default;

// An exception leaving a destructor would end the program, hence the catch around the call.
adoUtils::~adoUtils()
{
    try {
        CloseAll();
    } catch (...) {
        // The destructor ignores every failure.
    }
}

// Both objects stay the caller's and must live as long as they are set here, as only the plain
// pointers are kept. Null for either one brings back a private object, made at its first use.
void adoUtils::setServices(clsError* error, clsInformation* information)
{
    m_error = error;
    m_information = information;
}

clsError& adoUtils::errorHandler()
{
    if (m_error)
        return *m_error;
    if (!m_ownError)
        m_ownError = std::make_unique<clsError>();
    return *m_ownError;
}

clsInformation& adoUtils::information()
{
    if (m_information)
        return *m_information;
    if (!m_ownInformation)
        m_ownInformation = std::make_unique<clsInformation>();
    return *m_ownInformation;
}

// A directory set explicitly wins; otherwise it is worked out from the connect string at each
// call, so it follows a change of company. Connect passes it to the key provider when it opens a
// database file.
QString adoUtils::DataDirectory() const
{
    if (!m_dataDirectory.isEmpty())
        return m_dataDirectory;
    return clsCompanyLocation::OfFile(m_connectString).DataDirectory();
}

// The first failure is kept and later ones are dropped until the text is emptied, so the cause is
// not hidden by the errors that follow from it.
void adoUtils::setLastError(const QString& text)
{
    if (m_lastError.isEmpty())
        m_lastError = text;
}

// Worked out once and then kept. "Provider=X;Data Source=C:\Books\A.mdb" gives "C:\Books\A": the
// part with the data source is picked out, then the prefix and the extension are removed.
QString adoUtils::DBLocation()
{
    if (m_dbLocation.isEmpty()) {
        // The connection string is a plain path; an OLE DB form's data source is read too.
        QString location = m_connectString;
        // Without a data source part the whole string stays the location, so a plain path that
        // contains a semicolon is not cut. The 12 compared below is the length of "DATA SOURCE=".
        for (const QString& part : m_connectString.split(QLatin1Char(';'))) {
            if (part.left(12).toUpper() == QLatin1String("DATA SOURCE=")) {
                location = part;
                break;
            }
        }
        location.remove(QStringLiteral("DATA SOURCE="), Qt::CaseInsensitive);
        location.remove(QStringLiteral(".mdb"), Qt::CaseInsensitive);
        m_dbLocation = location;
    }
    return m_dbLocation;
}

// Takes the finished statement out of the shared builder and empties it, so the next statement
// does not start with leftovers of this one. A second call in a row therefore does not return the
// same statement.
QString adoUtils::MySQL()
{
    const QString text = m_smartSQL.SQL();
    m_smartSQL.Reset();
    return text;
}

// Makes sure the one shared connection is open. The kind, 0 to 2, does not choose a connection
// here; it is only marked as asked for, which GetConnection checks. An empty connect string or
// another kind returns false without an error text; a failure to open leaves its text, number and
// source behind.
bool adoUtils::Connect(int ConnectType, qint32)
{
    if (m_connectString.isEmpty() || ConnectType < 0 || ConnectType > 2)
        return false;
    try {
        // Marked before the attempt and left so when opening fails; GetConnection then still
        // answers with whatever m_connection holds.
        m_kindCreated[ConnectType] = true;
        // An adopted connection is offered for a single call. Moving it out first means it is let
        // go on return if a connection is open already or if it does not belong to this company.
        std::shared_ptr<dbConnection> adopted = std::move(m_adopted);
        // The open connection serves every statement as it is. Where the company lives (its
        // folder, whether it is kept on a server) is read only when a connection is to be made:
        // once for each opening of the company, never for each statement.
        if (m_connection && m_connection->isOpen())
            return true;
        const clsCompanyLocation location = clsCompanyLocation::OfFile(m_connectString);
        const bool onServer = location.OnServer();
        // A server connection is taken when this company is kept on a server; a file connection
        // must have exactly the path of the connect string. Otherwise statements could run against
        // another company's file.
        if (adopted && adopted->isOpen()
            && (adopted->storage() == dbStorage::Server ? onServer : adopted->filePath() == m_connectString)) {
            m_connection = std::move(adopted);
            return true;
        }
        // Cleared just before the attempt, so that after a failed opening these fields do not mix
        // with those of an earlier one.
        m_connectErrorNumber = 0;
        m_connectErrorText.clear();
        m_connectErrorSource.clear();
        // Held in a local until it is open: if opening throws, m_connection is not replaced by a
        // half-opened object.
        auto connection = dbConnection::create();
        // A company kept on a server is connected to where its folder says; only the company
        // creation makes one there.
        if (onServer)
            connection->openServer(location.ServerAddress(), false);
        // A company on a read-only folder or file is read without trying to write anything.
        else if (dbFileCheck::Writable(m_connectString))
            connection->open(m_connectString, dbKeyProvider::key(DataDirectory()), false);
        else
            connection->openReadOnly(m_connectString, dbKeyProvider::key(DataDirectory()));
        m_connection = std::move(connection);
        return true;
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        m_connectErrorNumber = clsError::PendingNumber(std::current_exception());
        m_connectErrorText = clsError::PendingDescription(std::current_exception());
        // The source is known only to dvError, so the pending exception is thrown once more to
        // reach it by type. Other exceptions leave the source as it is.
        try {
            throw;
        } catch (const dvError& failure) {
            m_connectErrorSource = failure.Source();
        } catch (...) {
        }
        return false;
    }
}

// Closes the connection object itself, not just this reference to it, so everyone who got it from
// GetConnection loses it too. If closing throws, the reference and the kind marks stay and the
// answer is false. A later Connect opens the company anew.
bool adoUtils::CloseAll()
{
    try {
        if (m_connection)
            m_connection->close();
        m_connection.reset();
        for (bool& created : m_kindCreated)
            created = false;
        return true;
    } catch (...) {
        return false;
    }
}

// Only looks and does not connect: null until Connect has been called for this kind since the last
// CloseAll, even when another kind has already opened the shared connection. Use GetOpenConnection
// where a connection is needed.
std::shared_ptr<dbConnection> adoUtils::GetConnection(int ConnectType) const
{
    if (m_connectString.isEmpty() || ConnectType < 0 || ConnectType > 2 || !m_kindCreated[ConnectType])
        return nullptr;
    return m_connection;
}

std::shared_ptr<dbConnection> adoUtils::GetOpenConnection(int ConnectType)
{
    return Connect(ConnectType) ? m_connection : nullptr;
}

// The callers take 0, the first button, as Retry and anything else as Cancel.
int adoUtils::askRetry()
{
    const int answer = information().MessageCustom(clsError::LockedQuestion(), clsInformation::IconStop,
                                                   clsError::LockedTitle(),
                                                   QStringLiteral("&Retry"), QStringLiteral("&Cancel"));
    // Handles the events waiting after the box has closed, such as repainting, before the
    // statement is tried again. Other handlers of the program can run at this point.
    QCoreApplication::processEvents();
    return answer;
}

// Runs a statement that returns no rows, and repeats it for as long as it meets a lock and the
// user chooses Retry. Other failures are reported through the error handler and give false.
bool adoUtils::Execute(const QString& SQL, const QVariantList& params)
{
    // Set to 0 first, so that a failed statement does not leave the count of the one before.
    m_recordsAffected = 0;
    if (!Connect(2))
        return false;
    setLastSQL(SQL);
    while (true) {
        try {
            m_recordsAffected = m_connection->execute(SQL, params);
            return true;
        } catch (...) {
            const auto failure = std::current_exception();
            setLastError(failureText(failure));
            // The connection has already rolled the statement's transaction back.
            if (failureNumber(failure) == dvErr::LockConflict) {
                if (askRetry() == 0)
                    continue;
                return false;
            }
            errorHandler().ErrorHandler(kModule, QStringLiteral("ExecuteQuery"));
            return false;
        }
    }
}

// Runs an insert and returns the new row's id. 0 stands for failure, with the reason in the last
// error; unlike Execute it neither asks for a retry nor shows a message.
qint32 adoUtils::ExecuteID(const QString& SQL)
{
    if (!Connect(2))
        return 0;
    setLastSQL(SQL);
    try {
        m_connection->execute(SQL);
        // An id beyond 32 bits raises Overflow in toLong and is returned as 0, not as a truncated
        // number that could belong to another row.
        return toLong(static_cast<double>(m_connection->lastInsertRowId()));
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        return 0;
    }
}

// Opens a query; cursor type 0 reads forward only, any other gives a static set. After a failure
// the caller gets a set that is not open instead of null, so test it with EmptyRS or its state.
// The lock type has no effect.
std::shared_ptr<dbRecordset> adoUtils::GetRS(const QString& SQL, int LockType, int CursorType, bool Disconnected,
                                             int ConnectType)
{
    Q_UNUSED(LockType);
    setLastSQL(SQL);
    auto rs = std::make_shared<dbRecordset>();
    while (true) {
        try {
            // Asked for inside the loop, so a retry connects again if the connection has gone in
            // the meantime.
            const auto connection = GetOpenConnection(ConnectType);
            if (!connection)
                throw dvError(kConnectionUnusable,
                              QStringLiteral("The connection cannot be used to perform this operation. It is either "
                                             "closed or invalid in this context."),
                              QStringLiteral("ADODB.Recordset"));
            rs = connection->query(SQL, {}, CursorType == 0 ? dbCursor::ForwardOnly : dbCursor::Static);
            // The exception below is caught in this same method, which notes it and still returns
            // the opened set. For example, a disconnected set asked for with cursor type 0 comes
            // back attached and readable, with the refusal in the last error.
            if (Disconnected) {
                // A set on the server-cursor kind, or one read forward only, stays attached, as
                // ADO could not detach it while open.
                if (ConnectType == 2 || rs->isForwardOnly())
                    throw dvError(dvErr::OperationNotAllowedWhenOpen,
                                  QStringLiteral("Operation is not allowed when the object is open."),
                                  QStringLiteral("ADODB.Recordset"));
                rs->detach();
            }
            return rs;
        } catch (...) {
            const auto failure = std::current_exception();
            setLastError(failureText(failure));
            const long number = failureNumber(failure);
            if (number == dvErr::LockConflict) {
                if (askRetry() == 0)
                    continue;
                return std::make_shared<dbRecordset>();
            }
            // Here rs already holds the set that could not be detached, which is why it is
            // declared outside the loop and returned without a message.
            if (number == dvErr::OperationNotAllowedWhenOpen)
                return rs;
            errorHandler().ErrorHandler(kModule, QStringLiteral("GetRS"));
            return std::make_shared<dbRecordset>();
        }
    }
}

bool adoUtils::EmptyRS(const std::shared_ptr<dbRecordset>& oRS) const
{
    return EmptyRS(oRS.get());
}

// Empty means before the first and after the last row at once; a set merely read to its end is not
// empty. Null, or a set that throws when asked, counts as empty.
bool adoUtils::EmptyRS(const dbRecordset* oRS) const
{
    if (!oRS)
        return true;
    try {
        return oRS->isBOF() && oRS->isEOF();
    } catch (...) {
        return true;
    }
}

// Runs the set's query again. False means either that it failed or that no rows came back; only a
// failure adds to the last error.
bool adoUtils::RefreshRS(const std::shared_ptr<dbRecordset>& oRS)
{
    if (!oRS)
        return false;
    try {
        // A detached set has no connection to run its query on, so it borrows the shared one and
        // is detached again afterwards, leaving the caller with the kind of set it passed in.
        const bool detached = !oRS->ActiveConnection();
        if (detached) {
            if (!Connect(0))
                return false;
            oRS->setActiveConnection(m_connection);
        }
        oRS->Requery();
        if (!oRS->isEOF())
            oRS->MoveFirst();
        if (detached)
            oRS->detach();
        return !EmptyRS(oRS);
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        return false;
    }
}

// Clears the caller's own pointer even when closing fails. Other holders of the same set find it
// closed.
bool adoUtils::CloseRS(std::shared_ptr<dbRecordset>& rs)
{
    try {
        if (rs && rs->State() == 1)
            rs->Close();
    } catch (...) {
    }
    rs.reset();
    return true;
}

// Moves the set to a matching row: true when found, false when not, an invalid value for an empty
// set or a failure. The cursor moves in either search, so a caller that needs its old row must
// remember it.
QVariant adoUtils::Find(const std::shared_ptr<dbRecordset>& oRS, const QString& ThisField, const QVariant& ThisItem,
                        int Operator)
{
    try {
        if (EmptyRS(oRS))
            return QVariant();
        // The shared builder is used only to word the criterion. It is emptied before and after,
        // so a statement half built in it is lost by this call.
        m_smartSQL.Reset();
        const QString criterion =
            m_smartSQL.AddWhereClauseSimple(oRS->Fields().Item(ThisField).Name(), ThisItem, QString(), Operator);
        m_smartSQL.Reset();
        // Searches from the current row to the end, then back from the end. With the cursor on row
        // 5 and matches in rows 2 and 4, the first search runs out and the second stops at row 4.
        oRS->Find(criterion, 0, dbRecordset::SearchForward);
        if (oRS->isEOF())
            oRS->Find(criterion, 0, dbRecordset::SearchBackward);
        return !oRS->isBOF() && !oRS->isEOF();
    } catch (...) {
        return QVariant();
    }
}

// Reads one value for the Get functions below. Null and failure both come back as 0; isNull tells
// a Null apart once the value has been read. With asDouble the value goes there unrounded and the
// return is a plain 0. When no connection can be made, neither output is written.
qint32 adoUtils::singleValue(const QString& sql, bool* isNull, double* asDouble)
{
    if (!Connect(2))
        return 0;
    try {
        setLastSQL(sql);
        const QVariant value = m_connection->scalar(sql);
        const bool null = !value.isValid() || value.isNull();
        if (isNull)
            *isNull = null;
        if (asDouble) {
            *asDouble = null ? 0.0 : value.toDouble();
            return 0;
        }
        return null ? 0 : toLong(value.toDouble());
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        // A table that cannot be read is damage, told as such (once), never a silent 0 that
        // reads as "no rows".
        if (failureNumber(std::current_exception()) == dvErr::DamagedDatabase)
            errorHandler().ErrorHandler(kModule, QStringLiteral("GetValue"));
        if (asDouble)
            *asDouble = 0;
        return 0;
    }
}

// An empty table gives Null and so 0, which lets a caller take the result plus 1 as the first
// number. A failure gives 0 too. Names and condition enter the statement as they stand, so text in
// the condition must already be quoted, as sqlEncode does.
qint32 adoUtils::GetMax(const QString& TableName, const QString& FieldName, const QString& strWhereClause)
{
    QString sql = QStringLiteral("Select Max (") + FieldName + QStringLiteral(") FROM ") + TableName;
    if (!strWhereClause.isEmpty())
        sql += QStringLiteral(" Where ") + strWhereClause;
    return singleValue(sql);
}

qint32 adoUtils::GetMin(const QString& TableName, const QString& FieldName, const QString& strWhereClause)
{
    QString sql = QStringLiteral("Select Min (") + FieldName + QStringLiteral(") FROM ") + TableName;
    if (!strWhereClause.isEmpty())
        sql += QStringLiteral(" Where ") + strWhereClause;
    return singleValue(sql);
}

// Takes the sum as a double, past the 32-bit limit of singleValue's return: 3000000000 arrives
// whole here, while GetMax would note an overflow and return 0.
double adoUtils::GetSum(const QString& TableName, const QString& FieldName, const QString& WhereClause)
{
    QString sql = QStringLiteral("Select Sum (") + FieldName + QStringLiteral(") FROM ") + TableName;
    if (!WhereClause.isEmpty())
        sql += QStringLiteral(" WHERE ") + WhereClause;
    // Needs its start value, because singleValue leaves it untouched when there is no connection.
    double sum = 0;
    singleValue(sql, nullptr, &sum);
    return sum;
}

// 0 means no rows or a failed reading; the last error tells which.
qint32 adoUtils::GetCount(const QString& TableName, const QString& WhereClause)
{
    QString sql = QStringLiteral("Select Count (*) FROM ") + TableName;
    if (!WhereClause.isEmpty())
        sql += QStringLiteral(" WHERE ") + WhereClause;
    return singleValue(sql);
}

// Draws the next number from a counter field: with 41 stored for the key, 42 is written back and
// returned. Without a connection it returns 0, but unlike the Get functions it lets failures of
// the reading or writing through to the caller.
qint32 adoUtils::GetIncrement(const QString& TableName, const QString& FieldName, const QString& KeyField,
                              const QVariant& KeyID)
{
    m_smartSQL.Reset();
    m_smartSQL.AddTable(TableName);
    m_smartSQL.AddField(FieldName);
    m_smartSQL.AddWhereClauseSimple(KeyField, KeyID);
    const QString sql = MySQL();
    if (!Connect(2))
        return 0;
    // Reading, adding and writing stand in one transaction, committed only after the update, so
    // the new number is not kept unless the whole step succeeded.
    dbGroupTransaction group(*m_connection);
    auto rs = m_connection->query(sql);
    const qint32 value = toLong(rs->Value(0).toDouble()) + 1;
    rs->setValue(0, value);
    rs->Update();
    group.commit();
    return value;
}

std::shared_ptr<dbRecordset> adoUtils::Clone(const std::shared_ptr<dbRecordset>&, int)
{
    return nullptr;
}

// Copies names, types and sizes, not rows. The result is not open yet; call Open before adding
// rows, as XML2RS does. A null source is noted as an error and gives a set without fields.
std::shared_ptr<dbRecordset> adoUtils::CloneFieldStructure(const std::shared_ptr<dbRecordset>& oRS)
{
    auto copy = std::make_shared<dbRecordset>();
    try {
        if (!oRS)
            throw dvError(dvErr::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                          kModule);
        for (int i = 0; i < oRS->FieldCount(); ++i)
            copy->Fields().Append(oRS->fieldName(i), oRS->fieldType(i), oRS->fieldDefinedSize(i));
    } catch (...) {
        setLastError(failureText(std::current_exception()));
    }
    return copy;
}

// Words a shaped command by filling placeholders in two templates. The row limit applies to the
// parent only: with 10 it becomes "SET ROWCount 10 SELECT" for SQL type 1 and "SELECT TOP 10"
// otherwise; 0 or less means no limit.
QString adoUtils::ShapeCommand(const QString& tblParent, const QString& tblChild, const QString& fldParent,
                               const QString& fldChild, const QString& ordParent, const QString& ordChild,
                               const QString& WhereParent, const QString& WhereChild, const QString& ParentFields,
                               const QString& ChildFields, int MaxRecords, int SQLType)
{
    QString parent;
    if (MaxRecords > 0)
        parent = SQLType == 1 ? QStringLiteral("{SET ROWCount %1 SELECT [@PARENTFIELDS]").arg(MaxRecords)
                              : QStringLiteral("{SELECT TOP %1 [@PARENTFIELDS]").arg(MaxRecords);
    else
        parent = QStringLiteral("{SELECT [@PARENTFIELDS]");
    parent += QStringLiteral(" FROM [@PARENT] [@WHEREPARENT] [@ORDPARENT]} ");
    QString child = QStringLiteral("{SELECT [@CHILDFIELDS] FROM [@CHILD] [@WHERECHILD] [@ORDCHILD]} ");
    // Field lists come separated by bars: "Code|Name" becomes "Code, Name", and an empty list
    // becomes *.
    auto fields = [](const QString& list) {
        return list.isEmpty() ? QStringLiteral("*") : QString(list).replace(QLatin1Char('|'), QStringLiteral(", "));
    };
    auto where = [](const QString& c) { return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c; };
    auto order = [](const QString& o) { return o.isEmpty() ? QString() : QStringLiteral(" ORDER By ") + o; };
    // The closing bracket belongs to each placeholder, so replacing [@PARENT] cannot hit part of
    // [@PARENTFIELDS].
    parent.replace(QStringLiteral("[@PARENTFIELDS]"), fields(ParentFields), Qt::CaseInsensitive);
    parent.replace(QStringLiteral("[@PARENT]"), tblParent, Qt::CaseInsensitive);
    parent.replace(QStringLiteral("[@WHEREPARENT]"), where(WhereParent), Qt::CaseInsensitive);
    parent.replace(QStringLiteral("[@ORDPARENT]"), order(ordParent), Qt::CaseInsensitive);
    child.replace(QStringLiteral("[@CHILDFIELDS]"), fields(ChildFields), Qt::CaseInsensitive);
    child.replace(QStringLiteral("[@CHILD]"), tblChild, Qt::CaseInsensitive);
    child.replace(QStringLiteral("[@WHERECHILD]"), where(WhereChild), Qt::CaseInsensitive);
    child.replace(QStringLiteral("[@ORDCHILD]"), order(ordChild), Qt::CaseInsensitive);
    return QStringLiteral("SHAPE ") + parent + QStringLiteral("\r\nAPPEND (") + child + QStringLiteral(" RELATE ")
           + fldParent + QStringLiteral(" TO ") + fldChild + QStringLiteral(") AS ChildItems");
}

// Keeps the worded command as the last SQL although it is not run. The note about shaped commands
// is added only when the connection works, since a failed opening has left its own error.
std::shared_ptr<dbRecordset> adoUtils::DataShape(const QString& tblParent, const QString& tblChild,
                                                 const QString& fldParent, const QString& fldChild,
                                                 const QString& ordParent, const QString& ordChild,
                                                 const QString& WhereParent, const QString& WhereChild,
                                                 const QString& ParentFields, const QString& ChildFields,
                                                 int MaxRecords, int, int, bool)
{
    setLastSQL(ShapeCommand(tblParent, tblChild, fldParent, fldChild, ordParent, ordChild, WhereParent, WhereChild,
                            ParentFields, ChildFields, MaxRecords, m_smartSQL.SQLType()));
    auto rs = std::make_shared<dbRecordset>();
    // The company database has no data-shape provider; the set is given back not open.
    if (Connect(1))
        setLastError(kModule + QStringLiteral(" (") + QString::number(kConnectionUnusable)
                     + QStringLiteral(") Shaped commands are not available on this database."));
    return rs;
}

// False for an empty or read-only set as well as for a failure. For a detached set it completes an
// edit still pending; the set is given no connection here.
bool adoUtils::PutRS(const std::shared_ptr<dbRecordset>& oRS)
{
    try {
        if (EmptyRS(oRS) || !oRS->isUpdatable())
            return false;
        // An attached set writes each change through when it is made.
        if (oRS->ActiveConnection())
            return true;
        if (oRS->EditMode() != dbRecordset::EditNone)
            oRS->Update();
        return true;
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        return false;
    }
}

// Writes ADO's XML rowset layout: a schema with one entry for each field, then one z:row element
// for each record. XML2RS looks for these same prefixed names, so change both together. Failures
// are thrown, not noted as the last error. The set stands at its end afterwards.
bool adoUtils::RS2XML(const std::shared_ptr<dbRecordset>& oRS, const QString& FullPath)
{
    if (!oRS || oRS->State() != 1)
        throw dvError(3704, QStringLiteral("Operation is not allowed when the object is closed."), kModule);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failure midway
    // leaves an existing file as it was.
    QSaveFile file(FullPath);
    if (!file.open(QIODevice::WriteOnly))
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(FullPath), kModule);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("xml"));
    xml.writeAttribute(QStringLiteral("xmlns:s"), QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882"));
    xml.writeAttribute(QStringLiteral("xmlns:dt"), QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"));
    xml.writeAttribute(QStringLiteral("xmlns:rs"), QStringLiteral("urn:schemas-microsoft-com:rowset"));
    xml.writeAttribute(QStringLiteral("xmlns:z"), QStringLiteral("#RowsetSchema"));
    xml.writeStartElement(QStringLiteral("s:Schema"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    xml.writeStartElement(QStringLiteral("s:ElementType"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    const int count = oRS->FieldCount();
    for (int i = 0; i < count; ++i) {
        xml.writeStartElement(QStringLiteral("s:AttributeType"));
        xml.writeAttribute(QStringLiteral("name"), oRS->fieldName(i));
        xml.writeAttribute(QStringLiteral("rs:number"), QString::number(i + 1));
        xml.writeStartElement(QStringLiteral("s:datatype"));
        xml.writeAttribute(QStringLiteral("dt:type"), xmlType(oRS->fieldType(i)));
        xml.writeAttribute(QStringLiteral("dt:maxLength"), QString::number(oRS->fieldDefinedSize(i)));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("rs:data"));
    // A forward-only set cannot go back, so it is written from its current row on; others start at
    // their first row.
    if (!oRS->isForwardOnly() && oRS->RecordCount() > 0)
        oRS->MoveFirst();
    for (; !oRS->isEOF(); oRS->MoveNext()) {
        // Attributes may still be added to an empty element until the next element is written,
        // which is how the values below get into it.
        xml.writeEmptyElement(QStringLiteral("z:row"));
        for (int i = 0; i < count; ++i) {
            const QVariant v = oRS->Value(i);
            // A Null is stored by leaving its attribute out, which keeps it distinct from an empty
            // text.
            if (!v.isValid() || v.isNull())
                continue;
            // Dates are written in ISO form to the second, the form XML2RS parses. Doubles get 15
            // digits, so 0.1 stays "0.1" without binary rounding noise.
            QString text;
            if (v.typeId() == QMetaType::QDateTime)
                text = v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            else if (v.typeId() == QMetaType::Bool)
                text = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            else if (v.typeId() == QMetaType::Double)
                text = QString::number(v.toDouble(), 'g', 15);
            else
                text = v.toString();
            xml.writeAttribute(oRS->fieldName(i), text);
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    // The commit comes last and only if the writer met no error; otherwise the target is not
    // replaced.
    if (xml.hasError() || !file.commit())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(FullPath), kModule);
    return true;
}

// Builds a detached set from a file in the layout of RS2XML, with the cursor on the first row. A
// missing or malformed file is noted as the last error and gives a set that is not open.
std::shared_ptr<dbRecordset> adoUtils::XML2RS(const QString& FullPath)
{
    auto rs = std::make_shared<dbRecordset>();
    try {
        QFile file(FullPath);
        if (!file.open(QIODevice::ReadOnly))
            throw dvError(dvErr::FileNotFound, QStringLiteral("File not found: %1").arg(FullPath), kModule);
        QXmlStreamReader xml(&file);
        QStringList names;
        QString pendingName;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto attrs = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("s:AttributeType")) {
                // The name stands on the outer element and the type on the one inside it, so the
                // name is held until the type is read and the field can be added with both.
                pendingName = attrs.value(QStringLiteral("name")).toString();
            } else if (xml.qualifiedName() == QLatin1String("s:datatype") && !pendingName.isEmpty()) {
                rs->Fields().Append(pendingName, adoTypeOfXml(attrs.value(QStringLiteral("dt:type")).toString()),
                                    attrs.value(QStringLiteral("dt:maxLength")).toInt());
                names << pendingName;
                pendingName.clear();
            } else if (xml.qualifiedName() == QLatin1String("z:row")) {
                // The set is opened at the first row, when the schema before it has supplied the
                // fields.
                if (rs->State() == 0)
                    rs->Open();
                rs->AddNew();
                for (const auto& a : attrs) {
                    // Attributes that match no field are skipped; a field without an attribute is
                    // not set, which is how a Null comes back.
                    const int index = rs->fieldIndex(a.qualifiedName().toString());
                    if (index < 0)
                        continue;
                    QVariant value = a.value().toString();
                    if (rs->fieldType(index) == adType::Date)
                        value = QDateTime::fromString(a.value().toString(), Qt::ISODate);
                    rs->setValue(index, value);
                }
                rs->Update();
            }
        }
        // atEnd is also true after a parse error, so a broken file ends the loop quietly and has
        // to be detected here.
        if (xml.hasError())
            throw dvError(kConnectionUnusable, QStringLiteral("The file is not a saved record set: %1").arg(FullPath),
                          kModule);
        // A file with a schema but no rows did not open the set in the loop; opened here, it is an
        // empty set rather than an unusable one.
        if (rs->State() == 0)
            rs->Open();
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
    } catch (...) {
        // Rows read before the failure are thrown away, so a caller never takes part of a file for
        // the whole.
        setLastError(failureText(std::current_exception()));
        rs = std::make_shared<dbRecordset>();
    }
    return rs;
}

// Writes the rows from the current one to the end, and leaves the set there. It throws for a
// closed set and when there is no current row. TableAttribs and NullValues go into the page
// unescaped, so they may hold markup.
QString adoUtils::RecordsetToHTML(const std::shared_ptr<dbRecordset>& oRS, const QString& TableAttribs,
                                  const QString& NullValues, bool ShowFieldNames, bool)
{
    if (!oRS || oRS->State() != 1)
        throw dvError(3704, QStringLiteral("Operation is not allowed when the object is closed."), kModule);
    if (oRS->isEOF() || oRS->isBOF())
        throw dvError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."),
                      kModule);
    const QString crlf = QStringLiteral("\r\n");
    const QString tab = QStringLiteral("\t");
    // Values and names are escaped: text a user typed never breaks the page.
    QString html = QStringLiteral("<TABLE ") + TableAttribs + QStringLiteral(">") + crlf;
    const int count = oRS->FieldCount();
    if (ShowFieldNames) {
        html += tab + QStringLiteral("<HEAD>") + crlf;
        for (int i = 0; i < count; ++i)
            html += tab + tab + QStringLiteral("<TD><B>") + htmlEscape(oRS->fieldName(i)) + QStringLiteral("</B></TD>")
                    + crlf;
        html += tab + QStringLiteral("</HEAD>") + crlf;
    }
    const QString cellBreak = QStringLiteral("</TD>") + crlf + tab + tab + QStringLiteral("<TD>");
    // Ends one row and already begins the next, with its first cell open; the line before the loop
    // opens the first row in the same way.
    const QString rowBreak = QStringLiteral("</TD>") + crlf + tab + QStringLiteral("</TR>") + crlf + tab
                             + QStringLiteral("<TR>") + crlf + tab + tab + QStringLiteral("<TD>");
    const QString nullText = NullValues.isEmpty() ? QStringLiteral("&nbsp;") : NullValues;
    html += tab + QStringLiteral("<TR>") + crlf + tab + tab + QStringLiteral("<TD>");
    for (; !oRS->isEOF(); oRS->MoveNext()) {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                html += cellBreak;
            const QVariant v = oRS->Value(i);
            if (!v.isValid() || v.isNull())
                html += nullText;
            else if (v.typeId() == QMetaType::Double)
                html += htmlEscape(QString::number(v.toDouble(), 'g', 15));
            else
                html += htmlEscape(v.toString());
        }
        html += rowBreak;
    }
    // Removes the row begun after the last record: line break 2, tab and <TR> 5, line break 2, two
    // tabs and <TD> 6, together 15 characters. The count must follow any change to rowBreak.
    html.chop(15);
    return html + crlf + QStringLiteral("</TABLE>");
}

bool adoUtils::ImageLoad(void*, const std::shared_ptr<dbRecordset>&, const QString&)
{
    return false;
}

bool adoUtils::ImageSave(void*, const std::shared_ptr<dbRecordset>&, const QString&)
{
    return false;
}

// Words a value as an SQL literal by its ADO type number. Text is quoted with its apostrophes
// doubled, so O'Neil becomes 'O''Neil'. A failure gives an empty text.
QString adoUtils::Mask(int pDataType, const QVariant& pDataValue)
{
    try {
        switch (pDataType) {
        case 7:
        case 64:
        case 134:
        case 135:
            return m_smartSQL.prepDateForSQL(pDataValue, 0);
        case 8:
        case 129:
        case 130:
        case 200:
        case 201:
        case 202:
        case 203:
            return QStringLiteral("'") + sqlEncode(pDataValue) + QStringLiteral("'");
        case 11: {
            bool truth = pDataValue.toBool();
            // QVariant takes nearly any non-empty text as true, so text is judged here instead: a
            // number is true unless 0, otherwise just the word True counts. "2" is true; "0" and
            // "Yes" are false.
            if (pDataValue.typeId() == QMetaType::QString) {
                const QString t = pDataValue.toString().trimmed();
                bool ok = false;
                const double n = t.toDouble(&ok);
                truth = ok ? n != 0 : t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            }
            return QString::number(SQLBoolean(truth));
        }
        case 136:
            return QString();
        default:
            if (pDataValue.typeId() == QMetaType::Double)
                return QString::number(pDataValue.toDouble(), 'g', 15);
            return pDataValue.toString();
        }
    } catch (...) {
        return QString();
    }
}

// False when the field cannot be found. An empty set gives true without the field being looked up.
bool adoUtils::Optimize(const std::shared_ptr<dbRecordset>& oRS, const QString& sField)
{
    try {
        // A snapshot is searched in memory; nothing needs doing beyond checking the field.
        if (!EmptyRS(oRS))
            oRS->Fields().Item(sField);
        return true;
    } catch (...) {
        setLastError(failureText(std::current_exception()));
        return false;
    }
}

// Lists the columns of the database in a detached set, one row for each. Of the criteria the third
// (table) and fourth (column) are used, compared without regard to case; one that is missing or
// Null does not restrict. Returns null when there is no connection.
std::shared_ptr<dbRecordset> adoUtils::Schema(int, const QVariantList& Criteria)
{
    if (!Connect(0))
        return nullptr;
    auto rs = std::make_shared<dbRecordset>();
    rs->Fields().Append(QStringLiteral("TABLE_NAME"), adType::VarWChar, 255);
    rs->Fields().Append(QStringLiteral("COLUMN_NAME"), adType::VarWChar, 255);
    rs->Fields().Append(QStringLiteral("ORDINAL_POSITION"), adType::Integer);
    rs->Fields().Append(QStringLiteral("DATA_TYPE"), adType::SmallInt);
    rs->Fields().Append(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"), adType::Integer);
    rs->Fields().Append(QStringLiteral("IS_NULLABLE"), adType::Boolean);
    rs->Open();
    auto restriction = [&](int i) {
        return i < Criteria.size() && Criteria.at(i).isValid() && !Criteria.at(i).isNull() ? Criteria.at(i).toString()
                                                                                          : QString();
    };
    const QString table = restriction(2), column = restriction(3);
    dbCatalog& catalog = m_connection->catalog();
    for (const QString& t : catalog.tables()) {
        if (!table.isEmpty() && t.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        int position = 0;
        for (const auto& c : catalog.columns(t)) {
            // Counted before the column filter, so a search for a table's third column alone still
            // reports position 3.
            ++position;
            if (!column.isEmpty() && c.name.compare(column, Qt::CaseInsensitive) != 0)
                continue;
            rs->AddNew();
            rs->setValue(0, t);
            rs->setValue(1, c.name);
            rs->setValue(2, position);
            rs->setValue(3, dbCatalog::adoType(c.type));
            // Only text columns have a length; the others get Null, not 0.
            rs->setValue(4, c.type == dbJetType::Text ? QVariant(c.size) : QVariant());
            rs->setValue(5, !c.required);
            rs->Update();
        }
    }
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

// True is 1 on SQL Server and -1 otherwise, as in Jet, so a comparison with a stored Boolean needs
// the value from here.
qint16 adoUtils::SQLBoolean(bool TrueFalse)
{
    if (!TrueFalse)
        return 0;
    return IsSQLServer() ? 1 : -1;
}

// Doubles apostrophes so that the text can stand inside an SQL literal. The outer quotes are added
// only with Encapsulate; without it the caller adds them, as Mask does. Encoding a text twice
// would double its apostrophes again.
QString adoUtils::sqlEncode(const QVariant& sqlValue, bool Encapsulate)
{
    try {
        const QString text = QString(sqlValue.toString()).replace(QLatin1Char('\''), QStringLiteral("''"));
        return Encapsulate ? QLatin1Char('\'') + text + QLatin1Char('\'') : text;
    } catch (...) {
        return QString();
    }
}
