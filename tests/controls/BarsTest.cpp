/*
 * Checks the progress bar and the status bar on their own: each test builds a bar, sets properties
 * and reads back its state, geometry or rendered pixels. Setting one property may move others,
 * which the parameter table covers. Plain colour numbers have red in the lowest byte, so 0x0040C0
 * is red C0, green 40, blue 00. Both bars also write their properties to a map and read them back,
 * leaving out values equal to a stored default.
 */
#include "ControlsFixture.h"
#include "support/BarLook.h"
#include "clsOleColor.h"
#include "ui/modTwips.h"
#include "SmartProgressBar.h"
#include "SmartStatusBar.h"

#include <QLabel>

namespace {

struct RuleCase
{
    int min;
    int max;
    int value;
    const char* property;
    int set;
    int expectMin;
    int expectMax;
    int expectValue;
};

class ProgressRules : public ::testing::TestWithParam<RuleCase>
{
};

// The maximum is set first and the value last, so that the starting value is already inside its
// range; a value outside it would be reset.
TEST_P(ProgressRules, KeepMinimumBelowMaximumAndValueInside)
{
    const RuleCase& c = GetParam();
    SmartProgressBar bar;
    bar.setMaxValue(static_cast<qint16>(c.max));
    bar.setMinValue(static_cast<qint16>(c.min));
    bar.setValue(static_cast<qint16>(c.value));
    const QString p = QString::fromLatin1(c.property);
    if (p == "Value")
        bar.setValue(static_cast<qint16>(c.set));
    else if (p == "MaxValue")
        bar.setMaxValue(static_cast<qint16>(c.set));
    else
        bar.setMinValue(static_cast<qint16>(c.set));
    EXPECT_EQ(bar.MinValue(), c.expectMin);
    EXPECT_EQ(bar.MaxValue(), c.expectMax);
    EXPECT_EQ(bar.Value(), c.expectValue);
}

// A value set outside the range goes to the minimum and is not clamped: 101 of 100 gives 0. Moving
// a limit does clamp: maximum 40 pulls 50 down to 40. The limits never meet, so maximum 0 becomes
// 1 over minimum 0, and minimum 500 becomes 99 under maximum 100, taking the value along.
INSTANTIATE_TEST_SUITE_P(Table, ProgressRules,
                         ::testing::Values(RuleCase{0, 100, 50, "Value", -5, 0, 100, 0},
                                           RuleCase{0, 100, 50, "Value", 101, 0, 100, 0},
                                           RuleCase{0, 100, 50, "Value", 100, 0, 100, 100},
                                           RuleCase{0, 100, 50, "MaxValue", 0, 0, 1, 1},
                                           RuleCase{0, 100, 50, "MaxValue", 40, 0, 40, 40},
                                           RuleCase{0, 100, 50, "MinValue", 500, 99, 100, 99},
                                           RuleCase{0, 100, 50, "MinValue", 20, 20, 100, 50}));

// A caption over a bar half filled reads on the fill and beside it: in its own colour where
// that reads, else in black or white, whichever reads on that ground; the program's busy bar
// (black text, blue fill) among them.
TEST(ProgressBar, ACaptionReadsOnTheFillAndBesideIt)
{
    // The fill is drawn in fore and the ground beside it in back. In the last case the text
    // 0x787878 lies between 0x808080 and 0x707070, so it reads on neither.
    const struct
    {
        const char* name;
        quint32 fore;
        quint32 back;
        quint32 text;
    } cases[] = {{"black on the blue fill", 0xFF0000, 0x8000000F, 0x80000012},
                 {"white on a yellow fill", 0x00FFFF, 0xFFFFFF, 0xFFFFFF},
                 {"grey on a grey ground", 0x808080, 0x707070, 0x787878}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmartProgressBar bar;
        bar.resize(400, 20);
        bar.setForeColor(c.fore);
        bar.setBackColor(c.back);
        bar.setTextColor(c.text);
        bar.setMaxValue(350);
        bar.setValue(120);
        bar.setText(QStringLiteral("Copying the voucher lines . . . 40,000 of 1,000,000"));
        const QRect fill = bar.BarRect();
        // Value 120 of 350 fills about 137 of the 400 pixels. The fill must be wide enough to
        // measure yet narrower than the caption, or the caption could lie wholly on it.
        ASSERT_GT(fill.width(), 60);
        ASSERT_LT(fill.width(), bar.fontMetrics().horizontalAdvance(bar.DisplayText()));
        const BarLook look =
            LookOf(bar.grab().toImage(), fill, clsOleColor::ToColor(c.fore), clsOleColor::ToColor(c.back));
        EXPECT_GE(look.onFill, 4.5);
        EXPECT_GE(look.onEmpty, 4.5);
    }
}

TEST(ProgressBar, DrawsTheBarAndThePercentage)
{
    SmartProgressBar bar;
    bar.resize(150, 17);
    EXPECT_TRUE(bar.BarRect().isNull());
    EXPECT_EQ(bar.DisplayText(), "0%");
    bar.setValue(100);
    // The corner points of a QRect are inclusive, so a full bar of 150 by 17 pixels leaves a
    // border of one pixel on each side.
    EXPECT_EQ(bar.BarRect(), QRect(QPoint(1, 1), QPoint(148, 15)));
    EXPECT_EQ(bar.DisplayText(), "100%");
    bar.setValue(1);
    EXPECT_TRUE(bar.BarRect().isNull() || bar.BarRect().width() <= 0);
    bar.setText("Updating");
    EXPECT_EQ(bar.DisplayText(), "   Updating");
    // A single space is a text too: it replaces the percentage, and with the three leading spaces
    // it makes four.
    bar.setText(" ");
    EXPECT_EQ(bar.DisplayText(), "    ");
}

TEST(ProgressBar, SteppingPastTheMaximumStartsAgain)
{
    SmartProgressBar bar;
    bar.setMaxValue(350);
    int steps = 0;
    for (int v = 10; v <= 350; v += 10) {
        bar.setValue(static_cast<qint16>(v));
        EXPECT_EQ(bar.Value(), v);
        ++steps;
    }
    EXPECT_EQ(steps, 35);
    // 350 itself is still accepted, and only the step past it returns to the minimum, so a caller
    // can go on adding 10.
    bar.setValue(360);
    EXPECT_EQ(bar.Value(), 0);
}

TEST(ProgressBar, PercentageRoundsHalvesToEven)
{
    SmartProgressBar bar;
    bar.setMaxValue(200);
    // 1 of 200 is 0.5 and rounds to the even 0, where rounding halves up would give 1; 3 of 200 is
    // 1.5 and rounds to the even 2.
    bar.setValue(1);
    EXPECT_EQ(bar.PercentText(), "0%");
    bar.setValue(3);
    EXPECT_EQ(bar.PercentText(), "2%");
}

TEST(ProgressBar, StoresOnlyWhatDiffersFromTheDefaults)
{
    SmartProgressBar bar;
    QVariantMap bag;
    bar.WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());
    bar.setMaxValue(350);
    bar.setForeColor(0x0080FF);
    EXPECT_TRUE(bar.PropertiesChanged());
    bar.WriteProperties(bag);
    EXPECT_EQ(bag.size(), 2);
    SmartProgressBar copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.MaxValue(), 350);
    EXPECT_EQ(copy.ForeColor(), 0x0080FFu);
    EXPECT_EQ(copy.BackColor(), 0x8000000Fu);
    EXPECT_FALSE(copy.PropertiesChanged());
}

