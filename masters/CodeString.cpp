#include "CodeString.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsSmartSQL.h"

namespace {

int levelLength()
{
    return HasDataManager() ? DataManager().Constants().MASTER_CODE_LENGTH() : 6;
}

} // namespace

namespace CodeString {

QString Level(qint64 code)
{
    return QString::number(code).rightJustified(levelLength(), QLatin1Char('0'));
}

QString Path(const QString& parentPath, qint64 code)
{
    return parentPath + Level(code);
}

QString ParentPath(const QString& path, qint64 code)
{
    const QString level = Level(code);
    return path.endsWith(level) ? path.left(path.size() - level.size()) : path;
}

bool IsPath(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool Within(const QString& path, const QString& groupPath)
{
    return IsPath(groupPath) && path.startsWith(groupPath);
}

bool Below(const QString& path, const QString& groupPath)
{
    return Within(path, groupPath) && path.size() > groupPath.size();
}

QString RangeEnd(const QString& groupPath)
{
    return groupPath + QLatin1Char('A');
}

Condition WithinCondition(const QString& column, const QString& groupPath)
{
    return {QStringLiteral("%1 >= ? AND %1 < ?").arg(column), {groupPath, RangeEnd(groupPath)}};
}

void AddWithin(clsSmartSQL& sql, const QString& groupPath, const QString& column, const QString& table)
{
    sql.AddWhereClauseSimple(column, groupPath, table, clsSmartSQL::OpGreaterEqual);
    sql.AddWhereClauseSimple(column, RangeEnd(groupPath), table, clsSmartSQL::OpLess);
}

} // namespace CodeString
