#include "Navigator.h"
#include "ui/modTwips.h"

#include "clsError.h"
#include "clsDataManager.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr modTwips::Unit TwipsPerPixel{};
constexpr int CaptionHeightTwips = 345;

QColor Colour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString CaptionStyle(quint32 fore, quint32 back)
{
    return QStringLiteral("QLabel { color: %1; background: %2; padding-left: 4px; }")
        .arg(Colour(fore).name(), Colour(back).name());
}

// VB's Val on the part before the first "-": leading blanks skipped, digits with an optional
// sign and decimal point, reading stops at the first character that cannot continue.
double LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString digits;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        digits += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else
            break;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

QString Navigator::LiteralText(const QString& typed)
{
    QString text = typed;
    text.replace(QLatin1Char('|'), QChar(LiteralBar));
    text.replace(QLatin1Char('='), QChar(LiteralEquals));
    return text;
}

QString Navigator::Shown(const QString& text)
{
    QString shown = text;
    shown.replace(QChar(LiteralBar), QLatin1Char('|'));
    shown.replace(QChar(LiteralEquals), QLatin1Char('='));
    return shown;
}

Navigator::Navigator(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Navigator"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("NavigatorHeadder"));
    m_caption->setFixedHeight(CaptionHeightTwips / TwipsPerPixel);
    m_caption->setStyleSheet(CaptionStyle(m_foreColorCaption, m_backColorCaption));
}

Navigator::~Navigator() = default;

void Navigator::setBackColor(quint32 v)
{
    m_backColor = v;
    update();
}

QString Navigator::NavigatorHead() const
{
    return m_caption->text();
}

void Navigator::setNavigatorHead(const QString& v)
{
    m_caption->setText(v);
}

QFont Navigator::NavigatorFont() const
{
    return m_caption->font();
}

void Navigator::setNavigatorFont(const QFont& v)
{
    m_caption->setFont(v);
}

void Navigator::setForeColorCaption(quint32 v)
{
    m_foreColorCaption = v;
    m_caption->setStyleSheet(CaptionStyle(m_foreColorCaption, m_backColorCaption));
}

void Navigator::setBackColorCaption(quint32 v)
{
    m_backColorCaption = v;
    m_caption->setStyleSheet(CaptionStyle(m_foreColorCaption, m_backColorCaption));
}

QChar Navigator::HotKeyOf(const QString& cutText)
{
    const int open = cutText.indexOf(QLatin1Char('('));
    if (open < 0 || !cutText.contains(QLatin1Char(')')) || open + 1 >= cutText.size())
        return QChar();
    return cutText.at(open + 1).toUpper();
}

qint16 Navigator::EntryNumberOf(const QString& line)
{
    const int dash = line.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return 0;
    const double value = LeadingNumber(line.left(dash));
    if (value > 32767 || value < -32768)
        return 0;
    return qint16(qRound(value));
}

void Navigator::ReFreshNavigator()
{
    try {
        m_hotKeys.clear();
        m_barDrawn = false;
        const QStringList raw = m_text.isEmpty() ? QStringList() : m_text.split(QLatin1Char('|'));
        if (m_numbers.size() != std::size_t(raw.size()))
            m_numbers.assign(std::size_t(raw.size()), 0);
        m_lines.clear();
        m_headings.assign(std::size_t(raw.size()), false);
        for (int i = 0; i < raw.size(); ++i) {
            const QString& line = raw[i];
            if (line.contains(QLatin1Char('='))) {
                m_headings[std::size_t(i)] = true;
                m_lines << line;
                m_hotKeys += QLatin1Char(' ');
                continue;
            }
            QString cut = line;
            const int dash = line.indexOf(QLatin1Char('-'));
            if (dash >= 0)
                cut = line.mid(dash + 1);
            m_numbers[std::size_t(i)] = EntryNumberOf(line);
            m_lines << cut;
            const QChar key = HotKeyOf(cut);
            if (!key.isNull()) {
                if (!m_barDrawn && m_selected == -1)
                    m_selected = i;
                if (m_selected == i)
                    m_barDrawn = true;
                m_hotKeys += key;
            } else {
                m_hotKeys += QLatin1Char(' ');
            }
        }
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(QStringLiteral("Navigator"), QStringLiteral("ReFreshNavigator"));
    }
    update();
}

void Navigator::ResetIndex()
{
    m_selected = -1;
    ReFreshNavigator();
}

bool Navigator::Selectable(int line) const
{
    return line >= 0 && line < m_lines.size() && !m_lines[line].isEmpty() && !m_headings[std::size_t(line)];
}

void Navigator::Select(int line)
{
    m_selected = line;
    ReFreshNavigator();
}

void Navigator::KeyHome()
{
    if (m_selected == 0)
        return;
    const int end = m_selected < 0 ? int(m_lines.size()) : std::min<int>(m_selected, m_lines.size());
    for (int i = 0; i < end; ++i)
        if (Selectable(i))
            return Select(i);
}

