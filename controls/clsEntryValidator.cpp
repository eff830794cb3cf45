#include "clsEntryValidator.h"

#include "SmartTextBox.h"
#include "clsTextEntry.h"

clsEntryValidator::clsEntryValidator(SmartTextBox* field) : QValidator(field), m_field(field) {}

QValidator::State clsEntryValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // Only typed text fields have kinds; a pick list's box takes what its list offers.
    const EntryFamily family = m_field->Family();
    if (family != EntryFamily::TextBox && family != EntryFamily::TextBox1)
        return Acceptable;
    try {
        return clsTextEntry::Admits(*m_field, input) ? Acceptable : Invalid;
    } catch (...) {
        // Settings that cannot be read fail the field's own operations, which report it.
        return Acceptable;
    }
}
