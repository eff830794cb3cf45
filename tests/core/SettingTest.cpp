/*
 * Runs GetSetting1, UpdateSetting and IsFileExist against real files in a temporary program
 * folder. SettingFile gives each test its own folder and a MessageScript that collects the
 * messages shown. The tests reach the settings file both through the functions and as raw bytes,
 * so they pin down the stored layout as well as what is read back. Failures are provoked by
 * folders placed where a file is expected.
 */
#include "support/MessageScript.h"
#include "QStringPrinter.h"
#include "support/TestEnvironment.h"
#include "modSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>


namespace {

using namespace modGloble;

class SettingFile : public ::testing::Test
{
protected:
    QByteArray bytes() const
    {
        QFile f(home.file("Dovrane.ini"));
        // The marker keeps a file that cannot be opened apart from an empty one;
        // FirstReadCreatesAnEmptyFile depends on that.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QByteArray& content) const
    {
        QFile f(home.file("Dovrane.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    TemporaryProgramFolder home;
    MessageScript messages;
};

TEST_F(SettingFile, FirstReadCreatesAnEmptyFile)
{
    EXPECT_EQ(GetSetting1("BackImage", ""), "");
    EXPECT_EQ(bytes(), QByteArray());
}

TEST_F(SettingFile, WritesFixedWidthLines)
{
    UpdateSetting("BackColor", "Sale", "16777215");
    // The two keys fill 20 characters each and the value follows unpadded: BackColor takes 9 and
    // 11 blanks, Sale takes 4 and 16.
    EXPECT_EQ(bytes(), QByteArray("BackColor           Sale                16777215\r\n"));
    EXPECT_EQ(GetSetting1("BackColor", "Sale"), "16777215");

    UpdateSetting("BackImage", "", "/home/user/pictures/back.png");
    UpdateSetting("BackColor", "Purc", "255");
    // The update replaces the line where it stands, so Sale stays first although two lines were
    // added after it.
    UpdateSetting("BackColor", "Sale", "65280");
    EXPECT_EQ(bytes(), QByteArray("BackColor           Sale                65280\r\n"
                                  "BackImage                               /home/user/pictures/back.png\r\n"
                                  "BackColor           Purc                255\r\n"));
    EXPECT_EQ(GetSetting1("BackImage", ""), "/home/user/pictures/back.png");
    EXPECT_EQ(GetSetting1("BackColor", "Purc"), "255");
    EXPECT_EQ(GetSetting1("BackColor", "Slrt"), "");
    EXPECT_EQ(GetSetting1("backcolor", "Sale"), "");
    EXPECT_FALSE(QFile::exists(home.file("Dovrane1.ini")));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SettingFile, MatchingRulesOfKeysAndValues)
{
    write("BackColor           Sale                1\r\n"
          "Other               x                   keep\r\n"
          "BackColor           Sale                2\r\n");
    EXPECT_EQ(GetSetting1("BackColor", "Sale"), "1");

    // Reading takes the first matching line, while an update rewrites both. The blanks around 7
    // are stored and dropped only on reading.
    UpdateSetting("BackColor", "Sale", "  7  ");
    EXPECT_EQ(bytes(), QByteArray("BackColor           Sale                  7  \r\n"
                                  "Other               x                   keep\r\n"
                                  "BackColor           Sale                  7  \r\n"));
    EXPECT_EQ(GetSetting1("BackColor", "Sale"), "7");

    // The stored fields are trimmed, the arguments are not.
    EXPECT_EQ(GetSetting1("BackColor ", "Sale"), "");
    // The key with its trailing blank matches no stored key, so a fourth line is appended. Padding
    // to 20 characters then makes it look like the others.
    UpdateSetting("BackColor ", "Sale", "9");
    EXPECT_TRUE(bytes().endsWith("BackColor           Sale                9\r\n"));
    EXPECT_EQ(bytes().count("\r\n"), 4);

    // Characters, not bytes, make the columns.
    UpdateSetting("Schlüssel", "Ünter", "Wert");
    EXPECT_EQ(GetSetting1("Schlüssel", "Ünter"), "Wert");
    // The ü takes two bytes in UTF-8, so the first column is 21 bytes long yet still 20
    // characters.
    EXPECT_TRUE(bytes().endsWith(QString("Schlüssel           Ünter               Wert\r\n").toUtf8()));
}

TEST_F(SettingFile, AFailedUpdateKeepsTheOldFile)
{
    UpdateSetting("BackColor", "Sale", "1");
    const QByteArray before = bytes();
    ASSERT_TRUE(QDir(home.path()).mkdir("Dovrane1.ini")); // the new file cannot be written
    UpdateSetting("BackColor", "Sale", "2");
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(GetSetting1("BackColor", "Sale"), "1");
    EXPECT_FALSE(messages.shown().empty());
}

TEST_F(SettingFile, ASettingsFileThatIsAFolderIsNamedInTheMessage)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("Dovrane.ini"));
    EXPECT_EQ(GetSetting1("BackColor", "Sale"), "");
    UpdateSetting("BackColor", "Sale", "1");
    EXPECT_TRUE(QFileInfo(home.file("Dovrane.ini")).isDir());
    ASSERT_FALSE(messages.shown().empty());
    const QString expected = home.file("Dovrane.ini") + " (it is a folder, not a file)";
    // Counting the messages that give a reason keeps the loop from passing without having checked
    // one.
    int details = 0;
    for (const auto& shown : messages.shown()) {
        if (!shown.text.contains("Reason : - "))
            continue;
        ++details;
        EXPECT_TRUE(shown.text.contains(expected)) << shown.text.toStdString();
    }
    EXPECT_GE(details, 2); // the read and the update
}

TEST_F(SettingFile, ALineBreakInAValueIsRefused)
{
    UpdateSetting("BackColor", "Sale", "1");
    UpdateSetting("BackImage", "", "a\nb");
    // A refused value leaves the file as it was: the earlier line stays and no BackImage line
    // appears.
    EXPECT_EQ(bytes(), QByteArray("BackColor           Sale                1\r\n"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "The setting cannot be stored: it holds a line break.");
}

TEST_F(SettingFile, IsFileExistCompletesNamesInTheProgramFolder)
{
    QString name = "Some.txt";
    EXPECT_FALSE(IsFileExist(name, false));
    EXPECT_EQ(name, home.file("Some.txt"));
    EXPECT_FALSE(QFile::exists(name));

    // The previous call put the full path into name, so the short name is set again. With true the
    // missing file is created, yet the result still tells that it was not there before the call.
    name = "Some.txt";
    EXPECT_FALSE(IsFileExist(name, true));
    EXPECT_TRUE(QFile::exists(home.file("Some.txt")));
    EXPECT_TRUE(IsFileExist(name, false));

    // Files the program names are found whatever their letter case.
    QString other = "SOME.TXT";
    EXPECT_TRUE(IsFileExist(other, false));

    QString full = home.file("missing/x.txt");
    EXPECT_FALSE(IsFileExist(full, false));
    EXPECT_EQ(full, home.file("missing/x.txt"));
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
