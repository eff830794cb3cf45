/*
 * Opens the master list with the properties a menu would pass, works it by keys, mouse and menus,
 * and checks rows, messages and the database. The opener returns only when the window has closed,
 * so the steps run in callbacks held by ModalDriver, one for each modal window in the order of
 * their appearance. When a key in the list opens a second window, that key press waits while the
 * next callback works it, and the first callback then goes on. Callbacks copy what they see into
 * locals, which are mostly checked after the opener returns. A callback leaves its list closed, or
 * the test would not go on.
 */
#include "MasterWindowsFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsUserMaster.h"
#include "frmMasterClassification.h"
#include "frmMasterList.h"
#include "frmUtilVchType.h"
#include "support/NewCompanyCodes.h"
#include "ui/VSFlexGrid.h"

#include "modGridSetting.h"
#include "modPassword.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr qint32 kMlwGroup = 9800;

class MasterListWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        // The shared pick list, registered as the program's start registers it.
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        // The registration is kept by the opener and not by this fixture, so it is taken back
        // here, before the base class clears up, and doesn't last into the next test.
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        MasterWindowsTest::TearDown();
    }
    // A group of accounts of the test's own, so that only its accounts are counted.
    void addAccountGroup()
    {
        addMaster(kMlwGroup, 1, QStringLiteral("Test Parties"), kSundryDebtors);
    }
    // Opens the list as the menus do and runs the steps on the windows it shows.
    static QVariantMap ListOf(int formType, const QString& flag = QString(), int group = 0)
    {
        QVariantMap properties{{QStringLiteral("FormType"), formType}};
        // Flag and group go into the map only when given, so a plain list is opened without these
        // properties instead of with empty ones.
        if (!flag.isEmpty())
            properties.insert(QStringLiteral("Flag"), flag);
        if (group != 0)
            properties.insert(QStringLiteral("ParentGrpCode"), group);
        return properties;
    }
    static frmMasterList& List(QWidget* w)
    {
        auto* list = qobject_cast<frmMasterList*>(w);
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static void Key(frmMasterList& list, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The focus is set first because an earlier step may have left it elsewhere, for example
        // in a box over the list. If the key opens a modal window, this call returns only after
        // that window has closed.
        list.Grid()->setFocus();
        QTest::keyClick(list.Grid(), key, modifiers);
        QApplication::processEvents();
    }
    // Looks for an exact match in column 1, the name, from row 1 on because row 0 is the header.
    // Returns -1 when no row has the name.
    static int RowNamed(const frmMasterList& list, const QString& name)
    {
        const VSFlexGrid& grid = *list.Grid();
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 1) == name)
                return r;
        return -1;
    }
    // Esc pressed in the grid closes the list and so lets the waiting opener return.
    static void Close(frmMasterList& list) { Key(list, Qt::Key_Escape); }
    static QString Totals(const frmMasterList& list) { return list.Label(1)->text(); }
    void addItem(qint32 code)
    {
        // The name is built from the code, so 9851 gives "Item 9851", and the tests find the row
        // again by that name.
        addMaster(code, 6, QStringLiteral("Item %1").arg(code), kGenral);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kPcs, code});
    }
    void addSaleType(qint32 code, int type, const QString& name)
    {
        // Written straight to the table with the parent that goes with the kind: 1 for kind 13 and
        // 2 for kind 14.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, ?, ?, ?, 0)",
                     {code, type, name, type == 13 ? 1 : 2});
    }
};

// The gap of ten spaces between the count and what follows it in the totals line. The unit list
// has nothing to follow, and its line ends right after the count.
const QString kMlwTen(10, QLatin1Char(' '));

} // namespace

