// The watch the window tests use to see which of the program's windows a key opens: it sees
// the real window, with the properties the window opener gave it, and closes it.
#include "MainWindowFixture.h"

#include "support/WindowsOpened.h"

namespace {

TEST_F(MainWindowTest, TheWatchSeesTheRealWindowAKeyOpensAndClosesIt)
{
    WindowsOpened watch({QStringLiteral("frmCompanyRestore")});
    key(0, Qt::Key_D);
    ASSERT_EQ(watch.names(), QStringList{QStringLiteral("frmCompanyRestore")});
    EXPECT_EQ(watch.opened[0].properties.value(QStringLiteral("FormType")).toInt(), 6)
        << QStringList(watch.opened[0].properties.keys()).join(',').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
