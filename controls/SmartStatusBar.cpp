/*
 * Shows a message through two overlaid child labels, a shadow and a caption, on a strip this
 * widget paints itself. DrawBar fits and places the labels; it runs after a change of message,
 * after a resize and once a stored design is read. Text and shadow colours go straight into the
 * labels' palettes, as they do not affect the layout. paintEvent fills only the ground and the
 * edge, and the labels then draw themselves over it.
 */
#include "SmartStatusBar.h"
#include "ui/modTwips.h"

#include "clsOleColor.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {

// ReadProperties falls back on these two colours and WriteProperties leaves them out, so both must
// use the same ones. The window background is not the colour a new strip starts with, so an
// untouched strip does write its BackColor.
constexpr quint32 SystemWindowBackground = 0x80000005;
constexpr quint32 White = 0xFFFFFF;

QFont LabelFont()
{
    QFont f(QStringLiteral("Trebuchet MS"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

SmartStatusBar::SmartStatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SmartStatusBar1"));
    m_shadow = new QLabel(this);
    m_shadow->setObjectName(QStringLiteral("lblshadow"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblcaption"));
    m_labelFont = LabelFont();
    for (QLabel* label : {m_shadow, m_caption}) {
        // The labels overlap almost wholly, so a filled background in the caption would cover the
        // shadow.
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAutoFillBackground(false);
        label->setFont(m_labelFont);
    }
    SetLabelColour(m_caption, m_foreColor);
    SetLabelColour(m_shadow, m_shadowColor);
    resize(width(), modTwips::Pixels(405));
    // A widget not yet shown gets its resize event only later, so the labels are placed here once.
    // This needs both labels and m_labelFont to be set already.
    DrawBar();
}

void SmartStatusBar::SetLabelColour(QLabel* label, quint32 colour)
{
    QPalette pal = label->palette();
    // The label takes its text colour from this palette role. The unconverted number stays in the
    // caller's field, which is what a stored design keeps.
    pal.setColor(QPalette::WindowText, clsOleColor::ToColor(colour));
    label->setPalette(pal);
}

void SmartStatusBar::setBackColor(quint32 v)
{
    m_backColor = v;
    m_changed = true;
    DrawBar();
}

void SmartStatusBar::setForeColor(quint32 v)
{
    m_foreColor = v;
    SetLabelColour(m_caption, v);
    m_changed = true;
}

void SmartStatusBar::setShadowColor(quint32 v)
{
    m_shadowColor = v;
    SetLabelColour(m_shadow, v);
    m_changed = true;
}

void SmartStatusBar::setFont(const QFont& f)
{
    QWidget::setFont(f);
    m_labelFont = f;
    for (QLabel* label : {m_caption, m_shadow}) {
        label->setFont(f);
        label->adjustSize();
    }
    m_changed = true;
}

void SmartStatusBar::setMessage(const QString& v)
{
    m_message = v;
    m_changed = true;
    DrawBar();
}

void SmartStatusBar::setSpecialEffect(int v)
{
    m_specialEffect = v;
    m_changed = true;
    DrawBar();
}

void SmartStatusBar::InitProperties()
{
    if (parentWidget())
        QWidget::setFont(parentWidget()->font());
    m_specialEffect = 6;
    m_message.clear();
    DrawBar();
}

void SmartStatusBar::ReadProperties(const QVariantMap& bag)
{
    m_backColor = bag.value(QStringLiteral("BackColor"), SystemWindowBackground).toUInt();
    m_foreColor = bag.value(QStringLiteral("ForeColor"), White).toUInt();
    SetLabelColour(m_caption, m_foreColor);
    m_shadowColor = bag.value(QStringLiteral("ShadowColor"), 0u).toUInt();
    SetLabelColour(m_shadow, m_shadowColor);
    if (bag.contains(QStringLiteral("Font")))
        QWidget::setFont(bag.value(QStringLiteral("Font")).value<QFont>());
    else if (parentWidget())
        QWidget::setFont(parentWidget()->font());
    m_specialEffect = bag.value(QStringLiteral("SpecialEffect"), 6).toInt();
    m_message = bag.value(QStringLiteral("Message"), QString()).toString();
    m_changed = false;
    DrawBar();
}

void SmartStatusBar::WriteProperties(QVariantMap& bag) const
{
    if (m_backColor != SystemWindowBackground)
        bag.insert(QStringLiteral("BackColor"), m_backColor);
    if (m_foreColor != White)
        bag.insert(QStringLiteral("ForeColor"), m_foreColor);
    if (m_shadowColor != 0)
        bag.insert(QStringLiteral("ShadowColor"), m_shadowColor);
    // A font equal to the parent's is not stored, and ReadProperties takes the parent's when it
    // finds none. Without a parent no font is written.
    if (parentWidget() && font() != parentWidget()->font())
        bag.insert(QStringLiteral("Font"), font());
    if (m_specialEffect != 6)
        bag.insert(QStringLiteral("SpecialEffect"), m_specialEffect);
    if (!m_message.isEmpty())
        bag.insert(QStringLiteral("Message"), m_message);
}

void SmartStatusBar::DrawBar()
{
    // A message longer than the bar is set smaller, down to a smallest size, so that it shows
    // whole; one that still does not fit shows its beginning and an ellipsis.
    constexpr double SmallestPoints = 7.0;
    const int room = qMax(0, width() - 4);
    // Each call starts again from the full-size face, so the text grows back when the bar widens
    // or the message gets shorter.
    QFont face = m_labelFont;
    QString text = m_message;
    if (room > 0) {
        // The size is tested before it is lowered, so it never passes the limit: from 9.75 the
        // steps run down to 7.25, as 6.75 would be too small. A font sized in pixels reports -1
        // points, so it is not shrunk and goes straight to the ellipsis.
        while (QFontMetrics(face).horizontalAdvance(text) > room && face.pointSizeF() - 0.5 >= SmallestPoints)
            face.setPointSizeF(face.pointSizeF() - 0.5);
        if (QFontMetrics(face).horizontalAdvance(text) > room)
            text = QFontMetrics(face).elidedText(text, Qt::ElideRight, room);
    }
    for (QLabel* label : {m_caption, m_shadow}) {
        if (label->font() != face)
            label->setFont(face);
        label->setText(text);
        // The labels must have their new size before the caption's width and height are used for
        // centring below.
        label->adjustSize();
    }
    // A caption wider than the strip starts at 0, so its beginning stays in view.
    const int left = qMax(0, width() / 2 - m_caption->width() / 2);
    const int top = height() / 2 - m_caption->height() / 2;
    m_caption->move(left, top);
    m_shadow->move(left + 2, top + 1);
    m_shadow->show();
    m_caption->show();
    // The caption has to lie above the shadow, which sits two pixels to the right and one down.
    m_caption->raise();
    update();
}

void SmartStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DrawBar();
}

void SmartStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), clsOleColor::ToColor(m_backColor));
    // An etched edge: a dark line with a light line one pixel inside it.
    const QRect r(0, 0, width() - 1, height() - 1);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Drawn second, the light frame wins where the two cross. On a strip of 100 by 27 the dark
    // frame spans columns 0 to 98 and rows 0 to 25, the light one columns 1 to 99 and rows 1 to
    // 26.
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
}
