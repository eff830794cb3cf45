#include "PreviewFixture.h"
#include "support/LabelledPurchase.h"

#include "ScrollImgBox.h"
#include "SmartTextBox.h"
#include "clsCode128.h"
#include "clsItemBarCodeList.h"
#include "clsLabelPainter.h"
#include "clsPageToolbar.h"
#include "clsWindowOpener.h"
#include "frmMasterItemBarCode.h"
#include "frmPrintBarCode.h"
#include "frmUtilitySaveFile.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// What a real barcode reader reads in a picture: the texts of its Code 128 symbols, sorted,
// each once (the reader tells equal symbols of one picture as one). A machine without the
// reader fails the test, never passes it unread.
QStringList lbtDecode(const QImage& picture)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (reader.isEmpty()) {
        ADD_FAILURE() << "zbarimg (package zbar-tools) is not installed: scripts/setup.sh installs it";
        return {};
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("labels.png"));
    if (!picture.save(file, "PNG")) {
        ADD_FAILURE() << "the picture could not be written for the reader";
        return {};
    }
    QProcess zbar;
    zbar.start(reader, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                        QStringLiteral("-Scode128.enable"), file});
    if (!zbar.waitForFinished(60000)) {
        ADD_FAILURE() << "zbarimg did not finish";
        return {};
    }
    QStringList texts = QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(texts.begin(), texts.end());
    texts.removeDuplicates();
    return texts;
}

// One symbol drawn as the labels draw it, enlarged as a scanner sees print.
QImage lbtSymbol(const QString& text, int scale = 3)
{
    clsCode128::Symbol symbol;
    EXPECT_TRUE(clsCode128::Encode(text, symbol)) << text.toStdString();
    QImage picture((symbol.Modules() + 40) * scale, 90 * scale, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setFont(clsLabelPainter::LabelFont());
    clsLabelPainter::DrawSymbol(painter, symbol, text, 5, 10, 50);
    return picture;
}

QStringList lbtSorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    texts.removeDuplicates();
    return texts;
}

// Drawn symbols read back as their texts: digits only (set C, odd and even runs), mixed texts
// (set B, then C), the command words, and every character the code sets carry.
TEST(BarCodeSymbols, ReadBackByARealReader)
{
    QString printable;
    for (char c = ' '; c <= '~'; ++c)
        printable += QLatin1Char(c);
    const QStringList texts{QStringLiteral("12345678"),     QStringLiteral("1234567"),    QStringLiteral("00120030700250"),
                            QStringLiteral("AB1234"),       QStringLiteral("A1234B"),     QStringLiteral("123"),
                            QStringLiteral("000100000099.5"), QStringLiteral("SAVEPRINT"), QStringLiteral("SAVE"),
                            QStringLiteral("shirt-XL/08"),  printable.left(48),           printable.mid(48)};
    for (const QString& text : texts)
        EXPECT_EQ(lbtDecode(lbtSymbol(text)), QStringList{text}) << text.toStdString();
}

// The same at the page picture's own size: one pixel a module.
TEST(BarCodeSymbols, ReadBackAtOnePixelAModule)
{
    for (const QString& text : {QStringLiteral("00120030700250"), QStringLiteral("SAVEPRINT")})
        EXPECT_EQ(lbtDecode(lbtSymbol(text, 1)), QStringList{text}) << text.toStdString();
}


// A company with the labelled purchase of LabelledPurchase.h at hand.
class LabelsTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        company.invLabel()->Load1();
    }

    void lbtPurchase() { InsertLabelledPurchase(db(), QDate(2007, 6, 20)); }

    static QStringList lbtNames(const std::vector<QStringList>& rows)
    {
        QStringList names;
        for (const QStringList& row : rows)
            names << row.value(0) + QLatin1Char('/') + row.value(4) + QLatin1Char('/') + row.value(7);
        return names;
    }
};

