/*
 * Carries what the voucher entry windows share: the records, the footer and head fields, the
 * calculation, loading, switching type and closing. The first showing checks the user's right,
 * then loads and sizes the window; later showings skip all that. The records, the calculation and
 * the rights checks all depend on the voucher type in m_formType. The derived window binds the
 * calculation before any amount is worked out, since the calculating methods use it unchecked.
 */
#include "frmTransEntryWindow.h"
#include "ui/modWindowFit.h"

#include "IPickList.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsBackColorMenu.h"
#include "clsConfigFeatureInvoice.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigGridSetting.h"
#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "clsInvoiceCalculation.h"
#include "clsOleColor.h"
#include "modBusy.h"
#include "modCommonKeys.h"
#include "modCommon.h"
#include "modInvoiceColumns.h"
#include "modPickListField.h"
#include "modQuitQuestion.h"
#include "modVoucherType.h"
#include "modVoucherTypeSwitch.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <vector>

frmTransEntryWindow::frmTransEntryWindow(QWidget* parent, const char* objectName)
    : frmTransEntryWindow(parent, objectName, std::make_unique<clsTransInvoiceMaster>(),
                          std::make_unique<clsTransInvoiceSundry>())
{
}

// Takes over both records, which must not be null because references are bound to them at once.
// The owning pointers have to be declared before those references, as members are initialised in
// the order of their declaration.
frmTransEntryWindow::frmTransEntryWindow(QWidget* parent, const char* objectName,
                                         std::unique_ptr<clsTransInvoiceMaster> master,
                                         std::unique_ptr<clsTransInvoiceSundry> sundry)
    : QDialog(parent), m_ownMaster(std::move(master)), m_ownSundry(std::move(sundry)), m_master(*m_ownMaster),
      m_sundry(*m_ownSundry)
{
    setObjectName(QString::fromLatin1(objectName));
    m_invoiceSettings = std::make_shared<clsConfigFeatureInvoice>();
}

frmTransEntryWindow::~frmTransEntryWindow() = default;

// Cuts every way back into the window: the records get empty event sets and all descendants,
// however deep, lose their connections to it. Afterwards a record or widget that still fires
// reaches no handler here.
void frmTransEntryWindow::ReleaseEvents()
{
    m_master.Events() = InvoiceMasterEvents();
    m_detail.Events() = InvoiceDetailEvents();
    m_sundry.Events() = InvoiceSundryEvents();
    for (QObject* widget : findChildren<QObject*>())
        widget->disconnect(this);
}

void frmTransEntryWindow::FormTypeSet()
{
    // The type may be set before the calculation exists; BindCalculation then passes it on itself.
    if (m_calculation)
        m_calculation->setFormType(m_formType);
}

// Keeps the three records in one mode, 1 for a voucher to be stored as new and 2 for a stored one
// being modified.
void frmTransEntryWindow::SetRecordsOperationMode(int mode)
{
    m_master.setOperationMode(mode);
    m_detail.setOperationMode(mode);
    m_sundry.setOperationMode(mode);
}

// ---- the calculation ----------------------------------------------------------------------

frmTransEntryWindow::EntryColumns frmTransEntryWindow::EntryColumns::Invoice()
{
    namespace col = modInvoiceColumns;
    // These values are matched by position, so their order must follow the members of
    // EntryColumns; the columns further down are set by name.
    EntryColumns columns{clsInvoiceCalculation::ItemColumns::Invoice(),
            col::Item::Shade,
            col::Item::Unit,
            col::Item::ItemCode,
            col::Item::SizeCode,
            col::Item::ShadeCode,
            col::Editor::Size,
            col::Editor::Shade,
            col::Header::Party,
            col::Item::Group,
            col::Item::ItemUnitName,
            col::Item::GroupCode};
    columns.barCode = col::Item::BarCode;
    columns.narration = col::Item::Narration;
    columns.lastText = col::Item::ChallanDate;
    columns.freeQty = col::Item::FreeQty;
    columns.closingStock = col::Item::ClosingStock;
    columns.unitCode = col::Item::UnitCode;
    return columns;
}

std::vector<std::pair<int, int>> frmTransEntryWindow::ItemTotalLabels()
{
    std::vector<std::pair<int, int>> totals;
    for (const modInvoiceColumns::TotalLabel& total : modInvoiceColumns::TotalLabels)
        totals.emplace_back(total.column, total.label);
    return totals;
}

