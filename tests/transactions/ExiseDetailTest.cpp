#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsDataManager.h"
#include "clsTransExiseDetail.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using Adj = clsTransExiseDetail::Adjustment;

class ExiseDetailTest : public CompanyTest
{
protected:
    // A register entry: credits for a voucher entry (trans code given), debits for an
    // adjustment (trans code 0).
    void exiseEntry(int code, int registerCode, const QDate& date, double bedCredit, double aedCredit, double bedDebit,
                    double aedDebit, qint64 transCode = 0)
    {
        db().execute("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_VOUCHER_DATE, "
                     "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_CREDIT, EXISE_DETAIL_BED_AMOUNT_DEBIT, "
                     "EXISE_DETAIL_AED_AMOUNT_DEBIT, EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_VOUCHER_TYPE) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, registerCode, date, bedCredit, aedCredit, bedDebit, aedDebit, transCode,
                      transCode != 0 ? QVariant(QStringLiteral("PURC")) : QVariant()});
    }
    // The adjustment rows: "code register document BED AED" by code.
    QStringList adjustments() const
    {
        QStringList rows;
        const auto rs = db().query(
            "SELECT EXISE_DETAIL_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
            "EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, EXISE_DETAIL_VOUCHER_DATE, "
            "EXISE_DETAIL_VOUCHER_TYPE IS NULL FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = 0 ORDER BY 1");
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(rs->Value(0).toInt())
                        .arg(rs->Value(1).toInt())
                        .arg(rs->Value(2).toString())
                        .arg(rs->Value(3).toDouble())
                        .arg(rs->Value(4).toDouble())
                        .arg(rs->Value(5).toDate().toString("dd/MM"))
                        .arg(rs->Value(6).toInt() != 0 ? "null" : "typed");
        return rows;
    }

    clsTransExiseDetail record;
};

const QDate kExMay1(2007, 5, 1);
const QDate kExMay10(2007, 5, 10);
const QDate kExMay15(2007, 5, 15);
const QDate kExMay20(2007, 5, 20);

TEST_F(ExiseDetailTest, AnEmptyTableHasNoBalanceAndNothingPayable)
{
    for (const char* name : {"PLA", "RG 23C - II", "RG 23A - II (BED)"}) {
        record.setBEDRate(9);
        record.setAEDRate(9);
        ASSERT_TRUE(record.LoadBalanceDetail(kExMay15, QString::fromLatin1(name))) << name;
        EXPECT_EQ(record.BEDRate(), 0);
        EXPECT_EQ(record.AEDRate(), 0);
        EXPECT_EQ(record.BEDAmountDebit(), 0);
    }
    ASSERT_TRUE(record.LoadPayableAsOnDate(kExMay15));
    EXPECT_EQ(record.BEDAmountDebit(), 0);
    EXPECT_EQ(record.AEDAmountDebit(), 0);
    EXPECT_FALSE(record.LoadBalanceDetail(kExMay15, QStringLiteral("RG 23A-II")));
}

