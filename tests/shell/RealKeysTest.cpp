// The counter's keys typed through the X server, as a clerk's keyboard types them, into the
// windows the menus open: what lands where, and what is stored. These run on the desktop
// (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"
#include "support/WindowManagerHeld.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "db/dbRecordset.h"
#include "clsConfigFeatureInventory.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "modFeatureMenus.h"
#include "modProductionColumns.h"
#include "frmTransVoucherAdd.h"
#include "frmDisplaySalesTax.h"
#include "SalesAwaitingForms.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <functional>
#include <optional>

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
    // A sale (or the menu's other invoice) typed by keys from its item grid's first line, then
    // saved with F12 (the notice, No to printing); the stock lines stored, "item quantity x
    // price" in their order.
    QStringList SaleTypedByKeys(const QString& lines, const char* menu = "mnuTransSales", const QString& header = {})
    {
        inMenuWindow(menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            if (!header.isEmpty())
                keys.Type(header);
            ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
            keys.Type(lines);
            keys.Press(Qt::Key_F12);
        }, QLatin1String(menu) == "mnuTransPurch" ? std::vector<int>{0} : std::vector<int>{0, 1});
        QStringList stored;
        auto rs = db().query("SELECT m.Name, t.Value1, t.D2 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                             "WHERE t.RecType = 2 ORDER BY t.SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2 x %3").arg(rs->stringValue(0)).arg(std::abs(rs->doubleValue(1))).arg(rs->doubleValue(2));
        return stored;
    }
    // An accounting voucher of the menu's kind typed by keys from its first line's account (its
    // editor opens as the grid is entered), then F12; the notice of the save, No to printing,
    // and Yes to leaving the window.
    void VoucherTypedByKeys(const char* menu, const QString& typed)
    {
        MessageScript answers({0, 1});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            keys.Settle(200);
            if (EnterUntil(w->AccountEditor()))
                keys.Type(typed);
            keys.Press(Qt::Key_F12);
            for (int i = 0; i < 3 && w->isVisible(); ++i) {
                answers.answer({0});
                w->close();
            }
        }});
        main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
        lastShown = shown(answers);
    }
    QStringList lastShown;
    // Alt+C on the field that has the keys, and the master window it opens left by Esc with
    // nothing saved; that window's title.
    QString AltCLeftByEsc()
    {
        QString title;
        ModalDriver driver({[&](QWidget* m) {
            title = m->windowTitle();
            for (int i = 0; i < 3 && m->isVisible(); ++i)
                keys.Press(Qt::Key_Escape);
        }});
        keys.Press(Qt::Key_C, Qt::AltModifier);
        keys.Settle(200);
        return title;
    }
    // Enter until the control has the keys (at most 25 times); whether it got there.
    bool EnterUntil(QWidget* target)
    {
        for (int i = 0; i < 25 && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    // A voucher typed by rote in the window that has the keys and saved by F12 (Enter on the
    // notice, No to printing where the window asks), then the next voucher's keys typed on by
    // rote: the controls that had the keys at the F12 and once the save was done, and the
    // windows the keys left open.
    struct SavedThenNext
    {
        QString savedFrom;
        QString nextOn;
        QStringList left;
    };
    SavedThenNext SaveThenTypeNext(const QString& typed, const QStringList& next, bool asksToPrint = true)
    {
        const auto focus = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        SavedThenNext r;
        r.left = keys.TypeByRote(typed);
        r.savedFrom = focus();
        QStringList save({XServerKeys::Key(Qt::Key_F12), "\n"});
        if (asksToPrint)
            save << "n";
        r.left += keys.TypeByRote(save);
        r.nextOn = focus();
        r.left += keys.TypeByRote(next);
        return r;
    }
    // The window the menu item opens, the work done in it through the X server (the messages
    // show their own windows); a window the keys left open is closed after, so that the test
    // fails rather than waits on.
    void InWindowByKeys(const char* menu, const std::function<void(QWidget*)>& work)
    {
        ModalDriver driver({[&](QWidget* w) {
            work(w);
            if (w->isVisible())
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
    }
    // The ledger rows of the vouchers stored after the code, "account amount" in their order.
    QStringList LedgerRowsAfter(qlonglong code) const
    {
        QStringList stored;
        for (auto rs = db().query("SELECT m.Name, t.Value1 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                                  "WHERE t.RecType = 1 AND t.VchCode > ? ORDER BY t.VchCode, t.SrNumber",
                                  {code});
             !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2").arg(rs->stringValue(0)).arg(rs->doubleValue(1));
        return stored;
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

// Esc pressed twice through the X server leaves the windows that kept the keys once something
// is typed in them: the forms windows, the Tally export windows and the Printing Controls, the
// quit question told Yes where the window asks it; the key typed after goes to the main window.
TEST_F(RealKeysTest, EscTwiceLeavesTheWindowsThatKeptTheKeys)
{
    // Typed at once as the window opens: the first field's digits, Enter, the next field's; in
    // the forms windows the date as it stands, and the form's pick list opened on its letter.
    const struct
    {
        const char* array;
        int index;
        const char* typed;
    } menus[] = {{"mnuTransFormsRect", 1, "1\n12"},  {"mnuTransFormsIssued", 1, "1\n12"}, {"mnuTransFormsRect", 1, "\nC"},
                 {"mnuTransFormsIssued", 1, "\nC"}, {"mnuAdminUtil", 60, "1\n12"},       {"mnuAdminUtil", 65, "1\n12"},
                 {"mnuAdminConf", 55, "1\n12"}};
    for (const auto& m : menus) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(m.array).arg(m.index).arg(m.typed).toStdString());
        QAction* item = main->MenuItem(QString::fromLatin1(m.array), m.index);
        ASSERT_NE(item, nullptr);
        QString title;
        QString opened;
        QString left;
        QWidget* after = nullptr;
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                title = w->windowTitle();
                opened = w->focusWidget() ? w->focusWidget()->objectName() : QString();
                keys.Type(QString::fromLatin1(m.typed));
                const std::size_t told = answers.shown().size();
                keys.Type(QStringLiteral("\x1b\x1b"));
                if (w->isVisible() && answers.shown().size() > told &&
                    answers.shown().back().text == QLatin1String("Do You Want Quit Now ???")) {
                    answers.answer({0});
                    keys.Type(QStringLiteral("\x1b\x1b"));
                }
                if (w->isVisible()) {
                    left = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none");
                    answers.answer({0});
                    w->close();
                }
            }});
            item->trigger();
        }
        keys.Press(Qt::Key_Down);
        after = keys.LastReader();
        EXPECT_EQ(left, "") << title.toStdString() << " opened on " << opened.toStdString() << " | "
                            << shown(answers).join(" / ").toStdString();
        EXPECT_EQ(after, main.get()) << (after ? after->objectName().toStdString() : "no window");
    }
}

// A payment typed by keys and saved with F12 leaves the window empty for the next; Esc pressed
// twice there leaves it as from any window (it took four), and the next key reaches the main
// window.
TEST_F(RealKeysTest, EscTwiceLeavesAnEmptyPaymentWindowAfterASave)
{
    // The save's notice, No to printing it.
    MessageScript answers({0, 1});
    bool left = false;
    int saved = 0;
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            keys.Settle(200);
            if (EnterUntil(w->AccountEditor())) {
                keys.Type("Office Rent\n500\n\n\nCash\n\n\n\n");
                keys.Press(Qt::Key_F12);
            }
            saved = db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 19").toInt();
            const std::size_t told = answers.shown().size();
            keys.Type(QStringLiteral("\x1b\x1b"));
            if (w->isVisible() && answers.shown().size() > told &&
                answers.shown().back().text == QLatin1String("Do You Want Quit Now ???")) {
                // The same keys again, told Yes.
                answers.answer({0});
                keys.Type(QStringLiteral("\x1b\x1b"));
            }
            left = !w->isVisible();
            if (!left) {
                answers.answer({0});
                w->close();
            }
        }});
        main->MenuItem(QStringLiteral("mnuTransPayment"), 1)->trigger();
    }
    keys.Press(Qt::Key_Down);
    EXPECT_EQ(saved, 1) << shown(answers).join(" / ").toStdString();
    EXPECT_TRUE(left) << shown(answers).join(" / ").toStdString();
    EXPECT_EQ(keys.LastReader(), main.get());
}

