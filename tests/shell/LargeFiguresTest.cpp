// The windows over a dealer's day of lakhs and crores (tests/support/DealerDayFixture.h, every
// price a thousand times the day's), written into a company made on the main window and opened
// again from Company > Select Company; each window opened as the user opens it.
#include "DealerDayCompany.h"
#include "WindowSweep.h"
#include "WindowFitFaults.h"

#include "support/GridCutCells.h"
#include "support/XServerKeys.h"

#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmListWindow.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <iostream>

namespace {

class LargeFiguresTest : public DealerDayCompanyTest
{
protected:
    static constexpr qint32 LongParty = 6103;
    static constexpr qint32 LongItem = 7203;
    void SetUp() override
    {
        DealerDayCompanyTest::SetUp();
        openDealerDay(QStringLiteral("15/06/2007"), 1000, [this](DealerDayData&) {
            // A sale of crores: a price of 1,23,45,678.00 on a line of 12,34,56,780.00.
            DealerDayData(*company, *hub().CompanyConnection())
                .storeVoucher(9, dealerDay::Day(17), QStringLiteral("S-2"), dealerDay::Delhi, dealerDay::Factory,
                              {{dealerDay::Shirt, 10, 12345678, dealerDay::Red, dealerDay::Size40, 1}});
            // A party's name of 40 characters and an item's of 50, sold in crores.
            DealerDayData longNames(*company, *hub().CompanyConnection());
            longNames.addDayMaster(LongParty, 2, QStringLiteral("Shree Ganesh Traders And Commission Agen"),
                                   dealerDay::Debtors);
            longNames.addDayMaster(LongItem, 6, QStringLiteral("Cotton Shirting Fabric Striped Blue Premium Qualit"),
                                   dealerDay::Genral, dealerDay::Pcs);
            longNames.storeVoucher(9, dealerDay::Day(18), QStringLiteral("S-3"), LongParty, dealerDay::Factory,
                                   {{LongItem, 10, 12345678, dealerDay::Red, dealerDay::Size40, 1}});
            // The sale and the purchase at the company's VAT 12.5 % types, for the tax reports.
            hub().CompanyConnection()->execute("UPDATE Trans1 SET CM1 = 504 WHERE VchType = 9");
            hub().CompanyConnection()->execute("UPDATE Trans1 SET CM1 = 534 WHERE VchType = 2");
        });
        offerEveryWindow();
    }
};

// A figure of a lakh and more written without its grouping: "2628200.00".
const QRegularExpression& Ungrouped()
{
    static const QRegularExpression figure(QStringLiteral("(^|[^\\d,.])-?\\d{6,}\\.\\d+"));
    return figure;
}

// The figures of a lakh and more a window shows without their grouping: in its grids' cells as
// the screen shows them, and in its labels.
QStringList UngroupedFigures(QWidget* window)
{
    QStringList faults;
    for (VSFlexGrid* grid : window->findChildren<VSFlexGrid*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->RowHidden(r))
                continue;
            for (int c = 0; c < grid->Cols(); ++c)
                if (!grid->ColHidden(c) && grid->ColWidth(c) > 0 && Ungrouped().match(grid->ScreenText(r, c)).hasMatch())
                    faults << QStringLiteral("%1 row %2 \"%3\" shows \"%4\"")
                                  .arg(grid->objectName())
                                  .arg(r)
                                  .arg(grid->FixedRows() > 0 ? grid->TextMatrix(0, c) : QString::number(c),
                                       grid->ScreenText(r, c));
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && Ungrouped().match(label->text()).hasMatch())
            faults << QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), label->text());
    return faults;
}

// Every window the menu bar opens (a report from its options as they open, with F12) shows
// every amount of a lakh and more in the Indian grouping, in its grids and under them.
TEST_F(LargeFiguresTest, EveryWindowOfTheMenusGroupsTheAmountsItShows)
{
    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, &UngroupedFigures);
    });
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 300);
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

