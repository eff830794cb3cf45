// A dealer's books carried to a new company through every exchange the program reads: the Tally
// 4.5 files it writes itself (Admin > Utilities > Export Masters / Export Vouchers, then the two
// imports), and the Tally 5.4 keyword text and the XML master file, which the program only reads,
// written here from the same books. The copy is compared with the books it came from: the trial
// balance account by account, the vouchers of each kind in count and amount, the registers and
// the stock by name; what a file cannot carry must be told by its export's summary or by the
// register that leaves it out.
#include "TallyImportWindow.h"
#include "TallyKeywordLines.h"
#include "TallyXmlLines.h"

#include "CodeString.h"
#include "clsDisplayAccBooks.h"
#include "clsDisplayVATReport.h"
#include "clsMaster.h"
#include "clsMasterAccount.h"
#include "clsMasterGroups.h"
#include "clsTrialBalanceLoader.h"
#include "db/dbRecordset.h"

#include <QMap>
#include <cmath>

namespace {

constexpr qint32 kTripCash = 56;
constexpr qint32 kTripVatTax = 69;
constexpr qint32 kTripCentralTax = 57;
constexpr qint32 kTripPurchase = 78;
constexpr qint32 kTripSales = 82;
constexpr qint32 kTripDebtors = 27;
constexpr qint32 kTripCreditors = 26;
constexpr qint32 kTripBanks = 1;

const QDate kTripFrom(2026, 4, 1);
const QDate kTripTo(2027, 3, 31);

// The vouchers of the books compared: per kind, the count and the sum of the credits.
struct TripKind
{
    int count = 0;
    qint64 paise = 0;
    bool operator==(const TripKind&) const = default;
};

// What is compared of one company.
struct TripBooks
{
    QMap<QString, qint64> balances; // closing balance in paise by account name, nonzero only
    QMap<int, TripKind> kinds;          // by the voucher type the copy files them under
    QMap<int, QStringList> registers; // the account books' register of 9, 2 and 3, one line a bill
    int typedSales = 0;             // rows of the VAT sales register (Form VAT-8)
    int untypedSales = 0;           // the sales that register says it left out
    QStringList items;              // the stock by name: item, opening quantity and value
};

QString TripPaise(qint64 paise)
{
    return QString::number(double(paise) / 100.0, 'f', 2);
}

class TallyRoundTripTest : public TallyImportWindowTest
{
protected:
    // ---- the books of the dealer ------------------------------------------------------------
    long addGroup(const QString& name, long parent)
    {
        clsMasterGroups group(1);
        group.setOperationMode(1);
        group.setName1(name);
        group.setPrintName(name);
        group.setParentGrpCode(parent);
        EXPECT_TRUE(group.Save()) << qPrintable(name);
        return group.Code();
    }
    long addAccount(const QString& name, long parent, double opening, const QString& tin = {},
                    const QString& address = {})
    {
        clsMasterAccount account;
        account.setOperationMode(1);
        account.setName1(name);
        account.setPrintName(name);
        account.setParentGrpCode(parent);
        account.setOpeningBalance(opening);
        EXPECT_TRUE(account.Save()) << qPrintable(name);
        const long code = account.Code();
        if (!tin.isEmpty() || !address.isEmpty()) {
            if (db().execute("UPDATE MasterAddressInfo SET S3 = ?, S21 = ? WHERE MasterCode = ?",
                             {tin, address, qint64(code)}) == 0)
                db().execute("INSERT INTO MasterAddressInfo (MasterCode, S3, S21) VALUES (?, ?, ?)",
                             {qint64(code), tin, address});
        }
        return code;
    }
    // A voucher as its window stores it: the header with its party, type, amount and quantity,
    // an account line per posting (the first the party's) and, for goods, a stock line.
    void addVoucher(int type, int day, const QString& number, const QList<QPair<qint32, double>>& postings,
                    qint32 saleType = 0, bool goods = false)
    {
        const qint32 code = qint32(db().scalar("SELECT IFNULL(MAX(VchCode), 0) + 1 FROM Trans1").toLongLong());
        const QDate date = kTripFrom.addDays(day);
        double credits = 0;
        for (const auto& posting : postings)
            if (posting.second > 0)
                credits += posting.second;
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, VchNo, AutoVchNo, MasterCode1, "
                     "CM1, D102, D103) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
                     {code, type, date, date, number, postings.isEmpty() ? 0 : postings[0].first, saleType, credits,
                      goods ? 10 : 0});
        int line = 0;
        for (const auto& [account, value] : postings)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                         "CM3) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {code, type, date, number, ++line, account, value, int(postings.size())});
        if (goods)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                         "D1) VALUES (2, ?, ?, ?, ?, 1, ?, 0, 10)",
                         {code, type, date, number, qint64(m_item)});
    }
    // Two parties with TINs and openings under a group of their own and the creditors, a bank,
    // an item with its opening stock; a sale and a purchase of goods for every sale and purchase
    // type (every tax type), their returns, and a voucher of every other kind.
    void keepTheBooks()
    {
        const long kotaParties = addGroup("Kota Parties", kTripDebtors);
        m_kota = addAccount("Kota Traders", kotaParties, -1500, "08111222333", "Station Road, Kota");
        m_ajmer = addAccount("Ajmer Mills", kTripCreditors, 2500, "08444555666", "Mill Area, Ajmer");
        m_bank = addAccount("State Bank", kTripBanks, -10000);
        const qint64 itemGroup = db().scalar("SELECT MIN(Code) FROM Master WHERE MasterType = 5").toLongLong();
        const qint64 unit = db().scalar("SELECT MIN(Code) FROM Master WHERE MasterType = 8").toLongLong();
        m_unit = db().scalar("SELECT Name FROM Master WHERE Code = ?", {unit}).toString();
        m_item = 9601;
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1) VALUES (?, 6, 'Shirt', ?, "
                     "?, ?)",
                     {qint64(m_item), itemGroup,
                      CodeString::Path(db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {itemGroup}).toString(),
                                       m_item),
                      unit});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, ?, 'OPBAL', 40, 12000)",
                     {qint64(m_item), clsMaster::CurrentYear()});

        // The tax types the new company's own types lack: multi-tax, against a form, exempt,
        // tax free and tax paid, local, as sale and as purchase types.
        qint64 code = 9700;
        for (const int side : {13, 14})
            for (const char* tax : {"M", "S", "E", "F", "P"})
                db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B3) VALUES (?, ?, ?, ?, 'L', ?, 0)",
                             {++code, side, QStringLiteral("Local %1").arg(QLatin1String(tax)), QLatin1String(tax),
                              *tax == 'S' ? 4.0 : 0.0});
        int day = 0;
        for (const int side : {13, 14}) {
            auto rs = db().query("SELECT Code, Name, D1, S3 FROM Master WHERE MasterType = ? ORDER BY Code", {side});
            for (; !rs->isEOF(); rs->MoveNext()) {
                const qint32 type = qint32(rs->intValue(0));
                const double rate = rs->doubleValue(2);
                const double tax = std::round(1000 * rate) / 100.0;
                const qint32 taxAccount = rs->textValue(3) == QLatin1String("C") ? kTripCentralTax : kTripVatTax;
                QList<QPair<qint32, double>> postings;
                if (side == 13) {
                    postings = {{qint32(m_kota), -(1000 + tax)}, {kTripSales, 1000}};
                    if (tax)
                        postings << QPair<qint32, double>{taxAccount, tax};
                    ++day;
                    addVoucher(9, day, QStringLiteral("S-%1").arg(day), postings, type, true);
                } else {
                    postings = {{qint32(m_ajmer), 1000 + tax}, {kTripPurchase, -1000}};
                    if (tax)
                        postings << QPair<qint32, double>{taxAccount, -tax};
                    ++day;
                    addVoucher(2, day, QStringLiteral("P-%1").arg(day), postings, type, true);
                }
            }
        }
        const qint32 sale4 = qint32(db().scalar("SELECT Code FROM Master WHERE MasterType = 13 AND Name = 'VAT/4%'").toLongLong());
        const qint32 purchase4 =
            qint32(db().scalar("SELECT Code FROM Master WHERE MasterType = 14 AND Name = 'VAT/4%'").toLongLong());
        const qint32 kota = qint32(m_kota);
        const qint32 ajmer = qint32(m_ajmer);
        const qint32 bank = qint32(m_bank);
        addVoucher(3, 20, "SR-1", {{kota, 208}, {kTripSales, -200}, {kTripVatTax, -8}}, sale4, true);
        addVoucher(10, 21, "PR-1", {{ajmer, -104}, {kTripPurchase, 100}, {kTripVatTax, 4}}, purchase4, true);
        addVoucher(27, 22, "SV-1", {{kota, -500}, {kTripSales, 500}});
        addVoucher(28, 23, "PV-1", {{ajmer, 300}, {kTripPurchase, -300}});
        addVoucher(29, 24, "SRV-1", {{kota, 50}, {kTripSales, -50}});
        addVoucher(30, 25, "PRV-1", {{ajmer, -30}, {kTripPurchase, 30}});
        addVoucher(14, 26, "R-1", {{kTripCash, -1000}, {kota, 1000}});
        addVoucher(19, 27, "PY-1", {{ajmer, -800}, {kTripCash, 800}});
        addVoucher(16, 28, "J-1", {{kota, -100}, {ajmer, 60}, {kTripSales, 40}});
        addVoucher(15, 29, "CT-1", {{bank, -200}, {kTripCash, 200}});
        addVoucher(17, 30, "DN-1", {{ajmer, -50}, {kTripPurchase, 50}});
        addVoucher(18, 31, "CN-1", {{kTripSales, -40}, {kota, 40}});
        addVoucher(34, 32, "C-1", {{kota, -75}, {kTripSales, 75}});
        // The kinds that post to no account: orders, approvals, transfers, production, forms,
        // opening stock and the stock adjustments.
        for (const int type : {4, 5, 6, 7, 8, 11, 12, 13, 21, 22, 23, 24, 31, 32, 33})
            addVoucher(type, 40 + type, QStringLiteral("N-%1").arg(type), {}, 0, type != 21 && type != 22);
    }

    // ---- what is compared ---------------------------------------------------------------------
    TripBooks books(const QMap<int, int>& kindOf)
    {
        TripBooks b;
        const auto balances = clsTrialBalanceLoader(clsTrialBalanceLoader::Movement::Ledger).LoadClosingTrialAccount(kTripFrom, kTripTo);
        EXPECT_TRUE(balances.has_value());
        for (const auto& row : balances.value_or(clsDisplayTrialBalance::Rows{})) {
            const qint64 paise = std::llround((row.Debit - row.Credit) * 100.0);
            if (paise)
                b.balances[row.Name1.trimmed()] += paise;
        }
        auto rs = db().query("SELECT T1.VchType, T1.VchCode, Sum(IIF(T2.Value1 > 0, T2.Value1, 0)) FROM Trans1 AS T1 "
                             "INNER JOIN Trans2 AS T2 ON T1.VchCode = T2.VchCode WHERE T2.RecType = 1 "
                             "GROUP BY T1.VchType, T1.VchCode");
        for (; !rs->isEOF(); rs->MoveNext()) {
            const int type = int(rs->intValue(0));
            TripKind& kind = b.kinds[kindOf.value(type, type)];
            ++kind.count;
            kind.paise += std::llround(rs->doubleValue(2) * 100.0);
        }
        for (const qint32 type : {9, 2, 3}) {
            clsDisplayAccBooks loader;
            const auto rows = loader.LoadInvoiceRegister(type, "-ALL-", "-ALL-", kTripFrom, kTripTo, QString(), 0, QString(),
                                                         QString(), QString());
            EXPECT_TRUE(rows.has_value());
            for (const auto& row : rows.value_or(clsDisplayAccBooks::Rows{}))
                b.registers[type] << QStringList{row.VchDate().toString(Qt::ISODate), row.VchNumber(), row.AccountName(),
                                                 row.TinNumber(), TripPaise(std::llround(row.Debit() * 100)),
                                                 TripPaise(std::llround(row.Credit() * 100)),
                                                 TripPaise(std::llround(row.Amount() * 100))}
                                         .join(QLatin1Char('|'));
            std::sort(b.registers[type].begin(), b.registers[type].end());
        }
        clsDisplayVATReport vat;
        b.typedSales = int(vat.LoadSalesRegister8(kTripFrom, kTripTo, false, QString()).value_or(clsDisplayVATReport::Rows{}).size());
        b.untypedSales = vat.UntypedVouchers();
        auto items = db().query("SELECT M.Name, T.D1, T.D15 FROM Master AS M LEFT JOIN Trans21 AS T ON (T.MasterCode = "
                                "M.Code AND T.S2 = 'OPBAL') WHERE M.MasterType = 6 ORDER BY M.Name");
        for (; !items->isEOF(); items->MoveNext())
            b.items << QStringLiteral("%1 %2 %3").arg(items->textValue(0), items->textValue(1), items->textValue(2));
        return b;
    }
    // The vouchers of the books with account postings that have item lines (what the day book
    // must tell it leaves behind).
    qint64 withItems() const
    {
        return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode IN (SELECT VchCode FROM Trans2 WHERE RecType = 2) "
                           "AND VchCode IN (SELECT VchCode FROM Trans2 WHERE RecType = 1)")
            .toLongLong();
    }

    // A new company made by the company creation, opened, the books' company closed first.
    void intoNewCompany(const QString& name)
    {
        key(1, Qt::Key_Q);
        MessageScript answers({0, 0});
        createCompany(name);
        openCompany(name);
        ASSERT_TRUE(main->CompanyOpen());
        EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1").toLongLong(), 0);
    }
    static void expectDone(const QStringList& told, const char* what)
    {
        ASSERT_FALSE(told.isEmpty()) << what;
        EXPECT_TRUE(told.last().startsWith(QStringLiteral("Successfully Completed."))) << what << "\n"
                                                                                       << qPrintable(told.join("\n--\n"));
    }

    // The groups and accounts of the books as their parents name them, groups first in tree
    // order, the profit and loss group left out (as the master export leaves it).
    struct MasterRow
    {
        bool group;
        QString name;
        QString parent;
        double opening;
        QString tin;
    };
    QList<MasterRow> masterRows() const
    {
        QList<MasterRow> rows;
        auto rs = db().query("SELECT M.MasterType, M.Name, P.Name, T.D1, A.S3 FROM ((Master AS M LEFT JOIN Master AS P ON "
                             "M.ParentGrp = P.Code) LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND T.S2 = 'OPBAL')) "
                             "LEFT JOIN MasterAddressInfo AS A ON A.MasterCode = M.Code WHERE M.MasterType IN (1, 2) "
                             "AND M.Code <> 17 ORDER BY M.MasterType, M.CodeString");
        for (; !rs->isEOF(); rs->MoveNext())
            rows.append({rs->intValue(0) == 1, rs->textValue(1).trimmed(), rs->textValue(2).trimmed(), rs->doubleValue(3),
                         rs->textValue(4).trimmed()});
        return rows;
    }
    // The vouchers of the books: type, number, date and postings in line order.
    struct VoucherRow
    {
        int type;
        QString number;
        QDate date;
        QList<QPair<QString, double>> postings;
    };
    QList<VoucherRow> voucherRows() const
    {
        QList<VoucherRow> rows;
        auto rs = db().query("SELECT T1.VchCode, T1.VchType, T1.VchNo, T1.VchDate, M.Name, T2.Value1 FROM (Trans1 AS T1 "
                             "INNER JOIN Trans2 AS T2 ON T1.VchCode = T2.VchCode) INNER JOIN Master AS M ON "
                             "T2.MasterCode1 = M.Code WHERE T2.RecType = 1 ORDER BY T1.VchCode, T2.SrNumber");
        qint64 voucher = -1;
        for (; !rs->isEOF(); rs->MoveNext()) {
            if (rs->intValue(0) != voucher) {
                voucher = rs->intValue(0);
                rows.append({int(rs->intValue(1)), rs->textValue(2), rs->dateValue(3), {}});
            }
            rows.last().postings.append({rs->textValue(4).trimmed(), rs->doubleValue(5)});
        }
        return rows;
    }

    // ---- comparing ----------------------------------------------------------------------------
    // The trial balance account by account, and the vouchers of each kind in count and amount.
    static void expectSameLedger(const TripBooks& copy, const TripBooks& books)
    {
        EXPECT_EQ(copy.balances, books.balances);
        for (auto it = books.balances.begin(); it != books.balances.end(); ++it)
            EXPECT_EQ(copy.balances.value(it.key()), it.value()) << qPrintable(it.key());
        EXPECT_EQ(copy.kinds, books.kinds);
        for (auto it = books.kinds.begin(); it != books.kinds.end(); ++it)
            EXPECT_EQ(copy.kinds.value(it.key()), it.value()) << "voucher type " << it.key();
    }

    long m_kota = 0;
    long m_ajmer = 0;
    long m_bank = 0;
    long m_item = 0;
    QString m_unit;
};

