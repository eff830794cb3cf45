#include "transactions/InvoiceFixture.h"
#include "ui/modTwips.h"
#include "TestDates.h"

#include "ModalDriver.h"
#include "MessageScript.h"
#include "WindowKeys.h"
#include "clsConstants.h"
#include "clsInvoiceDialogs.h"
#include "clsTransVchInfo.h"
#include "frmTransInvDate.h"
#include "frmTransInvDetail.h"
#include "frmTransInvItemDt.h"
#include "frmTransParty.h"
#include "frmTransTransport.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "clsConfigFeatureInvoice.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using WindowKeys::PressAtFocus;
using WindowKeys::TypeAtFocus;

namespace {


class EntryDialogsTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        hub().Constants().RefreshConstants();
        owner = std::make_unique<QWidget>();
        dialogs = std::make_unique<clsInvoiceDialogs>(owner.get());
    }
    void TearDown() override
    {
        dialogs.reset();
        owner.reset();
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        InvoiceTest::TearDown();
    }

    // A sale of the number to the party; its code.
    long sale(const QString& number, qint32 party = kParty, const QDate& date = kDate, double bill = 118.5)
    {
        InvoiceWindow w;
        w.lines = {GridLine{}};
        w.setHeader(9, date, 100, bill, number);
        w.header.setAccountCode(party);
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    static QString text(QWidget* dialog, int index)
    {
        return dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(index))->text();
    }

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<clsInvoiceDialogs> dialogs;
};

// ---- the keys every kept dialog shares -------------------------------------------------------

TEST_F(EntryDialogsTest, EscHidesAtTheRememberedFieldAndTheDialogKeepsItsValues)
{
    frmTransTransport& transport = dialogs->TransportDialog();
    struct Case
    {
        const char* what;
        std::function<void(QWidget*)> keys;
    };
    const std::vector<Case> cases{
        {"Esc at once", [](QWidget*) { PressAtFocus(Qt::Key_Escape); }},
        {"typing then Esc", [](QWidget*) {
             TypeAtFocus("Blue Dart");
             PressAtFocus(Qt::Key_Escape);
         }},
        {"Esc in Vehicle No marks it, the second hides", [](QWidget* w) {
             PressAtFocus(Qt::Key_Return);
             PressAtFocus(Qt::Key_Return);
             EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartText_2");
             PressAtFocus(Qt::Key_Escape);
             EXPECT_TRUE(w->isVisible());
             PressAtFocus(Qt::Key_Escape);
         }},
        {"F12 in any field", [](QWidget*) {
             PressAtFocus(Qt::Key_Return);
             TypeAtFocus("GR-7");
             PressAtFocus(Qt::Key_F12);
         }},
        {"close box", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        transport.txtSmartText(3)->setText("Jaipur");
        ModalDriver driver({c.keys});
        transport.exec();
        EXPECT_FALSE(transport.isVisible()) << c.what;
        EXPECT_EQ(transport.txtSmartText(3)->text(), "Jaipur") << c.what;
    }
    EXPECT_EQ(transport.txtSmartText(1)->text(), "GR-7");
    // The same instance: what was typed is still there.
    EXPECT_EQ(dialogs->Transport(), &transport);
}

TEST_F(EntryDialogsTest, TransportStationTakesThePartysStation)
{
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S24) VALUES (?, 'Kota')", {kParty});
    frmTransTransport& transport = dialogs->TransportDialog();
    SmartTextBox* station = transport.txtSmartText(frmTransTransport::Station);
    struct Case
    {
        bool newVoucher;
        long party;
        QString before;
        QString after;
    };
    for (const Case& c : std::vector<Case>{{true, kParty, "Ajmer", "Kota"},
                                           {true, kSalesAcc, "Ajmer", ""},
                                           {false, kParty, "Ajmer", "Ajmer"},
                                           {false, kParty, "", "Kota"}}) {
        station->setText(c.before);
        ModalDriver driver({[](QWidget*) { PressAtFocus(Qt::Key_Escape); }});
        dialogs->ShowTransport(c.party, c.newVoucher);
        EXPECT_EQ(station->text(), c.after) << c.newVoucher << " " << c.before.toStdString();
    }
}