TEST_F(LabelsTest, AVouchersLabelsAreItsNumberedUnitsThenEachUnitOfItsLines)
{
    lbtPurchase();
    const auto rows = clsItemBarCodeList::VoucherRows(2, 700, {}, {});
    EXPECT_EQ(lbtNames(rows), (QStringList{"Watch//4521", "Shirt/12/", "Shirt/12/", "Cap/1/", "Cap/1/", "Cap/1/",
                                           "Cap/1/"}));
    EXPECT_EQ(rows[1], (QStringList{"Shirt", "Red", "8", "250.00", "12", "3", "7", "", "SHRT"}));
    EXPECT_EQ(rows[0].value(3), "1500.00");
    // By type and period: the same voucher inside the period, nothing outside it.
    EXPECT_EQ(clsItemBarCodeList::VoucherRows(2, 0, QDate(2007, 6, 20), QDate(2007, 6, 20)).size(), 7u);
    EXPECT_TRUE(clsItemBarCodeList::VoucherRows(2, 0, QDate(2007, 6, 21), QDate(2007, 7, 1)).empty());
    EXPECT_TRUE(clsItemBarCodeList::VoucherRows(9, 0, QDate(2007, 6, 1), QDate(2007, 7, 1)).empty());
    for (const auto& [quantity, units] : {std::pair{2.5, 2}, {3.5, 4}, {0.4, 0}, {-2.0, 0}, {1.0, 1}})
        EXPECT_EQ(clsItemBarCodeList::Units(quantity), units) << quantity;
}

// The item list of a voucher, as Alt+B of the entry windows opens it by name: F5 inverts the
// marks, F12 hands the ticked rows to the label sheet, whose page is the golden picture and
// whose symbols read back as their texts.
TEST_F(LabelsTest, TheLabelsOfAVoucherArePrintedAsTheGoldenPageAndScanBack)
{
    lbtPurchase();
    QVariantMap properties{{"WindowCaption", "Item Bar Codes of Purchase Bill Number :== P-1"}, {"InvoiceCode", 700}};
    int rows = -1;
    QStringList header;
    QString caption, total;
    QImage page;
    std::vector<QStringList> handed;
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(list, nullptr);
                                VSFlexGrid* grid = list->Grid();
                                rows = grid->Rows();
                                for (int c = 0; c < 6; ++c)
                                    header << grid->TextMatrix(0, c);
                                grid->setFocus();
                                grid->setRow(1);
                                QTest::keyClick(grid, Qt::Key_F5);
                                EXPECT_TRUE(list->LabelList().empty());
                                QTest::keyClick(grid, Qt::Key_F5);
                                grid->setTextMatrix(7, 1, "0"); // the last cap left out
                                handed = list->LabelList();
                                QTest::keyClick(grid, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* sheet = qobject_cast<frmPrintBarCode*>(w);
                                ASSERT_NE(sheet, nullptr);
                                caption = sheet->windowTitle();
                                total = sheet->Pages()->Box(2)->text();
                                page = sheet->Scroller()->Picture();
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, nullptr));
    }
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(header, (QStringList{"SrNo", "Print", "Item Name", "Shade", "Size", "M.R.P."}));
    EXPECT_EQ(handed.size(), 6u);
    EXPECT_EQ(caption, "Print Preview - Item Bar Codes of Purchase Bill Number :== P-1");
    EXPECT_EQ(total, "Total Page : 1");
    ASSERT_EQ(page.size(), QSize(850, 1170));
    // The serial unit carries its number; the others item, shade, size and MRP.
    EXPECT_EQ(lbtDecode(page.scaled(page.size() * 3)),
              lbtSorted({"0000004521", "00120030700250", "00120030700250", "000100307099.5", "000100307099.5",
                         "000100307099.5"}));
    const QString golden = QDir(testSourceFolder(QStringLiteral("printing/windows/golden"))).filePath("labels_p1.png");
    if (qEnvironmentVariableIsSet("DOVRANE_WRITE_GOLDEN"))
        page.save(golden, "PNG");
    const QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString();
    EXPECT_TRUE(expected.convertToFormat(QImage::Format_RGB32) == page.convertToFormat(QImage::Format_RGB32))
        << "the label page differs from " << golden.toStdString();
}

// The command labels; a sheet in layout 3 carries the item alias; a bar code text the code
// sets cannot carry is refused with a message and nothing of the page is drawn.
TEST_F(LabelsTest, OpeningAVouchersLabelsNumbersItsWaitingSerialKeptUnits)
{
    lbtPurchase();
    company.inventory()->setItemSerailNumber(true);
    db().execute("UPDATE Trans2 SET D1 = 3 WHERE VchCode = 700 AND MasterCode1 = 9103");
    QVariantMap properties{{"WindowCaption", "Item Bar Codes"}, {"InvoiceCode", 700}};
    for (int run = 0; run < 2; ++run) {
        ModalDriver driver({[&](QWidget* w) {
                                ASSERT_NE(qobject_cast<frmMasterItemBarCode*>(w), nullptr);
                                pressEscTwice(w);
                            }});
        ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, nullptr));
    }
    // The three watches got the numbers after the largest; the second opening numbered none.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ItemSerialDetail WHERE VchCode = 700").toInt(), 4);
    EXPECT_EQ(db().scalar("SELECT Max(CM1) FROM ItemSerialDetail").toInt(), 4524);
    EXPECT_TRUE(db().scalar("SELECT B3 FROM Trans1 WHERE VchCode = 700").toBool());
}

