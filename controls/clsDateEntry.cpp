#include "clsDateEntry.h"
#include "db/dbValue.h"

#include "clsEntrySettings.h"
#include "modEntryFunction.h"

#include <QStringList>

namespace {

const QString OrderDMY = QStringLiteral("DD/MM/YYYY");
const QString OrderMDY = QStringLiteral("MM/DD/YYYY");
const QString OrderYMD = QStringLiteral("YYYY/MM/DD");

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-');
}

constexpr qint64 TooLarge = -1;
// A part typed as zeros ("0", "00", "0000"): no day, month or year, never one left out.
constexpr qint64 TypedZero = -2;

// The whole number formed by the leading digits; 0 when none (the part is left out).
qint64 PartValue(const QString& part)
{
    int i = 0;
    while (i < part.size() && part.at(i).isDigit() && part.at(i).unicode() < 128)
        ++i;
    if (i == 0)
        return 0;
    const QString digits = part.left(i);
    if (digits.count(QLatin1Char('0')) == digits.size())
        return TypedZero;
    QString trimmed = digits;
    while (trimmed.size() > 1 && trimmed.startsWith(QLatin1Char('0')))
        trimmed.remove(0, 1);
    if (trimmed.size() > 10)
        return -1;
    const qint64 v = trimmed.toLongLong();
    return v > 2147483647 ? TooLarge : v;
}

// Up to three parts; after the second separator the rest of the text is the third part.
QList<qint64> SplitParts(const QString& text)
{
    QList<qint64> parts;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        if (parts.size() == 2) {
            current = text.mid(i);
            break;
        }
        if (IsSeparator(text.at(i))) {
            parts.append(PartValue(current));
            current.clear();
        } else {
            current.append(text.at(i));
        }
    }
    parts.append(PartValue(current));
    while (parts.size() < 3)
        parts.append(0);
    return parts;
}

QString Two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString Four(int v)
{
    return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0'));
}

} // namespace

QString clsDateEntry::Order()
{
    clsEntrySettings& s = clsEntrySettings::Current();
    if (s.DateFormat().isEmpty())
        s.setDateFormat(OrderDMY);
    return s.DateFormat().toUpper();
}

int clsDateEntry::ExpandYear(int year)
{
    if (year >= 1 && year <= 29)
        return 2000 + year;
    if (year >= 30 && year <= 99)
        return 1900 + year;
    return year;
}

QDate clsDateEntry::Remembered()
{
    return QDate(ExpandYear(modEntryFunction::EntryYear), modEntryFunction::EntryMonth,
                 modEntryFunction::EntryDay);
}

namespace {

// The day, month and year a text gives, each part left out taken from the remembered date;
// false when a part is too large for a number.
struct TypedDate
{
    qint64 day = 0;
    qint64 month = 0;
    qint64 year = 0;
    bool tooLarge = false;
};

TypedDate Complete(const QList<qint64>& parts, const QString& order, bool monthField)
{
    TypedDate t{modEntryFunction::EntryDay, modEntryFunction::EntryMonth, modEntryFunction::EntryYear};
    auto take = [&t](qint64& target, qint64 part) {
        if (part == TooLarge)
            t.tooLarge = true;
        else if (part == TypedZero)
            target = 0;
        else if (part != 0)
            target = part;
    };
    if (monthField) {
        t.day = 1;
        if (order == OrderDMY || order == OrderMDY) {
            take(t.month, parts[0]);
            take(t.year, parts[1]);
        } else if (order == OrderYMD) {
            take(t.year, parts[0]);
            take(t.month, parts[1]);
        }
    } else if (order == OrderDMY) {
        take(t.day, parts[0]);
        take(t.month, parts[1]);
        take(t.year, parts[2]);
    } else if (order == OrderMDY) {
        take(t.month, parts[0]);
        take(t.day, parts[1]);
        take(t.year, parts[2]);
    } else if (order == OrderYMD) {
        take(t.year, parts[0]);
        take(t.month, parts[1]);
        take(t.day, parts[2]);
    }
    return t;
}

QString MonthName(int month)
{
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return QString::fromLatin1(names[month - 1]);
}

} // namespace

