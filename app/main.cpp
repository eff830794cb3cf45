#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "frmMain.h"
#include "frmMessageBox.h"
#include "frmSplash.h"
#include "modSelfCheck.h"
#include "modStartup.h"
#include "ui/modTwips.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>

#include <cstring>

int main(int argc, char** argv)
{
    dbValue::settleTimeZone();
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << "Dovrane " << DOVRANE_VERSION << "\n";
            return 0;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            QTextStream(stdout) << "Usage: dovrane [--check | --version | --help]\n"
                                   "  --check    make and open a company in a temporary folder, then exit\n"
                                   "  --version  print the version\n";
            return 0;
        }
    }
    // The check needs no screen; it still builds the main window, so it runs offscreen.
    if (check && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovrane"));
    QApplication::setApplicationVersion(QStringLiteral(DOVRANE_VERSION));
    // The desktop entry is dovrane.desktop: a Wayland desktop matches the windows to it.
    QApplication::setDesktopFileName(QStringLiteral("dovrane"));
    QIcon icon;
    for (const char* size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/dovrane-%1.png").arg(QLatin1String(size)));
    icon.addFile(QStringLiteral(":/icons/dovrane.png"));
    QApplication::setWindowIcon(icon);
    modTwips::UseProgramFont();
    if (check)
        return modSelfCheck::Run();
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
