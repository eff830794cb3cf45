#include "transactions/InvoiceFixture.h"
#include "support/ComputersAtWork.h"
#include "support/VoucherRecords.h"
#include "support/EntryWindowInspect.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompanyLocation.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsWindowOpener.h"
#include "db/dbServer.h"
#include "frmDate.h"
#include "frmDisplayAccountBooks.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

// A shop's two computers on one company: this test's program, its windows open, and another
// computer (a process of its own with a program folder of its own, on the server runs; on the
// file another copy of the program on the same company) saving a receipt, an account, a
// feature or a voucher meanwhile. What this one's windows, lists, balance lines and reports
// show is the company as the other has saved it, without logging in again.
namespace {

namespace col = modInvoiceColumns;
using computers::kCash;

class OtherComputerSaves : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        hub().Constants().RefreshConstants();
        PrepareCompanyForTheComputers(db(), *company);
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        // Stored, so that the other computer works with the same settings.
        ASSERT_TRUE(company->ConfigSalesTax()->Save());
        ASSERT_TRUE(company->ConfigInventory()->Save());
        ASSERT_TRUE(company->ConfigAccount()->Save());
        // The start of the program leaves an empty item list design.
        QDir().mkpath(programFile(QStringLiteral("Design")));
        QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
        company->setCurrentDate(QStringLiteral("20-06-2007"));
        frmTransInvAdd::Register();
        frmTransVoucherAdd::Register();
        modReportWindows::Register();
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        other.reset();
        SuperUserTest::TearDown();
    }

    // The other computer: on a server a program folder of its own with the company's place and
    // password, as Add Company From Server leaves it; on the file another copy of the program.
    computers::Computer& otherComputer()
    {
        if (!other) {
            const clsCompanyLocation here = clsCompanyLocation::OfFolder(companyFolder());
            EXPECT_EQ(here.OnServer(), CompaniesOnServer());
            if (here.OnServer())
                other = std::make_unique<computers::Computer>(programFile(QStringLiteral("Counter1")), here.ServerPlace(),
                                                              here.ServerAddress().password);
            else
                other = std::make_unique<computers::Computer>(programFolder());
        }
        return *other;
    }
    // The other computer does the steps, logged in as the super user.
    void elsewhere(const QString& steps) { ASSERT_TRUE(otherComputer().Do("Admin", "adm@123", steps)) << qPrintable(steps); }

    // A voucher saved on this computer, through its records as its window saves it.
    void saveHere(int type, const QDate& date, std::vector<VoucherLine> lines)
    {
        VoucherWindow w;
        ASSERT_TRUE(w.save(1, type, date, QString::number(w.header.NextVoucherNumber(type, 0)), std::move(lines)) &&
                    w.linesSaved);
    }

    // Runs check on the window of the name opened as the menus open it, then closes it.
    template <class W>
    void inWindow(const QString& name, QVariantMap properties, const std::function<void(W&)>& check)
    {
        InspectEntryWindow<W>(name, std::move(properties), check);
    }

    std::unique_ptr<computers::Computer> other;
};

// The party typed into the invoice window's party field, as a clerk types it, and left with Enter.
void ChooseParty(frmTransInvAdd& w, const QString& typed)
{
    SmartTextBox* party = w.Combo(col::Header::Party);
    WindowKeys::Type(party, typed);
    QTest::keyClick(party, Qt::Key_Return);
    QApplication::processEvents();
}

// The balance line of an invoice window opened after the other computer saved a receipt is the
// party's balance with the receipt: taken at the company's last voucher date, which is the
// receipt's, not the last date this computer read when it logged in.
TEST_F(OtherComputerSaves, TheBalanceLineTakesAReceiptSavedOnTheOtherComputer)
{
    // Ram Lal owes 32,305 by the journal of 20 June, the last voucher this computer read.
    saveHere(16, QDate(2007, 6, 20), {{kParty, -32305, kSalesAcc}, {kSalesAcc, 32305, kParty}});
    company->Load1();
    ASSERT_EQ(company->LastVoucherDay(), QDate(2007, 6, 20));

    elsewhere(QStringLiteral("receipt %1 20000 2007-06-25").arg(kParty));
    EXPECT_EQ(company->LastVoucherDay(), QDate(2007, 6, 25));
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 3}}, [](frmTransInvAdd& w) {
        ChooseParty(w, QStringLiteral("Ram Lal"));
        EXPECT_EQ(w.Label(col::Label::Balance)->text(), QStringLiteral("Current Balance = 12,305.00 Dr."));
    });

    // A later receipt still, saved while the window is open, is in its balance line the next
    // time the party is chosen.
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 3}}, [this](frmTransInvAdd& w) {
        elsewhere(QStringLiteral("receipt %1 2305 2007-06-28").arg(kParty));
        ChooseParty(w, QStringLiteral("Ram Lal"));
        EXPECT_EQ(w.Label(col::Label::Balance)->text(), QStringLiteral("Current Balance = 10,000.00 Dr."));
    });
    // The date this computer remembers for the company is never an earlier one.
    company->NoteVoucherDate(QDate(2007, 6, 21));
    EXPECT_EQ(company->LastVoucherDay(), QDate(2007, 6, 28));
}

