#pragma once
#include "CompanyFixture.h"
#include "StoredVoucherRows.h"
#include "support/ComputersAtWork.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigPrintControl.h"
#include "clsDataManager.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <ostream>

// Lists of rows read as text in failure messages.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "[" << list.join(QStringLiteral(" ; ")).toStdString() << "]";
}
#include <memory>
#include <vector>

// Masters the invoice tests post to (the company's own groups and masters stay below 1000).
constexpr qint32 kParty = 6001;
constexpr qint32 kSalesAcc = 6002;
constexpr qint32 kPurchaseAcc = 6003;
constexpr qint32 kTaxAcc = 6004;
constexpr qint32 kFreightAcc = 6005;
constexpr qint32 kItemSales[3] = {6011, 6012, 6013};
constexpr qint32 kItemPurchase[3] = {6021, 6022, 6023};
constexpr qint32 kItem[3] = {7001, 7002, 7003};
constexpr qint32 kCentreA = 8001;
constexpr qint32 kCentreB = 8002;
constexpr qint32 kFreight = 9001;
constexpr qint32 kUnit = 405;
constexpr qint32 kItemGroup = 201;
constexpr qint32 kDebtors = 27;

// One grid row of the item lines as the entry window holds it.
struct GridLine
{
    GridLine(qint32 item = kItem[0], double quantity = 1, double price = 10, double amount = 10,
             double freeQuantity = 0, int inventoryCode = 1, int serial = 0, const QString& opField1 = QString())
        : item(item), quantity(quantity), price(price), amount(amount), freeQuantity(freeQuantity),
          inventoryCode(inventoryCode), serial(serial), opField1(opField1)
    {
    }
    qint32 item;
    double quantity;
    double price;
    double amount;
    double freeQuantity;
    int inventoryCode;
    // 0: the next number.
    int serial;
    long shade = 0;
    long size = 0;
    // The unit the line loaded with (its code and name).
    long unit = 0;
    QString unitName;
    QString opField1;
    // The serial numbers of the line's goods, as the window keeps them with the line.
    QString serials;
};

// One grid row of the bill sundries.
struct GridSundry
{
    GridSundry(qint32 code = kFreight, const QString& type = QStringLiteral("A"), double amount = 0,
               qint32 salesAcc = kFreightAcc, qint32 purchaseAcc = kFreightAcc, const QString& percentOn = QString())
        : code(code), type(type), amount(amount), salesAcc(salesAcc), purchaseAcc(purchaseAcc), percentOn(percentOn)
    {
    }
    qint32 code;
    QString type;
    double amount;
    qint32 salesAcc;
    qint32 purchaseAcc;
    QString percentOn;
};

// The entry window's side of the three records: it answers their events as the invoice
// window does, copying the header's keys into the lines and the lines' into the sundries.
struct InvoiceWindow
{
    clsTransInvoiceMaster header;
    clsTransInvoiceDetail detail;
    clsTransInvoiceSundry sundry;
    std::vector<GridLine> lines;
    std::vector<GridSundry> sundries;
    int sundryBase = 0;
    // A line whose filling fails: the window's handler throws at this line (0: none), or
    // leaves the record as it was (the window's old fault).
    int throwAtLine = 0;
    int unfilledLine = 0;
    bool linesSaved = false;
    bool sundriesSaved = false;
    int headerSaved = 0;
    std::vector<GridLine> loadedLines;
    std::vector<GridSundry> loadedSundries;
    QStringList loadedOpFields;
    std::size_t fed = 0;

