#pragma once
#include "clsVoucherLineRecord.h"
#include "modRecordEvents.h"
#include "modVoucherPosting.h"
#include "PickListLayout.h"
#include "clsMaster.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;
class dbRecordset;

// The events of the item-line record: the shared record events, then the line's own, in
// this order. Every argument is passed by reference.
struct InvoiceDetailEvents : RecordEvents
{
    std::function<void(long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP, QString& strItemType,
                       long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                       double& dblDefaultQty, double& dblTax, int& intCalculationOn, double& dblRateFactor)>
        LoadItemDetail;
    std::function<void(QString& strShadename, double& dblQuantity, long& lngShadeCode, QString& strMfgDate,
                       QString& strExpDate, QString& strMRP)>
        LoadItemShadeDetail;
    std::function<void(QString& strSizeName, double& dblQuantity, long& lngSizeCode)> LoadItemSizeDetail;
    std::function<void(long& lngItemSerial, long& lngItemCode, long& lngSizeCode, long& lngShadeCode, double& dblMRP)>
        LoadItemSerialDetail;
    std::function<void(long& lngBatchCode, QString& strBatchName, QDate& strMfgDate, QDate& strExpDate, double& dblMRP)>
        LoadBatchDetail;
};

// The item lines of one inventory voucher. One object serves every line: Load1 raises
// ClassToControl once per stored line (SrNumber order) with that line in the properties;
// Save raises ValidateControl and ControlToClass per line, the window putting its next grid
// row into the properties (SerialNumber advanced by one, the Cancel flag set on the last
// line), and writes each line: its stock row (an order row for orders, an approval
// adjustment for a line taken over from an approval), the optional fields, prices copied to
// the item when the settings ask, the item-wise ledger row, and for a stock transfer the
// mirror row at the issuing centre (SrNumber n + 1000).
//
// All lines of a save are one group transaction: a line the window could not fill (its
// SerialNumber not advanced, no item) or a row that fails ends the save with nothing of
// it stored, and fails the voucher's chain (clsVoucherChain) when the header is saving.
// Lines without a shade or size carry the "N/A" masters (521, 524), so the load finds them.
class clsTransInvoiceDetail : public clsVoucherLineRecord
{
public:
    double RateFactor() const { return m_rateFactor; }
    void setRateFactor(double value) { m_rateFactor = value; }
    int CalculationOn() const { return m_calculationOn; }
    void setCalculationOn(int value) { m_calculationOn = value; }
    const QString& ChallanDate() const { return m_challanDate; }
    void setChallanDate(const QString& value) { m_challanDate = value; }
    const QString& ChallanNo() const { return m_challanNo; }
    void setChallanNo(const QString& value) { m_challanNo = value; }
    // The line's optional fields 10 down to 1 (DetailInfo S10 to S1).
    const QString& OpField10() const { return m_opField[9]; }
    void setOpField10(const QString& value) { m_opField[9] = value; }
    const QString& OpField9() const { return m_opField[8]; }
    void setOpField9(const QString& value) { m_opField[8] = value; }
    const QString& OpField8() const { return m_opField[7]; }
    void setOpField8(const QString& value) { m_opField[7] = value; }
    const QString& OpField7() const { return m_opField[6]; }
    void setOpField7(const QString& value) { m_opField[6] = value; }
    const QString& OpField6() const { return m_opField[5]; }
    void setOpField6(const QString& value) { m_opField[5] = value; }
    const QString& OpField5() const { return m_opField[4]; }
    void setOpField5(const QString& value) { m_opField[4] = value; }
    const QString& OpField4() const { return m_opField[3]; }
    void setOpField4(const QString& value) { m_opField[3] = value; }
    const QString& OpField3() const { return m_opField[2]; }
    void setOpField3(const QString& value) { m_opField[2] = value; }
    const QString& OpField2() const { return m_opField[1]; }
    void setOpField2(const QString& value) { m_opField[1] = value; }
    const QString& OpField1() const { return m_opField[0]; }
    void setOpField1(const QString& value) { m_opField[0] = value; }
    quint8 NoOfOpField() const { return m_noOfOpField; }
    // Whether the voucher the last Load1 read has optional fields stored with its lines.
    bool LoadedOpFields() const { return m_loadedOpFields; }
    void setNoOfOpField(quint8 value) { m_noOfOpField = value; }
    double FreeQuantity() const { return m_freeQuantity; }
    void setFreeQuantity(double value) { m_freeQuantity = value; }
    double LessQty() const { return m_lessQty; }
    void setLessQty(double value) { m_lessQty = value; }
    double GrossQty() const { return m_grossQty; }
    void setGrossQty(double value) { m_grossQty = value; }
    int SerialNumber() const { return m_serialNumber; }
    void setSerialNumber(int value) { m_serialNumber = value; }

    InvoiceDetailEvents& Events() { return m_events; }