TEST(StatusBar, ANewBarIsBlueWithWhiteTextAndBlackShadow)
{
    SmartStatusBar bar;
    EXPECT_EQ(bar.BackColor(), 0xB16A3Au);
    EXPECT_EQ(bar.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(bar.ShadowColor(), 0u);
    EXPECT_EQ(bar.SpecialEffect(), 6);
    EXPECT_EQ(bar.Message(), "");
    EXPECT_EQ(bar.height(), modTwips::Pixels(405));
}

TEST(StatusBar, TheMessageIsCentredWithItsShadowBelowRight)
{
    SmartStatusBar bar;
    // Qt holds back the resize event of a hidden widget until it is shown, so the bar is shown
    // first for its labels to be placed at the new size.
    bar.show();
    bar.resize(600, 27);
    bar.setMessage("F2=>Date Range  F4=>Ledger");
    QLabel* caption = bar.lblcaption();
    QLabel* shadow = bar.lblshadow();
    EXPECT_EQ(caption->text(), "F2=>Date Range  F4=>Ledger");
    EXPECT_EQ(shadow->text(), caption->text());
    EXPECT_EQ(caption->x(), 300 - caption->width() / 2);
    EXPECT_EQ(caption->y(), 13 - caption->height() / 2);
    EXPECT_EQ(shadow->pos(), caption->pos() + QPoint(2, 1));
    // A message longer than the bar is set smaller until it fits, whole and centred; one that
    // fits at no size shows its beginning with an ellipsis, never cut at both ends.
    const QString longer(45, QLatin1Char('W'));
    ASSERT_GT(QFontMetrics(caption->font()).horizontalAdvance(longer), 600);
    bar.setMessage(longer);
    EXPECT_EQ(caption->text(), longer);
    EXPECT_LT(caption->font().pointSizeF(), 9.75);
    EXPECT_GE(caption->x(), 0);
    EXPECT_LE(caption->geometry().right(), 600);
    bar.setMessage(QString(300, QLatin1Char('W')));
    EXPECT_GE(bar.lblcaption()->x(), 0);
    EXPECT_LE(bar.lblcaption()->geometry().right(), 600);
    EXPECT_TRUE(bar.lblcaption()->text().startsWith(QStringLiteral("WWW")));
    EXPECT_TRUE(bar.lblcaption()->text().endsWith(QChar(0x2026)));
    bar.resize(800, 27);
    EXPECT_EQ(caption->x(), 400 - caption->width() / 2);
}

TEST(StatusBar, ColoursReachTheLabelsAndDesignsStoreOnlyChanges)
{
    SmartStatusBar bar;
    bar.setForeColor(0x0040C0);
    EXPECT_EQ(bar.lblcaption()->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0x00));
    bar.setShadowColor(0xC0E0FF);
    EXPECT_EQ(bar.lblshadow()->palette().color(QPalette::WindowText), QColor(0xFF, 0xE0, 0xC0));
    QVariantMap bag;
    bar.WriteProperties(bag);
    // BackColor is stored although it was not set here: the blue of a new bar differs from
    // 0x80000005, the default that a bar takes when the map has no entry, as the loaded bar below
    // shows.
    EXPECT_EQ(bag.value("BackColor").toUInt(), 0xB16A3Au);
    EXPECT_EQ(bag.value("ForeColor").toUInt(), 0x0040C0u);
    EXPECT_FALSE(bag.contains("Message"));
    EXPECT_FALSE(bag.contains("SpecialEffect"));

    SmartStatusBar loaded;
    loaded.ReadProperties(QVariantMap{{"Message", "Alt+F2=>Period"}});
    EXPECT_EQ(loaded.BackColor(), 0x80000005u);
    EXPECT_EQ(loaded.ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(loaded.ShadowColor(), 0u);
    EXPECT_EQ(loaded.lblcaption()->text(), "Alt+F2=>Period");
}

} // namespace
