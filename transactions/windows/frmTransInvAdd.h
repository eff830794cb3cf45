#pragma once
#include <QHash>
#include <QString>
#include <memory>

#include "clsPartyReferences.h"
#include "clsQuantityDetail.h"
#include "frmTransEntryWindow.h"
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
class clsInvoiceDialogs;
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
class frmTransInvAdd : public frmTransEntryWindow
{
    Q_OBJECT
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

    // The twelve voucher types the window serves.
    static bool ServesType(int voucherType);
    // Opening, Closing and Shortage stock: 31, 32 and 33.
    static bool IsStockAdjustment(int voucherType);
    // The kinds whose lines ask for their salesman when the voucher names none: the goods
    // going to a customer (sales, sales returns, sales orders, approvals issued, whose lines
    // carry their salesman into the sale). A purchase credits no salesman, nor does a transfer
    // or a count of stock.
    static bool LinesAskSalesman(int voucherType);
    // The window's caption for a voucher type ("Sales", "Short Stock").
    static QString TypeCaption(int voucherType);

    // 1 add, 2 modify, on the header, line, sundry, party and other-information records.
    void SetRecordsOperationMode(int mode) override;
    // Empties what belongs to one voucher for the next new one of the same type.
    void ClearControls();

    clsTransPartyMaster& objTransPartyMaster() { return m_party; }
    clsTransVchInfo& objTransVchInfo() { return m_vchInfo; }
    clsTransRefDetail& objBillByBillDetail() { return m_references.Record(); }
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

