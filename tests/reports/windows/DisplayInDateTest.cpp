/*
 * Checks the report options screen under the accounting keys, from its layout and defaults to the
 * reports it starts, and how it reacts to the keyboard. The tests open the screen with a key,
 * enter text through WindowKeys or key clicks, and read the result from the window, its focus and
 * the recorded windows. Entries are checked when a row is left and again on show(), so several
 * tests ask for the report without pressing Enter in a row first. A recorder's list grows through
 * a test unless it is cleared, so later counts include earlier windows.
 */
#include "DisplayInDateFixture.h"
#include "support/WindowsOpened.h"

#include "frmUtilVchType.h"
#include "modQueryWindows.h"
#include "modReportWindows.h"

#include <QImage>
#include <QTest>
#include <functional>

namespace {

TEST_F(DisplayInDateTest, LayoutsPlaceTheRowsInTwips)
{
    struct Case
    {
        const char* key;
        bool series;
        int date0, date1, option5, show, width, height, pick3; // -1: row hidden
    };
    // A row for the series pushes the rest down: under SALES the first date moves from 690 to 1170
    // and the Show button from 1995 to 2475, both by 480 twips, while the option row moves by 450
    // and the window grows by 300. ASGROUP has one date and ASMONTHLYSUMMARY none.
    const Case cases[] = {
        {"SALES", false, 690, 1095, 1530, 1995, 4000, 3550, -1},
        {"SALES", true, 1170, 1575, 1980, 2475, 4000, 3850, 780},
        {"PURCHASE_RETURN", true, 1170, 1575, 1980, 2475, 4000, 3850, 780},
        {"SALES_DETAIL", false, 690, 1095, -1, 1545, 4000, 3100, -1},
        {"LEDGER", false, 1170, 1575, -1, 2025, 6000, 3400, 780},
        {"DAYBOOK", false, 690, 1095, -1, 1545, 4000, 3100, -1},
        {"ASGROUP", false, 1170, -1, -1, 1745, 6000, 3500, 780},
        {"ASMONTHLYSUMMARY", false, -1, -1, -1, 2025, 6000, 3400, 780},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.series ? " with series" : ""));
        // Set in every round, also for keys without a series row, so that the setting of the round
        // before does not carry over, and before open(), which lays the rows out.
        setSeries(c.series);
        open(QString::fromLatin1(c.key));
        // Folds hidden and position into one number, so a single comparison covers both.
        // isHidden() tells whether the control itself was hidden and, unlike isVisible(), does not
        // depend on the window around it being on screen.
        const auto shownTop = [this](QWidget* control) { return control->isHidden() ? -1 : top(control); };
        EXPECT_EQ(shownTop(text(0)), c.date0);
        EXPECT_EQ(shownTop(window->lblLabel(0)), c.date0);
        EXPECT_EQ(shownTop(text(1)), c.date1);
        EXPECT_EQ(shownTop(text(5)), c.option5);
        EXPECT_EQ(top(window->ShowButton()), c.show);
        EXPECT_EQ(window->WidthTwips(), c.width);
        EXPECT_EQ(window->HeightTwips(), c.height);
        EXPECT_EQ(shownTop(combo(3)), c.pick3);
        EXPECT_EQ(top(window->lblLabel(2)), 255);
        if (c.pick3 > 0) {
            EXPECT_EQ(top(window->vsfSmartCombo(3)), 1110);
        }
    }
    // The plain layout keeps the Show button where it was designed; the others centre it.
    open(QStringLiteral("DAYBOOK"));
    EXPECT_EQ(window->TwipsOf(window->ShowButton()).left(), 1357);
    open(QStringLiteral("LEDGER"));
    // With a window of 6000 and a button of 1200 twips this gives 2350; the 50 shift it slightly
    // left of the exact centre.
    EXPECT_EQ(window->TwipsOf(window->ShowButton()).left(), 6000 / 2 - 1200 / 2 - 50);
}

