// What the clerk chose is what a bill keeps, typed through the X server by rote as a clerk keys
// his bills from the Gateway: the material centre of a sale and a purchase keyed by Enter alone,
// the next stock transfer, the bill after one that went through the bill-by-bill box, and the
// ledger picker back after an alter. These run on the desktop (Xvfb with openbox); with no X
// screen they skip.
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/XServerKeys.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbRecordset.h"
#include "frmMasterWindow.h"
#include "modFeatureMenus.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QTimer>

namespace {

const QString F12 = XServerKeys::Key(Qt::Key_F12);
const QString F9 = XServerKeys::Key(Qt::Key_F9);

// A company keeping two godowns, the second named so that it sorts before "Main Godown", the
// one every company starts with; an item and a party kept bill by bill.
class WhatTheClerkChoseTest : public OpenCompanyTest
{
protected:
    static constexpr qint32 kKalupur = 9601;
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                     "VALUES (?, 11, 'Kalupur Godown', 'Kalupur Godown', ?, ?, 0)",
                     {kKalupur, kGodowns, QStringLiteral("000301%1").arg(kKalupur, 6, 10, QChar('0'))});
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Brass Diya', ?, ?, 0)",
                     {kGenral, kPcs});
        const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B2, B11) "
                     "VALUES (9706, 2, 'Bansal Traders', 'Bansal Traders', 27, ?, 1, 0)",
                     {debtors + QStringLiteral("009706")});
    }
    // Stock kept by material centre, and the menus that offer what it brings (Stock Transfer).
    void KeepGodowns()
    {
        company->ConfigInventory()->setMaintainMultiGodown(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    // The centre of each stored stock line of the kind, "number centre" in the order saved.
    QStringList LineCentres(int kind) const
    {
        QStringList lines;
        for (auto rs = db().query("SELECT v.VchNo, c.Name FROM Trans2 t JOIN Trans1 v ON v.VchCode = t.VchCode "
                                  "LEFT JOIN Master c ON c.Code = t.MasterCode2 WHERE t.RecType = 2 AND t.VchType = ? "
                                  "ORDER BY t.VchCode, t.SrNumber",
                                  {kind});
             !rs->isEOF(); rs->MoveNext())
            lines << rs->stringValue(0) + ' ' + rs->stringValue(1);
        return lines;
    }
    // The windows in front as the keys went, each once in a row ("Gateway" when none).
    void Watch()
    {
        QObject::disconnect(&watch, nullptr, nullptr, nullptr);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            QWidget* front = QApplication::activeModalWidget();
            const QString title = front ? front->windowTitle() : QStringLiteral("Gateway");
            if (titles.isEmpty() || titles.back() != title)
                titles << title;
            if (auto* master = qobject_cast<frmMasterWindow*>(front); master && !opened.contains(master->Name1()))
                opened << master->Name1();
        });
        watch.start(5);
    }
    XServerKeys keys;
    QTimer watch;
    QStringList titles;
    QStringList opened; // the masters opened in their windows
};

} // namespace

