#pragma once
// One day of a dealer who also makes goods, kept on a company made by the real company
// creation: production, two material centres, shades and sizes, order processing and sales-tax
// forms on; every voucher stored through the invoice records as the entry windows store them.
//
// Masters: Delhi Traders (Sundry Debtors) and Mumbai Mills (Sundry Creditors); the centres Main
// Godown (the company's own) and Factory, both under Godowns; the shades Red and Blue, the
// sizes 40 and Free; in the group Genral, Shirt and Cloth (unit Pcs.), neither with an opening
// of its own. The year runs from 1 April 2007; the company values stock first in, first out.
//
// The day (opening-stock vouchers name their centre as the voucher's party, as their window
// keeps it, and leave the line's centre empty):
//   01-04-2007 Opening Stock OS-1 at Main Godown: Shirt (Red, 40) 10 at 300 = 3,000.00
//   01-04-2007 Opening Stock OS-2 at Factory:     Cloth (Blue, Free) 100 at 50 = 5,000.00
//   05-04-2007 Purchase P-1 from Mumbai Mills at Factory: Cloth 50 at 60 = 3,000.00
//   10-04-2007 Production PR-1 at Factory: made Shirt (Red, 40) 20 at 250 = 5,000.00, used
//              Cloth 60 at 50 = 3,000.00
//   12-04-2007 Sales Order SO-1 of Delhi Traders at Factory: Shirt 20 at 400
//   15-04-2007 Sale S-1 to Delhi Traders at Factory: Shirt 12 at 400 = 4,800.00
//   16-04-2007 Carrier invoice C-1 to Delhi Traders
//   18-04-2007 Form issued F-1 to Delhi Traders
// Stock at the end of the day: Shirt 10 + 20 - 12 = 18 (Main Godown 10, Factory 8); Cloth
// 100 + 50 - 60 = 90, all at the Factory.
#include "CompanyFixture.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "clsTransCarrierMaster.h"
#include "clsTransFormData.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "support/VoucherRecords.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

namespace dealerDay {

constexpr qint32 Delhi = 6101;
constexpr qint32 Mumbai = 6102;
constexpr qint32 MainGodown = 351; // the company's own centre
constexpr qint32 Factory = 8102;
constexpr qint32 Godowns = 301; // the company's centre group
constexpr qint32 Red = 8201;
constexpr qint32 Blue = 8202;
constexpr qint32 Size40 = 8301;
constexpr qint32 SizeFree = 8302;
constexpr qint32 Shirt = 7201;
constexpr qint32 Cloth = 7202;
constexpr qint32 Pcs = 405;
constexpr qint32 Genral = 201;
constexpr qint32 Debtors = 27;
constexpr qint32 Creditors = 26;
constexpr qint32 Bank = 6105;    // under Bank Accounts
constexpr qint32 BankAccounts = 1;
constexpr qint32 Cash = 56;      // the company's own accounts
constexpr qint32 Purchase = 78;
constexpr qint32 Sales = 82;

// One item line of a voucher: item, quantity, price, shade, size and its number (a production
// numbers what it uses from 501); a line billed against an approval has the inventory code -2.
struct Line
{
    qint32 item;
    double quantity;
    double price;
    qint32 shade;
    qint32 size;
    int serial;
    int inventory = 1;
};

inline QDate Day(int day, int month = 4, int year = 2007)
{
    return QDate(year, month, day);
}

} // namespace dealerDay

// Writes the dealer's day into the company open on the hub (its company object and
// connection): the features, the masters and the vouchers. A test whose company is then closed
// and opened again keeps the features in the company's settings first (KeepFeatures).
class DealerDayData
{
public:
    // priceScale: every price of the day multiplied (1000 makes its bills lakhs and crores).
    DealerDayData(clsCompany& company, dbConnection& db, double priceScale = 1)
        : m_company(company), m_db(db), m_priceScale(priceScale)
    {
    }

    void Write()
    {
        DayFeatures();
        DayMasters();
        DayVouchers();
    }

    void DayFeatures()
    {
        auto inventory = m_company.ConfigInventory();
        inventory->setEnableProduction(true);
        inventory->setMaintainMultiGodown(true);
        inventory->setOrderProcessing(true);
        inventory->setSalePurchAccountOfItem(false);
        inventory->setSalePurchAccountOfVoucher(false);
        inventory->setStockValMethod(1);
        auto account = m_company.ConfigAccount();
        account->setMaintainSalesPurchType(true);
        account->setMaintainVoucherSeries(false);
        auto labels = m_company.ConfigInvLabel();
        labels->setApply6(true);
        labels->setApply7(true);
    }

