/*
 * Asks for a PostgreSQL server, lists the companies found in its database and puts a chosen one
 * into this computer's company list. Enter on the password runs ListCompanies, which fills the
 * grid; Enter or Space on a grid row runs AddCompany. Both first go through TypedServer, which
 * turns the fields into a checked clsServerPlace or tells the user what is wrong. The link between
 * the two steps is the grid's hidden schema column: a row without a schema is no company and
 * cannot be added. The password is not put into the place but handed separately to each server
 * call.
 */
#include "frmCompanyFromServer.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsServerCompanies.h"
#include "clsServerTlsFields.h"
#include "dvError.h"
#include "frmCompanyNew.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "ui/VSFlexGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Stop is the default icon because most callers report a refusal; the empty list and a finished
// addition pass the information icon themselves.
void Tell(const QString& text, int icon = clsInformation::IconStop)
{
    modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

frmCompanyFromServer::frmCompanyFromServer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanyFromServer"));
    setWindowTitle(QString::fromLatin1(Title));
    setStyleSheet(QStringLiteral("frmCompanyFromServer { background: rgb(236, 233, 216); }"));
    if (parent)
        setWindowIcon(parent->windowIcon());
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    QFont labelFont(QStringLiteral("Trebuchet MS"), 10);
    labelFont.setBold(true);
    const QFont fieldFont(QStringLiteral("Courier New"), 10);
    // What is asked of TLS comes after the port, before anything that is sent.
    int row = 0;
    // Fields are appended in index order, so m_fields can be indexed by Host, Port, Database and
    // the others. The layout row is counted apart from i: from Database on it runs ahead of i by
    // clsServerTlsFields::Rows.
    for (int i = 0; i < FieldCount; ++i) {
        if (i == Database) {
            m_tls = new clsServerTlsFields(this, grid, row, labelFont, fieldFont);
            m_tls->setVisible(true);
            row += clsServerTlsFields::Rows;
        }
        auto* label = new QLabel(frmCompanyNew::ServerFieldCaption(i), this);
        label->setObjectName(QStringLiteral("lblServer_%1").arg(i));
        label->setFont(labelFont);
        auto* field = new SmartTextBox(this);
        field->setObjectName(QStringLiteral("txtServer_%1").arg(i));
        field->setTag(QStringLiteral("P"));
        field->setMaxLength(frmCompanyNew::ServerFieldLength(i));
        field->setFont(fieldFont);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
        m_fields.push_back(field);
    }
    // 5432 is PostgreSQL's standard port; the user can type over it.
    m_fields[Port]->setText(QStringLiteral("5432"));
    m_fields[Port]->setMaximumWidth(120);
    m_fields[Password]->setEchoMode(QLineEdit::Password);
    // Enter on the password asks the server for its companies.
    connect(m_fields[Password], &SmartTextBox::KeyDown, this, [this](int& keyCode, int) {
        // The text box reports Enter as 13, while the grid's handler below compares with Qt's key
        // constants; the two sets of codes are not interchangeable.
        if (keyCode == 13) {
            keyCode = 0;
            ListCompanies();
        }
    });
    // The field grid was made without a parent; adding it here gives it to the outer layout, which
    // then owns it.
    outer->addLayout(grid);
    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfServerCompanies"));
    m_grid->setCols(4);
    // One heading row and one blank row: until a listing succeeds, row 1 has no schema and Enter
    // on it adds nothing.
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, NameCol, QStringLiteral("Company Name"));
    m_grid->setTextMatrix(0, YearsCol, QStringLiteral("Years"));
    m_grid->setTextMatrix(0, ListedCol, QStringLiteral("Listed Here As"));
    m_grid->setColWidth(NameCol, 3800);
    m_grid->setColWidth(YearsCol, 1900);
    m_grid->setColWidth(ListedCol, 1700);
    // Hidden from the user but needed by AddCompany, which takes the company's schema from here
    // and not from the visible name.
    m_grid->setColHidden(SchemaCol, true);
    m_grid->setSelectionMode(1);
    connect(m_grid, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int) {
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter || keyCode == Qt::Key_Space) {
            keyCode = 0;
            AddCompany(m_grid->Row());
        } else if (keyCode == Qt::Key_Escape) {
            // One Esc on the list leaves the window, as it leaves the company list.
            keyCode = 0;
            reject();
        }
    });
    outer->addWidget(m_grid, 1);
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_statusBar->setFixedHeight(24);
    m_statusBar->setMessage(QStringLiteral("Enter=>Next  Enter on Password=>List Companies  Esc=>Quit "));
    outer->addWidget(m_statusBar);
    modGloble::InstallCommonKeys(this, true);
    resize(600, 420);
}

frmCompanyFromServer::~frmCompanyFromServer() = default;

void frmCompanyFromServer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; only the first showing moves the focus to the host.
    if (!m_shown) {
        m_shown = true;
        m_fields[Host]->setFocus();
    }
}

