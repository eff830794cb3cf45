#pragma once
#include "BooksFixture.h"

#include <QDate>
#include <QString>
#include <tuple>
#include <vector>

// The VAT registers' company: the year from 1 April 2007, the Purchase and VAT Tax accounts
// included in the VAT reports, suppliers with and without an address row (TIN), the company's
// own purchase types (535 VAT/4% and 534 VAT/12.5%, local; 531 central) and a local type for
// capital goods.
class VatTest : public BooksTest
{
protected:
    static constexpr qint32 kVatFourType = 535;
    static constexpr qint32 kVatTwelveType = 534;
    static constexpr qint32 kVatCentralType = 531;
    static constexpr qint32 kVatCapitalType = 6101;
    static constexpr qint32 kVatPurchase = 78;
    static constexpr qint32 kVatTaxAccount = 69;
    static constexpr qint32 kVatSupplier = 6005;     // Shyam Traders, TIN "08123"
    static constexpr qint32 kVatNoAddress = 6006;    // Mohan Stores, no address row
    static constexpr qint32 kVatCash = 56;
    static constexpr qint32 kVatSales = 82;
    static constexpr qint32 kVatFourSale = 505;
    static constexpr qint32 kVatTwelveSale = 504;
    static constexpr qint32 kVatExemptSale = 507;
    static constexpr qint32 kVatFormCSale = 503;
    static constexpr qint32 kVatOneSale = 6111;
    static constexpr qint32 kVatMultiSale = 6112;
    static constexpr qint32 kVatAgainstFormSale = 6113;

    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kVatNoAddress, 2, "Mohan Stores", 26);
        db().execute("UPDATE Master SET B3 = -1 WHERE Code IN (78, 69, 82)");
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S3) VALUES (?, '08777')", {kParty});
        for (const auto& [code, name, taxType, rate, invoice] :
             {std::tuple{kVatOneSale, "VAT/1%", "T", 1.0, -1}, std::tuple{kVatMultiSale, "VAT/Multi", "M", 0.0, -1},
              std::tuple{kVatAgainstFormSale, "VAT/Form", "S", 0.0, 0}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B3, B11) VALUES (?, 13, ?, ?, 'L', ?, ?, 0)",
                         {code, QString::fromLatin1(name), QString::fromLatin1(taxType), rate, invoice});
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S3) VALUES (?, '08123')", {kVatSupplier});
        db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B2, B11) "
                     "VALUES (?, 14, 'VAT/Capital', 'T', 'L', 4, -1, 0)",
                     {kVatCapitalType});
    }

    // One line of a purchase: account and signed amount (a debit negative).
    struct VatLine
    {
        qint32 account;
        double value;
    };
    // A purchase (or another voucher type) with its header and ledger lines; a cancelled
    // voucher keeps its lines with their record type plus 100. stock: the stock updation date
    // (the voucher date when not given).
    void vatVoucher(qint32 code, int vchType, const QDate& date, const QString& number, qint32 party, qint32 type,
                    double bill, const std::vector<VatLine>& lines, bool cancelled = false, QDate stock = QDate())
    {
        if (!stock.isValid())
            stock = date;
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, StockUpdationDate, VchNo, AutoVchNo, MasterCode1, "
                     "CM1, D102, B1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, vchType, date, stock, number, number.mid(1).toInt(), party, type, bill, cancelled ? -1 : 0});
        int sr = 0;
        const int recType = cancelled ? 101 : 1;
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {recType, code, vchType, date, number, ++sr, party, bill});
        for (const VatLine& line : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                         "Value1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {recType, code, vchType, date, number, ++sr, line.account, line.value});
    }

    // An item line of a voucher: signed line amount (negative outward), tax rate and tax.
    void vatItemLine(qint32 code, int vchType, const QDate& date, int sr, double value3, double rate, double tax)
    {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value3, D3, D4, I1) "
                     "VALUES (2, ?, ?, ?, ?, 0, ?, ?, ?, 1)",
                     {code, vchType, date, sr, value3, rate, tax});
    }

    // June 2007: sales at 4 %, 12.5 % and 1 %, exempt, against a form at 0 %, a multi-tax sale
    // of lines at 4 % and 12.5 %, a cancelled sale, a central sale against form C, two equal
    // cash sales (the first billed to a dealer with a TIN) and a return; July: a multi-tax sale
    // of one 4 % line and a taxable 4 % sale of the same amounts.
    void vatSales()
    {
        const auto sale = [this](qint32 code, const QDate& date, qint32 party, qint32 type, double value, double tax,
                                 bool cancelled = false, int vchType = 9) {
            vatVoucher(code, vchType, date, QStringLiteral("S%1").arg(code - 100), party, type, -(value + tax),
                       {{kVatSales, value}, {kVatTaxAccount, tax}}, cancelled);
        };
        sale(101, day(5), kParty, kVatFourSale, 1000, 40);
        sale(102, day(5), kParty, kVatTwelveSale, 1000, 125);
        sale(103, day(6), kParty, kVatOneSale, 1000, 10);
        sale(104, day(6), kParty, kVatExemptSale, 500, 0);
        sale(105, day(7), kParty, kVatAgainstFormSale, 700, 0);
        sale(106, day(8), kParty, kVatMultiSale, 2000, 165);
        vatItemLine(106, 9, day(8), 10, -1000, 4, 40);
        vatItemLine(106, 9, day(8), 11, -1000, 12.5, 125);
        sale(107, day(9), kParty, kVatFourSale, 1000, 40, true);
        sale(108, day(10), kParty, kVatFormCSale, 1000, 40);
        sale(109, day(12), kVatCash, kVatFourSale, 1000, 40);
        db().execute("INSERT INTO BillingDet (VchCode, PartyName, TIN) VALUES (109, 'Billed Dealer', '08321')");
        sale(110, day(12), kVatCash, kVatFourSale, 1000, 40);
        sale(111, day(12), kParty, kVatFourSale, -1000, -40, false, 3);
        sale(112, day(3, 7), kParty, kVatMultiSale, 1000, 40);
        vatItemLine(112, 9, day(3, 7), 10, -1000, 4, 40);
        sale(113, day(3, 7), kParty, kVatFourSale, 1000, 40);
    }

    // Sales returns naming the sale they are made against (after vatSales): a sale of May,
    // returned in part in June; a cash return billed to a named customer against the exempt
    // sale; one against an invoice that is not there; one against the central sale; one of
    // July whose goods came back in June; a return on no VAT account.
    void vatReturns()
    {
        const auto sale = [this](qint32 code, const QDate& date, qint32 party, qint32 type, double value, double tax,
                                 int vchType, qint32 against, QDate stock = QDate()) {
            vatVoucher(code, vchType, date, QStringLiteral("R%1").arg(code - 100), party, type, -(value + tax),
                       {{kVatSales, value}, {kVatTaxAccount, tax}}, false, stock);
            db().execute("UPDATE Trans1 SET CM7 = ? WHERE VchCode = ?", {against, code});
        };
        sale(120, day(20, 5), kParty, kVatFourSale, 2500, 100, 9, 0);
        sale(121, day(15), kParty, kVatFourSale, -1000, -40, 3, 120);
        sale(122, day(14), kVatCash, kVatFourSale, -500, 0, 3, 104);
        db().execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (122, 'Walk In Buyer')");
        sale(123, day(15), kParty, kVatTwelveSale, -100, -12.5, 3, 999);
        sale(124, day(16), kParty, kVatFormCSale, -1000, -40, 3, 108);
        sale(125, day(2, 7), kParty, kVatFourSale, -100, -4, 3, 101, day(20));
        vatVoucher(126, 3, day(17), QStringLiteral("R26"), kParty, kVatFourSale, 300, {{kVatCash, -300}});
        db().execute("UPDATE Trans1 SET CM7 = 101 WHERE VchCode = 126");
    }

    // June 2007: purchases at 4 % and 12.5 % (the second in cash, billed to a walk-in dealer),
    // a cancelled one, a return, a central one, one of capital goods, one from a supplier
    // without an address row whose stock arrives in July, and one whose rent is no VAT account.
    void vatPurchases()
    {
        vatVoucher(1, 2, day(5), "P1", kVatSupplier, kVatFourType, 1040,
                   {{kVatPurchase, -1000}, {kVatTaxAccount, -40}});
        vatVoucher(2, 2, day(6), "P2", kVatCash, kVatTwelveType, 1125, {{kVatPurchase, -1000}, {kVatTaxAccount, -125}});
        db().execute("INSERT INTO BillingDet (VchCode, PartyName, TIN) VALUES (2, 'Walk In Dealer', '08999')");
        vatVoucher(3, 2, day(7), "P3", kVatSupplier, kVatFourType, 520, {{kVatPurchase, -500}, {kVatTaxAccount, -20}},
                   true);
        vatVoucher(4, 10, day(8), "R4", kVatSupplier, kVatFourType, 208, {{kVatPurchase, 200}, {kVatTaxAccount, 8}});
        vatVoucher(5, 2, day(9), "P5", kVatSupplier, kVatCentralType, 1100, {{kVatPurchase, -1000}, {kVatTaxAccount, -100}});
        vatVoucher(6, 2, day(10), "P6", kVatSupplier, kVatCapitalType, 5200, {{kVatPurchase, -5000}, {kVatTaxAccount, -200}});
        vatVoucher(7, 2, day(11), "P7", kVatNoAddress, kVatFourType, 312, {{kVatPurchase, -300}, {kVatTaxAccount, -12}},
                   false, day(2, 7));
        vatVoucher(8, 2, day(12), "P8", kVatSupplier, kVatFourType, 350, {{kVatPurchase, -200}, {kRent, -150}});
    }

    static constexpr qint32 kVatCentralFormC = 6121;
    static constexpr qint32 kVatCentralExempt = 6122;
    static constexpr qint32 kVatCentralFree = 6123;
    static constexpr qint32 kVatCstBuyer = 6007;     // Central Buyer: no TIN, a CST number of 15
    static constexpr qint32 kVatShortCstBuyer = 6008; // Short Cst: no TIN, a CST number of 5

    // June 2007, sales other than within the State: against form C (S), the company's central
    // 4 % type (T) to a buyer known by its CST number, exempt (E) and tax free (F) sales, a
    // cash sale against form C billed to an outstation dealer without TIN, a local sale and a
    // cancelled central one.
    void vatCentralSales()
    {
        for (const auto& [code, name, taxType, rate] :
             {std::tuple{kVatCentralFormC, "C/Form C", "S", 4.0}, std::tuple{kVatCentralExempt, "C/Exempt", "E", 0.0},
              std::tuple{kVatCentralFree, "C/Tax Free", "F", 0.0}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B3, B11) VALUES (?, 13, ?, ?, 'C', ?, 0, 0)",
                         {code, QString::fromLatin1(name), QString::fromLatin1(taxType), rate});
        addMaster(kVatCstBuyer, 2, "Central Buyer", 26);
        addMaster(kVatShortCstBuyer, 2, "Short Cst", 26);
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S2, S3) VALUES (?, 'CST123456789012', '')", {kVatCstBuyer});
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S2, S3) VALUES (?, 'CST12', '')", {kVatShortCstBuyer});
        const auto sale = [this](qint32 code, int d, qint32 party, qint32 type, double value, double tax,
                                 bool cancelled = false) {
            vatVoucher(code, 9, day(d), QStringLiteral("C%1").arg(code), party, type, -(value + tax),
                       {{kVatSales, value}, {kVatTaxAccount, tax}}, cancelled);
        };
        sale(201, 4, kParty, kVatCentralFormC, 2000, 80);
        sale(202, 5, kVatCstBuyer, 503, 1000, 40);
        sale(203, 6, kVatShortCstBuyer, kVatCentralExempt, 500, 0);
        sale(204, 7, kParty, kVatCentralFree, 300, 0);
        sale(205, 8, kVatCash, kVatCentralFormC, 1000, 40);
        db().execute("INSERT INTO BillingDet (VchCode, PartyName, TIN, CST) "
                     "VALUES (205, 'Outstation Dealer', '', 'CSTBILL12345678')");
        sale(206, 9, kParty, kVatFourSale, 1000, 40);
        sale(207, 10, kParty, kVatCentralFormC, 500, 20, true);
    }
};
