#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// An ADO Filter or Find criterion ("Name = 'A'", "Qty > 5 AND (Kind = 1 OR Kind = 2)",
// "Name LIKE 'Ab*'", "Date >= #04/01/2026#", "Code = Null") compiled against a record set's
// fields and tested row by row.
class dbCriteria
{
public:
    // fieldIndex maps a field name to its index (-1 unknown). Throws dvError
    // (InvalidPropertyValue) for a criterion it cannot read or an unknown field.
    dbCriteria(const QString& criteria, const std::function<int(const QString&)>& fieldIndex);
    ~dbCriteria();
    dbCriteria(dbCriteria&&) noexcept;
    dbCriteria& operator=(dbCriteria&&) noexcept;

    bool matches(const std::function<QVariant(int)>& value) const;
    // Compares two values as a record set sorts and filters them: null first, text without
    // regard to case, numbers as numbers, dates as dates.
    static int compare(const QVariant& a, const QVariant& b);

    struct Node; // one comparison or AND/OR of two nodes

private:
    std::unique_ptr<Node> m_root;
};