// Every list and report window the menus open (a report from its options as they open, with
// F12; the query lists from theirs) previewed with Alt+V and its print options as they open:
// every figure of a lakh and more its print file holds is in the Indian grouping, as the
// screen shows it.
TEST_F(LargeFiguresTest, EveryPrintOfTheMenusGroupsTheAmountsItPrints)
{
    int printed = 0;
    const auto look = [&](QWidget* window) {
        QStringList faults;
        if (window->objectName() != QLatin1String("frmPrintPreview"))
            return faults;
        // A list that writes no print file (the checking lists) previews nothing.
        QFile file(programFile(window->property("FileName").toString()));
        if (!file.open(QIODevice::ReadOnly))
            return faults;
        // DOVRANE_KEEP_PRINTS names a folder that keeps a copy of each print, by its window's title.
        if (const QString keep = qEnvironmentVariable("DOVRANE_KEEP_PRINTS"); !keep.isEmpty())
            file.copy(QDir(keep).filePath(window->windowTitle().remove(QRegularExpression("[^A-Za-z0-9 -]")) + ".txt"));
        ++printed;
        const QStringList lines = clsPrintFile::Decode(file.readAll()).split(QLatin1Char('\n'));
        // The next print that writes no file of its own is not read as this one.
        file.remove();
        for (const QString& line : lines)
            if (Ungrouped().match(line).hasMatch())
                faults << QStringLiteral("prints \"%1\"").arg(line.trimmed());
        return faults;
    };
    const QMap<QString, std::vector<WindowSweep::KeyPress>> keys = {
        {QStringLiteral("frmOptionsQuery"), {{Qt::Key_F12}}},
        {QStringLiteral("frmOptionsSalePurcAnal"), {{Qt::Key_F12}}},
        {QStringLiteral("frmPrintOptions"), {{Qt::Key_F12}}}};
    const auto preview = [](QWidget* window) {
        return qobject_cast<frmListWindow*>(window) ? std::vector<WindowSweep::KeyPress>{{Qt::Key_V, Qt::AltModifier}}
                                                    : std::vector<WindowSweep::KeyPress>{};
    };
    WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, look, keys, preview);
    });
    // The transaction summaries of the debtors' group and of a party, as a group's summary and
    // the ledger open them.
    for (QVariantMap properties :
         {QVariantMap{{QStringLiteral("FormType"), 5}, {QStringLiteral("AccountCode"), dealerDay::Debtors},
                      {QStringLiteral("AccountName"), QString()}, {QStringLiteral("Flag"), QStringLiteral("GROUP")}},
          QVariantMap{{QStringLiteral("FormType"), 5}, {QStringLiteral("AccountCode"), dealerDay::Delhi},
                      {QStringLiteral("AccountName"), QString()}}})
        for (const WindowSweep::Seen& seen : WindowSweep::Follow(
                 [&] { clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), properties, main.get()); },
                 look, keys, preview))
            for (const QString& fault : seen.faults)
                sweep.faults << seen.title + QStringLiteral(": ") + fault;
    std::cout << sweep.windows << " windows looked at, " << printed << " prints read, " << sweep.faults.size()
              << " faults\n";
    EXPECT_GT(printed, 50);
    EXPECT_TRUE(sweep.faults.isEmpty()) << sweep.faults.join(QLatin1Char('\n')).toStdString();
}

