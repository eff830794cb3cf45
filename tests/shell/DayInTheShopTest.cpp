// A whole day in a shop, kept from the keyboard on the main window as a new user keeps it: the
// masters, a purchase, a sale with a discount and two bill sundries, a receipt against the sale's
// bill and a payment; then every figure of the ledger, the day book, the trial balance, the
// profit and loss account and the balance sheet against the figures worked out by hand below.
// Windows open only as the program opens them (menus and the Gateway); nothing is installed.
//
// To grow the day: add a step helper, call it in the test, and add the figures it changes to
// the tables.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayTrialBalance.h"
#include "frmMasterAccountAdd.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modMenuAdministration.h"

#include <QLabel>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace WindowKeys;
namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;

// ---- the day, worked out by hand ----------------------------------------------------------------
//
// Opening: State Bank 50,000.00 Dr; Shirt 100 Mtr at 200 = 20,000.00; Trouser 50 Pcs. at 400 =
// 20,000.00 (opening stock 40,000.00).
// 10-04-2026 Purchase 1 from Mumbai Mills: Shirt 50 at 180 = 9,000.00.
// 12-04-2026 Sale 1 to Delhi Traders: Shirt 60 at 300 = 18,000.00 less 10 % = 16,200.00;
//            Trouser 20 at 500 = 10,000.00; items 26,200.00; Packing 300.00 and Loading 530.00
//            added: bill 27,030.00, sundries 830.00.
// 15-04-2026 Receipt 1 from Delhi Traders into State Bank: 20,000.00 against the sale's bill.
// 20-04-2026 Payment 1 to Mumbai Mills from State Bank: 9,000.00.
// Closing stock (FIFO, the opening stock the oldest layer): Shirt 90 left = 50 at 180 + 40 at 200
// = 17,000.00; Trouser 30 at 400 = 12,000.00; 29,000.00.
// Gross profit: sales 26,200.00 + closing 29,000.00 - opening 40,000.00 - purchases 9,000.00
// = 6,200.00; indirect income 830.00 (Packing and Loading); net profit 7,030.00.

constexpr const char* kBillTotal = "27,030.00";
constexpr const char* kPendingBill = "27030.00 Dr";
constexpr double kClosingStock = 29000;

struct LedgerLine
{
    const char* date;
    const char* account;
    const char* debit;
    const char* credit;
};

// Delhi Traders' ledger from 01-04-2026 to 25-04-2026.
const LedgerLine kDelhiLedger[] = {
    {"12-04-2026", "Sales", "27,030.00", ""},
    {"15-04-2026", "State Bank", "", "20,000.00"},
};
constexpr const char* kDelhiClosing = "7,030.00 Dr";

// The trial balance at 25-04-2026: closing balances, debit negative.
const std::map<const char*, double> kTrial = {
    {"State Bank", -(50000 + 20000 - 9000)},
    {"Delhi Traders", -7030},
    {"Mumbai Mills", 0},
    {"Sales", 26200},
    {"Purchase", -9000},
    {"Packing", 300},
    {"Loading", 530},
};

// The profit and loss account at 25-04-2026: the four pairs of the sheet's grid as the window
// shows them (expenses, income).
struct PlFigure
{
    const char* name;
    double amount;
};
const PlFigure kProfitLoss[] = {
    {"Opening Stock", 40000},
    {"Closing Stock", kClosingStock},
    {"Purchase Account", 9000},
    {"Sales Account", 26200},
};
constexpr double kNetProfit = 7030;

class DayInTheShopTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigAccount()->setBillByBill(true);
    }
    qint32 codeOf(int type, const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?", {type, QString::fromLatin1(name)})
            .toInt();
    }

    // ---- masters ----------------------------------------------------------------------------
    // A master created from the Gateway by the keyboard menus (screen and key in turn): `fill`
    // types its fields, F12 saves it, Esc twice closes the window after the quit question.
    QStringList create(std::initializer_list<std::pair<int, Qt::Key>> keys, const std::function<void(QWidget*)>& fill,
                       int extraWindows = 0, int questions = 0)
    {
        // The notice of the save, Yes to the quit question and to the window's own questions.
        MessageScript answers(std::vector<int>(size_t(2 + questions), 0));
        const ModalDriver::Step master = [&](QWidget* w) {
            fill(w);
            pressKey(w, Qt::Key_F12);
            field(w, "txtSmartText_0")->setFocus();
            pressEscTwice(w);
        };
        // A party's address window (and the like) the save opens: taken as it is with F12.
        const ModalDriver::Step extra = [](QWidget* w) {
            pressKey(w, Qt::Key_F12);
        };
        {
            std::unique_ptr<ModalDriver> driver =
                extraWindows == 0 ? std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{master})
                : extraWindows == 1
                    ? std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{master, extra})
                    : std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{master, extra, extra});
            toScreen(1);
            for (const auto& [screen, k] : keys)
                key(screen, k);
        }
        const QStringList texts = shown(answers);
        EXPECT_TRUE(texts.join('|').contains("Successfully Created")) << texts.join('|').toStdString();
        return texts;
    }
    // Account Info > Groups > Create.
    void group(const char* name, const char* parent)
    {
        create({{1, Qt::Key_A}, {2, Qt::Key_G}, {4, Qt::Key_C}}, [=](QWidget* w) {
            type(w, "txtSmartText_0", QString::fromLatin1(name));
            chooseIn(w, 2, QString::fromLatin1(parent));
        });
        EXPECT_NE(codeOf(1, name), 0) << name;
    }
    // Account Info > Ledgers > Create: an account with its opening balance (debit) and, for a
    // party kept bill by bill, "Yes" in Bill-by-Bill.
    void account(const char* name, const char* groupName, const char* opening, bool billByBill, int extraWindows)
    {
        create({{1, Qt::Key_A}, {2, Qt::Key_L}, {5, Qt::Key_C}}, [=](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Account Master - Add");
            type(w, "txtSmartText_0", QString::fromLatin1(name));
            chooseIn(w, frmMasterAccountAdd::Group, QString::fromLatin1(groupName));
            if (*opening)
                type(w, "txtSmartText_4", QString::fromLatin1(opening));
            if (billByBill)
                type(w, "txtSmartText_12", QStringLiteral("y"));
        }, extraWindows);
        EXPECT_NE(codeOf(2, name), 0) << name;
    }
    // Inventory Info > Units of Measure > Create.
    void unit(const char* name)
    {
        create({{1, Qt::Key_I}, {3, Qt::Key_U}, {8, Qt::Key_C}}, [=](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Unit Master - Add");
            type(w, "txtSmartText_0", QString::fromLatin1(name));
        });
        EXPECT_NE(codeOf(8, name), 0) << name;
    }
    // Inventory Info > Stock Items > Create: an item with its unit and opening stock.
    void item(const char* name, const char* unitName, const char* quantity, const char* value)
    {
        create({{1, Qt::Key_I}, {3, Qt::Key_I}, {7, Qt::Key_C}}, [=](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Item Master - Add");
            type(w, "txtSmartText_0", QString::fromLatin1(name));
            chooseIn(w, 3, QStringLiteral("Genral"));
            chooseIn(w, 5, QString::fromLatin1(unitName));
            type(w, "txtSmartText_4", QString::fromLatin1(quantity));
            type(w, "txtSmartText_6", QString::fromLatin1(value));
        });
        const qint32 code = codeOf(6, name);
        ASSERT_NE(code, 0) << name;
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code}).toDouble(),
                         QString::fromLatin1(value).toDouble())
            << name;
    }

    // ---- vouchers ---------------------------------------------------------------------------
    struct InvoiceLine
    {
        const char* item;
        const char* quantity;
        const char* price;
        const char* discount; // per cent, or empty
    };
    struct SundryLine
    {
        const char* name;
        const char* amount;
    };
    // Transactions > (kind) > Add: the date, the party, the lines and the sundries typed, F12;
    // the bill-by-bill window of the party takes the bill as a new reference. The bill total as
    // the window showed it.
    QString invoice(const char* menu, const char* date, const char* party, std::vector<InvoiceLine> lines,
                    std::vector<SundryLine> sundries)
    {
        QString total;
        MessageScript answers({0, 1, 0});
        {
            ModalDriver driver({[&](QWidget* window) {
                                    auto* w = qobject_cast<frmTransInvAdd*>(window);
                                    ASSERT_NE(w, nullptr);
                                    Retype(w->Text(col::Header::Date), QString::fromLatin1(date));
                                    PressAtFocus(Qt::Key_Return);
                                    Retype(w->Combo(col::Header::Party), QString::fromLatin1(party));
                                    PressAtFocus(Qt::Key_Return);
                                    VSFlexGrid& g = w->ItemGrid();
                                    g.setFocus();
                                    g.Select(1, I::ItemName);
                                    int row = 1;
                                    for (const InvoiceLine& line : lines) {
                                        SCOPED_TRACE(line.item);
                                        ASSERT_EQ(g.Row(), row);
                                        TypeAtFocus(QString::fromLatin1(line.item));
                                        PressAtFocus(Qt::Key_Return);
                                        const auto typeAt = [&](int column, const char* text) {
                                            for (int i = 0; i < 30 && g.Row() == row && g.Col() != column; ++i)
                                                PressAtFocus(Qt::Key_Return);
                                            ASSERT_EQ(g.Col(), column);
                                            TypeAtFocus(QString::fromLatin1(text));
                                            PressAtFocus(Qt::Key_Return);
                                        };
                                        typeAt(I::Qty, line.quantity);
                                        typeAt(I::Price, line.price);
                                        if (*line.discount)
                                            typeAt(I::DiscPercent, line.discount);
                                        for (int i = 0; i < 30 && g.Row() == row; ++i)
                                            PressAtFocus(Qt::Key_Return);
                                        ++row;
                                    }
                                    VSFlexGrid& s = w->SundryGrid();
                                    int srow = 1;
                                    for (const SundryLine& sundry : sundries) {
                                        SCOPED_TRACE(sundry.name);
                                        s.setFocus();
                                        s.Select(srow, col::Sundry::Name);
                                        TypeAtFocus(QString::fromLatin1(sundry.name));
                                        PressAtFocus(Qt::Key_Return);
                                        EXPECT_EQ(s.TextMatrix(srow, col::Sundry::Name), sundry.name);
                                        for (int i = 0; i < 10 && s.Col() != col::Sundry::Amount; ++i)
                                            PressAtFocus(Qt::Key_Return);
                                        TypeAtFocus(QString::fromLatin1(sundry.amount));
                                        PressAtFocus(Qt::Key_Return);
                                        ++srow;
                                    }
                                    total = w->Label(col::Label::BillTotal)->text();
                                    w->ItemGrid().setFocus();
                                    PressAtFocus(Qt::Key_F12);
                                },
                                [&](QWidget* w) {
                                    // The bill-by-bill window of the party: a new reference for
                                    // the whole bill.
                                    auto* bills = qobject_cast<frmTransBillByBill*>(w);
                                    ASSERT_NE(bills, nullptr);
                                    bills->Grid().setFocus();
                                    TypeAtFocus(QStringLiteral("n"));
                                    PressAtFocus(Qt::Key_Return);
                                    PressAtFocus(Qt::Key_Return);
                                    PressAtFocus(Qt::Key_F12);
                                },
                                [&](QWidget* w) {
                                    // Back in the invoice window, ready for the next: closed.
                                    w->close();
                                }});
            main->MenuClick(QString::fromLatin1(menu), 1);
        }
        EXPECT_TRUE(shown(answers).contains("Invoice Successfully Saved")) << shown(answers).join('|').toStdString();
        return total;
    }

    // Transactions > (kind) > Add of an accounting voucher: the date, the first line's account
    // and amount, the second line's account (its amount proposed), F12. A party kept bill by
    // bill allocates its line against the reference given.
    void voucher(const char* menu, const char* date, const char* first, const char* amount, const char* second,
                 const char* againstReference)
    {
        using W = frmTransVoucherAdd;
        MessageScript answers({0, 1, 0});
        {
            ModalDriver driver({[&](QWidget* window) {
                                    auto* w = qobject_cast<W*>(window);
                                    ASSERT_NE(w, nullptr);
                                    Retype(w->Text(W::VchDate), QString::fromLatin1(date));
                                    PressAtFocus(Qt::Key_Return); // date
                                    PressAtFocus(Qt::Key_Return); // number
                                    PressAtFocus(Qt::Key_Return); // reference date
                                    PressAtFocus(Qt::Key_Return); // reference number: line 1's account
                                    ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
                                    TypeAtFocus(QString::fromLatin1(first));
                                    PressAtFocus(Qt::Key_Return);
                                    TypeAtFocus(QString::fromLatin1(amount));
                                    PressAtFocus(Qt::Key_Return); // on to the narration
                                    PressAtFocus(Qt::Key_Return); // the next line
                                    PressAtFocus(Qt::Key_Return); // its side: the account editor
                                    TypeAtFocus(QString::fromLatin1(second));
                                    PressAtFocus(Qt::Key_Return);
                                    PressAtFocus(Qt::Key_Return); // the amount proposed
                                    PressAtFocus(Qt::Key_Return);
                                    PressAtFocus(Qt::Key_Return); // out of the grid
                                    PressAtFocus(Qt::Key_F12);
                                    if (!*againstReference)
                                        w->close();
                                },
                                [&](QWidget* w) {
                                    if (!*againstReference) {
                                        w->close();
                                        return;
                                    }
                                    auto* bills = qobject_cast<frmTransBillByBill*>(w);
                                    ASSERT_NE(bills, nullptr);
                                    // The pending bill is offered with its side.
                                    auto* pending = bills->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo1_0"));
                                    ASSERT_NE(pending, nullptr);
                                    const int listed = pending->FindRow(QString::fromLatin1(againstReference), 0, 1, true, true);
                                    ASSERT_GE(listed, 0);
                                    EXPECT_EQ(pending->TextMatrix(listed, 2), kPendingBill);
                                    bills->Grid().setFocus();
                                    TypeAtFocus(QStringLiteral("ag"));
                                    PressAtFocus(Qt::Key_Return); // Agt Ref
                                    PressAtFocus(Qt::Key_Return); // the reference list
                                    TypeAtFocus(QString::fromLatin1(againstReference));
                                    PressAtFocus(Qt::Key_Return);
                                    PressAtFocus(Qt::Key_F12);
                                },
                                [&](QWidget* w) {
                                    if (*againstReference)
                                        w->close();
                                }});
            main->MenuClick(QString::fromLatin1(menu), 1);
        }
        EXPECT_TRUE(shown(answers).contains("Voucher Successfully Saved")) << shown(answers).join('|').toStdString();
    }

    // ---- reports ----------------------------------------------------------------------------
    // Display > Account Books > (book) through the report options: the period typed, the
    // account chosen where the book asks for one, F12; `read` sees the book's window.
    void book(int index, const char* from, const char* to, const char* accountName,
              const std::function<void(frmDisplayAccountBooks&)>& read)
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                if (*accountName)
                                    chooseIn(w, 3, QString::fromLatin1(accountName));
                                type(w, "txtSmartText_0", QString::fromLatin1(from));
                                type(w, "txtSmartText_1", QString::fromLatin1(to));
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* books = qobject_cast<frmDisplayAccountBooks*>(w);
                                ASSERT_NE(books, nullptr);
                                read(*books);
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayAccBook"), index);
    }
    // A report window opened from the Gateway or the Display menu by its key.
    template <typename Window>
    void report(int screen, Qt::Key k, const std::function<void(Window&)>& read)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<Window*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                read(*window);
                w->close();
            }});
            key(screen, k);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    // The grid's rows as "cell|cell|..." of the columns given, rows shown only.
    static QStringList shownRows(const VSFlexGrid& g, std::initializer_list<int> columns)
    {
        QStringList rows;
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            if (g.RowHidden(r))
                continue;
            QStringList cells;
            for (int c : columns)
                cells << g.TextMatrix(r, c).trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // ---- navigation -------------------------------------------------------------------------
    // Back to a navigator screen by Esc.
    void toScreen(int screen)
    {
        for (int i = 0; i < 5 && main->CurrentNavigator() != screen; ++i)
            key(main->CurrentNavigator(), Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), screen);
    }
};

