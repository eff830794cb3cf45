#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <memory>

#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "clsTransPartyMaster.h"
#include "clsTransRefDetail.h"
#include "clsTransVchInfo.h"

class QLabel;
class QMenu;
class SmartStatusBar;
class clsConfigGridSetting;
class QPushButton;
class QWidget;
class SmartComboList;
class SmartTextBox;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsInvoiceCalculation;
class clsTransInvoiceMaster;
class dbRecordset;

// The invoice entry window of every inventory voucher: a head of fields in five lines, the
// item grid (52 columns of fixed meaning, 300 lines), the bill sundry grid, the pop-up grids
// (shades and sizes, salesmen, the last vouchers), the total labels and the cell editors
// laid over the grids. Column, field and label numbers are those of modInvoiceColumns.
//
// The window owns its calculation (clsInvoiceCalculation), which keeps the lines, the
// totals, the sundries and the bill total current and gives the header its amounts.
//
// The opener sets FormType (0: the type of the last invoice saved, Sales when none), and for a
// stored voucher InvoiceCode (with SecondCopy to take it as the template of a new voucher);
// SubForm tells a window opened over another. The window sets itself up (Form_Load) when it
// is first shown: its lists, captions and defaults for the type, and the stored voucher with
// its lines and sundries through the records' events.
class frmTransInvAdd : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(bool SecondCopy READ SecondCopy WRITE setSecondCopy)
public:
    // Values the entry handlers share: the cell editors, their commit and the pop-up grids.
    struct EntryVariables
    {
        // The sale or purchase account the item list is filtered by; 0 for none.
        int ItemListAccountCode = 0;
        // The rows behind the item list; null until the list is first needed (ItemList()).
        std::shared_ptr<dbRecordset> ItemListRecordset;
        // The unit the unit editor showed when it took the focus.
        QString UnitAtFocus;
        // Old unit to new unit while a unit change is checked; 0 otherwise.
        double UnitConversionFactor = 0;
        // The cell under the open cell editor.
        int EditRow = 0;
        int EditCol = 0;
        // The item line the salesman or shade and size grid was opened for.
        int SubGridRow = 0;
    };

    explicit frmTransInvAdd(QWidget* parent = nullptr);
    ~frmTransInvAdd() override;

    EntryVariables& Entry() { return m_entry; }

    // Registers the window by name with the window opener.
    static void Register();

    // The voucher type the window serves.
    int FormType() const { return m_formType; }
    void setFormType(int voucherType);
    int InvoiceCode() const { return m_invoiceCode; }
    void setInvoiceCode(int value) { m_invoiceCode = value; }
    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    bool SecondCopy() const { return m_secondCopy; }
    void setSecondCopy(bool value) { m_secondCopy = value; }
    // Whether closing asks "Do You Want Quit Now ???" first.
    bool ConfirmQuit() const { return m_confirmQuit; }
    void setConfirmQuit(bool value) { m_confirmQuit = value; }

    // The twelve voucher types the window serves.
    static bool ServesType(int voucherType);
    // Opening, Closing and Shortage stock: 31, 32 and 33.
    static bool IsStockAdjustment(int voucherType);
    // The window's caption for a voucher type ("Sales", "Short Stock").
    static QString TypeCaption(int voucherType);

    // The opening: the layout, the lists, captions and defaults of the type, and the stored
    // voucher when InvoiceCode is set. Runs once, at the first showing.
    void Form_Load();
    // 1 add, 2 modify, on the header, line, sundry, party and other-information records.
    void SetRecordsOperationMode(int mode);
    // Empties what belongs to one voucher for the next new one of the same type.
    void ClearControls();
    // The party's balance under the header ("Current Balance = 12,34,567.50 Dr.").
    void ShowCurrentBalance();
    // Apply: the item grid's present column widths become the type's (a row per column).
    void ApplyCommand();
    // Save (button, F12): the window's checks, then the voucher in one chain; after a new
    // voucher the window is cleared for the next one, after a modification it closes. True
    // when the voucher was stored.
    bool SaveCommand();
    // Delete of the voucher shown (modify mode), after the password and the question.
    bool DeleteCommand();

    // Paints the window in the colour and keeps it for every window of its type (black, 0,
    // changes nothing).
    void SetBackColorForType(quint32 colour);

    clsTransInvoiceMaster& objTransInvoiceMaster() { return m_master; }
    clsTransInvoiceDetail& objTransInvoiceDetail() { return m_detail; }
    clsTransInvoiceSundry& objTransInvoiceSundry() { return m_sundry; }
    clsTransPartyMaster& objTransPartyMaster() { return m_party; }
    clsTransVchInfo& objTransVchInfo() { return m_vchInfo; }
    clsTransRefDetail& objBillByBillDetail() { return m_refs; }
    // The sale a sales return was made against: the one stored with a loaded return, until
    // the window is cleared for the next voucher; 0 for none.
    long AgainstInvoiceCode() const { return m_againstInvoiceCode; }
    void setAgainstInvoiceCode(long code) { m_againstInvoiceCode = code; }
    // The item grid's SAVE and SAVEPRINT commands start the save through these flags.
    void setSaveFromGrid(bool save, bool andPrint)
    {
        m_saveFromGrid = save;
        m_savePrintFromGrid = andPrint;
    }

    // The grid layout of the opening: colours, the item grid's frame, captions (with those
    // of Design/InvDtLbl.inf), alignments, line numbers, the columns the company's settings
    // hide, the total labels and the sundry grid. Reads the open company's settings and the
    // voucher type (the MRP column).
    void LayoutGrids();
    // Puts each total label under the right edge of its column (after scrolling or a column
    // resize).
    void AlignTotalLabels();

    // The invoice settings the window keeps for itself (loaded by the set-up per type).
    std::shared_ptr<clsConfigFeatureInvoice> InvoiceSettings() const { return m_invoiceSettings; }
    clsInvoiceCalculation& Calculation() const { return *m_calculation; }

    bool DoItemCalculate(int Row, int Col);
    bool DoAmountCalculation();
    bool SetInvoiceAmounts(clsTransInvoiceMaster& header);

    VSFlexGrid& ItemGrid() const { return *vsfItemDetail; }
    VSFlexGrid& SundryGrid() const { return *vsfSundryDetail; }
    VSFlexGrid& ShadeGrid() const { return *vsfShadeDetail; }
    VSFlexGrid& EmployeeGrid() const { return *vsfEmployee; }
    VSFlexGrid& DisplayGrid() const { return *vsfDisplay; }
    // Header pick fields and their lists, header text fields, labels (null for an index the
    // window does not have).
    SmartTextBox* Combo(int index) const { return txtSmartCombo.value(index); }
    SmartComboList* ComboList(int index) const { return vsfSmartCombo.value(index); }
    SmartTextBox* Text(int index) const { return txtSmartText.value(index); }
    QLabel* Label(int index) const { return lblLabel.value(index); }
    // Cell editors: pick editors with their lists, and the numeric editors.
    SmartTextBox* CellEditor(int index) const { return txtSmartCombo1.value(index); }
    // The item editor's list holds the items from the first time it is asked for or shown.
    SmartComboList* CellEditorList(int index);
    // The item pick list with its rows: the window opens without them (a company may have tens
    // of thousands of items) and loads them the first time the item column needs them.
    SmartComboList* ItemList();
    SmartTextBox* NumberEditor(int index) const { return txtSmartText1.value(index); }
    QLabel* BillAmountLabel() const { return lblBillAmount; }
    QLabel* LastBillLabel() const { return lblLastBill; }
    QLabel* CancelledLabel() const { return lblCancelled; }
    QPushButton* Button(int index) const { return cmdSmartButton.value(index); }
    SmartStatusBar* StatusBar() const { return SmartStatusBar1; }
    QLabel* KeyHelp() const { return lblText; }
    QLabel* SpecialKey(int index) const { return index == 1 ? lblSpecialKey1 : lblSpecialKey2; }
    QMenu* PopupMenu() const { return mnuPopup; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- opening and set-up per type (frmTransInvAddSetup.cpp) -----------------------------
    void CheckFormType();
    void LoadHeaderLists();
    void LoadItemList();
    void FillItemList();
    void CaptionByType();
    void ProposeNewVoucher();
    void ApplyBackColor();
    void ShowWeekDays();
    void ShowKeyHelp();
    void LoadGridWidths();
    void HideFieldsByFeatures();
    void SetHeading(const QString& heading, const QString& captionSuffix);
    // ---- the records' events (frmTransInvAddBinding.cpp) ------------------------------------
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    void SundryToGrid(bool proposal);
    bool IsCashParty(const QString& codeString) const;
    // ---- storing (frmTransInvAddSave.cpp) -------------------------------------------------------
    void JoinSaveCommands();
    bool LineKindsAllowed();
    bool CreditLimitAccepted();
    bool CashBalanceAccepted();
    double PreviousBillAmount() const;
    bool ValidateHeader();
    bool VoucherNumberAccepted();
    void ControlsToHeader();
    void GridRowToLine(bool& Cancel);
    void GridRowToSundry(bool& Cancel);
    void FinishSave();

public:
    // ---- the item grid's keys, editors opening and leaving, editing events (frmTransInvAddGrid.cpp)
    void vsfItemDetail_KeyDown(int& KeyCode, int Shift);
    void vsfItemDetail_RowColChange();

    // ---- cell editor commits: pick editors, number editors, item/unit/size/shade (frmTransInvAddCommit.cpp)
    void txtSmartCombo1_LostFocus(int Index);
    void txtSmartText1_LostFocus(int Index);
    // The item-line record's answers while a line is typed, written into the edit row: the
    // item's defaults, a scanned serial number's item, and one row of the shade and size list
    // per shade or size.
    void objTransInvoiceDetail_LoadItemDetail(long& lngUnitCode, QString& strUnitName, double& dblPrice, double& dblMRP,
                                              QString& strItemType, long& lngSaleAccCode, long& lngPurcAccCode,
                                              long& lngTaxable, double& dblDiscount, double& dblDefaultQty, double& dblTax,
                                              int& intCalculationOn, double& dblRateFactor);
    void objTransInvoiceDetail_LoadItemSerialDetail(long& lngItemSerial, long& lngItemCode, long& lngSizeCode,
                                                    long& lngShadeCode, double& dblMRP);
    void objTransInvoiceDetail_LoadItemShadeDetail(QString& strShadename, double& dblQuantity, long& lngShadeCode,
                                                   QString& strMfgDate, QString& strExpDate, QString& strMRP);
    void objTransInvoiceDetail_LoadItemSizeDetail(QString& strSizeName, double& dblQuantity, long& lngSizeCode);
    // What the commits share with the bar-code entry and the current-stock display.
    struct CommitVariables
    {
        // The text last typed or scanned into the item grid, and the bar-code template found
        // for it ("ITEM_SERAIL" after an item serial number).
        QString EnteredBarCode;
        QString BarCodeTemplate;
        // The price without tax worked out from an MRP that includes tax.
        double PriceExTax = 0;
        // The MRP of the size last priced.
        double SizeMRP = 0;
        // The current line's item stock after this voucher's lines (the row-change handler).
        double dblCurrentStock = 0;
    };
    CommitVariables& Commits() { return m_commits; }

private:
    // Joins the cell editors' focus loss and the item-line record's look-up events.
    void JoinCommits();
    void CommitGroup(SmartTextBox& editor, SmartComboList& list);
    bool CommitItem(SmartTextBox& editor, SmartComboList& list);
    void CommitUnit(SmartTextBox& editor, SmartComboList& list);
    void CommitSundry(SmartTextBox& editor, SmartComboList& list);
    void CommitSize(SmartTextBox& editor, SmartComboList& list);
    void CommitShade(SmartTextBox& editor, SmartComboList& list);
    void ApplyQuantityFormula(int row);
    void CommitItemNumber(SmartTextBox& editor);
    void CommitSundryNumber(SmartTextBox& editor);
    bool NegativeStockRefused(int row);
    // What the voucher's kind adds to a line's size for the next line (0: nothing offered).
    int NextSizeStep() const;
    void OfferNextSize(int row);
    // The actual and billed quantities of a line, asked in the quantity-detail dialog when
    // the company keeps them apart.
    void AskActualAndBilledQuantity(int row);
    // The party of the header's party list as a code (0 when none is chosen).
    long HeaderPartyCode() const;
    // The stock of an item by name up to the voucher date or the year's last voucher.
    double ItemStock(const QString& itemName) const;
    void PlaceUnderCell(QWidget& popup, int row, int leftShift);

    CommitVariables m_commits;
    // A commit is running: the focus it moves does not start another one.
    bool m_commitRunning = false;
    // The item just picked replaces another item on its line.
    bool m_itemReplaced = false;

public:

    // ---- the pick editors' keys, lists and checks (frmTransInvAddEditors.cpp)

    // ---- bill sundry grid, shade and size list, salesman and last-vouchers lists (frmTransInvAddSubGrids.cpp)
    void vsfSundryDetail_KeyDown(int& KeyCode, int Shift);

    // ---- header fields, entry dialogs, item optional fields (frmTransInvAddHeader.cpp)
    void DisplayItemOpField();

    // ---- the window's keys and switching the voucher type (frmTransInvAddKeys.cpp)

    // ---- references, quantity detail, excise (frmTransInvAddRefs.cpp)

private:

    void BuildHead(QWidget* head);
    void BuildGrids();
    void BuildEditors();
    void ApplyCaptionFile();
    bool MRPShown() const;

    int m_formType = 0;
    int m_invoiceCode = 0;
    bool m_subForm = false;
    bool m_secondCopy = false;
    bool m_confirmQuit = false;
    bool m_activated = false;
    bool m_loaded = false;
    // The item list's rows are still to be loaded.
    bool m_itemListPending = false;
    bool m_loadSundryWithDetail = false;
    // A loaded header reached the window (its lines and sundries follow).
    bool m_headerShown = false;
    // Set by the item grid's SAVE and SAVEPRINT commands; a save from the grid keeps the party.
    bool m_saveFromGrid = false;
    bool m_savePrintFromGrid = false;
    long m_againstInvoiceCode = 0;
    bool m_saving = false;
    bool m_wasAdding = false;
    bool m_chainSaved = false;
    bool m_chainDeleted = false;
    EntryVariables m_entry;
    clsTransInvoiceMaster m_master;
    clsTransInvoiceDetail m_detail;
    clsTransInvoiceSundry m_sundry;
    clsTransPartyMaster m_party;
    clsTransVchInfo m_vchInfo;
    clsTransRefDetail m_refs;
    std::unique_ptr<clsConfigGridSetting> m_gridSetting;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::unique_ptr<clsInvoiceCalculation> m_calculation;

    VSFlexGrid* vsfItemDetail = nullptr;
    VSFlexGrid* vsfSundryDetail = nullptr;
    VSFlexGrid* vsfShadeDetail = nullptr;
    VSFlexGrid* vsfEmployee = nullptr;
    VSFlexGrid* vsfDisplay = nullptr;
    QWidget* m_totalStrip = nullptr;
    QHash<int, SmartTextBox*> txtSmartCombo;
    QHash<int, SmartComboList*> vsfSmartCombo;
    QHash<int, SmartTextBox*> txtSmartText;
    QHash<int, SmartTextBox*> txtSmartCombo1;
    QHash<int, SmartComboList*> vsfSmartCombo1;
    QHash<int, SmartTextBox*> txtSmartText1;
    QHash<int, QLabel*> lblLabel;
    QHash<int, QPushButton*> cmdSmartButton;
    QLabel* lblBillAmount = nullptr;
    QLabel* lblLastBill = nullptr;
    QLabel* lblCancelled = nullptr;
    QLabel* lblSpecialKey1 = nullptr;
    QLabel* lblSpecialKey2 = nullptr;
    QLabel* lblText = nullptr;
    SmartStatusBar* SmartStatusBar1 = nullptr;
    QMenu* mnuPopup = nullptr;
};
