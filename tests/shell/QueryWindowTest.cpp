/*
 * Drives the query window through a real company database and checks what it lists, totals, sorts
 * and opens. The fixture seeds masters, and its helpers write vouchers straight into the tables,
 * so a test must store its invoices before it opens the window that should list them. Windows are
 * worked by steps handed to a ModalDriver beforehand, one step per window in the order they
 * appear, while a MessageScript holds the answers to message boxes. Results seen inside a step are
 * either checked there or copied to locals of the test and checked once the windows have closed.
 */
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"

#include "clsCompanyDefaults.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsWindowOpener.h"
#include "SmartStatusBar.h"
#include "frmDisplayQuery.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>

namespace {

// Fixed codes let the voucher rows of qwInvoice point at the masters that SetUp inserts, without
// reading any code back from the database.
constexpr qint32 kQwParty = 9201;
constexpr qint32 kQwShirt = 9211;
constexpr qint32 kQwTie = 9212;
constexpr qint32 kQwShade = 9221;
constexpr qint32 kQwSize = 9231;

// The query window over a company opened in the program's main window.
class QueryWindowTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: the inserts below need the open company's database behind
        // db().
        OpenCompanyTest::SetUp();
        qwMaster(kQwParty, 2, "Ram Lal");
        qwMaster(kQwShirt, 6, "Shirt");
        qwMaster(kQwTie, 6, "Tie");
        qwMaster(kQwShade, 52, "Blue");
        qwMaster(kQwSize, 51, "40");
    }
    // Writes the master row directly, with an empty CodeString. The type decides what the code can
    // stand for: here 2 is the party, 6 an item, 52 the shade and 51 the size.
    void qwMaster(qint32 code, int type, const char* name)
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (?, ?, ?, '')",
                     {code, type, QString::fromLatin1(name)});
    }
    // An invoice of the type with one stock line per item (quantity, amount).
    void qwInvoice(qint32 code, int type, const char* number, const QDate& date,
                   std::initializer_list<std::tuple<qint32, double, double>> lines)
    {
        // The header row carries the sum of its lines in both D101 and D102, so it has to be known
        // before Trans1 is written. Lines of 500 and 100 give a header of 600.
        double total = 0;
        for (const auto& [item, qty, amount] : lines)
            total += amount;
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, D101, "
                     "D102) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, type, date, QString::fromLatin1(number), QString::fromLatin1(number).toInt(), kQwParty,
                      kMainGodown, total, total});
        // Lines are numbered from 1 in the order given. The rate in D2 is worked out as amount /
        // qty, so 2 pieces for 500 store 250; a line passed here must therefore have a quantity
        // other than zero.
        int sr = 0;
        for (const auto& [item, qty, amount] : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, CM2, CM6, CM7, "
                         "SrNumber, D1, D2, D5, D4, D3, I1) VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1)",
                         {code, type, date, QString::fromLatin1(number), item, kPcs, kQwShade, kQwSize, ++sr, qty,
                          amount / qty, amount});
        // The latest voucher's day, as a save notes it: the day the reports open at.
        company->NoteVoucherDate(date);
    }
    // Opens the window as the program does, runs the steps on it (and on what it opens), then
    // closes it with Esc.
    void qwOpen(QVariantMap properties, std::function<void(frmDisplayQuery*)> step,
                ModalDriver::Step opened = nullptr)
    {
        // An ASSERT that fails inside step returns from step alone, so the Escape below is still
        // sent and the window does not stay open. Only a window of the wrong class ends this
        // lambda early.
        const ModalDriver::Step first = [step](QWidget* w) {
            auto* window = qobject_cast<frmDisplayQuery*>(w);
            ASSERT_NE(window, nullptr);
            step(window);
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
        };
        // The driver has to exist before Open is called, because the steps run while Open is still
        // showing the window. The second step is added only when the test expects another window
        // over the list.
        std::unique_ptr<ModalDriver> driver(opened ? new ModalDriver({first, opened}) : new ModalDriver({first}));
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, main.get());
    }
    // May 2026 by default, inside the financial year 01-Apr-2026 to 31-Mar-2027 that the window
    // opens with; qwDay(20, 4) is 20 April.
    static QDate qwDay(int d, int m = 5) { return QDate(2026, m, d); }
    // Row 0 is the header and is skipped. The grand-total row is included, so expected lists end
    // with that row's cell, which is empty in the columns tested here.
    static QStringList qwColumn(const frmDisplayQuery* w, int col)
    {
        QStringList out;
        for (int r = 1; r < w->Grid()->Rows(); ++r)
            out << w->Grid()->TextMatrix(r, col);
        return out;
    }
    // Gives column indexes rather than captions, so a test can compare the whole set and notice a
    // column too many as well as one missing.
    static QList<int> qwVisibleColumns(const frmDisplayQuery* w)
    {
        QList<int> out;
        for (int c = 0; c < w->Grid()->Cols(); ++c)
            if (!w->Grid()->ColHidden(c))
                out << c;
        return out;
    }
    // Builds a line for FillDisplayGrid without touching the database. Lines given the same code
    // count as one voucher, and an inventoryCode of -1 marks a returned line.
    static clsDisplayQuery qwLine(qint32 code, double qty, double amount, qint32 inventoryCode = 1)
    {
        clsDisplayQuery r;
        r.setCode(code);
        r.setVchType(9);
        r.setVchDate(qwDay(1));
        r.setVchNumber(QString::number(code));
        r.setItemName(QStringLiteral("Shirt"));
        r.setQuantity(qty);
        r.setAmount(amount);
        r.setInventoryCode(inventoryCode);
        return r;
    }
};

