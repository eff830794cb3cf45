/*
 * Stands in for a carrier invoice window in tests by wiring the events of three records into one
 * chain. Saving the header triggers its Saved handler, which copies the voucher's keys into the
 * line record and saves that. The line record's own Saved handler then does the same for the
 * sundries. Loading runs down the same chain and collects what comes back in the loaded vectors.
 * Both saving stages read their rows through one shared cursor, which has to be set back to 0
 * before each stage. The test class adds the masters and item defaults that these vouchers refer
 * to.
 */
#pragma once
#include "InvoiceFixture.h"
#include "clsTransCarrierDetail.h"
#include "clsTransCarrierMaster.h"
#include "clsTransCarrierSundry.h"

#include <stdexcept>

constexpr qint32 kCarrierCustomer = 6101;
constexpr qint32 kCarrierShade = 6102;

// One grid row of a carrier invoice's lines.
struct CarrierLine
{
    // These defaults describe a valid one-piece line, so a test names only the leading fields it
    // cares about. Aggregate initialisation goes by position, so reordering the fields would
    // silently change every braced row.
    qint32 item = kItem[0];
    double quantity = 1;
    double billed = 1;
    double price = 10;
    double amount = 10;
    QString description;
    long shade = 0;
};

// The carrier invoice window's side of the three records, chained as that window chains them.
struct CarrierWindow
{
    clsTransCarrierMaster header;
    clsTransCarrierDetail detail;
    clsTransCarrierSundry sundry;
    std::vector<CarrierLine> lines;
    std::vector<GridSundry> sundries;
    // The sundry row whose filling fails (0: none): the chain fails after the lines.
    int throwAtSundry = 0;
    // Each stage's own result, kept apart from header.Save() so that a test can tell how far a
    // failed save got.
    bool linesSaved = false;
    bool sundriesSaved = false;
    std::vector<CarrierLine> loadedLines;
    QStringList loadedLineNames;
    std::vector<GridSundry> loadedSundries;
    // Rows handed over so far in the current stage, which is also the index of the next row.
    std::size_t fed = 0;

