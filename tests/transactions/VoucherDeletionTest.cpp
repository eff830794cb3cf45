#include "InvoiceFixture.h"

#include "MessageScript.h"
#include "clsError.h"
#include "clsInformation.h"

namespace {

class VoucherDeletionTest : public InvoiceTest
{
protected:
    // A cash sale of two lines and a sundry, with a row in every side table.
    long sale(const QDate& date, const QString& number)
    {
        auto w = std::make_unique<InvoiceWindow>();
        w->lines = {GridLine{kItem[0], 1, 100, 100, 0, 1, 0, QStringLiteral("op")}, GridLine{kItem[1], 2, 50, 100}};
        w->sundries = {GridSundry{kFreight, QStringLiteral("A"), 20}};
        w->sundryBase = 5;
        w->setHeader(9, date, 200, 220, number);
        w->header.setPayMode(1);
        w->header.setSalePurcAccountCode(kSalesAcc);
        EXPECT_TRUE(w->save(1));
        const qint64 code = w->header.Code();
        db().execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (?, 'Walk in')", {code});
        db().execute("INSERT INTO VchOtherInfo (VchCode, Transport) VALUES (?, 'Truck')", {code});
        db().execute("INSERT INTO Excise (VchCode, RecType, Value1) VALUES (?, 1, 5)", {code});
        db().execute("INSERT INTO ItemSerialDetail (VchCode, CM1, CM2, D1) VALUES (?, ?, ?, 1)",
                     {code, code * 100, kItem[0]});
        for (int recType : {1, 4, 2})
            db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (?, ?, ?)",
                         {code * 10 + recType, recType, code});
        return long(code);
    }
    // Every row that names the voucher, table by table.
    QStringList rowsOf(long code) const
    {
        QStringList out;
        for (const char* table :
             {"Trans1", "Trans2", "BillingDet", "VchOtherInfo", "Excise", "ItemSerialDetail", "Trans3"}) {
            const qint64 n = db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VchCode = ?").arg(table),
                                         {qint64(code)})
                                 .toLongLong();
            if (n)
                out << QStringLiteral("%1:%2").arg(table).arg(n);
        }
        const qint64 fields =
            db().scalar("SELECT COUNT(*) FROM DetailInfo WHERE Code = ? AND DetailType = -1", {qint64(code)})
                .toLongLong();
        if (fields)
            out << QStringLiteral("DetailInfo:%1").arg(fields);
        return out;
    }
    clsTransInvoiceDetail list;
};

TEST_F(VoucherDeletionTest, DeletesTheWholeVoucherWithItsBalancesAndNothingElse)
{
    const QStringList before = balances();
    const long first = sale(QDate(2007, 7, 10), "1");
    const QStringList withFirst = balances();
    const long second = sale(QDate(2007, 7, 12), "2");
    const QStringList secondRows = rowsOf(second);

    EXPECT_TRUE(list.DeleteVoucher(second));
    EXPECT_EQ(list.VchDate(), QDate(2007, 7, 12));
    // Only the other kinds of reference stay.
    EXPECT_EQ(rowsOf(second), QStringList{"Trans3:1"});
    EXPECT_EQ(balances(), withFirst);
    EXPECT_EQ(rowsOf(first), secondRows);

    EXPECT_TRUE(list.DeleteVoucher(first));
    EXPECT_EQ(balances(), before);
    // A voucher that is not stored (any more) is not deleted.
    EXPECT_FALSE(list.DeleteVoucher(first));
}

TEST_F(VoucherDeletionTest, TheFreezeDateAndTheDeletePasswordGuardASingleVoucher)
{
    const long early = sale(QDate(2007, 7, 9), "1");
    const long onDay = sale(QDate(2007, 7, 10), "2");
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 7, 10)));
    const QStringList earlyRows = rowsOf(early);

    EXPECT_FALSE(list.DeleteVoucher(early, [] { return true; }));
    EXPECT_EQ(rowsOf(early), earlyRows);

    // A user with a delete password is asked; a refusal, or nobody to ask, deletes nothing.
    company->UserMaster().setDeletePassword(QStringLiteral("stored hash"));
    int asked = 0;
    EXPECT_FALSE(list.DeleteVoucher(onDay, [&] { return ++asked, false; }));
    EXPECT_FALSE(list.DeleteVoucher(onDay));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(rowsOf(onDay).isEmpty());
    EXPECT_TRUE(list.DeleteVoucher(onDay, [&] { return ++asked, true; }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rowsOf(onDay), QStringList{"Trans3:1"});

    // A user without one is not asked.
    company->UserMaster().setDeletePassword(QString());
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 4, 1)));
    EXPECT_TRUE(list.DeleteVoucher(early, [&] { return ++asked, false; }));
    EXPECT_EQ(asked, 2);
}

