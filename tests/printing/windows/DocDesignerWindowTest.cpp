#include "printing/InvoicePrintFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsPrintVoucher.h"
#include "clsWindowOpener.h"
#include "frmConfigDocDesignInv.h"
#include "frmConfigDocDesignVch.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsPrintInvoice.h"
#include "frmUtilitySaveFile.h"
#include "modDesignPickers.h"
#include "modMasterWindows.h"
#include "modPassword.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kDdwReceipt = 14;

QPlainTextEdit* DdwBox(QWidget* w, int index)
{
    auto* box = w->findChild<QPlainTextEdit*>(QStringLiteral("txtSmartText_%1").arg(index));
    EXPECT_NE(box, nullptr) << index;
    return box;
}

VSFlexGrid* DdwPicker(QWidget* w, int index)
{
    return w->findChild<VSFlexGrid*>(QStringLiteral("vsfSmartCombo_%1").arg(index));
}

// The display names a picker shows, in its order.
QStringList DdwNames(VSFlexGrid* grid)
{
    QStringList names;
    for (int r = 0; r < grid->Rows(); ++r)
        names << grid->TextMatrix(r, 0);
    return names;
}

// Puts the caret of a design box at a position by the keyboard: End of the text, then Left.
void DdwCaretAt(QPlainTextEdit* box, int fromEnd)
{
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < fromEnd; ++i)
        QTest::keyClick(box, Qt::Key_Left);
}

// Opens the picker with its key, moves to the entry and inserts it with Enter.
void DdwPick(QWidget* from, Qt::Key key, const QString& name)
{
    QTest::keyClick(from, key);
    QApplication::processEvents();
    VSFlexGrid* grid = qobject_cast<VSFlexGrid*>(QApplication::focusWidget());
    ASSERT_NE(grid, nullptr) << name.toStdString() << " focus "
                             << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    const int row = DdwNames(grid).indexOf(name);
    ASSERT_GE(row, 0) << name.toStdString();
    grid->setRow(row);
    QTest::keyClick(grid, Qt::Key_Return);
    QApplication::processEvents();
}

// In the save dialog: the design format chosen by its letter and the name typed and left.
void DdwTypeDesignName(QWidget* dialog, const QString& name)
{
    SmartTextBox* format = field(dialog, "txtSmartCombo_1");
    WindowKeys::Type(format, QStringLiteral("D"));
    QTest::keyClick(format, Qt::Key_Return);
    QTest::keyClick(format, Qt::Key_Return);
    WindowKeys::Type(field(dialog, "txtSmartText_2"), name);
    QTest::keyClick(field(dialog, "txtSmartText_2"), Qt::Key_Tab);
}

// A stored receipt of the company, and the receipt type printing through designed formats.
class DocDesignerWindowTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.LoadAll();
        modMasterWindows::Register();
        modPrintingWindows::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"),
                                  [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
        exec(QStringLiteral("Delete From PrintConfig Where MasterCode = 1 And MasterType = %1").arg(kDdwReceipt));
        exec(QStringLiteral("Insert Into PrintConfig (MasterCode, MasterType, S21, S51, S52, B1, B3) "
                            "Values (1, %1, 'RECEIPT', 'Dr/Cr', '', False, True)")
                 .arg(kDdwReceipt));
        addVoucher(901, kDdwReceipt, QDate(2007, 5, 15), QStringLiteral("RC-1"), 1, kParty, QStringLiteral("rent"));
        addRow(901, 1, 1, kCashParty, {{"Value1", -250.0}});
        addRow(901, 1, 2, kParty, {{"Value1", 250.0}});
        // The program makes its design folder when it starts.
        QDir().mkpath(programFile(QStringLiteral("Design")));
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmUtilitySaveFile"));
        InvoicePrintTest::TearDown();
    }
    long ddwFormat(const char* name, bool isDefault = false, int type = kDdwReceipt)
    {
        clsConfigDocMaster master;
        master.setOperationMode(1);
        master.setName1(QString::fromLatin1(name));
        master.setFormatType(type);
        master.setIsDefault(isDefault);
        EXPECT_TRUE(master.Save());
        return master.Code();
    }
    // The list of the receipt formats, as the menu opens it; F7 on its first row opens the
    // designer, where `design` runs.
    void ddwDesign(const std::function<void(QWidget*)>& design, int type = kDdwReceipt,
                   const char* designer = "frmConfigDocDesignVch")
    {
        QVariantMap properties{{QStringLiteral("FormType"), 110}, {QStringLiteral("ParentGrpCode"), type}};
        ModalDriver driver({[](QWidget* list) {
                                auto* grid = list->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_NE(grid, nullptr);
                                grid->setFocus();
                                grid->setRow(1);
                                QTest::keyClick(grid, Qt::Key_F7);
                                QTest::keyClick(grid, Qt::Key_Escape);
                            },
                            [design, designer](QWidget* w) {
                                ASSERT_EQ(w->objectName(), designer);
                                design(w);
                                if (w->isVisible())
                                    w->close();
                            }});
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
};

} // namespace

