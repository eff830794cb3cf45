/*
 * Checks how the print settings of a new company are read from and written to the PrintConfig
 * table, where MasterCode and MasterType together pick out a row. A test sets the type on a
 * record, calls Load1, which fills the record and tells whether a row was found, and compares the
 * values. Save then has to insert a missing row once and update it afterwards. The last test needs
 * no stored row: it checks the fixed mapping from voucher types to columns.
 */
#include "config/ConfigFixture.h"

#include "clsConfigPrintControl.h"
#include "clsConfigPrintInvoice.h"
#include "clsConfigPrintVoucher.h"

namespace {

class PrintConfigTest : public ConfigTest
{
protected:
    // Counts the rows stored under one key. After two saves in a row the answer tells an insert
    // followed by an update (1) from two inserts (2).
    qint64 rows(long code, long type) const
    {
        return count(QStringLiteral("Select Count(*) From PrintConfig Where MasterCode = %1 And MasterType = %2")
                         .arg(code)
                         .arg(type));
    }
};

} // namespace

TEST_F(PrintConfigTest, NewCompanyVoucherRowsLoadByType)
{
    const QString signatory = QStringLiteral("Prepered By") + QString(56, ' ') + QStringLiteral("Authorised By");
    // 11 characters of the first text, 56 blanks and 13 characters of the second make 80. The
    // check stops the test at a miscounted literal before it can look like a wrong stored value.
    ASSERT_EQ(signatory.size(), 80);
    const struct
    {
        long type;
        const char* title;
        const char* layout;
    } cases[] = {
        {14, "CASH/BANK RECEIPT VOUCHER", "Company"}, {19, "CASH/BANK PAYMENT VOUCHER", "Company"},
        {16, "JOURNAL VOUCHER", "WithGroup"},         {15, "CASH/BANK VOUCHER", "WithGroup"},
        {17, "DEBIT NOTE", "WithGroup"},              {18, "CREDIT NOTE", "WithGroup"},
    };
    // One record serves all the cases, so a value left over from the type loaded before would show
    // up as a mismatch.
    clsConfigPrintVoucher record;
    for (const auto& c : cases) {
        record.setVchType(c.type);
        EXPECT_TRUE(record.Load1()) << c.type;
        EXPECT_EQ(record.DocumentName(), c.title);
        EXPECT_EQ(record.PrintVoucherFormat(), c.layout);
        EXPECT_EQ(record.SignatoryInfo(), signatory);
        EXPECT_TRUE(record.Terms1().isEmpty());
        EXPECT_TRUE(record.EjectPage());
        // Compared exactly as stored, ten characters without a final t; the next test saves the
        // same spelling.
        EXPECT_EQ(record.PrintAmountFormat(), "DebitCredi");
        EXPECT_TRUE(record.DuplicateVchNo().isEmpty());
        EXPECT_FALSE(record.DesignPrintFormat());
    }
}

TEST_F(PrintConfigTest, MissingVoucherRowLoadsEmptyAfterAFoundOneAndTheFirstSaveInserts)
{
    clsConfigPrintVoucher record;
    record.setVchType(14);
    ASSERT_TRUE(record.Load1());
    // Type 27 has no row yet. Loading it into the record that just held type 14 shows that a
    // failed load empties the fields: had the old title stayed, the first save below would store
    // it under the wrong type.
    record.setVchType(27);
    EXPECT_FALSE(record.Load1());
    EXPECT_TRUE(record.DocumentName().isEmpty());
    EXPECT_FALSE(record.EjectPage());
    record.setDocumentName(QStringLiteral("SALES VOUCHER"));
    record.setPrintAmountFormat(QStringLiteral("DebitCredi"));
    ASSERT_TRUE(record.Save());
    // The first save finds no row and inserts it; the second has to update that same row, or the
    // count below would be 2.
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(rows(1, 27), 1);
    // A fresh record can only get these values from the database, not from what the first record
    // still holds in memory.
    clsConfigPrintVoucher again;
    again.setVchType(27);
    ASSERT_TRUE(again.Load1());
    EXPECT_EQ(again.DocumentName(), "SALES VOUCHER");
    EXPECT_EQ(again.PrintAmountFormat(), "DebitCredi");
}

