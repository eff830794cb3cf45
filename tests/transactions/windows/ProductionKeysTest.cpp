/*
 * Drives the production voucher window by its keys and checks the screen, the messages and the
 * database afterwards. Where a test needs stored vouchers it saves them through prodkSave, then
 * opens the window, new or on a stored code, with a lambda that works in it while the opening call
 * waits. The lambda copies what it sees into locals, because the expectations run after the window
 * has closed. A MessageScript is set up before a window opens and supplies the answers to its
 * message boxes in order; its texts show which boxes came. Several refusals are judged by
 * comparing two everything() snapshots.
 */
#include "ProductionFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "modMasterWindows.h"
#include "modPassword.h"
#include "clsConfigFeatureAccount.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

namespace prodkH = modInvoiceColumns::Header;

// Production vouchers saved and opened again through the window, driven by its keys.
class ProductionKeysTest : public ProductionSavingTest
{
protected:
    // A voucher keyed into a new window and saved with F12: one produced and one raw line
    // (the raw material of 4), the first material centre A. Its code.
    long prodkSave(const QString& number, const QDate& date)
    {
        // One answer is enough: after a successful save the window is no longer visible, so
        // prodInNewWindow does not close it and no quit question comes. The exact comparison of
        // the texts below would catch one.
        MessageScript ok({0});
        prodInNewWindow([&](frmTransProduction& w) {
            modEntryFunction::TextBox_Let(*w.Text(prodkH::Date), date);
            modEntryFunction::TextBox_Let(*w.Text(prodkH::VchNo), number);
            prodChooseCentre(w, QStringLiteral("Centre A"));
            prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
            prodKeyLines(w.RawGrid(), {{kItem[2], "1", "4", "4"}});
            // The cells are filled with setTextMatrix and not typed, so the totals are worked out
            // by this explicit call before F12 saves them.
            w.CalculateProduction();
            prodPressSave(w);
        });
        EXPECT_EQ(ok.texts(), QStringList{"Invoice Successfully Saved"});
        // The voucher just saved is taken to be the one with the highest code, which holds as long
        // as codes grow from save to save.
        return long(db().scalar("SELECT MAX(VchCode) FROM Trans1").toLongLong());
    }
    // Opens a stored voucher by its code, or with secondCopy a copy of it that is saved as a new
    // voucher, and runs work in the window. A prompt, if given, runs on the second modal window,
    // the one that work itself brings up, such as a password question. A window still visible
    // after work is closed, so the caller's MessageScript then needs an answer for the quit
    // question too.
    void prodkInStored(long code, bool secondCopy, const std::function<void(frmTransProduction&)>& work,
                       const std::function<void(QWidget*)>& prompt = nullptr)
    {
        auto step = [&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            work(*window);
            if (window->isVisible())
                w->close();
        };
        QVariantMap properties{{QStringLiteral("FormType"), 6},
                               {QStringLiteral("InvoiceCode"), int(code)},
                               {QStringLiteral("SecondCopy"), secondCopy}};
        // The driver takes its steps in the order the modal windows come up and has to live until
        // Open returns, so each branch builds its own driver around its own call.
        if (prompt) {
            ModalDriver driver({step, prompt});
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        } else {
            ModalDriver driver({step});
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        }
    }
    // Sends the key from the narration field, so that a shortcut starts from a plain text field
    // and not from a grid, where a key can open a cell editor.
    static void prodkPress(frmTransProduction& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SmartTextBox* narration = w.Text(prodkH::Narration);
        narration->setFocus();
        QTest::keyClick(narration, key, modifiers);
    }
    QString prodkNumberOf(long code) const
    {
        return db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString();
    }
};

