/*
 * Checks the settings records against the rows of a new company's Config and Config1 tables.
 * Several records share one Config row, so a save must write its own columns and leave the others
 * alone; the parameterised tests check this for the kinds in the table. The tests after them cover
 * defaults, refused saves, account names and labels. Many change a row with SQL and then call
 * Load1 or Save, which shows whether a value came from the row or from the object.
 */
#include "config/ConfigFixture.h"

#include "dvError.h"

#include <functional>

namespace {

struct Kind
{
    const char* name;
    std::function<std::unique_ptr<clsRecord>()> make;
    int recType;
};

// Ties a record class to its name and its row. The name is kept as a bare pointer, so pass a
// string literal. The lambda captures nothing, and a call to make gives a new object, so tests do
// not share records.
template <class T>
Kind kind(const char* name, int recType)
{
    return {name, [] { return std::make_unique<T>(); }, recType};
}

// The names also become part of the test names, so they must differ from each other and hold no
// spaces or dashes. The kinds with RecType 5 all work on the same row.
const Kind kKinds[] = {
    kind<clsConfigFeature>("General", 5),         kind<clsConfigFeatureAccount>("Accounting", 5),
    kind<clsConfigFeatureInventory>("Inventory", 5), kind<clsConfigFeatureExise>("Excise", 5),
    kind<clsConfigFeatureSalesTax>("SalesTax", 5), kind<clsConfigFeatureVoucherEntry>("VoucherEntry", 6),
    kind<clsConfigFeatureInvoice>("Invoice", 8),
};

// GoogleTest finds this function through the namespace of Kind and uses it to show the parameter
// by name; without it a failure would show the bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os)
{
    *os << k.name;
}

class FeatureRowKinds : public ConfigTest, public ::testing::WithParamInterface<Kind>
{
protected:
    QString where() const { return QStringLiteral(" Where RecType = %1 And Type = 0").arg(GetParam().recType); }
    // Changes every column of the row except the key to another value.
    void changeEveryColumn()
    {
        // The column name tells the type. A leading S or an ending NAME means text, which becomes
        // 'z'; a leading B means a flag, which is flipped; the rest are numbers and become 7. A
        // flag that reads true is set to 0 and one that reads false to -1, the Jet value for true.
        QStringList sets;
        const QVariantMap before = featureRow(GetParam().recType);
        for (auto it = before.begin(); it != before.end(); ++it) {
            const QString& c = it.key();
            // The key columns stay as they are, or where() would no longer find the row.
            if (c == "RECTYPE" || c == "TYPE")
                continue;
            if (c.startsWith('S') || c.endsWith("NAME"))
                sets << c + " = 'z'";
            else if (c.startsWith('B'))
                sets << c + (it.value().toBool() ? " = 0" : " = -1");
            else
                sets << c + " = 7";
        }
        exec("Update Config Set " + sets.join(", ") + where());
    }
};

} // namespace

TEST_P(FeatureRowKinds, SaveWritesItsOwnColumnsAndLeavesTheOthersAsTheyAre)
{
    // The record is loaded before the row is changed underneath it, so the two disagree when Save
    // runs. For General, S1 goes from 'Rs.' to 'z' and back to 'Rs.', while a column the record
    // does not own has to keep its changed value.
    auto record = GetParam().make();
    record->Load1();
    ASSERT_TRUE(record->RowFound());
    const QVariantMap loaded = featureRow(GetParam().recType);
    changeEveryColumn();
    const QVariantMap changed = featureRow(GetParam().recType);
    MessageScript script;
    ASSERT_TRUE(record->Save());
    const QVariantMap after = featureRow(GetParam().recType);
    const QStringList own = record->ColumnNames();
    for (auto it = after.begin(); it != after.end(); ++it) {
        const bool owned = own.contains(it.key(), Qt::CaseInsensitive);
        const QVariant expected = owned ? loaded.value(it.key()) : changed.value(it.key());
        EXPECT_EQ(it.value().toString(), expected.toString()) << qPrintable(it.key()) << (owned ? " own" : " other");
    }
    EXPECT_TRUE(script.shown().empty());
}