// The report windows of the day's summaries and sales-tax forms, each opened from its menu
// (its options as they open, then F12), show every heading and every figure whole, each
// heading once, on the screen. DOVRANE_ALL_REPORTS set sweeps every window of the menus so.
TEST_F(LargeFiguresTest, TheReportsOfTheDayShowTheirHeadingsAndFiguresWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const QStringList arrays = {QStringLiteral("mnuDisplayAccSumary"), QStringLiteral("mnuDisplayInvSummary"),
                                QStringLiteral("mnuDisplaySTRptRJVATForm")};
    const auto look = [](QWidget* window) { return WindowSweep::FitFaults(window) + CutCells(window); };
    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        if (!qEnvironmentVariableIsSet("DOVRANE_ALL_REPORTS") && !arrays.contains(row.array))
            return std::vector<WindowSweep::Seen>{};
        // A query's options show its list too, with the options as they open.
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, look,
                                   {{QStringLiteral("frmOptionsQuery"), {{Qt::Key_F12}}}});
    });
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 20);
    const QStringList faults = WindowSweep::WithoutTheKnownWideReport(sweep.faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The day's sale of crores (a price of 1,23,45,678.00, a line of 12,34,56,780.00) in the
// windows that show it: the summaries and VAT forms from their menus (options as they open, then
// F12), the query's List Of Sales Invoice and the debtors' Transaction Summary as the program
// opens them. Every cell that holds a figure of crores or the "Grand Total" caption shows it
// whole as the screen paints it, no dots and no part cut off, at the screen's size (ctest's
// desktop.EveryWindowWithData at 1366x768 and 1024x768). The day's vouchers carry no tax lines,
// so VAT Form-8 shows its Grand Total caption over figures of 0.00.
TEST_F(LargeFiguresTest, TheReportsOfTheDayShowItsCroresWholeWhereverTheyStand)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    static const QRegularExpression crores(QStringLiteral("\\d{1,2},\\d{2},\\d{2},\\d{3}\\.\\d{2}|Grand Total"));
    QMap<QString, QStringList> whole; // by window title, the texts it shows whole
    QStringList cut, looked;
    const auto look = [&](QWidget* window) {
        looked << window->windowTitle();
        for (VSFlexGrid* grid : window->findChildren<VSFlexGrid*>()) {
            if (!grid->isVisibleTo(window))
                continue;
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols() && !grid->RowHidden(r); ++c) {
                    int r1 = r, c1 = c, r2 = r, c2 = c;
                    grid->GetMergedRange(r, c, r1, c1, r2, c2);
                    if (grid->ColHidden(c) || grid->ColWidth(c) <= 0 || c1 != c)
                        continue;
                    const QString text = grid->CellLook(r, c).text;
                    if (!crores.match(text).hasMatch())
                        continue;
                    if (const QString shown = ShownCellText(*grid, r, c); shown == text)
                        whole[window->windowTitle()] << text.trimmed();
                    else
                        cut << QStringLiteral("%1, %2 row %3 under \"%4\": \"%5\" is shown \"%6\"")
                                   .arg(window->windowTitle(), grid->objectName())
                                   .arg(r)
                                   .arg(grid->FixedRows() > 0 ? grid->ScreenText(0, c) : QString::number(c), text,
                                        shown);
                }
        }
        return QStringList();
    };
    const QStringList arrays = {QStringLiteral("mnuDisplayAccSumary"), QStringLiteral("mnuDisplayInvSummary"),
                                QStringLiteral("mnuDisplaySTRptRJVATForm")};
    WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        if (!arrays.contains(row.array))
            return std::vector<WindowSweep::Seen>{};
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, look);
    });
    // The query's list of the sales, as its options open it, and the transaction summary of the
    // debtors' group, as a group's summary opens it.
    for (auto [window, properties] :
         {std::pair{"frmDisplayQuery", QVariantMap{{QStringLiteral("FormType"), 9}}},
          std::pair{"frmDisplayAccountSummary",
                    QVariantMap{{QStringLiteral("FormType"), 5}, {QStringLiteral("AccountCode"), dealerDay::Debtors},
                                {QStringLiteral("AccountName"), QString()}, {QStringLiteral("Flag"), QStringLiteral("GROUP")}}}})
        WindowSweep::Follow([&] { clsWindowOpener::Open(QString::fromLatin1(window), properties, main.get()); }, look);
    EXPECT_EQ(cut, QStringList());
    // Each window named showed, whole, the figures named (a line's price, a balance of crores).
    const auto shows = [&](const QString& title, const QRegularExpression& figure) {
        for (auto seen = whole.cbegin(); seen != whole.cend(); ++seen)
            if (seen.key().contains(title, Qt::CaseInsensitive))
                for (const QString& text : seen.value())
                    if (figure.match(text).hasMatch())
                        return true;
        return false;
    };
    const QRegularExpression tenCrores(QStringLiteral("^\\d{2},\\d{2},\\d{2},\\d{3}\\.\\d{2}$"));
    const QString titles = looked.join(QLatin1Char('\n'));
    EXPECT_TRUE(shows(QStringLiteral("List Of Sales Invoice"), QRegularExpression(QStringLiteral("^1,23,45,678\\.00$"))))
        << titles.toStdString();
    EXPECT_TRUE(shows(QStringLiteral("List Of Sales Invoice"), tenCrores));
    EXPECT_TRUE(shows(QStringLiteral("Transaction Summary"), tenCrores)) << titles.toStdString();
    EXPECT_TRUE(shows(QStringLiteral("VAT Form - 8"), QRegularExpression(QStringLiteral("^Grand Total$"))))
        << titles.toStdString();
}

