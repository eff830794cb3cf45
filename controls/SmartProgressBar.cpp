/*
 * Keeps a value within a range and paints its share as a bar with text on top. The setters store
 * their property and go through Changed, which flags the design as altered and asks for a repaint;
 * nothing is drawn until paintEvent runs. That takes its geometry from BarRect and its wording
 * from DisplayText, so both follow from the stored fields at that moment. Reading a stored design
 * fills the same fields directly and leaves the flag clear.
 */
#include "SmartProgressBar.h"

#include "clsOleColor.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cfenv>
#include <cmath>

SmartProgressBar::SmartProgressBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SmartProgressBar1"));
}

void SmartProgressBar::Changed()
{
    m_changed = true;
    update();
}

void SmartProgressBar::setBackColor(quint32 v)
{
    m_backColor = v;
    Changed();
}

void SmartProgressBar::setBorderColor(quint32 v)
{
    m_borderColor = v;
    Changed();
}

void SmartProgressBar::setFont(const QFont& f)
{
    // QWidget::setFont is not virtual, so a font set through a QWidget pointer bypasses this
    // method and does not raise the changed flag.
    QWidget::setFont(f);
    Changed();
}

void SmartProgressBar::setForeColor(quint32 v)
{
    m_foreColor = v;
    Changed();
}

void SmartProgressBar::setMaxValue(qint16 v)
{
    // The range keeps at least one step, since the bar and the percentage divide by it: with a
    // minimum of 0, a maximum of -5 becomes 1. To move both limits upwards, set the maximum first;
    // a minimum of 200 set while the maximum is 100 ends as 99.
    m_max = m_min >= v ? static_cast<qint16>(m_min + 1) : v;
    if (m_value > m_max)
        m_value = m_max;
    Changed();
}

void SmartProgressBar::setMinValue(qint16 v)
{
    m_min = v >= m_max ? static_cast<qint16>(m_max - 1) : v;
    if (m_value < m_min)
        m_value = m_min;
    Changed();
}

void SmartProgressBar::setText(const QString& v)
{
    m_text = v;
    Changed();
}

void SmartProgressBar::setTextColor(quint32 v)
{
    m_textColor = v;
    Changed();
}

void SmartProgressBar::setValue(qint16 v)
{
    // Unlike the limit setters, this does not clamp to the nearest end: in a range of 0 to 100,
    // 101 gives 0.
    m_value = (v >= m_min && v <= m_max) ? v : m_min;
    Changed();
}

void SmartProgressBar::ReadProperties(const QVariantMap& bag)
{
    m_min = static_cast<qint16>(bag.value(QStringLiteral("MinValue"), 0).toInt());
    m_max = static_cast<qint16>(bag.value(QStringLiteral("MaxValue"), 100).toInt());
    m_value = static_cast<qint16>(bag.value(QStringLiteral("Value"), 0).toInt());
    m_foreColor = bag.value(QStringLiteral("ForeColor"), 0xFF0000u).toUInt();
    m_borderColor = bag.value(QStringLiteral("BorderColor"), 0u).toUInt();
    m_backColor = bag.value(QStringLiteral("BackColor"), 0x8000000Fu).toUInt();
    m_textColor = bag.value(QStringLiteral("TextColor"), 0x80000012u).toUInt();
    m_text = bag.value(QStringLiteral("Text"), QString()).toString();
    // A bag without a font leaves the present one. The base class's setter is used here because
    // this class's own would count as a change.
    if (bag.contains(QStringLiteral("Font")))
        QWidget::setFont(bag.value(QStringLiteral("Font")).value<QFont>());
    m_changed = false;
    update();
}

