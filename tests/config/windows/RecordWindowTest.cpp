#include "config/ConfigFixture.h"

#include "SmartTextBox.h"
#include "frmConfigFeatureVoucherEntry.h"

#include <QApplication>
#include <QTest>

#include "support/WindowKeys.h"

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// The voucher-entry features window over the company object opened on the hub: every kind of
// binding (Yes/No and number fields through the typed entry, pick lists by code).
class RecordWindowTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.object->Load1();
    }
};

// Field, column, the value stored first and the field's text for it, the keys typed, the
// value stored then and the field's text for it.
struct Case
{
    bool pick;
    int field;
    const char* column;
    int before;
    const char* shown;
    const char* keys;
    int after;
    const char* shownAfter;
};

const Case kCases[] = {
    {false, 1, "B1", -1, "Yes", "n", 0, "No"},   {false, 2, "B2", 0, "No", "y", -1, "Yes"},
    {false, 3, "B3", -1, "Yes", "n", 0, "No"},   {false, 6, "B6", 0, "No", "y", -1, "Yes"},
    {false, 4, "B4", -1, "Yes", "n", 0, "No"},   {false, 5, "B7", 0, "No", "y", -1, "Yes"},
    {false, 7, "B5", -1, "Yes", "n", 0, "No"},   {false, 9, "B8", 0, "No", "y", -1, "Yes"},
    {false, 11, "B9", -1, "Yes", "n", 0, "No"},  {false, 12, "B10", 0, "No", "y", -1, "Yes"},
    {false, 13, "B11", -1, "Yes", "n", 0, "No"}, {false, 27, "B21", 0, "No", "y", -1, "Yes"},
    {false, 29, "B22", -1, "Yes", "n", 0, "No"}, {false, 30, "B23", 0, "No", "y", -1, "Yes"},
    {false, 33, "B26", -1, "Yes", "n", 0, "No"}, {false, 14, "B12", 0, "No", "y", -1, "Yes"},
    {false, 15, "B13", -1, "Yes", "n", 0, "No"}, {false, 16, "B14", 0, "No", "y", -1, "Yes"},
    {false, 17, "B15", -1, "Yes", "n", 0, "No"}, {false, 18, "B16", 0, "No", "y", -1, "Yes"},
    {false, 23, "B17", -1, "Yes", "n", 0, "No"}, {false, 24, "B18", 0, "No", "y", -1, "Yes"},
    {false, 25, "B19", -1, "Yes", "n", 0, "No"}, {false, 26, "B20", 0, "No", "y", -1, "Yes"},
    {false, 32, "B25", -1, "Yes", "n", 0, "No"}, {false, 19, "I2", 11, "11", "21", 21, "21"},
    {false, 20, "I3", 12, "12", "22", 22, "22"}, {false, 21, "I4", 13, "13", "23", 23, "23"},
    {false, 22, "I6", 14, "14", "24", 24, "24"}, {false, 28, "I7", 3, "3", "5", 5, "5"},
    {true, 8, "I1", 2, "Last Price", "A", 1, "Actual Price"},
    {true, 10, "I5", 1, "Last Entry", "C", 2, "Current Date"},
    {true, 31, "I8", 3, "Size*Shade*Qty", "S", 1, "Size*Shade"},
};

} // namespace

TEST_F(RecordWindowTest, EveryBoundFieldShowsItsColumnAndSavesWhatWasTyped)
{
    QStringList sets;
    for (const Case& c : kCases)
        sets << QStringLiteral("%1 = %2").arg(QLatin1String(c.column)).arg(c.before);
    exec("Update Config Set " + sets.join(", ") + " Where RecType = 6 And Type = 0");

    frmConfigFeatureVoucherEntry window;
    const auto field = [&window](const Case& c) { return c.pick ? window.Combo(c.field) : window.Text(c.field); };
    for (const Case& c : kCases)
        EXPECT_EQ(field(c)->Text(), QString::fromLatin1(c.shown)) << c.column;

    ASSERT_TRUE(Show(window));
    for (const Case& c : kCases)
        Type(field(c), QString::fromLatin1(c.keys));
    MessageScript script;
    QTest::keyClick(field(kCases[0]), Qt::Key_F12);
    ASSERT_EQ(script.texts(), QStringList{"Configuration Successfully Changed"});
    EXPECT_FALSE(window.isVisible());

    // Stored, and handed to the open company.
    const QVariantMap stored = featureRow(6);
    ASSERT_TRUE(company.voucherEntry());
    // A switch reads back as a Boolean.
    for (const Case& c : kCases) {
        EXPECT_EQ(stored.value(QString::fromLatin1(c.column)).toInt(), std::abs(c.after)) << c.column;
        EXPECT_EQ(company.voucherEntry()->ColumnValue(QString::fromLatin1(c.column)).toInt(), std::abs(c.after))
            << c.column;
    }
    EXPECT_EQ(count("Select Count(*) From Config Where RecType = 6 And Type = 0"), 1);

    // A window opened again shows what was saved.
    frmConfigFeatureVoucherEntry again;
    for (const Case& c : kCases) {
        SmartTextBox* shown = c.pick ? again.Combo(c.field) : again.Text(c.field);
        EXPECT_EQ(shown->Text(), QString::fromLatin1(c.shownAfter)) << c.column;
    }
}