TEST_P(FeatureRowKinds, MissingRowLoadsDefaultsAndTheFirstSaveInsertsOnlyKeyAndOwnColumnsOnce)
{
    auto record = GetParam().make();
    // This first load fills the object with the changed values, so the load after the delete has
    // to replace them with defaults. Text carried over would turn up as 'z' in the stored row.
    changeEveryColumn();
    record->Load1();
    exec("Delete From Config" + where());
    record->Load1();
    EXPECT_FALSE(record->RowFound());
    auto fresh = GetParam().make();
    fresh->Load1();
    ASSERT_TRUE(record->Save());
    // The second save must find the row that the first one inserted and update it, so that the
    // count stays at 1.
    ASSERT_TRUE(record->Save());
    EXPECT_EQ(count("Select Count(*) From Config" + where()), 1);
    const QVariantMap stored = featureRow(GetParam().recType);
    const QStringList own = record->ColumnNames();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it.key() == "RECTYPE" || it.key() == "TYPE" || own.contains(it.key(), Qt::CaseInsensitive))
            continue;
        EXPECT_TRUE(it.value().toString().isEmpty() || it.value().toDouble() == 0) << qPrintable(it.key());
    }
    // What was written is the new-company defaults, not what the first load read.
    auto reread = GetParam().make();
    reread->Load1();
    EXPECT_TRUE(reread->RowFound());
    for (const QString& c : own)
        EXPECT_NE(stored.value(c.toUpper()).toString(), "z") << qPrintable(c);
}

INSTANTIATE_TEST_SUITE_P(Config, FeatureRowKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, NewCompanyLoadsTheDefaultsOfEveryRecord)
{
    company.LoadAll();
    const clsConfigFeature& g = *company.general();
    EXPECT_EQ(g.CurrencySymbol(), "Rs.");
    EXPECT_EQ(g.CurrencyString(), "Rupees");
    EXPECT_EQ(g.CurrencySubString(), "Paisa");
    EXPECT_EQ(g.CurrencyDecimalPlace(), "2");
    EXPECT_EQ(g.FormatDisplayNumber(), "9,99,999.00");
    EXPECT_EQ(g.DateFormat(), "DD/MM/YYYY");
    EXPECT_EQ(g.DateSeperator(), "-");
    EXPECT_EQ(g.LinePerPage(), 67);
    EXPECT_EQ(g.LinePerPage1(), 36);
    EXPECT_EQ(g.PrintingMode(), "DOS");
    EXPECT_TRUE(g.EnableAutoBackup());
    EXPECT_FALSE(g.EnableExcise());
    EXPECT_EQ(g.AutoBackupTime(), 0);

    EXPECT_TRUE(company.account()->MaintainSalesPurchType());
    EXPECT_TRUE(company.account()->SundryAddressDetail());
    EXPECT_FALSE(company.account()->MaintainVoucherSeries());

    const clsConfigFeatureInventory& i = *company.inventory();
    EXPECT_EQ(i.QtyDecimalPlace(), 2);
    EXPECT_EQ(i.QtyFormatString(), "#0.00");
    EXPECT_EQ(i.StockValMethod(), 1);
    EXPECT_EQ(i.ItemTaxType(), "Taxable");
    EXPECT_TRUE(i.ShowPartyLastPrice());
    EXPECT_TRUE(i.MaintainSalesMan());
    EXPECT_FALSE(i.MaintainItemSplFeature());

    EXPECT_TRUE(company.excise()->ExiseRegNo().isEmpty());
    EXPECT_EQ(company.excise()->AED_SEDCode(), 0);
    EXPECT_FALSE(company.salesTax()->EnableVAT());
    EXPECT_EQ(company.salesTax()->TaxAccountCode(), 0);
    EXPECT_TRUE(company.salesTax()->TaxAccountName().isEmpty());

    const clsConfigFeatureVoucherEntry& v = *company.voucherEntry();
    EXPECT_EQ(v.LastPrice(), 1);
    EXPECT_EQ(v.DefaultDateVoucher(), 2);
    EXPECT_EQ(v.RoundOffItemAmt(), 2);
    EXPECT_TRUE(v.ClearNarrInv());
    EXPECT_FALSE(v.SkipDate());

    const clsConfigInvLabel& l = *company.invLabel();
    EXPECT_TRUE(l.RowFound());
    EXPECT_EQ(l.Label1(), "Department");
    EXPECT_EQ(l.Label5(), "Tax Category");
    EXPECT_EQ(l.Label8(), "Sales man");
    EXPECT_FALSE(l.Apply1());
    EXPECT_TRUE(l.Apply5());
    EXPECT_FALSE(l.Apply6());
    EXPECT_TRUE(l.Apply11());
}

