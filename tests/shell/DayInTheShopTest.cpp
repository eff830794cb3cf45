// A day in a shop kept from the keyboard on the main window as a new user keeps it: masters, a
// purchase, a sale with a discount and two bill sundries, a receipt against the bill and a
// payment; then the party's ledger, the day book, the trial balance, the profit and loss account
// and the balance sheet, the party's monthly summary, the amounts receivable, the closing
// stock by name, an item's monthly summary and the bank's uncleared entries, every figure
// asserted against the figures worked out by hand below. Windows open only as the program opens
// them (the Gateway's keyboard menus, and the Display menu's items for the reports the Gateway
// does not lead to); nothing is installed.
//
// To grow the day: add a step helper, call it in the test, and add the figures it changes to
// the table.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"
#include "support/StoredBills.h"
#include "support/XServerKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "printing/StandInPrinter.h"

#include "clsBalanceBooks.h"
#include "clsDisplayStockStatus.h"
#include "clsStock.h"
#include "clsStockValuation.h"
#include "clsDisplayOutStanding.h"
#include "clsConfigFeatureAccount.h"
#include "clsDisplayBalanceSheet.h"
#include "clsConfigPrintControl.h"
#include "clsPrintFile.h"
#include "clsConfigFeatureInventory.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayInDate.h"
#include "frmDisplayAccountSummary.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayExiseReports.h"
#include "frmDisplayInventoryBooks.h"
#include "frmDisplayInventorySummary.h"
#include "frmDisplayOutstanding.h"
#include "frmDisplayStockStatus.h"
#include "frmDisplayProductAnalysis.h"
#include "frmDisplayTrialBalance.h"
#include "frmMasterAccountAdd.h"
#include "frmTransAdjustExise.h"
#include "frmTransBillByBill.h"
#include "frmTransExise.h"
#include "frmTransModvat.h"
#include "frmUtilVchType.h"
#include "frmDisplayMISReport.h"
#include "frmDisplayOrderReport.h"
#include "frmDisplayVATReport.h"
#include "frmTransCarrier.h"
#include "frmTransFormsAdd.h"
#include "frmTransProduction.h"
#include "modProductionColumns.h"
#include "clsConfigFeature.h"
#include "frmTransInvAdd.h"
#include "frmMessageBox.h"
#include "ui/modTypeAhead.h"
#include <QTimer>
#include "frmTransInvDate.h"
#include "frmTransVoucherAdd.h"
#include "frmRecordWindow.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsConstants.h"

#include <QClipboard>
#include <QThread>
#include <QToolTip>
#include <QLabel>
#include <QLocale>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace WindowKeys;
namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;

// ---- the day, worked out by hand ----------------------------------------------------------------
//
// Masters: the group Local Customers under Sundry Debtors; Delhi Traders in it, kept bill by
// bill; Mumbai Mills under Sundry Creditors; State Bank under Bank Accounts with 50,000.00 Dr;
// the unit Than; Shirt, 100 Than worth 20,000.00, and Trouser, 50 Pcs. worth 20,000.00.
// Before any voucher the stock in hand is the opening stock, 40,000.00, valued from the items
// (a new company's stock-in-hand accounts carry no figures); the trading account shows it on
// both sides and the balance sheet among the current assets.
struct Figure
{
    const char* line;
    int side; // 0 the expenses (liabilities), 1 the income (assets)
    const char* amount;
};
const Figure kProfitAndLoss[] = {{"Opening Stock", 0, "40,000.00"}, {"Closing Stock", 1, "40,000.00"}};
const Figure kBalanceSheet[] = {{"Current Assets", 1, "90,000.00"}}; // State Bank and the stock
// The day's vouchers:
// 10-04-2026 Purchase 1 from Mumbai Mills (tax-free type): Shirt 50 Than at 180 = 9,000.00.
// 12-04-2026 Sale 1 to Delhi Traders (tax-free type): Shirt 60 at 300 = 18,000.00 less 10 %
//            (1,800.00) = 16,200.00; Trouser 20 at 500 = 10,000.00; items 26,200.00. Freight &
//            Forwarding Charges at 6.50 a unit on 60 + 20 = 80 units = 520.00 and Packing 300.00
//            added: bill 26,200.00 + 520.00 + 300.00 = 27,020.00, a new reference of Delhi Traders.
// 15-04-2026 Receipt 1 from Delhi Traders into State Bank: 20,000.00 against that bill.
// 20-04-2026 Payment 1 to Mumbai Mills from State Bank: 9,000.00.
constexpr const char* kBillTotal = "27,020.00";

// Delhi Traders' ledger, 01-04-2026 to 25-04-2026 (date|type|number|account|debit|credit):
// 27,020.00 - 20,000.00 = 7,020.00 Dr.
const char* const kDelhiLedger[] = {"12-04-2026|Sale|1|Sales|27,020.00|",
                                    "15-04-2026|Rcpt|1|State Bank||20,000.00"};
constexpr const char* kDelhiClosing = "Closing Balance = 7,020.00 Dr.";
// Its monthly summary (month|debit|credit|balance): April's movements and the balance they leave.
constexpr const char* kDelhiApril = "April, 2026|27,020.00|20,000.00|7,020.00 Dr";
// The amounts receivable: Delhi Traders' balance alone (Mumbai Mills owes nothing), and its total.
constexpr const char* kReceivable = "Delhi Traders|7,020.00";
// The closing stock by name (item|quantity|unit): Shirt 100 + 50 - 60 = 90 Than, Trouser 50 - 20
// = 30 Pcs.; 120 in all.
const char* const kClosingStock[] = {"Shirt|90.00|Than", "Trouser|30.00|Pcs."};
constexpr const char* kClosingStockTotal = "120.00";
// Shirt's monthly summary (month|in|out|balance): the opening 100, April's purchase of 50 and
// sale of 60.
constexpr const char* kShirtOpening = "Opening Balance = 100.00";
constexpr const char* kShirtApril = "April|50.00|60.00|90.00";
// State Bank's entries not yet cleared by the bank (date|type|account|deposit|withdrawal): the
// receipt paid in and the payment drawn, then their totals.
const char* const kBankUncleared[] = {"15-04-2026|Rcpt|Delhi Traders|20,000.00|",
                                      "20-04-2026|Pymt|Mumbai Mills||9,000.00"};

// The trial balance at the last voucher's date (account|debit|credit): State Bank 50,000.00 +
// 20,000.00 - 9,000.00 = 61,000.00 Dr; Mumbai Mills 9,000.00 - 9,000.00 = nil, not listed;
// the bill sundries credited by the sale.
// Totals: debit 61,000.00 + 7,020.00 + 9,000.00 = 77,020.00; credit 26,200.00 + 300.00 + 520.00
// = 27,020.00; the difference is State Bank's opening balance, which has no second side.
constexpr double kTrialDebit = 77020, kTrialCredit = 27020;
constexpr const char* kTrialDifference = "Difference :  50,000.00 Cr";
const char* const kTrialBalance[] = {"State Bank|61,000.00|", "Delhi Traders|7,020.00|",
                                     "Purchase|9,000.00|",    "Sales||26,200.00",
                                     "Packing||300.00",       "Freight & Forwarding Charges||520.00"};

// The day book of the last voucher's date, as the Gateway opens it (one line a voucher): the
// payment, its grand total that of the lines shown.
const char* const kDayBook[] = {"20-04-2026|Pymt|1|Mumbai Mills|9,000.00|", "Grand Total||||9,000.00|0.00"};

// The final accounts. Closing stock valued first in, first out: Shirt 100 + 50 - 60 = 90 left,
// 40 of the opening at 200 = 8,000.00 and the 50 bought at 180 = 9,000.00, 17,000.00; Trouser
// 30 at 400 = 12,000.00; 29,000.00. Gross profit: sales 26,200.00 + closing 29,000.00 -
// opening 40,000.00 - purchases 9,000.00 + Packing's credit 300.00 = 6,500.00; net profit
// 6,500.00 + Freight's credit 520.00 = 7,020.00.
const Figure kDayProfitAndLoss[] = {{"Opening Stock", 0, "40,000.00"},
                                    {"Closing Stock", 1, "29,000.00"},
                                    {"Purchase Account", 0, "9,000.00"},
                                    {"Sales Account", 1, "26,200.00"},
                                    {"Expenses (Direct/Mfg.)", 0, "-300.00"},
                                    {"Gross Profit", 0, "6,500.00"},
                                    {"Gross Profit b/d", 1, "6,500.00"},
                                    {"Expenses (Indirect/Admn.)", 0, "-520.00"},
                                    {"Net Profit", 0, "7,020.00"}};
// Assets: State Bank 61,000.00 + Delhi Traders 7,020.00 + stock 29,000.00 = 97,020.00. Against
// them the net profit 7,020.00 and the opening balances without a second side, State Bank's
// 50,000.00 and the stock's 40,000.00: 90,000.00.
const Figure kDayBalanceSheet[] = {{"Current Assets", 1, "97,020.00"},
                                   {"Net Profit", 0, "7,020.00"},
                                   {"Diff. In Opening Balance", 0, "90,000.00"}};
constexpr const char* kDayBalanceTotal = "97,020.00";
constexpr const char* kStockSource = "Stock : valued from the items (FIFO)";

// Esc twice on the entry window of the kind once the save's notice has shown and the window is
// back, ready for the next entry; it runs until then.
template <class Window>
std::unique_ptr<QTimer> closeOnceSaved(const MessageScript& answers, const QString& notice)
{
    auto closer = std::make_unique<QTimer>();
    QObject::connect(closer.get(), &QTimer::timeout,
                     [timer = closer.get(), &answers, notice, polls = 0, pressedAt = -1, windowLevel = -1]() mutable {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        ++polls;
        // The window's own event loop: a window closed over it (a password box the save's
        // questions opened) may leave it in front while its command is still running.
        const int level = QThread::currentThread()->loopLevel();
        if (w && (windowLevel < 0 || level < windowLevel))
            windowLevel = level;
        if (w && pressedAt < 0 && level == windowLevel && answers.texts().contains(notice)) {
            pressedAt = polls;
            pressEscTwice(w);
            return;
        }
        // Bounds far beyond any entry's keys: a window that never came back ready, or stayed
        // open after Esc twice (its quit question declined), ends the test instead of the run.
        const bool stuck = pressedAt < 0 ? polls > 3000 : polls - pressedAt > 500;
        if (pressedAt >= 0 && !w) {
            timer->stop();
        } else if (stuck) {
            timer->stop();
            ADD_FAILURE() << "the entry window " << (pressedAt < 0 ? "never came back after \"" + notice.toStdString() + "\"" : std::string("stayed open after Esc twice"))
                          << ": " << answers.texts().join('|').toStdString();
            if (w)
                w->hide();
        }
    });
    closer->start(20);
    return closer;
}

class DayInTheShopTest : public OpenCompanyTest
{
protected:
    // The masters of the day, from the Gateway.
    void masters()
    {
        group("Local Customers", "Sundry Debtors");
        account("Delhi Traders", "Local Customers", "", true, 1);
        account("Mumbai Mills", "Sundry Creditors", "", false, 1);
        account("State Bank", "Bank Accounts", "50000", false, 1);
        unit("Than");
        item("Shirt", "Than", "100", "20000");
        item("Trouser", "Pcs.", "50", "20000");
    }

    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigAccount()->setBillByBill(true);
        // The shop gives discounts in their own columns.
        company->ConfigInventory()->setSepDiscountColumn(true);
    }
    qint32 codeOf(int type, const char* name) const
    {
        return db()
            .scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?",
                    {type, QString::fromLatin1(name)})
            .toInt();
    }

    // Every message the day's entries showed, with its icon, oldest first.
    std::vector<InformationMessage> m_messages;
    void keep(const MessageScript& answers)
    {
        m_messages.insert(m_messages.end(), answers.shown().begin(), answers.shown().end());
    }

    // ---- masters ----------------------------------------------------------------------------
    // A master created from the Gateway by the keyboard menus (screen and key in turn): `fill`
    // types its fields, F12 saves it, Esc twice where the save left the keys (the field the
    // window opened on) closes the window (cleared for the next master, it has nothing to ask).
    QStringList create(std::initializer_list<std::pair<int, Qt::Key>> keys,
                       const std::function<void(QWidget*)>& fill, int extraWindows = 0, int questions = 0)
    {
        // The notice of the save and Yes to the window's own questions.
        MessageScript answers(std::vector<int>(size_t(1 + questions), 0));
        const ModalDriver::Step master = [&](QWidget* w) {
            fill(w);
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        };
        // A party's address window (and the like) the save opens: taken as it is with F12.
        const ModalDriver::Step extra = [](QWidget* w) { pressKey(w, Qt::Key_F12); };
        {
            std::unique_ptr<ModalDriver> driver =
                extraWindows == 0
                    ? std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{master})
                : extraWindows == 1
                    ? std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{master, extra})
                    : std::make_unique<ModalDriver>(
                          std::initializer_list<ModalDriver::Step>{master, extra, extra});
            toScreen(1);
            for (const auto& [screen, k] : keys)
                key(screen, k);
        }
        const QStringList texts = shown(answers);
        EXPECT_TRUE(texts.join('|').contains("Successfully Created")) << texts.join('|').toStdString();
        keep(answers);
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
    void account(const char* name, const char* groupName, const char* opening, bool billByBill,
                 int extraWindows)
    {
        create(
            {{1, Qt::Key_A}, {2, Qt::Key_L}, {5, Qt::Key_C}},
            [=](QWidget* w) {
                ASSERT_EQ(w->windowTitle(), "Account Master - Add");
                type(w, "txtSmartText_0", QString::fromLatin1(name));
                chooseIn(w, frmMasterAccountAdd::Group, QString::fromLatin1(groupName));
                if (*opening)
                    type(w, "txtSmartText_4", QString::fromLatin1(opening));
                if (billByBill)
                    type(w, "txtSmartText_12", QStringLiteral("y"));
            },
            extraWindows);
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
        EXPECT_DOUBLE_EQ(
            db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code}).toDouble(),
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
        int column; // the rate or the amount
        const char* typed;
        const char* amount; // as the line then shows it
    };
    // From the item grid's first empty row: the item list's first row, None, on that line
    // leads on to the sundries, each typed by its name, its rate or amount, Enter; the amount
    // each line then shows checked.
    static void typeSundries(frmTransInvAdd& w, int row, const std::vector<SundryLine>& sundries)
    {
        VSFlexGrid& g = w.ItemGrid();
        ASSERT_EQ(g.Row(), row);
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_Return);
        VSFlexGrid& s = w.SundryGrid();
        ASSERT_EQ(QApplication::focusWidget(), &s);
        int srow = 1;
        for (const SundryLine& sundry : sundries) {
            SCOPED_TRACE(sundry.name);
            ASSERT_EQ(s.Row(), srow);
            TypeAtFocus(QString::fromLatin1(sundry.name));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(s.TextMatrix(srow, col::Sundry::Name), sundry.name);
            for (int i = 0; i < 10 && s.Col() != sundry.column; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(s.Col(), sundry.column);
            TypeAtFocus(QString::fromLatin1(sundry.typed));
            for (int i = 0; i < 10 && s.Row() == srow; ++i)
                PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(s.TextMatrix(srow, col::Sundry::Amount), sundry.amount);
            ++srow;
        }
    }
    // Gateway > Inventory Invoice, the kind chosen by its key (F8 sales, F9 purchase): the date,
    // the tax-free sale or purchase type, the party, the lines and the sundries typed, F12 (a
    // party kept bill by bill takes the bill as its new reference in its bill-by-bill window). The bill total
    // as the window showed it.
    // With excise on, `excise` answers the excise (or MODVAT) dialog the save shows.
    QString invoice(Qt::Key kind, const char* date, const char* party, bool billByBill,
                    std::vector<InvoiceLine> lines, std::vector<SundryLine> sundries,
                    const char* saleType = "VAT/Exempt", const ModalDriver::Step* excise = nullptr,
                    const ModalDriver::Step* atPrint = nullptr)
    {
        QString total;
        // The notice of the save; a sale then asks whether to print it: No (or `atPrint` answers
        // the real question by keys).
        MessageScript answers(kind == Qt::Key_F8 ? std::vector<int>{0, atPrint ? MessageScript::RealWindow : 1}
                                                 : std::vector<int>{0});
        {
            const ModalDriver::Step entry = [&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                PressAtFocus(kind);
                Retype(w->Text(col::Header::Date), QString::fromLatin1(date));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::SaleType), QString::fromLatin1(saleType));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::Party), QString::fromLatin1(party));
                PressAtFocus(Qt::Key_Return);
                VSFlexGrid& g = w->ItemGrid();
                for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), &g);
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
                typeSundries(*w, row, sundries);
                if (HasFatalFailure())
                    return;
                total = w->Label(col::Label::BillTotal)->text();
                PressAtFocus(Qt::Key_F12);
            };
            const ModalDriver::Step bills = [&](QWidget* w) {
                // The bill-by-bill window of the party: the whole bill a new reference.
                auto* window = qobject_cast<frmTransBillByBill*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                // The method's first letter picks New Ref, which takes the bill's number, date
                // and amount; F12 confirms it.
                TypeAtFocus(QStringLiteral("n"));
                PressAtFocus(Qt::Key_Return);
                EXPECT_EQ(window->Grid().TextMatrix(1, frmTransBillByBill::ColMethod), "New Ref");
                EXPECT_EQ(window->Grid().TextMatrix(1, frmTransBillByBill::ColAmount), "27020.00");
                PressAtFocus(Qt::Key_F12);
            };
            std::vector<ModalDriver::Step> steps{entry};
            if (excise)
                steps.push_back(*excise);
            if (billByBill)
                steps.push_back(bills);
            if (atPrint)
                steps.push_back(*atPrint);
            const auto driver = std::make_unique<ModalDriver>(steps);
            // Once the save is through and the window is back, ready for the next: closed.
            const auto closer =
                closeOnceSaved<frmTransInvAdd>(answers, QStringLiteral("Invoice Successfully Saved"));
            toScreen(1);
            key(1, Qt::Key_T);
        }
        EXPECT_TRUE(shown(answers).contains("Invoice Successfully Saved"))
            << shown(answers).join('|').toStdString();
        keep(answers);
        return total;
    }

    // Gateway > Account Vouchers, the kind chosen by its key (F6 receipt, F5 payment): the date,
    // the first line's account and amount, the second line's account (its amount proposed),
    // F12. A party kept bill by bill allocates its line against the reference given.
    // `more` takes the windows the save opens after the entry (and its bills). The messages
    // shown are handed back.
    QStringList voucher(Qt::Key kind, const char* date, const char* first, const char* amount, const char* second,
                 const char* againstReference, std::vector<int> replies = {0, 1, 0},
                 const std::vector<ModalDriver::Step>& more = {})
    {
        using W = frmTransVoucherAdd;
        // The notice of the save, No to printing it, Yes to the quit question (a type printed at
        // once asks nothing about printing).
        MessageScript answers(std::move(replies));
        {
            const ModalDriver::Step entry = [&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                if (kind != Qt::Key_unknown)
                    PressAtFocus(kind);
                Retype(w->Text(W::VchDate), QString::fromLatin1(date));
                for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                    PressAtFocus(Qt::Key_Return);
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
            };
            const ModalDriver::Step bills = [&](QWidget* w) {
                auto* window = qobject_cast<frmTransBillByBill*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                TypeAtFocus(QStringLiteral("ag"));
                PressAtFocus(Qt::Key_Return); // Agt Ref
                PressAtFocus(Qt::Key_Return); // the pending bills
                // The sale's bill pending in full, a debit (below zero).
                auto* pending = window->findChild<SmartComboList*>("vsfSmartCombo1_0");
                EXPECT_TRUE(pending && pending->Rows() == 1 && pending->TextMatrix(0, 1) == "1"
                            && pending->TextMatrix(0, 2) == "-27020.00");
                TypeAtFocus(QString::fromLatin1(againstReference));
                PressAtFocus(Qt::Key_Return);
                PressAtFocus(Qt::Key_F12);
            };
            std::vector<ModalDriver::Step> steps{entry};
            if (*againstReference)
                steps.push_back(bills);
            steps.insert(steps.end(), more.begin(), more.end());
            const auto driver = std::make_unique<ModalDriver>(steps);
            // Once the save is through and the window is back, ready for the next: closed.
            const auto closer = closeOnceSaved<W>(answers, QStringLiteral("Voucher Successfully Saved"));
            toScreen(1);
            key(1, Qt::Key_V);
        }
        EXPECT_TRUE(shown(answers).contains("Voucher Successfully Saved"))
            << shown(answers).join('|').toStdString();
        keep(answers);
        return shown(answers);
    }

    // Gateway > Account Vouchers, a receipt (F6) of the date: the party typed on its first line
    // and left with Enter; the balance lines read, the first as the party is taken, then what
    // `more` reads after keys of its own; the window closed unsaved.
    QStringList receiptBalanceLines(const char* date, const char* party,
                                    const std::function<void(frmTransVoucherAdd&, QStringList&)>& more = {})
    {
        using W = frmTransVoucherAdd;
        QStringList seen;
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<W*>(window);
                ASSERT_NE(w, nullptr);
                PressAtFocus(Qt::Key_F6);
                Retype(w->Text(W::VchDate), QString::fromLatin1(date));
                for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
                TypeAtFocus(QString::fromLatin1(party));
                PressAtFocus(Qt::Key_Return);
                seen << w->Label(W::BalanceLabel)->text();
                if (more)
                    more(*w, seen);
                w->close();
            }});
            toScreen(1);
            key(1, Qt::Key_V);
        }
        EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"});
        return seen;
    }

    // Display > Account Books > Ledgers from the Gateway: the account and the period typed in the
    // report options, F12; `read` sees the ledger's window.
    void ledger(const char* accountName, const char* from, const char* to,
                const std::function<void(frmDisplayAccountBooks&)>& read)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                                    chooseIn(w, 3, QString::fromLatin1(accountName));
                                    type(w, "txtSmartText_0", QString::fromLatin1(from));
                                    type(w, "txtSmartText_1", QString::fromLatin1(to));
                                    pressKey(w, Qt::Key_F12);
                                },
                                [&](QWidget* w) {
                                    auto* books = qobject_cast<frmDisplayAccountBooks*>(w);
                                    ASSERT_NE(books, nullptr) << w->objectName().toStdString();
                                    read(*books);
                                    w->close();
                                },
                                [&](QWidget* w) {
                                    // Back in the report options: closed.
                                    pressEscTwice(w);
                                }});
            toScreen(1);
            key(1, Qt::Key_D);
            key(9, Qt::Key_A);
            key(10, Qt::Key_L);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    // The grid's rows shown as "cell|cell|..." of the columns given.
    static QStringList rows(const VSFlexGrid& g, std::initializer_list<int> columns)
    {
        QStringList all;
        for (int r = 0; r < g.Rows(); ++r) {
            if (g.RowHidden(r))
                continue;
            QStringList cells;
            for (int c : columns)
                cells << g.TextMatrix(r, c).simplified();
            all << cells.join(QLatin1Char('|'));
        }
        return all;
    }
    // ---- reports ----------------------------------------------------------------------------
    // A report window opened from a navigator screen by its key; `read` sees it.
    template <typename Window> void report(int screen, Qt::Key k, const std::function<void(Window&)>& read)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<Window*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                read(*window);
                w->close();
            }});
            toScreen(screen == 9 ? 1 : screen);
            if (screen == 9)
                key(1, Qt::Key_D);
            key(screen, k);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    // A report of the Display menu (its submenu and item): the report options as they come, the
    // account chosen when one is named, F12; `read` sees the report's window.
    template <typename Window>
    void displayMenu(const char* submenu, int item, const char* accountName, const std::function<void(Window&)>& read)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                                    if (*accountName)
                                        chooseIn(w, 3, QString::fromLatin1(accountName));
                                    pressKey(w, Qt::Key_F12);
                                    pressEscTwice(w);
                                },
                                [&](QWidget* w) {
                                    auto* window = qobject_cast<Window*>(w);
                                    ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                                    read(*window);
                                    w->close();
                                }});
            toScreen(1);
            main->MenuClick(QString::fromLatin1(submenu), item);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    // Whether a cell of the column shows the line's name with the amount.
    static bool shows(const VSFlexGrid& g, int column, const char* line, const char* amount)
    {
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const QString text = g.TextMatrix(r, column).simplified();
            if (text.startsWith(QLatin1String(line)) && text.endsWith(QLatin1String(amount)))
                return true;
        }
        return false;
    }
    static QString cells(const VSFlexGrid& g)
    {
        QStringList rows;
        for (int r = 0; r < g.Rows(); ++r)
            rows << g.TextMatrix(r, 0).simplified() + QStringLiteral(" | ") + g.TextMatrix(r, 1).simplified();
        return rows.join(QStringLiteral(" / "));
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
    masters();
    EXPECT_EQ(invoice(Qt::Key_F9, "10/04/2026", "Mumbai Mills", false, {{"Shirt", "50", "180", ""}}, {}),
              "9,000.00");
    EXPECT_EQ(invoice(Qt::Key_F8, "12/04/2026", "Delhi Traders", true,
                      {{"Shirt", "60", "300", "10"}, {"Trouser", "20", "500", ""}},
                      {{"Freight & Forwarding Charges", col::Sundry::Percent, "6.5", "520.00"},
                       {"Packing", col::Sundry::Amount, "300", "300.00"}}),
              kBillTotal);
    voucher(Qt::Key_F6, "15/04/2026", "Delhi Traders", "20000", "State Bank", "1");
    voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "");

    ledger("Delhi Traders", "01/04/2026", "25/04/2026", [](frmDisplayAccountBooks& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2, 3, 5, 6});
        for (const char* line : kDelhiLedger)
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
        EXPECT_EQ(w.Label(2)->text(), "27,020.00");
        EXPECT_EQ(w.Label(3)->text(), "20,000.00");
        EXPECT_EQ(w.Label(5)->text(), kDelhiClosing);
    });
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2});
        for (const char* line : kTrialBalance)
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
        EXPECT_FALSE(shown.join('/').contains("Mumbai Mills"));
        EXPECT_DOUBLE_EQ(w.DebitTotal(), kTrialDebit);
        EXPECT_DOUBLE_EQ(w.CreditTotal(), kTrialCredit);
        EXPECT_EQ(w.Label(5)->text(), kTrialDifference);
    });
    report<frmDisplayAccountBooks>(9, Qt::Key_D, [](frmDisplayAccountBooks& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2, 3, 4, 5});
        EXPECT_EQ(shown.mid(1), QStringList(std::begin(kDayBook), std::end(kDayBook)));
        EXPECT_EQ(w.Label(2)->text(), "9,000.00");
        EXPECT_EQ(w.Label(3)->text(), "0.00");
    });
    displayMenu<frmDisplayAccountSummary>("mnuDisplayAccSumary", 31, "Delhi Traders",
                                          [](frmDisplayAccountSummary& w) {
                                              const QStringList shown = rows(*w.Grid(), {0, 1, 2, 3});
                                              EXPECT_TRUE(shown.contains(kDelhiApril))
                                                  << shown.join(" / ").toStdString();
                                              EXPECT_EQ(w.Label(3)->text(), "27,020.00");
                                              EXPECT_EQ(w.Label(4)->text(), "20,000.00");
                                          });
    displayMenu<frmDisplayOutstanding>("mnuDisplayOutstanding", 1, "", [](frmDisplayOutstanding& w) {
        const QStringList shown = rows(*w.Grid(), {0, 2});
        EXPECT_EQ(shown.mid(1), QStringList{kReceivable}) << shown.join(" / ").toStdString();
        EXPECT_EQ(w.Label(2)->text(), "7,020.00");
    });
    displayMenu<frmDisplayStockStatus>("mnuDisplayStkStatus", 2, "\x14 ALL", [](frmDisplayStockStatus& w) {
        const QStringList shown = rows(*w.Grid(), {0, 2, 3});
        EXPECT_EQ(shown.mid(1), QStringList(std::begin(kClosingStock), std::end(kClosingStock)))
            << shown.join(" / ").toStdString();
        EXPECT_EQ(w.Label(2)->text(), kClosingStockTotal);
    });
    displayMenu<frmDisplayInventorySummary>("mnuDisplayInvSummary", 3, "Shirt", [](frmDisplayInventorySummary& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2, 3});
        EXPECT_TRUE(shown.contains(kShirtApril)) << shown.join(" / ").toStdString();
        EXPECT_EQ(w.lblLabel(2)->text(), kShirtOpening);
    });
    displayMenu<frmDisplayBankStatment>("mnuDisplayBankRec", 2, "State Bank", [](frmDisplayBankStatment& w) {
        using C = frmDisplayBankStatment::Column;
        const QStringList shown = rows(*w.Grid(), {C::ColDate, C::ColType, C::ColAccount, C::ColDeposit,
                                                   C::ColWithdrawal});
        for (const char* line : kBankUncleared)
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
        EXPECT_EQ(w.Label(2)->text(), "20,000.00");
        EXPECT_EQ(w.Label(3)->text(), "9,000.00");
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kDayProfitAndLoss)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount))
                << f.line << " in " << cells(*w.Grid()).toStdString();
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kDayBalanceSheet)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount))
                << f.line << " in " << cells(*w.Grid()).toStdString();
        EXPECT_EQ(w.Label(2)->text(), kDayBalanceTotal);
        EXPECT_EQ(w.Label(3)->text(), kDayBalanceTotal);
    });
}

