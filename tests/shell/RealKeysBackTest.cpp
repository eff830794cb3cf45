// Windows that come back by themselves, and records typed one after another, through the X
// server as a clerk types by rote: the keys typed before a window came back never reach it, one
// Esc leaves it, and nothing a record chose leaks into the next. These run on the desktop (Xvfb
// with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/XServerKeys.h"

#include "db/dbRecordset.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString F12 = XServerKeys::Key(Qt::Key_F12);
const QString Down = XServerKeys::Key(Qt::Key_Down);

class RealKeysBackTest : public OpenCompanyTest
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
    // A purchase type's keys from its name on: its account, Taxable (Down from Tax Paid), the
    // region and forms as they stand, the tax, its sundry; F12 saves it, Enter the notice.
    static QString PurchaseType(const QString& name, const QString& tax)
    {
        return name + "\n\nPurchase\n" + Down + "\n\n\n\n" + tax + "\nVAT Tax\n" + F12 + "\n";
    }
    // The purchase types stored, "name region taxation tax" in their order.
    QStringList PurchaseTypes() const
    {
        QStringList stored;
        auto rs = db().query("SELECT Name, S3, S2, D1 FROM Master WHERE MasterType = 14 AND Name LIKE 'RJ %' ORDER BY Code");
        for (; !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2 %3 %4").arg(rs->stringValue(0), rs->stringValue(1), rs->stringValue(2)).arg(rs->doubleValue(3));
        return stored;
    }
    // Until the window in front has been there for longer than its first moment.
    void Read()
    {
        keys.Settle(modTypeAhead::ReadingMs + 100);
    }
    XServerKeys keys;
};

} // namespace

// Two purchase types typed by rote one after the other in one Purch Type Master - Add, the
// second with the keys of the first: each is Taxable. The second was stored Tax Paid, as Down
// moved the focus from the option the first had chosen and chose nothing.
TEST_F(RealKeysBackTest, PurchaseTypesTypedOneAfterAnotherKeepTheTaxationTyped)
{
    MessageScript answers;
    answers.realWindowsAfter();
    EXPECT_EQ(keys.TypeByRote("apc" + PurchaseType("RJ VAT 14", "14") + PurchaseType("RJ VAT 5", "5") + "\x1b\x1b"),
              QStringList());
    EXPECT_EQ(PurchaseTypes(), QStringList({"RJ VAT 14 L T 14", "RJ VAT 5 L T 5"}));
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created", "Master Successfully Created"}));
}

