#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class dbConnection;

// The product analysis: one row per department, brand, product type, style, item group, sole,
// size, shade or item with its opening, purchase, sales and closing figures for a period, and
// the loaders and the valuation that make those rows.
//
// A row is a plain value (every field 0 or empty when new). The loaders and the valuation keep
// their working figures in locals: the instance a loader is called on is never changed, so any
// instance serves and the last row read leaks into nothing.
//
// Stock lines are Trans2 rows of RecType 2 (stock) and 5 (approval adjustment) with signed
// Value1 (quantity) and Value3 (amount): sales are voucher types 9 and 3 with the sign
// reversed; every other stock line counts as stored beside the purchases (2, 10): what
// production (6) made and used, approvals, transfers, stock journals, consumption. Opening-stock,
// excess and shortage vouchers (31, 32, 33) from the year's first day to the start date, both
// included, are the opening; those after the start date come in with the period's purchases.
// So the quantities are the stock in hand, and the average rate values all of it.
class clsDisplayProductAnalysis
{
public:
    using Rows = std::vector<clsDisplayProductAnalysis>;

    qint32 MasterCode() const { return m_masterCode; }
    void setMasterCode(qint32 v) { m_masterCode = v; }
    const QString& MasterName() const { return m_masterName; }
    void setMasterName(const QString& v) { m_masterName = v; }
    // The master's CodeString (item group family only).
    const QString& MasterCodeString() const { return m_masterCodeString; }
    void setMasterCodeString(const QString& v) { m_masterCodeString = v; }
    double OpeningQty() const { return m_openingQty; }
    void setOpeningQty(double v) { m_openingQty = v; }
    double OpeningAmt() const { return m_openingAmt; }
    void setOpeningAmt(double v) { m_openingAmt = v; }
    double PurchaseQty() const { return m_purchaseQty; }
    void setPurchaseQty(double v) { m_purchaseQty = v; }
    double PurchaseAmt() const { return m_purchaseAmt; }
    void setPurchaseAmt(double v) { m_purchaseAmt = v; }
    double SalesQty() const { return m_salesQty; }
    void setSalesQty(double v) { m_salesQty = v; }
    double SalesAmt() const { return m_salesAmt; }
    void setSalesAmt(double v) { m_salesAmt = v; }
    double ClosingQty() const { return m_closingQty; }
    void setClosingQty(double v) { m_closingQty = v; }
    double ClosingAmt() const { return m_closingAmt; }
    void setClosingAmt(double v) { m_closingAmt = v; }
    double ConsumptionAmt() const { return m_consumptionAmt; }
    void setConsumptionAmt(double v) { m_consumptionAmt = v; }

    // Rows of the level (1 department, 2 brand, 3 type, 4 style, 5 item) restricted by every
    // code that is not 0. An empty set without an open company; no set after a failure, which
    // is reported under "clsDisplayProductAnalysis" and the loader's name.
    std::optional<Rows> LoadProductAnalysisItem(int bQueryOn, qint32 lngDeptCode, qint32 lngCompCode,
                                                qint32 lngTypeCode, qint32 lngStleCode, qint32 lngItemCode,
                                                const QDate& StartingDate, const QDate& EndingDate) const;
    // The same for 1 item group, 2 sole, 3 size, 4 shade, 5 item.
    std::optional<Rows> LoadProductAnalysisItem1(int bQueryOn, qint32 lngItemGroup, qint32 lngSoleCode,
                                                 qint32 lngSizeCode, qint32 lngShadeCode, qint32 lngItemCode,
                                                 const QDate& StartingDate, const QDate& EndingDate) const;

    // The value of a classification's stock at the end of the range, each item at its own
    // average rate, and the cost of the quantity sold in the range.
    struct Valuation
    {
        double value = 0;
        double consumption = 0;
    };
    // The classification codes in the order of the family's filter table (0: not filtered).
    struct Codes
    {
        qint32 code[5] = {0, 0, 0, 0, 0};
    };
    // Department, brand, type, style, item. No result after a failure (no connection, a
    // statement or an arithmetic error), reported under "GetClosingBalance".
    std::optional<Valuation> GetClosingBalance(const Codes& codes, const QDate& StartDate, const QDate& EndDate) const;
    // Item group (the item's immediate group), sole, size, shade (of the stock lines), item;
    // reported under "GetClosingBalance1".
    std::optional<Valuation> GetClosingBalance1(const Codes& codes, const QDate& StartDate,
                                                const QDate& EndDate) const;

    // The valuation on a connection, failures thrown (family 0 or 1 as above).
    static Valuation Value(dbConnection& db, int family, const Codes& codes, const QDate& StartDate,
                           const QDate& EndDate);
    // The two-decimal value the figures are kept at.
    static double Round2(double value);

private:
    qint32 m_masterCode = 0;
    QString m_masterName;
    QString m_masterCodeString;
    double m_openingQty = 0;
    double m_openingAmt = 0;
    double m_purchaseQty = 0;
    double m_purchaseAmt = 0;
    double m_salesQty = 0;
    double m_salesAmt = 0;
    double m_closingQty = 0;
    double m_closingAmt = 0;
    double m_consumptionAmt = 0;
};
