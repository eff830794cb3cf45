#include "clsDocTemplate.h"

#include "JetFormat.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "dvError.h"

#include <QStringList>
#include <cmath>
#include <utility>

namespace {

const QChar kCommaStandIn(2);
const QString kCharValue = QStringLiteral("<CHAR_VALUE_");

[[noreturn]] void Refuse(const QString& what)
{
    throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument: ") + what,
                  QStringLiteral("clsDocTemplate"));
}

// Whole numbers round to the nearest, a half to the even neighbour.
double RoundEven(double value)
{
    return std::nearbyint(value);
}

// A width or count as a 16-bit whole number of characters.
int Width(double value)
{
    if (value < 0 || value > 32767)
        Refuse(QStringLiteral("width ") + QString::number(value));
    return int(value);
}

QString Fill(const QString& value, int width, const QString& alignment)
{
    const QString trimmed = clsString::TrimBlanks(value);
    if (trimmed.size() >= width)
        return trimmed.left(width);
    const int free = width - int(trimmed.size());
    if (alignment == QLatin1String("R"))
        return QString(free, QLatin1Char(' ')) + trimmed;
    if (alignment == QLatin1String("C")) {
        const int before = int(RoundEven(free / 2.0));
        return QString(before, QLatin1Char(' ')) + trimmed + QString(free - before, QLatin1Char(' '));
    }
    return trimmed + QString(free, QLatin1Char(' '));
}

// The value in the numeric form of a width written with a point: as many decimals as the first
// digit after the point says. A value that is no number keeps its text.
QString Numeric(const QString& value, double width)
{
    const int decimals = int(RoundEven((width - std::floor(width)) * 10));
    const std::optional<double> number = JetFormat::ParseNumber(clsString::TrimBlanks(value));
    if (!number || value.contains(kCommaStandIn))
        return value;
    return clsString::FormatFixed(*number, decimals);
}

QString CharacterRun(const QString& code, const QString& count)
{
    const double c = RoundEven(JetFormat::Val(code));
    const double n = RoundEven(JetFormat::Val(count));
    // A code of 0 is no character: the value 0 in a width of the count.
    if (c == 0)
        return Fill(QStringLiteral("0"), Width(n), QString());
    if (c < 1 || c > 255)
        Refuse(QStringLiteral("character code ") + code);
    return QString(Width(n), clsPrintFile::Decode(QByteArray(1, char(quint8(c)))).at(0));
}

QString Format(const QString& tagName, const QString& occurrence)
{
    const QStringList parts = occurrence.split(QLatin1Char(','));
    if (parts.size() == 2 && tagName == kCharValue)
        return CharacterRun(parts[0], parts[1]);
    if (parts.size() < 2 || parts.size() > 3)
        return occurrence;
    const QString& w = parts[1];
    const bool numeric = w.contains(QLatin1Char('.'));
    if (parts.size() == 2) {
        if (numeric)
            return Fill(Numeric(parts[0], JetFormat::Val(w)), Width(std::floor(JetFormat::Val(w))), QString());
        if (JetFormat::ParseNumber(w))
            return Fill(parts[0], Width(RoundEven(*JetFormat::ParseNumber(w))), QString());
        return parts[0];
    }
    const QString alignment = parts[2].toUpper();
    const double width = JetFormat::Val(w);
    if (numeric)
        return Fill(Numeric(parts[0], width), Width(std::floor(width)), alignment);
    return Fill(parts[0], Width(RoundEven(width)), alignment);
}

QString Bytes(const QByteArray& bytes)
{
    return clsPrintFile::Decode(bytes);
}

QString Byte(double value)
{
    if (value < 0 || value > 255)
        Refuse(QStringLiteral("printer code ") + QString::number(value));
    return Bytes(QByteArray(1, char(quint8(value))));
}

// Every numbered printer tag of the name: the one character after the name separates, the
// number up to ">" is the parameter.
QString NumberedTags(QString text, const QString& name, const QString& prefix, bool inch)
{
    qsizetype at = text.indexOf(name);
    while (at >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), at);
        const qsizetype from = at + name.size() + 1;
        if (close < 0 || close < from)
            Refuse(QStringLiteral("printer tag ") + name);
        const double n = RoundEven(JetFormat::Val(QStringView(text).mid(from, close - from)));
        const QString tag = text.mid(at, close - at + 1);
        const QString code = prefix + (inch ? Bytes(QByteArray(1, '\0')) : QString()) + Byte(n);
        // Every occurrence of the same tag, from here on, in one pass.
        text = text.left(at) + text.mid(at).replace(tag, code);
        at = text.indexOf(name, at);
    }
    return text;
}

QString Plain(QString text, std::initializer_list<std::pair<const char*, QByteArray>> tags)
{
    for (const auto& [tag, code] : tags)
        if (text.contains(QLatin1String(tag)))
            text.replace(QLatin1String(tag), Bytes(code));
    return text;
}

} // namespace

clsDocTemplate::clsDocTemplate(QString objectName) : m_objectName(std::move(objectName)) {}

void clsDocTemplate::SubstituteIn(const QString& tagName, QString& text, const QString& value)
{
    qsizetype at = text.indexOf(tagName);
    if (at < 0)
        return;
    QString shown = clsString::TrimBlanks(value);
    shown.replace(QLatin1Char(','), kCommaStandIn);
    while (at >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), at);
        // An occurrence nothing closes stays as written; the scan for the name ends there.
        if (close < 0)
            break;
        // The value takes the name's place; what follows the name up to ">" stays after it.
        const QStringView rest = QStringView(text).mid(at + tagName.size(), close - at - tagName.size());
        QString replacement = rest.isEmpty() ? shown : Format(tagName, shown + rest.toString());
        replacement.replace(kCommaStandIn, QLatin1Char(','));
        // Identical tags further on come round again and are filled alike.
        text.replace(at, close - at + 1, replacement);
        at = text.indexOf(tagName, at + replacement.size());
    }
}

