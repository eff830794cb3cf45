#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The sales, purchase and issue-receipt analysis: one row per item, party, group, voucher line
// or voucher with what moved in the period, and the loaders that make those rows. The analysis
// window keeps one instance as its loader (and its classification filters on it); every loader
// answers new rows of the same class.
//
// Voucher lines are Trans2 rows of RecType 2 (stock) and 5 (approval adjustment) with the
// signed quantity in Value1 and amount in Value3. Each aggregate row carries what moved in the
// kind's own direction (Out: goods sold, purchased or issued) and the other way (In), each a
// sum of absolute values.
//
// A loader answers an empty list when nothing moved (or no company is open) and no list after a
// failure, which it reports under "clsDisplayAnalysis" and its own name. A kind or a selector
// it does not know is such a failure, refused before any statement is run.
class clsDisplayAnalysis
{
public:
    using Rows = QList<clsDisplayAnalysis>;

    // The kinds of analysis: "Sale", "Purc." and "Issue" (exactly so) for the aggregate loaders;
    // "SALES" and "PURCH" (any case) for the classification loaders.
    enum class Kind { Sale, Purchase, Issue };
    static std::optional<Kind> KindOf(const QString& TransFlag);
    static std::optional<Kind> ClassificationKindOf(const QString& TransFlag);