// An account the other computer adds is offered by the party list of an invoice window already
// open here, as the clerk enters the field, and chosen by its name.
TEST_F(OtherComputerSaves, AnOpenWindowsListOffersAnAccountAddedOnTheOtherComputer)
{
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 9}}, [this](frmTransInvAdd& w) {
        SmartComboList& parties = *w.ComboList(col::Header::Party);
        EXPECT_LT(parties.FindRow("Sharma Traders", 0, 0, false, true), 0);
        elsewhere(QStringLiteral("account Sharma Traders"));
        ChooseParty(w, QStringLiteral("Sharma"));
        EXPECT_EQ(w.Combo(col::Header::Party)->text(), QStringLiteral("Sharma Traders"));
        EXPECT_GE(parties.FindRow("Sharma Traders", 0, 0, false, true), 0);
    });
}

// The same of the account list of the lines of an accounting voucher already open: the line's
// filter still holds for what it offers.
TEST_F(OtherComputerSaves, AnOpenVouchersAccountListOffersAnAccountAddedOnTheOtherComputer)
{
    inWindow<frmTransVoucherAdd>(QStringLiteral("frmTransVoucherAdd"), {{"FormType", 16}}, [this](frmTransVoucherAdd& w) {
        auto* accounts = w.findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo1_1"));
        ASSERT_NE(accounts, nullptr);
        EXPECT_LT(accounts->FindRow("Sharma Traders", 0, 0, false, true), 0);
        elsewhere(QStringLiteral("account Sharma Traders"));
        // The first line's account, entered from the date by Enter as the clerk enters it.
        for (int i = 0; i < 12 && !accounts->isVisible(); ++i)
            WindowKeys::PressAtFocus(Qt::Key_Return);
        ASSERT_TRUE(accounts->isVisible());
        const int row = accounts->FindRow("Sharma Traders", 0, 0, false, true);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(accounts->RowHidden(row));
    });
}

// A receipt's balance line, the cursor on the party's line, is the party's balance with the
// debit of another day the other computer saved, while the receipt window was open here.
TEST_F(OtherComputerSaves, AReceiptsBalanceLineTakesThePartysDebitSavedOnTheOtherComputer)
{
    saveHere(16, QDate(2007, 6, 18), {{kParty, -6000, kSalesAcc}, {kSalesAcc, 6000, kParty}});
    inWindow<frmTransVoucherAdd>(QStringLiteral("frmTransVoucherAdd"), {{"FormType", 14}}, [this](frmTransVoucherAdd& w) {
        elsewhere(QStringLiteral("receipt %1 -12000 2007-06-19").arg(kParty));
        w.Text(frmTransVoucherAdd::VchDate)->setFocus();
        for (int i = 0; i < 6 && QApplication::focusWidget() != w.AccountEditor(); ++i)
            WindowKeys::PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w.AccountEditor());
        WindowKeys::TypeAtFocus(QStringLiteral("Ram Lal"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(w.Label(frmTransVoucherAdd::BalanceLabel)->text(), QStringLiteral("Current Balance = 18,000.00 Dr."));
    });
}

// An item the other computer adds is offered by the item list of an invoice window already open
// here, its list read before, as the clerk enters the line's item cell, and taken by its name.
TEST_F(OtherComputerSaves, AnOpenInvoicesItemListOffersAnItemAddedOnTheOtherComputer)
{
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 9}}, [this](frmTransInvAdd& w) {
        SmartComboList* items = w.ItemList();
        ASSERT_NE(items, nullptr);
        const auto offered = [items] { return items->FindRow("Copper Wire", 0, items->Cols() - 4, false, true) >= 0; };
        ASSERT_GT(items->Rows(), 1);
        EXPECT_FALSE(offered());
        elsewhere(QStringLiteral("item Copper Wire"));
        ChooseParty(w, QStringLiteral("Ram Lal"));
        SmartTextBox* editor = w.CellEditor(col::Editor::Item);
        for (int i = 0; i < 12 && !editor->isVisible(); ++i)
            WindowKeys::PressAtFocus(Qt::Key_Return);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_TRUE(offered());
        WindowKeys::Type(editor, QStringLiteral("Copper"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.ItemGrid().TextMatrix(1, col::Item::ItemName), QStringLiteral("Copper Wire"));
    });
}

