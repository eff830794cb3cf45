#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs inside one QApplication on the offscreen platform, so that
// windows can be created and driven without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DOVRANE_TEST", "1");
    // Without TZ glibc re-reads /etc/localtime for every local time conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
