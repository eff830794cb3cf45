#pragma once
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// Reading cell texts as numbers and dates, and writing values in a column's format
// ("#,##0.00", "0.000", "dd/mm/yyyy", "Currency", ...).
class VSFlexFormat
{
public:
    // A cell text as a number: digits with an optional sign, decimal point and thousands commas.
    static double toNumber(const QString& text, bool* ok = nullptr);
    // A cell text as a date: day first ("dd/mm/yyyy", "dd-mm-yyyy") or ISO ("yyyy-mm-dd hh:mm:ss").
    static QDateTime toDate(const QString& text, bool* ok = nullptr);
    static bool isTrue(const QString& text);
    static QString apply(const QString& text, const QString& format, int dataType);
    static QString formatNumber(double value, const QString& format);
    static QString formatDate(const QDateTime& value, const QString& format);
    static bool isDateFormat(const QString& format);
    // A double as the grid writes it: up to 15 significant digits.
    static QString numberText(double value);
    // A stored date 'YYYY-MM-DD HH:MM:SS' as the grid writes a date: dbValue::shownText's
    // "dd-mm-yyyy", with " hh:mm:ss" when the time is not midnight (built in place: a grid
    // fill calls it once a cell).
    static QString storedDateText(QByteArrayView stored);
};
