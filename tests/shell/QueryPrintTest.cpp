/*
 * Drives the query window with key presses and checks what comes out of it: the text printed to
 * Query.tmp, bar code labels, an exported web page and messages. A test usually fills the grid
 * with made-up rows inside a step given to qpOpen, presses the key for the action, and lets
 * further steps answer the windows that this key opens. Page length and optional columns are
 * company settings, so they are set before the window is opened. Values seen inside the steps are
 * captured by reference and checked once the windows have closed. Query.tmp is one shared path, so
 * a second print in a test replaces the first.
 */
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowKeys.h"

#include "clsCompanyDefaults.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsExportToExcel.h"
#include "clsPrintFile.h"
#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmDisplayQuery.h"
#include "frmMasterItemBarCode.h"
#include "frmPrintOptions.h"
#include "ui/VSFlexGridConstants.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

// The query window printing, exporting and making labels, opened as the program opens it.
class QueryPrintTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use the company it opens.
        OpenCompanyTest::SetUp();
        company->setName1(QStringLiteral("Shree Traders"));
        // The print name is empty here, and the page heads are expected to show name 1, "Shree
        // Traders".
        company->setPrintName(QString());
        company->ConfigGenral()->setLinePerPage(60);
        // A print left by an earlier run would otherwise satisfy a check on the file, or break the
        // tests that expect no file at all.
        QFile::remove(qpFile());
    }
    QString qpFile() const { return programFile(QStringLiteral("Query.tmp")); }
    QByteArray qpPrinted() const { return fileBytes(qpFile()); }
    // Gives the printed bytes as decoded lines. A form feed is no separator here, so it stays at
    // the end of its line, which is why the tests look for a continuation text with QChar(12)
    // after it.
    static QStringList qpLines(const QByteArray& bytes)
    {
        QStringList lines = clsPrintFile::Decode(bytes).split(QStringLiteral("\r\n"));
        // Text that ends in a line break splits into one empty part too many: "a\r\nb\r\n" gives
        // "a", "b" and "". Dropping that part keeps the line counts and indexes true; blank lines
        // further up are kept.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // Returns the expected bytes for a print. A golden file that cannot be read yields a text that
    // no print equals, so the comparison fails and names the reason.
    static QByteArray qpGolden(const char* name, const QByteArray& printed)
    {
        // With this variable set to a folder, the current print is also saved there under the
        // golden file's name. The comparison still uses the file in the source tree, so setting
        // the variable does not make a failing test pass.
        const QString out = qEnvironmentVariable("DOVRANE_GOLDEN_OUT");
        if (!out.isEmpty()) {
            QFile copy(QDir(out).filePath(QString::fromLatin1(name)));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(printed);
        }
        QFile file(QDir(testSourceFolder(QStringLiteral("shell/golden"))).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }
    // Opens the window as the program does, runs the step on it and then the further steps on
    // the windows it opens; closes it with Esc.
    void qpOpen(QVariantMap properties, std::function<void(frmDisplayQuery*)> step,
                std::initializer_list<ModalDriver::Step> opened = {})
    {
        // The first step belongs to the query window itself. The keys pressed in it open further
        // windows, whose steps run before the key click returns, so a step can check the window's
        // state right after a print.
        std::vector<ModalDriver::Step> steps{[step](QWidget* w) {
            auto* window = qobject_cast<frmDisplayQuery*>(w);
            // An ASSERT leaves just the function it stands in. One that fails inside the caller's
            // step returns here, and the Esc below still closes the window.
            ASSERT_NE(window, nullptr);
            step(window);
            // Open returns once the window is closed, so without this key the test would wait in
            // it.
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
        }};
        steps.insert(steps.end(), opened.begin(), opened.end());
        std::unique_ptr<ModalDriver> driver;
        // The driver takes its steps as a braced list, whose length is fixed when compiling, so
        // each length is written out. The default is the four-step case; the window's own step
        // plus at most four opened ones is the limit to keep to.
        switch (steps.size()) {
        case 1: driver.reset(new ModalDriver({steps[0]})); break;
        case 2: driver.reset(new ModalDriver({steps[0], steps[1]})); break;
        case 3: driver.reset(new ModalDriver({steps[0], steps[1], steps[2]})); break;
        case 5: driver.reset(new ModalDriver({steps[0], steps[1], steps[2], steps[3], steps[4]})); break;
        default: driver.reset(new ModalDriver({steps[0], steps[1], steps[2], steps[3]})); break;
        }
        // The driver has to exist before this call, since the window is worked while Open is still
        // running.
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, main.get());
    }
    // Sends a key to the grid, with Alt held unless told otherwise: qpKey(w, Qt::Key_V) is Alt+V,
    // and a plain key needs Qt::NoModifier passed explicitly.
    static void qpKey(frmDisplayQuery* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        w->Grid()->setFocus();
        QTest::keyClick(w->Grid(), key, modifiers);
        // Lets events that the key has queued run before the caller looks at the result.
        QApplication::processEvents();
    }
    // The print options confirmed with F12 after the choice.
    static ModalDriver::Step qpOptions(std::function<void(frmPrintOptions&)> choose = {}, QString* title = nullptr)
    {
        return [choose, title](QWidget* w) {
            auto* options = qobject_cast<frmPrintOptions*>(w);
            ASSERT_NE(options, nullptr);
            // Read before the choice runs, so the caller gets the title the window offered and not
            // one that the choice has put there.
            if (title)
                *title = options->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->property("text").toString();
            if (choose)
                choose(*options);
            pressKey(w, Qt::Key_F12);
        };
    }
    // The preview: its caption and file kept, then closed.
    static ModalDriver::Step qpPreview(QString* caption)
    {
        return [caption](QWidget* preview) {
            *caption = preview->property("WindowCaption").toString() + QLatin1Char('|') +
                       preview->property("FileName").toString();
            pressKey(preview, Qt::Key_Escape);
        };
    }
    // A yes/no or text box of the options answered with the key.
    static void qpAnswer(frmPrintOptions& options, int box, Qt::Key key)
    {
        auto* field = options.findChild<QWidget*>(QStringLiteral("txtSmartText_%1").arg(box));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, key);
    }
    // The tests use box 0 for the title, 1 for the sub-title and 6 for the first page number.
    static void qpText(frmPrintOptions& options, int box, const QString& text)
    {
        auto* field = options.findChild<QWidget*>(QStringLiteral("txtSmartText_%1").arg(box));
        ASSERT_NE(field, nullptr);
        field->setProperty("text", text);
    }

    // One item line of a sales voucher. Rows with the same code belong to one voucher: the first
    // prints as its head and the others follow on. The totals are those of this line alone, not
    // summed over the voucher's rows.
    static clsDisplayQuery qpInvoiceLine(qint32 code, const char* number, const char* party, const char* item, double qty,
                                         double price, qint32 inventoryCode = 1)
    {
        clsDisplayQuery r;
        r.setCode(code);
        r.setVchType(9);
        // The code doubles as the day of May, so a code above 31 gives an invalid QDate. The
        // 150-row test goes up to code 50 and does not look at the dates.
        r.setVchDate(QDate(2026, 5, int(code)));
        r.setVchNumber(QString::fromLatin1(number));
        r.setAccountName(QString::fromLatin1(party));
        r.setItemName(QString::fromLatin1(item));
        r.setUnitName(QStringLiteral("Pcs"));
        r.setQuantity(qty);
        r.setPrice1(price);
        r.setMRP(price + 10);
        r.setAmount(qty * price);
        r.setTotalQty(qty);
        r.setTotalBillAmount(qty * price);
        r.setInventoryCode(inventoryCode);
        return r;
    }
    // One account line of a payment voucher. The row has no debit and credit of its own here: the
    // debit travels in the amount and the credit in the quantity. The code doubles as the day of
    // June.
    static clsDisplayQuery qpPosting(qint32 code, const QString& account, double debit, double credit)
    {
        clsDisplayQuery r;
        r.setCode(code);
        r.setVchType(19);
        r.setVchDate(QDate(2026, 6, int(code)));
        r.setVchNumber(QStringLiteral("P-%1").arg(code));
        r.setAccountName(account);
        r.setAmount(debit);
        r.setQuantity(credit);
        return r;
    }
    // One stock row. Several values travel in fields named for something else: the size "40" in
    // the account name and the shade "Blue" in the centre name, as the label test shows by getting
    // them back as shade and size.
    static clsDisplayQuery qpStock(qint32 item, const char* name, double qty, double price, double mrp)
    {
        clsDisplayQuery r;
        r.setItemCode(item);
        r.setItemName(QString::fromLatin1(name));
        r.setAccountName(QStringLiteral("40"));
        r.setMCenterName(QStringLiteral("Blue"));
        r.setAccountGroupString(QStringLiteral("Leather"));
        r.setQuantity(qty);
        r.setPrice(price);
        r.setMRP(mrp);
        r.setAmount(qty * price);
        // Derived from the item so that a label can be traced to its row: item 1 gives 1001, which
        // is expected as the fifth value of its labels.
        r.setInventoryCode(1000 + item);
        r.setShadeCode(7);
        r.setSizeCode(8);
        return r;
    }
    // The optional item columns of the invoice lists all shown (true) or all hidden.
    void qpOptionalColumns(bool shown)
    {
        const auto entry = company->ConfigVoucherEntry();
        // This setting hides where the others show, hence the negation.
        entry->setHideUnitInvVch(!shown);
        entry->setDisplaySaleMRP(shown);
        company->ConfigInventory()->setSepDiscountColumn(shown);
        company->ConfigSalesTax()->setSepTaxColumn(shown);
        company->ConfigInvLabel()->setApply6(shown);
        company->ConfigInvLabel()->setApply7(shown);
        // Deleted before it is inserted, so repeated calls within one test leave a single row with
        // the latest value.
        db().execute("DELETE FROM Config WHERE RecType = 8 AND Type = 0");
        db().execute("INSERT INTO Config (RecType, Type, B1) VALUES (8, 0, ?)", {shown});
    }
};

} // namespace

