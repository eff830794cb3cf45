#pragma once
#include <QString>

// One folder of the data directory as the company list sees it: the company's name, or why
// the folder cannot be listed as a company. Reading it never creates or changes a file.
class clsCompanyFolder
{
public:
    enum State
    {
        NoCompany, // no Data.db, or a company still being built
        Company,   // a company database with its company record
        Damaged,   // the file shows damage, or is no company database
        Unreadable // the file could not be read (a key that does not match, a failure)
    };

    static clsCompanyFolder Read(const QString& folderPath);

    State state() const { return m_state; }
    // The company's name (Company).
    const QString& name() const { return m_name; }
    // Why the folder is no usable company (Damaged, Unreadable), naming its file.
    const QString& reason() const { return m_reason; }
    // The company database file of the folder.
    const QString& file() const { return m_file; }
    // Whether the folder names a company on a server that the server no longer holds (deleted
    // or moved from there by another computer): only the folder is left of it here.
    bool goneFromServer() const { return m_goneFromServer; }

private:
    State m_state = NoCompany;
    QString m_name;
    QString m_reason;
    QString m_file;
    bool m_goneFromServer = false;
};
