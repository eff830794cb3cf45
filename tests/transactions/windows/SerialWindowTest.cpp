/*
 * Drives the serial number, standard narration and closing stock windows from the keyboard against
 * a test company, then checks what they leave in the database, in a text field or in modGloble.
 * The serial and closing stock windows are opened by name through clsWindowOpener, so the fixture
 * has to register them first, while the narration picker is called directly. A ModalDriver built
 * before the window opens holds the steps that run inside it, and control comes back to the test
 * once the window has closed. The picker hands its choice back through modGloble's saved master
 * name, which is shared by the whole process.
 */
#include "transactions/InvoiceFixture.h"
#include "TestDates.h"

#include "ModalDriver.h"
#include "MessageScript.h"
#include "WindowKeys.h"
#include "clsMasterStdNarration.h"
#include "clsWindowOpener.h"
#include "frmTransClosingStock.h"
#include "frmTransSerialNumber.h"
#include "frmTransStdNarration.h"
#include "modCommon.h"
#include "modPassword.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using WindowKeys::PressAtFocus;
using WindowKeys::TypeAtFocus;

namespace {


class SideWindowsTest : public InvoiceTest
{
protected:
    // The base fixture is set up first and torn down last, so the two windows are registered only
    // while its company exists.
    void SetUp() override
    {
        InvoiceTest::SetUp();
        frmTransSerialNumber::Register();
        frmTransClosingStock::Register();
    }
    // Window registrations and the Esc control settings are global and outlive a test, so they are
    // put back here for whatever runs next.
    void TearDown() override
    {
        clsWindowOpener::Unregister("frmTransSerialNumber");
        clsWindowOpener::Unregister("frmTransClosingStock");
        modGloble::setEscControlName(QString());
        modGloble::setEscControlIndex(0);
        InvoiceTest::TearDown();
    }
    // Saves a type 9 invoice of two lines, 2 x 10 = 20 and 3 x 10 = 30, which is why the header
    // carries 50. The second line also has a free quantity of 1, so a window that added it in
    // would show 4 instead of 3.
    long sale()
    {
        InvoiceWindow w;
        w.lines = {GridLine{kItem[0], 2, 10, 20}, GridLine{kItem[1], 3, 10, 30, 1}};
        w.setHeader(9, kDate, 50, 50);
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    // Reads the stored list straight from the line's RecType 2 row in Trans2, where the serials
    // sit as one comma-separated string in Narration.
    QString serials(long code, int line) const
    {
        return db().scalar("SELECT Narration FROM Trans2 WHERE VchCode = ? AND SrNumber = ? AND RecType = 2",
                           {qint64(code), line})
            .toString();
    }
    void narration(int type, const QString& line1, const QString& line2)
    {
        // Static, so codes run on from 101 across the tests of one process and no two rows added
        // here share a code.
        static int code = 100;
        db().execute("INSERT INTO StdNarr (Code, VchType, Narration1, Narration2) VALUES (?, ?, ?, ?)",
                     {++code, type, line1, line2});
    }
    // Types serial numbers into the input column from row `from`, each followed by Enter.
    static void scan(QWidget* w, int from, const QStringList& codes)
    {
        auto* grid = w->findChild<VSFlexGrid*>("vsfSerialNumber");
        grid->setFocus();
        grid->Select(from, 1);
        for (const QString& code : codes) {
            // An empty entry: Enter opens the cell's editor, a second Enter leaves it empty.
            if (code.isEmpty())
                PressAtFocus(Qt::Key_Return);
            TypeAtFocus(code);
            PressAtFocus(Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    // Expects the button to go grey after the click, which marks a save that went through. Tests
    // where the save is refused click the button themselves instead.
    static void save(QWidget* w)
    {
        auto* button = w->findChild<QPushButton*>("cmdSmartButton_0");
        EXPECT_TRUE(button->isEnabled());
        button->click();
        EXPECT_FALSE(button->isEnabled());
    }
    bool open(long code, std::initializer_list<ModalDriver::Step> steps)
    {
        QVariantMap properties{{"VchCode", int(code)}, {"VchDate", "10/07/2007"}, {"VchNumber", "1"},
                               {"AccountName", "Ram Lal"}, {"Amount", 50.0}};
        ModalDriver driver(steps);
        return clsWindowOpener::Open("frmTransSerialNumber", properties, nullptr);
    }
};

// ---- serial numbers --------------------------------------------------------------------------

TEST_F(SideWindowsTest, ScannedSerialsAreStoredForTheLineAndShownAgain)
{
    const long code = sale();
    ASSERT_TRUE(open(code, {[](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Sales Invoice - Item Serial Number");
        auto* lines = w->findChild<VSFlexGrid*>("vsfDisplay");
        EXPECT_EQ(lines->TextMatrix(1, 2), "Item 0");
        // The actual quantity, not the free one.
        EXPECT_EQ(lines->TextMatrix(2, 3), "3.00");
        EXPECT_EQ(lines->TextMatrix(3, 1), "");
        lines->Select(2, 1);
        scan(w, 1, {"X1", "X2,", "X3"});
        save(w);
        w->close();
    }}));
    // The comma could not be typed.
    EXPECT_EQ(serials(code, 2), "X1,X2,X3");
    EXPECT_EQ(serials(code, 1), "");

    ASSERT_TRUE(open(code, {[](QWidget* w) {
        auto* lines = w->findChild<VSFlexGrid*>("vsfDisplay");
        auto* grid = w->findChild<VSFlexGrid*>("vsfSerialNumber");
        lines->Select(2, 1);
        // Column 1 takes the typing and column 2 shows what is held. Joining the three cells
        // checks their order as well as their content.
        EXPECT_EQ(grid->TextMatrix(1, 2) + grid->TextMatrix(2, 2) + grid->TextMatrix(3, 2), "X1X2X3");
        // Row 2 emptied and row 1 replaced: every row left is saved.
        scan(w, 2, {""});
        scan(w, 1, {"O'Neil-7"});
        save(w);
        // A row below the last line empties the list and cannot save.
        lines->Select(5, 1);
        EXPECT_EQ(grid->TextMatrix(1, 2), "");
        EXPECT_FALSE(w->findChild<QPushButton*>("cmdSmartButton_0")->isEnabled());
        PressAtFocus(Qt::Key_Escape);
        PressAtFocus(Qt::Key_Escape);
    }}));
    // X1 was replaced, the emptied X2 leaves no gap or double comma, and X3 closes up behind. The
    // apostrophe also has to survive being written to the database.
    EXPECT_EQ(serials(code, 2), "O'Neil-7,X3");
}

TEST_F(SideWindowsTest, SerialsNeedTheModifyPasswordAndAnOpenPeriod)
{
    const long code = sale();
    company->UserMaster().setModifyPassword(HashPassword("secret"));
    QTimer refuse;
    // The click on save does not return while the password window is up, so the step cannot close
    // it itself. The timer does, and it checks the object name so that the serial window stays
    // open.
    QObject::connect(&refuse, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "frmUserPassword")
            w->close();
    });
    refuse.start(5);
    ASSERT_TRUE(open(code, {[](QWidget* w) {
        scan(w, 1, {"P1"});
        w->findChild<QPushButton*>("cmdSmartButton_0")->click();
        w->close();
    }}));
    refuse.stop();
    EXPECT_EQ(serials(code, 1), "");

    // With the password cleared, the freeze date is the one thing left to refuse the save.
    company->UserMaster().setModifyPassword(QString());
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 8, 1)));
    MessageScript script;
    ASSERT_TRUE(open(code, {[](QWidget* w) {
        scan(w, 1, {"P1"});
        w->findChild<QPushButton*>("cmdSmartButton_0")->click();
        w->close();
    }}));
    EXPECT_EQ(serials(code, 1), "");
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.contains("Data Freeze Date"));
}

