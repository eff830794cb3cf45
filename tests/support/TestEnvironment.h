#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class clsDataManager;

// The bytes of a file (empty when it cannot be read).
QByteArray fileBytes(const QString& path);

// A folder of the tests' own files ("printing/golden"), under DOVRANE_TEST_SOURCE_DIR (ctest
// sets it) or else under the tests folder beside the build folder of the test binary
// (<clone>/build/bin/test_x: <clone>/tests). Found at run time, not compiled in, so that the
// test objects are the same in every clone.
QString testSourceFolder(const QString& relative);

// A fresh, empty program folder for as long as the object lives: DOVRANE_HOME points at a
// temporary folder and is restored (and the folder removed) afterwards.
class TemporaryProgramFolder
{
public:
    TemporaryProgramFolder();
    ~TemporaryProgramFolder();
    TemporaryProgramFolder(const TemporaryProgramFolder&) = delete;
    TemporaryProgramFolder& operator=(const TemporaryProgramFolder&) = delete;

    QString path() const;
    // A path inside the folder ("Error.log", "Data/Comp0001").
    QString file(const QString& relativeName) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Base fixture of tests that touch the program folder or the hub: each test gets a fresh
// temporary program folder, its data directory "Data" inside it, and a fresh hub installed
// as DataManager(), removed after the test. Messages shown with no script are answered
// safely and left in clsInformation::RecordedMessages(), which is emptied for each test.
// Subclasses that override SetUp or TearDown call DvTest's first (SetUp) or last (TearDown).
class DvTest : public ::testing::Test
{
protected:
    DvTest();
    ~DvTest() override;

    void SetUp() override;
    void TearDown() override;

    QString programFolder() const;
    QString programFile(const QString& relativeName) const;
    // The data directory of the hub: "Data" in the program folder, created.
    QString dataDirectory() const;
    clsDataManager& hub() const;

private:
    std::unique_ptr<TemporaryProgramFolder> m_folder;
    std::unique_ptr<clsDataManager> m_hub;
};
