#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class dbConnection;
struct dbServerAddress;

// A whole company copied from one storage into another: from its encrypted file into a new
// company on a PostgreSQL server, or from a server into a new encrypted file. Every table of
// the source's catalog is made again in the target with its columns, key and indexes, and
// every row copied with its values in their types (dates, Yes/No, numbers and money as they
// are read), all read in one moment of the source (dbConnection::beginReadMoment), so that
// saves made meanwhile by other copies of the program are either wholly in the copy or not
// at all. Then the copy is checked against that same moment: each table's rows read back from
// the copy against a digest of the rows as they were read for the copy (a table that differs
// compared row by row, as Differences compares, to tell where), the books' figures summed on
// either; only a copy that agrees is kept. Where the source gives a connection beside its own
// that reads the same moment (a server's), the rows are read there, on a thread of their own,
// while the ones read before are written; a new file is read back on several connections at
// once, each reading shares of a table by its row numbers.
//
// A copy that fails anywhere, its check included, leaves no target behind (the new file
// removed, the new schema dropped) and is thrown as dvError in words; nothing is ever written
// to the source. The busy bar stands at the share of the whole copy done (its rows copied and
// checked, counted ahead in the moment read) and tells in the shop's words what is copied and
// checked and how many of them are done; the window answers at every share of a table's rows
// and inside the copy's own long statements.
class clsCompanyCopy
{
public:
    // Into a new encrypted file (opened with `key`); a file already there is refused.
    static void ToFile(dbConnection& source, const QString& file, const QByteArray& key);
    // Into a new company on a server; a schema that holds a company already is refused. The
    // copy is made as unfinished work of the company `unfinishedOf` (see
    // dbConnection::createServerCompany) and handed back still open, checked: it holds the copy
    // for its life, so that no cleaning up of another computer's takes it, until the caller
    // makes it a company (finishServerCompany) or drops it.
    static std::shared_ptr<dbConnection> ToServer(dbConnection& source, const dbServerAddress& server,
                                                  const QString& unfinishedOf);

    // What differs between a company and its copy, read as the program reads them: a table or
    // column the copy lacks or holds of another type, a table whose rows are not the same rows
    // (each value compared in its column's type), and the figures of the books: each
    // account's ledger and opening balances and each item's stock, quantity and value, at
    // every centre, as the program's statements sum them on either storage (to the paisa).
    // Empty when they agree; otherwise the first differences, in words.
    static QString Differences(dbConnection& company, dbConnection& copy);
};