// ---- standard narrations ---------------------------------------------------------------------

TEST_F(SideWindowsTest, NarrationPickerListsTheTypesNarrationsAndHandsOneBack)
{
    // Added from 12 down to 1, so a list that merely followed insertion order would fail.
    // Narration 01 has no second part, yet still gets the joining space: "Narr 01 ".
    for (int i = 12; i >= 1; --i)
        narration(9, QStringLiteral("Narr %1").arg(i, 2, 10, QChar('0')), i == 1 ? QString() : "second");
    narration(2, "Purchase only", "x");
    frmTransStdNarration picker;
    picker.setVoucherTypeCode(9);
    modGloble::setSavedMasterName(QString());
    ModalDriver driver({[](QWidget* w) {
        auto* list = w->findChild<VSFlexGrid*>("vsfDisplay");
        EXPECT_EQ(w->windowTitle(), "Select Narration for Sales");
        // Twelve narrations of type 9 and a blank last row; the type 2 one must not appear. There
        // is no heading row, so row 0 is already a narration and Enter takes it.
        EXPECT_EQ(list->Rows(), 13);
        EXPECT_EQ(list->TextMatrix(0, 0), "Narr 01 ");
        EXPECT_EQ(list->TextMatrix(11, 0), "Narr 12 second");
        EXPECT_EQ(list->TextMatrix(12, 0), "");
        PressAtFocus(Qt::Key_Return);
    }});
    picker.exec();
    EXPECT_EQ(modGloble::SavedMasterName(), "Narr 01 ");

    struct Case
    {
        int type;
        QString caption;
    };
    // Types 7 and 40 stand for those without a caption, which give an empty string.
    for (const Case& c : std::vector<Case>{{2, "Purchase"}, {33, "Shortage Stock"}, {7, ""}, {40, ""}})
        EXPECT_EQ(frmTransStdNarration::CaptionName(c.type), c.caption) << c.type;
}