// A format never designed opens with the printer tags of a fresh design; the heading is
// written with both pickers, the account line typed, and F12 saves what the designed voucher
// printer then prints.
TEST_F(DocDesignerWindowTest, TheVoucherDesignerWritesWhatTheVoucherPrinterPrints)
{
    const long format = ddwFormat("Counter Slip", true);
    QString caption, heading, header, footer, lines, supress, help;
    MessageScript answers({0});
    ddwDesign([&](QWidget* w) {
        caption = w->windowTitle();
        heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
        header = DdwBox(w, 1)->toPlainText();
        footer = DdwBox(w, 6)->toPlainText();
        lines = field(w, "txtSmartText_10")->text();
        supress = field(w, "txtSmartText_11")->text();
        QPlainTextEdit* head = DdwBox(w, 1);
        head->setPlainText(QStringLiteral("Receipt \nEnd"));
        // Caret after "Receipt ": the printer tag and the voucher number go there.
        DdwCaretAt(head, 4);
        DdwPick(head, Qt::Key_F4, QStringLiteral("BOLD_ON"));
        DdwPick(head, Qt::Key_F6, QStringLiteral("VOUCHER_NUMBER"));
        QTest::keyClick(head, Qt::Key_E, Qt::AltModifier);
        QPlainTextEdit* account = DdwBox(w, 4);
        account->setFocus();
        QTest::keyClicks(account, QStringLiteral("<PARTY_NAME,14> "));
        DdwPick(account, Qt::Key_F6, QStringLiteral("AMOUNT_TAG_DR_CR"));
        QTest::keyClicks(account, QStringLiteral(" <VOUCHER_AMOUNT_CREDIT,8.2,R>"));
        field(w, "txtSmartText_10")->setText(QStringLiteral("0"));
        QTest::keyClick(account, Qt::Key_F12);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(caption, "Document Designer - Receipt");
    EXPECT_EQ(heading, "Document Design of :  Counter Slip");
    EXPECT_EQ(header, "<PRINTER_INIT>");
    EXPECT_EQ(footer, "<FORM_FEED>");
    EXPECT_EQ(lines, "0");
    EXPECT_EQ(supress, "No");
    EXPECT_EQ(answers.texts(), QStringList{"Format Successfully Modified"});
    clsConfigDocDesignInv stored;
    stored.setCode(format);
    ASSERT_TRUE(stored.Load1());
    EXPECT_EQ(stored.Headder(), "Receipt <BOLD_ON><VOUCHER_NUMBER,10,C>\r\nEnd");
    EXPECT_EQ(stored.ItemDetail(), "<PARTY_NAME,14> <AMOUNT_TAG_DR_CR,7,L> <VOUCHER_AMOUNT_CREDIT,8.2,R>");
    EXPECT_EQ(stored.Footer(), "<FORM_FEED>");

    clsPrintVoucher printer;
    printer.setConfigCode(1);
    printer.setView(true);
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(901);
    ASSERT_EQ(printer.HaveDefaultFormat(kDdwReceipt), format);
    ASSERT_TRUE(printer.PrintVoucherByFormat(kDdwReceipt, format));
    QFile file(programFile(QStringLiteral("Vch.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList printed = clsPrintFile::Decode(file.readAll()).split(QStringLiteral("\r\n"));
    const QString bold = QString(QChar(27)) + QChar('G');
    ASSERT_GE(printed.size(), 5);
    EXPECT_EQ(printed[0], QStringLiteral("Receipt ") + bold + QStringLiteral("   RC-1   "));
    EXPECT_EQ(printed[1], "End");
    EXPECT_EQ(printed[2], "Counter Cash   DR              ");
    EXPECT_EQ(printed[3], "Ram Lal        CR        250.00");
}

// The printer tags are the same 36 in every section, sorted, the first current; the field
// picker holds the list of the box last left; a section shown opens in its text box.
TEST_F(DocDesignerWindowTest, ThePickersFollowTheBoxLastLeft)
{
    ddwFormat("Slip");
    QStringList tags, heading, account, totals;
    QString tagCurrent, afterHidden, focusAfterButton, focusAfterAlt, headText;
    bool pickerInSetting = true, pickerStaysOpen = true, refusedPickerOpen = false;
    MessageScript answers({0});
    ddwDesign([&](QWidget* w) {
        QPlainTextEdit* head = DdwBox(w, 1);
        head->setFocus();
        QTest::keyClick(head, Qt::Key_F4);
        VSFlexGrid* printerTags = DdwPicker(w, 1);
        tags = DdwNames(printerTags);
        tagCurrent = printerTags->TextMatrix(printerTags->Row(), 0);
        QTest::keyClick(printerTags, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), head);
        QTest::keyClick(head, Qt::Key_F6);
        heading = DdwNames(DdwPicker(w, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The detail section: its entry lines and account line share one list.
        w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_3"))->click();
        DdwBox(w, 2)->setFocus();
        QTest::keyClick(DdwBox(w, 2), Qt::Key_F6);
        account = DdwNames(DdwPicker(w, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        SmartTextBox* count = field(w, "txtSmartText_10");
        count->setFocus();
        QTest::keyClick(count, Qt::Key_F4);
        pickerInSetting = DdwPicker(w, 1)->isVisible();
        w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_7"))->click();
        DdwBox(w, 8)->setFocus();
        QTest::keyClick(DdwBox(w, 8), Qt::Key_F6);
        totals = DdwNames(DdwPicker(w, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The heading shown again from its button opens in its text box, so the tag goes
        // there and not to the box last left (C/O, hidden now).
        QPushButton* headButton = w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_2"));
        headButton->setFocus();
        QTest::keyClick(headButton, Qt::Key_Space);
        focusAfterButton = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        DdwBox(w, 1)->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        pickerStaysOpen = DdwPicker(w, 1)->isVisible();
        afterHidden = DdwBox(w, 8)->toPlainText();
        headText = DdwBox(w, 1)->toPlainText();
        // The heading's button pressed while the C/O box's picker is open: the heading opens
        // in its text box and the picker closes, leaving the hidden C/O box as it was.
        w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_7"))->click();
        QTest::keyClick(DdwBox(w, 8), Qt::Key_F4);
        headButton->click();
        refusedPickerOpen = DdwPicker(w, 1)->isVisible();
        focusAfterAlt = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        afterHidden += DdwBox(w, 8)->toPlainText();
        w->close();
    });
    ASSERT_EQ(tags.size(), 36);
    EXPECT_EQ(tagCurrent, tags.front());
    QStringList sorted = tags;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(tags, sorted);
    EXPECT_EQ(heading.size(), 27);
    EXPECT_EQ(heading.front(), "CANCEL_CANCELLED");
    EXPECT_EQ(heading.back(), "VOUCHER_TERMS_2");
    EXPECT_EQ(account.size(), 35);
    EXPECT_EQ(account.front(), "AMOUNT_TAG_BY_TO");
    EXPECT_EQ(totals.size(), 13);
    EXPECT_EQ(totals.front(), "PAGE_CURRENT");
    EXPECT_EQ(totals.back(), "VOUCHER_TOTAL_DEBIT");
    EXPECT_FALSE(pickerInSetting);
    EXPECT_EQ(focusAfterButton, QStringLiteral("txtSmartText_1"));
    EXPECT_FALSE(pickerStaysOpen);
    EXPECT_EQ(headText, QStringLiteral("<") + tags.front() + QStringLiteral(">"));
    EXPECT_EQ(afterHidden, QString());
    EXPECT_FALSE(refusedPickerOpen);
    EXPECT_EQ(focusAfterAlt, QStringLiteral("txtSmartText_1"));
    // No refusal: only the quit question.
    EXPECT_EQ(answers.texts(), QStringList{"Do You Want Quit Now ???"});
}

// Alt+S writes the boxes as they stand into the design folder; Alt+L reads the file back into
// another format's designer, and writing that one again gives the same bytes. Nothing reaches
// the stored designs without F12.
TEST_F(DocDesignerWindowTest, ADesignFileRoundTripsByteForByte)
{
    ddwFormat("Alpha");
    const long second = ddwFormat("Beta");
    const QString multi = QStringLiteral("<BOLD_ON>Line one \u20ac\n\nline three");
    MessageScript answers({0, 0});
    ddwDesign([&](QWidget* w) {
        DdwBox(w, 1)->setPlainText(multi);
        DdwBox(w, 4)->setPlainText(QStringLiteral("<PARTY_NAME,20>"));
        field(w, "txtSmartText_11")->setText(QStringLiteral("Yes"));
        ModalDriver save({[](QWidget* dialog) {
            DdwTypeDesignName(dialog, QStringLiteral("receipt"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->click();
        }});
        QTest::keyClick(DdwBox(w, 1), Qt::Key_S, Qt::AltModifier);
        w->close();
    });
    QFile written(programFile(QStringLiteral("Design/receipt.ini")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("<HEADDER_DESIGN><BOLD_ON>Line one \x80\r\n\r\nline three</HEADDER_DESIGN>\r\n"
                                 "<ACC_ENTRY_LINE1></ACC_ENTRY_LINE1>\r\n"));
    EXPECT_TRUE(bytes.contains("<ACCOUNT_LINES>0</ACCOUNT_LINES>\r\n<ACCOUNT_SUPRESS>Yes</ACCOUNT_SUPRESS>\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 12);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DocFormat WHERE S1 <> ''")), 0);

    // Beta's designer reads it through the open dialog and writes it again.
    frmConfigDocDesignVch beta;
    beta.setSubForm(true);
    beta.setFormType(kDdwReceipt);
    beta.setCode(int(second));
    beta.setName1(QStringLiteral("Beta"));
    ASSERT_TRUE(WindowKeys::Show(beta));
    {
        ModalDriver open({[&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->directory().absolutePath(), QDir(programFile(QStringLiteral("Design"))).absolutePath());
            // The user types the file's name and presses Enter.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(programFile(QStringLiteral("Design/receipt.ini")));
            QTest::keyClick(name, Qt::Key_Return);
        }});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    }
    EXPECT_EQ(beta.BoxText(1), QStringLiteral("<BOLD_ON>Line one \u20ac\r\n\r\nline three"));
    EXPECT_EQ(beta.BoxText(11), "Yes");
    ASSERT_TRUE(beta.SaveDesignFormat(QStringLiteral("again.ini")));
    QFile again(programFile(QStringLiteral("Design/again.ini")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);
    clsConfigDocDesignInv stored;
    stored.setCode(second);
    ASSERT_TRUE(stored.Load1());
    EXPECT_EQ(stored.Headder(), QString());
    beta.close();
}

// A file of other text, with its blocks in small letters, reads as a design; one that lacks a
// block (an invoice design, a broken file), holds a NUL or is too long is refused and the
// boxes keep what they held.
TEST_F(DocDesignerWindowTest, ADesignFileThatIsNoVoucherDesignIsRefused)
{
    const long format = ddwFormat("Slip");
    QDir().mkpath(programFile(QStringLiteral("Design")));
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(programFile(QStringLiteral("Design/") + QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QByteArray good = "note before\r\n<headder_design>Top\r\nline</headder_design><OTHER>x</OTHER>";
    for (const char* block : {"ACC_ENTRY_LINE1", "ACC_ENTRY_LINE2", "ACCOUNT_ENTRY", "ACCOUNT_LINES", "ACCOUNT_SUPRESS",
                              "SUB_TOTAL_DESIGN", "FOOTER_DESIGN", "TOTAL_CO_DESIGN", "TOTAL_BF_DESIGN"})
        good += QByteArray("<") + block + ">" + (QByteArray(block) == "ACCOUNT_LINES" ? "12" : "") + "</" + block + ">";
    good += "trailing";
    const QString goodFile = write("good.ini", good);
    QByteArray invoice = good;
    invoice.replace("ACC_ENTRY_LINE1", "ITEM_DET_LINE1");
    const QString invoiceFile = write("invoice.ini", invoice);
    const QString nulFile = write("nul.ini", QByteArray(good).insert(5, '\0'));
    const QString longFile = write("long.ini", good + QByteArray(2 * 1024 * 1024, 'x'));

    frmConfigDocDesignVch w;
    w.setSubForm(true);
    w.setFormType(kDdwReceipt);
    w.setCode(int(format));
    w.setName1(QStringLiteral("Slip"));
    ASSERT_TRUE(WindowKeys::Show(w));
    MessageScript answers({0, 0, 0, 0});
    for (const QString& refused : {invoiceFile, nulFile, longFile}) {
        EXPECT_FALSE(w.LoadDesignFormat(refused)) << refused.toStdString();
        EXPECT_EQ(w.BoxText(1), "<PRINTER_INIT>");
        EXPECT_EQ(w.BoxText(10), "0");
    }
    ASSERT_EQ(answers.texts().size(), 3);
    EXPECT_TRUE(answers.texts()[0].startsWith("The File is not a Design of this Document or is Damaged"));
    EXPECT_TRUE(answers.texts()[2].startsWith("The File is too Long for a Design"));
    ASSERT_TRUE(w.LoadDesignFormat(goodFile));
    EXPECT_EQ(w.BoxText(1), "Top\r\nline");
    EXPECT_EQ(w.BoxText(10), "12");
    EXPECT_EQ(w.BoxText(6), QString());
    EXPECT_EQ(answers.texts().size(), 3);
    w.close();
}

// An invoice format never designed opens with the fresh design's printer tags and refuses a
// save without lines for the page body; every section is then written from its picker, and
// the designed invoice printer fills them all.
TEST_F(DocDesignerWindowTest, TheInvoiceDesignerWritesEverySectionTheInvoicePrinterFills)
{
    const long format = ddwFormat("Counter Bill", false, 9);
    addVoucher(951, 9, QDate(2007, 5, 16), QStringLiteral("S-951"), 1, kParty, QStringLiteral("by hand"));
    exec("Update Trans1 Set D102 = 300 Where VchCode = 951");
    addRow(951, 1, 1, kParty, {{"Value1", -300.0}});
    addItem(951, 1, kShoe, 1, 100, 100);
    addItem(951, 2, kSandal, 1, 100, 100);
    addItem(951, 3, kShoe, 1, 50, 50);
    addSundry(951, 1, kFreight, 1, 50.0, 5.0);
    const QString labelSix = company.object->ConfigInvLabel()->Label6();
    QString caption, header, footer, copies, itemPickerHas, refusedAt;
    MessageScript answers({0, 0});
    ddwDesign(
        [&](QWidget* w) {
            caption = w->windowTitle();
            header = DdwBox(w, 1)->toPlainText();
            footer = DdwBox(w, 7)->toPlainText();
            copies = field(w, "txtSmartText_18")->text();
            QPlainTextEdit* head = DdwBox(w, 1);
            DdwCaretAt(head, 0);
            QTest::keyClicks(head, QStringLiteral(" Bill "));
            DdwPick(head, Qt::Key_F6, QStringLiteral("INVOICE_NUMBER"));
            // A count of no lines is refused.
            field(w, "txtSmartText_14")->setText(QStringLiteral("0"));
            QTest::keyClick(head, Qt::Key_F12);
            // The refusal shows the count to correct.
            refusedAt = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // Item lines of two to a page.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
            field(w, "txtSmartText_10")->setText(QStringLiteral("2"));
            QPlainTextEdit* item = DdwBox(w, 4);
            item->setFocus();
            DdwPick(item, Qt::Key_F6, QStringLiteral("ITEM_NAME"));
            QTest::keyClicks(item, QStringLiteral(" "));
            DdwPick(item, Qt::Key_F6, QStringLiteral("ITEM_AMOUNT"));
            QTest::keyClick(item, Qt::Key_F6);
            itemPickerHas = DdwNames(DdwPicker(w, 0)).contains(QStringLiteral("ITEM_") + labelSix) ? "yes" : "no";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(item, Qt::Key_B, Qt::AltModifier);
            QPlainTextEdit* sundry = DdwBox(w, 6);
            sundry->setFocus();
            DdwPick(sundry, Qt::Key_F6, QStringLiteral("BILL_SUNDRY_NAME"));
            QTest::keyClick(sundry, Qt::Key_T, Qt::AltModifier);
            field(w, "txtSmartText_14")->setText(QStringLiteral("50"));
            QPlainTextEdit* sub = DdwBox(w, 5);
            sub->setFocus();
            QTest::keyClicks(sub, QStringLiteral("sub "));
            DdwPick(sub, Qt::Key_F6, QStringLiteral("ITEM_TOTAL_AMOUNT"));
            QPlainTextEdit* grand = DdwBox(w, 13);
            grand->setFocus();
            QTest::keyClicks(grand, QStringLiteral("grand "));
            DdwPick(grand, Qt::Key_F6, QStringLiteral("ITEM_TOTAL_BILL_AMOUNT"));
            QTest::keyClick(grand, Qt::Key_C, Qt::AltModifier);
            DdwBox(w, 8)->setFocus();
            QTest::keyClicks(DdwBox(w, 8), QStringLiteral("c/o "));
            DdwPick(DdwBox(w, 8), Qt::Key_F6, QStringLiteral("ITEM_TOTAL_AMOUNT"));
            DdwBox(w, 9)->setFocus();
            QTest::keyClicks(DdwBox(w, 9), QStringLiteral("b/f "));
            DdwPick(DdwBox(w, 9), Qt::Key_F6, QStringLiteral("ITEM_TOTAL_AMOUNT"));
            QTest::keyClick(DdwBox(w, 9), Qt::Key_F, Qt::AltModifier);
            QPlainTextEdit* foot = DdwBox(w, 7);
            foot->setFocus();
            QTest::keyClick(foot, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClicks(foot, QStringLiteral("page "));
            DdwPick(foot, Qt::Key_F6, QStringLiteral("PAGE_CURRENT"));
            QTest::keyClick(foot, Qt::Key_Return);
            QTest::keyClick(foot, Qt::Key_F12);
            EXPECT_FALSE(w->isVisible());
        },
        9, "frmConfigDocDesignInv");
    EXPECT_EQ(caption, "Document Designer - Sales Invoice");
    EXPECT_EQ(header, "<PRINTER_INIT>");
    EXPECT_EQ(footer, "<FORM_FEED>");
    EXPECT_EQ(copies, "1");
    EXPECT_EQ(itemPickerHas, "yes");
    EXPECT_EQ(refusedAt, "txtSmartText_14");
    // The system's text, then what to do.
    EXPECT_EQ(answers.texts(),
              QStringList({"Total Number of Detail\r\nLines Not Zero\r\n\r\nEnter under Total (Alt+T), in "
                           "\"(Item+Sundry+Total Section) Lines\", how many lines the items, the bill sundries and "
                           "the totals may take on one page; then save with F12.",
                           "Format Successfully Modified"}));
    clsConfigDocDesignInv stored;
    stored.setCode(format);
    ASSERT_TRUE(stored.Load1());
    EXPECT_EQ(stored.Headder(), "<PRINTER_INIT> Bill <INVOICE_NUMBER,10,C>");
    EXPECT_EQ(stored.ItemDetail(), "<ITEM_NAME,40,L> <ITEM_AMOUNT,8.2,R>");
    EXPECT_EQ(stored.Footer(), "page <PAGE_CURRENT,2,R>\r\n<FORM_FEED>");
    EXPECT_EQ(stored.ItemDetailLines(), 2);
    EXPECT_EQ(stored.TotalDetailLines(), 50);

    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(951);
    printer.setView(true);
    ASSERT_TRUE(printer.PrintInvoiceByFormat(9, format));
    const QStringList lines = printedLines();
    const auto has = [&lines](const QString& text) { return lines.filter(text).size(); };
    EXPECT_EQ(has(QStringLiteral(" Bill   S-951   ")), 2);
    EXPECT_EQ(has(QStringLiteral("Shoe")), 2);
    EXPECT_EQ(has(QStringLiteral("c/o   200.00")), 1);
    EXPECT_EQ(has(QStringLiteral("b/f   200.00")), 1);
    EXPECT_EQ(has(QStringLiteral("Freight")), 1);
    EXPECT_EQ(has(QStringLiteral("sub   250.00")), 1);
    EXPECT_EQ(has(QStringLiteral("grand   300.00")), 1);
    EXPECT_EQ(has(QStringLiteral("page  2")), 1);
}

// An invoice design file holds the eighteen boxes; one without the copies and the trim switch
// reads with 1 and No; a voucher design gives the sections the two designs share.
TEST_F(DocDesignerWindowTest, AnInvoiceDesignFileRoundTripsAndAVoucherDesignGivesTheSharedSections)
{
    const long first = ddwFormat("First", false, 9);
    const long second = ddwFormat("Second", false, 9);
    const auto open = [](frmConfigDocDesignInv& w, long code, const char* name) {
        w.setSubForm(true);
        w.setFormType(9);
        w.setCode(int(code));
        w.setName1(QString::fromLatin1(name));
        return WindowKeys::Show(w);
    };
    frmConfigDocDesignInv one;
    ASSERT_TRUE(open(one, first, "First"));
    one.setBoxText(1, QStringLiteral("<BOLD_ON>Head\r\nline two"));
    one.setBoxText(13, QStringLiteral("<ITEM_TOTAL_BILL_AMOUNT,8.2,R>"));
    one.setBoxText(18, QStringLiteral("2"));
    ASSERT_TRUE(one.SaveDesignFormat(QStringLiteral("bill.ini")));
    QFile written(programFile(QStringLiteral("Design/bill.ini")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("<HEADDER_DESIGN><BOLD_ON>Head\r\nline two</HEADDER_DESIGN>\r\n<NO_OF_COPIES>2</NO_OF_COPIES>\r\n"));
    EXPECT_TRUE(bytes.endsWith("<TOTAL_BF_DESIGN></TOTAL_BF_DESIGN>\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 19);

    frmConfigDocDesignInv two;
    ASSERT_TRUE(open(two, second, "Second"));
    ASSERT_TRUE(two.LoadDesignFormat(written.fileName()));
    ASSERT_TRUE(two.SaveDesignFormat(QStringLiteral("again.ini")));
    QFile again(programFile(QStringLiteral("Design/again.ini")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), bytes);

    QByteArray short_ = bytes;
    short_.replace("<NO_OF_COPIES>2</NO_OF_COPIES>", "");
    short_.replace("<ITEM_DET_TRIM>No</ITEM_DET_TRIM>", "");
    QFile shortFile(programFile(QStringLiteral("Design/short.ini")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(short_);
    shortFile.close();
    two.setBoxText(18, QStringLiteral("7"));
    ASSERT_TRUE(two.LoadDesignFormat(shortFile.fileName()));
    EXPECT_EQ(two.BoxText(18), "1");
    EXPECT_EQ(two.BoxText(17), "No");
    EXPECT_EQ(two.BoxText(13), "<ITEM_TOTAL_BILL_AMOUNT,8.2,R>");

    frmConfigDocDesignVch voucher;
    voucher.setSubForm(true);
    voucher.setFormType(kDdwReceipt);
    voucher.setCode(int(ddwFormat("Slip")));
    voucher.setName1(QStringLiteral("Slip"));
    ASSERT_TRUE(WindowKeys::Show(voucher));
    voucher.setBoxText(1, QStringLiteral("Slip head"));
    voucher.setBoxText(6, QStringLiteral("Slip foot"));
    ASSERT_TRUE(voucher.SaveDesignFormat(QStringLiteral("slip.ini")));
    MessageScript answers({0});
    ASSERT_TRUE(two.LoadDesignFormat(programFile(QStringLiteral("Design/slip.ini"))));
    EXPECT_EQ(two.BoxText(1), "Slip head");
    EXPECT_EQ(two.BoxText(7), "Slip foot");
    EXPECT_EQ(two.BoxText(13), QString());
    EXPECT_EQ(two.BoxText(18), "1");
    two.close();
    EXPECT_EQ(answers.texts(), QStringList{"Do You Want Quit Now ???"});
}

// An invoice design file gives the blocks it holds, in any order: a box whose block is missing
// is left empty, the copies then read 1 and the trim switch No. A file holding none of the
// blocks is no design and changes nothing.
TEST_F(DocDesignerWindowTest, AnInvoiceDesignFileGivesTheBlocksItHolds)
{
    const long code = ddwFormat("Bill", false, 9);
    frmConfigDocDesignInv w;
    w.setSubForm(true);
    w.setFormType(9);
    w.setCode(int(code));
    w.setName1(QStringLiteral("Bill"));
    ASSERT_TRUE(WindowKeys::Show(w));
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(programFile(QStringLiteral("Design/") + QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct
    {
        const char* file;
        QByteArray bytes;
        // Box and the text it then shows.
        std::vector<std::pair<int, QString>> shown;
    } cases[] = {
        {"items.ini",
         "<ITEM_DETAIL_LINE><ITEM_NAME,20></ITEM_DETAIL_LINE>\r\n<ITEM_DET_LINES>12</ITEM_DET_LINES>\r\n"
         "<headder_design>Top\r\nline</headder_design>",
         {{1, "Top\r\nline"}, {4, "<ITEM_NAME,20>"}, {10, "12"}, {2, ""}, {6, ""}, {7, ""}, {12, ""},
          {13, ""}, {15, ""}, {18, "1"}, {17, "No"}}},
        {"footer.ini", "<FOOTER_DESIGN>End</FOOTER_DESIGN>\r\n<NO_OF_COPIES>3</NO_OF_COPIES>\r\n",
         {{7, "End"}, {18, "3"}, {1, ""}, {4, ""}, {10, ""}, {17, "No"}}},
        // Written by hand in UTF-8 (with or without its byte-order mark), or in Windows-1252.
        {"utf8.ini", QStringLiteral("<FOOTER_DESIGN>\u0927\u0928\u094D\u092F\u0935\u093E\u0926</FOOTER_DESIGN>\r\n").toUtf8(),
         {{7, QStringLiteral("\u0927\u0928\u094D\u092F\u0935\u093E\u0926")}}},
        {"marked.ini", "\xEF\xBB\xBF<FOOTER_DESIGN>Caf\xC3\xA9</FOOTER_DESIGN>\r\n", {{7, QStringLiteral("Caf\u00E9")}}},
        {"cp1252.ini", "<FOOTER_DESIGN>Caf\xE9 \x80 5</FOOTER_DESIGN>\r\n", {{7, QStringLiteral("Caf\u00E9 \u20AC 5")}}},
    };
    MessageScript answers({0, 0});
    for (const auto& c : cases) {
        // Every box holds something first, so that an emptied box shows.
        for (int box = 1; box <= 18; ++box)
            w.setBoxText(box, box == 11 || box == 15 || box == 16 || box == 17 ? QStringLiteral("Yes") : QStringLiteral("9"));
        ASSERT_TRUE(w.LoadDesignFormat(write(c.file, c.bytes))) << c.file;
        for (const auto& [box, text] : c.shown)
            EXPECT_EQ(w.BoxText(box), text) << c.file << " box " << box;
    }
    EXPECT_TRUE(answers.texts().isEmpty());
    w.setBoxText(1, QStringLiteral("Kept"));
    EXPECT_FALSE(w.LoadDesignFormat(write("none.ini", "[Settings]\r\nName=Bill\r\n")));
    EXPECT_EQ(w.BoxText(1), "Kept");
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_TRUE(answers.texts()[0].startsWith("The File is not a Design of this Document or is Damaged"));
    w.close();
}

// A stored design is changed only with the user's modify password: a wrong one ends the save
// without a word and keeps the window; the right one saves and closes it.
TEST_F(DocDesignerWindowTest, SavingAStoredDesignAsksTheModifyPassword)
{
    const long format = ddwFormat("Slip");
    company.object->UserMaster().setModifyPassword(HashPassword(QStringLiteral("mod9")));
    frmConfigDocDesignVch w;
    w.setSubForm(true);
    w.setFormType(kDdwReceipt);
    w.setCode(int(format));
    w.setName1(QStringLiteral("Slip"));
    ASSERT_TRUE(WindowKeys::Show(w));
    w.setBoxText(4, QStringLiteral("<PARTY_NAME,20>"));
    for (const char* typed : {"MOD9", "mod9"}) {
        const bool right = QByteArray(typed) == "mod9";
        MessageScript answers(std::vector<int>(right ? 1 : 0, 0));
        ModalDriver driver({[typed](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QString::fromLatin1(typed));
            QTest::keyClick(field(prompt, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_EQ(w.SaveDesign(), right) << typed;
        EXPECT_EQ(answers.texts(), right ? QStringList{"Format Successfully Modified"} : QStringList()) << typed;
        EXPECT_EQ(w.isVisible(), !right) << typed;
        clsConfigDocDesignInv stored;
        stored.setCode(format);
        ASSERT_TRUE(stored.Load1());
        EXPECT_EQ(stored.ItemDetail(), right ? "<PARTY_NAME,20>" : "") << typed;
    }
}

// Opened without a format's name (add mode, as the window opener opens it), the designer tells
// each save "Format Successfully Created", empties its sections for the next design and stays,
// asking no modify password: every save of the window adds.
TEST_F(DocDesignerWindowTest, ADesignerInAddModeCreatesOneDesignAfterAnother)
{
    company.object->UserMaster().setModifyPassword(HashPassword(QStringLiteral("mod9")));
    QStringList afterSaves;
    MessageScript answers({0, 0, 0});
    ModalDriver driver({[&](QWidget* w) {
        ASSERT_EQ(w->objectName(), "frmConfigDocDesignInv");
        for (const char* head : {"First head", "Second head"}) {
            QPlainTextEdit* box = DdwBox(w, 1);
            box->setFocus();
            QTest::keyClicks(box, QString::fromLatin1(head));
            DdwBox(w, 13)->setPlainText(QStringLiteral("grand"));
            QTest::keyClick(box, Qt::Key_F12);
            QApplication::processEvents();
            afterSaves << QStringLiteral("%1|%2|%3|%4")
                              .arg(w->isVisible() ? "open" : "closed", DdwBox(w, 1)->toPlainText(),
                                   DdwBox(w, 13)->toPlainText(),
                                   QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        w->close();
    }});
    QVariantMap properties{{QStringLiteral("FormType"), 9}};
    clsWindowOpener::Open(QStringLiteral("frmConfigDocDesignInv"), properties, nullptr);
    EXPECT_EQ(afterSaves, QStringList({"open||grand|txtSmartText_1", "open||grand|txtSmartText_1"}));
    EXPECT_EQ(answers.texts(), QStringList({"Format Successfully Created", "Format Successfully Created",
                                            "Do You Want Quit Now ???"}));
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
}

// Entering a designer's line count by the keyboard selects its whole text, the caret at its
// start, so that what is typed replaces it.
TEST_F(DocDesignerWindowTest, EnteringTheLineCountSelectsItsText)
{
    const struct
    {
        const char* designer;
        int type;
        Qt::Key section;
        int from;
        Qt::KeyboardModifiers back;
    } cases[] = {
        {"frmConfigDocDesignVch", kDdwReceipt, Qt::Key_E, 3, Qt::NoModifier},
        {"frmConfigDocDesignInv", 9, Qt::Key_I, 11, Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        const long code = ddwFormat(c.designer, false, c.type);
        QString selected, typed;
        int caret = -1;
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            QTest::keyClick(QApplication::focusWidget(), c.section, Qt::AltModifier);
            // A count that the entry keeps as it is (a zero would show empty).
            field(w, "txtSmartText_10")->setText(QStringLiteral("25"));
            QWidget* from = w->findChild<QWidget*>(QStringLiteral("txtSmartText_%1").arg(c.from));
            from->setFocus();
            QApplication::processEvents();
            QTest::keyClick(from, Qt::Key_Tab, c.back);
            QApplication::processEvents();
            auto* lines = field(w, "txtSmartText_10");
            if (QApplication::focusWidget() == lines) {
                selected = lines->selectedText();
                caret = lines->cursorPosition();
                QTest::keyClick(lines, Qt::Key_7);
                typed = lines->text();
            }
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), c.type},
                               {QStringLiteral("SubForm"), true},
                               {QStringLiteral("Code"), int(code)},
                               {QStringLiteral("Name1"), QString::fromLatin1(c.designer)}};
        clsWindowOpener::Open(QString::fromLatin1(c.designer), properties, nullptr);
        EXPECT_EQ(selected, "25") << c.designer;
        EXPECT_EQ(caret, 0) << c.designer;
        EXPECT_EQ(typed, "7") << c.designer;
    }
}

// With no design folder yet, Alt+S under a plain name writes the design into the folder,
// which the save makes.
TEST_F(DocDesignerWindowTest, SavingADesignFileMakesTheDesignFolder)
{
    ASSERT_TRUE(QDir(programFile(QStringLiteral("Design"))).removeRecursively());
    const long code = ddwFormat("Slip");
    MessageScript answers({0});
    ModalDriver driver({[](QWidget* w) {
                            DdwBox(w, 1)->setPlainText(QStringLiteral("Head"));
                            QTest::keyClick(DdwBox(w, 1), Qt::Key_S, Qt::AltModifier);
                            w->close();
                            // Should the answers have gone to refusals, the window still closes.
                            if (w->isVisible()) {
                                MessageScript yes({0});
                                w->close();
                            }
                        },
                        [](QWidget* dialog) {
                            DdwTypeDesignName(dialog, QStringLiteral("plain"));
                            QTest::keyClick(field(dialog, "txtSmartText_2"), Qt::Key_F12);
                            // A refused name leaves the dialog open: it is left, and the test fails below.
                            if (dialog->isVisible())
                                QTest::keyClick(field(dialog, "txtSmartText_2"), Qt::Key_Escape);
                        }});
    QVariantMap properties{{QStringLiteral("FormType"), kDdwReceipt},
                           {QStringLiteral("SubForm"), true},
                           {QStringLiteral("Code"), int(code)},
                           {QStringLiteral("Name1"), QStringLiteral("Slip")}};
    clsWindowOpener::Open(QStringLiteral("frmConfigDocDesignVch"), properties, nullptr);
    EXPECT_EQ(answers.texts(), QStringList{"Do You Want Quit Now ???"});
    QFile written(programFile(QStringLiteral("Design/plain.ini")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("<HEADDER_DESIGN>Head</HEADDER_DESIGN>\r\n"));
}

// A design file whose block lacks its end tag (cut short, or broken by hand) is read but for
// that block: its box keeps what it held and the window names the block. A file whose blocks
// are all damaged is no design and is refused.
TEST_F(DocDesignerWindowTest, ADamagedBlockOfADesignFileIsLeftAsItWasAndTold)
{
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(programFile(QStringLiteral("Design/") + QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QByteArray voucherFile;
    for (const char* block : {"HEADDER_DESIGN", "ACC_ENTRY_LINE1", "ACC_ENTRY_LINE2", "ACCOUNT_ENTRY", "ACCOUNT_LINES",
                              "ACCOUNT_SUPRESS", "SUB_TOTAL_DESIGN", "FOOTER_DESIGN", "TOTAL_CO_DESIGN", "TOTAL_BF_DESIGN"})
        voucherFile += QByteArray(block) == "FOOTER_DESIGN"
                           ? QByteArray("<FOOTER_DESIGN>Thank you\r\n")
                           : QByteArray("<") + block + ">" + (QByteArray(block) == "HEADDER_DESIGN" ? "New head" : "") +
                                 "</" + block + ">\r\n";
    const struct
    {
        const char* designer;
        int type;
        int footerBox;
        QString file;
    } cases[] = {
        {"frmConfigDocDesignVch", kDdwReceipt, 6, write("slipcut.ini", voucherFile)},
        // The invoice footer cut short at the end of the file.
        {"frmConfigDocDesignInv", 9, 7,
         write("billcut.ini", "<HEADDER_DESIGN>New head</HEADDER_DESIGN>\r\n<FOOTER_DESIGN>Thank you")},
    };
    ddwFormat("Slip");
    ddwFormat("Bill", false, 9);
    const QString onlyDamaged = write("only.ini", "<FOOTER_DESIGN>Thank you\r\n");
    for (const auto& c : cases) {
        // The damage told, the refusal, and the question on closing.
        MessageScript answers({0, 0, 0});
        const auto load = [](const QString& path) {
            ModalDriver open({[&](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        };
        ddwDesign(
            [&](QWidget* w) {
                DdwBox(w, c.footerBox)->setPlainText(QStringLiteral("Old foot"));
                DdwBox(w, 1)->setFocus();
                load(c.file);
                EXPECT_EQ(DdwBox(w, 1)->toPlainText(), QStringLiteral("New head")) << c.designer;
                EXPECT_EQ(DdwBox(w, c.footerBox)->toPlainText(), QStringLiteral("Old foot")) << c.designer;
                ASSERT_EQ(answers.texts().size(), 1) << c.designer;
                EXPECT_EQ(answers.texts()[0],
                          QStringLiteral("The Design File is Damaged: these Sections were not Read and are Left as "
                                         "they were\r\n<FOOTER_DESIGN> has no </FOOTER_DESIGN>\r\n") +
                              QFileInfo(c.file).fileName())
                    << c.designer;
                DdwBox(w, 1)->setPlainText(QStringLiteral("Kept"));
                DdwBox(w, 1)->setFocus();
                load(onlyDamaged);
                EXPECT_EQ(DdwBox(w, 1)->toPlainText(), QStringLiteral("Kept")) << c.designer;
                ASSERT_EQ(answers.texts().size(), 2) << c.designer;
                EXPECT_TRUE(answers.texts()[1].startsWith("The File is not a Design of this Document or is Damaged"))
                    << c.designer;
                w->close();
            },
            c.type, c.designer);
    }
}

// A format never designed starts from a new design's counts (one copy, 30 item lines, 10
// sundry lines, 50 lines of items, sundries and totals); Tab goes through each section's boxes
// as they stand, its counts after its design boxes, so the count typed after Grand Total is
// the one saved.
TEST_F(DocDesignerWindowTest, ANewInvoiceDesignStartsFromItsCountsAndTabReachesEveryBoxOfASection)
{
    const long code = ddwFormat("Counter Bill", false, 9);
    const struct
    {
        Qt::Key section;
        QStringList boxes; // in the order Tab reaches them, from the box the section opens in
    } sections[] = {
        {Qt::Key_H, {"1", "18"}},
        {Qt::Key_I, {"2", "3", "4", "10", "11", "17"}},
        {Qt::Key_B, {"6", "12", "15", "16"}},
        {Qt::Key_T, {"5", "13", "14"}},
    };
    QStringList counts;
    std::vector<QStringList> reached;
    MessageScript answers({0});
    ModalDriver driver({[&](QWidget* w) {
        for (const char* box : {"txtSmartText_18", "txtSmartText_10", "txtSmartText_12", "txtSmartText_14"})
            counts << field(w, box)->text();
        for (const auto& section : sections) {
            QTest::keyClick(QApplication::focusWidget(), section.section, Qt::AltModifier);
            QStringList boxes;
            for (qsizetype i = 0; i < section.boxes.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                boxes << QApplication::focusWidget()->objectName().mid(QStringLiteral("txtSmartText_").size());
            }
            reached.push_back(boxes);
        }
        // In the count after Grand Total, as the Tab left it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        // A design refused is left without a save.
        if (w->isVisible()) {
            answers.answer({0});
            w->close();
        }
    }});
    QVariantMap properties{{QStringLiteral("FormType"), 9},
                           {QStringLiteral("SubForm"), true},
                           {QStringLiteral("Code"), int(code)},
                           {QStringLiteral("Name1"), QStringLiteral("Counter Bill")}};
    clsWindowOpener::Open(QStringLiteral("frmConfigDocDesignInv"), properties, nullptr);
    EXPECT_EQ(counts, QStringList({"1", "30", "10", "50"}));
    for (std::size_t i = 0; i < reached.size(); ++i)
        EXPECT_EQ(reached[i], sections[i].boxes) << i;
    EXPECT_EQ(answers.texts(), QStringList{"Format Successfully Modified"});
    clsConfigDocDesignInv stored;
    stored.setCode(code);
    ASSERT_TRUE(stored.Load1());
    EXPECT_EQ(stored.TotalDetailLines(), 45);
    EXPECT_EQ(stored.NoOfCopies(), 1);
    EXPECT_EQ(stored.ItemDetailLines(), 30);
    EXPECT_EQ(stored.SundryDetailLines(), 10);
}
