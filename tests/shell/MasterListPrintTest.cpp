/*
 * Prints the master lists the way a user does and checks what lands in Master.tmp. A test clicks a
 * menu item through modMenuBar::Click, while a ModalDriver holds one step for each window expected
 * to open, such as the list, the print options and the preview. The steps store the offered title
 * and the previewed file name in the test's locals. The printed bytes are then compared with a
 * golden file or split into lines. The tests share one Master.tmp in the program folder, so it has
 * to be cleared or filled before a print is judged.
 */
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"

#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "modFeatureMenus.h"
#include "clsConfigInvLabel.h"
#include "clsPrintFile.h"
#include "frmPrintOptions.h"
#include "modMenuBar.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>

namespace {

// The master list's prints, from the Administration menu's list entries by keys.
class MasterListPrintTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->setName1(QStringLiteral("Shree Traders"));
        company->setPrintName(QString());
        // Without this a file left by an earlier test could pass for the print of a test whose own
        // print never ran.
        QFile::remove(mlpFile());
    }
    QString mlpFile() const { return programFile(QStringLiteral("Master.tmp")); }
    static QStringList mlpLines(const QByteArray& bytes)
    {
        // A print that ends in a line break leaves one empty piece after the split, which is
        // dropped: "a\r\nb\r\n" gives two lines, not three. Only that last piece goes, so blank
        // lines inside the print keep their place and the line indexes used below hold.
        QStringList lines = clsPrintFile::Decode(bytes).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static QByteArray mlpGolden(const char* name, const QByteArray& printed)
    {
        // With the variable set to a folder, the fresh print is also written there under the
        // golden file's name, ready to be looked at or taken over as the new golden file. The
        // comparison still uses the stored file, so setting the variable does not make a failing
        // print pass.
        const QString out = qEnvironmentVariable("DOVRANE_GOLDEN_OUT");
        if (!out.isEmpty()) {
            QFile copy(QDir(out).filePath(QString::fromLatin1(name)));
            if (copy.open(QIODevice::WriteOnly))
                copy.write(printed);
        }
        QFile file(QDir(testSourceFolder(QStringLiteral("shell/golden"))).filePath(QString::fromLatin1(name)));
        // A golden file that cannot be opened yields a text no print equals, so the comparison
        // fails and shows the reason instead of comparing with nothing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }
    void mlpItem(qint32 code, const QString& name, const QString& alias = QString())
    {
        // An empty alias is stored as null. The item's CodeString is its group's own CodeString
        // followed by the code padded to six digits, so item 9001 adds "009001" to that of
        // kGenral. That group must therefore be in Master already.
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CM1, CodeString, B11) "
                     "VALUES (?, 6, ?, ?, ?, ?, ?, 0)",
                     {code, name, alias.isEmpty() ? QVariant() : QVariant(alias), kGenral, kPcs,
                      db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kGenral}).toString()
                          + QString::number(code).rightJustified(6, '0')});
    }
    static void mlpKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the list's grid and not to the window itself. Focus is set first, and
        // the events are processed afterwards so that queued work is done before the next key.
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
        grid->setFocus();
        QTest::keyClick(grid, key, modifiers);
        QApplication::processEvents();
    }
    // The print options: the offered title kept, the page numbering from `from`, F12 (or Esc).
    static ModalDriver::Step mlpOptions(QString* title, const QString& from = QString(), bool escape = false)
    {
        // The title is written through the pointer while the dialog is open, so the caller's
        // string has to outlive the driver. The numbering box is filled before F12, which accepts
        // the options as they stand at that moment. An empty start number leaves the box as the
        // dialog offered it.
        return [title, from, escape](QWidget* w) {
            auto* options = qobject_cast<frmPrintOptions*>(w);
            ASSERT_NE(options, nullptr);
            *title = options->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->property("text").toString();
            if (!from.isEmpty())
                options->findChild<QWidget*>(QStringLiteral("txtSmartText_6"))->setProperty("text", from);
            if (escape)
                pressEscTwice(w);
            else
                pressKey(w, Qt::Key_F12);
        };
    }
    static ModalDriver::Step mlpPreview(QString* file)
    {
        // The file name is read before Esc, while the preview is still open.
        return [file](QWidget* preview) {
            *file = preview->property("FileName").toString();
            pressKey(preview, Qt::Key_Escape);
        };
    }
};

} // namespace

