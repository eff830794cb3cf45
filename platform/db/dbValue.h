#pragma once
#include <QDateTime>
#include <QStringView>
#include <QString>
#include <QVariant>
#include <optional>

struct sqlite3_stmt;

// Conversions between QVariant and stored database values, and the stored forms of Date
// and Yes/No columns.
class dbValue
{
public:
    // The stored form of a date: 'YYYY-MM-DD HH:MM:SS'.
    static QString dateText(const QDateTime& value);
    static QString dateText(const QDate& value);
    // The one form a date is shown in on screen (fields, grids, lists, labels): day first,
    // padded, "dd-MM-yyyy"; "" for no date. A time other than midnight follows as "hh:mm:ss".
    static QString shownText(const QDate& value);
    static QString shownText(const QDateTime& value);
    // Reads the forms written into Date columns: the stored form (also without its time or
    // with a 'T'), day-first text ("dd/mm/yyyy", "dd-mm-yyyy", with "hh:mm[:ss]" and
    // optional AM/PM) and a Jet date number (days since 30 Dec 1899). A day that does not
    // exist (31/04) gives nothing.
    static std::optional<QDateTime> parseDate(const QString& text);
    static QDateTime fromOleDate(double days);
    // The stored form of a value bound for a Date column; nothing when it is no date.
    static std::optional<QString> normaliseDate(const QVariant& value);
    // -1 or 0 for a value bound for a Yes/No column; nothing when it is no truth value.
    static std::optional<int> normaliseYesNo(const QVariant& value);

    // The stored form of a value written to a Date or Yes/No column, taken as SQLite holds it
    // once the column's numeric affinity has turned number-like text into a number; nothing
    // when it is no date or no truth value. Normalising when a value is bound or computed
    // gives the same stored values as writing the value and normalising what was stored.
    static std::optional<QString> storedDate(const QVariant& value);
    static std::optional<int> storedYesNo(const QVariant& value);
    // The value a QVariant is bound as: qint64, double, QString, QByteArray or invalid (null).
    static QVariant boundForm(const QVariant& value);
    // Whether text is a number as SQLite's numeric affinity reads it (spaces around it allowed).
    static bool isSqliteNumber(QStringView text, double* value = nullptr);
    // Reads the stored form 'YYYY-MM-DD HH:MM:SS' straight from its bytes, with no time-zone
    // work; false when the text is not in that form or names no real day and time.
    static bool parseStored(const char* text, qsizetype length, QDate* date, QTime* time = nullptr);

    // Names the system's time zone once for the whole run when TZ is not set (the program
    // calls it first thing): without it glibc looks at /etc/localtime again for every
    // local date-time it builds.
    static void settleTimeZone();

    // Binds a QVariant to a statement parameter (1-based); returns SQLite's result code.
    // Dates become the stored form, bool -1/0, an invalid or null QVariant NULL.
    static int bind(sqlite3_stmt* stmt, int index, const QVariant& value);
    // The value of a column of the current row as its storage class gives it.
    static QVariant column(sqlite3_stmt* stmt, int index);
};