    // The features written to the company's settings as their windows save them, so that the
    // company opens with them.
    void KeepFeatures()
    {
        EXPECT_TRUE(m_company.ConfigInventory()->Save());
        EXPECT_TRUE(m_company.ConfigAccount()->Save());
        EXPECT_TRUE(m_company.ConfigInvLabel()->Save());
    }

    void addDayMaster(qint32 code, int type, const QString& name, qint32 parent, double cm1 = 0)
    {
        const QString path =
            m_db.scalar("SELECT CodeString FROM Master WHERE Code = ?", {parent}).toString() +
            QString::number(code).rightJustified(6, '0');
        m_db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1, B11) "
                     "VALUES (?, ?, ?, ?, ?, ?, 0)",
                     {code, type, name, parent, path, cm1});
    }

    // The item's opening stock by shade and size as its window saves it: the lines at the
    // item's opening value over their quantity, and the quantity as the item's opening (with
    // `unplaced` more typed on the item than its lines hold).
    void openingStock(qint32 item, double value, const std::vector<OpStockLine>& lines, double unplaced = 0)
    {
        clsMasterItemOpStock record;
        clsOpStockLines model;
        model.Attach(record);
        double total = unplaced;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            model.setLine(int(i) + 1, lines[i]);
            total += lines[i].quantity;
        }
        record.setCode(item);
        record.setValue(value / total);
        ASSERT_TRUE(record.Save());
        ASSERT_TRUE(record.UpdateOpeningBalance(total));
        m_db.execute("UPDATE Trans21 SET D15 = ? WHERE MasterCode = ? AND S2 = 'OPBAL'", {value, item});
    }

    void DayMasters()
    {
        using namespace dealerDay;
        addDayMaster(Delhi, 2, "Delhi Traders", Debtors);
        addDayMaster(Mumbai, 2, "Mumbai Mills", Creditors);
        addDayMaster(Factory, 11, "Factory", Godowns);
        addDayMaster(Red, 52, "Red", 0);
        addDayMaster(Blue, 52, "Blue", 0);
        addDayMaster(Size40, 51, "40", 0, 40);
        addDayMaster(SizeFree, 51, "Free", 0, 0);
        addDayMaster(Shirt, 6, "Shirt", Genral, Pcs);
        addDayMaster(Cloth, 6, "Cloth", Genral, Pcs);
    }

    // Stores an inventory voucher through the invoice records as its window does: the header,
    // then, on its Saved event, the lines. Amounts are the lines' quantities at their prices.
    qint32 storeVoucher(int type, const QDate& date, const QString& number, qint32 party, qint32 centre,
                        const std::vector<dealerDay::Line>& lines)
    {
        clsTransInvoiceMaster header;
        clsTransInvoiceDetail detail;
        std::size_t fed = 0;
        double amount = 0;
        for (const dealerDay::Line& l : lines)
            if (type != 6 || l.serial < 501)
                amount += l.quantity * l.price * m_priceScale;
        header.Events().Saved = [&] {
            detail.setCode(header.Code());
            detail.setVchType(header.VchType());
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setAccountCode(header.AccountCode());
            detail.setMatCntCode(header.MatCntCode());
            detail.setDetailRecCount(header.DetailRecCount());
            fed = 0;
            EXPECT_TRUE(detail.Save()) << "the lines of " << number.toStdString();
        };
        detail.Events().ControlToClass = [&](bool& last) {
            const dealerDay::Line& l = lines.at(fed++);
            detail.setSerialNumber(l.serial);
            detail.setItemCode(l.item);
            detail.setUnitCode(dealerDay::Pcs);
            detail.setActualQuantity(l.quantity);
            detail.setPrice(l.price * m_priceScale);
            detail.setAmount(l.quantity * l.price * m_priceScale);
            detail.setInventoryCode(l.inventory);
            detail.setShadeCode(l.shade);
            detail.setSizeCode(l.size);
            last = fed == lines.size();
        };
        header.setOperationMode(1);
        header.setVchType(type);
        header.setVchDate(date);
        header.setStockDate(date);
        header.setVchNumber(number);
        header.setAccountCode(party);
        header.setMatCntCode(centre);
        header.setAmount(amount);
        header.setBillAmount(amount);
        header.setDetailRecCount(int(lines.size()));
        EXPECT_TRUE(header.Save()) << number.toStdString();
        return qint32(header.Code());
    }

    void DayVouchers()
    {
        using namespace dealerDay;
        // The opening-stock window names the centre as the party and keeps no centre of the line.
        storeVoucher(31, Day(1), "OS-1", MainGodown, 0, {{Shirt, 10, 300, Red, Size40, 1}});
        storeVoucher(31, Day(1), "OS-2", Factory, 0, {{Cloth, 100, 50, Blue, SizeFree, 1}});
        storeVoucher(2, Day(5), "P-1", Mumbai, Factory, {{Cloth, 50, 60, Blue, SizeFree, 1}});
        // The production window names its first centre as the party and the second as the centre.
        storeVoucher(6, Day(10), "PR-1", Factory, Factory,
                     {{Shirt, 20, 250, Red, Size40, 1}, {Cloth, 60, 50, Blue, SizeFree, 501}});
        storeVoucher(12, Day(12), "SO-1", Delhi, Factory, {{Shirt, 20, 400, Red, Size40, 1}});
        storeVoucher(9, Day(15), "S-1", Delhi, Factory, {{Shirt, 12, 400, Red, Size40, 1}});
        storeCarrier();
        storeFormIssued();
    }

    // One voucher more of every other kind the Transaction menu enters, each stored through the
    // records its window saves with, after the day (a bank account "State Bank" for the contra):
    //   04-04 Purchase Order PO-1 of Mumbai Mills: Cloth 10 at 60
    //   06-04 Purchase Return PRT-1 to Mumbai Mills: Cloth 5 at 60
    //   07-04 Approval Receipt AR-1 from Mumbai Mills: Cloth 5 at 10
    //   11-04 Stock Transfer ST-1 from Main Godown to Factory: Shirt 2 at 300
    //   13-04 Approval Issue AI-1 to Delhi Traders: Shirt 2 at 400
    //   14-04 Excesses Stock EX-1 and Shortage Stock SH-1 at Main Godown: Shirt 1 at 300 each
    //   16-04 Sales Return SR-1 of Delhi Traders: Shirt 1 at 400
    //   19-04 Form received F-2 from Mumbai Mills
    //   20-04 Receipt R-1 of 1,000 from Delhi Traders in cash; Payment P-1 of 500 to Mumbai
    //         Mills; Journal J-1 of 100 from Mumbai Mills to Delhi Traders; Contra C-1 of 2,000
    //         into the bank; Debit Note DN-1 and Credit Note CN-1 of 50 (Delhi Traders and
    //         Sales); Sales Voucher SV-1 and Sales Return Voucher SRV-1 of 300 (Delhi Traders and
    //         Sales); Purchase Voucher PV-1 and Purchase Return Voucher PRV-1 of 300 (Purchase
    //         and Mumbai Mills)
    void OtherKinds()
    {
        using namespace dealerDay;
        addDayMaster(Bank, 2, "State Bank", BankAccounts);
        storeVoucher(13, Day(4), "PO-1", Mumbai, Factory, {{Cloth, 10, 60, Blue, SizeFree, 1}});
        storeVoucher(10, Day(6), "PRT-1", Mumbai, Factory, {{Cloth, 5, 60, Blue, SizeFree, 1}});
        storeVoucher(4, Day(7), "AR-1", Mumbai, Factory, {{Cloth, 5, 10, Blue, SizeFree, 1}});
        storeVoucher(5, Day(11), "ST-1", MainGodown, Factory, {{Shirt, 2, 300, Red, Size40, 1}});
        storeVoucher(11, Day(13), "AI-1", Delhi, Factory, {{Shirt, 2, 400, Red, Size40, 1}});
        storeVoucher(32, Day(14), "EX-1", MainGodown, 0, {{Shirt, 1, 300, Red, Size40, 1}});
        storeVoucher(33, Day(14), "SH-1", MainGodown, 0, {{Shirt, 1, 300, Red, Size40, 1}});
        storeVoucher(3, Day(16), "SR-1", Delhi, Factory, {{Shirt, 1, 400, Red, Size40, 1}});
        storeForm(21, Day(19), QStringLiteral("F-2"), Mumbai);
        const struct
        {
            int type;
            const char* number;
            std::vector<VoucherLine> lines; // in the window's order: the kind's first side first
        } vouchers[] = {
            {14, "R-1", {{Delhi, 1000}, {Cash, -1000}}},   {19, "P-1", {{Mumbai, -500}, {Cash, 500}}},
            {16, "J-1", {{Delhi, -100}, {Mumbai, 100}}},   {15, "C-1", {{Cash, 2000}, {Bank, -2000}}},
            {17, "DN-1", {{Delhi, -50}, {Sales, 50}}},     {18, "CN-1", {{Delhi, 50}, {Sales, -50}}},
            {27, "SV-1", {{Delhi, -300}, {Sales, 300}}},   {29, "SRV-1", {{Delhi, 300}, {Sales, -300}}},
            {28, "PV-1", {{Mumbai, 300}, {Purchase, -300}}}, {30, "PRV-1", {{Mumbai, -300}, {Purchase, 300}}},
        };
        for (const auto& v : vouchers) {
            VoucherWindow window;
            // The voucher's amount, as its window stores it: the credit side's total.
            double credit = 0;
            for (const VoucherLine& line : v.lines)
                credit += line.amount > 0 ? line.amount : 0;
            window.header.setVoucherAmount(credit);
            EXPECT_TRUE(window.save(1, v.type, Day(20), QString::fromLatin1(v.number), v.lines)) << v.number;
            EXPECT_TRUE(window.linesSaved) << v.number;
        }
        // What the entry windows ask of every voucher before they save it again: each voucher of
        // the day in its kind's series "Main" (a voucher of no series is shown as not found), the
        // sales and sales returns at the company's VAT 12.5 % sale type and the purchases and
        // their returns at its purchase type, and every form a "C" form.
        for (const char* table : {"Trans1", "Trans2"})
            m_db.execute(QStringLiteral("UPDATE %1 SET VchSeriesCode = 550 + VchType WHERE VchSeriesCode = 0 AND "
                                        "VchType BETWEEN 2 AND 40")
                             .arg(QString::fromLatin1(table)));
        m_db.execute("UPDATE Trans1 SET CM1 = 504 WHERE VchType IN (3, 9)");
        m_db.execute("UPDATE Trans1 SET CM1 = 534 WHERE VchType IN (2, 10)");
        m_db.execute("UPDATE Trans8 SET FormCode = 431 WHERE FormCode = 0 OR FormCode IS NULL");
    }

    // A carrier invoice's header, stored through its record (it posts nothing).
    void storeCarrier()
    {
        clsTransCarrierMaster carrier;
        carrier.setOperationMode(1);
        carrier.setVchType(34);
        carrier.setVchDate(dealerDay::Day(16));
        carrier.setStockDate(dealerDay::Day(16));
        carrier.setVchNumber(QStringLiteral("C-1"));
        carrier.setAccountCode(dealerDay::Delhi);
        carrier.setMatCntCode(dealerDay::Factory);
        EXPECT_TRUE(carrier.Save());
    }

    // A form issued to Delhi Traders, stored through its record without bill lines.
    void storeFormIssued() { storeForm(22, dealerDay::Day(18), QStringLiteral("F-1"), dealerDay::Delhi); }
    // A form of the kind (21 received, 22 issued), stored through its record without bill lines.
    void storeForm(int type, const QDate& date, const QString& number, qint32 party)
    {
        clsTransFormData form;
        form.Events().ValidateControl2 = [](bool& cancel) { cancel = true; };
        form.setOperationMode(1);
        form.setVchType(type);
        form.setVchDate(date);
        form.setFormNumber(number);
        form.setAccountCode(party);
        EXPECT_TRUE(form.Save());
    }

