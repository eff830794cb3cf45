/*
 * Drives the voucher type chooser, opened by name as frmOptions, with real key presses against an
 * open test company. The chooser is modal, so a test queues its steps in a ModalDriver before
 * opening it; the steps run while the opening call is still waiting, one for each window in the
 * order the windows appear. What a step sees is copied into locals captured by reference and
 * checked once the call has returned. A choice comes back either in the properties map given to
 * the opener or as a further window opened from the chooser. Company settings have to be in place
 * before the window opens.
 */
#include "MainWindowFixture.h"
#include "support/WindowsOpened.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "QueryCriteriaSteps.h"
#include "frmOptions.h"
#include "support/NewCompanyCodes.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"

#include <QLabel>
#include <QPushButton>

namespace {

using QueryChooserTest = OpenCompanyTest;

// The rows of the chooser's list as "text|number".
QStringList qcRows(QWidget* w)
{
    // Null when the window has no such list; the loop condition tests it, so the caller then gets
    // an empty list instead of a crash.
    auto* list = w->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_0"));
    QStringList rows;
    for (int r = 0; list && r < list->Rows(); ++r)
        rows << list->TextMatrix(r, 0) + QLatin1Char('|') + list->TextMatrix(r, 1);
    return rows;
}

// Display, Query System, "Query On Transaction" by keys: Alt+D opens Display, Up wraps to its
// last entry "Query System", Right opens it on "Query On Transaction", Enter takes it.
void qcQueryOnTransactionByKeys(QWidget* main)
{
    // The first key goes to the main window because no popup exists yet; the following ones go to
    // the menus.
    QTest::keyClick(main, Qt::Key_D, Qt::AltModifier);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Return}) {
        // Looked up afresh for each key, because Right opens a submenu that becomes the active
        // popup. A pointer kept from the first round would send Enter to the wrong menu.
        QWidget* popup = QApplication::activePopupWidget();
        // ASSERT leaves only this helper, not the test that called it; the test then fails on its
        // own expectations about the windows.
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, k);
    }
}

// Opens the chooser by name in a mode, runs the step on it, and closes it with Esc.
QStringList qcOpen(QWidget* owner, const QString& mode, std::function<void(QWidget*)> step = nullptr)
{
    QStringList rows;
    // The rows are read before the step runs, so nothing the step types can change what is
    // returned.
    ModalDriver driver({[&rows, step](QWidget* w) {
        rows = qcRows(w);
        if (step)
            step(w);
        // A step may already have closed the window by making a choice; Esc is sent only if it is
        // still open, otherwise Open would keep waiting.
        if (w->isVisible())
            pressKey(w, Qt::Key_Escape);
    }});
    // Only the mode goes in, so no Value1 or Value2 comes back from here. A test that wants the
    // answers builds its own map.
    QVariantMap properties{{QStringLiteral("FormType"), mode}};
    clsWindowOpener::Open(QStringLiteral("frmOptions"), properties, owner);
    return rows;
}