// Checks run in the order port, TLS, server, password and stop at the first fault, which is told
// and its field focused. On true the place lacks only its schema, which AddCompany sets.
bool frmCompanyFromServer::TypedServer(clsServerPlace& place)
{
    QString fault;
    const int port = clsServerPlace::ReadPort(m_fields[Port]->text(), &fault);
    // Port 0 stands for text that gives no usable port; the reason is then in fault.
    if (port == 0) {
        Tell(fault);
        m_fields[Port]->setFocus();
        return false;
    }
    // Host, database and user lose surrounding spaces, but the password is used exactly as typed,
    // since a space may belong to it.
    place = clsServerPlace{m_fields[Host]->text().trimmed(), port, m_fields[Database]->text().trimmed(),
                           m_fields[User]->text().trimmed(), QString()};
    SmartTextBox* tlsAtFault = nullptr;
    // Read also completes the place, so it comes before ServerFault. Whenever it returns a fault
    // it must set tlsAtFault, which is used here without a null check.
    if (const QString wrong = m_tls->Read(place, &tlsAtFault); !wrong.isEmpty()) {
        Tell(wrong);
        tlsAtFault->setFocus();
        return false;
    }
    if (const QString wrong = place.ServerFault(); !wrong.isEmpty()) {
        Tell(wrong);
        // Picks the field from the place itself, as the fault is only text. With a host of allowed
        // length and an empty database, the focus goes to Database; what fits neither test goes to
        // User.
        m_fields[place.host.size() > clsServerPlace::HostLength                                 ? Host
                 : place.database.isEmpty() || clsServerPlace::NameTooLong(place.database) ? Database
                                                                                            : User]
            ->setFocus();
        return false;
    }
    if (const QString wrong = clsServerPlace::PasswordFault(m_fields[Password]->text().toUtf8()); !wrong.isEmpty()) {
        Tell(wrong);
        m_fields[Password]->setFocus();
        return false;
    }
    return true;
}

bool frmCompanyFromServer::ListCompanies()
{
    clsServerPlace server;
    if (!TypedServer(server))
        return false;
    // The old list is cut to one row and that row blanked before the server is asked, so a failed
    // or empty listing leaves no earlier company to add.
    m_grid->setRows(2);
    for (int c = 0; c <= SchemaCol; ++c)
        m_grid->setTextMatrix(1, c, QString());
    std::vector<clsServerCompanies::Company> companies;
    try {
        ShowBusy(QStringLiteral("Reading The Server . . ."));
        companies = clsServerCompanies::List(DataManager().DataDirectory(), server, m_fields[Password]->text().toUtf8());
        HideBusy();
    } catch (const dvError& refused) {
        // The busy notice is taken down on the failing path too, before the message is shown.
        HideBusy();
        Tell(refused.Description());
        m_fields[Host]->setFocus();
        return false;
    }
    // An empty list is no error of the server, but it returns false like one, and the focus goes
    // to the database name as the likeliest thing to change.
    if (companies.empty()) {
        Tell(QStringLiteral("The server's database \"%1\" holds no company of Dovrane's yet: make one there with "
                            "Company > Create Company, books kept on a PostgreSQL server.")
                 .arg(server.database),
             clsInformation::IconInformation);
        m_fields[Database]->setFocus();
        return false;
    }
    // One row more than companies, for the heading: three companies give four rows, and
    // companies[0] stands in row 1.
    m_grid->setRows(int(companies.size()) + 1);
    for (std::size_t i = 0; i < companies.size(); ++i) {
        const clsServerCompanies::Company& company = companies[i];
        const int row = int(i) + 1;
        // A company with a fault is still listed, by its schema: "abc" shows as "(cannot be read)
        // abc". Its schema is stored as well, so AddCompany does not turn the row away.
        m_grid->setTextMatrix(row, NameCol, company.fault.isEmpty() ? company.identity.name
                                                                    : QStringLiteral("(cannot be read) ") + company.schema);
        m_grid->setTextMatrix(row, YearsCol, company.years.join(QStringLiteral(", ")));
        m_grid->setTextMatrix(row, ListedCol, company.listedAs);
        m_grid->setTextMatrix(row, SchemaCol, company.schema);
    }
    // The first company becomes the current row, so Enter can add it at once.
    m_grid->setRow(1);
    m_grid->setFocus();
    m_statusBar->setMessage(QStringLiteral("Press < Enter > To Add The Company  Esc=>Quit "));
    return true;
}

bool frmCompanyFromServer::AddCompany(int row)
{
    // Turns away the heading row, a row outside the grid and the blank row shown when nothing is
    // listed.
    if (row < 1 || row >= m_grid->Rows() || m_grid->TextMatrix(row, SchemaCol).isEmpty())
        return false;
    // The server is read from the fields again, because the grid keeps only the schema.
    clsServerPlace place;
    if (!TypedServer(place))
        return false;
    place.schema = m_grid->TextMatrix(row, SchemaCol);
    try {
        ShowBusy(QStringLiteral("Adding The Company . . ."));
        const clsServerCompanies::Addition added =
            clsServerCompanies::Add(DataManager().DataDirectory(), place, m_fields[Password]->text().toUtf8());
        HideBusy();
        // Shows the folder in the row at once, without asking the server for the list again.
        m_grid->setTextMatrix(row, ListedCol, added.folder);
        // When Add returns a text in mended, that text is shown in place of the usual one. The
        // window stays open either way, so further companies can be added.
        Tell(added.mended.isEmpty()
                 ? QStringLiteral("The company \"%1\" is now in this computer's company list (%2): Company > Open opens "
                                  "it, with its own users.")
                       .arg(m_grid->TextMatrix(row, NameCol), added.folder)
                 : added.mended,
             clsInformation::IconInformation);
        return true;
    } catch (const dvError& refused) {
        HideBusy();
        Tell(refused.Description());
    }
    return false;
}