    // ClassToControl per stored line, then Loaded. True when a line was found.
    bool Load1() override;
    // Takes the voucher's ledger rows out of the balances and deletes its Trans2 rows and
    // the lines' optional fields, in one transaction; Deleted after the commit.
    bool Delete() override;
    bool Save() override;

    // Clears the payment due date of a voucher. True when the statement ran.
    bool UpdatePaymentDueDate(long lngTransCode);
    // Raises LoadBatchDetail with the first batch (shade master) of the code (when not 0)
    // and name (when not empty); a date without text comes invalid, a text that is no date fails.
    void LoadBatchDetail(long lngBatchCode, const QString& strBatchName);

    // A save refuses more lines than this (a window that never marks its last line).
    static constexpr int MaxLines = 5000;

    // ---- look-ups while a line is typed (they read only) ----------------------------------
    // Raises LoadItemDetail with the item's unit, price, MRP, accounts, tax category, discount,
    // default quantity, tax and rate factor for the voucher type's side (sales: 9, 3, 11, 12);
    // the price is the party's last price when the settings ask and one is found, else the
    // master price. Nothing for an item that is not stored.
    void LoadItemDetail(long& lngAccountCode, long& lngItemCode, long& TransType);
    // The price of the item in one size: the last price of that size (the party's when the
    // settings ask, else any party's), else the master price; dblMRP likewise (left alone for
    // an item that is not stored, which gives 0).
    double LoadItemPriceBySize(long& lngAccountCode, long& lngItemCode, long& lngSizeCode, long& TransType,
                               double& dblMRP);
    // The item pick list: every item not discontinued under its name and again under its
    // alias, sorted by the shown name, with the extra Master columns that Design/ItemLst.inf
    // names, narrowed by the caller's typed filter. Columns: shown name, the extra columns,
    // Code, Name, code path, 1, bar code. layout receives the widths and hidden columns. Null
    // (layout empty) when no company is open, the design file cannot be read or the filter
    // names no plain column.
    std::shared_ptr<dbRecordset> LoadItemMaster4(const clsMaster::Conditions& filter, PickListLayout& layout);
    // The Master columns a design file may name.
    static bool DesignColumnAllowed(const QString& column);

    // The factor turning a quantity in the line's unit into the item's unit: the conversion
    // stored from the line's unit to the item's, or the reciprocal of the one stored the other
    // way; 0 when none (conversions are not chained) or the factor is 0.
    double ValidUnitConversion(const QString& strLineUnit, const QString& strItemUnit);
    // The same factor between two units given by their codes.
    static double UnitFactor(dbConnection& db, long lineUnit, long itemUnit);
    // The codes of the units a line of an item kept in this unit can be in: the unit itself
    // and every unit with a conversion (other than 0) to or from it. Empty when the name is no
    // unit's.
    std::vector<qint64> UnitsConvertingTo(const QString& strItemUnit);
    // The number of the item's own units in one unit of a line in another unit, when its stock
    // quantity is its actual quantity (the one the window turns into the item's unit); 1 for a
    // line in the item's unit, one counted by its second quantity or one without a conversion.
    // A stock row keeps the price and MRP of one unit of the item: times this factor they are
    // the line's own, as its bill shows them beside its billed quantity.
    static double StockUnitFactor(dbConnection& db, long lineUnit, long itemUnit, int calculationOn);
    // The unit a stock row's quantity is kept in, as an expression over the row (Trans2) and
    // its item (the alias given): the item's own unit; the line's for an item counted by its
    // second quantity, or one without a unit.
    static QString StockUnitCode(const QString& itemAlias);
    // The item's balances of the open year (opening by shade and size plus the year's stock
    // lines) shade by shade for one size (LoadItemShadeDetail, in name order), or size by size
    // (LoadItemSizeDetail, by the size's value then name); a zero balance only with
    // bShowZeroBal. With a material centre, the balances held at that centre only.
    void LoadItemShadeDetail(long lngItemCode, long lngSizeCode, bool bShowZeroBal, long lngCentreCode = 0);
    void LoadItemSizeDetail(long lngItemCode, bool bShowZeroBal, long lngCentreCode = 0);

    // The goods still pending on approval for the party (0: all parties) up to and including
    // dtAsOnDate, one ClassToControl per pending position with the line in the properties
    // (SerialNumber counting from 1). Issued on approval and not yet returned or billed for a
    // sale (9) or approval receipt (4); received and not yet returned or billed for a purchase
    // (2) or approval issue (11). With bWithChallan, per approval document. -1 when the query
    // found rows, 0 otherwise.
    int LoadPartyAppro(long eVchType, long lngAccountCode, const QDate& dtAsOnDate, bool bWithChallan);

