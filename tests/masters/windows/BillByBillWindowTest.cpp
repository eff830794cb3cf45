#include "masters/MastersFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsRefDetailBinding.h"
#include "clsTransRefDetail.h"
#include "clsWindowOpener.h"
#include "db/dbGroupTransaction.h"
#include "frmTransBillByBill.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using WBill = frmTransBillByBill;

constexpr long kParty = 1001;

// A small voucher window that keeps references as the account, voucher, invoice and carrier
// windows do: one record, one allocation window, one binding.
class TestHolder : public QWidget
{
public:
    explicit TestHolder(dbConnection& db) : window(new WBill(this)), binding(record, *window), m_db(db) {}

    // Opens the allocation for one line of voucher `vchCode` and, when confirmed, saves the
    // voucher's header and references together. False when cancelled or not saved.
    bool Save(long vchCode, int vchType, double amount, const QString& vchNumber = QStringLiteral("S-1"))
    {
        const auto pending = record.LoadPandingVchAmtList(kParty);
        window->FillPendingRefList(pending.value_or(clsTransRefDetail::List()));
        window->setGridIndex(1);
        window->setVchNumber(vchNumber);
        window->setAccountCode(kParty);
        window->setAccountName(QStringLiteral("Delhi Traders"));
        window->setVchCode(0);
        window->setVchType(vchType);
        window->setAmount(amount);
        window->setVchDate(QDate(2007, 4, 1));
        modGloble::setSavedMasterName(QString());
        window->SetBillDetil();
        window->exec();
        if (modGloble::SavedMasterName() == WBill::CancelText()) {
            modGloble::setSavedMasterName(QString());
            return false;
        }
        dbGroupTransaction group(m_db);
        m_db.execute("DELETE FROM Trans1 WHERE VchCode = ?", {qlonglong(vchCode)});
        m_db.execute("INSERT INTO Trans1 (VchCode, VchType, VchNo) VALUES (?, ?, ?)",
                     {qlonglong(vchCode), vchType, vchNumber});
        prepare(vchCode, vchType);
        record.setVchNumber(vchNumber);
        if (!binding.Save())
            return false;
        group.commit();
        return true;
    }
    void Load(long vchCode)
    {
        window->ClearRows();
        prepare(vchCode, 9);
        binding.Load();
    }

    clsTransRefDetail record;
    QPointer<WBill> window;
    clsRefDetailBinding binding;

private:
    void prepare(long vchCode, int vchType)
    {
        record.setClassType(1);
        record.setVchCode(vchCode);
        record.setVchType(vchType);
        record.setVchDate(QDate(2007, 4, 1));
        record.setMasterCode1(kParty);
    }
    dbConnection& m_db;
};

class BillByBillTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(kParty, 2, "Delhi Traders", kSundryDebtors);
        db().execute("UPDATE Master SET CM1 = 30, CM2 = 45 WHERE Code = ?", {qlonglong(kParty)});
        modGloble::setSavedMasterName(QString());
    }
    void TearDown() override
    {
        holder.reset();
        MastersTest::TearDown();
    }

    // A reference stored by an earlier voucher of the party.
    void storeRef(long vch, const QString& name, double value1, int method = 3)
    {
        db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode, MasterCode1, SrNumber, RefNo, Method, DueDate, "
                     "VoucherDate, VchDate, Value1, Balance1) VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
                     {qlonglong(++refCode), qlonglong(vch), qlonglong(kParty), name, method, QDate(2007, 4, 10),
                      QDate(2007, 4, 2), QDate(2007, 4, 2), value1, value1});
    }
    // The window shown (not modally) for one line, keys going to the grid.
    WBill& open(double amount, int vchType = 9, int gridIndex = 1)
    {
        holder = std::make_unique<TestHolder>(db());
        WBill& w = *holder->window;
        const auto pending = holder->record.LoadPandingVchAmtList(kParty);
        w.FillPendingRefList(*pending);
        w.setGridIndex(gridIndex);
        w.setVchNumber("S-1");
        w.setAccountCode(kParty);
        w.setAccountName("Delhi Traders");
        w.setVchType(vchType);
        w.setAmount(amount);
        w.setVchDate(QDate(2007, 4, 1));
        w.SetBillDetil();
        EXPECT_TRUE(WindowKeys::Show(w));
        w.Grid().setFocus();
        QApplication::processEvents();
        return w;
    }
    // A row entered into the grid as the editors leave it.
    void row(int r, int method, const QString& name, double amount, const QString& side, int line = 1)
    {
        VSFlexGrid& g = holder->window->Grid();
        g.setTextMatrix(r, WBill::ColMethod, clsTransRefDetail::MethodText(method));
        g.setTextMatrix(r, WBill::ColName, name);
        g.setTextMatrix(r, WBill::ColDueDate, "01-04-2007");
        g.setTextMatrix(r, WBill::ColAmount, QString::number(amount, 'f', 2));
        g.setTextMatrix(r, WBill::ColSide, side);
        g.setTextMatrix(r, WBill::ColLine, QString::number(line));
        g.setTextMatrix(r, WBill::ColAccount, QString::number(kParty));
        g.setTextMatrix(r, WBill::ColMethodCode, QString::number(method));
    }
    QString label(int i) const { return holder->window->findChild<QLabel*>(QString("lblLabel_%1").arg(i))->text(); }
    VSFlexGrid& grid() const { return holder->window->Grid(); }
    QString cell(int r, int c) const { return grid().TextMatrix(r, c); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : holder->window.data();
        QTest::keyClick(focus, k, m);
        QApplication::processEvents();
    }
    // Each character goes to the control that has the focus when it is typed.
    void keys(const QString& text)
    {
        for (const QChar ch : text) {
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QApplication::processEvents();
        }
    }
    SmartTextBox* box(const char* name) const { return holder->window->findChild<SmartTextBox*>(name); }

    std::unique_ptr<TestHolder> holder;
    long refCode = 100;
};

