#include "SmartTextBox.h"

#include <QAbstractButton>

#include "IPickList.h"
#include "clsEntryValidator.h"
#include "clsInformation.h"
#include "clsEntryTag.h"
#include "clsPickListEntry.h"
#include "clsTextEntry.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "ui/modShownText.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QFocusEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace {

constexpr int NoLimit = 32767;

bool IsPickList(EntryFamily family)
{
    return family == EntryFamily::DataCombo || family == EntryFamily::ComboBox ||
           family == EntryFamily::DataCombo1 || family == EntryFamily::ComboBox1;
}

} // namespace

// The presses of the mouse as the window's screen takes them, before Qt hands them to a control
// and moves the focus: a press that would take the focus from the entry box that has it checks
// the box first, so that a text refused by a click is told as it is when Enter leaves the box
// and no other control is entered, even for a moment (the field clicked, entered and left again
// as the refused box took the focus back, filled itself with the first row of its list).
class SmartTextBoxClicks final : public QObject
{
public:
    static void Install()
    {
        static SmartTextBoxClicks* clicks = nullptr;
        if (clicks || !qApp)
            return;
        clicks = new SmartTextBoxClicks(qApp);
        qApp->installEventFilter(clicks);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
            || !watched->isWindowType() || !event->spontaneous())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonRelease)
            return Released(mouse);
        // A press begins afresh: one that never came to its release is done with.
        Done();
        auto* box = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
        if (!box || !box->m_entered || !box->isEnabled() || QApplication::activePopupWidget())
            return false;
        QWidget* window = box->window();
        if (static_cast<QObject*>(window->windowHandle()) != watched)
            return false;
        const QPoint global = mouse->globalPosition().toPoint();
        // A press the clerk made before the box's drop-down reached the screen (the key that
        // opened it and the click read together) was aimed at what lies beneath the list: the
        // list closes first, as a click elsewhere closes it, and the press goes on as if it had
        // not been there. Refused by the box's check, the press goes nowhere and the list stands.
        IPickList* list = box->List();
        const bool beneath = list && list->DropsDown() && list->ListVisible() &&
                             list->ListWidget()->rect().contains(list->ListWidget()->mapFromGlobal(global)) &&
                             modTypeAhead::PressedBeforeShown(list->ListWidget(), mouse->timestamp());
        if (beneath)
            list->HideList();
        // A press on the box's own list, shown while keys no name begins with stand: the list
        // shows no row of the name typed, so no row of it is the clerk's (the row that lay under
        // the press was picked, and the name typed dropped without a word). Refused and told as
        // a click that leaves the box is; the press goes nowhere.
        if (!beneath && list && list->ListVisible() && list->ListWidget()->rect().contains(list->ListWidget()->mapFromGlobal(global))) {
            const QString refusal = clsPickListEntry::ClickRefusal(*box);
            if (refusal.isEmpty())
                return false;
            m_box = box;
            m_button = mouse->button();
            m_refused = true;
            box->RefuseClick(refusal);
            return true;
        }
        QWidget* taker = FocusTaker(*window, global);
        if (!taker || taker == box)
            return false;
        m_box = box;
        m_button = mouse->button();
        m_refused = !box->LeaveByClick();
        if (m_refused && beneath && m_box && m_box->List() == list)
            list->ShowList();
        return m_refused;
    }

private:
    explicit SmartTextBoxClicks(QObject* parent) : QObject(parent) {}

    // The control a press at the point gives the focus to, as Qt chooses it: the first under
    // the point, or above it, that takes the focus by a click; none when the press finds the
    // control that has the focus first, or none takes it.
    static QWidget* FocusTaker(QWidget& window, const QPoint& global)
    {
        QWidget* w = window.childAt(window.mapFromGlobal(global));
        for (; w; w = w->parentWidget()) {
            QWidget* proxy = w;
            while (proxy->focusProxy())
                proxy = proxy->focusProxy();
            const auto takes = [](const QWidget* c) { return (c->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus; };
            if (w->isEnabled() && takes(w) && takes(proxy))
                return proxy;
            if (w->isWindow() || proxy->hasFocus())
                return nullptr;
        }
        return nullptr;
    }

    bool Released(QMouseEvent* mouse)
    {
        if (!m_box || mouse->button() != m_button)
            return false;
        const bool refused = m_refused;
        QPointer<SmartTextBox> box = m_box;
        Done();
        // The release of a refused press goes nowhere either; the notice the refusal told, which
        // Qt takes down as the button is let go, stands again.
        if (refused && box && !box->m_clickNotice.isEmpty())
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), box->m_clickNotice, box);
        return refused;
    }

    void Done()
    {
        if (m_box)
            m_box->m_clickChecked = false;
        m_box = nullptr;
        m_refused = false;
    }

    QPointer<SmartTextBox> m_box;
    Qt::MouseButton m_button = Qt::NoButton;
    bool m_refused = false;
};