void frmTransEntryWindow::BuildFooter(QVBoxLayout& root)
{
    auto* bottom = new QHBoxLayout;
    auto* sundryBox = new QVBoxLayout;
    sundryBox->addWidget(vsfSundryDetail);
    namespace L = modInvoiceColumns::Label;
    // Both labels go into lblLabel under their own index, the table BindCalculation hands to the
    // calculation when it is given no other.
    for (int index : {L::SundryTotal, L::BillTotal}) {
        auto* label = new QLabel(QStringLiteral("0.00"), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLabel.insert(index, label);
        sundryBox->addWidget(label);
    }
    bottom->addLayout(sundryBox, 1);
    auto* side = new QVBoxLayout;
    lblBillAmount = new QLabel(this);
    lblBillAmount->setObjectName(QStringLiteral("lblBillAmount"));
    lblBillAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLastBill = new QLabel(this);
    lblLastBill->setObjectName(QStringLiteral("lblLastBill"));
    lblCancelled = new QLabel(QStringLiteral("CANCELLED"), this);
    lblCancelled->setObjectName(QStringLiteral("lblCancelled"));
    lblCancelled->hide();
    side->addWidget(lblBillAmount);
    side->addWidget(lblLastBill);
    side->addWidget(lblCancelled);
    side->addStretch();
    // The position is the button's index: 0 saves, 1 deletes, 2 applies. LoadOpenedVoucher relies
    // on 1 being Delete, so a new button belongs at the end.
    const char* buttons[] = {"&Save", "&Delete", "&Apply"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i]), this);
        button->setObjectName(QStringLiteral("cmdSmartButton_%1").arg(i));
        cmdSmartButton.insert(i, button);
        side->addWidget(button);
    }
    cmdSmartButton.value(2)->hide();
    bottom->addLayout(side);
    root.addLayout(bottom);

    lblSpecialKey1 = new QLabel(this);
    lblSpecialKey1->setObjectName(QStringLiteral("lblSpecialKey1"));
    lblSpecialKey2 = new QLabel(this);
    lblSpecialKey2->setObjectName(QStringLiteral("lblSpecialKey2"));
    root.addWidget(lblSpecialKey1);
    root.addWidget(lblSpecialKey2);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    // Plain text shows characters such as < as they are, where Qt might otherwise take the text
    // for markup.
    lblText->setTextFormat(Qt::PlainText);
    root.addWidget(lblText);
    SmartStatusBar1 = new SmartStatusBar(this);
    SmartStatusBar1->setObjectName(QStringLiteral("SmartStatusBar1"));
    SmartStatusBar1->setFixedHeight(22);
    root.addWidget(SmartStatusBar1);
}

// A tag makes a plain text box, for which the width and the row count are ignored; a null tag
// makes a pick field with its list. Either way the caption, the box and the list share one index,
// by which they are found later.
SmartTextBox* frmTransEntryWindow::AddHeadField(QWidget* head, int index, const QString& caption, int widthTwips,
                                                int listRows, const char* tag)
{
    auto* label = new QLabel(caption, head);
    label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
    lblLabel.insert(index, label);
    if (tag) {
        auto* box = new SmartTextBox(head, EntryFamily::TextBox);
        box->setObjectName(QStringLiteral("txtSmartText_%1").arg(index));
        box->setTag(QString::fromLatin1(tag));
        txtSmartText.insert(index, box);
        return box;
    }
    SmartTextBox* box = modPickListField::Make(this, index, widthTwips, EntryFamily::DataCombo);
    auto* list = static_cast<SmartComboList*>(box->List()->ListWidget());
    list->setTag(QString::number(listRows));
    // High enough for listRows rows plus 4 pixels.
    list->setFixedHeight(listRows * SmartComboList::RowHeightPixels + 4);
    txtSmartCombo.insert(index, box);
    vsfSmartCombo.insert(index, list);
    return box;
}

// Makes the calculation over the given grid and labels, or over the item grid and the footer's
// labels where null is passed. Calling it again replaces the calculation, which is why the type
// and the invoice settings are handed over here each time. The sundry grid must exist by then.
void frmTransEntryWindow::BindCalculation(const EntryColumns& columns, VSFlexGrid* billLines,
                                          const QHash<int, QLabel*>* totalLabels)
{
    m_columns = columns;
    m_calculation = std::make_unique<clsInvoiceCalculation>(billLines ? *billLines : *vsfItemDetail, *vsfSundryDetail,
                                                            totalLabels ? *totalLabels : lblLabel, lblBillAmount,
                                                            columns.figures);
    m_calculation->setFormType(m_formType);
    m_calculation->setInvoiceSettings(m_invoiceSettings);
}

