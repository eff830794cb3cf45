/*
 * Opens the report options screen under a long row of report keys and checks what it offers and
 * what it hands on. A test calls open() with a key, reads captions, pick lists, dates and
 * positions off the window and, where a report is wanted, fills rows in and calls show(). A
 * WindowsOpened recorder then holds the names and properties of the windows that came up, in
 * order, for comparison with the expected tables. Settings such as the working date, the labels
 * and the use of several material centres are made before the open() meant to reflect them.
 */
#include "DisplayInDateFixture.h"

#include "support/WindowsOpened.h"

#include "clsConfigInvLabel.h"
#include "frmUtilVchType.h"
#include "modQueryWindows.h"
#include "modReportWindows.h"

#include <QTest>
#include <functional>

namespace {

// QChar(20) is decimal, so it is the same character as the \x14 in the tables below, and
// fromLatin1 turns "\x14 ALL" into exactly this text. The space after the escape has to stay: a
// hexadecimal escape takes in the hex digits that follow it, and the A of ALL is one. Lists whose
// all row reads "-ALL-" do not match this constant.
const QString AllCoded = QChar(20) + QStringLiteral(" ALL");

// The report options of the inventory, stock, order, production, statutory, VAT and analysis
// reports, on the company of the account keys with an item group "Footwear" (alias "FW") and
// its item "Sandal", a material centre "Godown A", a department "Ladies" and the sales-tax
// forms a new company has.
class DisplayInDateReportsTest : public DisplayInDateTest
{
public:
    // The base SetUp runs first and these masters are added to what it prepares. The group goes in
    // before its item, which refers to it by code. Some tests compare a whole list row by row, for
    // example the material centres, so one more master of such a type here changes their expected
    // rows.
    void SetUp() override
    {
        DisplayInDateTest::SetUp();
        addMaster(ItemGroup, 5, QStringLiteral("Footwear"), 201, QStringLiteral("FW"));
        addMaster(Item, 6, QStringLiteral("Sandal"), ItemGroup);
        addMaster(MatCentre, 11, QStringLiteral("Godown A"), 0);
        addMaster(Department, 104, QStringLiteral("Ladies"), 0);
    }
    // Collects the shown texts of one pick list in list order, from column 0 only; the code behind
    // a row does not appear here. A master with an alias counts as two rows. The list is looked up
    // at each call, so the result belongs to the key opened last.
    QStringList rows(int index = 3) const
    {
        QStringList shown;
        const SmartComboList* list = window->vsfSmartCombo(index);
        for (int r = 0; r < list->Rows(); ++r)
            shown << list->TextMatrix(r, 0);
        return shown;
    }
    QString caption(int row) const { return window->lblLabel(row)->text(); }
    static const QDate yearStart, lastVoucher, working, monthStart;

