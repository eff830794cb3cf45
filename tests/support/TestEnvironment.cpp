/*
 * Gives each test its own program folder and hub, and finds and reads the tests' own files. SetUp
 * points DOVRANE_HOME at a temporary folder before it creates and installs the hub. TearDown
 * destroys the hub while that folder still exists.
 */
#include "TestEnvironment.h"

#include "clsDataManager.h"
#include "clsInformation.h"
#include "IMainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TemporaryProgramFolder::TemporaryProgramFolder()
    : m_previous(qgetenv("DOVRANE_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("DOVRANE_HOME"))
{
    // Thrown before DOVRANE_HOME changes: a constructor that throws gets no destructor call, so
    // nothing would restore it.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    qputenv("DOVRANE_HOME", QFile::encodeName(m_dir.path()));
}

TemporaryProgramFolder::~TemporaryProgramFolder()
{
    // A variable that was set but empty comes back empty, not unset; the saved bytes alone cannot
    // tell these apart.
    if (m_hadPrevious)
        qputenv("DOVRANE_HOME", m_previous);
    else
        qunsetenv("DOVRANE_HOME");
}

QString TemporaryProgramFolder::path() const
{
    return m_dir.path();
}

QString TemporaryProgramFolder::file(const QString& relativeName) const
{
    return m_dir.filePath(relativeName);
}

DvTest::DvTest() = default;
DvTest::~DvTest() = default;

void DvTest::SetUp()
{
    m_folder = std::make_unique<TemporaryProgramFolder>();
    clsInformation::ClearRecordedMessages();
    IMainWindow::Install(nullptr);
    QDir().mkpath(m_folder->file(QStringLiteral("Data")));
    m_hub = std::make_unique<clsDataManager>();
    m_hub->setDataDirectory(m_folder->file(QStringLiteral("Data")));
    SetDataManager(m_hub.get());
}

void DvTest::TearDown()
{
    // Takes out the fixture's own hub only, before the reset below would leave the installed
    // pointer dangling.
    if (HasDataManager() && &DataManager() == m_hub.get())
        SetDataManager(nullptr);
    m_hub.reset();
    IMainWindow::Install(nullptr);
    m_folder.reset();
}

QString DvTest::programFolder() const
{
    return m_folder->path();
}

QString DvTest::programFile(const QString& relativeName) const
{
    return m_folder->file(relativeName);
}

QString DvTest::dataDirectory() const
{
    return m_folder->file(QStringLiteral("Data"));
}

clsDataManager& DvTest::hub() const
{
    return *m_hub;
}

QString testSourceFolder(const QString& relative)
{
    QString root = qEnvironmentVariable("DOVRANE_TEST_SOURCE_DIR");
    if (root.isEmpty())
        root = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../tests"));
    return QDir::cleanPath(QDir(root).filePath(relative));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An empty result can also mean an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