// The Forms Receivable report over bills waiting for their form, through the X server: Enter on
// a bill drills down to it, and Esc pressed twice leaves each window in turn, the bill (the quit
// question told Yes where asked), the report, then its options, each one with one pair; the key
// typed after reaches the main window, and no bill opens again.
TEST_F(RealKeysTest, EscTwiceLeavesAReportsDrillDownTheReportAndItsOptionsOneByOne)
{
    StMenuSeed(db());
    MessageScript answers;
    QString drilled;
    bool drillLeft = false, reportAfterDrill = false, reportLeft = false, optionsAfterReport = false,
         optionsLeft = false;
    int rows = 0;
    int opened = 0;
    // Esc twice; told Yes and pressed again where the window asks whether to quit.
    const auto leave = [&](QWidget* w) {
        const std::size_t told = answers.shown().size();
        keys.Type(QStringLiteral("\x1b\x1b"));
        if (w->isVisible() && answers.shown().size() > told &&
            answers.shown().back().text == QLatin1String("Do You Want Quit Now ???")) {
            answers.answer({0});
            keys.Type(QStringLiteral("\x1b\x1b"));
        }
        const bool left = !w->isVisible();
        if (!left) {
            answers.answer({0});
            w->close();
        }
        return left;
    };
    {
        ModalDriver driver({[&](QWidget* options) {
                                EXPECT_EQ(options->objectName(), "frmDisplayInDate");
                                keys.Settle(200);
                                keys.Press(Qt::Key_F12);
                                optionsAfterReport = options->isVisible();
                                optionsLeft = leave(options);
                            },
                            [&](QWidget* report) {
                                ++opened;
                                if (auto* r = qobject_cast<frmDisplaySalesTax*>(report))
                                    rows = r->Grid()->Rows() - r->Grid()->FixedRows();
                                keys.Settle(100);
                                keys.Press(Qt::Key_Return);
                                reportAfterDrill = report->isVisible();
                                reportLeft = leave(report);
                            },
                            [&](QWidget* bill) {
                                ++opened;
                                drilled = bill->windowTitle();
                                keys.Settle(100);
                                drillLeft = leave(bill);
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySTRptFormRec"), 4);
    }
    NeverShown again({"frmTransInvAdd", "frmDisplaySalesTax"});
    keys.Press(Qt::Key_Down);
    EXPECT_EQ(keys.LastReader(), main.get());
    EXPECT_GT(rows, 0);
    EXPECT_EQ(drilled, "Sales - Modify");
    EXPECT_TRUE(drillLeft);
    EXPECT_TRUE(reportAfterDrill);
    EXPECT_TRUE(reportLeft);
    EXPECT_TRUE(optionsAfterReport);
    EXPECT_TRUE(optionsLeft);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(again.seen().isEmpty()) << again.seen().join(" ").toStdString();
}

// A sale modified through the X server: Sales - Modify chooses the bill by its number, the
// bill is saved again with F12, and the voucher choice back in front opens it no more on the
// keys typed on (Enter); Esc twice leaves the choice, and the next key reaches the main window.
TEST_F(RealKeysTest, AfterAVoucherIsModifiedTheNextKeysOpenItNoMore)
{
    ASSERT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\n\n"), QStringList({"Brass Diya 2 x 15"}));
    // The notice of the change, No to printing.
    MessageScript answers({0, 1});
    int opened = 0;
    QString modified;
    QString choiceBack;
    bool choiceLeft = false;
    int reopened = -1;
    {
        ModalDriver driver({[&](QWidget* choice) {
                                keys.Settle(200);
                                for (int i = 0; i < 3 && opened == 0 && choice->isVisible(); ++i)
                                    keys.Press(Qt::Key_Return);
                                choiceBack = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle()
                                                                               : QString();
                                NeverShown again({"frmTransInvAdd"});
                                keys.Press(Qt::Key_Return);
                                keys.Settle(200);
                                reopened = int(again.seen().size());
                                keys.Type(QStringLiteral("\x1b\x1b"));
                                choiceLeft = !choice->isVisible();
                                if (!choiceLeft)
                                    choice->close();
                            },
                            [&](QWidget* bill) {
                                ++opened;
                                modified = bill->windowTitle();
                                keys.Settle(200);
                                keys.Press(Qt::Key_F12);
                                if (bill->isVisible()) {
                                    answers.answer({0});
                                    bill->close();
                                }
                            }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 2)->trigger();
    }
    keys.Press(Qt::Key_Down);
    EXPECT_EQ(modified, "Sales - Modify");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shown(answers).value(0), "Invoice Successfully Modified") << shown(answers).join(" / ").toStdString();
    EXPECT_TRUE(choiceBack.startsWith("Select Voucher For Modify")) << choiceBack.toStdString();
    EXPECT_EQ(reopened, 0);
    EXPECT_TRUE(choiceLeft);
    EXPECT_EQ(keys.LastReader(), main.get());
}

// The Printing Controls with a setting typed, left by Esc twice through the X server (the
// quit question told Yes where asked): the window is gone, and F12 typed next saves nothing (it
// went into the window left half open and stored the settings without a word).
TEST_F(RealKeysTest, F12AfterEscFromThePrintingControlsSavesNothing)
{
    const auto settings = [this] {
        QStringList values;
        auto rs = db().query("SELECT * FROM PrintConfig ORDER BY MasterType, MasterCode");
        for (; !rs->isEOF(); rs->MoveNext())
            for (int i = 0; i < rs->FieldCount(); ++i)
                values << rs->stringValue(i);
        return values.join(QLatin1Char('|'));
    };
    const QString before = settings();
    MessageScript answers;
    QString title;
    bool left = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            title = w->windowTitle();
            keys.Settle(200);
            // The first document's action: Direct Print.
            keys.Type(QStringLiteral("\np"));
            const std::size_t told = answers.shown().size();
            keys.Type(QStringLiteral("\x1b\x1b"));
            if (w->isVisible() && answers.shown().size() > told &&
                answers.shown().back().text == QLatin1String("Do You Want Quit Now ???")) {
                answers.answer({0});
                keys.Type(QStringLiteral("\x1b\x1b"));
            }
            left = !w->isVisible();
            if (!left) {
                answers.answer({0});
                w->close();
            }
        }});
        main->MenuItem(QStringLiteral("mnuAdminConf"), 55)->trigger();
    }
    // F12 is the main window's own key there: it opens the inventory features.
    QString afterF12;
    {
        ModalDriver driver({[&](QWidget* w) {
            afterF12 = w->objectName();
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        }});
        keys.Press(Qt::Key_F12);
    }
    EXPECT_EQ(title, "Voucher/ Invoice Printing Options");
    EXPECT_TRUE(left) << shown(answers).join(" / ").toStdString();
    EXPECT_EQ(afterF12, "frmConfigFeatureInventory");
    EXPECT_EQ(settings(), before);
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
        master = AltCLeftByEsc();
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