// A busy year at the bank: beside the day's payment made by keys, 2,400 more like it over
// two months. Its ledger, too long to be read on one connection, opens from the Gateway with
// every row and both totals, and shows exactly as the same ledger read on one connection.
// A save's notice that the work is done shows the information icon, not the warning triangle of
// a refusal.
TEST_F(DayInTheShopTest, TheNoticesOfADaysSavesCarryTheInformationIcon)
{
    masters();
    invoice(Qt::Key_F9, "10/04/2026", "Mumbai Mills", false, {{"Shirt", "50", "180", ""}}, {});
    voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "");
    const char* notices[] = {"Account Group Successfully Created", "Master Successfully Created",
                             "Unit Successfully Created", "Invoice Successfully Saved",
                             "Voucher Successfully Saved"};
    for (const char* notice : notices) {
        SCOPED_TRACE(notice);
        const auto shown = std::find_if(m_messages.begin(), m_messages.end(), [&](const InformationMessage& m) {
            return m.text == QLatin1String(notice);
        });
        ASSERT_NE(shown, m_messages.end());
        EXPECT_EQ(shown->icon, clsInformation::IconInformation);
    }
}

TEST_F(DayInTheShopTest, ABusyBankLedgerOpensWithEveryRowAndItsTotals)
{
    masters();
    voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "");
    const qint32 bank = codeOf(2, "State Bank"), mills = codeOf(2, "Mumbai Mills");
    const qint32 type = db().scalar("SELECT VchType FROM Trans1").toInt();
    // Payments of 1.25 to 60.00 out of the bank, every tenth one a receipt into it.
    double paid = 9000, received = 0;
    {
        dbGroupTransaction group(db());
        for (int i = 0; i < 2400; ++i) {
            const qint32 code = 1000 + i;
            const QDate date = QDate(2026, 5, 1).addDays(i / 40);
            const double amount = 1.25 * (1 + i % 48);
            const double toBank = i % 10 == 0 ? -amount : amount; // the bank's line: negative a debit
            (toBank < 0 ? received : paid) += amount;
            const QString number = QString::number(i + 2);
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {code, type, date, number, i + 2, mills});
            for (int line = 0; line < 2; ++line)
                db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                             "Value1, CM2, CM3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 2)",
                             {code, type, date, number, line + 1, line ? bank : mills, line ? toBank : -toBank,
                              line ? mills : bank});
        }
        group.commit();
    }
    const auto money = [](double v) { return QLocale(QLocale::English, QLocale::India).toString(v, 'f', 2); };
    QStringList shown;
    ledger("State Bank", "01/04/2026", "31/03/2027", [&](frmDisplayAccountBooks& w) {
        shown = rows(*w.Grid(), {0, 1, 2, 3, 5, 6});
        EXPECT_EQ(w.Label(2)->text(), money(received));
        EXPECT_EQ(w.Label(3)->text(), money(paid));
    });
    // Read beside the company's connection (on a server, a second session reading the window's
    // moment of the books).
    EXPECT_TRUE(db().hasBeside());
    // The heading and the 2,401 payments and receipts in their order.
    ASSERT_EQ(shown.size(), 2402);
    EXPECT_EQ(shown.mid(1, 3), (QStringList{"20-04-2026|Pymt|1|Mumbai Mills||9,000.00",
                                            "01-05-2026|Pymt|2|Mumbai Mills|1.25|",
                                            "01-05-2026|Pymt|3|Mumbai Mills||2.50"}));
    EXPECT_EQ(shown.back(), "29-06-2026|Pymt|2401|Mumbai Mills||60.00");
    QStringList onOneConnection;
    {
        dbGroupTransaction group(db());
        ledger("State Bank", "01/04/2026", "31/03/2027",
               [&](frmDisplayAccountBooks& w) { onOneConnection = rows(*w.Grid(), {0, 1, 2, 3, 5, 6}); });
        group.commit();
    }
    EXPECT_EQ(shown, onOneConnection);
}

TEST_F(DayInTheShopTest, TheMastersAndTheirOpeningStockReachTheFinalAccounts)
{
    masters();

    // The profit and loss account and the balance sheet from the Gateway.
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kProfitAndLoss)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount))
                << f.line << " in " << cells(*w.Grid()).toStdString();
        EXPECT_EQ(w.Label(4)->text(), kStockSource);
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kBalanceSheet)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount))
                << f.line << " in " << cells(*w.Grid()).toStdString();
        EXPECT_EQ(w.Label(4)->text(), kStockSource);
    });
}


// Display > Inventory Books > Stock Item from the Gateway: the shirt's ledger after the day's
// purchase and sale; Alt+D deletes the purchase and the ledger comes back on the same row
// without it; Enter opens the sale in the real invoice window.
TEST_F(DayInTheShopTest, TheStockLedgerDeletesAndOpensTheDaysInvoices)
{
    masters();
    invoice(Qt::Key_F9, "10/04/2026", "Mumbai Mills", false, {{"Shirt", "50", "180", ""}}, {});
    invoice(Qt::Key_F8, "12/04/2026", "Mumbai Mills", false, {{"Shirt", "60", "300", "10"}}, {});
    MessageScript answers;
    QStringList before, after, opened;
    QString closing;
    int rowAfter = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseIn(w, 3, QStringLiteral("Shirt"));
                                type(w, "txtSmartText_0", QStringLiteral("01/04/2026"));
                                type(w, "txtSmartText_1", QStringLiteral("25/04/2026"));
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                auto* books = qobject_cast<frmDisplayInventoryBooks*>(w);
                                ASSERT_NE(books, nullptr) << w->objectName().toStdString();
                                VSFlexGrid& g = *books->Grid();
                                before = rows(g, {0, 1, 6, 7, 8});
                                closing = books->Label(3)->text();
                                g.setFocus();
                                {
                                    MessageScript yes({0});
                                    g.Select(1, 0);
                                    QTest::keyClick(&g, Qt::Key_D, Qt::AltModifier);
                                    QApplication::processEvents();
                                    EXPECT_EQ(yes.texts(), QStringList{"Delete Voucher ???\r\nPurchase Dated 10-04-2026"});
                                }
                                after = rows(g, {0, 1, 6, 7, 8});
                                rowAfter = g.Row();
                                QTest::keyClick(&g, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                // The sale, opened for modification in the invoice window.
                                EXPECT_NE(qobject_cast<frmTransInvAdd*>(w), nullptr) << w->objectName().toStdString();
                                opened << w->property("InvoiceCode").toString();
                                MessageScript quit({0});
                                pressEscTwice(w);
                            },
                            // The ledger again, then the report options.
                            [&](QWidget* w) { w->close(); },
                            [&](QWidget* w) { pressEscTwice(w); }});
        toScreen(1);
        key(1, Qt::Key_D);
        key(9, Qt::Key_I);
        key(12, Qt::Key_S);
    }
    EXPECT_EQ(before, (QStringList{"Date|Type|Qty. In|Qty. Out|Balance", "10-04-2026|Purc|50.00||150.00",
                                   "12-04-2026|Sale||60.00|90.00"}));
    EXPECT_EQ(closing, "Closing Balance  = 90.00");
    EXPECT_EQ(after, (QStringList{"Date|Type|Qty. In|Qty. Out|Balance", "12-04-2026|Sale||60.00|40.00"}));
    EXPECT_EQ(rowAfter, 1);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchType = 2").toInt(), 0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 9").toString());
}

} // namespace

// The shop prints its payments as soon as they are saved: the payment typed in the voucher
// window is written to "Vch.tmp" with its lines and sent to the printer, nothing asked.
// A saved voucher's date is the last voucher date every window proposes: the voucher list of
// the range window, and the export's ending date, whatever month and year's end there are.
TEST_F(DayInTheShopTest, ASavedVouchersDateIsTheLastVoucherDateOfEveryWindow)
{
    masters();
    voucher(Qt::Key_F5, "20/05/2026", "Mumbai Mills", "9000", "State Bank", "");
    const QDate saved(2026, 5, 20);
    EXPECT_EQ(CompanyObject().LastVoucherDay(), saved);
    EXPECT_EQ(CompanyObject().LastVoucherDateText(), QStringLiteral("20/05/2026"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastVoucherDate'")),
              QStringLiteral("20/05/2026"));

    // Transactions > Payment > List: the range runs from the month's first day to the date,
    // and the list shows that range.
    QDate rangeFrom, rangeTo, listFrom, listTo;
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                const auto date = [w](const char* name) {
                                    return modEntryFunction::TextBox_Get(
                                               *w->findChild<SmartTextBox*>(QString::fromLatin1(name)))
                                        .toDate();
                                };
                                rangeFrom = date("txtSmartText_1");
                                rangeTo = date("txtSmartText_2");
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                listFrom = w->property("StartingDate").toDate();
                                listTo = w->property("EndingDate").toDate();
                                w->close();
                            },
                            [&](QWidget* w) { pressEscTwice(w); }});
        main->MenuItem(QStringLiteral("mnuTransPayment"), 3)->trigger();
    }
    EXPECT_EQ(rangeFrom, QDate(2026, 5, 1));
    EXPECT_EQ(rangeTo, saved);
    EXPECT_EQ(listFrom, QDate(2026, 5, 1));
    EXPECT_EQ(listTo, saved);

    // Utilities > Export Vouchers to Tally v4.5: an emptied ending date becomes the date.
    QString exportEnd;
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
            auto* end = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_5"));
            end->setFocus();
            end->clear();
            QTest::keyClick(end, Qt::Key_Return);
            exportEnd = end->text();
            pressKey(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuAdminUtil"), 65)->trigger();
    }
    EXPECT_EQ(exportEnd, QStringLiteral("20-05-2026"));
}

// Saving an older voucher moves the working date back to it; a register's period still ends on
// the year's latest voucher, so the later voucher stays in the report the options propose.
TEST_F(DayInTheShopTest, ARegistersProposedPeriodEndsOnTheLatestVoucherWhateverWasSavedLast)
{
    masters();
    voucher(Qt::Key_F5, "20/05/2026", "Mumbai Mills", "9000", "State Bank", "");
    voucher(Qt::Key_F5, "10/05/2026", "Mumbai Mills", "700", "State Bank", "");
    EXPECT_EQ(CompanyObject().CurrentDate(), QStringLiteral("10-05-2026"));
    QDate proposedEnd;
    QStringList shown;
    {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
                                auto* options = qobject_cast<frmDisplayInDate*>(w);
                                ASSERT_NE(options, nullptr) << w->objectName().toStdString();
                                proposedEnd = modEntryFunction::TextBox_Get(*options->txtSmartText(1)).toDate();
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmDisplayAccountBooks*>(w);
                                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                                shown = rows(*window->Grid(), {0});
                                w->close();
                            }});
        toScreen(1);
        main->MenuClick(QStringLiteral("mnuDisplayAccBook"), 81);
    }
    EXPECT_EQ(proposedEnd, QDate(2026, 5, 20));
    EXPECT_TRUE(shown.contains(QStringLiteral("20-05-2026"))) << shown.join(" / ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("10-05-2026"))) << shown.join(" / ").toStdString();
}

// Account Vouchers, a receipt (F6) from the Gateway: the balance line while the cursor is on the
// party's line is the party's balance in the books, the sale of the day before (27,020.00)
// included; once
// the amount is typed it is the balance the receipt leaves, as on the bank's line, and on the
// party's line again.
TEST_F(DayInTheShopTest, AReceiptsBalanceLineIsThePartysBalanceInTheBooks)
{
    masters();
    EXPECT_EQ(invoice(Qt::Key_F8, "12/04/2026", "Delhi Traders", true,
                      {{"Shirt", "60", "300", "10"}, {"Trouser", "20", "500", ""}},
                      {{"Freight & Forwarding Charges", col::Sundry::Percent, "6.5", "520.00"},
                       {"Packing", col::Sundry::Amount, "300", "300.00"}}),
              kBillTotal);
    const QStringList seen =
        receiptBalanceLines("13/04/2026", "Delhi Traders", [](frmTransVoucherAdd& w, QStringList& lines) {
            TypeAtFocus(QStringLiteral("5000"));
            PressAtFocus(Qt::Key_Return);
            lines << w.Label(frmTransVoucherAdd::BalanceLabel)->text();
            PressAtFocus(Qt::Key_Return); // the next line
            PressAtFocus(Qt::Key_Return); // its side: the account editor
            TypeAtFocus(QStringLiteral("State Bank"));
            PressAtFocus(Qt::Key_Return);
            lines << w.Label(frmTransVoucherAdd::BalanceLabel)->text();
            PressAtFocus(Qt::Key_Up);
            lines << w.Label(frmTransVoucherAdd::BalanceLabel)->text();
        });
    EXPECT_EQ(seen, (QStringList{"Current Balance = 27,020.00 Dr.", "Current Balance = 22,020.00 Dr.",
                                 "Current Balance = 55,000.00 Dr.", "Current Balance = 22,020.00 Dr."}));
}

// A pasted amount that is no number never reaches the books as another number, and a date
// typed as zeros is refused where it is typed.
TEST_F(DayInTheShopTest, ARefusedAmountOrDateIsNotSaved)
{
    masters();
    QString shownAfterPaste, toldWhileTyping;
    create({{1, Qt::Key_A}, {2, Qt::Key_L}, {5, Qt::Key_C}}, [&](QWidget* w) {
        type(w, "txtSmartText_0", QStringLiteral("Pune Agencies"));
        chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Sundry Creditors"));
        SmartTextBox* opening = field(w, "txtSmartText_4");
        opening->setFocus();
        opening->clear();
        QToolTip::hideText();
        QTest::keyClicks(opening, QStringLiteral("1e15"));
        toldWhileTyping = QToolTip::isVisible() ? QToolTip::text() : QString();
        opening->clear();
        QApplication::clipboard()->setText(QStringLiteral("1e15"));
        QTest::keyClick(opening, Qt::Key_V, Qt::ControlModifier);
        shownAfterPaste = opening->text();
    }, 1);
    EXPECT_EQ(toldWhileTyping, QStringLiteral("\"e\" Is Not Taken: Type Digits With One Decimal Point And At Most 2 Decimals."));
    EXPECT_EQ(shownAfterPaste, QString());
    const qint32 pune = codeOf(2, "Pune Agencies");
    ASSERT_NE(pune, 0);
    EXPECT_EQ(db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {pune}).toDouble(), 0.0);

    const qint64 vouchers = db().scalar("SELECT Count(*) FROM Trans1").toLongLong();
    bool stayed = false;
    QString dateText;
    {
        // OK to the refused save, Yes to the quit question.
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F5);
            SmartTextBox* date = w->Text(frmTransVoucherAdd::VchDate);
            Retype(date, QStringLiteral("00-00-0000"));
            PressAtFocus(Qt::Key_Return);
            stayed = QApplication::focusWidget() == date;
            dateText = date->text();
            PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        toScreen(1);
        key(1, Qt::Key_V);
        EXPECT_FALSE(shown(answers).contains("Voucher Successfully Saved")) << shown(answers).join('|').toStdString();
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dateText, QStringLiteral("00-00-0000"));
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1").toLongLong(), vouchers);
}

// In the receipt window opened from the Gateway, an impossible date and a 16th digit of an
// amount are told under the field where they are typed, and nothing else is taken for them: the
// date stays as typed with the focus, the amount cell's editor keeps the 15 digits it holds.
TEST_F(DayInTheShopTest, AnImpossibleDateOrA16thDigitIsToldWhereItIsTyped)
{
    masters();
    const auto told = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
    const struct
    {
        const char* typed;
        const char* notice;
    } dates[] = {
        {"31-04-2026", "31-04-2026 Is No Date: April Has 30 Days"},
        {"29-02-2026", "29-02-2026 Is No Date: February 2026 Has 28 Days"},
        {"00-05-2026", "00-05-2026 Is No Date: May Has Days 01 To 31"},
        {"00-00-0000", "00-00-0000 Is No Date: A Year Has Months 01 To 12"},
    };
    QStringList dateNotices, datesKept;
    QString amountNotice, amountShown;
    {
        // Yes to the quit question.
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F6);
            SmartTextBox* date = w->Text(frmTransVoucherAdd::VchDate);
            for (const auto& d : dates) {
                QToolTip::hideText();
                Retype(date, QString::fromLatin1(d.typed));
                PressAtFocus(Qt::Key_Return);
                dateNotices << told();
                datesKept << (QApplication::focusWidget() == date ? date->text() : QStringLiteral("left"));
            }
            Retype(date, QStringLiteral("20/04/2026"));
            for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
            TypeAtFocus(QStringLiteral("Delhi Traders"));
            PressAtFocus(Qt::Key_Return);
            QToolTip::hideText();
            TypeAtFocus(QStringLiteral("1000000000000000"));
            amountNotice = told();
            amountShown = qobject_cast<SmartTextBox*>(QApplication::focusWidget())
                              ? QApplication::focusWidget()->property("text").toString()
                              : QStringLiteral("no editor");
            pressEscTwice(w);
            if (w->isVisible())
                pressEscTwice(w);
        }});
        key(1, Qt::Key_V);
    }
    QToolTip::hideText();
    QStringList expected;
    for (const auto& d : dates)
        expected << QString::fromLatin1(d.notice);
    EXPECT_EQ(dateNotices, expected);
    EXPECT_EQ(datesKept, QStringList({"31-04-2026", "29-02-2026", "00-05-2026", "00-00-0000"}));
    EXPECT_EQ(amountNotice, QStringLiteral("\"0\" Is Not Taken: This Field Holds At Most 15 Digits."));
    EXPECT_EQ(amountShown, QStringLiteral("100000000000000"));
}

// A voucher of a year whose balances were carried forward leaves the next year's openings behind:
// once the save has been told, the user is offered the carry forward, which Yes runs as
// House-Keeping > Balance C/F to Next Year does, with the super user's password. The question
// comes after the save's notice and its print question, and Enter answers it No.
TEST_F(DayInTheShopTest, AChangeToACarriedYearOffersToCarryItsBalancesAgain)
{
    masters();
    // What the program installs at start-up: the balance books and the year's profit.
    InstallMasters(hub());
    clsDisplayBalanceSheet::InstallYearEndProfit();
    const auto ownersPassword = [](QWidget* w) {
        type(w, "txtSmartText_0", QStringLiteral("own#1"));
        pressKey(w, Qt::Key_Return);
    };
    {
        MessageScript answers({0, 1}); // carry the balances forward, not the stock
        ModalDriver driver({ownersPassword});
        main->mnuChangeFinYear_Click(QStringLiteral("NEW_2027"));
        EXPECT_EQ(shown(answers), (QStringList{"Closing Balance Carry Forward to Next Year ???",
                                               "Stock Transfer to Next Year ???"}));
    }
    main->mnuChangeFinYear_Click(QStringLiteral("2026"));
    ASSERT_EQ(company->CurrentYear(), "2026");
    const qint32 bank = codeOf(2, "State Bank");
    const auto bankOpening = [&] {
        return db().scalar("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S1 = '2027' AND S2 = 'OPBAL'", {bank})
            .toDouble();
    };
    const double carried = bankOpening();
    ASSERT_NE(carried, 0);
    const QString question = QStringLiteral(
        "This year's balances were carried forward to the next year before this change.\r\n"
        "The next year's opening balances must be carried forward again.\r\nBalance C/F to Next Year now ???");
    // Enter on the real question: No, and no password is asked; the next year keeps its openings.
    bool focusedNo = false;
    const ModalDriver::Step enter = [&](QWidget* box) {
        EXPECT_EQ(box->objectName(), "frmMessageBox");
        focusedNo = box->focusWidget() && box->focusWidget()->objectName() == "cmdButton_1";
        PressAtFocus(Qt::Key_Return);
    };
    QStringList texts = voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "",
                                {0, 1, MessageScript::RealWindow, 0}, {enter});
    EXPECT_EQ(texts, (QStringList{"Voucher Successfully Saved", "Do You Want Print Now ???", question,
                                  "Do You Want Quit Now ???"}));
    EXPECT_TRUE(focusedNo);
    EXPECT_DOUBLE_EQ(bankOpening(), carried);
    // Yes: carried again, the payments out of the bank now in the next year's opening.
    texts = voucher(Qt::Key_F5, "21/04/2026", "Mumbai Mills", "1000", "State Bank", "", {0, 1, 0, 1, 0},
                    {ownersPassword});
    EXPECT_EQ(texts, (QStringList{"Voucher Successfully Saved", "Do You Want Print Now ???", question,
                                  "Stock Transfer to Next Year ???", "Do You Want Quit Now ???"}));
    EXPECT_DOUBLE_EQ(bankOpening(), carried + 9000 + 1000);
    // A sale: told saved, asked to print, then offered (No, as nothing answers it Yes).
    const std::size_t before = m_messages.size();
    invoice(Qt::Key_F8, "12/04/2026", "Delhi Traders", true, {{"Shirt", "10", "2702", ""}}, {});
    texts.clear();
    for (std::size_t i = before; i < m_messages.size(); ++i)
        texts << m_messages[i].text;
    EXPECT_EQ(texts, (QStringList{"Invoice Successfully Saved", "Do You Want Print Now ???", question}));
    EXPECT_EQ(m_messages.back().defaultButton, 1);
}

// The window behind the question: the entry window of the kind.
template <class Window> Window* EntryWindowBehind()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* entry = qobject_cast<Window*>(w); entry && entry->isVisible())
            return entry;
    return nullptr;
}

// "Do You Want Print Now ???" is put while the saved voucher is still shown, before the window
// takes the next one: keys typed for the next voucher come after the answer, into its fields.
TEST_F(DayInTheShopTest, PrintingIsAskedBeforeTheWindowTakesTheNextVoucher)
{
    masters();
    QStringList behindSale, behindPayment;
    const ModalDriver::Step sale = [&](QWidget* box) {
        EXPECT_EQ(box->objectName(), "frmMessageBox");
        if (auto* w = EntryWindowBehind<frmTransInvAdd>())
            behindSale << w->Combo(col::Header::Party)->text() << w->Label(col::Label::BillTotal)->text();
        PressAtFocus(Qt::Key_N);
    };
    EXPECT_EQ(invoice(Qt::Key_F8, "12/04/2026", "Delhi Traders", true, {{"Shirt", "10", "2702", ""}}, {}, "VAT/Exempt",
                      nullptr, &sale),
              "27,020.00");
    EXPECT_EQ(behindSale, QStringList({"Delhi Traders", "27,020.00"}));

    const ModalDriver::Step payment = [&](QWidget* box) {
        EXPECT_EQ(box->objectName(), "frmMessageBox");
        if (auto* w = EntryWindowBehind<frmTransVoucherAdd>())
            behindPayment << w->VoucherGrid()->TextMatrix(1, frmTransVoucherAdd::ColAccount);
        PressAtFocus(Qt::Key_N);
    };
    voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "", {0, MessageScript::RealWindow, 0},
            {payment});
    EXPECT_EQ(behindPayment, QStringList({"Mumbai Mills"}));
}