TEST_F(MasterListWindowTest, TheAccountListCountsAndNetsTheOpeningBalancesOfItsGroup)
{
    addAccountGroup();
    const struct
    {
        qint32 code;
        // Positive amounts are shown as Dr and negative ones as Cr: 100 - 40 + 0 nets to 60.00 Dr.
        // The account with zero gets no opening row at all, yet it must be counted.
        double balance;
    } accounts[] = {{9801, 100}, {9802, -40}, {9803, 0}};
    for (const auto& a : accounts) {
        addMaster(a.code, 2, QStringLiteral("Party %1").arg(a.code), kMlwGroup);
        if (a.balance != 0)
            opening(a.code, 2, "2007", a.balance);
    }
    // This account lies outside the group and carries a large balance. If it slipped in, the line
    // would read 4 masters and 5,060.00 Dr, so both halves would show it.
    addMaster(9804, 2, QStringLiteral("Outside"), kSundryDebtors);
    opening(9804, 2, "2007", 5000);
    QVariantMap properties = ListOf(2, QString(), kMlwGroup);
    // The list hands the path of its group back through this entry of the map, which goes in empty
    // and is read after the opener has returned.
    properties.insert(QStringLiteral("ParentGrpString"), QString());
    QString totals;
    int shown = 0;
    QStringList serials;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            totals = Totals(list);
            const VSFlexGrid& grid = *list.Grid();
            for (int r = 1; r < grid.Rows(); ++r)
                if (!grid.RowHidden(r)) {
                    ++shown;
                    serials << grid.TextMatrix(r, 0);
                }
            Close(list);
        }});
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(totals, "Total Number of Masters = 3" + kMlwTen + "Diffrence in Opening Balance = 60.00 Dr");
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(serials, QStringList({"1.", "2.", "3."}));
    EXPECT_EQ(properties.value("ParentGrpString").toString(), pathOf(kMlwGroup));

    // With -2560 on the third account the net turns from 60 to 60 - 2560 = -2500. This checks the
    // change to Cr, the sign left off the figure and the comma for thousands, while the count
    // stays 3.
    opening(9803, 2, "2007", -2560);
    {
        ModalDriver driver({[&](QWidget* w) {
            totals = Totals(List(w));
            Close(List(w));
        }});
        properties = ListOf(2, QString(), kMlwGroup);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(totals, "Total Number of Masters = 3" + kMlwTen + "Diffrence in Opening Balance = 2,500.00 Cr");
}

TEST_F(MasterListWindowTest, EnterOnASaleOrPurchaseTypeOpensTheTypeWindowOfThatKind)
{
    addSaleType(9811, 13, QStringLiteral("Local Sale"));
    addSaleType(9812, 14, QStringLiteral("Local Purchase"));
    // The type window has its own numbering: a list of kind 13 must open it as 1 and a list of
    // kind 14 as 2.
    for (const auto& [kind, name, expected] :
         {std::tuple{13, QStringLiteral("Local Sale"), 1}, std::tuple{14, QStringLiteral("Local Purchase"), 2}}) {
        int formType = 0;
        int code = 0;
        MessageScript answers;
        {
            // A structured binding can't be captured by a plain [&] before C++20, so the name is
            // captured through a variable of its own.
            ModalDriver driver({[&, name = name](QWidget* w) {
                                    frmMasterList& list = List(w);
                                    list.Grid()->setRow(RowNamed(list, name));
                                    // Enter opens the type window inside this call. The second
                                    // callback reads and closes it, and only then does the list
                                    // get its Esc.
                                    Key(list, Qt::Key_Return);
                                    Close(list);
                                },
                                [&](QWidget* w) {
                                    // The properties are read by name through QWidget, so the step
                                    // needs no knowledge of the window's class.
                                    formType = w->property("FormType").toInt();
                                    code = w->property("Code").toInt();
                                    pressEscTwice(w);
                                }});
            QVariantMap properties = ListOf(kind);
            clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
        }
        EXPECT_EQ(formType, expected) << kind;
        EXPECT_EQ(code, kind == 13 ? 9811 : 9812);
    }
}

TEST_F(MasterListWindowTest, ANameHoldingTheSeparatorOpensItsOwnMaster)
{
    // The name holds the separator followed by the code of another master. Code that took the text
    // after the separator as the key would open 9822, Zeta Traders, instead of 9821.
    addMaster(9821, 2, QStringLiteral("Shah | 9822"), kSundryDebtors);
    addMaster(9822, 2, QStringLiteral("Zeta Traders"), kSundryDebtors);
    QString shownName;
    int code = 0;
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
                                frmMasterList& list = List(w);
                                const int row = RowNamed(list, QStringLiteral("Shah | 9822"));
                                ASSERT_GT(row, 0);
                                // Column 5 carries the code apart from the name, so the row can be
                                // told from its neighbour whatever the name contains.
                                EXPECT_EQ(list.Grid()->TextMatrix(row, 5), "9821");
                                list.Grid()->setRow(row);
                                Key(list, Qt::Key_Return);
                                Close(list);
                            },
                            [&](QWidget* w) {
                                code = w->property("Code").toInt();
                                shownName = field(w, "txtSmartText_0")->Text();
                                pressEscTwice(w);
                            }});
        QVariantMap properties = ListOf(2);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(code, 9821);
    EXPECT_EQ(shownName, "Shah | 9822");
}

