/*
 * Shows a modal message window with a text, an optional picture and up to three buttons, and hands
 * back which button was pressed. The two setup methods fill the window and then let ResizeMsgbox
 * lay it out in twips, converted to pixels only at the end; the two Show methods add the modal
 * loop and the guarding of typed-ahead keys. Mouse and keyboard both end in Press, while a close
 * without a button takes its answer from clsInformation::SafeAnswer. The first answer stands,
 * whatever closes the window afterwards. MessageWindow at the end makes a new box for each message
 * and is registered with clsInformation by InstallAsMessageWindow.
 */
#include "frmMessageBox.h"

#include "clsInformation.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>
#include <QWindow>
#include <vector>

namespace {

// Design of the window in twips.
constexpr int kClientWidth = 5670;
constexpr int kClientHeight = 1965;
constexpr int kTextLeft = 870;
constexpr int kTextTop = 435;
constexpr int kImageLeft = 195;
constexpr int kImageTop = 555;
constexpr int kImageSize = 510;
constexpr int kFrameLeft = 630;
constexpr int kFrameTop = 1185;
constexpr int kFrameWidth = 4200;
constexpr int kFrameHeight = 500;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 405;
// ResizeMsgbox keeps the first left as it stands and recomputes the other two whenever the box has
// one to three buttons; the tops are used as they are.
constexpr int kButtonLefts[3] = {135, 1500, 2850};
constexpr int kButtonTops[3] = {30, 45, 30};

// Divides as a double, so that the result is rounded to the nearest pixel and not cut off.
int Px(int twips)
{
    return qRound(twips / double(frmMessageBox::TwipsPerPixel));
}

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont MessageFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

const QColor kBackground(253, 207, 113);

// The 32 x 32 pictures: 0 exclamation circle, 1 warning triangle, 2 question mark, 3 stop sign,
// 4 information.
QPixmap IconPicture(int index)
{
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont mark;
    mark.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    mark.setBold(true);
    mark.setPixelSize(22);
    p.setFont(mark);
    const QRectF area(1, 1, 30, 30);
    switch (index) {
    case 0:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(area);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("!"));
        break;
    case 1: {
        QPainterPath triangle;
        triangle.moveTo(16, 1);
        triangle.lineTo(31, 30);
        triangle.lineTo(1, 30);
        triangle.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 0));
        p.drawPath(triangle);
        mark.setPixelSize(18);
        // The painter holds its own copy of the font: a changed size takes effect only when the
        // font is set again.
        p.setFont(mark);
        p.drawText(QRectF(1, 8, 30, 22), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case 2:
        p.setPen(QPen(QColor(0, 96, 0), 1));
        p.setBrush(QColor(0, 160, 0));
        p.drawEllipse(area);
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 4:
        p.setPen(QPen(QColor(0, 48, 128), 1));
        p.setBrush(QColor(0, 96, 200));
        p.drawEllipse(area);
        p.setPen(Qt::white);
        mark.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
        p.setFont(mark);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("i"));
        break;
    // Draws picture 3, and would draw the same for an index outside 0 to 4.
    default: {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // The corners start half a step off the axis (22.5, 67.5, 112.5 degrees and so on),
            // which gives flat edges at the top, bottom and sides. Radius 15 around 16 keeps them
            // between 1 and 31, inside the picture.
            const double angle = qDegreesToRadians(22.5 + 45.0 * i);
            octagon << QPointF(16 + 15 * std::cos(angle), 16 + 15 * std::sin(angle));
        }
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(220, 0, 0));
        p.drawPolygon(octagon);
        mark.setPixelSize(8);
        p.setFont(mark);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("STOP"));
        break;
    }
    }
    return picture;
}

// The text shown: lines break at CR LF (and, for text written with bare line feeds, at LF).
QString DisplayText(const QString& message)
{
    QString text = message;
    // The pairs must go first: were lone carriage returns replaced before them, "a\r\nb" would end
    // its first line with a stray blank.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

} // namespace

