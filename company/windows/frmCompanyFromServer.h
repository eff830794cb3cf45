#pragma once
#include <QDialog>
#include <vector>

class QLabel;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;
class clsServerTlsFields;
struct clsServerPlace;

// Company > Add Company From Server: a company another computer of the shop keeps on a
// PostgreSQL server, added to this computer's company list. The server's host, port, what is
// asked of TLS (clsServerTlsFields), database, user and password are typed (Enter moves on;
// Enter on the password lists the companies the database holds, by name, with their years
// and the folder of this list that holds one already). Enter or Space on a company adds it: a company folder of its own, the
// password sealed beside this installation's key. Its users, passwords and rights are the
// company's own. What the server refuses is told in words; Esc on the list closes, Esc twice
// in a field too.
class frmCompanyFromServer : public QDialog
{
    Q_OBJECT
public:
    // The fields, in the order of frmCompanyNew's server fields (TLS after the port).
    enum Field { Host = 0, Port, Database, User, Password, FieldCount };
    // The list's columns.
    static constexpr int NameCol = 0, YearsCol = 1, ListedCol = 2, SchemaCol = 3;
    static constexpr const char* Title = "Add Company From Server";

    explicit frmCompanyFromServer(QWidget* parent = nullptr);
    ~frmCompanyFromServer() override;

    SmartTextBox* txtServer(int index) const { return m_fields.at(std::size_t(index)); }
    VSFlexGrid* vsfServerCompanies() const { return m_grid; }

    // Lists the companies of the typed server's database; false when the server refused.
    bool ListCompanies();
    // Adds the company of the list's row to this computer's list; true when it was added.
    bool AddCompany(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The typed server as a place (its schema empty); false, told, when the port is none.
    bool TypedServer(clsServerPlace& place);

    bool m_shown = false;
    std::vector<SmartTextBox*> m_fields;
    clsServerTlsFields* m_tls = nullptr;
    VSFlexGrid* m_grid = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
};
