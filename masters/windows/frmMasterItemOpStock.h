#pragma once
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "frmRecordWindow.h"

#include <QString>

class QLabel;
class SmartComboList;
class SmartTextBox;
class VSFlexGrid;

// "Item Opening Stock": the opening stock of one item by shade and size, a grid of lines
// (shade, size, quantity, MRP) over the line model clsOpStockLines, with the total quantity
// below it. Never edited in place: a shade picker, a size picker (text boxes over their
// cells with drop-down lists of the shade and size masters) and a numeric editor open over
// the current cell.
//
// Two modes by Code:
//  - stored (Code an item's code, the master list opens it): the item's lines of the open year
//    load when it is shown; OK asks the modify password and then, in one transaction, replaces
//    the lines (valued at the item's opening value over the total quantity) and sets the
//    item's opening quantity to the total; "Master Successfully Modified" and it closes. A save
//    that fails keeps the stored lines and says so.
//  - pick (Code 0, invoice entry): OK and every way of closing only hide it; the opener reads
//    Lines() and destroys the window itself.
// Leaving the window (OK, Esc on the grid, the close box) first checks that every line has
// a size.
class frmMasterItemOpStock : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(int VchType READ VchType WRITE setVchType)
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(int ItemCode READ ItemCode WRITE setItemCode)
    Q_PROPERTY(double MRP READ MRP WRITE setMRP)
    Q_PROPERTY(int Code READ Code WRITE setCode)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(double TotalQty READ TotalQty WRITE setTotalQty)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
public:
    // Data columns of the grid.
    enum Column
    {
        ColShade = 1,
        ColSize = 2,
        ColQuantity = 3,
        ColShadeCode = 4,
        ColSizeCode = 5,
        ColMRP = 6
    };

    explicit frmMasterItemOpStock(QWidget* parent = nullptr);
    ~frmMasterItemOpStock() override;

    int VchType() const { return m_vchType; }
    void setVchType(int value) { m_vchType = value; }
    int AccountCode() const { return m_accountCode; }
    void setAccountCode(int value) { m_accountCode = value; }
    int ItemCode() const { return m_itemCode; }
    void setItemCode(int value) { m_itemCode = value; }
    double MRP() const { return m_mrp; }
    void setMRP(double value) { m_mrp = value; }
    int Code() const { return m_code; }
    void setCode(int value) { m_code = value; }
    QString Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    double TotalQty() const { return m_totalQty; }
    void setTotalQty(double value) { m_totalQty = value; }
    QString ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }

    clsRecord* Record() override { return &m_record; }
    // The lines as entered: what the openers read.
    const clsOpStockLines& Lines() const { return m_lines; }
    // In pick mode, the lines to show and change (an opener that keeps lines of its own).
    void setLines(const clsOpStockLines& lines) { m_lines = lines; }
    // The total quantity of the lines, as a number.
    double TotalQuantity() const { return m_total; }

    VSFlexGrid* ShoeGrid() const { return m_shoe; }
    // 0 the shade picker, 1 the size picker, with their lists.
    SmartTextBox* Picker(int index) const { return m_pickers[index]; }
    SmartComboList* PickList(int index) const { return m_lists[index]; }
    SmartTextBox* NumberEditor() const { return m_number; }
    QLabel* TotalLabel() const { return m_totalLabel; }

    // Writes the total of the lines below the grid.
    void ShowTotalQuantity();
    // Every line has a size; otherwise "Please Enter Size Number", the missing size becomes
    // the current cell and the answer is False. Closes any open editor first.
    bool ValidateShoeDetail();
    // OK (also F12).
    bool Ok();

protected:
    bool MainCommand() override { return Ok(); }
    bool BeforeSave() override;
    bool ConfirmModifyPassword() override;
    void ClassToControl() override;
    bool RowFollows() override;
    void RowToClass(bool& last) override;
    bool HasSideRecords() const override { return true; }
    bool SaveSideRecords() override;
    void Saved() override;
    bool WindowKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpGrid();
    void FillList(int index);
    // The grid's cells of a row from the model; of every row.
    void ShowRow(int row);
    void ShowAll();
    QString FormatQuantity(double value) const;
    QString FormatAmount(double value) const;
    // The current cell, shown.
    void MoveTo(int row, int col);
    void SendTab(bool next);
    bool GridKeyDown(QKeyEvent* event);
    void OpenPicker();
    void OpenNumberEditor(const QString& typed);
    void PlaceOverCell(QWidget* editor);
    void PickerLeft(int index);
    void NumberLeft();
    void NumberCheck(bool& Cancel);
    void PickerKeyDown(int index, int& KeyCode, int Shift);
    void NewMasterFromPicker(int index);
    void OfferNextSize(int row);
    void DeleteRow();
    void DuplicateRow();
    void AutoOpenPicker();
    void HideEditors();

    clsMasterItemOpStock m_record;
    clsOpStockLines m_lines;
    VSFlexGrid* m_shoe = nullptr;
    SmartTextBox* m_pickers[2] = {nullptr, nullptr};
    SmartComboList* m_lists[2] = {nullptr, nullptr};
    SmartTextBox* m_number = nullptr;
    QLabel* m_totalLabel = nullptr;

    int m_vchType = 0;
    int m_accountCode = 0;
    int m_itemCode = 0;
    double m_mrp = 0;
    int m_code = 0;
    QString m_name1;
    bool m_subForm = false;
    double m_totalQty = 0;
    QString m_itemName;

    bool m_mrpBySize = false;
    bool m_loaded = false;
    double m_total = 0;
    // The row the numeric editor opened on.
    int m_editingRow = 0;
    // Editors closed by the check or a new master: their leave steps write nothing.
    bool m_discardEditors = false;
    bool m_passwordGiven = false;
};
