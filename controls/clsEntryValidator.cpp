#include "clsEntryValidator.h"

#include "SmartTextBox.h"
#include "clsTextEntry.h"

clsEntryValidator::clsEntryValidator(SmartTextBox* field) : QValidator(field), m_field(field) {}

QValidator::State clsEntryValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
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
