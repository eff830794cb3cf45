/*
 * Offers the standard narrations of a voucher type in a modal list and inserts the chosen one into
 * a text field. PickInto runs the whole exchange: it clears the shared saved master name, opens
 * the dialog, and reads that name back once the dialog has closed. An empty name means that
 * nothing was chosen.
 */
#include "frmTransStdNarration.h"
#include "ui/modTwips.h"

#include "clsMasterStdNarration.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr modTwips::Unit Twips{};
constexpr int kRows = 8;
} // namespace

frmTransStdNarration::frmTransStdNarration(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTransStdNarration"));
    setWindowTitle(QStringLiteral("Select Narration for "));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    setFixedSize(5910 / Twips, 3390 / Twips);

    vsfDisplay = new VSFlexGrid(this);
    vsfDisplay->setObjectName(QStringLiteral("vsfDisplay"));
    vsfDisplay->setGeometry(180 / Twips, 300 / Twips, 5505 / Twips, 2400 / Twips);
    vsfDisplay->setFixedRows(0);
    vsfDisplay->setFixedCols(0);
    vsfDisplay->setCols(1);
    vsfDisplay->setRows(kRows);
    vsfDisplay->setColWidth(0, 5505 - 300);
    // This replaces the height given with the geometry above: room for eight rows plus a margin,
    // further rows being scrolled to.
    vsfDisplay->setFixedHeight(vsfDisplay->RowHeight(0) * kRows / Twips + 200 / Twips);
    vsfDisplay->setFocusRect(flexFocusHeavy);
    vsfDisplay->setHighLight(flexHighlightAlways);
    // The grid has the focus and would get the keys first, so it is watched as well as the dialog
    // itself.
    vsfDisplay->installEventFilter(this);
    installEventFilter(this);
}

// Types outside these cases give an empty name, and the title then ends after "for".
QString frmTransStdNarration::CaptionName(int voucherType)
{
    switch (voucherType) {
    case 2: case 3: case 4: case 5: case 6:
    case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
    case 31: case 32: case 33:
        return modGloble::VoucherTypeName(voucherType);
    default:
        return QString();
    }
}

void frmTransStdNarration::LoadNarrationList()
{
    setWindowTitle(QStringLiteral("Select Narration for ") + CaptionName(m_voucherTypeCode));
    clsMasterStdNarration master;
    const auto narrations = master.LoadStdNarrationList11(m_voucherTypeCode);
    const int n = int(narrations.size());
    // At least one blank row stays below the narrations: eight of them raise the rows from 8 to 9,
    // while three leave rows 3 to 7 blank. Enter on a blank row picks nothing.
    if (vsfDisplay->Rows() < n + 1)
        vsfDisplay->setRows(n + 1);
    for (int k = 0; k < n; ++k)
        vsfDisplay->setTextMatrix(k, 0, narrations[std::size_t(k)]->Line1() + QLatin1Char(' ') + narrations[std::size_t(k)]->Line2());
    vsfDisplay->setRow(0);
    vsfDisplay->setCol(0);
}

// The list is loaded once, so the voucher type must be set before the first show.
void frmTransStdNarration::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        LoadNarrationList();
    }
    QDialog::showEvent(event);
    vsfDisplay->setFocus(Qt::OtherFocusReason);
}

// Returning true keeps a handled key from the grid and the dialog. Escape stores no name, so the
// caller finds the empty one it set before.
bool frmTransStdNarration::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        modGloble::setSavedMasterName(vsfDisplay->Row() >= 0 ? vsfDisplay->TextMatrix(vsfDisplay->Row(), 0) : QString());
        accept();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_F10:
        modGloble::StartCalculator();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void frmTransStdNarration::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransStdNarration"),
                              [](QWidget* owner) { return new frmTransStdNarration(owner); });
}

bool frmTransStdNarration::PickInto(QLineEdit& field, int voucherType, QWidget* owner)
{
    // Cleared beforehand, or a name left from an earlier use would look like a choice after
    // Escape.
    modGloble::setSavedMasterName(QString());
    {
        frmTransStdNarration picker(owner);
        picker.setVoucherTypeCode(voucherType);
        picker.exec();
    }
    const QString chosen = modGloble::SavedMasterName();
    if (chosen.isEmpty())
        return false;
    // The text goes in at the caret with no space added: "AB" with the caret at 1 and "x y" chosen
    // becomes "Ax yB". Since setText moves the caret to the end, it is put back to 1, in front of
    // the inserted text.
    const int caret = field.cursorPosition();
    const QString text = field.text();
    field.setText(text.left(caret) + chosen + text.mid(caret));
    field.deselect();
    field.setCursorPosition(caret);
    modGloble::setSavedMasterName(QString());
    return true;
}