// ---- challan and order -----------------------------------------------------------------------

TEST_F(EntryDialogsTest, ChallanAndOrderLayoutFollowsTheSettings)
{
    struct Case
    {
        bool challan;
        bool order;
        int height;
        const char* first;
        bool orderShown;
        bool challanShown;
    };
    for (const Case& c : std::vector<Case>{{true, false, 3735 - 1400, "txtSmartText_2", false, true},
                                           {false, true, 3735 - 1500, "txtSmartText_0", true, false},
                                           {true, true, 3735, "txtSmartText_0", true, true},
                                           {false, false, 3735, "txtSmartText_0", true, true}}) {
        frmTransInvDetail dialog(owner.get());
        dialog.LayoutFor(c.challan, c.order);
        EXPECT_EQ(dialog.HeightTwips(), c.height);
        EXPECT_EQ(!dialog.txtSmartText(0)->isHidden(), c.orderShown);
        EXPECT_EQ(!dialog.txtSmartText(2)->isHidden(), c.challanShown);
        if (c.challan && !c.order) {
            EXPECT_EQ(dialog.txtSmartText(2)->y(), 1845 / modTwips::TwipsPerPixel() - 1300 / modTwips::TwipsPerPixel());
        }
        QString focused;
        ModalDriver driver({[&](QWidget*) {
            focused = QApplication::focusWidget()->objectName();
            PressAtFocus(Qt::Key_Escape);
        }});
        dialog.exec();
        EXPECT_EQ(focused, c.first);
    }
}

TEST_F(EntryDialogsTest, ChallanDatesAreCheckedOnLeavingAndTypingDisarmsEsc)
{
    frmTransInvDetail& dialog = dialogs->ChallanOrderDialog(false, false);
    ModalDriver driver({[&](QWidget* w) {
        TypeAtFocus("PO-1");
        // Typed: the first Esc only marks the field.
        PressAtFocus(Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        PressAtFocus(Qt::Key_Return);
        TypeAtFocus("31/04/2007");
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartText_1");
        dialog.txtSmartText(1)->clear();
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartText_2");
        PressAtFocus(Qt::Key_Return);
        TypeAtFocus("5/8/2007");
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdSmartButton_0");
        PressAtFocus(Qt::Key_F12);
    }});
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.txtSmartText(0)->text(), "PO-1");
    EXPECT_EQ(dialog.txtSmartText(1)->text(), "");
    // In the company's date form.
    EXPECT_EQ(dialog.txtSmartText(3)->text(), "05-08-2007");
}

// ---- item description ------------------------------------------------------------------------

TEST_F(EntryDialogsTest, ItemDescriptionShowsTheCompanysFieldsAndGivesEveryTextBack)
{
    frmTransInvItemDt& dialog = dialogs->ItemDescriptionDialog(3, {"Batch", "Colour", "Cell", "Four"});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(!dialog.txtSmartText(i)->isHidden(), i < 3) << i;
    EXPECT_EQ(dialog.lblLabel(1)->text(), "Colour");
    EXPECT_EQ(dialog.HeightTwips(), 1005 + 1900);

    QStringList texts{"B-1", "", "", "", "", "", "", "", "", "kept"};
    ModalDriver driver({[](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Item Description - Shirt");
        PressAtFocus(Qt::Key_Return);
        TypeAtFocus("Red");
        PressAtFocus(Qt::Key_Escape);
        PressAtFocus(Qt::Key_Escape);
    }});
    dialogs->EditItemDescription("Shirt", texts);
    EXPECT_EQ(texts, (QStringList{"B-1", "Red", "", "", "", "", "", "", "", "kept"}));
}

// ---- against-invoice -------------------------------------------------------------------------