// Builds all the labels and buttons once, hidden where they depend on the message; a setup method
// must run before the window has anything to say. The children belong to the window, which deletes
// them.
frmMessageBox::frmMessageBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessageBox"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(PxRect(kImageLeft, kImageTop, kImageSize, kImageSize));
    Image1->hide();
    // The pictures lie on top of each other in one place, so at most one may be visible; SetIcon
    // sees to that.
    for (int i = 0; i < int(imgMessageIcon.size()); ++i) {
        QLabel* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("imgMessageIcon_%1").arg(i));
        icon->setGeometry(PxRect(kImageLeft, kImageTop, kImageSize, kImageSize));
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(IconPicture(i));
        icon->hide();
        imgMessageIcon[i] = icon;
    }

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    // Without this QLabel would guess the format, and a message containing something like a tag
    // would be rendered instead of shown as written.
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(false);
    lblText->setFont(MessageFont(true));
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->move(Px(kTextLeft), Px(kTextTop));

    fraButton = new QWidget(this);
    fraButton->setObjectName(QStringLiteral("fraButton"));
    fraButton->setAutoFillBackground(true);
    fraButton->setPalette(palette);
    fraButton->setGeometry(PxRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));

    for (int i = 0; i < int(cmdButton.size()); ++i) {
        QPushButton* button = new QPushButton(fraButton);
        button->setObjectName(QStringLiteral("cmdButton_%1").arg(i));
        button->setFont(MessageFont(false));
        // Push buttons in a dialog are auto-default unless told otherwise, and the default mark
        // would then follow the focus; here it stays where setDefault put it.
        button->setAutoDefault(false);
        button->setGeometry(PxRect(kButtonLefts[i], kButtonTops[i], kButtonWidth, kButtonHeight));
        button->hide();
        // The focused button receives keys before the window does, so the window has to filter
        // them to get the arrows and letters first.
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { Press(i); });
        cmdButton[i] = button;
        m_buttonWidth[i] = kButtonWidth;
        m_buttonShown[i] = false;
    }
    cmdButton[0]->setDefault(true);
    setTabOrder(cmdButton[0], cmdButton[1]);
    setTabOrder(cmdButton[1], cmdButton[2]);

    setFixedSize(Px(kClientWidth), Px(kClientHeight));
}

// Returns the index of the pressed button, 0 to 2, or the safe answer when the window was closed
// without one. The setup must come before the key guard, which reads the button count to tell a
// question from a notice.
int frmMessageBox::ShowMessage(const QString& strMessage, int msgIcon, int msgStyle, const QString& msgTitle,
                               int defaultButton)
{
    SetupMessage(strMessage, msgIcon, msgStyle, msgTitle, defaultButton);
    TakeOnlyKeysPressedWhileShown();
    // True only while exec runs: the closing methods hold back keys only then, so a box that was
    // merely set up and answered leaves the keyboard alone.
    m_showing = true;
    exec();
    m_showing = false;
    // Ends the holding that began as the answer was given inside exec.
    modTypeAhead::ReleaseKeysAfterAnswer();
    return m_result;
}

// The same course as ShowMessage, with captions given by the caller instead of a style.
int frmMessageBox::ShowCustomMessage(const QString& strMessage, int msgIcon, const QString& msgTitle,
                                     const QString& strCaption1, const QString& strCaption2,
                                     const QString& strCaption3)
{
    SetupCustomMessage(strMessage, msgIcon, msgTitle, strCaption1, strCaption2, strCaption3);
    TakeOnlyKeysPressedWhileShown();
    m_showing = true;
    exec();
    m_showing = false;
    modTypeAhead::ReleaseKeysAfterAnswer();
    return m_result;
}