// The heading and the item lines must come out equally wide, whichever columns are visible.
TEST_F(QueryPrintTest, TheInvoiceItemLineHasOneColumnTablePrintedWhileVisible)
{
    // Every optional column hidden: 3 + 35 + 1 + 9 + 1 + 12 + 1 + 13 = 75; all shown: 143.
    struct Case
    {
        bool shown;
        int width;
    };
    for (const Case c : {Case{false, 75}, Case{true, 143}}) {
        SCOPED_TRACE(c.width);
        qpOptionalColumns(c.shown);
        // Capturing the case by reference is sound because qpOpen returns only after the step has
        // run.
        qpOpen({{QStringLiteral("FormType"), 9}}, [&c](frmDisplayQuery* w) {
            w->FillDisplayGrid(frmDisplayQuery::TransactionList,
                               {qpInvoiceLine(1, "1", "Ram Lal", "A shirt with a name longer than thirty five", 2, 250)});
            // Row 0 of the grid is the heading, and rows of data start at 1.
            EXPECT_EQ(w->GetItemLine(0).size(), c.width);
            const QString line = w->GetItemLine(1);
            EXPECT_EQ(line.size(), c.width);
            // The item name is cut to its 35 characters.
            EXPECT_EQ(line.mid(3, 36), QStringLiteral("A shirt with a name longer than thi "));
            EXPECT_TRUE(line.endsWith(QStringLiteral("500.00")));
        });
    }
    // A quantity wider than its field is printed whole and pushes the line on, as does the
    // amount, grouped as the screen shows it.
    qpOptionalColumns(false);
    qpOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "Ram Lal", "Shirt", 123456789, 1)});
        const QString line = w->GetItemLine(1);
        // 123456789.00 has 12 characters for a field of 9, and 12,34,56,789.00 has 15 for a field
        // of 13. The price between them still fits its 12, so it is merely moved along.
        EXPECT_TRUE(line.endsWith(QStringLiteral(" 123456789.00         1.00 12,34,56,789.00"))) << line.toStdString();
        // The plain width of 75 grows by exactly the two overflows, 12 - 9 = 3 and 15 - 13 = 2,
        // which makes 80.
        EXPECT_EQ(line.size(), 75 + 3 + 2);
    });
}