TEST_F(EntryDialogsTest, AgainstInvoiceFindsASaleOfTheYearByItsNumber)
{
    const long found = sale("INV/7");
    sale("INV/8", kParty, QDate(2008, 4, 2));
    const QString party = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kParty}).toString().toUpper();
    struct Case
    {
        QString typed;
        bool found;
    };
    for (const Case& c : std::vector<Case>{{"inv/7", true},
                                           {"INV/7", true},
                                           {" INV/7", false},
                                           {"INV/8", false},
                                           {"O'7", false}}) {
        frmTransInvDate dialog(owner.get());
        dialog.setFormHeadder("Against Sale Invoice");
        bool stayed = false;
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->findChild<QLabel*>("lblLabel_0")->text(), "Against Sale Invoice");
            TypeAtFocus(c.typed);
            PressAtFocus(Qt::Key_Return);
            stayed = QApplication::focusWidget()->objectName() == "txtSmartText_1";
            if (!stayed) {
                EXPECT_EQ(text(w, 2), "10-07-2007");
                EXPECT_EQ(text(w, 3), party);
                EXPECT_EQ(text(w, 4), "118.50");
                PressAtFocus(Qt::Key_Return);
            } else {
                // One Esc leaves the box, whatever the number holds.
                PressAtFocus(Qt::Key_Escape);
                EXPECT_FALSE(w->isVisible());
            }
        }});
        dialog.exec();
        EXPECT_EQ(stayed, !c.found) << c.typed.toStdString();
        EXPECT_EQ(dialog.InvoiceCode(), c.found ? found : 0) << c.typed.toStdString();
    }
}

TEST_F(EntryDialogsTest, AgainstInvoiceHandsBackOnlyWhatTheLastCheckFound)
{
    const long found = sale("INV/7");
    frmTransInvDate& dialog = dialogs->AgainstInvoiceDialog();
    dialogs->ReturnLoaded("INV/7");
    // Shown and closed without leaving the number: no check ran, so no invoice.
    ModalDriver first({[](QWidget* w) {
        EXPECT_EQ(text(w, 1), "INV/7");
        PressAtFocus(Qt::Key_Escape);
    }});
    dialog.exec();
    EXPECT_EQ(dialogs->ReturnInvoiceCode(), 0);

    ModalDriver second({[&](QWidget* w) {
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(dialog.FoundInvoiceCode(), found);
        // Back to the number, another that no sale has: the earlier find is dropped.
        w->findChild<SmartTextBox*>("txtSmartText_1")->setFocus();
        w->findChild<SmartTextBox*>("txtSmartText_1")->setText("NONE");
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_Escape);
    }});
    dialog.exec();
    EXPECT_EQ(dialogs->ReturnInvoiceCode(), 0);

    ModalDriver third({[](QWidget* w) {
        w->findChild<SmartTextBox*>("txtSmartText_1")->clear();
        PressAtFocus(Qt::Key_Return);
    }});
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialogs->ReturnInvoiceCode(), 0);
    EXPECT_EQ(dialog.txtSmartText(2)->text(), "");
}

TEST_F(EntryDialogsTest, AgainstInvoiceOfACashSaleShowsTheBillingName)
{
    const qint32 cash = db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND CodeString LIKE ? ORDER BY Code",
                                    {DataManager().Constants().GROUP_STRING_CASH_IN_HAND() + "%"})
                            .toInt();
    ASSERT_NE(cash, 0);
    const QString cashName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {cash}).toString().toUpper();
    const long withName = sale("C-1", cash);
    const long without = sale("C-2", cash);
    // The billing name a cash sale keeps with it.
    db().execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (?, 'Meena Traders')", {qint64(withName)});
    for (const auto& [number, shown] : std::vector<std::pair<QString, QString>>{{"C-1", "MEENA TRADERS"},
                                                                               {"C-2", cashName}}) {
        frmTransInvDate dialog(owner.get());
        ModalDriver driver({[&](QWidget* w) {
            TypeAtFocus(number);
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(text(w, 3), shown);
            PressAtFocus(Qt::Key_F12);
        }});
        dialog.exec();
        EXPECT_EQ(dialog.InvoiceCode(), number == "C-1" ? withName : without);
    }
}

// ---- party -----------------------------------------------------------------------------------