TEST_F(DisplayInDateTest, KeysTakeTheirHeadingCaptionsAndDefaults)
{
    struct Case
    {
        const char* key;
        const char* title;
        const char* caption0;
        QDate first; // invalid: row hidden
        QDate second;
        const char* caption3; // null: row hidden
    };
    const QDate yearStart(2007, 4, 1), lastVoucher(2008, 2, 15), working(2008, 3, 31), monthStart(2008, 3, 1);
    // The two spaces before Entries in the heading of BANK_RECON_ALL_UNCLEAR belong to the
    // expected text and must stay. Plain registers such as Payment propose the month of the
    // working date, ledger keys the year up to the last voucher, trial and ageing keys one date.
    // The caption0 of MONTHLY_SALES_SUMMARY is not compared, since its dates are hidden.
    const Case cases[] = {
        {"DayBook", "Day Book", "Starting Date", working, working, nullptr},
        {"Ledger", "Account Ledger", "Starting Date", yearStart, lastVoucher, "Account Name"},
        {"Sales_Return", "Sales Return Register", "Starting Date", monthStart, working, nullptr},
        {"Payment", "Payment Register", "Starting Date", monthStart, working, nullptr},
        {"ACC_REG_SALES_SUNDRY", "Sales Sundry Register", "Starting Date", yearStart, lastVoucher, "Account Name"},
        {"BANK_RECON_ALL_UNCLEAR", "Uncleared Bank  Entries", "Starting Date", yearStart, lastVoucher, "Account Name"},
        {"MONTHLY_SALES_SUMMARY", "Monthly Sales Summary", "Starting Date", {}, {}, "Sales Account"},
        {"Grp_asDailyBalance", "Group Daily Balance", "Starting Date", yearStart, lastVoucher, "Account Group"},
        {"Trans_Acc_Summary", "Transaction Summary", "Starting Date", working, working, nullptr},
        {"TRIAL_OPEN_GROUP", "Opening Trial (Grouped)", "As On Date", lastVoucher, {}, "Group Name"},
        {"TrialCloseAlpha", "Closing Trial", "Report Date", lastVoucher, {}, nullptr},
        {"OutStand_AgeingPay", "Aging Analysis (Payable)", "As On Date", lastVoucher, {}, "Group Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open(QString::fromLatin1(c.key));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Options ( %1 )").arg(QString::fromLatin1(c.title)));
        EXPECT_EQ(window->lblLabel(2)->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(text(0)->isHidden(), !c.first.isValid());
        // Here an invalid second date does mean a hidden row, as none of these keys uses row 1 for
        // anything but a date.
        EXPECT_EQ(text(1)->isHidden(), !c.second.isValid());
        // A hidden first row keeps the placeholder date instead of a default that nobody could see
        // or change.
        EXPECT_EQ(date(0), c.first.isValid() ? c.first : Placeholder);
        if (c.second.isValid()) {
            EXPECT_EQ(date(1), c.second);
        }
        if (c.first.isValid()) {
            EXPECT_EQ(window->lblLabel(0)->text(), QString::fromLatin1(c.caption0));
        }
        EXPECT_EQ(combo(3)->isHidden(), c.caption3 == nullptr);
        if (c.caption3) {
            EXPECT_EQ(window->lblLabel(3)->text(), QString::fromLatin1(c.caption3));
        }
    }
}

TEST_F(DisplayInDateTest, PickListsHoldTheMastersOfTheirKeys)
{
    // Captures this and not the list, so that each call reads the list of the key opened last.
    const auto rows = [this] {
        QStringList shown;
        const SmartComboList* list = window->vsfSmartCombo(3);
        for (int r = 0; r < list->Rows(); ++r)
            shown << list->TextMatrix(r, 0);
        return shown;
    };
    open(QStringLiteral("LEDGER"));
    EXPECT_TRUE(rows().contains(QStringLiteral("Ramesh Traders")));
    EXPECT_TRUE(rows().contains(QStringLiteral("RT")));
    EXPECT_EQ(window->vsfSmartCombo(3)->Tag(), QStringLiteral("6"));
    open(QStringLiteral("BANK_RECON_ALL"));
    EXPECT_TRUE(rows().contains(QStringLiteral("State Bank")));
    EXPECT_FALSE(rows().contains(QStringLiteral("Ramesh Traders")));
    // A series list starts with "-ALL-", whether or not the row is shown.
    open(QStringLiteral("SALES"));
    EXPECT_EQ(rows().first(), QStringLiteral("-ALL-"));
    EXPECT_TRUE(rows().contains(QStringLiteral("Counter")));
    EXPECT_EQ(window->vsfSmartCombo(3)->Tag(), QStringLiteral("4"));
    open(QStringLiteral("TRIAL_CLOSE_GROUP"));
    EXPECT_EQ(rows().first(), QStringLiteral("-ALL-"));
    EXPECT_TRUE(rows().contains(QStringLiteral("City Parties")));
    open(QStringLiteral("OUTSTAND_AGEINGREC"));
    EXPECT_TRUE(rows().contains(QStringLiteral("City Parties")));
    EXPECT_TRUE(rows().contains(QStringLiteral("Sundry Debtors")));
    EXPECT_FALSE(rows().contains(QStringLiteral("Bank Accounts")));
    open(QStringLiteral("MONTHLY_SALES_SUMMARY"));
    EXPECT_EQ(rows().first(), QChar(20) + QStringLiteral(" ALL"));
    // Column 1 holds the code behind the row. The all row carries 0, which reaches the report as
    // AccountCode.
    EXPECT_EQ(window->vsfSmartCombo(3)->TextMatrix(0, 1), QStringLiteral("0"));
}

