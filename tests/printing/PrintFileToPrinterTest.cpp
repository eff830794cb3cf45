#include "config/ConfigFixture.h"

#include "clsPrintFile.h"
#include "clsTextModePrinter.h"
#include "modPrintFileToPrinter.h"
#include "printing/StandInPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class PrintFileToPrinterTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.general()->Load1();
        WriteFile(QStringLiteral("Trial.tmp"), "page 1\f\r\n");
    }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        // A failed ASSERT leaves only this helper, not the test that called it, which would go on
        // with the file missing or old.
        ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(name), bytes));
    }
    void SetMethod(const QString& method) const
    {
        // An Update adds nothing, so the row for 1001 and 0 must already be in the fixture's
        // database.
        exec(QStringLiteral("Update PrintConfig Set S51 = '%1' Where MasterCode = 1001 And MasterType = 0").arg(method));
    }
    QString Method() const
    {
        // Reads the table and not the company object, so a test sees what was really stored.
        return row(QStringLiteral("Select S51 From PrintConfig Where MasterCode = 1001 And MasterType = 0"))
            .value("S51")
            .toString();
    }
    static void WaitForJobs() { StandInPrinter::WaitForJobs(); }

    // Being a member, it is built before SetUp runs and lives until the test is over, so jobs
    // started in the test body find it in place.
    StandInPrinter printer;
};

} // namespace

TEST_F(PrintFileToPrinterTest, MethodOneHandsTheFileToLpOncePerCopy)
{
    SetMethod(QStringLiteral("ONE"));
    MessageScript messages;
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 2);
    WaitForJobs();
    // The job is given a copy under a full path; CallsByName compares only the file's own name,
    // which stays Trial.tmp. Two copies mean two calls of the command.
    EXPECT_EQ(printer.CallsByName(), QStringList(2, QStringLiteral("-o raw Trial.tmp")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(printer.Printed(), QByteArray("page 1\f\r\npage 1\f\r\n"));
    EXPECT_TRUE(QFileInfo::exists(programFile("Trial.tmp")));
    // The job's copy goes once printed.
    EXPECT_FALSE(QFileInfo::exists(printer.Calls()[0].section(' ', 2)));
}

TEST_F(PrintFileToPrinterTest, MethodTwoRunsTheUsersScriptWithTheFullPath)
{
    SetMethod(QStringLiteral("TWO"));
    printer.WriteUserScript(programFile("Print.sh"));
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 3);
    WaitForJobs();
    const QStringList calls = printer.Calls();
    ASSERT_EQ(calls.size(), 3);
    // The script gets the path alone, with no "-o raw" before it, so the whole recorded call can
    // be tested as a path.
    EXPECT_TRUE(QFileInfo(calls[0]).isAbsolute()) << calls[0].toStdString();
    EXPECT_EQ(printer.CallsByName(), QStringList(3, QStringLiteral("Trial.tmp")));
    EXPECT_EQ(printer.Printed(), QByteArray("page 1\f\r\n").repeated(3));
}