TEST_F(LabelsTest, CommandLabelsAliasesAndRefusedTexts)
{
    frmPrintBarCode commands;
    commands.setItemBarList(clsItemBarCodeList::CommandRows("SAVEPRINT"));
    ASSERT_TRUE(commands.Load());
    EXPECT_EQ(lbtDecode(commands.PagePicture().scaled(commands.PagePicture().size() * 3)),
              QStringList{"SAVEPRINT"});

    exec("UPDATE PrintConfig SET I5 = 3 WHERE MasterCode = -1 AND MasterType = -1");
    frmPrintBarCode aliases;
    aliases.setItemBarList({{"Shirt", "Red", "8", "250.00", "12", "3", "7", "", "SHRT-01"}});
    ASSERT_TRUE(aliases.Load());
    EXPECT_EQ(lbtDecode(aliases.PagePicture().scaled(aliases.PagePicture().size() * 3)), QStringList{"SHRT-01"});

    MessageScript messages;
    frmPrintBarCode refused;
    refused.setItemBarList({{"Shirt", "", "", "250.00", "12", "", "", "", "SH\u00c9"},
                            {"Cap", "", "", "99.00", "1", "", "", "", "CAP"}});
    refused.Load();
    EXPECT_EQ(messages.texts(), QStringList{clsCode128::RefusalText(QStringLiteral("SH\u00c9"))});
    // Nothing of the refused page was drawn, not even the label that could be.
    EXPECT_TRUE(refused.PagePicture().isNull());
}

// A sheet without labels to a page is refused when the window opens.
TEST_F(LabelsTest, ASheetWithoutLabelsToAPageIsRefused)
{
    exec("UPDATE PrintConfig SET I1 = 0 WHERE MasterCode = -1 AND MasterType = -1");
    MessageScript messages;
    frmPrintBarCode sheet;
    sheet.setItemBarList(clsItemBarCodeList::CommandRows("SAVE"));
    EXPECT_FALSE(sheet.Load());
    EXPECT_EQ(messages.texts(), QStringList{frmPrintBarCode::NoLabelsMessage()});
}