TEST_F(VoucherDeletionTest, AListSkipsAndNamesFrozenVouchersAndDeletesTheRestTogether)
{
    const long frozen = sale(QDate(2007, 7, 9), "F/1");
    const long a = sale(QDate(2007, 7, 10), "2");
    const long b = sale(QDate(2007, 8, 1), "3");
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 7, 10)));
    const QStringList frozenRows = rowsOf(frozen);

    int asked = 0;
    const auto confirm = [&] { return ++asked, true; };
    company->UserMaster().setDeletePassword(QStringLiteral("stored hash"));
    {
        // Nothing to delete: no question.
        EXPECT_FALSE(list.DeleteVoucherList(QList<qint32>{}, confirm));
        EXPECT_FALSE(list.DeleteVoucherList(QString(), confirm));
        // Codes only.
        EXPECT_FALSE(list.DeleteVoucherList(QStringLiteral("%1,0) OR (1=1").arg(a), confirm));
        EXPECT_EQ(asked, 0);
        EXPECT_FALSE(list.DeleteVoucherList(QList<qint32>{qint32(a)}, [] { return false; }));
        EXPECT_FALSE(rowsOf(a).isEmpty());
    }
    MessageScript script;
    // A code that is not stored deletes nothing and stops nothing.
    EXPECT_TRUE(list.DeleteVoucherList(QStringLiteral("%1,%2,999,%3").arg(frozen).arg(a).arg(b), confirm));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rowsOf(a), QStringList{"Trans3:1"});
    EXPECT_EQ(rowsOf(b), QStringList{"Trans3:1"});
    EXPECT_EQ(rowsOf(frozen), frozenRows);
    EXPECT_EQ(list.SkippedVouchers(), QStringList{"F/1 of 09-07-2007"});
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.contains("F/1 of 09-07-2007")) << script.shown()[0].text.toStdString();

    // Only frozen vouchers: nothing deleted, False.
    EXPECT_FALSE(list.DeleteVoucherList(QList<qint32>{qint32(frozen)}, confirm));
    EXPECT_EQ(script.shown().size(), 2u);
}

TEST_F(VoucherDeletionTest, AFailureDeletesNothingAndIsNeverSuccess)
{
    const long a = sale(QDate(2007, 7, 10), "1");
    const long b = sale(QDate(2007, 7, 11), "2");
    const QStringList earlier = everything();
    const QStringList rowsA = rowsOf(a);
    // The other information cannot be deleted: by then the header, lines and balances are.
    refuseWrites("VchOtherInfo", "DELETE");
    MessageScript script;
    EXPECT_FALSE(list.DeleteVoucher(a));
    EXPECT_FALSE(list.DeleteVoucherList(QList<qint32>{qint32(a), qint32(b)}));
    EXPECT_EQ(everything(), earlier);
    EXPECT_EQ(rowsOf(a), rowsA);
    // Both failures were reported.
    EXPECT_GE(script.shown().size(), 2u);
}

// The delete of a voucher from its window while another copy (another computer on a server)
// saves: asked Retry or Cancel; Cancel deletes nothing, Retry once the other has finished
// deletes it whole.
TEST_F(VoucherDeletionTest, WhileAnotherCopySavesTheDeleteIsAskedRetryOrCancel)
{
    const long code = sale(QDate(2007, 7, 10), "1");
    const QStringList before = rowsOf(code);
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    const auto other = anotherCopy();
    other->beginGroup();
    other->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {kFreightAcc});
    QStringList asked;
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        asked << m.text;
        EXPECT_EQ(m.captions, (QStringList{"&Retry", "&Cancel"}));
        if (asked.size() == 1)
            return 1; // Cancel
        other->rollbackGroup();
        return 0; // Retry, the other copy done
    });
    for (const bool retried : {false, true}) {
        InvoiceWindow w;
        w.header.setVchType(9);
        w.header.setCode(code);
        ASSERT_TRUE(w.header.Load1());
        EXPECT_EQ(w.header.Delete(), retried);
        // Its header and rows; the window's delete leaves the side tables to the list's.
        if (retried)
            EXPECT_TRUE(rowsOf(code).filter(QRegularExpression("^Trans[12]:")).isEmpty()) << rowsOf(code).join(' ').toStdString();
        else
            EXPECT_EQ(rowsOf(code), before);
        EXPECT_EQ(db().groupDepth(), 0);
    }
    clsInformation::SetAnswerer({});
    EXPECT_EQ(asked, (QStringList{clsError::LockedQuestion(), clsError::LockedQuestion()}));
}

} // namespace
