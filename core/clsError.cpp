/*
 * Turns a failure into a number and a description, and from these into a message, a line of
 * Error.log, or silence. The ErrorHandler overloads meet in the one that takes a number, which
 * calls Tell at once or leaves it with the connection until the save or the reading in progress
 * has ended. Tell decides by number and keeps in m_told the database notices already shown. The
 * retry functions are a separate path: they ask the user and run a write again, without Tell. The
 * functions that word notices and log lines keep nothing between calls.
 */
#include "clsError.h"

#include "ProgramFolder.h"
#include "IOpenCompany.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsString.h"
#include "adoUtils.h"
#include "db/dbConnection.h"
#include "dvError.h"
#include "modBusy.h"

#include "clsBackupFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString DetailMessage(const QString& module, const QString& function, const QString& description)
{
    return QStringLiteral("Module Name : - ") + module + kCrLf + QStringLiteral("Function Name : - ") + function
           + kCrLf + QStringLiteral("Reason : - ") + description;
}

// A write that meets another user's save: the question (and the notice of the error handler)
// in the program's own words, then what happened in plain ones. The other user may be a copy of
// the program on this computer or, for a company kept on a server, on another computer.
const QString kLockedQuestionLines = QStringLiteral("Some of User Also Working \r\non Same Transaction ???");
const QString kLockedNoticeLines =
    QStringLiteral("Some of User Also Working \r\non Same Transaction !!!\r\n\r\nPlease !!! Not Work for Safe Work.");
const QString kLocked = QStringLiteral("Another copy of Dovrane is saving to this company right now and did not "
                                       "finish within a few seconds.");

const QString kApplicationErrorTitle = QStringLiteral("Application Error !!!!!!");

} // namespace

