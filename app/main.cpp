#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "frmMain.h"
#include "frmMessageBox.h"
#include "frmSplash.h"
#include "modCommandLine.h"
#include "modSelfCheck.h"
#include "modStartup.h"
#include "ui/modTwips.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>


int main(int argc, char** argv)
{
    dbValue::settleTimeZone();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const modCommandLine::Request request = modCommandLine::Parse(arguments);
    switch (request.action) {
    case modCommandLine::Action::Version:
        QTextStream(stdout) << modCommandLine::VersionText(QStringLiteral(DOVRANE_VERSION));
        return 0;
    case modCommandLine::Action::Help:
        QTextStream(stdout) << modCommandLine::HelpText();
        return 0;
    case modCommandLine::Action::Refuse:
        QTextStream(stderr) << "dovrane: " << request.problem << "\n\n" << modCommandLine::HelpText();
        return 2;
    case modCommandLine::Action::Check:
    case modCommandLine::Action::Run:
        break;
    }
    const bool check = request.action == modCommandLine::Action::Check;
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
    // Keys typed ahead of a window that opens reach it, never the window it blocks.
    modTypeAhead::Install();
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
