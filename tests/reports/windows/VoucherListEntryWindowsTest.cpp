#include "../BooksFixture.h"

#include "EntryWindowsRegistered.h"
#include "MessageScript.h"
#include "NewCompanyCodes.h"
#include "VoucherListOpen.h"
#include "VoucherTypeWindows.h"
#include "WindowsOpened.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QTest>

namespace {

// The voucher list of every voucher type, with the entry windows the program registers.
class VchListEntryWindows : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
        RegisterEntryWindows(programFile(QStringLiteral("Design")));
    }
    void TearDown() override
    {
        UnregisterEntryWindows();
        BooksTest::TearDown();
    }
    // One stored voucher of the type, as its list reads it: forms in their own tables, stock
    // transfers and productions by their item lines, the others by their account lines.
    void vleStore(int type, qint32 code)
    {
        const QString number = QString::number(code);
        if (type == 21 || type == 22) {
            db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo, PartyCode, FormCode, Stamp) "
                         "VALUES (?, ?, ?, ?, ?, ?, 1)",
                         {code, type, day(5), number, kParty, kFormC});
            return;
        }
        if (type == 5 || type == 6) {
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (?, 6, ?, ?, ?, 0)",
                         {code, QStringLiteral("Item %1").arg(code), kGenral, kPcs});
            db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                         "VALUES (?, ?, ?, ?, ?, ?)",
                         {code, type, day(5), number, code, kCentre});
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                         "Value1, CM1, MasterCode2, CM2) VALUES (2, ?, ?, ?, ?, 1, ?, 2, ?, ?, ?)",
                         {code, type, day(5), number, code, kCentre, kCentre, kPcs});
        } else {
            voucher(code, type, day(5), number, {{kParty, -100}, {kSales, 100}});
        }
        // In the type's own series (the carrier and production windows show no voucher without one).
        db().execute("UPDATE Trans1 SET VchSeriesCode = (SELECT MIN(Code) FROM Master WHERE MasterType = 21 AND "
                     "ParentGrp = ?) WHERE VchCode = ?",
                     {type, code});
    }
};

// Enter on a voucher of each type opens it in the program's entry window of its type, with the
// type, the voucher and SubForm; F3 begins a new voucher of the type in the same window.
TEST_F(VchListEntryWindows, EnterAndF3OnAListOfEachVoucherTypeOpenItsOwnEntryWindow)
{
    WindowsOpened entries(EntryWindowNames());
    qint32 code = 600;
    for (const VoucherTypeWindow& c : EveryVoucherTypeWindow()) {
        ++code;
        SCOPED_TRACE(c.type);
        vleStore(c.type, code);
        const size_t before = entries.opened.size();
        QVariantMap extra;
        if (c.type == 21 || c.type == 22)
            extra = {{QStringLiteral("SeriesName"), QStringLiteral("-ALL-")}, {QStringLiteral("SeriesCode"), 0}};
        OpenVoucherList(c.type, extra, [&](frmDisplayVoucher& w) {
            ASSERT_GT(w.Grid()->Rows(), 1);
            w.Grid()->setRow(1);
            // Each closes as it comes up, unchanged: nothing is asked.
            MessageScript told;
            QTest::keyClick(w.Grid(), Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return entries.opened.size() == before + 1; }, 2000));
            QTest::keyClick(w.Grid(), Qt::Key_F3);
            ASSERT_TRUE(QTest::qWaitFor([&] { return entries.opened.size() == before + 2; }, 2000));
            EXPECT_EQ(told.texts(), QStringList());
        });
        ASSERT_EQ(entries.opened.size(), before + 2);
        ExpectOpenedOn(entries.opened[before], c, code);
        EXPECT_EQ(entries.opened[before].properties.value("SubForm").toBool(), true);
        // A new voucher: none stored.
        ExpectOpenedOn(entries.opened[before + 1], c, 0);
        EXPECT_EQ(entries.opened[before + 1].properties.value("SubForm").toBool(), true);
    }
}

} // namespace
