/*
 * Drives the multi item creation window by keys against an open company and checks the items it
 * writes to the database. SetUp switches the feature on, names the five lists and adds masters
 * with fixed codes; the mic helpers then move the cursor, press keys and press the button. The
 * window is modal, so each test hands its steps to a ModalDriver before clicking the menu item,
 * and looks at the results once that click has returned. One test follows creation through to the
 * stored rows, the other looks at the grid's layout and ticking.
 */
#include "MainWindowFixture.h"
#include "clsConfigFeatureInventory.h"
#include "modFeatureMenus.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowKeys.h"

#include "clsConfigInvLabel.h"
#include "db/dbRecordset.h"
#include "modMenuBar.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Multi item creation, opened from the Item menu and worked by keys.
class MultiItemCreationTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as the lines below use the company and its database.
        OpenCompanyTest::SetUp();
        // Items are classified: the menus offer the multi item creation.
        company->ConfigInventory()->setMaintainItemSplFeature(true);
        // Runs after the option is set, so that the menus are built with the multi item creation
        // in them.
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        const auto labels = company->ConfigInvLabel();
        const char* const names[] = {"Department", "Brand", "Type", "Style", "Sole"};
        // Labels are numbered from 1 and the array from 0, hence n - 1.
        for (int n = 1; n <= 5; ++n)
            labels->setLabel(n, QString::fromLatin1(names[n - 1]));
        // The five switches are separate setters, so they are called through member pointers. The
        // fifth one, for the sole, is set again by the creation test for each of its cases.
        for (auto set : {&clsConfigInvLabel::setApply1, &clsConfigInvLabel::setApply2, &clsConfigInvLabel::setApply3,
                         &clsConfigInvLabel::setApply4, &clsConfigInvLabel::setApply5})
            ((*labels).*set)(true);
        // Beside each kind's "Genral": two departments (one with an alias), a brand, a type
        // with an alias, a style and three soles.
        const struct
        {
            // The codes are fixed so that the tests can compare them directly with what the
            // created items store.
            qint32 code;
            int kind;
            const char* name;
            const char* alias;
        } masters[] = {{9701, 104, "Gents", "G"}, {9702, 104, "Ladies", ""}, {9703, 101, "Bata", ""},
                       {9704, 102, "Sandal", "SD"}, {9705, 103, "Strap", ""}, {9706, 53, "6", ""},
                       {9707, 53, "7", ""}, {9708, 53, "8", ""}};
        for (const auto& m : masters)
            db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                         {m.code, m.kind, QString::fromLatin1(m.name), QString::fromLatin1(m.alias)});
    }
    static VSFlexGrid& micGrid(QWidget* w) { return *w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay")); }
    // Focus is set before each key because a pick list or a message may have taken it. Events are
    // processed afterwards so that the effect is visible to the next step.
    static void micKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        VSFlexGrid& grid = micGrid(w);
        grid.setFocus();
        QTest::keyClick(&grid, key, modifiers);
        QApplication::processEvents();
    }
    // "&Create" pressed from the keyboard (Alt+C clicks it after a moment; Space at once).
    static void micCreate(QWidget* w)
    {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QApplication::processEvents();
    }
    // The cursor on the entry `name` of list `list` (0 to 4), on its name column.
    static void micGoTo(QWidget* w, int list, const QString& name)
    {
        // Row 0 is the heading. Each list takes two columns, with its name in 2 + 2 * list:
        // departments in column 2, soles in column 10.
        VSFlexGrid& grid = micGrid(w);
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 2 + 2 * list) == name) {
                grid.setRow(r);
                grid.setCol(2 + 2 * list);
                return;
            }
        // The failure is not fatal and the cursor stays where it was, so the keys that follow act
        // on the previous entry.
        ADD_FAILURE() << "no entry " << name.toStdString();
    }
    // A pick list step: the master typed, then Enter.
    static ModalDriver::Step micPick(const QString& name)
    {
        // The name is captured by value because the step runs later, when the pick list opens.
        return [name](QWidget*) {
            WindowKeys::TypeAtFocus(name);
            WindowKeys::PressAtFocus(Qt::Key_Return);
        };
    }
    QString micName(qint32 code) const
    {
        return db().scalar("SELECT Name FROM Master WHERE Code = ?", {code}).toString();
    }
};

} // namespace