// Esc twice typed at once after "Do You Want Print Now ???" is answered, while the window is
// still taking the next voucher, acts on the next voucher: nothing is entered in it, so the
// window leaves without asking whether to quit.
TEST_F(DayInTheShopTest, KeysTypedRightAfterTheAnswerGoToTheNextVoucher)
{
    masters();
    bool typedAhead = false;
    const ModalDriver::Step sale = [&](QWidget* box) {
        EXPECT_EQ(box->objectName(), "frmMessageBox");
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_N);
        if (auto* w = EntryWindowBehind<frmTransInvAdd>()) {
            typedAhead = true;
            pressEscTwice(w);
        }
    };
    std::vector<InformationMessage> before = m_messages;
    invoice(Qt::Key_F8, "12/04/2026", "Delhi Traders", true, {{"Shirt", "10", "2702", ""}}, {}, "VAT/Exempt", nullptr,
            &sale);
    EXPECT_TRUE(typedAhead);
    QStringList texts;
    for (std::size_t i = before.size(); i < m_messages.size(); ++i)
        texts << m_messages[i].text;
    EXPECT_EQ(texts, QStringList({"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(), 1);
}

// Alt+V in an invoice adds a payment in a window over it, which closes once the payment is
// saved: the notice says the keys go back to the invoice, and they come back to the field they
// left, its list in sight, so the next key acts on the invoice knowingly.
TEST_F(DayInTheShopTest, APaymentAddedFromAnInvoiceSaysTheKeysGoBackToIt)
{
    masters();
    QString payment = "never opened", backIn = "nowhere";
    bool listShown = false;
    // The payment's notice, No to printing it, Yes to the invoice's quit question.
    MessageScript answers({0, 1, 0});
    {
        const ModalDriver::Step invoice = [&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F8);
            Retype(w->Text(col::Header::Date), QStringLiteral("12/04/2026"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(col::Header::SaleType), QStringLiteral("VAT/Exempt"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(col::Header::Party), QStringLiteral("Delhi"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
            backIn = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            listShown = w->ComboList(col::Header::Party)->isVisible();
            pressEscTwice(w);
            if (w->isVisible())
                pressEscTwice(w);
        };
        const ModalDriver::Step voucher = [&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            payment = w->windowTitle();
            Retype(w->Text(frmTransVoucherAdd::VchDate), QStringLiteral("12/04/2026"));
            for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
            TypeAtFocus(QStringLiteral("Mumbai Mills"));
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("500"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("State Bank"));
            for (int i = 0; i < 4; ++i)
                PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        };
        ModalDriver driver({invoice, voucher});
        toScreen(1);
        key(1, Qt::Key_T);
    }
    EXPECT_EQ(payment, "Payment Voucher - Add");
    ASSERT_FALSE(shown(answers).isEmpty());
    EXPECT_EQ(shown(answers).first(), "Voucher Successfully Saved\r\nBack To Sales - Add");
    EXPECT_EQ(backIn, "txtSmartCombo_" + QString::number(col::Header::Party));
    EXPECT_TRUE(listShown);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 19").toInt(), 1);
}

// The voucher keys F5 to F9 act from every field: in a grid cell whose list is open and in the
// grid itself as from a header field.
TEST_F(DayInTheShopTest, TheVoucherKeysActWhileACellOrItsListIsOpen)
{
    masters();
    QStringList titles;
    // Yes to each window's quit question, and to making the sale whose line is begun a purchase.
    MessageScript answers({0, 0, 0});
    {
        const ModalDriver::Step voucher = [&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F5);
            titles << w->windowTitle();
            for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
            TypeAtFocus(QStringLiteral("Mum"));
            PressAtFocus(Qt::Key_F7);
            titles << w->windowTitle();
            pressEscTwice(w);
            if (w->isVisible())
                pressEscTwice(w);
        };
        ModalDriver driver({voucher});
        toScreen(1);
        key(1, Qt::Key_V);
    }
    {
        const ModalDriver::Step invoice = [&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            PressAtFocus(Qt::Key_F8);
            titles << w->windowTitle();
            Retype(w->Text(col::Header::Date), QStringLiteral("12/04/2026"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(col::Header::SaleType), QStringLiteral("VAT/Exempt"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(col::Header::Party), QStringLiteral("Mumbai Mills"));
            PressAtFocus(Qt::Key_Return);
            VSFlexGrid& g = w->ItemGrid();
            for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &g);
            TypeAtFocus(QStringLiteral("Sh"));
            PressAtFocus(Qt::Key_F9);
            titles << w->windowTitle();
            pressEscTwice(w);
            if (w->isVisible())
                pressEscTwice(w);
        };
        ModalDriver driver({invoice});
        toScreen(1);
        key(1, Qt::Key_T);
    }
    EXPECT_EQ(titles, QStringList({"Payment Voucher - Add", "Journal Voucher - Add", "Sales - Add", "Purchase - Add"}));
    EXPECT_EQ(shown(answers), QStringList({"Do You Want Quit Now ???", "Change This Voucher To\r\nPurchase ???",
                                           "Do You Want Quit Now ???"}));
}

// A name refused as taken at the field's Enter stays selected: the next keys type a new name
// instead of adding to the refused one.
TEST_F(DayInTheShopTest, ANameRefusedAsTakenIsSelectedForTheNextKeys)
{
    masters();
    QString name = "never typed";
    // The refusal; the window then closes with nothing to ask.
    MessageScript answers({0});
    {
        const ModalDriver::Step master = [&](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Account Master - Add");
            SmartTextBox* field = ::field(w, "txtSmartText_0");
            Type(field, QStringLiteral("Delhi Traders"));
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("Agra"));
            name = field->text();
            pressEscTwice(w);
            if (w->isVisible())
                pressEscTwice(w);
        };
        ModalDriver driver({master});
        toScreen(1);
        key(1, Qt::Key_A);
        key(2, Qt::Key_L);
        key(5, Qt::Key_C);
    }
    EXPECT_EQ(name, "Agra");
    EXPECT_EQ(shown(answers), QStringList({"Master Name Already Exists"}));
}

TEST_F(DayInTheShopTest, APaymentPrintsAsItIsSaved)
{
    masters();
    const int column = clsConfigPrintControl::AfterSaveColumn(19);
    ASSERT_GT(column, 0);
    ASSERT_EQ(db().execute(QStringLiteral("UPDATE PrintConfig SET S%1 = 'P' WHERE MasterCode = ? AND MasterType = 0")
                               .arg(column),
                           {int(clsConfigPrintControl::PrintingControlCode)}),
              1);
    StandInPrinter printer;
    voucher(Qt::Key_F5, "20/04/2026", "Mumbai Mills", "9000", "State Bank", "", {0, 0});
    StandInPrinter::WaitForJobs();
    QFile file(programFile(QStringLiteral("Vch.tmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString printed = clsPrintFile::Decode(file.readAll());
    EXPECT_TRUE(printed.contains(QStringLiteral("Mumbai Mills"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("State Bank"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("9,000.00"))) << printed.toStdString();
    EXPECT_TRUE(clsPrintFile::Decode(printer.Printed()).contains(QStringLiteral("Mumbai Mills")));
}

namespace {

// The dealer who also makes goods, with excise on:
// 10-04-2026 he buys 50 Than of Shirt at 2,200.00 from Mumbai Mills (1,10,000.00) with VAT Tax
//            12.5 % (13,750.00), MODVAT "Yes" into RG 23A-II: BED 12 % of 1,10,000.00 =
//            13,200.00 and AED 2 % of it = 264.00. RG 23A-II holds 13,200.00 and 264.00.
// 12-04-2026 he sells 10 Than of Shirt at 5,000.00 to Mumbai Mills (50,000.00) with VAT Tax
//            12.5 % (6,250.00): duty BED 12 % = 6,000.00, AED 2 % of it = 120.00, in the
//            excise duty register.
// 12-04-2026 adjusting 13,200.01 of BED is more than RG 23A-II holds and is refused; the sale's
//            6,000.00 and 120.00 adjusted leave RG 23A-II at 7,200.00 and 144.00 and the excise
//            duty register at 0.00 and 0.00.
constexpr const char* kRefusal =
    "The balance of RG 23A - II (BED) on 12-04-2026 is 13200.00: an adjustment of 13200.01 would leave it at -0.01.";

TEST_F(DayInTheShopTest, ExciseInvoicesReachTheirRegistersAndAnAdjustmentBeyondABalanceIsRefused)
{
    company->ConfigGenral()->setEnableExcise(true);
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    masters();
    QString proposedBed = "unset", proposedAed = "unset", register_ = "unset";
    const ModalDriver::Step modvat = [&](QWidget* window) {
        auto* d = qobject_cast<frmTransModvat*>(window);
        ASSERT_NE(d, nullptr) << window->objectName().toStdString();
        // Nothing proposed from the VAT sundry: no item or company keeps an excise rate.
        proposedBed = d->txtSmartText(frmTransModvat::BEDAmount)->text();
        proposedAed = d->txtSmartText(frmTransModvat::AEDAmount)->text();
        register_ = d->AdjustInRegister();
        TypeAtFocus(QStringLiteral("y"));
        Retype(d->txtSmartText(frmTransModvat::BEDAmount), QStringLiteral("13200"));
        PressAtFocus(Qt::Key_Return);
        Retype(d->txtSmartText(frmTransModvat::AEDAmount), QStringLiteral("264"));
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_F12);
    };
    EXPECT_EQ(invoice(Qt::Key_F9, "10/04/2026", "Mumbai Mills", false, {{"Shirt", "50", "2200", ""}},
                      {{"VAT Tax", col::Sundry::Percent, "12.5", "13750.00"}}, "VAT/12.5%", &modvat),
              "1,23,750.00");
    EXPECT_EQ(proposedBed, "0.00");
    EXPECT_EQ(proposedAed, "0.00");
    EXPECT_EQ(register_, "RG 23A-II Register");

    QStringList saleProposal;
    const ModalDriver::Step exise = [&](QWidget* window) {
        auto* d = qobject_cast<frmTransExise*>(window);
        ASSERT_NE(d, nullptr) << window->objectName().toStdString();
        // The value is the items' total; rates and duty are not the VAT sundry's 12.5 % and
        // 6,250.00.
        saleProposal << modEntryFunction::TextBox_Get(*d->txtSmartText(frmTransExise::Value)).toString();
        for (int field : {frmTransExise::BEDRate, frmTransExise::BEDAmount, frmTransExise::AEDRate,
                          frmTransExise::AEDAmount})
            saleProposal << d->txtSmartText(field)->text();
        const std::pair<int, const char*> typed[] = {{frmTransExise::BEDRate, "12"},
                                                     {frmTransExise::BEDAmount, "6000"},
                                                     {frmTransExise::AEDRate, "2"},
                                                     {frmTransExise::AEDAmount, "120"}};
        for (const auto& [field, text] : typed) {
            Retype(d->txtSmartText(field), QString::fromLatin1(text));
            PressAtFocus(Qt::Key_Return);
        }
        PressAtFocus(Qt::Key_F12);
    };
    EXPECT_EQ(invoice(Qt::Key_F8, "12/04/2026", "Mumbai Mills", false, {{"Shirt", "10", "5000", ""}},
                      {{"VAT Tax", col::Sundry::Percent, "12.5", "6250.00"}}, "VAT/12.5%", &exise),
              "56,250.00");
    EXPECT_EQ(saleProposal, (QStringList{"50000", "0.00", "0.00", "0.00", "0.00"}));

    // Display > Excise Reports, a register (its item) as the report options give it.
    const auto registerRows = [&](int item) {
        QStringList shown;
        displayMenu<frmDisplayExiseReports>("mnuDisplayExiseSub", item, "", [&](frmDisplayExiseReports& w) {
            shown = rows(*w.Grid(), {0, 1, 3, 4, 5, 6, 7, 8});
            shown.removeAll(QStringLiteral("|||||||"));
            shown.removeFirst();
        });
        return shown;
    };
    const QString purchaseRow = "10-04-2026|PURCHASE BILL||13200.00|13200.00||264.00|264.00";
    EXPECT_EQ(registerRows(4), QStringList{purchaseRow});
    EXPECT_EQ(registerRows(6), QStringList{"12-04-2026|SALES INVOICE||6000.00|6000.00||120.00|120.00"});

    // Display > Excise Reports > Excise Adjustment, by keys: the date, the balance available,
    // RG 23A-II's BED and AED typed in their cells, F12.
    const auto adjust = [&](const char* bed, const char* aed, std::vector<int> replies) {
        MessageScript answers(std::move(replies));
        QString available, shownAed;
        bool stayed = false;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmTransAdjustExise*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                using A = frmTransAdjustExise;
                Retype(window->txtSmartText(0), QStringLiteral("12/04/2026"));
                PressAtFocus(Qt::Key_Return);
                VSFlexGrid& g = window->Grid();
                ASSERT_EQ(QApplication::focusWidget(), &g);
                available = g.TextMatrix(A::RG23ABED, A::Available);
                shownAed = g.TextMatrix(A::RG23AAED, A::Available);
                g.Select(A::RG23ABED, A::BEDAdjusted);
                TypeAtFocus(QString::fromLatin1(bed));
                PressAtFocus(Qt::Key_Return);
                g.Select(A::RG23AAED, A::AEDAdjusted);
                TypeAtFocus(QString::fromLatin1(aed));
                PressAtFocus(Qt::Key_Return);
                PressAtFocus(Qt::Key_F12);
                stayed = window->isVisible();
                if (stayed)
                    pressEscTwice(w);
            }});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuDisplayExiseSub"), 8);
        }
        EXPECT_EQ(available, "13200.00");
        EXPECT_EQ(shownAed, "264.00");
        return std::pair{shown(answers), stayed};
    };
    // Refused: said, the window left open with what was typed, nothing written.
    const auto refused = adjust("13200.01", "120", {0, 0});
    EXPECT_TRUE(refused.second);
    EXPECT_EQ(refused.first, (QStringList{kRefusal, "Do You Want Quit Now ???"}));
    EXPECT_EQ(registerRows(4), QStringList{purchaseRow});

    const auto saved = adjust("6000", "120", {});
    EXPECT_FALSE(saved.second);
    EXPECT_EQ(saved.first, QStringList{"Adjustment Successfully Saved"});
    EXPECT_EQ(registerRows(4), (QStringList{purchaseRow, "12-04-2026|BED Adjusted|6000.00||7200.00|||264.00",
                                            "12-04-2026|AED Adjusted|||7200.00|120.00||144.00"}));
    // The duty register: the sale's duty and the adjustments of the date, in whichever order the
    // date's rows come; at its end nothing is left to adjust.
    QStringList duty = registerRows(6);
    ASSERT_EQ(duty.size(), 3);
    const auto cellsOf = [](const QString& row) {
        QStringList c = row.split('|');
        return QStringList{c[0], c[1], c[2], c[3], c[5], c[6]};
    };
    QStringList movements;
    for (const QString& row : duty)
        movements << cellsOf(row).join('|');
    movements.sort();
    EXPECT_EQ(movements, (QStringList{"12-04-2026|AED Adjusted|||120.00|", "12-04-2026|BED Adjusted|6000.00|||",
                                      "12-04-2026|SALES INVOICE||6000.00||120.00"}));
    const QStringList last = duty.last().split('|');
    EXPECT_EQ(last[4], "0.00");
    EXPECT_EQ(last[7], "0.00");
}

} // namespace

namespace {

// ---- the dealer who makes goods, worked out by hand -------------------------------------------
//
// A second company of another kind: made by the company creation, its features switched on
// through the settings windows by keys: production, order processing and several material
// centres (Inventory Features), shades and sizes (the inventory labels), excise (General
// Features) and VAT (Sales Tax Features).
// Masters: Delhi Traders (Sundry Debtors), Mumbai Mills (Sundry Creditors); the units Kg and
// Ton, Ton converting to 1,000 Kg; Steel kept in Kg and Almirah in Pcs.; the centre Factory
// beside the company's own Main Godown; the shade Red and the size 40. The conversion, the centre,
// the shade and the size are added from the Masters menu once the features offer them.
//
// The day (2026), each voucher typed from the main window; the Almirahs are Red of size 40 (the
// shade and size typed on each line of theirs):
// 01-04 Opening Stock at Main Godown: Almirah 10 at 3,000.00 = 30,000.00.
// 01-04 Opening Stock at Factory: Steel 500 Kg at 55.00 = 27,500.00.
// 05-04 Purchase from Mumbai Mills at Factory (type VAT/12.5%): Steel 2 Ton at 58,000.00 =
//       1,16,000.00, kept as 2,000 Kg at 58.00; VAT Tax 12.5 % = 14,500.00; bill 1,30,500.00.
//       MODVAT "Yes" into RG 23A-II: BED 12 % = 13,920.00, AED 2 % of it = 278.40.
// 10-04 Production at Factory: made Almirah 5 at 6,000.00 = 30,000.00 from Steel 400 Kg at
//       55.00 = 22,000.00.
// 12-04 Stock Transfer from Factory to Main Godown: Almirah 3 at 6,000.00 = 18,000.00.
// 14-04 Sales Order of Delhi Traders at Main Godown: Almirah 8 at 9,000.00 = 72,000.00.
// 15-04 Sale to Delhi Traders from Main Godown against it (type VAT/12.5%): Almirah 6 at
//       9,000.00 = 54,000.00; VAT Tax 12.5 % = 6,750.00; bill 60,750.00. Duty BED 12 % =
//       6,480.00, AED 2 % of it = 129.60.
// 16-04 Carrier invoice to Delhi Traders: the Almirahs sent, 6 at 500.00 = 3,000.00 (it posts
//       nothing).
// 18-04 Form C number C-1 issued to Mumbai Mills.
// 20-04 Excise adjustment: the sale's 6,480.00 and 129.60 from RG 23A-II.
// The stock lines (voucher type|item|shade|size|quantity|price): the Almirahs all Red of size
// 40 (the production proposes the shade and size the Almirahs are kept in), the Steel of
// neither (the shade and the size "N/A").
const char* const kDealerStockLines[] = {"31|Almirah|Red|40|10|3000", "31|Steel|||500|55",      "2|Steel|||2000|58",
                                         "6|Almirah|Red|40|5|6000",   "6|Steel|||-400|55",       "5|Almirah|Red|40|3|6000",
                                         "5|Almirah|Red|40|-3|6000",  "9|Almirah|Red|40|-6|9000"};
// The trial balance (account|debit|credit): the sale and the purchase, their parties and the
// VAT Tax 14,500.00 - 6,750.00 = 7,750.00 Dr; the opening stock, the production, the transfer,
// the order, the carrier invoice, the form and the excise post nothing. Totals: debit
// 60,750.00 + 7,750.00 + 1,16,000.00 = 1,84,500.00; credit 1,30,500.00 + 54,000.00 = 1,84,500.00.
const char* const kDealerTrialBalance[] = {"Sundry Debtors|60,750.00|",     "Delhi Traders|60,750.00|",
                                           "Duties & Taxes|7,750.00|",      "VAT Tax|7,750.00|",
                                           "Sundry Creditors||1,30,500.00", "Mumbai Mills||1,30,500.00",
                                           "Purchase Account|1,16,000.00|", "Purchase|1,16,000.00|",
                                           "Sales Account||54,000.00",      "Sales||54,000.00"};
constexpr double kDealerTrialTotal = 184500;
// The final accounts, stock first in, first out. Opening stock: the two vouchers, 30,000.00 +
// 27,500.00 = 57,500.00. Almirah: 10 at 3,000 and 5 made at 6,000 in, 6 sold: 9 left, the 5
// made (30,000.00) and 4 of the opening (12,000.00) = 42,000.00; the transfer moves 3 between
// the centres and changes no cost. Steel: 500 at 55 and 2,000 at 58 in, 400 used: 100 at 55
// (5,500.00) and 2,000 at 58 (1,16,000.00) = 1,21,500.00. Closing stock 1,63,500.00. Gross
// profit: sales 54,000.00 + closing 1,63,500.00 - opening 57,500.00 - purchases 1,16,000.00 =
// 44,000.00, the net profit too.
const Figure kDealerProfitAndLoss[] = {{"Opening Stock", 0, "57,500.00"},    {"Closing Stock", 1, "1,63,500.00"},
                                       {"Purchase Account", 0, "1,16,000.00"}, {"Sales Account", 1, "54,000.00"},
                                       {"Gross Profit", 0, "44,000.00"},       {"Net Profit", 0, "44,000.00"}};
// The closing stock by name at 30-04-2026 (item|quantity|unit) and its total quantity: the
// company's Almirah 10 + 5 - 6 = 9 and Steel 500 + 2,000 - 400 = 2,100 Kg; Main Godown's
// Almirah 10 + 3 - 6 = 7; the Factory's Almirah 5 - 3 = 2 and its Steel 2,100 Kg.
struct StockStatus
{
    const char* centre;
    QStringList lines;
    const char* heading;
    double total;
};
const StockStatus kDealerStockStatus[] = {
    {"", {"Almirah|9.00|Pcs.", "Steel|2,100.00|Kg"}, "All Items", 2109},
    {"Main Godown", {"Almirah|7.00|Pcs."}, "All Items  Material Center : Main Godown", 7},
    {"Factory", {"Almirah|2.00|Pcs.", "Steel|2,100.00|Kg"}, "All Items  Material Center : Factory", 2102}};
// The closing stock by shade and size (item|shade|size/quantity|quantity): the Almirahs.
constexpr const char* kAlmirahShadeSize = "Almirah|Red|40/9|9.00";
// The Almirah's ledger at each centre, April (date|type|particulars|in|out|balance).
struct CentreLedger
{
    const char* centre;
    QStringList lines;
    const char* opening;
    const char* closing;
};
const CentreLedger kAlmirahLedgers[] = {
    {"Main Godown",
     {"12-04-2026|StTf|Factory|3.00||13.00", "15-04-2026|Sale|Delhi Traders||6.00|7.00"},
     "Opening Balance = 10.00",
     "Closing Balance  = 7.00"},
    {"Factory",
     {"10-04-2026|Prod|Factory|5.00||5.00", "12-04-2026|StTf|Main Godown||3.00|2.00"},
     "Opening Balance = 0.00",
     "Closing Balance  = 2.00"}};
// The inventory day book of 05-04-2026 (date|type|party|item|qty|unit|price|amount): the 2 Ton
// as 2,000 Kg at 58.00.
const char* const kTonPurchaseDayBook[] = {"05-04-2026|Purc|Mumbai Mills|Steel|2,000.00|Kg|58.00|1,16,000.00",
                                           "Grand Total||||2000.00|||1,16,000.00"};
// The production register of April (date|number|centre|item|qty|unit|price|amount): made 5,
// used -400; quantities 5 - 400 = -395, amounts 30,000.00 - 22,000.00 = 8,000.00.
const char* const kProductionRegister[] = {"10-04-2026|1|Factory|Almirah|5.00|Pcs.|6,000.00|30,000.00",
                                           "|||Steel|-400.00|Kg|55.00|-22,000.00",
                                           "Grand Total||||-395.00|||8,000.00"};
// Delhi Traders' order status (item|unit|ordered|supplied|balance|per cent supplied): 8
// ordered, 6 sold, 2 to supply, 6 / 8 = 75 %.
const char* const kOrderStatus[] = {"Almirah|Pcs.|8.00|6.00|2.00|75.00", "Grand Total||8.00|6.00|2.00|75.00"};
// RG 23A-II (date|document|BED debit|credit|balance|AED debit|credit|balance): the purchase's
// 13,920.00 and 278.40 less the adjustment, 7,440.00 and 148.80 left. The duty register: the
// sale's 6,480.00 and 129.60, nothing left once adjusted.
const char* const kRg23a[] = {"05-04-2026|PURCHASE BILL||13920.00|13920.00||278.40|278.40",
                              "20-04-2026|BED Adjusted|6480.00||7440.00|||278.40",
                              "20-04-2026|AED Adjusted|||7440.00|129.60||148.80"};
const char* const kDutyRegister[] = {"15-04-2026|SALES INVOICE||6480.00|6480.00||129.60|129.60",
                                     "20-04-2026|BED Adjusted|6480.00||0.00|||129.60",
                                     "20-04-2026|AED Adjusted|||0.00|129.60||0.00"};
// Form VAT-10 of the first quarter (line|amount): the sale's 54,000.00 turned over, its output
// tax 12.5 % = 6,750.00; the purchase's input tax 12.5 % of 1,16,000.00 = 14,500.00 (the form
// shows the input tax unformatted); net payable 6,750.00 - 14,500.00 = -7,750.00.
const char* const kVat10[] = {"4.1 | Gross Turnover[Including Turnover of Purchase liable to tax u/s 4(2)]|54,000.00",
                              "5.3 | 54,000.00 12.5%|6,750.00",
                              "5.6 | TOTAL 54,000.00|6,750.00",
                              "8.3 | 1,16,000.00 12.5%|14,500.00",
                              "8.6 | TOTAL 1,16,000.00|14,500.00",
                              "12.1 | Total TAX PAYABLE [(5.6) +(6.6)+(7.5)]|6,750.00",
                              "12.2 | Total Input Tax (11.5)|14500",
                              "12.3 | Net Tax Payable [(12.1) - (12.2)]|-7,750.00"};
// The voucher statistics (kind|count).
const char* const kVoucherStatistics[] = {"Sales Order|1",    "Sales|1",      "Purchase|1",      "Stock Transfer|1",
                                          "Opening Stock|2",  "Production|1", "Carrier|1",       "Forms Issued|1",
                                          "Forms Received|0", "Payment|0",    "Purchase Order|0"};

class DealerDayInTheShopTest : public DayInTheShopTest
{
protected:
    // Administration > Configuration > the item: each field's text replaced by the keys
    // given, F12 on the last.
    void configure(int item, std::initializer_list<std::pair<int, const char*>> fields, const char* notice)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmRecordWindow*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                SmartTextBox* last = nullptr;
                for (const auto& [index, keys] : fields) {
                    last = window->Text(index);
                    ASSERT_NE(last, nullptr) << index;
                    Retype(last, QString::fromLatin1(keys));
                }
                QTest::keyClick(last, Qt::Key_F12);
            }});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuAdminConf"), item);
        }
        EXPECT_EQ(shown(answers), QStringList{notice}) << item;
    }
    void features()
    {
        configure(10, {{5, "y"}, {6, "y"}, {19, "y"}}, "Configuration Successfully Changed");
        configure(35, {{12, "y"}, {13, "y"}}, "Label Setup Successfully Changed");
        configure(1, {{7, "y"}}, "Configuration Successfully Changed");
        configure(20, {{3, "y"}}, "Configuration Successfully Changed");
    }
    void dealerMasters()
    {
        account("Delhi Traders", "Sundry Debtors", "", false, 1);
        account("Mumbai Mills", "Sundry Creditors", "", false, 1);
        unit("Kg");
        unit("Ton");
        item("Steel", "Kg", "", "");
        item("Almirah", "Pcs.", "", "");
    }
    // Masters > the kind's submenu > Add, from the menu bar as offered once the features are on:
    // `fill` types the fields by keys, F12 saves, Esc twice closes the window.
    QStringList menuMaster(const char* submenu, const char* title, const std::function<void()>& fill)
    {
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* w) {
                EXPECT_EQ(w->windowTitle(), QString::fromLatin1(title));
                fill();
                PressAtFocus(Qt::Key_F12);
                pressEscTwice(w);
            }});
            toScreen(1);
            QAction* add = main->MenuItem(QString::fromLatin1(submenu), 1);
            EXPECT_TRUE(add && add->isVisible() && add->isEnabled()) << submenu;
            if (add)
                add->trigger();
        }
        return shown(answers);
    }
    // Typed into the field that has the focus, then Enter.
    static void enter(const char* keys)
    {
        TypeAtFocus(QString::fromLatin1(keys));
        PressAtFocus(Qt::Key_Return);
    }
    // The conversion Ton -> Kg, the second centre Factory (in Main Godown's group), the shade
    // Red and the size 40, each from its own master window.
    void featureMasters()
    {
        const QString centreGroup =
            db().scalar("SELECT g.Name FROM Master c JOIN Master g ON g.Code = c.ParentGrp "
                        "WHERE c.MasterType = 11 ORDER BY c.Code")
                .toString();
        EXPECT_EQ(menuMaster("mnuAdminMasterUnitConv", "Unit Conversion - Add",
                             [] {
                                 enter("Ton");
                                 enter("Kg");
                                 TypeAtFocus(QStringLiteral("1000"));
                             }),
                  QStringList({"Unit Conversion Successfully Created"}));
        EXPECT_EQ(menuMaster("mnuAdminMasterMatriealCenter", "Material Center Master - Add",
                             [&] {
                                 enter("Factory");
                                 enter("");
                                 enter("");
                                 Retype(qobject_cast<SmartTextBox*>(QApplication::focusWidget()), centreGroup);
                             }),
                  QStringList({"Master Successfully Created"}));
        EXPECT_EQ(menuMaster("mnuAdminShade", "Shade Master - Add", [] { TypeAtFocus(QStringLiteral("Red")); }),
                  QStringList({"Master Successfully Created"}));
        EXPECT_EQ(menuMaster("mnuAdminSizes", "Size Master - Add", [] { TypeAtFocus(QStringLiteral("40")); }),
                  QStringList({"Master Successfully Created"}));
        const qint32 conversion = db().scalar("SELECT Code FROM Master WHERE MasterType = 16").toInt();
        EXPECT_EQ(db().scalar("SELECT CM1 FROM Master WHERE Code = ?", {conversion}).toInt(), codeOf(8, "Ton"));
        EXPECT_EQ(db().scalar("SELECT CM2 FROM Master WHERE Code = ?", {conversion}).toInt(), codeOf(8, "Kg"));
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {conversion}).toDouble(), 1000);
        EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {codeOf(11, "Factory")}),
                  db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 11 ORDER BY Code"));
        EXPECT_NE(codeOf(52, "Red"), 0);
        EXPECT_EQ(db().scalar("SELECT CM1 FROM Master WHERE Code = ?", {codeOf(51, "40")}).toInt(), 40);
    }

    // An inventory voucher by keys in the window the menu item opens (its submenu, Add): the
    // date, the header's fields (index and keys) in turn, then the lines, each cell given by its
    // column and keys; a unit is chosen from the unit's list. F12, and `after` answers the
    // windows the save opens. The bill total as the window showed it.
    using Cells = std::vector<std::pair<int, const char*>>;
    QString stockVoucher(const char* submenu, const char* date, const Cells& header, const std::vector<Cells>& lines,
                         std::vector<ModalDriver::Step> after = {}, std::vector<int> replies = {0, 1},
                         const std::vector<SundryLine>& sundries = {})
    {
        QString total;
        MessageScript answers(std::move(replies));
        {
            std::vector<ModalDriver::Step> steps{[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr) << window->objectName().toStdString();
                Retype(w->Text(col::Header::Date), QString::fromLatin1(date));
                PressAtFocus(Qt::Key_Return);
                for (const auto& [index, keys] : header) {
                    Retype(w->Combo(index), QString::fromLatin1(keys));
                    PressAtFocus(Qt::Key_Return);
                }
                VSFlexGrid& g = w->ItemGrid();
                for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), &g);
                int row = 1;
                for (const Cells& line : lines) {
                    ASSERT_EQ(g.Row(), row);
                    for (const auto& [column, keys] : line) {
                        SCOPED_TRACE(keys);
                        if (column == I::ItemName) {
                            TypeAtFocus(QString::fromLatin1(keys));
                            PressAtFocus(Qt::Key_Return);
                            continue;
                        }
                        if (column == I::Unit) {
                            // The unit is left behind by Enter: from the quantity the arrows
                            // lead to it.
                            for (int i = 0; i < 30 && g.Row() == row && g.Col() < I::Qty; ++i)
                                PressAtFocus(Qt::Key_Return);
                            for (int i = 0; i < 8 && g.Col() != I::Unit; ++i)
                                PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
                            ASSERT_EQ(g.Col(), I::Unit);
                            PressAtFocus(Qt::Key_Space);
                            PressAtFocus(Qt::Key_Backspace);
                            PressAtFocus(Qt::Key_Backspace);
                            PressAtFocus(Qt::Key_Backspace);
                            TypeAtFocus(QString::fromLatin1(keys));
                            PressAtFocus(Qt::Key_Return);
                            continue;
                        }
                        for (int i = 0; i < 30 && g.Row() == row && g.Col() != column; ++i)
                            PressAtFocus(g.Col() > column ? Qt::Key_Left : Qt::Key_Return);
                        ASSERT_EQ(g.Col(), column) << g.Row();
                        TypeAtFocus(QString::fromLatin1(keys));
                        PressAtFocus(Qt::Key_Return);
                    }
                    for (int i = 0; i < 30 && g.Row() == row; ++i)
                        PressAtFocus(Qt::Key_Return);
                    ++row;
                }
                if (!sundries.empty()) {
                    typeSundries(*w, row, sundries);
                    if (HasFatalFailure())
                        return;
                }
                total = w->Label(col::Label::BillTotal)->text();
                PressAtFocus(Qt::Key_F12);
            }};
            steps.insert(steps.end(), after.begin(), after.end());
            ModalDriver driver(steps);
            const auto closer =
                closeOnceSaved<frmTransInvAdd>(answers, QStringLiteral("Invoice Successfully Saved"));
            toScreen(1);
            main->MenuItem(QString::fromLatin1(submenu), 1)->trigger();
        }
        EXPECT_TRUE(shown(answers).contains("Invoice Successfully Saved")) << shown(answers).join('|').toStdString();
        return total;
    }

    // The day of the table, every step by keys from the main window.
    void day()
    {
        dealerMasters();
        features();
        featureMasters();
        EXPECT_EQ(stockVoucher("mnuTransOpStock", "01/04/2026", {{col::Header::Party, "Main Godown"}},
                               {{{I::ItemName, "Almirah"}, {I::Size, "40"}, {I::Shade, "Red"}, {I::Qty, "10"}, {I::Price, "3000"}}}, {}, {0}),
                  "30,000.00");
        EXPECT_EQ(stockVoucher("mnuTransOpStock", "01/04/2026", {{col::Header::Party, "Factory"}},
                               {{{I::ItemName, "Steel"}, {I::Qty, "500"}, {I::Price, "55"}}}, {}, {0}),
                  "27,500.00");
        const ModalDriver::Step modvat = [](QWidget* window) {
            auto* d = qobject_cast<frmTransModvat*>(window);
            ASSERT_NE(d, nullptr) << window->objectName().toStdString();
            TypeAtFocus(QStringLiteral("y"));
            Retype(d->txtSmartText(frmTransModvat::BEDAmount), QStringLiteral("13920"));
            PressAtFocus(Qt::Key_Return);
            Retype(d->txtSmartText(frmTransModvat::AEDAmount), QStringLiteral("278.40"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        };
        // The line's unit changed to Ton before its quantity and price.
        EXPECT_EQ(stockVoucher("mnuTransPurch", "05/04/2026",
                               {{col::Header::SaleType, "VAT/12.5%"}, {col::Header::Party, "Mumbai Mills"},
                                {col::Header::MatCentre, "Factory"}},
                               {{{I::ItemName, "Steel"}, {I::Unit, "Ton"}, {I::Qty, "2"}, {I::Price, "58000"}}},
                               {modvat}, {0}, {{"VAT Tax", col::Sundry::Percent, "12.5", "14500.00"}}),
                  "1,30,500.00");
        EXPECT_EQ(production("10/04/2026", "Factory", {"Almirah", "5", "6000"}, {"Steel", "400", "55"}),
                  (std::pair<QString, QString>{"30,000.00", "22,000.00"}));
        // A transfer's party field is the centre the goods go to, its centre field the one they
        // leave.
        EXPECT_EQ(stockVoucher("mnuTransStkTransfer", "12/04/2026",
                               {{col::Header::Party, "Main Godown"}, {col::Header::MatCentre, "Factory"}},
                               {{{I::ItemName, "Almirah"}, {I::Size, "40"}, {I::Shade, "Red"}, {I::Qty, "3"}, {I::Price, "6000"}}}, {}, {0}),
                  "18,000.00");
        EXPECT_EQ(stockVoucher("mnuTransSalesOrder", "14/04/2026",
                               {{col::Header::SaleType, "VAT/Exempt"}, {col::Header::Party, "Delhi Traders"},
                                {col::Header::MatCentre, "Main Godown"}},
                               {{{I::ItemName, "Almirah"}, {I::Size, "40"}, {I::Shade, "Red"}, {I::Qty, "8"}, {I::Price, "9000"}}}, {}, {0}),
                  "72,000.00");
        const ModalDriver::Step exise = [](QWidget* window) {
            auto* d = qobject_cast<frmTransExise*>(window);
            ASSERT_NE(d, nullptr) << window->objectName().toStdString();
            const std::pair<int, const char*> typed[] = {{frmTransExise::BEDRate, "12"},
                                                         {frmTransExise::BEDAmount, "6480"},
                                                         {frmTransExise::AEDRate, "2"},
                                                         {frmTransExise::AEDAmount, "129.60"}};
            for (const auto& [field, text] : typed) {
                Retype(d->txtSmartText(field), QString::fromLatin1(text));
                PressAtFocus(Qt::Key_Return);
            }
            PressAtFocus(Qt::Key_F12);
        };
        EXPECT_EQ(stockVoucher("mnuTransSales", "15/04/2026",
                               {{col::Header::SaleType, "VAT/12.5%"}, {col::Header::Party, "Delhi Traders"},
                                {col::Header::MatCentre, "Main Godown"}},
                               {{{I::ItemName, "Almirah"}, {I::Size, "40"}, {I::Shade, "Red"}, {I::Qty, "6"}, {I::Price, "9000"}}}, {exise}, {0, 1},
                               {{"VAT Tax", col::Sundry::Percent, "12.5", "6750.00"}}),
                  "60,750.00");
        carrier();
        formIssued();
        EXPECT_EQ(adjustExcise("20/04/2026", "6480", "129.60"), (QStringList{"13920.00", "278.40"}));
    }

    // A report of the Display menu (its submenu and item): `options` types the report options
    // (nothing when empty), `within` answers the windows they open, F12; `read` sees the
    // report's window.
    template <typename Window>
    void fromMenu(const char* submenu, int item, const ModalDriver::Step& options,
                  const std::function<void(Window&)>& read, const std::vector<ModalDriver::Step>& within = {})
    {
        MessageScript answers;
        {
            const ModalDriver::Step report = [&](QWidget* w) {
                auto* window = qobject_cast<Window*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                read(*window);
                w->close();
            };
            const ModalDriver::Step typed = [&](QWidget* w) {
                options(w);
                pressKey(w, Qt::Key_F12);
                pressEscTwice(w);
            };
            std::vector<ModalDriver::Step> steps;
            if (options) {
                steps.push_back(typed);
                steps.insert(steps.end(), within.begin(), within.end());
            }
            steps.push_back(report);
            ModalDriver driver(steps);
            toScreen(1);
            main->MenuClick(QString::fromLatin1(submenu), item);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    // Report options: the pick fields (index and the row shown) chosen and the period typed.
    static ModalDriver::Step period(const char* from, const char* to, std::vector<std::pair<int, const char*>> picks = {})
    {
        return [=](QWidget* w) {
            for (const auto& [index, text] : picks)
                chooseIn(w, index, QString::fromLatin1(text));
            type(w, "txtSmartText_0", QString::fromLatin1(from));
            if (*to)
                type(w, "txtSmartText_1", QString::fromLatin1(to));
        };
    }
    // Transactions > Carrier > Add by keys: 16-04-2026 to Delhi Traders, the Almirahs sent,
    // their mark the size 40 and their packing the shade Red, 6 at 500.00 = 3,000.00.
    void carrier()
    {
        MessageScript answers({0});
        QString bill;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmTransCarrier*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                Retype(window->Text(col::Header::Date), QStringLiteral("16/04/2026"));
                PressAtFocus(Qt::Key_Return);
                chooseIn(w, col::Header::Party, QStringLiteral("Delhi Traders"));
                chooseIn(w, col::Header::MatCentre, QStringLiteral("Main Godown"));
                type(w, "txtSmartText_6", QStringLiteral("Almirahs sent"));
                type(w, "txtSmartText_0", QStringLiteral("At owner's risk"));
                PressAtFocus(Qt::Key_Tab);
                for (const char* keys : {"Almirah", "40", "Red", "6", "500", ""}) {
                    TypeAtFocus(QString::fromLatin1(keys));
                    PressAtFocus(Qt::Key_Return);
                }
                bill = window->Label(col::Label::BillTotal)->text();
                pressKey(w, Qt::Key_F12);
                pressEscTwice(w);
            }});
            toScreen(1);
            main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        }
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
        EXPECT_EQ(bill, "3,000.00");
    }
    // Display > Excise Reports > Excise Adjustment by keys: the date, the BED and AED of
    // RG 23A-II adjusted typed in their cells, F12. The balances the window showed available.
    QStringList adjustExcise(const char* date, const char* bed, const char* aed)
    {
        using A = frmTransAdjustExise;
        QStringList available;
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<A*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                Retype(window->txtSmartText(0), QString::fromLatin1(date));
                PressAtFocus(Qt::Key_Return);
                VSFlexGrid& g = window->Grid();
                ASSERT_EQ(QApplication::focusWidget(), &g);
                available << g.TextMatrix(A::RG23ABED, A::Available) << g.TextMatrix(A::RG23AAED, A::Available);
                g.Select(A::RG23ABED, A::BEDAdjusted);
                TypeAtFocus(QString::fromLatin1(bed));
                PressAtFocus(Qt::Key_Return);
                g.Select(A::RG23AAED, A::AEDAdjusted);
                TypeAtFocus(QString::fromLatin1(aed));
                PressAtFocus(Qt::Key_Return);
                PressAtFocus(Qt::Key_F12);
                if (window->isVisible())
                    pressEscTwice(w);
            }});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuDisplayExiseSub"), 8);
        }
        EXPECT_EQ(shown(answers), QStringList{"Adjustment Successfully Saved"});
        return available;
    }
    // Transactions > Forms Issued > Add by keys: 18-04-2026 form C number C-1 to Mumbai Mills.
    void formIssued()
    {
        MessageScript answers({0, 0});
        {
            ModalDriver driver({[&](QWidget* w) {
                ASSERT_NE(qobject_cast<frmTransFormsAdd*>(w), nullptr) << w->objectName().toStdString();
                type(w, "txtSmartText_0", QStringLiteral("18-04-2026"));
                QTest::keyClick(field(w, "txtSmartText_0"), Qt::Key_Return);
                chooseIn(w, 4, QStringLiteral("C"));
                type(w, "txtSmartText_1", QStringLiteral("C-1"));
                QTest::keyClick(field(w, "txtSmartText_1"), Qt::Key_Return);
                chooseIn(w, 2, QStringLiteral("Mumbai Mills"));
                QApplication::processEvents();
                pressKey(w, Qt::Key_F12);
                w->close();
            }});
            toScreen(1);
            main->MenuItem(QStringLiteral("mnuTransFormsIssued"), 1)->trigger();
        }
        EXPECT_EQ(shown(answers).value(0), "Form Transaction Successfully Saved") << shown(answers).join('|').toStdString();
    }

    // Transactions > Production > Add by keys: the date, both centres, then the goods made
    // and the raw material used (item, quantity, price) each in its grid, F12. The window's
    // total of the goods made and its bill (the material used).
    struct MadeLine
    {
        const char* item;
        const char* quantity;
        const char* price;
    };
    std::pair<QString, QString> production(const char* date, const char* centre, MadeLine made, MadeLine used)
    {
        namespace P = modProductionColumns::Item;
        std::pair<QString, QString> totals;
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransProduction*>(window);
                ASSERT_NE(w, nullptr) << window->objectName().toStdString();
                Retype(w->Text(col::Header::Date), QString::fromLatin1(date));
                PressAtFocus(Qt::Key_Return);
                chooseIn(w, frmTransProduction::FirstCentreField, QString::fromLatin1(centre));
                chooseIn(w, col::Header::MatCentre, QString::fromLatin1(centre));
                w->Text(col::Header::Narration)->setFocus(Qt::TabFocusReason);
                PressAtFocus(Qt::Key_Tab);
                const auto line = [&](VSFlexGrid& g, const MadeLine& l) {
                    ASSERT_EQ(g.Row(), 1);
                    TypeAtFocus(QString::fromLatin1(l.item));
                    PressAtFocus(Qt::Key_Return);
                    for (const auto& [column, keys] : {std::pair{P::Qty, l.quantity}, std::pair{P::Price, l.price}}) {
                        for (int i = 0; i < 30 && g.Row() == 1 && g.Col() != column; ++i)
                            PressAtFocus(Qt::Key_Return);
                        ASSERT_EQ(g.Col(), column);
                        TypeAtFocus(QString::fromLatin1(keys));
                        PressAtFocus(Qt::Key_Return);
                    }
                    for (int i = 0; i < 30 && g.Row() == 1; ++i)
                        PressAtFocus(Qt::Key_Return);
                };
                line(*w->ItemGridOf(0), made);
                // No item on the next line ends the goods made; the raw material follows.
                PressAtFocus(Qt::Key_Return);
                PressAtFocus(Qt::Key_Home);
                PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), &w->RawGrid());
                line(w->RawGrid(), used);
                totals = {w->ProducedTotal(modProductionColumns::Label::ProducedAmount)->text(),
                          w->BillAmountLabel()->text()};
                pressKey(w, Qt::Key_F12);
                pressEscTwice(w);
            }});
            toScreen(1);
            main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
        }
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
        return totals;
    }
};

