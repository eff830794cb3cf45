/*
 * Builds the conditions of one statement and keeps their values beside them. Equals, Like and
 * Narration all end in Add, which extends both lists in step, so Values() follows the order of the
 * ? marks in the text Where() returns. Nothing is run here.
 */
#include "clsQueryCriteria.h"

void clsQueryCriteria::Add(const QString& condition, const QVariantList& values)
{
    // The values must match the condition's ? marks in number and order: one too many or too few
    // shifts the values of each later condition.
    m_conditions << condition;
    m_values << values;
}

void clsQueryCriteria::Equals(const QString& column, const QVariant& value)
{
    Add(column + QStringLiteral(" = ?"), {value});
}

QString clsQueryCriteria::LikePattern(const QString& text, Match match, bool& escaped)
{
    QString pattern;
    escaped = false;
    // With Contains, 50%_a becomes %50\%\_a% and sets escaped; with StartsWith, abc becomes abc%
    // and leaves it false.
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
            pattern += QLatin1Char('\\');
            escaped = true;
        }
        pattern += c;
    }
    // Contains passes both tests and so gets a wildcard at each end.
    if (match != Match::StartsWith)
        pattern.prepend(QLatin1Char('%'));
    if (match != Match::EndsWith)
        pattern += QLatin1Char('%');
    return pattern;
}

void clsQueryCriteria::Like(const QString& column, const QString& text, Match match, bool negated)
{
    bool escaped = false;
    const QString pattern = LikePattern(text, match, escaped);
    Add(column + (negated ? QStringLiteral(" NOT LIKE ?") : QStringLiteral(" LIKE ?"))
            + (escaped ? QStringLiteral(" ESCAPE '\\'") : QString()),
        {pattern});
}

bool clsQueryCriteria::Narration(const QString& column, const QString& word, const QString& text)
{
    struct Word
    {
        const char* word;
        bool like;
        Match match;
        bool negated;
    };
    static const Word words[] = {
        {"Containing", true, Match::Contains, false},      {"Not Containing", true, Match::Contains, true},
        {"Starting With", true, Match::StartsWith, false}, {"Not Starting With", true, Match::StartsWith, true},
        {"Ending With", true, Match::EndsWith, false},     {"Not Ending With", true, Match::EndsWith, true},
        {"Equal To", false, Match::Contains, false},       {"Not Equal To", false, Match::Contains, true},
    };
    // Upper case on both sides; a missing narration is empty text, so the negated words keep it.
    const QString blind = QStringLiteral("UCase(Nz(%1, ''))").arg(column);
    // The column side is wrapped in UCase, so the text must be upper-cased too, before Like
    // escapes it.
    const QString upper = text.toUpper();
    for (const Word& w : words) {
        if (word != QLatin1String(w.word))
            continue;
        if (w.like)
            Like(blind, upper, w.match, w.negated);
        else
            Add(blind + (w.negated ? QStringLiteral(" <> ?") : QStringLiteral(" = ?")), {upper});
        return true;
    }
    return false;
}

QString clsQueryCriteria::Operator(const QString& comparison)
{
    for (const char* op : {"=", ">", "<", ">=", "<=", "<>"})
        if (comparison == QLatin1String(op))
            return QString::fromLatin1(op);
    return QString();
}

QString clsQueryCriteria::Where() const
{
    // The brackets keep an OR inside one condition from mixing with the ANDs between them.
    QStringList bracketed;
    for (const QString& c : m_conditions)
        bracketed << QLatin1Char('(') + c + QLatin1Char(')');
    return bracketed.join(QStringLiteral(" AND "));
}
