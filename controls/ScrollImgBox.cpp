/*
 * Shows an image through a frame that is a child widget, with two scroll bars whose values give
 * the first image pixel on view. A new picture, a resize and a change of border all go through
 * Layout, which sets viewport and bars out at full size and then lets SetUpBars shrink them and
 * set the ranges. The viewport has no class of its own: eventFilter paints it and turns its mouse
 * and key events into signals.
 */
#include "ScrollImgBox.h"

#include "SmartTextBox.h"
#include "dvError.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

int ButtonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Both ends of the range are allowed. The property serves only to name the source in the error.
void RefuseOutside(const QScrollBar* bar, int value, const char* property)
{
    if (value < bar->minimum() || value > bar->maximum())
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid property value"),
                      QStringLiteral("ScrollImgBox.") + QString::fromLatin1(property));
}

} // namespace

ScrollImgBox::ScrollImgBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScrollImgBox"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);

    auto* viewport = new QFrame(this);
    viewport->setObjectName(QStringLiteral("Picture2"));
    viewport->setFocusPolicy(Qt::StrongFocus);
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
    m_viewport = viewport;
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* bar : {m_hScroll, m_vScroll}) {
        const bool horizontal = bar == m_hScroll;
        connect(bar, &QScrollBar::sliderMoved, this, [this, horizontal](int value) {
            m_viewport->update();
            emit horizontal ? ScrollX(value) : ScrollY(value);
        });
        // While the user drags, sliderMoved comes first and valueChanged follows, so both signals
        // go out; a value set by code, or lowered by a new range, gives only the Change signal.
        connect(bar, &QScrollBar::valueChanged, this, [this, horizontal](int value) {
            m_viewport->update();
            emit horizontal ? ChangeX(value) : ChangeY(value);
        });
    }
    Layout();
}

int ScrollImgBox::VisibleWidth() const
{
    return width() - m_vScroll->sizeHint().width();
}

int ScrollImgBox::VisibleHeight() const
{
    return height() - m_hScroll->sizeHint().height();
}

void ScrollImgBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    // Any style but 1 is kept as given and drawn without a frame. The frame takes its pixels from
    // the inside of the viewport, so the ranges have to be worked out again.
    static_cast<QFrame*>(m_viewport)->setFrameShape(style == 1 ? QFrame::Box : QFrame::NoFrame);
    Layout();
}

void ScrollImgBox::Refresh()
{
    update();
    m_viewport->update();
}

void ScrollImgBox::setPicture(const QImage& picture)
{
    // The bars keep their values as far as the new ranges allow: a bar at 300 goes to 120 when the
    // new picture's range ends there.
    m_picture = picture;
    Layout();
}

int ScrollImgBox::XPosition() const
{
    return m_hScroll->value();
}

void ScrollImgBox::setXPosition(int x)
{
    RefuseOutside(m_hScroll, x, "XPosition");
    m_hScroll->setValue(x);
}

int ScrollImgBox::YPosition() const
{
    return m_vScroll->value();
}

void ScrollImgBox::setYPosition(int y)
{
    RefuseOutside(m_vScroll, y, "YPosition");
    m_vScroll->setValue(y);
}

void ScrollImgBox::ScrollTo(int& X, int& Y)
{
    const auto scroll = [](QScrollBar* bar, int& position, const char* name) {
        // A bar is off when the picture fits in its direction, and also while the whole control is
        // disabled, since a disabled parent disables its children.
        if (!bar->isEnabled())
            return;
        if (position > bar->maximum())
            position = bar->maximum();
        RefuseOutside(bar, position, name);
        bar->setValue(position);
    };
    scroll(m_hScroll, X, "ScrollTo");
    scroll(m_vScroll, Y, "ScrollTo");
}

void ScrollImgBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void ScrollImgBox::Layout()
{
    const int W = width(), H = height();
    const int barHeight = m_hScroll->sizeHint().height(), barWidth = m_vScroll->sizeHint().width();
    // Everything starts again from the full size because SetUpBars only shrinks: without this a
    // viewport once cut down to a small picture would stay small for the next larger one.
    m_viewport->setGeometry(0, 0, qMax(0, W - barWidth), qMax(0, H - barHeight));
    m_hScroll->setGeometry(0, H - barHeight, qMax(0, W - barWidth), barHeight);
    m_vScroll->setGeometry(W - barWidth, 0, barWidth, qMax(0, H - barHeight));
    SetUpBars();
    m_viewport->update();
}