void frmMessageBox::SetupMessage(const QString& strMessage, int msgIcon, int msgStyle, const QString& msgTitle,
                                 int defaultButton)
{
    Reset();
    // Stays -1 when the style has no captions. ResizeMsgbox then keeps the design's frame and
    // draws no border, and the key guard treats the box as a notice.
    m_buttonCount = -1;
    SetText(strMessage);
    // Captions go to the buttons by position, so a style may have three at most.
    const QStringList captions = clsInformation::StyleCaptions(msgStyle);
    for (int i = 0; i < captions.size(); ++i)
        SetButton(i, captions[i], true);
    if (!captions.isEmpty())
        m_buttonCount = int(captions.size());
    SetTitle(msgTitle);
    SetIcon(msgIcon);
    ResizeMsgbox();
    // Button 0 needs no work, since Reset made it the default and SetButton gave it the focus. A
    // number out of range or a button not shown leaves it so. Focus has to move along with the
    // default mark because Enter presses the focused button.
    if (defaultButton > 0 && defaultButton < 3 && m_buttonShown[defaultButton]) {
        cmdButton[0]->setDefault(false);
        cmdButton[defaultButton]->setDefault(true);
        cmdButton[defaultButton]->setFocus();
    }
}

void frmMessageBox::SetupCustomMessage(const QString& strMessage, int msgIcon, const QString& msgTitle,
                                       const QString& strCaption1, const QString& strCaption2,
                                       const QString& strCaption3)
{
    Reset();
    m_buttonCount = 0;
    SetText(strMessage);
    // A caption counts only when every caption before it was given.
    const QString captions[3] = {strCaption1, strCaption2, strCaption3};
    // Captions "Yes", "" and "No" therefore give one button: the loop stops at the empty one and
    // "No" is dropped.
    for (int i = 0; i < 3 && !captions[i].isEmpty(); ++i) {
        SetButton(i, captions[i], true);
        ++m_buttonCount;
    }
    SetTitle(msgTitle);
    SetIcon(msgIcon);
    ResizeMsgbox();
}

void frmMessageBox::TakeOnlyKeysPressedWhileShown()
{
    // Keys typed before the question was put were meant for the window behind it: none of
    // them may answer it, nor reach that window once it is answered. A notice may be closed
    // by the Enter typed ahead of it.
    modTypeAhead::TakeOnlyKeysPressedWhileShown(
        this, m_buttonCount > 1 ? modTypeAhead::Shows::Question : modTypeAhead::Shows::Notice);
    // From here on the set holds just the keys pressed during this showing, by which HandleKey
    // tells a fresh press from an old one.
    m_pressedHere.clear();
}

// Brings the window back to an unanswered state, so that it can be set up more than once. The
// widths matter even for a box without buttons, as ResizeMsgbox takes the first one as the least
// width of the text.
void frmMessageBox::Reset()
{
    m_result = 0;
    m_answered = false;
    for (int i = 0; i < 3; ++i) {
        cmdButton[i]->setDefault(i == 0);
        cmdButton[i]->hide();
        m_buttonShown[i] = false;
        m_buttonWidth[i] = kButtonWidth;
    }
}

void frmMessageBox::SetText(const QString& strMessage)
{
    lblText->setText(DisplayText(strMessage));
    const QFontMetrics metrics(lblText->font());
    QSize size = metrics.size(0, lblText->text());
    // A long message wraps, so that the box stays within the screen, frame included, and its
    // lines stay short enough to read.
    const QWidget* over = QApplication::activeWindow();
    // The box is not on screen yet, so the active window's screen stands in for its own, then the
    // primary one; with no screen at all a width of 1366 is assumed.
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1366;
    // Counted in pixels: three fifths of the screen (819 of 1366), or less if the margins
    // ResizeMsgbox adds beside the text, plus 16, would not fit. It never falls below the width of
    // one button.
    const int widest = qMax(Px(kButtonWidth), qMin(screenWidth * 3 / 5, screenWidth - Px(kTextLeft + 540) - 16));
    lblText->setWordWrap(size.width() > widest);
    if (size.width() > widest)
        size = metrics.boundingRect(QRect(0, 0, widest, 1 << 20), Qt::TextWordWrap, lblText->text()).size();
    // Kept in twips like the rest of the layout; Px turns the figure back into the same number of
    // pixels.
    m_labelWidth = size.width() * TwipsPerPixel;
    m_labelHeight = size.height() * TwipsPerPixel;
}