    // The handlers capture this, so a window must stay where it was built: handlers copied from it
    // would still act on the original.
    CarrierWindow()
    {
        header.Events().Saved = [this] {
            detail.setCode(header.Code());
            detail.setVchType(header.VchType());
            detail.setVchDate(header.StockDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setAccountCode(header.AccountCode());
            detail.setMatCntCode(header.MatCntCode());
            detail.setBillTypeCode(header.BillTypeCode());
            detail.setCustomerCode(header.CustomerCode());
            // Must come before Save(), which calls feedLine at once and reads lines from this
            // index.
            fed = 0;
            linesSaved = detail.Save();
        };
        detail.Events().ControlToClass = [this](bool& last) { feedLine(last); };
        detail.Events().Saved = [this] { saveSundries(); };
        // Sundries are ended by a question asked before a row is read, so an empty list is fine.
        // Lines are ended by a flag set along with the final row, so they need at least one.
        sundry.Events().ValidateControl = [this](bool& Cancel) { Cancel = fed >= sundries.size(); };
        sundry.Events().ControlToClass = [this](bool&) {
            const GridSundry& row = sundries.at(fed);
            ++fed;
            // The count has already been raised, so throwAtSundry is 1-based and its default of 0
            // matches no row.
            if (int(fed) == throwAtSundry)
                throw std::runtime_error("sundry row unreadable");
            sundry.setSerialNumber(long(fed));
            sundry.setSundryCode(row.code);
            sundry.setSundryType(row.type);
            sundry.setSundryOn(QStringLiteral("S"));
            sundry.setPercentOn(row.percentOn);
            sundry.setSundryAmount(row.amount);
            sundry.setRoundOffIn(QStringLiteral("None"));
            sundry.setIsCancelled(header.IsCancelled());
        };
        header.Events().Loaded = [this] {
            loadedLines.clear();
            loadedLineNames.clear();
            loadedSundries.clear();
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().ClassToControl = [this] {
            // The values follow the field order of CarrierLine, so a loaded row can be given back
            // as input for a later save.
            loadedLines.push_back({qint32(detail.ItemCode()), detail.ActualQuantity(), detail.BilledQuantity(),
                                   detail.Price(), detail.Amount(), detail.ItemShortNarr(), detail.ShadeCode()});
            loadedLineNames << detail.ItemName() + "/" + detail.UnitName() + "/" + detail.ShadeName();
        };
        detail.Events().Loaded = [this] {
            sundry.setCode(header.Code());
            sundry.Load1();
        };
        sundry.Events().ClassToControl = [this] {
            GridSundry row;
            row.code = qint32(sundry.SundryCode());
            // The two stored letters are joined: type S on basis S comes back as "SS", while the
            // rows given to a save hold the type alone.
            row.type = sundry.SundryType() + sundry.SundryOn();
            row.amount = sundry.SundryAmount();
            loadedSundries.push_back(row);
        };
    }

    void feedLine(bool& last)
    {
        const CarrierLine& line = lines.at(fed);
        ++fed;
        // Numbering continues from the record's own value, so that has to be 0 when a save starts
        // for the lines to run 1, 2, 3.
        detail.setSerialNumber(detail.SerialNumber() + 1);
        detail.setIsCancelled(header.IsCancelled());
        detail.setItemCode(line.item);
        detail.setItemShortNarr(line.description);
        // Set on every line, even one without an item, which is why a description-only line also
        // loads with a unit name.
        detail.setUnitCode(kUnit);
        detail.setShadeCode(line.shade);
        detail.setActualQuantity(line.quantity);
        detail.setBilledQuantity(line.billed);
        detail.setPrice(line.price);
        detail.setAmount(line.amount);
        last = fed == lines.size();
    }

    void saveSundries()
    {
        sundry.setCode(header.Code());
        sundry.setVchType(header.VchType());
        sundry.setVchDate(header.VchDate());
        sundry.setVchNumber(header.VchNumber());
        sundry.setSeriesCode(header.SeriesCode());
        sundry.setMasterAccCode(header.AccountCode());
        fed = 0;
        sundriesSaved = sundry.Save();
    }

    // The bill is passed in and not summed from the rows, so a test has to keep it in step with
    // its lines and sundries by hand.
    void setHeader(const QDate& date, const QString& number, double bill)
    {
        header.setVchType(34);
        header.setVchDate(date);
        header.setStockDate(date);
        header.setVchNumber(number);
        header.setSeriesCode(584);
        header.setAccountCode(kParty);
        header.setMatCntCode(kCentreA);
        header.setAmount(bill);
        header.setBillAmount(bill);
        header.setNarration(QStringLiteral("By lorry"));
        header.setLongNarration(QStringLiteral("Goods at owner's risk"));
        header.setCustomerCode(kCarrierCustomer);
    }

    bool save(int mode)
    {
        header.setOperationMode(mode);
        // Cleared first, so that a save failing before a stage runs doesn't show the result of an
        // earlier one.
        linesSaved = sundriesSaved = false;
        return header.Save();
    }
};

// The invoice masters with the carrier invoice's customer, a shade and the carrier series.
class CarrierTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        addMaster(kCarrierCustomer, 109, "Mohan", 0);
        addMaster(kCarrierShade, 52, "Blue", 0);
        // OR IGNORE leaves a master already stored under 584 as it is.
        db().execute("INSERT OR IGNORE INTO Master (Code, MasterType, Name) VALUES (584, 21, 'Carr Main')");
        // The values differ from each other so that a default read from the wrong column shows up
        // in the item tests. The item must exist by now, since an UPDATE that matches no row
        // changes nothing and reports no error.
        db().execute("UPDATE Master SET D3 = 12.5, D4 = 9.75, D5 = 15, D11 = 2, D12 = 3, D1 = 5, I4 = 1 WHERE Code = ?",
                     {kItem[0]});
    }
};