// The day's long party (40 characters, a balance of crores) chosen by keys in a new sale and a
// new purchase, from the menus: its name stands whole in the party's field and the balance
// whole in its caption, and nothing else of the window is cut or pushed out of it, on the
// screen's size (ctest's desktop.LongTextsOfTheDay at 1366x768 and 1024x768).
TEST_F(LargeFiguresTest, ALongPartyChosenByKeysShowsWholeWithItsBalance)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const QString longParty = QStringLiteral("Shree Ganesh Traders And Commission Agen");
    for (const char* menu : {"mnuTransSales", "mnuTransPurch"}) {
        SCOPED_TRACE(menu);
        QString party, balance;
        const auto look = [&](QWidget* window) {
            if (auto* field = window->findChild<QLineEdit*>(QStringLiteral("txtSmartCombo_4")))
                party = field->text();
            if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblLabel_11")))
                balance = label->text();
            return WindowSweep::FitFaults(window) + CutCells(window);
        };
        const std::vector<WindowSweep::Seen> seen = WindowSweep::Follow(
            [&] { main->MenuClick(QString::fromLatin1(menu), 1); }, look,
            {{QStringLiteral("frmTransInvAdd"), {{Qt::Key_Return, {}, "txtSmartCombo_4", "Shree Ganesh T"}}}});
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().window, QStringLiteral("frmTransInvAdd"));
        EXPECT_EQ(party, longParty);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Current Balance = \\d{1,2},\\d{2},\\d{2},\\d{3}\\.\\d{2} Dr\\.$"))
                        .match(balance)
                        .hasMatch())
            << balance.toStdString();
        QStringList faults;
        for (const WindowSweep::Seen& s : seen)
            faults << s.faults;
        EXPECT_EQ(faults, QStringList());
    }
}

} // namespace

namespace {

// The columns of a window's grids that stand past the right edge of their grid's view, the
// grid scrolled to its left end: a heading and its figures the user does not see.
QStringList ColumnsOutOfView(QWidget* window)
{
    QStringList faults;
    for (VSFlexGrid* grid : window->findChildren<VSFlexGrid*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        int left = 0;
        for (int c = 0; c < grid->Cols(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0)
                continue;
            left += grid->columnWidth(c);
            if (left > grid->viewport()->width() + 1)
                faults << QStringLiteral("%1 \"%2\" ends %3 px past the view (%4)")
                              .arg(grid->objectName(), grid->FixedRows() > 0 ? grid->ScreenText(0, c) : QString::number(c))
                              .arg(left - grid->viewport()->width())
                              .arg(grid->viewport()->width());
        }
    }
    return faults;
}

// The long party's Transaction Summary as its ledger opens it (a sale of crores): the party's
// name whole, on one line or on two its row holds, and every column in view.
TEST_F(LargeFiguresTest, ALongPartysTransactionSummaryShowsItsNameWholeAndItsLastColumns)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    QVariantMap party{{QStringLiteral("FormType"), 5},
                      {QStringLiteral("AccountCode"), LongParty},
                      {QStringLiteral("AccountName"), QString()}};
    QStringList faults, names;
    const auto look = [&](QWidget* window) {
        if (auto* grid = window->findChild<VSFlexGrid*>(); grid && grid->Rows() > grid->FixedRows())
            names << grid->CellLook(grid->FixedRows(), 0).text;
        return WindowSweep::FitFaults(window) + CutCells(window) + ColumnsOutOfView(window);
    };
    for (const WindowSweep::Seen& s : WindowSweep::Follow(
             [&] { clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), party, main.get()); }, look))
        for (const QString& fault : s.faults)
            faults << s.title + QStringLiteral(": ") + fault;
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front().remove(QChar::LineSeparator).remove(QLatin1Char(' ')),
              QStringLiteral("ShreeGaneshTradersAndCommissionAgen"));
    EXPECT_EQ(faults, QStringList());
}

