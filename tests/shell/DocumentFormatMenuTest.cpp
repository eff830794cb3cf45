#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsConfigDocDesignInv.h"
#include "db/dbConnection.h"
#include "modMenuBar.h"
#include "support/WindowKeys.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>

namespace {

using DocumentFormatMenuTest = OpenCompanyTest;

qint64 DfmCode(dbConnection& db, int type, const char* name)
{
    return db.scalar("SELECT Code FROM Master WHERE MasterType = 110 AND ParentGrp = ? AND Name = ?", {type, name})
        .toLongLong();
}

VSFlexGrid* DfmGrid(QWidget* list)
{
    auto* grid = list->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
    EXPECT_NE(grid, nullptr);
    grid->setFocus();
    return grid;
}

// Puts the list on the row of the name.
void DfmRow(VSFlexGrid* grid, const QString& name)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == name)
            grid->setRow(r);
}

// Sales > Add of the document formats: the name typed and saved.
void DfmAddSalesFormat(QWidget* main, const QString& name)
{
    MessageScript answers({0});
    ModalDriver driver({[name](QWidget* w) {
        WindowKeys::TypeAtFocus(name);
        WindowKeys::PressAtFocus(Qt::Key_F12);
        pressEscTwice(w);
    }});
    modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 1, main);
}

// The list of formats: F7 on the format's row opens its designer; Esc closes the list after.
ModalDriver::Step DfmDesignFromList(const QString& name)
{
    return [name](QWidget* list) {
        VSFlexGrid* grid = DfmGrid(list);
        DfmRow(grid, name);
        QTest::keyClick(grid, Qt::Key_F7);
        QTest::keyClick(grid, Qt::Key_Escape);
    };
}

} // namespace

