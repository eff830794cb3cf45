/*
 * Tests the print, preview, selection and bar-code keys of the voucher list. Vouchers are stored
 * with vlkSale, vlkOpen runs a check on the open list, and a preview goes through two modal
 * windows, the options and then the preview. The printed text ends up in VchList.tmp in the
 * program folder, and vlkPrinted reads it back decoded. That file is shared by the print runs of a
 * test, so it has to be read before the next run can replace it.
 */
#include "../BooksFixture.h"

#include "MessageScript.h"
#include "VoucherListOpen.h"
#include "ModalDriver.h"
#include "TestEnvironment.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <QTest>

namespace {

// The print keys of the voucher list window, opened as the entry windows open it, with the
// print windows the program registers at start.
class VchListKeys : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // The page length is set for each test here; the refusal test overrides it with 7 before
        // the list opens.
        company->ConfigGenral()->setLinePerPage(67);
        modReportWindows::Register();
        modPrintingWindows::Register();
    }
    void TearDown() override
    {
        // These names are taken out by hand, before the base fixture is torn down, so that later
        // tests start without them.
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions", "frmMasterItemBarCode"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        BooksTest::TearDown();
    }
    void vlkSale(qint32 code, const QDate& date, const QString& number, double amount)
    {
        // The party and sales lines cancel out; the same amount is then put into D102 of the
        // voucher's row.
        voucher(code, 9, date, number, {{kParty, -amount}, {kSales, amount}});
        db().execute("UPDATE Trans1 SET D102 = ? WHERE VchCode = ?", {amount, code});
    }
    void vlkOpen(int type, const std::function<void(frmDisplayVoucher&)>& check) { OpenVoucherList(type, {}, check); }
    // The file is read afresh at each call, so the result depends on when it is called.
    QString vlkPrinted() const { return clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("VchList.tmp")))); }
};

// Alt+V asks the options (the list title and the three option lines of the layout), previews
// VchList.tmp under the list's title; Esc in the options at Alt+P keeps that file.
TEST_F(VchListKeys, AltVPreviewsTheListAndEscInTheOptionsKeepsTheFile)
{
    vlkSale(1201, day(5), "1", 1500);
    vlkSale(1202, day(6), "2", 2000.5);
    vlkOpen(9, [&](frmDisplayVoucher& w) {
        QString title, caption1, previewed, previewCaption;
        {
            // The first step reads the suggested title before F12 accepts the options; the second
            // notes what the preview was given before Esc closes it.
            ModalDriver driver({[&](QWidget* options) {
                                    title = field(options, "txtSmartText_0")->Text();
                                    caption1 = options->property("OptionCaption1").toString();
                                    pressKey(options, Qt::Key_F12);
                                },
                                [&](QWidget* preview) {
                                    previewed = preview->property("FileName").toString();
                                    previewCaption = preview->property("WindowCaption").toString();
                                    pressKey(preview, Qt::Key_Escape);
                                }});
            QTest::keyClick(w.Grid(), Qt::Key_V, Qt::AltModifier);
        }
        // Label(0) of the list is the source to compare with: both the suggested title and the
        // preview's caption must equal it.
        EXPECT_EQ(title, w.Label(0)->text());
        EXPECT_EQ(previewed, "VchList.tmp");
        EXPECT_EQ(previewCaption, w.Label(0)->text());
        const QString text = vlkPrinted();
        EXPECT_TRUE(text.contains("Ram Lal")) << text.toStdString();
        // 1500 + 2000.50 = 3,500.50, over two vouchers.
        EXPECT_TRUE(text.contains("No of Vouchers : 2      Total Amount : 3,500.50")) << text.toStdString();
        // The last line is indented by 61 spaces and followed by a form feed, character 12, and a
        // line end.
        EXPECT_TRUE(text.endsWith(QString(61, ' ') + "=== End of List ===" + QChar(12) + "\r\n"));

        // Known contents replace the preview's output, so any write during the cancelled print
        // would show.
        ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("VchList.tmp"), "earlier"));
        {
            // Only the options step is given: after Esc there must be no further window.
            ModalDriver driver({[](QWidget* options) { pressEscTwice(options); }});
            QTest::keyClick(w.Grid(), Qt::Key_P, Qt::AltModifier);
        }
        EXPECT_EQ(fileBytes(programFile("VchList.tmp")), QByteArray("earlier"));
    });
}

