#include "ControlsFixture.h"
#include "ui/modTwips.h"
#include "SmartComboList.h"
#include "VSFlexPickList.h"
#include "clsOleColor.h"
#include "ui/VSFlexGrid.h"
#include "clsPickListEntry.h"
#include "ui/VSFlexGridConstants.h"

#include <QElapsedTimer>
#include <QToolTip>
#include <memory>

namespace {

const char* const kFruits[] = {"Apple",  "Apricot", "Avocado", "Banana", "Blackberry", "Blueberry", "Cherry",
                               "Coconut", "Date",    "Fig",     "Grape",  "Guava",      "Kiwi",      "Lemon",
                               "Lime",   "Mango",   "Melon",   "Orange", "Papaya",     "Peach"};

struct PickParam
{
    EntryFamily family;
    bool grid; // the program's grid as the drop-down, else our own list
};

// One pick-list field between two text fields, over a list of twenty fruits that shows five
// rows at a time.
class PickList : public ControlsTest, public ::testing::WithParamInterface<PickParam>
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        before = w.AddField("txtSmartText_0", "P");
        box = w.AddField("txtSmartCombo_0", "", GetParam().family);
        if (GetParam().grid) {
            grid = w.Add(new VSFlexGrid(&w));
            grid->setFixedRows(0);
            grid->setFixedCols(0);
            grid->setRows(0);
            grid->setCols(2);
            grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            adapter = std::make_unique<VSFlexPickList>(grid);
            adapter->setTag("5");
            list = adapter.get();
        } else {
            own = w.Add(new SmartComboList(&w));
            own->setCols(2);
            own->setTag("5");
            own->setFixedHeight(SmartComboList::RowHeightPixels * 5 + 2);
            list = own;
        }
        list->ListWidget()->setObjectName("vsfSmartCombo_0");
        int code = 1;
        for (const char* name : kFruits)
            AddItem(QString::fromLatin1(name) + "|" + QString::number(code++));
        if (grid)
            grid->setFixedHeight(RowPixels() * 5 + 2 * grid->frameWidth());
        list->HideList();
        box->setList(list);
        after = w.AddField("txtSmartText_1", "P");
        ASSERT_TRUE(w.ShowActive());
    }
    void AddItem(const QString& item) { own ? own->AddItem(item) : grid->AddItem(item); }
    void Hide(int row) { own ? own->setRowHidden(row, true) : grid->setRowHidden(row, true); }
    void ClearList() { own ? own->Clear() : grid->setRows(0); }
    bool Bold(int row) { return own ? own->Cell(flexcpFontBold, row, 0).toBool() : grid->Cell(flexcpFontBold, row, 0).toBool(); }
    quint32 Back(int row)
    {
        if (own)
            return own->Cell(flexcpBackColor, row, 0).toUInt();
        return clsOleColor::FromColor(grid->Cell(flexcpBackColor, row, 0).value<QColor>());
    }
    QWidget* Viewport() { return own ? own->viewport() : grid->viewport(); }
    int RowPixels() { return own ? SmartComboList::RowHeightPixels : grid->RowHeight(0) / modTwips::TwipsPerPixel(); }
    QString Get() { return modEntryFunction::Get(*box).toString(); }
    void Type(const char* keys) { QTest::keyClicks(box, QString::fromLatin1(keys)); }

    EntryWindow w;
    SmartTextBox* before = nullptr;
    SmartTextBox* box = nullptr;
    SmartTextBox* after = nullptr;
    SmartComboList* own = nullptr;
    VSFlexGrid* grid = nullptr;
    std::unique_ptr<VSFlexPickList> adapter;
    IPickList* list = nullptr;
};

TEST_P(PickList, EnteringAnEmptyBoxOpensTheListOnTheFirstVisibleRow)
{
    Hide(0);
    EntryWindow::Enter(box);
    EXPECT_TRUE(list->ListVisible());
    EXPECT_EQ(list->Row(), 1);
    EXPECT_EQ(box->BackColor(), 0xFFFFC0u);
}

