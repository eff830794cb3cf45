#include "MainWindowFixture.h"
#include "NewCompanyCodes.h"
#include "StoredVouchers.h"
#include "support/WindowKeys.h"

#include "clsConfigFeature.h"
#include "clsMasterAccount.h"
#include "clsMasterItem.h"
#include "clsMasterItemCategory.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransVoucherMaster.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayVATReport.h"
#include "frmDisplayVoucher.h"
#include "frmListWindow.h"
#include "frmMasterList.h"
#include "frmTransVoucherAdd.h"
#include "modFeatureMenus.h"
#include "modRights.h"
#include "modVoucherPosting.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <functional>

namespace {

using Action = modWindowRights::Action;

// A right withdrawn as the menus withdraw it, then a road of the user's to what it guards: the
// road is refused once, with the refusal's text, the window it leads to never comes up and the
// voucher stays as stored. With the right given, the same road still leads there.
class RoadRightsTest : public OpenCompanyTest
{
protected:
    int stored(qint32 code) { return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = ?", {code}).toInt(); }

    // Display > Sales Tax Reports > VAT Forms Rajasthan > Form 7: the purchase register of the
    // year, and Enter on its first row.
    void vatRegisterEnter(std::initializer_list<ModalDriver::Step> afterEnter = {})
    {
        const QString from = company->FinYearFrom().toString("dd/MM/yyyy");
        const QString to = company->FinYearTo().toString("dd/MM/yyyy");
        std::vector<ModalDriver::Step> more(afterEnter);
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_0", from);
                                type(w, "txtSmartText_1", to);
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* report = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(report, nullptr);
                                report->Grid()->setRow(1);
                                report->Grid()->setFocus();
                                if (more.empty()) {
                                    QTest::keyClick(report->Grid(), Qt::Key_Return);
                                } else {
                                    ModalDriver entry({[&](QWidget* opened) { more.front()(opened); }});
                                    QTest::keyClick(report->Grid(), Qt::Key_Return);
                                }
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptRJVATForm"), 1);
    }
    // A report of the menu bar through its options screen: options fills it in before F12,
    // inReport presses keys in the report before it is closed.
    void throughOptions(const char* array, int index, const std::function<void(QWidget*)>& options,
                        const std::function<void(QWidget*)>& inReport)
    {
        ModalDriver driver({[&](QWidget* w) {
                                if (options)
                                    options(w);
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                inReport(w);
                                w->close();
                            }});
        main->MenuClick(QString::fromLatin1(array), index);
    }
    // Presses a key on the first row of a list window's grid that holds `text` in `column`.
    static void pressOnRow(QWidget* w, int column, const QString& text, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        auto* list = dynamic_cast<frmListWindow*>(w);
        ASSERT_NE(list, nullptr) << w->objectName().toStdString();
        VSFlexGrid* grid = list->Grid();
        int row = grid->FixedRows();
        while (row < grid->Rows() && grid->TextMatrix(row, column).trimmed() != text)
            ++row;
        ASSERT_LT(row, grid->Rows()) << "no row holds " << text.toStdString();
        grid->Select(row, 0);
        grid->setFocus();
        QTest::keyClick(grid, k, modifiers);
    }
    // A new voucher of a kind through its Add item of the Transaction menu, and a key in it.
    void newVoucherKey(const char* array, Qt::Key k, Qt::KeyboardModifiers modifiers)
    {
        ModalDriver driver({[&](QWidget* w) {
            QWidget* target = w->focusWidget() ? w->focusWidget() : w;
            QTest::keyClick(target, k, modifiers);
            w->close();
        }});
        main->MenuClick(QString::fromLatin1(array), 1);
    }
    // A window opened by name as a key of another window opens it.
    void open(const char* window, QVariantMap properties) { clsWindowOpener::Open(QString::fromLatin1(window), properties, main.get()); }
    // The list of masters of a kind, and the keys pressed in it on its first row.
    void masterList(int kind, const std::function<void(frmMasterList&)>& keys)
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* list = qobject_cast<frmMasterList*>(w);
            ASSERT_NE(list, nullptr);
            list->Grid()->setRow(1);
            list->Grid()->setFocus();
            keys(*list);
            QTest::keyClick(list->Grid(), Qt::Key_Escape);
        }});
        open("frmMasterList", {{QStringLiteral("FormType"), kind}});
    }
    // The voucher list of payments of the working day, and the keys pressed in it.
    void paymentList(const std::function<void(frmDisplayVoucher&)>& keys, const QString& options = QString())
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* list = qobject_cast<frmDisplayVoucher*>(w);
            ASSERT_NE(list, nullptr);
            list->Grid()->setRow(1);
            list->Grid()->setFocus();
            keys(*list);
            QTest::keyClick(list->Grid(), Qt::Key_Escape);
        }});
        open("frmDisplayVoucher", {{QStringLiteral("FormType"), 19},
                                   {QStringLiteral("Options"), options},
                                   {QStringLiteral("StartingDate"), workingDay()},
                                   {QStringLiteral("EndingDate"), workingDay()}});
    }
};