void frmMessageBox::SetTitle(const QString& msgTitle)
{
    setWindowTitle(msgTitle.isEmpty() ? clsInformation::ProgramTitle() : msgTitle);
}

void frmMessageBox::SetIcon(int msgIcon)
{
    Image1->show();
    for (QLabel* icon : imgMessageIcon)
        icon->hide();
    // Icon numbers run from 1 to 5 and follow another order than the pictures: 3 shows picture 0,
    // the exclamation circle, and 4 shows picture 3, the stop sign. Entry 0 is never read, and a
    // number outside the range shows no picture.
    static constexpr int kPictureOfIcon[6] = {-1, 1, 2, 0, 3, 4};
    if (msgIcon >= 1 && msgIcon <= 5)
        imgMessageIcon[kPictureOfIcon[msgIcon]]->show();
}

void frmMessageBox::SetButton(int index, const QString& caption, bool visible)
{
    QPushButton* button = cmdButton[index];
    button->setVisible(visible);
    m_buttonShown[index] = visible;
    button->setText(caption);
    const int measured = QFontMetrics(button->font()).horizontalAdvance(caption);
    // The text's width plus 180 twips, but at least the design width: a caption of 1500 twips
    // gives a button of 1680, one of 900 keeps 1200.
    m_buttonWidth[index] = std::max(kButtonWidth, measured * TwipsPerPixel + 180);
    if (index == 0)
        button->setFocus();
}

// Lays the window out from the measured text and buttons, so SetText and SetButton must have run
// before it. All sums are in twips.
void frmMessageBox::ResizeMsgbox()
{
    int labelWidth = std::max(m_labelWidth, m_buttonWidth[0]);
    int windowHeight = kClientHeight;
    int frameTop = kFrameTop;
    // A text of 800 twips or more pushes the frame down and makes the window taller. At 900 the
    // frame starts at 900 + 435 + 150 = 1485 and the window is 900 + 435 + 500 + 740 = 2575 high;
    // a lower text keeps 1185 and 1965.
    if (m_labelHeight >= 800) {
        windowHeight = m_labelHeight + kTextTop + kFrameHeight + 740;
        frameTop = m_labelHeight + kTextTop + 150;
    }
    int windowWidth = labelWidth + kTextLeft + 540;
    lblText->setGeometry(PxRect(kTextLeft, kTextTop, labelWidth, m_labelHeight));

    int buttonLefts[3] = {kButtonLefts[0], kButtonLefts[1], kButtonLefts[2]};
    int frameWidth = kFrameWidth;
    int frameLeft = kFrameLeft;
    m_drawBorder = false;
    if (m_buttonCount >= 1 && m_buttonCount <= 3) {
        // The first button with 135 at its left and 165 spare at the right; each further button
        // adds its width and a gap of 150. Three buttons of 1200 stand at 135, 1485 and 2835 in a
        // frame of 4200.
        frameWidth = m_buttonWidth[0] + 300;
        for (int i = 1; i < m_buttonCount; ++i) {
            buttonLefts[i] = buttonLefts[i - 1] + m_buttonWidth[i - 1] + 150;
            frameWidth += m_buttonWidth[i] + 150;
        }
        // Leaves at least the width of a picture on both sides of the frame. Three plain buttons
        // need 1020 + 4200 = 5220, so a short text whose window would be 2610 wide gets 5220, with
        // the frame at 510.
        if (2 * kImageSize + frameWidth >= windowWidth)
            windowWidth = 2 * kImageSize + frameWidth;
        frameLeft = (windowWidth - frameWidth) / 2;
    }

    for (int i = 0; i < 3; ++i)
        cmdButton[i]->setGeometry(PxRect(buttonLefts[i], kButtonTops[i], m_buttonWidth[i], kButtonHeight));
    fraButton->setGeometry(PxRect(frameLeft, frameTop, frameWidth, kFrameHeight));
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
    setFixedSize(Px(windowWidth), Px(windowHeight));
    if (m_buttonCount >= 1 && m_buttonCount <= 3)
        MyBorder();
}