TEST_P(PickList, TypingFollowsTheListAndLeavingShowsTheWholeEntry)
{
    EntryWindow::Enter(box);
    Type("bl");
    EXPECT_EQ(box->Text(), "bl");
    EXPECT_EQ(list->Row(), 4);
    EXPECT_EQ(list->TopRow(), 4);
    EXPECT_EQ(Get(), "Blackberry");
    Type("u");
    EXPECT_EQ(list->Row(), 5);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box->Text(), "Blueberry");
    EXPECT_FALSE(list->ListVisible());
    EXPECT_EQ(box->BackColor(), 0xFFFFFFu);
}

// A key that begins no visible entry is not typed, and the name picks nothing: the entry the
// first letters began is no longer chosen ("Purchase" picked "Plant & Machinery" without a
// word), and the refusal is told under the field. The next key that goes on with an entry
// chooses it again.
TEST_P(PickList, AKeyThatBeginsNoVisibleEntryIsConsumedAndPicksNothing)
{
    Hide(9);
    EntryWindow::Enter(box);
    Type("bz");
    EXPECT_EQ(box->Text(), "b");
    EXPECT_EQ(list->Row(), -1);
    EXPECT_EQ(Get(), "");
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), "No Name In The List Begins With \"bz\"");
    QToolTip::hideText();
    // The keys after a refused one are refused with it: "bzl" is no name, though "bl" begins
    // one; BackSpace takes the refusal back.
    Type("l");
    EXPECT_EQ(box->Text(), "b");
    EXPECT_EQ(list->Row(), -1);
    EXPECT_EQ(QToolTip::text(), "No Name In The List Begins With \"bzl\"");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "");
    Type("bl");
    EXPECT_EQ(box->Text(), "bl");
    EXPECT_EQ(list->Row(), 4);
    QToolTip::hideText();
}

TEST_P(PickList, TheFirstKeyReplacesAFilledBox)
{
    modEntryFunction::Let(*box, "Cherry");
    EntryWindow::Enter(box);
    EXPECT_FALSE(list->ListVisible());
    EXPECT_EQ(box->SelStart(), 0);
    Type("x");
    EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(list->ListVisible());
    // "xk" is no name of the list, though "k" begins one: nothing is picked until BackSpace
    // takes the refused keys back.
    Type("k");
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), "No Name In The List Begins With \"xk\"");
    QTest::keyClick(box, Qt::Key_Backspace);
    Type("k");
    EXPECT_EQ(box->Text(), "k");
    EXPECT_EQ(Get(), "Kiwi");
    QToolTip::hideText();
}

TEST_P(PickList, ASelectionIsReplacedByTheKey)
{
    EntryWindow::Enter(box);
    Type("bl");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(box->selectedText(), "bl");
    Type("c");
    EXPECT_EQ(box->Text(), "c");
    EXPECT_EQ(Get(), "Cherry");
    // A key that begins no entry leaves the selection as it was.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Type("z");
    EXPECT_EQ(box->Text(), "c");
    EXPECT_EQ(box->selectedText(), "c");
    Type("m");
    EXPECT_EQ(box->Text(), "m");
    EXPECT_EQ(Get(), "Mango");
}

TEST_P(PickList, AGridEditorBoxExtendsItsText)
{
    box->setTag("000G");
    modEntryFunction::Let(*box, "Ba");
    EntryWindow::Enter(box);
    EXPECT_EQ(box->SelStart(), 2);
    Type("n");
    EXPECT_EQ(box->Text(), "Ban");
    EXPECT_EQ(Get(), "Banana");
}

TEST_P(PickList, AGridEditorEnteredOnAWholeEntryTakesANameTypedOverIt)
{
    box->setTag("000G");
    const struct
    {
        const char* shown; // what the box holds as it is entered
        const char* typed;
        const char* text;  // the box afterwards
        const char* value; // the entry chosen
    } cases[] = {
        // A proposed entry typed over: the name typed is the one looked up.
        {"Mango", "Cher", "Cher", "Cherry"},
        {"Blueberry", "kiwi", "kiwi", "Kiwi"},
        // Keys that carry the entry on still extend it; a part typed takes only keys that
        // carry it on, and one that carries it on nowhere leaves the part a name of none.
        {"Lime", "", "Lime", "Lime"},
        {"Ba", "nz", "Ban", ""},
        // A key that begins no entry at all changes nothing.
        {"Mango", "z", "Mango", "Mango"},
    };
    for (const auto& c : cases) {
        EntryWindow::Enter(before);
        modEntryFunction::Let(*box, QString::fromLatin1(c.shown));
        EntryWindow::Enter(box);
        Type(c.typed);
        EXPECT_EQ(box->Text(), c.text) << c.shown << " " << c.typed;
        EXPECT_EQ(Get(), c.value) << c.shown << " " << c.typed;
    }
    // Once a name is typed, a key that carries it on nowhere is dropped as ever.
    EntryWindow::Enter(before);
    modEntryFunction::Let(*box, QStringLiteral("Mango"));
    EntryWindow::Enter(box);
    Type("lemonx");
    EXPECT_EQ(box->Text(), "lemon");
    EXPECT_EQ(Get(), "Lemon");
}

