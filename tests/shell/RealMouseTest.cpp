// The clerk's mouse in the entry windows, clicked and dragged through the X server as a mouse
// gives it: a row picked from a list and the field beneath it clicked next, the buttons and
// fields a list lay over, a column's edge dragged in the item grid's heading, a refused date left
// by a click. These run on the desktop (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "support/XServerKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsEntryTag.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QToolTip>

#include <functional>

namespace {

namespace H = modInvoiceColumns::Header;
namespace Item = modInvoiceColumns::Item;

// The middle of a shown row of the list, in its viewport's pixels.
QPoint RowPoint(const SmartComboList& list, int row)
{
    int shown = 0;
    for (int r = list.TopRow(); r < row; ++r)
        if (!list.RowHidden(r))
            ++shown;
    return QPoint(list.viewport()->width() / 3, shown * SmartComboList::RowHeightPixels + SmartComboList::RowHeightPixels / 2);
}

// The middle of a cell of the grid, in the grid's pixels.
QPoint CellPoint(const VSFlexGrid& grid, int row, int col)
{
    return QPoint((grid.ColPos(col) + grid.ColWidth(col) / 2) / VSFlexGrid::TwipsPerPixel,
                  (grid.RowPos(row) + grid.RowHeight(row) / 2) / VSFlexGrid::TwipsPerPixel);
}

// The pick list shown under the box.
SmartComboList* ListOf(SmartTextBox* box)
{
    return box ? dynamic_cast<SmartComboList*>(box->List()) : nullptr;
}

// Whether the list lies over the point of the widget.
bool ListOver(const SmartComboList& list, QWidget* widget, const QPoint& point)
{
    const QPoint global = widget->mapToGlobal(point);
    return list.isVisible() && QRect(list.mapToGlobal(QPoint(0, 0)), list.size()).contains(global);
}

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QPushButton* ButtonNamed(QWidget* window, const QString& caption)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == caption)
            return button;
    return nullptr;
}

class RealMouseTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        OpenCompanyTest::SetUp();
        const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        int code = 9801;
        for (const char* name : {"Bank of Baroda", "Malwa Traders", "Verma Kirana", "Yadav Stores", "Zoya Textiles"}) {
            db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                         "VALUES (?, 2, ?, ?, 27, ?, 0)",
                         {code, QString::fromLatin1(name), QString::fromLatin1(name),
                          debtors + QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0'))});
            ++code;
        }
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9901, 6, 'Brass Diya', ?, ?, 0)",
                     {group, unit});
    }
    void TearDown() override
    {
        if (keys.Available())
            OpenCompanyTest::TearDown();
    }
    // Enter until the control has the keys (at most 25 times); whether it got there.
    bool EnterUntil(QWidget* target)
    {
        for (int i = 0; i < 25 && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    // The row of the list whose name is given, clicked.
    void ClickRow(SmartComboList& list, const QString& name)
    {
        const int row = list.FindRow(name, 0, 0, false, true);
        ASSERT_GE(row, 0) << name.toStdString();
        list.ShowCell(row, 0);
        QApplication::processEvents();
        keys.Click(list.viewport(), RowPoint(list, row));
    }
    XServerKeys keys;
};

} // namespace

// Purchase - Add: "Malwa" typed in Party, the "Malwa Traders" row clicked, then line 1's item
// cell beneath where the list lay: the party stays Malwa Traders, and the item typed next goes
// into the line (the list stayed open over the cell, whose click picked another party, and the
// item went into Party, which refused it).
TEST_F(RealMouseTest, ARowClickedAndThenTheCellBeneathKeepsTheParty)
{
    QString party;
    QString item;
    bool listOverCell = false;
    bool listLeftOpen = true;
    QString afterCell;
    inMenuWindow("mnuTransPurch", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        SmartTextBox* field = window->Combo(H::Party);
        SmartComboList* list = ListOf(field);
        ASSERT_NE(list, nullptr);
        VSFlexGrid& grid = window->ItemGrid();
        keys.Settle(200);
        ASSERT_TRUE(EnterUntil(field));
        keys.Type("Malwa");
        ASSERT_TRUE(list->isVisible());
        // Line 1's item cell, where the list lies over it.
        QPoint cell = CellPoint(grid, 1, Item::ItemName);
        cell.setX(grid.mapFromGlobal(list->mapToGlobal(QPoint(list->width() / 2, 0))).x());
        listOverCell = ListOver(*list, &grid, cell);
        ClickRow(*list, QStringLiteral("Malwa Traders"));
        listLeftOpen = list->isVisible();
        keys.Click(&grid, cell);
        afterCell = FocusName();
        keys.Type("Brass Diya\n");
        party = field->text();
        item = grid.TextMatrix(1, Item::ItemName);
    }, {0});
    EXPECT_TRUE(listOverCell);
    EXPECT_FALSE(listLeftOpen);
    EXPECT_NE(afterCell, QStringLiteral("txtSmartCombo_%1").arg(H::Party));
    EXPECT_EQ(party, "Malwa Traders");
    EXPECT_EQ(item, "Brass Diya");
}

