#pragma once
#include <QString>

class dbConnection;

// What the company's own rows must agree on, told apart from what no page check sees: a page
// the disk failed to write can be left as an older copy of itself, whole by every check of
// pages, indexes and structure when its table has no index (a form voucher's lines), yet
// holding fewer rows than the rows elsewhere that name them.
//
//  - Every bill marked covered by a form voucher (its FormRecStatus or FormIssStatus) has that
//    voucher's line for it: the line and the mark are written, and taken away, together.
//  - Every account's monthly balance (the month columns of its opening row, "OPBAL", of each
//    year) that holds an amount equals the sum of its ledger rows of that month: each posting
//    adds its amount and each removal takes it out. A month left at nil is not compared: a
//    file whose balances were never kept (written by another program) is no damaged file.
//    Accounts under Stock-in-Hand are left out: their months hold the closing stock the user
//    enters.
//
// Reads only the connection given (the whole-file check runs it on its own connection and
// thread). Empty when everything agrees; otherwise the first disagreements found, for
// Error.log.
namespace clsBookAgreement {

QString Disagreements(dbConnection& db);

} // namespace clsBookAgreement