// Alt+P prints the chosen pages into a PDF of the sheet's size; Alt+Page Down and Alt+End page
// through; Alt+S saves the page shown as a bitmap, and it saves as a GIF picture too.
TEST_F(LabelsTest, PagesArePrintedToPdfAndSavedAsPictures)
{
    SavePrinter(QStringLiteral("PDF File"));
    // The save dialog, registered as the program registers it.
    clsWindowOpener::Register("frmUtilitySaveFile", [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    std::vector<QStringList> rows;
    for (int i = 0; i < 90; ++i)
        rows.push_back({QStringLiteral("Item %1").arg(i), "", "", "10.00", QString::number(i + 1), "", "", "", ""});
    frmPrintBarCode sheet;
    sheet.setItemBarList(rows);
    sheet.show();
    ASSERT_EQ(sheet.TotalPages(), 3);
    EXPECT_FALSE(sheet.Pages()->Button("Prev")->isEnabled());
    QTest::keyClick(&sheet, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(sheet.CurrentPage(), 2);
    QTest::keyClick(&sheet, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(sheet.CurrentPage(), 3);
    EXPECT_EQ(lbtDecode(sheet.PagePicture().scaled(sheet.PagePicture().size() * 3)).size(), 10);
    MessageScript messages;
    {
        ModalDriver driver({[&](QWidget* dialog) {
            field(dialog, "txtSmartText_5")->setText("1");
            field(dialog, "txtSmartText_6")->setText("3");
            pressKey(dialog, Qt::Key_F12);
        }});
        QTest::keyClick(&sheet, Qt::Key_P, Qt::AltModifier);
    }
    EXPECT_EQ(PdfPages(sheet.PdfFile()), 3);
    EXPECT_EQ(messages.texts(), QStringList{"The print was saved as " + sheet.PdfFile()});
    {
        ModalDriver driver({[&](QWidget* dialog) {
            chooseIn(dialog, 1, "Bitmaps File Format (BMP)");
            type(dialog, "txtSmartText_2", "page3");
            dialog->findChild<QPushButton*>("cmdSmartButton_0")->click();
        }});
        QTest::keyClick(&sheet, Qt::Key_S, Qt::AltModifier);
    }
    EXPECT_EQ(messages.texts().size(), 1);
    const QImage saved(programFile("page3.bmp"));
    EXPECT_EQ(saved.size(), QSize(850, 1170));
    EXPECT_EQ(lbtDecode(saved.scaled(saved.size() * 3)).size(), 10);
    // The same page as a GIF picture.
    ASSERT_TRUE(sheet.SavePageImage(2, QStringLiteral("page3")));
    const QImage gif(programFile("page3.gif"));
    EXPECT_EQ(gif.size(), QSize(850, 1170));
    EXPECT_EQ(lbtDecode(gif.convertToFormat(QImage::Format_RGB32).scaled(gif.size() * 3)), lbtDecode(saved.scaled(saved.size() * 3)));
    clsWindowOpener::Unregister("frmUtilitySaveFile");
}

// The blank positions typed in the item list reach the sheet: five blank labels on a sheet of
// four across start page 1 in row 2, column 2. Only the print mark can be edited, and the
// current column's header turns red.
TEST_F(LabelsTest, TheItemListHandsItsBlankLabelsToTheSheetAndEditsOnlyTheMark)
{
    QVariantMap properties{{"Flag", "save_only"}};
    int blank = -1;
    clsLabelSheet::Label first;
    int editableOnMark = -1, editableOnName = -1;
    QColor markHeader, nameHeader;
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(list, nullptr);
                                VSFlexGrid* grid = list->Grid();
                                grid->Select(1, 1);
                                editableOnMark = grid->Editable();
                                grid->Select(1, 2);
                                editableOnName = grid->Editable();
                                markHeader = grid->Cell(flexcpBackColor, 0, 1).value<QColor>();
                                nameHeader = grid->Cell(flexcpBackColor, 0, 2).value<QColor>();
                                type(w, "txtSmartText_11", "5");
                                QTest::keyClick(list->Box(11), Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* sheet = qobject_cast<frmPrintBarCode*>(w);
                                ASSERT_NE(sheet, nullptr);
                                blank = sheet->NoOfLabelBlank();
                                first = sheet->Sheet()->LabelsOf(1).labels.at(0);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, nullptr));
    }
    EXPECT_EQ(blank, 5);
    EXPECT_EQ(first.SheetRow, 2);
    EXPECT_EQ(first.SheetCol, 2);
    EXPECT_EQ(first.BarCodeText, "SAVE");
    EXPECT_EQ(editableOnMark, int(flexEDKbdMouse));
    EXPECT_EQ(editableOnName, int(flexEDNone));
    EXPECT_EQ(nameHeader, QColor(255, 0, 0));
    EXPECT_EQ(markHeader, QColor(190, 170, 244));
}

// An opener's item grid (the current stock) is copied: its first seven columns, one label a
// row; a cancelled print dialog prints nothing and keeps the page shown.
TEST_F(LabelsTest, AnItemGridIsCopiedAndACancelledPrintPrintsNothing)
{
    SavePrinter(QStringLiteral("PDF File"));
    const QVariantList stock{QStringList{"Shirt", "Red", "8", "250.00", "12", "3", "7", "ignored", "ignored"},
                             QStringList{"Cap", "Red", "8", "99.50", "1", "3", "7"}};
    QVariantMap properties{{"WindowCaption", "Item Bar Codes for Current Stock"}, {"ItemGrid", stock}};
    std::vector<QStringList> labels;
    int pageAfter = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
                                labels = qobject_cast<frmMasterItemBarCode*>(w)->LabelList();
                                QTest::keyClick(qobject_cast<frmMasterItemBarCode*>(w)->Grid(), Qt::Key_F12);
                            },
                            [&](QWidget* w) { QTest::keyClick(w, Qt::Key_P, Qt::AltModifier); },
                            [&](QWidget* dialog) {
                                field(dialog, "txtSmartText_4")->setFocus();
                                pressEscTwice(dialog);
                            },
                            [&](QWidget* w) {
                                pageAfter = qobject_cast<frmPrintBarCode*>(w)->CurrentPage();
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, nullptr));
    }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], (QStringList{"Shirt", "Red", "8", "250.00", "12", "3", "7", "", ""}));
    EXPECT_EQ(labels[1].value(0), "Cap");
    EXPECT_EQ(pageAfter, 1);
    EXPECT_FALSE(QFileInfo::exists(frmPrintBarCode().PdfFile()));
}

} // namespace