TEST_F(ConfigTest, ARecordReloadedForACompanyWithoutTheRowForgetsTheEarlierValues)
{
    // Values away from the defaults go in first, so that the second load has something to forget:
    // '$' instead of 'Rs.', 40 lines instead of 67 and a flag turned on.
    exec("Update Config Set S1 = '$', I5 = 40, B1 = -1 Where RecType = 5 And Type = 0");
    clsConfigFeature general;
    general.Load1();
    EXPECT_EQ(general.CurrencySymbol(), "$");
    exec("Delete From Config Where RecType = 5");
    int shown = 0;
    // Set after the first load, so it counts the second one alone. The controls must be refreshed
    // even when no row is found, or a window would go on showing the earlier values.
    general.Events().ClassToControl = [&shown] { ++shown; };
    general.Load1();
    EXPECT_FALSE(general.RowFound());
    EXPECT_EQ(general.CurrencySymbol(), "Rs.");
    EXPECT_EQ(general.LinePerPage(), 67);
    EXPECT_FALSE(general.EnableExcise());
    EXPECT_EQ(shown, 1);
}

TEST_F(ConfigTest, NullAndOutOfRangeValuesLoadAsTheirDefaultsAndTheLoadGoesOn)
{
    // Bad values stand beside good ones in the same row. I5 = 0 falls back to 67 lines and I2 =
    // 300 to 2 decimals, yet '.' in S6 and 'Jaipur' in SL8 still load, so one bad column neither
    // fails the load nor spoils its neighbours.
    exec("Update Config Set S1 = Null, I5 = 0, I1 = 40, S6 = '.' Where RecType = 5 And Type = 0");
    exec("Update Config Set I2 = 300, B49 = -1, S11 = Null Where RecType = 5 And Type = 0");
    exec("Update Config Set I4 = 999, SL8 = 'Jaipur' Where RecType = 5 And Type = 0");
    exec("Update Config Set I8 = 256, B26 = -1 Where RecType = 6 And Type = 0");
    company.LoadAll();
    EXPECT_EQ(company.general()->CurrencySymbol(), "Rs.");
    EXPECT_EQ(company.general()->LinePerPage(), 67);
    EXPECT_EQ(company.general()->CurrencyDecimalPlace(), "2");
    EXPECT_EQ(company.general()->DateSeperator(), ".");
    EXPECT_EQ(company.inventory()->QtyDecimalPlace(), 2);
    EXPECT_TRUE(company.inventory()->ItemNarrForInv());
    EXPECT_EQ(company.inventory()->ItemTaxType(), "Taxable");
    EXPECT_EQ(company.excise()->AED_SEDCode(), 0);
    EXPECT_EQ(company.excise()->Collectorate(), "Jaipur");
    EXPECT_EQ(company.voucherEntry()->AddQtySystem(), 0);
    EXPECT_TRUE(company.voucherEntry()->Price3Digit());
}

TEST_F(ConfigTest, LinesPerPageBelowTwoIsRefusedWithAMessageAndNothingIsWritten)
{
    clsConfigFeature general;
    general.Load1();
    // One line per page is below the limit of two. The symbol is changed as well, to show that a
    // valid change is not written either when another value is refused.
    general.setLinePerPage(1);
    general.setCurrencySymbol("$");
    bool saved = false;
    general.Events().Saved = [&saved] { saved = true; };
    MessageScript script;
    EXPECT_FALSE(general.Save());
    EXPECT_FALSE(saved);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(cell("S1").toString(), "Rs.");
    EXPECT_EQ(cell("I5").toInt(), 67);
}

