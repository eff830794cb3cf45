#pragma once
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class clsStockValuation;
class dbConnection;

// The stock status reports: the loaders of the closing (or opening) stock by name, by
// top-level item group and by item, shade and size, and the type of their rows. A loader
// returns a new row for each report row; no collection (nullopt) when an error was reported.
//
// Stock at a date is the year's opening quantity plus the signed stock movements from
// StartingDate (the year's first day) to EndingDate and the opening-stock vouchers of the day
// after (dated a day later than the stock they bring in); values come from the one stock
// valuation by the company's method.
class clsDisplayStockStatus
{
public:
    using Rows = std::vector<clsDisplayStockStatus>;

    // The events of a loader (the stock status window handles them). LoadSizeNameHor is
    // raised by the horizontal loader once for each size column, in size order, before any
    // row is built; Loaded is raised by no loader.
    struct Events
    {
        std::function<void()> Loaded;
        std::function<void(QString& SizeName)> LoadSizeNameHor;
    };
    void setEvents(Events events) { m_events = std::move(events); }

    // Row fields.
    qint32 GroupCode() const { return m_groupCode; }
    void setGroupCode(qint32 v) { m_groupCode = v; }
    qint32 SoleCode() const { return m_soleCode; }
    void setSoleCode(qint32 v) { m_soleCode = v; }
    qint32 SizeCode() const { return m_sizeCode; }
    void setSizeCode(qint32 v) { m_sizeCode = v; }
    qint32 ShadeCode() const { return m_shadeCode; }
    void setShadeCode(qint32 v) { m_shadeCode = v; }
    qint32 ProdStyleCode() const { return m_prodStyleCode; }
    void setProdStyleCode(qint32 v) { m_prodStyleCode = v; }
    qint32 ProdTypeCode() const { return m_prodTypeCode; }
    void setProdTypeCode(qint32 v) { m_prodTypeCode = v; }
    qint32 BrandCode() const { return m_brandCode; }
    void setBrandCode(qint32 v) { m_brandCode = v; }
    qint32 DepartmentCode() const { return m_departmentCode; }
    void setDepartmentCode(qint32 v) { m_departmentCode = v; }
    // Shade and size rows: the size breakdown ("6/12, 7/3.5") or the size name.
    const QString& SizeDetail() const { return m_sizeDetail; }
    void setSizeDetail(const QString& v) { m_sizeDetail = v; }
    const QString& ShadeName() const { return m_shadeName; }
    void setShadeName(const QString& v) { m_shadeName = v; }
    // Stock by name: the short name of the company whose books gave the row.
    const QString& CompanyName() const { return m_companyName; }
    void setCompanyName(const QString& v) { m_companyName = v; }
    // Group rows: the group's code path.
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& v) { m_codeString = v; }
    const QString& UnitName() const { return m_unitName; }
    void setUnitName(const QString& v) { m_unitName = v; }
    // The stock value when it was asked for, else 0.
    double QuantityOut() const { return m_quantityOut; }
    void setQuantityOut(double v) { m_quantityOut = v; }
    // The signed stock quantity of the row.
    double QuantityIn() const { return m_quantityIn; }
    void setQuantityIn(double v) { m_quantityIn = v; }
    const QString& Alias() const { return m_alias; }
    void setAlias(const QString& v) { m_alias = v; }
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& v) { m_name1 = v; }
    qint32 Code() const { return m_code; }
    void setCode(qint32 v) { m_code = v; }

    // One row per item with stock (opening rows or movements), by item name, over the open
    // company or over each company selected for reports over several companies. Codes of 0
    // and tax bounds below 0 filter nothing; the group takes the items placed directly in it.
    // A shade, a size and a material centre's code path (a centre or a centre group) keep the
    // opening to the part of it held so (modStockLine::OpeningWithin) as they keep the lines;
    // the stock held at the centres is valued as theirs (clsStockValuation::Options::centrePath).
    std::optional<Rows> LoadClosingStockAlpha(const QDate& StartingDate, const QDate& EndingDate,
                                              bool ShowStockValue, qint32 lngDeptCode, qint32 lngBrandCode,
                                              qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode,
                                              qint32 lngShadeCode, qint32 lngSizeCode, qint32 lngGroupCode,
                                              double dblFromTax, double dblToTax,
                                              const QString& strMatCenterString = QString());
    // One row per top-level item group (and one with code 0 for items at the top of the tree),
    // in code-path order, with the stock of every item below it; a material centre's code path
    // keeps to the stock there and its value, as the stock by name does.
    std::optional<Rows> LoadClosingStockGroup(const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue,
                                              const QString& strMatCenterString = QString());
    // One row per item (or item and shade) with its sizes written out, each followed, when
    // asked, by a row of the item's sizes over all its shades.
    std::optional<Rows> LoadClosingStockAlphaShadeSize(qint32 lngGroupCode, const QDate& StartingDate,
                                                       const QDate& EndingDate, bool bItemSizeDetail,
                                                       bool bWithShadeDetail, qint32 lngDeptCode, qint32 lngBrandCode,
                                                       qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode,
                                                       qint32 lngShadeCode, qint32 lngSizeCode,
                                                       const QString& strMatCenterString);
    // One row per item, size (and shade), whatever its quantity; the size columns announced
    // first through LoadSizeNameHor.
    std::optional<Rows> LoadClosingStockShadeSizeHorizantal(qint32 lngGroupCode, const QDate& StartingDate,
                                                            const QDate& EndingDate, bool bItemSizeDetail,
                                                            bool bWithShadeDetail, qint32 lngDeptCode,
                                                            qint32 lngBrandCode, qint32 lngTypeCode,
                                                            qint32 lngStyleCode, qint32 lngSoleCode,
                                                            qint32 lngShadeCode, qint32 lngSizeCode,
                                                            const QString& strMatCenterString);

    // The name of the material centre (or centre group) of a code path; empty for none.
    static QString CentreName(const QString& strMatCenterString);

private:
    struct ShadeSizeFilter;
    struct SizeRecord;
    // An item of a group with its quantity (not 0).
    struct ItemQuantity
    {
        qint32 code;
        double qty;
    };
    // The value of the stock of a group's items, by the company's method.
    double GetItemGroupStockValue(clsStockValuation& valuation, const std::vector<ItemQuantity>& items);
    QString GetItemSizeDetail(dbConnection& db, qint32 item, const QDate& StartingDate, const QDate& EndingDate);
    static std::vector<SizeRecord> ReadShadeSize(dbConnection& db, const ShadeSizeFilter& filter);

    qint32 m_groupCode = 0;
    qint32 m_soleCode = 0;
    qint32 m_sizeCode = 0;
    qint32 m_shadeCode = 0;
    qint32 m_prodStyleCode = 0;
    qint32 m_prodTypeCode = 0;
    qint32 m_brandCode = 0;
    qint32 m_departmentCode = 0;
    QString m_sizeDetail;
    QString m_shadeName;
    QString m_companyName;
    QString m_codeString;
    QString m_unitName;
    double m_quantityOut = 0;
    double m_quantityIn = 0;
    QString m_alias;
    QString m_name1;
    qint32 m_code = 0;
    Events m_events;
};
