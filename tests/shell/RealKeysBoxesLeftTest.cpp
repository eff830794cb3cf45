// Boxes a window opens from one of its fields, and windows that come back in front, typed
// through the X server as a clerk types: at a clerk's pace (each step once the screen is still)
// and by rote (every key at once). Esc in the field after a box was left gives the field back
// its own text, never the text of a field of the box, and a grid's editor the text of its cell;
// a select box back after a save has the cursor where it opened; the sale opens alike by every
// road. A failure tells where each key went. These run on the desktop (Xvfb with openbox); with
// no X screen they skip.
#include "DealerDayCompany.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "clsEntryTag.h"
#include "modEntryFunction.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "db/dbRecordset.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace boxesleft {

namespace {

const QString F12 = XServerKeys::Key(Qt::Key_F12);
const QString F8 = XServerKeys::Key(Qt::Key_F8);
const QString F9 = XServerKeys::Key(Qt::Key_F9);
const QString Backspace = XServerKeys::Key(Qt::Key_Backspace);
const QString Up = XServerKeys::Key(Qt::Key_Up);

// The window in front and the field with the keys, written down each time either changes or
// the field's text does, for a failure to tell beside the journal of keys XServerKeys gives; and
// a look at each, for the test to see the window's fields while a box shows.
class FrontWatch
{
public:
    FrontWatch()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Look(); });
        m_watch.start(5);
    }
    // Called on each look, with the window in front.
    std::function<void(QWidget* front)> look;
    std::string Told() const { return m_lines.join(QLatin1String("\n  ")).prepend(QLatin1String("windows and fields in front:\n  ")).toStdString(); }

private:
    void Look()
    {
        QWidget* front = QApplication::activeModalWidget();
        const QWidget* focus = QApplication::focusWidget();
        const QString line = QStringLiteral("%1 | %2").arg(front ? front->windowTitle() : QStringLiteral("Gateway"),
                                                           focus ? focus->objectName() : QStringLiteral("no field"));
        const auto* box = qobject_cast<const SmartTextBox*>(focus);
        const QString text = box ? QStringLiteral(" = \"%1\"").arg(box->text()) : QString();
        if (m_lines.isEmpty() || m_lines.back() != line + text)
            m_lines << line + text;
        if (look)
            look(front);
    }
    QTimer m_watch;
    QStringList m_lines;
};

// Every entry field of the window with what it holds, "name=text", in the order of their names:
// a number field's figure as a figure (a field entered shows a zero as nothing), any other text
// in it as it stands.
QStringList Fields(const QWidget* window)
{
    QStringList fields;
    for (SmartTextBox* field : window->findChildren<SmartTextBox*>()) {
        if (field->window() != window)
            continue;
        QString held = field->text();
        if (clsEntryTag(field->Tag()).IsNumeric()) {
            bool number = false;
            const double figure = QString(held).remove(QLatin1Char(',')).toDouble(&number);
            if (held.isEmpty() || number)
                held = QString::number(number ? figure : 0.0);
        }
        fields << field->objectName() + QLatin1Char('=') + held;
    }
    fields.sort();
    return fields;
}

class RealKeysBoxesLeftTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    XServerKeys keys;
};

} // namespace