TEST_F(PrintConfigTest, NewCompanyInvoiceRowsAndStockTransferInsertedByItsFirstSave)
{
    const struct
    {
        long type;
        const char* title;
    } cases[] = {{9, "Sales Invoice"},  {2, "Purchase Invoice"}, {3, "Sales Retrun/Exchange"}, {10, "Purchase Return"},
                 {11, "Approval Issue"}, {4, "Approval Receipt"}, {12, "Sales Order"},          {13, "Purchase Order"}};
    clsConfigPrintInvoice record;
    for (const auto& c : cases) {
        record.setVchType(c.type);
        EXPECT_TRUE(record.Load1()) << c.type;
        EXPECT_EQ(record.DocumentName(), c.title);
        EXPECT_TRUE(record.EjectPage());
        EXPECT_FALSE(record.ForEachInvoice());
        EXPECT_EQ(record.DuplicateVchNo(), "Not Allow");
        EXPECT_EQ(record.PrintFormat(), 1);
        EXPECT_TRUE(record.DesignPrintFormat());
        // The four feeds are added so that one check covers them. A sum of 0 means that each is 0
        // as long as none is negative.
        EXPECT_EQ(record.PageFeedBefP() + record.PageFeedBefM() + record.PageFeedAftP() + record.PageFeedAftM(), 0);
    }
    // Shows that type 5 starts without a row, so the count of 1 further down must come from the
    // saves.
    EXPECT_EQ(rows(11, 5), 0);
    record.setVchType(5);
    EXPECT_FALSE(record.Load1());
    // The record held 1 from type 13, the last case of the loop; the failed load sets it back to
    // 0.
    EXPECT_EQ(record.PrintFormat(), 0);
    record.setPageFeedBefP(0.5);
    record.setPrintFormat(2);
    record.setDuplicateVchNo(QStringLiteral("Allow"));
    ASSERT_TRUE(record.Save());
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(rows(11, 5), 1);
    // Read with plain SQL to pin the columns themselves: I1 keeps PrintFormat and D1 keeps
    // PageFeedBefP.
    EXPECT_EQ(row("Select D1, I1, S53 From PrintConfig Where MasterCode = 11 And MasterType = 5").value("I1").toInt(), 2);
    EXPECT_DOUBLE_EQ(row("Select D1 From PrintConfig Where MasterCode = 11 And MasterType = 5").value("D1").toDouble(),
                     0.5);
}

TEST_F(PrintConfigTest, PrintingControlRowsOfANewCompany)
{
    clsConfigPrintControl control;
    control.setFormType(clsConfigPrintControl::PrintingControl());
    ASSERT_TRUE(control.Load1());
    // One letter for each column, with column 1 at index 0. Column 3 reads index 2, an A, and that
    // is the value SalesInvoice gives below.
    const QString afterSave = "NNANNNAAAANNNNAANNN";
    for (int column = 1; column <= 19; ++column)
        EXPECT_EQ(control.Value(column), QString(afterSave[column - 1])) << column;
    EXPECT_EQ(control.PrintMethod(), "ONE");
    EXPECT_EQ(control.SalesInvoice(), "A");
    EXPECT_EQ(control.ShortageStock(), "N");

    clsConfigPrintControl serial;
    serial.setFormType(clsConfigPrintControl::GenrateItemSerial());
    ASSERT_TRUE(serial.Load1());
    EXPECT_EQ(serial.ConfigCode(), 1002);
    EXPECT_EQ(serial.PurchaseInvoice(), "Y");
    EXPECT_EQ(serial.OpeningStock(), "Y");
    EXPECT_EQ(serial.ExcessStock(), "Y");
    EXPECT_EQ(serial.SalesInvoice(), "N");
    EXPECT_TRUE(serial.PrintMethod().isEmpty());
}

TEST_F(PrintConfigTest, StoredEmptyStockColumnsReadNAndAMissingRowIsInsertedOnce)
{
    exec("Update PrintConfig Set S17 = '', S18 = Null, S19 = '' Where MasterCode = 1001 And MasterType = 0");
    // No form type is set on this record or on the next one, yet both work on the row with
    // MasterCode 1001: that is where a new record stands by default.
    clsConfigPrintControl control;
    ASSERT_TRUE(control.Load1());
    EXPECT_EQ(control.OpeningStock(), "N");
    EXPECT_EQ(control.ExcessStock(), "N");
    EXPECT_EQ(control.ShortageStock(), "N");

    exec("Delete From PrintConfig Where MasterCode = 1001");
    clsConfigPrintControl missing;
    EXPECT_FALSE(missing.Load1());
    EXPECT_TRUE(missing.SalesInvoice().isEmpty());
    // The row is gone, so this value has to reach the table through an insert.
    missing.setSalesInvoice(QStringLiteral("P"));
    ASSERT_TRUE(missing.Save());
    ASSERT_TRUE(missing.Save());
    EXPECT_EQ(rows(1001, 0), 1);
    EXPECT_EQ(row("Select S3 From PrintConfig Where MasterCode = 1001").value("S3").toString(), "P");
}

TEST_F(PrintConfigTest, ColumnsOfVoucherTypes)
{
    // A 0 means that the type has no column. Type 9 gives 3 in both mappings, the column
    // SalesInvoice is stored in (S3); type 19 gives column 7 after saving but none for item
    // serials; type 5 has neither.
    const struct
    {
        int type;
        int afterSave;
        int itemSerial;
    } cases[] = {{12, 1, 1},  {9, 3, 3},   {2, 4, 4},   {19, 7, 0},  {14, 8, 0},  {15, 10, 0}, {28, 14, 0},
                 {11, 15, 15}, {4, 16, 16}, {31, 17, 17}, {32, 18, 18}, {33, 19, 19}, {5, 0, 0},  {6, 0, 0},
                 {29, 0, 0},  {34, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(clsConfigPrintControl::AfterSaveColumn(c.type), c.afterSave) << c.type;
        EXPECT_EQ(clsConfigPrintControl::ItemSerialColumn(c.type), c.itemSerial) << c.type;
    }
}