// Sales - Modify and Purchase - Modify: the bill chosen, saved again with F12 (the notice, No to printing),
// brings "Select Voucher For Modify" back by itself; the keys typed on with F12 (Esc, Enter, the
// number again, Enter) open no voucher and leave it open, and once it is back one Esc leaves it
// (it took two) and the next key reaches the main window.
TEST_F(RealKeysTest, AfterAVoucherIsModifiedTheKeysTypedWithItsSaveOpenNothingAndOneEscLeavesTheChoice)
{
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    // Until the choice has been in front for longer than its first moment.
    const auto Read = [this] { keys.Settle(modTypeAhead::ReadingMs + 100); };
    const struct
    {
        const char* menu;
        bool typedAhead;
    } cases[] = {{"mnuTransSales", true}, {"mnuTransSales", false}, {"mnuTransPurch", true}, {"mnuTransPurch", false}};
    for (const auto& [menu, typedAhead] : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(menu, typedAhead ? "keys typed ahead" : "one Esc once back").toStdString());
        const bool purchase = QLatin1String(menu) == "mnuTransPurch";
        if (typedAhead)
            // The purchase under its supplier's number, typed after the date.
            ASSERT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\n\n", menu, purchase ? "\n77" : "").size(), purchase ? 2 : 1);
        // The notice of the change; No to printing, which a purchase does not ask.
        MessageScript answers(purchase ? std::vector<int>{0} : std::vector<int>{0, 1});
        QString back;
        bool choiceLeft = false;
        int opened = 0;
        int billed = 0;
        {
            ModalDriver driver({[&](QWidget* w) {
                                    Read();
                                    // A purchase's number is its supplier's, proposed by no box.
                                    auto* number = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
                                    if (purchase && number && number->Text().trimmed().isEmpty())
                                        keys.Type(QStringLiteral("77"));
                                    for (int i = 0; i < 3 && billed == 0 && w->isVisible(); ++i)
                                        keys.Press(Qt::Key_Return);
                                    Read();
                                    back = w->isVisible() && QApplication::activeModalWidget() == w ? w->windowTitle() : QString();
                                    if (!typedAhead) {
                                        keys.Press(Qt::Key_Escape);
                                        choiceLeft = !w->isVisible();
                                    }
                                    if (w->isVisible())
                                        static_cast<QDialog*>(w)->done(QDialog::Rejected);
                                },
                                [&](QWidget*) {
                                    ++billed;
                                    keys.Settle(200);
                                    if (typedAhead)
                                        keys.TypeByRote(F12 + "\x1b\n1\n");
                                    else
                                        keys.Press(Qt::Key_F12);
                                }});
            main->MenuItem(QString::fromLatin1(menu), 2)->trigger();
            opened = billed;
        }
        EXPECT_EQ(shown(answers).value(0), "Invoice Successfully Modified") << shown(answers).join(" / ").toStdString();
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(back.startsWith("Select Voucher For Modify")) << back.toStdString();
        if (!typedAhead) {
            EXPECT_TRUE(choiceLeft);
            keys.Press(Qt::Key_Down);
            EXPECT_EQ(keys.LastReader(), main.get());
        }
    }
}

// Sales - Modify: a bill chosen by its number in "Select Voucher For Modify" and left by Esc
// twice (its window takes two, and Yes to the question it asks); once the choice shows again one
// Esc leaves it, and the next key reaches the main window. The choice with the number in its
// field took the Esc into the field and stayed.
TEST_F(RealKeysTest, AfterABillOpenedFromTheChoiceIsLeftByEscOneEscLeavesTheChoice)
{
    ASSERT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\n\n"), QStringList({"Brass Diya 2 x 15"}));
    MessageScript answers;
    answers.realWindowsAfter();
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        opened = opened || (front && front->windowTitle() == QLatin1String("Sales - Modify"));
    });
    QStringList left;
    bool choiceLeft = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            keys.Settle(modTypeAhead::ReadingMs + 100);
            watch.start(5);
            left = keys.TypeByRote({"1\n", "\x1b\x1b", "y", "\x1b"});
            watch.stop();
            choiceLeft = !w->isVisible();
            if (!choiceLeft)
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        main->MenuItem("mnuTransSales", 2)->trigger();
    }
    keys.Press(Qt::Key_Down);
    EXPECT_TRUE(opened);
    EXPECT_EQ(left, QStringList());
    EXPECT_TRUE(choiceLeft);
    EXPECT_EQ(keys.LastReader(), main.get());
    EXPECT_EQ(shown(answers), QStringList({"Do You Want Quit Now ???"}));
}

