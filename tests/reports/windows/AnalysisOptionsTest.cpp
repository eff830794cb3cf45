/*
 * Opens the options screen for a sales, purchase or issue/receipt analysis and checks what it
 * shows and what it hands on. The form type key, with a value such as "One Party", is set before
 * the screen is shown, and the captions, picks and positions follow from it. The tests then fill
 * the numbered boxes, press F12 and read the properties the analysis window was opened with. The
 * fixture owns one screen at a time, so several are opened one after another.
 */
#include "reports/windows/DisplayInDateFixture.h"

#include "support/WindowsOpened.h"

#include "frmOptionsSalePurcAnal.h"
#include "modReportWindows.h"

namespace {

constexpr qint32 kAoShoe = 9201;
constexpr qint32 kAoFootwear = 9202;

// The options screen of the analysis over the display fixture's company (last voucher of 15
// February 2008, the party "Ramesh Traders" alias "RT"), with an item and an item group.
class AnalysisOptions : public DisplayInDateTest
{
public:
    void SetUp() override
    {
        DisplayInDateTest::SetUp();
        addMaster(kAoFootwear, 5, QStringLiteral("Footwear"), 0);
        addMaster(kAoShoe, 6, QStringLiteral("Shoe"), kAoFootwear, QStringLiteral("SH"));
    }
    void TearDown() override
    {
        // The screen is a member, so without this it would be destroyed only after the base
        // TearDown() had run.
        screen.reset();
        DisplayInDateTest::TearDown();
    }
    // Replaces the fixture's screen and returns the new one. The screen opened before is deleted
    // here, so a reference from an earlier call must not be used afterwards.
    frmOptionsSalePurcAnal& aoOpen(const QString& key, const QString& value1 = QString())
    {
        screen = std::make_unique<frmOptionsSalePurcAnal>();
        screen->setFormType(key);
        screen->setValue1(value1);
        EXPECT_TRUE(WindowKeys::Show(*screen));
        return *screen;
    }
    // Puts a name or an alias into a box, using the list grid of the same index. Box 4 is the
    // first pick and box 5 the second.
    void aoChoose(int index, const QString& shown)
    {
        screen->txtSmartCombo(index)->setFocus();
        modEntryFunction::DataCombo_Let(*screen->txtSmartCombo(index), *screen->vsfSmartCombo(index), shown);
    }
    // Sends F12 to the focused field, or to the screen itself when no field has the focus. The
    // window is activated first because Qt gives keyboard focus to widgets of the active window.
    void aoShow()
    {
        screen->activateWindow();
        QApplication::setActiveWindow(screen.get());
        QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen.get(), Qt::Key_F12);
    }
    int aoTop(QWidget* w) const { return screen->TwipsOf(w).top(); }
    std::unique_ptr<frmOptionsSalePurcAnal> screen;
};