// ---- the set-up by type -----------------------------------------------------------------------

void frmTransEntryWindow::Form_Load()
{
    if (m_loaded)
        return;
    // Set before the work starts, so a load that fails or is entered again is not run a second
    // time.
    m_loaded = true;
    ::ShowBusy(QStringLiteral("Loading . . ."));
    // A failure while loading is reported and goes no further: the window stays open and the busy
    // notice is still taken down.
    try {
        clsOleColor::setBackColor(this);
        modGloble::InstallCommonKeys(this);
        // The user sizes the columns of a grid whose widths are kept.
        for (const auto& [grid, subCode] : StoredWidthGrids()) {
            grid->setAllowUserResizing(flexResizeColumns);
            // The grid and its code are copied into the handler, as the loop's names are gone by
            // the time a column is resized.
            connect(grid, &VSFlexGrid::AfterUserResize, this, [this, grid = grid, subCode = subCode](int, int) {
                Guarded("vsfItemDetail_AfterUserResize", [&] { SaveGridWidths(*grid, subCode); });
            });
        }
        LoadWindow();
        // Comes after LoadWindow, so limits and captions set while loading are taken into account.
        LimitHeadTexts();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_Load"));
    }
    ::HideBusy();
}

void frmTransEntryWindow::LimitHeadTexts()
{
    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        return;
    const struct
    {
        int index;
        const char* column;
    } texts[] = {{modInvoiceColumns::Header::VchNo, "VchNo"}, {modInvoiceColumns::Header::Narration, "Narration1"}};
    for (const auto& t : texts) {
        SmartTextBox* field = Text(t.index);
        if (!field)
            continue;
        const int length = db->catalog().definedSize(QStringLiteral("Trans1"), QString::fromLatin1(t.column));
        // The column's size only ever tightens a limit, and 0 counts as no limit. For a column of
        // 40, a field with 0 or 60 gets 40 and one with 25 keeps 25; a size of 0 or less changes
        // nothing.
        if (length > 0 && (field->MaxLength() == 0 || field->MaxLength() > length))
            field->setMaxLength(length);
        if (const QLabel* caption = Label(t.index); caption && !caption->text().trimmed().isEmpty())
            field->setCaption(caption->text().trimmed());
    }
}

// Answers false when no voucher code was given, leaving the window as it is. Otherwise the voucher
// is read by code and type, either to be modified or, as a second copy, to be stored as a new one.
bool frmTransEntryWindow::LoadOpenedVoucher()
{
    if (m_invoiceCode == 0)
        return false;
    m_master.setCode(m_invoiceCode);
    m_master.setVchType(m_formType);
    // Holds for the time of the load only; it is put back to its defaults once the grids draw
    // again.
    m_openingStocks = {true, QString(), std::nullopt};
    // The grids are drawn once the voucher is in them, not cell by cell.
    std::vector<VSFlexGrid*> held;
    for (VSFlexGrid* grid : findChildren<VSFlexGrid*>()) {
        // Only grids that are drawing now are held, so one that was already switched off is not
        // switched on afterwards.
        if (grid->Redraw()) {
            grid->setRedraw(false);
            held.push_back(grid);
        }
    }
    m_master.Load1();
    for (VSFlexGrid* grid : held)
        grid->setRedraw(true);
    m_openingStocks = {};
    ShowLoadedHeading(m_secondCopy);
    // A second copy gets mode 1 although it was read from a stored voucher, and Delete is disabled
    // because the copy itself is not stored yet.
    SetRecordsOperationMode(m_secondCopy ? 1 : 2);
    Button(1)->setEnabled(!m_secondCopy);
    return true;
}

bool frmTransEntryWindow::DoItemCalculate(int Row, int Col)
{
    // The amount must be in its cell before the line is calculated. The carrier window writes
    // price times quantity there, so 4 at 12.50 gives 50.00 before discounts and tax are looked
    // at.
    UpdateLineAmount(Row, Col);
    return LineCalculation().DoItemCalculate(Row, Col);
}

bool frmTransEntryWindow::DoAmountCalculation()
{
    return m_calculation->DoAmountCalculation();
}

bool frmTransEntryWindow::SetInvoiceAmounts(clsTransInvoiceMaster& header)
{
    return m_calculation->SetInvoiceAmounts(header);
}

// ---- the type switch ------------------------------------------------------------------------

void frmTransEntryWindow::ReSetVoucher(int VchType)
{
    // Switches without asking or checking rights; SwitchTo does both before it comes here.
    modVoucherTypeSwitch::Run(objectName(), [&] { SwitchType(VchType); });
}

