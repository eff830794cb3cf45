#pragma once
#include <QByteArray>
#include <QString>

class dbConnection;

// What makes a company that company, whatever it is named: the code of the folder it was made
// in ("Comp0001") and the moment it was made, kept in its database (two ENTRY_CONFIG rows of
// the kind "Company") and so in every copy of it. Two companies may share a name, or one be
// named so but for letter case; a backup of one is never taken for the other's by its name.
// Files made before the rows existed have none until they are opened for work once.
class clsCompanyIdentity
{
public:
    QString code;
    QString created; // "yyyy-MM-dd HH:mm:ss.zzz"
    QString name;    // the name its company record holds

    bool Known() const { return !code.isEmpty() && !created.isEmpty(); }
    // Read from a company database (any connection, a reading one included); a file without
    // the rows gives an identity that is not known, with the name alone.
    static clsCompanyIdentity Read(dbConnection& db);
    // The same from a database file, opened for reading with `key` (a dvError when it does not
    // open or names no company).
    static clsCompanyIdentity ReadFile(const QString& file, const QByteArray& key);
    // Gives a company database its identity (in its own transaction): made in the folder `code`
    // now.
    static void Write(dbConnection& db, const QString& code);
    // The same for a copy: the identity `of` another file.
    static void Write(dbConnection& db, const clsCompanyIdentity& of);
    // Whether two identities are surely one company: both known, by code and moment. A copy made
    // before identities were kept is no company's for sure, whatever its name: a namesake's old
    // copy bears the same.
    static bool Same(const clsCompanyIdentity& a, const clsCompanyIdentity& b);
    // "Shree Traders" (Comp0001, made 31-12-2026 17:45:03), as the questions name a company.
    QString Described() const;
};