TEST_F(EntryDialogsTest, PickingAnAccountCopiesItsAddressOnlyIntoAnEmptyParty)
{
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S22, S24, S3, S1, S2, S5) "
                 "VALUES (?, '12 Mall Road', 'Near Gate', 'Kota', 'TIN-9', 'LST-9', 'CST-9', 'RJ')",
                 {kParty});
    frmTransParty& dialog = dialogs->PartyDialog();
    ModalDriver driver({[&](QWidget* w) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartCombo_0");
        TypeAtFocus("Ram");
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(text(w, 0), "Ram Lal");
        w->findChild<SmartTextBox*>("txtSmartCombo_0")->setFocus();
        TypeAtFocus("Account 6002");
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_F12);
    }});
    dialog.exec();
    EXPECT_EQ(dialog.Texts(), (QStringList{"Ram Lal", "12 Mall Road", "Near Gate", "", "Kota", "TIN-9", "LST-9",
                                           "CST-9", "RJ"}));
    // Shown again with a name: the focus starts in Party Name.
    ModalDriver again({[](QWidget*) {
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartText_0");
        PressAtFocus(Qt::Key_Escape);
    }});
    dialog.exec();
}

// ---- the stored records ----------------------------------------------------------------------

TEST_F(EntryDialogsTest, DialogValuesRoundTripThroughTheVouchersRecords)
{
    namespace H = modInvoiceColumns::Header;
    namespace I = modInvoiceColumns::Item;
    frmTransInvAdd::Register();
    struct Forget
    {
        ~Forget() { clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd")); }
    } forget;
    PrepareForTheWindow();
    PrepareForSaving();
    // The dialogs a sale asks for on the way into its lines; with delivery addresses the party
    // details are kept with a credit party's sale.
    company->ConfigInventory()->setTransportDetail(true);
    clsConfigFeatureInvoice settings;
    settings.Load1();
    settings.setDeliveryAddress(true);
    settings.setChallanDetail(true);
    settings.setOrderDetail(true);
    ASSERT_TRUE(settings.Save());

    const QStringList partyTexts{"D'Souza & Sons", "1 Main St", "", "Block C", "Pune", "T1", "L1", "C1", "MH"};
    const QStringList transportTexts{"VRL", "GR/88", "RJ14 1234", "Udaipur"};
    const QStringList challanTexts{"PO/5", "01/07/2007", "CH/9", "02-07-2007"};
    const auto fill = [](QWidget* dialog, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(i))->setText(texts[i]);
        // F12 in the dialog's first field, wherever the focus is while the dialog comes up.
        SmartTextBox* first = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_F12);
    };
    QStringList shown;
    {
        MessageScript script({0});
        ModalDriver driver({[&](QWidget* window) {
                                auto* w = qobject_cast<frmTransInvAdd*>(window);
                                ASSERT_NE(w, nullptr);
                                modEntryFunction::DataCombo_Let(*w->Combo(H::Party), *w->ComboList(H::Party),
                                                                QStringLiteral("Ram Lal"));
                                w->Text(H::Narration)->setFocus();
                                QApplication::processEvents();
                                // Into the lines: the window shows its dialogs.
                                w->ItemGrid().setFocus();
                                QApplication::processEvents();
                                VSFlexGrid& g = w->ItemGrid();
                                g.setTextMatrix(1, I::ItemName, "Item 0");
                                g.setTextMatrix(1, I::Size, "None");
                                g.setTextMatrix(1, I::Shade, "None");
                                g.setTextMatrix(1, I::ItemCode, QString::number(kItem[0]));
                                g.setTextMatrix(1, I::UnitCode, QString::number(kUnit));
                                g.setTextMatrix(1, I::Qty, "1");
                                g.setTextMatrix(1, I::Price, "118.50");
                                g.setTextMatrix(1, I::Amount, "118.50");
                                g.setTextMatrix(1, I::RateFactor, "1");
                                g.setTextMatrix(1, I::InventoryCode, "1");
                                w->DoAmountCalculation();
                                QTest::keyClick(w, Qt::Key_F12);
                                w->close();
                            },
                            [&](QWidget* d) {
                                shown << d->windowTitle();
                                fill(d, partyTexts);
                            },
                            [&](QWidget* d) {
                                shown << d->objectName();
                                fill(d, challanTexts);
                            },
                            [&](QWidget* d) {
                                shown << d->objectName();
                                fill(d, transportTexts);
                            }});
        QVariantMap properties{{"FormType", 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, nullptr));
        EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Saved"});
    }
    EXPECT_EQ(shown, (QStringList{"Delivery Detail", "frmTransInvDetail", "frmTransTransport"}));
    const long code = db().scalar("SELECT VchCode FROM Trans1").toLongLong();
    ASSERT_NE(code, 0);
    EXPECT_EQ(db().scalar("SELECT OF4 FROM VchOtherInfo WHERE VchCode = ?", {qint64(code)}).toString(), "02-07-2007");
    // The window keeps no preparation time of its own (no excise dialog): the one a voucher
    // holds stays through the window's load and save.
    db().execute("UPDATE VchOtherInfo SET InvoicePrepTime = '10/07/2007 10:00' WHERE VchCode = ?", {qint64(code)});

    // Another window loads the voucher, shows it and stores it again unchanged.
    {
        MessageScript script({0});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            const clsInvoiceDialogs& other = w->Dialogs();
            ASSERT_TRUE(other.Party() && other.Transport() && other.ChallanOrder());
            EXPECT_EQ(other.Party()->Texts(), partyTexts);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(other.Transport()->txtSmartText(i)->text(), transportTexts[i]);
                EXPECT_EQ(other.ChallanOrder()->txtSmartText(i)->text(), challanTexts[i]);
            }
            QTest::keyClick(w, Qt::Key_F12);
            w->close();
        }});
        QVariantMap properties{{"FormType", 9}, {"InvoiceCode", int(code)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, nullptr));
        EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Modified"});
    }
    EXPECT_EQ(db().scalar("SELECT InvoicePrepTime & '|' & Transport & '|' & OF1 & '|' & OF4 FROM VchOtherInfo WHERE "
                          "VchCode = ?",
                          {qint64(code)})
                  .toString(),
              "10/07/2007 10:00|VRL|PO/5|02-07-2007");
    EXPECT_EQ(db().scalar("SELECT PartyName FROM BillingDet WHERE VchCode = ?", {qint64(code)}).toString(),
              partyTexts[0]);

    // Saved by a window that holds no dialogs: the transport stays, order and challan go. A
    // window creates both dialogs whenever it loads a voucher, so only the dialogs' own
    // hand-over shows this.
    QWidget third;
    clsInvoiceDialogs none(&third);
    clsTransVchInfo resaved;
    resaved.setCode(code);
    ASSERT_TRUE(resaved.Load1());
    none.DialogsToVchInfo(resaved);
    ASSERT_TRUE(resaved.Save());
    EXPECT_EQ(db().scalar("SELECT Transport & '|' & OF1 & '|' & OF4 & '|' & InvoicePrepTime FROM VchOtherInfo "
                          "WHERE VchCode = ?",
                          {qint64(code)})
                  .toString(),
              "VRL|||10/07/2007 10:00");
}