// Compares the whole list, names and numbers, for the four combinations of the two settings. The
// return types need both settings: returns alone add no row.
TEST_F(QueryChooserTest, VoucherTypesFollowTheTwoSettingsWithAllFirst)
{
    // Character code 20 lies below the space (32) and all letters, so text beginning with it sorts
    // ahead of the printable names.
    const QString all = QString(QChar(20)) + QStringLiteral(" ALL|0");
    struct Case
    {
        bool salesPurchVouchers;
        bool returnGoods;
        QStringList extra;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {QStringLiteral("Sales Vch Type|27"), QStringLiteral("Purchase Vch Type|28")}},
        {false, true, {}},
        {true, true,
         {QStringLiteral("Sales Vch Type|27"), QStringLiteral("Purchase Vch Type|28"),
          QStringLiteral("Sales Return Vch Type|29"), QStringLiteral("Purchase Ret Vch Type|30")}},
    };
    for (const Case& c : cases) {
        // The two flags print as words run together, for instance "truefalse" for the second case.
        SCOPED_TRACE(testing::Message() << c.salesPurchVouchers << c.returnGoods);
        // Both settings are written before the expected rows are worked out and before the window
        // opens, so the two sides start from the same state.
        company->ConfigAccount()->setMaintainSalesPurchVoucher(c.salesPurchVouchers);
        company->ConfigInventory()->setEnableReturnGoods(c.returnGoods);
        QStringList expected;
        // Every type of the house-keeping's list but the carrier invoice, which the query
        // list cannot show.
        for (const auto& [name, type] : modGloble::VoucherNameRows(modGloble::CurrentVoucherFeatures()))
            if (type != 34)
                expected << name + QLatin1Char('|') + QString::number(type);
        expected << c.extra;
        // Only the name before the bar is compared. With the number left on, "Sales|9" would come
        // after "Sales Vch Type|27", since the bar (124) is above the space (32); by name alone
        // "Sales" comes first as the shorter prefix. The ALL row is added after sorting, so it
        // does not take part.
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return a.section(QLatin1Char('|'), 0, 0) < b.section(QLatin1Char('|'), 0, 0);
        });
        expected.prepend(all);
        // Lower case names the same mode.
        const QStringList rows = qcOpen(main.get(), QStringLiteral("query_transaction"));
        EXPECT_EQ(rows, expected);
        // The expected list is partly built by the program's own VoucherNameRows, so these two
        // checks state the rules for returns and the carrier independently of it.
        EXPECT_EQ(rows.contains(QStringLiteral("Sales Return Vch Type|29")), c.salesPurchVouchers && c.returnGoods);
        EXPECT_FALSE(rows.contains(QStringLiteral("Carrier|34")));
    }
}