TEST_F(ExiseDetailTest, BalancesAndPayableFromSeededEntries)
{
    exiseEntry(1, 5, kExMay10, 1000, 100, 0, 0, 77); // PLA credit of a voucher
    exiseEntry(2, 5, kExMay15, 0, 0, 300, 0);        // PLA adjustment
    exiseEntry(3, 5, kExMay20, 50, 0, 0, 0, 78);      // PLA credit on the day
    exiseEntry(4, 2, kExMay1, 500, 200, 0, 0, 79);    // RG 23A-II credit
    exiseEntry(5, 2, kExMay20, 0, 0, 0, 40);          // RG 23A-II AED adjusted on the day
    exiseEntry(6, 3, kExMay1, 80, 20, 0, 0, 80);      // RG 23C-II credit

    struct Case
    {
        QDate date;
        const char* name;
        double bed, aed, bedAdjusted, aedAdjusted;
    };
    const Case cases[] = {
        // Before the date plus the day's credits; the day's debits apart.
        {kExMay20, "PLA", 750, 100, 0, 0},
        {kExMay15, "PLA", 1000, 100, 300, 0},
        {kExMay10, "PLA", 1000, 100, 0, 0},
        {kExMay1, "PLA", 0, 0, 0, 0},
        // One code holds the BED and the AED of RG 23A-II.
        {kExMay20, "RG 23A - II (BED)", 500, 200, 0, 40},
        {kExMay20, "RG 23C - II", 80, 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.date.toString().toStdString());
        ASSERT_TRUE(record.LoadBalanceDetail(c.date, QString::fromLatin1(c.name)));
        EXPECT_DOUBLE_EQ(record.BEDRate(), c.bed);
        EXPECT_DOUBLE_EQ(record.AEDRate(), c.aed);
        EXPECT_DOUBLE_EQ(record.BEDAmountDebit(), c.bedAdjusted);
        EXPECT_DOUBLE_EQ(record.AEDAmountDebit(), c.aedAdjusted);
    }
    // The payable counts every register's debits before the date, not those of the date.
    ASSERT_TRUE(record.LoadPayableAsOnDate(kExMay20));
    EXPECT_DOUBLE_EQ(record.BEDAmountDebit(), 300);
    EXPECT_DOUBLE_EQ(record.AEDAmountDebit(), 0);
    ASSERT_TRUE(record.LoadPayableAsOnDate(kExMay20.addDays(1)));
    EXPECT_DOUBLE_EQ(record.AEDAmountDebit(), 40);
}

