#pragma once
#include "clsMasterDetailInfo.h"
#include "clsMasterItem.h"
#include "clsMasterItemInfo.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "frmMasterWindow.h"

#include <memory>

class frmMasterItemPrice;
class frmMasterItemText;

// The item window, on the master window: an item's classifications (department, brand,
// product type, product style: each list opens with a " None" entry, shown only where the
// company keeps them), sole, name, alias, print name, group, opening quantity and value, unit,
// bar code, discontinued and serial-number switches. It keeps two companions that hold fields
// of further records: the price window (prices, taxes, accounts, levels: shown on leaving the
// group for the opening quantity where the company enters item price detail) and the text
// window (five description lines: Enter or Down on the print name where the company keeps
// descriptions), and the item's opening stock lines by shade and size (Enter on the opening
// quantity opens the opening stock window over them; the quantity becomes their total).
//
// A save writes the item, its opening quantity and value, the unit carried into its voucher
// lines when asked, its opening stock lines (valued at the opening value over the quantity),
// its description lines and its prices in one transaction: all of them or none. A new item in
// add mode proposes a name from its classifications and sole, and the last group and unit
// saved; with automatic bar codes it takes 1 + the largest bar code of the items.
class frmMasterItemAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(QString GroupName READ GroupName WRITE setGroupName)
public:
    enum Field {
        Name = 0, Alias = 1, PrintName = 2, Group = 3, OpeningQty = 4, Unit = 5, OpeningValue = 6, Sole = 7,
        BarCode = 8, Discontinue = 9, SerialNumber = 10, Department = 11, Brand = 12, ProductType = 13,
        ProductStyle = 14
    };

    explicit frmMasterItemAdd(QWidget* parent = nullptr);
    ~frmMasterItemAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMasterItem; }
    bool MainCommand() override;

    // The item group proposed for a new item (its name).
    QString GroupName() const { return m_groupName; }
    void setGroupName(const QString& name) { m_groupName = name; }

    frmMasterItemPrice* PriceWindow() const { return m_price.get(); }
    // Made when first needed.
    frmMasterItemText* TextWindow();
    const clsOpStockLines& OpeningLines() const { return m_openingLines; }

protected:
    void PrepareWindow() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    bool HasSideRecords() const override { return true; }
    bool SaveSideRecords() override;
    void ClearControls() override;

private:
    void ProposeName();
    void ProposeOpeningValue();
    void ShowPriceWindow();
    void ShowTextWindow();
    void ShowOpeningStock();
    // Whether the company has a shade or a size to keep opening lines by.
    static bool ShadesOrSizesKept();
    bool Refuse(int index, const QString& text, int icon);
    double Amount(int index);

    clsMasterItem objMasterItem;
    clsMasterItemInfo objMasterItemInfo;
    clsMasterDetailInfo objMasterDetailInfo;
    clsMasterItemOpStock objMasterItemOpStock;
    clsOpStockLines m_openingLines;
    std::unique_ptr<frmMasterItemPrice> m_price;
    std::unique_ptr<frmMasterItemText> m_text;
    QString m_groupName;
    // The answer to "Change Unit In All Transaction Also ???" of the save under way.
    bool m_changeUnit = false;
    bool m_sideFailed = false;
};