TEST_F(BillByBillTest, HeadingsTotalsAndTheAllocationCheck)
{
    WBill& w = open(-1000);
    EXPECT_EQ(label(0), "Account Name : Delhi Traders");
    EXPECT_EQ(label(1), "Amount : 1,000.00 Dr");
    EXPECT_EQ(label(2), "0.00");
    EXPECT_EQ(label(3), "On Account Amount = 1,000.00 Dr");

    const struct
    {
        double amount;
        std::vector<std::pair<double, const char*>> rows;
        const char* allocated;
        const char* onAccount;
        const char* message; // empty: accepted
    } cases[] = {
        {1000, {{600, "Cr"}, {100, "Dr"}}, "500.00 Cr", "On Account Amount = 500.00 Cr", "Account Ref Amount Less\r\nthan Voucher Amount"},
        {1000, {{1200, "Cr"}}, "1,200.00 Cr", "On Account Amount = 200.00 Dr", "Account Ref Amount More\r\nthan Voucher Amount"},
        // A debit line allocating more debit than it holds allocates more.
        {-1000, {{1200, "Dr"}}, "1,200.00 Dr", "On Account Amount = 200.00 Cr", "Account Ref Amount More\r\nthan Voucher Amount"},
        {-1000, {{400, "Dr"}}, "400.00 Dr", "On Account Amount = 600.00 Dr", "Account Ref Amount Less\r\nthan Voucher Amount"},
        {-1000, {{1000, "Dr"}}, "1,000.00 Dr", "", ""},
        // Thirds that add up at the currency's decimals are a correct allocation.
        {100, {{33.33, "Cr"}, {33.33, "Cr"}, {33.34, "Cr"}}, "100.00 Cr", "", ""},
    };
    for (const auto& c : cases) {
        w.ClearRows();
        w.setAmount(c.amount);
        int r = 1;
        for (const auto& [amount, side] : c.rows) {
            row(r, 3, QString("B-%1").arg(r), amount, side);
            ++r;
        }
        w.SetBillDetil();
        EXPECT_EQ(label(2), c.allocated) << c.allocated;
        EXPECT_EQ(label(3), c.onAccount) << c.allocated;
        MessageScript answers;
        EXPECT_EQ(w.CheckAllocation(), QString(c.message).isEmpty()) << c.allocated;
        if (!QString(c.message).isEmpty()) {
            ASSERT_EQ(answers.texts().size(), 1);
            EXPECT_EQ(answers.texts()[0], c.message);
        }
    }
}