// The whole day by keys from the main window: every voucher saved, its stock lines as the
// table has them (the Ton bought stored as 2,000 Kg at 58.00; a line without shade or size
// carries the company's own N/A).
TEST_F(DealerDayInTheShopTest, TheDealersDayIsKeptByKeysFromTheMainWindow)
{
    day();
    const auto config = company->ConfigInventory();
    EXPECT_TRUE(config->EnableProduction());
    EXPECT_TRUE(config->OrderProcessing());
    EXPECT_TRUE(config->MaintainMultiGodown());
    EXPECT_TRUE(company->ConfigInvLabel()->Apply6());
    EXPECT_TRUE(company->ConfigInvLabel()->Apply7());
    EXPECT_TRUE(company->ConfigGenral()->EnableExcise());
    QStringList lines;
    auto rs = db().query("SELECT Trans2.VchType, Item.Name, Shade.Name, Size.Name, Trans2.Value1, Trans2.D2 FROM Trans2 "
                         "INNER JOIN Master AS Item ON Item.Code = Trans2.MasterCode1 LEFT JOIN Master AS Shade "
                         "ON Shade.Code = Trans2.CM6 AND Shade.MasterType = 52 AND Shade.Name NOT LIKE '%N/A' LEFT JOIN Master AS Size "
                         "ON Size.Code = Trans2.CM7 AND Size.MasterType = 51 AND Size.Name NOT LIKE '%N/A' "
                         "WHERE Trans2.RecType = 2 ORDER BY Trans2.VchDate, Trans2.VchCode, Trans2.SrNumber");
    for (; !rs->isEOF(); rs->MoveNext())
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(rs->Value(0).toInt())
                     .arg(rs->Value(1).toString(), rs->Value(2).toString(), rs->Value(3).toString())
                     .arg(rs->Value(4).toDouble())
                     .arg(rs->Value(5).toDouble());
    EXPECT_EQ(lines, QStringList(std::begin(kDealerStockLines), std::end(kDealerStockLines)));
}

TEST_F(DealerDayInTheShopTest, TheDealersAccountsAndStockComeOutRight)
{
    day();
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2});
        EXPECT_EQ(shown.mid(1), QStringList(std::begin(kDealerTrialBalance), std::end(kDealerTrialBalance)));
        EXPECT_DOUBLE_EQ(w.DebitTotal(), kDealerTrialTotal);
        EXPECT_DOUBLE_EQ(w.CreditTotal(), kDealerTrialTotal);
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kDealerProfitAndLoss)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount)) << f.line << " in " << cells(*w.Grid()).toStdString();
        EXPECT_EQ(w.Label(4)->text(), kStockSource);
    });
    // Display > Stock Status > Closing Stock - Alphabetical: the company, then each centre
    // chosen with F4 on the options screen.
    const auto status = [&](const char* centre) {
        QStringList shown;
        QString heading;
        double total = 0;
        fromMenu<frmDisplayStockStatus>(
            "mnuDisplayStkStatus", 2,
            [centre](QWidget* w) {
                period("30/04/2026", "", {{3, "\x14 ALL"}})(w);
                if (*centre) {
                    QTest::keyClick(field(w, "txtSmartCombo_3"), Qt::Key_F4);
                    QApplication::processEvents();
                }
            },
            [&](frmDisplayStockStatus& w) {
                shown = rows(*w.Grid(), {0, 2, 3}).mid(1);
                heading = w.Label(1)->text();
                total = w.TotalIn();
            },
            // F4's centre picker: the centre typed, Enter.
            *centre ? std::vector<ModalDriver::Step>{[centre](QWidget* p) {
                auto* chooser = qobject_cast<frmUtilVchType*>(p);
                ASSERT_NE(chooser, nullptr) << p->objectName().toStdString();
                chooser->txtSmartCombo()->clear();
                QTest::keyClicks(chooser->txtSmartCombo(), QString::fromLatin1(centre));
                QTest::keyClick(chooser->txtSmartCombo(), Qt::Key_Return);
                if (chooser->isVisible())
                    chooser->reject();
            }}
                    : std::vector<ModalDriver::Step>{});
        return std::tuple{shown, heading, total};
    };
    for (const StockStatus& c : kDealerStockStatus) {
        SCOPED_TRACE(c.centre);
        const auto [shown, heading, total] = status(c.centre);
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(heading, c.heading);
        EXPECT_DOUBLE_EQ(total, c.total);
    }
    // Display > Stock Status > Closing Stock - By Shade Size of the group Genral: the 9
    // Almirahs all Red of size 40.
    fromMenu<frmDisplayStockStatus>("mnuDisplayStkStatus", 11, period("30/04/2026", "", {{3, "Genral"}}),
                                    [](frmDisplayStockStatus& w) {
                                        const QStringList shown = rows(*w.Grid(), {0, 2, 3, 4});
                                        EXPECT_TRUE(shown.contains(kAlmirahShadeSize)) << shown.join(" / ").toStdString();
                                        EXPECT_DOUBLE_EQ(w.TotalOut(), 2109);
                                    });
    // Display > Inventory Books > Item MC Ledger: the Almirahs at each centre.
    for (const CentreLedger& c : kAlmirahLedgers) {
        SCOPED_TRACE(c.centre);
        fromMenu<frmDisplayInventoryBooks>("mnuDisplayInvBook", 3,
                                           period("01/04/2026", "30/04/2026", {{3, "Almirah"}, {4, c.centre}}),
                                           [&](frmDisplayInventoryBooks& w) {
                                               EXPECT_EQ(rows(*w.Grid(), {0, 1, 3, 6, 7, 8}).mid(1), c.lines);
                                               EXPECT_EQ(w.Label(2)->text(), c.opening);
                                               EXPECT_EQ(w.Label(3)->text(), c.closing);
                                           });
    }
}