// The voucher types a Tally 4.5 day book files the books' vouchers under: sales and purchases as
// the account vouchers of their kind, returns as the notes they are, a carrier invoice (a kind
// the file has not) as a journal.
const QMap<int, int> kTripDayBookKinds{{9, 27}, {2, 28}, {3, 18}, {29, 18}, {10, 17}, {30, 17}, {34, 16}};

TEST_F(TallyRoundTripTest, TheTally45FilesCarryTheBooksWholeOrTellWhatStaysBehind)
{
    keepTheBooks();
    const TripBooks before = books(kTripDayBookKinds);
    ASSERT_EQ(before.registers[3].size(), 2);
    ASSERT_GT(before.typedSales, 0);
    const qint64 goods = withItems();
    const qint64 otherMasters = db().scalar("SELECT Count(*) FROM Master WHERE MasterType NOT IN (1, 2)").toLongLong();

    const QStringList masters = exportThroughMenu(60, "Export Masters to Tally v4.5", "LEDLIST.SDF", "All Master's");
    expectDone(masters, "the masters");
    EXPECT_TRUE(masters.last().contains(QStringLiteral("Not carried by the file, which holds account groups and accounts "
                                                       "only : %1 other master(s) (items and their stock")
                                            .arg(otherMasters)))
        << qPrintable(masters.last());
    const qint64 typed =
        db().scalar("SELECT Count(*) FROM Trans1 WHERE VchType IN (2, 3, 9, 10) AND CM1 <> 0").toLongLong();
    const QStringList vouchers =
        exportThroughMenu(65, "Export Vouchers to Tally v4.5", "DAYBOOK.SDF", "All Voucher Types");
    expectDone(vouchers, "the vouchers");
    const QString summary = vouchers.value(vouchers.size() - 1);
    for (const QString& told :
         {QStringLiteral("Returns written as credit notes (sales) and debit notes (purchases) : 4 (Sales Return 1, "
                         "Purchase Return 1, Sales Return Vch Type 1, Purchase Ret Vch Type 1)"),
          QStringLiteral("Written as journals, the file having no kind for them : 1 (Carrier 1)"),
          QStringLiteral("the item lines and stock of %1 voucher(s)").arg(goods),
          QStringLiteral("the sale and purchase types of %1 voucher(s)").arg(typed),
          QStringLiteral("Left out, having no account postings : 15 (")})
        EXPECT_TRUE(summary.contains(told)) << qPrintable(told) << "\n" << qPrintable(summary);

    intoNewCompany(QStringLiteral("Mehta Traders"));
    expectDone(importThroughMenu(51, "Import Masters from Tally v4.5", programFile("LEDLIST.SDF"), "Ignore Duplicates"),
               "the masters' import");
    const QStringList read =
        importThroughMenu(55, "Import Vouchers from Tally v4.5", programFile("DAYBOOK.SDF"), "Ignore Duplicates");
    expectDone(read, "the vouchers' import");
    EXPECT_FALSE(read.last().contains(QStringLiteral("voucher kind not known"))) << qPrintable(read.last());
    const TripBooks copy = books({});

    expectSameLedger(copy, before);
    // The import says which vouchers came without their types, and where they are left out: the
    // quarterly return, which counts the sales and purchases of its types only, shows no tax of
    // them and says so too.
    const int untyped = copy.kinds.value(27).count + copy.kinds.value(28).count;
    EXPECT_TRUE(read.last().contains(
        QStringLiteral("without a sale or purchase type (Form VAT-10, the quarterly return, "
                       "leaves them out, as the VAT forms that class bills by those types "
                       "do; the sales and purchase registers show them) : %1")
            .arg(untyped)))
        << qPrintable(read.last());
    clsDisplayVATReport vat;
    const auto form = vat.LoadQuarterlyReturn(kTripFrom, kTripFrom.addMonths(3).addDays(-1));
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->untypedVouchers, untyped);
    EXPECT_EQ(form->cells.TextMatrix(VatReturn10::OutputTotal, 1), QString());
    EXPECT_EQ(form->cells.TextMatrix(VatReturn10::GrossTurnover, 1), QString());
    // Where the first company's return has the tax of its typed bills.
    EXPECT_NE(before.typedSales, 0);
    // The sales and purchase registers show every bill as it was, TIN and total included (the
    // quantity stays behind with the item lines, as the summary says); the returns went as
    // notes, as it says too.
    EXPECT_EQ(copy.registers[9], before.registers[9]);
    EXPECT_EQ(copy.registers[2], before.registers[2]);
    EXPECT_TRUE(copy.registers[3].isEmpty());
    // The VAT register classes by sale type, which the file does not carry: it says what it
    // left out.
    EXPECT_EQ(copy.typedSales, 0);
    EXPECT_EQ(copy.untypedSales, before.kinds.value(27).count);
    EXPECT_EQ(before.untypedSales, 1);
    // The parties keep the address and TIN the master file carries.
    EXPECT_EQ(db().scalar("SELECT A.S21 || '|' || A.S3 FROM MasterAddressInfo AS A INNER JOIN Master AS M ON "
                          "A.MasterCode = M.Code WHERE M.Name = 'Kota Traders'")
                  .toString(),
              QStringLiteral("Station Road, Kota|08111222333"));
    // No stock came: the summaries said so.
    EXPECT_FALSE(before.items.isEmpty());
    EXPECT_TRUE(copy.items.isEmpty());
}