// A line whose amount changed since its rows were made: its one new reference takes the
// difference; an against-reference row, several new references, or a bill that would come to
// nothing or change its side are left as they are.
TEST_F(BillByBillTest, TheLinesOwnNewReferenceFollowsItsAmount)
{
    WBill& w = open(-750);
    const struct
    {
        double amount;
        std::vector<std::tuple<int, double, const char*>> rows; // method, amount, side
        std::vector<const char*> after;
    } cases[] = {
        {-750, {{3, 1000, "Dr"}}, {"750.00"}},
        {-1200, {{3, 1000, "Dr"}}, {"1200.00"}},
        // Part against an advance, the rest a new bill: the bill takes the cut.
        {-750, {{2, 300, "Dr"}, {3, 700, "Dr"}}, {"300.00", "450.00"}},
        {-750, {{3, 500, "Dr"}, {3, 500, "Dr"}}, {"500.00", "500.00"}},
        {-750, {{2, 1000, "Dr"}}, {"1000.00"}},
        {-200, {{2, 300, "Dr"}, {3, 100, "Dr"}}, {"300.00", "100.00"}},
        {-300, {{2, 300, "Dr"}, {3, 100, "Dr"}}, {"300.00", "100.00"}},
    };
    for (const auto& c : cases) {
        w.ClearRows();
        w.setAmount(c.amount);
        int r = 1;
        for (const auto& [method, amount, side] : c.rows) {
            row(r, method, QString("B-%1").arg(r), amount, side);
            ++r;
        }
        w.FollowAmount();
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(cell(int(i) + 1, WBill::ColAmount), c.after[i]) << c.amount << " row " << i + 1;
    }
}

TEST_F(BillByBillTest, AllocationCheckRefusesBlankDuplicateAndUsedNames)
{
    // INV-1 is the party's bill of the year before, still pending; OP-1 an opening reference
    // of the account, and INV-1/2 taken already too.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate) VALUES (1, 9, 'INV-1', ?)", {QDate(2006, 4, 18)});
    storeRef(1, "INV-1", -500);
    storeRef(7, "OP-1", -200);
    storeRef(1, "INV-1/2", -100);
    const QString usedInv1 = "Invalid Ref Number (INV-1) for Account\r\nRef Number Allready Exist.\r\n"
                             "It Is Held By Sales No. INV-1 Dated 18-04-2006\r\nProposed Free Ref Number : INV-1/3";
    WBill& w = open(-300);
    const struct
    {
        std::vector<std::tuple<int, const char*, int, const char*>> rows; // method, name, line, refCode
        QString message;
        int row;
        int vchCode = 0; // the voucher the window allocates for, 0 a new one
        const char* proposed = "";
    } cases[] = {
        {{{1, "", 1, ""}, {4, "", 1, ""}}, "Blank Ref Number Found\r\nat Serial Number 1.", 1},
        // An amount on account needs no name.
        {{{4, "", 1, ""}, {3, "X", 1, ""}}, "", 0},
        {{{3, "A-1", 1, ""}, {3, "A-1", 1, ""}}, "Duplicate Ref Name found in List", 2},
        // The same name on another line of the voucher, hidden, counts too.
        {{{3, "A-1", 2, ""}, {3, "A-1", 1, ""}}, "Duplicate Ref Name found in List", 1},
        // A used number is refused naming the bill that holds it; a free number is proposed.
        {{{3, "INV-1", 1, ""}}, usedInv1, 1, 0, "INV-1/3"},
        {{{3, "OP-1", 1, ""}},
         "Invalid Ref Number (OP-1) for Account\r\nRef Number Allready Exist.\r\n"
         "It Is Held By Opening Reference Dated 02-04-2007\r\nProposed Free Ref Number : OP-1/2",
         1, 0, "OP-1/2"},
        // The voucher's own stored new reference keeps its code and passes.
        {{{3, "INV-1", 1, "101"}}, "", 0, 1},
        // The same row in a copy saved as a new voucher is another voucher's name.
        {{{3, "INV-1", 1, "101"}}, usedInv1, 1, 0, "INV-1/3"},
    };
    for (const auto& c : cases) {
        w.setVchCode(c.vchCode);
        w.ClearRows();
        int r = 1;
        const int n = int(c.rows.size());
        for (const auto& [method, name, line, code] : c.rows) {
            row(r, method, name, 300.0 / n, "Dr", line);
            grid().setTextMatrix(r++, WBill::ColRefCode, code);
        }
        w.SetBillDetil();
        // Amounts of the shown rows only: make them add up.
        double shown = 0;
        for (int i = 1; i < r; ++i)
            if (!grid().RowHidden(i))
                shown += 300.0 / n;
        w.setAmount(-shown);
        MessageScript answers;
        const bool ok = w.CheckAllocation();
        EXPECT_EQ(ok, c.message.isEmpty()) << c.message.toStdString();
        if (!ok) {
            ASSERT_EQ(answers.texts().size(), 1) << c.message.toStdString();
            EXPECT_EQ(answers.texts()[0], c.message);
            if (*c.proposed)
                EXPECT_EQ(cell(grid().Row(), WBill::ColName), c.proposed);
            int shownRow = 0;
            for (int i = 1; i <= grid().Row(); ++i)
                shownRow += grid().RowHidden(i) ? 0 : 1;
            EXPECT_EQ(shownRow, c.row) << c.message.toStdString();
        }
    }
}

