/*
 * Builds the five rows of a small entry dialog and keeps the visibility of the AED row in step
 * with the register chosen in the combo. ApplyAedRule carries that rule and runs at three moments:
 * when the register field is left, when setAdjustInRegister sets it from code, and before the
 * dialog shows. Two static functions translate between the names in the list and those in the
 * register record.
 */
#include "frmTransModvat.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modEntryFunction.h"

#include <QLabel>

frmTransModvat::frmTransModvat(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransModvat", 5400, 2985, false, Keys{false, true})
{
    setWindowTitle(QStringLiteral("Exise Detail"));
    const char* const captions[] = {"Update MODVAT Detail", "Adjust In", "Document", "BED Amount", "AED Amount"};
    for (int i = Update; i <= AEDAmount; ++i) {
        // Row tops step by 405 from 195: field 1 stands at 195, field 5 at 195 + 405 * 4 = 1815,
        // above the button at 2340.
        const int top = 195 + 405 * (i - 1);
        AddLabel(QStringLiteral("lblLabel_%1").arg(i), QString::fromLatin1(captions[i - 1]), TwipRect(150, top, 1900, 300));
        const QRect place = TwipRect(2100, top, 2900, 300);
        if (i == AdjustIn) {
            SmartTextBox* box = AddCombo(AdjustIn, place, 700, 2);
            box->setPickRequired(true);
            SmartComboList* list = vsfSmartCombo(AdjustIn);
            list->setRows(2);
            list->setTextMatrix(0, 0, QStringLiteral("RG 23A-II Register"));
            list->setTextMatrix(1, 0, NoAedRegister());
            connect(box, &SmartTextBox::LostFocus, this, [this] { ApplyAedRule(); });
            continue;
        }
        // The document goes into the voucher's excise row, which keeps 15 characters.
        SmartTextBox* field = AddText(i, QString::fromLatin1(i == Update ? "Y" : i == Document ? "U" : "C"), place,
                                      i == Document ? 15 : 0);
        field->setText(i == Update ? QStringLiteral("Yes") : i == Document ? QString() : QStringLiteral("0.00"));
    }
    AddButton(0, QStringLiteral("&Ok"), TwipRect(2100, 2340, 1200, 420));
}

QWidget* frmTransModvat::FirstField() const
{
    return txtSmartText(Update);
}

QString frmTransModvat::AdjustInRegister() const
{
    return modEntryFunction::ComboBox_Get(*txtSmartCombo(AdjustIn), *vsfSmartCombo(AdjustIn));
}

void frmTransModvat::setAdjustInRegister(const QString& listName)
{
    SmartTextBox* box = txtSmartCombo(AdjustIn);
    if (listName.isEmpty())
        box->clear();
    else
        modEntryFunction::ComboBox_Let(*box, *vsfSmartCombo(AdjustIn), listName);
    // Setting the text from code does not make the field lose the focus, so the rule has to be
    // applied here as well.
    ApplyAedRule();
}

QString frmTransModvat::RegisterOfRecord(const QString& recordName)
{
    return recordName == QLatin1String("RG 23C - II") ? NoAedRegister() : QStringLiteral("RG 23A-II Register");
}

// The RG 23A name returned here is not compared in RegisterOfRecord; it maps back through that
// function's fallback.
QString frmTransModvat::RecordRegister(const QString& listName)
{
    return listName == NoAedRegister() ? QStringLiteral("RG 23C - II") : QStringLiteral("RG 23A - II (BED)");
}

void frmTransModvat::showEvent(QShowEvent* event)
{
    SmartTextBox* update = txtSmartText(Update);
    // A new dialog starts with "Yes" from the constructor; this default only reaches a field that
    // was emptied since.
    if (update->text().isEmpty())
        modEntryFunction::TextBox_Let(*update, false);
    ApplyAedRule();
    frmTransEntryDialog::showEvent(event);
}

void frmTransModvat::ApplyAedRule()
{
    const bool shown = AdjustInRegister() != NoAedRegister();
    lblLabel(AEDAmount)->setVisible(shown);
    txtSmartText(AEDAmount)->setVisible(shown);
}