// Covers both sides of the limit: 97 characters switch to condensed print, 96 do not. The flag
// belongs to the window, so it is still set after the print, and the second window starts without
// it.
TEST_F(QueryPrintTest, AnItemHeadingWiderThan96CharactersPrintsCondensedForTheWindowsLife)
{
    // Discount and tax shown: a heading of 97 characters; unit and label 6 and 7 shown and a
    // caption one character over its field: 96.
    qpOptionalColumns(false);
    company->ConfigInventory()->setSepDiscountColumn(true);
    company->ConfigSalesTax()->setSepTaxColumn(true);
    const QByteArray condensedOn = DataManager().Constants().P_CONDENSE_ON();
    QString previewed;
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "Ram Lal", "Shirt", 2, 250)});
               EXPECT_EQ(w->GetItemLine(0).size(), 97);
               // Asking for the heading does not set the flag by itself; it changes with the print
               // that follows.
               EXPECT_FALSE(w->PrintCondensed());
               qpKey(w, Qt::Key_V);
               // By now the options and the preview have been opened and closed, as the key click
               // returns after them.
               EXPECT_TRUE(w->PrintCondensed());
           },
           {qpOptions(), qpPreview(&previewed)});
    const QStringList lines = qpLines(qpPrinted());
    // The first line holding "Item" is the column heading. value(0) gives an empty string when
    // there is no such line, so the check fails rather than reading past the list.
    EXPECT_TRUE(lines.filter(QStringLiteral("Item")).value(0).startsWith(QString::fromLatin1(condensedOn)));

    company->ConfigInventory()->setSepDiscountColumn(false);
    company->ConfigSalesTax()->setSepTaxColumn(false);
    company->ConfigInvLabel()->setApply7(true);
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "Ram Lal", "Shirt", 2, 250)});
               // No sum of the optional widths makes 96: label 7 (7) and the MRP (13) make 95,
               // and an MRP caption one character over its field makes 96.
               w->Grid()->setTextMatrix(0, 9, QStringLiteral("Max Retail Pr"));
               // Column 9 is the MRP, hidden by the settings and shown here by hand. Its caption
               // has 13 characters for a field of 12, so the sum is 75 + 7 + 13 + 1 = 96. This
               // works because GetItemLine reads the grid as it stands at the time of the call.
               w->Grid()->setColHidden(9, false);
               EXPECT_EQ(w->GetItemLine(0).size(), 96);
               qpKey(w, Qt::Key_V);
               EXPECT_FALSE(w->PrintCondensed());
           },
           {qpOptions(), qpPreview(&previewed)});
    // The file now holds the second print, which has replaced the condensed one.
    EXPECT_FALSE(qpPrinted().contains(condensedOn));
}

// Six vouchers of two items each, on short pages of 20 lines, so that the list has to break.
// Voucher 3 has one row with an inventory code of -1.
TEST_F(QueryPrintTest, TheSalesListPrintsAcrossPagesAsTheGoldenFileShows)
{
    qpOptionalColumns(false);
    company->ConfigGenral()->setLinePerPage(20);
    QString previewed;
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               clsDisplayQuery::Rows rows;
               for (int v = 1; v <= 6; ++v) {
                   // The number's bytes are a temporary that lasts until the end of this
                   // statement; that is long enough, as qpInvoiceLine turns them into a QString at
                   // once.
                   rows.push_back(qpInvoiceLine(v, QByteArray::number(v).constData(), "Ram Lal", "Shirt", v, 100));
                   rows.push_back(qpInvoiceLine(v, QByteArray::number(v).constData(), "Ram Lal", "Tie", 1, 50,
                                                v == 3 ? -1 : 1));
               }
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, rows);
               qpKey(w, Qt::Key_V);
           },
           {qpOptions([](frmPrintOptions& o) {
                qpText(o, 1, QStringLiteral("May 2026"));
                // Numbering starts from this box: the first page is 5, so it ends with "contd. on
                // page 6 ..." and the next one is headed "Page : 6".
                qpText(o, 6, QStringLiteral("5"));
            }),
            qpPreview(&previewed)});
    EXPECT_EQ(previewed, QStringLiteral("List Of Sales Invoice|Query.tmp"));
    const QByteArray printed = qpPrinted();
    EXPECT_EQ(printed, qpGolden("query_sales_detail.txt", printed));
    const QStringList lines = qpLines(printed);
    // The first page alone uses the wording "Page No : 5"; the page after it has the shorter "Page
    // : 6" beside the company name.
    EXPECT_TRUE(lines.filter(QStringLiteral("Page No : 5")).size() == 1);
    // The text is padded to 80 characters and the form feed comes after it, on the same line.
    EXPECT_TRUE(lines.contains(QStringLiteral("contd. on page 6 ...").rightJustified(80) + QChar(12)));
    EXPECT_TRUE(lines.contains(QStringLiteral("Shree Traders").leftJustified(70) + QStringLiteral("Page : 6").leftJustified(15)));
}