TEST_F(QueryWindowTest, TitlesStatusLinesAndPeriodByFormType)
{
    struct Case
    {
        int formType;
        const char* formType1;
        const char* title;
        const char* status;
    };
    // Form type 0 appears twice because FormType1 decides between all invoices and the stock list.
    // The status texts are compared exactly, so the two blanks at the end of the payment text
    // count.
    const Case cases[] = {
        {9, "", "List Of Sales Invoice", "F2=>Date Range  Alt+F1=> Summary/Detail of Invoice"},
        {0, "", "List Of All Invoice", "F2=>Date Range  Alt+F1=> Summary/Detail of Invoice"},
        {19, "", "List Of Payment Vouchers", "F2=>Date Range  "},
        {0, "CURRENT_STOCK", "List Of Current Stock of Items", "Alt+B=> Print BarCode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Capturing c by reference is sound because qwOpen returns only after the window has
        // closed, before the loop moves on.
        qwOpen({{QStringLiteral("FormType"), c.formType}, {QStringLiteral("FormType1"), QString::fromLatin1(c.formType1)}},
               [&c](frmDisplayQuery* w) {
                   EXPECT_EQ(w->Label(0)->text(), QString::fromLatin1(c.title));
                   EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.title));
                   EXPECT_EQ(w->findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"))->Message(),
                             QString::fromLatin1(c.status));
                   // No dates given: the financial year.
                   EXPECT_EQ(w->Label(1)->text(), QStringLiteral("From 01-Apr-2026 To 31-Mar-2027"));
               });
    }
}

TEST_F(QueryWindowTest, AnUnknownFormTypeSaysInvalidValueAndListsNothing)
{
    // With a sale in the books, an empty grid shows that no list was run, not merely that there
    // was nothing to list.
    qwInvoice(1, 9, "1", qwDay(2), {{kQwShirt, 1, 100}});
    // The stock list is named exactly; another letter case names no list.
    for (const char* formType1 : {"", "current_stock"}) {
        SCOPED_TRACE(formType1);
        // A new script for each pass, so the messages checked below belong to this form type
        // alone; the list comparison also fails if the message comes twice.
        MessageScript messages({0});
        qwOpen({{QStringLiteral("FormType"), 34}, {QStringLiteral("FormType1"), QString::fromLatin1(formType1)}},
               [](frmDisplayQuery* w) {
                   // One row is the header alone: not even a grand-total row is added.
                   EXPECT_EQ(w->Grid()->Rows(), 1);
                   EXPECT_NE(w->Label(0)->text(), QStringLiteral("List Of Current Stock of Items"));
                   EXPECT_EQ(w->Kind(), frmDisplayQuery::NoList);
               });
        EXPECT_EQ(shown(messages), QStringList{QStringLiteral("Invalid Value")});
    }
}