QString clsDocTemplate::Substitute(const QString& tagName, const QString& text, const QString& value)
{
    QString result = text;
    SubstituteIn(tagName, result, value);
    return result;
}

QString clsDocTemplate::FindTagValue(const QString& tagName, const QString& text, const QString& value) const
{
    try {
        return Substitute(tagName, text, value);
    } catch (...) {
        DataManager().Error().ErrorHandler(m_objectName, QStringLiteral("FindTagValue"));
    }
    return QString();
}

QString clsDocTemplate::PrinterCodes(const QString& source, const EntryData& entry)
{
    const clsConstants& c = DataManager().Constants();
    QString text = Plain(source, {{"<PRINTER_INIT>", c.P_NEW_PAGE_STRING()},
                                  {"<CPI_10_ON>", c.P_CPI10_ON()},
                                  {"<CPI_12_ON>", c.P_CPI12_ON()},
                                  {"<CPI_12_OFF>", c.P_CPI12_OFF()},
                                  {"<BOLD_ON>", c.P_FONT_BOLD_ON()},
                                  {"<BOLD_OFF>", c.P_FONT_BOLD_OFF()},
                                  {"<BOLD_DARK_ON>", c.P_FONT_BOLD1_ON()},
                                  {"<BOLD_DARK_OFF>", c.P_FONT_BOLD1_OFF()},
                                  {"<UNDERLINE_ON>", c.P_FONT_UNDERLINE_ON()},
                                  {"<UNDERLINE_OFF>", c.P_FONT_UNDERLINE_OFF()},
                                  {"<CONDENSED_ON>", c.P_CONDENSE_ON()},
                                  {"<CONDENSED_OFF>", c.P_CONDENSE_OFF()},
                                  {"<DRAW_WIDE_ON>", c.P_DRAW_WIDE_ON()},
                                  {"<DRAW_WIDE_OFF>", c.P_DRAW_WIDE_OFF()},
                                  {"<FORM_FEED>", c.P_FORM_FEED()},
                                  {"<LINE_FEED>", c.P_LINE_FEED()}});
    const QString esc = Bytes(QByteArray(1, 27));
    text = NumberedTags(text, QStringLiteral("<PAGE_LEN_INCH"), esc + QLatin1Char('C'), true);
    text = NumberedTags(text, QStringLiteral("<PAGE_LEN_LINE"), esc + QLatin1Char('C'), false);
    text = NumberedTags(text, QStringLiteral("<PAGE_FEED_INCH"), esc + QLatin1Char('J'), false);
    text = NumberedTags(text, QStringLiteral("<PAGE_BACK_INCH"), esc + QLatin1Char('j'), false);
    text = Plain(text, {{"<LINE_SPACE_1/8>", c.P_LINE_SPACE_1_8()},
                        {"<LINE_SPACE_7/72>", c.P_LINE_SPACE_7_72()},
                        {"<LINE_SPACE_1/6>", c.P_LINE_SPACE_1_6()},
                        {"<SUPER_SCRIPT_ON>", c.P_FONT_SUPER_SCRIPT_ON()},
                        {"<SUPER_SCRIPT_OFF>", c.P_FONT_SUPER_SCRIPT_OFF()},
                        {"<SUB_SCRIPT_ON>", c.P_FONT_SUB_SCRIPT_ON()},
                        {"<SUB_SCRIPT_OFF>", c.P_FONT_SUB_SCRIPT_OFF()},
                        {"<ITALIC_ON>", c.P_FONT_ITALIC_ON()},
                        {"<ITALIC_OFF>", c.P_FONT_ITALIC_OFF()}});
    if (text.contains(QLatin1String("<SYSTEM_"))) {
        const QDateTime now = entry.now.isValid() ? entry.now : QDateTime::currentDateTime();
        text = Substitute(QStringLiteral("<SYSTEM_CURRENT_DATE"), text, DayFirst(now.date()));
        text = Substitute(QStringLiteral("<SYSTEM_CURRENT_TIME"), text, ClockTime(now.time()));
        text = Substitute(QStringLiteral("<SYSTEM_USER_NAME"), text, entry.createdBy);
        text = Substitute(QStringLiteral("<SYSTEM_ENTRY_DATE"), text, DayFirst(entry.creationTime.date()));
        text = Substitute(QStringLiteral("<SYSTEM_ENTRY_TIME"), text, ClockTime(entry.creationTime.time()));
    }
    // Repeated while a character tag remains (a run may itself end in one); an unclosed one
    // stays as written.
    while (text.contains(kCharValue)) {
        const QString next = Substitute(kCharValue, text, QString());
        if (next == text)
            break;
        text = next;
    }
    return Plain(text, {{"<LINE_BACK>", c.P_LINE_BACK()}});
}

QString clsDocTemplate::ReplacePrinterCode(const QString& text, const EntryData& entry) const
{
    try {
        return PrinterCodes(text, entry);
    } catch (...) {
        DataManager().Error().ErrorHandler(m_objectName, QStringLiteral("ReplacePrinterCode"));
    }
    return QString();
}

int clsDocTemplate::LineCount(const QString& text)
{
    return int(text.count(QLatin1String("\r\n"))) + 1;
}

QString clsDocTemplate::DayFirst(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString clsDocTemplate::ClockTime(const QTime& time)
{
    if (!time.isValid())
        return QString();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}
