/*
 * Runs the shared life of a voucher's small dialogs: showing focuses and remembers the first
 * field, the event filter sorts the keys, and leaving passes through done. The remembered control
 * lives in modGloble, not in the dialog, so whatever changes it elsewhere changes what Esc does
 * here.
 */
#include "frmTransEntryDialog.h"

#include "SmartTextBox.h"
#include "modCommon.h"
#include "modCommonKeys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStringList>

frmTransEntryDialog::frmTransEntryDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips,
                                         bool frameless, Keys keys)
    : frmEntryDialog(parent, objectName, widthTwips, heightTwips, frameless), m_keys(keys)
{
}

void frmTransEntryDialog::ClearFields()
{
    for (SmartTextBox* field : findChildren<SmartTextBox*>())
        field->clear();
}

QStringList frmTransEntryDialog::FieldTexts(int count) const
{
    QStringList texts;
    // Fields 0 to count - 1 must exist, as each is used without a check.
    for (int i = 0; i < count; ++i)
        texts << txtSmartText(i)->text();
    return texts;
}

void frmTransEntryDialog::setFieldTexts(const QStringList& texts, int count)
{
    // QStringList::value gives an empty string past the end, so a short list empties the remaining
    // fields.
    for (int i = 0; i < count; ++i)
        txtSmartText(i)->setText(texts.value(i));
}

void frmTransEntryDialog::Remember(const QWidget* control)
{
    const QString name = control ? control->objectName() : QString();
    // Splits at the last underscore: "txtSmartText_3" is remembered as "txtSmartText" and 3. A
    // name without a numeric ending is kept whole with index 0, and a null control clears the
    // memory.
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    bool isIndex = false;
    const int index = cut > 0 ? name.mid(cut + 1).toInt(&isIndex) : 0;
    modGloble::setEscControlName(isIndex ? name.left(cut) : name);
    modGloble::setEscControlIndex(isIndex ? index : 0);
}

bool frmTransEntryDialog::Ok()
{
    done(QDialog::Accepted);
    return true;
}

bool frmTransEntryDialog::ConfirmCommand()
{
    return Ok();
}

void frmTransEntryDialog::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (QWidget* first = FirstField()) {
        // Done after the frame's own showing, so this focus and this remembered control are the
        // ones that stand.
        first->setFocus(Qt::OtherFocusReason);
        Remember(first);
    }
}

bool frmTransEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return frmEntryDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && SingleEscCloses())
        return frmEntryDialog::eventFilter(watched, event);
    if (key == Qt::Key_Escape) {
        // Hides at the remembered control (the shared memory closes the window, which hides a
        // dialog), else remembers this one; the field never sees the key.
        int keyCode = key;
        modGloble::CommonFormKeyDown(this, keyCode, 0);
        return true;
    }
    // Skips the frame's filter, so F10 passes on without starting the calculator.
    if (key == Qt::Key_F10 && !m_keys.calculator)
        return QDialog::eventFilter(watched, event);
    if (m_keys.otherKeysForget || key == Qt::Key_F12)
        return frmEntryDialog::eventFilter(watched, event);
    // The shared keys forget the remembered control on any other key; this dialog keeps it.
    const QString name = modGloble::EscControlName();
    const int index = modGloble::EscControlIndex();
    // The key may close or even delete the dialog; the guarded pointer and the visibility test
    // keep the old control from being put back after that.
    const QPointer<frmTransEntryDialog> alive = this;
    const bool consumed = frmEntryDialog::eventFilter(watched, event);
    if (alive && isVisible()) {
        modGloble::setEscControlName(name);
        modGloble::setEscControlIndex(index);
    }
    return consumed;
}

void frmTransEntryDialog::done(int result)
{
    // Leaving runs before the frame hides the dialog, while its fields are still on screen.
    Leaving();
    frmEntryDialog::done(result);
}