// The party field of a sale typed through the X server after a slip: a name typed over the
// field's selection (the refused text that Enter selects, or all of it by Ctrl+A)
// starts afresh and is taken; a name no party begins with is refused and told on Enter too,
// and the field keeps the keys (it made a cash sale without a word); Alt+C and Esc on a part
// of a name stand on the first party it begins, and Enter takes it (it was refused silently).
TEST_F(RealKeysTest, APartyNameTypedAfterASlipIsTakenOrToldAsTyped)
{
    namespace H = modInvoiceColumns::Header;
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                 "VALUES (9703, 2, 'Sharma Traders', 'Sharma Traders', 27, ?, 0)",
                 {debtors + QStringLiteral("009703")});
    enum class Slip { None, Enter, SelectAll, AltCEsc };
    const struct
    {
        const char* first;
        Slip slip;
        const char* then;
        const char* party;
        bool left;
        const char* told;
    } cases[] = {
        {"Sharmx", Slip::Enter, "Sharma\n", "Sharma Traders", true, ""},
        {"Sharmx", Slip::SelectAll, "Sharma\n", "Sharma Traders", true, ""},
        {"Sharma", Slip::AltCEsc, "\n", "Sharma Traders", true, ""},
        {"Xyz", Slip::None, "\n", "", false, "No Name In The List Begins With \"Xyz\""},
        {"Xyz", Slip::None, "\n\n\n", "", false, "No Name In The List Begins With \"Xyz\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.first).arg(int(c.slip)).arg(c.then).toStdString());
        QString party;
        QString told;
        bool left = false;
        QString master;
        inMenuWindow("mnuTransSales", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            QWidget* field = window->Combo(H::Party);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(field));
            keys.Type(QString::fromLatin1(c.first));
            switch (c.slip) {
            case Slip::Enter:
                keys.Press(Qt::Key_Return);
                break;
            case Slip::SelectAll:
                keys.Press(Qt::Key_A, Qt::ControlModifier);
                break;
            case Slip::AltCEsc:
                master = AltCLeftByEsc();
                break;
            case Slip::None:
                break;
            }
            QToolTip::hideText();
            keys.Type(QString::fromLatin1(c.then));
            keys.Settle(100);
            told = QToolTip::isVisible() ? QToolTip::text() : QString();
            left = QApplication::focusWidget() != field;
            party = window->Combo(H::Party)->text();
        }, {0});
        EXPECT_EQ(party, QString::fromLatin1(c.party));
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(told, QString::fromLatin1(c.told));
        if (c.slip == Slip::AltCEsc) {
            EXPECT_EQ(master, "Account Master - Add");
        }
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}

// An accounting voucher typed by rote through the X server, each later line's side (which
// moves to the account cell and opens its list), Enter by habit, the account's name at once,
// Enter, the amount: the name is the list's search and is taken (the Enter took the list's
// first name, the name went nowhere, and the line kept no amount).
TEST_F(RealKeysTest, AccountNamesTypedAsTheListOpensAreTaken)
{
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                 "VALUES (9704, 2, 'Agarwal Kirana Stores', 'Agarwal Kirana Stores', 27, ?, 0), "
                 "(9705, 2, 'Sharma Traders', 'Sharma Traders', 27, ?, 0)",
                 {debtors + QStringLiteral("009704"), debtors + QStringLiteral("009705")});
    const struct
    {
        const char* menu;
        int vchType;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"mnuTransJournal", 16, "Office Rent\n500\n\nC\nSharma Traders\n\n\n\n", "Office Rent -500|Sharma Traders 500"},
        {"mnuTransReceipt", 14, "Sharma Traders\n700\n\nD\nCash\n\n\n\n", "Sharma Traders 700|Cash -700"},
        {"mnuTransPayment", 19, "Office Rent\n300\n\nC\nCash\n\n\n\n", "Office Rent -300|Cash 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        VoucherTypedByKeys(c.menu, QString::fromLatin1(c.typed));
        QStringList stored;
        auto rs = db().query("SELECT m.Name, t.Value1 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                             "JOIN Trans1 v ON v.VchCode = t.VchCode WHERE t.RecType = 1 AND v.VchType = ? ORDER BY t.SrNumber",
                             {c.vchType});
        for (; !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2").arg(rs->stringValue(0)).arg(rs->doubleValue(1));
        EXPECT_EQ(stored.join('|'), QString::fromLatin1(c.stored)) << lastShown.join(" / ").toStdString();
    }
}

// A journal modified through the X server: Enter on the first line's account opens its list,
// and the new debit typed at once goes on to the line's amount (the list took its digits as a
// name none begins with, and the debit stayed as it was without a word); the credit retyped
// on the second line balances the voucher, and no third line is proposed (a line "C Salary &
// Bonus Payable" showed until F12). The modified voucher keeps the new amounts.
TEST_F(RealKeysTest, AJournalsAmountsRetypedInAModifyAreTaken)
{
    using W = frmTransVoucherAdd;
    VoucherTypedByKeys("mnuTransJournal", "Salary\n8000\n\nC\nSalary & Bonus Payable\n\n\n\n");
    const auto stored = [this] {
        QStringList lines;
        auto rs = db().query("SELECT m.Name, t.Value1 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                             "WHERE t.RecType = 1 ORDER BY t.SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            lines << QStringLiteral("%1 %2").arg(rs->stringValue(0)).arg(rs->doubleValue(1));
        return lines.join('|');
    };
    ASSERT_EQ(stored(), "Salary -8000|Salary & Bonus Payable 8000");
    QString debit, credit, third, title;
    MessageScript answers({0, 1});
    {
        ModalDriver driver({[&](QWidget* choice) {
                                keys.Settle(200);
                                for (int i = 0; i < 3 && title.isEmpty() && choice->isVisible(); ++i)
                                    keys.Press(Qt::Key_Return);
                                for (int i = 0; i < 3 && choice->isVisible(); ++i)
                                    keys.Press(Qt::Key_Escape);
                                if (choice->isVisible())
                                    choice->close();
                            },
                            [&](QWidget* window) {
                                auto* w = qobject_cast<W*>(window);
                                ASSERT_NE(w, nullptr);
                                title = w->windowTitle();
                                VSFlexGrid& g = *w->VoucherGrid();
                                keys.Settle(200);
                                for (int i = 0; i < 12 && !(QApplication::focusWidget() == &g && g.Col() == W::ColAccount); ++i)
                                    keys.Press(Qt::Key_Return);
                                if (QApplication::focusWidget() == &g && g.Row() == 1 && g.Col() == W::ColAccount) {
                                    keys.Type("\n9000\n");
                                    debit = g.TextMatrix(1, W::ColDebit);
                                    // The narration, the second line's side and account, its list.
                                    keys.Type("\n\n\n9000\n\n");
                                    credit = g.TextMatrix(2, W::ColCredit);
                                    third = g.TextMatrix(3, W::ColSide) + g.TextMatrix(3, W::ColAccount);
                                }
                                keys.Press(Qt::Key_F12);
                                for (int i = 0; i < 3 && w->isVisible(); ++i) {
                                    answers.answer({0});
                                    w->close();
                                }
                            }});
        main->MenuItem(QStringLiteral("mnuTransJournal"), 2)->trigger();
    }
    EXPECT_EQ(title, "Journal Voucher - Modify");
    EXPECT_EQ(debit, "9000.00");
    EXPECT_EQ(credit, "9000.00");
    EXPECT_EQ(third, "");
    EXPECT_EQ(stored(), "Salary -9000|Salary & Bonus Payable 9000") << shown(answers).join(" / ").toStdString();
}

// A production typed by rote through the X server: the goods made, Enter on the empty line 2
// (its item list opens on " None"), Enter, then at once the raw material's name, Enter, and its
// quantity: " None" on the empty line ends the goods made, and the name is the raw material's
// (it went into the empty line's figures, and the quantity's digits began the raw line).
TEST_F(RealKeysTest, ARawMaterialTypedAfterNoneOnTheEmptyLineIsTaken)
{
    company->ConfigInventory()->setEnableProduction(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    QString raw, quantity, second;
    inMenuWindow("mnuTransProduction", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransProduction*>(w);
        ASSERT_NE(window, nullptr);
        keys.Settle(200);
        if (EnterUntil(&window->ItemGrid()))
            keys.Type("Brass Diya\n1\n50\n\n\n\nToor Dal\n500\n");
        namespace P = modProductionColumns::Item;
        raw = window->RawGrid().TextMatrix(1, P::ItemName);
        quantity = window->RawGrid().TextMatrix(1, P::Qty);
        second = window->ItemGrid().TextMatrix(2, P::ItemName) + window->ItemGrid().TextMatrix(2, P::Qty);
    }, {0});
    EXPECT_EQ(raw, "Toor Dal");
    EXPECT_EQ(quantity, "500.00");
    EXPECT_EQ(second, "");
}

// Inventory Invoice from the Gateway (t, as the last bill left it, Sales - Add), F4 for a sales
// return and its header typed on by rote, every key ahead of the window, at once and a clerk's
// 15 and 30 ms apart: the window is Sales Return - Add with the return's own number 1, and
// nothing asks whether that number is taken (sale No. 1 holds it among the sales).
TEST_F(RealKeysTest, F4AndASalesReturnsHeaderTypedByRoteFromTheGatewayMakeASalesReturn)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    ASSERT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\n\n"), QStringList({"Brass Diya 2 x 15"}));
    const QString F4 = XServerKeys::Key(Qt::Key_F4);
    const QString day = workingDay().toString(QStringLiteral("dd-MM-yyyy"));
    MessageScript answers;
    answers.realWindowsAfter();
    for (const int apartMs : {0, 15, 30}) {
        SCOPED_TRACE(apartMs);
        QString number;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<frmTransInvAdd*>(QApplication::activeModalWidget()))
                number = w->Text(modInvoiceColumns::Header::VchNo)->text();
        });
        look.start(5);
        EXPECT_EQ(keys.TypeByRote("t" + F4 + day + "\n1\n", apartMs), QStringList({"Sales Return - Add"}));
        EXPECT_EQ(number, "1");
    }
    EXPECT_EQ(shown(answers), QStringList());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 1);
}

