#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The engine (database layer, hub, settings, company) is usable without any window: this
// binary links only engine libraries, and none of them may pull Qt's widgets or painting in.
TEST(EngineStorey, LoadsNoWindowLibrary)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString loaded = QString::fromUtf8(maps.readAll());
    EXPECT_TRUE(loaded.contains(QStringLiteral("libcompany.so")));
    EXPECT_FALSE(loaded.contains(QStringLiteral("libQt6Widgets")));
    EXPECT_FALSE(loaded.contains(QStringLiteral("libQt6Gui")));
    EXPECT_FALSE(loaded.contains(QStringLiteral("libcontrols.so")));
}