TEST_F(DealerDayInTheShopTest, TheDealersRegistersComeOutRight)
{
    day();
    // Display > Inventory Books > Day Book of 05-04-2026: the Ton purchase in Kg at the Kg price.
    fromMenu<frmDisplayInventoryBooks>("mnuDisplayInvBook", 1, period("05/04/2026", "05/04/2026"),
                                       [](frmDisplayInventoryBooks& w) {
                                           EXPECT_EQ(rows(*w.Grid(), {0, 1, 3, 4, 5, 6, 7, 8}).mid(1),
                                                     QStringList(std::begin(kTonPurchaseDayBook), std::end(kTonPurchaseDayBook)));
                                       });
    fromMenu<frmDisplayInventoryBooks>("mnuDisplayInvBook", 15, period("01/04/2026", "30/04/2026", {{3, "-ALL-"}}),
                                       [](frmDisplayInventoryBooks& w) {
                                           EXPECT_EQ(w.windowTitle(), "Production Register");
                                           EXPECT_EQ(rows(*w.Grid(), {0, 1, 2, 3, 4, 5, 6, 7}).mid(1),
                                                     QStringList(std::begin(kProductionRegister), std::end(kProductionRegister)));
                                       });
    fromMenu<frmDisplayOrderReport>("mnuDisplayOrderReport", 1,
                                    period("01/04/2026", "30/04/2026", {{3, "Delhi Traders"}}),
                                    [](frmDisplayOrderReport& w) {
                                        EXPECT_EQ(w.windowTitle(), "Order Status");
                                        EXPECT_EQ(rows(*w.Grid(), {0, 1, 2, 3, 4, 5}).mid(1),
                                                  QStringList(std::begin(kOrderStatus), std::end(kOrderStatus)));
                                    });
    // Display > Excise Reports: RG 23A-II, then the excise duty register.
    for (const auto& [item, expected] : {std::pair{4, QStringList(std::begin(kRg23a), std::end(kRg23a))},
                                         std::pair{6, QStringList(std::begin(kDutyRegister), std::end(kDutyRegister))}}) {
        SCOPED_TRACE(item);
        fromMenu<frmDisplayExiseReports>("mnuDisplayExiseSub", item, period("01/04/2026", "30/04/2026"),
                                         [&](frmDisplayExiseReports& w) {
                                             QStringList shown = rows(*w.Grid(), {0, 1, 3, 4, 5, 6, 7, 8}).mid(1);
                                             shown.removeAll(QStringLiteral("|||||||"));
                                             EXPECT_EQ(shown, expected);
                                         });
    }
    // Display > Sales Tax Reports > VAT Forms Rajasthan > Form 10 of the first quarter.
    fromMenu<frmDisplayVATReport>("mnuDisplaySTRptRJVATForm", 40, period("01/04/2026", "30/06/2026"),
                                  [](frmDisplayVATReport& w) {
                                      const QStringList shown = rows(*w.Grid(), {0, 1});
                                      for (const char* line : kVat10)
                                          EXPECT_TRUE(shown.contains(line)) << line;
                                  });
    // Display > MIS Reports > Vouchers Statistics.
    fromMenu<frmDisplayMISReport>("mnuDisplayMIS", 7, {}, [](frmDisplayMISReport& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1});
        for (const char* line : kVoucherStatistics)
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
    });
}

} // namespace

namespace {

// ---- a wholesaler's year, by keys, and its year end --------------------------------------------
//
// A small wholesaler keeps a year from the main window by keys: a purchase, sales, goods issued
// on approval and billed later with Alt+A, goods received on approval from a supplier and not
// bought, a sales return, a debit and a credit note, a part payment and a receipt on account.
// Administration > Change Financial Year > New Year carries the balances and the stock
// forward; in the new year a sale is made and the goods held on approval are bought with Alt+A. The ledgers, the trial balance, each item's
// closing stock, the final accounts of both years, the new year's openings and its bill to bill
// are asserted against the figures worked out by hand below.
//
// The company keeps bill-by-bill balances, credit limits of debtors, approvals, returns and
// debit and credit notes; the discounts have no columns of their own.
//
// Masters (made on the Gateway): Agarwal Stores (Sundry Debtors, credit limit 1,00,000.00),
// Bansal Traders (Sundry Debtors, 50,000.00) and Kisan Oil Mills (Sundry Creditors,
// 2,00,000.00), each kept bill by bill; State Bank (Bank Accounts) opening 1,00,000.00 Dr;
// Discount Allowed (Expenses (Indirect/Admn.)) and Discount Received (Income (Indirect)); the
// units Kg and Ltr; Desi Ghee 100 Kg worth 40,000.00 (400.00 a Kg), Mustard Oil 200 Ltr worth
// 30,000.00 (150.00 a Ltr), Sugar 500 Kg worth 17,500.00 (35.00 a Kg). Stock is valued first
// in, first out. Opening stock 40,000.00 + 30,000.00 + 17,500.00 = 87,500.00.
class WholesalerYearTest : public DealerDayInTheShopTest
{
protected:
    // Administration > Change Financial Year > New Year 2027-2028: the super user's password,
    // Yes to carry the balances forward and Yes to carry the stock.
    void newYearCarried()
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("own#1"));
            pressKey(w, Qt::Key_Return);
        }});
        QAction* next = nullptr;
        for (QAction* a : main->mnuChangeFinYear()->actions())
            if (a->data().toString() == QLatin1String("NEW_2027"))
                next = a;
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(next->isVisible());
        next->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Closing Balance Carry Forward to Next Year ???",
                                               "Stock Transfer to Next Year ???"}));
    }

    void SetUp() override
    {
        DealerDayInTheShopTest::SetUp();
        // What the program installs at start-up: the balance books and the year's profit.
        InstallMasters(hub());
        clsDisplayBalanceSheet::InstallYearEndProfit();
        company->ConfigInventory()->setSepDiscountColumn(false);
        company->ConfigInventory()->setEnableMatIssRcpt(true);
        company->ConfigInventory()->setEnableReturnGoods(true);
        company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
        company->ConfigAccount()->setDebitCreditNotes(true);
        company->ConfigAccount()->setCreditLimit(true);
        for (int group : {modGloble::AccountingFeatures, modGloble::InventoryFeatures})
            modGloble::BuildFeatureMenus(group);
    }

    // Account Info > Ledgers > Create: a party with its credit limit, kept bill by bill.
    void party(const char* name, const char* groupName, const char* limit)
    {
        create({{1, Qt::Key_A}, {2, Qt::Key_L}, {5, Qt::Key_C}},
               [=](QWidget* w) {
                   ASSERT_EQ(w->windowTitle(), "Account Master - Add");
                   type(w, "txtSmartText_0", QString::fromLatin1(name));
                   chooseIn(w, frmMasterAccountAdd::Group, QString::fromLatin1(groupName));
                   type(w, "txtSmartText_10", QString::fromLatin1(limit));
                   type(w, "txtSmartText_12", QStringLiteral("y"));
               },
               1);
        ASSERT_NE(codeOf(2, name), 0) << name;
    }
    void wholesalerMasters()
    {
        party("Agarwal Stores", "Sundry Debtors", "100000");
        party("Bansal Traders", "Sundry Debtors", "50000");
        party("Kisan Oil Mills", "Sundry Creditors", "200000");
        account("State Bank", "Bank Accounts", "100000", false, 1);
        account("Discount Allowed", "Expenses (Indirect/Admn.)", "", false, 0);
        account("Discount Received", "Income (Indirect)", "", false, 0);
        unit("Kg");
        unit("Ltr");
        item("Desi Ghee", "Kg", "100", "40000");
        item("Mustard Oil", "Ltr", "200", "30000");
        item("Sugar", "Kg", "500", "17500");
    }

    // The bill-by-bill window of a party kept bill by bill, by keys: the method's first letters
    // ("n" New Ref, "ag" Agt Ref, "o" On Acc), for Agt Ref the bill's number typed over the
    // pending bills' list; F12.
    static ModalDriver::Step bills(const char* method, const char* reference = "")
    {
        return [=](QWidget* w) {
            auto* window = qobject_cast<frmTransBillByBill*>(w);
            ASSERT_NE(window, nullptr) << w->objectName().toStdString();
            TypeAtFocus(QString::fromLatin1(method));
            PressAtFocus(Qt::Key_Return);
            if (*reference) {
                PressAtFocus(Qt::Key_Return);
                TypeAtFocus(QString::fromLatin1(reference));
                PressAtFocus(Qt::Key_Return);
            }
            PressAtFocus(Qt::Key_F12);
        };
    }

    struct Item
    {
        const char* name;
        const char* quantity;
        const char* price;
    };
    // An invoice by keys in the window Transactions > `submenu` > Add opens: the date, the
    // voucher number when given, the sale or purchase type when the kind has one, the party
    // (Alt+A in it loads the party's pending approvals), the lines (item, quantity, price),
    // F12; `after` answers the windows the save opens. The bill total as the window showed it.
    QString bill(const char* submenu, const char* date, const char* number, const char* saleType,
                 const char* partyName, bool approvals, const std::vector<Item>& lines,
                 const std::vector<ModalDriver::Step>& after = {})
    {
        QString total;
        MessageScript answers({0});
        {
            std::vector<ModalDriver::Step> steps{[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr) << window->objectName().toStdString();
                Retype(w->Text(col::Header::Date), QString::fromLatin1(date));
                PressAtFocus(Qt::Key_Return);
                if (*number) {
                    for (int i = 0; i < 4 && QApplication::focusWidget() != w->Text(col::Header::VchNo); ++i)
                        PressAtFocus(Qt::Key_Return);
                    ASSERT_EQ(QApplication::focusWidget(), w->Text(col::Header::VchNo));
                    Retype(w->Text(col::Header::VchNo), QString::fromLatin1(number));
                    PressAtFocus(Qt::Key_Return);
                }
                if (*saleType) {
                    Retype(w->Combo(col::Header::SaleType), QString::fromLatin1(saleType));
                    PressAtFocus(Qt::Key_Return);
                }
                Retype(w->Combo(col::Header::Party), QString::fromLatin1(partyName));
                if (approvals)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
                PressAtFocus(Qt::Key_Return);
                VSFlexGrid& g = w->ItemGrid();
                for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), &g);
                // Below the lines already there (an approval's): the first empty row.
                for (int i = 0; i < 10 && !g.TextMatrix(g.Row(), I::ItemName).isEmpty(); ++i)
                    PressAtFocus(Qt::Key_Down);
                int row = g.Row();
                for (const Item& line : lines) {
                    SCOPED_TRACE(line.name);
                    ASSERT_EQ(g.Row(), row);
                    TypeAtFocus(QString::fromLatin1(line.name));
                    PressAtFocus(Qt::Key_Return);
                    for (const auto& [column, keys] : {std::pair{I::Qty, line.quantity}, std::pair{I::Price, line.price}}) {
                        for (int i = 0; i < 30 && g.Row() == row && g.Col() != column; ++i)
                            PressAtFocus(Qt::Key_Return);
                        ASSERT_EQ(g.Col(), column);
                        TypeAtFocus(QString::fromLatin1(keys));
                        PressAtFocus(Qt::Key_Return);
                    }
                    for (int i = 0; i < 30 && g.Row() == row; ++i)
                        PressAtFocus(Qt::Key_Return);
                    ++row;
                }
                total = w->Label(col::Label::BillTotal)->text();
                PressAtFocus(Qt::Key_F12);
            }};
            steps.insert(steps.end(), after.begin(), after.end());
            ModalDriver driver(steps);
            const auto closer =
                closeOnceSaved<frmTransInvAdd>(answers, QStringLiteral("Invoice Successfully Saved"));
            toScreen(1);
            QAction* add = main->MenuItem(QString::fromLatin1(submenu), 1);
            EXPECT_TRUE(add && add->isVisible() && add->isEnabled()) << submenu;
            if (add)
                add->trigger();
        }
        EXPECT_TRUE(shown(answers).contains("Invoice Successfully Saved")) << shown(answers).join('|').toStdString();
        return total;
    }

    // The sale a return is made against, by its number, as the return's window asks on the way
    // into the lines: the number, Enter (its date, party and amount shown), F12.
    static ModalDriver::Step againstSale(const char* number)
    {
        return [=](QWidget* w) {
            auto* dialog = qobject_cast<frmTransInvDate*>(w);
            ASSERT_NE(dialog, nullptr) << w->objectName().toStdString();
            Retype(dialog->txtSmartText(frmTransInvDate::Number), QString::fromLatin1(number));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        };
    }

    // The kind chosen from the voucher window's F7 list (Credit Note, Debit Note, Journal).
    static ModalDriver::Step kind(const char* name)
    {
        return [=](QWidget* p) {
            auto* chooser = qobject_cast<frmUtilVchType*>(p);
            ASSERT_NE(chooser, nullptr) << p->objectName().toStdString();
            chooser->txtSmartCombo()->clear();
            QTest::keyClicks(chooser->txtSmartCombo(), QString::fromLatin1(name));
            QTest::keyClick(chooser->txtSmartCombo(), Qt::Key_Return);
        };
    }

    // The year, every voucher by keys from the main window.
    void year()
    {
        wholesalerMasters();
        // 05-04-2026 Purchase KOM-101 from Kisan Oil Mills: Mustard Oil 300 Ltr at 160.00 =
        // 48,000.00 and Desi Ghee 50 Kg at 420.00 = 21,000.00; 69,000.00, its new reference.
        EXPECT_EQ(bill("mnuTransPurch", "05/04/2026", "KOM-101", "VAT/Exempt", "Kisan Oil Mills", false,
                       {{"Mustard Oil", "300", "160"}, {"Desi Ghee", "50", "420"}}, {bills("n")}),
                  "69,000.00");
        // 08-04-2026 Sale 1 to Agarwal Stores: Desi Ghee 60 Kg at 500.00 = 30,000.00 and Mustard
        // Oil 100 Ltr at 200.00 = 20,000.00; 50,000.00.
        EXPECT_EQ(bill("mnuTransSales", "08/04/2026", "", "VAT/Exempt", "Agarwal Stores", false,
                       {{"Desi Ghee", "60", "500"}, {"Mustard Oil", "100", "200"}}, {bills("n")}),
                  "50,000.00");
        // 10-04-2026 Approval issue 1 to Bansal Traders: Desi Ghee 20 Kg at 500.00.
        EXPECT_EQ(bill("mnuTransMtIssue", "10/04/2026", "", "", "Bansal Traders", false, {{"Desi Ghee", "20", "500"}}),
                  "10,000.00");
        // 12-04-2026 Sale 2 to Bansal Traders: Alt+A brings the approval's 20 Kg of Desi Ghee
        // (10,000.00), and Sugar 100 Kg at 45.00 = 4,500.00 is added; 14,500.00.
        EXPECT_EQ(bill("mnuTransSales", "12/04/2026", "", "VAT/Exempt", "Bansal Traders", true, {{"Sugar", "100", "45"}},
                       {bills("n")}),
                  "14,500.00");
        // 14-04-2026 Approval receipt 1 from Kisan Oil Mills: Sugar 200 Kg at 38.00, held, not bought.
        EXPECT_EQ(bill("mnuTransMtRcpt", "14/04/2026", "", "", "Kisan Oil Mills", false, {{"Sugar", "200", "38"}}),
                  "7,600.00");
        // 16-04-2026 Sales return 1 from Agarwal Stores: Mustard Oil 10 Ltr at 200.00 = 2,000.00
        // against its bill 1.
        EXPECT_EQ(bill("mnuTransSaleRt", "16/04/2026", "", "VAT/Exempt", "Agarwal Stores", false,
                       {{"Mustard Oil", "10", "200"}}, {againstSale("1"), bills("ag", "1")}),
                  "2,000.00");
        // 18-04-2026 Debit note to Kisan Oil Mills, 1,000.00 of Discount Received, against KOM-101.
        voucher(Qt::Key_F7, "18/04/2026", "Kisan Oil Mills", "1000", "Discount Received", "", {0, 0},
                {kind("Debit Note"), bills("ag", "KOM-101")});
        // 20-04-2026 Credit note to Agarwal Stores, 500.00 of Discount Allowed, against bill 1.
        voucher(Qt::Key_F7, "20/04/2026", "Agarwal Stores", "500", "Discount Allowed", "", {0, 0},
                {kind("Credit Note"), bills("ag", "1")});
        // 25-04-2026 Payment to Kisan Oil Mills from State Bank: 40,000.00, part of KOM-101.
        voucher(Qt::Key_F5, "25/04/2026", "Kisan Oil Mills", "40000", "State Bank", "", {0, 1, 0},
                {bills("ag", "KOM-101")});
        // 28-04-2026 Receipt from Bansal Traders into State Bank: 5,000.00 on account.
        voucher(Qt::Key_F6, "28/04/2026", "Bansal Traders", "5000", "State Bank", "", {0, 1, 0}, {bills("o")});
    }
};

// The year's figures, worked out by hand.
//
// The vouchers (each party's bills as its bill-by-bill window keeps them):
//   Kisan Oil Mills: KOM-101 69,000.00 Cr, less the debit note's 1,000.00 and the payment's
//   40,000.00: 28,000.00 Cr pending. Agarwal Stores: bill 1 50,000.00 Dr, less the return's
//   2,000.00 and the credit note's 500.00: 47,500.00 Dr pending. Bansal Traders: bill 2
//   14,500.00 Dr pending, and 5,000.00 Cr on account: 9,500.00 Dr.
//   State Bank 1,00,000.00 - 40,000.00 + 5,000.00 = 65,000.00 Dr.
// The trial balance: debit 65,000.00 + 47,500.00 + 9,500.00 + Purchase 69,000.00 + Discount
// Allowed 500.00 = 1,91,500.00; credit 28,000.00 + Sales 50,000.00 + 14,500.00 - 2,000.00 =
// 62,500.00 + Discount Received 1,000.00 = 91,500.00; the difference the bank's opening.
const char* const kYearLedgers[][2] = {{"Agarwal Stores", "47,500.00 Dr."},
                                       {"Bansal Traders", "9,500.00 Dr."},
                                       {"Kisan Oil Mills", "28,000.00 Cr."},
                                       {"State Bank", "65,000.00 Dr."}};
constexpr double kYearTrialDebit = 191500, kYearTrialCredit = 91500;
// The stock at the year's end, first in, first out (the newest inward lines first):
//   Desi Ghee 100 + 50 - 60 - 20 (the approval issue; its bill moves nothing) = 70 Kg: the 50
//     bought at 420.00 = 21,000.00 and 20 of the opening at 400.00 = 8,000.00; 29,000.00.
//   Mustard Oil 200 + 300 - 100 + 10 (returned) = 410 Ltr: the 10 returned at 200.00 =
//     2,000.00, the 300 bought at 160.00 = 48,000.00, 100 of the opening at 150.00 =
//     15,000.00; 65,000.00.
//   Sugar 500 - 100 + 200 (held on approval from Kisan Oil Mills) = 600 Kg: the company owns
//     400 of them, valued over its own lines alone (the approval is no layer of its goods):
//     400 of the opening at 35.00 = 14,000.00; the 200 held stand beside them at the
//     supplier's 38.00 = 7,600.00; 21,600.00 held.
struct ItemYear
{
    const char* name;
    double heldQty, heldValue, ownedQty, ownedValue;
};
const ItemYear kYearStock[] = {{"Desi Ghee", 70, 29000, 70, 29000},
                               {"Mustard Oil", 410, 65000, 410, 65000},
                               {"Sugar", 600, 21600, 400, 14000}};
const char* const kYearStockStatus[] = {"Desi Ghee|70.00|Kg", "Mustard Oil|410.00|Ltr", "Sugar|600.00|Kg"};
// The final accounts: closing stock 29,000.00 + 65,000.00 + 14,000.00 = 1,08,000.00 (owned goods
// only). Gross profit: sales 62,500.00 + closing 1,08,000.00 - opening 87,500.00 - purchases
// 69,000.00 = 14,000.00; net profit 14,000.00 - 500.00 + 1,000.00 = 14,500.00. Assets 65,000.00 +
// 47,500.00 + 9,500.00 + 1,08,000.00 = 2,30,000.00; against them Kisan Oil Mills 28,000.00, the
// profit and the openings without a second side, the bank's 1,00,000.00 and the stock's
// 87,500.00.
const Figure kYearProfitAndLoss[] = {{"Opening Stock", 0, "87,500.00"},   {"Closing Stock", 1, "1,08,000.00"},
                                     {"Purchase Account", 0, "69,000.00"}, {"Sales Account", 1, "62,500.00"},
                                     {"Gross Profit", 0, "14,000.00"},     {"Net Profit", 0, "14,500.00"}};
const Figure kYearBalanceSheet[] = {{"Current Assets", 1, "2,30,000.00"},
                                    {"Current Liabilities", 0, "28,000.00"},
                                    {"Net Profit", 0, "14,500.00"},
                                    {"Diff. In Opening Balance", 0, "1,87,500.00"}};
// The new year 2027-2028 opens with the old year's closing balances, the profit in the Profit &
// Loss account (14,500.00 Cr), and each item's closing quantity and value as its opening: the
// goods held on approval stay in Sugar's 600 Kg at 21,600.00 (the approval is still pending).
// Valued first in, first out, each item opens with the layers that remain, oldest first, so
// that the new year walks on as if the year had not ended: Mustard Oil 100 at 150.00, 300 at
// 160.00, 10 at 200.00; Sugar its 400 at 35.00 and, last, the 200 held at 38.00.
const char* const kNextOpenings[][2] = {{"Agarwal Stores", "47,500.00 Dr."},
                                        {"Bansal Traders", "9,500.00 Dr."},
                                        {"Kisan Oil Mills", "28,000.00 Cr."},
                                        {"State Bank", "65,000.00 Dr."}};
// The new year opens its final accounts with the goods the company owned: 29,000.00 +
// 65,000.00 + 14,000.00 = 1,08,000.00, the old year's closing stock.
// 05-04-2027 Sale 1 to Bansal Traders: Mustard Oil 50 Ltr at 210.00 = 10,500.00; FIFO takes
// them from the oldest layer, 50 at 150.00 = 7,500.00.
// 10-04-2027 Purchase KOM-102 from Kisan Oil Mills: Alt+A brings the 200 Kg of Sugar held on
// approval at 38.00 = 7,600.00; the goods, already held, become the company's, a layer at 38.00.
// The closing stock: Mustard Oil 360: 10 at 200.00, 300 at 160.00, 50 at 150.00 = 57,500.00;
// Desi Ghee, untouched, 29,000.00; Sugar 600 owned: 200 at 38.00 and 400 at 35.00 = 21,600.00;
// 1,08,100.00. Gross profit 10,500.00 + 1,08,100.00 - 1,08,000.00 - 7,600.00 = 3,000.00, the
// oil's own margin (10,500.00 - 7,500.00): buying the goods held adds nothing. The balance
// sheet's profit adds the year before's 14,500.00: 17,500.00. Assets 65,000.00 + 47,500.00 +
// 20,000.00 + 1,08,100.00 = 2,40,600.00; Kisan Oil Mills 28,000.00 + 7,600.00 = 35,600.00; the
// openings without a second side: 65,000.00 + 47,500.00 + 9,500.00 + 1,08,000.00 - 28,000.00 -
// 14,500.00 = 1,87,500.00.
const ItemYear kNextStock[] = {{"Desi Ghee", 70, 29000, 70, 29000},
                               {"Mustard Oil", 360, 57500, 360, 57500},
                               {"Sugar", 600, 21600, 600, 21600}};
const Figure kNextProfitAndLoss[] = {{"Opening Stock", 0, "1,08,000.00"},
                                     {"Closing Stock", 1, "1,08,100.00"},
                                     {"Purchase Account", 0, "7,600.00"},
                                     {"Sales Account", 1, "10,500.00"},
                                     {"Gross Profit", 0, "3,000.00"}};
const Figure kNextBalanceSheet[] = {{"Current Assets", 1, "2,40,600.00"},
                                    {"Current Liabilities", 0, "35,600.00"},
                                    {"Net Profit", 0, "17,500.00"},
                                    {"Diff. In Opening Balance", 0, "1,87,500.00"}};
// Bill to Bill of the new year's own period (kind|party|reference|date|amount|settled on|by):
// the bills carried over pending from the year's first day, with their settlements, the new
// sale and the purchase of the goods held on approval.
const char* const kNextBills[] = {"B|Kisan Oil Mills|KOM-101|05-04-2026|69000|18-04-2026|-1000",
                                  "R||||0|25-04-2026|-40000",
                                  "B|Agarwal Stores|1|08-04-2026|-50000|16-04-2026|2000",
                                  "R||||0|20-04-2026|500",
                                  "B|Bansal Traders|2|12-04-2026|-14500||0",
                                  "B|Bansal Traders|On Acc|28-04-2026|5000||0",
                                  "B|Bansal Traders|1|05-04-2027|-10500||0",
                                  "B|Kisan Oil Mills|KOM-102|10-04-2027|7600||0"};