struct Road
{
    const char* name;
    // The items withdrawn (array, index).
    std::vector<std::pair<QString, int>> withdrawn;
    // The road, driven by keys; the windows it must never bring up.
    std::function<void()> go;
    QStringList neverShown;
    // What the user is told, in order.
    QStringList told;
};

TEST_F(RoadRightsTest, EveryRoadRefusesWhatTheMenusWithdraw)
{
    StoredVouchers::VatPurchase(db(), company->FinYearFrom().addMonths(1).addDays(9));
    StoredVouchers::CashPayment(db(), workingDay(), 2);
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, RefDate, VchNo, AutoVchNo, MasterCode1, D102) "
                 "VALUES (3, 9, ?, ?, 'S-1', 1, ?, 500)",
                 {workingDay(), workingDay(), StoredVouchers::Cash});
    // An item for the item list's row commands.
    const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
    const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9871, 6, 'Bolt', ?, ?, 0)",
                 {group, unit});
    StoredVouchers::BankReceipt(db(), company->FinYearFrom().addDays(9), 5);
    // The latest voucher's day, as a save notes it: the day the reports open at.
    company->NoteVoucherDate(workingDay());
    company->NoteVoucherDate(company->FinYearFrom().addDays(9));
    // The sale waits for a form C from its party, the purchase for one to be issued to its own.
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6201, 12, 'C', 0)");
    db().execute("UPDATE Trans1 SET CM3 = 6201, FormRecAmt = 500, FormRecStatus = 0 WHERE VchCode = 3");
    db().execute("UPDATE Trans1 SET CM2 = 6201, FormIssAmt = 1040, FormIssStatus = 0 WHERE VchCode = 1");
    // A purchase of ten bolts, for the item registers.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102) "
                 "VALUES (6, 2, ?, 'X6', 6, 9201, 1000)",
                 {workingDay()});
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, Value3) "
                 "VALUES (2, 6, 2, ?, 'X6', 1, 9871, 10, 1000)",
                 {workingDay()});
    const auto wholeYear = [this](QWidget* w) {
        type(w, "txtSmartText_0", company->FinYearFrom().toString("dd/MM/yyyy"));
        type(w, "txtSmartText_1", company->FinYearTo().toString("dd/MM/yyyy"));
    };
    const QString quit = QStringLiteral("Do You Want Quit Now ???");
    const QString window = modWindowRights::WindowRefusedText();
    const Road roads[] = {
        // A stored purchase from the VAT register's drill-down, without Purchase > Modify.
        {"VAT register Enter", {{"mnuTransPurch", 2}}, [this] { vatRegisterEnter(); },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(2, Action::Modify)}},
        // A stored purchase opened by name, as every report's drill-down and the query results
        // open it, without Purchase > Modify.
        {"stored purchase by name", {{"mnuTransPurch", 2}},
         [this] {
             open("frmTransInvAdd", {{QStringLiteral("FormType"), 2},
                                       {QStringLiteral("InvoiceCode"), 1},
                                       {QStringLiteral("SubForm"), true}});
         },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(2, Action::Modify)}},
        // A new purchase by name (Alt+C of the lists and books, a type switch), without Add.
        {"new purchase by name", {{"mnuTransPurch", 1}},
         [this] { open("frmTransInvAdd", {{QStringLiteral("FormType"), 2}}); },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(2, Action::Add)}},
        // The voucher window without a type opens on a payment in a new company, or on another
        // kind the user may enter: refused only with every kind's Add withdrawn.
        {"voucher window of no type", TransactionAddItems("frmTransVoucherAdd"),
         [this] { open("frmTransVoucherAdd", {{QStringLiteral("SubForm"), true}}); },
         {"frmTransVoucherAdd"}, {modWindowRights::VoucherRefusedText(19, Action::Add)}},
        // Alt+2 in the payment list makes a new payment from a stored one, without Add.
        {"voucher list Alt+2", {{"mnuTransPayment", 1}},
         [this] {
             paymentList([](frmDisplayVoucher& list) { QTest::keyClick(list.Grid(), Qt::Key_2, Qt::AltModifier); });
         },
         {"frmTransVoucherAdd"}, {modWindowRights::VoucherRefusedText(19, Action::Add)}},
        // The payment list, as Alt+F5 of the voucher window and the MIS statistics open it,
        // without Payment > List.
        {"voucher list by name", {{"mnuTransPayment", 3}},
         [this] {
             open("frmDisplayVoucher", {{QStringLiteral("FormType"), 19},
                                        {QStringLiteral("StartingDate"), workingDay()},
                                        {QStringLiteral("EndingDate"), workingDay()}});
         },
         {"frmDisplayVoucher"}, {modWindowRights::VoucherRefusedText(19, Action::List)}},
        // Alt+P of the payment list, without Payment > Print.
        {"voucher list Alt+P", {{"mnuTransPayment", 21}},
         [this] {
             paymentList([](frmDisplayVoucher& list) { QTest::keyClick(list.Grid(), Qt::Key_P, Qt::AltModifier); });
         },
         {"frmPrintOptions", "frmPrintPreview"}, {modWindowRights::VoucherRefusedText(19, Action::Print)}},
        // Serial Number Entry of House-Keeping, Enter on a sale, without Sales > Modify.
        {"serial number entry", {{"mnuTransSales", 2}},
         [this] {
             ModalDriver driver({[](QWidget* w) {
                 auto* list = qobject_cast<frmDisplayVoucher*>(w);
                 ASSERT_NE(list, nullptr);
                 list->Grid()->setRow(1);
                 QTest::keyClick(list->Grid(), Qt::Key_Return);
                 QTest::keyClick(list->Grid(), Qt::Key_Escape);
             }});
             open("frmDisplayVoucher", {{QStringLiteral("FormType"), 9},
                                          {QStringLiteral("Options"), QStringLiteral("SERIAL_NUMBER")},
                                          {QStringLiteral("StartingDate"), workingDay()},
                                          {QStringLiteral("EndingDate"), workingDay()}});
         },
         {"frmTransSerialNumber"}, {modWindowRights::VoucherRefusedText(9, Action::Modify)}},
        // Alt+L on a line of a stored payment: the ledger, without Display > Account Books > Ledger.
        {"voucher window Alt+L", {{"mnuDisplayAccBook", 21}},
         [this] {
             ModalDriver driver({[](QWidget* w) {
                 auto* voucher = qobject_cast<frmTransVoucherAdd*>(w);
                 ASSERT_NE(voucher, nullptr);
                 VSFlexGrid* grid = voucher->VoucherGrid();
                 grid->Select(1, 1);
                 grid->setFocus();
                 QTest::keyClick(grid, Qt::Key_L, Qt::AltModifier);
                 w->close();
             }});
             open("frmTransVoucherAdd", {{QStringLiteral("FormType"), 19},
                                           {QStringLiteral("InvoiceCode"), 2},
                                           {QStringLiteral("SubForm"), true}});
         },
         {"frmDisplayAccountBooks"}, {window, quit}},
        // F5 of the account window: the account list, without Account > List.
        {"master window F5", {{"mnuAdminMasterAccount", 3}},
         [this] {
             ModalDriver driver({[](QWidget* w) {
                 pressKey(w, Qt::Key_F5);
                 pressEscTwice(w);
             }});
             main->MenuItem(QStringLiteral("mnuAdminMasterAccount"), 1)->trigger();
         },
         {"frmMasterList"}, {modWindowRights::MasterRefusedText(Action::List)}},
        // An account window opened by name (a report's opening balance, F3 of a field), without
        // Account > Add.
        {"account window by name", {{"mnuAdminMasterAccount", 1}},
         [this] { open("frmMasterAccountAdd", {{QStringLiteral("SubForm"), true}}); },
         {"frmMasterAccountAdd"}, {modWindowRights::MasterRefusedText(Action::Add)}},
        // The item list of the Masters menu's Modify entry, without Item > Modify.
        {"item picker by name", {{"mnuAdminMasterItem", 2}},
         [this] { open("frmMasterModify", {{QStringLiteral("FormType"), 6}}); },
         {"frmMasterModify"}, {modWindowRights::MasterRefusedText(Action::Modify)}},
        // Item > Error Finding > No Sole Number, reached while withdrawn.
        {"item error finding", {{"mnuAdminMasterItemError", 3}},
         [this] { main->MenuClick(QStringLiteral("mnuAdminMasterItemError"), 3); },
         {"frmHouseDisplay"}, {window}},
        // F9, F11, F8 and F12 of the main window: the settings, without their items.
        {"F9", {{"mnuAdminConf", 1}}, [this] { QTest::keyClick(main.get(), Qt::Key_F9); },
         {"frmConfigFeature"}, {window}},
        {"F11", {{"mnuAdminConf", 5}}, [this] { QTest::keyClick(main.get(), Qt::Key_F11); },
         {"frmConfigFeatureAccount"}, {window}},
        {"F8", {{"mnuAdminConf", 30}}, [this] { QTest::keyClick(main.get(), Qt::Key_F8); },
         {"frmConfigFeatureVoucherEntry"}, {window}},
        {"F12", {{"mnuAdminConf", 10}}, [this] { QTest::keyClick(main.get(), Qt::Key_F12); },
         {"frmConfigFeatureInventory"}, {window}},
        // The report options of the day book, as the keyboard menus open it, without Day Book.
        {"day book options", {{"mnuDisplayAccBook", 11}},
         [this] {
             open("frmDisplayInDate", {{QStringLiteral("DisplayForm"), QStringLiteral("DayBook")}});
         },
         {"frmDisplayInDate"}, {window}},
        // The trial balance by name (the Gateway's reports), without either closing trial.
        {"trial balance by name", {{"mnuDisplaySub", 5}},
         [this] {
             open("frmDisplayTrialBalance", {{QStringLiteral("FormType"), 1},
                                               {QStringLiteral("StartingDate"), company->FinYearFrom()},
                                               {QStringLiteral("EndingDate"), company->FinYearTo()}});
         },
         {"frmDisplayTrialBalance"}, {window}},
        // F4 of the item list to the units, without Unit > List: the list stays the items'.
        {"master list F4", {{"mnuAdminMasterUnit", 3}},
         [this] {
             int kind = 0;
             masterList(6, [&kind](frmMasterList& list) {
                 ModalDriver pick({[](QWidget*) {
                     WindowKeys::TypeAtFocus(QStringLiteral("Unit Master"));
                     WindowKeys::PressAtFocus(Qt::Key_Return);
                 }});
                 QTest::keyClick(list.Grid(), Qt::Key_F4);
                 kind = list.FormType();
             });
             EXPECT_EQ(kind, 6);
         },
         {}, {modWindowRights::MasterRefusedText(Action::List)}},
        // Alt+U and F6 of the item list change items, without Item > Modify.
        {"item list Alt+U", {{"mnuAdminMasterItem", 2}},
         [this] {
             masterList(6, [](frmMasterList& list) { QTest::keyClick(list.Grid(), Qt::Key_U, Qt::AltModifier); });
         },
         {}, {modWindowRights::MasterRefusedText(Action::Modify)}},
        {"item list F6", {{"mnuAdminMasterItem", 2}},
         [this] { masterList(6, [](frmMasterList& list) { QTest::keyClick(list.Grid(), Qt::Key_F6); }); },
         {"frmMasterItemOpStock"}, {modWindowRights::MasterRefusedText(Action::Modify)}},
        // An account's monthly summary, as the receivables and the master picker open it,
        // without either Monthly Summary item.
        {"account summary by name", {{"mnuDisplayAccSumary", 31}, {"mnuDisplayAccGrpSumary", 31}},
         [this] {
             open("frmDisplayAccountSummary", {{QStringLiteral("FormType"), 3},
                                               {QStringLiteral("AccountCode"), StoredVouchers::Cash},
                                               {QStringLiteral("AccountName"), QStringLiteral("Cash")}});
         },
         {"frmDisplayAccountSummary"}, {window}},
        // The excise adjustment, as the excise registers open it, without its Display item.
        {"excise adjustment by name", {{"mnuDisplayExiseSub", 8}},
         [this] { open("frmTransAdjustExise", {{QStringLiteral("AdjustDate"), workingDay().toString("dd-MM-yyyy")}}); },
         {"frmTransAdjustExise"}, {window}},
        // A stored form received, as the sales-tax form lists and the query results open it,
        // without Forms Received > Modify.
        {"stored form by name", {{"mnuTransFormsRect", 2}},
         [this] {
             open("frmTransFormsAdd", {{QStringLiteral("FormType"), 21},
                                       {QStringLiteral("InvoiceCode"), 4},
                                       {QStringLiteral("SubForm"), true}});
         },
         {"frmTransFormsAdd"}, {modWindowRights::VoucherRefusedText(21, Action::Modify)}},
        // Ctrl+Q of the sales payment-due list clears a stored sale's due date, without Sales >
        // Modify; the list itself is offered by the invoice options.
        {"payment-due list Ctrl+Q", {{"mnuTransSales", 2}},
         [this] {
             db().execute("UPDATE Config SET B6 = -1 WHERE RecType = 8 AND Type = 0");
             modGloble::ApplySavedSettings(QStringLiteral("objConfigFeatureInvoice"));
             ASSERT_TRUE(main->MenuVisible(QStringLiteral("mnuDisplayOutstanding"), 45));
             ModalDriver driver({[](QWidget* w) {
                 auto* list = qobject_cast<frmDisplayVoucher*>(w);
                 ASSERT_NE(list, nullptr);
                 ASSERT_EQ(list->Grid()->TextMatrix(1, 1), "S-1");
                 list->Grid()->setRow(1);
                 QTest::keyClick(list->Grid(), Qt::Key_Q, Qt::ControlModifier);
                 QTest::keyClick(list->Grid(), Qt::Key_Escape);
             }});
             open("frmDisplayVoucher", {{QStringLiteral("FormType"), 9},
                                        {QStringLiteral("Options"), QStringLiteral("PAYMENT_DUE")},
                                        {QStringLiteral("StartingDate"), workingDay()},
                                        {QStringLiteral("EndingDate"), workingDay()}});
             EXPECT_FALSE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = 3").isNull());
         },
         {}, {modWindowRights::VoucherRefusedText(9, Action::Modify)}},
        // Alt+2 in a stored payment makes it the pattern of a new one, without Payment > Add.
        {"voucher window Alt+2", {{"mnuTransPayment", 1}},
         [this] {
             QString title;
             ModalDriver driver({[&title](QWidget* w) {
                 QWidget* target = w->focusWidget() ? w->focusWidget() : w;
                 QTest::keyClick(target, Qt::Key_2, Qt::AltModifier);
                 title = w->windowTitle();
                 w->close();
             }});
             open("frmTransVoucherAdd", {{QStringLiteral("FormType"), 19},
                                         {QStringLiteral("InvoiceCode"), 2},
                                         {QStringLiteral("SubForm"), true}});
             EXPECT_FALSE(title.contains(QLatin1String("Duplicate"))) << title.toStdString();
         },
         {}, {modWindowRights::VoucherRefusedText(19, Action::Add), quit}},
        // F4 of the payment list to the receipts, without Receipt > List: the list stays the
        // payments'.
        {"voucher list F4", {{"mnuTransReceipt", 3}},
         [this] {
             int kind = 0;
             paymentList([&kind](frmDisplayVoucher& list) {
                 ModalDriver pick({[](QWidget*) {
                     WindowKeys::TypeAtFocus(QStringLiteral("Receipt"));
                     WindowKeys::PressAtFocus(Qt::Key_Return);
                 }});
                 QTest::keyClick(list.Grid(), Qt::Key_F4);
                 kind = list.FormType();
             });
             EXPECT_EQ(kind, 19);
         },
         {}, {modWindowRights::VoucherRefusedText(14, Action::List)}},
        // Alt+F5 of a new payment and of a new sale: their voucher lists, without the kinds'
        // List items.
        {"voucher window Alt+F5", {{"mnuTransPayment", 3}},
         [this] { newVoucherKey("mnuTransPayment", Qt::Key_F5, Qt::AltModifier); },
         {"frmDisplayVoucher"}, {modWindowRights::VoucherRefusedText(19, Action::List), quit}},
        {"invoice window Alt+F5", {{"mnuTransSales", 3}},
         [this] { newVoucherKey("mnuTransSales", Qt::Key_F5, Qt::AltModifier); },
         {"frmDisplayVoucher"}, {modWindowRights::VoucherRefusedText(9, Action::List), quit}},
        // Alt+D on the payment's row of the day book and of the cash ledger, each opened from
        // its Display item, without Payment > Modify: nothing is deleted.
        {"day book Alt+D", {{"mnuTransPayment", 2}},
         [this] {
             // The payment's day, before the company's latest voucher the book opens at.
             const auto day = [this](QWidget* w) {
                 type(w, "txtSmartText_0", workingDay().toString("dd/MM/yyyy"));
                 type(w, "txtSmartText_1", workingDay().toString("dd/MM/yyyy"));
             };
             throughOptions("mnuDisplayAccBook", 11, day, [](QWidget* w) {
                 pressOnRow(w, frmDisplayAccountBooks::VchTypeColumn(1), QStringLiteral("19"), Qt::Key_D, Qt::AltModifier);
             });
         },
         {}, {modWindowRights::VoucherRefusedText(19, Action::Modify)}},
        {"ledger Alt+D", {{"mnuTransPayment", 2}},
         [this] {
             throughOptions(
                 "mnuDisplayAccBook", 21, [](QWidget* w) { chooseIn(w, 3, QStringLiteral("Cash")); },
                 [](QWidget* w) {
                     pressOnRow(w, frmDisplayAccountBooks::VchTypeColumn(2), QStringLiteral("19"), Qt::Key_D,
                                Qt::AltModifier);
                 });
         },
         {}, {modWindowRights::VoucherRefusedText(19, Action::Modify)}},
        // Display > MIS Reports > Vouchers Statistics: Enter on the payments, then on their
        // month: the payment list, without Payment > List.
        {"MIS voucher statistics", {{"mnuTransPayment", 3}},
         [this] {
             ModalDriver driver({[](QWidget* w) {
                 ASSERT_EQ(w->objectName(), QStringLiteral("frmDisplayMISReport"));
                 ModalDriver months({[](QWidget* month) {
                     ASSERT_EQ(month->property("FormType").toInt(), 8);
                     auto* list = dynamic_cast<frmListWindow*>(month);
                     ASSERT_NE(list, nullptr);
                     list->Grid()->Select(list->Grid()->FixedRows(), 0);
                     list->Grid()->setFocus();
                     QTest::keyClick(list->Grid(), Qt::Key_Return);
                     month->close();
                 }});
                 pressOnRow(w, 0, QStringLiteral("Payment"), Qt::Key_Return);
                 w->close();
             }});
             main->MenuClick(QStringLiteral("mnuDisplayMIS"), 7);
         },
         {"frmDisplayVoucher"}, {modWindowRights::VoucherRefusedText(19, Action::List)}},
        // F4 of the sales invoices' document formats to the purchase invoices', without that
        // List item of the formats menu: the list stays the sales invoices'.
        {"document formats F4", {{"mnuAdminConfDocPurchInv", 3}},
         [this] {
             int shown = 0;
             ModalDriver driver({[&shown](QWidget* w) {
                 auto* list = qobject_cast<frmMasterList*>(w);
                 ASSERT_NE(list, nullptr);
                 list->Grid()->setFocus();
                 ModalDriver pick({[](QWidget*) {
                     WindowKeys::TypeAtFocus(QStringLiteral("Purchase Invoice"));
                     WindowKeys::PressAtFocus(Qt::Key_Return);
                 }});
                 QTest::keyClick(list->Grid(), Qt::Key_F4);
                 shown = list->ParentGrpCode();
                 QTest::keyClick(list->Grid(), Qt::Key_Escape);
             }});
             main->MenuClick(QStringLiteral("mnuAdminConfDocSale"), 3);
             EXPECT_EQ(shown, 9);
         },
         {}, {window}},
        // The bank's statement from Display > Bank Reconciliation: Enter on its ledger row
        // without the Ledger item, and Enter on the receipt's row of all the bank's entries
        // without Receipt > Modify.
        {"bank statement ledger row", {{"mnuDisplayAccBook", 21}},
         [this] {
             throughOptions(
                 "mnuDisplayBankRec", 3, [](QWidget* w) { chooseIn(w, 3, QStringLiteral("State Bank")); },
                 [](QWidget* w) { pressOnRow(w, 2, QStringLiteral("LEDGER"), Qt::Key_Return); });
         },
         {"frmDisplayAccountBooks"}, {window}},
        {"bank entries receipt row", {{"mnuTransReceipt", 2}},
         [this] {
             throughOptions(
                 "mnuDisplayBankRec", 1, [](QWidget* w) { chooseIn(w, 3, QStringLiteral("State Bank")); },
                 [](QWidget* w) {
                     pressOnRow(w, frmDisplayBankStatment::ColVchType, QStringLiteral("14"), Qt::Key_Return);
                 });
         },
         {"frmTransVoucherAdd"}, {modWindowRights::VoucherRefusedText(14, Action::Modify)}},
        // Display > Sales Tax Reports > Forms Receivable and Forms Issuable, All Party - All
        // Forms: Enter on the sale waiting for its form without Sales > Modify, on the purchase
        // without Purchase > Modify.
        {"forms receivable Enter", {{"mnuTransSales", 2}},
         [this, wholeYear] {
             throughOptions("mnuDisplaySTRptFormRec", 4, wholeYear,
                            [](QWidget* w) { pressOnRow(w, 1, QStringLiteral("S-1"), Qt::Key_Return); });
         },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(9, Action::Modify)}},
        {"forms issuable Enter", {{"mnuTransPurch", 2}},
         [this, wholeYear] {
             throughOptions("mnuDisplaySTRptFormIss", 4, wholeYear,
                            [](QWidget* w) { pressOnRow(w, 1, QStringLiteral("J-1"), Qt::Key_Return); });
         },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(2, Action::Modify)}},
        // Display > Excise Reports > RG 23A-I Register of the bolts, Enter on their purchase,
        // without Purchase > Modify.
        {"excise register Enter", {{"mnuTransPurch", 2}},
         [this, wholeYear] {
             company->ConfigGenral()->setEnableExcise(true);
             modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
             throughOptions(
                 "mnuDisplayExiseSub", 3,
                 [wholeYear](QWidget* w) {
                     wholeYear(w);
                     chooseIn(w, 3, QStringLiteral("Bolt"));
                 },
                 [](QWidget* w) { pressOnRow(w, 2, QStringLiteral("X6"), Qt::Key_Return); });
             company->ConfigGenral()->setEnableExcise(false);
             modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
             EXPECT_EQ(stored(6), 1);
         },
         {"frmTransInvAdd"}, {modWindowRights::VoucherRefusedText(2, Action::Modify)}},
        // Payment > List, Alt+D and Ctrl+D on the payment's row, without Payment > Modify:
        // nothing is deleted.
        {"payment list Alt+D, Ctrl+D", {{"mnuTransPayment", 2}},
         [this] {
             const auto days = [this](QWidget* w) {
                 type(w, "txtSmartText_1", company->FinYearFrom().toString("dd/MM/yyyy"));
                 type(w, "txtSmartText_2", company->FinYearTo().toString("dd/MM/yyyy"));
             };
             throughOptions("mnuTransPayment", 3, days, [](QWidget* w) {
                 pressOnRow(w, 1, QStringLiteral("7"), Qt::Key_D, Qt::AltModifier);
                 pressOnRow(w, 1, QStringLiteral("7"), Qt::Key_D, Qt::ControlModifier);
             });
         },
         {}, {modWindowRights::VoucherRefusedText(19, Action::Modify), modWindowRights::VoucherRefusedText(19, Action::Modify)}},
        // House-Keeping's voucher reordering, reached while withdrawn.
        {"voucher reordering", {{"mnuHouseKeepingSub", 33}},
         [this] { main->MenuClick(QStringLiteral("mnuHouseKeepingSub"), 33); },
         {"frmHouseVoucherReOrder"}, {window}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        for (const auto& [array, index] : road.withdrawn)
            main->setMenuVisible(array, index, false);
        {
            MessageScript messages(std::vector<int>(road.told.size(), 0));
            NeverShown guard(road.neverShown);
            road.go();
            EXPECT_EQ(shown(messages), road.told);
            EXPECT_TRUE(guard.seen().isEmpty()) << guard.seen().join(',').toStdString();
        }
        for (const auto& [array, index] : road.withdrawn)
            main->setMenuVisible(array, index, true);
        EXPECT_EQ(stored(1), 1);
        EXPECT_EQ(stored(2), 1);
        EXPECT_EQ(stored(3), 1);
    }
}