    // The item editor's list holds the items from the first time it is asked for or shown.
    SmartComboList* CellEditorList(int index) override;
    // The item pick list with its rows: the window opens without them (a company may have tens
    // of thousands of items) and loads them the first time the item column needs them.
    SmartComboList* ItemList();

protected:
    long ShownSeriesCode() const override;
    qint32 StockCentre() const override;
    // The invoice's lists, captions, fields, columns, colour and number for the new type.
    void SwitchType(int VchType) override;
    int& SubGridLine() override { return m_entry.SubGridRow; }
    void SetEditCell(int row, int column) override
    {
        m_entry.EditRow = row;
        m_entry.EditCol = column;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- opening and set-up per type (frmTransInvAddSetup.cpp) -----------------------------
    void CheckFormType();
    void LoadHeaderLists();
    void LoadItemList();
    void FillItemList();
    void CaptionByType();
    void ProposeNewVoucher();
    // The header of a new voucher as the clerk starts it, whichever road brought the voucher
    // (the window's opening, a type key): where the material centre is shown it is the first
    // field (it heads the header, and Enter goes on from it to the series or the date), holding
    // the centre chosen last in the window or, for a new window, the company's own (ProposeCentre);
    // else the cursor is on the series or the date. A stock transfer starts on the centre its
    // goods leave, which the clerk chooses.
    void StartHeader();
    // The company's own centre ("Main Godown", the one every company starts with) in a material
    // centre field shown empty, outside a transfer; never the first of the list by name. True
    // when the field is shown.
    bool ProposeCentre();
    void FocusNextVoucher() override;
    void ShowWeekDays();
    void ShowKeyHelp();
    void LoadGridWidths();
    void HideFieldsByFeatures();
    void SetHeading(const QString& heading, const QString& captionSuffix);
    void ShowLoadedHeading(bool duplicate) override;
    // The opening: the layout, the lists, captions and defaults of the type, and the stored
    // voucher when InvoiceCode is set.
    void LoadWindow() override;
    // The type last saved, or Sales.
    int DefaultType() const override;
    // ---- the records' events (frmTransInvAddBinding.cpp) ------------------------------------
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    bool IsCashParty(const QString& codeString) const;
    // ---- storing (frmTransInvAddSave.cpp) -------------------------------------------------------
    // The line kinds, credit limit, cash balance, excise and bill allocation checks.
    bool SaveAccepted() override;
    // The party details, other information and references of the voucher.
    bool SaveSideRecords() override;
    bool DeleteSideRecords() override;
    bool LineKindsAllowed();
    bool CreditLimitAccepted();
    bool CashBalanceAccepted();
    double PreviousBillAmount() const;
    bool ValidateHeader() override;
    void ControlsToHeader() override;
    void GridRowToLine(bool& Cancel) override;
    // After a new voucher the window is cleared for the next one, after a modification it
    // closes.
    void FinishSave() override;
    // The voucher's side records within its save: party details, other information, references.
    bool CommenVoucherMasterFunction();
    // The header checks after the header fields: the item lines, the voucher number, the units.
    bool ValidateLines(bool& refused);
    // After saving: the date of the last voucher, then printing as the type's option says.
    // Whether the question was put.
    bool PrintAfterSave();

public:
    // ---- the item grid's keys, editors opening and leaving, editing events (frmTransInvAddGrid.cpp)
    // Key codes are the grid's (Qt::Key values; 40 from the commits is Down), Shift its mask
    // (1 Shift, 2 Ctrl, 4 Alt); a handled key comes back as 0.
    void vsfItemDetail_KeyDown(int& KeyCode, int Shift);
    void vsfItemDetail_RowColChange();
    // A character typed into a cell: a pick column opens its list with it, a number column
    // the number editor.
    void vsfItemDetail_KeyPress(int& KeyAscii);
    void vsfItemDetail_LostFocus();
    void vsfItemDetail_AfterEdit(int Row, int Col);
    void vsfItemDetail_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol);
    void vsfItemDetail_BeforeScroll(int OldTopRow, int OldLeftCol, int NewTopRow, int NewLeftCol, bool& Cancel);
    void vsfItemDetail_AfterUserResize(int Row, int Col);
    void vsfItemDetail_Click();
    void vsfItemDetail_DblClick();

private:
    void JoinItemGrid();
    // The frame's walk on the invoice's one item grid.
    bool LineHasItem(int row) const { return frmTransEntryWindow::LineHasItem(*vsfItemDetail, row); }
    using frmTransEntryWindow::LineHasItem;
    void ItemLineMoved(VSFlexGrid& grid, int from, int to, bool repeated) override;
    void EnterPassedColumn(int column) override;
    QString RepeatLineQuestion() const override { return QStringLiteral("Do You Want Add One\nMore Item In Detail ???"); }
    int ItemListAccount() const override { return m_entry.ItemListAccountCode; }
    std::shared_ptr<dbRecordset>& ItemListRows() override { return m_entry.ItemListRecordset; }
    QString& UnitAtFocus() override { return m_entry.UnitAtFocus; }
    double& UnitConversionFactor() override { return m_entry.UnitConversionFactor; }
    void ItemLedgerKey(VSFlexGrid&) override { vsfItemDetail_DblClick(); }
    void ScanIntoLine(int Row, int Col);
    void ScannedItemFound(int Row, int listRow);
    void NextCellAfterScan();
    // The quantity detail of line `from` (empty for -1) into line `to`, when the dialog exists.
    void CopyQuantityRow(int from, int to);

public:

    // ---- cell editor commits: pick editors, number editors, item/unit/size/shade (frmTransInvAddCommit.cpp)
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
        // The current line's item stock after this voucher's lines (the row-change handler).
        double dblCurrentStock = 0;
    };
    CommitVariables& Commits() { return m_commits; }