// Answers true only when the switch was run. The type and the right are tested before the
// question, so the user is never asked about a change that would be refused anyway; a type already
// chosen by the user skips the question.
bool frmTransEntryWindow::SwitchTo(int voucherType, bool chosen)
{
    if (voucherType == m_formType)
        return false;
    // A stored voucher switched to another type is modified as that type.
    if (m_master.OperationMode() == 2 ? !modWindowRights::MayModifyVoucher(voucherType)
                                      : !modWindowRights::MayEnterVoucher(voucherType))
        return false;
    // No keeps the voucher as it is.
    if (!chosen && LinesEntered() && !modVoucherTypeSwitch::ChangeConfirmed(modGloble::VoucherTypeName(voucherType)))
        return false;
    ReSetVoucher(voucherType);
    return true;
}

bool frmTransEntryWindow::LinesEntered() const
{
    // Row 0 holds the headings, so row 1 is the first line, and its item name alone decides
    // whether anything was entered.
    const VSFlexGrid& g = *vsfItemDetail;
    if (g.Rows() > 1 && !g.TextMatrix(1, modInvoiceColumns::Item::ItemName).trimmed().isEmpty())
        return true;
    // The first line's item being typed into its list's box: the cell takes it once it is chosen.
    const SmartTextBox* editor = txtSmartCombo1.value(modInvoiceColumns::Editor::Item);
    return editor && editor->isVisible() && !editor->text().trimmed().isEmpty();
}

// ---- colour per type --------------------------------------------------------------------------

void frmTransEntryWindow::AddBackColorMenu()
{
    // The menu is given a function rather than the type itself, so it reads the type current at
    // that moment, also after a switch.
    mnuPopup = (new clsBackColorMenu(this, [this] { return m_formType; }))->Menu();
}

void frmTransEntryWindow::ApplyBackColor()
{
    clsBackColorMenu::Apply(this, m_formType);
}

void frmTransEntryWindow::SetBackColorForType(quint32 colour)
{
    clsBackColorMenu::Store(this, m_formType, colour);
}

// ---- closing -------------------------------------------------------------------------------------

void frmTransEntryWindow::closeEvent(QCloseEvent* event)
{
    // The question is put only while m_confirmQuit is set; declining ignores the event and the
    // window stays open.
    if (m_confirmQuit && modQuitQuestion::Declined()) {
        event->ignore();
    } else {
        QDialog::closeEvent(event);
    }
    // A refused closing needs two further presses of Esc.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
}

void frmTransEntryWindow::OpenTall()
{
    // As tall as the screen's free area: the lines' grid, which takes what the layout leaves,
    // shows as many lines as the screen has room for.
    if (!layout() || minimumHeight() == maximumHeight() || isMaximized())
        return;
    const QRect screen = modWindowFit::AvailableGeometry(this);
    const QMargins margins = modWindowFit::FrameMargins(this);
    const int frame = margins.top() + margins.bottom();
    // The frame is taken off because resize sets the inner height: with 1040 pixels free and a
    // frame of 39 the window may be 1001 high. It only grows, so a window already taller keeps its
    // height.
    const int tall = qMin(maximumHeight(), screen.height() - frame);
    if (tall > height())
        resize(width(), tall);
}

void frmTransEntryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        // Without the right nothing is loaded. Both flags are set so that a later showing does not
        // try again, and the quit question is dropped because there is nothing to lose.
        if (!RightGivenOnShow(*this)) {
            m_loaded = true;
            m_activated = true;
            m_confirmQuit = false;
            return;
        }
        {
            // The grids' widths are set column by column and their lines filled as the window
            // loads and takes its height: each grid shares its spare width once, at the end.
            const VSFlexGrid::SpareFitsHeld held(*this);
            Form_Load();
            OpenTall();
        }
        // Runs after the block above has released the grids, when the columns have their final
        // widths for the labels to line up with.
        AlignTotalLabels();
    }
    if (m_activated)
        return;
    // The date is skipped once in the window's life, and only if it holds the focus; a later
    // showing leaves the focus where it is.
    m_activated = true;
    const clsCompany* company = OpenCompany();
    SmartTextBox* date = Text(modInvoiceColumns::Header::Date);
    if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate() && date
        && focusWidget() == date)
        focusNextChild();
}

void frmTransEntryWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only when pressed twice on the same control (the common keys), never at once.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Only the bare key saves; F12 with Shift, Ctrl or Alt goes on to QDialog.
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        SaveCommand();
        return;
    }
    QDialog::keyPressEvent(event);
}
