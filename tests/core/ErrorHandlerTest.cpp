/*
 * Checks how clsError turns a failure into messages, a line in Error.log and a hidden busy
 * indicator. The call with two names picks up the exception being handled, so it belongs inside a
 * catch block; the other forms are given a dvError or a number and text. The fixture installs a
 * BusyRecorder as the main window, MessageScript catches and answers the message boxes, and log
 * reads the file back. Database failures already told are remembered until ForgetToldFailures, so
 * the order of reports matters.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "dvError.h"
#include "IMainWindow.h"
#include "IOpenCompany.h"
#include "modBusy.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Writes each call down as text in one list, so a test can compare both the calls and their order.
class BusyRecorder : public IMainWindow
{
public:
    void ShowBusy(const QString& text) override { calls << "Show:" + text; }
    void StepBusy(const QString& text) override { calls << "Step:" + text; }
    void StepBusyNoText() override { calls << "StepNoText"; }
    void HideBusy() override { calls << "Hide"; }
    QStringList calls;
};

class ErrorHandlerTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        // Install is given the address of a fixture member, so TearDown has to take it out again
        // before the fixture is destroyed.
        IMainWindow::Install(&busy);
        // Leaves the indicator showing, as it would be when a save fails halfway.
        busy.ShowBusy("Saving Invoice . . .");
    }
    void TearDown() override
    {
        IMainWindow::Install(nullptr);
        DvTest::TearDown();
    }

    QByteArray log() const
    {
        QFile file(programFile("Error.log"));
        // A missing file reads as empty, so an empty result means that nothing was logged, whether
        // or not the file exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reports a dvError the way every trapping procedure does: from inside its catch block.
    void fail(long number, const QString& description)
    {
        try {
            throw dvError(number, description, "test");
        } catch (...) {
            // The catch block does not know the type; the handler finds the exception itself. Its
            // result is 0 for every failure reported this way, shown or silent.
            EXPECT_EQ(error.ErrorHandler("clsMasterUnit", "impMaster_Save"), 0);
        }
    }

    BusyRecorder busy;
    clsError error;
};

// Built from the two names that fail passes and the text Boom, so these have to change together.
const QString kDetail = "Module Name : - clsMasterUnit\r\nFunction Name : - impMaster_Save\r\nReason : - Boom";
const QString kUnhandled = "UnHandle Error Occored !!!! \r\nPlease Contact Your System Administrator";

// The three lists run in parallel, one entry for each message. Empty lists mean that the number is
// passed over silently.
struct NumberCase
{
    long number;
    QStringList texts;  // messages shown, in order
    QStringList titles;
    QList<int> styles;
    bool logged;
};

TEST_F(ErrorHandlerTest, EachNumberShowsLogsAndHidesAsItsTableRowSays)
{
    const QString appError = "Application Error !!!!!!";
    // The last three rows get a pair of messages, first the general notice with style 1, then the
    // detail with style 0, and they alone are logged. Number 0 is among them: an exception with
    // that number still counts as a failure.
    const std::vector<NumberCase> cases = {
        {94, {kDetail}, {appError}, {0}, false},
        {5, {}, {}, {}, false},
        {91, {}, {}, {}, false},
        {343, {}, {}, {}, false},
        {381, {}, {}, {}, false},
        {440, {}, {}, {}, false},
        {-2147417848, {}, {}, {}, false},
        // Another copy's save held the lock: said plainly, never the "unhandled" pair.
        {-2147467259, {clsError::LockedNotice()}, {clsError::LockedTitle()}, {0}, false},
        // A full disk: the description names the folder and says nothing was saved.
        {61, {"Boom"}, {"Dovrane"}, {0}, false},
        {-2147217873, {kUnhandled, kDetail}, {appError, appError}, {1, 0}, true},
        {3021, {kUnhandled, kDetail}, {appError, appError}, {1, 0}, true},
        {0, {kUnhandled, kDetail}, {appError, appError}, {1, 0}, true},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.number);
        // The log and the recorded calls outlast one round of the loop, so both are emptied for
        // the counts below to belong to this number.
        QFile::remove(programFile("Error.log"));
        busy.calls.clear();
        MessageScript script;
        fail(c.number, "Boom");

        EXPECT_EQ(script.texts(), c.texts);
        // Stops at the shorter list. A difference in number has been reported by the check above
        // and must not lead to a read past the end.
        for (std::size_t i = 0; i < script.shown().size() && i < std::size_t(c.titles.size()); ++i) {
            EXPECT_EQ(script.shown()[i].title, c.titles[int(i)]);
            EXPECT_EQ(script.shown()[i].style, c.styles[int(i)]);
            EXPECT_EQ(script.shown()[i].icon, 4);
        }
        // Each entry ends in one CR LF pair, so counting the pairs counts the entries.
        EXPECT_EQ(log().count("\r\n"), c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_TRUE(log().contains("," + QByteArray::number(qlonglong(c.number)) + ",Boom\r\n"));
        }
        ASSERT_FALSE(busy.calls.isEmpty());
        // Holds for the silent numbers too: a failure that shows nothing must not leave the
        // indicator standing.
        EXPECT_EQ(busy.calls.first(), "Hide");
    }
}

TEST_F(ErrorHandlerTest, ADamagedOrReadOnlyDatabaseIsToldOnceInOneMessage)
{
    const QString damaged = "The company database '/data/Comp0003/Data.db' is damaged (database disk image is malformed).";
    const QString readOnly = "The company can be read but not changed: /data/Comp0003 is read-only.";
    MessageScript script;
    // Six reports of two different failures, in turn, may give just two messages.
    for (int i = 0; i < 3; ++i) {
        fail(dvErr::DamagedDatabase, damaged);
        fail(dvErr::ReadOnlyDatabase, readOnly);
    }
    // The same damage found another way is the same damage: not told again.
    fail(dvErr::DamagedDatabase,
         "The company database '/data/Comp0003/Data.db' is damaged: the check of its whole "
         "file found: row 12 missing from index INDEX_01");
    // No backup is found for /data/Comp0003, so the notice says that none is kept there and asks
    // for one from elsewhere.
    const QString notice =
        "The company database is damaged: a part of its file /data/Comp0003/Data.db no longer holds what was "
        "saved "
        "there.\r\nRestore the company from a backup (Company > Restore): none is kept in its folder "
        "/data/Comp0003, "
        "so copy a backup kept elsewhere into that folder first.\r\nWhat was found is written in " +
        programFile("Error.log") + ".";
    ASSERT_EQ(script.texts(), QStringList({notice, readOnly}));
    EXPECT_EQ(script.shown()[0].icon, 4);
    EXPECT_EQ(script.shown()[0].style, 0);
    // The damage is in the log for whoever repairs the file.
    EXPECT_TRUE(
        log().contains(",3049,The company database '/data/Comp0003/Data.db' is damaged (database disk image "
                       "is malformed)."));
    // This second wording was not shown, but it is logged, so what it adds about the damage is
    // kept.
    EXPECT_TRUE(log().contains("row 12 missing from index INDEX_01"));

    // A company connected again is told again, by its name when the company layer gives it.
    struct NamedCompany : IOpenCompany
    {
        QString CurrentDateText() const override { return {}; }
        QString CompanyName() const override { return QStringLiteral("Shree Traders"); }
        void ForgetLogin() override {}
        void ResetYearMenu() override {}
        bool AutoBackupEnabled() const override { return false; }
        int QtyDecimalPlace() const override { return 0; }
        modGloble::VoucherFeatures VoucherFeatures() const override { return {}; }
        QVariant ReadField(const QString&, const QString&, const QString&) const override { return {}; }
    };
    hub().setCompanyObject(std::make_shared<NamedCompany>());
    // Lets the same damage count as new, as after a new connection. The message is then the third,
    // and it gives the company's name in place of the general words.
    error.ForgetToldFailures();
    fail(dvErr::DamagedDatabase, damaged);
    // Stops here if the message is missing, so that the last one examined below is the new one.
    ASSERT_EQ(script.texts().size(), 3);
    EXPECT_TRUE(
        script.texts().back().startsWith("The company \"Shree Traders\" is damaged: a part of its file "
                                         "/data/Comp0003/Data.db no longer holds what was saved there.\r\n"));
}

// The backup to restore is named by the moment it was taken: the newest of the company's
// folder that holds a copy of its database, never a folder that is no backup.
TEST_F(ErrorHandlerTest, ADamagedCompanyIsToRestoreItsNewestBackup)
{
    const QDir company(dataDirectory() + "/Comp0003");
    // The folder with the latest name, 2027_04_02_090000, holds no copy, and neither does Notes.
    // Of those that do, 2027_03_31_143005 is the newest, which the message writes as 31-03-2027
    // 14:30:05.
    for (const char* folder :
         {"2027_03_30_101500", "2027_03_31_143005", "2027_03_31", "Notes", "2027_04_02_090000"}) {
        ASSERT_TRUE(company.mkpath(folder));
        if (QByteArray(folder) != "Notes" && QByteArray(folder) != "2027_04_02_090000") {
            QFile copy(company.filePath(QString::fromLatin1(folder) + "/Data.db"));
            // Opening for writing creates an empty file; here the presence of a copy is enough.
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        }
    }
    MessageScript script;
    // The folder searched for backups is that of the file named in the description, so the path
    // has to be the real one.
    fail(dvErr::DamagedDatabase,
         QStringLiteral("The company database '%1' is damaged (database disk image is malformed).")
             .arg(company.filePath("Data.db")));
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains(
        "\r\nRestore the company from its backup of 31-03-2027  14:30:05 (Company > Restore).\r\n"))
        << script.texts()[0].toStdString();
}

TEST_F(ErrorHandlerTest, EitherAnswerToTheFirstMessageLeadsOnToTheDetailAndTheLog)
{
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        QFile::remove(programFile("Error.log"));
        // The answers are used in order: the first goes to the general notice, the 0 to the
        // detail.
        MessageScript script({first, 0});
        fail(3021, "Boom");
        EXPECT_EQ(script.texts(), QStringList({kUnhandled, kDetail}));
        EXPECT_EQ(log().count("\r\n"), 1);
    }
}

TEST_F(ErrorHandlerTest, OtherFailuresAreNumberedByMeaning)
{
    // The description is the end of the expected log line, number and text together; it stays
    // empty for the failure that is passed over.
    struct Case
    {
        std::function<void()> raise;
        QString description;
        bool shown;
    };
    // An index out of range becomes number 9 and a general runtime error 51, each with its own
    // text. A thrown 42 is no exception object and has no text, so it is logged as 51 with
    // "Unknown failure".
    const std::vector<Case> cases = {
        {[] { throw std::invalid_argument("bad argument"); }, "", false},
        {[] { throw std::out_of_range("index 7"); }, ",9,index 7", true},
        {[] { throw std::runtime_error("disk gone"); }, ",51,disk gone", true},
        {[] { throw 42; }, ",51,Unknown failure", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        QFile::remove(programFile("Error.log"));
        MessageScript script;
        try {
            c.raise();
        } catch (...) {
            error.ErrorHandler("modGloble", "LoadVoucherName");
        }
        EXPECT_EQ(!script.shown().empty(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(log().endsWith((c.description + "\r\n").toUtf8())) << log().constData();
        } else {
            EXPECT_TRUE(log().isEmpty());
        }
    }
}

TEST_F(ErrorHandlerTest, OutsideACatchBlockThereIsNothingToReport)
{
    MessageScript script;
    busy.calls.clear();
    // No exception is being handled here, so the call just hides the indicator and returns 0.
    EXPECT_EQ(error.ErrorHandler("frmMasterUnitAdd", "cmdSmartButton_Click"), 0);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(busy.calls, QStringList({"Hide"}));
}

TEST_F(ErrorHandlerTest, LogLineHasSixFieldsAndTheFirstFailureCreatesTheFile)
{
    MessageScript script;
    ASSERT_FALSE(QFile::exists(programFile("Error.log")));
    // The day is read before and after the reports, so a run that passes midnight accepts either
    // date.
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    error.ErrorHandler("clsMasterUnit", "impMaster_Save", dvError(-2147217873, "Size, \"too\" long; it's 'text'"));
    error.ErrorHandler("modGloble", "Main", 3021, "No current record.");

    const QList<QByteArray> lines = log().split('\n');
    // Splitting two finished lines at the line feed gives three parts, the last one empty.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());
    // The fields are module, function, date, time, number and text. The text comes last and is
    // written without added quotes, so its own commas cannot shift the fields before it.
    const QRegularExpression first(
        R"(^clsMasterUnit,impMaster_Save,(\d\d/\d\d/\d{4}),\d\d:\d\d:\d\d,-2147217873,Size, "too" long; it's 'text'\r$)");
    const auto match = first.match(QString::fromUtf8(lines[0]));
    ASSERT_TRUE(match.hasMatch()) << lines[0].constData();
    const QString after = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_TRUE(match.captured(1) == today || match.captured(1) == after) << match.captured(1).toStdString();
    EXPECT_TRUE(QRegularExpression(R"(^modGloble,Main,[0-9/]{10},[0-9:]{8},3021,No current record\.\r$)")
                    .match(QString::fromUtf8(lines[1]))
                    .hasMatch())
        << lines[1].constData();
}

TEST_F(ErrorHandlerTest, ControlCharactersAreEscapedSoOneFailureIsOneLine)
{
    const struct
    {
        QString raw;
        QString written;
    } cases[] = {
        {"line one\r\nline two", R"(line one\r\nline two)"},
        {"a\tb\nc\rd", R"(a\tb\nc\rd)"},
        {QString("nul") + QChar(0) + QChar(1) + QChar(0x1b) + QChar(0x7f), R"(nul\x00\x01\x1B\x7F)"},
        {"commas, quotes \" and C:\\Data stay", "commas, quotes \" and C:\\Data stay"},
        {QString::fromUtf8("₹ 1,00,000 Müller"), QString::fromUtf8("₹ 1,00,000 Müller")},
        // A direction control would turn the rest of the line around.
        {QStringLiteral("Ram \u202Esnos\u2069 \u200F"), R"(Ram \u202Esnos\u2069 \u200F)"},
        // A character that shows nothing would hide where a name differs.
        {QStringLiteral("Ram\u200BLal\uFEFF\u2028"), R"(Ram\u200BLal\uFEFF\u2028)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(clsError::EscapeControls(c.raw), c.written);
    }

    MessageScript script;
    error.ErrorHandler("clsMasterUnit", "impMaster_Save", 3021, QString::fromUtf8("first\r\nsecond ₹"));
    const QByteArray written = log();
    // The text had a line break of its own, yet the only line feed in the file is the one that
    // ends the entry.
    EXPECT_EQ(written.count('\n'), 1);
    EXPECT_TRUE(written.endsWith(QString::fromUtf8(",3021,first\\r\\nsecond ₹\r\n").toUtf8()));
}

TEST_F(ErrorHandlerTest, ALogThatCannotBeWrittenIsDroppedWithoutEndingAnything)
{
    ASSERT_TRUE(QDir().mkpath(programFile("Error.log")));  // a folder where the file should be
    MessageScript script;
    try {
        throw dvError(3021, "Boom");
    } catch (...) {
        // A failure while reporting a failure must not replace the first one, and both messages
        // are still shown.
        EXPECT_NO_THROW(error.ErrorHandler("clsMasterUnit", "impMaster_Save"));
    }
    EXPECT_EQ(script.texts(), QStringList({kUnhandled, kDetail}));
}

TEST_F(ErrorHandlerTest, BusyCallsReachTheInstalledIndicatorOnly)
{
    busy.calls.clear();
    ShowBusy("Loading . . .");
    StepBusy("Load Detail . . .");
    StepBusyNoText();
    HideBusy();
    EXPECT_EQ(busy.calls, QStringList({"Show:Loading . . .", "Step:Load Detail . . .", "StepNoText", "Hide"}));

    // With nothing installed the calls do nothing, so the recorder keeps the four entries from
    // before.
    IMainWindow::Install(nullptr);
    ShowBusy("Loading . . .");
    HideBusy();
    EXPECT_EQ(busy.calls.size(), 4);
}

} // namespace
