#pragma once
#include <QDate>
#include <QList>

class dbConnection;

// The working year's balances carried into the next year leave the next year's openings behind
// whenever a voucher or an opening of the working year changes. Whatever writes, removes,
// renumbers or re-points vouchers, or writes an opening, notes here what it changed, inside its
// transaction; once that transaction
// is committed, and when the working year's balances were carried, the main window is told
// (IMainWindow::CarriedYearChanged), once for the transaction however many changes it noted.
// A transaction rolled back tells nothing.
namespace modCarriedYear {

// Vouchers of these dates were written or changed.
void NoteDates(dbConnection& db, const QList<QDate>& dates);
// The stored vouchers of these codes (their headers' and rows' dates), read before they change.
void NoteVouchers(dbConnection& db, const QList<qint32>& codes);
// Vouchers of the working year as a whole (a merge of two masters re-points them all).
void NoteYear(dbConnection& db);
// The working year's openings changed: an account's or an item's opening balance, an item's
// opening value or its opening stock by shade and size. The next year's openings are the year's
// closings, which start from them.
void NoteOpenings(dbConnection& db);

// Whether the working year's balances were carried into the next year: the next year exists
// and holds an opening that is not 0 (a carry forward without balances leaves empty rows).
bool Carried(dbConnection& db);

} // namespace modCarriedYear