private:
    clsCompany& m_company;
    dbConnection& m_db;
    double m_priceScale = 1;
};

class DealerDayTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        DataManager().Constants().RefreshConstants();
        day().Write();
    }

    DealerDayData day() { return DealerDayData(*company, db()); }
    void addDayMaster(qint32 code, int type, const QString& name, qint32 parent, double cm1 = 0)
    {
        day().addDayMaster(code, type, name, parent, cm1);
    }
    qint32 storeVoucher(int type, const QDate& date, const QString& number, qint32 party, qint32 centre,
                        const std::vector<dealerDay::Line>& lines)
    {
        return day().storeVoucher(type, date, number, party, centre, lines);
    }
};

// The dealer's features and masters, and one item moved between the two centres instead of the
// day: the Top (unit Pcs.), in the group Genral, with no opening of its own.
//   02-04-2007 Purchase P-1 from Mumbai Mills at Main Godown: Top 1 at 200
//   03-04-2007 Stock Transfer ST-1 from Main Godown to Factory: Top 1 at 250
//   04-04-2007 Sales Return SR-1 of Delhi Traders at Main Godown: Top 1 at 449
// Stock at the end: 2 Tops, one at each centre: the Factory's came by the transfer, the Main
// Godown's by the purchase or the return.
class CentreTransferTest : public SuperUserTest
{
protected:
    static constexpr qint32 Top = 7203;

    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        DataManager().Constants().RefreshConstants();
        DealerDayData day(*company, db());
        day.DayFeatures();
        day.DayMasters();
        day.addDayMaster(Top, 6, "Top", dealerDay::Genral, dealerDay::Pcs);
        using namespace dealerDay;
        day.storeVoucher(2, Day(2), "P-1", Mumbai, MainGodown, {{Top, 1, 200, Red, Size40, 1}});
        day.storeVoucher(5, Day(3), "ST-1", MainGodown, Factory, {{Top, 1, 250, Red, Size40, 1}});
        day.storeVoucher(3, Day(4), "SR-1", Delhi, MainGodown, {{Top, 1, 449, Red, Size40, 1}});
    }

    // The code path of a centre or centre group.
    QString Path(qint32 code) const
    {
        return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString();
    }
};