// Every box a master window opens from a field (the budget and the target its save asks of an
// expense or income account, a party's address, an item's prices as its group is left), filled
// in and left by Esc twice; then one Esc in the field the cursor is back in. Every field of the
// master window is as it was while the box showed: the Esc gave the field back its own text. It
// gave the text of the box's last field: the budget's "36,000.00" into the altered account's
// name (saved so, the trial balance listed a ledger of that name), an empty address line into
// the new party's opening balance, the item's M. R. P. into its opening quantity.
TEST_F(RealKeysBoxesLeftTest, EscAfterEveryBoxAMasterWindowOpensLeavesEveryFieldAsItWas)
{
    const struct
    {
        const char* box;     // the box's window
        const char* window;  // the master window it opens from
        void (*features)(clsCompany&);
        QStringList steps;   // from the Gateway: the window, the box, the box filled in (the
                             // cursor left on a field with a text) and left
    } boxes[] = {
        {"frmMasterBudgetTarget", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setBudgets(true); },
         {"ala", "Water\n", F12, "36000\n", "\x1b\x1b"}},
        {"frmMasterBudgetTarget", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setTargets(true); },
         {"ala", "Sales\n", F12, "24000\n", "\x1b\x1b"}},
        {"frmMasterAccountAddress", "frmMasterAccountAdd",
         [](clsCompany& c) { c.ConfigAccount()->setSundryAddressDetail(true); },
         {"alc", "Ravi Traders\n\n\nSundry Debtors\n", F12, "12 Mall Road\n" + Up, "\x1b\x1b"}},
        {"frmMasterItemPrice", "frmMasterItemAdd",
         [](clsCompany& c) {
             c.ConfigInventory()->setItemPriceDetail(true);
             // Without soles, so that the window opens on the item's name.
             c.ConfigInvLabel()->setApply11(false);
         },
         {"iic", "Brass Diya\n", "\n\n", "Genral\n", "350\n" + Up, "\x1b\x1b"}},
    };
    MessageScript answers;
    answers.realWindowsAfter();
    for (const auto& b : boxes) {
        for (const bool rote : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 from %2 %3")
                             .arg(b.box, b.steps.first(), rote ? "by rote" : "at a clerk's pace")
                             .toStdString());
            company->ConfigAccount()->setBudgets(false);
            company->ConfigAccount()->setTargets(false);
            company->ConfigAccount()->setSundryAddressDetail(false);
            company->ConfigInventory()->setItemPriceDetail(false);
            b.features(*company);
            QStringList asShown; // the master window's fields while the box showed
            QStringList after;   // and as the last look saw them, once the box was left
            bool boxShown = false;
            FrontWatch watch;
            QPointer<QWidget> window;
            watch.look = [&](QWidget* front) {
                if (!front)
                    return;
                if (front->objectName() == QLatin1String(b.window))
                    window = front;
                if (front->objectName() == QLatin1String(b.box) && !boxShown) {
                    boxShown = true;
                    if (window)
                        asShown = Fields(window);
                } else if (boxShown && front == window) {
                    after = Fields(front);
                }
            };
            QStringList steps = b.steps;
            steps << QStringLiteral("\x1b");
            const QStringList left = keys.TypeByRote(rote ? QStringList{steps.join(QString())} : steps);
            EXPECT_TRUE(boxShown) << watch.Told();
            EXPECT_FALSE(asShown.isEmpty()) << watch.Told();
            EXPECT_EQ(after, asShown) << watch.Told();
            // Nothing was saved: the window was left open with the account or item as it came
            // (and behind it the select box it was chosen from).
            EXPECT_TRUE(!left.isEmpty() && (left.first().endsWith(QLatin1String(" - Add")) ||
                                            left.first().endsWith(QLatin1String(" - Modify"))))
                << left.join(" / ").toStdString() << "\n" << watch.Told();
            EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name LIKE '%,%' OR Name IN ('Ravi Traders', "
                                  "'Brass Diya')").toInt(),
                      0);
            // Back to the Gateway from the screen the window was opened from, two below it.
            keys.TypeByRote(QStringLiteral("qq"));
        }
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name IN ('Water & Electricity Expenses', 'Sales')").toInt(), 2);
}

} // namespace boxesleft

namespace boxesleft {

namespace {

namespace H = modInvoiceColumns::Header;

// The dealer's day (two material centres kept, a sale S-1 of VAT 12.5 %), the keys typed through
// the X server.
class RealKeysWindowsBackTest : public DealerDayCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        DealerDayCompanyTest::SetUp();
        // With a voucher of every other kind, each voucher as its window saves it again; without
        // excise, whose detail a sale's save would ask first.
        openDealerDay(QStringLiteral("01/04/2007"), 1, [this](DealerDayData& day) {
            offerEveryWindow();
            day.OtherKinds();
        });
        offerEveryWindow();
        company->ConfigGenral()->setEnableExcise(false);
        modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    }
    void TearDown() override
    {
        if (keys.Available())
            DealerDayCompanyTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }
    XServerKeys keys;
};

// How the invoice window in front stands: its title, the field with the cursor and the header's
// fields, "name=text".
QStringList Standing(QWidget* front)
{
    auto* w = qobject_cast<frmTransInvAdd*>(front);
    if (!w)
        return {QStringLiteral("no invoice window in front")};
    const QWidget* focus = w->focusWidget();
    QStringList standing{w->windowTitle(), QStringLiteral("cursor in ") + (focus ? focus->objectName() : QString())};
    for (int field : {H::Date, H::VchNo})
        standing << w->Text(field)->objectName() + QLatin1Char('=') + w->Text(field)->text();
    for (int field : {H::Series, H::SaleType, H::Party, H::MatCentre})
        if (!w->Combo(field)->isHidden())
            standing << w->Combo(field)->objectName() + QLatin1Char('=') + w->Combo(field)->text();
    return standing;
}

} // namespace

