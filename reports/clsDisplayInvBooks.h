#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The inventory books: one object is a stock line of a book (the inventory day book, an item's
// stock ledger, a register of one voucher type, the material-centre register), and any object
// loads a whole book of the open company as a new list of new rows. A loader that finds nothing
// gives an empty list; one that fails reports the failure and gives no list.
class clsDisplayInvBooks
{
public:
    using Rows = std::vector<clsDisplayInvBooks>;

    // ---- row properties ------------------------------------------------------------------
    qint32 TransCode() const { return m_transCode; }
    void setTransCode(qint32 value) { m_transCode = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    // The voucher type number as text.
    const QString& VchType() const { return m_vchType; }
    void setVchType(const QString& value) { m_vchType = value; }
    const QString& VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    const QString& ItemCodeString() const { return m_itemCodeString; }
    void setItemCodeString(const QString& value) { m_itemCodeString = value; }
    qint32 ShadeCode() const { return m_shadeCode; }
    void setShadeCode(qint32 value) { m_shadeCode = value; }
    const QString& ShadeName() const { return m_shadeName; }
    void setShadeName(const QString& value) { m_shadeName = value; }
    qint32 SizeCode() const { return m_sizeCode; }
    void setSizeCode(qint32 value) { m_sizeCode = value; }
    const QString& SizeName() const { return m_sizeName; }
    void setSizeName(const QString& value) { m_sizeName = value; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& value) { m_unitName = value; }
    // The ledgers and the material-centre register: the inward and outward quantity. The day
    // book and the registers: the line's quantity and its amount.
    double QuantityIn() const { return m_quantityIn; }
    void setQuantityIn(double value) { m_quantityIn = value; }
    double QuantityOut() const { return m_quantityOut; }
    void setQuantityOut(double value) { m_quantityOut = value; }
    double Price() const { return m_price; }
    void setPrice(double value) { m_price = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    const QString& Narration() const { return m_narration; }
    void setNarration(const QString& value) { m_narration = value; }
    const QString& ShortNarr() const { return m_shortNarr; }
    void setShortNarr(const QString& value) { m_shortNarr = value; }
    const QString& LongNarration1() const { return m_longNarration1; }
    void setLongNarration1(const QString& value) { m_longNarration1 = value; }
    const QString& LongNarration2() const { return m_longNarration2; }
    void setLongNarration2(const QString& value) { m_longNarration2 = value; }

    // ---- loaders -------------------------------------------------------------------------
    // Every stock line of the period (eVchType not 0: of vouchers of that type), in voucher
    // order, with its item, unit, quantity (the second quantity for an item counted by it),
    // rate and amount.
    std::optional<Rows> LoadDayBook(const QDate& StartingDate, const QDate& EndingDate, qint32 eVchType);
    // The stock lines of an item in the period (lngMCenterCode not 0: of that material centre),
    // with shade, size, inward and outward quantity and the narrations. With
    // OpeningVouchersInOpening the lines of opening-stock vouchers dated StartingDate are left
    // to the opening (OpeningVoucherQuantity).
    std::optional<Rows> LoadLedger(qint32 lngItemCode, qint32 lngMCenterCode, const QDate& StartingDate,
                                   const QDate& EndingDate, bool OpeningVouchersInOpening = false);
    // The quantity of the item the opening-stock vouchers dated on the day bring in (at the
    // material centre when lngMCenterCode is not 0): the stock the day opens with beside the
    // year's opening. 0 after a reported failure.
    double OpeningVoucherQuantity(qint32 lngItemCode, qint32 lngMCenterCode, const QDate& Day);
    // The stock and order lines of one voucher type in the period (lngSeriesCode not 0: of that
    // series); a stock transfer gives its entered lines only, with the receiving centre.
    std::optional<Rows> LoadInventoryRegister(qint32 VchType, qint32 lngSeriesCode, const QDate& StartingDate,
                                              const QDate& EndingDate);
    // The lines of the production vouchers of the period by production type (1 job work, 2 the
    // company's own production, else both), what each made and, negative, what it used.
    std::optional<Rows> LoadProductionRegister(qint32 lngProductionType, const QDate& StartingDate,
                                               const QDate& EndingDate);
    // The stock and order lines of the period (lngMCenterCode not 0: of that material centre),
    // with inward and outward quantity and the amount signed by direction.
    std::optional<Rows> LoadMaterialCenterRegister(qint32 lngMCenterCode, const QDate& StartingDate,
                                                   const QDate& EndingDate);

    // Deletes one voucher with everything stored for it, all or nothing, as the account books
    // do; inventory documents, opening stock and stock adjustments (31 to 33) go with their
    // side rows, accounting vouchers with their lines and bill-by-bill references only. The
    // voucher's date is kept in VchDate. Refused (False) for a voucher dated before the
    // data-freeze date, a wrong or abandoned delete password, a user without the right, and
    // (with a message) a type the books do not delete or a code without a voucher.
    bool DeleteVoucher(qint32 VchType, qint32 lngVchCode);

private:
    std::optional<Rows> LoadRegister(const std::vector<qint32>& VchTypes, qint32 lngSeriesCode,
                                     const QDate& StartingDate, const QDate& EndingDate);

    QDate m_vchDate;
    QString m_vchType;
    QString m_vchNumber;
    QString m_accountName;
    QString m_itemName;
    QString m_itemCodeString;
    QString m_shadeName;
    QString m_sizeName;
    QString m_unitName;
    QString m_narration;
    QString m_shortNarr;
    QString m_longNarration1;
    QString m_longNarration2;
    double m_quantityIn = 0;
    double m_quantityOut = 0;
    double m_price = 0;
    double m_amount = 0;
    qint32 m_transCode = 0;
    qint32 m_shadeCode = 0;
    qint32 m_sizeCode = 0;
};
