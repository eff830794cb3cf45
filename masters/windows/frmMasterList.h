#pragma once
#include "clsMasterListRows.h"
#include "frmListWindow.h"

#include <QString>
#include <array>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class SmartTextBox;

// The one list of masters of every kind: the masters of FormType (a Master.MasterType) in the
// view of Flag, narrowed to the subtree of the group ParentGrpCode when the opener gives one
// (for document formats: the formats of that voucher type). Each row keeps its master's code
// and code path in the row model (clsMasterListRows), so every command acts on the row's own
// master whatever its texts hold or however the rows were sorted. The keys:
//  - Enter (or a double click) alters the row's master in the kind's window, F3 or Alt+C
//    creates one there; after a save the list is read again and the saved master's row
//    becomes current. Alt+D deletes the row's master through the kind's record (the question,
//    then the user's delete password) in the plain list views ("LIST" or no Flag). Each asks
//    first whether the user may create, alter or delete masters of the kind, as the menus do;
//  - F4 changes the kind listed (the view and the group go with the old kind), F5 narrows to
//    a group, F6 opens an item's opening stock, Alt+B an item's current stock, F7 designs a
//    document format or, in the customer list, asks the number of blank information sheets;
//  - in the price list F2, F7, F8, F9 and F11 narrow it by a range of one price, and F6
//    recomputes every item's prices by a method (the modify password, then a question that
//    says how many items change);
//  - F12 sorts by the current column, ascending then descending; a reload keeps the order;
//  - typing a letter moves to the first master whose name begins with it;
//  - Alt+E exports, Alt+V previews and Alt+P prints the list; Esc closes it.
// Column widths the user drags are kept per view (its layout key).
class frmMasterList : public frmListWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
    Q_PROPERTY(int ParentGrpCode READ ParentGrpCode WRITE setParentGrpCode)
    Q_PROPERTY(QString ParentGrpString READ ParentGrpString WRITE setParentGrpString)
public:
    explicit frmMasterList(QWidget* parent = nullptr);
    ~frmMasterList() override;
    static QDialog* Create(QWidget* owner) { return new frmMasterList(owner); }

    QString Flag() const { return m_flag; }
    void setFlag(const QString& flag) { m_flag = flag.toUpper(); }
    int ParentGrpCode() const { return m_parentGrpCode; }
    void setParentGrpCode(int code) { m_parentGrpCode = code; }
    QString ParentGrpString() const { return m_parentGrpString; }
    void setParentGrpString(const QString& path) { m_parentGrpString = path; }

    // The masters counted by the last fill (rows shown).
    int ListedCount() const { return m_listed; }
    // The row the list comes back to after a reload.
    int SavedRow() const { return m_savedRow; }
    // The layout key of the view; empty for a kind outside the catalogue.
    QString LayoutKey() const { return m_mode.layoutKey; }
    // The code of the master of a grid row (0 for the heading or an empty row).
    long RowCode(int row) const;

    // Sets the window up afresh for FormType, Flag and the group, and reads the rows.
    void CheckFormType();
    // Reads the rows of the view again, keeping the cursor and the sort.
    void ReLoadDisplayData();

    // The commands.
    void CreateMaster();
    void AlterMaster();
    void DeleteMaster();
    void ChangeMasterKind();
    void FilterByGroup();
    void OpeningStockDetail();
    void CurrentStock();
    void DesignDocument();
    // The price list: narrows it by a range of one of the five prices (0 sale price, 1
    // purchase price, 2 M.R.P., 3 discount, 4 tax); recomputes every item's prices by a method.
    void PriceRange(int pair);
    void UpdatePrice();
    void RebuildItemNames();
    // Multi item creation: Enter ticks or clears the entry at the cursor, F5 inverts the
    // ticks of the current list, F6 and F8 choose the item group and the unit of the new
    // items, F7 the sale price of the current row; "&Create" makes an item for every
    // combination of ticked entries (once per opening of the view) and says how many.
    void ToggleMark();
    void InvertMarks();
    void ChooseNewItemGroup();
    void ChooseNewItemUnit();
    void NewItemSalePrice();
    void CreateItems();

    // The category list's four popup menus (department, brand, product type, product
    // style): a new-master entry, a separator, then the masters of the kind by name, each
    // tagged with its code. Rebuilt from the database each time.
    void CreateMaterMenu1();
    QMenu* ClassificationMenu(int index) const { return index >= 0 && index < 4 ? m_menus[size_t(index)] : nullptr; }

    // The prints. The list in the kind's layout, from the grid as it stands (hidden rows left
    // out) into "Master.tmp"; a failure throws and leaves the earlier file as it was. The title
    // the print options offer for the kind and view.
    void PrintMasterList(const PrintOptions& options);
    QString MasterListTitle() const;
    // The customer list's blank information sheets: the number of copies in the copies box,
    // each a page with the form twice, previewed. Nothing for a count of 0 or less.
    void PrintCustomerInfoSheet();
    // Lines a page of a master list must hold above the heading of a further page.
    static constexpr int PrintReserve = 5;