TEST_F(ConfigTest, ACancelledOrFailedCopyWritesNothing)
{
    clsConfigFeatureExise excise;
    excise.Load1();
    // The handler runs inside Save and changes the object before it cancels. The column that stays
    // empty therefore shows that Cancel stops the write, even though the object already holds the
    // new number.
    excise.Events().ControlToClass = [&excise](bool& Cancel) {
        excise.setExiseRegNo("NEW");
        Cancel = true;
    };
    EXPECT_FALSE(excise.Save());
    EXPECT_TRUE(cell("SL1").toString().isEmpty());

    clsConfigFeatureExise tooLong;
    tooLong.Load1();
    // Nothing is cancelled this time; the value of 51 characters makes the save itself fail. Saved
    // must stay silent, since it would tell a listener that the row had been written.
    tooLong.setExiseRegNo(QString(51, 'x'));
    bool saved = false;
    tooLong.Events().Saved = [&saved] { saved = true; };
    MessageScript script;
    EXPECT_FALSE(tooLong.Save());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(cell("SL1").toString().isEmpty());
}

TEST_F(ConfigTest, CurrencyDecimalPlaceRefusesTextThatIsNotAWholeNumber)
{
    clsConfigFeature general;
    // Spaces around the number are dropped. A call that throws must leave the old value in place,
    // so "3" is still there after "" and "2.5".
    general.setCurrencyDecimalPlace(" 3 ");
    EXPECT_EQ(general.CurrencyDecimalPlace(), "3");
    EXPECT_THROW(general.setCurrencyDecimalPlace(""), dvError);
    EXPECT_THROW(general.setCurrencyDecimalPlace("2.5"), dvError);
    EXPECT_EQ(general.CurrencyDecimalPlace(), "3");
}

TEST_F(ConfigTest, InventoryQuantityFormatFollowsTheDecimals)
{
    clsConfigFeatureInventory inventory;
    // The format gets one zero per decimal, and with no decimals the point goes too: 0 gives "#0"
    // and 3 gives "#0.000". Load1 has to bring the format into line as well, which the row with I2
    // = 0 checks.
    inventory.setQtyDecimalPlace(0);
    EXPECT_EQ(inventory.QtyFormatString(), "#0");
    inventory.setQtyDecimalPlace(3);
    EXPECT_EQ(inventory.QtyFormatString(), "#0.000");
    exec("Update Config Set I2 = 0, I3 = 11 Where RecType = 5 And Type = 0");
    inventory.Load1();
    EXPECT_EQ(inventory.QtyFormatString(), "#0");
    EXPECT_EQ(inventory.StockValMethod(), 11);
    EXPECT_EQ(clsConfigFeatureInventory::StockValMethodName(11), "Invoice MRP");
    EXPECT_EQ(clsConfigFeatureInventory::StockValMethodCode("Item MRP"), 10);
    EXPECT_EQ(clsConfigFeatureInventory::StockValMethodCode("Average"), 0);
}

TEST_F(ConfigTest, SalesTaxLooksUpTheNameOfItsAccount)
{
    const qint64 code = db().scalar("Select Min(Code) From Master Where MasterType = 2").toLongLong();
    const QString name = db().scalar(QString("Select Name From Master Where Code = %1").arg(code)).toString();
    ASSERT_GT(code, 0);
    exec(QString("Update Config Set L1 = %1, S9 = Null Where RecType = 5 And Type = 0").arg(code));
    clsConfigFeatureSalesTax tax;
    tax.Load1();
    EXPECT_EQ(tax.TaxAccountName(), name);
    EXPECT_TRUE(tax.TinNumber().isEmpty());
    // The same object is loaded again with a code that has no account. The code is kept as stored,
    // but the name found by the load before must be cleared.
    exec("Update Config Set L1 = 99999 Where RecType = 5 And Type = 0");
    tax.Load1();
    EXPECT_EQ(tax.TaxAccountCode(), 99999);
    EXPECT_TRUE(tax.TaxAccountName().isEmpty());
}