// A sale to Bansal Traders typed by rote through the X server, its bill a new reference (the
// method's "n", Enter, F12), where Bansal's bill of the same number, carried from the year
// before, is still pending: the refusal names the number and the bill that holds it, and puts
// a free number in its place, which F12 takes (the refusal named only the number, and the clerk
// had to make one up). The sale is stored under the free reference, the carried bill left as
// it was.
TEST_F(RealKeysTest, ANewReferenceHeldByACarriedBillIsRefusedNamingTheBill)
{
    company->ConfigAccount()->setBillByBill(true);
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B2, B11) "
                 "VALUES (9706, 2, 'Bansal Traders', 'Bansal Traders', 27, ?, 1, 0)",
                 {debtors + QStringLiteral("009706")});
    // His bill 1 of 18-04-2025, carried with 500 pending.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, MasterCode1) VALUES (9801, 9, '1', ?, 9706)",
                 {QDate(2025, 4, 18)});
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode, MasterCode1, SrNumber, RefNo, Method, DueDate, VoucherDate, "
                 "VchDate, Value1, Balance1) VALUES (9901, 1, 9801, 9706, 1, '1', 3, ?, ?, ?, -500, -500)",
                 {QDate(2025, 5, 18), QDate(2025, 4, 18), QDate(2025, 4, 18)});
    MessageScript answers;
    answers.realWindowsAfter();
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    QStringList titles;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* front = QApplication::activeModalWidget();
        if (front && !titles.contains(front->windowTitle()))
            titles << front->windowTitle();
    });
    watch.start(5);
    // Gateway > Inventory Invoice: the date, number and sale type as they stand, the party, his
    // narration and salesman as they stand, the line; F12; the bill a new reference, F12; Enter
    // on the refusal, F12 on the free number, Enter on the notice; No to printing; Esc twice.
    const QStringList left = keys.TypeByRote(
        {"t\n\n\nBansal Traders\n\n\n\nBrass Diya\n2\n15\n\n\n" + F12 + "n\n" + F12 + "\n" + F12 + "\n", "n", "\x1b\x1b"});
    watch.stop();
    EXPECT_EQ(left, QStringList());
    EXPECT_EQ(titles, QStringList({"Sales - Add", "Bill by Bill Adjustment of Amount", "Dovrane"}));
    EXPECT_EQ(shown(answers), QStringList({"Invalid Ref Number (1) for Account\r\nRef Number Allready Exist.\r\n"
                                           "It Is Held By Sales No. 1 Dated 18-04-2025\r\nProposed Free Ref Number : 1/2",
                                           "Invoice Successfully Saved", "Do You Want Print Now ???"}));
    QStringList refs;
    for (auto rs = db().query("SELECT v.VchNo, v.VchDate, r.RefNo, r.Value1, r.Method FROM Trans3 r JOIN Trans1 v ON v.VchCode = r.VchCode "
                              "WHERE r.MasterCode1 = 9706 ORDER BY r.RefCode");
         !rs->isEOF(); rs->MoveNext())
        refs << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(rs->stringValue(0), rs->Value(1).toDate().toString("dd-MM-yyyy"), rs->stringValue(2))
                    .arg(rs->doubleValue(3))
                    .arg(rs->stringValue(4));
    EXPECT_EQ(refs, QStringList({"1 18-04-2025 1 -500 3", "1 01-04-2026 1/2 -30 3"}));
}


