#pragma once
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QHash>
#include <QString>

// The names and aliases of the masters of one kind, without regard to case, to blanks around
// them, to how many blanks and of what kind stand between their words, to characters that
// show nothing or to the
// Unicode form they are written in (Key), to their codes: the Tally imports look every line up
// here instead of asking the database line by line, and add each master they write. The first master of a
// name keeps it; codes are read in code order, so the lowest code wins.
class clsTallyNameIndex
{
public:
    void add(const QString& name, const QString& alias, long code)
    {
        for (const QString& text : {name, alias}) {
            const QString key = Key(text);
            if (!key.isEmpty() && !m_codes.contains(key))
                m_codes.insert(key, code);
        }
        if (code > 0 && (m_lowest == 0 || code < m_lowest))
            m_lowest = code;
    }
    // 0 for an empty text or one that names no master of the kind.
    long find(const QString& text) const { return m_codes.value(Key(text), 0); }
    // A name as the index compares it: in the form two names are one name (clsString::NameKey)
    // and in capitals.
    static QString Key(const QString& text) { return clsString::NameKey(text).toUpper(); }
    // The lowest code of the kind, 0 when it has none.
    long lowest() const { return m_lowest; }

    void load(dbConnection& db, int masterType)
    {
        auto rs = db.query(QStringLiteral("SELECT Code, Name, Alias FROM Master WHERE MasterType = ? ORDER BY Code"),
                           {masterType}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext())
            add(rs->textValue(1), rs->textValue(2), long(rs->intValue(0)));
    }

private:
    QHash<QString, long> m_codes;
    long m_lowest = 0;
};
