#include "frmEntryDialog.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

QRect frmEntryDialog::TwipRect(int left, int top, int width, int height)
{
    return QRect(left / Twips, top / Twips, width / Twips, height / Twips);
}

frmEntryDialog::frmEntryDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips,
                               bool frameless)
    : QDialog(parent, frameless ? Qt::Dialog | Qt::FramelessWindowHint : Qt::WindowFlags(Qt::Dialog)),
      m_widthTwips(widthTwips), m_heightTwips(heightTwips)
{
    setObjectName(QString::fromLatin1(objectName));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    SetClientTwips(widthTwips, heightTwips);
}

SmartTextBox* frmEntryDialog::txtSmartText(int index) const
{
    return findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(index));
}

SmartTextBox* frmEntryDialog::txtSmartCombo(int index) const
{
    return findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo_%1").arg(index));
}

SmartComboList* frmEntryDialog::vsfSmartCombo(int index) const
{
    return findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_%1").arg(index));
}

QLabel* frmEntryDialog::lblLabel(int index) const
{
    return findChild<QLabel*>(QStringLiteral("lblLabel_%1").arg(index));
}

QPushButton* frmEntryDialog::cmdSmartButton(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("cmdSmartButton_%1").arg(index));
}

void frmEntryDialog::SetClientTwips(int widthTwips, int heightTwips)
{
    m_widthTwips = widthTwips;
    m_heightTwips = heightTwips;
    setFixedSize(widthTwips / Twips, heightTwips / Twips);
}

void frmEntryDialog::MoveTop(QWidget* control, int topTwips)
{
    control->move(control->x(), topTwips / Twips);
}

void frmEntryDialog::Place(QWidget* control, const QRect& twips)
{
    m_twips[control] = twips;
    control->setGeometry(TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void frmEntryDialog::MoveDown(QWidget* control, int twips)
{
    // A control placed in pixels (AddButton, AddLabel) keeps its size and moves as far.
    if (!m_twips.contains(control)) {
        control->move(control->x(), control->y() + twips / Twips);
        return;
    }
    Place(control, m_twips.value(control).translated(0, twips));
}

namespace {

// A caption as it shows: an access-key marker (an ampersand before a letter or a digit) is no
// part of the text, a doubled one shows one ampersand, one before a space shows as it is.
QString ShownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            const QChar next = caption.at(i + 1);
            if (next == QLatin1Char('&')) {
                shown += next;
                ++i;
                continue;
            }
            if (next.isLetterOrNumber())
                continue;
        }
        shown += c;
    }
    return shown;
}

} // namespace

QLabel* frmEntryDialog::AddLabel(const QString& name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(ShownCaption(caption), this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

QLabel* frmEntryDialog::AddCaption(int index, const QString& text, const QRect& twips, bool heading)
{
    QLabel* label = AddLabel(QStringLiteral("lblLabel_%1").arg(index), text, {});
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setBold(true);
    if (heading) {
        font.setPointSize(font.pointSize() + 2);
        label->setAlignment(Qt::AlignCenter);
    }
    label->setFont(font);
    Place(label, twips);
    return label;
}

SmartTextBox* frmEntryDialog::AddField(int index, const QString& tag, const QString& text, const QRect& twips)
{
    SmartTextBox* field = AddText(index, tag, {});
    field->setText(text);
    Place(field, twips);
    return field;
}

SmartTextBox* frmEntryDialog::AddText(int index, const QString& tag, const QRect& place, int maxLength)
{
    auto* field = new SmartTextBox(this, EntryFamily::TextBox);
    field->setObjectName(QStringLiteral("txtSmartText_%1").arg(index));
    field->setTag(tag);
    field->setMaxLength(maxLength);
    field->setGeometry(place);
    field->installEventFilter(this);
    return field;
}

SmartTextBox* frmEntryDialog::AddCombo(int index, const QRect& place, int listHeightTwips, int pageRows)
{
    auto* field = new SmartTextBox(this, EntryFamily::ComboBox);
    field->setObjectName(QStringLiteral("txtSmartCombo_%1").arg(index));
    field->setGeometry(place);
    field->installEventFilter(this);
    auto* list = new SmartComboList(this);
    list->setObjectName(QStringLiteral("vsfSmartCombo_%1").arg(index));
    list->setGeometry(place.left(), place.bottom() + 1, place.width(), listHeightTwips / Twips);
    list->setTag(QString::number(pageRows));
    list->setCols(2);
    list->setColWidth(0, place.width() * Twips);
    list->setColWidth(1, 0);
    list->hide();
    field->setList(list);
    return field;
}

QPushButton* frmEntryDialog::AddButton(int index, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("cmdSmartButton_%1").arg(index));
    button->setGeometry(place);
    // Enter moves between the fields; it presses the button only when the button has the focus.
    button->setAutoDefault(false);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this] {
        if (!m_confirming) {
            m_confirming = true;
            ConfirmCommand();
            m_confirming = false;
        }
    });
    return button;
}

bool frmEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_singleEscCloses && key->key() == Qt::Key_Escape) {
        bool listOpen = false;
        for (const SmartComboList* list : findChildren<SmartComboList*>())
            listOpen = listOpen || list->isVisible();
        if (!listOpen) {
            reject();
            return true;
        }
    }
    if (key->key() == Qt::Key_F12 && !m_confirming) {
        // Forgotten before the command, which may leave the memory set for the window it
        // brings back in front.
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        m_confirming = true;
        const QPointer<frmEntryDialog> alive = this;
        const bool confirmed = ConfirmCommand();
        if (alive)
            m_confirming = false;
        if (confirmed)
            return true;
    }
    const QPointer<frmEntryDialog> alive = this;
    int keyCode = key->key();
    const bool closed = modGloble::CommonFormKeyDown(this, keyCode, SmartTextBox::ShiftOf(key));
    if (!alive || closed || isHidden() || keyCode == 0)
        return true;
    // Esc goes on to the field, which undoes its edit.
    return QDialog::eventFilter(watched, event);
}

void frmEntryDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter are the fields' keys here, never the dialog's reject or default button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEntryDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmEntryDialog::done(int result)
{
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    if (result == QDialog::Rejected)
        Cancelled();
    QDialog::done(result);
}

bool frmEntryDialog::PickChosen(int index) const
{
    SmartTextBox* field = txtSmartCombo(index);
    SmartComboList* list = vsfSmartCombo(index);
    return field && list && !field->text().trimmed().isEmpty() && list->Row() >= 0 &&
           !modEntryFunction::DataCombo_Get(*field, *list).isEmpty();
}

bool frmEntryDialog::FieldsReady(std::initializer_list<int> picks, std::initializer_list<int> dates)
{
    if (auto* field = qobject_cast<SmartTextBox*>(focusWidget()); field && field->window() == this) {
        if (!field->MoveFocus(true))
            return false;
    }
    for (int index : picks) {
        SmartTextBox* field = txtSmartCombo(index);
        if (field && !field->isHidden() && !PickChosen(index)) {
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    for (int row : dates) {
        SmartTextBox* field = txtSmartText(row);
        if (field && !field->isHidden() && field->Tag() == QLatin1String("A") && !modEntryFunction::ValidateDate(*field)) {
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}