// The window goes on while a job prints, and its next print may be written over the same
// file before the printing command has read it: each job prints what the file held when it
// was handed over, and the jobs reach the printer in the order they were handed over.
TEST_F(PrintFileToPrinterTest, EachPrintOfAFileWrittenOverPrintsWhatItHeldWhenHandedOver)
{
    for (const char* method : {"ONE", "TWO"}) {
        SetMethod(QString::fromLatin1(method));
        printer.WriteUserScript(programFile("Print.sh"));
        // The printer's record runs on from ONE to TWO; its length here marks where this method's
        // own pages begin.
        const QByteArray before = printer.Printed();
        MessageScript messages;
        QByteArray handed;
        for (int i = 1; i <= 5; ++i) {
            const QByteArray page = "invoice " + QByteArray::number(i) + "\f\r\n";
            WriteFile(QStringLiteral("Inv.tmp"), page);
            // There is no wait inside the loop, so the next round may overwrite Inv.tmp while
            // earlier jobs are pending. The third print asks for two copies, which makes the
            // expected pages 1, 2, 3, 3, 4, 5.
            modRegister::PrintFileToPrinter(QStringLiteral("Inv.tmp"), i == 3 ? 2 : 1);
            handed += i == 3 ? page + page : page;
        }
        WaitForJobs();
        EXPECT_EQ(printer.Printed().mid(before.size()), handed) << method;
        EXPECT_TRUE(messages.texts().isEmpty()) << method;
        EXPECT_EQ(fileBytes(programFile("Inv.tmp")), QByteArray("invoice 5\f\r\n")) << method;
    }
    // Every copy gone once printed; the print file itself stays.
    for (const QString& call : printer.Calls())
        EXPECT_FALSE(QFileInfo::exists(call.mid(call.indexOf('/')))) << call.toStdString();
    // Print.sh lies in the same folder but does not match the pattern, so an empty list means that
    // no job left a file or folder behind.
    EXPECT_EQ(QDir(programFile(QString())).entryList({QStringLiteral("Print-*")}, QDir::AllEntries), QStringList());
}

TEST_F(PrintFileToPrinterTest, NoMethodYetStoresOneAndPrintsOncePerCopy)
{
    exec(QStringLiteral("Update PrintConfig Set S51 = Null Where MasterCode = 1001 And MasterType = 0"));
    // The mode is emptied along with the method: an empty mode still prints through the command,
    // as "DOS" does.
    company.general()->setPrintingMode(QString());
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 1);
    WaitForJobs();
    EXPECT_EQ(Method(), "ONE");
    EXPECT_EQ(printer.Calls().size(), 1);
}

TEST_F(PrintFileToPrinterTest, CopiesBelowOnePrintOnce)
{
    SetMethod(QStringLiteral("ONE"));
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 0);
    WaitForJobs();
    EXPECT_EQ(printer.Calls().size(), 1);
}

struct UnknownCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only.
    const char* name;
    const char* mode;
    const char* method;
    // Holds the quotation marks too, so the message has to show the refused value in quotes.
    const char* said;
};

// The fixture is no parameterised test itself; WithParamInterface adds GetParam to it.
class UnknownSettings : public PrintFileToPrinterTest, public ::testing::WithParamInterface<UnknownCase>
{
};

TEST_P(UnknownSettings, PrintNothingAndSaySo)
{
    const UnknownCase& c = GetParam();
    company.general()->setPrintingMode(QString::fromLatin1(c.mode));
    SetMethod(QString::fromLatin1(c.method));
    MessageScript messages;
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 1);
    WaitForJobs();
    EXPECT_TRUE(printer.Calls().isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromLatin1(c.said))) << messages.shown()[0].text.toStdString();
}

// One setting is wrong in each case and the other valid, so the message can come only from the
// wrong one. Modes are compared with their case: "Windows" is refused where "WINDOWS" is taken.
INSTANTIATE_TEST_SUITE_P(Table, UnknownSettings,
                         ::testing::Values(UnknownCase{"MethodThree", "DOS", "THREE", "\"THREE\""},
                                           UnknownCase{"ModeInOtherCase", "dos", "ONE", "\"dos\""},
                                           UnknownCase{"ModeWindowsInOtherCase", "Windows", "ONE", "\"Windows\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintFileToPrinterTest, AFailingPrinterCommandIsReported)
{
    SetMethod(QStringLiteral("ONE"));
    printer.Fail();
    MessageScript messages;
    // The spy must listen before the print starts, or it could miss the signal. Both copies belong
    // to one job, so one signal and one message are expected, not two.
    QSignalSpy finished(&clsTextModePrinter::Instance(), &clsTextModePrinter::JobFinished);
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 2);
    WaitForJobs();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][1].toBool());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The print of Trial.tmp did not reach the printer."));
    EXPECT_TRUE(messages.shown()[0].text.contains("no default destination"));
}

