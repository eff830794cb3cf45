#pragma once
#include <QString>

// What the tables of a company hold, in the words of the shop that keeps them: the busy texts
// and messages that tell of a table's rows name them so, never by the table's name.
namespace modTableWords
{
// The rows of the table in a sentence, plural: "vouchers", "voucher lines", "masters";
// "other records" for a table the company's books do not name.
QString RowsOf(const QString& table);
} // namespace modTableWords