void ScrollImgBox::SetUpBars()
{
    m_pictureWidth = m_picture.width();
    m_pictureHeight = m_picture.height();
    for (QScrollBar* bar : {m_hScroll, m_vScroll}) {
        bar->setEnabled(true);
        bar->show();
    }
    // Measured before anything shrinks, with the room of both bars taken off. With 284 by 184
    // inside, no border and a picture of 200 by 500, the viewport becomes 200 wide, the horizontal
    // bar goes and the vertical one moves to x 200 with the range 0 to 316. A null picture shrinks
    // the viewport to nothing and hides both bars.
    const QRect inside = static_cast<QFrame*>(m_viewport)->contentsRect();
    if (m_pictureWidth <= inside.width()) {
        m_viewport->resize(m_pictureWidth, m_viewport->height());
        m_hScroll->setEnabled(false);
        m_hScroll->resize(m_viewport->width(), m_hScroll->height());
        m_hScroll->hide();
        m_vScroll->move(m_viewport->x() + m_viewport->width(), m_vScroll->y());
    }
    if (m_pictureHeight <= inside.height()) {
        m_viewport->resize(m_viewport->width(), m_pictureHeight);
        m_vScroll->setEnabled(false);
        m_vScroll->resize(m_vScroll->width(), m_viewport->height());
        m_vScroll->hide();
        m_hScroll->move(m_hScroll->x(), m_viewport->y() + m_viewport->height());
    }
    const QRect shown = static_cast<QFrame*>(m_viewport)->contentsRect();
    m_hScroll->setRange(0, qMax(0, m_pictureWidth - shown.width()));
    m_hScroll->setPageStep(10);
    m_hScroll->setSingleStep(1);
    m_vScroll->setRange(0, qMax(0, m_pictureHeight - shown.height()));
    m_vScroll->setPageStep(10);
    m_vScroll->setSingleStep(1);
}

void ScrollImgBox::PaintViewport(QWidget* viewport)
{
    if (m_picture.isNull())
        return;
    QPainter p(viewport);
    const QRect target = static_cast<QFrame*>(viewport)->contentsRect();
    p.drawImage(target.topLeft(), m_picture,
                QRect(m_hScroll->value(), m_vScroll->value(), target.width(), target.height()));
}

bool ScrollImgBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintViewport(m_viewport);
        return false; // the frame is drawn over it
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int keys = (mouse->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                         (mouse->modifiers() & Qt::ControlModifier ? 2 : 0) |
                         (mouse->modifiers() & Qt::AltModifier ? 4 : 0);
        const double x = mouse->position().x(), y = mouse->position().y();
        if (event->type() == QEvent::MouseButtonPress) {
            // A press and a release name the one button that changed; a move lists the buttons
            // still held, 0 when the mouse just passes over.
            emit MouseDown(ButtonBits(mouse->button()), keys, x, y);
        } else if (event->type() == QEvent::MouseMove) {
            emit MouseMove(ButtonBits(mouse->buttons()), keys, x, y);
        } else {
            emit MouseUp(ButtonBits(mouse->button()), keys, x, y);
            if (m_viewport->rect().contains(mouse->position().toPoint()))
                emit Click();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press, so a double click gives MouseDown, MouseUp,
        // Click, DblClick, MouseUp, Click.
        emit DblClick();
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = SmartTextBox::KeyCodeOf(key);
        emit KeyDown(code, SmartTextBox::ShiftOf(key));
        // A handler swallows the key by setting the code to 0, and no KeyPress follows. The code
        // is worked out again to tell this from a key that had none to begin with. Any other new
        // value is ignored.
        if (code == 0 && SmartTextBox::KeyCodeOf(key) != 0)
            return true;
        if (!key->text().isEmpty()) {
            int ascii = key->text().at(0).unicode();
            emit KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = SmartTextBox::KeyCodeOf(key);
        emit KeyUp(code, SmartTextBox::ShiftOf(key));
        return code == 0 && SmartTextBox::KeyCodeOf(key) != 0;
    }
    default:
        return false;
    }
}