// Only sets the flag and asks for a repaint; the lines themselves are drawn in paintEvent.
void frmMessageBox::MyBorder()
{
    m_drawBorder = true;
    update();
}

// The captions of the shown buttons from left to right, with their "&" marks still in them.
QStringList frmMessageBox::Captions() const
{
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        if (m_buttonShown[i])
            captions << cmdButton[i]->text();
    return captions;
}

void frmMessageBox::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the frame lies over the background.
    QDialog::paintEvent(event);
    if (!m_drawBorder)
        return;
    // The inner 3-D frame: highlight at top and left, dark shadow at bottom and right.
    const int w = width();
    const int h = height();
    const int in = Px(60);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Light), 2));
    p.drawLine(in, in, w - in, in);
    p.drawLine(in, in, in, h - in);
    p.setPen(QPen(palette().color(QPalette::Shadow), 2));
    p.drawLine(Px(80), h - in, w - Px(63), h - in);
    p.drawLine(w - in, in, w - in, h - in);
}

bool frmMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's own keys act by button position: keep Qt's mnemonics of the captions
        // from pressing a button by its letter instead.
        event->accept();
        // An accepted override makes Qt deliver the key as an ordinary press, which then comes to
        // the test below.
        return true;
    }
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)))
        return true;
    // Keys HandleKey does not use, such as Tab and Space, go on to the button, so Space still
    // clicks the focused one.
    return QDialog::eventFilter(watched, event);
}

// Reached by keys that no button took, and by all keys when no button has the focus. A key already
// passed over by the filter may come through HandleKey a second time, which changes nothing.
void frmMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        QDialog::keyPressEvent(event);
}

// True means the key is used up, even if it did nothing.
bool frmMessageBox::HandleKey(QKeyEvent* event)
{
    // A key held down since before the question showed repeats into it: it answers nothing.
    if (event->isAutoRepeat() && !m_pressedHere.contains(event->key()))
        return true;
    // Recorded only after the repeat test: a key held from before stays ignored until it is
    // released and pressed anew, while one first pressed here may repeat.
    m_pressedHere.insert(event->key());
    // Modifiers are not looked at, so Alt+Y counts as Y. A letter that fits no button gives -1,
    // which Press ignores, and is still used up.
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        // "O" is the OK of a notice, never the Yes of a question.
        Press(ButtonOfLetter(event->key()));
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int focused = FocusedButton();
        Press(focused >= 0 ? focused : 0);
        return true;
    }
    case Qt::Key_Escape:
        // In a box of two or three buttons Esc is the second button; otherwise the safe answer is
        // taken.
        if (m_buttonShown[1])
            Press(1);
        else
            CloseWithoutButton();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
        MoveFocus(1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
        MoveFocus(-1);
        return true;
    default:
        return false;
    }
}

// Compares the letter with the one after the first "&" of each shown caption, or with its first
// character when none is marked: "E&xit" answers to X and not to E, "Cancel" to C. If two captions
// share a letter, the button further left wins.
int frmMessageBox::ButtonOfLetter(int key) const
{
    const QChar letter = QChar(u'A' + (key - Qt::Key_A));
    for (int i = 0; i < 3; ++i) {
        if (!m_buttonShown[i])
            continue;
        const QString caption = cmdButton[i]->text();
        const int amp = caption.indexOf(u'&');
        const QChar marked = amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1) : (caption.isEmpty() ? QChar() : caption.at(0));
        if (marked.toUpper() == letter)
            return i;
    }
    return -1;
}

int frmMessageBox::FocusedButton() const
{
    // The window's own focus widget, which is known even while the window is not the active one.
    QWidget* focused = focusWidget();
    for (int i = 0; i < 3; ++i)
        if (m_buttonShown[i] && cmdButton[i] == focused)
            return i;
    return -1;
}