    void setSoleCode(qint32 v) { m_soleCode = v; }
    qint32 SoleCode() const { return m_soleCode; }
    void setSizeCode(qint32 v) { m_sizeCode = v; }
    qint32 SizeCode() const { return m_sizeCode; }
    void setShadeCode(qint32 v) { m_shadeCode = v; }
    qint32 ShadeCode() const { return m_shadeCode; }
    void setProdStyleCode(qint32 v) { m_prodStyleCode = v; }
    qint32 ProdStyleCode() const { return m_prodStyleCode; }
    void setProdTypeCode(qint32 v) { m_prodTypeCode = v; }
    qint32 ProdTypeCode() const { return m_prodTypeCode; }
    void setBrandCode(qint32 v) { m_brandCode = v; }
    qint32 BrandCode() const { return m_brandCode; }
    void setDepartmentCode(qint32 v) { m_departmentCode = v; }
    qint32 DepartmentCode() const { return m_departmentCode; }
    void setSole(const QString& v) { m_sole = v; }
    const QString& Sole() const { return m_sole; }
    void setSize(const QString& v) { m_size = v; }
    const QString& Size() const { return m_size; }
    void setShade(const QString& v) { m_shade = v; }
    const QString& Shade() const { return m_shade; }
    void setItemGroup(const QString& v) { m_itemGroup = v; }
    const QString& ItemGroup() const { return m_itemGroup; }
    void setProdStyle(const QString& v) { m_prodStyle = v; }
    const QString& ProdStyle() const { return m_prodStyle; }
    void setProdType(const QString& v) { m_prodType = v; }
    const QString& ProdType() const { return m_prodType; }
    void setBrandName(const QString& v) { m_brandName = v; }
    const QString& BrandName() const { return m_brandName; }
    void setDepartment(const QString& v) { m_department = v; }
    const QString& Department() const { return m_department; }
    void setInventoryCode(qint16 v) { m_inventoryCode = v; }
    qint16 InventoryCode() const { return m_inventoryCode; }
    const QString& VchNo() const { return m_vchNo; }
    void setVchNo(const QString& v) { m_vchNo = v; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& v) { m_vchDate = v; }
    double AmountOut() const { return m_amountOut; }
    void setAmountOut(double v) { m_amountOut = v; }
    double AmountIn() const { return m_amountIn; }
    void setAmountIn(double v) { m_amountIn = v; }
    double QuantityOut() const { return m_quantityOut; }
    void setQuantityOut(double v) { m_quantityOut = v; }
    double QuantityIn() const { return m_quantityIn; }
    void setQuantityIn(double v) { m_quantityIn = v; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& v) { m_unitName = v; }
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& v) { m_codeString = v; }
    const QString& MasterName() const { return m_masterName; }
    void setMasterName(const QString& v) { m_masterName = v; }
    qint32 MasterCode() const { return m_masterCode; }
    void setMasterCode(qint32 v) { m_masterCode = v; }
    quint8 VchType() const { return m_vchType; }
    void setVchType(quint8 v) { m_vchType = v; }
    qint32 Code() const { return m_code; }
    void setCode(qint32 v) { m_code = v; }

    // One row per item (Flag "AIG": per item group holding the items directly) of the lines of
    // the party (0: every party) and of the items under the group path (empty: all), narrowed
    // by the item's department, brand, type and style (0: any) and by this instance's sole,
    // shade and size codes.
    std::optional<Rows> LoadAnalysisItem(qint32 lngAccountCode, const QString& strCodeString1, const QDate& StartingDate,
                                         const QDate& EndingDate, const QString& Flag, const QString& TransFlag,
                                         qint32 lngDeptCode = 0, qint32 lngBrandCode = 0, qint32 lngTypeCode = 0,
                                         qint32 lngStyleCode = 0) const;
    // One row per party (Flag "AAG": per party group) of the lines of the item (0: every item,
    // and then no quantities) and of the parties under the group path.
    std::optional<Rows> LoadAnalysisAccount(qint32 lngItemCode, const QString& strCodeString1, const QDate& StartingDate,
                                            const QDate& EndingDate, const QString& Flag,
                                            const QString& TransFlag) const;
    // Master 6: the lines of the item (of the party lngAccountCode when not 0), dated and
    // numbered, a sale positive; the classification codes narrow the item's lines by the item's
    // own classification. Master 2: the vouchers of the party with their amounts.
    std::optional<Rows> LoadAnalysisMaster(qint32 Master, qint32 lngMasterCode, const QDate& StartingDate,
                                           const QDate& EndingDate, const QString& TransFlag,
                                           qint32 lngAccountCode = 0, qint32 lngDeptCode = 0, qint32 lngBrandCode = 0,
                                           qint32 lngTypeCode = 0, qint32 lngStyleCode = 0) const;
    // Flag "GAAI"/"GAGI": one row per item of the parties under strCodeString1 (and the items
    // under strCodeString2); "GIAA"/"GIGA": one row per party of the items under strCodeString1
    // (and the parties under strCodeString2).
    std::optional<Rows> LoadAnalysisGroup(const QString& strCodeString1, const QString& strCodeString2,
                                          const QDate& StartingDate, const QDate& EndingDate, const QString& Flag,
                                          const QString& TransFlag, qint32 lngDeptCode = 0, qint32 lngBrandCode = 0,
                                          qint32 lngTypeCode = 0, qint32 lngStyleCode = 0) const;
    // Net sales ("SALES", positive) or purchases ("PURCH") by item and classification: 1 all ten
    // classifications, 2 department, brand, type and style, 3 item group, shade, size and sole.
    // A classification not set counts under an empty name.
    std::optional<Rows> LoadProductAnalysis1(const QString& TransFlag, const QDate& StartingDate,
                                             const QDate& EndingDate, qint32 lngDeptCode = 0, qint32 lngBrandCode = 0,
                                             qint32 lngTypeCode = 0, qint32 lngStyleCode = 0) const;
    std::optional<Rows> LoadProductAnalysis2(const QString& TransFlag, const QDate& StartingDate,
                                             const QDate& EndingDate, qint32 lngDeptCode = 0, qint32 lngBrandCode = 0,
                                             qint32 lngTypeCode = 0, qint32 lngStyleCode = 0) const;
    std::optional<Rows> LoadProductAnalysis3(const QString& TransFlag, const QDate& StartingDate,
                                             const QDate& EndingDate, qint32 lngDeptCode = 0, qint32 lngBrandCode = 0,
                                             qint32 lngTypeCode = 0, qint32 lngStyleCode = 0) const;

    // The unmoved masters among the rows: the items (masterType 6), or the parties of the
    // sundry, cash and bank groups (2), under the group path (empty: all) that have no row get
    // one with nothing moved; the rows then stand in name order.
    static void AddUnmoved(Rows& rows, qint32 masterType, const QString& path);

private:
    qint32 m_soleCode = 0;
    qint32 m_sizeCode = 0;
    qint32 m_shadeCode = 0;
    qint32 m_prodStyleCode = 0;
    qint32 m_prodTypeCode = 0;
    qint32 m_brandCode = 0;
    qint32 m_departmentCode = 0;
    QString m_sole, m_size, m_shade, m_itemGroup, m_prodStyle, m_prodType, m_brandName, m_department;
    qint16 m_inventoryCode = 0;
    QString m_vchNo;
    QDate m_vchDate;
    double m_amountOut = 0;
    double m_amountIn = 0;
    double m_quantityOut = 0;
    double m_quantityIn = 0;
    QString m_unitName;
    QString m_codeString;
    QString m_masterName;
    qint32 m_masterCode = 0;
    quint8 m_vchType = 0;
    qint32 m_code = 0;
};