// The type names of a Tally 5.4 day book for the books' vouchers, and the voucher types the
// import files them under: returns as the return vouchers, a carrier invoice as a journal.
const QMap<int, QString> kTripKeywordNames{{9, "Sales"},         {27, "Sales"},           {2, "Purchase"},
                                           {28, "Purchase"},     {3, "Sales Return"},     {29, "Sales Return"},
                                           {10, "Purchase Return"}, {30, "Purchase Return"}, {14, "Receipt"},
                                           {19, "Payment"},      {16, "Journal"},         {15, "Contra"},
                                           {17, "Debit Note"},   {18, "Credit Note"},     {34, "Journal"}};
const QMap<int, int> kTripKeywordKinds{{9, 27}, {2, 28}, {3, 29}, {10, 30}, {34, 16}};

// A cash sale and a cash purchase written with the export window's own proposals come back into
// a new company: the window proposes no account the company lacks, so the day book names the
// cash account itself, which the import finds.
TEST_F(TallyRoundTripTest, CashSalesWrittenWithTheExportsProposalsAreTakenBack)
{
    addVoucher(9, 5, "CS-1", {{kTripCash, -1040}, {kTripSales, 1000}, {kTripVatTax, 40}});
    addVoucher(2, 6, "CP-1", {{kTripCash, 520}, {kTripPurchase, -500}, {kTripVatTax, -20}});
    const TripBooks before = books(kTripDayBookKinds);
    ASSERT_EQ(before.kinds.value(27).count, 1);
    expectDone(exportThroughMenu(60, "Export Masters to Tally v4.5", "LEDLIST.SDF", "All Master's"),
               "the masters");
    expectDone(exportThroughMenu(65, "Export Vouchers to Tally v4.5", "DAYBOOK.SDF", "All Voucher Types"),
               "the vouchers");
    intoNewCompany(QStringLiteral("Mehta Traders"));
    expectDone(importThroughMenu(51, "Import Masters from Tally v4.5", programFile("LEDLIST.SDF"),
                                 "Ignore Duplicates"),
               "the masters' import");
    expectDone(importThroughMenu(55, "Import Vouchers from Tally v4.5", programFile("DAYBOOK.SDF"),
                                 "Ignore Duplicates"),
               "the vouchers' import");
    expectSameLedger(books({}), before);
}