TEST_F(MasterListPrintTest, ThePriceListPrintsItsPagesFromTheItemMenu)
{
    company->ConfigGenral()->setLinePerPage(20);
    // 30 characters cut to 29, an alias of 20 cut to 19; 26 items make pages of 11, 14 and 1.
    mlpItem(9001, QStringLiteral("Leather Shoe Brown Size Elevn"), QStringLiteral("LSB-ELEVEN-BROWN-XX1"));
    // Codes 9002 to 9026 are 25 items, which with 9001 make the 26 that spill over to a third
    // page.
    for (qint32 code = 9002; code <= 9026; ++code)
        mlpItem(code, QStringLiteral("Item %1").arg(code));
    QString title, previewed;
    {
        // The steps answer the windows in the order they open: Alt+V in the list brings the
        // options, and accepting those brings the preview. The Esc in the first step is for the
        // list itself, so that the menu click can return.
        ModalDriver driver({[](QWidget* w) {
                                mlpKey(w, Qt::Key_V, Qt::AltModifier);
                                mlpKey(w, Qt::Key_Escape);
                            },
                            mlpOptions(&title, QStringLiteral("5")), mlpPreview(&previewed)});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 16, main.get());
    }
    EXPECT_EQ(title, "PRICE LIST OF ITEMS");
    EXPECT_EQ(previewed, "Master.tmp");
    const QByteArray printed = fileBytes(mlpFile());
    EXPECT_EQ(printed, mlpGolden("master_price_list_20_lines.txt", printed));
    const QStringList lines = mlpLines(printed);
    ASSERT_GT(lines.size(), 10);
    // The heading line is 80 characters wide: 70 blanks and the 10 of the page text. The first
    // page carries the 5 typed in the options, so the numbering starts there and not at 1.
    EXPECT_EQ(lines[3], QString(70, QLatin1Char(' ')) + QStringLiteral("Page : 5  "));
}