void frmMessageBox::MoveFocus(int step)
{
    const int current = FocusedButton();
    if (current < 0)
        return;
    for (int n = 1; n <= 3; ++n) {
        // The remainder of a negative number is negative in C++, hence the added 3: from button 0
        // with step -1, -1 becomes 2. Hidden buttons are passed over, and the third try comes back
        // to the start, so a lone button keeps the focus.
        const int next = ((current + step * n) % 3 + 3) % 3;
        if (m_buttonShown[next]) {
            cmdButton[next]->setFocus();
            return;
        }
    }
}

// The one way by which a button answers, for clicks and keys alike. Later presses, -1 and hidden
// buttons are ignored.
void frmMessageBox::Press(int index)
{
    if (m_answered || index < 0 || index > 2 || !m_buttonShown[index])
        return;
    // Set before done is called, because done asks for the safe answer whenever none has been
    // given.
    m_answered = true;
    m_result = index;
    // Must come before done, which ends the modal loop.
    if (m_showing)
        modTypeAhead::HoldKeysAfterAnswer(this);
    done(QDialog::Accepted);
}

// Reset leaves the result at 0, which is also the first button's index, so a close without a
// button must replace it or it would read as that button pressed.
void frmMessageBox::AnswerSafely()
{
    if (!m_answered) {
        m_answered = true;
        m_result = clsInformation::SafeAnswer(m_buttonCount);
    }
}

void frmMessageBox::CloseWithoutButton()
{
    AnswerSafely();
    if (m_showing)
        modTypeAhead::HoldKeysAfterAnswer(this);
    QDialog::done(QDialog::Rejected);
}

// Catches the ways of ending the dialog that bypass Press and CloseWithoutButton. The code passed
// in does not reach the caller, who gets m_result.
void frmMessageBox::done(int code)
{
    AnswerSafely();
    QDialog::done(code);
}

void frmMessageBox::reject()
{
    CloseWithoutButton();
}

// The base class rejects a visible dialog on close, which leads on through reject to
// CloseWithoutButton; by then the answer is fixed and stays as it is.
void frmMessageBox::closeEvent(QCloseEvent* event)
{
    AnswerSafely();
    if (m_showing)
        modTypeAhead::HoldKeysAfterAnswer(this);
    QDialog::closeEvent(event);
}

namespace {

// The message window of the running program: a fresh frmMessageBox for each message.
class MessageWindow : public clsInformation::Window
{
public:
    // Offscreen and minimal platforms have no user to answer, nor has a test run on a real
    // display: a modal window would wait forever.
    bool HasDisplay() const override
    {
        // The variable counts as soon as it is set, even to an empty value.
        if (!CanShowWindows() || qEnvironmentVariableIsSet("DOVRANE_TEST"))
            return false;
        const QString platform = QGuiApplication::platformName();
        return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    }

    int Show(const InformationMessage& message, bool custom) override
    {
        // Widgets cannot exist without a QApplication, so the safe answer is given and no box is
        // made.
        if (!CanShowWindows())
            return clsInformation::SafeAnswer(int(message.captions.size()));
        frmMessageBox box;
        // A caption missing from the list is read as an empty string, which ends the row of
        // buttons in SetupCustomMessage.
        if (custom)
            return box.ShowCustomMessage(message.text, message.icon, message.title, message.captions.value(0),
                                         message.captions.value(1), message.captions.value(2));
        return box.ShowMessage(message.text, message.icon, message.style, message.title, message.defaultButton);
    }

    // Goes straight to QMessageBox, without the layout and key handling above; a QApplication must
    // be running.
    void ShowFailure(const QString& text) override
    {
        QMessageBox::critical(nullptr, QStringLiteral("Application Error !!!!!!"), text);
    }

private:
    // False for a program with no application object and for one with only a QCoreApplication or
    // QGuiApplication, as the cast yields null in both cases.
    static bool CanShowWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
};

} // namespace

void frmMessageBox::InstallAsMessageWindow()
{
    // Static because its address is handed on and must stay valid after this method returns; a
    // repeated call installs the same object again.
    static MessageWindow window;
    clsInformation::SetWindow(&window);
}
