#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "frmDisplayVoucher.h"
#include "frmTransList.h"
#include "modEntryFunction.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

class VchRangeTest : public OpenCompanyTest
{
protected:
    static QString vrText(QWidget* w, const char* name)
    {
        auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    static QString vrButton(QWidget* w)
    {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"));
        return button ? button->text() : QStringLiteral("<none>");
    }
    // Sales numbered 1 to count, of codes after firstCode, each of 100 times its number.
    void vrStoreSales(int firstCode, const char* prefix, int count)
    {
        const QDate day = CompanyObject().FinYearFrom().addDays(20);
        for (int n = 1; n <= count; ++n) {
            const QString number = QString::fromLatin1(prefix) + QString::number(n);
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102, Narration1) "
                         "VALUES (?, 9, ?, ?, ?, 56, ?, ?)",
                         {firstCode + n, day, number, n, 100.0 * n, QStringLiteral("Sale number %1").arg(n)});
            db().execute("INSERT INTO Trans2 (VchCode, VchType, VchDate, VchNo, RecType, SrNumber, MasterCode1, Value1) "
                         "VALUES (?, 9, ?, ?, 1, 1, 56, ?)",
                         {firstCode + n, day, number, -100.0 * n});
        }
    }
    // The heading of the format chooser that Print of the menu's range window shows, printing
    // by the kind given ("Code" or "Date"); the chooser is left without a choice.
    QString vrChooserHeading(const char* menu, const char* kind)
    {
        QAction* print = main->MenuItem(QString::fromLatin1(menu), 21);
        EXPECT_NE(print, nullptr);
        if (!print)
            return QString();
        QString heading = QStringLiteral("<no chooser>");
        MessageScript messages;
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 4, QString::fromLatin1(kind));
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* chooser) {
                                heading = chooser->property("FormHeadder").toString();
                                auto* box = chooser->findChild<SmartTextBox*>();
                                ASSERT_NE(box, nullptr);
                                box->setFocus();
                                box->clear();
                                QTest::keyClick(box, Qt::Key_Escape);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        print->trigger();
        EXPECT_EQ(messages.texts(), QStringList{"No Data For Printing !!!"});
        return heading;
    }
    // Transactions > Sales > Print by number from first to last; the file the preview showed.
    QString vrPrintByNumber(const char* first, const char* last, const char* menu = "mnuTransSales")
    {
        QAction* print = main->MenuItem(QString::fromLatin1(menu), 21);
        EXPECT_NE(print, nullptr);
        if (!print)
            return QString();
        QString previewed;
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 4, QStringLiteral("Code"));
                                auto* start = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                start->setFocus();
                                start->clear();
                                QTest::keyClicks(start, first);
                                QTest::keyClick(start, Qt::Key_Return);
                                auto* end = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_2"));
                                end->setFocus();
                                end->clear();
                                QTest::keyClicks(end, last);
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        print->trigger();
        return previewed;
    }
};

