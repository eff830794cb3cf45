#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "frmMain.h"
#include "frmMessageBox.h"
#include "frmSplash.h"
#include "modStartup.h"
#include "ui/modTwips.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    dbValue::settleTimeZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovrane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    modTwips::UseProgramFont();
    // The engine asks its questions through clsInformation; this is the window it shows.
    frmMessageBox::InstallAsMessageWindow();
    {
        frmSplash splash;
        splash.exec();
    }
    std::unique_ptr<clsDataManager> hub;
    try {
        hub = modGloble::InitialiseApplication();
    } catch (const dvError& failure) {
        QMessageBox::critical(nullptr, clsInformation::ProgramTitle(),
                              QStringLiteral("Dovrane cannot start:\n") + failure.Description());
        return 1;
    }
    clsWindowOpener::Register(QStringLiteral("frmSplash"), [](QWidget* owner) { return new frmSplash(owner); });
    int result = 0;
    {
        frmMain window;
        window.showMaximized();
        result = app.exec();
    }
    modGloble::CloseApplication(hub);
    return result;
}