// Sales - Add and Purchase - Add, a cash bill typed by rote and saved by F12 from the header
// (F2 takes the keys to the Date), from the item grid (the empty line after the last), from the
// item list open on that line, from the sundry grid and from the sundry list open on its first
// line (Space); Enter on the notice, No to printing (a sale asks), and the next bill typed on
// by rote the same way. The next bill starts on its Date from everywhere and both bills are
// stored as typed. After F12 with a list open the list's editor was still open over the saved
// bill, and the focus sent to the Date committed it into the next bill: the keys went on to the
// sundry grid (the item list's empty line ends the lines) or stayed there, and the next bill's
// date, type and party went into the sundries.
TEST_F(RealKeysTest, ABillSavedFromAnyPartOfItStartsTheNextOnItsDate)
{
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    const QString Up = XServerKeys::Key(Qt::Key_Up);
    MessageScript answers;
    answers.realWindowsAfter();
    const struct
    {
        const char* menu;
        bool supplierNumber; // typed after the date; a sale's number is proposed
        QStringList stored;  // the lines, then the ledger rows
        QStringList shown;   // for each bill
    } kinds[] = {{"mnuTransSales", false,
                  {"Brass Diya -2 x 15", "Toor Dal -3 x 120", "Cash -30", "Sales 30", "Cash -360", "Sales 360"},
                  {"Invoice Successfully Saved", "Do You Want Print Now ???"}},
                 {"mnuTransPurch", true,
                  {"Brass Diya 2 x 15", "Toor Dal 3 x 120", "Cash 30", "Purchase -30", "Cash 360", "Purchase -360"},
                  {"Invoice Successfully Saved"}}};
    // The date, the number, the type as it stands, the party Cash, Enter on to the lines.
    int bills = 0;
    const auto header = [&bills](bool supplierNumber) {
        ++bills;
        return "\n" + (supplierNumber ? QString::number(bills) : QString()) + "\n\nCash\n\n\n\n";
    };
    const struct
    {
        const char* from;
        QString to; // from the empty line after the bill's line
        const char* focus; // none: the Date
    } places[] = {{"the header", "\n\n" + Up + XServerKeys::Key(Qt::Key_F2), nullptr},
                  {"the item grid", "", "vsfItemDetail"},
                  {"the item list", "\n", "txtSmartCombo1_11"},
                  {"the sundry grid", "\n\n", "vsfSundryDetail"},
                  {"the sundry list", "\n\n ", "txtSmartCombo1_13"}};
    qlonglong before = 0;
    QStringList expectedShown;
    for (const auto& k : kinds) {
        const bool asks = k.shown.size() > 1;
        for (const auto& p : places) {
            SCOPED_TRACE(QStringLiteral("%1, from %2").arg(k.menu, p.from).toStdString());
            QString dateField;
            SavedThenNext saved;
            InWindowByKeys(k.menu, [&](QWidget* w) {
                auto* window = qobject_cast<frmTransInvAdd*>(w);
                ASSERT_NE(window, nullptr);
                dateField = window->Text(modInvoiceColumns::Header::Date)->objectName();
                const QString bill = header(k.supplierNumber) + "Brass Diya\n2\n15\n\n" + p.to;
                QStringList next({header(k.supplierNumber) + "Toor Dal\n3\n120\n\n" + p.to + F12, "\n"});
                if (asks)
                    next << "n";
                saved = SaveThenTypeNext(bill, next << "\x1b\x1b", asks);
            });
            EXPECT_EQ(saved.left, QStringList());
            EXPECT_EQ(saved.savedFrom, p.focus ? QString(p.focus) : dateField);
            EXPECT_EQ(saved.nextOn, dateField);
            QStringList stored;
            for (auto rs = db().query("SELECT m.Name, t.Value1, t.D2 FROM Trans2 t JOIN Master m ON m.Code = t.MasterCode1 "
                                      "WHERE t.RecType = 2 AND t.VchCode > ? ORDER BY t.VchCode, t.SrNumber",
                                      {before});
                 !rs->isEOF(); rs->MoveNext())
                stored << QStringLiteral("%1 %2 x %3").arg(rs->stringValue(0)).arg(rs->doubleValue(1)).arg(rs->doubleValue(2));
            EXPECT_EQ(stored + LedgerRowsAfter(before), k.stored);
            before = db().scalar("SELECT COALESCE(MAX(VchCode), 0) FROM Trans1").toLongLong();
            expectedShown << k.shown << k.shown;
        }
    }
    EXPECT_EQ(shown(answers), expectedShown);
}

// Receipt - Add and Payment - Add, a voucher of two lines typed by rote and saved by F12 from
// its lines (where the second account's Enter left the keys) and from the second line's
// account list opened again (Left, Space); Enter on the notice, No to printing, and the next
// voucher typed on by rote with the same keys. The next voucher starts on its Date from both,
// and each is stored as typed. After F12 with the list open, the focus sent to the Date
// committed the list into the cleared voucher: its account ("Cash") stood on the next
// voucher's second line and the keys went back to the lines.
TEST_F(RealKeysTest, AReceiptOrPaymentSavedWithItsAccountListOpenStartsTheNextOnItsDate)
{
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    MessageScript answers;
    answers.realWindowsAfter();
    const struct
    {
        const char* menu;
        const char* lines;
        QStringList stored;
    } kinds[] = {{"mnuTransReceipt", "Office Rent\n700\n\nD\nCash\n", {"Office Rent 700", "Cash -700"}},
                 {"mnuTransPayment", "Office Rent\n300\n\nC\nCash\n", {"Office Rent -300", "Cash 300"}}};
    const struct
    {
        const char* from;
        QString to;
        const char* focus;
    } places[] = {{"the lines", "", "vsfVoucherDetail"},
                  {"the account list", XServerKeys::Key(Qt::Key_Left) + " ", "txtSmartCombo1_1"}};
    qlonglong before = 0;
    for (const auto& k : kinds) {
        for (const auto& p : places) {
            SCOPED_TRACE(QStringLiteral("%1, from %2").arg(k.menu, p.from).toStdString());
            QString dateField;
            SavedThenNext saved;
            InWindowByKeys(k.menu, [&](QWidget* window) {
                auto* w = qobject_cast<frmTransVoucherAdd*>(window);
                ASSERT_NE(w, nullptr);
                keys.Settle(200);
                dateField = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                // The header's Enters to the first line's account, typed again for the next.
                int enters = 0;
                for (; enters < 25 && QApplication::focusWidget() != w->AccountEditor(); ++enters)
                    keys.Press(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
                // Esc twice leaves the window, Yes to its question.
                saved = SaveThenTypeNext(QString::fromLatin1(k.lines) + p.to,
                                         {QString(enters, QLatin1Char('\n')) + QString::fromLatin1(k.lines) + p.to + F12, "\n",
                                          "n", "\x1b\x1b", "y"});
            });
            EXPECT_EQ(saved.left, QStringList());
            EXPECT_EQ(saved.savedFrom, p.focus);
            EXPECT_EQ(saved.nextOn, dateField);
            EXPECT_EQ(LedgerRowsAfter(before), k.stored + k.stored);
            before = db().scalar("SELECT COALESCE(MAX(VchCode), 0) FROM Trans1").toLongLong();
        }
    }
    EXPECT_EQ(shown(answers).count("Voucher Successfully Saved"), 8) << shown(answers).join(" / ").toStdString();
    EXPECT_EQ(shown(answers).count("Do You Want Print Now ???"), 8);
}

// A sale typed by keys and opened again from the Day Book, through the X server, from Display >
// Account Books > Day Book (its options taken with F12) and from the Gateway's letters (d d):
// Enter on its row opens Sales - Modify; the first Esc only marks the field that has the keys,
// and the second asks "Do You Want Quit Now ???", as in every entry window.
TEST_F(RealKeysTest, ASaleOpenedFromTheDayBookAsksToQuitOnlyAtTheSecondEsc)
{
    ASSERT_EQ(SaleTypedByKeys("Brass Diya\n2\n15\n\nToor Dal\n3\n20\n\n\n"),
              QStringList({"Brass Diya 2 x 15", "Toor Dal 3 x 20"}));
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "Display menu" : "Gateway");
        MessageScript answers;
        QString title;
        bool openAfterFirst = false;
        QStringList askedAtFirst;
        QStringList askedAtSecond;
        const ModalDriver::Step report = [&](QWidget* book) {
            keys.Settle(modTypeAhead::ReadingMs + 100);
            keys.Press(Qt::Key_Return);
            if (book->isVisible())
                static_cast<QDialog*>(book)->done(QDialog::Rejected);
        };
        const ModalDriver::Step bill = [&](QWidget* w) {
            title = w->windowTitle();
            keys.Settle(modTypeAhead::ReadingMs + 100);
            keys.Press(Qt::Key_Escape);
            openAfterFirst = w->isVisible();
            askedAtFirst = answers.texts();
            answers.answer({0});
            keys.Press(Qt::Key_Escape);
            askedAtSecond = answers.texts();
            if (w->isVisible())
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
        };
        if (fromMenu) {
            ModalDriver driver({[&](QWidget* options) {
                                    keys.Settle(200);
                                    keys.Press(Qt::Key_F12);
                                    if (options->isVisible())
                                        static_cast<QDialog*>(options)->done(QDialog::Rejected);
                                },
                                report, bill});
            main->MenuItem(QStringLiteral("mnuDisplayAccBook"), 11)->trigger();
        } else {
            ModalDriver driver({report, bill});
            keys.Type(QStringLiteral("dd"));
            keys.Settle(200);
        }
        EXPECT_EQ(title, "Sales - Modify");
        EXPECT_TRUE(openAfterFirst);
        EXPECT_EQ(askedAtFirst, QStringList());
        EXPECT_EQ(askedAtSecond, QStringList{"Do You Want Quit Now ???"});
    }
}