TEST_F(MasterListPrintTest, EscInTheOptionsLeavesTheEarlierFileAndAShortPageIsRefused)
{
    mlpItem(9001, QStringLiteral("Canvas Shoe"));
    QFile earlier(mlpFile());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    // Known content shows the difference between a print that was given up and one that emptied or
    // rewrote the file.
    earlier.write("earlier print\r\n");
    earlier.close();
    QString title;
    company->ConfigGenral()->setLinePerPage(60);
    {
        // There is no third step, since leaving the options with Esc must not lead to a preview.
        ModalDriver driver({[](QWidget* w) {
                                mlpKey(w, Qt::Key_V, Qt::AltModifier);
                                mlpKey(w, Qt::Key_Escape);
                            },
                            mlpOptions(&title, QString(), true)});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 3, main.get());
    }
    EXPECT_EQ(title, "LIST OF ITEMS");
    EXPECT_EQ(fileBytes(mlpFile()), QByteArray("earlier print\r\n"));

    company->ConfigGenral()->setLinePerPage(5);
    MessageScript answers({0});
    {
        // The driver has a step for the list alone: a page of 5 lines is turned down by a message,
        // which the script answers, before any options are offered. The earlier file must survive
        // this too.
        ModalDriver driver({[](QWidget* w) {
            mlpKey(w, Qt::Key_P, Qt::AltModifier);
            mlpKey(w, Qt::Key_Escape);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 3, main.get());
    }
    ASSERT_EQ(answers.texts().size(), 1u);
    EXPECT_TRUE(answers.texts()[0].startsWith("The page length of 5 lines")) << answers.texts()[0].toStdString();
    EXPECT_EQ(fileBytes(mlpFile()), QByteArray("earlier print\r\n"));
}

TEST_F(MasterListPrintTest, F7InTheCustomerListPrintsTheAskedInformationSheets)
{
    company->ConfigInvLabel()->setLabel7(QStringLiteral("Shoe Size Number"));
    const struct
    {
        int perPage;
        QString copies;
        int halfPageLines; // -1: nothing previewed
        int pages;
    } cases[] = {{72, QStringLiteral("1"), 6, 1}, {73, QStringLiteral("3"), 7, 3}, {60, QStringLiteral("2"), 0, 2},
                 {72, QStringLiteral("0"), -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage);
        company->ConfigGenral()->setLinePerPage(c.perPage);
        QFile::remove(mlpFile());
        QString previewed;
        {
            std::vector<ModalDriver::Step> steps{[&c](QWidget* w) {
                mlpKey(w, Qt::Key_F7);
                // The number of copies is typed into whatever F7 gave the focus to, not into a
                // window with a driver step of its own. The digits and Return therefore go to the
                // focus widget, and the later Esc to the list.
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                for (const QChar ch : c.copies)
                    QTest::keyClick(focus, ch.toLatin1());
                QTest::keyClick(focus, Qt::Key_Return);
                QApplication::processEvents();
                mlpKey(w, Qt::Key_Escape);
            }};
            // Zero copies print nothing, so that case gets no preview step and afterwards expects
            // no file at all.
            if (c.halfPageLines >= 0)
                steps.push_back(mlpPreview(&previewed));
            std::unique_ptr<ModalDriver> driver(steps.size() == 1 ? new ModalDriver({steps[0]})
                                                                  : new ModalDriver({steps[0], steps[1]}));
            modMenuBar::Click(QStringLiteral("mnuAdminMasterCustMaster"), 3, main.get());
        }
        if (c.halfPageLines < 0) {
            EXPECT_TRUE(previewed.isEmpty());
            EXPECT_FALSE(QFile::exists(mlpFile()));
            continue;
        }
        EXPECT_EQ(previewed, "Master.tmp");
        const QStringList lines = mlpLines(fileBytes(mlpFile()));
        // The reset line, then per copy: the form, the half-page lines, two blank lines, the
        // form again and the form feed.
        const int page = 30 + c.halfPageLines + 2 + 30 + 1;
        // The one reset line comes on top of the copies. With 73 lines a page, a copy takes 30 + 7
        // + 2 + 30 + 1 = 70 lines, so three copies give 211 lines. With 60 there are no half-page
        // lines, and two copies of 63 give 127.
        ASSERT_EQ(lines.size(), 1 + c.pages * page);
        // The label "Shoe Size Number" is cut to its first 11 characters, so that the rest of the
        // form's line stays in place.
        EXPECT_EQ(lines[17], QStringLiteral("Shoe Size N: __________ No of Family Member's : _____ Designation : __________"));
        EXPECT_EQ(lines[30], QStringLiteral(" for - Shree Traders"));
        EXPECT_EQ(lines[31 + c.halfPageLines], QString());
        // The second form on the sheet starts after the two blank lines. With 6 half-page lines
        // that is index 39, which must repeat index 1, the first line after the reset.
        EXPECT_EQ(lines[31 + c.halfPageLines + 2], lines[1]);
        EXPECT_EQ(lines.count(clsPrintFile::Decode(QByteArray(1, '\x0c'))), c.pages);
    }
}

TEST_F(MasterListPrintTest, EachKindPrintsItsListInItsOwnLayout)
{
    company->ConfigGenral()->setLinePerPage(60);
    // The settings offer every kind listed: sale types, the item classifications, sizes with
    // their bar codes.
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    // These settings take effect on the menus only through the BuildFeatureMenus calls below, so
    // they have to come first.
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    company->ConfigInventory()->setInvoiceBarCode(true);
    company->ConfigInvLabel()->setApply7(true);
    for (int group : {modGloble::AccountingFeatures, modGloble::InventoryFeatures, modGloble::InventoryLabels})
        modGloble::BuildFeatureMenus(group);
    const auto labels = company->ConfigInvLabel();
    // The titles expected below for brands, product types and sizes are these label texts in
    // capitals.
    labels->setLabel2(QStringLiteral("Brand"));
    labels->setLabel3(QStringLiteral("Product Type"));
    labels->setLabel7(QStringLiteral("Size"));
    // An account of a 45-character name and a 30-character alias, with a credit balance.
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                 "VALUES (9101, 2, ?, ?, 27, ?, 0)",
                 {QStringLiteral("Shri Ganesh Footwear And Leather Goods Agency"),
                  QStringLiteral("GANESH-FOOTWEAR-LEATHER-AGENCY"), debtors + QStringLiteral("009101")});
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (9101, 2, ?, 'OPBAL', 1234567.5)",
                 {company->CurrentYear()});
    // Sale types of either region, product types and brands with their percentages, sizes
    // with bar codes.
    db().execute("INSERT INTO Master (Code, MasterType, Name, S3, B11) VALUES (9111, 13, 'VAT Central 2%', 'C', 0), "
                 "(9112, 13, 'VAT Local 12.5%', 'L', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, D1, B11) VALUES "
                 "(9121, 102, 'Sandal', 'SD', 12.5, 0), (9122, 102, 'Sports Shoe With A Rather Long Type Name', '', 0, 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, D1, D2, D3, B11) VALUES "
                 "(9131, 101, 'Bata', 'BT', 10, 2.5, 1.25, 0), (9132, 101, 'Liberty', '', 0, 0, 0, 0)");
    // As text "10" sorts before "6", while CM1 orders the sizes 6, 7, 10, so the golden file also
    // pins the order of the print. The last size has 0 in I5 where the others hold a number.
    db().execute("INSERT INTO Master (Code, MasterType, Name, I5, CM1, B11) VALUES "
                 "(9141, 51, '6', 106, 6, 0), (9142, 51, '7', 107, 7, 0), (9143, 51, '10', 0, 10, 0)");
    const struct
    {
        const char* menu;
        int index;
        const char* title;
        const char* golden;
    } cases[] = {
        {"mnuAdminMasterAccount", 3, "LIST OF ACCOUNTS", "master_accounts.txt"},
        {"mnuAdminMasterAccountGroup", 3, "LIST OF ACCOUNT GROUPS", "master_account_groups.txt"},
        {"mnuAdminSaleType", 3, "LIST OF SALES TYPE", "master_sale_types.txt"},
        {"mnuAdminMasterProductType", 3, "LIST OF PRODUCT TYPE", "master_product_types.txt"},
        {"mnuAdminSizes", 11, "LIST OF SIZE", "master_size_bar_codes.txt"},
        {"mnuAdminMasterProductCompany", 3, "LIST OF BRAND", "master_brands.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // Cleared for each kind, or a print that failed would be judged on the previous kind's
        // file.
        QFile::remove(mlpFile());
        QString title, previewed;
        {
            ModalDriver driver({[](QWidget* w) {
                                    mlpKey(w, Qt::Key_V, Qt::AltModifier);
                                    mlpKey(w, Qt::Key_Escape);
                                },
                                mlpOptions(&title), mlpPreview(&previewed)});
            modMenuBar::Click(QString::fromLatin1(c.menu), c.index, main.get());
        }
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(previewed, "Master.tmp");
        const QByteArray printed = fileBytes(mlpFile());
        EXPECT_EQ(printed, mlpGolden(c.golden, printed));
    }
}
