#include "TallyImportWindow.h"

#include "clsWindowOpener.h"
#include "db/dbRecordset.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayVoucher.h"
#include "ui/VSFlexGrid.h"

#include <functional>

namespace {

// Every road that deletes vouchers with their excise register entries is held to the rule of
// the purchase window's own Delete: a credit register may not be left below nil on any day.
// A deletion that would is refused whole, told with the register, the day, its balance and the
// voucher, and deletes nothing; one that keeps every register at or above nil goes through.
class ExciseRemovalRoads : public TallyImportWindowTest
{
protected:
    // On the working day: purchases P-1 (1,000.00 of BED into RG 23A-II) and P-2 (400.00), and
    // 1,000.00 of it adjusted, leaving 400.00; accounting purchases T-1 (300.00 into RG 23C-II)
    // and T-2 (200.00) with 300.00 of it adjusted, leaving 200.00.
    void stock()
    {
        for (const char* table : {"Trans1", "Trans2", "EXISE_DETAIL"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        purchase(1, 2, "P-1", 1, 2, 1000);
        purchase(2, 2, "P-2", 2, 2, 400);
        adjustment(2, 1000);
        purchase(3, 28, "T-1", 1, 3, 300);
        purchase(4, 28, "T-2", 2, 3, 200);
        adjustment(3, 300);
    }
    void purchase(qint32 code, int type, const char* number, int autoNumber, int registerCode, double bed)
    {
        const QDate day = workingDay();
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102, Stamp) "
                     "VALUES (?, ?, ?, ?, ?, 56, ?, 1)",
                     {code, type, day, number, autoNumber, bed * 10});
        int sr = 0;
        for (const auto& [account, value] : {std::pair{78, -bed * 10}, std::pair{56, bed * 10}})
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                         "CM2, CM3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 2)",
                         {code, type, day, number, ++sr, account, value, account == 78 ? 56 : 78});
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_TRANS_CODE, "
                     "EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, EXISE_DETAIL_BED_AMOUNT_CREDIT, "
                     "EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_VOUCHER_NUMBER, EXISE_DETAIL_APPLY_MODVAT) "
                     "VALUES (?, 'PURC', ?, ?, 'PURCHASE BILL', ?, 0, 0, 0, ?, ?, 'Yes')",
                     {code, code, registerCode, bed, day, number});
    }
    void adjustment(int registerCode, double bed)
    {
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_TRANS_CODE, "
                     "EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, EXISE_DETAIL_BED_AMOUNT_CREDIT, "
                     "EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_VOUCHER_DATE) VALUES (?, NULL, 0, ?, 'BED Adjusted', 0, 0, ?, 0, ?)",
                     {100 + registerCode, registerCode, bed, workingDay()});
    }
    // What is stored of the vouchers and of the registers.
    QStringList stored()
    {
        QStringList rows;
        for (const char* query :
             {"SELECT VchNo FROM Trans1 ORDER BY VchCode", "SELECT VchNo || ':' || SrNumber FROM Trans2 ORDER BY VchCode, SrNumber",
              "SELECT EXISE_DETAIL_CODE || ':' || EXISE_DETAIL_TRANS_CODE FROM EXISE_DETAIL ORDER BY EXISE_DETAIL_CODE"})
            for (auto rs = db().query(QString::fromLatin1(query)); !rs->isEOF(); rs->MoveNext())
                rows << rs->textValue(0);
        return rows;
    }
    static int rowOf(const VSFlexGrid& grid, int column, const QString& number)
    {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, column).trimmed() == number)
                return r;
        return -1;
    }
    // The voucher list of the purchases of the working day, as its period window opens it, and
    // the keys on the row of the voucher numbered (Ctrl+D works on every row).
    QStringList voucherList(const QString& number, Qt::KeyboardModifiers modifiers)
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* list = qobject_cast<frmDisplayVoucher*>(w);
            ASSERT_NE(list, nullptr);
            const int row = rowOf(*list->Grid(), 1, number);
            ASSERT_GE(row, 1);
            list->Grid()->setRow(row);
            list->Grid()->setFocus();
            QTest::keyClick(list->Grid(), Qt::Key_D, modifiers);
            QTest::keyClick(list->Grid(), Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 2},
                               {QStringLiteral("StartingDate"), workingDay()},
                               {QStringLiteral("EndingDate"), workingDay()}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get()));
        return shown(answers);
    }
    // The day book of the working day, as the Display menu opens it, and Alt+D on the first
    // line of the voucher numbered.
    QStringList dayBook(const QString& number)
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* books = qobject_cast<frmDisplayAccountBooks*>(w);
            ASSERT_NE(books, nullptr);
            const int row = rowOf(*books->Grid(), 2, number);
            ASSERT_GE(row, 1);
            books->Grid()->Select(row, 0);
            books->Grid()->setFocus();
            QTest::keyClick(books->Grid(), Qt::Key_D, Qt::AltModifier);
            QApplication::processEvents();
            QTest::keyClick(books->Grid(), Qt::Key_Escape);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 1},
                               {QStringLiteral("StartingDate"), workingDay()},
                               {QStringLiteral("EndingDate"), workingDay()}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayAccountBooks"), properties, main.get()));
        return shown(answers);
    }
    // The Tally day book of one purchase of the working day imported with Modify With New Data.
    QStringList tallyReplace(const QString& number)
    {
        const QString day = workingDay().toString(QStringLiteral("yyyyMMdd"));
        const QString path = writeFile("REPLACE.SDF", {TallyBookLine(day, "Purc", number, "Purchase", "-300.00"),
                                                       TallyBookLine("", "", "", "Cash", "300.00")});
        return importThroughMenu(55, "Import Vouchers from Tally v4.5", path, "Modify With New Data");
    }
    QString refusal(const char* registerName, double was, const QString& what, double now) const
    {
        return QStringLiteral("The balance of %1 on %2 is %3: %4 would leave it at %5.")
            .arg(QLatin1String(registerName), workingDay().toString(QStringLiteral("dd-MM-yyyy")),
                 QString::number(was, 'f', 2), what, QString::number(now, 'f', 2));
    }
};