TEST_F(VchListKeys, AnEmptyListSaysSoForPrintAndPreview)
{
    vlkOpen(9, [&](frmDisplayVoucher& w) {
        MessageScript messages;
        QTest::keyClick(w.Grid(), Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(w.Grid(), Qt::Key_V, Qt::AltModifier);
        // The two keys report an empty list in different words, Alt+P first and Alt+V second, so
        // the order of the texts matters.
        EXPECT_EQ(messages.texts(), (QStringList{"No Data Found for Print", "No Data For Printing"}));
    });
}

// Ctrl+S switches multi-record selection on and off; the preview prints the selected rows.
TEST_F(VchListKeys, CtrlSSelectsRowsAndOnlyThoseArePrinted)
{
    vlkSale(1201, day(5), "1", 1500);
    vlkSale(1202, day(6), "2", 2000.5);
    vlkOpen(9, [&](frmDisplayVoucher& w) {
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
        // Checked with ASSERT because setting single rows as selected below only makes sense in
        // list-box mode.
        ASSERT_EQ(w.Grid()->SelectionMode(), flexSelectionListBox);
        // Row 1 is deselected explicitly, so that the print covers row 2 alone whatever was
        // selected when the mode began.
        w.Grid()->setIsSelected(1, false);
        w.Grid()->setIsSelected(2, true);
        {
            ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                                [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
            QTest::keyClick(w.Grid(), Qt::Key_V, Qt::AltModifier);
        }
        // One voucher and 2,000.50 show that the count and the total are also taken from the
        // selected rows, not from the whole list.
        EXPECT_TRUE(vlkPrinted().contains("No of Vouchers : 1      Total Amount : 2,000.50")) << vlkPrinted().toStdString();
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_NE(w.Grid()->SelectionMode(), flexSelectionListBox);
    });
}

// A page length without room for the layout's page head refuses the print before the options.
TEST_F(VchListKeys, APageLengthWithoutRoomIsRefusedBeforeTheOptions)
{
    vlkSale(1201, day(5), "1", 1500);
    company->ConfigGenral()->setLinePerPage(7);
    vlkOpen(9, [&](frmDisplayVoucher& w) {
        MessageScript messages;
        QTest::keyClick(w.Grid(), Qt::Key_V, Qt::AltModifier);
        // The message names the page length that was set, and no driver step is there for an
        // options window.
        EXPECT_EQ(messages.texts(), QStringList{clsReportPrintFile::PageLengthMessage(7)});
    });
}

// Alt+B with the bar-code setting off does nothing; on, it opens the item list for labels of the
// listed vouchers' type and period.
TEST_F(VchListKeys, AltBOpensTheItemListForLabelsOnlyWithTheSettingOn)
{
    vlkSale(1201, day(5), "1", 1500);
    // The setting is changed before each opening of the list, and both runs use the same stored
    // voucher.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        company->ConfigInventory()->setInvoiceBarCode(on);
        vlkOpen(9, [&](frmDisplayVoucher& w) {
            MessageScript messages;
            QString window, caption;
            QVariant type, from, to;
            {
                // With the setting off the driver gets no steps at all, so the variables above
                // keep their initial values.
                ModalDriver driver(on ? std::initializer_list<ModalDriver::Step>{[&](QWidget* list) {
                                            window = list->objectName();
                                            caption = list->property("WindowCaption").toString();
                                            type = list->property("FormType");
                                            from = list->property("StartingDate");
                                            to = list->property("EndingDate");
                                            pressEscTwice(list);
                                        }}
                                      : std::initializer_list<ModalDriver::Step>{});
                QTest::keyClick(w.Grid(), Qt::Key_B, Qt::AltModifier);
            }
            // Neither run may show a message: with the setting off the key is ignored silently.
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(window, on ? "frmMasterItemBarCode" : "");
            if (on) {
                // The period is the one OpenVoucherList passes by default, 1 April 2007 to 31
                // March 2008, and type 9 is the type of the open list.
                EXPECT_EQ(caption, "Item Bar Codes for Vch Date :== from 01-04-2007 to 31-03-2008");
                EXPECT_EQ(type.toInt(), 9);
                EXPECT_EQ(from.toDate(), QDate(2007, 4, 1));
                EXPECT_EQ(to.toDate(), QDate(2008, 3, 31));
            }
        });
    }
}

} // namespace