TEST_F(AnalysisOptions, EachFamilyLaysTheScreenOutForWhatItAsks)
{
    // What one key must produce. The moves are offsets in twips from the base positions in the
    // checks, negative meaning upwards; narrower is subtracted from the base width, while taller
    // is added to the base height.
    struct Case
    {
        const char* key;
        const char* value1;
        const char* caption;
        const char* heading;
        const char* pick4; // null: no first pick
        const char* pick5; // null: no second pick
        bool check;
        int dateMove;  // of the date rows
        int showMove;  // of the Show button
        int narrower, taller;
    };
    // The first row worked out: with no pick the dates move up from 1095 to 615 and the Show
    // button from 2460 to 1980, and the window becomes 5790 - 1800 = 3990 wide and 3465 - 480 =
    // 2985 high.
    const Case cases[] = {
        {"SALES_ITEM_WISE", "All Items", "Sales Analysis (Item Wise)", "Sales Analysis - All Items", nullptr, nullptr,
         true, -480, -480, 1800, -480},
        {"PURCH_PARTY_WISE", "One Party", "Purch Analysis (Party Wise)", "Purch Analysis - One Party", "Party Name",
         nullptr, false, 0, -350, 0, 0},
        {"ISRCT_ITEM_WISE", "Group of Items", "Iss\\Rcpt Analysis (Item Wise)", "Iss\\Rcpt Analysis - Group of Items",
         "Item Group Name", nullptr, true, 0, 0, 0, 0},
        {"SALES_ONE_ITEM_ONE_PARTY", "", "Sales Analysis (Item - Party Wise)", "Sales Analysis - (Item - Party Wise)",
         "Item Name", "Account Name", true, 480, 480, 0, 480},
        {"PURCH_GROUP_ITEM_GROUP_PARTY", "", "Purch Analysis (Item & Party Group Wise)",
         "Purch Analysis - (Item & Party Group)", "Account Group Name", "Item Group Name", true, 480, 480, 0, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        frmOptionsSalePurcAnal& s = aoOpen(QString::fromLatin1(c.key), QString::fromLatin1(c.value1));
        EXPECT_EQ(s.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(s.lblLabel(0)->text(), QString::fromLatin1(c.heading));
        EXPECT_EQ(!s.txtSmartCombo(4)->isHidden(), c.pick4 != nullptr);
        if (c.pick4)
            EXPECT_EQ(s.lblLabel(4)->text(), QString::fromLatin1(c.pick4));
        EXPECT_EQ(!s.txtSmartCombo(5)->isHidden(), c.pick5 != nullptr);
        if (c.pick5)
            EXPECT_EQ(s.lblLabel(5)->text(), QString::fromLatin1(c.pick5));
        EXPECT_EQ(!s.txtSmartText(3)->isHidden(), c.check);
        EXPECT_EQ(aoTop(s.txtSmartText(1)), 1095 + c.dateMove);
        EXPECT_EQ(aoTop(s.lblLabel(2)), 1515 + c.dateMove);
        EXPECT_EQ(aoTop(s.ShowButton()), 2460 + c.showMove);
        // The width also decides the button's place checked below: 5790 / 2 - 1200 / 2 - 50 = 2245
        // at the base width, 1345 at 3990.
        EXPECT_EQ(s.WidthTwips(), 5790 - c.narrower);
        EXPECT_EQ(s.HeightTwips(), 3465 + c.taller);
        // The focus on the first field shown.
        EXPECT_EQ(s.focusWidget(), c.pick4 ? s.txtSmartCombo(4) : s.txtSmartText(1));
        // Heading and button centred on the window.
        EXPECT_EQ(s.TwipsOf(s.ShowButton()).left(), s.WidthTwips() / 2 - 1200 / 2 - 50);
    }
}

TEST_F(AnalysisOptions, ShowHandsThePeriodAndTheChosenMastersToTheAnalysis)
{
    modReportWindows::Register();
    // Records the openings in order with their properties, so the four Show presses are read back
    // as opened[0] to opened[3].
    WindowsOpened windows({QStringLiteral("frmDisplayAnalysis")});
    const QString itemsGroup = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAoFootwear}).toString();
    aoOpen("PURCH_PARTY_WISE", "One Party");
    // Found by its alias, handed on by its name.
    aoChoose(4, QStringLiteral("RT"));
    QTest::keyClick(screen->txtSmartCombo(4), Qt::Key_Return);
    EXPECT_EQ(screen->txtSmartCombo(4)->text(), "Ramesh Traders");
    aoShow();
    aoOpen("ISRCT_ITEM_WISE", "Group of Items");
    aoChoose(4, QStringLiteral("Footwear"));
    aoShow();
    aoOpen("SALES_ITEM_WISE", "All Items");
    modEntryFunction::TextBox_Let(*screen->txtSmartText(3), true);
    aoShow();
    aoOpen("SALES_ONE_ITEM_ONE_PARTY");
    aoChoose(4, QStringLiteral("Shoe"));
    aoChoose(5, QStringLiteral("Ramesh Traders"));
    aoShow();
    ASSERT_EQ(windows.opened.size(), 4u);
    const QVariantMap& party = windows.opened[0].properties;
    EXPECT_EQ(party.value("FormType").toString(), "PURCH_PARTY_WISE");
    // The last voucher, of 15 February 2008, sets the proposed period: from the first of its month
    // to the voucher's own day.
    EXPECT_EQ(party.value("StartingDate").toDate(), QDate(2008, 2, 1));
    EXPECT_EQ(party.value("EndingDate").toDate(), QDate(2008, 2, 15));
    EXPECT_EQ(party.value("MasterCode1").toInt(), Party);
    EXPECT_EQ(party.value("MasterName1").toString(), "Ramesh Traders");
    // A master the screen does not hand on stays empty in the analysis.
    EXPECT_EQ(party.value("MasterCode2").toInt(), 0);
    EXPECT_EQ(party.value("MasterName2").toString(), "");
    // A group of items travels in the second master slot with its code string. With one item and
    // one party, the item takes slot 1 and the party slot 2.
    const QVariantMap& group = windows.opened[1].properties;
    EXPECT_EQ(group.value("MasterCode2").toInt(), kAoFootwear);
    EXPECT_EQ(group.value("CodeString2").toString(), itemsGroup);
    EXPECT_EQ(group.value("MasterCode1").toInt(), 0);
    EXPECT_EQ(group.value("MasterName1").toString(), "");
    const QVariantMap& all = windows.opened[2].properties;
    EXPECT_EQ(all.value("MasterCode1").toInt(), 0);
    EXPECT_EQ(all.value("MasterCode2").toInt(), 0);
    EXPECT_TRUE(all.value("ShowUnmoved").toBool());
    const QVariantMap& both = windows.opened[3].properties;
    EXPECT_EQ(both.value("MasterCode1").toInt(), kAoShoe);
    EXPECT_EQ(both.value("MasterCode2").toInt(), Party);
    EXPECT_FALSE(both.value("ShowUnmoved").toBool());
}