TEST_F(DisplayInDateTest, TheCharacterOfTheAllRowIsNotDrawn)
{
    // Renders a list with one row into an image, without putting it on screen. Both lists must
    // have the same size and column width, 200 pixels at 15 twips each, because images are
    // compared pixel by pixel: a box or a gap drawn for the control character would make them
    // differ.
    const auto drawn = [](const QString& row) {
        SmartComboList list;
        list.resize(200, 60);
        list.setColWidth(0, 200 * 15);
        list.AddItem(row);
        return list.grab().toImage();
    };
    EXPECT_EQ(drawn(QChar(20) + QStringLiteral(" ALL")), drawn(QStringLiteral(" ALL")));
}

TEST_F(DisplayInDateTest, TheMaterialCentreHintBelongsToTheRegisterAndStockStatusKeys)
{
    // Seven register keys and eight stock status keys. They are written as in the key table, since
    // contains() compares with case.
    const QStringList hinted{"SALES",
                             "SALES_DETAIL",
                             "SALES_RETURN",
                             "PURCHASE",
                             "PURCHASE_RETURN",
                             "SALES_REGISTER_VAT",
                             "PURCH_REGISTER_VAT",
                             "STOCKCLOSINGGROUP",
                             "STOCKCLOSINGALPHA",
                             "STOCKOPENINGGROUP",
                             "STOCKOPENINGALPHA",
                             "STOCKCLOSINGSHADESIZE",
                             "STOCKOPENINGSHADESIZE",
                             "STOCKCLOSINGSHADESIZEHOR",
                             "STOCKOPENINGSHADESIZEHOR"};
    for (const bool multiGodown : {true, false}) {
        setMultiGodown(multiGodown);
        // Goes through the whole key table, so a key added there is expected to show no hint
        // unless it is also entered in the list above.
        for (const modReportKeys::ReportKey& key : modReportKeys::Keys()) {
            open(QString::fromLatin1(key.key));
            const bool expected = multiGodown && hinted.contains(QString::fromLatin1(key.key));
            EXPECT_EQ(window->SmartStatusBar1()->Message(), expected ? QStringLiteral("F4=>Mat.Center") : QString())
                << key.key;
        }
    }
}