// Account Group Master - Add: the group under which the new one goes picked by a click on its
// row of the list, which lay over the Save button; a click on Save then saves the group under it.
TEST_F(RealMouseTest, TheGroupMastersSaveIsReachedByAClickAfterARowIsPicked)
{
    MessageScript answers({0});
    bool saveUnderList = false;
    ModalDriver driver({[&](QWidget* w) {
        keys.Settle(200);
        keys.Type("Kirana Parties\n\n");
        auto* under = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
        SmartComboList* list = ListOf(under);
        ASSERT_NE(list, nullptr);
        QPushButton* save = ButtonNamed(w, QStringLiteral("Save"));
        ASSERT_NE(save, nullptr);
        keys.Type("Sundry D");
        saveUnderList = ListOver(*list, save, save->rect().center());
        ClickRow(*list, QStringLiteral("Sundry Debtors"));
        keys.Click(save, save->rect().center());
        keys.Settle(200);
        if (w->isVisible())
            w->close();
    }});
    main->MenuItem("mnuAdminMasterAccountGroup", 1)->trigger();
    EXPECT_TRUE(saveUnderList);
    EXPECT_EQ(shown(answers).value(0), "Account Group Successfully Created") << shown(answers).join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT p.Name FROM Master g JOIN Master p ON p.Code = g.ParentGrp WHERE g.Name = 'Kirana Parties'")
                  .toString(),
              "Sundry Debtors");
}