TEST_F(EntryDialogsTest, ASalesReturnStoresTheInvoiceItIsAgainst)
{
    const long invoice = sale("INV/3");
    frmTransInvDate& dialog = dialogs->AgainstInvoiceDialog();
    ModalDriver driver({[](QWidget*) {
        TypeAtFocus("inv/3");
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_Return);
    }});
    dialog.exec();
    InvoiceWindow ret;
    ret.lines = {GridLine{}};
    ret.setHeader(3, kDate, 100, 100, "R/1");
    ret.header.setInvoiceCode(dialogs->ReturnInvoiceCode());
    ASSERT_TRUE(ret.save(1));
    EXPECT_EQ(db().scalar("SELECT CM7 FROM Trans1 WHERE VchCode = ?", {qint64(ret.header.Code())}).toLongLong(),
              invoice);
}

TEST_F(EntryDialogsTest, ClearingEmptiesEveryDialogTheWindowHolds)
{
    dialogs->TransportDialog().txtSmartText(0)->setText("VRL");
    dialogs->PartyDialog().txtSmartText(8)->setText("RJ");
    dialogs->ChallanOrderDialog(true, false).txtSmartText(2)->setText("CH/1");
    dialogs->ClearAll();
    EXPECT_EQ(dialogs->Transport()->txtSmartText(0)->text(), "");
    EXPECT_EQ(dialogs->Party()->txtSmartText(8)->text(), "");
    EXPECT_EQ(dialogs->ChallanOrder()->txtSmartText(2)->text(), "");
    EXPECT_EQ(dialogs->AgainstInvoice(), nullptr);
}

} // namespace