// With Maintain Multi Godowns on, Gateway > Inventory Invoice (t) opens the sale as the sale
// reached by F8 from the purchase stands: on the same field, with the same centre. By `t` it
// started on an empty material centre, which took the header keys typed by habit. Both start on
// the centre, which heads the header, holding the company's own (Main Godown), never the first
// by name (Factory).
TEST_F(RealKeysWindowsBackTest, TheSaleOpensAlikeByTheGatewayAndByF8)
{
    ASSERT_TRUE(company->ConfigInventory()->MaintainMultiGodown());
    // The last invoice saved a sale, so that the Gateway's invoice opens a sale.
    ASSERT_TRUE(hub().SaveEntryConfigs({clsCompany::RememberTypeSaved(QStringLiteral("LastInvoice"), 9)}));
    MessageScript answers;
    answers.realWindowsAfter();
    QStringList byGateway, byF8;
    bool f9 = false;
    FrontWatch watch;
    watch.look = [&](QWidget* front) {
        if (!front || front->objectName() != QLatin1String("frmTransInvAdd"))
            return;
        const QStringList now = Standing(front);
        if (!f9 && now.first() == QLatin1String("Sales - Add"))
            byGateway = now;
        else if (now.first() == QLatin1String("Purchase - Add"))
            f9 = true;
        else if (f9 && now.first() == QLatin1String("Sales - Add"))
            byF8 = now;
    };
    const QStringList left = keys.TypeByRote({QStringLiteral("t"), F9, F8});
    EXPECT_EQ(left, QStringList({"Sales - Add"})) << watch.Told();
    ASSERT_FALSE(byGateway.isEmpty()) << watch.Told();
    EXPECT_EQ(byGateway, byF8) << watch.Told();
    EXPECT_TRUE(byGateway.contains(QStringLiteral("cursor in txtSmartCombo_%1").arg(H::MatCentre))) << watch.Told();
    EXPECT_TRUE(byGateway.contains(QStringLiteral("txtSmartCombo_%1=Main Godown").arg(H::MatCentre))) << watch.Told();
}

// Transaction > Sales > Modify: the stored sale opened from "Select Voucher For Modify" by its
// number, saved with F12 (the notice taken by Enter, No to printing): the box comes back with the
// cursor on the number, as it opened, the number whole selected; Backspace, the number and Enter
// open the sale again. It came back on its Ok button, where the keys opened nothing.
TEST_F(RealKeysWindowsBackTest, TheModifyBoxComesBackOnItsNumberAfterASave)
{
    MessageScript answers;
    answers.realWindowsAfter();
    const QString number = db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = 9").toString();
    ASSERT_EQ(number, "S-1");
    QStringList cursors; // where the cursor was each time the box came in front
    int opened = 0;      // the sale's windows
    QStringList left;
    FrontWatch watch;
    QPointer<QWidget> box, sale;
    watch.look = [&](QWidget* front) {
        if (!front)
            return;
        if (front->objectName() == QLatin1String("frmTransModify") && front != box) {
            box = front;
        } else if (front->objectName() == QLatin1String("frmTransInvAdd") && front != sale) {
            sale = front;
            ++opened;
        }
    };
    // The field with the cursor each time the box stood in front, as the next window took over.
    QTimer backInFront;
    QString cursor;
    QObject::connect(&backInFront, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        if (front && front == box && QApplication::focusWidget()) {
            cursor = QApplication::focusWidget()->objectName();
        } else if (front && front == sale && !cursor.isEmpty()) {
            cursors << cursor;
            cursor.clear();
        }
    });
    {
        ModalDriver driver({[&](QWidget* w) {
            keys.Settle(modTypeAhead::ReadingMs + 100);
            backInFront.start(5);
            left = keys.TypeByRote({Backspace + Backspace + Backspace + Backspace + number + "\n", F12, "\n", "n",
                                    Backspace + number + "\n", "\x1b\x1b", "y", "\x1b"});
            backInFront.stop();
            if (w->isVisible()) {
                left << w->windowTitle();
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
            }
        }});
        main->MenuClick(QStringLiteral("mnuTransSales"), 2);
    }
    EXPECT_EQ(left, QStringList()) << watch.Told();
    EXPECT_EQ(opened, 2) << watch.Told();
    EXPECT_EQ(answers.texts(),
              QStringList({"Invoice Successfully Modified", "Do You Want Print Now ???", "Do You Want Quit Now ???"}))
        << watch.Told();
    // As it opened, and back after the save, the cursor was on the number as each sale opened.
    ASSERT_EQ(cursors.size(), 2) << cursors.join(" / ").toStdString() << "\n" << watch.Told();
    EXPECT_TRUE(cursors.first().startsWith(QLatin1String("txtSmartText"))) << cursors.first().toStdString();
    EXPECT_EQ(cursors, QStringList(2, cursors.first())) << watch.Told();
}

