/*
 * Wraps a record kind's reader in the steps shared by its load: without a connection the reader is
 * skipped, Loaded is still raised and the answer is false.
 */
#include "clsVoucherRecord.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "modRecordEvents.h"

bool clsVoucherRecord::LoadWith(const RecordEvents& events, const QString& object,
                                const std::function<bool(dbConnection&)>& read)
{
    bool found = false;
    try {
        if (dbConnection* db = modVoucherPosting::Connection())
            found = read(*db);
        events.raiseLoaded();
    } catch (...) {
        DataManager().Error().ErrorHandler(object, QStringLiteral("impTransaction_Load1"));
        return false;
    }
    return found;
}
