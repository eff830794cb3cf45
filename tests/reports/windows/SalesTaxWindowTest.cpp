/*
 * Drives the sales-tax reports window through its grid, from opening with properties to the rows,
 * totals, detail grids and drill-downs that follow. A test first writes its vouchers or bills to
 * the company database, then opens the window, sends it keys and reads the cells back. Windows
 * that a key opens on top are handled by a ModalDriver callback set up before that key, which
 * reads them, closes them and lets the press return. The current window is shared by the grid
 * helpers, so it has to be opened before they are used.
 */
#include "../VatFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "SmartStatusBar.h"
#include "WindowKeys.h"

#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplaySalesTax.h"
#include "modGridSetting.h"
#include "frmTransInvAdd.h"
#include "modReportText.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The sales-tax reports window on the VAT registers' company, made and given its properties
// by name as the window opener does.
class SalesTaxWindow : public VatTest
{
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down; left to the member's own
        // destructor, it would outlive that step. The two names are taken out of the opener after
        // every test, also after those that registered neither.
        window.reset();
        clsWindowOpener::Unregister("frmTransInvAdd");
        clsWindowOpener::Unregister("frmDisplayAccountBooks");
        VatTest::TearDown();
    }
    frmDisplaySalesTax& stwOpen(const QVariantMap& properties)
    {
        // A second call in the same test builds the new window first and then destroys the old
        // one, so references and grid pointers from the earlier call are dead afterwards. The cast
        // is unchecked and relies on Create making a frmDisplaySalesTax.
        window.reset(static_cast<frmDisplaySalesTax*>(frmDisplaySalesTax::Create(nullptr)));
        // QVariantMap runs in key order, not in the order a test lists the pairs: EndingDate is
        // set before FormType, and that before StartingDate. All of them are set before the window
        // is shown.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            window->setProperty(it.key().toLatin1(), it.value());
        // An ASSERT cannot stand here because it returns without a value and this method returns a
        // reference. After a failed Show the test therefore runs on.
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    void stwPress(int row, int col, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A negative row leaves the selection as it is, for keys that concern the whole window,
        // such as Esc or Alt+P.
        if (row >= 0)
            grid().Select(row, col);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
        // Events still queued by the key are run here, so the expectations after the call see the
        // settled window.
        QApplication::processEvents();
    }
    QStringList stwRow(int row, int cols) const
    {
        // Reads the text of hidden and zero-width columns as well, so a test can check codes the
        // user does not see.
        QStringList out;
        for (int c = 0; c < cols; ++c)
            out << grid().TextMatrix(row, c);
        return out;
    }
    int stwFind(const QString& first) const
    {
        // Row 0 is the heading and is skipped. With two lines of one name the first is returned,
        // and -1 means the name is not listed.
        for (int r = 1; r < grid().Rows(); ++r)
            if (grid().TextMatrix(r, 0) == first)
                return r;
        return -1;
    }
    QString stwName(qint32 code) { return db().scalar("SELECT Name FROM Master WHERE Code = ?", {code}).toString(); }
    void stwSale(qint32 code, int vchType, const QDate& date, qint32 type, double value, double tax)
    {
        // The party takes the opposite of value and tax together, so the voucher balances: 1000
        // and 40 give the party -1040. A return (type 3) is passed with negative amounts: -300 and
        // -12 give the party 312.
        vatVoucher(code, vchType, date, QStringLiteral("T%1").arg(code), kParty, type, -(value + tax),
                   {{kVatSales, value}, {kVatTaxAccount, tax}});
    }
    // The register a drill-down opens: its properties, read while it shows.
    QVariantMap stwRegisterOpenedBy(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QVariantMap seen;
        // The driver has to be in place before the key is pressed, as the register is modal and
        // its callback runs while the press is still under way. The properties are copied into the
        // map before the window closes.
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("frmDisplayAccountBooks"));
            for (const char* name : {"FormType", "StartingDate", "EndingDate", "AccountName", "TransType"})
                seen.insert(QString::fromLatin1(name), w->property(name));
            w->close();
        }});
        stwPress(row, col, Qt::Key_Return, modifiers);
        return seen;
    }

    std::unique_ptr<frmDisplaySalesTax> window;
};

TEST_F(SalesTaxWindow, MonthlySummaryLinesTypesByCodeAndTotalsThem)
{
    const QString four = stwName(kVatFourSale);
    // A second sales type under the name VAT/1%, told from kVatOneSale only by its code. Their
    // June sales of 100 and 200 show that lines are kept by code and not merged by name.
    db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B11) VALUES (6131, 13, 'VAT/1%', 'T', 'L', 1, 0)");
    stwSale(301, 9, day(10, 4), kVatFourSale, 1000, 40);
    // March 2008 is the last month of the year that starts in April 2007, so this sale lands in
    // column 12.
    stwSale(302, 9, day(5, 3, 2008), kVatFourSale, 500, 20);
    stwSale(303, 3, day(7, 5), kVatFourSale, -300, -12);
    stwSale(304, 9, day(8, 6), kVatOneSale, 100, 1);
    stwSale(305, 9, day(9, 6), 6131, 200, 2);
    stwOpen({{"FormType", "M_SALE_TAX_SUMM"}});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sales Tax Reports"));
    EXPECT_EQ(window->Label(0)->text(), QStringLiteral("Sales Type Report (Monthly)"));
    EXPECT_FALSE(window->Label(1)->isVisible());
    EXPECT_EQ(stwRow(0, 14).mid(0, 4), (QStringList{"Trans Type", "April", "May", "June"}));
    EXPECT_EQ(grid().TextMatrix(0, 13), QStringLiteral("Total Amount"));
    // Seven rows: the heading, three type lines, a rule, the total line and a closing rule.
    ASSERT_EQ(grid().Rows(), 7);
    // A rule line has no text under the type name, 15 signs under each month and 30 under the
    // total.
    const QStringList rule = QStringList(QString()) + QStringList(12, QString(15, '=')) + QStringList(QString(30, '='));
    // Amounts are without tax, and returns count against sales: 1000 - 300 + 500 = 1200. Months
    // without vouchers stay blank on a type's line, where the total line shows 0.00.
    EXPECT_EQ(stwRow(1, 14), (QStringList{four, "1000.00", "-300.00", "", "", "", "", "", "", "", "", "", "500.00",
                                          "1200.00"}));
    // Two types of one name keep a line each.
    EXPECT_EQ(stwRow(2, 4), (QStringList{"VAT/1%", "", "", "100.00"}));
    EXPECT_EQ(stwRow(3, 4), (QStringList{"VAT/1%", "", "", "200.00"}));
    EXPECT_EQ(stwRow(4, 14), rule);
    // June adds both VAT/1% lines, 100 + 200 = 300, and the year comes to 1000 - 300 + 300 + 500 =
    // 1500.
    EXPECT_EQ(stwRow(5, 14), (QStringList{"Total Sale", "1000.00", "-300.00", "300.00", "0.00", "0.00", "0.00", "0.00",
                                          "0.00", "0.00", "0.00", "0.00", "500.00", "1500.00"}));
    EXPECT_EQ(stwRow(6, 14), rule);
    // F12 on the totals: the rules and the total line stay last.
    stwPress(1, 13, Qt::Key_F12);
    // The totals 1200, 100 and 200 are now in rising order, which moves the first type from row 1
    // to row 3. The drill-downs below use that new row.
    EXPECT_EQ(grid().TextMatrix(1, 0), QStringLiteral("VAT/1%"));
    EXPECT_EQ(grid().TextMatrix(3, 0), four);
    EXPECT_EQ(grid().TextMatrix(5, 0), QStringLiteral("Total Sale"));

    // Enter opens the month's register of the line's type; Alt+Enter its returns; the total
    // line every type's.
    modReportWindows::Register();
    // Column 1 is April, so column 12 is March and falls in 2008. The period runs from the first
    // to the last day of that month.
    QVariantMap seen = stwRegisterOpenedBy(3, 12);
    EXPECT_EQ(seen.value("FormType").toInt(), 4);
    EXPECT_EQ(seen.value("StartingDate").toDate(), day(1, 3, 2008));
    EXPECT_EQ(seen.value("EndingDate").toDate(), day(31, 3, 2008));
    EXPECT_EQ(seen.value("AccountName").toString(), QStringLiteral("-ALL-"));
    EXPECT_EQ(seen.value("TransType").toString(), four);
    // Column 9 is December. The cell is blank for this type, yet the returns register opens for
    // the whole month.
    seen = stwRegisterOpenedBy(3, 9, Qt::AltModifier);
    EXPECT_EQ(seen.value("FormType").toInt(), 6);
    EXPECT_EQ(seen.value("StartingDate").toDate(), day(1, 12));
    EXPECT_EQ(seen.value("EndingDate").toDate(), day(31, 12));
    seen = stwRegisterOpenedBy(5, 2);
    EXPECT_EQ(seen.value("TransType").toString(), QStringLiteral("-ALL-"));
    // Nothing on a rule or on the type's name.
    stwPress(4, 2, Qt::Key_Return);
    stwPress(3, 0, Qt::Key_Return);
    // No driver waits for a window here; the report itself still being the active modal widget
    // proves that neither key opened one.
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
}

TEST_F(SalesTaxWindow, TaxSummaryShowsNetColumnsTotalsAndBreakDowns)
{
    vatSales();
    stwOpen({{"FormType", "SALE_TAX_SUMM"}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    EXPECT_EQ(window->Label(0)->text(), QStringLiteral("Sales Tax Report"));
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("From 01-Jun-2007 To 30-Jun-2007"));
    EXPECT_EQ(stwRow(0, 7), (QStringList{"Sales Type", "Sales", "Tax", "Sales Return", "Tax", "Net Sales", "Net Tax"}));
    auto* bar = window->findChild<SmartStatusBar*>("SmartStatusBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Message(), QStringLiteral("F6=>Item Type Detail (Taxable/TaxPaid/TaxFree)   F7=>Invoice Tax Detail"));
    // Without return goods the return columns take no room.
    EXPECT_EQ(grid().ColWidth(3), 0);
    // Column 7 carries the sales type's code, hidden from the user.
    EXPECT_TRUE(grid().ColHidden(7));
    const int four = stwFind(stwName(kVatFourSale));
    ASSERT_GT(four, 0);
    // Net is sales less returns: 3000 - 1000 = 2000, and for the tax 120 - 40 = 80.
    EXPECT_EQ(stwRow(four, 8).mid(1), (QStringList{"3000.00", "120.00", "1000.00", "40.00", "2000.00", "80.00",
                                                   QString::number(kVatFourSale)}));
    // A type without returns: the net columns equal its sales.
    const int twelve = stwFind(stwName(kVatTwelveSale));
    EXPECT_EQ(stwRow(twelve, 7).mid(1), (QStringList{"1000.00", "125.00", "", "", "1000.00", "125.00"}));
    double sales = 0;
    for (int r = 1; r < grid().Rows(); ++r)
        sales += grid().TextMatrix(r, 1).toDouble();
    EXPECT_EQ(window->TotalLabel(1)->text(), modReportText::Amount(sales, true));
    EXPECT_EQ(window->TotalLabel(3)->text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(window->TotalLabel(5)->text(), modReportText::Amount(sales - 1000, true));

    // F7: the rates of the type's lines and their total under the row; Esc hides it, the next
    // Esc closes the window.
    stwPress(four, 1, Qt::Key_F7);
    // One grid serves both details: F7 fills it with rates, F6 further down with tax types, and
    // the same pointer is used for both.
    VSFlexGrid* detail = window->ItemTypeDetail();
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->TextMatrix(0, 0), QStringLiteral("Tax %"));
    EXPECT_EQ(detail->TextMatrix(detail->Rows() - 1, 0), QStringLiteral("Total"));
    // The key goes straight to the detail grid, as stwPress would move the focus to the main grid.
    QTest::keyClick(detail, Qt::Key_Escape);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(window->isVisible());
    // F6 on the multi-tax type: its item lines by tax type; Enter hides it.
    const int multi = stwFind(stwName(kVatMultiSale));
    // Gives the item lines of voucher 106 this sales type and the tax type that F6 is to list as
    // Taxable. The window is already open, so the detail has to be read when the key is pressed.
    db().execute("UPDATE Trans2 SET CM4 = ?, CM5 = 1 WHERE VchCode = 106 AND RecType = 2", {kVatMultiSale});
    stwPress(multi, 2, Qt::Key_F6);
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->TextMatrix(0, 0), QStringLiteral("Tax Type"));
    EXPECT_EQ(detail->TextMatrix(1, 0), QStringLiteral("Taxable"));
    EXPECT_EQ(detail->TextMatrix(1, 1), QStringLiteral("2,000.00"));
    QTest::keyClick(detail, Qt::Key_Return);
    EXPECT_FALSE(detail->isVisible());
    // Enter in the return columns opens the sales return register of the period and type.
    modReportWindows::Register();
    // Column 3 is Sales Return, so plain Enter gives register 6; the monthly summary needs Alt for
    // that.
    const QVariantMap seen = stwRegisterOpenedBy(four, 3);
    EXPECT_EQ(seen.value("FormType").toInt(), 6);
    EXPECT_EQ(seen.value("StartingDate").toDate(), day(1));
    EXPECT_EQ(seen.value("TransType").toString(), stwName(kVatFourSale));
    stwPress(-1, 0, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SalesTaxWindow, AnEmptyTaxSummaryRefusesToPrint)
{
    stwOpen({{"FormType", "PURC_TAX_SUMM"}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    // Just the heading row is left, and the totals read 0.00 rather than blank.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(window->TotalLabel(6)->text(), QStringLiteral("0.00"));
    // One answer for each of the two keys. The texts come back in the order shown, Alt+V first and
    // Alt+P second.
    MessageScript messages({0, 0});
    stwPress(-1, 0, Qt::Key_V, Qt::AltModifier);
    stwPress(-1, 0, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
}

TEST_F(SalesTaxWindow, FormListsHeadTheirScopeAndOpenTheBill)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6201, 12, 'C', 0)");
    // Both bills await form 6201, but only the first belongs to kParty, so the one-party list must
    // leave out B22.
    for (const auto& [code, party, amount] : {std::tuple{21, kParty, 1500.0}, std::tuple{22, kVatCash, 400.0}})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, CM3, FormRecAmt, "
                     "FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, 6201, ?, 0)",
                     {code, day(5), QStringLiteral("B%1").arg(code), code, party, amount});
    // Dates and codes are passed as text here and dates as QDate in the next opening; the window
    // has to take both.
    stwOpen({{"FormType", "FORM_REC_ONE_ONE"}, {"Code", QString::number(kParty)}, {"ItemName", "Ram Lal"},
             {"FormCode", "6201"}, {"FormName", "C"}, {"StartingDate", "01/06/2007"}, {"EndingDate", "30/06/2007"}});
    EXPECT_EQ(window->Label(0)->text(), QStringLiteral("Form Receivable"));
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("Party Name : Ram Lal"));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("Form Name : C"));
    // Party and form are the same on every line of this list and stand in the headings, so their
    // columns are hidden though still filled.
    EXPECT_TRUE(grid().ColHidden(0));
    EXPECT_TRUE(grid().ColHidden(5));
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(stwRow(1, 8), (QStringList{"Ram Lal", "B21", "Sale", "05-06-2007", "1,500.00", "C", "21", "9"}));

    stwOpen({{"FormType", "FORM_REC_ALL_ALL"}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("All Parties"));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("All Forms"));
    ASSERT_EQ(grid().Rows(), 3);
    // The cash bill is bold and italic, the other plain.
    EXPECT_TRUE(grid().Cell(flexcpFontBold, 2, 0).toBool());
    EXPECT_TRUE(grid().Cell(flexcpFontItalic, 2, 4).toBool());
    EXPECT_FALSE(grid().Cell(flexcpFontBold, 1, 0).toBool());
    // Enter opens the bill; the list is read again when it closes.
    frmTransInvAdd::Register();
    QVariant type, code;
    {
        MessageScript messages({0, 0, 0});
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("frmTransInvAdd"));
            type = w->property("FormType");
            code = w->property("InvoiceCode");
            // The status is changed while the bill is open. Once it closes, the list must drop
            // B21, which takes it from three rows to two and moves B22 up to row 1.
            db().execute("UPDATE Trans1 SET FormRecStatus = 99 WHERE VchCode = 21");
            w->close();
        }});
        stwPress(1, 1, Qt::Key_Return);
    }
    EXPECT_EQ(type.toInt(), 9);
    EXPECT_EQ(code.toInt(), 21);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral("B22"));
}

} // namespace