TEST_F(TallyRoundTripTest, TheTally54KeywordTextOfTheBooksReadsBackWhole)
{
    keepTheBooks();
    const TripBooks before = books(kTripKeywordKinds);
    QStringList masters;
    int level = 0;
    for (const MasterRow& row : masterRows()) {
        if (row.group) {
            masters << K54Group(++level, row.name, row.parent);
            continue;
        }
        masters << K54Ledger(++level, row.name, row.parent, row.opening ? QString::number(row.opening, 'f', 2) : QString());
        if (!row.tin.isEmpty())
            masters << K54Field(level, "Sales Tax Number", row.tin);
    }
    QStringList dayBook;
    level = 0;
    for (const VoucherRow& row : voucherRows()) {
        ASSERT_TRUE(kTripKeywordNames.contains(row.type)) << row.type;
        QList<QPair<QString, QString>> entries;
        for (const auto& [account, value] : row.postings)
            entries.append({account, QString::number(value, 'f', 2)});
        dayBook << K54Voucher(++level, qPrintable(kTripKeywordNames.value(row.type)),
                              qPrintable(row.date.toString(QStringLiteral("yyyyMMdd"))), row.number, entries,
                              row.postings.value(0).first);
    }
    const QString masterFile = writeFile("MASTER.TXT", masters);
    const QString dayBookFile = writeFile("DAYBOOK.TXT", dayBook);

    intoNewCompany(QStringLiteral("Neha Traders"));
    expectDone(importThroughMenu(83, "Import Masters from Tally v5.4", masterFile, "Ignore Duplicates"), "the masters");
    expectDone(importThroughMenu(85, "Import Vouchers from Tally v5.4", dayBookFile, "Ignore Duplicates"), "the vouchers");
    const TripBooks copy = books({});

    expectSameLedger(copy, before);
    // Returns come back as returns: the sales return register holds them as it did.
    for (const qint32 type : {9, 2, 3})
        EXPECT_EQ(copy.registers[type], before.registers[type]) << "register of " << type;
    EXPECT_EQ(copy.typedSales, 0);
    EXPECT_EQ(copy.untypedSales, before.kinds.value(27).count);
}

