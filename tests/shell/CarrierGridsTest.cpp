#include "db/dbRecordset.h"
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceColumns.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <functional>

namespace {

namespace cgrItem = modCarrierColumns::Item;
namespace cgrCol = modInvoiceColumns;

// Transactions > Carrier > Add: the item grid's line keys, the stock of the current line, the
// sundry grid and the list of the last vouchers, all from the keyboard.
class CarrierGridsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        m_cash = db().scalar("SELECT Name FROM Master WHERE Code = 56").toString();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9801, 6, 'Cartons', ?, ?, 0)",
                     {group, unit});
    }
    // A line as the window holds it once entered: description, the two texts, quantity, price,
    // amount, the item's code and its stock.
    static void cgrLine(VSFlexGrid& grid, int row, const char* description, const char* qty, const char* price,
                        const char* amount, const char* item = "", const char* stock = "")
    {
        for (const auto& [c, text] :
             {std::pair{cgrItem::ItemName, description}, {cgrItem::ShortNarr1, "RK"}, {cgrItem::ShortNarr2, "Box"},
              {cgrItem::Qty, qty}, {cgrItem::Price, price}, {cgrItem::Amount, amount}, {cgrItem::ItemCode, item},
              {cgrItem::CurrentStock, stock}})
            grid.setTextMatrix(row, c, QString::fromLatin1(text));
    }
    static QStringList cgrDescriptions(const VSFlexGrid& grid)
    {
        QStringList lines;
        for (int r = 1; r < grid.Rows() && !grid.TextMatrix(r, cgrItem::ItemName).isEmpty(); ++r)
            lines << grid.TextMatrix(r, cgrItem::ItemName) + QLatin1Char(':') + grid.TextMatrix(r, cgrItem::Amount);
        return lines;
    }
    static void cgrKey(VSFlexGrid& grid, int row, int column, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        grid.setFocus();
        grid.Select(row, column);
        QApplication::processEvents();
        QTest::keyClick(&grid, key, modifiers);
        QApplication::processEvents();
    }
    // Runs work in the carrier window opened from the menu; the window is left with Esc twice.
    void cgrInWindow(const std::function<void(frmTransCarrier&)>& work, const ModalDriver::Step& next = nullptr)
    {
        const ModalDriver::Step first = [&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            work(*window);
            if (window->isVisible())
                pressEscTwice(w);
        };
        if (next) {
            ModalDriver driver({first, next});
            main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        } else {
            ModalDriver driver({first});
            main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        }
    }

    QString m_cash;
};

} // namespace

TEST_F(CarrierGridsTest, LinesAreRepeatedInsertedAndDeletedByKeysAndStoredSo)
{
    QStringList afterRepeat, afterInsert, afterRefusals, afterDelete;
    QString billAfterDelete;
    MessageScript answers({0, 1, 0, 0});
    cgrInWindow([&](frmTransCarrier& w) {
        chooseIn(&w, cgrCol::Header::Party, m_cash);
        VSFlexGrid& g = w.ItemGrid();
        cgrLine(g, 1, "Cartons", "4", "20", "80");
        cgrLine(g, 2, "Loading", "1", "15", "15");
        w.DoAmountCalculation();
        // Alt+E on the empty line 3 repeats line 2; on the filled line 2 it inserts a copy of
        // line 1 after the question (Yes).
        cgrKey(g, 3, cgrItem::Qty, Qt::Key_E, Qt::AltModifier);
        afterRepeat = cgrDescriptions(g);
        cgrKey(g, 2, cgrItem::Qty, Qt::Key_E, Qt::AltModifier);
        afterInsert = cgrDescriptions(g);
        // Delete with Shift, or answered No, changes nothing; on an empty line it asks nothing.
        cgrKey(g, 1, cgrItem::Qty, Qt::Key_Delete, Qt::ShiftModifier);
        cgrKey(g, 1, cgrItem::Qty, Qt::Key_Delete);
        cgrKey(g, 9, cgrItem::Qty, Qt::Key_Delete);
        afterRefusals = cgrDescriptions(g);
        // Yes: the lines below move up.
        cgrKey(g, 1, cgrItem::Qty, Qt::Key_Delete);
        afterDelete = cgrDescriptions(g);
        billAfterDelete = w.Label(cgrCol::Label::BillTotal)->text();
        pressKey(&w, Qt::Key_F12);
    });
    EXPECT_EQ(afterRepeat, (QStringList{"Cartons:80.00", "Loading:15.00", "Loading:15.00"}));
    EXPECT_EQ(afterInsert, (QStringList{"Cartons:80.00", "Cartons:80.00", "Loading:15.00", "Loading:15.00"}));
    EXPECT_EQ(afterRefusals, afterInsert);
    EXPECT_EQ(afterDelete, (QStringList{"Cartons:80.00", "Loading:15.00", "Loading:15.00"}));
    EXPECT_EQ(billAfterDelete, "110.00");
    EXPECT_EQ(shown(answers), (QStringList{"Do You Want Add One More Item In Detail ???", "     Delete Row Detail ???",
                                           "     Delete Row Detail ???", "Invoice Successfully Saved"}));
    QStringList stored;
    auto rs = db().query("SELECT SrNumber, ShortNarr, D5 FROM Trans2 WHERE VchType = 34 AND RecType = 6 ORDER BY SrNumber");
    for (; !rs->isEOF(); rs->MoveNext())
        stored << QStringLiteral("%1:%2:%3").arg(rs->Value(0).toInt()).arg(rs->Value(1).toString()).arg(rs->Value(2).toDouble());
    EXPECT_EQ(stored, (QStringList{"1:Cartons:80", "2:Loading:15", "3:Loading:15"}));
}

