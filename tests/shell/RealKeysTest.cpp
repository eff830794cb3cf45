// The counter's keys typed through the X server, as a clerk's keyboard types them, into the
// windows the menus open: what lands where, and what is stored. These run on the desktop
// (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "db/dbRecordset.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace {

class RealKeysTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Brass Diya', ?, ?, 0)",
                     {group, unit});
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9702, 6, 'Toor Dal', ?, ?, 0)",
                     {group, unit});
    }
    // A sale typed by keys from its item grid's first line, then saved with F12 (the notice, No to
    // printing); the stock lines stored, "item quantity x price" in their order.
    QStringList SaleTypedByKeys(const QString& lines)
    {
        inMenuWindow("mnuTransSales", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
            keys.Type(lines);
            keys.Press(Qt::Key_F12);
        }, {0, 1});
        QStringList stored;
        auto rs = db().query("SELECT m.Name, t.Value1, t.D2 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                             "WHERE t.RecType = 2 ORDER BY t.SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2 x %3").arg(rs->stringValue(0)).arg(std::abs(rs->doubleValue(1))).arg(rs->doubleValue(2));
        return stored;
    }
    // Enter until the control has the keys (at most 25 times); whether it got there.
    bool EnterUntil(QWidget* target)
    {
        for (int i = 0; i < 25 && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    XServerKeys keys;
};

} // namespace

// Two items typed by rote in one Item Master - Add: after the first is saved the window goes
// back to the field it opened on, so the second item's keys (Enter, its name, Enter through
// the fields, F12) are the first item's, and both are stored under the names typed.
TEST_F(RealKeysTest, TwoItemsTypedWithTheSameKeysKeepTheirNames)
{
    MessageScript answers({0, 0});
    QString openedOn;
    QStringList afterSave;
    const auto prices = [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Item Price Information");
        keys.Press(Qt::Key_F12);
    };
    ModalDriver driver({[&](QWidget* w) {
                            ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                            keys.Settle(200);
                            openedOn = QApplication::focusWidget()->objectName();
                            for (const char* name : {"Zinc Coating Powder", "Basmati Rice"}) {
                                keys.Press(Qt::Key_Return);
                                keys.Type(QString::fromLatin1(name));
                                // Alias, print name, group (its prices), opening quantity,
                                // unit, opening value: each taken as it stands.
                                keys.PressTimes(Qt::Key_Return, 7);
                                keys.Press(Qt::Key_F12);
                                afterSave << QApplication::focusWidget()->objectName();
                            }
                            w->close();
                        },
                        prices, prices});
    main->MenuItem("mnuAdminMasterItem", 1)->trigger();
    EXPECT_EQ(afterSave, QStringList({openedOn, openedOn}));
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created", "Master Successfully Created"}));
    EXPECT_EQ(db().scalar("SELECT group_concat(Name, '|') FROM (SELECT Name FROM Master WHERE MasterType = 6 AND Code <> 9701 "
                          "AND Code <> 9702 ORDER BY Code)")
                  .toString(),
              "Zinc Coating Powder|Basmati Rice");
}

// BackSpace in a window's first field keeps the keys there: going back from it wrapped round
// to the Save button, where the next Enter saved an empty voucher.
TEST_F(RealKeysTest, BackSpaceAtAWindowsFirstFieldStaysThere)
{
    for (const char* menu : {"mnuTransSales", "mnuTransPurch", "mnuTransPayment", "mnuTransReceipt", "mnuTransJournal"}) {
        SCOPED_TRACE(menu);
        inMenuWindow(menu, [&](QWidget* w) {
            keys.Settle(200);
            QWidget* first = QApplication::focusWidget();
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(first->window(), w);
            keys.Press(Qt::Key_Home);
            keys.PressTimes(Qt::Key_Backspace, 2);
            EXPECT_EQ(QApplication::focusWidget(), first) << QApplication::focusWidget()->objectName().toStdString();
        });
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}

// A sale of three lines typed by rote, each line its item, Enter, the quantity's digits, Enter,
// the price's digits, Enter through the amount; Enter on the empty line and F12 save it. Every
// line is stored as typed.
TEST_F(RealKeysTest, ASaleOfThreeLinesTypedByRoteStoresEveryLine)
{
    EXPECT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\nToor Dal\n3\n120\n\nBrass Diya\n1\n16.50\n\n\n"),
              QStringList({"Brass Diya 2 x 15", "Toor Dal 3 x 120", "Brass Diya 1 x 16.5"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(), 1);
}

// The next item typed on the line's amount, where the price's Enter left the keys, begins the
// next line: it was dropped without a word, and only its digits reached a cell.
TEST_F(RealKeysTest, AnItemTypedOnTheLinesAmountBeginsTheNextLine)
{
    EXPECT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\nToor Dal\n3\n120\n\n\n"),
              QStringList({"Brass Diya 2 x 15", "Toor Dal 3 x 120"}));
}

// Alt+C on an empty item cell, as a keyboard sends it (with the letter's text), opens Item
// Master - Add: it typed a "c" into the cell.
TEST_F(RealKeysTest, AltCOnAnEmptyItemCellOpensTheItemMaster)
{
    QString opened;
    QString cell;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransEntryWindow*>(w);
        ASSERT_NE(window, nullptr);
        VSFlexGrid& g = window->ItemGrid();
        keys.Settle(200);
        ASSERT_TRUE(EnterUntil(&g));
        ModalDriver driver({[&](QWidget* m) {
            opened = m->windowTitle();
            m->close();
        }});
        keys.Press(Qt::Key_C, Qt::AltModifier);
        keys.Settle(200);
        cell = g.TextMatrix(1, modInvoiceColumns::Item::ItemName);
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            cell += editor->text();
    });
    EXPECT_EQ(opened, "Item Master - Add");
    EXPECT_EQ(cell, "");
}