TEST_F(AnalysisOptions, ShowOpensNothingWhileAPickOrADateIsNotReady)
{
    modReportWindows::Register();
    WindowsOpened windows({QStringLiteral("frmDisplayAnalysis")});
    aoOpen("SALES_ONE_PARTY_ALL_ITEM");
    aoShow();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(screen->focusWidget(), screen->txtSmartCombo(4));
    aoChoose(4, QStringLiteral("Ramesh Traders"));
    screen->txtSmartText(2)->setText(QStringLiteral("31-04-2007"));
    aoShow();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(screen->focusWidget(), screen->txtSmartText(2));
    // A real date now, but the starting date is still the proposed 1 February 2008, so the period
    // runs backwards.
    screen->txtSmartText(2)->setText(QStringLiteral("30-04-2007"));
    // The period must run forwards: a starting date after the ending date opens nothing either,
    // says why and takes the starting date again.
    {
        MessageScript refused;
        aoShow();
        EXPECT_EQ(refused.texts(), QStringList{QStringLiteral("Starting Date Can Not Be After Ending Date")});
    }
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(screen->focusWidget(), screen->txtSmartText(1));
    screen->txtSmartText(1)->setText(QStringLiteral("01-04-2007"));
    aoShow();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].properties.value("EndingDate").toDate(), QDate(2007, 4, 30));
}

TEST_F(AnalysisOptions, WithoutVouchersThePeriodIsTheYearsLastMonth)
{
    // This text stands in place of a date. With no voucher to go by, the period becomes March
    // 2008, the month that closes the company's year.
    company->setLastVoucherDate(QStringLiteral("No Voucher Entered"));
    aoOpen("SALES_ITEM_GROUP_WISE");
    EXPECT_EQ(modEntryFunction::TextBox_Get(*screen->txtSmartText(1)).toDate(), QDate(2008, 3, 1));
    EXPECT_EQ(modEntryFunction::TextBox_Get(*screen->txtSmartText(2)).toDate(), QDate(2008, 3, 31));
    EXPECT_EQ(screen->lblLabel(3)->text(), "Show Unmoved Groups Also");
}

TEST_F(AnalysisOptions, AnUnknownKeyIsToldAndTheScreenCloses)
{
    MessageScript script;
    screen = std::make_unique<frmOptionsSalePurcAnal>();
    screen->setFormType(QStringLiteral("SALES_ITEM_SPC_FEATURE"));
    // Shown directly because aoOpen expects the window to come up. The short wait lets pending
    // events run before the checks.
    screen->show();
    QTest::qWait(20);
    EXPECT_EQ(script.texts(), QStringList{"Invaild Property Value"});
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(AnalysisOptions, EscTwiceOnOneFieldClosesAndAnotherKeyBetweenKeepsItOpen)
{
    aoOpen("SALES_ITEM_GROUP_WISE");
    SmartTextBox* from = screen->txtSmartText(1);
    // The first Esc arms the closing and Right disarms it, so the next Esc arms it again and the
    // one after closes the screen.
    QTest::keyClick(from, Qt::Key_Escape);
    QTest::keyClick(from, Qt::Key_Right);
    QTest::keyClick(from, Qt::Key_Escape);
    EXPECT_TRUE(screen->isVisible());
    QTest::keyClick(from, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

} // namespace
