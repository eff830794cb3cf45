#pragma once
#include <QString>
#include <QVariantList>

// What every reader takes alike from a stock line (a Trans2 row of the stock record types) and
// its voucher: the opening-stock, excess and shortage vouchers are posted, as their window keeps
// them, with the centre as the party and none of their own, so a centre is read only here.
namespace modStockLine {

// The one rule of what moves stock: the stock rows alone (RecType 2). A bill made against an
// approval keeps its lines as approval adjustments (RecType 5), which settle the approval but
// move nothing: the approval issue or receipt moved the goods once already.
constexpr int MovingRecType = 2;

// The condition keeping the lines of the table (or alias) to those that move stock.
QString Moves(const QString& table = QStringLiteral("Trans2"));

// What the company owns is another matter than what it holds. Goods issued on approval stay
// the company's until they are billed, goods received on approval stay the supplier's: an
// approval's own lines (Approval Issue 11, Approval Receipt 4) move goods but buy or sell
// nothing, while a bill made against an approval buys or sells them without moving them.
// The trade readers (analyses of sales and purchases, the product analysis, the salesman
// summary, the sales-tax detail) read the stock rows and the approval adjustments beside them,
// less the approvals' own lines; the readers of stock in hand read Moves alone.
constexpr int ApprovalIssue = 11;
constexpr int ApprovalReceipt = 4;
// The record type of a line billed against an approval.
constexpr int BilledRecType = 5;

// The condition keeping the lines of the table (or alias) to those that change what the
// company owns: stock rows and approval adjustments, not the lines of an approval voucher.
QString Owns(const QString& table = QStringLiteral("Trans2"));
// The same in two halves, for a reader of a year's lines that reads each line's voucher type
// (a test of the type on every line in the statement costs it more than reading it): the
// statement keeps the record types (OwnedRecTypes), the reader the voucher types (OwnsType).
QString OwnedRecTypes(const QString& table = QStringLiteral("Trans2"));
constexpr bool OwnsType(qint64 vchType)
{
    return vchType != ApprovalReceipt && vchType != ApprovalIssue;
}

// The same kept to the sales and sales returns (9, 3), or to the purchases and purchase
// returns (2, 10). With typeOutOfIndex the type is kept out of the index choice (SQLite's
// unary "+"), for a statement that reaches the lines through one item's or party's index.
QString Sales(const QString& table = QStringLiteral("Trans2"), bool typeOutOfIndex = false);
QString Purchases(const QString& table = QStringLiteral("Trans2"), bool typeOutOfIndex = false);

// The kinds of voucher that buy and sell (the rest move stock without trading it), as lists
// for an SQL IN: sales and sales returns, purchases and purchase returns; and the opening-stock,
// excess and shortage vouchers, which bring stock into the books or take it out.
QLatin1String SaleTypes();
QLatin1String PurchaseTypes();
QLatin1String AdjustmentTypes();

// The centre that holds the stock no line places: the one every new company has ("Main
// Godown"). A company keeps one store until it switches several centres on, and its lines
// written before name none; they are that centre's, as the upgrade puts an opening line
// without a centre there.
constexpr qint32 HomeCentre = 351;

// The material centre of the stock lines of the table (or alias) as an SQL expression: the
// line's own (MasterCode2). The opening-stock, excess and shortage vouchers name their centre
// as the voucher's party instead (CM1), their lines carrying none of their own. A line that
// names none is the home centre's.
QString Centre(const QString& table = QStringLiteral("Trans2"));
// The same for the year's opening lines by shade and size (Trans22, CM4).
QString OpeningCentre(const QString& table = QStringLiteral("Trans22"));

// An item's opening quantity of a year kept to a shade, a size (0: any) and the centres under a
// code path (empty: any), as an SQL expression for the item named by `item`: its opening lines
// (Trans22) that match, and the part of its opening that no line places (its opening row less
// its lines, when that is more than 0), which is held at the home centre without a shade or
// size. With no filter it is
// the item's opening row. `params` are bound in order with the expression.
struct Opening
{
    QString sql;
    QVariantList params;
};
Opening OpeningWithin(const QString& item, const QString& year, qint64 shade, qint64 size,
                      const QString& centrePath);
// The same held at one centre, by its code.
Opening OpeningAt(const QString& item, const QString& year, qint64 centre);

// The material centre of the vouchers of the table (or alias) of voucher headers (Trans1): the
// voucher's own, or for the opening-stock, excess and shortage vouchers their party.
QString VoucherCentre(const QString& table = QStringLiteral("Trans1"));

// A condition keeping a centre column (or expression) to the centres under a code path, binding
// the path and its range end in that order.
QString Within(const QString& centre);

// The same restricted to the centres under a code path (a centre or a centre group), for a
// statement binding the path and its range end (CodeString::RangeEnd) in that order.
QString CentreWithin(const QString& table = QStringLiteral("Trans2"));

// The stock transfer (its voucher type), which moves goods from one centre to another: its line
// into the receiving centre names the issuing one as its party (CM1), and the issuing centre's
// line (numbered from 1001) takes them out there.
constexpr int StockTransfer = 5;
// The lines that bring goods into the centres under a code path from outside them: every line
// there but a stock transfer's from a centre among them, which moves goods they hold already.
// Binds the path and its range end twice, in that order.
QString BroughtWithin(const QString& table = QStringLiteral("Trans2"));

} // namespace modStockLine