namespace {

// Looks on as the widget takes events of the kind, and tells of each (the event goes on as ever).
class LookOn final : public QObject
{
public:
    LookOn(QWidget* widget, QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

// Account Group Master - Add: Enter on the field before Under, which opens Under's list over the
// Save button, and a click on Save typed with it, both in the server before the program reads
// the Enter: the click was made before the list showed, so the list closes and the click reaches
// Save, which saves the group under what Under held as it was entered; the list takes no row
// (the click picked the row that came to lie under Save, and nothing was saved).
TEST_F(RealMouseTest, AClickTypedWithTheEnterThatOpensAListReachesTheSaveBeneath)
{
    MessageScript answers({0});
    QString rowUnderSave;
    int shownBeforeSave = -1;
    bool listShowsAtSave = true;
    QString underAtSave;
    int rowAtSave = -1;
    int rowBeneath = -1;
    qint64 codeAtSave = -1;
    qint64 codeUnderSave = -1;
    ModalDriver driver({[&](QWidget* w) {
        keys.Settle(200);
        QPushButton* save = ButtonNamed(w, QStringLiteral("Save"));
        ASSERT_NE(save, nullptr);
        SmartTextBox* under = nullptr;
        for (SmartTextBox* box : w->findChildren<SmartTextBox*>())
            if (box->isVisible() && ListOf(box))
                under = box;
        ASSERT_NE(under, nullptr);
        SmartComboList* list = ListOf(under);
        int showings = 0;
        LookOn seen(list, QEvent::Show, [&] { ++showings; });
        QObject::connect(save, &QPushButton::pressed, &seen, [&] {
            shownBeforeSave = showings;
            listShowsAtSave = list->isVisible();
            underAtSave = under->text();
            // A group's code is the list's second column (none for Primary, stored as 0).
            const auto code = [list](int row) { return qRound64(list->TextMatrix(row, 1).toDouble()); };
            rowAtSave = list->Row();
            if (rowAtSave >= 0)
                codeAtSave = code(rowAtSave);
            // Where the list lay: over Save, and the row there the click would have picked.
            const QPoint at = save->mapToGlobal(save->rect().center());
            if (QRect(list->mapToGlobal(QPoint(0, 0)), list->size()).contains(at)) {
                int shownRow = list->viewport()->mapFromGlobal(at).y() / SmartComboList::RowHeightPixels;
                for (int row = list->TopRow(); row < list->Rows() && rowUnderSave.isEmpty(); ++row)
                    if (!list->RowHidden(row) && shownRow-- == 0) {
                        rowUnderSave = list->TextMatrix(row, 0).trimmed();
                        rowBeneath = row;
                        codeUnderSave = code(row);
                    }
            }
        });
        keys.Type("Kirana Parties\n");
        ASSERT_NE(QApplication::focusWidget(), under);
        keys.PressThenClick(Qt::Key_Return, save, save->rect().center());
        keys.Settle(200);
        if (w->isVisible())
            w->close();
    }});
    main->MenuItem("mnuAdminMasterAccountGroup", 1)->trigger();
    const QString journal = XServerKeys::Journal().join("\n");
    // The list had shown, and lay over Save with a row there, before Save took the press.
    EXPECT_GE(shownBeforeSave, 1) << journal.toStdString();
    EXPECT_FALSE(listShowsAtSave);
    EXPECT_FALSE(rowUnderSave.isEmpty());
    EXPECT_EQ(shown(answers).value(0), "Account Group Successfully Created") << shown(answers).join(" / ").toStdString();
    // Under the group Under stood on as it was entered, not the row beneath the click.
    const qint64 parent = db().scalar("SELECT ParentGrp FROM Master WHERE Name = 'Kirana Parties'").toLongLong();
    EXPECT_NE(rowAtSave, rowBeneath) << underAtSave.toStdString() << " / " << rowUnderSave.toStdString();
    EXPECT_EQ(parent, codeAtSave) << underAtSave.toStdString();
    EXPECT_NE(parent, codeUnderSave) << rowUnderSave.toStdString();
}

// Purchase - Add: Enter on the field before Party, which opens the party list over line 1's item
// cell, and a click on that cell typed with it, both in the server before the program reads the
// Enter: the list closes, Party keeps the row it stood on as it was entered (not the row beneath
// the click), and the cell takes the click: the item typed next goes into line 1.
TEST_F(RealMouseTest, AClickTypedWithTheEnterThatOpensThePartyListReachesTheCellBeneath)
{
    int shownAtPress = -1;
    bool listOverPress = false;
    QString partyAtPress;
    QString rowBeneath;
    QString party;
    QString item;
    QString afterCell;
    inMenuWindow("mnuTransPurch", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        SmartTextBox* field = window->Combo(H::Party);
        SmartComboList* list = ListOf(field);
        ASSERT_NE(list, nullptr);
        VSFlexGrid& grid = window->ItemGrid();
        // The field the keys go to just before Party.
        QWidget* before = field->previousInFocusChain();
        while (before != field && !(before->isVisible() && before->isEnabled() && qobject_cast<SmartTextBox*>(before)))
            before = before->previousInFocusChain();
        keys.Settle(200);
        ASSERT_TRUE(EnterUntil(before));
        // The middle of line 1's item cell (the list, once it drops, lies over it).
        const QPoint cell = CellPoint(grid, 1, Item::ItemName);
        int showings = 0;
        LookOn seen(list, QEvent::Show, [&] { ++showings; });
        LookOn pressed(grid.viewport(), QEvent::MouseButtonPress, [&] {
            if (shownAtPress >= 0)
                return;
            shownAtPress = showings;
            partyAtPress = field->text();
            const QPoint at = grid.mapToGlobal(cell);
            listOverPress = QRect(list->mapToGlobal(QPoint(0, 0)), list->size()).contains(at);
            int shownRow = list->viewport()->mapFromGlobal(at).y() / SmartComboList::RowHeightPixels;
            for (int row = list->TopRow(); row < list->Rows() && rowBeneath.isEmpty(); ++row)
                if (!list->RowHidden(row) && shownRow-- == 0)
                    rowBeneath = list->TextMatrix(row, 0).trimmed();
        });
        keys.PressThenClick(Qt::Key_Return, &grid, cell);
        keys.Settle(200);
        afterCell = FocusName();
        keys.Type("Brass Diya\n");
        party = field->text();
        item = grid.TextMatrix(1, Item::ItemName);
    }, {0});
    const std::string journal = XServerKeys::Journal().join("\n").toStdString();
    // The list had shown and lay over the cell, with a row there, before the cell took the press.
    EXPECT_GE(shownAtPress, 1) << journal;
    EXPECT_TRUE(listOverPress);
    EXPECT_FALSE(rowBeneath.isEmpty());
    EXPECT_NE(afterCell, QStringLiteral("txtSmartCombo_%1").arg(H::Party));
    EXPECT_EQ(party, partyAtPress.trimmed());
    EXPECT_NE(party, rowBeneath);
    EXPECT_EQ(item, "Brass Diya") << journal;
}

// The options of the account ledger and of the stock status: the account or item picked by a
// click on its row of the list, which lay over the dates and the Show button; a click on the
// starting date then enters it, and a click on Show shows the report of the row picked.
TEST_F(RealMouseTest, TheReportOptionsUnderAListAreReachedByClicks)
{
    const struct
    {
        const char* menu;
        int index;
        const char* typed;
        const char* row;
    } cases[] = {{"mnuDisplayAccBook", 21, "Verma", "Verma Kirana"}, {"mnuDisplayStkStatus", 1, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        QString picked;
        QString dateFocus;
        QString report;
        bool overDates = false;
        bool overShow = false;
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                keys.Settle(200);
                                auto* field = qobject_cast<SmartTextBox*>(QApplication::focusWidget());
                                SmartComboList* list = ListOf(field);
                                ASSERT_NE(list, nullptr) << FocusName().toStdString();
                                QList<SmartTextBox*> dates;
                                for (SmartTextBox* box : w->findChildren<SmartTextBox*>())
                                    if (box->isVisible() && clsEntryTag(box->Tag()).IsDate())
                                        dates << box;
                                ASSERT_FALSE(dates.isEmpty());
                                QPushButton* show = ButtonNamed(w, QStringLiteral("Show"));
                                ASSERT_NE(show, nullptr);
                                keys.Type(QString::fromLatin1(c.typed));
                                overDates = ListOver(*list, dates.first(), dates.first()->rect().center());
                                overShow = ListOver(*list, show, show->rect().center());
                                // The stock status's first row is every group ("ALL"): the next one picked.
                                const QString row = *c.row ? QString::fromLatin1(c.row) : list->TextMatrix(1, 0);
                                ClickRow(*list, row);
                                picked = field->text() == row ? row : field->text() + " (not " + row + ")";
                                keys.Click(dates.first(), dates.first()->rect().center());
                                dateFocus = QApplication::focusWidget() == dates.first() ? QStringLiteral("date") : FocusName();
                                picked = field->text() == row ? row : field->text() + " (not " + row + ")";
                                keys.Click(show, show->rect().center());
                                keys.Settle(200);
                                if (w->isVisible())
                                    w->close();
                            },
                            [&](QWidget* w) {
                                report = w->windowTitle();
                                w->close();
                            }});
        main->MenuItem(QString::fromLatin1(c.menu), c.index)->trigger();
        EXPECT_TRUE(overDates || overShow);
        EXPECT_FALSE(picked.contains("(not")) << picked.toStdString();
        EXPECT_EQ(dateFocus, "date");
        EXPECT_FALSE(report.isEmpty());
        EXPECT_EQ(shown(answers), QStringList());
    }
}

