#pragma once
#include <QValidator>

class SmartTextBox;

// Keeps every edit of a typed text field to what its kind holds (clsTextEntry::Admits): text
// pasted, dropped or composed by an input method meets the rule typed keys meet, so the
// field never shows a text that reads as another number, nor one longer than its limit. An
// edit that would break it is undone whole and told under the field. Text a program puts in
// is not undone here; the field refuses it on leaving.
class clsEntryValidator : public QValidator
{
    Q_OBJECT
public:
    explicit clsEntryValidator(SmartTextBox* field);
    State validate(QString& input, int& pos) const override;

private:
    SmartTextBox* m_field;
};