// A carrier invoice whose line has no quantity and no amount is refused at F12 with the reason
// every voucher that moves nothing is given, and nothing is stored.
TEST_F(CarrierGridsTest, ACarrierInvoiceOfNoQuantityAndNoAmountIsRefused)
{
    MessageScript answers({0, 0});
    cgrInWindow([&](frmTransCarrier& w) {
        chooseIn(&w, cgrCol::Header::Party, m_cash);
        cgrLine(w.ItemGrid(), 1, "Cartons", "0", "0", "0", "9801");
        w.DoAmountCalculation();
        pressKey(&w, Qt::Key_F12);
    });
    EXPECT_EQ(shown(answers).value(0), "Nothing To Save : The Voucher Has No Quantity Or Amount")
        << shown(answers).join('|').toStdString();
    EXPECT_FALSE(shown(answers).contains("Invoice Successfully Saved"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 34").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchType = 34").toLongLong(), 0);
}

TEST_F(CarrierGridsTest, ALineOpensTheStockLedgerOfItsItemAndShowsItsStock)
{
    QString ledgerHeading;
    QStringList stockShown;
    bool applyOffered = false;
    MessageScript answers({0, 0});
    cgrInWindow(
        [&](frmTransCarrier& w) {
            VSFlexGrid& g = w.ItemGrid();
            QLabel* stock = w.Label(cgrCol::Label::CurrentStock);
            cgrLine(g, 1, "Cartons", "4", "20", "80", "9801", "-4");
            cgrLine(g, 2, "Loading", "1", "15", "15", "", "1250.5");
            // The stock of each line as the cursor comes to it; none on an empty line.
            for (const auto& [row, column] : {std::pair{1, cgrItem::Qty}, {1, cgrItem::Price}, {2, cgrItem::Qty}, {3, cgrItem::Qty}}) {
                g.Select(row, column);
                stockShown << stock->text();
            }
            // Ctrl+L on a line with an item opens the item's stock ledger.
            cgrKey(g, 1, cgrItem::Qty, Qt::Key_L, Qt::ControlModifier);
            // A line moved up under the cursor by a delete shows its own stock at once.
            cgrKey(g, 1, cgrItem::Qty, Qt::Key_Delete);
            stockShown << stock->text();
            // On an empty line it offers Apply instead.
            cgrKey(g, 4, cgrItem::Qty, Qt::Key_L, Qt::AltModifier);
            applyOffered = !w.Button(2)->isHidden();
        },
        [&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmDisplayInventoryBooks");
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->text().startsWith(QLatin1String("Item Name : ")))
                    ledgerHeading = label->text();
            w->close();
        });
    EXPECT_EQ(ledgerHeading, "Item Name : Cartons");
    EXPECT_TRUE(applyOffered);
    EXPECT_EQ(stockShown, (QStringList{"Current Stock = - 4.00", "Current Stock = - 4.00", "Current Stock = 1,250.50", "",
                                       "Current Stock = 1,250.50"}));
    EXPECT_EQ(shown(answers), (QStringList{"     Delete Row Detail ???", "Do You Want Quit Now ???"}));
}