// Sales invoice formats added one after another from the menu: a name is taken whatever its
// letters and blanks, and a second default is refused.
TEST_F(DocumentFormatMenuTest, FormatsAreAddedFromTheMenuWithOneDefault)
{
    MessageScript answers({0, 0, 0, 0});
    QString title, heading;
    {
        ModalDriver driver({[&](QWidget* w) {
            title = w->windowTitle();
            heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_0"))->text();
            WindowKeys::TypeAtFocus(QStringLiteral("Counter Bill"));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::TypeAtFocus(QStringLiteral("Y"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            WindowKeys::TypeAtFocus(QStringLiteral(" counter bill "));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            field(w, "txtSmartText_1")->setText(QStringLiteral("Second"));
            field(w, "txtSmartText_2")->setText(QStringLiteral("Yes"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            field(w, "txtSmartText_2")->setText(QStringLiteral("No"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 1, main.get());
    }
    EXPECT_EQ(title, "Document Format - Add");
    EXPECT_EQ(heading, "Format - Sales Invoice");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created", "Format Name Already Exists",
                                            "Only Single Document\r\nMade as Default", "Master Successfully Created"}));
    const qint64 bill = DfmCode(db(), 9, "Counter Bill");
    const qint64 second = DfmCode(db(), 9, "Second");
    ASSERT_NE(bill, 0);
    ASSERT_NE(second, 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 110 AND ParentGrp = 9 AND B2 <> 0").toInt(), 1);
    EXPECT_TRUE(db().scalar("SELECT B2 FROM Master WHERE Code = ?", {bill}).toBool());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM DocFormat WHERE DocCode IN (?, ?)", {bill, second}).toInt(), 2);
}

// The list of receipt formats renames a format (Enter), opens its designer (F7), where the
// design is written and saved, and deletes another format with its design (Alt+D).
TEST_F(DocumentFormatMenuTest, TheListRenamesDesignsAndDeletesFormats)
{
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[](QWidget* w) {
            WindowKeys::TypeAtFocus(QStringLiteral("Slip"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            WindowKeys::TypeAtFocus(QStringLiteral("Spare"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocReceipt"), 1, main.get());
    }
    const qint64 slip = DfmCode(db(), 14, "Slip");
    const qint64 spare = DfmCode(db(), 14, "Spare");
    ASSERT_NE(slip, 0);
    ASSERT_NE(spare, 0);
    QString listTitle, formatTitle, designerTitle, selected;
    MessageScript answers({0, 0, 0});
    {
        ModalDriver driver({[&](QWidget* list) {
                                listTitle = list->windowTitle();
                                VSFlexGrid* grid = DfmGrid(list);
                                DfmRow(grid, QStringLiteral("Slip"));
                                QTest::keyClick(grid, Qt::Key_Return);
                                selected = grid->TextMatrix(grid->Row(), 1);
                                QTest::keyClick(grid, Qt::Key_F7);
                                DfmRow(grid, QStringLiteral("Spare"));
                                QTest::keyClick(grid, Qt::Key_D, Qt::AltModifier);
                                QTest::keyClick(grid, Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                formatTitle = w->windowTitle();
                                field(w, "txtSmartText_1")->setText(QStringLiteral("Counter Slip"));
                                WindowKeys::PressAtFocus(Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                designerTitle = w->windowTitle();
                                auto* account = w->findChild<QPlainTextEdit*>(QStringLiteral("txtSmartText_4"));
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
                                account->setFocus();
                                QTest::keyClicks(account, QStringLiteral("<PARTY_NAME,20>"));
                                QTest::keyClick(account, Qt::Key_F12);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocReceipt"), 3, main.get());
    }
    EXPECT_EQ(listTitle, "List of Document Formats");
    EXPECT_EQ(formatTitle, "Document Format - Modify");
    EXPECT_EQ(selected, "Counter Slip");
    EXPECT_EQ(designerTitle, "Document Designer - Receipt");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Modified", "Format Successfully Modified",
                                                      "Do You Want Delete Master ???"}));
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {slip}).toString(), "Counter Slip");
    clsConfigDocDesignInv design;
    design.setCode(long(slip));
    ASSERT_TRUE(design.Load1());
    EXPECT_EQ(design.Headder(), "<PRINTER_INIT>");
    EXPECT_EQ(design.ItemDetail(), "<PARTY_NAME,20>");
    EXPECT_EQ(design.Footer(), "<FORM_FEED>");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Code = ?", {spare}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM DocFormat WHERE DocCode = ?", {spare}).toInt(), 0);
}

// F7 on a sales invoice format opens the invoice designer, which saves the design for the
// designed invoice printer.
TEST_F(DocumentFormatMenuTest, TheSalesInvoiceListOpensTheInvoiceDesigner)
{
    DfmAddSalesFormat(main.get(), QStringLiteral("Bill"));
    const qint64 bill = DfmCode(db(), 9, "Bill");
    ASSERT_NE(bill, 0);
    QString designerTitle;
    MessageScript answers({0});
    {
        ModalDriver driver({DfmDesignFromList(QStringLiteral("Bill")),
                            [&](QWidget* w) {
                                designerTitle = w->windowTitle();
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
                                field(w, "txtSmartText_14")->setText(QStringLiteral("40"));
                                auto* grand = w->findChild<QPlainTextEdit*>(QStringLiteral("txtSmartText_13"));
                                grand->setFocus();
                                QTest::keyClicks(grand, QStringLiteral("Total <ITEM_TOTAL_BILL_AMOUNT,8.2,R>"));
                                QTest::keyClick(grand, Qt::Key_F12);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 3, main.get());
    }
    EXPECT_EQ(designerTitle, "Document Designer - Sales Invoice");
    EXPECT_EQ(answers.texts(), QStringList{"Format Successfully Modified"});
    clsConfigDocDesignInv design;
    design.setCode(long(bill));
    ASSERT_TRUE(design.Load1());
    EXPECT_EQ(design.GrandTotal(), "Total <ITEM_TOTAL_BILL_AMOUNT,8.2,R>");
    EXPECT_EQ(design.TotalDetailLines(), 40);
    EXPECT_EQ(design.Headder(), "<PRINTER_INIT>");
}

// The invoice designer from the format list: each section's key opens it with the focus in
// its design text box, and a save without the count of detail lines says where to enter it.
TEST_F(DocumentFormatMenuTest, SectionsOpenInTheirTextBoxAndTheLineCountRefusalSaysWhatToDo)
{
    DfmAddSalesFormat(main.get(), QStringLiteral("Bill"));
    const qint64 bill = DfmCode(db(), 9, "Bill");
    ASSERT_NE(bill, 0);
    QStringList focused;
    QString refusedAt;
    MessageScript answers({0, 0});
    {
        ModalDriver driver({DfmDesignFromList(QStringLiteral("Bill")),
                            [&](QWidget* w) {
                                const auto focus = [] {
                                    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                       : QString();
                                };
                                focused << focus();
                                for (Qt::Key section : {Qt::Key_I, Qt::Key_B, Qt::Key_T, Qt::Key_F, Qt::Key_C, Qt::Key_H}) {
                                    QTest::keyClick(QApplication::focusWidget(), section, Qt::AltModifier);
                                    focused << focus();
                                }
                                // The section's button clicked opens it the same way.
                                w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_6"))->click();
                                focused << focus();
                                // A new design's 50 lines taken back to none.
                                field(w, "txtSmartText_14")->setText(QStringLiteral("0"));
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
                                refusedAt = focus();
                                pressEscTwice(w);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 3, main.get());
    }
    // Headder, Item Detail (its first text box is the first line), Bill Sundry, Total (Sub
    // Total), Footer, C/O, Headder again, then Footer by its button.
    EXPECT_EQ(focused, (QStringList{"txtSmartText_1", "txtSmartText_2", "txtSmartText_6", "txtSmartText_5",
                                    "txtSmartText_7", "txtSmartText_8", "txtSmartText_1", "txtSmartText_7"}));
    EXPECT_EQ(refusedAt, QStringLiteral("txtSmartText_14"));
    ASSERT_FALSE(answers.texts().isEmpty());
    EXPECT_EQ(answers.texts().front(),
              QStringLiteral("Total Number of Detail\r\nLines Not Zero\r\n\r\nEnter under Total (Alt+T), in "
                             "\"(Item+Sundry+Total Section) Lines\", how many lines the items, the bill sundries and "
                             "the totals may take on one page; then save with F12."));
}

// Alt+C in the Document Format window (the lists' key for a new master) is no typing: the name
// stays empty, so Enter through the window and on Save creates no format named "c"; Alt with
// a letter in the default field types nothing either.
TEST_F(DocumentFormatMenuTest, AnAltLetterTypesNothingAndEnterCreatesNoStrayFormat)
{
    MessageScript answers({0, 0});
    QStringList names;
    {
        ModalDriver driver({[&](QWidget* w) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            names << field(w, "txtSmartText_1")->Text();
            WindowKeys::PressAtFocus(Qt::Key_Return);
            field(w, "txtSmartText_2")->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
            names << field(w, "txtSmartText_2")->Text();
            // Enter from the default field reaches Save, and Enter there saves nothing.
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::PressAtFocus(Qt::Key_Return);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 1, main.get());
    }
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("No")}));
    EXPECT_EQ(answers.texts(),
              QStringList({"Format Name Must Be Enter", "Format Name Must Be Enter"}));
    // Leaving the field and saving both refuse with the stop sign.
    EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconStop);
    EXPECT_EQ(answers.shown()[1].icon, clsInformation::IconStop);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 110 AND ParentGrp = 9").toInt(), 0);
}

// A format opened from the list pages through the formats of its type with Ctrl+Page Down and
// Ctrl+Page Up (Ctrl+Home and Ctrl+End to the ends); plain Page Down is the field's.
TEST_F(DocumentFormatMenuTest, TheFormatWindowPagesWithCtrlPageDown)
{
    {
        MessageScript answers({0, 0, 0});
        ModalDriver driver({[](QWidget* w) {
            for (const char* name : {"Gamma", "Alpha", "Beta"}) {
                WindowKeys::TypeAtFocus(QString::fromLatin1(name));
                WindowKeys::PressAtFocus(Qt::Key_F12);
            }
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 1, main.get());
        ASSERT_EQ(answers.texts().size(), 3);
    }
    QStringList seen;
    MessageScript answers;
    ModalDriver driver({[](QWidget* list) {
                            VSFlexGrid* grid = DfmGrid(list);
                            DfmRow(grid, QStringLiteral("Beta"));
                            QTest::keyClick(grid, Qt::Key_Return);
                            QTest::keyClick(grid, Qt::Key_Escape);
                        },
                        [&](QWidget* w) {
                            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                                {Qt::Key_PageDown, Qt::NoModifier},     {Qt::Key_PageDown, Qt::ControlModifier},
                                {Qt::Key_PageUp, Qt::NoModifier},       {Qt::Key_PageUp, Qt::ControlModifier},
                                {Qt::Key_PageUp, Qt::ControlModifier},  {Qt::Key_End, Qt::ControlModifier},
                                {Qt::Key_Home, Qt::ControlModifier}};
                            for (const auto& [key, modifiers] : keys) {
                                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                                seen << field(w, "txtSmartText_1")->text();
                            }
                            pressEscTwice(w);
                        }});
    modMenuBar::Click(QStringLiteral("mnuAdminConfDocSale"), 3, main.get());
    EXPECT_EQ(seen, QStringList({"Beta", "Gamma", "Gamma", "Beta", "Alpha", "Gamma", "Alpha"}));
    // Paging changed nothing: the window closes without the quit question.
    EXPECT_EQ(answers.texts(), QStringList());
}
