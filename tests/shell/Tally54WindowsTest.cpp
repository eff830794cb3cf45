#include "MainWindowFixture.h"
#include "TallyKeywordLines.h"

#include "db/dbRecordset.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

namespace {

class Tally54WindowsTest : public OpenCompanyTest
{
protected:
    QString write54(const char* name, const QStringList& lines)
    {
        const QString path = programFile(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            out.write(line.toLatin1() + "\r\n");
        return path;
    }
    // Runs one import through its Utilities item by keys; the messages it showed.
    QStringList import54(int item, const char* title, const QString& path, const char* option)
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(title));
            type(w, "txtSmartText_0", path);
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 1, QString::fromLatin1(option));
            pressKey(w, Qt::Key_F12);
            EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled());
            pressKey(w, Qt::Key_Escape);
        }});
        QAction* action = main->MenuItem(QStringLiteral("mnuAdminUtil"), item);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        return shown(answers);
    }
    qint64 vouchersOf(const char* number) const
    {
        return db().scalar(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchNo = ?"), {QString::fromLatin1(number)}).toLongLong();
    }
};

TEST_F(Tally54WindowsTest, MastersThenADayBookImportFromTheUtilitiesMenu)
{
    QStringList masters = K54Group(1, "Kota Parties", "Sundry Debtors") + K54Ledger(2, "Meena Stores", "Kota Parties", "-500");
    masters << K54Field(2, "Address", "Station Road");
    const QStringList told =
        import54(83, "Import Masters from Tally v5.4", write54("MASTER.TXT", masters), "Combine Opening Balances");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 2"))) << qPrintable(told[0]);
    const qint64 meena = db().scalar("SELECT Code FROM Master WHERE Name = 'Meena Stores' AND MasterType = 2").toLongLong();
    ASSERT_NE(meena, 0);
    EXPECT_EQ(db().scalar("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {meena}).toString(), "Station Road");

    // A hostile day book (a grouped amount) is refused and changes nothing; a sound one imports.
    const QString bad = write54("BAD.TXT", K54Voucher(1, "Receipt", "20260415", "R-1",
                                                      {{"Cash", "-1,250.00"}, {"Meena Stores", "1250"}}, "Meena Stores"));
    const QStringList refused = import54(85, "Import Vouchers from Tally v5.4", bad, "Allow Duplicats");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("the amount \"-1,250.00\" is not a number"))) << qPrintable(refused[0]);
    EXPECT_EQ(vouchersOf("R-1"), 0);

    const QString good = write54("DAYBOOK.TXT", K54Voucher(1, "Receipt", "20260415", "R-1",
                                                           {{"Cash", "-1250"}, {"Meena Stores", "1250"}}, "Meena Stores"));
    const QStringList done = import54(85, "Import Vouchers from Tally v5.4", good, "Allow Duplicats");
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done[0].startsWith(QStringLiteral("Successfully Completed.\r\nAdded : 1"))) << qPrintable(done[0]);
    EXPECT_EQ(vouchersOf("R-1"), 1);
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchNo = 'R-1'").toLongLong(), meena);
    // Each import keeps its own path.
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Masters54")), programFile("MASTER.TXT"));
    EXPECT_EQ(hub().GetEntryConfig(QStringLiteral("FilePath"), QStringLiteral("Voucher54")), good);
}

} // namespace