// Alt+F1 turns the item list into one line per voucher. With page numbers answered No, the
// continuation can no longer name a page and says "next page" instead.
TEST_F(QueryPrintTest, TheSummaryViewPrintsVoucherLinesAndPageNumbersOffSayNextPage)
{
    qpOptionalColumns(false);
    company->ConfigGenral()->setLinePerPage(14);
    QString previewed;
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               clsDisplayQuery::Rows rows;
               for (int v = 1; v <= 8; ++v) {
                   rows.push_back(qpInvoiceLine(v, QByteArray::number(v).constData(), "Ram Lal", "Shirt", v, 100));
                   rows.push_back(qpInvoiceLine(v, QByteArray::number(v).constData(), "Ram Lal", "Tie", 1, 50));
               }
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, rows);
               qpKey(w, Qt::Key_F1);
               // A visible column 17 marks the summary view. If the switch failed, the step stops
               // here, and the test does not go on to print the wrong view.
               ASSERT_FALSE(w->Grid()->ColHidden(17));
               qpKey(w, Qt::Key_V);
           },
           {qpOptions([](frmPrintOptions& o) { qpAnswer(o, 4, Qt::Key_N); }), qpPreview(&previewed)});
    const QByteArray printed = qpPrinted();
    EXPECT_EQ(printed, qpGolden("query_sales_summary.txt", printed));
    const QStringList lines = qpLines(printed);
    EXPECT_TRUE(lines.contains(QStringLiteral("contd. on next page ...").rightJustified(80) + QChar(12)));
    // The search is case-sensitive: the small "page" of the continuation text is allowed, while a
    // numbered page head would be found.
    EXPECT_FALSE(printed.contains("Page"));
    // The second item of each voucher is in the data, so its absence shows that item lines were
    // left out.
    EXPECT_FALSE(printed.contains("Tie"));
}

// Two counts at the page end. Follow-on rows of one line stop when the count reaches 58, but a
// voucher that starts at 57 is not split from its first item line and takes the page to 59.
TEST_F(QueryPrintTest, ThePageTestFillsAt58OfSixtyAndADetailHeadAt57EndsAt59)
{
    qpOptionalColumns(false);
    company->ConfigGenral()->setLinePerPage(60);
    // Company head 3, page head 2 (title, no sub-title... period and page line 2), column block 4.
    QString previewed;
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               clsDisplayQuery::Rows rows;
               // One head row and follow-on rows: each follow-on row counts one line.
               for (int n = 0; n < 80; ++n)
                   rows.push_back(qpInvoiceLine(1, "1", "Ram Lal", "Shirt", n + 1, 10));
               // The 48 lines left on page 1 take the head row (2 lines) and 46 follow-on rows,
               // which is 47 of the 80 rows; the other 33 force a second page.
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, rows);
               qpKey(w, Qt::Key_V);
           },
           {qpOptions(), qpPreview(&previewed)});
    QStringList lines = qpLines(qpPrinted());
    // Page 1: company (2) + blank (1) + title (1) + blank and period (2) + block (4) = 10;
    // the head row 2 lines, then follow-on rows until the count is 58.
    int page1 = int(lines.indexOf(QStringLiteral("contd. on page 2 ...").rightJustified(80) + QChar(12)));
    ASSERT_GT(page1, 0);
    // Lines written before the continuation: the 10 of the heads (the company line counts
    // two but is one line), the 48 of the rows and the bottom rule.
    EXPECT_EQ(page1, 9 + 48 + 1);

    // A detail head at 57: the voucher line and its item line end the page at 59.
    qpOpen({{QStringLiteral("FormType"), 9}},
           [&](frmDisplayQuery* w) {
               clsDisplayQuery::Rows rows;
               // The 46 rows count 47 lines, because the first of them has the voucher line as
               // well: 10 + 47 = 57, one short of a full page.
               for (int n = 0; n < 46; ++n)
                   rows.push_back(qpInvoiceLine(1, "1", "Ram Lal", "Shirt", n + 1, 10));
               rows.push_back(qpInvoiceLine(2, "2", "Ram Lal", "Tie", 1, 10));
               // Voucher 3 is there to be carried over. Without it the list would end on page 1
               // and no continuation would be printed.
               rows.push_back(qpInvoiceLine(3, "3", "Ram Lal", "Tie", 1, 10));
               w->FillDisplayGrid(frmDisplayQuery::TransactionList, rows);
               qpKey(w, Qt::Key_V);
           },
           {qpOptions(), qpPreview(&previewed)});
    lines = qpLines(qpPrinted());
    page1 = int(lines.indexOf(QStringLiteral("contd. on page 2 ...").rightJustified(80) + QChar(12)));
    // 10 + 47 rows of voucher 1 = 57; voucher 2's two lines bring it to 59.
    EXPECT_EQ(page1, 9 + 47 + 2 + 1);
    // The line just above the continuation is the bottom rule, so two above it stands the item
    // line of voucher 2, still on page 1.
    EXPECT_TRUE(lines[page1 - 2].contains(QStringLiteral("Tie")));
}

// A page length of 0 means no page breaks at all, so 150 rows, which would need several pages of
// 60, come out as one.
TEST_F(QueryPrintTest, APageLengthOfZeroPrintsOnePageAndTheAllInvoiceListPrintsItsGrid)
{
    qpOptionalColumns(false);
    company->ConfigGenral()->setLinePerPage(0);
    for (int type : {0, 5}) {
        SCOPED_TRACE(type);
        // Both types print to the same file, so the first one's print must not stand in for a
        // second that failed.
        QFile::remove(qpFile());
        QString previewed;
        qpOpen({{QStringLiteral("FormType"), type}},
               [&](frmDisplayQuery* w) {
                   clsDisplayQuery::Rows rows;
                   for (int n = 0; n < 150; ++n)
                       rows.push_back(qpInvoiceLine(n / 3 + 1, "7", "Ram Lal", "Shirt", 1, 10));
                   w->FillDisplayGrid(frmDisplayQuery::TransactionList, rows);
                   qpKey(w, Qt::Key_V);
               },
               {qpOptions(), qpPreview(&previewed)});
        EXPECT_EQ(previewed, (type == 0 ? QStringLiteral("List Of All Invoice") : QStringLiteral("List Of Stock Transfer Vouchers")) +
                                 QStringLiteral("|Query.tmp"));
        const QByteArray printed = qpPrinted();
        // One form feed: the end of the file.
        EXPECT_EQ(printed.count('\f'), 1);
        EXPECT_EQ(qpLines(printed).filter(QStringLiteral("Shirt")).size(), 150);
        // This is the heading's spelling as it is printed, and the check has to match it.
        EXPECT_TRUE(printed.contains("Particulares"));
    }
}