// Transactions > Receipt > Print: the receipts of the range, in the voucher layout, into the
// preview of "Vch.tmp".
TEST_F(VchRangeTest, ReceiptPrintByNumberPreviewsTheVouchersOfTheRange)
{
    const QDate day = CompanyObject().FinYearFrom().addDays(20);
    for (int n = 1; n <= 3; ++n) {
        const QString number = QStringLiteral("RC-%1").arg(n);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                     "VALUES (?, 14, ?, ?, ?, 56)",
                     {9000 + n, day, number, n});
        for (int serial = 1; serial <= 2; ++serial)
            db().execute("INSERT INTO Trans2 (VchCode, VchType, VchDate, VchNo, RecType, SrNumber, MasterCode1, Value1) "
                         "VALUES (?, 14, ?, ?, 1, ?, 56, ?)",
                         {9000 + n, day, number, serial, serial == 1 ? -10.0 * n : 10.0 * n});
    }
    EXPECT_EQ(vrPrintByNumber("2", "3", "mnuTransReceipt"), "Vch.tmp");
    QFile file(programFile(QStringLiteral("Vch.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("RC-1")));
    EXPECT_TRUE(text.contains(QStringLiteral("RC-2")));
    EXPECT_TRUE(text.contains(QStringLiteral("RC-3")));
    EXPECT_TRUE(text.contains(QStringLiteral("30.00")));
}

// Transactions > Sales > List: the range window lists; Show (F12) opens the real list of the
// range, and the range window stays for the next range.
TEST_F(VchRangeTest, SalesListOpensTheRangeWindowAndShowListsTheRange)
{
    QAction* list = main->MenuItem(QStringLiteral("mnuTransSales"), 3);
    ASSERT_NE(list, nullptr);
    QString heading, kindCaption, button, listHeading;
    QDate listFrom, listTo;
    {
        ModalDriver driver({[&](QWidget* w) {
                                heading = vrText(w, "lblLabel_3");
                                kindCaption = vrText(w, "lblLabel_4");
                                button = vrButton(w);
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* shown = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(shown, nullptr);
                                listHeading = shown->Label(0)->text();
                                listFrom = shown->StartingDate();
                                listTo = shown->EndingDate();
                                QTest::keyClick(shown->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        list->trigger();
    }
    EXPECT_EQ(heading, "List Of Sales Invoice");
    EXPECT_EQ(kindCaption, "List By");
    EXPECT_EQ(button, "&Show");
    EXPECT_FALSE(listHeading.isEmpty());
    const QDate last = CompanyObject().LastVoucherDay();
    EXPECT_EQ(listTo, last);
    EXPECT_EQ(listFrom, QDate(last.year(), last.month(), 1));
}

// Transactions > Sales > Print: the heading and captions of printing; a range without
// invoices says so and previews nothing.
TEST_F(VchRangeTest, SalesPrintOfAnEmptyRangeSaysThereIsNothingToPrint)
{
    QAction* print = main->MenuItem(QStringLiteral("mnuTransSales"), 21);
    ASSERT_NE(print, nullptr);
    QString heading, kindCaption, button;
    MessageScript messages;
    {
        ModalDriver driver({[&](QWidget* w) {
            heading = vrText(w, "lblLabel_3");
            kindCaption = vrText(w, "lblLabel_4");
            button = vrButton(w);
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        print->trigger();
    }
    EXPECT_EQ(heading, "Print Sales Invoice");
    EXPECT_EQ(kindCaption, "Print By");
    EXPECT_EQ(button, "Print");
    EXPECT_EQ(messages.texts(), QStringList{"No Data For Printing !!!"});
}

// A day and month typed without the year is moved into the financial year; one typed with its
// year stays; an end below the start becomes the start.
TEST_F(VchRangeTest, TypedDatesMoveIntoTheYearOnlyWithoutTheirYear)
{
    QAction* list = main->MenuItem(QStringLiteral("mnuTransSales"), 3);
    ASSERT_NE(list, nullptr);
    const QDate from = CompanyObject().FinYearFrom();
    // A day before the year's first day in the year's first calendar year: it moves a year on.
    const QDate early = from.addDays(-10);
    const QString shortText = early.toString(QStringLiteral("dd.MM"));
    const QString longText = early.toString(QStringLiteral("dd.MM.yyyy"));
    QDate moved, kept, endAfter;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* start = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
            auto* end = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_2"));
            ASSERT_NE(start, nullptr);
            start->setFocus();
            start->clear();
            QTest::keyClicks(start, shortText);
            QTest::keyClick(start, Qt::Key_Return);
            moved = modEntryFunction::TextBox_Get(*start).toDate();
            start->setFocus();
            start->clear();
            QTest::keyClicks(start, longText);
            QTest::keyClick(start, Qt::Key_Return);
            kept = modEntryFunction::TextBox_Get(*start).toDate();
            // Now the start lies before the year; an end before it becomes the start.
            end->setFocus();
            end->clear();
            QTest::keyClicks(end, early.addDays(-5).toString(QStringLiteral("dd.MM.yyyy")));
            QTest::keyClick(end, Qt::Key_Return);
            endAfter = modEntryFunction::TextBox_Get(*end).toDate();
            pressEscTwice(w);
            pressEscTwice(w);
        }});
        list->trigger();
    }
    EXPECT_EQ(moved, early.addYears(1));
    EXPECT_EQ(kept, early);
    EXPECT_EQ(endAfter, early);
}

// The opening stock has no printer: its Print says so instead of doing nothing.
TEST_F(VchRangeTest, OpeningStockPrintSaysPrintingByRangeIsNotAvailable)
{
    QAction* print = main->MenuItem(QStringLiteral("mnuTransOpStock"), 21);
    ASSERT_NE(print, nullptr);
    MessageScript messages;
    {
        ModalDriver driver({[&](QWidget* w) {
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        print->trigger();
    }
    EXPECT_EQ(messages.texts(), QStringList{"Printing of these vouchers by range is not available."});
}

// Listing by number: the kind "Code" turns the fields into numbers; the list gets the two
// numbers (an end left empty becomes the start).
TEST_F(VchRangeTest, ListingByNumberHandsTheNumbers)
{
    QAction* list = main->MenuItem(QStringLiteral("mnuTransSales"), 3);
    ASSERT_NE(list, nullptr);
    QString startCaption;
    int first = -1, last = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 4, QStringLiteral("Code"));
                                startCaption = vrText(w, "lblLabel_1");
                                auto* start = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                start->setFocus();
                                QTest::keyClicks(start, "5");
                                QTest::keyClick(start, Qt::Key_Return);
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* shown = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(shown, nullptr);
                                first = shown->StartingNumber();
                                last = shown->EndingNumber();
                                QTest::keyClick(shown->Grid(), Qt::Key_Escape);
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        list->trigger();
    }
    EXPECT_EQ(startCaption, "From Number");
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 5);
}

// Transactions > Sales > Print by number: the invoices of the numbers, not the others, go into
// "Inv.tmp" and are previewed.
TEST_F(VchRangeTest, SalesPrintByNumberPreviewsTheInvoicesOfTheRange)
{
    vrStoreSales(700, "S-", 3);
    const QString previewed = vrPrintByNumber("1", "2");
    EXPECT_EQ(previewed, "Inv.tmp");
    const QString printed = QString::fromLatin1(fileBytes(programFile(QStringLiteral("Inv.tmp"))));
    EXPECT_TRUE(printed.contains("S-1"));
    EXPECT_TRUE(printed.contains("S-2"));
    EXPECT_FALSE(printed.contains("S-3"));
}

// Transactions > Sales > Print by number on a new company whose sales print by designed
// formats, one of them the default: the invoices of the range go through it into the preview.
TEST_F(VchRangeTest, SalesPrintByNumberGoesThroughTheDefaultDesignedFormat)
{
    vrStoreSales(710, "D-", 2);
    clsConfigDocMaster format;
    format.setOperationMode(1);
    format.setName1(QStringLiteral("Shop Bill"));
    format.setFormatType(9);
    format.setIsDefault(true);
    ASSERT_TRUE(format.Save());
    clsConfigDocDesignInv design;
    design.setCode(format.Code());
    design.setHeadder(QStringLiteral("SHOP BILL <INVOICE_NUMBER>"));
    design.setGrandTotal(QStringLiteral("Bill <ITEM_TOTAL_BILL_AMOUNT,8.2,R>"));
    ASSERT_TRUE(design.Save());
    const QString previewed = vrPrintByNumber("1", "2");
    EXPECT_EQ(previewed, "Inv.tmp");
    const QString printed = QString::fromLatin1(fileBytes(programFile(QStringLiteral("Inv.tmp"))));
    EXPECT_TRUE(printed.contains("SHOP BILL D-1\r\nBill   100.00")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("SHOP BILL D-2\r\nBill   200.00")) << printed.toStdString();
}

// Designed formats without a default: the range window's chooser is headed "Print Format",
// and for vouchers printed by date "Print Foramt", as the range window heads it.
TEST_F(VchRangeTest, TheFormatChooserOfPrintByRangeCarriesTheRangeWindowsHeading)
{
    db().execute("Update PrintConfig Set B3 = True Where MasterCode = 11 And MasterType = 9");
    db().execute("Update PrintConfig Set B3 = True Where MasterCode = 1 And MasterType = 14");
    db().execute("Insert Into Master (Code, MasterType, Name, ParentGrp, B2) Values (8801, 110, 'Shop Bill', 9, 0)");
    db().execute("Insert Into Master (Code, MasterType, Name, ParentGrp, B2) Values (8802, 110, 'Slip', 14, 0)");
    EXPECT_EQ(vrChooserHeading("mnuTransSales", "Code"), "Print Format");
    EXPECT_EQ(vrChooserHeading("mnuTransSales", "Date"), "Print Format");
    EXPECT_EQ(vrChooserHeading("mnuTransReceipt", "Code"), "Print Format");
    EXPECT_EQ(vrChooserHeading("mnuTransReceipt", "Date"), "Print Foramt");
}

} // namespace
