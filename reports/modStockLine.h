#pragma once
#include <QString>

// What the stock reports read alike from a stock line (a Trans2 row of the stock record types).
namespace modStockLine {

// The material centre of the stock lines of the table (or alias) as an SQL expression: the
// line's own (MasterCode2). The opening-stock, excess and shortage vouchers name their centre
// as the voucher's party instead (CM1), their lines carrying none of their own.
QString Centre(const QString& table = QStringLiteral("Trans2"));

// The same restricted to the centres under a code path (a centre or a centre group), for a
// statement binding the path and its range end (CodeString::RangeEnd) in that order.
QString CentreWithin(const QString& table = QStringLiteral("Trans2"));

} // namespace modStockLine