TEST_F(WholesalerYearTest, AWholesalersYearAndItsYearEndComeOutRightInBothYears)
{
    year();
    for (const auto& [name, balance] : kYearLedgers)
        ledger(name, "01/04/2026", "31/03/2027", [&](frmDisplayAccountBooks& w) {
            EXPECT_EQ(w.Label(5)->text(), QStringLiteral("Closing Balance = ") + balance) << name;
        });
    // The parties' credit limits beside their balances (party|limit|debit|credit).
    const auto limits = clsDisplayOutStanding().LoadCreditLimit(QDate(2026, 4, 1), QDate(2027, 3, 31));
    ASSERT_TRUE(limits.has_value());
    QStringList limitsShown;
    for (const clsDisplayOutStanding& r : *limits)
        limitsShown << QStringLiteral("%1|%2|%3|%4").arg(r.Name1()).arg(r.CreditLimit()).arg(r.Debit()).arg(r.Credit());
    EXPECT_EQ(limitsShown, (QStringList{"Agarwal Stores|100000|47500|0", "Bansal Traders|50000|9500|0",
                                        "Kisan Oil Mills|200000|0|28000"}));
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        EXPECT_DOUBLE_EQ(w.DebitTotal(), kYearTrialDebit);
        EXPECT_DOUBLE_EQ(w.CreditTotal(), kYearTrialCredit);
        EXPECT_EQ(w.Label(5)->text(), "Difference :  1,00,000.00 Cr");
    });
    displayMenu<frmDisplayStockStatus>("mnuDisplayStkStatus", 2, "\x14 ALL", [](frmDisplayStockStatus& w) {
        EXPECT_EQ(rows(*w.Grid(), {0, 2, 3}).mid(1), QStringList(std::begin(kYearStockStatus), std::end(kYearStockStatus)));
    });
    // Each item's closing stock as the final accounts read it.
    const auto stockOf = [&](const QDate& date) {
        std::map<qint32, clsStock::ItemStock> stocks;
        for (const clsStock::ItemStock& stock : clsStock().GetItemsClosingStock(date))
            stocks[stock.item] = stock;
        return stocks;
    };
    const auto expectStockAt = [&](const QDate& date, const auto& items) {
        const auto stocks = stockOf(date);
        for (const ItemYear& i : items) {
            SCOPED_TRACE(testing::Message() << i.name << " on " << date.toString("dd-MM-yyyy").toStdString());
            const auto found = stocks.find(codeOf(6, i.name));
            ASSERT_NE(found, stocks.end());
            EXPECT_DOUBLE_EQ(found->second.heldQty, i.heldQty);
            EXPECT_DOUBLE_EQ(found->second.heldValue, i.heldValue);
            EXPECT_DOUBLE_EQ(found->second.ownedQty, i.ownedQty);
            EXPECT_DOUBLE_EQ(found->second.ownedValue, i.ownedValue);
        }
    };
    // The stock status values the goods held as the final accounts do (item|quantity|value).
    const auto statusOf = [](const QDate& from, const QDate& to) {
        QStringList shown;
        const auto status = clsDisplayStockStatus().LoadClosingStockAlpha(from, to, true, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1);
        if (status)
            for (const clsDisplayStockStatus& r : *status)
                shown << QStringLiteral("%1|%2|%3").arg(r.Name1()).arg(r.QuantityIn()).arg(r.QuantityOut());
        return shown;
    };
    const auto statusRows = [](const auto& items) {
        QStringList rows;
        for (const ItemYear& i : items)
            rows << QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(i.name)).arg(i.heldQty).arg(i.heldValue);
        return rows;
    };
    expectStockAt(QDate(2027, 3, 31), kYearStock);
    EXPECT_EQ(statusOf(QDate(2026, 4, 1), QDate(2027, 3, 31)), statusRows(kYearStock));
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kYearProfitAndLoss)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount)) << f.line << " in " << cells(*w.Grid()).toStdString();
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kYearBalanceSheet)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount)) << f.line << " in " << cells(*w.Grid()).toStdString();
    });

    newYearCarried();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(company->CurrentYear(), "2027");
    const auto opening = [&](qint32 code, const char* column) {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Trans21 WHERE MasterCode = ? AND S1 = '2027' AND S2 = 'OPBAL'")
                        .arg(QString::fromLatin1(column)),
                    {code})
            .toDouble();
    };
    // The year's profit is the Profit & Loss account's opening credit.
    EXPECT_DOUBLE_EQ(opening(codeOf(2, "Profit & Loss"), "D1"), 14500);
    for (const ItemYear& i : kYearStock) {
        SCOPED_TRACE(i.name);
        EXPECT_DOUBLE_EQ(opening(codeOf(6, i.name), "D1"), i.heldQty);
        EXPECT_DOUBLE_EQ(opening(codeOf(6, i.name), "D15"), i.heldValue);
    }
    // The opening lines of the items valued first in, first out: the layers that remain.
    const auto openingLines = [&](const char* name) {
        QStringList lines;
        auto rs = db().query(QStringLiteral("SELECT D1, D6 FROM Trans22 WHERE MasterCode = ? AND S1 = '2027' ORDER BY CM3"),
                             {codeOf(6, name)});
        for (; !rs->isEOF(); rs->MoveNext())
            lines << QStringLiteral("%1/%2").arg(rs->doubleValue(0)).arg(rs->doubleValue(1));
        return lines;
    };
    // Each layer lies on the line of its own goods as far as that line holds them, the rest
    // over the lines in turn (the opening typed on the item is a line of its own): Mustard
    // Oil's 300 at 160.00 are 210 on the purchase's line (less the 100 sold from it, with the 10
    // returned) and 90 on the opening's.
    EXPECT_EQ(openingLines("Mustard Oil"), (QStringList{"100/15000", "210/33600", "90/14400", "10/2000"}));
    EXPECT_EQ(openingLines("Sugar"), (QStringList{"100/3500", "300/10500", "200/7600"}));
    // Stock nothing has moved is worth its opening value.
    expectStockAt(QDate(2027, 4, 1), kYearStock);

    EXPECT_EQ(bill("mnuTransSales", "05/04/2027", "", "VAT/Exempt", "Bansal Traders", false, {{"Mustard Oil", "50", "210"}},
                   {bills("n")}),
              "10,500.00");
    EXPECT_EQ(bill("mnuTransPurch", "10/04/2027", "KOM-102", "VAT/Exempt", "Kisan Oil Mills", true, {}, {bills("n")}),
              "7,600.00");
    // A receipt of the new year (Account Vouchers, F6): the balance line, the cursor on the
    // party's line, is the party's balance in the books: Agarwal Stores' opening carried from
    // the old year, Bansal Traders' carried opening and the sale of 05-04.
    for (const auto& [party, owed] :
         {std::pair{"Agarwal Stores", "47,500.00 Dr."}, std::pair{"Bansal Traders", "20,000.00 Dr."}}) {
        SCOPED_TRACE(party);
        EXPECT_EQ(receiptBalanceLines("12/04/2027", party), QStringList{QStringLiteral("Current Balance = ") + owed});
    }
    // The new year's trial balance shows the stock carried (1,08,000.00) as the opening of the
    // stock-in-hand account; what stays out is what the old year's opening left without a
    // contra: State Bank's 1,00,000.00 and the items' opening stock of 87,500.00.
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2});
        for (const char* line : {"Stock-in-hand|1,08,000.00|", "Stock|1,08,000.00|"})
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
        EXPECT_EQ(w.Label(5)->text(), "Difference :  1,87,500.00 Cr");
    });
    expectStockAt(QDate(2028, 3, 31), kNextStock);
    EXPECT_EQ(statusOf(QDate(2027, 4, 1), QDate(2028, 3, 31)), statusRows(kNextStock));
    for (const auto& [name, balance] : kNextOpenings)
        ledger(name, "01/04/2027", "30/04/2027", [&](frmDisplayAccountBooks& w) {
            EXPECT_EQ(w.Label(4)->text(), QStringLiteral("Opening Balance = ") + balance) << name;
        });
    report<frmDisplayBalanceSheet>(1, Qt::Key_P, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kNextProfitAndLoss)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount)) << f.line << " in " << cells(*w.Grid()).toStdString();
    });
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        for (const Figure& f : kNextBalanceSheet)
            EXPECT_TRUE(shows(*w.Grid(), f.side, f.line, f.amount)) << f.line << " in " << cells(*w.Grid()).toStdString();
    });
    const auto billRows =
        clsDisplayOutStanding().LoadBillToBillDetail(0, QDate(2027, 4, 1), QDate(2028, 3, 31), 0, 0, 0, QString(), QString());
    ASSERT_TRUE(billRows.has_value());
    QStringList billsShown;
    for (const clsDisplayOutStanding& r : *billRows)
        billsShown << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                          .arg(r.IsReference() ? "B" : "R", r.Name1(), r.RefNo(), r.RefDate().toString("dd-MM-yyyy"))
                          .arg(r.Debit())
                          .arg(r.RcptDate().toString("dd-MM-yyyy"))
                          .arg(r.Credit());
    EXPECT_EQ(billsShown, QStringList(std::begin(kNextBills), std::end(kNextBills)));
}

// A shop's first year with no opening stock ends with closing stock of 1,25,000.00 (Mobile A1,
// 20 Pcs. bought at 6,250.00 on credit, none sold); Administration > Change Financial Year >
// New Year carries the balances and the stock. The old year's trial balance balances without
// the stock (none opened it, the purchase is its cost), and so does the new year's before any
// voucher, the stock carried shown as the Stock account's opening: 1,25,000.00 Dr against
// Mumbai Mills' 1,25,000.00 Cr.
TEST_F(WholesalerYearTest, AYearEndWithClosingStockCarriesTheStockIntoTheNewYearsTrialBalance)
{
    account("Mumbai Mills", "Sundry Creditors", "", false, 1);
    item("Mobile A1", "Pcs.", "", "");
    EXPECT_EQ(invoice(Qt::Key_F9, "10/04/2026", "Mumbai Mills", false, {{"Mobile A1", "20", "6250", ""}}, {}),
              "1,25,000.00");
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        EXPECT_EQ(w.DebitTotal(), w.CreditTotal());
        EXPECT_EQ(w.Label(5)->text(), "");
    });
    newYearCarried();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(company->CurrentYear(), "2027");
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        const QStringList shown = rows(*w.Grid(), {0, 1, 2});
        for (const char* line : {"Stock-in-hand|1,25,000.00|", "Stock|1,25,000.00|", "Sundry Creditors||1,25,000.00",
                                 "Mumbai Mills||1,25,000.00"})
            EXPECT_TRUE(shown.contains(line)) << line << " in " << shown.join(" / ").toStdString();
        EXPECT_DOUBLE_EQ(w.DebitTotal(), 125000);
        EXPECT_DOUBLE_EQ(w.CreditTotal(), 125000);
        EXPECT_EQ(w.Label(5)->text(), "");
    });
    // Display > Trial Balance: the closing trial grouped and alphabetical, as their options open.
    for (const int item : {1, 2}) {
        SCOPED_TRACE(item);
        fromMenu<frmDisplayTrialBalance>("mnuDisplayTrial", item, [](QWidget*) {}, [&](frmDisplayTrialBalance& w) {
            const QStringList shown = rows(*w.Grid(), {0, 1, 2});
            EXPECT_TRUE(shown.contains(item == 1 ? "Current Assets|1,25,000.00|" : "Stock|1,25,000.00|"))
                << shown.join(" / ").toStdString();
            EXPECT_DOUBLE_EQ(w.DebitTotal(), 125000);
            EXPECT_DOUBLE_EQ(w.CreditTotal(), 125000);
            EXPECT_EQ(w.Label(5)->text(), "");
        });
    }
    // The balance sheet has it where it had it: the new year's opening stock.
    report<frmDisplayBalanceSheet>(1, Qt::Key_B, [](frmDisplayBalanceSheet& w) {
        EXPECT_TRUE(cells(*w.Grid()).contains("1,25,000.00")) << cells(*w.Grid()).toStdString();
    });
}

} // namespace

namespace {

// ---- a VAT dealer's quarter, by keys ------------------------------------------------------------
//
// A Rajasthan dealer keeps the first quarter of 2026-27 from the main window by keys, with VAT
// switched on in the sales-tax features: local sales and purchases at 12.5 % and 4 %, an
// inter-state sale and purchase against form C, a sales return and a purchase return, a credit
// and a debit note, and bills that change their tax type from the one before them: each bill
// after the first of its kind takes the sundries its window remembers and is left to work them
// for its own type (no sundry typed), so the quarter's figures hold only when they do.
//
// Masters (made on the Gateway, none kept bill by bill): Jaipur Stores and Delhi Traders (Sundry
// Debtors), Kota Suppliers and Mumbai Mills (Sundry Creditors), Discount Allowed (Expenses
// (Indirect/Admn.)) and Discount Received (Income (Indirect)); Cooler, 20 Pcs. worth 60,000.00,
// and Fan, 50 Pcs. worth 50,000.00.
//
// The quarter:
//   02-04 Purchase 1 from Kota Suppliers, VAT/12.5%: Cooler 10 at 3,200.00 = 32,000.00; VAT Tax
//         typed, 12.5 % = 4,000.00; bill 36,000.00.
//   05-04 Purchase 2 from Kota Suppliers, VAT/4%: Fan 20 at 1,100.00 = 22,000.00 and Fan 10 at
//         1,200.00 = 12,000.00, 34,000.00; the VAT Tax remembered, at 4 % = 1,360.00; bill
//         35,360.00.
//   08-04 Sale 1 to Jaipur Stores, VAT/12.5%: Cooler 8 at 4,000.00 = 32,000.00; VAT Tax typed,
//         12.5 % = 4,000.00; bill 36,000.00.
//   10-04 Sale 2 to Jaipur Stores, VAT/4%: Fan 30 at 1,500.00 = 45,000.00; the VAT Tax
//         remembered, at 4 % = 1,800.00; bill 46,800.00.
//   15-05 Sale 3 to Delhi Traders, C/c-form: Cooler 5 at 4,000.00 = 20,000.00; the VAT Tax
//         remembered is left out (the type's tax is the Central Sales Tax), which is typed, 4 %
//         = 800.00; bill 20,800.00.
//   18-05 Purchase 3 from Mumbai Mills, C/c-form: Fan 40 at 900.00 = 36,000.00; Central Sales
//         Tax typed, 4 % = 1,440.00; bill 37,440.00.
//   20-05 Sales return 1 from Jaipur Stores against sale 1, VAT/12.5%: Cooler 1 at 4,000.00;
//         VAT Tax typed, 500.00; 4,500.00.
//   22-05 Purchase return 1 to Kota Suppliers, VAT/12.5%: Cooler 2 at 3,200.00 = 6,400.00; VAT
//         Tax typed, 800.00; 7,200.00.
//   25-05 Credit note to Jaipur Stores, 500.00 of Discount Allowed.
//   28-05 Debit note to Kota Suppliers, 300.00 of Discount Received.
//   10-06 Sale 4 to Jaipur Stores, VAT/Exempt: Fan 10 at 1,500.00 = 15,000.00; the Central Sales
//         Tax remembered from sale 3 is left out; bill 15,000.00.
class VatDealerQuarterTest : public WholesalerYearTest
{
protected:
    void quarter()
    {
        configure(20, {{3, "y"}}, "Configuration Successfully Changed");
        account("Jaipur Stores", "Sundry Debtors", "", false, 1);
        account("Delhi Traders", "Sundry Debtors", "", false, 1);
        account("Kota Suppliers", "Sundry Creditors", "", false, 1);
        account("Mumbai Mills", "Sundry Creditors", "", false, 1);
        account("Discount Allowed", "Expenses (Indirect/Admn.)", "", false, 0);
        account("Discount Received", "Income (Indirect)", "", false, 0);
        item("Cooler", "Pcs.", "20", "60000");
        item("Fan", "Pcs.", "50", "50000");
        const auto header = [](const char* type, const char* party) {
            return Cells{{col::Header::SaleType, type}, {col::Header::Party, party}};
        };
        const auto line = [](const char* item, const char* quantity, const char* price) {
            return Cells{{I::ItemName, item}, {I::Qty, quantity}, {I::Price, price}};
        };
        // The notice of the save; a sale then asks whether to print it: No.
        const std::vector<int> purchase{0}, sale{0, 1};
        EXPECT_EQ(stockVoucher("mnuTransPurch", "02/04/2026", header("VAT/12.5%", "Kota Suppliers"),
                               {line("Cooler", "10", "3200")}, {}, purchase,
                               {{"VAT Tax", col::Sundry::Percent, "12.5", "4000.00"}}),
                  "36,000.00");
        EXPECT_EQ(stockVoucher("mnuTransPurch", "05/04/2026", header("VAT/4%", "Kota Suppliers"),
                               {line("Fan", "20", "1100"), line("Fan", "10", "1200")}, {}, purchase),
                  "35,360.00");
        EXPECT_EQ(stockVoucher("mnuTransSales", "08/04/2026", header("VAT/12.5%", "Jaipur Stores"),
                               {line("Cooler", "8", "4000")}, {}, sale,
                               {{"VAT Tax", col::Sundry::Percent, "12.5", "4000.00"}}),
                  "36,000.00");
        EXPECT_EQ(stockVoucher("mnuTransSales", "10/04/2026", header("VAT/4%", "Jaipur Stores"),
                               {line("Fan", "30", "1500")}, {}, sale),
                  "46,800.00");
        EXPECT_EQ(stockVoucher("mnuTransSales", "15/05/2026", header("C/c-form", "Delhi Traders"),
                               {line("Cooler", "5", "4000")}, {}, sale,
                               {{"Central Sales Tax", col::Sundry::Percent, "4", "800.00"}}),
                  "20,800.00");
        EXPECT_EQ(stockVoucher("mnuTransPurch", "18/05/2026", header("C/c-form", "Mumbai Mills"),
                               {line("Fan", "40", "900")}, {}, purchase,
                               {{"Central Sales Tax", col::Sundry::Percent, "4", "1440.00"}}),
                  "37,440.00");
        EXPECT_EQ(stockVoucher("mnuTransSaleRt", "20/05/2026", header("VAT/12.5%", "Jaipur Stores"),
                               {line("Cooler", "1", "4000")}, {againstSale("1")}, purchase,
                               {{"VAT Tax", col::Sundry::Percent, "12.5", "500.00"}}),
                  "4,500.00");
        EXPECT_EQ(stockVoucher("mnuTransPurcRt", "22/05/2026", header("VAT/12.5%", "Kota Suppliers"),
                               {line("Cooler", "2", "3200")}, {}, purchase,
                               {{"VAT Tax", col::Sundry::Percent, "12.5", "800.00"}}),
                  "7,200.00");
        voucher(Qt::Key_F7, "25/05/2026", "Jaipur Stores", "500", "Discount Allowed", "", {0, 0},
                {kind("Credit Note")});
        voucher(Qt::Key_F7, "28/05/2026", "Kota Suppliers", "300", "Discount Received", "", {0, 0},
                {kind("Debit Note")});
        EXPECT_EQ(stockVoucher("mnuTransSales", "10/06/2026", header("VAT/Exempt", "Jaipur Stores"),
                               {line("Fan", "10", "1500")}, {}, sale),
                  "15,000.00");
    }
};

// The quarter's figures, worked out by hand.
//
// The trial balance (account|debit|credit): Jaipur Stores 36,000.00 + 46,800.00 + 15,000.00 -
// 4,500.00 - 500.00 = 92,800.00 Dr; Delhi Traders 20,800.00 Dr; Kota Suppliers 36,000.00 +
// 35,360.00 - 7,200.00 - 300.00 = 63,860.00 Cr; Mumbai Mills 37,440.00 Cr. VAT Tax: output
// 4,000.00 + 1,800.00 - 500.00 = 5,300.00 less input 4,000.00 + 1,360.00 - 800.00 = 4,560.00:
// 740.00 Cr. The Central Sales Tax of the sale, 800.00 Cr; that of the purchase goes with its
// goods (the sundry posts to the purchase account on purchases): Purchase 32,000.00 + 34,000.00
// + 36,000.00 + 1,440.00 - 6,400.00 = 97,040.00 Dr. Sales 32,000.00 + 45,000.00 + 20,000.00 +
// 15,000.00 - 4,000.00 = 1,08,000.00 Cr. Totals: debit 1,13,600.00 + 500.00 + 97,040.00 =
// 2,11,140.00; credit 1,540.00 + 1,01,300.00 + 300.00 + 1,08,000.00 = 2,11,140.00.
const char* const kQuarterTrialBalance[] = {
    "Sundry Debtors|1,13,600.00|",   "Delhi Traders|20,800.00|",     "Jaipur Stores|92,800.00|",
    "Duties & Taxes||1,540.00",      "Central Sales Tax||800.00",    "VAT Tax||740.00",
    "Sundry Creditors||1,01,300.00", "Kota Suppliers||63,860.00",    "Mumbai Mills||37,440.00",
    "Expenses (Indirect/Admn.)|500.00|", "Discount Allowed|500.00|", "Income (Indirect)||300.00",
    "Discount Received||300.00",     "Purchase Account|97,040.00|",  "Purchase|97,040.00|",
    "Sales Account||1,08,000.00",    "Sales||1,08,000.00"};
constexpr double kQuarterTrialTotal = 211140;
// Form VAT-10 of the quarter (line|amount): gross turnover 32,000.00 + 45,000.00 + 20,000.00 +
// 15,000.00 = 1,12,000.00, less the return 4,000.00, the exempt 15,000.00 and the inter-state
// 20,000.00: 73,000.00 taxable. Output tax 4 % of 45,000.00 = 1,800.00 and 12.5 % of 32,000.00 -
// 4,000.00 = 28,000.00, 3,500.00; 5,300.00. Input tax (the local purchases only; form C's tax
// is no credit): 4 % of 34,000.00 = 1,360.00, 12.5 % of 32,000.00 - 6,400.00 = 25,600.00,
// 3,200.00; 4,560.00 (shown unformatted). Net 5,300.00 - 4,560.00 = 740.00.
const char* const kQuarterVat10[] = {
    "4.1 | Gross Turnover[Including Turnover of Purchase liable to tax u/s 4(2)]|1,12,000.00",
    "4.2 | Sales Return within the tax Period|4,000.00",
    "4.3 | Turnover of Exempted Sales|15,000.00",
    "4.6 | Turnover of Inter-State Sales|20,000.00",
    "4.10| Total (4.2 to 4.8)|39,000.00",
    "Taxable Turnover [(4.1) - (4.10)]|73,000.00",
    "5.2 | 45,000.00 4%|1,800.00",
    "5.3 | 28,000.00 12.5%|3,500.00",
    "5.6 | TOTAL 73,000.00|5,300.00",
    "8.2 | 34,000.00 4%|1,360.00",
    "8.3 | 25,600.00 12.5%|3,200.00",
    "8.6 | TOTAL 59,600.00|4,560.00",
    "12.1 | Total TAX PAYABLE [(5.6) +(6.6)+(7.5)]|5,300.00",
    "12.2 | Total Input Tax (11.5)|4560",
    "12.3 | Net Tax Payable [(12.1) - (12.2)]|740.00"};
// Form 8 (Part I), the local sales (number|date|party|gross|exempt|4 % amount|tax|12.5 % amount|
// tax|total tax), then its totals: the inter-state sale has its own part and the return its own
// form.
const char* const kQuarterSalesRegister[] = {
    "1|08-04-2026|Jaipur Stores|32000.00|0.00|0.00|0.00|32000.00|4000.00|4000.00",
    "2|10-04-2026|Jaipur Stores|45000.00|0.00|45000.00|1800.00|0.00|0.00|1800.00",
    "4|10-06-2026|Jaipur Stores|15000.00|15000.00|0.00|0.00|0.00|0.00|0.00",
    "|||92,000.00|15,000.00|45,000.00|1,800.00|32,000.00|4,000.00|5,800.00"};
// The purchase register, the local purchases in the same columns.
const char* const kQuarterPurchaseRegister[] = {
    "|02-04-2026|Kota Suppliers|32000.00|0.00|0.00|0.00|32000.00|4000.00|4000.00",
    "|05-04-2026|Kota Suppliers|34000.00|0.00|34000.00|1360.00|0.00|0.00|1360.00",
    "|||66,000.00|0.00|34,000.00|1,360.00|32,000.00|4,000.00|5,360.00"};

TEST_F(VatDealerQuarterTest, AVatDealersQuarterComesOutRightInItsReturnRegistersAndTrialBalance)
{
    quarter();
    report<frmDisplayTrialBalance>(9, Qt::Key_T, [](frmDisplayTrialBalance& w) {
        EXPECT_EQ(rows(*w.Grid(), {0, 1, 2}).mid(1),
                  QStringList(std::begin(kQuarterTrialBalance), std::end(kQuarterTrialBalance)));
        EXPECT_DOUBLE_EQ(w.DebitTotal(), kQuarterTrialTotal);
        EXPECT_DOUBLE_EQ(w.CreditTotal(), kQuarterTrialTotal);
    });
    // Display > Sales Tax Reports > VAT Forms Rajasthan: Form 10 of the quarter, Form 8 (Part I)
    // and the Purchase Register.
    fromMenu<frmDisplayVATReport>("mnuDisplaySTRptRJVATForm", 40, period("01/04/2026", "30/06/2026"),
                                  [](frmDisplayVATReport& w) {
                                      const QStringList shown = rows(*w.Grid(), {0, 1});
                                      for (const char* line : kQuarterVat10)
                                          EXPECT_TRUE(shown.contains(line)) << line;
                                  });
    const std::pair<int, QStringList> registers[] = {
        {10, QStringList(std::begin(kQuarterSalesRegister), std::end(kQuarterSalesRegister))},
        {31, QStringList(std::begin(kQuarterPurchaseRegister), std::end(kQuarterPurchaseRegister))}};
    for (const auto& [item, expected] : registers) {
        SCOPED_TRACE(item);
        fromMenu<frmDisplayVATReport>("mnuDisplaySTRptRJVATForm", item, period("01/04/2026", "30/06/2026"),
                                      [&](frmDisplayVATReport& w) {
                                          EXPECT_EQ(rows(*w.Grid(), {1, 2, 3, 5, 6, 11, 12, 13, 14, 17}).mid(2),
                                                    expected);
                                      });
    }
}

// ---- a garment shop's day -----------------------------------------------------------------------

// A garment shop kept by keys from the main window: shades and sizes switched on in Inventory
// Label Setup, one store. Kurti opens by shade and size with Red 38 10, Blue 38 5, Red 40 6 (21
// for 4,200.00) and Jeans with Blue 38 8, Blue 40 7 (15 for 7,500.00). Then "Maintain Multi
// Godowns" is switched on and Branch made: the stock held before is Main Godown's.
// Stock: Kurti 21, Jeans 15, 36 in all; Red alone: Kurti 16.
// By shade and size (item|shade|sizes|quantity; an item's name on its first row).
const char* const kGarmentShadeSize[] = {"Jeans|Blue|38/8, 40/7|15.00", "Kurti|Blue|38/5|5.00", "|Red|38/10, 40/6|16.00"};

// The day typed through the X server (2026), the Enable Return Goods switched on first; the
// salesman Ravi credited line by line on the sale and its return:
// 10-04 Purchase from Surat Textiles: Kurti Blue 40 4 at 210 = 840.00, Jeans Blue 38 5 at 520 =
//       2,600.00; bill 3,440.00.
// 12-04 Sale to Pooja Stores: Kurti Red 38 3 at 350 = 1,050.00, Jeans Blue 40 2 at 900 =
//       1,800.00; bill 2,850.00.
// 14-04 Sales Return from Pooja Stores against sale 1: Kurti Red 38 1 at 350 = 350.00.
// Then "Maintain Multi Godowns" switched on and Branch made:
// 20-04 Stock Transfer from Main Godown to Branch: Kurti Blue 38 3 at 200 = 600.00.
// The stock lines (voucher type|item|shade|size|quantity|price|salesman).
const char* const kGarmentDayLines[] = {"2|Kurti|Blue|40|4|210|",       "2|Jeans|Blue|38|5|520|",
                                        "9|Kurti|Red|38|-3|350|Ravi",   "9|Jeans|Blue|40|-2|900|Ravi",
                                        "3|Kurti|Red|38|1|350|Ravi",    "5|Kurti|Blue|38|3|200|",
                                        "5|Kurti|Blue|38|-3|200|"};
// The stock at 30-04: Kurti Blue 38 5, Blue 40 4 (9), Red 38 10 - 3 + 1 = 8, Red 40 6 (14): 23;
// Jeans Blue 38 8 + 5 = 13, Blue 40 7 - 2 = 5: 18; 41 in all. Main Godown held it all before
// the transfer: 41 - 3 = 38, Kurti Blue 38 5 - 3 = 2; Branch the 3. Red alone: Kurti 14.
const char* const kGarmentDayShadeSize[] = {"Jeans|Blue|38/13, 40/5|18.00", "Kurti|Blue|38/5, 40/4|9.00",
                                            "|Red|38/8, 40/6|14.00"};
const char* const kGarmentDayMainGodown[] = {"Jeans|Blue|38/13, 40/5|18.00", "Kurti|Blue|38/2, 40/4|6.00",
                                             "|Red|38/8, 40/6|14.00"};
const char* const kGarmentDayBranch[] = {"Kurti|Blue|38/3|3.00"};

class GarmentDayInTheShopTest : public DealerDayInTheShopTest
{
protected:
    struct ShadeSizeLine
    {
        const char* shade;
        const char* size;
        const char* quantity;
    };
    // Inventory Info > Stock Items > Create: the item, its opening quantity and, from it, the
    // opening stock window's lines by shade and size; then its opening value.
    void garmentItem(const char* name, const char* quantity, const char* value, std::vector<ShadeSizeLine> lines)
    {
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* w) {
                                    ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                    type(w, "txtSmartText_0", QString::fromLatin1(name));
                                    chooseIn(w, 3, QStringLiteral("Genral"));
                                    chooseIn(w, 5, QStringLiteral("Pcs."));
                                    type(w, "txtSmartText_4", QString::fromLatin1(quantity));
                                    pressKey(w, Qt::Key_Return); // the lines by shade and size
                                    type(w, "txtSmartText_6", QString::fromLatin1(value));
                                    pressKey(w, Qt::Key_F12);
                                    pressEscTwice(w);
                                },
                                // The group leads on to the prices: none typed.
                                [](QWidget* w) {
                                    ASSERT_EQ(w->windowTitle(), "Item Price Information");
                                    pressKey(w, Qt::Key_F12);
                                },
                                [&](QWidget* w) {
                                    ASSERT_EQ(w->objectName(), "frmMasterItemOpStock");
                                    for (const ShadeSizeLine& l : lines)
                                        for (const char* typed : {l.shade, l.size, l.quantity, "0"}) {
                                            TypeAtFocus(QString::fromLatin1(typed));
                                            PressAtFocus(Qt::Key_Return);
                                        }
                                    PressAtFocus(Qt::Key_F12);
                                }});
            toScreen(1);
            key(1, Qt::Key_I);
            key(3, Qt::Key_I);
            key(7, Qt::Key_C);
        }
        EXPECT_TRUE(shown(answers).contains("Master Successfully Created")) << shown(answers).join('|').toStdString();
        const qint32 code = codeOf(6, name);
        ASSERT_NE(code, 0) << name;
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = ?", {code}).toInt(), int(lines.size()))
            << name;
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code}).toDouble(),
                         QString::fromLatin1(value).toDouble())
            << name;
    }
    void garmentShop()
    {
        account("Pooja Stores", "Sundry Debtors", "", false, 1);
        account("Surat Textiles", "Sundry Creditors", "", false, 1);
        configure(35, {{12, "y"}, {13, "y"}}, "Label Setup Successfully Changed");
        for (const char* shade : {"Red", "Blue"})
            EXPECT_EQ(menuMaster("mnuAdminShade", "Shade Master - Add", [=] { TypeAtFocus(QString::fromLatin1(shade)); }),
                      QStringList({"Master Successfully Created"}));
        for (const char* size : {"38", "40"})
            EXPECT_EQ(menuMaster("mnuAdminSizes", "Size Master - Add", [=] { TypeAtFocus(QString::fromLatin1(size)); }),
                      QStringList({"Master Successfully Created"}));
        garmentItem("Kurti", "21", "4200", {{"Red", "38", "10"}, {"Blue", "38", "5"}, {"Red", "40", "6"}});
        garmentItem("Jeans", "15", "7500", {{"Blue", "38", "8"}, {"Blue", "40", "7"}});
        // One store so far: its opening lines name no centre.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE CM4 <> 0").toInt(), 0);
    }
    void garmentDay()
    {
        garmentShop();
        configure(10, {{19, "y"}}, "Configuration Successfully Changed");
        const QString centreGroup =
            db().scalar("SELECT g.Name FROM Master c JOIN Master g ON g.Code = c.ParentGrp "
                        "WHERE c.MasterType = 11 ORDER BY c.Code")
                .toString();
        EXPECT_EQ(menuMaster("mnuAdminMasterMatriealCenter", "Material Center Master - Add",
                             [&] {
                                 enter("Branch");
                                 enter("");
                                 enter("");
                                 Retype(qobject_cast<SmartTextBox*>(QApplication::focusWidget()), centreGroup);
                             }),
                  QStringList({"Master Successfully Created"}));
    }
    // Display > Stock Status > the item (2 Closing Stock - Alphabetical of -ALL-, 11 By Shade
    // Size of Genral) on 30-04-2026, a centre chosen by F4 on the options screen, then `keys` on the
    // report; `read` sees it.
    // `group`, `date` and `values` ("y": with the stock values) replace the group, the date and
    // the values option when given.
    void garmentStatus(int item, const char* centre, const std::function<void(frmDisplayStockStatus&)>& keys,
                       const std::function<void(frmDisplayStockStatus&)>& read, const char* group = nullptr,
                       const char* date = "30/04/2026", const char* values = "")
    {
        fromMenu<frmDisplayStockStatus>(
            "mnuDisplayStkStatus", item,
            [centre, item, group, date, values](QWidget* w) {
                // The stock by shade and size of the group Genral, by name of -ALL-.
                period(date, values, {{3, group ? group : item == 2 ? "\x14 ALL" : "Genral"}})(w);
                if (*centre) {
                    QTest::keyClick(field(w, "txtSmartCombo_3"), Qt::Key_F4);
                    QApplication::processEvents();
                }
            },
            [&](frmDisplayStockStatus& w) {
                if (keys)
                    keys(w);
                read(w);
            },
            *centre ? std::vector<ModalDriver::Step>{[centre](QWidget* p) { pick(p, centre); }}
                    : std::vector<ModalDriver::Step>{});
    }
    // ---- the day typed through the X server ------------------------------------------------
    // Keys for the X server: Enter, and a function or cursor key as a character of the text.
    static QString k(Qt::Key key) { return XServerKeys::Key(key); }
    // Enter through the X server until the control has the keys (at most 30 times).
    bool enterUntil(XServerKeys& keys, QWidget* target)
    {
        for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return QApplication::focusWidget() == target;
    }
    static std::string focusName()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? (f->objectName() + " in " + f->window()->windowTitle()).toStdString() : std::string("no window");
    }
    // Administration > Configuration > the item, then through the X server: Enter from field to
    // field up to each field given, its keys typed over it, F12 on the last.
    void keyedConfigure(XServerKeys& keys, int item, std::initializer_list<std::pair<int, const char*>> fields,
                        const char* notice)
    {
        MessageScript answers;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmRecordWindow*>(w);
                ASSERT_NE(window, nullptr) << w->objectName().toStdString();
                keys.Settle(200);
                for (const auto& [index, typed] : fields) {
                    ASSERT_TRUE(enterUntil(keys, window->Text(index))) << index << ": " << focusName();
                    keys.Type(QString::fromLatin1(typed));
                }
                keys.Press(Qt::Key_F12);
                keys.Settle(200);
                if (w->isVisible())
                    w->close();
            }});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuAdminConf"), item);
        }
        EXPECT_EQ(shown(answers), QStringList{notice}) << item;
    }
    // Gateway > Inventory Invoice ("t") through the X server as a clerk types it: the kind's keys
    // (F9 a purchase, F8 a sale, then F4 its return), then the header's keys at once up to the
    // lines (the date, Enter past the number proposed, the type, the party, Enter on to the
    // lines through what comes on the way), the lines by rote, F12; `atLine` sees the window
    // after each line's item (the keys up to the first Enter of each line's text). The notice
    // of the save and the answers given are scripted. The window's caption and bill total.
    std::pair<QString, QString> keyedInvoice(XServerKeys& keys, const QString& kind, const QString& header,
                                             const QStringList& lines,
                                             const std::function<void(frmTransInvAdd&, int)>& atLine = {},
                                             const char* menu = nullptr, std::vector<int> replies = {0})
    {
        std::pair<QString, QString> shownThen;
        MessageScript answers(std::move(replies));
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr) << window->objectName().toStdString();
                keys.Settle(200);
                if (!kind.isEmpty()) {
                    keys.Type(kind);
                    keys.Settle(200);
                }
                if (!menu) {
                    ASSERT_EQ(QApplication::focusWidget(), w->Text(col::Header::Date)) << focusName();
                }
                keys.Type(header);
                keys.Settle(200);
                VSFlexGrid& g = w->ItemGrid();
                ASSERT_EQ(QApplication::focusWidget(), &g) << focusName();
                for (int l = 0; l < lines.size(); ++l) {
                    const qsizetype item = lines[l].indexOf('\n') + 1;
                    keys.Type(lines[l].left(item));
                    keys.Settle(100);
                    if (atLine)
                        atLine(*w, l + 1);
                    keys.Type(lines[l].mid(item));
                    keys.Settle(100);
                    EXPECT_EQ(g.Row(), l + 2) << lines[l].toStdString() << ": " << focusName();
                }
                shownThen = {w->windowTitle(), w->Label(col::Label::BillTotal)->text()};
                keys.Press(Qt::Key_F12);
                keys.Settle(300);
                if (w->isVisible())
                    w->close();
                if (w->isVisible()) {
                    ADD_FAILURE() << "the window stayed open: " << answers.texts().join('|').toStdString();
                    w->hide();
                }
            }});
            toScreen(1);
            if (menu) {
                main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
            } else {
                keys.Settle(100);
                keys.Type(QStringLiteral("t"));
                keys.Settle(200);
            }
        }
        EXPECT_TRUE(shown(answers).contains("Invoice Successfully Saved")) << shown(answers).join('|').toStdString();
        return shownThen;
    }
    // A master's pick list (F4's centre, F9's shade): the name typed, Enter.
    static void pick(QWidget* p, const char* name)
    {
        auto* chooser = qobject_cast<frmUtilVchType*>(p);
        ASSERT_NE(chooser, nullptr) << p->objectName().toStdString();
        chooser->txtSmartCombo()->clear();
        QTest::keyClicks(chooser->txtSmartCombo(), QString::fromLatin1(name));
        QTest::keyClick(chooser->txtSmartCombo(), Qt::Key_Return);
        if (chooser->isVisible())
            chooser->reject();
    }
    // Sales - Add from the menu, worked through the X server by `work` (the notices and
    // questions shown as the real windows, answered by the keys typed); closed after.
    void keyedSale(XServerKeys& keys, MessageScript& answers, const std::function<void(frmTransInvAdd&)>& work)
    {
        answers.realWindowsAfter();
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr) << window->objectName().toStdString();
            keys.Settle(200);
            work(*w);
            if (w->isVisible())
                w->close();
            if (w->isVisible())
                w->hide();
        }});
        toScreen(1);
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    // Enter typed by rote until the sundries have the keys (at most 5 times); the windows left
    // open join `left`.
    static bool enterToSundries(XServerKeys& keys, frmTransInvAdd& w, QStringList& left)
    {
        for (int i = 0; i < 5 && QApplication::focusWidget() != &w.SundryGrid(); ++i)
            left << keys.TypeByRote({QStringLiteral("\n")});
        return QApplication::focusWidget() == &w.SundryGrid();
    }
};