// An exception_ptr cannot be looked into, so the failure is thrown again here and sorted by the
// type that catches it. A dvError keeps its own number; a standard exception gets one by meaning,
// so std::out_of_range from vector::at is reported as 9.
long clsError::PendingNumber(std::exception_ptr failure)
{
    // std::rethrow_exception must not be given a null pointer; 0 stands for "no failure".
    if (!failure)
        return 0;
    try {
        std::rethrow_exception(failure);
    } catch (const dvError& e) {
        return e.Number();
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (const std::bad_cast&) {
        return TypeMismatch;
    } catch (const std::invalid_argument&) {
        return dvErr::InvalidProcedureCall;
    } catch (const std::domain_error&) {
        return dvErr::InvalidProcedureCall;
    } catch (const std::out_of_range&) {
        return SubscriptOutOfRange;
    } catch (const std::length_error&) {
        return SubscriptOutOfRange;
    } catch (const std::overflow_error&) {
        return Overflow;
    } catch (const std::underflow_error&) {
        return Overflow;
    } catch (const std::range_error&) {
        return Overflow;
    } catch (...) {
        // A plain std::runtime_error or std::logic_error ends here too, as does a thrown value
        // that is no exception class: all are reported as 51.
        return InternalError;
    }
}

QString clsError::PendingDescription(std::exception_ptr failure)
{
    if (!failure)
        return QString();
    // The dvError clause has to stay above std::exception, so that a dvError is told by its own
    // Description. The text of what() is read as UTF-8.
    try {
        std::rethrow_exception(failure);
    } catch (const dvError& e) {
        return e.Description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

long clsError::ErrorHandler(const QString& strModuleName, const QString& strFunctionName)
{
    // Taken once, so that the number and the description below come from the same failure.
    const std::exception_ptr failure = std::current_exception();
    if (!failure) {
        HideBusy();
        return 0;
    }
    return ErrorHandler(strModuleName, strFunctionName, PendingNumber(failure), PendingDescription(failure));
}

long clsError::ErrorHandler(const QString& strModuleName, const QString& strFunctionName, const dvError& failure)
{
    return ErrorHandler(strModuleName, strFunctionName, failure.Number(), failure.Description());
}

long clsError::ErrorHandler(const QString& strModuleName, const QString& strFunctionName, long number,
                            const QString& description)
{
    // The handler runs inside callers' catch blocks: nothing may escape from it.
    try {
        // Hidden before the choice below, so the indicator is gone even when the message itself is
        // put off.
        HideBusy();
        // A failure inside a save nested in a larger one is told once the whole save has
        // rolled back: no other copy waits on the company's lock while the user reads it. One
        // inside the reading of a report is told once its reading is done, its moment let go.
        if (HasDataManager() && this == &DataManager().Error()) {
            const std::shared_ptr<dbConnection> db = DataManager().Ado().GetConnection(2);
            if (db && (db->groupDepth() > 0 || db->readMomentHeld())) {
                // Runs after the caller's catch block is gone, so the strings and the number are
                // captured by value, and the handler is fetched from the hub again instead of
                // being held. That is why the test above lets only the hub's own clsError put a
                // message off; another instance tells at once.
                db->whenNoGroup([=] { DataManager().Error().Tell(strModuleName, strFunctionName, number, description); });
                return 0;
            }
        }
        Tell(strModuleName, strFunctionName, number, description);
    } catch (...) {
        qWarning("clsError::ErrorHandler: a failure while reporting a failure was dropped");
    }
    return 0;
}

void clsError::Tell(const QString& strModuleName, const QString& strFunctionName, long number,
                    const QString& description)
{
    // A message that was put off is called by the connection, outside ErrorHandler's try block, so
    // Tell needs a catch-all of its own.
    try {
        clsInformation information;
        switch (number) {
        case dvErr::InvalidUseOfNull:
            information.Message(DetailMessage(strModuleName, strFunctionName, description),
                                clsInformation::IconStop, clsInformation::StyleOk, kApplicationErrorTitle);
            break;
        // These numbers pass in silence: no message and no log line. The caller's return value is
        // then the one sign that something failed.
        case dvErr::InvalidProcedureCall:
        case dvErr::ObjectNotSet:
        case NotAnArray:
        case dvErr::InvalidPropertyIndex:
        case AutomationError:
        case dvErr::Disconnected:
            break;
        case dvErr::DamagedDatabase:
        case dvErr::ReadOnlyDatabase: {
            const QString text = DatabaseNotice(number, description);
            // One damage is told once, whatever finds it and whenever: the file names it.
            QString file = number == dvErr::DamagedDatabase ? DamagedFile(description) : QString();
            // A description that names no file is taken to speak of the hub's current database, so
            // that it shares its key with descriptions that do name it.
            if (file.isEmpty() && number == dvErr::DamagedDatabase && HasDataManager())
                file = DataManager().DataPath();
            // The key that decides whether this was told before. Damage is keyed by file: a
            // description quoting 'C:/Books/Data.db' gives "damaged:C:/Books/Data.db", however the
            // rest is worded. A read-only database leaves file empty and is keyed by its whole
            // text.
            const QString told =
                file.isEmpty() ? text : QStringLiteral("damaged:") + QFileInfo(file).absoluteFilePath();
            if (!m_told.contains(told)) {
                // Noted before the message is shown, so the same damage met while the box is still
                // open finds its key and opens no second one.
                m_told << told;
                information.Message(text, number == dvErr::DamagedDatabase ? clsInformation::IconStop
                                                                            : clsInformation::IconWarning,
                                    clsInformation::StyleOk);
            }
            // Outside the test above: damage already told is not shown again, yet it still goes to
            // the log with its own module and function.
            if (number == dvErr::DamagedDatabase)
                WriteErrorLog(strModuleName, strFunctionName, number, description);
            break;
        }
        case dvErr::LockConflict:
            HideBusy();
            // The notice, not the question: Tell has no job to run again, so it can offer no
            // Retry. Nothing is logged for a lock.
            information.Message(LockedNotice(), clsInformation::IconStop, clsInformation::StyleOk, LockedTitle());
            break;
        case dvErr::FieldLimit:
            // The description names the field and what it takes: the user's value, not a fault.
            information.Message(description, clsInformation::IconStop, clsInformation::StyleOk);
            break;
        case dvErr::DiskFull:
        case dvErr::DeviceIO:
        case dvErr::ServerLost:
            // The description names the folder (or the server) and what was not written there.
            information.Message(description, clsInformation::IconStop, clsInformation::StyleOk);
            // Of these three only a device failure is logged; a full disk or a lost server is told
            // and leaves no line.
            if (number == dvErr::DeviceIO)
                WriteErrorLog(strModuleName, strFunctionName, number, description);
            break;
        default:
            // The general message comes first, the details second, then the log line. Both later
            // steps follow whichever button is pressed here.
            m_answer = information.Message(QStringLiteral("UnHandle Error Occored !!!! ") + kCrLf
                                               + QStringLiteral("Please Contact Your System Administrator"),
                                           clsInformation::IconStop, clsInformation::StyleOkCancel,
                                           kApplicationErrorTitle);
            information.Message(DetailMessage(strModuleName, strFunctionName, description),
                                clsInformation::IconStop, clsInformation::StyleOk, kApplicationErrorTitle);
            WriteErrorLog(strModuleName, strFunctionName, number, description);
            break;
        }
    } catch (...) {
        qWarning("clsError::ErrorHandler: a failure while reporting a failure was dropped");
    }
}

QString clsError::DatabaseNotice(long number, const QString& description)
{
    // Only damage gets the longer notice; for a database that can only be read, the description is
    // already the text for the user.
    if (number != dvErr::DamagedDatabase)
        return description;
    QString company;
    if (HasDataManager() && DataManager().hasCompanyObject())
        company = DataManager().Company().CompanyName();
    return DamagedCompanyNotice(company, description);
}

QString clsError::NewestBackup(const QString& companyFolder)
{
    // Takes the first entry that qualifies, so the result is the newest only while List gives the
    // newest first. A folder without a valid time or without a Data.db file is passed over, as it
    // could not be restored from.
    for (const clsBackupFolder::Entry& backup : clsBackupFolder::List(companyFolder))
        if (backup.taken.isValid() &&
            QFileInfo(QDir(backup.path).filePath(QStringLiteral("Data.db"))).isFile())
            return backup.Caption();
    return QString();
}

QString clsError::DamagedFile(const QString& description)
{
    // As the database layer and the checks name the file: quoted, or followed by "is damaged".
    static const QRegularExpression quoted(QStringLiteral("'([^']+)'"));
    // The lazy match lets a path contain spaces and stops at the first "is damaged": "database
    // C:/My Books/Data.db is damaged" gives "C:/My Books/Data.db". It is tried only when nothing
    // stands in quotes.
    static const QRegularExpression named(QStringLiteral("database (.+?) (?:is damaged|was found damaged)"));
    for (const QRegularExpression* pattern : {&quoted, &named}) {
        const QRegularExpressionMatch match = pattern->match(description);
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

QString clsError::DamagedCompanyNotice(const QString& company, const QString& description)
{
    QString file = DamagedFile(description);
    bool open = false;
    if (HasDataManager()) {
        const clsDataManager& hub = DataManager();
        if (file.isEmpty())
            file = hub.DataPath();
        // Only a company opened for work can be closed, and has more entered into it.
        const dbConnection* connection = hub.CompanyConnection();
        // Decides whether the user is told to close the company first. The paths are compared as
        // QFileInfo, not as text, so two spellings of one file can still match.
        open = connection && hub.CompanyOpenedForWork() && !file.isEmpty() &&
               QFileInfo(connection->filePath()) == QFileInfo(file);
    }
    const QString name = company.trimmed();
    const QString subject = name.isEmpty() ? QStringLiteral("The company database")
                                           : QStringLiteral("The company \"%1\"").arg(name);
    QStringList lines;
    // The call to arg belongs to the literal alone, not to the sum with subject, so a "%1" typed
    // in a company's name is left as it is. The lines about the backup below are built the same
    // way.
    lines << (file.isEmpty()
                  ? subject + QStringLiteral(" is damaged: a part of its file no longer holds what was "
                                             "saved there.")
                  : subject + QStringLiteral(" is damaged: a part of its file %1 no longer holds what was "
                                             "saved there.")
                                  .arg(QDir::toNativeSeparators(file)));
    if (open)
        lines << QStringLiteral(
            "Enter nothing more into it, as what is entered now may be lost, and close it "
            "(Company > Close).");
    // The newest backup in the company's folder is the one to put back.
    const QString newest = file.isEmpty() ? QString() : NewestBackup(QFileInfo(file).absolutePath());
    const QString then = open ? QStringLiteral("Then restore") : QStringLiteral("Restore");
    if (!newest.isEmpty())
        lines << then + QStringLiteral(" the company from its backup of %1 (Company > Restore).").arg(newest);
    else
        lines << then + QStringLiteral(
                            " the company from a backup (Company > Restore): none is kept in its folder "
                            "%1, so copy a backup kept elsewhere into that folder first.")
                            .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()));
    lines << QStringLiteral("What was found is written in %1.")
                 .arg(QDir::toNativeSeparators(ProgramFolder::file(QStringLiteral("Error.log"))));
    return lines.join(kCrLf);
}

QString clsError::LockedNotice()
{
    return kLockedNoticeLines + kCrLf + kLocked + kCrLf + QStringLiteral("Nothing was changed: try again in a moment.");
}

QString clsError::LockedQuestion()
{
    // "Retry" and "Cancel" here are the captions AskRetryLocked puts on its buttons; change them
    // together.
    return kLockedQuestionLines + kCrLf + kLocked + kCrLf
           + QStringLiteral("Retry to try again, or Cancel to go back: nothing you typed is lost.");
}

QString clsError::LockedTitle()
{
    return QStringLiteral("Network Application Error !!!");
}

bool clsError::AskRetryLocked()
{
    HideBusy();
    clsInformation information;
    // Position 0 is Retry. With no display and no answerer the safe answer for two buttons is 1,
    // Cancel, so an unattended run leaves the retry loop instead of going round forever.
    return information.MessageCustom(LockedQuestion(), clsInformation::IconStop, LockedTitle(),
                                     QStringLiteral("&Retry"), QStringLiteral("&Cancel"))
           == 0;
}

bool clsError::RetryWhileLocked(const std::function<bool(bool& locked)>& attempt)
{
    while (true) {
        // Fresh for each round: a flag left over from a locked attempt would ask again after one
        // that succeeded. Locked, Retry, then a good save runs the job twice and asks once.
        bool locked = false;
        const bool done = attempt(locked);
        // The order of the test matters: the question is asked only after a locked attempt. An
        // attempt that failed for another reason returns its false at once.
        if (!locked || !AskRetryLocked())
            return done;
    }
}

bool clsError::RetryOnLock(const std::function<bool()>& job)
{
    // Turns a thrown lock conflict into the flag RetryWhileLocked expects. The whole job runs
    // again after a Retry, so it must bear being started from the beginning.
    return RetryWhileLocked([&](bool& locked) {
        try {
            return job();
        } catch (...) {
            if (!LockConflictPending())
                throw;
            // Only marked here; the question is asked once this catch block has ended, so the
            // exception is not held while the user decides.
            locked = true;
            return false;
        }
    });
}

bool clsError::LockConflictPending()
{
    // Outside a catch block there is no current exception, and PendingNumber then gives 0.
    return PendingNumber(std::current_exception()) == dvErr::LockConflict;
}

QString clsError::EscapeControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Steps by code point, not by QChar, so a character stored as a surrogate pair is tested and
    // copied whole.
    for (qsizetype i = 0; i < text.size();) {
        const char32_t u = clsString::CodePointAt(text, i);
        const qsizetype length = clsString::CodePointLength(u);
        // These three come before the range test, which would otherwise catch them too and write a
        // line feed as \x0A. Other controls are padded to two digits: 0x07 becomes \x07.
        if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            out += QStringLiteral("\\x") + QString::number(uint(u), 16).rightJustified(2, u'0').toUpper();
        else if (clsString::IsInvisible(u) || u == 0x2028 || u == 0x2029)
            // The line and paragraph separators would break the line.
            out += QStringLiteral("\\u") + QString::number(uint(u), 16).toUpper();
        else
            out += QStringView(text).mid(i, length);
        i += length;
    }
    return out;
}

QString clsError::LogLine(const QString& strModuleName, const QString& strFunctionName, long number,
                          const QString& description, const QDateTime& when)
{
    // For example "clsMasterUnit,impMaster_Save,31/03/2027,14:30:05,51,Unknown failure". Commas
    // are not escaped; the description stands last, so one inside it does not shift the fields
    // before it.
    return EscapeControls(strModuleName) + u',' + EscapeControls(strFunctionName) + u','
           + when.toString(QStringLiteral("dd/MM/yyyy")) + u',' + when.toString(QStringLiteral("HH:mm:ss")) + u','
           + QString::number(number) + u',' + EscapeControls(description);
}

void clsError::WriteErrorLog(const QString& strModuleName, const QString& strFunctionName, long number,
                             const QString& description)
{
    // A log that cannot be written loses the line, never the program: the user has already
    // seen the failure in the messages.
    try {
        // Trouble with the log goes to qWarning and not to ErrorHandler, which could come back
        // here through Tell.
        QFile file(ProgramFolder::file(QStringLiteral("Error.log")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            qWarning("clsError: Error.log cannot be opened: %s", qPrintable(file.errorString()));
            return;
        }
        const QByteArray line =
            (LogLine(strModuleName, strFunctionName, number, description, QDateTime::currentDateTime()) + kCrLf)
                .toUtf8();
        // QFile buffers what it is given, so a write can report the full size and fail only when
        // flushed; both are checked.
        if (file.write(line) != line.size() || !file.flush())
            qWarning("clsError: Error.log cannot be written: %s", qPrintable(file.errorString()));
    } catch (...) {
        qWarning("clsError: Error.log cannot be written");
    }
}