TEST_F(ExiseDetailTest, AnAdjustmentReplacesThatDateOnlyAndIsRemembered)
{
    exiseEntry(1, 5, kExMay15, 1000, 0, 0, 0, 77); // a voucher entry of the date
    exiseEntry(2, 3, kExMay15, 0, 0, 10, 0);       // an earlier adjustment of the date
    exiseEntry(3, 3, kExMay10, 0, 0, 20, 0);       // another date's adjustment
    exiseEntry(4, 2, kExMay1, 0, 45, 0, 0, 79);    // the RG 23A-II AED credit adjusted below

    ASSERT_TRUE(record.SaveAdjustment(kExMay15, {Adj{"PLA", 120, 30}, Adj{"RG 23C - II", 0, 0},
                                                 Adj{"RG 23A - II (BED)", 0, 45}}));
    // The first entry written takes the code of the adjustment it replaces.
    EXPECT_EQ(adjustments(), (QStringList{"2 5 BED Adjusted 120 0 15/05 null", "3 3  20 0 10/05 null",
                                          "5 5 AED Adjusted 0 30 15/05 null", "6 2 AED Adjusted 0 45 15/05 null"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = 77"), 1);
    EXPECT_EQ(DataManager().GetEntryConfig("LastEntry", "Exise"), QStringLiteral("15-05-2007"));

    // Reloaded: the amounts adjusted on the date, the balance available before them.
    ASSERT_TRUE(record.LoadBalanceDetail(kExMay15, QStringLiteral("PLA")));
    EXPECT_DOUBLE_EQ(record.BEDRate(), 1000);
    EXPECT_DOUBLE_EQ(record.BEDAmountDebit(), 120);
    EXPECT_DOUBLE_EQ(record.AEDAmountDebit(), 30);

    // Every amount 0: the date keeps no adjustment, and is remembered all the same.
    ASSERT_TRUE(record.SaveAdjustment(kExMay20, {}));
    ASSERT_TRUE(record.SaveAdjustment(kExMay15, {Adj{"PLA", 0, 0}}));
    EXPECT_EQ(adjustments(), QStringList{"3 3  20 0 10/05 null"});
    EXPECT_EQ(DataManager().GetEntryConfig("LastEntry", "Exise"), QStringLiteral("15-05-2007"));
}

TEST_F(ExiseDetailTest, AnAdjustmentThatCannotBeWrittenChangesNothing)
{
    exiseEntry(2, 3, kExMay15, 0, 0, 10, 0);
    const QString remembered = DataManager().GetEntryConfig("LastEntry", "Exise");
    MessageScript s;
    // The second register is unknown: the first one's rows must not be written alone, nor the
    // stored adjustment removed.
    EXPECT_FALSE(record.SaveAdjustment(kExMay15, {Adj{"PLA", 120, 0}, Adj{"RG 99", 5, 0}}));
    EXPECT_EQ(adjustments(), QStringList{"2 3  10 0 15/05 null"});
    EXPECT_EQ(DataManager().GetEntryConfig("LastEntry", "Exise"), remembered);
}

TEST_F(ExiseDetailTest, AVoucherEntryIsSavedAndLoadedThroughTheEventsOfItsKind)
{
    QStringList raised;
    auto& ev = record.KindEvents();
    ev.ValidateControlMODVAT = [&](bool&) { raised << "ValidateMODVAT"; };
    ev.ControlToClassMODVAT = [&](bool&) {
        raised << "ToClassMODVAT";
        record.setBEDAmountCredit(1500);
        record.setAEDAmountCredit(250.5);
    };
    ev.ValidateControlExise = [&](bool&) { raised << "ValidateExise"; };
    ev.ClassToControlMODVAT = [&] { raised << "ToControlMODVAT"; };
    ev.ClassToControlExise = [&] { raised << "ToControlExise"; };
    ev.Saved = [&] { raised << "Saved"; };

    record.setOperationMode(1);
    record.setVoucherType(QStringLiteral("PURC"));
    record.setTransCode(41);
    record.setApplyModvat(QStringLiteral("Yes"));
    record.setExiseRegisterName(QStringLiteral("RG 23C - II"));
    record.setDocumentName(QStringLiteral("BILL 7"));
    record.setVoucherDate(kExMay10);
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(raised, (QStringList{"ValidateMODVAT", "ToClassMODVAT", "Saved"}));
    EXPECT_EQ(record.Code(), 1);

    clsTransExiseDetail loaded;
    QStringList loadEvents;
    loaded.KindEvents().ClassToControlMODVAT = [&] { loadEvents << "MODVAT"; };
    loaded.KindEvents().ClassToControlExise = [&] { loadEvents << "Exise"; };
    loaded.setVoucherType(QStringLiteral("PURC"));
    loaded.setTransCode(41);
    ASSERT_TRUE(loaded.Load1());
    EXPECT_EQ(loadEvents, QStringList{"MODVAT"});
    EXPECT_EQ(loaded.ExiseRegisterCode(), 3);
    EXPECT_EQ(loaded.ExiseRegisterName(), QStringLiteral("RG 23C - II"));
    EXPECT_DOUBLE_EQ(loaded.BEDAmountCredit(), 1500);
    EXPECT_DOUBLE_EQ(loaded.AEDAmountCredit(), 250.5);
    EXPECT_EQ(loaded.OperationMode(), 2);

    // Saved again, the one row is updated; the entry counts in its register's balance.
    loaded.setBEDAmountCredit(1600);
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), 1);
    ASSERT_TRUE(record.LoadBalanceDetail(kExMay15, QStringLiteral("RG 23C - II")));
    EXPECT_DOUBLE_EQ(record.BEDRate(), 1600);

    // A voucher without an entry: no event, nothing changed.
    loadEvents.clear();
    loaded.setTransCode(42);
    EXPECT_FALSE(loaded.Load1());
    EXPECT_TRUE(loadEvents.isEmpty());
    EXPECT_DOUBLE_EQ(loaded.BEDAmountCredit(), 1600);
}

TEST_F(ExiseDetailTest, AnEntryOfNeitherKindOrRefusedByItsOwnerWritesNothing)
{
    bool saved = false;
    record.KindEvents().Saved = [&] { saved = true; };
    record.setOperationMode(1);
    record.setVoucherType(QStringLiteral("SALE"));
    record.setTransCode(5);
    EXPECT_TRUE(record.Save());
    EXPECT_TRUE(saved);

    saved = false;
    record.setApplyExise(QStringLiteral("Yes"));
    record.KindEvents().ControlToClassExise = [](bool& Cancel) { Cancel = true; };
    EXPECT_FALSE(record.Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), 0);
}

} // namespace