SmartTextBox::SmartTextBox(QWidget* parent, EntryFamily family) : QLineEdit(parent), m_family(family)
{
    SmartTextBoxClicks::Install();
    setBackColor(m_backColor);
    setValidator(new clsEntryValidator(this));
    // A pick-list box emptied while it has the focus opens its list.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_digitsRefused && text.size() > m_digitsRefusedText.size() && text.startsWith(m_digitsRefusedText))
            m_digitsRefusedText = text;
        else
            m_digitsRefused = false;
        if (IsPickList(m_family) && m_list && text.isEmpty() && hasFocus()) {
            m_list->ShowList();
        }
        // A text a program puts into a field not being entered shows from its start (Qt puts
        // the caret, and with it the view, at the end: "...Agents" of a long party name).
        if (!hasFocus() && m_keys == 0 && m_userEdits == 0)
            QLineEdit::setCursorPosition(0);
    });
}

void SmartTextBox::setList(IPickList* list)
{
    disconnect(m_listClick);
    m_list = list;
    if (!m_list)
        return;
    // Both list kinds raise Click(); the grid's is connected by name.
    m_listClick = connect(m_list->ListWidget(), SIGNAL(Click()), this, SLOT(ListClicked()));
}

void SmartTextBox::ListClicked()
{
    if (IsPickList(m_family) && m_list)
        clsPickListEntry::Clicked(*this, *m_list);
}

int SmartTextBox::MarkLength() const
{
    return !m_mark.isEmpty() && QLineEdit::text() == m_marked ? int(m_mark.size()) : 0;
}

QString SmartTextBox::text() const
{
    return MarkLength() > 0 ? m_mark + m_marked : QLineEdit::text();
}

void SmartTextBox::setText(const QString& text)
{
    const int marks = modShownText::LeadingMarks(text);
    m_mark = text.left(marks);
    m_marked = text.mid(marks);
    QLineEdit::setText(m_marked);
}

int SmartTextBox::cursorPosition() const
{
    const int at = QLineEdit::cursorPosition();
    return at > 0 ? at + MarkLength() : at;
}

void SmartTextBox::setCursorPosition(int position)
{
    QLineEdit::setCursorPosition(std::max(0, position - MarkLength()));
}

int SmartTextBox::selectionStart() const
{
    const int start = QLineEdit::selectionStart();
    return start > 0 ? start + MarkLength() : start;
}

QString SmartTextBox::selectedText() const
{
    const QString shown = QLineEdit::selectedText();
    return !shown.isEmpty() && QLineEdit::selectionStart() == 0 && MarkLength() > 0 ? m_mark + shown : shown;
}

void SmartTextBox::setSelection(int start, int length)
{
    // Both ends placed as the caret would be; a negative length selects back to the start.
    const int marks = MarkLength();
    const int from = std::max(0, start - marks), to = std::max(0, start + length - marks);
    QLineEdit::setSelection(from, to - from);
}

int SmartTextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void SmartTextBox::setSelStart(int position)
{
    deselect();
    setCursorPosition(position);
}

void SmartTextBox::setMaxLength(int length)
{
    // The box itself takes any length: cutting a pasted text silently to the limit would keep
    // part of what the user gave. The field's validator keeps edits to the limit instead.
    m_maxLength = length <= 0 || length >= NoLimit ? 0 : length;
}

void SmartTextBox::setRange(qint64 minimum, qint64 maximum)
{
    m_hasRange = true;
    m_minimum = minimum;
    m_maximum = maximum;
}

QString SmartTextBox::Caption() const
{
    return m_caption.isEmpty() ? QStringLiteral("This Field") : m_caption;
}

void SmartTextBox::setCaption(const QString& caption)
{
    // A label's caption, without its accelerator mark, brackets and colon: "(Alias)" is Alias.
    QString name = caption;
    name.remove(QLatin1Char('&'));
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    name.remove(QLatin1Char(':'));
    m_caption = name.simplified();
}

