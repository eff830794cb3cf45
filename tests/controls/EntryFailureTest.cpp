/*
 * Makes reading the settings throw and checks what the entry functions report. A test installs a
 * FailingSettings with an error number, runs an entry function and looks through the recorded
 * messages, which SetUp empties beforehand.
 */
#include "ControlsFixture.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "dvError.h"

namespace {

// Settings that fail when read, as a company whose settings cannot be loaded.
class FailingSettings : public clsEntrySettings
{
public:
    // The number decides what happens to the failure: InvalidUseOfNull is reported, Disconnected
    // is swallowed.
    explicit FailingSettings(long number) : m_number(number) {}
    QString CurrencyDecimalPlace() const override { throw dvError(m_number, "settings unreadable"); }
    bool DisplayColMaster() const override { throw dvError(m_number, "settings unreadable"); }

private:
    long m_number;
};

class EntryFailure : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        clsInformation::ClearRecordedMessages();
    }
    void TearDown() override
    {
        // The failing settings are locals of the test body and already gone here, so the installed
        // pointer is dropped before the base class tears down.
        clsEntrySettings::Install(nullptr);
        ControlsTest::TearDown();
    }
    // The name must be followed by a line end or close the text; otherwise TextBox1_Get would also
    // match a longer name that begins with it.
    bool Reported(const QString& procedure)
    {
        for (const InformationMessage& m : clsInformation::RecordedMessages())
            if (m.text.contains("Function Name : - " + procedure + "\r") ||
                m.text.endsWith("Function Name : - " + procedure))
                return true;
        return false;
    }
};

TEST_F(EntryFailure, AFailureIsReportedUnderTheOperationOfTheFamily)
{
    FailingSettings failing(dvErr::InvalidUseOfNull);
    clsEntrySettings::Install(&failing);
    SmartTextBox amount(nullptr, EntryFamily::TextBox1);
    amount.setTag("C");
    amount.setText("12");
    EXPECT_EQ(modEntryFunction::TextBox1_Get(amount), QVariant());
    EXPECT_TRUE(Reported("TextBox1_Get"));

    SmartComboList list;
    list.AddItem("Apple");
    SmartTextBox box(nullptr, EntryFamily::ComboBox1);
    box.setList(&list);
    int key = 'a';
    modEntryFunction::KeyPress(box, key);
    EXPECT_TRUE(Reported("ComboBox1_KeyPress"));
    EXPECT_FALSE(Reported("DataCombo_KeyPress"));
}

TEST_F(EntryFailure, ADisconnectedObjectPassesInSilence)
{
    FailingSettings failing(dvErr::Disconnected);
    clsEntrySettings::Install(&failing);
    SmartTextBox amount(nullptr, EntryFamily::TextBox);
    amount.setTag("C");
    modEntryFunction::TextBox_Let(amount, 5.0);
    EXPECT_TRUE(clsInformation::RecordedMessages().empty());
}

} // namespace