TEST_P(PickList, BackspaceShortensTheTextAndMovesTheListBack)
{
    EntryWindow::Enter(box);
    Type("blu");
    EXPECT_EQ(list->Row(), 5);
    box->setSelStart(1);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "bl");
    EXPECT_EQ(list->Row(), 4);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(list->Row(), 0);
    EXPECT_EQ(list->TopRow(), 0);
}

TEST_P(PickList, BackspaceAtTheStartWithTheListClosedMovesBack)
{
    modEntryFunction::Let(*box, "Mango");
    EntryWindow::Enter(box);
    box->setText("Man");
    box->setSelStart(0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(box->Text(), "Mango");
}

TEST_P(PickList, KeysOfAFilledBoxWithTheListClosed)
{
    modEntryFunction::Let(*box, "Lime");
    EntryWindow::Enter(box);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_TRUE(list->ListVisible());
    list->HideList();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());
    EntryWindow::Enter(box);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_TRUE(before->hasFocus());
}

TEST_P(PickList, EscEmptiesTheBoxAndKeepsTheListAndRow)
{
    EntryWindow::Enter(box);
    Type("co");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(list->ListVisible());
    EXPECT_EQ(list->Row(), 7);
}

TEST_P(PickList, EnterTakesTheRowAndMovesOn)
{
    Hide(7);
    EntryWindow::Enter(box);
    Type("c");
    list->setRow(7);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box->Text(), "Date");
    EXPECT_EQ(Get(), "Date");
    EXPECT_FALSE(list->ListVisible());
}

// The row led by the character that sorts it first ("None") shows in the box without it, while
// the box's text, which the program reads and compares with the name as stored, keeps it; the
// first key still types over the whole name, the mark too.
TEST_P(PickList, TheSortMarkOfARowIsNeverShownInTheBox)
{
    const QString none = QString(QChar(20)) + " None";
    ClearList();
    AddItem(none + "|0");
    for (const char* name : kFruits)
        AddItem(QString::fromLatin1(name) + "|9");
    EntryWindow::Enter(box);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box->QLineEdit::text(), " None");
    EXPECT_EQ(box->Text(), none);
    EXPECT_EQ(Get(), none);
    EntryWindow::Enter(box);
    EXPECT_EQ(box->SelStart(), 0);
    Type("k");
    EXPECT_EQ(box->Text(), "k");
    EXPECT_EQ(Get(), "Kiwi");
    // A name the program puts in is shown so too, and read back as stored.
    modEntryFunction::Let(*box, none);
    EXPECT_EQ(box->QLineEdit::text(), " None");
    EXPECT_EQ(Get(), none);
    EXPECT_EQ(list->Row(), 0);
}

TEST_P(PickList, ArrowsHomeAndEndSkipHiddenRows)
{
    Hide(1);
    Hide(19);
    EntryWindow::Enter(box);
    struct Step
    {
        Qt::Key key;
        int row;
    };
    const Step steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0},
                          {Qt::Key_End, 18}, {Qt::Key_Down, 18}, {Qt::Key_Home, 0}};
    for (const Step& s : steps) {
        QTest::keyClick(box, s.key);
        EXPECT_EQ(list->Row(), s.row) << s.key;
    }
    EXPECT_TRUE(box->hasFocus());
}