// The line is made of fields of 10, 15, 40, 13 and 13 characters with one space between them: 91 +
// 4 = 95. The short page of 12 lines makes the list break as well.
TEST_F(QueryPrintTest, TheVoucherLineHasFiveFieldsAndALongAccountPushesTheAmounts)
{
    company->ConfigGenral()->setLinePerPage(12);
    QString previewed;
    const QString longAccount = QStringLiteral("Shree Ganesh Textile Mills Private Ltd Jaipur");
    ASSERT_EQ(longAccount.size(), 45);
    qpOpen({{QStringLiteral("FormType"), 19}},
           [&](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::VoucherList,
                                  {qpPosting(1, QStringLiteral("Rent"), 1500, 0), qpPosting(1, QStringLiteral("Cash"), 0, 1500),
                                   qpPosting(2, longAccount, 250, 0), qpPosting(2, QStringLiteral("Bank"), 0, 250),
                                   qpPosting(3, QStringLiteral("Salary"), 100000, 0), qpPosting(3, QStringLiteral("Cash"), 0, 100000)});
               qpKey(w, Qt::Key_V);
           },
           {qpOptions([](frmPrintOptions& o) {
                // An empty title, so the golden file shows the page heads without one.
                qpText(o, 0, QString());
                qpAnswer(o, 2, Qt::Key_N);
            }),
            qpPreview(&previewed)});
    const QByteArray printed = qpPrinted();
    EXPECT_EQ(printed, qpGolden("query_payments.txt", printed));
    const QStringList lines = qpLines(printed);
    const QString heading = lines.filter(QStringLiteral("Vch/Bill No")).value(0);
    ASSERT_EQ(heading.size(), 95);
    EXPECT_EQ(heading.mid(0, 10).trimmed(), QStringLiteral("Date"));
    EXPECT_EQ(heading.mid(11, 15).trimmed(), QStringLiteral("Vch/Bill No"));
    EXPECT_EQ(heading.mid(27, 40).trimmed(), QStringLiteral("Account"));
    EXPECT_EQ(heading.mid(68, 13), QStringLiteral("        Debit"));
    EXPECT_EQ(heading.mid(82, 13), QStringLiteral("       Credit"));
    const QString rent = lines.filter(QStringLiteral("Rent")).value(0);
    EXPECT_EQ(rent.mid(68, 13), QStringLiteral("     1,500.00"));
    const QString mills = lines.filter(longAccount).value(0);
    // The account has 45 characters for a field of 40 and is not cut, so the debit starts 5
    // further right, at 73 instead of 68.
    EXPECT_EQ(mills.mid(73, 13), QStringLiteral("       250.00"));
    // The follow-on line of a voucher leaves the date and number blank.
    EXPECT_EQ(lines.filter(QStringLiteral("Bank")).value(0).left(26), QString(26, QLatin1Char(' ')));
}

// The widths do not simply add up: 80 without price and value, 91 with either of them, 96 with
// both. The rule is 80 or 96 and so runs past a 91-character line.
TEST_F(QueryPrintTest, TheStockListPrintsInTheFormItsSwitchesChoose)
{
    struct Case
    {
        bool price, value;
        int width, rule;
    };
    const QByteArray cpi12 = DataManager().Constants().P_CPI12_ON();
    for (const Case c : {Case{true, true, 96, 96}, Case{false, false, 80, 80}, Case{false, true, 91, 96}, Case{true, false, 91, 96}}) {
        // Two cases share the width of 91; adding 1000 for the price tells them apart in a failure
        // message, as 91 and 1091.
        SCOPED_TRACE(c.width + 1000 * c.price);
        QString previewed;
        qpOpen({{QStringLiteral("FormType1"), QStringLiteral("CURRENT_STOCK")},
                {QStringLiteral("DisplayPrice"), c.price},
                {QStringLiteral("DisplayValue"), c.value}},
               [&](frmDisplayQuery* w) {
                   w->FillDisplayGrid(frmDisplayQuery::StockList, {qpStock(1, "Shirt", 5, 250, 300)});
                   qpKey(w, Qt::Key_V);
               },
               {qpOptions(), qpPreview(&previewed)});
        const QByteArray printed = qpPrinted();
        const QStringList lines = qpLines(printed);
        const QString shirt = lines.filter(QStringLiteral("Shirt")).value(0);
        EXPECT_EQ(shirt.size(), c.width);
        // The caption of label 5, "Tax Category", is two characters over its field.
        EXPECT_EQ(lines.filter(QStringLiteral("Item Name")).value(0).size(), c.width + 2);
        EXPECT_TRUE(lines.contains(QString(c.rule, QLatin1Char('-'))));
        // The 12-per-inch code is expected as soon as the line is wider than 80, that is with
        // either switch on.
        EXPECT_EQ(printed.contains(cpi12), c.price || c.value);
        if (c.price && c.value) {
            EXPECT_EQ(shirt.mid(36, 1), QStringLiteral(" "));
            // With both columns shown, the price takes 8 characters from 77 and the value 10 from
            // 86, which ends the line at 96. The value is 5 x 250.
            EXPECT_EQ(shirt.mid(77, 8), QStringLiteral("  250.00"));
            EXPECT_EQ(shirt.mid(86, 10), QStringLiteral("  1,250.00"));
        }
    }
}