TEST_F(BillByBillTest, OpeningForALineHidesTheOtherLines)
{
    WBill& w = open(100, 14, 2);
    row(1, 3, "L1", 10, "Dr", 1);
    row(2, 3, "L2", 20, "Cr", 2);
    row(3, 3, "L1B", 10, "Dr", 1);
    w.SetBillDetil();
    EXPECT_TRUE(grid().RowHidden(1));
    EXPECT_FALSE(grid().RowHidden(2));
    EXPECT_TRUE(grid().RowHidden(3));
    EXPECT_EQ(cell(2, WBill::ColSerial), "1.");
    EXPECT_EQ(cell(4, WBill::ColSerial), "2.");
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(label(2), "20.00 Cr");
}

TEST_F(BillByBillTest, EscapeCancelsAndDestroyingLeavesNoCancel)
{
    // Esc in the grid cancels at once.
    WBill& w = open(100);
    key(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");

    // On the window's own controls the first Esc marks, the second cancels; a key between
    // clears the mark.
    modGloble::setSavedMasterName(QString());
    WBill& again = open(100);
    auto* ok = again.findChild<QWidget*>("cmdSmartButton_0");
    ok->setFocus();
    QApplication::processEvents();
    key(Qt::Key_Escape);
    EXPECT_TRUE(again.isVisible());
    key(Qt::Key_A);
    key(Qt::Key_Escape);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "");
    key(Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");

    // A close request cancels and keeps the window for the next line.
    modGloble::setSavedMasterName(QString());
    WBill& third = open(100);
    third.close();
    EXPECT_FALSE(third.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");
    EXPECT_TRUE(holder->window);

    // Dropped with its holder, the window leaves the return text alone.
    modGloble::setSavedMasterName("Saved Master");
    holder.reset();
    EXPECT_EQ(modGloble::SavedMasterName(), "Saved Master");
}

TEST_F(BillByBillTest, GridKeysDeleteSideAndProposedMethod)
{
    WBill& w = open(100, 14);
    row(1, 3, "A", 10, "Cr");
    row(2, 3, "OTHER", 5, "Cr", 2);
    row(3, 3, "B", 20, "Cr");
    row(4, 3, "C", 30, "Cr");
    w.SetBillDetil();
    grid().Select(1, WBill::ColAmount);
    {
        MessageScript answers({0});
        key(Qt::Key_Delete);
        EXPECT_EQ(answers.texts(), QStringList{"     Delete Row Detail ???"});
    }
    EXPECT_EQ(cell(1, WBill::ColName), "B");
    EXPECT_EQ(cell(2, WBill::ColName), "OTHER");
    EXPECT_EQ(cell(3, WBill::ColName), "C");
    EXPECT_EQ(cell(4, WBill::ColName), "");
    EXPECT_EQ(cell(4, WBill::ColMethod), "");
    EXPECT_EQ(label(2), "50.00 Cr");
    {
        MessageScript answers({1});
        key(Qt::Key_Delete);
    }
    EXPECT_EQ(cell(1, WBill::ColName), "B");

    // In the C/D column "0" makes Dr and "/" Cr.
    grid().Select(1, WBill::ColSide);
    key(Qt::Key_0);
    EXPECT_EQ(cell(1, WBill::ColSide), "Dr");
    EXPECT_EQ(label(2), "10.00 Cr");
    key(Qt::Key_Slash);
    EXPECT_EQ(cell(1, WBill::ColSide), "Cr");

    // With a remainder, an empty Method cell proposes "Agt Ref" on a receipt.
    grid().Select(4, WBill::ColMethod);
    key(Qt::Key_Return);
    SmartTextBox* method = box("txtSmartCombo1_3");
    EXPECT_TRUE(method->isVisible());
    EXPECT_EQ(method->text(), "Agt Ref");
    EXPECT_TRUE(method->hasFocus());
    key(Qt::Key_Return);
    EXPECT_FALSE(method->isVisible());
    EXPECT_EQ(cell(4, WBill::ColMethod), "Agt Ref");
    EXPECT_EQ(cell(4, WBill::ColMethodCode), "2");
    EXPECT_EQ(cell(4, WBill::ColAmount), "0.00");
    EXPECT_EQ(grid().Col(), WBill::ColName);
}

TEST_F(BillByBillTest, ProposedMethodOnASaleAndTheEmptyRowNotice)
{
    open(-100, 9);
    grid().Select(2, WBill::ColMethod);
    {
        MessageScript answers;
        key(Qt::Key_Return);
        EXPECT_EQ(answers.texts(), QStringList{"Empty Row No 1. Not Allow"});
    }
    EXPECT_EQ(grid().Row(), 1);
    key(Qt::Key_Return);
    EXPECT_EQ(box("txtSmartCombo1_3")->text(), "New Ref");
    key(Qt::Key_Return);
    // "New Ref" on a sale: the voucher number, the due date after the sales credit days, the
    // remainder on the line's side.
    EXPECT_EQ(cell(1, WBill::ColName), "S-1");
    EXPECT_EQ(cell(1, WBill::ColDueDate), "01-05-2007");
    EXPECT_EQ(cell(1, WBill::ColAmount), "100.00");
    EXPECT_EQ(cell(1, WBill::ColSide), "Dr");
    EXPECT_EQ(label(3), "");
}

TEST_F(BillByBillTest, PendingReferenceTakesWhatIsStillOpen)
{
    storeRef(1, "DR-700", -700);
    storeRef(2, "DR-1500", -1500);
    storeRef(3, "CR-400", 400);
    const struct
    {
        const char* name;
        const char* side;
        const char* amount;
        const char* shown; // the pending amount as the reference list shows it
    } cases[] = {{"DR-700", "Cr", "700.00", "-700.00"},
                 {"DR-1500", "Cr", "1000.00", "-1500.00"},
                 {"CR-400", "Dr", "400.00", "400.00"}};
    for (const auto& c : cases) {
        open(1000, 14);
        // The list shows the signed amount still pending, a debit below zero.
        SmartComboList* list = holder->window->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo1_0"));
        ASSERT_NE(list, nullptr);
        const int listed = list->FindRow(QString::fromLatin1(c.name), 0, 1, true, true);
        ASSERT_GE(listed, 0) << c.name;
        EXPECT_EQ(list->TextMatrix(listed, 2), c.shown) << c.name;
        // A letter in the Method column opens the picker at its first match.
        keys("ag");
        key(Qt::Key_Return);
        ASSERT_EQ(cell(1, WBill::ColMethodCode), "2") << c.name;
        key(Qt::Key_Return);
        SmartTextBox* ref = box("txtSmartCombo1_0");
        ASSERT_TRUE(ref->hasFocus()) << c.name;
        keys(c.name);
        key(Qt::Key_Return);
        EXPECT_EQ(cell(1, WBill::ColName), c.name);
        EXPECT_EQ(cell(1, WBill::ColSide), c.side) << c.name;
        EXPECT_EQ(cell(1, WBill::ColAmount), c.amount) << c.name;
        EXPECT_EQ(cell(1, WBill::ColDueDate), "10-04-2007");
        EXPECT_EQ(cell(1, WBill::ColVoucherDate), "02-04-2007");
        EXPECT_EQ(grid().Col(), WBill::ColDueDate);
    }
}

TEST_F(BillByBillTest, DueDateBeforeTheVoucherIsRefused)
{
    open(100, 14);
    keys("n");
    key(Qt::Key_Return);
    ASSERT_EQ(cell(1, WBill::ColMethodCode), "3");
    grid().Select(1, WBill::ColDueDate);
    key(Qt::Key_3);
    SmartTextBox* due = box("txtSmartText1_5");
    ASSERT_TRUE(due->hasFocus());
    keys("1-03-2007");
    {
        MessageScript answers;
        key(Qt::Key_Return);
        EXPECT_EQ(answers.texts(), QStringList{"Due Date Must be Greter then \r\nor Equal to 01-04-2007"});
    }
    EXPECT_TRUE(due->hasFocus());
    due->selectAll();
    keys("01-04-2007");
    key(Qt::Key_Return);
    EXPECT_FALSE(due->isVisible());
    EXPECT_EQ(cell(1, WBill::ColDueDate), "01-04-2007");
    EXPECT_EQ(grid().Col(), WBill::ColAmount);
}

TEST_F(BillByBillTest, SaleLineAgainstTwoBillsAndAnAdvanceThroughTheWindow)
{
    storeRef(1, "X", 300);
    storeRef(2, "Y", 200);
    holder = std::make_unique<TestHolder>(db());
    auto pickReference = [this](const char* name) {
        keys("ag");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        keys(name);
        key(Qt::Key_Return);
        key(Qt::Key_Return); // due date
        key(Qt::Key_Return); // amount
        key(Qt::Key_Return); // side: next row
    };
    ModalDriver driver({[&](QWidget*) {
        holder->window->Grid().setFocus();
        QApplication::processEvents();
        pickReference("X");
        pickReference("Y");
        keys("a");
        key(Qt::Key_Return);
        keys("ADV-9");
        key(Qt::Key_Return);
        key(Qt::Key_F12);
    }});
    ASSERT_TRUE(holder->Save(5, 9, -1000));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3 WHERE VchCode = 5"), 3);

    // Read back into a fresh holder: the rows come back in their places.
    holder = std::make_unique<TestHolder>(db());
    holder->Load(5);
    EXPECT_EQ(cell(1, WBill::ColName), "X");
    EXPECT_EQ(cell(1, WBill::ColAmount), "300.00");
    EXPECT_EQ(cell(1, WBill::ColSide), "Dr");
    EXPECT_EQ(cell(1, WBill::ColVoucherDate), "02-04-2007");
    EXPECT_EQ(cell(2, WBill::ColName), "Y");
    EXPECT_EQ(cell(3, WBill::ColMethod), "Advance");
    EXPECT_EQ(cell(3, WBill::ColName), "ADV-9");
    EXPECT_EQ(cell(3, WBill::ColAmount), "500.00");
    EXPECT_EQ(cell(3, WBill::ColSide), "Dr");
    EXPECT_EQ(cell(3, WBill::ColVoucherDate), "01-04-2007");
    EXPECT_EQ(holder->window->VchCode(), 5);

    // The settled bills left the pending list; the advance joined it.
    const auto pending = holder->record.LoadPandingVchAmtList(kParty);
    ASSERT_EQ(pending->size(), 1u);
    EXPECT_EQ(pending->front()->RefName(), "ADV-9");
    EXPECT_EQ(pending->front()->Amount(), -500);
}

TEST_F(BillByBillTest, FailedInsertKeepsTheVoucherAndItsOldRows)
{
    holder = std::make_unique<TestHolder>(db());
    ModalDriver first({[&](QWidget*) {
        row(1, 3, "OLD-1", 100, "Dr");
        holder->window->SetBillDetil();
        QTest::keyClick(holder->window.data(), Qt::Key_F12);
    }});
    ASSERT_TRUE(holder->Save(5, 9, -100, "OLD"));
    refuseWrites("Trans3", "INSERT", "NEW.RefNo = 'NEW-2'");
    holder->window->ClearRows();
    MessageScript answers;
    ModalDriver second({[&](QWidget*) {
        row(1, 3, "NEW-1", 50, "Dr");
        row(2, 3, "NEW-2", 50, "Dr");
        holder->window->SetBillDetil();
        QTest::keyClick(holder->window.data(), Qt::Key_F12);
    }});
    EXPECT_FALSE(holder->Save(5, 9, -100, "NEW"));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3 WHERE VchCode = 5 AND RefNo = 'OLD-1'"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3 WHERE VchCode = 5"), 1);
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = 5").toString(), "OLD");
}

TEST_F(BillByBillTest, RegisteredByName)
{
    frmTransBillByBill::Register();
    EXPECT_TRUE(clsWindowOpener::IsRegistered("frmTransBillByBill"));
    clsWindowOpener::Unregister("frmTransBillByBill");
}

} // namespace