private:
    // Joins the cell editors' focus loss and the item-line record's look-up events.
    void JoinCommits();
    // The item, group, unit, size, shade and bill sundry pick editors' commits; the item
    // grid's and sundry grid's number editors'.
    bool CommitPick(int Index, SmartTextBox& editor, SmartComboList& list) override;
    void CommitNumber(int Index, SmartTextBox& editor) override;
    bool CommitItem(SmartTextBox& editor, SmartComboList& list);
    void CommitShade(SmartTextBox& editor, SmartComboList& list);
    bool AfterQuantityCommitted(VSFlexGrid& grid, int row) override;
    bool AfterPriceCommitted(VSFlexGrid& grid, int row) override;
    bool NegativeStockRefused(int row);
    // What the voucher's kind adds to a line's size for the next line (0: nothing offered).
    int NextSizeStep() const;
    void OfferNextSize(int row);
    // The actual and billed quantities of a line, asked in the quantity-detail dialog when
    // the company keeps them apart.
    void AskActualAndBilledQuantity(int row);
    // The party of the header's party list as a code (0 when none is chosen).
    long HeaderPartyCode() const;
    void PlaceUnderCell(QWidget& popup, int row, int leftShift);

    CommitVariables m_commits;
    // The item just picked replaces another item on its line.
    bool m_itemReplaced = false;

public:

    // ---- the sub-grids' handlers, the salesman list (frmTransInvAddSubGrids.cpp)
    // The sub-grids' handlers joined to their grids (the constructor calls it).
    void JoinSubGridHandlers();
    // Enter, Esc or a click in the salesman list: the line takes the salesman and goes on to
    // its size.
    void vsfEmployee_KeyDown(int& KeyCode, int Shift);


    // ---- header fields, entry dialogs, item optional fields (frmTransInvAddHeader.cpp)
    void DisplayItemOpField();
    // The focus passes from the header into the item grid: the grid's first entry cell of
    // line 1, then the dialogs the settings ask for (delivery, order and challan, the sale a
    // return is made against, transport), each followed by the focus back in the grid.
    void GetVoucherOtherDetail();
    void BeginItemEntry() { GetVoucherOtherDetail(); }
    // The dialogs the window keeps for the voucher's side records.
    clsInvoiceDialogs& Dialogs() const { return *m_dialogs; }
    // Header text fields (date 1, number 2, narration 6, second date 22).
    void txtSmartText_KeyDown(int Index, int& KeyCode, int Shift);
    void txtSmartText_KeyPress(int Index, int& KeyAscii);
    void txtSmartText_LostFocus(int Index);
    void txtSmartText_Validate(int Index, bool& Cancel);
    // Header pick fields (series 0, type 3, party 4, centre 5, account 16, salesman 17, pay
    // mode 25, customer 71).
    void txtSmartCombo_KeyDown(int Index, int& KeyCode, int& Shift);
    void txtSmartCombo_LostFocus(int Index);
    // The master window of a pick field, for a new master or the chosen one; the name saved
    // there becomes the field's choice.
    void ShowFieldMaster(int Index, bool ForModify);
    void RefreshFieldList(int Index);

private:
    void JoinHeaderFields();
    void JoinDialogRecords();
    void ClearHeaderDialogs();
    void LoadPendingApprovals();
    std::unique_ptr<clsInvoiceDialogs> m_dialogs;

public:

    // ---- the window's keys and switching the voucher type (frmTransInvAddKeys.cpp)
    // Every price to zero (a stock voucher's F9, after the question); the invoice is then
    // calculated again, so no total keeps an old figure.
    void SetPricesToZero();
    // The shade and size lines of the item line at the grid's current row (F6 in the item
    // grid); false when the command does not start there.
    bool ShadeSizeLines();
    // The number proposed for a new voucher of the type: empty for a purchase (the supplier's
    // number is typed); otherwise the type's next number, after the print name of the series
    // of the series list's current row (the first) when there are series. With showSeries
    // that series is also put into the series field.
    // The item grid row and column the shade and size command started from.
    int GridRow() const { return m_gridRow; }
    int GridCol() const { return m_gridCol; }

private:
    // The voucher-type keys (F4 to F9) and the shade and size lines.
    bool KindKey(int& KeyCode, int Shift, bool dropDown, QWidget* focus) override;
    int EditRow() const override { return m_entry.EditRow; }
    int EditCol() const override { return m_entry.EditCol; }
    bool BarCodesOffered() const override;
    // F4 (sales order or return) and F5 (purchase order or return) by the company's settings.
    bool OrderOrReturn(bool sales, int& KeyCode);
    int m_gridRow = 0;
    // The list the type field's text was chosen from: 13 sales types, 14 purchase types, 0
    // none. A switch to a type that takes the same list keeps the type the user chose.
    int m_typeList = 0;
    int m_gridCol = 0;