TEST_F(CarrierGridsTest, ASundryIsPickedAndItsAmountTypedInTheSundryGrid)
{
    QString billWithSundry, billAfterDelete, nameEditor;
    MessageScript answers({0, 0});
    cgrInWindow([&](frmTransCarrier& w) {
        chooseIn(&w, cgrCol::Header::Party, m_cash);
        cgrLine(w.ItemGrid(), 1, "Cartons", "4", "20", "80");
        w.DoAmountCalculation();
        VSFlexGrid& s = w.SundryGrid();
        // A letter in the name starts the search in the list of bill sundries; Enter takes it.
        s.setFocus();
        s.Select(1, cgrCol::Sundry::Name);
        WindowKeys::TypeAtFocus(QStringLiteral("Pack"));
        nameEditor = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        WindowKeys::PressAtFocus(Qt::Key_Return);
        // The amount of a sundry fed as an amount goes into its amount column.
        s.setFocus();
        s.Select(1, cgrCol::Sundry::Amount);
        WindowKeys::TypeAtFocus(QStringLiteral("25"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        billWithSundry = w.Label(cgrCol::Label::BillTotal)->text();
        // A second sundry is saved with the invoice; the first is deleted after the question.
        s.setFocus();
        s.Select(2, cgrCol::Sundry::Name);
        WindowKeys::TypeAtFocus(QStringLiteral("Load"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        s.setFocus();
        s.Select(2, cgrCol::Sundry::Amount);
        WindowKeys::TypeAtFocus(QStringLiteral("10"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        cgrKey(s, 1, cgrCol::Sundry::Amount, Qt::Key_Delete);
        billAfterDelete = w.Label(cgrCol::Label::BillTotal)->text();
        pressKey(&w, Qt::Key_F12);
    });
    EXPECT_EQ(nameEditor, QStringLiteral("txtSmartCombo1_%1").arg(cgrCol::Editor::Sundry));
    EXPECT_EQ(billWithSundry, "105.00");
    EXPECT_EQ(billAfterDelete, "90.00");
    EXPECT_EQ(shown(answers), (QStringList{"     Delete Row Detail ???", "Invoice Successfully Saved"}));
    const auto rs = db().query("SELECT Master.Name, Trans2.Value1 FROM Trans2, Master WHERE Trans2.VchType = 34 AND "
                               "Trans2.RecType = 10 AND Master.Code = Trans2.MasterCode1");
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toString(), "Loading");
    EXPECT_DOUBLE_EQ(rs->Value(1).toDouble(), 10);
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
}

TEST_F(CarrierGridsTest, F11ListsTheLastInvoicesAndEnterOpensOneOverTheNewInvoice)
{
    {
        MessageScript answers({0});
        cgrInWindow([&](frmTransCarrier& w) {
            chooseIn(&w, cgrCol::Header::Party, m_cash);
            cgrLine(w.ItemGrid(), 1, "Cartons", "4", "20", "80");
            w.DoAmountCalculation();
            pressKey(&w, Qt::Key_F12);
        });
        ASSERT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    QString listed, opened, unsaved, reopened;
    bool listHidden = false, secondListHidden = false;
    MessageScript answers({0, 0});
    cgrInWindow(
        [&](frmTransCarrier& w) {
            // An unsaved line stays in the new invoice underneath.
            cgrLine(w.ItemGrid(), 1, "Bales", "1", "5", "5");
            w.Text(cgrCol::Header::Narration)->setFocus();
            WindowKeys::PressAtFocus(Qt::Key_F11);
            const VSFlexGrid& list = w.DisplayGrid();
            listed = list.TextMatrix(1, 1) + "|" + list.TextMatrix(1, 2) + "|" + list.TextMatrix(1, 3);
            WindowKeys::PressAtFocus(Qt::Key_Return);
            listHidden = list.isHidden();
            unsaved = w.ItemGrid().TextMatrix(1, cgrItem::ItemName);
        },
        [&](QWidget* w) {
            auto* second = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(second, nullptr);
            opened = second->ItemGrid().TextMatrix(1, cgrItem::ItemName) + "|" + second->windowTitle();
            // A stored invoice open for changing lists its fellows but opens none of them.
            second->Text(cgrCol::Header::Narration)->setFocus();
            WindowKeys::PressAtFocus(Qt::Key_F11);
            WindowKeys::PressAtFocus(Qt::Key_Return);
            secondListHidden = second->DisplayGrid().isHidden();
            reopened = QApplication::activeModalWidget() == w ? "no" : "yes";
            w->close();
        });
    const QString number = db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = 34").toString();
    EXPECT_EQ(listed, number + "|" + m_cash + "|80.00");
    EXPECT_TRUE(listHidden);
    EXPECT_EQ(opened, "Cartons|Carrier - Modify");
    EXPECT_TRUE(secondListHidden);
    EXPECT_EQ(reopened, "no");
    EXPECT_EQ(unsaved, "Bales");
}

TEST_F(CarrierGridsTest, LeavingThePartyShowsItsBalance)
{
    const QDate day = CompanyObject().FinYearFrom().addDays(3);
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) VALUES (990, 9, ?, 'S-1', 1, 56)",
                 {day});
    db().execute("INSERT INTO Trans2 (VchCode, VchType, VchDate, VchNo, RecType, SrNumber, MasterCode1, Value1) "
                 "VALUES (990, 9, ?, 'S-1', 1, 1, 56, -2500)",
                 {day});
    CompanyObject().setLastVoucherDate(day.toString(QStringLiteral("dd/MM/yyyy")));
    QString balance;
    MessageScript answers({0});
    cgrInWindow([&](frmTransCarrier& w) {
        chooseIn(&w, cgrCol::Header::Party, m_cash);
        w.Text(cgrCol::Header::Narration)->setFocus();
        QApplication::processEvents();
        balance = w.Label(cgrCol::Label::Balance)->text();
    });
    EXPECT_EQ(balance, "Current Balance = 2,500.00 Dr.");
}
