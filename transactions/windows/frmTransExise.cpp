#include "frmTransExise.h"

#include "SmartTextBox.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

struct ExiseField
{
    int index;
    const char* caption;
    const char* tag;
    const char* text;
    int labelLeft, fieldLeft, top, labelWidth, fieldWidth;
    int maxLength;
};

// The document goes into the voucher's excise row, which keeps 15 characters.
const ExiseField kExiseFields[] = {
    {1, "Exise Applicable", "Y", "Yes", 150, 1650, 195, 1440, 900, 0},
    {2, "Document", "U", "", 150, 1650, 600, 1440, 1900, 15},
    {3, "Value", "C", "0.00", 3750, 5010, 600, 1200, 1560, 0},
    {4, "BED @ %", "C", "0.00", 150, 1650, 1005, 1440, 1900, 0},
    {5, "BED Amount", "C", "0.00", 3750, 5010, 1005, 1200, 1560, 0},
    {6, "AED @ %", "C", "0.00", 150, 1650, 1410, 1440, 1900, 0},
    {7, "AED Amount", "C", "0.00", 3750, 5010, 1410, 1200, 1560, 0},
    {8, "Date & Time of Invoice", "U", "", 150, 3000, 1815, 2800, 3570, 25},
    {9, "Date & Time of Removal of Goods", "U", "", 150, 3000, 2220, 2800, 3570, 25},
};

} // namespace

frmTransExise::frmTransExise(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransExise", 6840, 3345, false, Keys{true, true})
{
    setWindowTitle(QStringLiteral("Exise Detail"));
    for (const ExiseField& f : kExiseFields) {
        AddLabel(QStringLiteral("lblLabel_%1").arg(f.index), QString::fromLatin1(f.caption),
                 TwipRect(f.labelLeft, f.top, f.labelWidth, 300));
        SmartTextBox* field = AddText(f.index, QString::fromLatin1(f.tag), TwipRect(f.fieldLeft, f.top, f.fieldWidth, 300),
                                      f.maxLength);
        field->setText(QString::fromLatin1(f.text));
    }
    AddButton(0, QStringLiteral("&Ok"), TwipRect(2820, 2700, 1200, 420));
    connect(txtSmartText(Applicable), &QLineEdit::textChanged, this, [this] { ApplicableChanged(); });
    ApplicableChanged();
}

QWidget* frmTransExise::FirstField() const
{
    return txtSmartText(Applicable);
}

void frmTransExise::ApplicableChanged()
{
    const bool applies = modEntryFunction::TextBox_Get(*txtSmartText(Applicable)).toBool();
    for (int i = Document; i <= RemovalTime; ++i) {
        txtSmartText(i)->setEnabled(applies);
        lblLabel(i)->setEnabled(applies);
    }
}
