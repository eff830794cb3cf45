#include "Link.h"

#include "clsOleColor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

Link::Link(QWidget* parent) : QWidget(parent)
{
    clsOleColor::setBackColor(this, m_backColor);
}

void Link::Changed()
{
    m_changed = true;
}

void Link::setText(const QString& text)
{
    m_text = text;
    Changed();
    PaintText(m_text);
}

void Link::setKeyIndex(qint32 value)
{
    m_keyIndex = value;
    Changed();
}

void Link::setForeColor(quint32 color)
{
    m_foreColor = color;
    Changed();
    PaintText(m_text);
}

void Link::setBackColor(quint32 color)
{
    m_backColor = color;
    clsOleColor::setBackColor(this, color);
    Changed();
    PaintText(m_text);
}

void Link::setForeColorKey(quint32 color)
{
    m_foreColorKey = color;
    Changed();
    PaintText(m_text);
}

void Link::setFont(const QFont& value)
{
    QWidget::setFont(value);
    Changed();
    PaintText(m_text);
}

void Link::setEnabled(bool value)
{
    QWidget::setEnabled(value);
    Changed();
}

void Link::PaintText(const QString& text)
{
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    m_pieces.clear();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (open >= 0 && close >= 0) {
        const QString before = text.left(open);
        const QString key = text.mid(open + 1, 1);
        const QString after = text.mid(close + 1);
        int x = 0;
        if (!before.isEmpty()) {
            m_pieces.push_back({before, 0, false, m_foreColor});
            x = plain.horizontalAdvance(before);
        }
        m_pieces.push_back({key, x, true, m_foreColorKey});
        // The rest follows the key as the key measures in the plain font.
        x += plain.horizontalAdvance(key);
        m_pieces.push_back({after, x, false, m_foreColor});
        m_key = key.toUpper();
        // The size assumes one character between the brackets.
        resize(plain.horizontalAdvance(m_text) - plain.horizontalAdvance(QStringLiteral("()")), plain.height());
    } else if (!text.isEmpty()) {
        m_pieces.push_back({text, 0, false, m_foreColor});
        resize(plain.horizontalAdvance(m_text), plain.height());
    }
    update();
}

void Link::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const Piece& piece : m_pieces) {
        QFont f = font();
        f.setBold(piece.bold);
        painter.setFont(f);
        painter.setPen(clsOleColor::ToColor(piece.color));
        painter.drawText(piece.x, QFontMetrics(font()).ascent(), piece.text);
    }
}

void Link::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void Link::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

QVariantMap Link::WriteProperties() const
{
    QVariantMap stored;
    if (!m_text.isEmpty())
        stored[QStringLiteral("Text")] = m_text;
    if (m_keyIndex != 0)
        stored[QStringLiteral("KeyIndex")] = m_keyIndex;
    if (m_foreColor != 0)
        stored[QStringLiteral("ForeColor")] = m_foreColor;
    if (m_foreColorKey != DefaultForeColorKey)
        stored[QStringLiteral("ForeColorKey")] = m_foreColorKey;
    if (m_backColor != DefaultBackColor)
        stored[QStringLiteral("BackColor")] = m_backColor;
    if (parentWidget() ? font() != parentWidget()->font() : font() != QFont())
        stored[QStringLiteral("Font")] = font();
    if (!isEnabled())
        stored[QStringLiteral("Enabled")] = false;
    return stored;
}

void Link::ReadProperties(const QVariantMap& stored)
{
    // Held values first; nothing is drawn until the first repaint.
    m_text = stored.value(QStringLiteral("Text")).toString();
    m_keyIndex = stored.value(QStringLiteral("KeyIndex"), 0).toInt();
    m_foreColor = stored.value(QStringLiteral("ForeColor"), 0u).toUInt();
    m_foreColorKey = stored.value(QStringLiteral("ForeColorKey"), DefaultForeColorKey).toUInt();
    m_backColor = stored.value(QStringLiteral("BackColor"), DefaultBackColor).toUInt();
    clsOleColor::setBackColor(this, m_backColor);
    const QFont container = parentWidget() ? parentWidget()->font() : QFont();
    QWidget::setFont(stored.contains(QStringLiteral("Font")) ? stored.value(QStringLiteral("Font")).value<QFont>()
                                                             : container);
    QWidget::setEnabled(stored.value(QStringLiteral("Enabled"), true).toBool());
    m_changed = false;
    PaintText(m_text);
}