TEST_F(MasterListWindowTest, F12SortsAscendingThenDescendingAndAReloadKeepsTheOrder)
{
    qint32 code = 9831;
    // Added as Box, Can, Bag, so the order of the codes is neither the ascending nor the
    // descending order of the names.
    for (const char* name : {"Box", "Can", "Bag"})
        addMaster(code++, 8, QString::fromLatin1(name), 0);
    QStringList ascending, descending, reloaded;
    const auto names = [](const frmMasterList& list) {
        QStringList texts;
        for (int r = 1; r < list.Grid()->Rows(); ++r)
            texts << list.Grid()->TextMatrix(r, 1);
        return texts;
    };
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            // The cursor goes to the name column before the sort, as the names are what the order
            // is checked on.
            list.Grid()->setCol(1);
            Key(list, Qt::Key_F12);
            ascending = names(list);
            Key(list, Qt::Key_F12);
            descending = names(list);
            // Reloading fills the grid from the data again, so the descending order must be
            // applied once more by the list itself.
            list.ReLoadDisplayData();
            reloaded = names(list);
            Close(list);
        }});
        QVariantMap properties = ListOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    // The expected order is worked out from the rows the list showed, because the company brings
    // units of its own beside the three added here. Case is ignored in the comparison, and the
    // descending order must be its exact reverse.
    QStringList sorted = ascending;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(ascending, sorted);
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(descending, sorted);
    EXPECT_EQ(reloaded, descending);
}

TEST_F(MasterListWindowTest, TypingALetterMovesToTheFirstNameWithIt)
{
    addMaster(9841, 8, QStringLiteral("box"), 0);
    // The starting values of row and expected differ, so the comparison can't succeed by chance if
    // the steps did not run.
    int row = -1, expected = -2, savedAfterMiss = 0, rowAfterMiss = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            expected = RowNamed(list, QStringLiteral("box"));
            // A capital B is typed while the name is in small letters, so the search must ignore
            // case.
            QTest::keyClicks(list.Grid(), QStringLiteral("B"));
            row = list.Grid()->Row();
            // No unit begins with q. The cursor must stay on the row found before, and the saved
            // row falls back to -1.
            QTest::keyClicks(list.Grid(), QStringLiteral("q"));
            rowAfterMiss = list.Grid()->Row();
            savedAfterMiss = list.SavedRow();
            Close(list);
        }});
        QVariantMap properties = ListOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(row, expected);
    EXPECT_EQ(rowAfterMiss, expected);
    EXPECT_EQ(savedAfterMiss, -1);
}

TEST_F(MasterListWindowTest, KeysWithoutAMasterToActOnTellWhy)
{
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
                                frmMasterList& list = List(w);
                                // Each of the three keys brings one message, so the texts recorded
                                // are in the order of the keys: F3, Alt+P, Alt+V.
                                Key(list, Qt::Key_F3);
                                Key(list, Qt::Key_P, Qt::AltModifier);
                                Key(list, Qt::Key_V, Qt::AltModifier);
                                Close(list);
                            }});
        // A kind outside the catalogue.
        QVariantMap properties = ListOf(77);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(answers.texts(), QStringList({"No Detail Exist", "No Master Found", "No Data For Printing"}));
}

TEST_F(MasterListWindowTest, AltDDeletesOnlyInThePlainListAndTheCursorStaysOnTheLastRow)
{
    addItem(9851);
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            list.Grid()->setRow(RowNamed(list, QStringLiteral("Item 9851")));
            // In the price view the key must do nothing at all: no question is asked and the item
            // is still there.
            Key(list, Qt::Key_D, Qt::AltModifier);
            Close(list);
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("PRICE"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_TRUE(answers.texts().isEmpty());
    EXPECT_EQ(masters(6), 1);

    // The same script serves the second half. Nothing has been recorded so far, so the texts
    // checked below come from the plain list alone.
    answers.answer({0});
    int rows = 0, current = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            // The last row is also the only item, so there are 2 rows with the header. After the
            // deletion 1 row is left, and the cursor must step back from row 1 to row 0 instead of
            // pointing past the end.
            list.Grid()->setRow(list.Grid()->Rows() - 1);
            Key(list, Qt::Key_D, Qt::AltModifier);
            rows = list.Grid()->Rows();
            current = list.Grid()->Row();
            Close(list);
        }});
        QVariantMap properties = ListOf(6);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(answers.texts(), QStringList({"Do You Want Delete Master ???"}));
    EXPECT_EQ(masters(6), 0);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(current, 0);
}

TEST_F(MasterListWindowTest, AMasterInUseIsNotDeletedAndTheListStays)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9861, 105, 'Jaipur', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM4, B11) VALUES (9862, 109, 'Asha', 9861, 0)");
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S11) VALUES (9862, '0141')");
    // This voucher names 9862 in CM5, which is what makes the master count as in use. The rows
    // before it give the customer a station and an address.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, CM5) VALUES (1, 9, 9862)");
    MessageScript answers({0});
    int rows = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            list.Grid()->setRow(RowNamed(list, QStringLiteral("Asha")));
            Key(list, Qt::Key_D, Qt::AltModifier);
            // Read after the refusal and before the list closes: 2 is the header and the customer,
            // who must still be shown.
            rows = list.Grid()->Rows();
            Close(list);
        }});
        QVariantMap properties = ListOf(109);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    // The size is asserted because the second text is read by its index next. The first is the
    // question, which reply 0 accepts.
    ASSERT_EQ(answers.texts().size(), 2);
    EXPECT_EQ(answers.texts()[1], "Master Can't Deleted\r\nMaster Exist In Some Transaction");
    EXPECT_EQ(masters(109), 1);
    EXPECT_EQ(rows, 2);
}

TEST_F(MasterListWindowTest, F4ToAnotherKindListsItInItsPlainView)
{
    addItem(9871);
    QString caption, status;
    int kind = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
                                frmMasterList& list = List(w);
                                // F4 opens the pick list, and the second callback chooses in it.
                                // The caption, kind and flag are read after this call, when the
                                // list has already changed over.
                                Key(list, Qt::Key_F4);
                                caption = list.Label(0)->text();
                                kind = list.FormType();
                                status = list.Flag();
                                Close(list);
                            },
                            [&](QWidget*) {
                                WindowKeys::TypeAtFocus(QStringLiteral("Unit Master"));
                                // The keys go to whatever has the focus in the pick list, so the
                                // entry is found by typing and taken by Enter, without naming a
                                // field.
                                WindowKeys::PressAtFocus(Qt::Key_Return);
                            }});
        QVariantMap properties = ListOf(6, QStringLiteral("PRICE"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(caption, "List of Item Units");
    // The list was opened with the PRICE flag, which belongs to items. Changing to units must drop
    // it, or the new kind would be listed in a view not meant for it.
    EXPECT_EQ(status, QString());
}

TEST_F(MasterListWindowTest, AColumnDraggedInThePriceListIsKeptForThePriceListOnly)
{
    addItem(9881);
    int widened = 0, dragged = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            VSFlexGrid& grid = *list.Grid();
            const int before = grid.ColWidth(1);
            QHeaderView* header = grid.horizontalHeader();
            QWidget* view = header->viewport();
            // The last pixel of column 1 in the header. A press close to the edge between two
            // columns takes hold of the border, while a press in the middle would select the
            // column.
            const int border = header->sectionPosition(1) + header->sectionSize(1) - 1;
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(border, 5));
            // The move event is built by hand so that it carries the left button as held down.
            // Without that the header would not take it as part of a drag.
            QMouseEvent move(QEvent::MouseMove, QPointF(border + 40, 5), view->mapToGlobal(QPointF(border + 40, 5)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(border + 40, 5));
            // The gain is measured from the grid and not taken to be 40, and later checks compare
            // with the width really reached.
            widened = grid.ColWidth(1) - before;
            dragged = grid.ColWidth(1);
            Close(list);
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("PRICE"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    ASSERT_GT(widened, 0);
    // The widths are kept under a key for each view: MstItemP for the price list, MstItem for the
    // plain one. The drag must write the first and leave the second without a file.
    const QList<int> kept = modGridSetting::LoadWidths(QStringLiteral("MstItemP"), 13);
    // The size is checked before the entry of column 1 is read from the list.
    ASSERT_GT(kept.size(), 1);
    EXPECT_EQ(kept[1], dragged);
    EXPECT_FALSE(QFile::exists(modGridSetting::WidthFile(QStringLiteral("MstItem"))));

    int plainWidth = 0, priceWidth = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
            // As given: on the screen the name column takes the width the others spare.
            plainWidth = List(w).Grid()->ColWidthAsGiven(1);
            Close(List(w));
        }});
        QVariantMap properties = ListOf(6);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    {
        ModalDriver driver({[&](QWidget* w) {
            priceWidth = List(w).Grid()->ColWidth(1);
            Close(List(w));
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("PRICE"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    // The plain list must still open with its own width: anything from 2286 to 2314 passes. The
    // price list must come back with exactly the width that was dragged.
    EXPECT_LT(std::abs(plainWidth - 2300), 15);
    EXPECT_EQ(priceWidth, dragged);
}

TEST_F(MasterListWindowTest, ASystemGroupIsRefusedByTheRecordWhateverTheRowShows)
{
    // Only the question needs a reply. The refusal after it is recorded without one.
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            const int row = RowNamed(list, QStringLiteral("Sundry Debtors"));
            ASSERT_GT(row, 0);
            // The row's text says nothing of the system flag that decides.
            list.Grid()->setTextMatrix(row, 7, QStringLiteral("False"));
            list.Grid()->setRow(row);
            Key(list, Qt::Key_D, Qt::AltModifier);
            Close(list);
        }});
        QVariantMap properties = ListOf(1);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(answers.texts(),
              QStringList({"Do You Want Delete Master ???", "This Master Can't Deleted\r\nThis Is System Master"}));
    // The group must still be there under its name, which shows that the Yes to the question
    // deleted nothing.
    EXPECT_EQ(column(kSundryDebtors, "Name").toString(), "Sundry Debtors");
}

TEST_F(MasterListWindowTest, F7InTheCustomerListAsksTheCopiesAndEscThereKeepsTheList)
{
    // All three start as false, so the test fails if the steps did not run.
    bool boxShown = false, openAfterEsc = false, boxHidden = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            Key(list, Qt::Key_F7);
            SmartTextBox* box = field(w, "txtSmartText_11");
            // The box must be visible and have the focus, since the user goes on typing the number
            // of copies straight after F7.
            boxShown = box->isVisible() && box->hasFocus();
            // Esc is sent to the box itself. Key would move the focus to the grid first, where Esc
            // closes the whole list.
            QTest::keyClick(box, Qt::Key_Escape);
            QApplication::processEvents();
            // Read before the list is closed below, as it tells whether Esc in the box left the
            // window open.
            openAfterEsc = w->isVisible();
            boxHidden = !box->isVisible();
            Close(list);
        }});
        QVariantMap properties = ListOf(109);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(boxHidden);
}

TEST_F(MasterListWindowTest, F5NarrowsTheItemsToAGroupAndCountsOnlyThem)
{
    addMaster(9891, 5, QStringLiteral("Hardware"), kGenral);
    addItem(9892);
    // The item is moved under the group in both places that record it: the parent, and the path,
    // which is the path of the group followed by the item's code in six digits. Item 9893 stays
    // outside.
    db().execute("UPDATE Master SET ParentGrp = 9891, CodeString = ? WHERE Code = 9892",
                 {pathOf(9891) + QStringLiteral("009892")});
    addItem(9893);
    QString totals;
    int shown = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
                                frmMasterList& list = List(w);
                                // F5 opens the list of groups, which the second callback answers
                                // with Hardware. The totals and rows are read once the choice has
                                // been applied.
                                Key(list, Qt::Key_F5);
                                totals = Totals(list);
                                for (int r = 1; r < list.Grid()->Rows(); ++r)
                                    shown += list.Grid()->RowHidden(r) ? 0 : 1;
                                Close(list);
                            },
                            [&](QWidget*) {
                                WindowKeys::TypeAtFocus(QStringLiteral("Hardware"));
                                WindowKeys::PressAtFocus(Qt::Key_Return);
                            }});
        QVariantMap properties = ListOf(6);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(shown, 1);
    // Only the beginning is compared: the count of 1 instead of 2 and the gap. What follows the
    // gap is left open.
    EXPECT_TRUE(totals.startsWith("Total Number of Masters = 1" + kMlwTen)) << totals.toStdString();
}

TEST_F(MasterListWindowTest, ASalePriceRangeNarrowsThePriceListAndAnUpdateReachesEveryItem)
{
    const struct
    {
        qint32 code;
        double sale;
        double mrp;
    } items[] = {{9901, 50, 60}, {9902, 100, 120}, {9903, 300, 350}, {9904, 500, 500}, {9905, 800, 900}};
    for (const auto& i : items) {
        addItem(i.code);
        db().execute("UPDATE Master SET D3 = ?, D5 = ? WHERE Code = ?", {i.sale, i.mrp, i.code});
    }
    QStringList listed;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            {
                // This driver lives only for the window of the range. It must exist before F2 is
                // pressed, because that key press waits until the window has closed.
                ModalDriver range({[](QWidget*) {
                    WindowKeys::TypeAtFocus(QStringLiteral("100"));
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                    WindowKeys::TypeAtFocus(QStringLiteral("500"));
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                }});
                Key(list, Qt::Key_F2);
            }
            // Read before the update changes the prices. Hidden rows are not skipped here, so the
            // rows outside the range must be gone from the grid and not only hidden.
            for (int r = 1; r < list.Grid()->Rows(); ++r)
                listed << list.Grid()->TextMatrix(r, 3);
            {
                ModalDriver method({[](QWidget*) {
                    WindowKeys::TypeAtFocus(QStringLiteral("SP = MRP"));
                    WindowKeys::PressAtFocus(Qt::Key_Return);
                }});
                // F6 asks for the method of the update, and the question that follows is answered
                // by the script with Yes.
                Key(list, Qt::Key_F6);
            }
            Close(list);
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("PRICE"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    EXPECT_EQ(listed, QStringList({"100.00", "300.00", "500.00"}));
    // Four items get another price (the fifth has its M.R.P. already), the two outside the
    // range among them.
    EXPECT_EQ(answers.texts(), QStringList({"4 Item's Price Will Be Changed\r\nDo You Want Update Price ???"}));
    // After the update each sale price equals the M.R.P.: 50 has become 60 and 800 has become 900
    // although neither was listed, and 500 stays as it was.
    for (const auto& i : items)
        EXPECT_EQ(column(i.code, "D3").toDouble(), i.mrp) << i.code;
}

TEST_F(MasterListWindowTest, AltUAsksThenRebuildsItemNamesNamingThoseThatWouldClashAndCloses)
{
    addMaster(9961, 101, QStringLiteral("Bata"), 0);
    addMaster(9962, 102, QStringLiteral("Sandal"), 0, QStringLiteral("SD"));
    addMaster(9963, 103, QStringLiteral("Strap"), 0);
    addMaster(9964, 103, QStringLiteral("Buckle"), 0);
    const struct
    {
        qint32 code;
        qint32 style;
    } classified[] = {{9971, 9963}, {9972, 9963}, {9973, 9964}};
    for (const auto& c : classified) {
        addItem(c.code);
        // CM7, CM8 and CM9 point to the masters of kinds 101, 102 and 103, and the new name is put
        // together in that order. The alias SD stands in for Sandal.
        db().execute("UPDATE Master SET CM7 = 9961, CM8 = 9962, CM9 = ? WHERE Code = ?", {c.style, c.code});
    }
    const struct
    {
        bool refusePassword;
        std::vector<int> answers;
        bool renamed;
        // The cases share one database, so the one that renames comes last; the two before it need
        // the item names untouched. Reply 1 is No, and the second 0 closes the message about the
        // duplicates.
        QStringList texts;
    } cases[] = {
        // The modify password refused: nothing asked, nothing renamed.
        {true, {}, false, {}},
        {false, {1}, false, {"1 Item's Name Will Be Changed\r\nUpdate Item Names ???"}},
        {false, {0, 0}, true,
         {"1 Item's Name Will Be Changed\r\nUpdate Item Names ???",
          "Duplicate Item Names Exist !!!\r\nPlease !!! Change for Any Mismatch\r\n\r\nNot renamed: Item 9971, Item 9972"}},
    };
    for (const auto& c : cases) {
        MessageScript answers(c.answers);
        // The password is stored as a hash. An empty one means that none is asked for, so the
        // other two cases go straight to the question.
        company->UserMaster().setModifyPassword(c.refusePassword ? HashPassword(QStringLiteral("secret")) : QString());
        QTimer refuse;
        // The password window is one more modal window, for which the driver holds no step. The
        // timer looks every 5 ms for a window of that name and closes it, which counts as a
        // refusal.
        QObject::connect(&refuse, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "frmUserPassword")
                w->close();
        });
        if (c.refusePassword)
            refuse.start(5);
        bool open = true;
        {
            ModalDriver driver({[&](QWidget* w) {
                frmMasterList& list = List(w);
                Key(list, Qt::Key_U, Qt::AltModifier);
                open = w->isVisible();
                // After a rebuild the list has closed itself, so Esc is sent only where it is
                // still open.
                if (open)
                    Close(list);
            }});
            QVariantMap properties = ListOf(6);
            clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
        }
        EXPECT_EQ(answers.texts(), c.texts);
        // The list closes after a rebuild and stays after No.
        EXPECT_EQ(open, !c.renamed);
        // The brand without an alias gives its name.
        EXPECT_EQ(column(9973, "Name").toString(), c.renamed ? "Bata SD Buckle" : "Item 9973");
        // The two clashing items keep their names in all three cases, also when the rebuild goes
        // through.
        EXPECT_EQ(column(9971, "Name").toString(), "Item 9971");
        EXPECT_EQ(column(9972, "Name").toString(), "Item 9972");
    }
}

