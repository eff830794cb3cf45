#pragma once
#include <QChar>
#include <QString>

// The tag of an entry text box, read the one way every typed-entry operation reads it:
// position 1 the kind letter, position 2 the sub-kind, position 4 "G" the grid-editor flag.
// Letters compare case-sensitively; a missing position reads as no character.
class clsEntryTag
{
public:
    explicit clsEntryTag(const QString& tag);

    QChar Kind() const { return m_kind; }
    bool Is(char kind) const { return m_kind == QLatin1Char(kind); }
    bool IsDate() const { return Is('A'); }
    // A month field: "A1", known only to the windowless family.
    bool IsMonth() const { return Is('A') && m_sub == QLatin1Char('1'); }
    bool IsDigitString() const { return Is('N') && m_sub == QLatin1Char('N'); }
    bool IsNumeric() const { return Is('C') || Is('Q') || Is('R') || Is('N'); }
    bool IsWord() const { return Is('D') || Is('Y') || Is('T'); }
    bool GridEditor() const { return m_gridEditor; }

private:
    QChar m_kind;
    QChar m_sub;
    bool m_gridEditor = false;
};
