#pragma once
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class dbConnection;
class dbRecordset;

// What the account-book loaders share: the open company's connection, the forward-only
// reading of a statement and the typed reading of its fields.
namespace modAccBooksRead {

inline const QString kObject = QStringLiteral("clsDisplayAccBooks");

// The open company's connection, connected; null when it cannot be made.
std::shared_ptr<dbConnection> CompanyConnection();
// Reports the failure of a loader through the error handler.
void ReportLoaderError(const QString& object, const char* procedure);
// Runs a select statement forward-only and calls each for every record in order.
void ForEach(dbConnection& db, const QString& jetSql, const QVariantList& params,
             const std::function<void(const dbRecordset&)>& each);
// The field's index in the record set; -1 when it has none.
int Field(const dbRecordset& rs, const char* name);
// Text of a field, an empty text for a null or a missing field, blanks at the ends removed.
QString Trimmed(const dbRecordset& rs, int field);
// A date-time column as text: empty when null, the date alone at midnight, else day first
// with the time.
QString StampText(const dbRecordset& rs, int field);
// The text of a field read record after record, kept between records: when a record stores
// the same text as the one before (a voucher's number, narrations and stamps repeat on each
// of its lines, an empty narration on many), the text made for that one is given again instead
// of being made anew.
class KeptText
{
public:
    enum Kind { Plain, Trim, Stamp };
    explicit KeptText(Kind kind = Plain) : m_kind(kind) {}
    // As textValue, Trimmed or StampText give it; empty for a missing field.
    const QString& Text(const dbRecordset& rs, int field);

private:
    Kind m_kind;
    bool m_held = false;
    QByteArray m_raw;
    QString m_text;
};
// The date of a field read record after record (dateValue), kept as KeptText keeps a text:
// the lines of one day store the same date.
class KeptDate
{
public:
    QDate Date(const dbRecordset& rs, int field);

private:
    bool m_held = false;
    QByteArray m_raw;
    QDate m_date;
};

// Names by a key, each made once and found again with a look or two into one small table
// (a ledger names each of its rows after an account, among a few thousand accounts).
class KeptNames
{
public:
    // The name of the key; null when none is kept.
    const QString* Find(qint64 key) const;
    // Keeps the name of a key not kept yet.
    const QString& Insert(qint64 key, QString name);

private:
    struct Slot
    {
        qint64 key = 0;
        bool used = false;
        QString name;
    };
    std::size_t SlotOf(qint64 key) const;
    std::vector<Slot> m_slots; // a power of two of them, at most half used
    std::size_t m_used = 0;
};

// Accounts' names by their codes, each asked of the company once: for the books that read
// their lines' account codes without the names (an account row read for every line costs more
// than the line itself). A code that is no account is remembered as such too. Once more than
// kAskedOneByOne accounts were asked for, the book names most of the company's: every
// account's name is read at once, in one statement rather than one for each of them.
class AccountNamesByCode
{
public:
    // reading: a set read ahead on the connection, held while an account is looked up.
    explicit AccountNamesByCode(dbConnection& db, const dbRecordset* reading = nullptr) : m_db(&db), m_reading(reading)
    {
    }
    // The name of account code (of the connection's company); null when the code is no
    // account (its line is then left out, as a join on the account would leave it out).
    const QString* Find(qint32 code);
    static constexpr int kAskedOneByOne = 64;

private:
    dbConnection* m_db;
    const dbRecordset* m_reading;
    KeptNames m_names;
    QSet<qint64> m_none;
    int m_asked = 0;
    bool m_everyAccount = false;
};

// What a ledger's records share, kept while they are read: the texts that repeat from one
// record to the next and the account names by company and account.
struct LedgerTexts
{
    KeptDate date;
    KeptText vchNo;
    KeptText narration{KeptText::Trim};
    KeptText narration1{KeptText::Trim};
    KeptText narration2{KeptText::Trim};
    KeptText companyCode;
    KeptText name;
    KeptNames names;
    // Set for a statement that reads its accounts' codes without their names.
    std::optional<AccountNamesByCode> byCode;
};

// Stored texts in the database's order: the order of their UTF-8 bytes (UTF-16 code units
// compare so except that a surrogate, a character beyond U+FFFF, follows U+E000 to U+FFFF),
// with A to Z taken as a to z when caseBlind (the NOCASE order of text columns); a null
// sorts first.
int StoredTextCompare(const QString& a, const QString& b, bool caseBlind = false);

// The frame of a report loader: a new list filled by build on the open company's connection;
// an empty list when no company is open; a failure is reported under the object's and the
// procedure's names and gives no list.
template <typename Rows>
std::optional<Rows> RunLoader(const QString& object, const char* procedure,
                              const std::function<void(dbConnection&, Rows&)>& build)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (db)
            build(*db, rows);
        return rows;
    } catch (...) {
        ReportLoaderError(object, procedure);
    }
    return std::nullopt;
}

// One statement being written with its bound values in the text's order.
struct Statement
{
    QString text;
    QVariantList params;

    Statement& operator<<(const QString& piece)
    {
        text += piece;
        return *this;
    }
    Statement& bind(const QString& piece, const QVariantList& values)
    {
        text += piece;
        params += values;
        return *this;
    }
    // The column's path lies in the subtree of the prefix (a range: never a wildcard).
    Statement& within(const QString& column, const QString& prefix);
    // The same condition as text, its values bound now: put it into the text next.
    QString withinExpr(const QString& column, const QString& prefix);
    // The column lies in the subtree of one of the prefixes.
    QString withinAnyExpr(const QString& column, const QStringList& prefixes);
    Statement& period(const QString& column, const QDate& from, const QDate& to)
    {
        return bind(QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(column), {from, to});
    }
};

// A comma-separated list of codes as the numbers it holds ("12,7" -> "12,7"); nothing when
// it holds anything else (text that must never reach a statement).
std::optional<QString> CodeList(const QString& list);

} // namespace modAccBooksRead