// Three modes hand back a text and a number through the map; a fourth is left with Esc, which
// shows in the shared result text.
TEST_F(QueryChooserTest, VoucherGroupsHandBackTheChoiceAndEscLeavesEsc)
{
    struct Case
    {
        const char* mode;
        int rows;
        const char* typed;
        const char* value1;
        int value2;
    };
    // The typed text is just a beginning that the list completes: "St" in CHALLAN must end as
    // "Stock Transfer" with number 5.
    const Case cases[] = {
        {"srvoucher", 2, "Purchase", "Purchase Return Voucher", 30},
        {"CHALLAN", 3, "St", "Stock Transfer", 5},
        {"INVOICE", 2, "S", "Sales", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The opener names the answers it reads back.
        QVariantMap properties{{QStringLiteral("FormType"), QString::fromLatin1(c.mode)},
                               {QStringLiteral("Value1"), QString()},
                               {QStringLiteral("Value2"), 0}};
        int rows = 0;
        // No Esc is sent here: Enter on a choice closes the chooser in these modes, and that lets
        // Open return with the answers in the map.
        ModalDriver driver({[&rows, &c](QWidget* w) {
            rows = qcRows(w).size();
            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
            QTest::keyClicks(f, QString::fromLatin1(c.typed));
            QTest::keyClick(f, Qt::Key_Return);
        }});
        clsWindowOpener::Open(QStringLiteral("frmOptions"), properties, main.get());
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(properties.value(QStringLiteral("Value1")).toString(), QString::fromLatin1(c.value1));
        EXPECT_EQ(properties.value(QStringLiteral("Value2")).toInt(), c.value2);
    }
    // Emptied first, so an "ESC" found afterwards can only come from this chooser and not from an
    // earlier dialog.
    modGloble::setModalResultText(QString());
    qcOpen(main.get(), QStringLiteral("NOTE"));
    EXPECT_EQ(modGloble::ModalResultText(), QStringLiteral("ESC"));
}

// Display, Query System, "Query On Transaction": the chosen type's criteria window; Esc twice
// there comes back to the chooser showing the type with "&Show" ready to open it again.
TEST_F(QueryChooserTest, QueryOnTransactionOpensTheCriteriaOfTheChosenKind)
{
    company->ConfigAccount()->setMaintainVoucherSeries(false);
    QStringList headings;
    QString caption, shownAfter, escLeft;
    bool showFocused = false;
    // Three steps for three windows: the chooser, the criteria, and the criteria again. The later
    // two open from inside Enter presses of the first step, which waits there until they are
    // closed.
    ModalDriver driver({[&](QWidget* w) {
                            EXPECT_EQ(w->windowTitle(), QStringLiteral("Select Voucher Type"));
                            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
                            ASSERT_TRUE(f->hasFocus());
                            // Esc left by another dialog is cleared by the choice.
                            modGloble::setModalResultText(QStringLiteral("ESC"));
                            QTest::keyClicks(f, QStringLiteral("Sales"));
                            QTest::keyClick(f, Qt::Key_Return);
                            // Reached after the first criteria window has closed, so this is what
                            // the chooser shows on coming back, not what was typed.
                            shownAfter = f->Text();
                            showFocused = w->focusWidget() == w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton"));
                            // Enter on "&Show" opens the same kind again.
                            pressKey(w, Qt::Key_Return);
                            // Choosing does not close the chooser in this mode, so it has to be
                            // left explicitly.
                            pressKey(w, Qt::Key_Escape);
                        },
                        [&](QWidget* w) {
                            // Read before the Esc presses below, which could write the shared text
                            // again.
                            escLeft = modGloble::ModalResultText();
                            headings << w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
                            caption = w->windowTitle();
                            pressEscTwice(w);
                        },
                        [&](QWidget* w) {
                            headings << w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
                            pressEscTwice(w);
                        }});
    qcQueryOnTransactionByKeys(main.get());
    // An untouched escLeft would be empty too; the headings check that follows is what proves the
    // step ran.
    EXPECT_EQ(escLeft, QString());
    EXPECT_EQ(headings, QStringList({QStringLiteral("Query On Sales Voucher"), QStringLiteral("Query On Sales Voucher")}));
    EXPECT_EQ(caption, QStringLiteral("Query System - Query On Sales Voucher"));
    EXPECT_EQ(shownAfter, QStringLiteral("Sales"));
    EXPECT_TRUE(showFocused);
}

// The analysis scopes open the analysis options by name with the mode and the scope; where
// that window is not there the user is told so and the chooser stays.
TEST_F(QueryChooserTest, AnalysisScopeOpensTheAnalysisOptions)
{
    {
        // Takes the place of the analysis window and records the properties it is opened with. The
        // inner block ends it before the name is unregistered further down.
        WindowsOpened analysis({QStringLiteral("frmOptionsSalePurcAnal")});
        qcOpen(main.get(), QStringLiteral("PURCH_PARTY_WISE"), [](QWidget* w) {
            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
            QTest::keyClicks(f, QStringLiteral("Gr"));
            QTest::keyClick(f, Qt::Key_Return);
        });
        // ASSERT rather than EXPECT, since the next lines index the first entry.
        ASSERT_EQ(analysis.opened.size(), 1u);
        EXPECT_EQ(analysis.opened[0].properties.value(QStringLiteral("FormType")), QStringLiteral("PURCH_PARTY_WISE"));
        EXPECT_EQ(analysis.opened[0].properties.value(QStringLiteral("Value1")), QStringLiteral("Group of Parties"));
    }
    // With the name gone the opener has nothing to open, which is the case the second half needs.
    clsWindowOpener::Unregister(QStringLiteral("frmOptionsSalePurcAnal"));
    MessageScript answers({0});
    bool stays = false;
    qcOpen(main.get(), QStringLiteral("SALES_ITEM_WISE"), [&stays](QWidget* w) {
        SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
        QTest::keyClicks(f, QStringLiteral("One"));
        QTest::keyClick(f, Qt::Key_Return);
        // Has to be read inside the step: qcOpen sends Esc right afterwards, and the window would
        // be gone by the time the call returns.
        stays = w->isVisible();
    });
    EXPECT_TRUE(stays);
    ASSERT_EQ(shown(answers).size(), 1);
    EXPECT_TRUE(shown(answers)[0].contains(QStringLiteral("Sales Analysis"))) << shown(answers)[0].toStdString();
}

// From the menu to the list: "Sales", the item switched on and picked, F12, the period
// confirmed: only that item's lines.
TEST_F(QueryChooserTest, QueryOnTransactionListsOnlyTheItemChosen)
{
    // Both settings would put something between F12 and the period: a kept series makes an empty
    // series row an error, and kept special features open their frame first.
    company->ConfigAccount()->setMaintainVoucherSeries(false);
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    // Two items; a party, a shade and a size that the lines name.
    for (const auto& [code, type, name] : {std::tuple{9611, 6, "Kurta"}, std::tuple{9612, 6, "Dhoti"},
                                           std::tuple{9613, 2, "Ram Lal"}, std::tuple{9614, 52, "Red"},
                                           std::tuple{9615, 51, "M"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (?, ?, ?, ?)",
                     {code, type, QString::fromLatin1(name), type == 6 ? kPcs : 0});
    const QDate date = company->FinYearFrom().addDays(3);
    // Type 9 is the number the chooser gives for "Sales". The amount of 300 is the sum of the two
    // lines of 150 below.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, D101, D102) "
                 "VALUES (9621, 9, ?, '7', 7, 9613, ?, 300, 300)",
                 {date, kMainGodown});
    int sr = 0;
    // The lines differ in nothing but item and line number (1 and 2), so only the item condition
    // can keep one and drop the other.
    for (qint32 item : {9611, 9612})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, MasterCode2, CM2, "
                     "CM6, CM7, SrNumber, D1, D2, D5, Value1) VALUES (2, 9621, 9, ?, '7', ?, ?, ?, 9614, 9615, ?, 1, 150, "
                     "150, -1)",
                     {date, item, kMainGodown, kPcs, ++sr});
    QStringList items;
    bool backInCriteria = false;
    // Four windows in order: chooser, criteria, period, list. The last two open from the F12 in
    // the second step.
    ModalDriver driver({[](QWidget* w) {
                            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
                            QTest::keyClicks(f, QStringLiteral("Sales"));
                            QTest::keyClick(f, Qt::Key_Return);
                            pressKey(w, Qt::Key_Escape);
                        },
                        [&backInCriteria](QWidget* w) {
                            // The switch comes first, because the row's field is disabled until it
                            // says "Y".
                            type(w, "txtSmartText_6", QStringLiteral("Y"));
                            chooseIn(w, 6, QStringLiteral("Kurta"));
                            pressKey(w, Qt::Key_F12);
                            // F12 returns after the period and the list have closed, so this shows
                            // that the criteria window outlives its list.
                            backInCriteria = w->isVisible();
                            pressEscTwice(w);
                        },
                        QueryPeriodConfirmed(), QueryListItems(items)});
    qcQueryOnTransactionByKeys(main.get());
    EXPECT_EQ(items, QStringList({QStringLiteral("Kurta")}));
    EXPECT_TRUE(backInCriteria);
}

} // namespace

