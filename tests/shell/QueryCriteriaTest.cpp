/*
 * Exercises the criteria window frmOptionsQuery, from its layout by voucher kind and settings to
 * the conditions it hands to the query list. The fixture adds a few masters and turns optional
 * features off, so a test turns on just what it is about, and does so before the window opens.
 * qtOpen runs a step inside the modal window; F12 there is Show, which checks the rows, asks for
 * the period and then opens the list, so further steps are given in that order. Some tests
 * register a WindowsOpened recorder under the list's name and inspect the properties passed to it,
 * while others let the real list open and read its rows.
 */
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowsOpened.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigInvLabel.h"
#include "clsWindowOpener.h"
#include "QueryCriteriaSteps.h"
#include "frmOptionsQuery.h"
#include "modRecordEvents.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Codes of the masters SetUp inserts. They are named so that a test can check that a code, and not
// just a name, reaches the list.
constexpr qint32 kQtRamKumar = 9311;
constexpr qint32 kQtRamKumarSons = 9312;
constexpr qint32 kQtShirt = 9313;
constexpr qint32 kQtShirts = 9321;
constexpr qint32 kQtPurchaseType = 9331;
constexpr qint32 kQtSaleType = 9332;
constexpr qint32 kQtParty = 9341;

// The order counts, as the window's operator list is compared with this as a whole.
const QStringList kQtOperators{"=", "<", ">", "<>", "<=", ">="};

// Opens the criteria window on a company with known masters and a bare set of features. The static
// helpers read or switch rows by index: a row's caption, switch and field share one number, and
// its further fields use that number plus 100 or 200.
class QueryCriteriaTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        // Comes first because it provides the company and database that the lines below use.
        OpenCompanyTest::SetUp();
        // The one item with an alias, so a pick by "RK" can be told from a pick by name.
        qtMaster(kQtRamKumar, 6, "Ram Kumar", "RK");
        qtMaster(kQtRamKumarSons, 6, "Ram Kumar Sons");
        qtMaster(kQtShirt, 6, "Shirt");
        // The path of a group ends in its own code, here 9321.
        qtMaster(kQtShirts, 5, "Shirts", "", "1.9321");
        qtMaster(kQtPurchaseType, 14, "Local Purchase");
        qtMaster(kQtSaleType, 13, "Local Sale");
        auto* account = company->ConfigAccount().get();
        // With series kept, Show refuses an empty series row, and each test would have to fill it
        // before reaching anything else.
        account->setMaintainVoucherSeries(false);
        account->setMaintainSalesPurchType(false);
        auto* inventory = company->ConfigInventory().get();
        // Otherwise Show on an invoice opens the special features frame before it asks for the
        // period.
        inventory->setMaintainItemSplFeature(false);
        inventory->setMaintainMultiGodown(false);
    }
    // Alias and path are optional and are stored as empty text when left out.
    void qtMaster(qint32 code, int type, const char* name, const char* alias = "", const char* path = "")
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, CodeString) VALUES (?, ?, ?, ?, ?)",
                     {code, type, QString::fromLatin1(name), QString::fromLatin1(alias), QString::fromLatin1(path)});
    }
    // Opens the criteria window as a menu's Find entry or an entry window's Ctrl+F does, runs the
    // step on it, then the further steps on what it opens; Esc twice closes it at the end.
    void qtOpen(int formType, const QString& voucherString, std::function<void(frmOptionsQuery*)> step,
                std::vector<ModalDriver::Step> more = {})
    {
        const ModalDriver::Step first = [step](QWidget* w) {
            auto* window = qobject_cast<frmOptionsQuery*>(w);
            // A null cast means that some other window opened first; the step is then not run on
            // it.
            ASSERT_NE(window, nullptr);
            step(window);
            // Skipped when the step has closed the window itself. A step that leaves the special
            // features frame open must close it first, because one Esc goes to the frame.
            if (window->isVisible()) {
                pressKey(window, Qt::Key_Escape);
                pressKey(window, Qt::Key_Escape);
            }
        };
        std::unique_ptr<ModalDriver> driver;
        // The driver is built from a braced list, so each number of steps needs its own line. At
        // most two further steps are used; a third in the vector would not be run.
        switch (more.size()) {
        case 0: driver.reset(new ModalDriver({first})); break;
        case 1: driver.reset(new ModalDriver({first, more[0]})); break;
        default: driver.reset(new ModalDriver({first, more[0], more[1]})); break;
        }
        QVariantMap properties{{QStringLiteral("FormType"), formType}};
        // Null, not empty, means that the property is left out: QString() passes nothing, while ""
        // would be passed on.
        if (!voucherString.isNull())
            properties.insert(QStringLiteral("VoucherString"), voucherString);
        clsWindowOpener::Open(QStringLiteral("frmOptionsQuery"), properties, main.get());
    }
    static QStringList qtList(frmOptionsQuery* w, int index)
    {
        QStringList rows;
        // A missing list gives the same empty result as a list without rows.
        const SmartComboList* list = w->vsfSmartCombo(index);
        for (int r = 0; list && r < list->Rows(); ++r)
            rows << list->TextMatrix(r, 0);
        return rows;
    }
    // Collects the row numbers whose captions are shown, in ascending order. The numbers of the
    // special features frame, such as 21 and 22, are not among those tried, so the frame does not
    // affect the layouts compared.
    static QList<int> qtShownRows(frmOptionsQuery* w)
    {
        QList<int> rows;
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28, 31, 32,
                      33, 34})
            if (w->lblLabel(i)->isVisibleTo(w))
                rows << i;
        return rows;
    }
    // Types the answer as a user would, so the window's own reaction to the switch takes place.
    // The temporary name lives until the call has returned.
    static void qtSwitch(frmOptionsQuery* w, int index, bool on)
    {
        type(w, QStringLiteral("txtSmartText_%1").arg(index).toLatin1().constData(),
             on ? QStringLiteral("Y") : QStringLiteral("N"));
    }
};