TEST_F(QueryWindowTest, OptionalColumnsFollowTheSettingsAndTheListsMRPSwitch)
{
    const auto entry = company->ConfigVoucherEntry();
    // Every switch is set explicitly, so the expected columns do not depend on what a new company
    // starts with. Of the four MRP switches only the one for sales is on, which shows which switch
    // each list obeys.
    entry->setHideUnitInvVch(true);
    entry->setDisplayMRP(false);
    entry->setDisplaySaleMRP(true);
    entry->setDisplayApprovalMRP(false);
    entry->setDisplayStockMRP(false);
    company->ConfigInventory()->setMaintainMultiGodown(false);
    company->ConfigInventory()->setSepDiscountColumn(false);
    company->ConfigSalesTax()->setSepTaxColumn(false);
    company->ConfigInvLabel()->setApply6(false);
    company->ConfigInvLabel()->setApply7(false);
    qwOpen({{QStringLiteral("FormType"), 2}}, [](frmDisplayQuery* w) {
        EXPECT_EQ(qwVisibleColumns(w), (QList<int>{0, 1, 2, 3, 4, 7, 10, 14}));
    });
    // The same settings as for type 2, yet column 9 is now visible: it is the MRP column, and only
    // the sales list has its switch on.
    qwOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        EXPECT_EQ(qwVisibleColumns(w), (QList<int>{0, 1, 2, 3, 4, 7, 9, 10, 14}));
    });
    // The query compares the MRP the list shows: the same table for both.
    for (int type : {0, 2, 5, 6, 9, 12, 32})
        EXPECT_EQ(clsDisplayQuery::MRPShown(entry.get(), type), type == 9) << type;
}

TEST_F(QueryWindowTest, FillingCountsVouchersAndTotalsTheLinesNumbers)
{
    // Nothing is stored in this test: the window opens on empty books and the rows are handed to
    // FillDisplayGrid, so the figures depend on these lines alone.
    qwOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        // Empty: the header row alone, zero totals.
        w->FillDisplayGrid(frmDisplayQuery::TransactionList, {});
        EXPECT_EQ(w->Grid()->Rows(), 1);
        // Five blanks part the pieces of the totals label, which is compared as one whole string.
        const QString five(5, QLatin1Char(' '));
        EXPECT_EQ(w->Label(5)->text(), QStringLiteral("No of Display Invoice : 0") + five + " Total Quantity : 0.00" +
                                           five + " Total Amount : 0.00");

        // A returned line (-1) shows negated, blue, bold and italic, and lowers the totals.
        w->FillDisplayGrid(frmDisplayQuery::TransactionList,
                           {qwLine(1, 2, 200), qwLine(1, 7, 1234767.5, -1), qwLine(2, 0, 0)});
        VSFlexGrid* g = w->Grid();
        // Header, three lines and the grand total. Each fill replaces the rows of the one before.
        ASSERT_EQ(g->Rows(), 5);
        // Three lines but two vouchers, since the first two share code 1.
        EXPECT_EQ(w->GroupCount(), 2);
        // Cells of this list carry the minus in front and no commas, while the totals label below
        // groups the digits in the Indian way and puts the minus behind.
        EXPECT_EQ(g->TextMatrix(2, 14), QStringLiteral("-1234767.50"));
        EXPECT_EQ(g->Cell(flexcpForeColor, 2, 0).value<QColor>(), QColor(0, 0, 255));
        EXPECT_TRUE(g->Cell(flexcpFontBold, 2, 0).toBool());
        // Column 19 is checked as well as column 0 because the style must run along the row, not
        // sit on one cell.
        EXPECT_TRUE(g->Cell(flexcpFontItalic, 2, 19).toBool());
        // The second line of a voucher leaves the date column blank, so that the voucher reads as
        // one block.
        EXPECT_TRUE(g->TextMatrix(2, 0).isEmpty());
        // Quantity 2 - 7 + 0 = -5 and amount 200 - 1234767.50 + 0 = -1234567.50.
        EXPECT_EQ(w->Label(5)->text(), QStringLiteral("No of Display Invoice : 2") + five + " Total Quantity : 5.00-" +
                                           five + " Total Amount : 12,34,567.50-");
        // The grand-total row: last, light orange, naming no voucher.
        EXPECT_EQ(g->TextMatrix(4, 14), QStringLiteral("-1234567.50"));
        EXPECT_EQ(g->Cell(flexcpBackColor, 4, 0).value<QColor>(), QColor(255, 192, 128));
        // Column 16 holds the voucher code.
        EXPECT_TRUE(g->TextMatrix(4, 16).isEmpty());

        // Quantities total as numbers, rounded once.
        w->FillDisplayGrid(frmDisplayQuery::TransactionList,
                           {qwLine(1, 0.004, 1), qwLine(1, 0.004, 1), qwLine(1, 0.004, 1)});
        EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("0.00"));
        // 3 x 0.004 = 0.012, shown as 0.01. Adding the rounded cells would have given 0.00.
        EXPECT_EQ(g->TextMatrix(4, 7), QStringLiteral("0.01"));
    });
    // The voucher list has its own layout: the amount stands in column 3 with commas, column 4
    // stays empty for this line, and the label gives a count without totals.
    qwOpen({{QStringLiteral("FormType"), 19}}, [](frmDisplayQuery* w) {
        clsDisplayQuery debit = qwLine(5, 0, 1500);
        w->FillDisplayGrid(frmDisplayQuery::VoucherList, {debit});
        EXPECT_EQ(w->Grid()->TextMatrix(1, 3), QStringLiteral("1,500.00"));
        EXPECT_TRUE(w->Grid()->TextMatrix(1, 4).isEmpty());
        EXPECT_EQ(w->Label(5)->text(), QStringLiteral("No of Display Voucher : 1"));
    });
}

