#pragma once
#include "clsCompanyIdentity.h"
#include "clsCompanyLocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The companies a PostgreSQL server's database holds, as each computer of the shop finds
// them, and one of them added to this installation's company list: a company folder of its
// own (CompNNNN) whose Server.ini names the company's place, the password sealed beside this
// installation's key. The company's users, passwords and rights are those stored in it; the
// server's user serves the connection alone. Every failure is a dvError in words; nothing is
// made on the server.
class clsServerCompanies
{
public:
    struct Company
    {
        QString schema;               // where it lives in the database
        clsCompanyIdentity identity;  // its name, code and moment of creation
        QStringList years;            // its financial years, first to last ("2026-27")
        QString listedAs;             // the folder of this data directory listing it already
        QString fault;                // why it cannot be read (the rest is then empty)
    };

    // The companies of the server's database (server: host, port, database and user; its
    // schema is not read), by name, each with the folder that lists it here when one does. A
    // database of another program, a wrong host, port, user or password, an older server are
    // refused in words.
    static std::vector<Company> List(const QString& dataDirectory, const clsServerPlace& server,
                                     const QByteArray& password);
    // What Add did: the folder of the data directory that lists the company, and, when that
    // folder was there already, what was mended in place of adding it (empty: it was added).
    struct Addition
    {
        QString folder;
        QString mended;
    };
    // Adds the company at `place` to the data directory's list, in a folder of its own. A
    // company the list holds already (the same identity, or the same place) is not added twice:
    // where its folder reaches it by the same server, database and user and the password given,
    // which signed in, differs from the one kept for them, it takes that one's place (told in
    // `mended`: the company opens with it); otherwise it is refused, naming its folder. Either
    // way nothing more is made.
    static Addition Add(const QString& dataDirectory, const clsServerPlace& place, const QByteArray& password);
    // A first sign-in to `server` (a creation, a listing, an addition, a move) that asks less of
    // TLS than a company of the data directory's list on the same database asks of it: the
    // refusal in words, before anything is sent (the password would go where that company's
    // own openings never let it); empty when there is none.
    static QString LessTlsThanListed(const QString& dataDirectory, const clsServerPlace& server);
    // The refusal of a company the list holds already.
    static QString ListedAlreadyText(const Company& company);
    // What is told when the password given took the place of the one kept for the server of a
    // company the list holds already.
    static QString PasswordMendedText(const Company& company);

private:
    static Company Read(const QString& dataDirectory, const clsServerPlace& place, const QByteArray& password);
};