// The layouts by kind and settings.
TEST_F(QueryCriteriaTest, EachKindIsLaidOutByItsSettings)
{
    // The rows common to vouchers with items when the optional columns are off. Cases add to it,
    // for instance row 8 when sale and purchase types are kept.
    const QList<int> document{2, 3, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 32};
    struct Case
    {
        const char* name;
        int formType;
        QString voucherString;
        // Whether sale and purchase types are kept for this case.
        bool types;
        const char* heading;
        QList<int> shown;
        // Further checks made while the window is open; null when heading and rows say enough.
        std::function<void(frmOptionsQuery*)> more;
    };
    // The headings are compared to the letter. The carrier's has two blanks because no kind name
    // stands between "On" and "Voucher", and form type 0 takes its kind from the voucher string.
    const Case cases[] = {
        {"sales invoice", 9, QString(), false, "Query On Sales Invoice", document,
         [](frmOptionsQuery* w) {
             EXPECT_EQ(w->windowTitle(), QStringLiteral("Query System - Query On Sales Invoice"));
             EXPECT_EQ(qtList(w, 11), QStringList({"for One Item", "for All Items", "for Voucher"}));
             EXPECT_EQ(qtList(w, 12), QStringList({"One Bill Item", "All Bill Items", "One Actual Item", "All Actual Items"}));
             // The alias is a row of its own in the list, so it can be typed in place of the name.
             EXPECT_TRUE(qtList(w, 6).contains(QStringLiteral("RK")));
         }},
        {"payment", 19, QString(), false, "Query On Payment Voucher", {2, 3, 10, 11, 13, 19, 20, 31, 32},
         [](frmOptionsQuery* w) {
             EXPECT_EQ(w->WidthTwips(), 6000);
             EXPECT_EQ(w->lblLabel(10)->text(), QStringLiteral("Short Narr."));
             EXPECT_EQ(qtList(w, 11), QStringList({"for Account", "for Voucher"}));
             // The rows stand in the left column, one a line.
             EXPECT_LT(w->txtSmartText(111)->geometry().right(), w->width());
             EXPECT_LT(w->lblLabel(3)->y(), w->lblLabel(10)->y());
             EXPECT_LT(w->lblLabel(10)->y(), w->lblLabel(11)->y());
             EXPECT_LT(w->lblLabel(11)->y(), w->lblLabel(13)->y());
         }},
        {"carrier", 34, QString(), false, "Query On  Voucher",
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 32},
         [](frmOptionsQuery* w) {
             EXPECT_TRUE(qtList(w, 6).isEmpty());
             EXPECT_TRUE(qtList(w, 11).isEmpty());
             EXPECT_EQ(qtList(w, 111), kQtOperators);
         }},
        {"item balances", 0, QStringLiteral("QUERY_ITEM_BALANCE"), true, "Query On All Invoice", document, nullptr},
        {"purchase, types kept", 2, QString(), true, "Query On Purchase Invoice", document + QList<int>{8},
         [](frmOptionsQuery* w) {
             EXPECT_EQ(w->lblLabel(8)->text(), QStringLiteral("Purc. Type"));
             // The list follows the side of the voucher: purchases offer masters of type 14, sales
             // those of type 13, and neither shows the other's.
             EXPECT_TRUE(qtList(w, 8).contains(QStringLiteral("Local Purchase")));
             EXPECT_FALSE(qtList(w, 8).contains(QStringLiteral("Local Sale")));
         }},
        {"sales, types kept", 9, QString(), true, "Query On Sales Invoice", document + QList<int>{8},
         [](frmOptionsQuery* w) {
             EXPECT_EQ(w->lblLabel(8)->text(), QStringLiteral("Sale Type"));
             EXPECT_TRUE(qtList(w, 8).contains(QStringLiteral("Local Sale")));
             EXPECT_FALSE(qtList(w, 8).contains(QStringLiteral("Local Purchase")));
         }},
        {"purchase order, types kept", 13, QString(), true, "Query On Purchase Order Invoice", document + QList<int>{8},
         [](frmOptionsQuery* w) {
             EXPECT_EQ(w->lblLabel(8)->text(), QStringLiteral("Purc.Type"));
             // An order shows the row but keeps it out of use, with an empty list behind it. The
             // caption also lacks the blank that a purchase invoice has.
             EXPECT_FALSE(w->lblLabel(8)->isEnabled());
             EXPECT_FALSE(w->txtSmartText(8)->isEnabled());
             EXPECT_TRUE(qtList(w, 8).isEmpty());
         }},
        {"opening stock, types kept", 31, QString(), true, "Query On Opening Stock Invoice",
         {6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 32}, nullptr},
        {"production", 6, QStringLiteral("Production"), true, "Query On Production Voucher",
         {6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 32}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one company, so the settings are written again on each round and no case
        // depends on the one before.
        company->ConfigAccount()->setMaintainSalesPurchType(c.types);
        // Transport details kept: the row still stays away from the documents.
        company->ConfigInventory()->setTransportDetail(true);
        // These options bring in rows of their own, such as 26 for tax and 27 for discount, which
        // the expected layouts leave out.
        company->ConfigInventory()->setItemNarrForInv(false);
        company->ConfigInventory()->setSepDiscountColumn(false);
        company->ConfigSalesTax()->setSepTaxColumn(false);
        company->ConfigInventory()->setMaintainSalesMan(false);
        QString heading;
        QList<int> shown;
        qtOpen(c.formType, c.voucherString, [&](frmOptionsQuery* w) {
            heading = w->lblLabel(0)->text();
            shown = qtShownRows(w);
            if (c.more)
                c.more(w);
        });
        EXPECT_EQ(heading, QString::fromLatin1(c.heading));
        QList<int> expected = c.shown;
        // Row 8 is appended at the end, giving 2, 3, 6 ... 32, 8, while qtShownRows counts
        // upwards; without sorting the two lists would never match.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
}

// The additional discount rows: on only for a stored True.
TEST_F(QueryCriteriaTest, AdditionalDiscountRowsOnlyForAStoredTrue)
{
    struct Case
    {
        const char* sql;
        bool shown;
    };
    // A stored True is -1. A null value and a missing record both count as off.
    const Case cases[] = {
        {"UPDATE Config SET B1 = -1 WHERE RecType = 8 AND Type = 0", true},
        {"UPDATE Config SET B1 = NULL WHERE RecType = 8 AND Type = 0", false},
        {"DELETE FROM Config WHERE RecType = 8 AND Type = 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        db().execute(QString::fromLatin1(c.sql));
        // Both start as the opposite of what is expected, so a step that never ran fails the test.
        bool add = !c.shown, addAmount = !c.shown;
        qtOpen(9, QString(), [&](frmOptionsQuery* w) {
            add = w->lblLabel(28)->isVisibleTo(w);
            addAmount = w->txtSmartText(234)->isVisibleTo(w);
        });
        EXPECT_EQ(add, c.shown);
        EXPECT_EQ(addAmount, c.shown);
    }
}

// Each voucher type lists the series whose ParentGrp is its own number, here 9 for sales. With
// none stored, the list still holds "-ALL-", so the row can be filled.
TEST_F(QueryCriteriaTest, SeriesListLeadsWithAllEvenWhenTheTypeHasNone)
{
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    // Removes whatever series the test company brings along for types 2 and 9, so that both lists
    // are known exactly.
    db().execute("DELETE FROM Master WHERE MasterType = 21 AND ParentGrp IN (2, 9)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp) VALUES (9351, 21, 'Counter A', 9)");
    QStringList purchase, sales;
    qtOpen(2, QString(), [&](frmOptionsQuery* w) { purchase = qtList(w, 1); });
    qtOpen(9, QString(), [&](frmOptionsQuery* w) { sales = qtList(w, 1); });
    EXPECT_EQ(purchase, QStringList({"-ALL-"}));
    EXPECT_EQ(sales, QStringList({"-ALL-", "Counter A"}));
}

// A switch enables its row and greys its partner's caption and switch; "No" gives them back.
TEST_F(QueryCriteriaTest, SwitchesEnableTheirRowAndGreyThePartner)
{
    // Rows 2 and 3 are partners of which one can be used at a time; row 17 has no partner here but
    // has three fields to enable.
    qtOpen(9, QString(), [](frmOptionsQuery* w) {
        EXPECT_FALSE(w->txtSmartCombo(2)->isEnabled());
        EXPECT_FALSE(w->txtSmartCombo(17)->isEnabled());
        EXPECT_TRUE(w->txtSmartText(31)->isEnabled());
        qtSwitch(w, 2, true);
        EXPECT_TRUE(w->txtSmartCombo(2)->isEnabled());
        // The partner's caption and its switch are both greyed, so "Y" cannot be given to both
        // rows.
        EXPECT_FALSE(w->lblLabel(3)->isEnabled());
        EXPECT_FALSE(w->txtSmartText(3)->isEnabled());
        qtSwitch(w, 2, false);
        EXPECT_FALSE(w->txtSmartCombo(2)->isEnabled());
        EXPECT_TRUE(w->lblLabel(3)->isEnabled());
        EXPECT_TRUE(w->txtSmartText(3)->isEnabled());
        qtSwitch(w, 17, true);
        // Row 17 is made up of two combos and a text, all waiting on one switch. The casts give
        // the braced list a single element type, which the loop needs.
        for (QWidget* part : {static_cast<QWidget*>(w->txtSmartCombo(17)), static_cast<QWidget*>(w->txtSmartCombo(117)),
                              static_cast<QWidget*>(w->txtSmartText(117))})
            EXPECT_TRUE(part->isEnabled());
    });
}

// Show names the first incomplete row, in the fixed order.
TEST_F(QueryCriteriaTest, ShowNamesTheFirstIncompleteRow)
{
    // Registered although no list should open, so that one opened by mistake is recorded and fails
    // the last check.
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    MessageScript answers({0, 0});
    QString focusAfterFirst;
    qtOpen(9, QString(), [&](frmOptionsQuery* w) {
        // Rows 7 and 17 are switched on and left empty. The first Show stops at 7; once that is
        // filled, the second gets as far as 17.
        qtSwitch(w, 7, true);
        qtSwitch(w, 17, true);
        pressKey(w, Qt::Key_F12);
        // The name is copied while the window exists, since the widget must not be touched after
        // Open has returned.
        focusAfterFirst = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        chooseIn(w, 7, QStringLiteral("Shirts"));
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(shown(answers), QStringList({"Item Group Must Be Enter", "Price of Name Must Be Enter"}));
    EXPECT_EQ(focusAfterFirst, QStringLiteral("txtSmartCombo_7"));
    EXPECT_TRUE(list.opened.empty());
}

// The series row has no switch to leave off, so with series kept it must be filled. Nothing else
// is switched on here, and Show is still refused with the focus on that row.
TEST_F(QueryCriteriaTest, AnEmptySeriesIsNamedWhateverTheSwitches)
{
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    MessageScript answers({0});
    QString focus;
    qtOpen(9, QString(), [&focus](frmOptionsQuery* w) {
        pressKey(w, Qt::Key_F12);
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
    });
    EXPECT_EQ(shown(answers), QStringList({QStringLiteral("Series Name Must Be Enter")}));
    EXPECT_EQ(focus, QStringLiteral("txtSmartCombo_1"));
    EXPECT_TRUE(list.opened.empty());
}

// With special features kept, Show opens the frame; an empty frame row opens it again.
TEST_F(QueryCriteriaTest, AnEmptyFrameRowReopensTheFrame)
{
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    MessageScript answers({0});
    // Starting values opposite to those expected, so the checks depend on the step having run.
    bool frameOpen = false, mainShow = true;
    QString focus;
    qtOpen(9, QString(), [&](frmOptionsQuery* w) {
        // The first Show leads to the frame and not to the period; its first switch takes the
        // focus.
        pressKey(w, Qt::Key_F12);
        EXPECT_TRUE(w->fraSpecialFeatures()->isVisible());
        EXPECT_EQ(w->focusWidget(), w->txtSmartText(21));
        // Switched on without choosing a value, which leaves row 22 incomplete for the Show that
        // follows.
        qtSwitch(w, 22, true);
        // Esc closes only the frame and goes to the reference date.
        pressKey(w, Qt::Key_Escape);
        EXPECT_FALSE(w->fraSpecialFeatures()->isVisible());
        EXPECT_TRUE(w->cmdSmartButton(0)->isEnabled());
        EXPECT_EQ(w->focusWidget(), w->txtSmartText(20));
        // The first F12 brings the frame back, and the second, pressed with the frame open, runs
        // the checks and meets the empty row 22.
        pressKey(w, Qt::Key_F12);
        pressKey(w, Qt::Key_F12);
        frameOpen = w->fraSpecialFeatures()->isVisible();
        mainShow = w->cmdSmartButton(0)->isEnabled();
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        // Closes the frame, so that the two Esc presses of qtOpen reach the window itself.
        pressKey(w, Qt::Key_Escape);
    });
    // The caption of this row comes from the company's own labels, so the message is built from
    // the label and not from a fixed word.
    const QString brand = company->ConfigInvLabel()->Label2();
    EXPECT_EQ(shown(answers), QStringList({brand + " Must Be Enter"}));
    EXPECT_TRUE(frameOpen);
    EXPECT_FALSE(mainShow);
    EXPECT_EQ(focus, QStringLiteral("txtSmartCombo_22"));
}

// What goes over to the query list, by the rows switched on.
TEST_F(QueryCriteriaTest, TheListIsGivenExactlyTheCriteriaSwitchedOn)
{
    // Series kept makes row 1 compulsory, and the other two settings bring in the discount and tax
    // rows.
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    company->ConfigInventory()->setSepDiscountColumn(true);
    company->ConfigSalesTax()->setSepTaxColumn(true);
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    MessageScript answers;
    QDate start, end;
    qtOpen(9, QString(), [](frmOptionsQuery* w) {
        // "-ALL-" satisfies the series check and goes over with code 0, standing for no particular
        // series.
        chooseIn(w, 1, QStringLiteral("-ALL-"));
        qtSwitch(w, 6, true);
        // Picked by the alias: the name shows, the master's own code goes over.
        chooseIn(w, 6, QStringLiteral("RK"));
        EXPECT_EQ(w->txtSmartCombo(6)->Text(), QStringLiteral("Ram Kumar"));
        // The upper limit is left empty on purpose: the range goes over as 5 to 0, not as 5 to 5.
        qtSwitch(w, 27, true);
        type(w, "txtSmartText_127", QStringLiteral("5"));
        // The outer blanks are dropped, but the percent sign, underscore and quote must arrive
        // unchanged.
        type(w, "txtSmartText_19", QStringLiteral(" 50%_'x "));
        // Read as day, month, year: this becomes 15 May 2026 as a real date, not text.
        type(w, "txtSmartText_20", QStringLiteral("15/05/2026"));
        pressKey(w, Qt::Key_F12);
    }, {QueryPeriodConfirmed(&start, &end)});
    EXPECT_TRUE(shown(answers).isEmpty());
    // Stops the test when nothing was recorded, because the next line takes a reference to the
    // first entry.
    ASSERT_EQ(list.opened.size(), 1u);
    const QVariantMap& p = list.opened[0].properties;
    EXPECT_EQ(start, company->FinYearFrom());
    // A company without vouchers: the end of the year stands in for the last voucher date.
    EXPECT_EQ(end, company->FinYearTo());
    EXPECT_EQ(p.value("FormType").toInt(), 9);
    EXPECT_EQ(p.value("SeriesName").toString(), QStringLiteral("-ALL-"));
    EXPECT_EQ(p.value("SeriesCode").toInt(), 0);
    EXPECT_EQ(p.value("ItemCode").toInt(), kQtRamKumar);
    EXPECT_EQ(p.value("RefNumber").toString(), QStringLiteral("50%_'x"));
    EXPECT_EQ(p.value("RefDate").toDate(), QDate(2026, 5, 15));
    // The tax row is present but switched off, which is sent as -1. Zero cannot be used for that,
    // since it is a percentage one can ask for.
    EXPECT_EQ(p.value("TaxPercent").toDouble(), -1);
    EXPECT_EQ(p.value("DiscountFrom").toDouble(), 5);
    EXPECT_EQ(p.value("DiscountTo").toDouble(), 0);
    EXPECT_EQ(p.value("AddDiscFrom").toDouble(), -1);
    EXPECT_EQ(p.value("FromNumber").toInt(), 0);
    // Rows that are off or not laid out leave these keys out altogether, so their absence is
    // checked and not an empty value.
    for (const char* absent : {"AccountCode", "ItemGroupString", "PriceOn", "LongNarration", "MCenterCode"})
        EXPECT_FALSE(p.contains(QString::fromLatin1(absent))) << absent;
}

// The counterpart of the -1 sent for a row that is off: switched on and left blank, the row asks
// for lines with zero tax.
TEST_F(QueryCriteriaTest, TaxSwitchedOnWithNothingTypedIsAConditionOfZero)
{
    company->ConfigSalesTax()->setSepTaxColumn(true);
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    qtOpen(2, QString(), [](frmOptionsQuery* w) {
        qtSwitch(w, 26, true);
        pressKey(w, Qt::Key_F12);
    }, {QueryPeriodConfirmed()});
    ASSERT_EQ(list.opened.size(), 1u);
    EXPECT_EQ(list.opened[0].properties.value("TaxPercent").toDouble(), 0);
    EXPECT_EQ(list.opened[0].properties.value("FormType").toInt(), 2);
}

// An accounting voucher: no frame, even with special features kept; the short narration goes
// over trimmed.
TEST_F(QueryCriteriaTest, VoucherShortNarrationGoesOverTrimmed)
{
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    // Starts as true, so the check below fails if the step is never reached.
    bool frame = true;
    qtOpen(19, QString(), [&frame](frmOptionsQuery* w) {
        qtSwitch(w, 10, true);
        type(w, "txtSmartText_110", QStringLiteral("  rent "));
        pressKey(w, Qt::Key_F12);
        frame = w->fraSpecialFeatures()->isVisible();
    }, {QueryPeriodConfirmed()});
    EXPECT_FALSE(frame);
    ASSERT_EQ(list.opened.size(), 1u);
    // The short narration travels under the key ItemGroupString, which belongs to the item group
    // on an invoice; the list has to tell the two apart by the form type.
    EXPECT_EQ(list.opened[0].properties.value("ItemGroupString").toString(), QStringLiteral("rent"));
    // A voucher without items sends no tax condition at all, not even the -1 an invoice sends for
    // a row left off.
    EXPECT_FALSE(list.opened[0].properties.contains("TaxPercent"));
}

// A kind without a list validates and opens nothing; Esc in the period opens nothing, and the
// next Show asks afresh.
TEST_F(QueryCriteriaTest, NoListForAKindWithoutOneOrAfterEscInThePeriod)
{
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    qtOpen(8, QString(), [](frmOptionsQuery* w) { pressKey(w, Qt::Key_F12); });
    EXPECT_TRUE(list.opened.empty());
    // Two Shows in one window need two period steps: the first is left with Esc, the second is
    // confirmed.
    qtOpen(9, QString(), [](frmOptionsQuery* w) {
        pressKey(w, Qt::Key_F12);
        // An "ESC" another dialog left in the shared answer does not cancel this period.
        modGloble::setModalResultText(QStringLiteral("ESC"));
        pressKey(w, Qt::Key_F12);
    }, {[](QWidget* w) { pressEscTwice(w); }, QueryPeriodConfirmed()});
    // One list from two Shows: it comes from the second, as the first period was given up.
    EXPECT_EQ(list.opened.size(), 1u);
}

// A period typed backwards is refused as every report refuses it: no list opens, and the next
// Show asks the period afresh from the start of the year.
TEST_F(QueryCriteriaTest, APeriodThatRunsBackwardsIsRefusedAndOpensNoList)
{
    const QDate from = company->FinYearFrom();
    // The start of the period is set 29 days after its end. In a year starting 01/04 that is 30/04
    // against 01/04.
    const QString later = from.addDays(29).toString(QStringLiteral("dd/MM/yyyy"));
    const QString earlier = from.toString(QStringLiteral("dd/MM/yyyy"));
    MessageScript answers;
    QStringList refused;
    QDate start;
    QStringList items;
    bool listed = false;
    // Four windows in turn: the criteria, the backwards period, the period asked again, and the
    // list. The last three open from the two F12 presses in the first step.
    ModalDriver driver({[&](QWidget* w) {
                            auto* window = qobject_cast<frmOptionsQuery*>(w);
                            ASSERT_NE(window, nullptr);
                            pressKey(window, Qt::Key_F12);
                            // Taken between the two Shows, so the message is tied to the first and
                            // one raised later would not be mixed in.
                            refused = shown(answers);
                            pressKey(window, Qt::Key_F12);
                            pressEscTwice(window);
                        },
                        [&](QWidget* w) {
                            auto* period = qobject_cast<frmDate*>(w);
                            ASSERT_NE(period, nullptr);
                            // Both dates are retyped, each followed by Enter; the one on the
                            // ending date confirms the period and brings the refusal.
                            WindowKeys::Retype(period->txtSmartText(0), later);
                            QTest::keyClick(period->txtSmartText(0), Qt::Key_Return);
                            WindowKeys::Retype(period->txtSmartText(1), earlier);
                            QTest::keyClick(period->txtSmartText(1), Qt::Key_Return);
                        },
                        QueryPeriodConfirmed(&start),
                        [&](QWidget* w) {
                            listed = qobject_cast<frmDisplayQuery*>(w) != nullptr;
                            // The helper returns a step, which is run at once on this window. It
                            // is used for the Esc that closes the list; the company has no
                            // vouchers here, so the items are not checked.
                            QueryListItems(items)(w);
                        }});
    QVariantMap properties{{QStringLiteral("FormType"), 9}};
    clsWindowOpener::Open(QStringLiteral("frmOptionsQuery"), properties, main.get());
    EXPECT_EQ(refused, QStringList{QStringLiteral("Starting Date Can Not Be After Ending Date")});
    // Comes from the second period window: the later date typed into the refused one has not been
    // kept.
    EXPECT_EQ(start, from);
    EXPECT_TRUE(listed);
}

// A set-up that cannot finish is reported and leaves no half-laid-out window.
TEST_F(QueryCriteriaTest, ASetUpFailureIsReportedAndTheWindowCloses)
{
    // Kept so that the company can be given its labels back. Without them the window cannot finish
    // laying itself out.
    const auto labels = company->ConfigInvLabel();
    company->setConfigInvLabel(nullptr);
    MessageScript answers({0});
    QVariantMap properties{{QStringLiteral("FormType"), 9}};
    // No driver is set up because the window closes by itself; Open returns without a key being
    // pressed.
    clsWindowOpener::Open(QStringLiteral("frmOptionsQuery"), properties, main.get());
    // Restored before the checks, since a failing ASSERT leaves the test at once and the company
    // would stay without labels.
    company->setConfigInvLabel(labels);
    ASSERT_EQ(shown(answers).size(), 1);
    EXPECT_TRUE(shown(answers)[0].contains(QStringLiteral("frmOptionsQuery")));
    // The message has to name the window and the method in which the set-up stopped.
    EXPECT_TRUE(shown(answers)[0].contains(QStringLiteral("CheckFormType")));
}

// Ctrl+F in a sales invoice and in a payment voucher opens the criteria of its kind.
TEST_F(QueryCriteriaTest, CtrlFInTheEntryWindowsOpensTheirCriteria)
{
    struct Case
    {
        const char* menu;
        const char* heading;
    };
    // One invoice and one accounting voucher, whose criteria have different headings, so the kind
    // must really come from the entry window.
    for (const Case& c : {Case{"mnuTransSales", "Query On Sales Invoice"}, Case{"mnuTransPayment", "Query On Payment Voucher"}}) {
        SCOPED_TRACE(c.menu);
        QString heading;
        // Leaving the entry window: "Do You Want Quit Now ???" Yes.
        MessageScript answers({0});
        ModalDriver driver({[](QWidget* w) {
                                // The key goes to the focused field, as it would for a user, and
                                // to the window itself if nothing has the focus.
                                QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : w;
                                QTest::keyClick(at, Qt::Key_F, Qt::ControlModifier);
                                // Runs after the criteria window has closed, because the key press
                                // above does not return before that. Closing raises the question
                                // that the script answers.
                                w->close();
                            },
                            [&heading](QWidget* w) {
                                heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
                                pressEscTwice(w);
                            }});
        main->MenuClick(QString::fromLatin1(c.menu), 1);
        EXPECT_EQ(heading, QString::fromLatin1(c.heading));
    }
}

// The list is the real one here: references match as plain text, the reference date goes over
// as a date, 31/04 is refused, and a carrier query says "Invalid Value" rather than listing
// nothing in silence.
TEST_F(QueryCriteriaTest, ReferencesReachTheRealListAsTyped)
{
    // The party, shade and size that the invoices below refer to by code.
    for (const auto& [code, type, name] : {std::tuple{9361, 2, "Ram Lal"}, std::tuple{9362, 52, "Red"},
                                           std::tuple{9363, 51, "M"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, ?, ?)", {code, type, QString::fromLatin1(name)});
    const QDate day = company->FinYearFrom().addDays(10);
    // Stores an invoice with a single line. The voucher code also serves as its number, and each
    // invoice gets a different item, so the item listed tells which invoice was found.
    const auto invoice = [&](qint32 vch, const char* refNo, const QDate& refDate, qint32 item) {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, RefNo, "
                     "RefDate) VALUES (?, 9, ?, ?, ?, 9361, ?, ?, ?)",
                     {vch, day, QString::number(vch), vch, kMainGodown, QString::fromLatin1(refNo), refDate});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, MasterCode2, CM2, CM6, "
                     "CM7, SrNumber, D1, D2, D5, Value1) VALUES (2, ?, 9, ?, ?, ?, ?, ?, 9362, 9363, 1, 1, 10, 10, -1)",
                     {vch, day, QString::number(vch), item, kMainGodown, kPcs});
    };
    // The two references differ where it matters: taken as a pattern, "50%" would match "50%off"
    // and "500ff" alike, but as plain text it is found only in the first.
    invoice(9371, "50%off", day.addDays(1), kQtShirt);
    invoice(9372, "500ff", day.addDays(2), kQtRamKumar);
    // Runs a query with both fields typed, either of which may be empty, and returns the items
    // listed. An empty field sets no condition, so each call tests one of them.
    const auto listed = [this](const char* refNumber, const QString& refDate) {
        QStringList items;
        qtOpen(9, QString(), [refNumber, refDate](frmOptionsQuery* w) {
            type(w, "txtSmartText_19", QString::fromLatin1(refNumber));
            type(w, "txtSmartText_20", refDate);
            pressKey(w, Qt::Key_F12);
        }, {QueryPeriodConfirmed(), QueryListItems(items)});
        return items;
    };
    EXPECT_EQ(listed("50%", QString()), QStringList({"Shirt"}));
    // The reference dates are one and two days after the voucher date, so this date belongs to the
    // second invoice alone.
    EXPECT_EQ(listed("", day.addDays(2).toString(QStringLiteral("dd/MM/yyyy"))), QStringList({"Ram Kumar"}));

    // Declared after the queries above because from here on the list's name leads to the recorder
    // and not to the real window.
    WindowsOpened recorded({QStringLiteral("frmDisplayQuery")});
    {
        MessageScript answers({0});
        QString focus;
        qtOpen(9, QString(), [&focus](frmOptionsQuery* w) {
            // April has 30 days. The date is refused before the period is asked, so no period step
            // is given.
            type(w, "txtSmartText_20", QStringLiteral("31/04/2026"));
            pressKey(w, Qt::Key_F12);
            focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        });
        EXPECT_EQ(shown(answers), QStringList({"Invalid Reference Date"}));
        EXPECT_EQ(focus, QStringLiteral("txtSmartText_20"));
        EXPECT_TRUE(recorded.opened.empty());
    }
}

// The carrier passes the criteria window and the period, and the message comes once the list is
// opened. That is why a period step and a list step are both needed.
TEST_F(QueryCriteriaTest, ACarrierQuerySaysInvalidValue)
{
    MessageScript answers({0});
    qtOpen(34, QString(), [](frmOptionsQuery* w) { pressKey(w, Qt::Key_F12); },
           {QueryPeriodConfirmed(), [](QWidget* w) {
                auto* list = qobject_cast<frmDisplayQuery*>(w);
                ASSERT_NE(list, nullptr);
                // Row 0 is the heading, as QueryListItems also assumes, so at most one row may
                // stand below it.
                EXPECT_LE(list->Grid()->Rows(), 2);
                QTest::keyClick(list->Grid(), Qt::Key_Escape);
            }});
    EXPECT_EQ(shown(answers), QStringList({"Invalid Value"}));
}

} // namespace