// In a new voucher Ctrl+Home changes nothing: the mode stays 1 and the number stays 3, the next
// after 1 and 2. In the stored voucher 2 the modifiers have to match exactly: Ctrl+Shift+Home does
// not step, Ctrl+Home goes to voucher 1.
TEST_F(ProductionKeysTest, CtrlHomeStepsToTheFirstVoucherOnlyFromAStoredOne)
{
    prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    const long second = prodkSave(QStringLiteral("2"), QDate(2007, 5, 10));
    QString newNumber, steppedNumber, unsteppedNumber;
    int newMode = 0;
    {
        MessageScript quit({0});
        prodInNewWindow([&](frmTransProduction& w) {
            prodkPress(w, Qt::Key_Home, Qt::ControlModifier);
            newNumber = w.Text(prodkH::VchNo)->text();
            newMode = w.objTransInvoiceMaster().OperationMode();
        });
    }
    {
        MessageScript quit({0});
        prodkInStored(second, false, [&](frmTransProduction& w) {
            // The combination that must do nothing is pressed first. After a step to voucher 1,
            // another step to the first voucher could not be noticed.
            prodkPress(w, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
            unsteppedNumber = w.Text(prodkH::VchNo)->text();
            prodkPress(w, Qt::Key_Home, Qt::ControlModifier);
            steppedNumber = w.Text(prodkH::VchNo)->text();
        });
    }
    EXPECT_EQ(newNumber, "3");
    EXPECT_EQ(newMode, 1);
    EXPECT_EQ(unsteppedNumber, "2");
    EXPECT_EQ(steppedNumber, "1");
}

// Ctrl+D switches the mark on with the first press and off with the second, without a message.
// Alt+D asks before it deletes, so the two answers go to that question and to the success message.
// No quit question follows, as the deletion leaves no visible window to close.
TEST_F(ProductionKeysTest, CtrlDTwiceRestoresTheMarkAndAltDDeletes)
{
    const long code = prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    QStringList marks;
    MessageScript answers({0, 0});
    prodkInStored(code, false, [&](frmTransProduction& w) {
        for (int i = 0; i < 2; ++i) {
            prodkPress(w, Qt::Key_D, Qt::ControlModifier);
            marks << (w.CancelledLabel()->isVisible() ? "shown" : "hidden");
        }
        prodkPress(w, Qt::Key_D, Qt::AltModifier);
    });
    EXPECT_EQ(marks, (QStringList{"shown", "hidden"}));
    EXPECT_EQ(answers.texts(), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
}

// F12 carries the mark set by Ctrl+D into B1 of the voucher's Trans1 row. The check accepts any
// value but zero, so it does not depend on how a true value is stored.
TEST_F(ProductionKeysTest, ACancelledMarkIsStoredWithTheVoucher)
{
    const long code = prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    MessageScript answers({0});
    prodkInStored(code, false, [&](frmTransProduction& w) {
        prodkPress(w, Qt::Key_D, Qt::ControlModifier);
        prodkPress(w, Qt::Key_F12);
    });
    EXPECT_EQ(answers.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(db().scalar("SELECT B1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt() != 0, true);
}

TEST_F(ProductionKeysTest, AStoredVoucherShowsItsWeekdayAndF11ListsTheLastVouchers)
{
    // 7 May 2007 is a Monday.
    const long code = prodkSave(QStringLiteral("17"), QDate(2007, 5, 7));
    QString weekday;
    QStringList row;
    MessageScript quit({0});
    prodkInStored(code, false, [&](frmTransProduction& w) {
        weekday = w.Label(modInvoiceColumns::Label::DateWeekDay)->text();
        prodkPress(w, Qt::Key_F11);
        VSFlexGrid& list = w.DisplayGrid();
        // Vouchers are listed from row 1. The test on Rows() keeps a list without vouchers from
        // being read; row then stays empty and the comparison below fails.
        for (int c = 0; list.Rows() > 1 && c < modInvoiceColumns::Display::Cols; ++c)
            row << list.TextMatrix(1, c);
    });
    EXPECT_EQ(weekday, "(Mon)");
    // The amount listed is the raw material's 1 x 4 = 4.00, not the 2 x 10 = 20 of the goods
    // produced. The last column holds the voucher's code.
    EXPECT_EQ(row.join('|'), QStringLiteral("07-05-2007|17|Centre A|4.00|%1").arg(code));
}

// The copy opens with the original's number 1, so F12 meets the duplicate question before anything
// is saved. Afterwards two vouchers carry the number, and the original must still have its Trans2
// rows, which shows that the copy did not take them over.
TEST_F(ProductionKeysTest, ADuplicateCopyIsSavedAsANewVoucherAfterTheNumberQuestion)
{
    const long code = prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    // "Ask for" (the type's policy when none is set): Yes saves under the same number.
    MessageScript answers({0, 0});
    prodkInStored(code, true, [&](frmTransProduction& w) { prodkPress(w, Qt::Key_F12); });
    EXPECT_EQ(answers.texts(), (QStringList{"This Invoice Number AllReady Exist !!!\r\nDo you want continue now ???",
                                             "Invoice Successfully Saved"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchNo = '1'"), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)) > 0, true);
}

TEST_F(ProductionKeysTest, UnderNotAllowATakenNumberIsRefused)
{
    prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    // The old row is deleted first, so that the row inserted next is the only one for this type.
    // Its S53 holds the rule for a number already taken.
    db().execute("DELETE FROM PrintConfig WHERE MasterType = 6 AND MasterCode = 11");
    db().execute("INSERT INTO PrintConfig (MasterType, MasterCode, S53) VALUES (6, 11, 'Not Allow')");
    MessageScript answers({0, 0});
    prodInNewWindow([&](frmTransProduction& w) {
        modEntryFunction::TextBox_Let(*w.Text(prodkH::VchNo), QStringLiteral("1"));
        prodChooseCentre(w, QStringLiteral("Centre A"));
        prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
        w.CalculateProduction();
        prodPressSave(w);
    });
    // The refusal leaves the window open, so the helper closes it and the second answer goes to
    // the quit question.
    EXPECT_EQ(answers.texts(), (QStringList{"This Invoice Number\r\nAllReady Exist !!!", "Do You Want Quit Now ???"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
}

// Under "Not Allow" the number in any letter case and blanks is the number taken: refused by the
// window before the save, the focus on the number field, nothing stored. A voucher modified
// keeps its own number, even one an older voucher has too (stored while the type allowed it).
TEST_F(ProductionKeysTest, UnderNotAllowTheNumberInAnyLetterCaseAndBlanksIsRefusedAndAVoucherKeepsItsOwn)
{
    const long first = prodkSave(QStringLiteral("PR-1"), QDate(2007, 5, 9));
    const auto policy = [this](const char* rule) {
        db().execute("DELETE FROM PrintConfig WHERE MasterType = 6 AND MasterCode = 11");
        db().execute("INSERT INTO PrintConfig (MasterType, MasterCode, S53) VALUES (6, 11, ?)", {QString::fromLatin1(rule)});
    };
    policy("Not Allow");
    // The first spelling equals the stored number; the others differ from it only in letter case
    // or in blanks before and after. Each gets its own window and its own script.
    for (const char* number : {"PR-1", "pr-1", "PR-1 ", " pr-1", "  PR-1  "}) {
        SCOPED_TRACE(number);
        MessageScript answers({0, 0});
        bool focused = false;
        prodInNewWindow([&](frmTransProduction& w) {
            modEntryFunction::TextBox_Let(*w.Text(prodkH::VchNo), QString::fromLatin1(number));
            prodChooseCentre(w, QStringLiteral("Centre A"));
            prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
            w.CalculateProduction();
            prodPressSave(w);
            // Read inside the work, right after F12, because closing the window moves the focus
            // away.
            focused = QApplication::focusWidget() == w.Text(prodkH::VchNo);
        });
        EXPECT_EQ(answers.texts(), (QStringList{"This Invoice Number\r\nAllReady Exist !!!", "Do You Want Quit Now ???"}));
        EXPECT_TRUE(focused);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
    }
    // The second PR-1 is stored while the rule is "Allow", and the strict rule is put back before
    // that voucher is opened again. Under "Allow" no question comes, as prodkSave expects the
    // success message alone.
    policy("Allow");
    const long second = prodkSave(QStringLiteral("PR-1"), QDate(2007, 5, 10));
    ASSERT_NE(second, first);
    policy("Not Allow");
    MessageScript answers({0});
    prodkInStored(second, false, [&](frmTransProduction& w) { prodkPress(w, Qt::Key_F12); });
    EXPECT_EQ(answers.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchNo = 'PR-1'"), 2);
}

// With the freeze date at 15 May, a new voucher of 14 May is refused, and the stored one of 9 May
// can be neither modified nor deleted.
TEST_F(ProductionKeysTest, VouchersBeforeTheFreezeDateAreRefusedWithTheReason)
{
    const long code = prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 5, 15)));
    // Taken after the freeze date is saved, so that storing the date itself cannot count as a
    // difference at the end.
    const QStringList before = everything();
    {
        // A new voucher a day before the freeze date.
        MessageScript answers({0, 0});
        prodInNewWindow([&](frmTransProduction& w) {
            modEntryFunction::TextBox_Let(*w.Text(prodkH::Date), QDate(2007, 5, 14));
            prodChooseCentre(w, QStringLiteral("Centre A"));
            prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
            w.CalculateProduction();
            prodPressSave(w);
        });
        ASSERT_EQ(answers.texts().size(), 2);
        EXPECT_TRUE(answers.texts()[0].contains("Data Freeze Date")) << answers.texts()[0].toStdString();
    }
    {
        // The stored voucher of the frozen period, modified and deleted.
        MessageScript answers({0, 0, 0});
        prodkInStored(code, false, [&](frmTransProduction& w) {
            w.Text(prodkH::Narration)->setText(QStringLiteral("Changed"));
            prodkPress(w, Qt::Key_F12);
            prodkPress(w, Qt::Key_D, Qt::AltModifier);
        });
        // The three texts are the refusal of F12, the refusal of Alt+D and the quit question. As
        // the second one is already the freeze reason, no delete question was asked before it.
        ASSERT_EQ(answers.texts().size(), 3);
        EXPECT_TRUE(answers.texts()[0].contains("Data Freeze Date"));
        EXPECT_TRUE(answers.texts()[1].contains("Data Freeze Date"));
    }
    EXPECT_EQ(everything(), before);
}

// A wrong modify or delete password is told; the voucher is neither saved nor deleted, and no
// delete question follows.
TEST_F(ProductionKeysTest, AWrongPasswordIsToldAndChangesNothing)
{
    const long code = prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    // The user master is given hashes, while the prompt below receives plain text. Both passwords
    // are set before the snapshot, so they are not part of what is compared.
    company->UserMaster().setModifyPassword(HashPassword("mod9"));
    company->UserMaster().setDeletePassword(HashPassword("del9"));
    const QStringList before = everything();
    // The two protected actions with their keys: F12 asks for the modify password, Alt+D for the
    // delete password.
    const struct
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"modify", Qt::Key_F12, Qt::NoModifier}, {"delete", Qt::Key_D, Qt::AltModifier}};
    for (const auto& c : cases) {
        MessageScript answers({0, 0});
        prodkInStored(
            code, false,
            [&](frmTransProduction& w) {
                w.Text(prodkH::Narration)->setText(QStringLiteral("Changed"));
                prodkPress(w, c.key, c.modifiers);
            },
            [](QWidget* prompt) {
                // Runs while the key press above is still waiting, since the password window is
                // modal on top of the voucher window. Return hands in the typed text and lets the
                // key press finish.
                auto* field = prompt->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
                ASSERT_NE(field, nullptr);
                QTest::keyClicks(field, QStringLiteral("WRONG"));
                QTest::keyClick(field, Qt::Key_Return);
            });
        EXPECT_EQ(answers.texts(), (QStringList{"Password May Be InCorrect", "Do You Want Quit Now ???"})) << c.name;
        EXPECT_EQ(everything(), before) << c.name;
    }
}

// Both grids get a new width for the item name, but the double click is made in the raw material
// grid, so Apply stores that grid alone: rows under SubCode 1 and none under SubCode 0.
TEST_F(ProductionKeysTest, ApplyStoresTheRawMaterialGridsWidths)
{
    bool shownBefore = true, shownAfter = false;
    MessageScript quit({0});
    prodInNewWindow([&](frmTransProduction& w) {
        w.RawGrid().setColWidth(prodGrid::Item::ItemName, 4320);
        w.ItemGrid().setColWidth(prodGrid::Item::ItemName, 1230);
        // A double click on a line without an item offers Apply.
        shownBefore = w.Button(2)->isVisible();
        VSFlexGrid& raw = w.RawGrid();
        // ColPos and RowPos count in twips and the mouse in pixels, at 15 twips to a pixel. The 60
        // twips added put the click 4 pixels inside the cell and not on its border.
        const QPoint cell((raw.ColPos(prodGrid::Item::ItemName) + 60) / 15, (raw.RowPos(2) + 60) / 15);
        QTest::mouseDClick(raw.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        shownAfter = w.Button(2)->isVisible();
        w.Button(2)->click();
    });
    // There is one row for each column, with CM1 running from 0 to 28, which makes 29. CM1 3 is
    // the item name column, and its width is stored as the 4320 set above, not in pixels.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GridConfig WHERE Code = 6 AND SubCode = 1"), 29);
    EXPECT_EQ(count("SELECT MAX(CM1) FROM GridConfig WHERE Code = 6 AND SubCode = 1"), 28);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 6 AND SubCode = 1 AND CM1 = 3"), 4320);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GridConfig WHERE Code = 6 AND SubCode = 0"), 0);
    EXPECT_FALSE(shownBefore);
    EXPECT_TRUE(shownAfter);
}

TEST_F(ProductionKeysTest, ALineInAnotherUnitIsStoredInTheItemsUnit)
{
    const QString pieces = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString();
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (8101, 8, 'Box')");
    // The conversion between two units: one of CM1, the Box, makes D1 = 12 of CM2, the item's own
    // unit.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (8102, 16, 'Box of 12', 8101, ?, 12)",
                 {kUnit});
    MessageScript ok({0});
    prodInNewWindow([&](frmTransProduction& w) {
        prodChooseCentre(w, QStringLiteral("Centre A"));
        prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20", "Box"}});
        prodKeyLines(w.RawGrid(), {{kItem[2], "3", "1", "3"}});
        // prodKeyLines writes "Pcs" as the item's own unit. It is replaced by the name the unit
        // has in Master, so that the name compared with the line's unit is the stored one.
        for (VSFlexGrid* g : {&w.ItemGrid(), &w.RawGrid()})
            g->setTextMatrix(1, prodGrid::Item::ItemUnitName, pieces);
        w.RawGrid().setTextMatrix(1, prodGrid::Item::Unit, pieces.toUpper());
        w.CalculateProduction();
        prodPressSave(w);
    });
    EXPECT_EQ(ok.texts(), QStringList{"Invoice Successfully Saved"});
    // SrNumber tells the grids apart: goods produced count from 1, raw materials from 501. D1 is
    // the quantity in the item's unit, Value2 the quantity as keyed.
    auto rs = db().query("SELECT SrNumber, D1, Value2 FROM Trans2 WHERE RecType = 2 ORDER BY SrNumber");
    QStringList lines;
    for (; !rs->isEOF(); rs->MoveNext())
        lines << QStringLiteral("%1:%2:%3").arg(rs->Value(0).toInt()).arg(rs->Value(1).toDouble()).arg(rs->Value(2).toDouble());
    // 2 Box are 24 of the item's unit, billed as 2; the item's own unit in capitals needs no conversion.
    EXPECT_EQ(lines, (QStringList{"1:24:2", "501:3:3"}));
}

TEST_F(ProductionKeysTest, TheSundriesCountInTheHeaderAndNumberTheirLedgerRowsAfterTheLines)
{
    company->ConfigInventory()->setSalePurchAccountOfItem(true);
    long serial = 0;
    int records = 0;
    MessageScript ok({0});
    prodInNewWindow([&](frmTransProduction& w) {
        prodChooseCentre(w, QStringLiteral("Centre A"));
        prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
        // Three raw lines take the numbers 501 to 503, so whatever is numbered after them starts
        // at 504.
        prodKeyLines(w.RawGrid(), {{kItem[0], "1", "1", "1"}, {kItem[1], "1", "1", "1"}, {kItem[2], "1", "1", "1"}});
        prodKeyFreight(w.SundryGrid(), 1, "100");
        // A freight of 0 stands beside the one of 100 to show that a sundry without an amount adds
        // nothing to the serial number or the record count.
        prodKeyFreight(w.SundryGrid(), 2, "0");
        w.CalculateProduction();
        prodPressSave(w);
        // Both figures are read after the save but still inside the work, because they are reached
        // through the window's own record objects.
        serial = w.objTransInvoiceSundry().MasterSerialNumber();
        records = w.objTransInvoiceMaster().DetailRecCount();
    });
    EXPECT_EQ(ok.texts(), QStringList{"Invoice Successfully Saved"});
    // The last line written is 503; the sundry with an amount adds one row to the two.
    EXPECT_EQ(serial, 505);
    EXPECT_EQ(records, 3);
}

TEST_F(ProductionKeysTest, RawMaterialFiguresStayNumbers)
{
    namespace I = prodGrid::Item;
    namespace S = prodCol::Sundry;
    QString mrpTotal, perQuantity, discountShare;
    MessageScript quit({0});
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& raw = w.RawGrid();
        VSFlexGrid& sundries = w.SundryGrid();
        // The MRP total is 3 x 10 + 5 x 20 = 130. The grid of goods produced stays empty, so the
        // figures come from the raw materials alone.
        for (const auto& [row, qty, mrp] : {std::tuple{1, "3", "10"}, std::tuple{2, "5", "20"}}) {
            raw.setTextMatrix(row, I::ItemName, QStringLiteral("Used"));
            raw.setTextMatrix(row, I::Qty, QString::fromLatin1(qty));
            raw.setTextMatrix(row, I::MRP, QString::fromLatin1(mrp));
        }
        w.CalculateProduction();
        mrpTotal = w.Label(prodGrid::Label::RawMRP)->text();
        // A per-quantity rate on a total that shows two decimals works with the total itself.
        raw.setTextMatrix(2, I::ItemName, QString());
        raw.setTextMatrix(1, I::Qty, QStringLiteral("10.126"));
        for (const auto& [c, text] : {std::pair{S::Name, "Cess"}, {S::Percent, "2"}, {S::Type, "A"}, {S::On, "Q"},
                                      {S::PercentCalculate, "100"}})
            sundries.setTextMatrix(1, c, QString::fromLatin1(text));
        // A percentage without a base keeps its amount, pass after pass.
        for (const auto& [c, text] : {std::pair{S::Name, "Extra"}, {S::Amount, "30.00"}, {S::Type, "A"}, {S::On, "P"},
                                      {S::PercentOn, "D"}, {S::Percent, "5"}, {S::PercentCalculate, "50"}})
            sundries.setTextMatrix(2, c, QString::fromLatin1(text));
        w.CalculateProduction();
        // The second pass starts from the amounts the first one wrote, so an amount scaled on
        // every pass would drift away from 30.00.
        w.CalculateProduction();
        perQuantity = sundries.TextMatrix(1, S::Amount);
        discountShare = sundries.TextMatrix(2, S::Amount);
    });
    EXPECT_EQ(mrpTotal, "130.00");
    EXPECT_EQ(perQuantity, "20.25");
    EXPECT_EQ(discountShare, "30.00");
}

TEST_F(ProductionKeysTest, ABillSundryIsPickedAndItsAmountTypedInTheSundryGrid)
{
    namespace S = prodCol::Sundry;
    // Freight is added to the bill as an amount typed.
    db().execute("UPDATE Master SET S1 = 'A', S2 = 'A', S4 = 'None' WHERE Code = 9001");
    QString name, kind, amount, bill;
    MessageScript ok({0});
    prodInNewWindow([&](frmTransProduction& w) {
        prodChooseCentre(w, QStringLiteral("Centre A"));
        prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
        prodKeyLines(w.RawGrid(), {{kItem[2], "1", "4", "4"}});
        w.CalculateProduction();
        VSFlexGrid& sundries = w.SundryGrid();
        sundries.setFocus();
        QApplication::processEvents();
        sundries.Select(1, S::Name);
        // The letter typed on the name cell starts the pick and moves the focus off the grid, so
        // Return is sent to the widget that has the focus. The pick also fills the sundry's type,
        // which is read into kind below.
        QTest::keyClicks(&sundries, QStringLiteral("f"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        sundries.Select(1, S::Amount);
        // The first figure opens the amount editor, which takes the rest.
        QTest::keyClicks(&sundries, QStringLiteral("2"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        name = sundries.TextMatrix(1, S::Name);
        kind = sundries.TextMatrix(1, S::Type);
        amount = sundries.TextMatrix(1, S::Amount);
        bill = w.BillAmountLabel()->text();
        prodPressSave(w);
    });
    EXPECT_EQ(name, "Freight");
    EXPECT_EQ(kind, "A");
    EXPECT_EQ(amount, "25.00");
    // The raw material's 4 and the freight's 25 make 29; the 20 of the goods produced is not part
    // of the bill.
    EXPECT_EQ(bill, "29.00");
    EXPECT_EQ(ok.texts(), QStringList{"Invoice Successfully Saved"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE MasterCode1 = 9001"), 1);
}

TEST_F(ProductionKeysTest, F3InTheSeriesFieldMakesASeriesAndTheFieldTakesIt)
{
    // The program's own master windows, opened by name.
    modMasterWindows::Register();
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    QString series, seriesCode;
    MessageScript answers({0, 0});
    {
        // Two windows have to be worked, so this test builds its own driver instead of using
        // prodInNewWindow: the first step is the production window, the second the series window
        // that F3 opens on top of it.
        ModalDriver driver({[&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                SmartTextBox* field = window->Combo(prodkH::Series);
                                field->setFocus();
                                QTest::keyClick(field, Qt::Key_F3);
                                // The key click returns only after the series window has closed,
                                // so the field can be read at once.
                                series = field->text();
                                SmartComboList* list = window->ComboList(prodkH::Series);
                                // Row() is negative when the list has no choice; the code then
                                // stays empty and does not match the stored one. Column 1 of the
                                // list holds the code that goes with the name.
                                seriesCode = list->Row() >= 0 ? list->TextMatrix(list->Row(), 1) : QString();
                                w->close();
                            },
                            [](QWidget* w) {
                                type(w, "txtSmartText_1", QStringLiteral("Night Shift"));
                                pressKey(w, Qt::Key_F12);
                                // The series window must be gone before the first step can go on,
                                // so it is closed here if saving left it open.
                                if (w->isVisible())
                                    w->close();
                            }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    EXPECT_EQ(answers.texts(), (QStringList{"Master Successfully Created", "Do You Want Quit Now ???"}));
    EXPECT_EQ(series, "Night Shift");
    // ParentGrp ties the series to its voucher type; 6 is the same number as the FormType the
    // window was opened with.
    EXPECT_EQ(seriesCode,
              db().scalar("SELECT Code FROM Master WHERE MasterType = 21 AND Name = 'Night Shift' AND ParentGrp = 6")
                  .toString());
}

TEST_F(ProductionKeysTest, TheRightClickMenuStepsThroughTheStoredVouchers)
{
    prodkSave(QStringLiteral("1"), QDate(2007, 5, 9));
    const long second = prodkSave(QStringLiteral("2"), QDate(2007, 5, 10));
    QStringList entries;
    QString stepped;
    MessageScript quit({0});
    prodkInStored(second, false, [&](frmTransProduction& w) {
        w.Text(prodkH::Narration)->setFocus();
        // Separators are noted as "-", so the comparison covers the grouping and the order of the
        // entries as well as their captions.
        for (QAction* action : w.PopupMenu()->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Entry 0 is the step to the first voucher. Its action is triggered directly, because
        // showing the menu would start an event loop that waits for the user.
        w.PopupMenu()->actions().value(0)->trigger();
        stepped = w.Text(prodkH::VchNo)->text();
    });
    EXPECT_EQ(entries, (QStringList{"First Reord", "Previous Record", "Next Reocrd", "Last Record", "-",
                                    "Back Color for Current", "-", "Back Color for All Vouchers"}));
    EXPECT_EQ(stepped, "1");
}

TEST_F(ProductionKeysTest, ASundryThatCannotBeWrittenLeavesNoRowOfTheVoucher)
{
    // The database refuses Trans2 rows for the freight, 9001, and no others, so the save fails
    // only when it comes to the sundry. The equal snapshots at the end show that nothing written
    // before that point stays.
    refuseWrites("Trans2", "INSERT", "NEW.MasterCode1 = 9001");
    const QStringList before = everything();
    MessageScript answers({0, 0, 0});
    prodInNewWindow([&](frmTransProduction& w) {
        prodChooseCentre(w, QStringLiteral("Centre A"));
        prodKeyLines(w.ItemGrid(), {{kItem[0], "2", "10", "20"}});
        prodKeyLines(w.RawGrid(), {{kItem[2], "1", "4", "4"}});
        prodKeyFreight(w.SundryGrid(), 1, "5");
        w.CalculateProduction();
        prodPressSave(w);
    });
    // The failure is told (by the record that failed), no success follows, and the window
    // still holds the unsaved voucher.
    const QStringList texts = answers.texts();
    // The test stops here if no message came, because last() below needs a list with at least one
    // text.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.join('|').contains("refused")) << texts.join(" / ").toStdString();
    EXPECT_FALSE(texts.join('|').contains("Successfully"));
    EXPECT_EQ(texts.last(), "Do You Want Quit Now ???");
    EXPECT_EQ(everything(), before);
}

} // namespace