protected:
    void WritePrintFile(const PrintOptions& options) override;
    QString PrintFileName() const override { return QStringLiteral("Master.tmp"); }
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    bool ListKey(QKeyEvent* event) override;
    void SortByCurrentColumn() override;
    void showEvent(QShowEvent* event) override;
    // The kind's List item, or for a list of one purpose (Flag) the menu item that opens it.
    bool AskRight() override;

private:
    void FormLoad();
    bool PriceList() const { return FormType() == 6 && m_flag == QLatin1String("PRICE"); }
    void SetControlPosition();
    void FillGrid();
    void ShowTotalsLine();
    void PlaceCursor();
    // After a save in a master window: the row of the name, else the saved row.
    void ReselectByName(const QString& name);
    // The current row when it is a shown data row with a name; 0 otherwise.
    int CommandRow() const;
    const clsMasterListRows::Row* RowModel(int row) const;
    // Opens the kind's master window; the name it saved ("" when nothing; "ESC" left as is).
    QString OpenMasterWindow(const clsMasterListRows::Window& window, QVariantMap properties);
    void TypeAhead(int keyAscii);
    void ShowCopiesBox();
    // An entry of a classification menu chosen: tag 0 creates a master of the kind, another
    // sets the current item's classification to that master.
    void ChooseClassification(int menu, const QString& tag);
    void PopUpClassificationMenu(const QPoint& at);
    struct ListLayout;
    ListLayout MasterListLayout() const;
    QString PrintedCell(int row, int col) const;
    bool WriteCustomerInfoSheet(int copies);

    std::array<QMenu*, 4> m_menus{};
    QString m_flag;
    int m_parentGrpCode = 0;
    QString m_parentGrpString;
    bool m_loaded = false;
    bool m_inCatalogue = false;
    clsMasterListRows::Mode m_mode;
    std::vector<clsMasterListRows::Row> m_rows;
    int m_savedRow = 1;
    int m_groupFilterColumn = 0;
    int m_listed = 0;
    double m_sums[2] = {0, 0};
    int m_sortColumn = -1;
    int m_sortOrder = 0;
    clsMasterListRows::Filter m_filter;
    QLabel* m_copiesLabel = nullptr;
    SmartTextBox* m_copiesBox = nullptr;
    // Multi item creation: the button, and the unit and item group of new items (-1: none
    // chosen yet).
    bool MultiItemView() const { return FormType() == 6 && m_flag == QLatin1String("ITEM_CATEGORY"); }
    // The list (0 to 4) of a tick or name column; -1 for another column.
    static int MarkList(int col);
    bool ChooseNewItemMaster(const QString& caption, int masterType, int& code, QString* path);
    QPushButton* m_createButton = nullptr;
    int m_newItemUnit = -1;
    int m_newItemGroup = -1;
    QString m_newItemGroupPath;
};