QString clsDateEntry::Refusal(const QString& text, bool monthField)
{
    QString checked = text;
    const int rememberedDay = modEntryFunction::EntryDay;
    const int rememberedMonth = modEntryFunction::EntryMonth;
    const int rememberedYear = modEntryFunction::EntryYear;
    const bool valid = Validate(checked, monthField);
    modEntryFunction::EntryDay = rememberedDay;
    modEntryFunction::EntryMonth = rememberedMonth;
    modEntryFunction::EntryYear = rememberedYear;
    if (valid)
        return {};
    const QString order = Order();
    const TypedDate t = Complete(SplitParts(text), order, monthField);
    const QString form = QStringLiteral("Type Day, Month And Year (31-03-2027).");
    if (text.trimmed().isEmpty())
        return form;
    const bool shown = t.day >= 0 && t.day <= 99 && t.month >= 0 && t.month <= 99 && t.year >= 0 && t.year <= 9999;
    if (t.tooLarge || !shown)
        return QStringLiteral("\"%1\" Is No Date: ").arg(text.trimmed()) + form;
    const int y = ExpandYear(int(t.year));
    const QString sep = clsEntrySettings::Current().DateSeperator().isEmpty()
                            ? QStringLiteral("-")
                            : clsEntrySettings::Current().DateSeperator();
    const QString dd = Two(int(t.day)), mm = Two(int(t.month)), yyyy = Four(y);
    QString date;
    if (order == OrderYMD)
        date = monthField ? yyyy + sep + mm : yyyy + sep + mm + sep + dd;
    else if (order == OrderMDY)
        date = monthField ? mm + sep + yyyy : mm + sep + dd + sep + yyyy;
    else
        date = monthField ? mm + sep + yyyy : dd + sep + mm + sep + yyyy;
    const QString lead = date + QStringLiteral(" Is No Date: ");
    if (t.month < 1 || t.month > 12)
        return lead + QStringLiteral("A Year Has Months 01 To 12");
    if (t.year == 0)
        return lead + QStringLiteral("A Year Is From 1 To 9999");
    const int days = QDate(y, int(t.month), 1).daysInMonth();
    // February's days depend on the year; the other months' never do.
    const QString month = t.month == 2 ? MonthName(2) + QLatin1Char(' ') + QString::number(y) : MonthName(int(t.month));
    if (t.day < 1)
        return lead + QStringLiteral("%1 Has Days 01 To %2").arg(month).arg(days);
    if (t.day > days)
        return lead + QStringLiteral("%1 Has %2 Days").arg(month).arg(days);
    return lead + form;
}

bool clsDateEntry::Validate(QString& text, bool monthField)
{
    const QList<qint64> parts = SplitParts(text);
    const QString order = Order();
    const int oldDay = modEntryFunction::EntryDay;
    const int oldMonth = modEntryFunction::EntryMonth;
    const int oldYear = modEntryFunction::EntryYear;
    // A part too large, or typed as zeros, makes the date invalid.
    bool overflow = false;
    auto take = [&overflow](int& target, qint64 part) {
        if (part < 0)
            overflow = true;
        else if (part != 0)
            target = static_cast<int>(part);
    };
    int& d = modEntryFunction::EntryDay;
    int& m = modEntryFunction::EntryMonth;
    int& y = modEntryFunction::EntryYear;
    if (monthField) {
        d = 1;
        if (order == OrderDMY || order == OrderMDY) {
            take(m, parts[0]);
            take(y, parts[1]);
        } else if (order == OrderYMD) {
            take(y, parts[0]);
            take(m, parts[1]);
        }
    } else if (order == OrderDMY) {
        take(d, parts[0]);
        take(m, parts[1]);
        take(y, parts[2]);
    } else if (order == OrderMDY) {
        take(m, parts[0]);
        take(d, parts[1]);
        take(y, parts[2]);
    } else if (order == OrderYMD) {
        take(y, parts[0]);
        take(m, parts[1]);
        take(d, parts[2]);
    }
    const bool invalid = overflow || m > 12 || m < 1 || d > 31 || y > 9999 || d == 0 || m == 0 || y <= 0 ||
                         d < 0 || !Remembered().isValid();
    if (invalid) {
        d = oldDay;
        m = oldMonth;
        y = oldYear;
        return false;
    }
    const QString shown = Show(Remembered(), monthField);
    if (!shown.isEmpty())
        text = shown;
    return true;
}

QString clsDateEntry::Show(const QDate& date, bool monthField)
{
    modEntryFunction::EntryDay = date.day();
    modEntryFunction::EntryMonth = date.month();
    modEntryFunction::EntryYear = date.year();
    clsEntrySettings& s = clsEntrySettings::Current();
    if (s.DateSeperator().isEmpty())
        s.setDateSeperator(QStringLiteral("-"));
    const QString sep = s.DateSeperator();
    const QString order = Order();
    // The program's own form, the one every window shows; a company that set another order or
    // separator gets its own in its date fields.
    if (order == OrderDMY && sep == QLatin1String("-"))
        return monthField ? Two(date.month()) + sep + Four(date.year()) : dbValue::shownText(date);
    const QString dd = Two(date.day());
    const QString mm = Two(date.month());
    const QString yyyy = Four(date.year());
    if (order == OrderDMY)
        return monthField ? mm + sep + yyyy : dd + sep + mm + sep + yyyy;
    if (order == OrderMDY)
        return monthField ? mm + sep + yyyy : mm + sep + dd + sep + yyyy;
    if (order == OrderYMD)
        return monthField ? yyyy + sep + mm : yyyy + sep + mm + sep + dd;
    return {};
}

QDate clsDateEntry::Read(const QString& text, bool monthField)
{
    QStringList parts;
    QString current;
    for (QChar c : text.trimmed()) {
        if (IsSeparator(c)) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    parts.append(current);
    if (parts.size() != (monthField ? 2 : 3))
        return {};
    QList<int> v;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || p.isEmpty() || p.size() > 4)
            return {};
        v.append(n);
    }
    const QString order = Order();
    int d = 1, m = 0, y = 0;
    if (monthField) {
        if (order == OrderYMD) {
            y = v[0];
            m = v[1];
        } else {
            m = v[0];
            y = v[1];
        }
    } else if (order == OrderMDY) {
        m = v[0];
        d = v[1];
        y = v[2];
    } else if (order == OrderYMD) {
        y = v[0];
        m = v[1];
        d = v[2];
    } else {
        d = v[0];
        m = v[1];
        y = v[2];
    }
    if (y <= 0)
        return {};
    return QDate(ExpandYear(y), m, d);
}