    InvoiceWindow()
    {
        header.Events().Saved = [this] {
            ++headerSaved;
            detail.setCode(header.Code());
            detail.setVchType(header.VchType());
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setAccountCode(header.AccountCode());
            detail.setMatCntCode(header.MatCntCode());
            detail.setBillTypeCode(header.BillTypeCode());
            detail.setDetailRecCount(header.DetailRecCount());
            detail.setCustomerCode(header.CustomerCode());
            detail.setItemTaxAmt(header.ItemTaxAmt());
            detail.setDiscountOnMRP(header.DiscountOnMRP());
            detail.setNoOfOpField(1);
            fed = 0;
            if (!lines.empty())
                linesSaved = detail.Save();
            else
                saveSundries();
        };
        detail.Events().ControlToClass = [this](bool& last) {
            const GridLine& line = lines.at(fed);
            ++fed;
            if (int(fed) == throwAtLine)
                throw std::runtime_error("grid row unreadable");
            if (int(fed) != unfilledLine) {
                detail.setIsCancelled(header.IsCancelled());
                detail.setSerialNumber(line.serial ? line.serial : detail.SerialNumber() + 1);
                detail.setItemCode(line.item);
                detail.setUnitCode(kUnit);
                detail.setActualQuantity(line.quantity);
                detail.setFreeQuantity(line.freeQuantity);
                detail.setPrice(line.price);
                detail.setAmount(line.amount);
                detail.setInventoryCode(line.inventoryCode);
                detail.setShadeCode(line.shade);
                detail.setSizeCode(line.size);
                detail.setOpField1(line.opField1);
                detail.setNarration(line.serials);
                const int index = int(std::find(std::begin(kItem), std::end(kItem), line.item) - std::begin(kItem));
                detail.setSalesAccountCode(index < 3 ? kItemSales[index] : 0);
                detail.setPurchAccountCode(index < 3 ? kItemPurchase[index] : 0);
            }
            last = fed == lines.size();
        };
        detail.Events().Saved = [this] { saveSundries(); };
        sundry.Events().ValidateControl = [this](bool& Cancel) { Cancel = fed >= sundries.size(); };
        sundry.Events().ControlToClass = [this](bool&) {
            const GridSundry& row = sundries.at(fed);
            ++fed;
            sundry.setSerialNumber(long(fed));
            sundry.setSundryCode(row.code);
            sundry.setSundryType(row.type);
            sundry.setSundryOn(QStringLiteral("A"));
            sundry.setPercentOn(row.percentOn);
            sundry.setSundryAmount(row.amount);
            sundry.setSalesAccCode(row.salesAcc);
            sundry.setPurchAccCode(row.purchaseAcc);
            sundry.setRoundOffIn(QStringLiteral("None"));
            sundry.setIsCancelled(header.IsCancelled());
        };
        header.Events().Loaded = [this] {
            loadedLines.clear();
            loadedSundries.clear();
            loadedOpFields.clear();
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().ClassToControl = [this] {
            GridLine line;
            line.item = qint32(detail.ItemCode());
            line.quantity = detail.ActualQuantity();
            line.price = detail.Price();
            line.amount = detail.Amount();
            line.freeQuantity = detail.FreeQuantity();
            line.inventoryCode = detail.InventoryCode();
            line.serial = detail.SerialNumber();
            line.shade = detail.ShadeCode();
            line.size = detail.SizeCode();
            line.unit = detail.UnitCode();
            line.unitName = detail.UnitName();
            line.opField1 = detail.OpField1();
            line.serials = detail.Narration();
            loadedLines.push_back(line);
        };
        detail.Events().Loaded = [this] {
            sundry.setCode(header.Code());
            sundry.Load1();
        };
        sundry.Events().ClassToControl = [this] {
            GridSundry row;
            row.code = qint32(sundry.SundryCode());
            row.type = sundry.SundryType();
            row.amount = sundry.SundryAmount();
            row.salesAcc = qint32(sundry.SalesAccCode());
            row.purchaseAcc = qint32(sundry.PurchAccCode());
            row.percentOn = sundry.PercentOn();
            loadedSundries.push_back(row);
        };
    }

    void saveSundries()
    {
        sundry.setCode(header.Code());
        sundry.setVchType(header.VchType());
        sundry.setVchDate(header.VchDate());
        sundry.setVchNumber(header.VchNumber());
        sundry.setSeriesCode(header.SeriesCode());
        sundry.setMasterAccCode(header.AccountCode());
        sundry.setDetailRecCount(header.DetailRecCount());
        sundry.setMasterSerialNumber(sundryBase);
        sundry.setBillTypeCode(header.BillTypeCode());
        fed = 0;
        sundriesSaved = sundry.Save();
    }

    // A sale of type, date, party and amounts as the window's ControlToClass would set them.
    void setHeader(int type, const QDate& date, double amount, double bill, const QString& number = "1")
    {
        header.setVchType(type);
        header.setVchDate(date);
        header.setStockDate(date);
        header.setVchNumber(number);
        header.setSeriesCode(550 + type);
        header.setAccountCode(kParty);
        header.setMatCntCode(kCentreA);
        header.setAmount(amount);
        header.setBillAmount(bill);
        header.setDetailRecCount(int(lines.size()));
    }

    bool save(int mode)
    {
        header.setOperationMode(mode);
        linesSaved = sundriesSaved = false;
        return header.Save();
    }
};

// A master of the open company under its parent, its group path following the parent's.
inline void AddMasterUnder(dbConnection& db, qint32 code, int type, const QString& name, qint32 parent)
{
    const QString path = db.scalar("SELECT CodeString FROM Master WHERE Code = ?", {parent}).toString()
                         + QString::number(code).rightJustified(6, '0');
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, ?, ?, ?, ?, 0)",
               {code, type, name, parent, path});
}

