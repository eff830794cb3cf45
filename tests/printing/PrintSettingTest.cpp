/*
 * Checks that clsPrintSetting keeps a company's print settings in a single row of the Config
 * table. The tests load and save through Load1 and Save1, let the event callbacks play the part of
 * the settings window, and read the columns back with SQL. UpdatePrintingMode is the second way to
 * write the row, so both ways are mixed to show that neither adds another.
 */
#include "config/ConfigFixture.h"

#include "clsPrintSetting.h"

namespace {

class PrintSettingTest : public ConfigTest
{
protected:
    qint64 rows() const { return count(QStringLiteral("Select Count(*) From Config Where RecType = 7 And Type = 0")); }
};

} // namespace

TEST_F(PrintSettingTest, ACompanyWithoutTheRowLoadsEmptyAndTheFirstSaveInsertsIt)
{
    ASSERT_EQ(rows(), 0);
    clsPrintSetting setting;
    setting.Load1();
    EXPECT_EQ(setting.PrinterName(), "");
    EXPECT_EQ(setting.ZoomIn(), 0);
    EXPECT_EQ(setting.PrintingMode(), clsPrintSetting::TextMode);

    int saved = 0;
    // Save1 calls this before it writes, so values set here reach the row in the same save. A
    // window hands over its fields this way.
    setting.Events().ControlToClass = [&](bool&) {
        setting.setPrinterName(QStringLiteral("Laser"));
        setting.setPrinterCode(2);
        setting.setPrintFontName(QStringLiteral("DejaVu Sans Mono"));
        setting.setZoomIn(90);
        setting.setPrintingMode(clsPrintSetting::WindowsMode);
    };
    setting.Events().Saved = [&] { ++saved; };
    ASSERT_TRUE(setting.Save1());
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("SL1", 7).toString(), "Laser");
    EXPECT_EQ(cell("I3", 7).toInt(), 2);
    EXPECT_EQ(cell("SL2", 7).toString(), "DejaVu Sans Mono");
    EXPECT_EQ(cell("I2", 7).toInt(), 90);
    // Compared with 0 and not with 1, because only zero or nonzero matters for a stored yes/no
    // value.
    EXPECT_NE(cell("B9", 7).toInt(), 0);

    // The second save updates the same row.
    setting.Events().ControlToClass = [&](bool&) { setting.setPrinterName(QStringLiteral("Dot Matrix")); };
    ASSERT_TRUE(setting.Save1());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("SL1", 7).toString(), "Dot Matrix");
}

TEST_F(PrintSettingTest, StoredYesLoadsAsPageModeAndNoAsTextMode)
{
    exec(QStringLiteral("Insert Into Config (RecType, Type, B9, SL1, S1, I4) Values (7, 0, True, 'Laser', "
                        "'Landscape', 2)"));
    clsPrintSetting setting;
    int shown = 0;
    // Load1 calls this once per load, to let a window show the new values.
    setting.Events().ClassToControl = [&] { ++shown; };
    setting.Load1();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(setting.PrintingMode(), 1);
    EXPECT_EQ(setting.PrinterName(), "Laser");
    EXPECT_EQ(setting.PaperOrientation(), "Landscape");
    EXPECT_EQ(setting.PaperOrientCode(), 2);
    exec(QStringLiteral("Update Config Set B9 = False Where RecType = 7 And Type = 0"));
    setting.Load1();
    EXPECT_EQ(setting.PrintingMode(), 0);
}

TEST_F(PrintSettingTest, TheModeAloneInsertsOnlyItsColumnAndNoSaveDuplicatesTheRow)
{
    clsPrintSetting setting;
    setting.Load1();
    setting.setPrinterName(QStringLiteral("Laser"));
    ASSERT_TRUE(setting.UpdatePrintingMode(clsPrintSetting::WindowsMode));
    // UpdatePrintingMode writes the mode to the row but leaves the object as it was. The printer
    // name set above is not written either, so SL1 still reads as empty.
    EXPECT_EQ(setting.PrintingMode(), clsPrintSetting::TextMode);
    EXPECT_EQ(rows(), 1);
    EXPECT_NE(cell("B9", 7).toInt(), 0);
    EXPECT_EQ(cell("SL1", 7).toString(), "");

    // A second change of mode, and a save of the object loaded before the row existed,
    // both update the one row.
    ASSERT_TRUE(setting.UpdatePrintingMode(clsPrintSetting::TextMode));
    // The object was loaded when there was no row. Save1 must therefore find the row that is there
    // now, as an insert would make rows() 2.
    ASSERT_TRUE(setting.Save1());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell("SL1", 7).toString(), "Laser");
    EXPECT_EQ(cell("B9", 7).toInt(), 0);
}