TEST_F(QueryWindowTest, SortSummaryAndDrillDownOnASeededSalesList)
{
    // Stored out of date order on purpose: 12 May, 3 May and 20 April. The list must open as 3, 2,
    // 1, and sorting by the day number alone would give 2, 1, 3.
    qwInvoice(1, 9, "1", qwDay(12), {{kQwShirt, 2, 500}, {kQwTie, 1, 100}});
    qwInvoice(2, 9, "2", qwDay(3), {{kQwTie, 3, 300}});
    qwInvoice(3, 9, "3", qwDay(20, 4), {{kQwShirt, 1, 250}});
    int opened = 0;
    // Leaving the unchanged invoice: "Do You Want Quit Now ???" answered Yes.
    MessageScript quit({0});
    qwOpen({{QStringLiteral("FormType"), 9}},
           [&opened](frmDisplayQuery* w) {
               VSFlexGrid* g = w->Grid();
               // Header, four stock lines and the total. In the column read next, a voucher's
               // number stands on its first line only, hence the blanks for the second line of
               // voucher 1 and for the total.
               ASSERT_EQ(g->Rows(), 6);
               EXPECT_EQ(qwColumn(w, 2), (QStringList{"3", "2", "1", "", ""}));
               // Enter on the total row opens nothing.
               g->Select(5, 0);
               QTest::keyClick(g, Qt::Key_Return);
               EXPECT_EQ(opened, 0);
               // F12 on the date: by date value, whole vouchers, total row last.
               g->Select(1, 0);
               QTest::keyClick(g, Qt::Key_F12);
               // The first F12 sorts ascending, the order the list already has, so nothing moves;
               // the next one turns it round.
               EXPECT_EQ(qwColumn(w, 2), (QStringList{"3", "2", "1", "", ""}));
               QTest::keyClick(g, Qt::Key_F12);
               EXPECT_EQ(qwColumn(w, 2), (QStringList{"1", "", "2", "3", ""}));
               // Descending order reverses the vouchers but not the lines within one: Tie still
               // follows Shirt under voucher 1.
               EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("Tie"));
               QTest::keyClick(g, Qt::Key_F12);
               EXPECT_EQ(qwColumn(w, 2), (QStringList{"3", "2", "1", "", ""}));
               // Alt+F1 on a follow-on line: the summary on its voucher, then the detail again.
               g->Select(4, 0);
               QTest::keyClick(g, Qt::Key_F1, Qt::AltModifier);
               EXPECT_TRUE(g->ColHidden(4));
               EXPECT_FALSE(g->ColHidden(17));
               EXPECT_TRUE(g->RowHidden(4));
               // Row 4 is the second line of voucher 1 and is hidden in the summary, so the cursor
               // has to move up to the voucher's first line in row 3.
               EXPECT_EQ(g->Row(), 3);
               QTest::keyClick(g, Qt::Key_F1, Qt::AltModifier);
               EXPECT_FALSE(g->ColHidden(4));
               EXPECT_TRUE(g->ColHidden(17));
               EXPECT_FALSE(g->RowHidden(4));
               EXPECT_EQ(g->TextMatrix(g->Row(), 16), QStringLiteral("1"));
               // F2 confirmed with the same dates: no reload (the sort is kept as it is).
               // Enter on the voucher: its invoice opens; the list comes back on it.
               g->Select(3, 0);
               // This call comes back only after the invoice has closed and the list has been read
               // again; the second step below runs inside it.
               QTest::keyClick(g, Qt::Key_Return);
               // A voucher entered meanwhile above it: the list returns to the voucher, not the place.
               EXPECT_EQ(g->Row(), 4);
               EXPECT_EQ(g->TextMatrix(g->Row(), 16), QStringLiteral("1"));
               EXPECT_FALSE(g->RowHidden(g->Row()));
           },
           [this, &opened](QWidget* entry) {
               // Dated 1 April, before all the others, so after the reload voucher 1 has moved
               // from row 3 to row 4. Going back to the old row number would land on voucher 2.
               qwInvoice(4, 9, "4", qwDay(1, 4), {{kQwTie, 1, 50}});
               ++opened;
               EXPECT_EQ(entry->objectName(), QStringLiteral("frmTransInvAdd"));
               EXPECT_EQ(entry->property("FormType").toInt(), 9);
               EXPECT_EQ(entry->property("InvoiceCode").toInt(), 1);
               entry->close();
           });
    // Proves that the invoice step ran, exactly once; had it never run, its own checks would have
    // been passed over silently.
    EXPECT_EQ(opened, 1);
}