// A sundry's name typed after the last line, where Enter on the empty line opened the item
// list: no item is made of it (its "t" picked Toor Dal, the earlier letters refused without a
// word), the refusal names what was typed, and the next Enter goes on to the sundries.
TEST_F(RealKeysTest, ASundryNameTypedIntoTheItemListIsToldAndMakesNoLine)
{
    QString told;
    QString secondLine;
    QString after;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransEntryWindow*>(w);
        ASSERT_NE(window, nullptr);
        VSFlexGrid& g = window->ItemGrid();
        keys.Settle(200);
        ASSERT_TRUE(EnterUntil(&g));
        keys.Type("Brass Diya\n2\n15\n\n\nFreight");
        told = QToolTip::isVisible() ? QToolTip::text() : QString();
        keys.Press(Qt::Key_Return);
        secondLine = g.TextMatrix(2, modInvoiceColumns::Item::ItemName);
        after = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }, {0});
    EXPECT_EQ(told, "No Name In The List Begins With \"Freight\"");
    EXPECT_EQ(secondLine, "");
    EXPECT_EQ(after, "vsfSundryDetail");
}

// A cash sale typed by rote where the narration list comes up on the way (the narration list
// setting on): the Enter after the customer's opens it, the next Enter takes its narration,
// and the first line follows at once. Every key typed while the list was opening went nowhere
// (the window behind the list dropped them), the list waited on, and the line was lost.
TEST_F(RealKeysTest, ACashSaleTypedByRoteKeepsTheKeysTypedAheadOfTheNarrationList)
{
    company->ConfigVoucherEntry()->setShowNarrList(true);
    db().execute("INSERT INTO StdNarr (Code, VchType, Narration1, Narration2) VALUES (1, 9, 'Counter sale', '')");
    QString stillOpen;
    MessageScript answers({0, 1});
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            // A list that kept waiting on keys that never reached it is noted and closed (after
            // as long as the keys are waited for), so that the test fails instead of waiting on.
            QElapsedTimer listUp;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* list = QApplication::activeModalWidget();
                if (!list || list == w) {
                    listUp.invalidate();
                } else if (!listUp.isValid()) {
                    listUp.start();
                } else if (listUp.elapsed() > 10000) {
                    stillOpen = list->objectName();
                    list->close();
                }
            });
            watch.start(50);
            // Date, number, tax type, the cash party, the customer, the narration list, the
            // narration, the salesman; the line; Enter on the empty line and F12.
            keys.Type("\n\n\nCash\n\n\n\n\nBrass Diya\n2\n15\n\n");
            keys.Press(Qt::Key_F12);
            w->close();
            // A sale left unsaved asks before the window goes: Yes.
            if (w->isVisible()) {
                answers.answer({0});
                w->close();
            }
        }});
        main->MenuItem("mnuTransSales", 1)->trigger();
    }
    EXPECT_EQ(stillOpen, "");
    EXPECT_EQ(shown(answers), QStringList({"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    EXPECT_EQ(db().scalar("SELECT m.Name FROM Trans1 t JOIN Master m ON m.Code = t.MasterCode1 WHERE t.VchType = 9").toString(),
              "Cash");
    EXPECT_EQ(db().scalar("SELECT Narration1 FROM Trans1 WHERE VchType = 9").toString().trimmed(), "Counter sale");
    QStringList stored;
    auto rs = db().query("SELECT m.Name, t.Value1, t.D2 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                         "WHERE t.RecType = 2 ORDER BY t.SrNumber");
    for (; !rs->isEOF(); rs->MoveNext())
        stored << QStringLiteral("%1 %2 x %3").arg(rs->stringValue(0)).arg(std::abs(rs->doubleValue(1))).arg(rs->doubleValue(2));
    EXPECT_EQ(stored, QStringList({"Brass Diya 2 x 15"}));
}

// Alt+C on the empty party field opens the account master; left by Esc with nothing saved, the
// field's list stands on its first row again, and Enter picks it and goes on. The field had
// no row left (its empty text is no row), and every Enter was refused without a word.
TEST_F(RealKeysTest, AfterAltCAndEscOnThePartyItsListStandsOnARowAndEnterGoesOn)
{
    namespace H = modInvoiceColumns::Header;
    QString master;
    int row = -2;
    QString picked;
    QWidget* after = nullptr;
    QWidget* party = nullptr;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        party = window->Combo(H::Party);
        keys.Settle(200);
        ASSERT_TRUE(EnterUntil(party));
        {
            ModalDriver driver({[&](QWidget* m) {
                master = m->windowTitle();
                for (int i = 0; i < 3 && m->isVisible(); ++i)
                    keys.Press(Qt::Key_Escape);
            }});
            keys.Press(Qt::Key_C, Qt::AltModifier);
            keys.Settle(200);
        }
        row = window->ComboList(H::Party)->Row();
        keys.Press(Qt::Key_Return);
        picked = window->Combo(H::Party)->text();
        after = QApplication::focusWidget();
    }, {0});
    EXPECT_EQ(master, "Account Master - Add");
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(picked.isEmpty());
    EXPECT_NE(after, party);
}