// The garment shop by keys: the stock by shade and size shows every opening line of the one
// store (it showed none), and, once the centres are on, they are Main Godown's; the shade filter
// keeps the opening (it counted every shade's); the stock by name counts every piece.
TEST_F(GarmentDayInTheShopTest, TheStockByShadeAndSizeTheShadeFilterAndTheStockByNameComeOutRight)
{
    garmentDay();
    if (HasFatalFailure())
        return;
    const struct
    {
        const char* centre;
        QStringList lines;
        double total;
    } shadeSize[] = {
        {"", QStringList(std::begin(kGarmentShadeSize), std::end(kGarmentShadeSize)), 36},
        {"Main Godown", QStringList(std::begin(kGarmentShadeSize), std::end(kGarmentShadeSize)), 36},
        {"Branch", {}, 0},
    };
    for (const auto& c : shadeSize) {
        SCOPED_TRACE(c.centre);
        garmentStatus(11, c.centre, nullptr, [&](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2, 3, 4}).mid(1), c.lines);
            EXPECT_DOUBLE_EQ(w.TotalOut(), c.total);
        });
    }
    // Closing Stock - Alphabetical with its values, then F9 Shade "Red".
    garmentStatus(2, "", nullptr, [](frmDisplayStockStatus& w) {
        EXPECT_EQ(rows(*w.Grid(), {0, 2}).mid(1), (QStringList{"Jeans|15.00", "Kurti|21.00"}));
        EXPECT_DOUBLE_EQ(w.TotalIn(), 36);
    });
    garmentStatus(
        2, "",
        [](frmDisplayStockStatus& w) {
            ModalDriver shade({[](QWidget* p) { pick(p, "Red"); }});
            QTest::keyClick(w.Grid(), Qt::Key_F9);
        },
        [](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2}).mid(1), (QStringList{"Kurti|16.00"}));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 16);
        });
}



// The garment shop's day typed through the X server as a clerk types it, from the Gateway (the
// invoices, "t") and the menus (the settings and the centre): the purchase of a shade and size
// the item never had, the sale with its salesman on each line's list, the return against the
// sale through the box that asks for it, the centres switched on and Branch made; every line is
// stored as typed, and the stock by shade and size, at each centre, by name and of the shade
// Red counts every piece. Runs on the desktop (Xvfb with openbox); with no X screen it skips.
TEST_F(GarmentDayInTheShopTest, TheDayTypedThroughTheXServerComesOutRightByShadeSizeCentreAndName)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(menuMaster("mnuAdminMasterEmployee", "Employee Master - Add",
                         [] {
                             TypeAtFocus(QStringLiteral("Ravi"));
                             chooseIn(QApplication::activeModalWidget(), 3, QStringLiteral("Sales Man"));
                         }),
              QStringList({"Master Successfully Created"}));
    keyedConfigure(keys, 10, {{20, "y"}}, "Configuration Successfully Changed");
    const QString F4 = k(Qt::Key_F4), F8 = k(Qt::Key_F8), F9 = k(Qt::Key_F9);
    EXPECT_EQ(keyedInvoice(keys, F9, "10/04/2026\n\nVAT/Exempt\nSurat Textiles\n\n\n",
                           {"Kurti\n40\nBlue\n4\n210\n\n", "Jeans\n38\nBlue\n5\n520\n\n"}),
              (std::pair<QString, QString>{"Purchase - Add", "3,440.00"}));
    EXPECT_EQ(keyedInvoice(keys, F8, "12/04/2026\n\nVAT/Exempt\nPooja Stores\n\n\n",
                           {"Kurti\nRavi\n38\nRed\n3\n350\n\n", "Jeans\nRavi\n40\nBlue\n2\n900\n\n"}, {}, nullptr,
                           {0, 1}),
              (std::pair<QString, QString>{"Sales - Add", "2,850.00"}));
    EXPECT_EQ(keyedInvoice(keys, F8 + F4, "14/04/2026\n\nVAT/Exempt\nPooja Stores\n\n\n1\n\n", {"Kurti\nRavi\n38\nRed\n1\n350\n\n"}),
              (std::pair<QString, QString>{"Sales Return - Add", "350.00"}));
    keyedConfigure(keys, 10, {{19, "y"}}, "Configuration Successfully Changed");
    const QString centreGroup =
        db().scalar("SELECT g.Name FROM Master c JOIN Master g ON g.Code = c.ParentGrp "
                    "WHERE c.MasterType = 11 ORDER BY c.Code")
            .toString();
    {
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* w) {
                EXPECT_EQ(w->windowTitle(), "Material Center Master - Add");
                keys.Settle(200);
                keys.Type("Branch\n\n\n");
                keys.Type(centreGroup + "\n" + k(Qt::Key_F12));
                keys.Settle(200);
                keys.Type("\x1b\x1b");
                keys.Settle(200);
                if (w->isVisible())
                    w->close();
            }});
            toScreen(1);
            main->MenuItem(QStringLiteral("mnuAdminMasterMatriealCenter"), 1)->trigger();
        }
        EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created"}));
    }
    // Transactions > Stock Transfer > Add opens on the centre the goods leave: Main Godown, the
    // date, Enter past the number, Branch, on to the lines. The line's current stock is Main
    // Godown's, all that the shop held before the centres were switched on.
    QString currentStock;
    EXPECT_EQ(keyedInvoice(keys, "", "Main Godown\n20/04/2026\n\nBranch\n\n\n", {"Kurti\n38\nBlue\n3\n200\n\n"},
                           [&](frmTransInvAdd& w, int) { currentStock = w.Label(col::Label::CurrentStock)->text(); },
                           "mnuTransStkTransfer"),
              (std::pair<QString, QString>{"Stock Transfer - Add", "600.00"}));
    EXPECT_EQ(currentStock, "Current Stock = 23.00 Pcs.");
    // Every line as typed (item|shade|size|quantity|price, the salesman on the sale and return).
    QStringList stored;
    auto rs = db().query("SELECT t.VchType, i.Name, sh.Name, sz.Name, t.Value1, t.D2, COALESCE(e.Name, '') FROM Trans2 t "
                         "JOIN Master i ON i.Code = t.MasterCode1 JOIN Master sh ON sh.Code = t.CM6 "
                         "JOIN Master sz ON sz.Code = t.CM7 LEFT JOIN Master e ON e.Code = t.CM3 AND e.MasterType = 107 "
                         "WHERE t.RecType = 2 ORDER BY t.VchDate, t.VchCode, t.SrNumber");
    for (; !rs->isEOF(); rs->MoveNext())
        stored << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                      .arg(rs->Value(0).toInt())
                      .arg(rs->stringValue(1), rs->stringValue(2), rs->stringValue(3))
                      .arg(rs->doubleValue(4))
                      .arg(rs->doubleValue(5))
                      .arg(rs->stringValue(6));
    EXPECT_EQ(stored, QStringList(std::begin(kGarmentDayLines), std::end(kGarmentDayLines)));
    // The stock by shade and size of the shop and of each centre.
    const struct
    {
        const char* centre;
        QStringList lines;
        double total;
    } shadeSize[] = {
        {"", QStringList(std::begin(kGarmentDayShadeSize), std::end(kGarmentDayShadeSize)), 41},
        {"Main Godown", QStringList(std::begin(kGarmentDayMainGodown), std::end(kGarmentDayMainGodown)), 38},
        {"Branch", QStringList(std::begin(kGarmentDayBranch), std::end(kGarmentDayBranch)), 3},
    };
    for (const auto& c : shadeSize) {
        SCOPED_TRACE(c.centre);
        garmentStatus(11, c.centre, nullptr, [&](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2, 3, 4}).mid(1), c.lines);
            EXPECT_DOUBLE_EQ(w.TotalOut(), c.total);
        });
    }
    garmentStatus(2, "", nullptr, [](frmDisplayStockStatus& w) {
        EXPECT_EQ(rows(*w.Grid(), {0, 2}).mid(1), (QStringList{"Jeans|18.00", "Kurti|23.00"}));
        EXPECT_DOUBLE_EQ(w.TotalIn(), 41);
    });
    garmentStatus(
        2, "",
        [](frmDisplayStockStatus& w) {
            ModalDriver shade({[](QWidget* p) { pick(p, "Red"); }});
            QTest::keyClick(w.Grid(), Qt::Key_F9);
        },
        [](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2}).mid(1), (QStringList{"Kurti|14.00"}));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 14);
        });
    // By name with the values, first in, first out (sales and transfers are no layer; the
    // return comes back at its price): Kurti 23 = the return 1 at 350 + the purchase 4 at 210
    // + 18 of the opening at 200 = 350.00 + 840.00 + 3,600.00 = 4,790.00; Jeans 18 = 5 at 520
    // + 13 at 500 = 2,600.00 + 6,500.00 = 9,100.00; 13,890.00. The Red alone, 14 of Kurti's
    // layers from the newest: 350.00 + 840.00 + 9 at 200 = 2,990.00.
    garmentStatus(
        2, "", nullptr,
        [](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2, 5}).mid(1), (QStringList{"Jeans|18.00|9,100.00", "Kurti|23.00|4,790.00"}));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 41);
            EXPECT_DOUBLE_EQ(w.TotalOut(), 13890);
        },
        nullptr, "30/04/2026", "y");
    garmentStatus(
        2, "",
        [](frmDisplayStockStatus& w) {
            ModalDriver shade({[](QWidget* p) { pick(p, "Red"); }});
            QTest::keyClick(w.Grid(), Qt::Key_F9);
        },
        [](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2, 5}).mid(1), (QStringList{"Kurti|14.00|2,990.00"}));
            EXPECT_DOUBLE_EQ(w.TotalIn(), 14);
            EXPECT_DOUBLE_EQ(w.TotalOut(), 2990);
        },
        nullptr, "30/04/2026", "y");
    // The same at each centre: the goods a centre holds are valued by the lines that brought
    // them there. Branch's 3 Kurti came by the transfer at 200.00 = 600.00 (not the newest
    // layers of the shop, the return at 350.00); Main Godown's 20 Kurti are the return 350.00,
    // the purchase 840.00 and 15 of the opening at 200 (the transfer took 3 of the oldest) =
    // 4,190.00, with the 18 Jeans' 9,100.00; the two centres make the shop's 13,890.00.
    const struct
    {
        const char* centre;
        QStringList lines;
        double value;
    } centreValues[] = {
        {"Main Godown", {"Jeans|18.00|9,100.00", "Kurti|20.00|4,190.00"}, 13290},
        {"Branch", {"Kurti|3.00|600.00"}, 600},
    };
    for (const auto& c : centreValues) {
        SCOPED_TRACE(c.centre);
        garmentStatus(
            2, c.centre, nullptr,
            [&](frmDisplayStockStatus& w) {
                EXPECT_EQ(rows(*w.Grid(), {0, 2, 5}).mid(1), c.lines);
                EXPECT_DOUBLE_EQ(w.TotalOut(), c.value);
            },
            nullptr, "30/04/2026", "y");
    }
    // By shade and size of -ALL- with each item's total; the opening by shade and size of 12-04
    // (the opening and the purchase of 10-04: Kurti Blue 38 5, Blue 40 4, Red 38 10, Red 40 6;
    // Jeans Blue 38 8 + 5 = 13, Blue 40 7; 45), of -ALL- and of Genral.
    garmentStatus(
        11, "", nullptr,
        [](frmDisplayStockStatus& w) {
            EXPECT_EQ(rows(*w.Grid(), {0, 2, 3, 4}).mid(1),
                      QStringList({"Jeans|Blue|38/13, 40/5|18.00", "Item Total|||18.00", "Kurti|Blue|38/5, 40/4|9.00",
                                   "|Red|38/8, 40/6|14.00", "Item Total|||23.00"}));
            EXPECT_DOUBLE_EQ(w.TotalOut(), 41);
        },
        "-ALL-", "30/04/2026", "y");
    for (const char* group : {"-ALL-", "Genral"}) {
        SCOPED_TRACE(group);
        garmentStatus(
            12, "", nullptr,
            [](frmDisplayStockStatus& w) {
                EXPECT_EQ(rows(*w.Grid(), {0, 2, 3, 4}).mid(1),
                          QStringList({"Jeans|Blue|38/13, 40/7|20.00", "Kurti|Blue|38/5, 40/4|9.00", "|Red|38/10, 40/6|16.00"}));
                EXPECT_DOUBLE_EQ(w.TotalOut(), 45);
            },
            group, "12/04/2026");
    }
    // Display > Analysis > Product Analysis > Item Wise, April, -ALL- (item|opening qty|amount|
    // purchase qty|amount|sales qty|amount|closing qty|amount): the opening by shade and size,
    // the purchase, the sale less its return (Kurti 3 - 1 = 2 for 1,050.00 - 350.00 = 700.00);
    // the closing at each item's rate of its opening and purchases: Kurti (4,200.00 + 840.00) /
    // 25 = 201.60, 23 of it 4,636.80; Jeans (7,500.00 + 2,600.00) / 20 = 505.00, 18 of it
    // 9,090.00. The transfer moves nothing in or out of the shop.
    fromMenu<frmDisplayProductAnalysis>(
        "mnuDisplayProdAna", 53, period("01/04/2026", "30/04/2026", {{3, "\x14 ALL"}}),
        [](frmDisplayProductAnalysis& w) {
            using P = frmDisplayProductAnalysis;
            QStringList items;
            const VSFlexGrid& g = *w.Grid();
            for (int r = 1; r < g.Rows(); ++r) {
                QStringList cells;
                for (int c : {P::ColName, P::ColOpQty, P::ColOpAmt, P::ColPurQty, P::ColPurAmt, P::ColSaleQty,
                              P::ColSaleAmt, P::ColClgQty, P::ColClgAmt})
                    cells << g.TextMatrix(r, c).simplified();
                items << cells.join('|');
            }
            EXPECT_EQ(items, QStringList({"Jeans|15.00|7500.00|5.00|2600.00|2.00|1800.00|18.00|9090.00",
                                          "Kurti|21.00|4200.00|4.00|840.00|2.00|700.00|23.00|4636.80",
                                          "Total|36.00|11700.00|9.00|3440.00|4.00|2500.00|41.00|13726.80"}));
        });
}



} // namespace