// F2 confirmed with the same dates reads the books again as they stand now: an invoice saved
// meanwhile (as by another computer) is listed, and the rows are the books' again.
TEST_F(QueryWindowTest, F2WithTheSameDatesReadsTheBooksAgain)
{
    qwInvoice(1, 9, "1", qwDay(12), {{kQwShirt, 2, 500}});
    int before = 0;
    int after = 0;
    qwOpen({{QStringLiteral("FormType"), 9}},
           [this, &before, &after](frmDisplayQuery* w) {
               // A mark put into the grid but not into the books. It can only vanish if the rows
               // are really built again, which a row count alone would not show for this line.
               w->Grid()->setTextMatrix(1, 3, QStringLiteral("untouched"));
               before = w->Grid()->Rows();
               qwInvoice(2, 9, "2", qwDay(13), {{kQwShirt, 1, 500}});
               QTest::keyClick(w->Grid(), Qt::Key_F2);
               EXPECT_EQ(w->Grid()->TextMatrix(1, 3), QStringLiteral("Ram Lal"));
               after = w->Grid()->Rows();
           },
           [](QWidget* dates) { pressKey(dates, Qt::Key_Return); pressKey(dates, Qt::Key_Return); });
    // The grid goes from three rows (header, line, total) to four.
    EXPECT_GT(after, before);
}

