#include <gtest/gtest.h>

#ifdef DOVRANE_TEST_WINDOWS
#include "frmMessageBox.h"
#include "ui/modTwips.h"
#include "ui/modTypeAhead.h"
#include <QApplication>
#include <QDir>
#include <QFile>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Every test binary runs inside one application object: engine tests in a plain core
// application, window tests in a QApplication on the offscreen platform, so that windows can
// be created and driven without a display.
int main(int argc, char** argv)
{
#ifdef DOVRANE_TEST_WINDOWS
    QString screenConfig;
    // The windows are shown on a screen of 1366 by 768, the smallest the program is made for
    // with room for every window; DOVRANE_TEST_SCREEN ("1024x768") names another.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    int screenWidth = 1366, screenHeight = 768;
    if (const QList<QByteArray> size = qgetenv("DOVRANE_TEST_SCREEN").split('x'); size.size() == 2) {
        bool wide = false, high = false;
        const int w = size[0].toInt(&wide), h = size[1].toInt(&high);
        if (wide && high && w > 0 && h > 0) {
            screenWidth = w;
            screenHeight = h;
        }
    }
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = screenConfig = QDir::temp().filePath(QStringLiteral("dovrane-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(screenWidth)
                           .arg(screenHeight)
                           .toLatin1());
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DOVRANE_TEST", "1");
    // Without TZ glibc re-reads /etc/localtime for every local time conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    TestApplication app(argc, argv);
#ifdef DOVRANE_TEST_WINDOWS
    if (!screenConfig.isEmpty())
        QFile::remove(screenConfig);
    // The program's own font, as the program sets it.
    modTwips::UseProgramFont();
    modTypeAhead::Install();
    frmMessageBox::InstallAsMessageWindow();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