// Typing "ALL" finds the ALL row (put first by its sort mark); a kind switched off is refused
// naming the setting as the Inventory Features window shows it, and BackSpace then clears the
// field for another kind.
TEST_F(QueryChooserTest, TypedAllFindsAllAndARefusedKindLeavesTheFieldToRetype)
{
    // Switched off before the menu is used; the kind can still be typed in the chooser and is
    // refused on Enter.
    company->ConfigInventory()->setEnableMatIssRcpt(false);
    MessageScript answers({0});
    // No row has the number -1, so the later check for 0 cannot pass unless the step ran.
    int rowOfAll = -1;
    QString heading;
    bool focusedAfterRefusal = false;
    ModalDriver driver({[&](QWidget* w) {
                            SmartTextBox* f = field(w, QStringLiteral("txtSmartCombo_0"));
                            auto* list = w->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_0"));
                            QTest::keyClicks(f, QStringLiteral("ALL"));
                            rowOfAll = list->Row();
                            // One BackSpace for each letter of "ALL", so that the next kind is
                            // typed into an empty field.
                            for (int i = 0; i < 3; ++i)
                                QTest::keyClick(f, Qt::Key_Backspace);
                            QTest::keyClicks(f, QStringLiteral("Approval I"));
                            QTest::keyClick(f, Qt::Key_Return);
                            focusedAfterRefusal = QApplication::focusWidget() == f;
                            // These keys go to whatever has the focus, as a user's would, and not
                            // to the field directly. If the refusal had moved the focus, retyping
                            // would miss the field and the heading would be wrong.
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sales"));
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            if (w->isVisible())
                                pressKey(w, Qt::Key_Escape);
                        },
                        [&](QWidget* w) {
                            heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
                            pressEscTwice(w);
                        }});
    qcQueryOnTransactionByKeys(main.get());
    EXPECT_EQ(rowOfAll, 0);
    // Exactly one message: the refused kind raised it, and "Sales" typed afterwards raised none.
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts().at(0).contains("\"Enable Approval Issue/Receipt\" in the Inventory Features"))
        << answers.texts().at(0).toStdString();
    EXPECT_TRUE(focusedAfterRefusal);
    EXPECT_EQ(heading, QStringLiteral("Query On Sales Voucher"));
}