// From the Display menu: the sales register's options, Show, the list, the invoice and back.
TEST_F(QueryWindowTest, SalesRegisterFromTheDisplayMenuListsAndOpensTheInvoices)
{
    // The sale is dated on the company's working day, because the options window is confirmed
    // without typing dates and the sale must fall in the period it offers.
    const QDate working = clsCompanyDefaults::ParseDayFirst(company->CurrentDate().trimmed().left(10));
    ASSERT_TRUE(working.isValid());
    qwInvoice(7, 9, "7", working, {{kQwShirt, 2, 500}, {kQwTie, 1, 100}});
    QStringList listed;
    // Starts at a value no grid row has, so the check at the end fails if the list step never ran.
    int row = -1;
    MessageScript quit({0});
    {
        // The steps follow the order in which the windows appear: options, list, invoice. The
        // third runs while the second is still waiting in its Enter key.
        ModalDriver driver({[](QWidget* options) {
                                pressKey(options, Qt::Key_F12);
                                pressEscTwice(options);
                            },
                            [&listed, &row](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(list, nullptr);
                                EXPECT_EQ(list->windowTitle(), QStringLiteral("List Of Sales Invoice"));
                                listed = qwColumn(list, 4);
                                // Row 2 is the Tie line, the second of the voucher. Enter there
                                // must still open invoice 7, although the voucher number is not
                                // printed on that line.
                                list->Grid()->Select(2, 0);
                                // Returns when the invoice has closed and the list has loaded again.
                                QTest::keyClick(list->Grid(), Qt::Key_Return);
                                row = list->Grid()->Row();
                                EXPECT_EQ(list->Grid()->TextMatrix(row, 16), QStringLiteral("7"));
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [](QWidget* invoice) {
                                EXPECT_EQ(invoice->objectName(), QStringLiteral("frmTransInvAdd"));
                                EXPECT_EQ(invoice->property("InvoiceCode").toInt(), 7);
                                invoice->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayInvBook"), 8);
    }
    EXPECT_EQ(listed, (QStringList{"Shirt", "Tie", ""}));
    EXPECT_EQ(row, 2);
}

// A party of a long name shows whole in the sales list opened from the Display menu: its column
// takes the room the screen and the emptier columns (the material centre) leave.
TEST_F(QueryWindowTest, ALongPartyNameShowsWholeInTheSalesList)
{
    const QString party = QStringLiteral("Shree Ganesh Textile & Commission Agents");
    // Switches on the material centre column (15), which competes with the party column for room;
    // the step below asserts that it is visible.
    company->ConfigInventory()->setMaintainMultiGodown(true);
    // Renames the party that SetUp stored, before the list is opened and reads the name.
    db().execute("UPDATE Master SET Name = ? WHERE Code = ?", {party, kQwParty});
    const QDate working = clsCompanyDefaults::ParseDayFirst(company->CurrentDate().trimmed().left(10));
    qwInvoice(7, 9, "7", working, {{kQwShirt, 2, 500}, {kQwTie, 1, 100}});
    QString shown;
    int width = 0, need = 0, columns = 0, room = 0;
    MessageScript answers;
    {
        ModalDriver driver({[](QWidget* options) {
                                pressKey(options, Qt::Key_F12);
                                pressEscTwice(options);
                            },
                            [&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(list, nullptr);
                                VSFlexGrid* grid = list->Grid();
                                ASSERT_FALSE(grid->ColHidden(15));
                                shown = grid->ScreenText(1, 3);
                                width = grid->columnWidth(3);
                                // The room needed is measured in the grid's own font from the text
                                // it shows, with 6 pixels to spare for the cell's edges.
                                need = grid->fontMetrics().horizontalAdvance(shown) + 6;
                                for (int c = 0; c < grid->Cols(); ++c)
                                    if (!grid->ColHidden(c))
                                        columns += grid->columnWidth(c);
                                // The viewport is the area where cells are drawn, without the
                                // frame or a scroll bar.
                                room = grid->viewport()->width();
                                QTest::keyClick(grid, Qt::Key_Escape);
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayInvBook"), 8);
    }
    // This check also covers a step that never ran: the widths would then all be 0 and the two
    // comparisons below would pass.
    EXPECT_EQ(shown, party);
    EXPECT_GE(width, need);
    // Together with the check above: the party column is wide enough, and yet the visible columns
    // still fit without scrolling sideways.
    EXPECT_LE(columns, room);
}

} // namespace
