#pragma once
#include <QString>
#include <QVariantList>

class clsSmartSQL;

// Code paths of the master tree (Master.CodeString), the one place that forms and tests them.
//
// A level is a master's code written in decimal and left-filled with "0" to six characters
// (clsConstants::MASTER_CODE_LENGTH; a longer code is written whole). A master's path is its
// parent group's path followed by its own level, a top-level group's path its own level:
// "000005000004000056" is account 56 in group 4 in the top-level group 5.
//
// The subtree of a group is every row whose path begins with the whole of the group's path,
// the group included. The tests here compare whole paths from their start, never a text
// found somewhere inside a path (which could straddle two levels), and the conditions they
// add to statements are literal ranges: a caller's text holding "%" or "_" is never a
// wildcard, and the index on CodeString serves the range.
namespace CodeString {

// The level of a code: "000017" for 17.
QString Level(qint64 code);
// The path of a master with that code under a parent of that path ("" for the top level).
QString Path(const QString& parentPath, qint64 code);
// The parent's path of a master's path: the path without the level of its code ("" for a
// top-level group). A path that does not end with that level is returned as it is.
QString ParentPath(const QString& path, qint64 code);

// Whether text can be a path: digits only, not empty.
bool IsPath(const QString& text);
// Whether a path lies in the subtree of the group of groupPath, the group itself included.
// A groupPath that is no path holds nothing.
bool Within(const QString& path, const QString& groupPath);
// The same, the group itself left out.
bool Below(const QString& path, const QString& groupPath);

// The first text after every path that begins with groupPath, so that [groupPath, RangeEnd)
// holds exactly the subtree: a letter follows every digit in the file's order (by code) and in
// a server's (a reader's order, in which ":" and other signs come before the digits).
QString RangeEnd(const QString& groupPath);

// The rows of a subtree as a condition with bound values: "<column> >= ? AND <column> < ?".
// column is the program's own name ("Master.CodeString", "M.CodeString").
struct Condition
{
    QString text;
    QVariantList values;
};
Condition WithinCondition(const QString& column, const QString& groupPath);
// The same condition added to a statement being built (values quoted by the builder).
void AddWithin(clsSmartSQL& sql, const QString& groupPath, const QString& column = QStringLiteral("CodeString"),
               const QString& table = QString());

} // namespace CodeString