namespace {

// The heading's text of the column, shown whole in its width: the widths the heading shows it in.
bool HeadingShown(VSFlexGrid& grid, int col)
{
    const QFontMetrics heading(grid.horizontalHeader()->font());
    return !grid.ColHidden(col) && grid.ColWidth(col) / VSFlexGrid::TwipsPerPixel >= heading.horizontalAdvance(grid.TextMatrix(0, col));
}

// The right edge of the column's heading dragged by dx pixels through the X server.
void DragEdge(XServerKeys& keys, VSFlexGrid& grid, int col, int dx)
{
    QHeaderView* heading = grid.horizontalHeader();
    grid.ShowCell(1, col);
    QApplication::processEvents();
    const int edge = heading->sectionViewportPosition(col) + heading->sectionSize(col) - 1;
    const int y = heading->height() / 2;
    keys.Drag(heading->viewport(), QPoint(edge, y), QPoint(edge + dx, y));
}

} // namespace

// Sales - Add: the right edge of the Price heading dragged leftwards past the column's left
// edge stops where the heading still shows whole; the width stored so shows the column in the
// next bill's window, and in the window of the company opened again (the column vanished, and
// stayed gone with nothing to say how to bring it back).
TEST_F(RealMouseTest, AColumnDraggedToNothingStillShowsAfterARestart)
{
    int type = 0;
    const auto priceWidth = [&](const std::function<void(VSFlexGrid&)>& work) {
        int width = -1;
        bool shown = false;
        inMenuWindow("mnuTransSales", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            type = w->property("FormType").toInt();
            keys.Settle(200);
            work(window->ItemGrid());
            width = window->ItemGrid().ColWidthAsGiven(Item::Price);
            shown = HeadingShown(window->ItemGrid(), Item::Price);
        });
        EXPECT_TRUE(shown);
        return width;
    };
    const int dragged = priceWidth([&](VSFlexGrid& grid) {
        const int before = grid.ColWidth(Item::Price) / VSFlexGrid::TwipsPerPixel;
        DragEdge(keys, grid, Item::Price, -(before + 40));
    });
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(db().scalar("SELECT D1 FROM GridConfig WHERE Code = ? AND SubCode = 1 AND CM1 = ?", {type, Item::Price}).toInt(),
              dragged);
    EXPECT_EQ(priceWidth([](VSFlexGrid&) {}), dragged);
    key(1, Qt::Key_Q);
    ASSERT_FALSE(main->CompanyOpen());
    openCompany();
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_EQ(priceWidth([](VSFlexGrid&) {}), dragged);
}