// Keys pressed quickly, each let go a few ms after its press (its release reaching the program
// only after the program took the press, or with it): in Company > Modify Company, Item Master -
// Add and Payment - Add, Enter goes on from the field the window opened on, the letters typed
// next reach the field that then has the keys, the first Esc keeps the window and the second
// leaves it (the quit question told Yes where it is asked), however short each key was held.
TEST_F(RealKeysTest, KeysHeldAFewMsReachTheWindowTheyWereTypedIn)
{
    const struct
    {
        const char* array;
        int index;
        const char* typed; // after the Enter; "" where the next field takes no letters
    } windows[] = {{"mnuCompanySub", 5, "xyz"}, {"mnuAdminMasterItem", 1, "xyz"}, {"mnuTransPayment", 1, ""}};
    for (const auto& m : windows) {
        for (const int held : {1, 4, 10, 30}) {
            SCOPED_TRACE(QStringLiteral("%1 %2, held %3 ms").arg(m.array).arg(m.index).arg(held).toStdString());
            MessageScript answers;
            QString title;
            QString opened;
            QString afterEnter;
            QString typed;
            bool openAfterFirstEsc = false;
            bool left = false;
            {
                ModalDriver driver({[&](QWidget* w) {
                    title = w->windowTitle();
                    keys.Settle(200);
                    opened = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                    keys.TypeHeld(QStringLiteral("\n"), held);
                    afterEnter = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                    keys.TypeHeld(QString::fromLatin1(m.typed), held);
                    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                        typed = field->text();
                    const std::size_t told = answers.shown().size();
                    keys.TypeHeld(QStringLiteral("\x1b"), held);
                    openAfterFirstEsc = w->isVisible() && answers.shown().size() == told;
                    answers.answer({0});
                    keys.TypeHeld(QStringLiteral("\x1b"), held);
                    left = !w->isVisible();
                    if (w->isVisible()) {
                        answers.answer({0});
                        w->close();
                    }
                }});
                main->MenuItem(QString::fromLatin1(m.array), m.index)->trigger();
            }
            EXPECT_NE(afterEnter, opened) << title.toStdString();
            EXPECT_TRUE(typed.endsWith(QLatin1String(m.typed))) << title.toStdString() << ": " << typed.toStdString();
            EXPECT_TRUE(openAfterFirstEsc) << title.toStdString() << " | " << shown(answers).join(" / ").toStdString();
            EXPECT_TRUE(left) << title.toStdString() << " | " << shown(answers).join(" / ").toStdString();
        }
    }
}

namespace {

// What became of each press of the keys named, in the order they were typed: the window it
// reached last ("x Item Master - Add"), or "x dropped" where the program dropped it; from the
// journal of keys, from its line `from` on.
QStringList PressesReached(const QStringList& names, qsizetype from)
{
    QStringList order;
    QMap<QString, QString> fate;
    const QStringList journal = XServerKeys::Journal();
    for (qsizetype i = from; i < journal.size(); ++i) {
        const QString& line = journal.at(i);
        const qsizetype at = line.indexOf(QLatin1String("program: "));
        if (at < 0)
            continue;
        const QString note = line.mid(at + 9);
        const QString name = note.section(QLatin1Char(' '), 0, 0);
        if (!names.contains(name) || note.section(QLatin1Char(' '), 1, 1) != QLatin1String("press"))
            continue;
        const QString key = note.section(QStringLiteral("): "), 0, 0);
        const QString what = note.section(QStringLiteral("): "), 1);
        if (!order.contains(key))
            order << key;
        if (what.startsWith(QLatin1String("given to Qt")))
            fate[key] = name + QLatin1Char(' ') + what.section(QLatin1String(" \""), 1).section(QLatin1Char('"'), 0, 0);
        else if (what.startsWith(QLatin1String("dropped")))
            fate[key] = name + QStringLiteral(" dropped");
    }
    QStringList reached;
    for (const QString& key : order)
        reached << fate.value(key, key.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" held"));
    return reached;
}

} // namespace