// Every item has two rows, so the golden file also covers an item's further row, across pages of
// 16 lines and with the value but not the price switched on.
TEST_F(QueryPrintTest, TheStockListAcrossPagesWithoutTitlesAsTheGoldenFileShows)
{
    company->ConfigGenral()->setLinePerPage(16);
    QString previewed;
    qpOpen({{QStringLiteral("FormType1"), QStringLiteral("CURRENT_STOCK")}, {QStringLiteral("DisplayValue"), true}},
           [&](frmDisplayQuery* w) {
               clsDisplayQuery::Rows rows;
               for (int item = 1; item <= 6; ++item) {
                   rows.push_back(qpStock(item, "Shirt", item, 100, 120));
                   rows.push_back(qpStock(item, "Shirt", 2, 100, 120));
               }
               w->FillDisplayGrid(frmDisplayQuery::StockList, rows);
               qpKey(w, Qt::Key_V);
           },
           {qpOptions([](frmPrintOptions& o) { qpText(o, 0, QString()); }), qpPreview(&previewed)});
    const QByteArray printed = qpPrinted();
    EXPECT_EQ(printed, qpGolden("query_stock_value.txt", printed));
    const clsConstants& codes = DataManager().Constants();
    // With the title emptied, the period stands alone on its line. The space that would part it
    // from a title is still there, inside the bold codes.
    EXPECT_TRUE(qpLines(printed).contains(QString::fromLatin1(codes.P_FONT_BOLD_ON()) + QStringLiteral(" (From 01-Apr-2026 To 31-Mar-2027)") +
                                          QString::fromLatin1(codes.P_FONT_BOLD_OFF())));
}

// Two ways for a print to end early: no rows, which gives a message before the options open, and
// Esc in the options. Neither may touch Query.tmp.
TEST_F(QueryPrintTest, EmptyListsAndEscInTheOptionsWriteNoFile)
{
    // Two answers for two messages, the first from Alt+V and the second from Alt+P; the two keys
    // word it differently. No step is given for an options window, as none is expected.
    MessageScript messages({0, 0});
    qpOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        w->FillDisplayGrid(frmDisplayQuery::TransactionList, {});
        qpKey(w, Qt::Key_V);
        qpKey(w, Qt::Key_P);
    });
    EXPECT_EQ(shown(messages), (QStringList{"No Data For Printing", "No Data Found for Print"}));
    EXPECT_FALSE(QFile::exists(qpFile()));

    // Esc in the options: an older file stays as it was, nothing is previewed or printed.
    ASSERT_TRUE(clsPrintFile::WriteWhole(qpFile(), QByteArray("older print\r\n")));
    QString title;
    for (Qt::Key key : {Qt::Key_V, Qt::Key_P}) {
        qpOpen({{QStringLiteral("FormType"), 19}},
               [key](frmDisplayQuery* w) {
                   w->FillDisplayGrid(frmDisplayQuery::VoucherList, {qpPosting(1, QStringLiteral("Rent"), 10, 0)});
                   qpKey(w, key);
                   // With the options closed, the query window must be the active one again; a
                   // preview would be on top of it.
                   EXPECT_EQ(QApplication::activeModalWidget(), w);
               },
               {[&title](QWidget* options) {
                   title = options->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->property("text").toString();
                   pressEscTwice(options);
               }});
    }
    EXPECT_EQ(title, QStringLiteral("List Of Payment Vouchers"));
    EXPECT_EQ(qpPrinted(), QByteArray("older print\r\n"));
}

// Labels are made one per unit in stock. The stock valuation method selects the price on them:
// method 11 gives the row's price of 250, method 1 its MRP of 300.
TEST_F(QueryPrintTest, AltBGivesALabelPerUnitRoundedHalfToEvenWithTheMethodsPrice)
{
    struct Case
    {
        int method;
        const char* price;
    };
    for (const Case c : {Case{11, "250.00"}, Case{1, "300.00"}}) {
        SCOPED_TRACE(c.method);
        company->ConfigInventory()->setStockValMethod(c.method);
        QVariantList labels;
        qpOpen({{QStringLiteral("FormType1"), QStringLiteral("CURRENT_STOCK")}}, [&](frmDisplayQuery* w) {
            w->FillDisplayGrid(frmDisplayQuery::StockList,
                               {qpStock(1, "Shirt", 2.5, 250, 300), qpStock(1, "Shirt", 3.5, 250, 300),
                                qpStock(2, "Tie", 1250, 250, 300), qpStock(3, "Belt", -5, 250, 300)});
            // Row 4 is the belt. A negative quantity is shown with its minus sign at the end, and
            // it must yield no labels rather than five.
            EXPECT_EQ(w->Grid()->TextMatrix(4, 4), QStringLiteral("5.00-"));
            labels = w->StockBarCodeLabels();
        });
        // 2.5 rounds to 2 and 3.5 to 4, since a half goes to the even neighbour; rounding halves
        // up would give 3 for the first. Indexes 0 to 5 are therefore the shirt's, and the ties
        // start at 6.
        ASSERT_EQ(labels.size(), 2 + 4 + 1250);
        // The order is name, shade, size, price, inventory code, shade code and size code.
        EXPECT_EQ(labels[0].toStringList(), (QStringList{"Shirt", "Blue", "40", QString::fromLatin1(c.price), "1001", "7", "8"}));
        // The item's further row keeps the name of its first.
        EXPECT_EQ(labels[5].toStringList().value(0), QStringLiteral("Shirt"));
        EXPECT_EQ(labels[6].toStringList().value(0), QStringLiteral("Tie"));
        // The belt comes after the tie in the list, so a tie in last place confirms that the belt
        // gave nothing.
        EXPECT_EQ(labels.last().toStringList().value(0), QStringLiteral("Tie"));
    }
}

// The keys count with their exact modifiers: Alt+E and Alt+P with an extra Ctrl or Shift are not
// the export and print keys.
TEST_F(QueryPrintTest, AltBOutsideTheStockListAndCtrlAltEDoNothing)
{
    qpOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "Ram Lal", "Shirt", 2, 250)});
        // Alt alone is wrapped in KeyboardModifiers because a braced list needs pairs of one type;
        // a combination made with | already has that type.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_B, Qt::KeyboardModifiers(Qt::AltModifier)},
                                             std::pair{Qt::Key_E, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)},
                                             std::pair{Qt::Key_P, Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)}}) {
            qpKey(w, key, modifiers);
            // No step is given for another window, so the query window has to remain the active
            // one after each key.
            EXPECT_EQ(QApplication::activeModalWidget(), w);
        }
    });
    EXPECT_FALSE(QFile::exists(qpFile()));
}