// A feature switched on and saved on the other computer (the separate discount column, goods
// returned) is in the next invoice window opened here; the one opened before had none.
TEST_F(OtherComputerSaves, AFeatureSavedOnTheOtherComputerIsInTheNextWindow)
{
    const auto discountShown = [](frmTransInvAdd& w) { return !w.ItemGrid().ColHidden(col::Item::Disc); };
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 9}}, [&](frmTransInvAdd& w) {
        EXPECT_FALSE(discountShown(w));
        elsewhere(QStringLiteral("feature discount + feature returns"));
        EXPECT_FALSE(discountShown(w)) << "an open window keeps what it opened with";
    });
    inWindow<frmTransInvAdd>(QStringLiteral("frmTransInvAdd"), {{"FormType", 9}}, [&](frmTransInvAdd& w) {
        EXPECT_TRUE(discountShown(w));
    });
    EXPECT_TRUE(company->ConfigInventory()->EnableReturnGoods());
    EXPECT_TRUE(company->ConfigInventory()->SepDiscountColumn());
    // What this computer had in its settings stays as stored too.
    EXPECT_EQ(company->ConfigSalesTax()->TaxAccountCode(), kTaxAcc);
}

// F2 in an open ledger, confirmed with the same period, reads the books as they are now: a
// receipt the other computer saved meanwhile is in its rows and closing balance.
TEST_F(OtherComputerSaves, F2InAnOpenReportReadsANewMoment)
{
    saveHere(16, QDate(2007, 6, 20), {{kParty, -500, kSalesAcc}, {kSalesAcc, 500, kParty}});
    MessageScript script;
    QString before, after, afterEsc;
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* ledger = qobject_cast<frmDisplayAccountBooks*>(window);
            ASSERT_NE(ledger, nullptr);
            before = ledger->Label(5)->text();
            elsewhere(QStringLiteral("receipt %1 200 2007-06-22").arg(kParty));
            const auto pressF2 = [&](bool confirm) {
                ModalDriver dates({[confirm](QWidget* w) {
                    auto* dialog = qobject_cast<frmDate*>(w);
                    ASSERT_NE(dialog, nullptr);
                    if (!confirm) {
                        QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Escape);
                        QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Escape);
                        return;
                    }
                    QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Return);
                    QTest::keyClick(dialog->txtSmartText(1), Qt::Key_Return);
                }});
                QTest::keyClick(ledger->Grid(), Qt::Key_F2);
                QApplication::processEvents();
            };
            // Esc leaves the report as it was read.
            pressF2(false);
            afterEsc = ledger->Label(5)->text();
            pressF2(true);
            after = ledger->Label(5)->text();
            ledger->close();
        }});
        QVariantMap properties{{"FormType", 2},
                               {"AccountCode", kParty},
                               {"AccountName", QStringLiteral("Ram Lal")},
                               {"StartingDate", QDate(2007, 6, 1)},
                               {"EndingDate", QDate(2007, 6, 30)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayAccountBooks"), properties, nullptr));
    }
    EXPECT_EQ(before, QStringLiteral("Closing Balance = 500.00 Dr."));
    EXPECT_EQ(afterEsc, before);
    EXPECT_EQ(after, QStringLiteral("Closing Balance = 300.00 Dr."));
}

// A new voucher of no type named (the Gateway's Account Vouchers and Inventory Invoice) starts on
// the type the clerk saved last: the user logged in at this computer, whatever the same user
// saved at the other computer since (on the file the other copy of the program is on this
// computer, and so the same clerk's); also once logged in anew.
TEST_F(OtherComputerSaves, ANewVoucherStartsOnTheTypeTheClerkSavedLast)
{
    const auto typeOpened = [this](const QString& window) {
        int type = 0;
        if (window == QLatin1String("frmTransVoucherAdd"))
            inWindow<frmTransVoucherAdd>(window, {{"FormType", 0}},
                                         [&](frmTransVoucherAdd& w) { type = w.property("FormType").toInt(); });
        else
            inWindow<frmTransInvAdd>(window, {{"FormType", 0}},
                                     [&](frmTransInvAdd& w) { type = w.property("FormType").toInt(); });
        return type;
    };
    saveHere(14, QDate(2007, 6, 20), {{kCash, -100, kParty}, {kParty, 100, kCash}});
    InvoiceWindow purchase;
    purchase.lines.push_back(GridLine(kItem[0]));
    purchase.setHeader(2, QDate(2007, 6, 20), 10, 10, QStringLiteral("P-1"));
    purchase.header.setAccountCode(kParty);
    ASSERT_TRUE(purchase.save(1));
    EXPECT_EQ(typeOpened(QStringLiteral("frmTransVoucherAdd")), 14);

    // The other computer, logged in as the same user, saves a journal.
    elsewhere(QStringLiteral("voucher 16 2007-06-21"));
    const int ours = CompaniesOnServer() ? 14 : 16;
    EXPECT_EQ(typeOpened(QStringLiteral("frmTransVoucherAdd")), ours);
    EXPECT_EQ(typeOpened(QStringLiteral("frmTransInvAdd")), 2);

    company->ForgetLogin();
    company->Load1();
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    EXPECT_EQ(typeOpened(QStringLiteral("frmTransVoucherAdd")), ours);
}

} // namespace