TEST_F(SideWindowsTest, APickedNarrationGoesInAtTheCaret)
{
    narration(9, "xy", "z");
    QLineEdit field;
    struct Case
    {
        Qt::Key key;
        QString after;
        bool inserted;
    };
    // The two parts join as "xy z" and go in at position 3, giving ABC + xy z + DEF. The caret
    // stays at 3, before the inserted text, and the saved name is left empty so that a later pick
    // starts clean.
    for (const Case& c : std::vector<Case>{{Qt::Key_Return, "ABCxy zDEF", true}, {Qt::Key_Escape, "ABCDEF", false}}) {
        field.setText("ABCDEF");
        field.setCursorPosition(3);
        ModalDriver driver({[&](QWidget*) { PressAtFocus(c.key); }});
        EXPECT_EQ(frmTransStdNarration::PickInto(field, 9, nullptr), c.inserted);
        EXPECT_EQ(field.text(), c.after);
        EXPECT_EQ(field.cursorPosition(), 3);
        EXPECT_EQ(modGloble::SavedMasterName(), "");
    }
}

// ---- closing stock ---------------------------------------------------------------------------

TEST_F(SideWindowsTest, ClosingStockShowsTheAccountAndStoresNothing)
{
    // Compares the database contents before and after, so a write to any table it covers would
    // show.
    const auto snapshot = [this] { return everything(); };
    const QStringList before = snapshot();
    QVariantMap properties{{"FormType", "Closing_Stock"}, {"AccountCode", 26}, {"AccountName", "Sundry Creditors"}};
    ModalDriver driver({[](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Closing Stock");
        EXPECT_EQ(w->findChild<QLabel*>("lblLabel_0")->text(), "Closing Stock Value");
        EXPECT_EQ(w->findChild<QLabel*>("lblLabel_51")->text(), "Account : Sundry Creditors");
        w->findChild<QWidget*>("txtSmartText1_1")->setFocus();
        TypeAtFocus("1500");
        PressAtFocus(Qt::Key_Return);
        TypeAtFocus("Credit");
        // Neither F12 nor the button closes the window, even with a value and a side entered.
        PressAtFocus(Qt::Key_F12);
        EXPECT_TRUE(w->isVisible());
        w->findChild<QPushButton*>("cmdSmartButton_0")->click();
        EXPECT_TRUE(w->isVisible());
        PressAtFocus(Qt::Key_Escape);
        PressAtFocus(Qt::Key_Escape);
    }});
    ASSERT_TRUE(clsWindowOpener::Open("frmTransClosingStock", properties, nullptr));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