TEST_F(MasterListWindowTest, ADepartmentChosenFromTheMenuClassifiesTheItemAfterThePassword)
{
    const struct
    {
        qint32 code;
        const char* name;
    } departments[] = {{9981, "Shoes"}, {9982, "Bags"}, {9983, "Belts"}};
    // Added in the order Shoes, Bags, Belts, so the menu can't be in order of name by following
    // the codes.
    for (const auto& d : departments)
        addMaster(d.code, 104, QString::fromLatin1(d.name), 0);
    addItem(9991);
    QStringList captions, tags;
    QString column6;
    int rowAfter = -1, colAfter = -1, row = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            // Building again adds no second entry of any master.
            list.CreateMaterMenu1();
            for (QAction* a : list.ClassificationMenu(0)->actions()) {
                captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
                // The data of an entry is the code it stands for. The entry for a new master
                // carries 0, and the separator has no data, which reads as an empty text.
                tags << a->data().toString();
            }
            row = RowNamed(list, QStringLiteral("Item 9991"));
            list.Grid()->setRow(row);
            // Entry 0 creates a new master, 1 is the separator and 2 is Bags, so 3 is Belts with
            // code 9983.
            QAction* belts = list.ClassificationMenu(0)->actions().at(3);
            // Refused password: nothing changes.
            company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
            QTimer refuse;
            QObject::connect(&refuse, &QTimer::timeout, [] {
                if (QWidget* m = QApplication::activeModalWidget(); m && m->objectName() == "frmUserPassword")
                    m->close();
            });
            refuse.start(5);
            belts->trigger();
            // The timer stops once the refusal is done, so the second choice runs without anything
            // closing windows behind it.
            refuse.stop();
            column6 = column(9991, "CM6").toString();
            company->UserMaster().setModifyPassword(QString());
            // With the password emptied, the same entry now writes its code to the item without
            // asking.
            belts->trigger();
            rowAfter = list.Grid()->Row();
            colAfter = list.Grid()->Col();
            Close(list);
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("CATEGORY"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    // The new company's own department among them, by name.
    const QString own = db().scalar("SELECT Code FROM Master WHERE MasterType = 104 AND Name = 'Genral'").toString();
    EXPECT_EQ(captions, QStringList({"<< New " + frmMasterClassification::Label(104) + " >>", "-", "Bags", "Belts",
                                     "Genral", "Shoes"}));
    EXPECT_EQ(tags, QStringList({"0", "", "9982", "9983", own, "9981"}));
    // Holds the value read after the refusal, when the chosen code must not yet have reached the
    // item.
    EXPECT_NE(column6, "9983");
    EXPECT_EQ(column(9991, "CM6").toInt(), 9983);
    // Classifying refreshes the list, and the cursor must come back to the item's row, in column
    // 2.
    EXPECT_EQ(rowAfter, row);
    EXPECT_EQ(colAfter, 2);
}

TEST_F(MasterListWindowTest, ABrandCreatedFromTheMenuJoinsItAndTheItemKeepsItsBrand)
{
    addItem(9992);
    QStringList before, after;
    bool saved = false;
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            // Menu 1 holds the brands, which are kept in CM7 of the item; menu 0, used above,
            // holds the departments of CM6. The reference is read again after the new brand, so
            // the list must refill this same menu.
            QMenu& brands = *list.ClassificationMenu(1);
            for (QAction* a : brands.actions())
                before << a->text();
            list.Grid()->setRow(RowNamed(list, QStringLiteral("Item 9992")));
            {
                // The driver for the window of the new brand has to be in place before the menu
                // entry is triggered, since triggering waits for that window to close.
                ModalDriver create({[&](QWidget* m) {
                    WindowKeys::TypeAtFocus(QStringLiteral("Woodland"));
                    WindowKeys::PressAtFocus(Qt::Key_F12);
                    QApplication::processEvents();
                    saved = true;
                    // If the window stays open after saving, it is closed here; otherwise the
                    // trigger below would not return.
                    if (m->isVisible())
                        m->close();
                }});
                // The first entry of the menu is the one that creates a new master.
                brands.actions().at(0)->trigger();
            }
            for (QAction* a : brands.actions())
                after << a->text();
            Close(list);
        }});
        QVariantMap properties = ListOf(6, QStringLiteral("CATEGORY"));
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    ASSERT_TRUE(saved);
    EXPECT_FALSE(before.contains("Woodland"));
    EXPECT_TRUE(after.contains("Woodland")) << after.join(',').toStdString();
    // Exactly one more entry: the new brand joins the menu and the others are not doubled by the
    // refill.
    EXPECT_EQ(after.size(), before.size() + 1);
    // Creating a brand only adds it to the menu. The item on the cursor's row is not given it, so
    // its CM7 still reads as 0.
    EXPECT_EQ(column(9992, "CM7").toInt(), 0);
}

