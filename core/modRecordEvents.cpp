/*
 * Runs a save as a fixed sequence of events around the caller's write functions: validate, take
 * over the values, write, then announce the save. The announcement comes only after all writing
 * has succeeded. The saved master's values below are single program-wide variables, so the last
 * setter wins.
 */
#include "modRecordEvents.h"

bool RecordEvents::SaveRecord(const std::function<bool()>& write, const std::function<void()>& prepare) const
{
    bool Cancel = false;
    raiseValidateControl(Cancel);
    if (Cancel)
        return false;
    // Runs only once validation has passed, and before the values are taken over.
    if (prepare)
        prepare();
    raiseControlToClass(Cancel);
    if (Cancel || !write())
        return false;
    raiseSaved();
    return true;
}

bool RecordEvents::SaveRows(const std::function<bool()>& writeRow, const std::function<bool()>& finish,
                            bool validateEndsRows) const
{
    bool lastRow = false;
    for (;;) {
        // The flag is looked at one pass late, so the row that sets it is still written: set with
        // the third row, it gives three writes, then one finish.
        if (lastRow) {
            if (finish && !finish())
                return false;
            raiseSaved();
            return true;
        }
        raiseValidateControl(lastRow);
        // Set by validation, the flag stops before this row is written. With validateEndsRows it
        // means the rows are over, even at the first one; otherwise the save is refused.
        if (lastRow) {
            if (!validateEndsRows)
                return false;
            continue;
        }
        raiseControlToClass(lastRow);
        // Nobody supplies rows: the record's values as they stand are the one row.
        if (!ControlToClass)
            lastRow = true;
        if (!writeRow())
            return false;
    }
}

namespace {

QString g_savedMasterName;
int g_savedMasterMode = 0;
bool g_subMasterOpen = false;

} // namespace

namespace modGloble {

QString SavedMasterName()
{
    return g_savedMasterName;
}

void setSavedMasterName(const QString& name)
{
    g_savedMasterName = name;
}

int SavedMasterMode()
{
    return g_savedMasterMode;
}

void setSavedMasterMode(int mode)
{
    g_savedMasterMode = mode;
}

bool SubMasterOpen()
{
    return g_subMasterOpen;
}

void setSubMasterOpen(bool open)
{
    g_subMasterOpen = open;
}

} // namespace modGloble