TEST_F(PrintFileToPrinterTest, AMissingFileOrScriptIsReported)
{
    SetMethod(QStringLiteral("TWO"));
    QFile::remove(programFile("Print.sh"));
    MessageScript messages;
    // Print.sh is gone for this print as well, yet its message names the print file: the file is
    // checked before the script.
    modRegister::PrintFileToPrinter(QStringLiteral("Missing.tmp"), 1);
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 1);
    WaitForJobs();
    EXPECT_TRUE(printer.Calls().isEmpty());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "Specified File Not Found\r\n" + programFile("Missing.tmp"));
    EXPECT_TRUE(messages.shown()[1].text.contains("Print.sh"));
}

TEST_F(PrintFileToPrinterTest, PageModeWithoutASavedPrinterShowsTheFiveLines)
{
    company.general()->setPrintingMode(QStringLiteral("WINDOWS"));
    int asked = 0;
    // Takes the place of the page printer. Returning false says that nothing was printed, which
    // brings up the message; the 0 copies asked for below arrive here as 1.
    modRegister::SetPageModePrinter([&](const QString& file, qint16 copies) {
        ++asked;
        EXPECT_EQ(file, "Trial.tmp");
        EXPECT_EQ(copies, 1);
        return false;
    });
    MessageScript messages;
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 0);
    // The function refers to the local counter, so it has to be taken out before the test ends.
    modRegister::SetPageModePrinter({});
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Please Check Printer Settings. \r\n         Or             \r\n"
                                        "Please Print From The Preview Window \r\n"
                                        "And Save Printing Configuration");
    EXPECT_EQ(messages.shown()[0].icon, clsInformation::IconStop);
    EXPECT_TRUE(printer.Calls().isEmpty());
}

TEST_F(PrintFileToPrinterTest, NamesTheCodePageLacksPrintAsQuestionMarksAndTheUserIsToldOncePerPrint)
{
    const QString hindi = QString::fromUtf8("रमेश कुमार");
    {
        clsPrintFile file(QStringLiteral("Party.tmp"));
        ASSERT_TRUE(file.Open());
        // The name has 10 characters, vowel signs counted singly, so Fit adds 2 blanks to reach
        // 12. One "?" for each character then keeps the bar in its column.
        file.WriteLine(clsPrintFile::Fit(hindi, 12) + QStringLiteral("|  100.00"));
        file.WriteLine(clsPrintFile::Fit(QStringLiteral("Ram Lal"), 12) + QStringLiteral("|  200.00"));
        file.WriteLine(clsPrintFile::Fit(hindi, 12) + QStringLiteral("|  300.00"));
        ASSERT_TRUE(file.Close());
    }
    // Taken before printing, to compare with the file afterwards.
    const QByteArray stored = fileBytes(programFile("Party.tmp"));
    SetMethod(QStringLiteral("ONE"));
    MessageScript messages({0});
    modRegister::PrintFileToPrinter(QStringLiteral("Party.tmp"), 2);
    WaitForJobs();
    // One message for the print, not one per copy or per line, naming the name once.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts()[0], clsTextModePrinter::UnprintableText({hindi}));
    EXPECT_TRUE(messages.texts()[0].contains(hindi));
    EXPECT_TRUE(messages.texts()[0].contains("text mode"));
    // Each character one "?", the columns after it where they belong, every line printed.
    const QByteArray printed("???? ?????  |  100.00\r\nRam Lal     |  200.00\r\n???? ?????  |  300.00\r\n");
    EXPECT_EQ(printer.Printed(), printed + printed);
    // The printer got a copy, removed once printed; the print file keeps the names for the preview.
    ASSERT_EQ(printer.Calls().size(), 2);
    // The call reads "-o raw" and then the path; section from field 2 returns the whole path, even
    // one with blanks in it.
    EXPECT_NE(printer.Calls()[0].section(' ', 2), programFile("Party.tmp"));
    EXPECT_FALSE(QFileInfo::exists(printer.Calls()[0].section(' ', 2)));
    EXPECT_EQ(fileBytes(programFile("Party.tmp")), stored);
    EXPECT_TRUE(clsPrintFile::Decode(stored).contains(hindi));
}