TEST_F(MasterListWindowTest, ARightClickOnAClassificationColumnPopsUpItsMenuInTheCategoryListOnly)
{
    addItem(9993);
    const struct
    {
        const char* flag;
        int column;
        const char* menu;
    } cases[] = {{"CATEGORY", 3, "mnuMenu2"}, {"CATEGORY", 5, "mnuMenu4"}, {"CATEGORY", 1, ""}, {"PRICE", 3, ""}};
    for (const auto& c : cases) {
        QString popped;
        {
            ModalDriver driver({[&](QWidget* w) {
                frmMasterList& list = List(w);
                VSFlexGrid& grid = *list.Grid();
                const int row = RowNamed(list, QStringLiteral("Item 9993"));
                grid.setRow(row);
                grid.setCol(c.column);
                // The rectangle is in coordinates of the viewport, which is why the mouse events
                // go to the viewport and not to the grid.
                const QRect cell = grid.visualRect(grid.model()->index(row, c.column));
                // The right button's press, then the context menu request the platform makes of it.
                QTest::mousePress(grid.viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
                // A press made by QTest is not followed by a context menu request, so the request
                // is sent separately, with the position given both inside the viewport and on the
                // screen.
                QContextMenuEvent request(QContextMenuEvent::Mouse, cell.center(),
                                          grid.viewport()->mapToGlobal(cell.center()));
                QApplication::sendEvent(grid.viewport(), &request);
                QTest::mouseRelease(grid.viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
                QApplication::processEvents();
                // Where no menu opens there is no active popup, and popped stays empty. An open
                // one is closed before the list, so that the next case can't find it.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    popped = popup->objectName();
                    popup->close();
                }
                Close(list);
            }});
            QVariantMap properties = ListOf(6, QString::fromLatin1(c.flag));
            clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
        }
        EXPECT_EQ(popped, QString::fromLatin1(c.menu)) << c.flag << " " << c.column;
    }
}

TEST_F(MasterListWindowTest, TheRowsAboveTheViewAreCounted)
{
    // With the company's three units, thirty rows.
    for (qint32 code = 9931; code < 9958; ++code)
        addMaster(code, 8, QStringLiteral("Unit %1").arg(code), 0);
    int rows = 0, top = 0, bottom = 0;
    QString above, below;
    {
        ModalDriver driver({[&](QWidget* w) {
            frmMasterList& list = List(w);
            VSFlexGrid& grid = *list.Grid();
            // The header is a row of the grid too, so it is taken off the count.
            rows = grid.Rows() - 1;
            // A window as high as ten rows, rows 11 to 20 in view.
            for (int height = 150; height < 1500; ++height) {
                // The height of a row depends on the font and style in use, so the window grows by
                // one pixel at a time until row 20 comes into view. Stopping at the first such
                // height keeps row 21 out.
                w->resize(w->width(), height);
                QApplication::processEvents();
                // Set again after each change of height, because the top row may have shifted with
                // it.
                grid.setTopRow(11);
                if (grid.BottomRow() >= 20)
                    break;
            }
            QApplication::processEvents();
            top = grid.TopRow();
            bottom = grid.BottomRow();
            above = list.Label(2)->text();
            below = list.Label(3)->text();
            // The counts right above and below the grid, the totals line at the foot.
            const QRect frame = grid.geometry();
            EXPECT_LE(list.Label(2)->geometry().bottom(), frame.top());
            EXPECT_GE(list.Label(3)->geometry().top(), frame.bottom());
            EXPECT_GE(list.Label(1)->geometry().top(), list.Label(3)->geometry().bottom());
            EXPECT_EQ(list.Label(1)->text(), "Total Number of Masters = 30");
            EXPECT_TRUE(list.Label(4)->text().isEmpty());
            EXPECT_TRUE(list.Label(5)->text().isEmpty());
            Close(list);
        }});
        QVariantMap properties = ListOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, nullptr);
    }
    // The counts below hold only for this view, so it is asserted first: of 30 rows, 11 to 20 are
    // visible, which leaves rows 1 to 10 above and 21 to 30 below, ten on each side.
    ASSERT_EQ(rows, 30);
    ASSERT_EQ(top, 11);
    ASSERT_EQ(bottom, 20);
    EXPECT_EQ(above, "10 more . . .");
    EXPECT_EQ(below, "10 more . . .");
}