// With the rights given the roads still lead where they did: the VAT register's Enter opens
// the purchase for change, the serial numbers of the sale open, F9 opens the general features.
TEST_F(RoadRightsTest, WithTheRightGivenTheRoadsStillOpenTheirWindows)
{
    StoredVouchers::VatPurchase(db(), company->FinYearFrom().addMonths(1).addDays(9));
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102) "
                 "VALUES (3, 9, ?, 'S-1', 1, ?, 500)",
                 {workingDay(), StoredVouchers::Cash});
    MessageScript messages({0});
    QStringList opened;
    vatRegisterEnter({[&opened](QWidget* w) {
        opened << w->objectName() + ':' + w->property("InvoiceCode").toString();
        w->close();
    }});
    {
        ModalDriver driver({[&opened](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                list->Grid()->setRow(1);
                                QTest::keyClick(list->Grid(), Qt::Key_Return);
                                QTest::keyClick(list->Grid(), Qt::Key_Escape);
                            },
                            [&opened](QWidget* w) {
                                opened << w->objectName() + ':' + w->property("VchCode").toString();
                                w->close();
                            }});
        open("frmDisplayVoucher", {{QStringLiteral("FormType"), 9},
                                   {QStringLiteral("Options"), QStringLiteral("SERIAL_NUMBER")},
                                   {QStringLiteral("StartingDate"), workingDay()},
                                   {QStringLiteral("EndingDate"), workingDay()}});
    }
    {
        ModalDriver driver({[&opened](QWidget* w) {
            opened << w->objectName();
            w->close();
        }});
        QTest::keyClick(main.get(), Qt::Key_F9);
    }
    EXPECT_EQ(opened, (QStringList{"frmTransInvAdd:1", "frmTransSerialNumber:3", "frmConfigFeature"}));
    // Only the purchase window's quit question: nothing refused.
    EXPECT_EQ(shown(messages), QStringList{"Do You Want Quit Now ???"});
}