TEST_P(PickList, PagingByTheListTag)
{
    EntryWindow::Enter(box);
    ASSERT_EQ(list->BottomRow(), 4);
    struct Step
    {
        Qt::Key key;
        int row;
        int top;
    };
    const Step steps[] = {{Qt::Key_PageDown, 3, 0},  {Qt::Key_PageDown, 8, 4},  {Qt::Key_PageDown, 7, 4},
                          {Qt::Key_PageDown, 12, 8}, {Qt::Key_PageUp, 8, 8},    {Qt::Key_PageUp, 3, 3},
                          {Qt::Key_PageUp, 0, 0},    {Qt::Key_End, 19, 15},     {Qt::Key_PageDown, 19, 15}};
    for (const Step& s : steps) {
        QTest::keyClick(box, s.key);
        EXPECT_EQ(list->Row(), s.row) << s.key;
        EXPECT_EQ(list->TopRow(), s.top) << s.key;
    }
}

struct LetCase
{
    const char* value;
    int row;
    const char* got;
};

TEST_P(PickList, LetTakesOnlyTheRowThatMatchesExactly)
{
    Hide(6);
    const LetCase cases[] = {{"Banana", 3, "Banana"}, {"banana", 3, "banana"}, {"Ban", -1, ""},
                             {"Zebra", -1, ""},      {"Cherry", -1, ""},       {"Peach", 19, "Peach"}};
    for (const LetCase& c : cases) {
        list->setRow(10);
        modEntryFunction::Let(*box, QString::fromLatin1(c.value));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.value));
        EXPECT_EQ(list->Row(), c.row) << c.value;
        EXPECT_EQ(Get(), c.row < 0 ? QString() : list->TextMatrix(c.row, 0)) << c.value;
    }
}

TEST_P(PickList, AFieldWithoutARowCannotBeLeft)
{
    modEntryFunction::Let(*box, "Zebra");
    EntryWindow::Enter(box);
    EXPECT_EQ(list->Row(), -1);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->Text(), "Zebra");
    Type("g");
    EXPECT_EQ(Get(), "Grape");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box->Text(), "Grape");
}

TEST_P(PickList, ColourModeMarksTheRunOfMatchingRows)
{
    Settings().setDisplayColMaster(true);
    EntryWindow::Enter(box);
    Type("b");
    for (int row = 0; row < list->Rows(); ++row) {
        const bool marked = row >= 3 && row <= 5;
        EXPECT_EQ(Bold(row), marked) << row;
        EXPECT_EQ(Back(row), marked ? 0xDFBFFFu : 0xFBE3EAu) << row;
    }
    EXPECT_EQ(list->Row(), 3);
    // The run reaches past the last row in view, so the row found scrolls to the top.
    EXPECT_EQ(list->TopRow(), 3);
    Type("l");
    EXPECT_FALSE(Bold(3));
    EXPECT_TRUE(Bold(4));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(Bold(4));
    EXPECT_EQ(Back(4), 0xFBE3EAu);
}

TEST_P(PickList, AClickOnARowPicksIt)
{
    EntryWindow::Enter(box);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(10, RowPixels() * 2 + 5));
    EXPECT_EQ(list->Row(), 2);
    EXPECT_EQ(box->Text(), "Avocado");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Get(), "Avocado");
}

TEST_P(PickList, AnEmptyListOffersNothing)
{
    ClearList();
    EntryWindow::Enter(box);
    EXPECT_TRUE(list->ListVisible());
    Type("a");
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(Get(), "");
}

// Every family behaves alike, over our own list and over the program's grid.
INSTANTIATE_TEST_SUITE_P(Families, PickList,
                         ::testing::Values(PickParam{EntryFamily::DataCombo, false},
                                           PickParam{EntryFamily::ComboBox, false},
                                           PickParam{EntryFamily::DataCombo1, false},
                                           PickParam{EntryFamily::ComboBox1, false},
                                           PickParam{EntryFamily::DataCombo, true},
                                           PickParam{EntryFamily::ComboBox1, true}));

TEST_F(ControlsTest, ALongListIsSearchedAndColouredQuickly)
{
    SmartComboList list;
    list.setCols(2);
    for (int i = 0; i < 100000; ++i)
        list.AddItem(QStringLiteral("Master %1|%2").arg(i, 6, 10, QLatin1Char('0')).arg(i));
    SmartTextBox box(nullptr, EntryFamily::DataCombo);
    box.setList(&list);
    QElapsedTimer timer;
    timer.start();
    modEntryFunction::DataCombo_Let(box, list, "Master 099999");
    EXPECT_EQ(list.Row(), 99999);
    for (int i = 0; i < 100; ++i)
        clsPickListEntry::PlainColouring(list);
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace
