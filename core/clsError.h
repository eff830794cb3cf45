#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class dvError;

// The one reporter of failures. A procedure that traps its failures catches at its own
// boundary and, inside the catch block, calls ErrorHandler with its object's and its own
// name; the number of the failure decides whether a message is shown, whether a line is
// appended to Error.log in the program folder, or whether it passes in silence. The busy
// indicator is hidden in every case.
//
//     try { ... }
//     catch (...) { DataManager().Error().ErrorHandler("clsMasterUnit", "impMaster_Save"); return false; }
//
// ErrorHandler never throws and never ends the program, a failure to write the log
// included.
class clsError
{
public:
    // Numbers of the run-time failures the table knows beyond those of dvErr.
    static constexpr long NotAnArray = 343;
    static constexpr long AutomationError = 440;
    // Numbers given by meaning to failures that are not a dvError.
    static constexpr long Overflow = 6;
    static constexpr long OutOfMemory = 7;
    static constexpr long SubscriptOutOfRange = 9;
    static constexpr long TypeMismatch = 13;
    static constexpr long InternalError = 51;

    clsError() = default;

    // Reports the failure being handled (std::current_exception()); call it inside a catch
    // block. Outside one there is no pending failure: only the busy indicator is hidden.
    // Always returns 0.
    long ErrorHandler(const QString& strModuleName, const QString& strFunctionName);
    // Reports the given failure.
    long ErrorHandler(const QString& strModuleName, const QString& strFunctionName, const dvError& failure);
    long ErrorHandler(const QString& strModuleName, const QString& strFunctionName, long number,
                      const QString& description);

    // The number and description a caught failure is reported with (exposed for callers that
    // handle some numbers themselves before passing the rest to ErrorHandler).
    static long PendingNumber(std::exception_ptr failure);
    static QString PendingDescription(std::exception_ptr failure);

    // One line of Error.log without its CR LF: object, procedure, date, time, number and
    // description joined by commas, control characters escaped so the line stays one line.
    static QString LogLine(const QString& strModuleName, const QString& strFunctionName, long number,
                           const QString& description, const QDateTime& when);
    // Control characters written as \r, \n, \t or \xNN, the line separators and the controls
    // of writing direction as \uNNNN.
    static QString EscapeControls(const QString& text);

    // A damaged company database, or one that can only be read, is told once (one message,
    // never the unhandled-error pair) until the hub connects a company again and calls this.
    void ForgetToldFailures() { m_told.clear(); }
    // What the user is told of a damaged database or one that can only be read.
    static QString DatabaseNotice(long number, const QString& description);
    // What the user is told of a company (by its name, when known) whose database is damaged,
    // in a few lines: which file, to enter nothing more and close it when it is the open one,
    // and which backup to restore (the newest in its folder). The description (what the
    // library or the check found, naming the file) is for Error.log, not the user; the same
    // damage gives the same notice whatever found it, so it is told once.
    static QString DamagedCompanyNotice(const QString& company, const QString& description);
    // What the restore lists for the newest backup in a company's folder that holds a copy
    // of its database ("31-03-2027  14:30:05"); empty when there is none.
    static QString NewestBackup(const QString& companyFolder);
    // The database file a description of damage names; empty when it names none.
    static QString DamagedFile(const QString& description);
    // Appends a line to Error.log only, for a failure told to the user in other words.
    void Log(const QString& strModuleName, const QString& strFunctionName, long number,
             const QString& description)
    {
        WriteErrorLog(strModuleName, strFunctionName, number, description);
    }
    // The company stayed locked by another copy's save beyond the wait: says so and asks
    // Retry (true) or Cancel, for a caller that keeps what the user typed and can try again.
    static bool AskRetryLocked();
    // Runs a write that meets the company's lock while another copy saves: `attempt` sets
    // `locked` (returning false) when it did, having written nothing; the user is then asked
    // AskRetryLocked's question, and Retry runs the attempt again. Gives what the last attempt
    // gave, false after a Cancel. Every write a user started and can start again goes through
    // this, so that all of them ask the same question and a Retry really retries.
    static bool RetryWhileLocked(const std::function<bool(bool& locked)>& attempt);
    // The same for a job whose every write is one transaction that throws when it meets the
    // lock (its transaction rolled back): false after a Cancel; any other failure goes on to
    // the caller.
    static bool RetryOnLock(const std::function<bool()>& job);
    // Inside a catch block: whether the failure being handled is another copy's lock.
    static bool LockConflictPending();
    static QString LockedQuestion();
    static QString LockedTitle();
    // The same, told to a caller that cannot try again.
    static QString LockedNotice();

private:
    void Tell(const QString& strModuleName, const QString& strFunctionName, long number, const QString& description);
    void WriteErrorLog(const QString& strModuleName, const QString& strFunctionName, long number,
                       const QString& description);

    int m_answer = 0;
    QStringList m_told;
};