// Below the windows the voucher records ask the same: a payment is not saved as new without
// Payment > Add, a stored payment or purchase is not deleted without its kind's Modify item.
TEST_F(RoadRightsTest, TheVoucherRecordsRefuseWhatTheMenusWithdraw)
{
    StoredVouchers::VatPurchase(db(), company->FinYearFrom().addMonths(1).addDays(9));
    StoredVouchers::CashPayment(db(), workingDay(), 2);
    const int vouchers = db().scalar("SELECT Count(*) FROM Trans1").toInt();
    {
        withdraw("mnuTransPayment", 1);
        MessageScript messages({0});
        clsTransVoucherMaster payment;
        payment.setOperationMode(1);
        payment.setVchType(19);
        payment.setVchDate(workingDay());
        payment.setVchNumber(QStringLiteral("8"));
        EXPECT_FALSE(payment.Save());
        EXPECT_EQ(shown(messages), QStringList{modWindowRights::VoucherRefusedText(19, Action::Add)});
    }
    {
        withdraw("mnuTransPayment", 2);
        MessageScript messages({0});
        clsTransVoucherMaster payment;
        payment.setCode(2);
        payment.setVchType(19);
        EXPECT_FALSE(payment.Delete());
        EXPECT_EQ(shown(messages), QStringList{modWindowRights::VoucherRefusedText(19, Action::Modify)});
    }
    {
        withdraw("mnuTransPurch", 2);
        MessageScript messages({0, 0});
        clsTransInvoiceMaster purchase;
        purchase.setCode(1);
        purchase.setVchType(2);
        EXPECT_FALSE(purchase.Delete());
        QDate date;
        EXPECT_FALSE(modVoucherPosting::DeleteWholeVoucher(1, date, [] { return true; }));
        const QString refused = modWindowRights::VoucherRefusedText(2, Action::Modify);
        EXPECT_EQ(shown(messages), (QStringList{refused, refused}));
    }
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1").toInt(), vouchers);
    EXPECT_EQ(stored(1), 1);
    EXPECT_EQ(stored(2), 1);
}

