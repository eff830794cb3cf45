#include "clsStoredChanges.h"

#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"

namespace {

dbConnection* companyConnection()
{
    return HasDataManager() ? DataManager().CompanyConnection() : nullptr;
}

// The masters as stored, for one mark of the company: how many, the last code and the last
// stamps of a creation and a change. Asked once for each mark, whoever asks: every pick list
// of a window compares with the same reading. Each figure is asked on its own, so that each is
// one step down its index (the code's, the stamps' STAMP_01 and STAMP_02) and the count a walk
// of the smallest one: asked together, they read every row of the masters.
QByteArray mastersAt(dbConnection& db, const QByteArray& mark)
{
    static QByteArray markRead;
    static QByteArray masters;
    if (mark == markRead)
        return masters;
    try {
        const auto rs = db.query(QStringLiteral(
            "SELECT (SELECT Count(*) FROM Master), (SELECT Max(Code) FROM Master), "
            "(SELECT Max(CreationTime) FROM Master), (SELECT Max(ModificationTime) FROM Master)"));
        QByteArray read;
        for (int i = 0; !rs->isEOF() && i < rs->FieldCount(); ++i)
            read += rs->textValue(i).toUtf8() + '/';
        markRead = mark;
        masters = read;
    } catch (const dvError&) {
        return {};
    }
    return masters;
}

} // namespace

QByteArray clsStoredChanges::Now() const
{
    dbConnection* db = companyConnection();
    if (!db)
        return {};
    const QByteArray mark = db->changeMark();
    if (mark.isEmpty() || m_of == Of::Company)
        return mark;
    // The connection's opening leads the mark: masters of another company never read as these.
    const QByteArray masters = mastersAt(*db, mark);
    return masters.isEmpty() ? QByteArray() : mark.left(mark.indexOf('/')) + '/' + masters;
}

bool clsStoredChanges::Moved()
{
    const QByteArray now = Now();
    if (now.isEmpty() || now == m_seen)
        return false;
    m_seen = now;
    return true;
}

void clsStoredChanges::Seen()
{
    if (const QByteArray now = Now(); !now.isEmpty())
        m_seen = now;
}