void Navigator::KeyEnd()
{
    const int last = int(m_lines.size()) - 1;
    if (m_selected == last)
        return;
    for (int i = last; i > m_selected && i >= 0; --i)
        if (Selectable(i))
            return Select(i);
}

void Navigator::KeyDown()
{
    const int last = int(m_lines.size()) - 1;
    if (m_selected < last) {
        for (int i = m_selected + 1; i <= last; ++i)
            if (Selectable(i))
                return Select(i);
    }
    KeyHome();
}

void Navigator::KeyUp()
{
    if (m_selected > 0) {
        for (int i = std::min<int>(m_selected, m_lines.size()) - 1; i >= 0; --i)
            if (Selectable(i))
                return Select(i);
    }
    KeyEnd();
}

void Navigator::Choose(int line)
{
    if (line >= 0 && line < int(m_numbers.size()))
        emit SelectedIndex(m_numbers[std::size_t(line)]);
}

void Navigator::HotKey(QChar key)
{
    const int count = int(m_hotKeys.count(key));
    if (count == 0)
        return;
    const int n = int(m_hotKeys.size());
    int found = -1;
    for (int i = m_selected + 1; i < n && found < 0; ++i)
        if (m_hotKeys[i] == key)
            found = i;
    for (int i = 0; i <= m_selected && i < n && found < 0; ++i)
        if (m_hotKeys[i] == key)
            found = i;
    if (found < 0)
        return;
    Select(found);
    if (count == 1)
        Choose(found);
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    // Keys with a modifier, and keys the menu has no use for, belong to the window (menu
    // accelerators, function keys).
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    if (!(event->key() >= 0x20 && event->key() < 0x7F) && event->key() != Qt::Key_Escape &&
        event->key() != Qt::Key_Home && event->key() != Qt::Key_PageUp && event->key() != Qt::Key_End &&
        event->key() != Qt::Key_PageDown && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
        event->key() != Qt::Key_Down && event->key() != Qt::Key_Up) {
        event->ignore();
        return;
    }
    try {
        switch (event->key()) {
        case Qt::Key_Escape:
            emit EscapePressed();
            break;
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            KeyHome();
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            KeyEnd();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_selected >= 0 && m_selected < m_lines.size())
                Choose(m_selected);
            break;
        case Qt::Key_Down:
            KeyDown();
            break;
        case Qt::Key_Up:
            KeyUp();
            break;
        default:
            HotKey(QChar(event->key()).toUpper());
            break;
        }
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(QStringLiteral("Navigator"), QStringLiteral("UserControl_KeyDown"));
    }
    event->accept();
}

void Navigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_caption->setGeometry(0, 0, width(), m_caption->height());
}

void Navigator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Colour(m_backColor));
    int y = 0;
    const int linkLeft = m_linkLeft / TwipsPerPixel;
    const int headLeft = m_headderLeft / TwipsPerPixel;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines[i];
        if (m_headings[std::size_t(i)]) {
            p.setFont(m_headderFont);
            const QFontMetrics fm(m_headderFont);
            p.setPen(Colour(m_foreColorHeadder));
            p.drawText(headLeft, y + fm.ascent(), Shown(line.mid(1)));
            y += fm.height();
            continue;
        }
        p.setFont(m_linkFont);
        const QFontMetrics fm(m_linkFont);
        const int open = line.indexOf(QLatin1Char('('));
        const int close = line.indexOf(QLatin1Char(')'));
        if (open >= 0 && close >= 0) {
            const QString before = Shown(line.left(open));
            const QString key = line.mid(open + 1, 1);
            const QString after = Shown(line.mid(close + 1));
            QFont bold = m_linkFont;
            bold.setBold(true);
            const QFontMetrics fb(bold);
            if (i == m_selected) {
                const int w = fm.horizontalAdvance(before) + fb.horizontalAdvance(key) + fm.horizontalAdvance(after);
                p.fillRect(QRect(linkLeft, y, w, fm.height()), Colour(m_backColorSelected));
            }
            int x = linkLeft;
            p.setPen(Colour(m_foreColorLink));
            p.drawText(x, y + fm.ascent(), before);
            x += fm.horizontalAdvance(before);
            p.setFont(bold);
            p.setPen(Colour(m_foreColorKey));
            p.drawText(x, y + fm.ascent(), Shown(key));
            x += fb.horizontalAdvance(Shown(key));
            p.setFont(m_linkFont);
            p.setPen(Colour(m_foreColorLink));
            p.drawText(x, y + fm.ascent(), after);
        } else if (!line.isEmpty()) {
            p.setPen(Colour(m_foreColorLink));
            p.drawText(0, y + fm.ascent(), Shown(line));
        }
        y += fm.height();
    }
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
