/*
 * Keeps a company's code and making moment as two ENTRY_CONFIG rows, and reads them back to tell
 * companies apart. Reads from a file go through Read, and both forms of Write end in writeRow
 * inside one transaction, so the pair is committed together. The moment stays text throughout and
 * is parsed only to be shown.
 */
#include "clsCompanyIdentity.h"

#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"

#include <QDateTime>

namespace {

const QString kKind = QStringLiteral("Company");
const QString kCode = QStringLiteral("Code");
const QString kCreated = QStringLiteral("Created");
const QString kStampForm = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Updates first and inserts only when no row was changed, so writing again replaces the value
// instead of adding a second row.
void writeRow(dbConnection& db, const QString& on, const QString& value)
{
    if (db.execute(QStringLiteral("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = ? WHERE CONFIG_TYPE = ? AND CONFIG_ON = ?"),
                   {value, kKind, on}) == 0)
        db.execute(QStringLiteral("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES (?, ?, ?)"),
                   {kKind, on, value});
}

} // namespace

clsCompanyIdentity clsCompanyIdentity::Read(dbConnection& db)
{
    clsCompanyIdentity identity;
    identity.name =
        db.scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER ORDER BY COMPANY_CODE")).toString().trimmed();
    const auto rows = db.query(QStringLiteral("SELECT CONFIG_ON, CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = ?"),
                               {kKind});
    for (; !rows->isEOF(); rows->MoveNext()) {
        const QString on = rows->Value(0).toString();
        // Were a row there twice, the one read last would win.
        if (on.compare(kCode, Qt::CaseInsensitive) == 0)
            identity.code = rows->Value(1).toString().trimmed();
        else if (on.compare(kCreated, Qt::CaseInsensitive) == 0)
            identity.created = rows->Value(1).toString().trimmed();
    }
    return identity;
}

clsCompanyIdentity clsCompanyIdentity::ReadFile(const QString& file, const QByteArray& key)
{
    dbConnection read;
    read.openReadOnly(file, key);
    return Read(read);
}

void clsCompanyIdentity::Write(dbConnection& db, const QString& code)
{
    clsCompanyIdentity made;
    made.code = code;
    made.created = QDateTime::currentDateTime().toString(kStampForm);
    Write(db, made);
}

// The name in `of` is not written: Read takes it from COMPANY_MASTER.
void clsCompanyIdentity::Write(dbConnection& db, const clsCompanyIdentity& of)
{
    dbGroupTransaction both(db);
    writeRow(db, kCode, of.code);
    writeRow(db, kCreated, of.created);
    both.commit();
}

bool clsCompanyIdentity::Same(const clsCompanyIdentity& a, const clsCompanyIdentity& b)
{
    // "Comp0001" matches "comp0001", but moments ending 03.120 and 03.121 differ.
    return a.Known() && b.Known() && a.code.compare(b.code, Qt::CaseInsensitive) == 0 && a.created == b.created;
}

QString clsCompanyIdentity::Described() const
{
    const QString named = QStringLiteral("\"%1\"").arg(name.isEmpty() ? QStringLiteral("(no name)") : name);
    if (!Known())
        return named;
    const QDateTime when = QDateTime::fromString(created, kStampForm);
    // One call fills all three places, so a "%2" within the company's name stays as it is. A
    // moment that does not parse is shown as stored.
    return QStringLiteral("%1 (%2, made %3)")
        .arg(named, code, when.isValid() ? when.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")) : created);
}