TEST_F(MultiItemCreationTest, TheTickedCombinationsBecomeItemsWithTheirOpeningRows)
{
    const QString unit = micName(kPcs), group = micName(kGenral);
    // The sole the company already had, beside the three added in SetUp. F5 ticks it too, so the
    // test needs its name to clear it again.
    const QString otherSole =
        db().scalar("SELECT Name FROM Master WHERE MasterType = 53 AND Code NOT IN (9706, 9707, 9708)").toString();
    ASSERT_FALSE(otherSole.isEmpty());
    // The group's own path, which the stored path of each new item has to begin with.
    const QString groupPath = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kGenral}).toString();
    const struct
    {
        // Whether the sole is part of the item's name. Two departments and three soles give six
        // combinations: with the sole they are six names, less the one already taken; without it
        // they fall together into two.
        bool soleAttached;
        QStringList names;      // in the order of their codes
        QList<qint32> soles;    // each item's sole
        QList<double> prices;   // each item's sale price
    } cases[] = {
        // "Ladies Bata SD Strap 7" is an existing item's alias: passed over.
        {true,
         {"G Bata SD Strap 6", "G Bata SD Strap 7", "G Bata SD Strap 8", "Ladies Bata SD Strap 6",
          "Ladies Bata SD Strap 8"},
         {9706, 9707, 9708, 9706, 9708},
         {12.5, 0, 0, 12.5, 0}},
        // Without the sole in the name the three soles of a department make one item: the first.
        {false, {"G Bata SD Strap", "Ladies Bata SD Strap"}, {9706, 9706}, {12.5, 12.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soleAttached);
        // The opening rows go first, because the subquery finds them through the items that the
        // next statement deletes.
        db().execute("DELETE FROM Trans21 WHERE MasterCode IN (SELECT Code FROM Master WHERE MasterType = 6)");
        db().execute("DELETE FROM Master WHERE MasterType = 6");
        // This item's alias equals one of the combinations with the sole, so that name is taken.
        // In the second case the shorter name "Ladies Bata SD Strap" differs from it and is
        // created.
        db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CM1, B11) "
                     "VALUES (9700, 6, 'Old Sandal', 'Ladies Bata SD Strap 7', ?, ?, 0)",
                     {kGenral, kPcs});
        company->ConfigInvLabel()->setApply5(c.soleAttached);
        // Read after the insert above, so everything from this code on was made by the window. The
        // masters reach 9708, so it is at least 9709.
        const qint32 first = db().scalar("SELECT Max(Code) FROM Master").toInt() + 1;
        QString price, told;
        bool enabledAfter = true;
        // One answer for each of the four messages expected below.
        MessageScript answers({0, 0, 0, 0});
        {
            // The first step works the window itself. The later ones run inside it, in the order
            // in which its keys open a dialog: F8 the unit, F6 the group, F7 the price.
            ModalDriver driver({[&](QWidget* w) {
                                    // Nothing chosen: the unit is asked for first, then the group.
                                    micCreate(w);
                                    // F8 opens the unit's pick list, so the next press of the
                                    // button gets past the unit and complains about the group.
                                    micKey(w, Qt::Key_F8);
                                    micCreate(w);
                                    micKey(w, Qt::Key_F6);
                                    // No department ticked yet.
                                    micCreate(w);
                                    VSFlexGrid& grid = micGrid(w);
                                    // After the message about the department the cursor stands on
                                    // the first entry of that list.
                                    EXPECT_EQ(grid.Row(), 1);
                                    EXPECT_EQ(grid.Col(), 2);
                                    // Gents and Ladies by Enter; Genral ticked and cleared again.
                                    micGoTo(w, 0, QStringLiteral("Gents"));
                                    micKey(w, Qt::Key_Return);
                                    micGoTo(w, 0, QStringLiteral("Ladies"));
                                    micKey(w, Qt::Key_Return);
                                    micGoTo(w, 0, QStringLiteral("Genral"));
                                    micKey(w, Qt::Key_Return);
                                    // The second Enter on the same row clears the tick, otherwise
                                    // items of a third department would be created.
                                    micKey(w, Qt::Key_Return);
                                    for (const auto& [list, name] : {std::pair{1, "Bata"}, std::pair{2, "Sandal"},
                                                                     std::pair{3, "Strap"}}) {
                                        micGoTo(w, list, QString::fromLatin1(name));
                                        micKey(w, Qt::Key_Return);
                                    }
                                    // F5 ticks every sole ...
                                    micGoTo(w, 4, QStringLiteral("6"));
                                    micKey(w, Qt::Key_F5);
                                    // ... but the company's own sole.
                                    micGoTo(w, 4, otherSole);
                                    // Clears the tick that F5 has just set here, leaving the three
                                    // soles 6, 7 and 8.
                                    micKey(w, Qt::Key_Return);
                                    // Sole 6 sells at 12.50.
                                    micGoTo(w, 4, QStringLiteral("6"));
                                    micKey(w, Qt::Key_F7);
                                    // Read back from the row of sole 6, to show that the typed
                                    // 12.5 is displayed with two decimals.
                                    price = grid.TextMatrix(grid.Row(), 16);
                                    micCreate(w);
                                    // The same ticks are not created twice, nor is Alt+C an item.
                                    micCreate(w);
                                    // Sent to the grid rather than to the button. A further
                                    // creation would show up as another message or as extra rows.
                                    micKey(w, Qt::Key_C, Qt::AltModifier);
                                    enabledAfter = w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled();
                                    // Closes the window, which lets the menu click below return.
                                    micKey(w, Qt::Key_Escape);
                                },
                                micPick(unit), micPick(group),
                                [](QWidget*) {
                                    WindowKeys::TypeAtFocus(QStringLiteral("12.5"));
                                    WindowKeys::PressAtFocus(Qt::Key_Return);
                                }});
            // Blocks while the window is open, so the driver and the scripted answers must exist
            // before it.
            modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 52, main.get());
        }
        EXPECT_EQ(price, "12.50");
        EXPECT_FALSE(enabledAfter);
        told = QStringLiteral("%1 Item's Created").arg(c.names.size());
        // The texts in order: unit, group, department, then the count, which is 5 with the sole
        // and 2 without. A fifth text would mean that the second press had created something.
        EXPECT_EQ(answers.texts(), QStringList({"Please Specify Unit Name", "Please Specify Item Group",
                                                "At Lest One Item Select\r\nIn Department", told}));
        const auto made = db().query("SELECT Code, Name, PrintName, Alias, ParentGrp, CodeString, CM1, CM5, CM6, CM7, "
                                     "CM8, CM9, D3 FROM Master WHERE MasterType = 6 AND Code >= ? ORDER BY Code",
                                     {first});
        int i = 0;
        for (; !made->isEOF(); made->MoveNext(), ++i) {
            // Fatal, because an extra item would otherwise index past the end of the expected
            // lists.
            ASSERT_LT(i, c.names.size());
            SCOPED_TRACE(c.names[i].toStdString());
            const qint32 code = made->intValue(0);
            // The codes run on without a gap, so the combination that was passed over uses up no
            // number.
            EXPECT_EQ(code, first + i);
            // A name is built from the aliases where a master has one: Gents gives "G" and Sandal
            // gives "SD", while Ladies, Bata and Strap keep their names.
            EXPECT_EQ(made->textValue(1), c.names[i]);
            EXPECT_EQ(made->textValue(2), c.names[i]);
            EXPECT_TRUE(made->textValue(3).isEmpty());
            EXPECT_EQ(made->intValue(4), kGenral);
            // The path is the group's followed by the item's own code in six digits, so 9709 would
            // add "009709".
            EXPECT_EQ(made->textValue(5), groupPath + QString::number(code).rightJustified(6, QLatin1Char('0')));
            EXPECT_EQ(made->intValue(6), kPcs);
            EXPECT_EQ(made->intValue(7), c.soles[i]);
            // Of the two departments only Gents has an alias, so a name starting with G belongs to
            // 9701.
            EXPECT_EQ(made->intValue(8), c.names[i].startsWith('G') ? 9701 : 9702);
            EXPECT_EQ(made->intValue(9), 9703);
            EXPECT_EQ(made->intValue(10), 9704);
            EXPECT_EQ(made->intValue(11), 9705);
            // The price was given to sole 6 alone, so items with sole 7 or 8 have 0. Without the
            // sole in the name the item takes the first sole, and with it 12.5.
            EXPECT_DOUBLE_EQ(made->doubleValue(12), c.prices[i]);
            // Exactly one opening row for each item, neither missing nor doubled.
            EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans21 WHERE MasterCode = ? AND MasterType = 6 AND S2 = 'OPBAL'",
                                  {code})
                          .toInt(),
                      1);
        }
        // Catches too few items, which the loop alone would let pass.
        EXPECT_EQ(i, c.names.size());
    }
}