// Sales - Add and Purchase - Add (Gateway t, F9) with Maintain Multi Godowns on, each bill keyed
// by Enter alone from its first field but where the clerk types the centre: a new window holds
// Main Godown, the company's own; a centre chosen holds for the next bill of the window; a new
// window holds Main Godown again. The window opened on the date holding Kalupur Godown, the
// first by name, and Enter never reached the centre: the goods of Main Godown were booked to
// Kalupur.
TEST_F(WhatTheClerkChoseTest, ABillKeyedByEnterAloneBooksTheCentreChosen)
{
    KeepGodowns();
    MessageScript answers;
    answers.realWindowsAfter();
    const struct
    {
        const char* kind;
        QString open; // from the Gateway
        int type;
        bool asksPrint;
    } kinds[] = {{"sale", "t", 9, true}, {"purchase", "t" + F9, 2, false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        int bill = 0;
        // The centre as typed ("" Enter alone), the date, the number (a purchase's the
        // supplier's), the type, the party Cash, Enter on to the line; the line, F12, Enter on
        // the notice, and No to printing where the kind asks.
        const auto typed = [&](const QString& centre) {
            ++bill;
            const QString number = k.type == 2 ? QString::number(bill) : QString();
            QStringList steps{centre + "\n\n" + number + "\n\nCash\n\n\n\nBrass Diya\n2\n15\n\n\n" + F12 + "\n"};
            if (k.asksPrint)
                steps << "n";
            return steps;
        };
        QStringList steps{k.open};
        steps << typed("") << typed("Kalupur") << typed("") << "\x1b\x1b" << k.open << typed("") << "\x1b\x1b";
        EXPECT_EQ(keys.TypeByRote(steps), QStringList());
        EXPECT_EQ(LineCentres(k.type), QStringList({"1 Main Godown", "2 Kalupur Godown", "3 Kalupur Godown",
                                                    "4 Main Godown"}));
    }
}

// Stock Transfer - Add: a transfer from Main Godown to Kalupur Godown keyed by rote, then the
// next one keyed the same way once the first is saved: it starts on From again, as the first
// did. It started on the date, and From typed there was refused.
TEST_F(WhatTheClerkChoseTest, TheNextStockTransferStartsOnFrom)
{
    KeepGodowns();
    MessageScript answers;
    answers.realWindowsAfter();
    // From, the date and number as they stand, To Center, Enter on to the line; the line, F12,
    // Enter on the notice.
    const QString transfer = "Main Godown\n\n\nKalupur Godown\n\n\nBrass Diya\n2\n15\n\n\n" + F12 + "\n";
    QStringList left;
    {
        ModalDriver driver({[&](QWidget* w) {
            keys.Settle(modTypeAhead::ReadingMs + 100);
            left = keys.TypeByRote({transfer, transfer, "\x1b\x1b"});
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransStkTransfer"), 1)->trigger();
    }
    EXPECT_EQ(left, QStringList());
    // Each transfer's line leaves one centre and reaches the other.
    EXPECT_EQ(LineCentres(5), QStringList({"1 Kalupur Godown", "1 Main Godown", "2 Kalupur Godown", "2 Main Godown"}))
        << shown(answers).join('|').toStdString();
    // The centre left is stored as the voucher's account, the one reached as its centre.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 5 AND MasterCode1 = ? AND MasterCode2 = ?",
                          {kMainGodown, kKalupur})
                  .toInt(),
              2);
}

// A sale to Bansal Traders, who is kept bill by bill, saved by F12, the bill made a new
// reference in the box and taken by its F12, and Enter on the notice: the print question follows and
// the next bill, keyed by rote the same way, starts on its date. The print question never came
// and the next bill started on Party Name, where its date, number and type piled up. The F12
// comes from the line after the last, or straight after the price, its editor still open: there
// the line was saved without the price, and the box opened on 0.00 and made a reference of
// nothing (a bare F12 in the box took the bill at once).
TEST_F(WhatTheClerkChoseTest, ASaleThroughTheBillByBillBoxEndsAsEverySaveEnds)
{
    company->ConfigAccount()->setBillByBill(true);
    const struct
    {
        const char* road;
        bool godowns;
        QString end; // after the price
    } roads[] = {{"one store, F12 on the line after", false, "\n\n\n" + F12},
                 {"one store, F12 in the price", false, F12},
                 {"godowns, F12 on the line after", true, "\n\n\n" + F12},
                 {"godowns, F12 in the price", true, F12}};
    // A shop with one store, whose bill starts on its date, then the same shop keeping godowns,
    // whose bill starts on its centre (Enter takes it as it stands).
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        if (road.godowns)
            KeepGodowns();
        db().execute("DELETE FROM Trans3");
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        titles.clear();
        MessageScript answers;
        answers.realWindowsAfter();
        Watch();
        // The date, number and type as they stand, the party, Enter on to the line; the line, F12.
        const QString sale =
            QString(road.godowns ? "\n" : "") + "\n\n\nBansal Traders\n\n\n\nBrass Diya\n2\n15" + road.end;
        // In the box: the bill a new reference ("n", Enter), F12; Enter on the notice.
        const QString box = "n\n" + F12 + "\n";
        const QStringList left = keys.TypeByRote({"t" + sale, box, "n", sale, box, "n", "\x1b\x1b"});
        watch.stop();
        EXPECT_EQ(left, QStringList());
        EXPECT_EQ(titles.count("Bill by Bill Adjustment of Amount"), 2) << titles.join(" > ").toStdString();
        EXPECT_EQ(shown(answers), QStringList({"Invoice Successfully Saved", "Do You Want Print Now ???",
                                               "Invoice Successfully Saved", "Do You Want Print Now ???"}));
        // Each bill owes its 30.00 and holds it as one new reference.
        QStringList bills;
        for (auto rs = db().query("SELECT v.VchNo, t.Value1, r.Value1 FROM Trans1 v "
                                  "JOIN Trans2 t ON t.VchCode = v.VchCode AND t.RecType = 1 AND t.MasterCode1 = 9706 "
                                  "LEFT JOIN Trans3 r ON r.VchCode = v.VchCode AND r.MasterCode1 = 9706 "
                                  "WHERE v.VchType = 9 ORDER BY v.VchCode");
             !rs->isEOF(); rs->MoveNext())
            bills << QStringLiteral("%1 %2 %3").arg(rs->stringValue(0)).arg(rs->doubleValue(1)).arg(rs->doubleValue(2));
        EXPECT_EQ(bills, QStringList({"1 -30 -30", "2 -30 -30"}));
    }
}

// Account Info > Ledgers > Alter: Postal Expenses opened and saved as it stands (F12, Enter on
// the notice); the picker back in front takes "Legal" typed next in place of the saved name,
// and Enter opens Legal Expenses. The picker kept the caret after "Postal Expenses", so "Legal"
// was added to it and refused, and Enter opened Postal Expenses again.
TEST_F(WhatTheClerkChoseTest, TheAlterPickerBackInFrontTakesTheNextNameTyped)
{
    MessageScript answers;
    answers.realWindowsAfter();
    Watch();
    const QStringList left =
        keys.TypeByRote({"alaPostal Expenses\n", F12 + "\n", "Legal\n", "\x1b\x1b", "\x1b"});
    watch.stop();
    EXPECT_EQ(left, QStringList());
    EXPECT_EQ(opened, QStringList({"Postal Expenses", "Legal Expenses"})) << titles.join(" > ").toStdString();
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Modified"}));
}
