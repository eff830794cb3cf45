#include "clsEntryValidator.h"

#include "SmartTextBox.h"
#include "clsTextEntry.h"
#include "clsString.h"

clsEntryValidator::clsEntryValidator(SmartTextBox* field) : QValidator(field), m_field(field) {}

QValidator::State clsEntryValidator::validate(QString& input, int& pos) const
{
    // A pasted line break or tab is one blank in a one-line field; another control character
    // is refused with a word.
    // The list mark of a "None" or "N/A" entry the field already shows stays; the user
    // brings none.
    const QChar mark(clsString::ListMark);
    const std::optional<QString> line = clsString::OneLine(input, nullptr, true);
    if (!line || input.count(mark) > m_field->TextBeforeEdit().count(mark)) {
        m_field->EditRefused(input);
        return Invalid;
    }
    if (*line != input) {
        pos = int(clsString::OneLine(input.left(pos)).value_or(QString()).size());
        input = *line;
    }
    bool admitted = true;
    try {
        // Only typed text fields have kinds; a pick list's box takes what its list offers, up
        // to its length.
        const EntryFamily family = m_field->Family();
        if (family == EntryFamily::TextBox || family == EntryFamily::TextBox1)
            admitted = clsTextEntry::Admits(*m_field, input);
        else
            admitted = m_field->MaxLength() == 0 || input.size() <= m_field->MaxLength();
    } catch (...) {
        // Settings that cannot be read fail the field's own operations, which report it.
        return Acceptable;
    }
    if (admitted)
        return Acceptable;
    m_field->EditRefused(input);
    return Invalid;
}