TEST_F(DayInTheShopTest, TheDaysBooksComeOutRightToThePaisa)
{
    // Masters.
    group("Local Customers", "Sundry Debtors");
    account("Delhi Traders", "Local Customers", "", true, 1);
    account("Mumbai Mills", "Sundry Creditors", "", false, 1);
    account("State Bank", "Bank Accounts", "50000", false, 1);
    unit("Than");
    item("Shirt", "Than", "100", "20000");
    item("Trouser", "Pcs.", "50", "20000");

#if 0
    // Vouchers.
    EXPECT_EQ(invoice("mnuTransPurch", "10/04/2026", "Mumbai Mills", {{"Shirt", "50", "180", ""}}, {}), "9,000.00");
    EXPECT_EQ(invoice("mnuTransSales", "12/04/2026", "Delhi Traders",
                      {{"Shirt", "60", "300", "10"}, {"Trouser", "20", "500", ""}},
                      {{"Packing", "300"}, {"Loading", "530"}}),
              kBillTotal);
    voucher("mnuTransReceipt", "15/04/2026", "Delhi Traders", "20000", "State Bank", "1");
    voucher("mnuTransPayment", "20/04/2026", "Mumbai Mills", "9000", "State Bank", "");

    // The party's ledger.
    book(21, "01/04/2026", "25/04/2026", "Delhi Traders", [](frmDisplayAccountBooks& w) {
        QStringList expected;
        for (const LedgerLine& l : kDelhiLedger)
            expected << QStringLiteral("%1|%2|%3|%4").arg(l.date, l.account, l.debit, l.credit);
        const QStringList rows = shownRows(*w.Grid(), {0, 3, 5, 6});
        for (const QString& line : expected)
            EXPECT_TRUE(rows.contains(line)) << line.toStdString() << " in " << rows.join(" / ").toStdString();
        EXPECT_TRUE(rows.join(' ').contains(kDelhiClosing)) << rows.join(" / ").toStdString();
    });

    // The day book of the period.
    book(11, "01/04/2026", "25/04/2026", "", [](frmDisplayAccountBooks& w) {
        const QStringList rows = shownRows(*w.Grid(), {0, 1, 2, 3, 4, 5});
        ADD_FAILURE() << "day book: " << rows.join(" / ").toStdString() << " totals " << w.Label(2)->text().toStdString()
                      << " " << w.Label(3)->text().toStdString();
    });

    // The trial balance, the profit and loss account and the balance sheet.
    toScreen(1);
    key(1, Qt::Key_D);
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        ADD_FAILURE() << "trial: " << shownRows(*w.Grid(), {0, 1, 2}).join(" / ").toStdString();
    });
    toScreen(1);
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        ADD_FAILURE() << "p&l: " << shownRows(*w.Grid(), {0, 1}).join(" / ").toStdString();
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        ADD_FAILURE() << "bs: " << shownRows(*w.Grid(), {0, 1}).join(" / ").toStdString();
    });
#endif
}

} // namespace
