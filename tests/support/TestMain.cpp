#include <gtest/gtest.h>

#ifdef DOVRANE_TEST_WINDOWS
#include "frmMessageBox.h"
#include <QApplication>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DOVRANE_TEST", "1");
    // Without TZ glibc re-reads /etc/localtime for every local time conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    TestApplication app(argc, argv);
#ifdef DOVRANE_TEST_WINDOWS
    frmMessageBox::InstallAsMessageWindow();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