TEST_F(ExciseRemovalRoads, ADeletionThatWouldLeaveACreditRegisterBelowNilIsRefusedWholeOnEveryRoad)
{
    const QString day = workingDay().toString(QStringLiteral("dd-MM-yyyy"));
    const QString question = QStringLiteral("Do You Want Delete Voucher ???");
    struct Case
    {
        const char* road;
        std::function<void()> prepare; // on the stored vouchers; none: as stocked
        std::function<QStringList()> go;
        QStringList told;
        QStringList gone; // what of the stored rows goes; empty: refused, nothing goes
    };
    const Case cases[] = {
        {"the voucher list's Ctrl+D: P-1 first would take RG 23A-II's BED to -600.00",
         {},
         [&] { return voucherList("P-1", Qt::ControlModifier); },
         {question, refusal("RG 23A - II (BED)", 400, "deleting voucher P-1 of " + day, -600)},
         {}},
        {"the voucher list's Ctrl+D once nothing of RG 23A-II was adjusted",
         [&] { db().execute("DELETE FROM EXISE_DETAIL WHERE EXISE_DETAIL_CODE = 102"); },
         [&] { return voucherList("P-1", Qt::ControlModifier); },
         {question},
         {"P-1", "P-2", "P-1:1", "P-1:2", "P-2:1", "P-2:2", "1:1", "2:2"}},
        {"the voucher list's Alt+D on P-1",
         {},
         [&] { return voucherList("P-1", Qt::AltModifier); },
         {question, refusal("RG 23A - II (BED)", 400, "this voucher", -600)},
         {}},
        {"the voucher list's Alt+D on P-2, which leaves RG 23A-II at nil",
         {},
         [&] { return voucherList("P-2", Qt::AltModifier); },
         {question},
         {"P-2", "P-2:1", "P-2:2", "2:2"}},
        {"the day book's Alt+D on P-1",
         {},
         [&] { return dayBook("P-1"); },
         {"Delete Voucher ???\r\nPurchase No. P-1 Dated 01-04-2026", refusal("RG 23A - II (BED)", 400, "this voucher", -600)},
         {}},
        {"the day book's Alt+D on P-2",
         {},
         [&] { return dayBook("P-2"); },
         {"Delete Voucher ???\r\nPurchase No. P-2 Dated 01-04-2026"},
         {"P-2", "P-2:1", "P-2:2", "2:2"}},
        {"a Tally import replacing T-1 would take RG 23C-II to -100.00",
         {},
         [&] { return tallyReplace("T-1"); },
         {"The file was not imported; nothing was changed.\r\nLine 1: " +
          refusal("RG 23C - II", 200, "replacing voucher T-1 of " + day, -100)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        stock();
        if (c.prepare)
            c.prepare();
        const QStringList before = stored();
        EXPECT_EQ(c.go(), c.told);
        QStringList left = before;
        for (const QString& row : c.gone)
            EXPECT_TRUE(left.removeOne(row)) << qPrintable(row);
        EXPECT_EQ(stored(), left);
    }
}

// The Tally import's replace of a voucher whose register entry may go: the old voucher and its
// entry go, the new one is written.
TEST_F(ExciseRemovalRoads, ATallyImportReplacesAVoucherWhoseEntryLeavesTheRegisterAtNil)
{
    stock();
    const QStringList told = tallyReplace("T-2");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Successfully Completed."))) << qPrintable(told[0]);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Changed : 1"))) << qPrintable(told[0]);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = 4").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchNo = 'T-2'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = 4").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM EXISE_DETAIL").toInt(), 5);
}

} // namespace
