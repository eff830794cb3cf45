// A voucher number another voucher of the type holds, typed into the entry windows opened by
// name as the menus open them and saved by F12: the window asks the record's own rule before
// anything is saved ("P-1", "p-1", "P-1 " and " P-1" are one number), tells or asks in its
// words, and puts the focus back on the number field; a number is never stored twice unless the
// type allows it or the user said Yes to it.
#include "transactions/InvoiceFixture.h"
#include "transactions/VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <functional>
#include <map>
#include <utility>

#include <gtest/gtest.h>

namespace {

using W = frmTransVoucherAdd;
using namespace WindowKeys;

const QString kRefused = QStringLiteral("This Voucher Number\r\nAllReady Exist !!!");
const QString kAsked = QStringLiteral("This Voucher Number AllReady Exist !!!\r\nDo you want continue now ???");
const QString kSaved = QStringLiteral("Voucher Successfully Saved");
const QString kModified = QStringLiteral("Voucher Successfully Modified");
const QString kPrint = QStringLiteral("Do You Want Print Now ???");
const QString kQuit = QStringLiteral("Do You Want Quit Now ???");

// What becomes of a new voucher of a number a case tries: told and not saved, asked and
// answered No (not saved) or Yes (saved), or saved without a word.
enum class Outcome
{
    Refused,
    AskedNo,
    AskedYes,
    Saved,
};

struct NumberCase
{
    const char* policy; // the type's duplicate-number choice ("" says nothing: asked)
    const char* number; // "#" stands for the stored voucher's prefix, "@" for it in small letters
    Outcome outcome;
    int stored; // the vouchers of the stored number afterwards, in any letter case and blanks
};

// The numbers tried, in turn, after one voucher was saved numbered "#-1".
const NumberCase kNumberCases[] = {
    {"Not Allow", "#-1", Outcome::Refused, 1},
    {"Not Allow", "@-1", Outcome::Refused, 1},
    {"Not Allow", "#-1 ", Outcome::Refused, 1},
    {"Not Allow", " @-1", Outcome::Refused, 1},
    {"Not Allow", "  #-1  ", Outcome::Refused, 1},
    {"Not Allow", "@-10", Outcome::Saved, 1},
    {"Ask for", " #-1", Outcome::AskedNo, 1},
    {"", "@-1", Outcome::AskedNo, 1},
    {"Ask for", "@-1 ", Outcome::AskedYes, 2},
    {"Allow", " #-1", Outcome::Saved, 3},
};

// The number of a case for a voucher stored as prefix-1.
QString CaseNumber(const NumberCase& c, const QString& prefix)
{
    return QString::fromLatin1(c.number).replace(QLatin1Char('#'), prefix).replace(QLatin1Char('@'), prefix.toLower());
}

// What a window shows for each outcome, with the answers given to it.
using Shown = std::map<Outcome, std::pair<std::vector<int>, QStringList>>;
// A window's save of a new voucher numbered as given, its messages answered: the messages
// shown; focused tells whether the number field had the focus after them.
using SaveNew = std::function<QStringList(const QString& number, std::vector<int> answers, bool* focused)>;

// Every case in turn at a window of the voucher type, one voucher of the type stored numbered
// prefix-1 before; setRule sets the type's choice. The numbers the type's vouchers keep
// afterwards, in their order.
QStringList TryNumberCases(dbConnection& db, int type, const QString& prefix,
                           const std::function<void(const char*)>& setRule, const SaveNew& save, const Shown& shown)
{
    const auto vouchers = [&db] { return db.scalar("SELECT Count(*) FROM Trans1").toLongLong(); };
    for (const NumberCase& c : kNumberCases) {
        const QString number = CaseNumber(c, prefix);
        SCOPED_TRACE(std::string(c.policy) + " \"" + number.toStdString() + "\"");
        setRule(c.policy);
        const qint64 before = vouchers();
        const auto& [answers, told] = shown.at(c.outcome);
        bool focused = false;
        EXPECT_EQ(save(number, answers, &focused), told);
        const bool saved = c.outcome == Outcome::AskedYes || c.outcome == Outcome::Saved;
        // Refused or answered No: nothing saved, the number field has the focus.
        EXPECT_EQ(vouchers(), before + (saved ? 1 : 0));
        EXPECT_EQ(focused, !saved);
        EXPECT_EQ(db.scalar("SELECT Count(*) FROM Trans1 WHERE VchType = ? AND lower(VchNo) = ?",
                            {type, prefix.toLower() + QStringLiteral("-1")})
                      .toLongLong(),
                  c.stored);
    }
    QStringList numbers;
    for (auto rs = db.query("SELECT VchNo FROM Trans1 WHERE VchType = ? ORDER BY VchCode", {type}); !rs->isEOF();
         rs->MoveNext())
        numbers << rs->textValue(0);
    return numbers;
}

class VoucherNumberTakenTest : public VoucherTest
{
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        W::Register();
        frmTransBillByBill::Register();
        company->setCurrentDate(QStringLiteral("15-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigAccount()->setBillByBill(false);
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransBillByBill"));
        VoucherTest::TearDown();
    }
    void rule(const char* policy)
    {
        db().execute("UPDATE PrintConfig SET S53 = ? WHERE MasterCode = 1 AND MasterType = 19",
                     {QString::fromLatin1(policy)});
    }
    // A payment of 100 to Account A from Petty Cash typed in the window of the type opened by
    // name (the stored voucher of the code), its number retyped last, and F12 there. The
    // messages shown; focused tells whether the number field had the focus after them.
    QStringList pay(const QString& number, std::vector<int> answers, bool* focused = nullptr, long code = 0)
    {
        return InWindowByName(
            QStringLiteral("frmTransVoucherAdd"),
            {{QStringLiteral("FormType"), 19}, {QStringLiteral("InvoiceCode"), int(code)}},
            [&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                if (code == 0) {
                    ASSERT_TRUE(EnterUntil(w->AccountEditor()));
                    TypeAtFocus(QStringLiteral("Account A"));
                    PressAtFocus(Qt::Key_Return);
                    TypeAtFocus(QStringLiteral("100"));
                    PressAtFocus(Qt::Key_Return); // the amount: on to the narration
                    PressAtFocus(Qt::Key_Return); // the narration: line 2
                    PressAtFocus(Qt::Key_Return); // the side: the account editor
                    TypeAtFocus(QStringLiteral("Petty"));
                    PressAtFocus(Qt::Key_Return);
                    PressAtFocus(Qt::Key_Return); // the amount proposed
                }
                SmartTextBox* field = w->Text(W::VchNumber);
                Retype(field, number);
                PressAtFocus(Qt::Key_F12);
                if (focused)
                    *focused = QApplication::focusWidget() == field;
            },
            std::move(answers));
    }
    qint64 vouchers() const { return db().scalar("SELECT Count(*) FROM Trans1").toLongLong(); }
};

// A payment numbered "P-1" stands; another typed with that number in any letter case or
// blanks is refused under "Not Allow", asked about under "Ask for" (No keeps it unsaved, Yes
// saves it) and saved under "Allow"; a number of its own is saved. A voucher modified keeps
// its own number, even one an older voucher has too; it may not take another's.
TEST_F(VoucherNumberTakenTest, ANumberAnotherPaymentHoldsIsToldAtTheWindowBeforeTheSave)
{
    rule("Not Allow");
    ASSERT_EQ(pay(QStringLiteral("P-1"), {0, 1, 0}), (QStringList{kSaved, kPrint, kQuit}));
    ASSERT_EQ(vouchers(), 1);
    const QStringList numbers = TryNumberCases(
        db(), 19, QStringLiteral("P"), [this](const char* policy) { rule(policy); },
        [this](const QString& number, std::vector<int> answers, bool* focused) {
            return pay(number, std::move(answers), focused);
        },
        {{Outcome::Refused, {{0, 0}, {kRefused, kQuit}}},
         {Outcome::AskedNo, {{1, 0}, {kAsked, kQuit}}},
         {Outcome::AskedYes, {{0, 0, 1, 0}, {kAsked, kSaved, kPrint, kQuit}}},
         {Outcome::Saved, {{0, 1, 0}, {kSaved, kPrint, kQuit}}}});
    // Each number as the voucher keeps it: one blank between words, none at either end.
    EXPECT_EQ(numbers, (QStringList{"P-1", "p-10", "p-1", "P-1"}));

    // Modified under "Not Allow": the last "P-1" keeps its number, which older ones have too;
    // the "p-10" may not take it.
    rule("Not Allow");
    const long last = long(db().scalar("SELECT Max(VchCode) FROM Trans1 WHERE lower(VchNo) = 'p-1'").toLongLong());
    const long ten = long(db().scalar("SELECT VchCode FROM Trans1 WHERE lower(VchNo) = 'p-10'").toLongLong());
    EXPECT_EQ(pay(QStringLiteral("P-1"), {0, 1}, nullptr, last), (QStringList{kModified, kPrint}));
    bool focused = false;
    EXPECT_EQ(pay(QStringLiteral("p-1"), {0, 0}, &focused, ten), (QStringList{kRefused, kQuit}));
    EXPECT_TRUE(focused);
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(ten)}).toString(), "p-10");
}