namespace {

// Widths saved under "TaxSumm" when returns were kept win over the layout's hidden return
// columns; F2 gives a form list a new period, F2 in a summary does nothing.
TEST_F(SalesTaxWindow, SavedWidthsWinAndF2ChangesAFormListsPeriod)
{
    // Saved before the window opens, one width for each of the eight columns. Column 3 then shows
    // 1350 where the layout alone gives 0.
    modGridSetting::SaveWidths(QStringLiteral("TaxSumm"), {1500, 1700, 1400, 1350, 1050, 1800, 1500, 0});
    stwOpen({{"FormType", "SALE_TAX_SUMM"}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    EXPECT_EQ(grid().ColWidth(3), 1350);
    stwPress(-1, 0, Qt::Key_F2);
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());

    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6201, 12, 'C', 0)");
    // One bill in June and one in July: the June list has only B31 until its period is extended.
    for (const auto& [code, date] : {std::pair{31, day(5)}, std::pair{32, day(5, 7)}})
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, CM3, FormRecAmt, "
                     "FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, 6201, 100, 0)",
                     {code, date, QStringLiteral("B%1").arg(code), code, kParty});
    stwOpen({{"FormType", "FORM_REC_ALL_ALL"}, {"StartingDate", day(1)}, {"EndingDate", day(30)}});
    ASSERT_EQ(grid().Rows(), 2);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            // Return keeps the starting date as it is and the second one, after the new ending
            // date, confirms the window. A failed ASSERT above leaves just this callback, not the
            // test.
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            dates->txtSmartText(1)->clear();
            QTest::keyClicks(dates->txtSmartText(1), "31-07-2007");
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        stwPress(1, 1, Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), day(31, 7));
    // The heading and both bills, as the list is read again for 1 June to 31 July.
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().TextMatrix(2, 1), QStringLiteral("B32"));
}

} // namespace
