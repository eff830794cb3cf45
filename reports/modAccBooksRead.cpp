/*
 * Opens the company's connection and turns its records into text, dates and account names for the
 * account-book loaders. Loaders read through ForEach and the field helpers, and KeptText, KeptDate
 * and KeptNames spare them making the same value again. AccountNamesByCode adds its own queries on
 * the same connection, behind the lock of the set being read. Statement builds conditions whose
 * question marks and bound values must stay in step.
 */
#include "modAccBooksRead.h"

#include "CodeString.h"
#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <algorithm>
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
    // A connection that is not open counts as none, so RunLoader gives an empty list rather than
    // reporting a failure.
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
        // The callback gets the same record set each time, already on its record. It must copy
        // what it keeps and must not move the set, or records would be skipped.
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

namespace {

// The stored text of a field: its bytes, and whether it is one (an empty text too).
bool StoredText(const dbRecordset& rs, int field, QByteArrayView& raw)
{
    raw = field >= 0 ? rs.storedText(field) : QByteArrayView();
    // The second test tells a stored empty text from a null, as both give an empty view.
    return !raw.isEmpty() || (field >= 0 && rs.isStoredText(field));
}

// Keeps the bytes of a stored text.
void Hold(QByteArray& kept, QByteArrayView raw)
{
    // The bytes are copied because the view belongs to a record that is soon left. An empty view
    // may have a null pointer, which memcpy must not be given.
    kept.resize(raw.size());
    if (!raw.isEmpty())
        std::memcpy(kept.data(), raw.data(), size_t(raw.size()));
}

} // namespace

const QString& KeptText::Text(const dbRecordset& rs, int field)
{
    QByteArrayView raw;
    const bool text = StoredText(rs, field, raw);
    // Only a stored text is compared; a null or a number is made each time.
    if (m_held && text && raw == QByteArrayView(m_raw))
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
    // After a null or a number nothing is held, so the next record cannot match older bytes.
    m_held = text;
    if (m_held)
        Hold(m_raw, raw);
    return m_text;
}

QDate KeptDate::Date(const dbRecordset& rs, int field)
{
    QByteArrayView raw;
    const bool text = StoredText(rs, field, raw);
    if (m_held && text && raw == QByteArrayView(m_raw))
        return m_date;
    m_date = rs.dateValue(field);
    m_held = text;
    if (m_held)
        Hold(m_raw, raw);
    return m_date;
}

// Gives the key's slot, or the free slot where it belongs. The table must not be empty. The mask
// needs a power of two, and the search ends only because Insert keeps at least half the slots
// free. With 64 slots, a key that finds slot 63 taken goes on to slot 0.
std::size_t KeptNames::SlotOf(qint64 key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = std::size_t((quint64(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (m_slots[at].used && m_slots[at].key != key)
        at = (at + 1) & mask;
    return at;
}

namespace {

constexpr int kAccountType = 2;

} // namespace

const QString* AccountNamesByCode::Find(qint32 code)
{
    if (const QString* name = m_names.Find(code))
        return name;
    // Once every account has been read, a code not among the names is no account, and no query is
    // needed.
    if (m_everyAccount || m_none.contains(code))
        return nullptr;
    // The lock lasts until the function returns and so covers either query below; names already
    // kept are found without it.
    const auto held = m_reading ? m_reading->holdConnection() : std::unique_lock<std::mutex>();
    // Codes that turn out to be no account count too, repeated ones do not. The first 64 are asked
    // singly and the 65th reads the whole list.
    if (++m_asked > kAskedOneByOne) {
        // A book that names this many accounts names most of them: all are read at once.
        m_everyAccount = true;
        for (auto rs = m_db->query(QStringLiteral("SELECT Code, Nz(Name, '') FROM Master WHERE MasterType = ?"),
                                   {kAccountType});
             !rs->isEOF(); rs->MoveNext()) {
            const qint64 each = rs->intValue(0);
            // Insert counts each call as a new key, so names kept from the single lookups are
            // passed over.
            if (!m_names.Find(each))
                m_names.Insert(each, rs->textValue(1));
        }
        return m_names.Find(code);
    }
    const QVariant name = m_db->scalar(QStringLiteral("SELECT Nz(Name, '') FROM Master WHERE Code = ? AND MasterType = ?"),
                                       {code, kAccountType});
    // Nz makes a missing name an empty text, so an invalid value is taken as no such account, not
    // as an account without a name.
    if (!name.isValid()) {
        m_none.insert(code);
        return nullptr;
    }
    return &m_names.Insert(code, name.toString());
}

const QString* KeptNames::Find(qint64 key) const
{
    if (m_slots.empty())
        return nullptr;
    const Slot& slot = m_slots[SlotOf(key)];
    return slot.used ? &slot.name : nullptr;
}

const QString& KeptNames::Insert(qint64 key, QString name)
{
    // The table starts with 64 slots, and the 33rd name doubles it to 128. The mask changes with
    // the size, so each name is placed afresh. Growing moves the names, so a pointer or reference
    // given earlier does not outlive a later Insert.
    if (2 * (m_used + 1) > m_slots.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * m_slots.size()));
        old.swap(m_slots);
        for (Slot& slot : old)
            if (slot.used)
                m_slots[SlotOf(slot.key)] = std::move(slot);
    }
    Slot& slot = m_slots[SlotOf(key)];
    slot.key = key;
    slot.used = true;
    slot.name = std::move(name);
    ++m_used;
    return slot.name;
}

// Compares unit by unit, and the first difference decides. When case blind, "Z" counts as "z" and
// follows "_", which it otherwise precedes. Letters beyond A to Z keep their case.
int StoredTextCompare(const QString& a, const QString& b, bool caseBlind)
{
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1;
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (caseBlind) {
            if (x >= u'A' && x <= u'Z')
                x = char16_t(x + 32);
            if (y >= u'A' && y <= u'Z')
                y = char16_t(y + 32);
        }
        if (x == y)
            continue;
        const bool sx = x >= 0xD800 && x <= 0xDFFF;
        const bool sy = y >= 0xD800 && y <= 0xDFFF;
        // U+1F600 starts with the unit D83D, below FF21, yet its UTF-8 bytes come after those of
        // U+FF21.
        if (sx != sy && (sx ? y : x) >= 0xE000)
            return sx ? 1 : -1;
        return x < y ? -1 : 1;
    }
    // When one text begins the other, the shorter comes first: "Cash" before "Cash Book".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

Statement& Statement::within(const QString& column, const QString& prefix)
{
    // The upper bound is exclusive. The column goes into the text as it stands; only the two
    // bounds are bound.
    return bind(QStringLiteral(" AND (%1 >= ? AND %1 < ?)").arg(column), {prefix, CodeString::RangeEnd(prefix)});
}

QString Statement::withinExpr(const QString& column, const QString& prefix)
{
    params << prefix << CodeString::RangeEnd(prefix);
    return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column);
}

// Two prefixes give two ranges joined by OR and bind four values in that order. At least one
// prefix is needed, since none would leave "()", which is no condition.
QString Statement::withinAnyExpr(const QString& column, const QStringList& prefixes)
{
    QStringList tests;
    for (const QString& prefix : prefixes)
        tests << withinExpr(column, prefix);
    return QStringLiteral("(") + tests.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

std::optional<QString> CodeList(const QString& list)
{
    QStringList codes;
    // The list is rebuilt from the parsed numbers: " 12, 007" becomes "12,7". An empty list or a
    // trailing comma leaves an empty part, which is no number and refuses the whole list.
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
