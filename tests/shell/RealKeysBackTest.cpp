// Windows that come back by themselves, and records typed one after another, through the X
// server as a clerk types by rote: the keys typed before a window came back never reach it, one
// Esc leaves it, and nothing a record chose leaks into the next. These run on the desktop (Xvfb
// with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/XServerKeys.h"

#include "db/dbRecordset.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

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
    // The journals' lines stored, "account amount" in their order.
    QString JournalLines() const
    {
        QStringList lines;
        auto rs = db().query("SELECT m.Name, t.Value1 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                             "WHERE t.RecType = 1 AND t.VchType = 16 ORDER BY t.SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            lines << QStringLiteral("%1 %2").arg(rs->stringValue(0)).arg(rs->doubleValue(1));
        return lines.join('|');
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

// Account Info > Purchase Type > Alter: the choice back by itself after a type was altered and
// saved, or as it opened; a type opened from it (its name, Enter) and left by Esc twice (its
// window takes two), then, once the choice shows again, one Esc leaves it and the next key
// reaches the Gateway. The choice back in front with the type's name in its field kept its
// place on the first Esc (the name's field took it), and the next master's keys went into that
// field.
TEST_F(RealKeysBackTest, AfterATypeOpenedFromTheChoiceIsLeftByEscOneEscLeavesTheChoice)
{
    MessageScript answers;
    answers.realWindowsAfter();
    ASSERT_EQ(keys.TypeByRote("apc" + PurchaseType("RJ VAT 14", "14") + "\x1b\x1b"), QStringList());
    for (const bool altered : {true, false}) {
        SCOPED_TRACE(altered ? "the choice back after an alter" : "the choice as it opened");
        QStringList titles;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* front = QApplication::activeModalWidget();
            const QString title = front ? front->windowTitle() : QStringLiteral("Gateway");
            if (titles.isEmpty() || titles.back() != title)
                titles << title;
        });
        QStringList left;
        bool choiceLeft = false;
        {
            ModalDriver driver({[&](QWidget* w) {
                Read();
                if (altered) {
                    keys.TypeByRote("RJ VAT 14\n" + F12 + "\n");
                    Read();
                }
                watch.start(5);
                left = keys.TypeByRote({"RJ VAT 14\n", "\x1b\x1b", "\x1b"});
                watch.stop();
                choiceLeft = !w->isVisible();
                if (!choiceLeft)
                    static_cast<QDialog*>(w)->done(QDialog::Rejected);
            }});
            keys.Type("a");
        }
        keys.Press(Qt::Key_Down);
        QWidget* next = keys.LastReader();
        EXPECT_EQ(left, QStringList());
        EXPECT_TRUE(choiceLeft);
        EXPECT_EQ(titles, QStringList({"Select Purchase Type", "Purch Type Master - Modify", "Select Purchase Type", "Gateway"}));
        EXPECT_EQ(next, main.get()) << (next ? next->objectName().toStdString() : "no window");
    }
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

// A clerk's hour typed by rote from the main window, through the X server, with no pause but
// the glance a question or a window back by itself needs before it takes keys: a purchase type
// altered (its tax 14 retyped 14.5, F12, Enter on the notice), the item's keys typed on at once
// (Esc, q q i i c ...), which the choice back in front drops; then, once it shows, Esc and the
// item again, typed ahead of Item Master - Add and of the price window that opens by itself
// after its group; the Gateway, a cash sale of two lines, No to printing; the Day Book, Enter on
// the journal of the day, the account cell, its list, the debit and credit retyped, F12, No to
// printing. Every stored value is as typed: the type keeps its name and tax, the item its every
// field, the sale its lines and totals, the journal its two lines.
TEST_F(RealKeysBackTest, AnHourTypedByRoteStoresEveryValueAsTyped)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CM1, D3, B11) "
                 "VALUES (9701, 6, 'Brass Diya', 'Brass Diya', ?, ?, 15, 0)",
                 {kGenral, kPcs});
    MessageScript answers;
    answers.realWindowsAfter();
    const QString F7 = XServerKeys::Key(Qt::Key_F7);
    // The day's journal and the purchase type, typed the same way beforehand: Gateway > Account
    // Vouchers, F7, its date, number and narration as they stand, two lines, F12; No to printing;
    // Esc twice and Yes to leaving. Account Info > Purchase Type > Create.
    ASSERT_EQ(
        keys.TypeByRote({"v" + F7 + "\n\n\n\nSalary\n8000\n\nC\nSalary & Bonus Payable\n\n\n\n" + F12 + "\n",
                         "n", "\x1b\x1b", "y", "apc" + PurchaseType("RJ VAT 14", "14") + "\x1b\x1b"}),
        QStringList());
    ASSERT_EQ(JournalLines(), "Salary -8000|Salary & Bonus Payable 8000");
    ASSERT_EQ(PurchaseTypes(), QStringList({"RJ VAT 14 L T 14"}));
    const qsizetype before = shown(answers).size();

    // Esc, then Account Info and the Gateway left (q q), Inventory Info > Stock Items > Create;
    // Enter to the name, the name, Enter past its alias, print name and group; in the price
    // window (opened by itself) the M.R.P. and purchase tax as they stand, the purchase price
    // 58, the sale price 64, F12; Enter over the opening quantity, the unit Pcs, the value as it
    // stands, F12, Enter on the notice.
    const QString item = "\x1bqqiic\nMS Steel Sheet\n\n\n\n\n\n58\n64\n" + F12 + "\nPcs\n\n" + F12 + "\n";
    QStringList titles;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        const QString title = front ? front->windowTitle() : QStringLiteral("Gateway");
        if (titles.isEmpty() || titles.back() != title)
            titles << title;
    });
    watch.start(5);
    const QStringList left = keys.TypeByRote({
        // Alter (a), the type's name in the choice, Enter opens it; Enter over its fields to the
        // tax, 14.5, F12, Enter on the notice; and the item's keys typed on at once.
        "aRJ VAT 14\n\n\n\n\n\n\n\n14.5\n" + F12 + "\n" + item,
        // Once the choice back shows: Esc, the item; Esc twice on the empty window, the
        // Gateway (q q), Inventory Invoice (t): the date, number and type as they stand, Cash,
        // Enter to the lines, two lines, Enter on the empty one, F12, Enter on the notice.
        item + "\x1b\x1bqqt\n\n\nCash\n\n\n\nMS Steel Sheet\n10\n64\n\nBrass Diya\n2\n15\n\n\n" + F12 + "\n",
        // No to printing.
        "n",
        // The sale window empty again: Esc twice; Display > Day Book (d d), Down to the journal
        // (the sale stands first), Enter opens it; Enter over its date, number and narration to
        // the first line's account, Enter opens its list, 9000 is the debit; Enter to the second
        // line's account, its list, 9000 the credit; F12, Enter on the notice.
        "\x1b\x1b" "dd" + Down + "\n\n\n\n\n\n\n9000\n\n\n\n9000\n\n" + F12 + "\n",
        // No to printing; Esc leaves the Day Book.
        "n",
        "\x1b",
    });
    watch.stop();
    EXPECT_EQ(left, QStringList());
    // The type was opened once; the journal, not the sale, from the Day Book.
    const std::string road = titles.join(" > ").toStdString();
    EXPECT_EQ(titles.count("Purch Type Master - Modify"), 1) << road;
    EXPECT_TRUE(titles.contains("Item Price Information")) << road;
    EXPECT_TRUE(titles.contains("Journal Voucher - Modify")) << road;
    EXPECT_FALSE(titles.contains("Sales - Modify")) << road;
    EXPECT_EQ(shown(answers).mid(before),
              QStringList({"Master Successfully Modified", "Master Successfully Created",
                           "Invoice Successfully Saved", "Do You Want Print Now ???",
                           "Voucher Successfully Modified", "Do You Want Print Now ???"}));
    EXPECT_EQ(PurchaseTypes(), QStringList({"RJ VAT 14 L T 14.5"}));
    // Every column of the item and of the sale's voucher that holds a value (but the codes and
    // the moment it was made), and the sale's lines.
    const auto written = [this](const QString& sql) {
        QStringList values;
        for (auto rs = db().query(sql); !rs->isEOF(); rs->MoveNext())
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const QString value = rs->stringValue(i);
                const QString name = rs->fieldName(i);
                if (!value.isEmpty() && value != "0" && value != "false" && !name.endsWith("Time") &&
                    name != "Code" && name != "CodeString" && name != "VchCode")
                    values << name + "=" + value;
            }
        return values.join('|');
    };
    EXPECT_EQ(
        written("SELECT * FROM Master WHERE MasterType = 6 AND Name = 'MS Steel Sheet'"),
        QStringLiteral(
            "MasterType=6|Name=MS Steel Sheet|PrintName=MS Steel Sheet|ParentGrp=%1|Stamp=1|CM1=%2|CM3=82|"
            "CM4=78|CM5=527|D3=64|D4=58|I4=1|I5=1|CreatedBy=Owner")
            .arg(kGenral)
            .arg(kPcs));
    EXPECT_EQ(written("SELECT * FROM Trans1 WHERE VchType = 9"),
              "VchType=9|VchDate=2026-04-01T00:00:00.000|StockUpdationDate=2026-04-01T00:00:00.000|VchNo=1|"
              "VchSeriesCode=559|"
              "MasterCode1=56|Stamp=1|AutoVchNo=1|CM1=501|CM4=82|D101=670|D102=670|D103=12|D104=12|CreatedBy="
              "Owner");
    QStringList sale;
    for (auto rs = db().query("SELECT t.RecType, m.Name, t.Value1, t.D2, t.D5 FROM Trans2 t JOIN Master m ON "
                              "m.Code = t.MasterCode1 "
                              "WHERE t.VchType = 9 ORDER BY t.RecType, t.SrNumber");
         !rs->isEOF(); rs->MoveNext())
        sale << QStringLiteral("%1 %2 %3 x %4 = %5")
                    .arg(rs->stringValue(0), rs->stringValue(1))
                    .arg(rs->doubleValue(2))
                    .arg(rs->doubleValue(3))
                    .arg(rs->doubleValue(4));
    EXPECT_EQ(sale, QStringList({"1 Cash -670 x 0 = 0", "1 Sales 670 x 0 = 0",
                                 "2 MS Steel Sheet -10 x 64 = 640", "2 Brass Diya -2 x 15 = 30"}));
    EXPECT_EQ(JournalLines(), "Salary -9000|Salary & Bonus Payable 9000");
}
