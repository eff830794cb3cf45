/*
 * Lays out and runs a small frameless dialog whose derived class adds its controls through the Add
 * helpers and supplies Print(). Positions come in twips and are turned into pixels here. Fields,
 * combos and buttons made by the helpers have the dialog as their event filter, so a key press
 * passes eventFilter before the control gets it, and keyPressEvent handles what the controls leave
 * over. Accepting and rejecting both end in done(), which clears the Esc state shared through
 * modGloble.
 */
#include "frmPrintDialog.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modCommon.h"
#include "modCommonKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

// Each number is divided on its own and loses its fraction: (1515, 3900, 1200, 420) becomes (101,
// 260, 80, 28), and a top of 4300 becomes 286.
QRect frmPrintDialog::TwipRect(int left, int top, int width, int height)
{
    return QRect(left / Twips, top / Twips, width / Twips, height / Twips);
}

frmPrintDialog::frmPrintDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_widthTwips(widthTwips), m_heightTwips(heightTwips)
{
    setObjectName(QString::fromLatin1(objectName));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    SetClientTwips(widthTwips, heightTwips);
}

// May be called again after construction, when a layout grows: the new fixed size replaces the old
// one and the user still cannot resize the window.
void frmPrintDialog::SetClientTwips(int widthTwips, int heightTwips)
{
    m_widthTwips = widthTwips;
    m_heightTwips = heightTwips;
    setFixedSize(widthTwips / Twips, heightTwips / Twips);
}

void frmPrintDialog::MoveTop(QWidget* control, int topTwips)
{
    control->move(control->x(), topTwips / Twips);
}

QLabel* frmPrintDialog::AddLabel(const QString& name, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

SmartTextBox* frmPrintDialog::AddText(int index, const QString& tag, const QRect& place, int maxLength)
{
    auto* field = new SmartTextBox(this, EntryFamily::TextBox);
    field->setObjectName(QStringLiteral("txtSmartText_%1").arg(index));
    field->setTag(tag);
    field->setMaxLength(maxLength);
    field->setGeometry(place);
    field->installEventFilter(this);
    return field;
}

SmartTextBox* frmPrintDialog::AddCombo(int index, const QRect& place, int listHeightTwips, int pageRows)
{
    auto* field = new SmartTextBox(this, EntryFamily::ComboBox);
    field->setObjectName(QStringLiteral("txtSmartCombo_%1").arg(index));
    field->setGeometry(place);
    field->installEventFilter(this);
    auto* list = new SmartComboList(this);
    list->setObjectName(QStringLiteral("vsfSmartCombo_%1").arg(index));
    // bottom() is the last pixel row inside the field, so + 1 puts the list directly under it.
    list->setGeometry(place.left(), place.bottom() + 1, place.width(), listHeightTwips / Twips);
    list->setTag(QString::number(pageRows));
    list->setCols(2);
    // Back to twips for the list: a field 77 pixels wide gives 1155.
    list->setColWidth(0, place.width() * Twips);
    list->setColWidth(1, 0);
    list->hide();
    field->setList(list);
    return field;
}

QPushButton* frmPrintDialog::AddButton(int index, const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("cmdSmartButton_%1").arg(index));
    button->setGeometry(place);
    // Enter moves between the fields; it presses the button only when the button has the focus.
    button->setAutoDefault(false);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this] {
        // Print() may open a message or another window with its own event loop; a click that
        // arrives meanwhile is dropped instead of starting a second Print().
        if (!m_printing) {
            m_printing = true;
            Print();
            m_printing = false;
        }
    });
    return button;
}

bool frmPrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F12) {
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        Print();
        return true;
    }
    // The key handler can close the dialog, and closing may delete it, so this pointer is tested
    // before isHidden() or the base class touches the object.
    const QPointer<frmPrintDialog> alive = this;
    int keyCode = key->key();
    const bool closed = modGloble::CommonFormKeyDown(this, keyCode, SmartTextBox::ShiftOf(key));
    if (!alive || closed || isHidden() || keyCode == 0)
        return true;
    // Esc goes on to the field, which undoes its edit.
    return QDialog::eventFilter(watched, event);
}

void frmPrintDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter are the fields' keys here, never the dialog's reject or default button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPrintDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; without the
    // -1 the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmPrintDialog::done(int result)
{
    // The Esc state outlives this dialog, so a first Esc left here could count as the first one in
    // the next window.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    if (result == QDialog::Rejected)
        Cancelled();
    QDialog::done(result);
}
