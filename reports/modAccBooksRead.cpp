#include "modAccBooksRead.h"

#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <cstring>

namespace modAccBooksRead {

std::shared_ptr<dbConnection> CompanyConnection()
{
    if (!HasDataManager())
        return nullptr;
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2, 0))
        return nullptr;
    auto db = ado.GetConnection(2);
    return db && db->isOpen() ? db : nullptr;
}

void ReportLoaderError(const QString& object, const char* procedure)
{
    DataManager().Error().ErrorHandler(object, QString::fromLatin1(procedure));
}

void ForEach(dbConnection& db, const QString& jetSql, const QVariantList& params,
             const std::function<void(const dbRecordset&)>& each)
{
    auto rs = db.query(jetSql, params, dbCursor::ForwardOnly);
    while (!rs->isEOF()) {
        each(*rs);
        rs->MoveNext();
    }
    rs->Close();
}

int Field(const dbRecordset& rs, const char* name)
{
    return rs.fieldIndex(QLatin1String(name));
}

QString Trimmed(const dbRecordset& rs, int field)
{
    if (field < 0 || rs.isNull(field))
        return QString();
    return rs.textValue(field).trimmed();
}

QString StampText(const dbRecordset& rs, int field)
{
    if (field < 0 || rs.isNull(field))
        return QString();
    const QDateTime stamp = rs.dateTimeValue(field);
    if (!stamp.isValid())
        return rs.textValue(field);
    if (stamp.time() == QTime(0, 0))
        return stamp.date().toString(QStringLiteral("dd/MM/yyyy"));
    return stamp.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss AP"));
}

const QString& KeptText::Text(const dbRecordset& rs, int field)
{
    const QByteArrayView raw = field >= 0 ? rs.storedText(field) : QByteArrayView();
    // Only a stored text is compared; a null, a number or an empty text is made each time.
    if (m_held && !raw.isEmpty() && raw == QByteArrayView(m_raw))
        return m_text;
    switch (m_kind) {
    case Plain:
        m_text = field >= 0 ? rs.textValue(field) : QString();
        break;
    case Trim:
        m_text = Trimmed(rs, field);
        break;
    case Stamp:
        m_text = StampText(rs, field);
        break;
    }
    m_held = !raw.isEmpty();
    if (m_held) {
        m_raw.resize(raw.size());
        std::memcpy(m_raw.data(), raw.data(), size_t(raw.size()));
    }
    return m_text;
}

std::optional<QString> CodeList(const QString& list)
{
    QStringList codes;
    for (const QString& part : list.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 code = part.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        codes << QString::number(code);
    }
    return codes.join(QLatin1Char(','));
}

} // namespace modAccBooksRead