// Account Info > Purchase Type > Alter: a type altered and saved (F12, Enter on the notice)
// brings "Select Purchase Type" back by itself. The keys typed on meanwhile, meant for the
// Gateway and an item (Esc, q q i i c, the item's name, its fields, 58, F12), reach it no more:
// they opened the type again, renamed it and put 58 % in its tax. Once it is back one Esc leaves
// it, and the next key reaches the Gateway.
TEST_F(RealKeysBackTest, AfterAPurchaseTypeIsAlteredTheKeysTypedAheadChangeNothingAndOneEscLeavesTheChoice)
{
    MessageScript answers;
    answers.realWindowsAfter();
    ASSERT_EQ(keys.TypeByRote("apc" + PurchaseType("RJ VAT 14", "14") + "\x1b\x1b"), QStringList());
    // The choice stays, by the program's choice, with the keys typed ahead dropped.
    QStringList left;
    bool stayed = false;
    bool choiceLeft = false;
    QWidget* next = nullptr;
    {
        ModalDriver driver({[&](QWidget* w) {
            Read();
            left = keys.TypeByRote("RJ VAT 14\n" + F12 + "\n\x1b" "qqiic\nMS Steel Sheet\n\n\n\n\n\n\n58\n58\n" + F12);
            stayed = w->isVisible();
            if (stayed)
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        keys.Type("a");
    }
    EXPECT_EQ(left, QStringList());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(PurchaseTypes(), QStringList({"RJ VAT 14 L T 14"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 6 AND Name = 'MS Steel Sheet'").toInt(), 0);
    // Back again the same way, then one Esc once it shows.
    {
        ModalDriver driver({[&](QWidget* w) {
            Read();
            keys.TypeByRote("RJ VAT 14\n" + F12 + "\n");
            Read();
            keys.Press(Qt::Key_Escape);
            choiceLeft = !w->isVisible();
            if (!choiceLeft)
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        keys.Type("a");
    }
    keys.Press(Qt::Key_Down);
    next = keys.LastReader();
    EXPECT_TRUE(choiceLeft);
    EXPECT_EQ(next, main.get()) << (next ? next->objectName().toStdString() : "no window");
    EXPECT_EQ(PurchaseTypes(), QStringList({"RJ VAT 14 L T 14"}));
}

// Gateway > Stock Summary, its options taken as they stand (the group list, y, Enter), F12 shows
// the report, Enter on its first row (Item Group Summary); Esc pressed three times by rote leaves the
// report on the first, the second is the pair's, and the third leaves the options, which stayed
// (they took four) and took the next keys into the reports and a stored sale's narration. The key
// typed after reaches the Gateway.
TEST_F(RealKeysBackTest, EscThreeTimesLeavesAReportAndItsOptions)
{
    const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
    const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Brass Diya', ?, ?, 0)",
                 {group, unit});
    MessageScript answers;
    answers.realWindowsAfter();
    const struct
    {
        const char* esc;
        QStringList left; // the windows the Escs leave open, innermost first
    } cases[] = {{"\x1b", {"Report Options ( Stock Status - Closing Grouped )"}},
                 {"\x1b\x1b", {"Report Options ( Stock Status - Closing Grouped )"}},
                 {"\x1b\x1b\x1b", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromLatin1(c.esc).size());
        EXPECT_EQ(keys.TypeByRote("s\n\ny\n" + F12 + "\n" + QString::fromLatin1(c.esc)), c.left);
    }
    keys.Press(Qt::Key_Down);
    EXPECT_EQ(keys.LastReader(), main.get());
    EXPECT_EQ(shown(answers), QStringList());
}

// A menu of the menu bar opened by Alt+D or a click on its title and left by Esc (from a
// submenu, by Esc twice), or a report opened from it and left by Esc: the keys typed on reach
// the Gateway. After Esc in a menu the menu bar kept the keys, its title lit as after Alt: the
// Gateway's letters for a new ledger (a l c) opened the menu bar's Administration and its
// Configuration, one Enter from General Features, and every other letter went nowhere.
TEST_F(RealKeysBackTest, AfterAMenuOfTheMenuBarIsLeftTheNextKeysReachTheGateway)
{
    MessageScript answers;
    answers.realWindowsAfter();
    const QString Right = XServerKeys::Key(Qt::Key_Right);
    const QString ledger = QStringLiteral("alc");
    enum class Open { AltD, Click };
    const struct
    {
        const char* road;
        Open open;
        QString typed; // by rote, once the menu shows
        QStringList left; // the windows the keys left open
    } roads[] = {
        {"Alt+D, Esc", Open::AltD, "\x1b" + ledger, {"Account Master - Add"}},
        {"a click on Display, Esc", Open::Click, "\x1b" + ledger, {"Account Master - Add"}},
        {"Alt+D, Trial Balance's menu by Right, Esc twice", Open::AltD, Down + Down + Right + "\x1b\x1b" + ledger,
         {"Account Master - Add"}},
        {"Alt+D, House-Keeping by Right, Esc", Open::AltD, Right + "\x1b" + ledger, {"Account Master - Add"}},
        {"Alt+D, Balance Sheet by Enter, Esc", Open::AltD, "\n\x1b" + ledger, {"Account Master - Add"}},
        {"a click on Display, Balance Sheet by Down and Enter, Esc", Open::Click, Down + "\n\x1b" + ledger,
         {"Account Master - Add"}},
    };
    QMenuBar* bar = main->menuBar();
    QMenu* display = main->TopMenu(QStringLiteral("mnuDisplay"));
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        main->ShowNavigatorMenu(1, main->CurrentNavigator());
        if (r.open == Open::AltD)
            keys.Press(Qt::Key_D, Qt::AltModifier);
        else
            keys.Click(bar, bar->actionGeometry(display->menuAction()).center());
        ASSERT_TRUE(display->isVisible());
        EXPECT_EQ(keys.TypeByRote(r.typed), r.left);
        // The menu the letters opened, if any (Administration's Configuration).
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_EQ(menu ? menu->objectName() : QString(), QString());
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    }
    EXPECT_EQ(shown(answers), QStringList());
}