void SmartTextBox::ShowNotice(const QString& text)
{
    if (text.isEmpty())
        return;
    m_told = true;
    if (m_clickChecking)
        m_clickNotice = text;
    clsTextEntry::ShowNotice(*this, QPoint(0, height()), text);
}

void SmartTextBox::EditRefused(const QString& text)
{
    if (m_userEdits == 0 || m_told)
        return;
    ShowNotice(clsTextEntry::EditRefusal(*this, text));
}

template <class Edit>
void SmartTextBox::UserEdit(Edit edit)
{
    if (m_userEdits++ == 0) {
        m_told = false;
        m_beforeEdit = text();
    }
    edit();
    --m_userEdits;
}

void SmartTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    UserEdit([&] { QLineEdit::inputMethodEvent(event); });
}

void SmartTextBox::dropEvent(QDropEvent* event)
{
    UserEdit([&] { QLineEdit::dropEvent(event); });
}

void SmartTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the selection.
    UserEdit([&] { QLineEdit::mouseReleaseEvent(event); });
}

void SmartTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Paste, Delete and Undo of the menu are edits of the user's.
    UserEdit([&] { QLineEdit::contextMenuEvent(event); });
}

int SmartTextBox::Alignment() const
{
    return (alignment() & Qt::AlignRight) ? 1 : 0;
}