// Builds the page straight from the grid, without the save dialog. It has to happen inside the
// step, while the window and its grid exist.
TEST_F(QueryPrintTest, TheWebPageOfTheListEscapesWhatUsersTyped)
{
    qpOpen({{QStringLiteral("FormType"), 9}}, [](frmDisplayQuery* w) {
        w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "A<B & C", "Shirt", 2, 250)});
        const QByteArray page = clsExportToExcel::HtmlPage(*w->Grid());
        EXPECT_TRUE(page.contains("A&lt;B &amp; C"));
        EXPECT_FALSE(page.contains("A<B"));
    });
}

// From the menus: the sales register's list previewed; the item list's current stock of an
// item turned into labels.
TEST_F(QueryPrintTest, FromTheMenusTheSalesListPreviewsAndTheStockListGivesLabels)
{
    // The current date is kept as text; its first ten characters are read with the day before the
    // month.
    const QDate working = clsCompanyDefaults::ParseDayFirst(company->CurrentDate().trimmed().left(10));
    ASSERT_TRUE(working.isValid());
    constexpr qint32 kQpShirt = 9311, kQpParty = 9301, kQpShade = 9321, kQpSize = 9331;
    for (const auto& [code, type, name] : {std::tuple{kQpShirt, 6, "Shirt"}, std::tuple{kQpParty, 2, "Ram Lal"},
                                           std::tuple{kQpShade, 52, "Blue"}, std::tuple{kQpSize, 51, "40"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString, CM1) VALUES (?, ?, ?, '', ?)",
                     {code, type, QString::fromLatin1(name), type == 6 ? kPcs : 0});
    // The opening stock: 3 pieces of the shirt in this shade and size at the main store, for the
    // current year.
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, S1) VALUES (?, ?, ?, ?, 3, ?)",
                 {kQpShirt, kQpShade, kQpSize, kMainGodown, company->CurrentYear()});
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, D101, D102) "
                 "VALUES (7, 9, ?, '7', 7, ?, ?, 500, 500)",
                 {working, kQpParty, kMainGodown});
    // The sale's item line, one piece at 500. Its last value, -1, takes that piece out of stock.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, MasterCode2, CM2, CM6, CM7, "
                 "SrNumber, D1, D2, D5, D4, D3, I1, Value1) VALUES (2, 7, 9, ?, '7', ?, ?, ?, ?, ?, 1, 1, 500, 500, 0, 0, 1, -1)",
                 {working, kQpShirt, kMainGodown, kPcs, kQpShade, kQpSize});
    // The latest voucher's day, as a save notes it: the day the reports open at.
    company->NoteVoucherDate(working);
    QString previewed;
    {
        // The steps follow the order in which windows open: report options, list, print options,
        // preview. F12 in the first opens the list, so its two Esc presses come after the other
        // three windows are done.
        ModalDriver driver({[](QWidget* options) {
                                pressKey(options, Qt::Key_F12);
                                pressEscTwice(options);
                            },
                            [](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(list, nullptr);
                                qpKey(list, Qt::Key_V);
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            qpOptions(), qpPreview(&previewed)});
        main->MenuClick(QStringLiteral("mnuDisplayInvBook"), 8);
    }
    EXPECT_EQ(previewed, QStringLiteral("List Of Sales Invoice|Query.tmp"));
    // The row comes from the database this time, so this also shows that the sale was found and
    // listed.
    EXPECT_TRUE(qpPrinted().contains("Shirt"));

    QString caption;
    // Starts at -1, so a label window that never opened cannot be taken for one with no labels.
    int labels = -1;
    {
        ModalDriver driver({[](QWidget* items) {
                                auto* grid = items->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_NE(grid, nullptr);
                                // The shirt may be named in column 0 or 1 of the item list. Its
                                // row has to be selected first, as Alt+B acts on the current item.
                                for (int r = 1; r < grid->Rows(); ++r)
                                    if (grid->TextMatrix(r, 1) == QLatin1String("Shirt") ||
                                        grid->TextMatrix(r, 0) == QLatin1String("Shirt"))
                                        grid->Select(r, grid->Col());
                                grid->setFocus();
                                QTest::keyClick(grid, Qt::Key_B, Qt::AltModifier);
                                QTest::keyClick(grid, Qt::Key_Escape);
                            },
                            [](QWidget* w) {
                                auto* stock = qobject_cast<frmDisplayQuery*>(w);
                                ASSERT_NE(stock, nullptr);
                                EXPECT_EQ(stock->Label(0)->text(), QStringLiteral("List Of Current Stock of Items"));
                                // The heading and one line: the shirt has stock in a single shade
                                // and size.
                                EXPECT_EQ(stock->Grid()->Rows(), 2);
                                qpKey(stock, Qt::Key_B);
                                QTest::keyClick(stock->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                auto* items = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(items, nullptr);
                                caption = items->WindowCaption();
                                labels = int(items->LabelList().size());
                                pressEscTwice(w);
                            }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 3)->trigger();
    }
    EXPECT_EQ(caption, QStringLiteral("Item Bar Codes for Current Stock"));
    // Three in stock at the start of the year, one sold.
    EXPECT_EQ(labels, 2);
}

// Prints twice from one window. What was typed as sub-title is offered again, while the title goes
// back to the list's own even though it was changed for the first print.
TEST_F(QueryPrintTest, TheOptionsCarryOverBetweenPrintsButTheTitleIsTheListsAgain)
{
    QString firstTitle, secondTitle, secondSubTitle, previewed;
    qpOpen({{QStringLiteral("FormType"), 19}},
           [&](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::VoucherList, {qpPosting(1, QStringLiteral("Rent"), 10, 0)});
               qpKey(w, Qt::Key_V);
               qpKey(w, Qt::Key_V);
           },
           {qpOptions(
                [](frmPrintOptions& o) {
                    qpText(o, 0, QStringLiteral("Rent paid"));
                    qpText(o, 1, QStringLiteral("June"));
                },
                &firstTitle),
            qpPreview(&previewed),
            [&](QWidget* w) {
                secondTitle = w->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->property("text").toString();
                secondSubTitle = w->findChild<QWidget*>(QStringLiteral("txtSmartText_1"))->property("text").toString();
                pressKey(w, Qt::Key_F12);
            },
            qpPreview(&previewed)});
    EXPECT_EQ(firstTitle, QStringLiteral("List Of Payment Vouchers"));
    EXPECT_EQ(secondTitle, QStringLiteral("List Of Payment Vouchers"));
    EXPECT_EQ(secondSubTitle, QStringLiteral("June"));
    // The file is now that of the second print, in which nobody typed "June" again.
    EXPECT_TRUE(qpPrinted().contains("June"));
}

// Unlike Alt+V and Alt+P, which answer an empty list with a message, Alt+B goes on and opens its
// window.
TEST_F(QueryPrintTest, AltBOnAnEmptyStockListOpensTheLabelWindowWithNoLabels)
{
    int labels = -1;
    QString caption;
    qpOpen({{QStringLiteral("FormType1"), QStringLiteral("CURRENT_STOCK")}},
           [](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::StockList, {});
               qpKey(w, Qt::Key_B);
           },
           {[&](QWidget* w) {
               auto* items = qobject_cast<frmMasterItemBarCode*>(w);
               ASSERT_NE(items, nullptr);
               caption = items->WindowCaption();
               labels = int(items->LabelList().size());
               pressEscTwice(w);
           }});
    EXPECT_EQ(caption, QStringLiteral("Item Bar Codes for Current Stock"));
    EXPECT_EQ(labels, 0);
}