public:

    // ---- references, quantity detail, excise (frmTransInvAddRefs.cpp)
    // The bill-by-bill window of the voucher's references: made on first need and kept,
    // hidden, with the window; its grid is the window's copy of the references.
    class frmTransBillByBill& BillByBillDialog();
    frmTransBillByBill* BillByBillWindow() const { return m_references.Window(); }
    // The save's allocation step: a party is needed; for a purchase, sale or return of a
    // bill-by-bill party (company setting on) the bill is allocated in the bill-by-bill window.
    // False stops the save (no party, or the window left with Esc).
    bool GetBillByBillDetail();
    // A stored voucher's references into the bill-by-bill window (purchases, sales, returns).
    void LoadReferences();
    // Within the save: the voucher's references replaced by those of the window when it was
    // filled for the voucher's party, else removed. False when writing failed.
    bool SaveReferences();
    // Within the delete: the voucher's references removed.
    bool DeleteReferences();
    // The excise step of the save, while the company's excise feature is on: a sale shows its
    // excise dialog, a purchase or a return its MODVAT dialog, their empty fields proposed from
    // the invoice. False when the dialog was left unanswered: the save stops.
    bool GetExiseDetail();
    // The dialog's particulars into the header being saved (nothing while the feature is off;
    // the header's excise fields stay empty when the dialog reads No).
    void ExciseToHeader();
    static bool ExciseEnabled();

    // The quantity detail dialog (actual and billed quantities of each line), made on first
    // need with the layout of the company's settings; null until then.
    void InitQuantityDetail();
    class frmTransInvQuantity* QuantityDialog() const { return m_quantities ? m_quantities->Dialog() : nullptr; }
    // The actual quantities of the dialog's store over the filled lines; 0 without it.
    double GetActualQuantityTotal() const;
    // The item commit shows the dialog for a line: the line's billed quantity, rate, amount
    // (and, for a new voucher, a discount of 0) go into its store row, the dialog is shown and
    // its fields come back into the line's quantity, rate, discount and amount cells. False
    // when the company keeps no separate actual and billed quantities or the row is no line.
    bool ShowQuantityDetail(int Row);
    // Line Row of a loaded voucher into the store (with separate actual and billed quantities).
    void QuantityToStore(int Row);
    // The store's actual and billed quantities of line Row into the line record, when the
    // company keeps them apart and the dialog exists; false otherwise.
    bool QuantityFromStore(int Row);
    // A new voucher: the bill-by-bill rows and the quantity store emptied.
    void ClearReferencesAndQuantities();

private:
    // Children of the window, deleted with it.
    std::unique_ptr<clsQuantityDetail> m_quantities;

    // Runs a handler the way the window's handlers run: an error is reported under the
    // window's name and the procedure's, and ends that handler only.
    template <typename F>
    static void Guarded(const char* procedure, F&& body)
    {
        try {
            body();
        } catch (...) {
            ReportHandlerError(procedure);
        }
    }
    static void ReportHandlerError(const char* procedure);

    void BuildHead(QWidget* head);
    void BuildGrids();
    void ApplyCaptionFile();
    bool MRPShown() const;

    // The item list's rows are still to be loaded.
    bool m_itemListPending = false;
    bool m_loadSundryWithDetail = false;
    // A loaded header reached the window (its lines and sundries follow).
    bool m_headerShown = false;
    // Set by the item grid's SAVE and SAVEPRINT commands; a save from the grid keeps the party.
    bool m_saveFromGrid = false;
    bool m_savePrintFromGrid = false;
    long m_againstInvoiceCode = 0;
    EntryVariables m_entry;
    clsTransPartyMaster m_party;
    clsTransVchInfo m_vchInfo;
    clsPartyReferences m_references{this};
};