// The same in the invoice window, in its words: a sale of Item 0 to Ram Lal.
class InvoiceNumberTakenTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        frmTransInvAdd::Register();
        PrepareForTheWindow();
        PrepareForSaving();
        company->ConfigAccount()->setBillByBill(false);
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        InvoiceTest::TearDown();
    }
    void rule(const char* policy)
    {
        db().execute("UPDATE PrintConfig SET S53 = ? WHERE MasterCode = 11 AND MasterType = 9",
                     {QString::fromLatin1(policy)});
    }
    // A sale typed in the window opened by name (the stored sale of the code kept as it is), its
    // number retyped last, and F12 there. The messages shown; focused as above.
    QStringList sell(const QString& number, std::vector<int> answers, bool* focused = nullptr, long code = 0)
    {
        namespace H = modInvoiceColumns::Header;
        namespace I = modInvoiceColumns::Item;
        return InWindowByName(
            QStringLiteral("frmTransInvAdd"),
            {{QStringLiteral("FormType"), 9}, {QStringLiteral("InvoiceCode"), int(code)}},
            [&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                if (code == 0) {
                    Retype(w->Text(H::Date), QStringLiteral("15-05-2007"));
                    PressAtFocus(Qt::Key_Return);
                    Retype(w->Combo(H::Party), QStringLiteral("Ram Lal"));
                    PressAtFocus(Qt::Key_Return);
                    VSFlexGrid& g = w->ItemGrid();
                    ASSERT_TRUE(EnterUntil(&g));
                    TypeAtFocus(QStringLiteral("Item 0"));
                    PressAtFocus(Qt::Key_Return);
                    ASSERT_TRUE(EnterToColumn(g, 1, I::Qty));
                    TypeAtFocus(QStringLiteral("4"));
                    PressAtFocus(Qt::Key_Return);
                    ASSERT_TRUE(EnterToColumn(g, 1, I::Price));
                    TypeAtFocus(QStringLiteral("25"));
                    PressAtFocus(Qt::Key_Return);
                }
                SmartTextBox* field = w->Text(H::VchNo);
                Retype(field, number);
                PressAtFocus(Qt::Key_F12);
                if (focused)
                    *focused = QApplication::focusWidget() == field;
            },
            std::move(answers));
    }
    qint64 sales() const { return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchType = 9").toLongLong(); }
};