TEST_F(QueryPrintTest, AFileThatCannotBeMadeFailsThePrintAndNothingIsPreviewed)
{
    // A folder where the print file belongs: the file cannot be made.
    ASSERT_TRUE(QDir().mkpath(qpFile()));
    MessageScript messages({0, 0});
    qpOpen({{QStringLiteral("FormType"), 19}},
           [](frmDisplayQuery* w) {
               w->FillDisplayGrid(frmDisplayQuery::VoucherList, {qpPosting(1, QStringLiteral("Rent"), 10, 0)});
               qpKey(w, Qt::Key_V);
               // No preview followed the failed print.
               EXPECT_EQ(QApplication::activeModalWidget(), w);
           },
           {qpOptions()});
    QStringList texts;
    for (const auto& m : messages.shown())
        texts << m.text;
    // Reported by the common error handler as the key's failure, naming the file.
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Query.tmp cannot be made"))) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Form_KeyDown")));
    // SetUp removes a file and not a folder, so the folder has to be cleared away here.
    QDir(qpFile()).removeRecursively();
}

// Alt+E through the real save dialog: the web page escapes what users typed; the text
// format writes nothing and says nothing.
TEST_F(QueryPrintTest, AltEExportsTheWebPageEscapedAndNothingInTheTextFormat)
{
    struct Case
    {
        const char* letter;
        const char* file;
    };
    for (const Case c : {Case{"H", "qplist.htm"}, Case{"T", "qplist.txt"}}) {
        SCOPED_TRACE(c.letter);
        // Needed in both cases: an old file would pass for a new export in the first, and would
        // break the check that no file exists in the second.
        QFile::remove(programFile(QString::fromLatin1(c.file)));
        // No answers are prepared, as neither format is expected to show a message.
        MessageScript messages;
        qpOpen({{QStringLiteral("FormType"), 9}},
               [](frmDisplayQuery* w) {
                   w->FillDisplayGrid(frmDisplayQuery::TransactionList, {qpInvoiceLine(1, "1", "A<B & C", "Shirt", 2, 250)});
                   qpKey(w, Qt::Key_E);
               },
               {[&c](QWidget* dialog) {
                   auto* format = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo_1"));
                   auto* name = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_2"));
                   ASSERT_NE(format, nullptr);
                   ASSERT_NE(name, nullptr);
                   WindowKeys::Type(format, QString::fromLatin1(c.letter));
                   QTest::keyClick(format, Qt::Key_Return);
                   QTest::keyClick(format, Qt::Key_Return);
                   // Typed without folder or extension; the export adds .htm and puts the file in
                   // the program folder, where the check looks for it.
                   WindowKeys::Type(name, QStringLiteral("qplist"));
                   QTest::keyClick(name, Qt::Key_Tab);
                   QTest::keyClick(name, Qt::Key_F12);
               }});
        const QByteArray page = fileBytes(programFile(QString::fromLatin1(c.file)));
        if (QByteArray(c.letter) == "H") {
            EXPECT_TRUE(page.contains("A&lt;B &amp; C"));
            EXPECT_FALSE(page.contains("A<B"));
            EXPECT_TRUE(shown(messages).isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(programFile(QString::fromLatin1(c.file))));
            EXPECT_TRUE(shown(messages).isEmpty());
        }
    }
}

// Opens the window by hand because qpOpen ends with a plain Esc, which would close the window in
// any case and hide a failure.
TEST_F(QueryPrintTest, EscClosesTheWindowWithAModifierHeld)
{
    bool closed = false;
    ModalDriver driver({[&closed](QWidget* w) {
        auto* window = qobject_cast<frmDisplayQuery*>(w);
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window->Grid(), Qt::Key_Escape, Qt::ShiftModifier);
        QApplication::processEvents();
        // Noted inside the step, as the window may be gone once Open has returned.
        closed = !window->isVisible();
        // If Shift+Esc did not work, a plain Esc closes the window, so the test fails on its check
        // instead of hanging in Open.
        if (!closed)
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
    }});
    QVariantMap properties{{QStringLiteral("FormType"), 9}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, main.get());
    EXPECT_TRUE(closed);
}