TEST_F(ConfigTest, InventoryLabelsSaveTheirRowAndInsertAMissingKeyOnce)
{
    clsConfigInvLabel labels;
    labels.Load1();
    labels.setLabel6("Colour");
    labels.setApply6(true);
    ASSERT_TRUE(labels.Save());
    const QVariantMap stored = row("Select * From Config1 Where ConfigType = 'InvLabel'");
    EXPECT_EQ(stored.value("S6").toString(), "Colour");
    EXPECT_TRUE(stored.value("B6").toBool());
    EXPECT_EQ(stored.value("S1").toString(), "Department");

    clsConfigInvLabel other;
    // The type is the key of the row, so a load that finds nothing keeps "Other" while the label
    // "Old" gives way to the default "Department".
    other.setConfigType("Other");
    other.setLabel1("Old");
    other.Load1();
    EXPECT_FALSE(other.RowFound());
    EXPECT_EQ(other.ConfigType(), "Other");
    EXPECT_EQ(other.Label1(), "Department");
    ASSERT_TRUE(other.Save());
    ASSERT_TRUE(other.Save());
    EXPECT_EQ(count("Select Count(*) From Config1 Where ConfigType = 'Other'"), 1);
}

TEST_F(ConfigTest, InvoiceOptionsOfACompanyWithoutTheirRowAreOffAndTheFirstSaveInsertsIt)
{
    // The row is filled and loaded before it is deleted, so options or texts left over from this
    // load would show up in the checks after the second one.
    exec("Update Config Set B1 = -1, B21 = -1, L1 = 5, I1 = 3, S1 = 'Colour', S10 = 'Batch' Where RecType = 8 And Type = 0");
    clsConfigFeatureInvoice invoice;
    invoice.Load1();
    ASSERT_TRUE(invoice.AddDiscountColumn());
    exec("Delete From Config Where RecType = 8");
    invoice.Load1();
    EXPECT_FALSE(invoice.RowFound());
    EXPECT_FALSE(invoice.AddDiscountColumn());
    EXPECT_FALSE(invoice.FreeQtyCol());
    EXPECT_FALSE(invoice.SaleDueDate());
    EXPECT_EQ(invoice.DiscAccountCode(), 0);
    EXPECT_EQ(invoice.NoOfOpField(), 0);
    for (int n = 1; n <= clsConfigFeatureInvoice::OpFieldCount; ++n)
        EXPECT_TRUE(invoice.OpField(n).isEmpty()) << n;

    invoice.setSaleDueDate(true);
    invoice.setOpField(7, QString(40, 'x'));
    ASSERT_TRUE(invoice.Save());
    ASSERT_TRUE(invoice.Save());
    EXPECT_EQ(count("Select Count(*) From Config Where RecType = 8 And Type = 0"), 1);
    EXPECT_TRUE(cell("B6", 8).toBool());
    EXPECT_EQ(cell("S7", 8).toString(), QString(40, 'x'));
}

TEST_F(ConfigTest, InvoiceDiscountAccountIsShownByNameAndACodeWithoutItsAccountKeepsTheCode)
{
    const qint64 code = db().scalar("Select Min(Code) From Master Where MasterType = 2").toLongLong();
    const QString name = db().scalar(QString("Select Name From Master Where Code = %1").arg(code)).toString();
    ASSERT_GT(code, 0);
    exec(QString("Update Config Set L1 = %1 Where RecType = 8 And Type = 0").arg(code));
    clsConfigFeatureInvoice invoice;
    invoice.Load1();
    EXPECT_EQ(invoice.DiscAccountName(), name);
    // Neither 99999 nor 0 leads to a name, and the object still holds the one from the load above,
    // so the name has to be emptied while the code stays as stored.
    for (const int missing : {99999, 0}) {
        exec(QString("Update Config Set L1 = %1 Where RecType = 8 And Type = 0").arg(missing));
        invoice.Load1();
        EXPECT_EQ(invoice.DiscAccountCode(), missing);
        EXPECT_TRUE(invoice.DiscAccountName().isEmpty()) << missing;
    }
}