// The day's widest windows, each opened from its menu (a report from its options as they open,
// with F12): the Transaction Summaries of the accounts, the groups and the stock, the Price
// List of Items and the vouchers' print settings, whose footer holds a long text; and the
// debtors' Transaction Summary as a group's summary opens it (23 columns). Every column
// stands in view with its heading, every cell and field shows its text whole (ctest's
// desktop.LongTextsOfTheDay at 1366x768 and 1024x768).
TEST_F(LargeFiguresTest, TheWideWindowsOfTheDayShowEveryColumnInView)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const auto look = [](QWidget* window) {
        return WindowSweep::FitFaults(window) + CutCells(window) + ColumnsOutOfView(window);
    };
    QStringList faults, titles;
    const auto note = [&](const std::vector<WindowSweep::Seen>& seen, const QString& road) {
        for (const WindowSweep::Seen& s : seen) {
            titles << s.title;
            for (const QString& fault : s.faults)
                faults << QStringLiteral("%1 (%2 \"%3\"): %4").arg(road, s.window, s.title, fault);
        }
    };
    const std::pair<const char*, int> rows[] = {{"mnuDisplayAccSumary", 51}, {"mnuDisplayAccGrpSumary", 51},
                                                {"mnuDisplayInvSummary", 5},  {"mnuAdminMasterItem", 16},
                                                {"mnuAdminConfDocStd", 1},    {"mnuAdminConfDocStd", 5}};
    for (const auto& [array, index] : rows)
        note(WindowSweep::Follow([&] { main->MenuClick(QString::fromLatin1(array), index); }, look),
             QStringLiteral("%1 %2").arg(QString::fromLatin1(array)).arg(index));
    // The debtors' transaction summary as a group's summary opens it (23 columns, the widest).
    QVariantMap group{{QStringLiteral("FormType"), 5},
                            {QStringLiteral("AccountCode"), dealerDay::Debtors},
                            {QStringLiteral("AccountName"), QString()},
                            {QStringLiteral("Flag"), QStringLiteral("GROUP")}};
    note(WindowSweep::Follow(
             [&] { clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), group, main.get()); }, look),
         QStringLiteral("the debtors' group summary"));
    std::cout << titles.join(QStringLiteral(" | ")).toStdString() << "\n";
    EXPECT_EQ(WindowSweep::WithoutTheKnownWideReport(faults), QStringList());
}

} // namespace

namespace {

// The day with a long register: on the last day of the month 450 bills of Delhi Traders, then
// the long party's bill of the long item in crores, so that the day books and the sales
// registers run to 450 rows and more, made as they come into view, and the long names stand
// only at their ends.
class LongRegisterTest : public LargeFiguresTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        LargeFiguresTest::SetUp();
        // On the company's working day, the day the day books open on once the bills are the
        // company's latest vouchers, and the long party's bill of the long item last.
        DealerDayData bills(*company, *hub().CompanyConnection());
        for (int n = 1; n <= 450; ++n)
            bills.storeVoucher(9, dealerDay::Day(30), QStringLiteral("D-%1").arg(n), dealerDay::Delhi, dealerDay::Factory,
                               {{dealerDay::Shirt, 1, 400, dealerDay::Red, dealerDay::Size40, 1}});
        bills.storeVoucher(9, dealerDay::Day(30), QStringLiteral("D-451"), LongParty, dealerDay::Factory,
                           {{LongItem, 1, 12345678, dealerDay::Red, dealerDay::Size40, 1}});
        // The latest voucher's day, as a save of the bills notes it: the day the reports open at.
        company->NoteVoucherDate(dealerDay::Day(30));
    }
    void TearDown() override
    {
        if (keys.Available())
            LargeFiguresTest::TearDown();
    }
    XServerKeys keys;
};