// The same numbers at the invoice window, which tells them in its words;
// an invoice modified keeps its own number even where an older one has it too (the window
// refused it at the save before, though the record takes it).
TEST_F(InvoiceNumberTakenTest, ANumberAnotherSaleHoldsIsToldAtTheWindowBeforeTheSave)
{
    const QString refused = QStringLiteral("This Invoice Number\r\nAllReady Exist !!!");
    const QString asked = QStringLiteral("This Invoice Number AllReady Exist !!!\r\nDo you want continue now ???");
    const QString saved = QStringLiteral("Invoice Successfully Saved");
    rule("Not Allow");
    ASSERT_EQ(sell(QStringLiteral("S-1"), {0}), QStringList{saved});
    ASSERT_EQ(sales(), 1);
    const QStringList numbers = TryNumberCases(
        db(), 9, QStringLiteral("S"), [this](const char* policy) { rule(policy); },
        [this](const QString& number, std::vector<int> answers, bool* focused) {
            return sell(number, std::move(answers), focused);
        },
        {{Outcome::Refused, {{0, 0}, {refused, kQuit}}},
         {Outcome::AskedNo, {{1, 0}, {asked, kQuit}}},
         {Outcome::AskedYes, {{0, 0}, {asked, saved}}},
         {Outcome::Saved, {{0}, {saved}}}});
    // The invoice's number field gives capitals as they are typed.
    EXPECT_EQ(numbers, (QStringList{"S-1", "S-10", "S-1", "S-1"}));

    rule("Not Allow");
    const long last = long(db().scalar("SELECT Max(VchCode) FROM Trans1 WHERE VchType = 9").toLongLong());
    const long ten = long(db().scalar("SELECT VchCode FROM Trans1 WHERE VchNo = 'S-10'").toLongLong());
    EXPECT_EQ(sell(QStringLiteral("s-1"), {0}, nullptr, last), QStringList{"Invoice Successfully Modified"});
    bool focused = false;
    EXPECT_EQ(sell(QStringLiteral("S-1"), {0, 0}, &focused, ten), (QStringList{refused, kQuit}));
    EXPECT_TRUE(focused);
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(ten)}).toString(), "S-10");
    EXPECT_EQ(sales(), 4);
}

} // namespace