// The masters above added to the open company, whose company object is loaded, with the tax
// account and the item accounts the invoices post to.
inline void AddInvoiceMasters(dbConnection& db, clsCompany& company)
{
    AddMasterUnder(db, kParty, 2, "Ram Lal", kDebtors);
    for (qint32 code : {kSalesAcc, kPurchaseAcc, kTaxAcc, kFreightAcc})
        AddMasterUnder(db, code, 2, QStringLiteral("Account %1").arg(code), kDebtors);
    for (int i = 0; i < 3; ++i) {
        AddMasterUnder(db, kItemSales[i], 2, QStringLiteral("Sales %1").arg(i), kDebtors);
        AddMasterUnder(db, kItemPurchase[i], 2, QStringLiteral("Purchase %1").arg(i), kDebtors);
        db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, CM3, CM4, B11) "
                   "VALUES (?, 6, ?, ?, ?, ?, ?, 0)",
                   {kItem[i], QStringLiteral("Item %1").arg(i), kItemGroup, kUnit, kItemSales[i], kItemPurchase[i]});
    }
    AddMasterUnder(db, kCentreA, 11, "Centre A", 0);
    AddMasterUnder(db, kCentreB, 11, "Centre B", 0);
    db.execute("INSERT INTO Master (Code, MasterType, Name, CM3, CM4, B8, B9, B10) VALUES (?, 9, 'Freight', ?, ?, "
               "-1, 0, -1)",
               {kFreight, kFreightAcc, kFreightAcc});
    company.ConfigSalesTax()->setTaxAccountCode(kTaxAcc);
    company.ConfigInventory()->setSalePurchAccountOfItem(false);
}

// What saving from the window starts from: no sale and purchase types, one godown, no
// accounts chosen per voucher, and nothing printed or asked for after saving.
inline void PrepareCompanyForSaving(dbConnection& db, clsCompany& company)
{
    company.ConfigAccount()->setMaintainSalesPurchType(false);
    company.ConfigInventory()->setMaintainMultiGodown(false);
    company.ConfigInventory()->setSalePurchAccountOfVoucher(false);
    for (int type : {2, 3, 4, 5, 9, 10, 11, 12, 13, 31, 32, 33})
        if (clsConfigPrintControl::ItemSerialColumn(type) > 0)
            db.execute(QStringLiteral("UPDATE PrintConfig SET S%1 = 'N' WHERE MasterCode = ? AND MasterType = 0")
                           .arg(clsConfigPrintControl::ItemSerialColumn(type)),
                       {qint64(clsConfigPrintControl::PrintingControlCode)});
}

// What the computers of a shop at work (dovrane_computer) start from: the masters above, the
// cash account their receipts and payments post to, and saving prepared.
inline void PrepareCompanyForTheComputers(dbConnection& db, clsCompany& company)
{
    AddInvoiceMasters(db, company);
    AddMasterUnder(db, computers::kCash, 2, QStringLiteral("Cash"), 4);
    PrepareCompanyForSaving(db, company);
}

// A fresh company with the company object loaded and the masters above.
class InvoiceTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        company->UserMaster().setName1(QStringLiteral("Asha"));
        AddInvoiceMasters(db(), *company);
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }

    // What the invoice window's tests start from: the empty item list design the start of the
    // program leaves, the working day 20-05-2007 and no voucher series.
    void PrepareForTheWindow()
    {
        QDir().mkpath(programFile(QStringLiteral("Design")));
        QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
    }

    void PrepareForSaving() { PrepareCompanyForSaving(db(), *company); }

    void addMaster(qint32 code, int type, const QString& name, qint32 parent)
    {
        AddMasterUnder(db(), code, type, name, parent);
    }

    // Rows of a voucher of one record type as "SrNumber:MasterCode1:Value1:CM2", by number.
    QStringList rows(long code, int recType) const
    {
        QStringList out;
        auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, CM2 FROM Trans2 WHERE VchCode = ? AND RecType = ? "
                             "ORDER BY SrNumber",
                             {qint64(code), recType});
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(rs->Value(0).toInt())
                       .arg(rs->Value(1).toLongLong())
                       .arg(rs->Value(2).toDouble())
                       .arg(rs->Value(3).toLongLong());
        return out;
    }
    // An account's monthly balance total of the year.
    double balance(qint32 account) const
    {
        return db().scalar("SELECT D14 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account})
            .toDouble();
    }
    // The balances of every master with a balance, as "code:D2..D14".
    QStringList balances() const
    {
        QStringList out;
        auto rs = db().query("SELECT MasterCode, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, D12, D13, D14 FROM Trans21 "
                             "WHERE S1 = '2007' AND S2 = 'OPBAL' AND MasterCode IN (SELECT Code FROM Master WHERE "
                             "MasterType = 2) ORDER BY MasterCode");
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            bool any = false;
            for (int i = 1; i < 14; ++i) {
                const double v = std::round(rs->Value(i).toDouble() * 100) / 100;
                any = any || v != 0;
                cells << QString::number(v);
            }
            if (any)
                out << rs->Value(0).toString() + ":" + cells.join(',');
        }
        return out;
    }
    // Every row of the voucher tables and the balances, as text.
    QStringList everything() const
    {
        QStringList out;
        for (const char* table : {"Trans1", "Trans2", "Excise", "DetailInfo", "Trans21", "ENTRY_CONFIG"}) {
            auto rs = db().query(QStringLiteral("SELECT * FROM %1").arg(table));
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    cells << rs->Value(i).toString();
                out << cells.join('|');
            }
        }
        out.sort();
        return out;
    }

    std::shared_ptr<clsCompany> company;
};