// The garment shop's counter typed by rote through the X server, bill after bill in one Sales -
// Add: the line's item, size, shade, quantity and price, Enter, then at once F12 (while the
// cursor is still on its way past the price), Enter for the notice, N for printing and the next
// bill's header with its party. Each F12 saves the bill on the screen with its own party and
// line, and no key typed after it lands in it; nothing is printed.
TEST_F(GarmentDayInTheShopTest, F12TypedAtOnceAfterTheLastLinesPriceThroughTheXServerSavesThatBill)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    const QStringList parties{QStringLiteral("Pooja Stores"), QStringLiteral("Surat Textiles")};
    const auto header = [&](int bill) {
        // Every other bill of a taxed type, whose tax the bill's sundries take.
        return QStringLiteral("%1/04/2026\n\n%2\n").arg(10 + bill).arg(bill % 2 ? QStringLiteral("VAT/4%") : QStringLiteral("VAT/Exempt")) +
               parties[bill % 2] + QStringLiteral("\n\n\n");
    };
    constexpr int bills = 6;
    QStringList typed, faults;
    // The notices and the print questions answered by the keys typed for them.
    MessageScript answers;
    answers.realWindowsAfter();
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr) << window->objectName().toStdString();
            keys.Settle(200);
            keys.Type(header(0));
            keys.Settle(200);
            for (int bill = 0; bill < bills; ++bill) {
                if (QApplication::focusWidget() != &w->ItemGrid()) {
                    faults << QStringLiteral("bill %1: the lines not reached (%2)").arg(bill + 1).arg(QString::fromStdString(focusName()));
                    break;
                }
                typed << QStringLiteral("%1/04/2026 %2 %3").arg(10 + bill).arg(parties[bill % 2]).arg(bill + 1);
                const QStringList left = keys.TypeByRote(
                    {QStringLiteral("Kurti\n38\nRed\n%1\n350\n").arg(bill + 1) + k(Qt::Key_F12), QStringLiteral("\n"),
                     QStringLiteral("n") + header(bill + 1)},
                    25 * (bill % 3));
                keys.Settle(200);
                if (!left.isEmpty() && !(left.size() == 1 && left[0] == w->windowTitle()))
                    faults << QStringLiteral("bill %1: left open %2").arg(bill + 1).arg(left.join(QLatin1Char(',')));
                if (w->Combo(col::Header::Party)->text() != parties[(bill + 1) % 2])
                    faults << QStringLiteral("bill %1: the next bill's party %2").arg(bill + 1).arg(w->Combo(col::Header::Party)->text());
            }
            // The next bill's header is typed: leaving asks, Yes.
            answers.answer({0});
            if (w->isVisible())
                w->close();
            if (w->isVisible()) {
                faults << QStringLiteral("the window stayed open");
                w->hide();
            }
        }});
        toScreen(1);
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    const QStringList stored = StoredBills(db(), 9, QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored, typed) << shown(answers).join('|').toStdString();
}

// The garment shop's bill typed through the X server, then F12, Enter for the notice and N for
// printing typed at once as the X focus goes to the main window behind Sales - Add (as a window
// manager that comes late after a window closed puts it there, before it gives it back): the
// keys are held until the bill's window has the keys again, the F12 saves the bill as typed, and
// the next bill's header typed on reaches the next bill.
TEST_F(GarmentDayInTheShopTest, F12TypedAsTheFocusGoesToTheWindowBehindThroughTheXServerSavesThatBill)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    MessageScript answers;
    answers.realWindowsAfter();
    QString party;
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr) << window->objectName().toStdString();
            keys.Settle(200);
            keys.Type(QStringLiteral("10/04/2026\n\nVAT/4%\nPooja Stores\n\n\n"));
            keys.Type(QStringLiteral("Kurti\n38\nRed\n2\n350\n"));
            ASSERT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr, w) << focusName();
            keys.FocusGivenTo(main.get());
            keys.TypeOnAfter(0, k(Qt::Key_F12) + QStringLiteral("\nn") + QStringLiteral("11/04/2026\n\nVAT/Exempt\nSurat Textiles\n"));
            keys.Settle(300);
            party = w->Combo(col::Header::Party)->text();
            answers.answer({0});
            if (w->isVisible())
                w->close();
            if (w->isVisible())
                w->hide();
        }});
        toScreen(1);
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_EQ(StoredBills(db(), 9, QStringLiteral("dd/MM/yyyy")), QStringList({"10/04/2026 Pooja Stores 2"}))
        << shown(answers).join('|').toStdString();
    EXPECT_EQ(party, "Surat Textiles");
}

// A key of a run typed by rote dropped: F12 on a bill with no line yet brings the notice
// "Must Be Have One Item Name In Invoice", and the N typed on for the print question is typed
// ahead of it, dropped with the bell. The Enter and the line typed on after it without a pause
// go nowhere either (the Enter would close the notice and the line would land in the bill that
// was not saved); the notice waits, and Enter pressed once the clerk has looked up closes it.
TEST_F(GarmentDayInTheShopTest, KeysTypedOnAfterAKeyDroppedThroughTheXServerReachNothing)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    MessageScript answers;
    answers.realWindowsAfter();
    QString notice, line, lineAfter = QStringLiteral("not seen");
    int rung = 0;
    bool closed = false;
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr) << window->objectName().toStdString();
            keys.Settle(200);
            keys.Type(QStringLiteral("10/04/2026\n\nVAT/4%\nPooja Stores\n\n\n"));
            ASSERT_EQ(QApplication::focusWidget(), &w->ItemGrid()) << focusName();
            const int bells = keys.Bells();
            // Once every key is read and the notice's first moment is over: what it and the bill
            // show, then Enter pressed while it shows.
            QTimer look;
            look.setInterval(20);
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* box = qobject_cast<frmMessageBox*>(QApplication::activeModalWidget());
                if (!box || keys.Pending() || !modTypeAhead::TakesKeysNow(box) || !notice.isEmpty())
                    return;
                notice = box->findChild<QLabel*>(QStringLiteral("lblText"))->text();
                line = w->ItemGrid().TextMatrix(1, col::Item::ItemName);
                rung = keys.Bells() - bells;
                keys.TypeOn(QStringLiteral("\n"));
            });
            look.start();
            keys.TypeOn(k(Qt::Key_F12) + QStringLiteral("n\nKurti\n38\nRed\n2\n350\n"));
            keys.Settle(300);
            look.stop();
            closed = QApplication::activeModalWidget() == w;
            lineAfter = w->ItemGrid().TextMatrix(1, col::Item::ItemName);
            answers.answer({0});
            if (w->isVisible())
                w->close();
            if (w->isVisible())
                w->hide();
        }});
        toScreen(1);
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_EQ(notice, "Must Be Have One\nItem Name In Invoice") << shown(answers).join('|').toStdString();
    EXPECT_EQ(line, QString());
    EXPECT_EQ(lineAfter, QString());
    EXPECT_GE(rung, 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(), 0);
}

// A garment shop's bills typed by rote in one Sales - Add, as a clerk types them on a slow and
// busy computer: each bill's three lines with shade and size, the last ending with its price and
// Enter; then, in a burst of its own 0 to 50 ms after that Enter, F12, Enter for the notice and
// N for printing, and the next bill's header typed on (Ctrl+A over the date proposed, the date,
// the number passed, the VAT type, the party, on to the lines). Each F12 saves the bill on the
// screen as typed, however long its last line takes, and no key of the next bill lands in it,
// twice in twelve bills with the X focus put on the main window behind (the item typed as a
// clerk types it, in small letters).
// DOVRANE_ROTE_BILLS gives another number of bills.
TEST_F(GarmentDayInTheShopTest, BillsTypedByRoteWithF12InABurstOfItsOwnAreEachStoredAsTyped)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    account("Sharma Garments", "Sundry Debtors", "", false, 1);
    if (HasFatalFailure())
        return;
    const int bills = qEnvironmentVariableIsSet("DOVRANE_ROTE_BILLS") ? qEnvironmentVariableIntValue("DOVRANE_ROTE_BILLS") : 100;
    const QStringList parties{QStringLiteral("Sharma Garments"), QStringLiteral("Cash")};
    const QStringList types{QStringLiteral("VAT/4%"), QStringLiteral("VAT/Exempt")};
    const QDate first(2026, 4, 1);
    const auto date = [&](int bill) { return first.addDays(bill % 28); };
    const auto header = [&](int bill) {
        return QStringLiteral("\x01") + date(bill).toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("\n\n") + types[bill % 2] +
               QStringLiteral("\n") + parties[bill % 2] + QStringLiteral("\n\n\n") + (bill % 2 ? QStringLiteral("\n") : QString());
    };
    // (A cash bill's header has its customer's name, left at none.) Item, size, shade, quantity,
    // price: the quantities tell the bills apart.
    const auto line = [](int bill, int l) {
        static const char* const items[][3] = {{"Kurti", "38", "Red"}, {"Jeans", "40", "Blue"}, {"Kurti", "40", "Blue"}};
        return QStringList{QString::fromLatin1(items[l][0]).toLower(), QString::fromLatin1(items[l][1]), QString::fromLatin1(items[l][2]),
                           QString::number(1 + (bill + l) % 9), QStringLiteral("350")};
    };
    const auto typedBill = [&](int bill) {
        QStringList lines;
        for (int l = 0; l < 3; ++l) {
            const QStringList f = line(bill, l);
            lines << QStringLiteral("%1|%2|%3|%4|%5").arg(f[0].left(1).toUpper() + f[0].mid(1), f[2], f[1], f[3], f[4]);
        }
        return date(bill).toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') + parties[bill % 2] + QLatin1Char(' ') +
               lines.join(QLatin1Char(' '));
    };
    // The bill stored n-th: "date party item|shade|size|quantity|price ...".
    const auto storedBill = [&](int n) {
        auto rs = db().query("SELECT v.VchCode, v.VchDate, m.Name FROM Trans1 v JOIN Master m ON m.Code = v.MasterCode1 "
                             "WHERE v.VchType = 9 ORDER BY v.VchCode LIMIT 1 OFFSET ?",
                             {n});
        if (rs->isEOF())
            return QStringLiteral("none");
        QString bill = rs->dateValue(1).toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char(' ') + rs->stringValue(2);
        for (auto l = db().query("SELECT i.Name, sh.Name, sz.Name, t.Value1, t.D2 FROM Trans2 t JOIN Master i ON i.Code = t.MasterCode1 "
                                 "LEFT JOIN Master sh ON sh.Code = t.CM6 LEFT JOIN Master sz ON sz.Code = t.CM7 "
                                 "WHERE t.VchCode = ? AND t.RecType = 2 ORDER BY t.SrNumber",
                                 {rs->Value(0)});
             !l->isEOF(); l->MoveNext())
            bill += QStringLiteral(" %1|%2|%3|%4|%5")
                        .arg(l->stringValue(0), l->stringValue(1), l->stringValue(2))
                        .arg(std::abs(l->doubleValue(3)))
                        .arg(l->doubleValue(4));
        return bill;
    };
    const auto stored = [&] { return db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(); };
    // The clerk types three bills on, one after another, then looks up.
    constexpr int run = 3;
    int right = 0;
    QStringList faults;
    MessageScript answers;
    answers.realWindowsAfter();
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr) << window->objectName().toStdString();
            keys.Settle(200);
            keys.Type(header(0));
            keys.Settle(200);
            VSFlexGrid& g = w->ItemGrid();
            for (int from = 0; from < bills && faults.isEmpty(); from += run) {
                if (QApplication::focusWidget() != &g || g.Row() != 1) {
                    faults << QStringLiteral("bill %1: its lines not reached (%2, row %3)")
                                  .arg(from + 1)
                                  .arg(QString::fromStdString(focusName()))
                                  .arg(g.Row());
                    break;
                }
                const int to = std::min(bills, from + run);
                const int bells = keys.Bells();
                for (int bill = from; bill < to; ++bill) {
                    // Enter after the price goes on past the discounts and the amount to the next
                    // line; the F12 comes at once after the last line's price (every other bill),
                    // or once it is on the next line.
                    QString lines;
                    for (int l = 0; l < 3; ++l)
                        lines += line(bill, l).join(QLatin1Char('\n')) + (l < 2 || bill % 2 ? QStringLiteral("\n\n\n\n") : QStringLiteral("\n"));
                    // Twice in twelve bills the window manager, late after the last bill's windows
                    // closed, puts the X focus on the main window behind: as the clerk starts
                    // typing after a look at the screen, and as the F12 comes.
                    if (bill % 12 == 0 && bill > 0)
                        keys.FocusGivenTo(main.get());
                    keys.TypeOnAfter(0, lines);
                    if (bill % 12 == 6)
                        keys.FocusGivenTo(main.get());
                    keys.TypeOnAfter((bill * 7) % 51, k(Qt::Key_F12) + QStringLiteral("\nn") + header(bill + 1));
                }
                keys.Settle(200);
                for (int bill = from; bill < to; ++bill) {
                    if (storedBill(bill) == typedBill(bill))
                        ++right;
                    else
                        faults << QStringLiteral("bill %1: stored %2, typed %3").arg(bill + 1).arg(storedBill(bill), typedBill(bill));
                }
                if (stored() != to)
                    faults << QStringLiteral("bills %1 to %2: %3 stored in all").arg(from + 1).arg(to).arg(stored());
                if (QApplication::activeModalWidget() != w)
                    faults << QStringLiteral("bill %1: left in front %2").arg(to).arg(QApplication::activeModalWidget()->windowTitle());
                else if (w->Combo(col::Header::Party)->text() != parties[to % 2] ||
                         !QStringList({QString(), QStringLiteral("\x14 None")}).contains(w->Combo(col::Header::Customer)->text()) ||
                         !g.TextMatrix(1, col::Item::ItemName).isEmpty())
                    faults << QStringLiteral("bill %1: the next bill shows party \"%2\", customer \"%3\", line \"%4\"")
                                  .arg(to)
                                  .arg(w->Combo(col::Header::Party)->text(), w->Combo(col::Header::Customer)->text(),
                                       g.TextMatrix(1, col::Item::ItemName));
                if (keys.Bells() != bells)
                    faults << QStringLiteral("bills %1 to %2: the bell rang").arg(from + 1).arg(to);
            }
            std::printf("%d bills typed by rote, %d stored as typed\n", bills, right);
            // The next bill's header is typed: leaving asks, Yes.
            answers.answer({0});
            if (w->isVisible())
                w->close();
            if (w->isVisible()) {
                faults << QStringLiteral("the window stayed open");
                w->hide();
            }
        }});
        toScreen(1);
        main->MenuItem(QStringLiteral("mnuTransSales"), 1)->trigger();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString() << "\n" << shown(answers).join('|').toStdString();
    EXPECT_EQ(right, bills);
}

namespace {

// The cells of an invoice line: item|size|shade|quantity|price.
QString LineCells(const VSFlexGrid& g, int row)
{
    return QStringList{g.TextMatrix(row, col::Item::ItemName), g.TextMatrix(row, col::Item::Size),
                       g.TextMatrix(row, col::Item::Shade), g.TextMatrix(row, col::Item::Qty),
                       g.TextMatrix(row, col::Item::Price)}
        .join(QLatin1Char('|'));
}

} // namespace

// The invoice kinds from the Gateway ("t" and the kind's keys) through the X server at a
// clerk's pace: the header of a cash bill typed by rote, ending with its customer and Enter,
// then, after a look, the first line by rote. It lands whole in line 1. On the way into a
// sales return's lines the box for the sale it is against comes up, and the line typed into it
// by habit is told with the bell at its item's Enter, the rest of the line's keys going
// nowhere (they piled up in the box's number without a word, and the grid stayed empty): the
// clerk leaves the box by Esc, types the line again, and the return is saved with it.
TEST_F(GarmentDayInTheShopTest, TheFirstLineTypedAtAClerksPaceLandsInEveryInvoiceKind)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    const QString F4 = k(Qt::Key_F4), F5 = k(Qt::Key_F5), F8 = k(Qt::Key_F8), F9 = k(Qt::Key_F9);
    const QString header = QStringLiteral("14/04/2026\n\nVAT/Exempt\nCash\n\n\n\n");
    const QString line = QStringLiteral("Kurti\n38\nRed\n1\n350\n\n");
    const QString typedLine = QStringLiteral("Kurti|38|Red|1.00|350.00");
    const struct
    {
        QString keys;
        const char* title;
    } kinds[] = {{F8, "Sales - Add"}, {F9, "Purchase - Add"}, {F8 + F4, "Sales Return - Add"}, {F9 + F5, "Purchase Return - Add"}};
    const auto keyed = [&](const QString& kind, const char* title) {
        SCOPED_TRACE(title);
        const bool against = QLatin1String(title) == QLatin1String("Sales Return - Add");
        MessageScript answers;
        answers.realWindowsAfter();
        QString shownTitle, first, second, boxNumber, told;
        int rung = 0;
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr) << window->objectName().toStdString();
                keys.Settle(200);
                keys.Type(kind);
                keys.Settle(200);
                shownTitle = w->windowTitle();
                // What the box for the sale shows once the keys typed into it are read.
                QTimer look;
                look.setInterval(20);
                QObject::connect(&look, &QTimer::timeout, [&] {
                    auto* box = qobject_cast<frmTransInvDate*>(QApplication::activeModalWidget());
                    if (!box || keys.Pending())
                        return;
                    boxNumber = box->txtSmartText(frmTransInvDate::Number)->text();
                    if (QToolTip::isVisible())
                        told = QToolTip::text();
                });
                look.start();
                const int bells = keys.Bells();
                QStringList steps{header, line};
                if (against)
                    steps << QStringLiteral("\x1b") << line << k(Qt::Key_F12) << QStringLiteral("\n") << QStringLiteral("n");
                const QStringList left = keys.TypeByRote(steps);
                look.stop();
                rung = keys.Bells() - bells;
                EXPECT_EQ(left, QStringList()) << title;
                first = LineCells(w->ItemGrid(), 1);
                second = LineCells(w->ItemGrid(), 2);
                answers.answer({0});
                if (w->isVisible())
                    w->close();
                if (w->isVisible())
                    w->hide();
            }});
            toScreen(1);
            keys.Settle(100);
            keys.Type(QStringLiteral("t"));
            keys.Settle(200);
        }
        EXPECT_EQ(shownTitle, title);
        if (against) {
            EXPECT_EQ(boxNumber, "KURTI");
            EXPECT_EQ(told, "No Sales Invoice Of This Year Is Numbered \"KURTI\"");
            EXPECT_GE(rung, 1);
            // Saved with the line typed again; the next return is empty.
            EXPECT_EQ(StoredBills(db(), 3, QStringLiteral("dd/MM/yyyy")), QStringList{"14/04/2026 Cash 1"})
                << shown(answers).join('|').toStdString();
            EXPECT_EQ(first, "||||");
        } else {
            EXPECT_EQ(first, typedLine);
            EXPECT_EQ(second, "||||");
            EXPECT_EQ(rung, 0);
        }
    };
    configure(10, {{20, "y"}}, "Configuration Successfully Changed");
    for (const auto& kind : kinds)
        keyed(kind.keys, kind.title);
}

// Sales - Add through the X server at a clerk's pace: "11" typed into line 2's item, which no
// item's name begins with, is refused and told, and the cell stays empty (it kept the "1", and
// Ctrl+A, Backspace, Esc, Shift+Tab and "11" with Enter then left the line with the item "1" and
// a quantity of 11); so does a sundry's name typed and left by Esc, the question to quit answered
// No ("V" stayed, and the save failed on a sundry line of no sundry). The bill is saved with its
// one line.
TEST_F(GarmentDayInTheShopTest, ANameNoListOffersNeverStaysInItsCell)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    MessageScript answers;
    QString told, cellWhileTold, itemAfter, quantityAfter, sundryAfter;
    QStringList left;
    keyedSale(keys, answers, [&](frmTransInvAdd& w) {
        VSFlexGrid& g = w.ItemGrid();
        // Enter after the price goes on past the discounts and the amount to line 2.
        left << keys.TypeByRote({QStringLiteral("10/04/2026\n\nVAT/Exempt\nPooja Stores\n\n\n"),
                                 QStringLiteral("Kurti\n38\nRed\n2\n350\n\n\n\n")});
        ASSERT_EQ(g.Row(), 2) << focusName();
        left << keys.TypeByRote({QStringLiteral("11")});
        told = QToolTip::isVisible() ? QToolTip::text() : QString();
        cellWhileTold = g.TextMatrix(2, col::Item::ItemName);
        left << keys.TypeByRote({QStringLiteral("\x01") + k(Qt::Key_Backspace) + QStringLiteral("\x1b"), k(Qt::Key_Backtab),
                                 QStringLiteral("11\n")});
        itemAfter = g.TextMatrix(2, col::Item::ItemName);
        quantityAfter = g.TextMatrix(2, col::Item::Qty);
        // On to the sundries: "VAT" typed into the first one's name, Esc, and N for the
        // question to quit.
        ASSERT_TRUE(enterToSundries(keys, w, left)) << focusName();
        left << keys.TypeByRote({QStringLiteral("VAT"), QStringLiteral("\x1b"), QStringLiteral("n")});
        sundryAfter = w.SundryGrid().TextMatrix(1, col::Sundry::Name);
        left << keys.TypeByRote({k(Qt::Key_F12), QStringLiteral("\n"), QStringLiteral("n")});
    });
    EXPECT_EQ(told, "No Name In The List Begins With \"11\"");
    EXPECT_EQ(cellWhileTold, "");
    EXPECT_EQ(itemAfter, "");
    EXPECT_EQ(quantityAfter, "");
    EXPECT_EQ(sundryAfter, "");
    EXPECT_EQ(left, QStringList()) << shown(answers).join('|').toStdString();
    EXPECT_EQ(StoredBills(db(), 9, QStringLiteral("dd/MM/yyyy")), QStringList{"10/04/2026 Pooja Stores 2"})
        << shown(answers).join('|').toStdString();
}

// A cash bill (party Cash, customer None) typed through the X server at a clerk's pace in Sales -
// Add: its line, "VAT" typed into the sundries and Enter, Esc from the sundry's @ cell, N for
// the question to quit, F12: the bill is saved as it stands on the screen, with its party.
TEST_F(GarmentDayInTheShopTest, ACashBillLeftByEscAndKeptIsSavedWithItsParty)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    garmentShop();
    if (HasFatalFailure())
        return;
    MessageScript answers;
    QString party, sundry;
    QStringList left;
    keyedSale(keys, answers, [&](frmTransInvAdd& w) {
        left << keys.TypeByRote({QStringLiteral("10/04/2026\n\nVAT/4%\nCash\n\n\n\n"),
                                 QStringLiteral("Kurti\n38\nRed\n2\n350\n\n\n\n")});
        ASSERT_TRUE(enterToSundries(keys, w, left)) << focusName();
        left << keys.TypeByRote({QStringLiteral("VAT"), QStringLiteral("\n")});
        sundry = w.SundryGrid().TextMatrix(1, col::Sundry::Name);
        party = w.Combo(col::Header::Party)->text();
        left << keys.TypeByRote({QStringLiteral("\x1b"), QStringLiteral("n"), k(Qt::Key_F12), QStringLiteral("\n"),
                                 QStringLiteral("n")});
    });
    EXPECT_EQ(sundry, "VAT Tax");
    EXPECT_EQ(party, "Cash");
    EXPECT_EQ(left, QStringList()) << shown(answers).join('|').toStdString();
    EXPECT_EQ(StoredBills(db(), 9, QStringLiteral("dd/MM/yyyy")), QStringList{"10/04/2026 Cash 2"})
        << shown(answers).join('|').toStdString();
}