    // The position mask of a scanned bar code: the template of the first bar-code format (by
    // code) whose width is the text's length in characters, its placeholders replaced by
    // their widths in marker characters (201 item, 202 shade, 203 size, 204 MRP). Empty when
    // no format fits.
    QString GetItemBarCodeString(const QString& strGetBarCode);
    // Raises LoadItemSerialDetail with the serial's item, size, shade and MRP when the serial
    // unit is in stock (its creation quantity plus every line carrying it above 0).
    QString IsValidItemSerialNumber(long& lngItemSerial);

    // ---- the voucher list ----------------------------------------------------------------
    // Asked before a deletion when the logged-in user has a delete password: the window asks
    // for it and answers whether it matched. Without one such a user cannot delete.
    using ConfirmDelete = std::function<bool()>;
    // Deletes one whole voucher (header, lines, sundries, ledger rows with their balances,
    // Excise, billing party, other information, references, serials, optional fields) in one
    // transaction. False, with nothing deleted, for a voucher not stored, one dated before the
    // data-freeze date, a refused password or a failure (reported). VchDate takes its date.
    bool DeleteVoucher(long lngVchCode, const ConfirmDelete& confirmDelete = {});
    // Deletes the listed vouchers in one transaction, after the delete password as for one
    // voucher. Vouchers dated before the data-freeze date are skipped and named in a message
    // (SkippedVouchers). True when vouchers were deleted; False for an empty list, a list with
    // anything but whole numbers (text form), a refused password, nothing to delete or a
    // failure (reported, nothing deleted).
    bool DeleteVoucherList(const QList<qint32>& codes, const ConfirmDelete& confirmDelete = {});
    bool DeleteVoucherList(const QString& strList, const ConfirmDelete& confirmDelete = {});
    // "number of dd-MM-yyyy" of the vouchers the last list deletion skipped.
    const QStringList& SkippedVouchers() const { return m_skipped; }

    // The vouchers of a type for the voucher list, by a range of number values within the
    // open year (lngStartNo not 0; lngEndNo 0 for no end) or else by dates; series and
    // material centre 0 for all. GetState: date, number, party ("(CANCELLD)" added for a
    // cancelled voucher), amount, code, due date, narration, party code path, fourth address
    // line; "PAYMENT_DUE" selects and limits by the due date. GetState1: the lines of stock
    // transfers (date, number, issuing and receiving centres, item, quantity, unit, code).
    // GetStateProduction: one line object per stock row of production vouchers. Null (or
    // empty) without a company or after a failure (reported).
    std::shared_ptr<dbRecordset> GetState(long lngVchType, long lngSeriesCode, const QDate& dtStartDate,
                                          const QDate& dtEndDate, long lngMatCntCode, long lngStartNo, long lngEndNo,
                                          const QString& strOption = QString());
    std::shared_ptr<dbRecordset> GetState1(long lngVchType, long lngSeriesCode, const QDate& dtStartDate,
                                           const QDate& dtEndDate, long lngMatCntCode, long lngStartNo,
                                           long lngEndNo, const QString& strOption = QString());
    std::vector<std::shared_ptr<clsTransInvoiceDetail>> GetStateProduction(long lngVchType, long lngSeriesCode,
                                                                           const QDate& dtStartDate,
                                                                           const QDate& dtEndDate,
                                                                           long lngMatCntCode, long lngStartNo,
                                                                           long lngEndNo);

private:
    void SaveData(dbConnection& db);
    void SaveData1(dbConnection& db, int row, long account, double amount);
    void SaveData3(dbConnection& db);
    // The columns of the line's stock row, or of its mirror row at the issuing centre.
    modVoucherPosting::ColumnValues StockRow(int recType, int serial, long centre, long other, double quantity,
                                             double amount, bool mirror) const;
    void SaveItemOptField(dbConnection& db);
    void ClearItemOptField();
    // The stock quantity of the line, before its sign.
    double StockQuantity(bool withFree) const;

    // The price (or MRP) of the item on the latest stored matching line of the voucher type's
    // side; party and size 0 for any. 0 when none.
    double GetLastTransPrice(dbConnection& db, long party, long item, long type, long size, bool mrp) const;
    // The balance walk of the shade and size look-ups.
    void RaiseBalances(const QString& procedure, bool shades, long item, long size, bool showZero, long centre);

    InvoiceDetailEvents m_events;
    std::shared_ptr<dbRecordset> m_rs;
    QStringList m_skipped;
    double m_rateFactor = 0;
    // The factor of the line being written (StockUnitFactor): its stock row keeps the price and
    // the MRP of one unit of the item, as its quantity is in the item's unit.
    double m_stockUnitFactor = 1;
    int m_calculationOn = 0;
    QString m_challanDate;
    QString m_challanNo;
    QString m_opField[10];
    quint8 m_noOfOpField = 0;
    bool m_loadedOpFields = false;
    double m_freeQuantity = 0;
    double m_lessQty = 0;
    double m_grossQty = 0;
    int m_serialNumber = 0;
};