// The X focus that comes to the bill while a window it opened blocks it (the window manager
// held, the window not yet on the screen) is passed on by Qt to that window, and so is the
// focus the queue's look tells Qt again; where the window closes before it ever had the focus,
// the focus stays on the bill at the server and nothing tells Qt again. Qt, which let the focus
// go on the way, names the bill as having the keys once the window is gone, the window manager
// still held.
TEST_F(RealKeysTest, TheFocusThatCameToTheBillBehindAWindowGoneBeforeItHadItIsTheBillsAgain)
{
    if (!WindowManagerHeld::Available())
        GTEST_SKIP() << "no window manager to hold";
    MessageScript answers;
    QWindow* before = nullptr;
    QWindow* after = nullptr;
    QWindow* bill = nullptr;
    bool noted = false;
    const auto until = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    {
        ModalDriver sale({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
            bill = w->windowHandle();
            std::optional<WindowManagerHeld> manager;
            manager.emplace();
            {
                ModalDriver master({[&](QWidget* m) {
                    // The focus taken off every window, so that Qt lets it go, then put on the
                    // bill, which the master blocks.
                    keys.FocusGivenTo(nullptr);
                    until([] { return QGuiApplication::focusWindow() == nullptr; });
                    before = QGuiApplication::focusWindow();
                    // Until the focus has come to the bill and the queue's own look has told Qt
                    // so again, each passed on to the master.
                    const qsizetype from = XServerKeys::Journal().size();
                    keys.FocusGivenTo(w);
                    const auto passedOn = [&] {
                        const QStringList journal = XServerKeys::Journal().mid(from);
                        return std::count_if(journal.cbegin(), journal.cend(), [](const QString& line) {
                            return line.contains(QLatin1String("the X focus came to a window a modal window blocks"));
                        });
                    };
                    until([&] { return passedOn() >= 2; });
                    noted = passedOn() >= 1;
                    m->close();
                    if (m->isVisible()) {
                        answers.answer({0});
                        m->close();
                    }
                    until([&] { return QGuiApplication::focusWindow() == bill; });
                    after = QGuiApplication::focusWindow();
                    manager.reset();
                }});
                keys.Press(Qt::Key_C, Qt::AltModifier);
                keys.Settle(200);
            }
            if (w->isVisible())
                w->close();
            if (w->isVisible()) {
                answers.answer({0});
                w->close();
            }
        }});
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    ASSERT_TRUE(noted);
    EXPECT_EQ(before, nullptr) << "Qt kept a window with the keys while the server gave them to none";
    EXPECT_EQ(after, bill) << "Qt names " << (after ? after->title().toStdString() : std::string("no window"));
}

// The program's own queue of keys: keys it holds while a modal window blocks the window that
// has them are handed on, in their order, to the window that has the keys once it can take
// them, however the block ends: the focus given to the new window (the window manager late,
// then on), the new window closed before it ever had the focus, the save that held them done,
// or nothing the program hears of at all (the X focus put on the main window behind while the
// keys come, and taken back). None is left held, none is dropped (no bell), and every hand-on
// that left keys held is told in the journal with its cause.
TEST_F(RealKeysTest, KeysHeldWhileAWindowBlocksAreHandedOnInOrderHoweverTheBlockEnds)
{
    const QStringList typed{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    const QString item = QStringLiteral("Item Master - Add"), sale = QStringLiteral("Sales - Add");
    enum class Road { FocusGiven, WindowClosed, SaveDone, Unheard };
    const struct
    {
        Road road;
        const char* name;
    } roads[] = {{Road::FocusGiven, "the focus given to the new window"},
                 {Road::WindowClosed, "the new window closed before it had the focus"},
                 {Road::SaveDone, "the save done"},
                 {Road::Unheard, "nothing the program hears of"}};
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        if ((r.road == Road::FocusGiven || r.road == Road::WindowClosed) && !WindowManagerHeld::Available())
            continue;
        qsizetype from = 0;
        int bells = 0;
        QString heldWhy;
        int heldCount = 0;
        modTypeAhead::HeldKeys left;
        QStringList told;
        MessageScript answers;
        const auto work = [&](QWidget* w) {
            auto* window = qobject_cast<frmTransEntryWindow*>(w);
            ASSERT_NE(window, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(&window->ItemGrid()));
            bells = keys.Bells();
            from = XServerKeys::Journal().size();
            if (r.road == Road::SaveDone) {
                // The empty bill's save refused with a notice of its own window, which takes no
                // key typed ahead of it: the keys typed with the F12, held by the save, go to the
                // notice (dropped there, with the bell) or, once the save is done, to the bill.
                MessageScript notices;
                notices.realWindowsAfter();
                keys.TypeByRote(XServerKeys::Key(Qt::Key_F12) + typed.join(QString()));
                left = modTypeAhead::Held();
                return;
            }
            std::optional<WindowManagerHeld> manager;
            if (r.road != Road::Unheard)
                manager.emplace();
            ModalDriver driver({[&](QWidget* m) {
                if (r.road == Road::Unheard) {
                    // The master has the keys; the X focus goes to the main window behind, which
                    // the modal windows block, as the keys are typed.
                    keys.Settle(200);
                    keys.FocusGivenTo(main.get());
                    keys.TypeOnAfter(0, typed.join(QString()));
                    keys.Settle(200);
                } else {
                    // The window manager held: the master never has the focus, the keys come to
                    // the sale behind it, which the master blocks.
                    keys.TypeOnAfter(0, typed.join(QString()));
                    QElapsedTimer wait;
                    wait.start();
                    while (keys.Unread() && wait.elapsed() < 10000)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    const modTypeAhead::HeldKeys held = modTypeAhead::Held();
                    heldCount = held.count;
                    heldWhy = QString::fromLatin1(held.why ? held.why : "");
                    if (r.road == Road::WindowClosed) {
                        m->close();
                        QApplication::processEvents();
                    }
                    manager.reset();
                    keys.Settle(200);
                }
                left = modTypeAhead::Held();
                if (m->isVisible())
                    m->close();
                if (m->isVisible()) {
                    answers.answer({0});
                    m->close();
                }
            }});
            keys.Press(Qt::Key_C, Qt::AltModifier);
            keys.Settle(200);
        };
        {
            ModalDriver sale({[&](QWidget* w) {
                work(w);
                // Left; told Yes where it asks whether to quit.
                if (w->isVisible())
                    w->close();
                if (w->isVisible()) {
                    answers.answer({0});
                    w->close();
                }
            }});
            main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
        }
        const QStringList reached = PressesReached(typed, from);
        for (const QString& line : XServerKeys::Journal().mid(from))
            if (line.contains(QLatin1String(": not handed on: ")))
                told << line.section(QLatin1String(": not handed on: "), 1);
        // Each press, in its order, reached the window that had the keys, or was dropped with
        // the bell (the windows' own bells, for letters a field refuses, ring besides).
        const QString to = r.road == Road::FocusGiven || r.road == Road::Unheard ? item : sale;
        ASSERT_EQ(reached.size(), typed.size()) << reached.join(QLatin1String(" | ")).toStdString();
        bool dropped = false;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (reached.at(i) == typed.at(i) + QStringLiteral(" dropped") && r.road == Road::SaveDone)
                dropped = true;
            else
                EXPECT_EQ(reached.at(i), typed.at(i) + QLatin1Char(' ') + to) << reached.join(QLatin1String(" | ")).toStdString();
        }
        if (dropped)
            EXPECT_GT(keys.Bells(), bells);
        EXPECT_EQ(left.count, 0) << (left.why ? left.why : "");
        if (r.road == Road::FocusGiven || r.road == Road::WindowClosed) {
            // The three presses and their releases held behind the master, and told so.
            EXPECT_GE(heldCount, 6);
            EXPECT_EQ(heldWhy, "not handed on: a modal window blocks the window that has the keys");
            EXPECT_TRUE(std::any_of(told.cbegin(), told.cend(), [](const QString& t) {
                return t.startsWith(QLatin1String("a modal window blocks the window that has the keys"));
            })) << told.join(QLatin1String(" | ")).toStdString();
        }
    }
}