TEST_F(MultiItemCreationTest, TheListsStandSideBySideAndOnlyNamedEntriesAreTicked)
{
    // Three departments (the company's, Gents and Ladies) and ten brands.
    for (qint32 code = 9711; code <= 9718; ++code)
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 101, ?, 0)",
                     {code, QStringLiteral("Brand %1").arg(code)});
    int rows = 0, cols = 0;
    QStringList departmentColumn, ticks, serials;
    QString totals, brandCode;
    {
        ModalDriver driver({[&](QWidget* w) {
            VSFlexGrid& grid = micGrid(w);
            // The heading row is not counted.
            rows = grid.Rows() - 1;
            cols = grid.Cols();
            totals = w->findChild<QLabel*>(QStringLiteral("lblLabel_1"))->text();
            for (int r = 1; r < grid.Rows(); ++r) {
                // Name and code are joined with a slash, so a row with neither gives just "/".
                departmentColumn << grid.TextMatrix(r, 2) + QLatin1Char('/') + grid.TextMatrix(r, 11);
                serials << grid.TextMatrix(r, 0);
            }
            // Column 12 holds the codes of the brands, as column 11 does for the departments. Row
            // 10 is the last brand, well below the last department.
            brandCode = grid.TextMatrix(10, 12);
            // Enter on a department row without a name ticks nothing; F5 on the department
            // column ticks the three named ones only.
            grid.setRow(5);
            // Column 1 holds the ticks of the departments, and row 5 lies below their three names.
            grid.setCol(1);
            micKey(w, Qt::Key_Return);
            micKey(w, Qt::Key_F5);
            for (int r = 1; r < grid.Rows(); ++r)
                ticks << grid.TextMatrix(r, 1);
            micKey(w, Qt::Key_Escape);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 52, main.get());
    }
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(cols, 22);
    EXPECT_TRUE(totals.isEmpty()) << totals.toStdString();
    ASSERT_EQ(departmentColumn.size(), 10);
    // Only the name is compared here, since the code of the company's own department is not fixed
    // by the test.
    EXPECT_EQ(departmentColumn[0].section('/', 0, 0), "Genral");
    EXPECT_EQ(departmentColumn.mid(1, 2), QStringList({"Gents/9701", "Ladies/9702"}));
    // The message gives r + 1, the row in the grid, because the list starts at 0 and the grid's
    // entries at 1.
    for (int r = 3; r < 10; ++r)
        EXPECT_EQ(departmentColumn[r], "/") << r + 1;
    EXPECT_EQ(serials.first(), "1.");
    EXPECT_EQ(serials.last(), "10.");
    EXPECT_FALSE(brandCode.isEmpty());
    // "-1" is a tick and "0" is none. The rows without a department stay at "0" after both keys.
    EXPECT_EQ(ticks, QStringList({"-1", "-1", "-1", "0", "0", "0", "0", "0", "0", "0"}));
}