// Sales - Add: a width of nothing that an earlier build stored for the Price column (its drag let
// the column vanish) is read as the narrowest a drag leaves, so that the column shows again.
TEST_F(RealMouseTest, AColumnStoredAtNothingByAnEarlierBuildShowsAgain)
{
    int designed = 0;
    int type = 0;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        type = w->property("FormType").toInt();
        keys.Settle(200);
        designed = window->ItemGrid().ColWidthAsGiven(Item::Price);
        // A drag of the quantity's edge stores every column's width.
        DragEdge(keys, window->ItemGrid(), Item::Qty, 20);
    });
    ASSERT_EQ(db().execute("UPDATE GridConfig SET D1 = 0 WHERE Code = ? AND SubCode = 1 AND CM1 = ?", {type, Item::Price}), 1);
    int width = -1;
    bool shown = false;
    inMenuWindow("mnuTransSales", [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        width = window->ItemGrid().ColWidthAsGiven(Item::Price);
        shown = HeadingShown(window->ItemGrid(), Item::Price);
    });
    EXPECT_GT(designed, 0);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, designed);
    EXPECT_TRUE(shown);
}

// Purchase - Add: a value refused as its field is left by a click is told under the field as it
// is when Enter leaves it, the keys stay in the field, and no other field changes: a date of no
// day ("31-02-2026") and the party clicked (the date was refused without a word and Party filled
// itself with its list's first party), a party no name begins with and the narration clicked.
TEST_F(RealMouseTest, AValueRefusedAsAClickLeavesItsFieldIsToldAndNothingElseChanges)
{
    enum class Leave { Enter, Click };
    const struct
    {
        const char* what;
        int field;   // a header text field (the date), or -1 for the party
        const char* typed;
        Leave leave;
        int clicked; // the pick field or text field clicked
        bool clickedIsPick;
    } cases[] = {
        {"date, Enter", H::Date, "31-02-2026", Leave::Enter, 0, false},
        {"date, a click on Party", H::Date, "31-02-2026", Leave::Click, H::Party, true},
        {"party, Enter", -1, "Xyz", Leave::Enter, 0, false},
        {"party, a click on Narration", -1, "Xyz", Leave::Click, H::Narration, false},
    };
    QMap<int, QString> toldByEnter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        QString typedStays;
        bool keysStay = false;
        QStringList changed;
        bool listShown = false;
        inMenuWindow("mnuTransPurch", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            SmartTextBox* field = c.field >= 0 ? window->Text(c.field) : window->Combo(H::Party);
            ASSERT_NE(field, nullptr);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(field));
            if (c.field >= 0)
                keys.Press(Qt::Key_A, Qt::ControlModifier);
            keys.Type(QString::fromLatin1(c.typed));
            QMap<QString, QString> before;
            for (SmartTextBox* box : w->findChildren<SmartTextBox*>())
                if (box != field)
                    before.insert(box->objectName(), box->text());
            // The notice of the keys refused goes (it lies over the field beneath, which a click
            // would not reach while it stands).
            QToolTip::hideText();
            QElapsedTimer gone;
            gone.start();
            while (QToolTip::isVisible() && gone.elapsed() < 5000)
                keys.Settle(20);
            SmartTextBox* clicked = nullptr;
            if (c.leave == Leave::Enter) {
                keys.Press(Qt::Key_Return);
            } else {
                clicked = c.clickedIsPick ? window->Combo(c.clicked) : window->Text(c.clicked);
                ASSERT_NE(clicked, nullptr);
                keys.Click(clicked, clicked->rect().center());
                listShown = ListOf(clicked) && ListOf(clicked)->isVisible();
            }
            told = QToolTip::isVisible() ? QToolTip::text() : QString();
            keysStay = QApplication::focusWidget() == field;
            typedStays = field->text();
            for (SmartTextBox* box : w->findChildren<SmartTextBox*>())
                if (box != field && before.value(box->objectName()) != box->text())
                    changed << box->objectName() + " " + box->text();
            QToolTip::hideText();
        }, {0});
        EXPECT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.typed))) << told.toStdString();
        // The keys refused never reach the party's box.
        EXPECT_EQ(typedStays, c.field >= 0 ? QString::fromLatin1(c.typed) : QString());
        if (c.leave == Leave::Enter)
            toldByEnter.insert(c.field, told);
        else
            EXPECT_EQ(told, toldByEnter.value(c.field));
        EXPECT_TRUE(keysStay);
        EXPECT_EQ(changed, QStringList());
        EXPECT_FALSE(listShown);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}