    // Fixed codes let the tests say which master a report must receive: the item, for example, has
    // to arrive as ItemCode 9102. They must stay different from each other and from the codes of
    // the base class's masters.
    static constexpr qint32 ItemGroup = 9101;
    static constexpr qint32 Item = 9102;
    static constexpr qint32 MatCentre = 9103;
    static constexpr qint32 Department = 9104;
};
// These have to agree with the company the base class sets up, because the screen takes its
// default dates from there. A ledger key proposes 1 April 2007 to 15 February 2008, a register
// such as ISales 1 to 31 March 2008, and the day book the working date twice.
const QDate DisplayInDateReportsTest::yearStart(2007, 4, 1), DisplayInDateReportsTest::lastVoucher(2008, 2, 15),
    DisplayInDateReportsTest::working(2008, 3, 31), DisplayInDateReportsTest::monthStart(2008, 3, 1);

// Covers the state right after opening, before anything is typed. The keys are written here in
// mixed case while other tests use capitals, for example IDayBook and IDAYBOOK, so the lookup of a
// key must not depend on its case.
TEST_F(DisplayInDateReportsTest, KeysTakeTheirHeadingRowsListsAndDefaults)
{
    struct Case
    {
        const char* key;
        const char* heading;
        const char* caption3; // null: no pick list
        const char* firstRow; // the first row of list 3
        const char* has;      // a row list 3 holds
        QDate first;          // invalid: the row is hidden
        QDate second;         // invalid: hidden or not a date
    };
    const QDate none;
    // The odd spellings in the headings are compared letter by letter with what the screen shows,
    // so they have to stay as they are. Stock status takes a single as-on date, the last voucher,
    // and iMonthlySummary shows no date at all. The group is looked for once as FW and once as
    // Footwear, because its alias and its name are separate rows of the list.
    const Case cases[] = {
        {"IDayBook", "Inventory Day Book", nullptr, nullptr, nullptr, working, working},
        {"ILedger", "Stock Item Ledger", "Item Name", "Sandal", "Sandal", yearStart, lastVoucher},
        {"IMatCntRegister", "Material Center Register", "Mat. Center", nullptr, "Godown A", yearStart, lastVoucher},
        {"ISales", "Sales Register", nullptr, nullptr, nullptr, monthStart, working},
        {"IMatRcpt", "Approval Receipt Register", nullptr, nullptr, nullptr, monthStart, working},
        {"INV_PRODUCTION_REG", "Production Register", "Prod. Type", "-ALL-", "Company Production Only", monthStart,
         working},
        {"IPurchOrd", "Purchase Order Register", nullptr, nullptr, nullptr, monthStart, working},
        {"StockClosingGroup", "Stock Status - Closing Grouped", "Group Name", "\x14 ALL", "FW", lastVoucher, none},
        {"StockOpeningAlpha", "Stock Status - Opening Alpha", "Group Name", "\x14 ALL", "Footwear", lastVoucher, none},
        {"StockClosingShadeSizeHor", "Stock Status - Closing By Shade Size", "Group Name", "-ALL-", "Footwear",
         lastVoucher, none},
        {"iDailySummary", "Item Daily Summary", "Item Name", "Sandal", "Sandal", yearStart, lastVoucher},
        {"iMonthlySummary", "Item Monthly Summary", "Item Name", "Sandal", "Sandal", none, none},
        {"iConsoSummary", "Consolidated Summary", nullptr, nullptr, nullptr, yearStart, lastVoucher},
        {"iGROUPSUMMARY", "Item Group Summary", "Group Name", nullptr, "Genral", lastVoucher, none},
        {"ORDER_REP_PARTY", "Check Order (Party Wise)", "Account Name", nullptr, "Ramesh Traders", yearStart,
         lastVoucher},
        {"PRODUCTION_EXPENSES", "Expences (Production)", nullptr, nullptr, nullptr, monthStart, working},
        {"Form_Rec_One_All", "Form Receivable", "Account Name", nullptr, "Ramesh Traders", yearStart, lastVoucher},
        {"Form_Iss_All_One", "Form Issuable", "Form Name", "C", "D", yearStart, lastVoucher},
        {"Form_Iss_All_All", "Form Issuable", nullptr, nullptr, nullptr, yearStart, lastVoucher},
        {"Sale_Tax_Summ", "Sales Tax Summary", nullptr, nullptr, nullptr, yearStart, lastVoucher},
        {"RG-I_REGISTER", "RG-I Regsiter", "Item Name", "Sandal", "Sandal", yearStart, lastVoucher},
        {"EXISE_DUTY_REGISTER", "Exise Duty Register", nullptr, nullptr, nullptr, yearStart, lastVoucher},
        {"PROD_ANA_DEPT", "Product Analysis (Department Wise)", "Account Name", "\x14 ALL", "Ladies", yearStart,
         lastVoucher},
        {"PROD_ANA_ITEM_GROUP", "Product Analysis (Item Group)", "Account Name", "\x14 ALL", "FW", yearStart,
         lastVoucher},
        {"PROD_ANA_ITEM_2", "Product Analysis (Item Wise)", "Account Name", "\x14 ALL", "Sandal", yearStart,
         lastVoucher},
        {"SALES_MAN_DAILY", "Sales man Day Report", nullptr, nullptr, nullptr, monthStart, working},
        {"PURCH_ITEM_SHADE_SIZE", "Product Analysis (Shade/Size)", nullptr, nullptr, nullptr, monthStart, working},
        {"SALES_ITEM_SPC_FEATURE", "Sales Analysis - Sp.Feature", nullptr, nullptr, nullptr, monthStart, working},
        {"BILL_BY_ACCOUNT", "Bill By Bill - By Account", "Account Name", nullptr, "Ramesh Traders", yearStart,
         lastVoucher},
        {"BILL_BY_ACC_GROUP", "Bill By Bill - By Group", "Group Name", "City Parties", "Sundry Debtors", yearStart,
         lastVoucher},
        {"BILL_BY_ADVANCE", "Bill to Bill (Advance)", "Account Name", "\x14 ALL", "RT", yearStart, lastVoucher},
        {"MIS_REORD_LEVEL", "Re Order lavel", nullptr, nullptr, nullptr, lastVoucher, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open(QString::fromLatin1(c.key));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Options ( %1 )").arg(QString::fromLatin1(c.heading)));
        EXPECT_EQ(caption(2), QString::fromLatin1(c.heading));
        EXPECT_EQ(combo(3)->isHidden(), c.caption3 == nullptr);
        if (c.caption3) {
            EXPECT_EQ(caption(3), QString::fromLatin1(c.caption3));
        }
        if (c.firstRow) {
            // first() may not be called on an empty list, so an empty one ends the test here
            // instead of failing inside Qt.
            ASSERT_FALSE(rows().isEmpty());
            EXPECT_EQ(rows().first(), QString::fromLatin1(c.firstRow));
        }
        if (c.has) {
            EXPECT_TRUE(rows().contains(QString::fromLatin1(c.has)));
        }
        EXPECT_EQ(text(0)->isHidden(), !c.first.isValid());
        // A hidden first row must still hold the placeholder date. For iMonthlySummary that is
        // what the screen has in place of a period, and the report then runs from the start of the
        // year to the working date.
        EXPECT_EQ(date(0), c.first.isValid() ? c.first : Placeholder);
        // An invalid second date leaves row 1 unchecked rather than requiring it to be hidden.
        // Under StockClosingGroup, for example, row 1 is visible but holds the Yes or No of Show
        // Stock Value, which is no date to compare.
        if (c.second.isValid()) {
            EXPECT_FALSE(text(1)->isHidden());
            EXPECT_EQ(date(1), c.second);
        }
    }
}

TEST_F(DisplayInDateReportsTest, ListsHoldOnlyTheirOwnMasters)
{
    // Parties only: no bank, no form; the production types carry codes; the status list.
    open(QStringLiteral("ORDER_REP_PARTY"));
    EXPECT_FALSE(rows().contains(QStringLiteral("State Bank")));
    EXPECT_EQ(window->vsfSmartCombo(3)->Tag(), QStringLiteral("6"));
    open(QStringLiteral("INV_PRODUCTION_REG"));
    // Here the order counts as well as the content: the rows stand for the codes 0, 1 and 2 that
    // the production report receives as ItemCode.
    EXPECT_EQ(rows(), (QStringList{"-ALL-", "Job Work Only", "Company Production Only"}));
    open(QStringLiteral("BILL_BY_NUMBER"));
    // List 4 belongs to the second pick row. The chosen text itself goes to the report as Flag,
    // the control character of the all row included, so the spelling of these rows is part of what
    // the report receives.
    EXPECT_EQ(rows(4), (QStringList{AllCoded, "PENDING", "CLEAR"}));
    EXPECT_EQ(caption(4), QStringLiteral("Status"));
    EXPECT_EQ(window->TwipsOf(combo(4)).width(), window->TwipsOf(text(0)).width());
    // The bill numbers start empty.
    EXPECT_EQ(caption(0), QStringLiteral("From Number"));
    EXPECT_EQ(caption(1), QStringLiteral("To Number"));
    // Rows 0 and 1 are the date boxes of other keys. Under this key they take bill numbers and
    // must not keep a date or the placeholder; typed as 5 and 12 they reach the report as the
    // numbers 5.0 and 12.0.
    EXPECT_TRUE(text(0)->text().isEmpty());
    EXPECT_TRUE(text(1)->text().isEmpty());
    // One account and one form: the accounts of parties and cash, the forms.
    open(QStringLiteral("FORM_REC_ONE_ONE"));
    EXPECT_TRUE(rows().contains(QStringLiteral("Cash")));
    EXPECT_FALSE(rows().contains(QStringLiteral("State Bank")));
    EXPECT_EQ(rows(4), (QStringList{"C", "D"}));
    EXPECT_EQ(caption(4), QStringLiteral("Form Name"));
    open(QStringLiteral("IMCLEDGER"));
    EXPECT_EQ(rows(4), (QStringList{"Godown A", "Main Godown"}));
    EXPECT_EQ(caption(4), QStringLiteral("MCenter Name"));
    // The stock groups without an all row.
    open(QStringLiteral("IGROUPSUMMARY"));
    EXPECT_FALSE(rows().contains(AllCoded));
    EXPECT_FALSE(rows().contains(QStringLiteral("-ALL-")));
}

// Positions and sizes are in twips, at 15 to the pixel: a top of 1650 is 110 pixels down. Rows 1,
// 5 and 6 hold options that differ by key, so a case lists the rows that must be shown and those
// that must not.
TEST_F(DisplayInDateReportsTest, StockKeysPlaceTheirRowsAndOptions)
{
    struct Row
    {
        int row, top, left;
        const char* caption;
        const char* value;
    };
    struct Case
    {
        const char* key;
        int show, width, height;
        std::vector<Row> rows; // option rows shown
        std::vector<int> hidden;
    };
    // The group summary shares the layout of closing stock by group. With the shade and size
    // options two more rows are needed, so the Show button moves from 2225 to 3045 and the window
    // grows from 3980 to 4480.
    const Case cases[] = {
        {"STOCKCLOSINGGROUP", 2225, 6000, 3980, {{1, 1650, 1905, "Show Stock Value", "No"}}, {5, 6}},
        {"IGROUPSUMMARY", 2225, 6000, 3980, {{1, 1650, 1905, "Show Stock Value", "No"}}, {5, 6}},
        {"STOCKOPENINGSHADESIZE",
         3045,
         6000,
         4480,
         {{1, 1650, 2405, "Show Item Total Qty.", "No"},
          {5, 2130, 3505, "Show Item Total Size Detail", "No"},
          {6, 2550, 3500, "With Shade Detail", "Yes"}},
         {}},
        {"MIS_MIN_LEVEL", 2395, 4000, 3800, {{5, 1530, 2505, "Include Zero Qty Lavel", "Yes"}}, {1, 6}},
        {"ORDER_REP_PARTY", 2505, 6000, 3880, {{5, 2030, 2505, "Incl Zero Order Items", "No"}}, {6}},
        {"GJ_201B",
         2395,
         4000,
         3800,
         {{5, 1530, 2505, "With Tax Invoice", "Yes"}, {6, 1950, 2505, "With Retail Invoice", "No"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        open(QString::fromLatin1(c.key));
        EXPECT_EQ(top(window->ShowButton()), c.show);
        EXPECT_EQ(window->WidthTwips(), c.width);
        EXPECT_EQ(window->HeightTwips(), c.height);
        for (const Row& r : c.rows) {
            SCOPED_TRACE(r.row);
            EXPECT_FALSE(text(r.row)->isHidden());
            EXPECT_EQ(top(text(r.row)), r.top);
            EXPECT_EQ(top(window->lblLabel(r.row)), r.top);
            EXPECT_EQ(window->TwipsOf(text(r.row)).left(), r.left);
            EXPECT_EQ(caption(r.row), QString::fromLatin1(r.caption));
            EXPECT_EQ(text(r.row)->text(), QString::fromLatin1(r.value));
        }
        for (int row : c.hidden)
            EXPECT_TRUE(text(row)->isHidden()) << row;
    }
    // The group row and its list above the as-on date.
    open(QStringLiteral("STOCKCLOSINGGROUP"));
    // The pick row and the date lie 390 twips apart, and the list starts at 1110 between them: it
    // drops over the date row instead of pushing it down.
    EXPECT_EQ(top(combo(3)), 780);
    EXPECT_EQ(top(window->vsfSmartCombo(3)), 1110);
    EXPECT_EQ(top(text(0)), 1170);
    EXPECT_EQ(window->vsfSmartCombo(3)->Tag(), QStringLiteral("6"));
}

// The words Department, Shade, Size and Sales man in headings and captions come from the company's
// labels 1, 6, 7 and 8. They are set before the first open(), and the headings below have to be
// composed from them.
TEST_F(DisplayInDateReportsTest, LabelsNameTheHeadingsAndCaptions)
{
    company->ConfigInvLabel()->setLabel1(QStringLiteral("Section"));
    company->ConfigInvLabel()->setLabel6(QStringLiteral("Colour"));
    company->ConfigInvLabel()->setLabel7(QStringLiteral("Fit"));
    // An empty label is taken as it is, without falling back to a standard word. The heading of
    // SALES_MAN_DAILY, otherwise Sales man Day Report, then begins with the space that followed
    // the label.
    company->ConfigInvLabel()->setLabel8(QString());
    open(QStringLiteral("PROD_ANA_DEPT"));
    EXPECT_EQ(caption(2), QStringLiteral("Product Analysis (Section Wise)"));
    open(QStringLiteral("STOCKCLOSINGSHADESIZE"));
    EXPECT_EQ(caption(2), QStringLiteral("Stock Status - Closing By Colour Fit"));
    EXPECT_EQ(caption(5), QStringLiteral("Show Item Total Fit Detail"));
    EXPECT_EQ(caption(6), QStringLiteral("With Colour Detail"));
    open(QStringLiteral("SALES_ITEM_SHADE_SIZE"));
    EXPECT_EQ(caption(2), QStringLiteral("Product Analysis (Colour/Fit)"));
    open(QStringLiteral("SALES_MAN_DAILY"));
    EXPECT_EQ(caption(2), QStringLiteral(" Day Report"));
}

// The proposed period is not always the quarter the working date lies in. In January, July and
// October, each the first month of a quarter, it is the quarter just ended: 15/01/2008 gives
// October to December 2007. In a second or third month it is the current one, as 29/02/2008 gives
// January to March 2008. April is the exception among the first months: 01/04/2008 gives April to
// June 2008 and not the quarter before.
TEST_F(DisplayInDateReportsTest, VatKeysProposeTheQuarterOfTheWorkingDate)
{
    struct Case
    {
        const char* working;
        QDate from, to;
    };
    const Case cases[] = {
        {"15/01/2008", {2007, 10, 1}, {2007, 12, 31}}, {"20/03/2008", {2008, 1, 1}, {2008, 3, 31}},
        {"01/04/2008", {2008, 4, 1}, {2008, 6, 30}},   {"31/07/2007", {2007, 4, 1}, {2007, 6, 30}},
        {"01/10/2007", {2007, 7, 1}, {2007, 9, 30}},   {"05/12/2007", {2007, 10, 1}, {2007, 12, 31}},
        {"29/02/2008", {2008, 1, 1}, {2008, 3, 31}},   {"15/08/2007", {2007, 7, 1}, {2007, 9, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        company->setCurrentDate(QString::fromLatin1(c.working));
        for (const char* key : {"vat_return_10", "GJ_202A"}) {
            open(QString::fromLatin1(key), QStringLiteral("Form VAT-10"));
            EXPECT_EQ(date(0), c.from) << key;
            EXPECT_EQ(date(1), c.to) << key;
        }
    }
    open(QStringLiteral("vat_return_10"), QStringLiteral("Form VAT-10"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Options ( Form VAT-10 )"));
    EXPECT_EQ(caption(2), QStringLiteral("Form VAT-10"));
    EXPECT_TRUE(text(5)->isHidden());
}

TEST_F(DisplayInDateReportsTest, ShowOpensTheReportWindowOfEachKeyWithItsProperties)
{
    const QString books = "frmDisplayInventoryBooks", stock = "frmDisplayStockStatus",
                  summary = "frmDisplayInventorySummary", tax = "frmDisplaySalesTax",
                  excise = "frmDisplayExiseReports", product = "frmDisplayProductAnalysis",
                  vat = "frmDisplayVATReport", order = "frmDisplayOrderReport", mis = "frmDisplayMISReport",
                  analysis = "frmDisplayAnalysis", salesman = "frmDisplaySalesManSummary",
                  outstanding = "frmDisplayOutstanding", accounts = "frmDisplayAccountBooks";
    // The windows have to be registered for the screen to open them; without that it only shows a
    // message, as in the test of a report not built yet.
    modReportWindows::Register();
    WindowsOpened reports({books, stock, summary, tax, excise, product, vat, order, mis, analysis, salesman,
                           outstanding, accounts});
    const QString item = QString::number(Item), group = QString::number(ItemGroup),
                  party = QString::number(Party);
    using Fill = std::function<void(DisplayInDateReportsTest*)>;
    // The helpers build a Fill that runs later, when its case is up, so they capture by copy.
    // Copying the pointer is enough because the texts are string literals, which live as long as
    // the program. Index 3 is the first pick row, 4 the second.
    const auto pick = [](const char* shown, int index = 3) -> Fill {
        return [shown, index](DisplayInDateReportsTest* t) { t->choose(QString::fromLatin1(shown), index); };
    };
    // Runs the two steps in the given order on the same screen; nested calls give longer
    // sequences, such as account, status, first number and last number for BILL_BY_NUMBER.
    const auto both = [](Fill a, Fill b) -> Fill {
        return [a, b](DisplayInDateReportsTest* t) {
            a(t);
            b(t);
        };
    };
    // Sets the answer of an option row directly. A Yes is expected at the report as -1 and a No as
    // 0 in options such as ShowStockValue, but the No given to SALES_REGISTER_VAT is expected as
    // Options Y, so the answer and the property need not read alike.
    const auto answer = [](int row, const char* yesNo) -> Fill {
        return [row, yesNo](DisplayInDateReportsTest* t) { t->text(row)->setText(QString::fromLatin1(yesNo)); };
    };
    const auto type = [](int row, const char* typed) -> Fill {
        return [row, typed](DisplayInDateReportsTest* t) { WindowKeys::Retype(t->text(row), QString::fromLatin1(typed)); };
    };
    const QDate q1(2008, 1, 1), q1End(2008, 3, 31);
    struct Case
    {
        const char* key;
        const char* heading;
        Fill fill;
        QString window;
        QList<std::pair<QString, QVariant>> properties;
    };
    // What is picked can decide which window opens. With the all row STOCKOPENINGGROUP goes to the
    // stock window as form type 3, with one group to the summary window as type 9, where the group
    // summary goes too. The alpha and shade-size keys stay with the stock window either way.
    // IMONTHLYSUMMARY shows no dates, so its period ends at the working date, unlike that of
    // IDAILYBALANCE, which ends at the last voucher.
    const Case cases[] = {
        // Inventory books and registers.
        {"IDAYBOOK", nullptr, {}, books, {{"FormType", 1}, {"StartingDate", working}, {"EndingDate", working}}},
        {"ISALEORD", nullptr, {}, books, {{"FormType", 15}, {"StartingDate", monthStart}, {"EndingDate", working}}},
        {"ILEDGER", nullptr, pick("Sandal"), books,
         {{"FormType", 2}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"IMATCNTREGISTER", nullptr, pick("Godown A"), books,
         {{"FormType", 4}, {"ItemName", "Godown A"}, {"ItemCode", QString::number(MatCentre)},
          {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"IMCLEDGER", nullptr, both(pick("Sandal"), pick("Godown A", 4)), books,
         {{"FormType", 3}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"MCenterName", "Godown A"},
          {"MCenterCode", QString::number(MatCentre)}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"INV_PRODUCTION_REG", nullptr, pick("-ALL-"), books,
         {{"FormType", 12}, {"ItemName", "-ALL-"}, {"ItemCode", "0"}, {"StartingDate", monthStart},
          {"EndingDate", working}}},
        {"INV_PRODUCTION_REG", nullptr, pick("Job Work Only"), books,
         {{"FormType", 12}, {"ItemName", "Job Work Only"}, {"ItemCode", "1"}, {"StartingDate", monthStart},
          {"EndingDate", working}}},
        {"INV_PRODUCTION_REG", nullptr, pick("Company Production Only"), books,
         {{"FormType", 12}, {"ItemName", "Company Production Only"}, {"ItemCode", "2"}, {"StartingDate", monthStart},
          {"EndingDate", working}}},
        // Stock status: the all row or one group.
        {"STOCKOPENINGGROUP", nullptr, pick("\x14 ALL"), stock,
         {{"FormType", 3}, {"ItemName", AllCoded}, {"ItemCode", 0}, {"EndingDate", lastVoucher},
          {"MatCenterString", ""}, {"ShowStockValue", 0}}},
        {"STOCKCLOSINGGROUP", nullptr, both(pick("\x14 ALL"), answer(1, "Yes")), stock,
         {{"FormType", 1}, {"ItemName", AllCoded}, {"ItemCode", 0}, {"EndingDate", lastVoucher},
          {"MatCenterString", ""}, {"ShowStockValue", -1}}},
        {"STOCKOPENINGGROUP", nullptr, pick("Footwear"), summary,
         {{"FormType", 9}, {"ItemName", "Footwear"}, {"ItemCode", ItemGroup}, {"EndingDate", lastVoucher},
          {"ShowStockValue", 0}}},
        {"STOCKCLOSINGALPHA", nullptr, pick("\x14 ALL"), stock,
         {{"FormType", 2}, {"EndingDate", lastVoucher}, {"ItemCode", 0}, {"ShowStockValue", 0},
          {"MatCenterString", ""}}},
        {"STOCKOPENINGALPHA", nullptr, pick("FW"), stock,
         {{"FormType", 4}, {"EndingDate", lastVoucher}, {"ItemCode", ItemGroup}, {"ShowStockValue", 0},
          {"MatCenterString", ""}}},
        {"STOCKCLOSINGSHADESIZE", nullptr, pick("-ALL-"), stock,
         {{"FormType", 10}, {"ItemCode", 0}, {"ItemName", "-ALL-"}, {"EndingDate", lastVoucher},
          {"ShowStockValue", 0}, {"ShowStockValue1", 0}, {"ShowStockValue2", -1}, {"MatCenterString", ""}}},
        {"STOCKOPENINGSHADESIZEHOR", nullptr, both(pick("Footwear"), answer(5, "Yes")), stock,
         {{"FormType", 13}, {"ItemCode", group}, {"ItemName", "Footwear"}, {"EndingDate", lastVoucher},
          {"ShowStockValue", 0}, {"ShowStockValue1", -1}, {"ShowStockValue2", -1}, {"MatCenterString", ""}}},
        // Inventory summaries, order check, production and stock levels.
        {"IDAILYBALANCE", nullptr, pick("Sandal"), summary,
         {{"FormType", 1}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"IMONTHLYSUMMARY", nullptr, pick("Sandal"), summary,
         {{"FormType", 3}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"StartingDate", yearStart},
          {"EndingDate", working}}},
        {"ICONSOSUMMARY", nullptr, {}, summary, {{"FormType", 4}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        // A group typed by its alias goes by its name.
        {"IGROUPSUMMARY", nullptr, [](DisplayInDateReportsTest* t) { WindowKeys::Retype(t->combo(3), "FW"); }, summary,
         {{"FormType", 9}, {"ItemName", "Footwear"}, {"ItemCode", group}, {"EndingDate", lastVoucher},
          {"ShowStockValue", 0}}},
        {"RAW_MATERIAL_CONSUME", nullptr, {}, summary,
         {{"FormType", 22}, {"StartingDate", monthStart}, {"EndingDate", working}}},
        {"ORDER_REP_PARTY", nullptr, both(pick("Ramesh Traders"), answer(5, "Yes")), order,
         {{"FormType", "ORDER_REP_PARTY"}, {"AccountName", "Ramesh Traders"}, {"AccountCode", party},
          {"StartingDate", yearStart}, {"EndingDate", lastVoucher}, {"OptionValue1", -1}}},
        {"MIS_MAX_LEVEL", nullptr, {}, mis, {{"FormType", 4}, {"EndingDate", lastVoucher}, {"Option1", -1}}},
        // Sales-tax forms, summaries and excise.
        {"Form_Rec_One_One", nullptr, both(pick("Ramesh Traders"), pick("D", 4)), tax,
         {{"FormType", "FORM_REC_ONE_ONE"}, {"ItemName", "Ramesh Traders"}, {"Code", party}, {"FormName", "D"},
          {"FormCode", "432"}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"FORM_ISS_ONE_ALL", nullptr, pick("Ramesh Traders"), tax,
         {{"FormType", "FORM_ISS_ONE_ALL"}, {"ItemName", "Ramesh Traders"}, {"Code", party},
          {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"FORM_REC_ALL_ONE", nullptr, pick("C"), tax,
         {{"FormType", "FORM_REC_ALL_ONE"}, {"FormName", "C"}, {"FormCode", "431"}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"Sale_Tax_Summ", nullptr, {}, tax,
         {{"FormType", "SALE_TAX_SUMM"}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"RG23A-I_REGISTER", nullptr, pick("Sandal"), excise,
         {{"FormType", "RG23A-I_REGISTER"}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"PLA_REGISTER", nullptr, {}, excise,
         {{"FormType", "PLA_REGISTER"}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        // The registers with their series.
        {"SALES_REGISTER_VAT", nullptr, answer(5, "No"), accounts,
         {{"Options", "Y"}, {"FormType", 20}, {"AccountName", ""}, {"StartingDate", monthStart},
          {"EndingDate", working}, {"MatCenterString", ""}}},
        {"PURCH_REGISTER_VAT", nullptr, {}, accounts,
         {{"FormType", 21}, {"AccountName", ""}, {"StartingDate", monthStart}, {"EndingDate", working},
          {"MatCenterString", ""}}},
        // Product analysis.
        {"PROD_ANA_DEPT", nullptr, pick("Ladies"), product,
         {{"FormType", "PROD_ANA_DEPT"}, {"DepartmentName", "Ladies"}, {"DepartmentCode", QString::number(Department)},
          {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"PROD_ANA_COMP", nullptr, pick("\x14 ALL"), product,
         {{"FormType", "PROD_ANA_COMP"}, {"CompanyName", AllCoded}, {"CompanyCode", "0"}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        {"PROD_ANA_ITEM_GROUP", nullptr, pick("Footwear"), product,
         {{"FormType", "PROD_ANA_ITEM_GROUP"}, {"ItemGroupName", "Footwear"}, {"ItemGroupCode", group},
          {"ItemGroupString", pathOf(ItemGroup)}, {"StartingDate", yearStart}, {"EndingDate", lastVoucher}}},
        {"PROD_ANA_ITEM_1", nullptr, pick("Sandal"), product,
         {{"FormType", "PROD_ANA_ITEM_1"}, {"ItemName", "Sandal"}, {"ItemCode", item}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}}},
        // Salesman and analyses.
        {"SALES_MAN_DAILY", nullptr, {}, salesman, {{"FormType", 1}, {"StartingDate", monthStart}, {"EndingDate", working}}},
        {"PURCH_ITEM_SPC_FEATURE", nullptr, {}, analysis,
         {{"FormType", "PURCH_ITEM_SPC_FEATURE"}, {"StartingDate", monthStart}, {"EndingDate", working}}},
        // State VAT.
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", {}, vat,
         {{"FormType", "VAT_SALES_REGISTER_8"}, {"FormHeadder", "VAT Form - 8 (Part I)"}, {"StartingDate", q1},
          {"EndingDate", q1End}}},
        {"VAT_RETURN_12", nullptr, {}, vat,
         {{"FormType", "VAT_RETURN_12"}, {"FormHeadder", ""}, {"StartingDate", q1}, {"EndingDate", q1End}}},
        {"GJ_202A", "VAT Form - 202A", {}, vat,
         {{"FormType", "GJ_202A"}, {"FormHeadder", "VAT Form - 202A"}, {"StartingDate", q1}, {"EndingDate", q1End},
          {"Option1", -1}, {"Option2", 0}}},
        // Bill by bill.
        {"BILL_BY_ACCOUNT", nullptr, both(pick("Ramesh Traders"), pick("PENDING", 4)), outstanding,
         {{"FormType", 3}, {"AccountCode", party}, {"AccountName", "Ramesh Traders"}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}, {"Flag", "PENDING"}}},
        {"BILL_BY_NUMBER", nullptr, both(both(pick("RT"), pick("\x14 ALL", 4)), both(type(0, "5"), type(1, "12"))),
         outstanding,
         {{"FormType", 3}, {"AccountCode", party}, {"AccountName", "Ramesh Traders"}, {"FromNo", 5.0}, {"ToNo", 12.0},
          {"Flag", AllCoded}}},
        {"BILL_BY_ONACC", nullptr, pick("\x14 ALL"), outstanding,
         {{"FormType", 3}, {"AccountCode", "0"}, {"AccountName", AllCoded}, {"StartingDate", yearStart},
          {"EndingDate", lastVoucher}, {"Method", 4}}},
    };
    company->setCurrentDate(QStringLiteral("31/03/2008"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The recorder keeps adding to its list, so it is emptied for opened[0] to be the window
        // of this case.
        reports.opened.clear();
        open(QString::fromLatin1(c.key), c.heading ? QString::fromLatin1(c.heading) : QString());
        // Calling an empty std::function throws, so cases without input skip this step.
        if (c.fill)
            c.fill(this);
        show();
        ASSERT_EQ(reports.opened.size(), 1u);
        EXPECT_EQ(reports.opened[0].name, c.window);
        // The report's own properties hold what the screen handed on (a yes or no as the
        // report's own flag).
        for (const auto& [name, value] : c.properties)
            EXPECT_EQ(shownAs(reports.opened[0].properties.value(name), value), value.toString()) << name.toStdString();
        EXPECT_TRUE(window->isVisible());
    }
}

// These keys lead not to a report window but to the query window, whose FormType is a voucher type
// instead of a report form. The dates are the register defaults, as nothing is typed.
TEST_F(DisplayInDateReportsTest, RegisterKeysOpenTheQueryWindowOfTheirVoucherType)
{
    modQueryWindows::Register();
    WindowsOpened query({QStringLiteral("frmDisplayQuery")});
    const std::pair<const char*, int> cases[] = {{"ISales", 9},       {"IPURCHASE", 2}, {"ISALESRET", 3},
                                                 {"IPURCHASERET", 10}, {"IMATISS", 11},  {"IMATRCPT", 4},
                                                 {"ISTKTRANS", 5}};
    for (const auto& [key, voucherType] : cases) {
        SCOPED_TRACE(key);
        query.opened.clear();
        open(QString::fromLatin1(key));
        show();
        ASSERT_EQ(query.opened.size(), 1u);
        const QVariantMap& p = query.opened[0].properties;
        // A property that was not handed on would read as 0 here and as an invalid date below, and
        // neither equals an expected value.
        EXPECT_EQ(p.value("FormType").toLongLong(), voucherType);
        EXPECT_EQ(p.value("StartingDate").toDate(), monthStart);
        EXPECT_EQ(p.value("EndingDate").toDate(), working);
        // -1 marks a criterion as not used. A missing property fails the check too, as it reads as
        // 0.0. The comparison can be exact because -1 has an exact double value.
        for (const char* criterion : {"TaxPercent", "DiscountFrom", "DiscountTo", "AddDiscFrom", "AddDiscTo",
                                      "DiscAmtFrom", "DiscAmtTo", "AddDiscAmtFrom", "AddDiscAmtTo"})
            EXPECT_EQ(p.value(criterion).toDouble(), -1.0) << criterion;
        EXPECT_TRUE(window->isVisible());
    }
}

// Without a report behind it the screen works as a date range dialog: Show closes it, and the
// caller fetches the dates from the window afterwards. The window object therefore has to outlive
// its closing.
TEST_F(DisplayInDateReportsTest, KeysWithoutAReportCollectTwoDatesAndClose)
{
    for (const char* key : {"ORDER_REP_ITEM", "StockRaw", "StockFinish"}) {
        SCOPED_TRACE(key);
        open(QString::fromLatin1(key));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Options"));
        EXPECT_EQ(caption(2), QStringLiteral("Date Range"));
        show();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->StartingDate(), yearStart);
        EXPECT_EQ(window->EndingDate(), lastVoucher);
    }
}

TEST_F(DisplayInDateReportsTest, AReportNotBuiltYetIsSaidSo)
{
    // Takes the registration away, whatever an earlier test registered. Tests that need report
    // windows register them themselves, so none depends on the state left here.
    clsWindowOpener::Unregister(QStringLiteral("frmDisplaySalesTax"));
    MessageScript answers({0});
    open(QStringLiteral("SALE_TAX_SUMM"));
    show();
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_EQ(answers.texts()[0], clsWindowOpener::NotAvailableText(QStringLiteral("Sales Tax Summary")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DisplayInDateReportsTest, F4ChoosesMaterialCentresForTheStockKeysOnly)
{
    // Has to come before open(), as the hint and F4 are only offered to a company with several
    // material centres.
    setMultiGodown(true);
    modReportWindows::Register();
    // The picker has to be the real window, because it is answered with key presses below. It is
    // registered here with a function that creates it for the given owner.
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    WindowsOpened windows({QStringLiteral("frmUtilVchType"), QStringLiteral("frmDisplayStockStatus")});
    // The centre's picker is answered as a user would: the centre typed, Enter.
    windows.whenShown = [](WindowsOpened::Opened& opened) {
        // The callback runs for both windows. The cast gives null for the stock report, which
        // passes by untouched.
        if (auto* picker = qobject_cast<frmUtilVchType*>(opened.window.data())) {
            picker->txtSmartCombo()->clear();
            QTest::keyClicks(picker->txtSmartCombo(), QStringLiteral("Godown A"));
            QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
        }
        // Closed by its own choice: nothing left to close.
        return opened.window && opened.window->isVisible();
    };
    open(QStringLiteral("STOCKCLOSINGALPHA"));
    EXPECT_EQ(window->SmartStatusBar1()->Message(), QStringLiteral("F4=>Mat.Center"));
    choose(AllCoded);
    QTest::keyClick(combo(3), Qt::Key_F4);
    show();
    ASSERT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(windows.names(), (QStringList{QStringLiteral("frmUtilVchType"), QStringLiteral("frmDisplayStockStatus")}));
    // The report receives the centre as its path, the text pathOf() gives, and not as the bare
    // code 9103.
    EXPECT_EQ(windows.opened[1].properties.value("MatCenterString").toString(), pathOf(MatCentre));
    // The group summary and the inventory books offer no choice.
    for (const char* key : {"IGROUPSUMMARY", "ILEDGER"}) {
        open(QString::fromLatin1(key));
        EXPECT_EQ(window->SmartStatusBar1()->Message(), QString()) << key;
        QTest::keyClick(combo(3), Qt::Key_F4);
    }
    // The count still includes the two windows from above, so it shows that F4 opened nothing for
    // either key.
    EXPECT_EQ(windows.opened.size(), 2u);
}

} // namespace