TEST_F(DisplayInDateTest, ShowOpensTheReportWindowOfTheKeyWithItsProperties)
{
    const QString accounts = QStringLiteral("frmDisplayAccountBooks"), summary = QStringLiteral("frmDisplayAccountSummary"),
                  trial = QStringLiteral("frmDisplayTrialBalance"), bank = QStringLiteral("frmDisplayBankStatment");
    modReportWindows::Register();
    WindowsOpened reports({accounts, summary, trial, bank, QStringLiteral("frmDisplayOutstanding")});
    const QDate yearStart(2007, 4, 1), lastVoucher(2008, 2, 15), working(2008, 3, 31), monthStart(2008, 3, 1);
    const QString party = QStringLiteral("Ramesh Traders"), code = QString::number(Party);
    const auto pick = [](const char* shown) {
        return [shown](DisplayInDateTest* t) { t->choose(QString::fromLatin1(shown)); };
    };
    const auto answer = [](const char* yesNo) {
        return [yesNo](DisplayInDateTest* t) { t->text(5)->setText(QString::fromLatin1(yesNo)); };
    };
    // Account groups are handed on both by code and by path; the path is worked out once here for
    // the two cases that compare it.
    const QString groupPath = pathOf(SubGroup);
    struct Case
    {
        const char* key;
        std::function<void(DisplayInDateTest*)> fill;
        QString window;
        QList<std::pair<QString, QVariant>> properties;
    };
    // The key and the row picked decide the window: TRIAL_CLOSE_GROUP with all groups opens the
    // trial balance, TRIAL_OPEN_GROUP with one group the account summary as form type 8, the same
    // as ASGROUP. MONTHLY_SALES_SUMMARY replaces the coded all text by -ALL- before handing it on.
    // Under SALES a No in row 5 is expected as Options Y. BANK_RECON_ALL_UNCLEAR sends its ending
    // date a second time as ClearingDate.
    const Case cases[] = {
        {"DAYBOOK", {}, accounts, {{"FormType", 1}, {"StartingDate", working}, {"EndingDate", working}}},
        {"LEDGER", pick("Ramesh Traders"), accounts,
         {{"FormType", 2}, {"AccountName", party}, {"AccountCode", code}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"Cash", pick("State Bank"), accounts,
         {{"FormType", 3}, {"AccountName", "State Bank"}, {"AccountCode", QString::number(BankAccount)},
          {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"LEDGER_SUMMARY", pick("RT"), accounts,
         {{"FormType", 18}, {"AccountName", party}, {"AccountCode", code}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"SALES", answer("No"), accounts,
         {{"Options", "Y"}, {"FormType", 4}, {"AccountName", ""}, {"StartingDate", monthStart}, {"EndingDate", working},
          {"MatCenterString", ""}}},
        {"PURCHASE_RETURN", answer("Yes"), accounts,
         {{"FormType", 7}, {"AccountName", ""}, {"StartingDate", monthStart}, {"EndingDate", working},
          {"MatCenterString", ""}}},
        // No period handed on (the placeholder dates): the summary runs over the year up to
        // the working date.
        {"MONTHLY_SALES_SUMMARY", pick("\x14 ALL"), accounts,
         {{"FormType", 23}, {"AccountName", "-ALL-"}, {"AccountCode", "0"}, {"StartingDate", yearStart},
          {"EndingDate", working}, {"MatCenterString", ""}}},
        {"BANK_RECON_ALL_UNCLEAR", pick("State Bank"), bank,
         {{"FormType", "BANK_RECON_ALL_UNCLEAR"}, {"AccountName", "State Bank"},
          {"AccountCode", QString::number(BankAccount)}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher},
          {"ClearingDate", lastVoucher}, {"OptionValue1", true}}},
        {"ASCONSOSUMMARY", {}, summary,
         {{"FormType", 4}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}, {"Flag", "ACCOUNT"}}},
        {"GRP_ASCONSOSUMMARY", pick("City Parties"), summary,
         {{"FormType", 4}, {"AccountName", "City Parties"}, {"AccountCode", QString::number(SubGroup)},
          {"GroupString", groupPath}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}, {"Flag", "GROUP"}}},
        {"ASGROUP", pick("City Parties"), summary,
         {{"FormType", 8}, {"AccountName", "City Parties"}, {"AccountCode", QString::number(SubGroup)},
          {"GroupString", groupPath}, {"EndingDate", lastVoucher}, {"Flag", "ACCOUNT"}}},
        {"TRIAL_CLOSE_GROUP", pick("-ALL-"), trial, {{"FormType", 1}, {"AccountName", "-ALL-"}, {"EndingDate", lastVoucher}}},
        {"TRIAL_OPEN_GROUP", pick("City Parties"), summary,
         {{"FormType", 8}, {"AccountName", "City Parties"}, {"AccountCode", QString::number(SubGroup)},
          {"EndingDate", lastVoucher}}},
        {"TRIALOPENALPHA", {}, trial, {{"FormType", 4}, {"EndingDate", lastVoucher}}},
        {"CREDIT_LIMIT", {}, QStringLiteral("frmDisplayOutstanding"), {{"FormType", 4}, {"EndingDate", lastVoucher}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // opened[0] below must be the window of this case, so the windows of earlier cases are
        // dropped.
        reports.opened.clear();
        open(QString::fromLatin1(c.key));
        if (c.fill)
            c.fill(this);
        show();
        ASSERT_EQ(reports.opened.size(), 1u);
        EXPECT_EQ(reports.opened[0].name, c.window);
        // The report's own properties hold what the screen handed on (a yes or no as the
        // report's own flag).
        for (const auto& [name, value] : c.properties)
            EXPECT_EQ(shownAs(reports.opened[0].properties.value(name), value), value.toString()) << name.toStdString();
        // The screen stays for another request.
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(DisplayInDateTest, ClosingTheReportReturnsToTheFirstRowWithTheEntriesUnchanged)
{
    modReportWindows::Register();
    WindowsOpened reports({QStringLiteral("frmDisplayAccountBooks")});
    open(QStringLiteral("LEDGER"));
    choose(QStringLiteral("Ramesh Traders"));
    // The date is typed but not left with Enter, so show() has to take it up itself, and the
    // second show() must find the same date.
    WindowKeys::Retype(text(1), QStringLiteral("10/01/2008"));
    show();
    show();
    ASSERT_EQ(reports.opened.size(), 2u);
    // Whole property maps are compared, so no entry may change between the two requests, be it the
    // account or a date.
    EXPECT_EQ(reports.opened[1].properties, reports.opened[0].properties);
    // The first row under LEDGER is the pick row, since it stands above the dates.
    EXPECT_EQ(window->focusWidget(), combo(3));
    EXPECT_EQ(date(1), QDate(2008, 1, 10));
}

TEST_F(DisplayInDateTest, DatesWithoutAYearLandInTheFinancialYearAndEmptiedDatesTakeTheYearsBounds)
{
    struct Case
    {
        int row;
        const char* typed;
        QDate expected;
    };
    // Without a year the date goes into the financial year from April 2007 to March 2008: 15/02
    // becomes 2008 and 15/05 becomes 2007. A typed year is kept even outside that range, as 2009
    // and 2006 show. Slash, hyphen and dot are all accepted between the parts. An emptied first
    // date becomes the start of the year, an emptied second one the date of the last voucher,
    // 15/02/2008, and not the end of March.
    const Case cases[] = {
        {0, "15/02", QDate(2008, 2, 15)},    {0, "15/05", QDate(2007, 5, 15)},
        {1, "15-2", QDate(2008, 2, 15)},     {0, "15/02/2009", QDate(2009, 2, 15)},
        {1, "15.05.2006", QDate(2006, 5, 15)}, {0, "", QDate(2007, 4, 1)},
        {1, "", QDate(2008, 2, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Opened afresh for each case, so that both dates start from the defaults.
        open(QStringLiteral("DAYBOOK"));
        WindowKeys::Retype(text(c.row), QString::fromLatin1(c.typed));
        QTest::keyClick(text(c.row), Qt::Key_Return);
        EXPECT_FALSE(text(c.row)->hasFocus());
        EXPECT_EQ(date(c.row), c.expected);
    }
    // A text that is no date keeps the focus, without a message.
    MessageScript answers;
    open(QStringLiteral("DAYBOOK"));
    // April has 30 days, so this has the form of a date without being one.
    WindowKeys::Retype(text(0), QStringLiteral("31/04"));
    QTest::keyClick(text(0), Qt::Key_Return);
    EXPECT_TRUE(text(0)->hasFocus());
    EXPECT_TRUE(answers.texts().isEmpty());
}

TEST_F(DisplayInDateTest, F12ChecksTheRowBeingEditedBeforeTheReport)
{
    modReportWindows::Register();
    WindowsOpened reports({QStringLiteral("frmDisplayAccountBooks")});
    open(QStringLiteral("DAYBOOK"));
    WindowKeys::Retype(text(0), QStringLiteral("01/02/2008"));
    QTest::keyClick(text(0), Qt::Key_Return);
    // Typed without a year and not left: the report still gets the date of the year.
    WindowKeys::Retype(text(1), QStringLiteral("15/02"));
    show();
    ASSERT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(reports.opened[0].properties.value("EndingDate"), QDate(2008, 2, 15));
    // No date: no report, the focus stays.
    activate();
    WindowKeys::Retype(text(0), QStringLiteral("99/99"));
    show();
    // Still the one report from above; the recorder was not cleared.
    EXPECT_EQ(reports.opened.size(), 1u);
    EXPECT_EQ(window->focusWidget(), text(0));
    // A pick row without a master (no bank account to list) gives no report either.
    WindowsOpened banks({QStringLiteral("frmDisplayBankStatment")});
    // The account is deleted before the screen opens, because the pick list is filled on opening.
    db().execute("DELETE FROM Master WHERE Code = ?", {BankAccount});
    open(QStringLiteral("BANK_RECON_ALL"));
    show();
    EXPECT_TRUE(banks.opened.empty());
    EXPECT_EQ(window->focusWidget(), combo(3));
    // Leaving a row chosen by its alias shows the master's name.
    open(QStringLiteral("LEDGER"));
    WindowKeys::Retype(combo(3), QStringLiteral("RT"));
    // No Enter comes before this: show() itself resolves the alias, both in the row and in what
    // the report receives.
    show();
    ASSERT_EQ(reports.opened.size(), 2u);
    EXPECT_EQ(reports.opened[1].properties.value("AccountName"), QStringLiteral("Ramesh Traders"));
    EXPECT_EQ(combo(3)->text(), QStringLiteral("Ramesh Traders"));
}

TEST_F(DisplayInDateTest, AKeyWithoutAReportIsADateRangeDialog)
{
    MessageScript answers;
    open(QStringLiteral("ORDER_REP_ITEM"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Options"));
    EXPECT_EQ(window->lblLabel(2)->text(), QStringLiteral("Date Range"));
    // The result reads ESC as soon as the dialog is open and is emptied by Show, so a dialog that
    // was never confirmed counts as cancelled.
    EXPECT_EQ(modGloble::ModalResultText(), QStringLiteral("ESC"));
    EXPECT_EQ(date(0), QDate(2007, 4, 1));
    EXPECT_EQ(date(1), QDate(2008, 2, 15));
    WindowKeys::Retype(text(1), QStringLiteral("20/03/2008"));
    show();
    EXPECT_FALSE(window->isVisible());
    // Read after closing: the dates stay with the window for the caller. The untouched first date
    // comes back as its default.
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    EXPECT_EQ(window->EndingDate(), QDate(2008, 3, 20));
    EXPECT_EQ(modGloble::ModalResultText(), QString());
    EXPECT_TRUE(answers.texts().isEmpty());
}

TEST_F(DisplayInDateTest, EscClosesAtOnceWithAnEmptyPickRowAndOtherwiseOnTheSecondPress)
{
    open(QStringLiteral("DAYBOOK"));
    // DAYBOOK shows no pick row, so there is no choice to lose and the first Esc closes the
    // screen.
    QTest::keyClick(text(0), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    open(QStringLiteral("LEDGER"));
    choose(QStringLiteral("Ramesh Traders"));
    QTest::keyClick(combo(3), Qt::Key_Return);
    // The next keys go to this box, so the test stops if Enter did not move the focus there.
    ASSERT_TRUE(text(0)->hasFocus());
    QTest::keyClick(text(0), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // Another key in between makes the next Esc a first one again.
    QTest::keyClick(text(0), Qt::Key_Left);
    QTest::keyClick(text(0), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(text(0), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DisplayInDateTest, F4ChoosesMaterialCentresForTheRegisters)
{
    modReportWindows::Register();
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    constexpr qint32 shopGodown = 9005;
    // Type 11 is also the number the picker is asked for below as MasterFormType, which is what
    // makes this centre one it can offer.
    addMaster(shopGodown, 11, QStringLiteral("Shop Godown"), 0);
    const QString godownPath = pathOf(shopGodown);
    WindowsOpened windows({QStringLiteral("frmUtilVchType"), QStringLiteral("frmDisplayAccountBooks")});
    // The centre's picker is answered as a user would: the centre typed, Enter.
    windows.whenShown = [](WindowsOpened::Opened& opened) {
        auto* picker = qobject_cast<frmUtilVchType*>(opened.window.data());
        // The report window is no picker; it gets no input and is left for the recorder to close.
        if (!picker)
            return true;
        picker->txtSmartCombo()->clear();
        QTest::keyClicks(picker->txtSmartCombo(), QStringLiteral("Shop Godown"));
        QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
        // Closed by its own choice: nothing left to close.
        return opened.window && opened.window->isVisible();
    };
    // Two cases without a choice come first: a register in a company with one centre, and a ledger
    // in a company with several. The recorder stays empty through both, so the indexes further
    // down start with the first picker.
    setMultiGodown(false);
    open(QStringLiteral("SALES"));
    QTest::keyClick(text(0), Qt::Key_F4);
    EXPECT_TRUE(windows.opened.empty());

    setMultiGodown(true);
    open(QStringLiteral("LEDGER"));
    QTest::keyClick(combo(3), Qt::Key_F4);
    EXPECT_TRUE(windows.opened.empty());

    open(QStringLiteral("SALES"));
    QTest::keyClick(text(0), Qt::Key_F4);
    // The picker has been in front, so the screen is made active again before the second F4.
    activate();
    QTest::keyClick(text(0), Qt::Key_F4);
    show();
    ASSERT_EQ(windows.names(), (QStringList{QStringLiteral("frmUtilVchType"), QStringLiteral("frmUtilVchType"),
                                            QStringLiteral("frmDisplayAccountBooks")}));
    const QVariantMap& first = windows.opened[0].properties;
    EXPECT_EQ(first.value("FormType").toInt(), 13);
    EXPECT_EQ(first.value("MasterFormType").toInt(), 11);
    EXPECT_EQ(first.value("FormCaption").toString(), QStringLiteral("Mat. Center Master"));
    // Nothing has been chosen before the first F4, so the picker opens without a preset.
    EXPECT_EQ(first.value("MasterCodeString1").toString(), QString());
    // The choice is offered again at the next F4 and goes with the report.
    EXPECT_EQ(windows.opened[1].properties.value("MasterCodeString1").toString(), godownPath);
    // Choosing the same centre twice leaves its path once in the string, not twice.
    EXPECT_EQ(windows.opened[2].properties.value("MatCenterString").toString(), godownPath);
}

TEST_F(DisplayInDateTest, AReportNotBuiltYetIsSaidSoAndTheScreenStays)
{
    clsWindowOpener::Unregister(QStringLiteral("frmDisplayAccountBooks"));
    MessageScript answers({0});
    open(QStringLiteral("LEDGER"));
    // With an account chosen the entries are complete, so the only thing in the way is the missing
    // window.
    choose(QStringLiteral("Ramesh Traders"));
    show();
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_EQ(answers.texts()[0], clsWindowOpener::NotAvailableText(QStringLiteral("Account Ledger")));
    EXPECT_TRUE(window->isVisible());
}

} // namespace

// DisplayQuery is called directly, with a voucher type that does not come from the key: Payment
// only serves to get a screen with two dates.
TEST_F(DisplayInDateTest, TheQueryWindowTakesTheTypeTheTwoDatesAndEveryCriterionOff)
{
    modQueryWindows::Register();
    WindowsOpened query({QStringLiteral("frmDisplayQuery")});
    open(QStringLiteral("Payment"));
    WindowKeys::Retype(text(0), QStringLiteral("01/04/2007"));
    WindowKeys::Retype(text(1), QStringLiteral("20/03/2008"));
    window->DisplayQuery(9);
    ASSERT_EQ(query.opened.size(), 1u);
    const QVariantMap& properties = query.opened[0].properties;
    EXPECT_EQ(properties.value("FormType").toLongLong(), 9);
    EXPECT_EQ(properties.value("StartingDate").toDate(), QDate(2007, 4, 1));
    EXPECT_EQ(properties.value("EndingDate").toDate(), QDate(2008, 3, 20));
    // -1 switches a criterion off. A property that was not handed on would read as 0 and fail
    // here.
    for (const char* criterion : {"TaxPercent", "DiscountFrom", "DiscountTo", "AddDiscFrom", "AddDiscTo",
                                  "DiscAmtFrom", "DiscAmtTo", "AddDiscAmtFrom", "AddDiscAmtTo"})
        EXPECT_EQ(properties.value(criterion).toDouble(), -1.0) << criterion;
    EXPECT_TRUE(window->isVisible());
}