// The day books of the day and the sales registers of the month, of the accounts and of the stock, each opened from its menu (its options
// as they open, F12), scrolled by keys through the X server: Page Down twice, then End to the
// register's last row, shown whole. The cells of the rows the view shows after each step are whole, in a
// face of 7 pt or more, the long party's and the long item's names on two lines where their
// columns cut them, as the rows made when the register opens are (the rows made as they came
// into view kept one line and cut the names, and no column widened for them).
TEST_F(LongRegisterTest, TheRowsAScrolledRegisterMakesShowTheirNamesWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const struct
    {
        const char* array;
        int index;
        const char* name; // what the register's last bill shows
    } registers[] = {{"mnuDisplayAccBook", 11, "Shree Ganesh Traders And Commission Agen"},
                     {"mnuDisplayInvBook", 1, "Cotton Shirting Fabric Striped Blue Premium Qualit"},
                     {"mnuDisplayAccBook", 41, "Shree Ganesh Traders And Commission Agen"},
                     {"mnuDisplayInvBook", 8, "Cotton Shirting Fabric Striped Blue Premium Qualit"}};
    for (const auto& reg : registers) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(reg.array).arg(reg.index).toStdString());
        QString title;
        int rows = 0, top = 0;
        bool named = false, lastWhole = false;
        QString lastShown;
        QStringList faults;
        {
            MessageScript answers;
            ModalDriver driver({[&](QWidget* options) {
                                    keys.Settle(200);
                                    keys.Press(Qt::Key_F12);
                                    if (options->isVisible())
                                        options->close();
                                },
                                [&](QWidget* report) {
                                    title = report->windowTitle();
                                    keys.Settle(300);
                                    auto* grid = report->findChild<VSFlexGrid*>();
                                    ASSERT_NE(grid, nullptr);
                                    rows = grid->Rows();
                                    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End}) {
                                        keys.Press(key);
                                        keys.Settle(200);
                                        for (const QString& fault : CutCells(report))
                                            if (!faults.contains(fault))
                                                faults << fault;
                                    }
                                    // Scrolled to its end, the register shows its last row
                                    // (the totals) whole, below the rows given a second line.
                                    const QRect last = grid->visualRect(
                                        grid->model()->index(grid->Rows() - grid->FixedRows() - 1, 0));
                                    lastWhole = !last.isEmpty() && last.top() >= 0 &&
                                                last.bottom() < grid->viewport()->height();
                                    lastShown = QStringLiteral("row %1 of %2 at %3 to %4 in a view %5 high, row %6 current")
                                                    .arg(grid->Rows() - 1)
                                                    .arg(grid->Rows())
                                                    .arg(last.top())
                                                    .arg(last.bottom())
                                                    .arg(grid->viewport()->height())
                                                    .arg(grid->Row());
                                    top = grid->rowAt(0) + grid->FixedRows();
                                    for (int r = top; r < grid->Rows(); ++r)
                                        for (int c = 0; c < grid->Cols(); ++c)
                                            named = named || grid->ScreenText(r, c).trimmed() == QLatin1String(reg.name);
                                    report->close();
                                }});
            main->MenuClick(QString::fromLatin1(reg.array), reg.index);
        }
        EXPECT_GT(rows, 450) << title.toStdString();
        EXPECT_GT(top, 400) << title.toStdString();
        EXPECT_TRUE(named) << title.toStdString();
        EXPECT_TRUE(lastWhole) << title.toStdString() << ": " << lastShown.toStdString();
        EXPECT_EQ(faults, QStringList()) << title.toStdString();
    }
}

} // namespace
