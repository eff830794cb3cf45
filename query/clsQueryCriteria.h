#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The conditions of one query statement, each with its values bound as ? parameters. Columns,
// operators and the narration words come only from the program's own fixed tables: a user's
// text is always a bound value, never part of the statement. LIKE texts escape % and _ (and
// the escape character itself) with a backslash, and name the escape only when they hold one.
class clsQueryCriteria
{
public:
    // A condition of the program's own, with its values for the ? marks it holds.
    void Add(const QString& condition, const QVariantList& values = {});
    // column = value.
    void Equals(const QString& column, const QVariant& value);
    // column LIKE the text with a wildcard before and/or after it; negated: NOT LIKE.
    enum class Match { Contains, StartsWith, EndsWith };
    void Like(const QString& column, const QString& text, Match match, bool negated = false);
    // A case-blind narration test of one of the eight words ("Containing", "Not Containing",
    // "Starting With", "Not Starting With", "Ending With", "Not Ending With", "Equal To",
    // "Not Equal To") on a text column; a Null narration compares as empty text. Any other
    // word adds nothing (false).
    bool Narration(const QString& column, const QString& word, const QString& text);

    // The operator of one of the six comparison texts ("=", ">", "<", ">=", "<=", "<>");
    // empty for any other text.
    static QString Operator(const QString& comparison);
    // A LIKE pattern of a user's text: wildcards escaped; escaped tells whether any was.
    static QString LikePattern(const QString& text, Match match, bool& escaped);

    // The conditions joined by AND, each in brackets; empty when there is none.
    QString Where() const;
    const QVariantList& Values() const { return m_values; }

private:
    QStringList m_conditions;
    QVariantList m_values;
};