void SmartProgressBar::WriteProperties(QVariantMap& bag) const
{
    // A property left out comes back as the default ReadProperties gives it, so the defaults in
    // the two methods must stay equal.
    auto put = [&bag](const char* name, const QVariant& value, const QVariant& def) {
        if (value != def)
            bag.insert(QString::fromLatin1(name), value);
    };
    put("MinValue", static_cast<int>(m_min), 0);
    put("MaxValue", static_cast<int>(m_max), 100);
    put("Value", static_cast<int>(m_value), 0);
    put("ForeColor", m_foreColor, 0xFF0000u);
    put("BorderColor", m_borderColor, 0u);
    put("BackColor", m_backColor, 0x8000000Fu);
    put("TextColor", m_textColor, 0x80000012u);
    put("Text", m_text, QString());
    if (parentWidget() && font() != parentWidget()->font())
        bag.insert(QStringLiteral("Font"), font());
}

QString SmartProgressBar::PercentText() const
{
    const float f = static_cast<float>(m_value - m_min) / static_cast<float>(m_max - m_min);
    // lrint follows the current rounding mode, so it is set first. Halves go to the even number: 1
    // of 8 is 12.5 and shows 12%, 3 of 8 is 37.5 and shows 38%.
    std::fesetround(FE_TONEAREST);
    const long percent = std::lrint(f * 100.0f);
    return QString::number(percent) + QLatin1Char('%');
}

QString SmartProgressBar::DisplayText() const
{
    return m_text.isEmpty() ? PercentText() : QStringLiteral("   ") + m_text;
}

QRect SmartProgressBar::BarRect() const
{
    if (m_max == m_min)
        return {};
    const float f = static_cast<float>(m_value - m_min) / static_cast<float>(m_max - m_min);
    const float r = static_cast<float>(width()) * f;
    // Below two pixels there is no room for a bar beside the border.
    if (r < 2)
        return {};
    const int right = static_cast<int>(r) - 2;
    // Both corners are inclusive and stay inside the border. At width 200 and half the range, r is
    // 100 and the bar covers columns 1 to 98; at the full range it ends at 198, next to the border
    // in column 199.
    return QRect(QPoint(1, 1), QPoint(right, height() - 2));
}

namespace {

// The relative luminance of a colour and the contrast of two (from 1, none, to 21, black on
// white), as the guidelines of readable screens reckon them.
double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The added 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's colour over a ground: its own where it reads there, else black or white,
// whichever reads better.
QColor readableOn(const QColor& ground, const QColor& text)
{
    if (contrast(text, ground) >= 4.5)
        return text;
    // Black on pure blue has a contrast of about 2.4, too little, while white has about 8.6, so
    // white is taken. A tie goes to black.
    return contrast(Qt::black, ground) >= contrast(Qt::white, ground) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

void SmartProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor back = clsOleColor::ToColor(m_backColor);
    const QColor fore = clsOleColor::ToColor(m_foreColor);
    const QColor text = clsOleColor::ToColor(m_textColor);
    p.fillRect(rect(), back);
    p.setPen(clsOleColor::ToColor(m_borderColor));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    const QRect bar = BarRect();
    // The width needs its own test: when r is from 2 up to 3, BarRect returns a rectangle of width
    // 0 that still has a height, which isNull does not catch.
    const bool filled = !bar.isNull() && bar.width() > 0;
    if (filled)
        p.fillRect(bar, fore);
    p.setFont(font());
    const Qt::Alignment align = m_text.isEmpty() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    // The text reads on either part of the bar: in its colour over the empty part, in one that
    // reads on the fill over the filled part.
    const QRegion fill = filled ? QRegion(bar) : QRegion();
    // The whole text is drawn twice at the same place under complementary clips, so a letter that
    // straddles the bar's end changes colour within itself. Both drawText calls must keep the same
    // rectangle and alignment, or the halves no longer meet.
    p.setClipRegion(QRegion(rect()).subtracted(fill));
    p.setPen(readableOn(back, text));
    p.drawText(rect(), align | Qt::TextSingleLine, DisplayText());
    if (filled) {
        p.setClipRegion(fill);
        p.setPen(readableOn(fore, text));
        p.drawText(rect(), align | Qt::TextSingleLine, DisplayText());
    }
}