// Sales - Add, a bill of Delhi Traders at VAT/12.5 % (its VAT sundry proposed at 12.5 %): in
// the sundry grid the VAT's @ cell opened by a key and left by Esc, Esc again (the quit
// question told No), then F12 saves the bill as it stands, its party kept. The party's name was
// emptied and its list opened in place of the save.
TEST_F(RealKeysWindowsBackTest, EscFromTheSundryRateThenNoThenF12SavesTheBill)
{
    MessageScript answers;
    answers.realWindowsAfter();
    const qlonglong before = db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toLongLong();
    // The VAT's rate may be changed on the bill.
    db().execute("UPDATE Master SET B10 = 1 WHERE MasterType = 9 AND Name = 'VAT Tax'");
    FrontWatch watch;
    QString party, savedFrom;
    bool rateTyped = false; // the @ cell's editor showed the key typed
    QString rateAfterEsc;   // and what it showed once the key was taken back
    watch.look = [&](QWidget*) {
        const auto* editor = qobject_cast<const SmartTextBox*>(QApplication::focusWidget());
        if (!editor || !editor->objectName().startsWith(QLatin1String("txtSmartText1_")))
            return;
        if (editor->text() == QLatin1String("5"))
            rateTyped = true;
        else if (rateTyped)
            rateAfterEsc = editor->text();
    };
    QStringList left;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(modTypeAhead::ReadingMs + 100);
            // The centre, date and number as they stand, the type, the party.
            left = keys.TypeByRote({"\n", "\n", "\n", "VAT/12\n", "Delhi\n"});
            for (int i = 0; i < 10 && QApplication::focusWidget() != &window->ItemGrid(); ++i)
                keys.Press(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &window->ItemGrid()) << watch.Told();
            left += keys.TypeByRote({"Shirt\n", "40\n", "Red\n", "2\n", "400\n"});
            for (int i = 0; i < 25 && QApplication::focusWidget() != &window->SundryGrid(); ++i)
                keys.Press(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &window->SundryGrid()) << watch.Told();
            VSFlexGrid& sundries = window->SundryGrid();
            // The VAT picked from the sundry list (Space opens it), Enter on to its @ cell.
            left += keys.TypeByRote({" ", "VAT Tax\n"});
            QStringList firstSundry;
            for (int c = 0; c < sundries.Cols(); ++c)
                firstSundry << sundries.TextMatrix(1, c);
            EXPECT_EQ(sundries.TextMatrix(1, modInvoiceColumns::Sundry::Name), "VAT Tax")
                << firstSundry.join(" | ").toStdString() << "\n" << watch.Told();
            for (int i = 0; i < 5 && sundries.Col() != modInvoiceColumns::Sundry::Percent; ++i)
                keys.Press(Qt::Key_Right);
            ASSERT_EQ(sundries.Col(), modInvoiceColumns::Sundry::Percent) << watch.Told();
            party = window->Combo(H::Party)->text();
            left += keys.TypeByRote({"5", "\x1b", "\x1b", "n", F12, "\n", "n"});
            if (w->isVisible())
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_EQ(left, QStringList()) << watch.Told();
    EXPECT_EQ(answers.texts(), QStringList({"Do You Want Quit Now ???", "Invoice Successfully Saved", "Do You Want Print Now ???"}))
        << watch.Told();
    EXPECT_TRUE(rateTyped) << watch.Told();
    EXPECT_EQ(party, "Delhi Traders");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toLongLong(), before + 1) << watch.Told();
    // Stored for its party, the VAT at the rate it had before the Esc (which gave the @ cell's
    // editor back the text it had before, "0.00", in place of the cell's 12.50).
    EXPECT_EQ(db().scalar("SELECT m.Name FROM Trans1 t JOIN Master m ON m.Code = t.MasterCode1 WHERE t.VchType = 9 "
                          "ORDER BY t.VchCode DESC").toString(),
              party);
    EXPECT_EQ(rateAfterEsc, "12.50") << watch.Told();
}

} // namespace boxesleft
