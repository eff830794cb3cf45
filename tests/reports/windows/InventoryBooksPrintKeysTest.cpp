/*
 * Checks what Alt+V and Alt+P of the inventory books window do: the print options they propose,
 * the preview that follows and the text written to InvBook.tmp. A test posts vouchers, opens one
 * kind of book with ibkOpen(), sets up a ModalDriver for the dialogs to come and then presses the
 * key, which returns only when those dialogs have closed. The printed file is then compared as
 * decoded text or as raw bytes.
 */
#include "../InvBooksFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "SmartComboList.h"
#include "WindowKeys.h"

#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsConfigInvLabel.h"
#include "clsString.h"
#include "modVoucherPosting.h"
#include "frmDisplayInventoryBooks.h"
#include "frmPrintOptions.h"
#include "frmPrintPreview.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Alt+V and Alt+P of the inventory books window on the inventory books company, with the
// print options and the preview the program registers at start.
class InventoryBooksPrintKeys : public InvBooksTest
{
protected:
    void SetUp() override
    {
        InvBooksTest::SetUp();
        modPrintingWindows::Register();
        // Sixty lines leave room for the layouts; one test lowers the number to have the print
        // refused.
        company->ConfigGenral()->setLinePerPage(60);
    }
    void TearDown() override
    {
        window.reset();
        InvBooksTest::TearDown();
    }
    // The new window is owned by the fixture and replaces the one held before. The period is 1 to
    // 30 June, as day() without a month means June. The entries of more are set last, so they can
    // replace these dates, but before the window is shown.
    frmDisplayInventoryBooks& ibkOpen(int formType, const QVariantMap& more = {})
    {
        window.reset(static_cast<frmDisplayInventoryBooks*>(frmDisplayInventoryBooks::Create(nullptr)));
        window->setProperty("FormType", formType);
        window->setProperty("StartingDate", day(1));
        window->setProperty("EndingDate", day(30));
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toLatin1().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    void ibkPress(Qt::Key key)
    {
        window->Grid()->setFocus();
        QTest::keyClick(window->Grid(), key, Qt::AltModifier);
        QApplication::processEvents();
    }
    QString ibkFile() const { return programFile(QStringLiteral("InvBook.tmp")); }
    QString ibkText() const { return clsPrintFile::Decode(fileBytes(ibkFile())); }
    // Puts a known text where the print would go, so a test can tell an untouched file from a
    // rewritten one. A failed ASSERT_TRUE leaves only this helper, not the test.
    void ibkOldFile() const
    {
        QFile file(ibkFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier print\r\n");
    }

    std::unique_ptr<frmDisplayInventoryBooks> window;
};

TEST_F(InventoryBooksPrintKeys, AltVPreviewsTheStockLedgerWithItsOptions)
{
    ivbVoucher(9, 2, day(1, 5), {{.value1 = 4}});  // before the period: the opening
    ivbVoucher(1, 2, day(5), {{.value1 = 5}}, "first voucher");
    ivbVoucher(2, 9, day(7), {{.value1 = -2}});
    ibkOpen(2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}});
    QString title, subTitle, previewed, method;
    QStringList captions;
    QList<bool> values;
    QStringList methods;
    {
        // The driver has one step for each dialog, in the order they open: the options first, then
        // the preview that F12 leads to. The options are copied into locals while their dialog
        // exists and compared after both have closed.
        ModalDriver driver({[&](QWidget* dialog) {
                                auto* options = qobject_cast<frmPrintOptions*>(dialog);
                                ASSERT_NE(options, nullptr);
                                title = options->ReportTitle();
                                subTitle = options->SubTitle();
                                for (int n = 1; n <= 4; ++n) {
                                    captions << options->OptionCaption(n);
                                    values << options->OptionValue(n);
                                }
                                method = options->OptionCVal1();
                                // Pairs the name shown in each row of the list with the value in
                                // its second column. If the list is not found, methods stays empty
                                // and the comparison below fails.
                                if (auto* list = options->findChild<SmartComboList*>("vsfSmartCombo_12"))
                                    for (int r = 0; r < list->Rows(); ++r)
                                        methods << list->TextMatrix(r, 0) + "=" + list->TextMatrix(r, 1);
                                pressKey(dialog, Qt::Key_F12);
                            },
                            [&](QWidget* preview) {
                                previewed = preview->objectName();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        ibkPress(Qt::Key_V);
    }
    EXPECT_EQ(title, "STOCK LEDGER");
    EXPECT_EQ(subTitle, "Item Name :Shirt");
    EXPECT_EQ(captions, (QStringList{"Print With Balance ?", "Print With Short Narration ?",
                                     "Print With Long Narration ?", "Page Break On Balance     ?"}));
    EXPECT_EQ(values, (QList<bool>{false, true, true, true}));
    EXPECT_EQ(method, "Yearly");
    EXPECT_EQ(methods, (QStringList{"Yearly=3", "Monthly=2", "Daily=1"}));
    EXPECT_EQ(previewed, "frmPrintPreview");
    const QString text = ibkText();
    // The voucher of 1 May lies before the period, so its 4 pieces appear only as the opening
    // balance. ESC G and ESC H around the line switch double-strike on and off on ESC/P printers.
    EXPECT_TRUE(text.contains("\x1bGOpening Balance" + QString(21 + 8, ' ') + "4.00\x1b" "H")) << text.toStdString();
    EXPECT_TRUE(text.contains("05-06-2007")) << text.toStdString();
    EXPECT_TRUE(text.contains("Narr : first voucher"));
    // 4 in and 5 in, 2 out: a closing of 7 under the in cell.
    EXPECT_TRUE(text.contains("Closing Balance" + QString(7 + 8, ' ') + "7.00")) << text.toStdString();
}

TEST_F(InventoryBooksPrintKeys, TheDayBookPrintsEveryItemRowWithTheWindowsTotalsAndKeepsTheAnswers)
{
    // The three lines come to 5 x 10 + 2 x 20 + 1 x 30 = 120, and the quantities to 5 + 2 + 1 = 8.
    // The sale has two lines, told apart by srNumber, so a print that took only the first item
    // would show.
    ivbVoucher(1, 2, day(5), {{.value1 = 5, .d1 = 5, .rate = 10}});
    ivbVoucher(2, 9, day(7), {{.value1 = -2, .d1 = 2, .rate = 20, .srNumber = 1},
                              {.item = kIvbCap, .value1 = -1, .d1 = 1, .rate = 30, .srNumber = 2}});
    ibkOpen(1);
    const VSFlexGrid& grid = *window->Grid();
    // The total is taken from the last row of the window's grid and looked for in the print below,
    // so the two have to agree.
    const QString windowTotal = grid.TextMatrix(grid.Rows() - 1, 8);
    ASSERT_EQ(windowTotal, "120.00");
    QString title;
    {
        ModalDriver driver({[&](QWidget* options) {
                                title = qobject_cast<frmPrintOptions*>(options)->ReportTitle();
                                // Typing n answers No to printing the company name. The file must
                                // then go straight from ESC @, the printer reset, to the end of
                                // the line.
                                type(options, "txtSmartText_2", "n");
                                pressKey(options, Qt::Key_F12);
                            },
                            [&](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        ibkPress(Qt::Key_V);
    }
    EXPECT_EQ(title, "D A Y  B O O K");
    const QString text = ibkText();
    EXPECT_TRUE(text.startsWith("\x1b@\r\n"));  // the company name was switched off
    // The sale's second item has its own line.
    EXPECT_TRUE(text.contains("\r\nCap" + QString(27, ' '))) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nGrand Total" + QString(15 + 11, ' ') + "8.00" + QString(32 + 10, ' ') + windowTotal));

    // The next print proposes the last answers; Esc leaves the earlier file as it was.
    ibkOldFile();
    QString nameAgain;
    {
        ModalDriver driver({[&](QWidget* options) {
            nameAgain = field(options, "txtSmartText_2")->Text();
            pressEscTwice(options);
        }});
        ibkPress(Qt::Key_P);
    }
    EXPECT_EQ(nameAgain, "No");
    // The known text was written after the first print, so finding it here shows that Esc stopped
    // the second print before it touched the file.
    EXPECT_EQ(fileBytes(ibkFile()), QByteArray("an earlier print\r\n"));
}

// A page too short for the layout and a file that cannot be made: each is told, and neither
// the preview nor an older file follows.
TEST_F(InventoryBooksPrintKeys, APrintThatWritesNothingNeverShowsAnOlderFile)
{
    ivbVoucher(1, 9, day(5), {{.value1 = -1}});
    bool previewShown = false;
    QTimer guard;
    // The drivers below have a step for the options only, so an unexpected preview would stay open
    // and hold up the test. The timer keeps firing while a dialog is open; it notes the preview
    // and closes it, and the check at the end reports it.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmPrintPreview*>(w) && w->isVisible()) {
                previewShown = true;
                w->close();
            }
    });
    guard.start(50);
    const auto confirm = [](QWidget* options) { pressKey(options, Qt::Key_F12); };

    ibkOldFile();
    company->ConfigGenral()->setLinePerPage(4);
    ibkOpen(5);
    {
        MessageScript script;
        ModalDriver driver({confirm});
        ibkPress(Qt::Key_V);
        // ASSERT stops the test here if there is no message, before texts()[0] would read past the
        // end of an empty list.
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains("Lines Per Page"));
    }
    EXPECT_EQ(fileBytes(ibkFile()), QByteArray("an earlier print\r\n"));

    // The page length is valid again, so that what stands in the way of the next print is the
    // folder.
    company->ConfigGenral()->setLinePerPage(60);
    // The old file has to go first, because a folder cannot be made under a name that a file
    // already has.
    QFile::remove(ibkFile());
    ASSERT_TRUE(QDir().mkpath(ibkFile()));  // a folder where the file should go
    {
        MessageScript script;
        ModalDriver driver({confirm});
        ibkPress(Qt::Key_V);
        EXPECT_FALSE(script.texts().isEmpty());
    }
    EXPECT_FALSE(previewShown);
}

// A line without a shade or size carries the company's own "N/A" masters, whose names begin
// with the list mark: the stock ledger, the item's ledger within a centre and the centre's
// register print "N/A" in their shade and size columns, the mark written as a blank, never
// as a character the printer or the preview would show as a box.
TEST_F(InventoryBooksPrintKeys, TheNotApplicableShadeAndSizePrintWithoutTheListMark)
{
    // Confirms that both masters really begin with the list mark. Without it the checks on the
    // printed bytes would pass without testing anything.
    const QString na = QString(QChar(clsString::ListMark)) + QStringLiteral(" N/A");
    ASSERT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {qint64(modVoucherPosting::ShadeNotApplicable)}).toString(), na);
    ASSERT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {qint64(modVoucherPosting::SizeNotApplicable)}).toString(), na);
    company->ConfigInvLabel()->setApply6(true);
    company->ConfigInvLabel()->setApply7(true);
    ivbVoucher(1, 2, day(5),
               {{.value1 = 5, .shade = qint32(modVoucherPosting::ShadeNotApplicable),
                 .size = qint32(modVoucherPosting::SizeNotApplicable)}});
    // The same voucher is printed through three kinds of book. Kind 3 takes the item and the
    // centre separately, while kind 4 takes the centre in ItemCode and ItemName.
    const struct
    {
        int formType;
        QVariantMap properties;
    } books[] = {
        {2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}}},
        {3, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}, {"MCenterCode", kCentre}, {"MCenterName", "Centre A"}}},
        {4, {{"ItemCode", kCentre}, {"ItemName", "Centre A"}}},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.formType);
        // Removes the previous book's print, so that the bytes examined below come from this one.
        QFile::remove(ibkFile());
        ibkOpen(book.formType, book.properties);
        {
            ModalDriver driver({[&](QWidget* options) { pressKey(options, Qt::Key_F12); },
                                [&](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
            ibkPress(Qt::Key_V);
        }
        const QByteArray bytes = fileBytes(ibkFile());
        ASSERT_FALSE(bytes.isEmpty());
        // Both names, shade and size, with the blank that stood for the mark.
        EXPECT_GE(bytes.count("  N/A"), 2) << bytes.toStdString();
        // The raw bytes are searched instead of the decoded text, so decoding cannot hide a mark
        // that would reach the printer.
        EXPECT_FALSE(bytes.contains(char(clsString::ListMark))) << bytes.toStdString();
        window.reset();
    }
}

} // namespace