// Sales - Add: Party clicked, a name typed that no party's name begins with (past its first
// letter, or from it), then line 1's item cell clicked where the party list lies over it: the
// list takes the click but offers no row to it, the refusal is told under Party, which keeps the
// keys, and no party is chosen (the click picked the row beneath it, "State Bank of India", the
// name typed dropped without a word). Enter tells the same.
TEST_F(RealMouseTest, AClickOnAListShowingNoRowOfTheNameTypedPicksNoParty)
{
    const struct
    {
        const char* typed;
        const char* kept; // what the box keeps of it: the part a name begins with
    } cases[] = {{"Meena", "M"}, {"Qadir", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString told, toldByEnter, party;
        bool listOverCell = false;
        bool keysStay = false;
        inMenuWindow("mnuTransSales", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            SmartTextBox* field = window->Combo(H::Party);
            SmartComboList* list = ListOf(field);
            ASSERT_NE(list, nullptr);
            VSFlexGrid& grid = window->ItemGrid();
            keys.Settle(200);
            keys.Click(field, field->rect().center());
            ASSERT_EQ(QApplication::focusWidget(), field) << FocusName().toStdString();
            keys.Type(QString::fromLatin1(c.typed));
            ASSERT_TRUE(list->isVisible());
            QToolTip::hideText();
            QPoint cell = CellPoint(grid, 1, Item::ItemName);
            cell.setX(grid.mapFromGlobal(list->mapToGlobal(QPoint(list->width() / 2, 0))).x());
            cell.setY(grid.mapFromGlobal(list->mapToGlobal(QPoint(0, list->height() / 2))).y());
            listOverCell = ListOver(*list, &grid, cell) && grid.rect().contains(cell);
            keys.Click(&grid, cell);
            told = QToolTip::isVisible() ? QToolTip::text() : QString();
            keysStay = QApplication::focusWidget() == field;
            party = field->text();
            QToolTip::hideText();
            keys.Press(Qt::Key_Return);
            toldByEnter = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
        }, {0});
        EXPECT_TRUE(listOverCell);
        EXPECT_EQ(told, QStringLiteral("No Name In The List Begins With \"%1\"").arg(QString::fromLatin1(c.typed)));
        EXPECT_EQ(told, toldByEnter);
        EXPECT_TRUE(keysStay);
        EXPECT_EQ(party, QString::fromLatin1(c.kept));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
}