// Below the windows the master records ask the same: an account or an item is neither added,
// changed nor deleted through its record without its kind's Add or Modify item, and nothing is
// written; with the item given the record saves and deletes, and a bulk job's own right
// (ActingFor) answers for the kind while the job runs, and only then.
TEST_F(RoadRightsTest, TheMasterRecordsRefuseWhatTheMenusWithdraw)
{
    const long cashGroup = db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {StoredVouchers::Cash}).toLongLong();
    const long unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code").toLongLong();
    const long itemGroup = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code").toLongLong();
    const auto count = [this](const char* name) {
        return db().scalar("SELECT Count(*) FROM Master WHERE Name = ?", {QString::fromLatin1(name)}).toInt();
    };
    const auto newAccount = [cashGroup](clsMasterAccount& account, const char* name) {
        account.setOperationMode(1);
        account.setName1(QString::fromLatin1(name));
        account.setPrintName(QString::fromLatin1(name));
        account.setParentGrpCode(cashGroup);
    };
    const auto newItem = [unit, itemGroup](clsMasterItem& item, const char* name) {
        item.setOperationMode(1);
        item.setName1(QString::fromLatin1(name));
        item.setPrintName(QString::fromLatin1(name));
        item.setParentGrpCode(itemGroup);
        item.setUnitCode(unit);
    };
    const QString notCreated = modWindowRights::MasterRefusedText(Action::Add);
    // Added: refused without Add, saved with it.
    long accountCode = 0;
    long itemCode = 0;
    {
        withdraw("mnuAdminMasterAccount", 1);
        withdraw("mnuAdminMasterItem", 1);
        MessageScript messages({0, 0});
        clsMasterAccount account;
        newAccount(account, "Petty Cash");
        EXPECT_FALSE(account.Save());
        clsMasterItem item;
        newItem(item, "Washer");
        EXPECT_FALSE(item.Save());
        EXPECT_EQ(shown(messages), (QStringList{notCreated, notCreated}));
        EXPECT_EQ(count("Petty Cash"), 0);
        EXPECT_EQ(count("Washer"), 0);
        main->setMenuVisible(QStringLiteral("mnuAdminMasterAccount"), 1, true);
        main->setMenuVisible(QStringLiteral("mnuAdminMasterItem"), 1, true);
        MessageScript given;
        EXPECT_TRUE(account.Save());
        EXPECT_TRUE(item.Save());
        EXPECT_TRUE(shown(given).isEmpty()) << shown(given).join('|').toStdString();
        accountCode = account.Code();
        itemCode = item.Code();
    }
    ASSERT_EQ(count("Petty Cash"), 1);
    ASSERT_EQ(count("Washer"), 1);
    // Changed and deleted: refused without Modify, the rows as they were.
    withdraw("mnuAdminMasterAccount", 2);
    withdraw("mnuAdminMasterItem", 2);
    {
        MessageScript messages({0, 0, 0, 0});
        clsMasterAccount account;
        account.setCode(accountCode);
        ASSERT_TRUE(account.Load1());
        account.setOperationMode(2);
        account.setName1(QStringLiteral("Petty Cash Box"));
        EXPECT_FALSE(account.Save());
        clsMasterItem item;
        item.setCode(itemCode);
        ASSERT_TRUE(item.Load1());
        item.setOperationMode(2);
        item.setName1(QStringLiteral("Spring Washer"));
        EXPECT_FALSE(item.Save());
        EXPECT_FALSE(account.Delete());
        EXPECT_FALSE(item.Delete());
        const QString notChanged = modWindowRights::MasterRefusedText(Action::Modify);
        const QString notDeleted = modWindowRights::MasterRefusedText(Action::Delete);
        EXPECT_EQ(shown(messages), (QStringList{notChanged, notChanged, notDeleted, notDeleted}));
    }
    EXPECT_EQ(count("Petty Cash"), 1);
    EXPECT_EQ(count("Washer"), 1);
    EXPECT_EQ(count("Petty Cash Box"), 0);
    EXPECT_EQ(count("Spring Washer"), 0);
    // An item's classification is written by Item > Category List, an item of its own: offered,
    // it saves without Item > Modify; withdrawn too, it is refused.
    const auto classify = [this, itemCode](bool expected, const QStringList& told) {
        MessageScript messages(told.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
        clsMasterItemCategory item;
        item.setCode(itemCode);
        ASSERT_TRUE(item.Load1());
        item.setOperationMode(2);
        item.setDepartmentCode(kGenralDepartment);
        EXPECT_EQ(item.Save(), expected);
        EXPECT_EQ(shown(messages), told);
        EXPECT_EQ(db().scalar("SELECT CM6 FROM Master WHERE Code = ?", {qint64(itemCode)}).toLongLong(),
                  expected ? kGenralDepartment : 0);
    };
    withdraw("mnuAdminMasterItem", 22);
    classify(false, {modWindowRights::MasterRefusedText(Action::Modify)});
    main->setMenuVisible(QStringLiteral("mnuAdminMasterItem"), 22, true);
    classify(true, {});
    // A bulk job the user was let into writes under its own right; once it is over the records
    // ask the menus again.
    {
        MessageScript messages({0});
        {
            modRights::ActingFor job("Import");
            clsMasterAccount account;
            newAccount(account, "Imported Cash");
            EXPECT_TRUE(account.Save());
        }
        clsMasterAccount account;
        account.setCode(accountCode);
        EXPECT_FALSE(account.Delete());
        EXPECT_EQ(shown(messages), QStringList{modWindowRights::MasterRefusedText(Action::Delete)});
    }
    EXPECT_EQ(count("Imported Cash"), 1);
    EXPECT_EQ(count("Petty Cash"), 1);
    // Modify given again: the delete goes through.
    main->setMenuVisible(QStringLiteral("mnuAdminMasterAccount"), 2, true);
    {
        MessageScript messages;
        clsMasterAccount account;
        account.setCode(accountCode);
        EXPECT_TRUE(account.Delete());
        EXPECT_TRUE(shown(messages).isEmpty()) << shown(messages).join('|').toStdString();
    }
    EXPECT_EQ(count("Petty Cash"), 0);
}

} // namespace
