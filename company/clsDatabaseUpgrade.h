#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class dbConnection;

// Brings a company database written by an older release up to today's schema and data
// conventions. The version stamp lives in ENTRY_CONFIG ("Version": "Major", "Minor",
// "Revision"); each step runs when the stored revision is below its own number, in the
// order of Steps(). The whole upgrade is one transaction, taken with the write lock before
// the stamp is read again: a failure leaves the file as it was and unstamped, and a second
// copy of the program opening the same company waits, then finds it stamped.
class clsDatabaseUpgrade
{
public:
    // The release whose conventions the older steps bring a database to.
    static constexpr int kMajor = 1;
    static constexpr int kMinor = 0;
    static constexpr int kReleaseRevision = 55;

    struct Step
    {
        int before; // runs when the stored revision is below this
        const char* name;
        void (*run)(dbConnection& connection);
        // The busy bar's text from this step on (null: the text stays as it is).
        const char* busyText = nullptr;
        // A step that decides something the user must know of (run instead of `run`): it adds
        // the texts to tell him once the upgrade is done.
        void (*runAndTell)(dbConnection& connection, QStringList& told) = nullptr;
    };
    // Every step, in the order they run.
    static const std::vector<Step>& Steps();
    // The revision a database has once every step ran: the stamp of an up-to-date file.
    static int CurrentRevision();

    struct Result
    {
        bool ok = true;
        bool upgraded = false; // something was written (steps or the stamp)
        QString failedStep;    // the step that failed ("" when the stamp itself failed)
        QString reason;
        // What the steps decided for the user to know (empty after a failure: nothing stays).
        QStringList told;
    };
    // Checks the stamp and runs the steps the stored revision calls for. stepBusy is told a
    // step's busy text (if it has one) before the step runs, and an empty text after each
    // step that ran (the bar advances, its text stays).
    static Result Run(dbConnection& connection, const std::function<void(const QString& text)>& stepBusy = {});

    // The number a stamp text begins with (blanks ignored; 0 when it begins with none).
    static double StampNumber(const QString& text);
    // The stored stamp value ("" when the row is missing).
    static QString ReadStamp(dbConnection& connection, const QString& key);
};
