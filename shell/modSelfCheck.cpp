/*
 * Starts the program's services in a throwaway folder, makes a company there, reopens it and shows
 * the main window, then reports one exit code. Control runs straight down one function: startup,
 * creation, disconnect, reopening, window, shutdown. Startup failures return at once; later ones
 * are kept in a result variable so that the shutdown at the end still runs. A step that needs the
 * earlier ones to have worked is entered only while that result is 0.
 */
#include "modSelfCheck.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "dvError.h"
#include "frmMain.h"
#include "modCreateCompany.h"
#include "modStartup.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace modSelfCheck {

namespace {

const QString kCompanyName = QStringLiteral("Dovrane Check Company");

// Gives back the exit code 1, so a caller can report a step and return or store its failure in one
// statement.
int Fail(const QString& step)
{
    QTextStream(stderr) << "dovrane --check: " << step << "\n";
    return 1;
}

} // namespace

int Run()
{
    // Declared before the hub so that it is destroyed after it: the folder is deleted by its
    // destructor, when the company file in it has been closed.
    QTemporaryDir folder;
    if (!folder.isValid())
        return Fail(QStringLiteral("no temporary folder could be made: ") + folder.errorString());
    // Everything below lives in the temporary program folder.
    qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));

    std::unique_ptr<clsDataManager> hub;
    try {
        hub = modGloble::InitialiseApplication();
    } catch (const dvError& failure) {
        return Fail(QStringLiteral("the program could not start: ") + failure.Description());
    }
    int result = 0;
    QString made;
    try {
        // The financial year ends the day before its first anniversary: a start of 01/04/2026
        // gives 01/04/2027 less one day, 31/03/2027.
        const QDate from = clsCompany::FinancialYearStart(QDate::currentDate());
        const QString fromText = from.toString(QStringLiteral("dd/MM/yyyy"));
        if (!hub->CreateNewCompany(fromText, fromText)) {
            result = Fail(QStringLiteral("the company could not be created"));
        } else {
            clsCompany company;
            company.setOperationMode(1);
            company.setName1(kCompanyName);
            company.setPrintName(kCompanyName);
            company.setFinYearFrom(from);
            company.setFinYearTo(from.addYears(1).addDays(-1));
            company.setBooksCommingsFrom(from);
            if (!company.Record().Save()) {
                modCreateCompany::DiscardNewCompany(*hub);
                result = Fail(QStringLiteral("the new company's record could not be written"));
            } else if (!modCreateCompany::PublishNewCompany(*hub)) {
                result = Fail(QStringLiteral("the new company could not be given its folder"));
            } else {
                made = hub->DataPath();
            }
        }
        // Closed even after a failed creation, and needed after a good one, so that the name below
        // is read from a fresh connection.
        hub->DisconnectCompanyDataBase();
        if (result == 0) {
            hub->setDataPath(made);
            if (!hub->ConnectCompanyDataBase(false) || !hub->CompanyConnection()) {
                result = Fail(QStringLiteral("the new company could not be opened: ") + made);
            } else {
                const QString name =
                    hub->CompanyConnection()->scalar(QStringLiteral("Select COMPANY_NAME from COMPANY_MASTER")).toString();
                if (name.trimmed() != kCompanyName)
                    result = Fail(QStringLiteral("the opened company gave the name \"%1\"").arg(name));
            }
            if (result == 0) {
                // The window lives in a block of its own, so it is gone before the company it may
                // read is disconnected.
                frmMain window;
                window.show();
                QApplication::processEvents();
                window.hide();
            }
            hub->DisconnectCompanyDataBase();
        }
    } catch (const dvError& failure) {
        result = Fail(QStringLiteral("failed: ") + failure.Description());
    } catch (const std::exception& failure) {
        result = Fail(QStringLiteral("failed: ") + QString::fromLocal8Bit(failure.what()));
    }
    // An exception above may have skipped the disconnect; this call closes a connection that is
    // still open and empties the hub pointer.
    modGloble::CloseApplication(hub);
    hub.reset();
    if (result == 0)
        QTextStream(stdout) << "Dovrane " << QApplication::applicationVersion() << " runs from "
                            << QFileInfo(QApplication::applicationFilePath()).absolutePath()
                            << ": it made the company \"" << kCompanyName << "\", closed it and opened it again.\n";
    return result;
}

} // namespace modSelfCheck
