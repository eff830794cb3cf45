#include "MainWindowFixture.h"

#include "IMainWindow.h"
#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceColumns.h"
#include "modWindowRights.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace {

namespace carkbItem = modCarrierColumns::Item;
namespace carkbHead = modInvoiceColumns::Header;

// Transactions > Carrier: invoices typed from the keyboard alone, header, lines and sundries,
// saved with F12; then the stored ones are paged through, changed and deleted by their keys.
class CarrierKeyboardTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        m_cash = db().scalar("SELECT Name FROM Master WHERE Code = 56").toString();
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        for (const auto& [code, name] : {std::pair{9801, "Cartons"}, std::pair{9802, "Drums"}, std::pair{9803, "Bales"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (?, 6, ?, ?, ?, 0)",
                         {code, QString::fromLatin1(name), group, 405});
        // The marks and packings the lines' two texts are picked from.
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9811, 51, 'M4', 0)");
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9812, 52, 'Box', 0)");
    }
    static QString carkbFocus()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    static void carkbKeys(const QString& text) { WindowKeys::TypeAtFocus(text); }
    static void carkbPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // One line typed from its item cell: the item's name, its mark and its packing, the
    // quantity and the price, each with Enter; Enter in the amount goes on to the next line.
    static void carkbLine(const char* item, const char* qty, const char* price)
    {
        carkbKeys(QString::fromLatin1(item));
        carkbPress(Qt::Key_Return);
        carkbKeys(QStringLiteral("M4"));
        carkbPress(Qt::Key_Return);
        carkbKeys(QStringLiteral("Box"));
        carkbPress(Qt::Key_Return);
        carkbKeys(QString::fromLatin1(qty));
        carkbPress(Qt::Key_Return);
        carkbKeys(QString::fromLatin1(price));
        carkbPress(Qt::Key_Return);
        carkbPress(Qt::Key_Return);
    }
    // The party chosen and the narrations typed; Tab from the long narration enters the lines.
    void carkbHeader(QWidget* w, const QString& party, const QString& narration)
    {
        chooseIn(w, carkbHead::Party, party);
        type(w, "txtSmartText_6", narration);
        type(w, "txtSmartText_0", QStringLiteral("At owner's risk"));
        carkbPress(Qt::Key_Tab);
    }
    // The line rows of a voucher: "description:qty:price:amount".
    QStringList carkbLines(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT ShortNarr, Value1, D2, Value3 FROM Trans2 WHERE VchCode = ? AND RecType = 6 ORDER BY SrNumber",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(rs->Value(0).toString())
                       .arg(rs->Value(1).toDouble())
                       .arg(rs->Value(2).toDouble())
                       .arg(rs->Value(3).toDouble());
        return out;
    }
    long carkbCode(const char* number) const
    {
        return long(db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 34 AND VchNo = ?", {QString::fromLatin1(number)})
                        .toLongLong());
    }
    // Transactions > Carrier > Modify: the voucher of the number opened for changing; the
    // chooser is closed after it.
    void carkbModify(const char* number, const ModalDriver::Step& work)
    {
        ModalDriver driver({[number](QWidget* w) {
                                type(w, "txtSmartText_1", QString::fromLatin1(number));
                                pressKey(w, Qt::Key_Return);
                            },
                            work, [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 2)->trigger();
    }

    QString m_cash;
};

TEST_F(CarrierKeyboardTest, AnInvoiceOfThreeLinesAndASundryIsTypedSavedPagedToModifiedAndDeleted)
{
    ASSERT_FALSE(m_cash.isEmpty());
    QStringList focusTrail;
    QString bill, number;
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            number = window->Text(carkbHead::VchNo)->text();
            carkbHeader(w, m_cash, QStringLiteral("By lorry"));
            focusTrail << carkbFocus() + QStringLiteral("@%1,%2").arg(window->ItemGrid().Row()).arg(window->ItemGrid().Col());
            carkbLine("Cartons", "2", "50");
            carkbLine("Drums", "1.5", "10");
            carkbLine("Bales", "4", "2.5");
            focusTrail << carkbFocus() + QStringLiteral("@%1,%2").arg(window->ItemGrid().Row()).arg(window->ItemGrid().Col());
            // No item on line 4: the list's " None" row ends the lines and goes on to the
            // sundries.
            carkbPress(Qt::Key_Return);
            carkbPress(Qt::Key_Home);
            carkbPress(Qt::Key_Return);
            focusTrail << carkbFocus();
            // "Loading" is an amount: the cursor goes straight to its amount.
            carkbKeys(QStringLiteral("Loading"));
            carkbPress(Qt::Key_Return);
            carkbKeys(QStringLiteral("20"));
            carkbPress(Qt::Key_Return);
            bill = window->Label(modInvoiceColumns::Label::BillTotal)->text();
            pressKey(w, Qt::Key_F12);
            // The window offers the next voucher: a second one of one line.
            carkbHeader(w, m_cash, QStringLiteral("Second"));
            carkbLine("Drums", "3", "7");
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Invoice Successfully Saved", "Invoice Successfully Saved"}));
    }
    EXPECT_EQ(focusTrail, (QStringList{"vsfItemDetail@1,3", "vsfItemDetail@4,3", "vsfSundryDetail"}));
    EXPECT_EQ(bill, "145.00");
    const QByteArray first = number.toLatin1();
    const long code = carkbCode(first.constData());
    ASSERT_NE(code, 0);
    EXPECT_EQ(carkbLines(code), (QStringList{"Cartons:2:50:100", "Drums:1.5:10:15", "Bales:4:2.5:10"}));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 145);
    EXPECT_EQ(db().scalar("SELECT Narration1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString(), "By lorry");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ? AND RecType = 10 AND Value1 = 20", {qint64(code)}).toInt(),
              1);
    const QByteArray second = QByteArray::number(number.toInt() + 1);
    const long secondCode = carkbCode(second.constData());
    ASSERT_NE(secondCode, 0);

    // The second opened for changing; Page Up goes to the first, whose second line takes a
    // new quantity typed over it; F12 stores it and the window closes.
    QString shownAfterPaging;
    {
        MessageScript answers({0});
        carkbModify(second.constData(), [&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            window->Text(carkbHead::Narration)->setFocus();
            carkbPress(Qt::Key_PageUp);
            shownAfterPaging = window->Text(carkbHead::VchNo)->text() + "|" +
                               window->ItemGrid().TextMatrix(3, carkbItem::ItemName);
            VSFlexGrid& g = window->ItemGrid();
            g.setFocus();
            g.Select(2, carkbItem::Qty);
            carkbKeys(QStringLiteral("5"));
            carkbPress(Qt::Key_Return);
            pressKey(w, Qt::Key_F12);
        });
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Modified"});
    }
    EXPECT_EQ(shownAfterPaging, number + "|Bales");
    EXPECT_EQ(carkbLines(code), (QStringList{"Cartons:2:50:100", "Drums:5:10:50", "Bales:4:2.5:10"}));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 180);

    // Alt+D deletes it after the question; the second stays whole.
    {
        MessageScript answers({0, 0});
        carkbModify(first.constData(), [&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            window->Text(carkbHead::Narration)->setFocus();
            carkbPress(Qt::Key_D, Qt::AltModifier);
        });
        EXPECT_EQ(shown(answers), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ?", {qint64(code)}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), 0);
    EXPECT_EQ(carkbLines(secondCode), QStringList{"Drums:3:7:21"});
}

// F3 in the party field makes the account there; saved, it is the voucher's party.
TEST_F(CarrierKeyboardTest, APartyMadeFromTheFieldIsChosenAndStored)
{
    QString chosen, title;
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
                                auto* window = qobject_cast<frmTransCarrier*>(w);
                                ASSERT_NE(window, nullptr);
                                window->Combo(carkbHead::Party)->setFocus();
                                carkbPress(Qt::Key_F3);
                                chosen = window->Combo(carkbHead::Party)->text();
                                carkbPress(Qt::Key_Return);
                                type(w, "txtSmartText_6", QStringLiteral("Booked"));
                                type(w, "txtSmartText_0", QString());
                                carkbPress(Qt::Key_Tab);
                                carkbLine("Bales", "1", "30");
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                title = w->windowTitle();
                                type(w, "txtSmartText_0", QStringLiteral("Ganesh Transport"));
                                pressKey(w, Qt::Key_F12);
                            },
                            // The party's address window the save opens, taken as it is.
                            [](QWidget* w) { pressKey(w, Qt::Key_F12); }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Master Successfully Created", "Invoice Successfully Saved"}));
    }
    EXPECT_EQ(title, "Account Master - Add");
    EXPECT_EQ(chosen, "Ganesh Transport");
    const QVariant account = db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = 'Ganesh Transport'");
    ASSERT_TRUE(account.isValid());
    // Made under the sundry creditors.
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {account}).toInt(), 26);
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchType = 34").toInt(), account.toInt());
}

// A user whose menus offer neither the account master nor payments is refused both from the
// carrier window's keys; nothing opens and nothing is made.
TEST_F(CarrierKeyboardTest, KeysOpeningWindowsTheUsersMenusDoNotOfferAreRefused)
{
    main->setMenuVisible(QStringLiteral("mnuAdminMaster"), 1, false);
    main->setMenuVisible(QStringLiteral("mnuTransPayment"), 1, false);
    ASSERT_FALSE(IMainWindow::MayOpen(QStringLiteral("frmMasterAccountAdd")));
    const int accounts = db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 2").toInt();
    QString party;
    {
        MessageScript answers({0, 0, 0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, carkbHead::Party, m_cash);
            window->Combo(carkbHead::Party)->setFocus();
            carkbPress(Qt::Key_F3);
            party = window->Combo(carkbHead::Party)->text();
            carkbPress(Qt::Key_V, Qt::AltModifier);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{modWindowRights::WindowRefusedText(),
                                               modWindowRights::VoucherRefusedText(19, false), "Do You Want Quit Now ???"}));
    }
    EXPECT_EQ(party, m_cash);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 2").toInt(), accounts);
}

} // namespace