void SmartTextBox::setAlignmentRight(bool right)
{
    setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void SmartTextBox::setBackColor(quint32 bgr)
{
    m_backColor = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    setPalette(pal);
}

void SmartTextBox::TypeKey(QChar character)
{
    // Qt names the key of a printable Latin-1 character by its upper-case code; an event
    // without a key reaches no handler.
    const QChar upper = character.toUpper();
    const int key = upper.unicode() >= 0x20 && upper.unicode() < 0x7F ? int(upper.unicode()) : int(Qt::Key_unknown);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QApplication::sendEvent(this, &press);
}

bool SmartTextBox::MoveFocus(bool next)
{
    focusNextPrevChild(next);
    return !hasFocus();
}

bool SmartTextBox::MoveBack()
{
    if (FirstOfWindow())
        return false;
    return MoveFocus(false);
}

bool SmartTextBox::FirstOfWindow() const
{
    // A window heads its own focus chain: walking back from the field reaches it before any
    // control that takes the focus only when the field is the first; the control found past
    // it is the window's last, where going back would wrap round to. Only a button there (the
    // Save button) keeps the field: a box whose last control is a field is left as before.
    QWidget* top = window();
    bool wrapped = false;
    for (QWidget* w = previousInFocusChain(); w && w != this; w = w->previousInFocusChain()) {
        if (w == top) {
            wrapped = true;
            continue;
        }
        if (w->window() == top && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible())
            return wrapped && qobject_cast<QAbstractButton*>(w) != nullptr;
    }
    return false;
}

bool SmartTextBox::RunValidate()
{
    bool cancel = false;
    emit Validate(cancel);
    // A number field holding a text that is no number of it is refused, unless the window's
    // own check has refused it already.
    if (!cancel && (m_family == EntryFamily::TextBox || m_family == EntryFamily::TextBox1)) {
        const QString refusal = clsTextEntry::Refusal(*this);
        if (!refusal.isEmpty()) {
            modGloble::ShowMessage(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
    }
    if (!cancel && IsPickList(m_family) && m_list) {
        // Keys no name begins with are refused and told, however the field is left.
        const QString refusal = clsPickListEntry::Refusal(*this);
        if (!refusal.isEmpty()) {
            cancel = true;
            ShowNotice(refusal);
        } else if (m_pickRequired && modEntryFunction::Get(*this).toString().isEmpty() && !ShowsKeptText()) {
            cancel = true;
        }
    }
    return !cancel;
}

bool SmartTextBox::LeaveByClick()
{
    m_clickNotice.clear();
    m_clickChecking = true;
    const QPointer<SmartTextBox> self(this);
    const bool leaves = RunValidate();
    if (!self)
        return true;
    m_clickChecking = false;
    if (!leaves) {
        // As a refused Tab or Enter leaves it: typed over by the next keys.
        selectAll();
        return false;
    }
    m_clickChecked = true;
    return true;
}

void SmartTextBox::RefuseClick(const QString& refusal)
{
    m_clickNotice.clear();
    m_clickChecking = true;
    ShowNotice(refusal);
    m_clickChecking = false;
    selectAll();
}

bool SmartTextBox::focusNextPrevChild(bool next)
{
    // A field disabled while it held the focus hands it on unchecked: nobody can correct it.
    // A refused text stays selected, so that the next keys type it again instead of adding to it.
    if (isEnabled() && !RunValidate()) {
        selectAll();
        return true;
    }
    m_validated = true;
    const bool moved = QLineEdit::focusNextPrevChild(next);
    m_validated = false;
    return moved;
}

void SmartTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_refocusing) {
        m_refocusing = false;
        return;
    }
    // Coming back from another window (a calculator, a master created from the field) goes
    // on with the edit the field was in.
    const Qt::FocusReason reason = event->reason();
    if (m_entered && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
        return;
    // A field of the window left while the keys were in another window (its leaving never
    // came) is left now: only the field being entered looks entered.
    for (SmartTextBox* other : window()->findChildren<SmartTextBox*>())
        if (other != this && other->m_entered && !other->m_refocusing && !other->hasFocus() &&
            other->window() == window()) {
            other->Left();
        }
    m_entered = true;
    modEntryFunction::GotFocus(*this);
    emit GotFocus();
}

void SmartTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool leavesWindow = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (leavesWindow)
        return;
    // A click on another control: the validation may keep the focus here (a press the
    // window's screen took has checked the box already).
    const bool checked = m_clickChecked;
    m_clickChecked = false;
    if (!m_validated && !checked && reason == Qt::MouseFocusReason && !RunValidate()) {
        m_refocusing = true;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    Left();
}

void SmartTextBox::Left()
{
    m_entered = false;
    modEntryFunction::LostFocus(*this);
    emit LostFocus();
    // A field left shows its text from the start, however it was entered (typed to its end,
    // completed from its list), as a name is read.
    if (!hasFocus())
        QLineEdit::setCursorPosition(0);
}

int SmartTextBox::KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    return 0;
}

int SmartTextBox::ShiftOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

void SmartTextBox::keyPressEvent(QKeyEvent* event)
{
    // A text the key's handlers put in goes on from the caret, as typing does.
    ++m_keys;
    KeyPressed(event);
    --m_keys;
}

void SmartTextBox::KeyPressed(QKeyEvent* event)
{
    const int shift = ShiftOf(event);
    int keyCode = KeyCodeOf(event);
    if (keyCode != 0) {
        m_skipKeyDown = false;
        emit KeyDown(keyCode, shift);
        const bool skip = m_skipKeyDown;
        m_skipKeyDown = false;
        if (keyCode != 0 && !skip && m_family != EntryFamily::None)
            modEntryFunction::KeyDown(*this, keyCode, shift);
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        // Esc also belongs to the window (Esc pressed twice closes it).
        event->ignore();
        return;
    }
    int keyAscii = 0;
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        keyAscii = 13;
    else if (!text.isEmpty() && text.at(0).isPrint() && !(shift & 6))
        keyAscii = text.at(0).unicode();
    if (keyAscii == 0) {
        // A letter with Alt is a window's key (a button's, a list's "Alt+C"), never typing:
        // Qt would put the letter into the field, and a stray Alt+C would name a master "c".
        if ((event->modifiers() & Qt::AltModifier) && !text.isEmpty() && text.at(0).isPrint()) {
            event->ignore();
            return;
        }
        UserEdit([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    m_told = false;
    emit KeyPress(keyAscii);
    if (keyAscii != 0 && m_family != EntryFamily::None)
        modEntryFunction::KeyPress(*this, keyAscii);
    event->accept();
    if (keyAscii == 0 || keyAscii == 13)
        return;
    UserEdit([&] {
        if (keyAscii == 8)
            backspace();
        else
            insert(QString(QChar(keyAscii)));
    });
}

void SmartTextBox::setTag(const QString& tag)
{
    const bool wasDate = clsEntryTag(m_tag).IsDate();
    m_tag = tag;
    if (wasDate != clsEntryTag(m_tag).IsDate())
        updateGeometry();
}

QSize SmartTextBox::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    if (!clsEntryTag(m_tag).IsDate())
        return hint;
    // The widest date the field shows ("dd-mm-yyyy"), with the box's margins and frame.
    const QMargins margins = textMargins();
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + margins.left() + margins.right() + 6;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize whole = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, hint.height()), this);
    hint.setWidth(std::max(hint.width(), whole.width()));
    return hint;
}
