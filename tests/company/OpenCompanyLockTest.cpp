#include "CompanyFixture.h"
#include "CompanyHeldElsewhere.h"

#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QFileInfo>

namespace {

class OpenCompanyLock : public CompanyTest
{
};

// The company open here is read a second time beside its own connection (the whole-file check,
// a backup and the list of companies open its file for reading). Another copy of the program
// that then saves and closes must still see this copy's hold on the file: it leaves the log
// this copy writes in, and the next copy that saves keeps this one out until it has finished.
TEST_F(OpenCompanyLock, AReadingOfTheOpenFileKeepsTheHoldOtherCopiesSee)
{
    db().setBusyTimeoutMs(100);
    db().execute("UPDATE Master SET Name = Name WHERE Code = 1");
    {
        dbConnection reading;
        reading.openReadOnly(companyFile(), dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(companyFile())));
        reading.close();
    }
    {
        CompanyHeldElsewhere saving(companyFile());
        ASSERT_TRUE(saving.Held());
    }
    EXPECT_TRUE(QFileInfo::exists(companyFile() + "-wal"));
    CompanyHeldElsewhere other(companyFile());
    ASSERT_TRUE(other.Held());
    bool keptOut = false;
    try {
        db().execute("UPDATE Master SET Name = Name WHERE Code = 1");
    } catch (const dvError& failure) {
        keptOut = failure.Number() == dvErr::LockConflict;
    }
    EXPECT_TRUE(keptOut) << "this copy saved while another copy was saving";
}

} // namespace