// The XML master file carries the groups, the ledgers with their openings and TINs, the units,
// stock groups and items with their opening stock.
TEST_F(TallyRoundTripTest, TheXmlMasterFileOfTheBooksReadsBackWithItsStock)
{
    keepTheBooks();
    const TripBooks before = books({});
    QMap<QString, qint64> openings;
    QStringList masters;
    for (const MasterRow& row : masterRows()) {
        if (row.group) {
            masters << XmlGroup(row.name, row.parent);
            continue;
        }
        XmlTags tags{{QStringLiteral("PARENT"), row.parent},
                     {QStringLiteral("OPENINGBALANCE"), QString::number(row.opening, 'f', 2)}};
        if (!row.tin.isEmpty())
            tags << QPair<QString, QString>{QStringLiteral("VATTINNUMBER"), row.tin};
        masters << XmlMaster("LEDGER", {row.name}, tags);
        if (const qint64 paise = std::llround(row.opening * 100.0))
            openings[row.name] = -paise;
    }
    auto items = db().query("SELECT M.Name, G.Name, T.D1, T.D15 FROM (Master AS M INNER JOIN Master AS G ON M.ParentGrp "
                            "= G.Code) LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND T.S2 = 'OPBAL') WHERE "
                            "M.MasterType = 6");
    masters << XmlNamed("UNIT", m_unit);
    for (; !items->isEOF(); items->MoveNext())
        masters << XmlStockGroup(items->textValue(1))
                << XmlItem(items->textValue(0), items->textValue(1), m_unit, {},
                           QStringLiteral("%1 %2").arg(items->doubleValue(2)).arg(m_unit),
                           QString::number(-items->doubleValue(3), 'f', 2));
    const QString file = writeFile("MASTER.XML", XmlFile(masters));

    intoNewCompany(QStringLiteral("Pooja Traders"));
    expectDone(importThroughMenu(81, "Import Masters from Tally XML", file, "Ignore Duplicates"), "the masters");
    const TripBooks copy = books({});
    // The copy holds the openings of the books (a debit opening shows as a debit balance).
    EXPECT_EQ(copy.balances, openings);
    EXPECT_EQ(copy.items, before.items);
    EXPECT_TRUE(copy.kinds.isEmpty());
}

} // namespace
