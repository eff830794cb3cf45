// The entry frame's window keys: seen before the focused control, they step through the stored
// vouchers, save, delete, mark cancelled, print, and open the lists and windows every entry
// window offers; the kind adds its own.
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsInformation.h"
#include "clsPrintInvoice.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "modPrintFormatPick.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <cmath>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace col = modInvoiceColumns;

namespace {

// Sees every key meant for the window's controls before they do; the window's key table
// decides whether the control still gets it.
class WindowKeyPreview : public QObject
{
public:
    // The window is the parent, so the filter is destroyed together with it.
    explicit WindowKeyPreview(frmTransEntryWindow* window) : QObject(window), m_window(window)
    {
        // Set on the application because Qt gives a key to the focused control first; a filter on
        // the window itself would miss the keys a control keeps.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Events of the whole application pass through here, so other kinds are turned away first.
        // The widget test must come before the cast below.
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !m_window || !watched->isWidgetType())
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() != m_window)
            return false;
        // With no control focused, the window itself receives the key.
        QWidget* focus = m_window->focusWidget() ? m_window->focusWidget() : m_window.data();
        // Qt hands a key that a control ignores on to its parents, and each of them passes this
        // filter. Taking just the focused control keeps one key press from running the table
        // twice.
        if (receiver != focus)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // The buttons' mnemonics (Alt+D) and the like must not take the window's keys
            // before its table has seen them.
            const int shift = SmartTextBox::ShiftOf(key);
            const int k = key->key();
            const bool windowKey = (shift == 4 && (k == Qt::Key_D || k == Qt::Key_P || k == Qt::Key_V || k == Qt::Key_B))
                                   || (shift == 2 && (k == Qt::Key_D || k == Qt::Key_F));
            // An accepted override makes Qt send the key as an ordinary key press instead of
            // firing the shortcut. That press comes back through this filter and reaches
            // Form_KeyDown.
            if (windowKey)
                event->accept();
            return false;
        }
        int keyCode = key->key();
        m_window->Form_KeyDown(keyCode, SmartTextBox::ShiftOf(key));
        // Form_KeyDown clears the code of a key it has used. True then stops the event here; any
        // other key goes on to the control.
        return keyCode == 0;
    }

private:
    // Becomes null when the window is gone, which eventFilter tests before using it.
    QPointer<frmTransEntryWindow> m_window;
};

} // namespace

void frmTransEntryWindow::InstallWindowKeys()
{
    // Made once: a second filter would run the key table again for keys the first one lets
    // through.
    if (!m_windowKeys)
        m_windowKeys = new WindowKeyPreview(this);
}

// Tells whether the focused pick field, in the header or over the lines, has its list open. A
// field and its list share the same key in their two maps, so the field's key finds the list.
bool frmTransEntryWindow::OpenDropDown(const QWidget* focus) const
{
    if (!focus)
        return false;
    for (auto it = txtSmartCombo.cbegin(); it != txtSmartCombo.cend(); ++it)
        if (it.value() == focus) {
            const SmartComboList* list = vsfSmartCombo.value(it.key());
            // A field may be without a list, which counts as closed.
            return list && list->isVisible();
        }
    for (auto it = txtSmartCombo1.cbegin(); it != txtSmartCombo1.cend(); ++it)
        if (it.value() == focus) {
            const SmartComboList* list = vsfSmartCombo1.value(it.key());
            return list && list->isVisible();
        }
    return false;
}

bool frmTransEntryWindow::GridFocus(const QWidget* focus) const
{
    if (!focus)
        return false;
    // Any grid counts here, not just the one with the item lines.
    if (qobject_cast<const VSFlexGrid*>(focus))
        return true;
    // A cell editor stands over its grid: the grid's keys stay with it.
    for (const SmartTextBox* editor : txtSmartCombo1)
        if (editor == focus)
            return true;
    for (const SmartTextBox* editor : txtSmartText1)
        if (editor == focus)
            return true;
    return false;
}

bool frmTransEntryWindow::BarCodesOffered() const
{
    // Needs the same operation mode 2 that stepping through the vouchers needs, as well as the
    // company's bar code setting.
    const clsCompany* company = OpenCompany();
    return m_master.OperationMode() == 2 && company && company->ConfigInventory()
           && company->ConfigInventory()->InvoiceBarCode();
}

// ---- the header's pick fields ----------------------------------------------------------------------

QString frmTransEntryWindow::PickColumn(int index, int column) const
{
    SmartComboList* list = ComboList(index);
    // With no list, no chosen row or too few columns the answer is an empty text. Callers use that
    // as "nothing chosen" and need no test of their own.
    if (!list || list->Row() < 0 || column >= list->Cols())
        return QString();
    return list->TextMatrix(list->Row(), column);
}

long frmTransEntryWindow::SelectedSeriesCode() const
{
    SmartComboList* series = ComboList(col::Header::Series);
    // An empty series list gives 0, as does a list whose chosen row gives no number.
    if (!series || series->Rows() == 0)
        return 0;
    return modInvoiceCells::Whole(PickColumn(col::Header::Series, 1));
}

bool frmTransEntryWindow::MayOpenFromField(const QString& window, int formType)
{
    return modWindowRights::MayOpen(window, formType);
}

void frmTransEntryWindow::ShowPartyLedger()
{
    const QString code = PickColumn(col::Header::Party, 1);
    const clsCompany* company = OpenCompany();
    // The ledger needs a chosen party. The rights are asked after this, so nothing is asked when
    // there is nothing to show.
    if (code.isEmpty() || !company)
        return;
    if (!MayOpenFromField(QStringLiteral("frmDisplayAccountBooks"), 2))
        return;
    QVariantMap properties{
        {QStringLiteral("FormType"), 2},
        {QStringLiteral("AccountName"), modEntryFunction::DataCombo_Get(*Combo(col::Header::Party), *ComboList(col::Header::Party))},
        {QStringLiteral("AccountCode"), code},
        {QStringLiteral("StartingDate"), company->WorkingMonthStart()},
        {QStringLiteral("EndingDate"), company->ReportDay()}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountBooks"), properties, this);
}

void frmTransEntryWindow::ShowPartyAnalysis()
{
    const clsCompany* company = OpenCompany();
    if (!company || !MayOpenFromField(QStringLiteral("frmDisplayAnalysis")))
        return;
    QVariantMap properties{
        {QStringLiteral("FormType"), QStringLiteral("ISRCT_ONE_PARTY_ALL_ITEM")},
        {QStringLiteral("StartingDate"), company->FinYearFrom().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("EndingDate"), company->LastVoucherDate()},
        {QStringLiteral("MasterName1"), modEntryFunction::DataCombo_Get(*Combo(col::Header::Party), *ComboList(col::Header::Party))},
        {QStringLiteral("MasterCode1"), PickColumn(col::Header::Party, 1)},
        {QStringLiteral("CodeString1"), PickColumn(col::Header::Party, 3)}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAnalysis"), properties, this);
}

bool frmTransEntryWindow::PartyBookKey(int Index, int& KeyCode, int Shift)
{
    SmartTextBox* field = Combo(Index);
    // 76 is the code of L. Alt+L (4) opens the party's ledger and Ctrl+L (2) the analysis, on the
    // party field alone; on another field the key goes on unused.
    if (Index != m_columns.partyField || !field || KeyCode != 76 || (Shift != 2 && Shift != 4))
        return false;
    // The key is used up even when no party is chosen, so it is not typed into the field. The
    // return value true says the same to the caller.
    KeyCode = 0;
    if (Shift == 4) {
        if (!field->text().isEmpty())
            ShowPartyLedger();
    } else if (modInvoiceCells::Whole(PickColumn(Index, 1)) != 0) {
        ShowPartyAnalysis();
    }
    return true;
}

void frmTransEntryWindow::SeriesFieldLeft()
{
    // A new number is proposed just when the series differs from the one the header record holds;
    // passing through the field unchanged keeps the number shown.
    if (SelectedSeriesCode() != m_master.SeriesCode())
        ShowVoucherNumber(ProposedVoucherNumber(m_formType, false));
    const clsCompany* company = OpenCompany();
    // The date is skipped just when the focus has really arrived there, so a move to some other
    // control is left alone.
    if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate()
        && QApplication::focusWidget() == Text(col::Header::Date))
        Text(col::Header::Date)->MoveFocus(true);
}

void frmTransEntryWindow::NarrationListOnTheWay()
{
    const clsCompany* company = OpenCompany();
    SmartTextBox* narration = Text(col::Header::Narration);
    // The list opens by itself on an empty narration alone; a text already entered is not
    // disturbed.
    if (narration && QApplication::focusWidget() == narration && narration->text().isEmpty() && company
        && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->ShowNarrList())
        PickNarration();
}

bool frmTransEntryWindow::IsCashOrBankPath(const QString& codeString)
{
    if (codeString.isEmpty())
        return false;
    const clsConstants& constants = DataManager().Constants();
    // The path is searched for each of the three group strings, so an account in a group below one
    // of them is found as well.
    for (const QString& group : {constants.GROUP_STRING_CASH_IN_HAND(), constants.GROUP_STRING_BANK_ACCOUNTS(),
                                 constants.GROUP_STRING_BANK_OD_ACCOUNTS()})
        if (!group.isEmpty() && codeString.contains(group))
            return true;
    return false;
}

// ---- the key table -------------------------------------------------------------------------------

void frmTransEntryWindow::Form_KeyDown(int& KeyCode, int Shift)
{
    // Once a save has cleared the window, whatever the clerk types is the next voucher's:
    // closing then would throw it away, so it asks again. Esc, the calculator and a modifier
    // alone type nothing.
    if (TypesForTheVoucher(KeyCode))
        m_confirmQuit = true;
    // An exception must not leave this method: it is called from an event filter, and Qt does not
    // carry exceptions through its event handling. It is reported instead.
    try {
        QWidget* focus = focusWidget();
        const bool dropDown = OpenDropDown(focus);
        // Stepping needs mode 2, no open list and the focus outside the lines, since lists and
        // grids use Page Up, Page Down, Home and End for themselves.
        const bool navigable = m_master.OperationMode() == 2 && !dropDown && !GridFocus(focus);
        // Stays true for keys the table knows. At the end, a key that is not named clears the mark
        // left by a first Esc.
        bool named = true;
        auto navigate = [&](Step step) {
            // The code is left standing when stepping is not possible, so the focused list or grid
            // still gets the key.
            if (!navigable)
                return;
            KeyCode = 0;
            ShowVoucher(step);
        };
        switch (KeyCode) {
        case Qt::Key_Home:
            if (Shift == 2)
                navigate(Step::First);
            else
                named = false;
            break;
        case Qt::Key_End:
            if (Shift == 2)
                navigate(Step::Last);
            else
                named = false;
            break;
        case Qt::Key_PageDown:
            navigate(Step::Next);
            break;
        case Qt::Key_PageUp:
            navigate(Step::Previous);
            break;
        case Qt::Key_Escape:
        case Qt::Key_F10:
            // The common keys of every window: Esc twice on one control closes, F10 the calculator.
            break;
        case Qt::Key_F12:
            KeyCode = 0;
            SaveCommand();
            break;
        case Qt::Key_F2:
            // On a pick cell of the lines F2 opens the cell's list, as Space does.
            if (focus == &LineGrid() && IsItemPickColumn(LineGrid().Col())) {
                named = false;
                break;
            }
            KeyCode = 0;
            Text(col::Header::Date)->setFocus();
            break;
        case Qt::Key_F11:
            KeyCode = 0;
            ShowLastVouchers();
            break;
        case Qt::Key_P:
            // On a voucher not yet stored (code 0) Alt+P prints nothing, and the key goes on to
            // the control.
            if (Shift != 4) {
                named = false;
            } else if (m_invoiceCode != 0) {
                KeyCode = 0;
                PrintShownVoucher();
            }
            break;
        case Qt::Key_D:
            if (Shift == 4) {
                // Deleting needs a stored voucher and is not offered in a second copy of the
                // window.
                if (m_invoiceCode != 0 && !m_secondCopy) {
                    KeyCode = 0;
                    DeleteCommand();
                }
            } else if (Shift == 2) {
                // Ctrl+D turns the cancelled mark on, and off again when pressed once more.
                // isHidden reads the label's own state, which isVisible would mix with that of the
                // window around it.
                if (m_invoiceCode != 0) {
                    KeyCode = 0;
                    // Stored with the next save, which reads the mark.
                    lblCancelled->setVisible(lblCancelled->isHidden());
                }
            } else {
                named = false;
            }
            break;
        case Qt::Key_V:
            if (Shift == 4) {
                KeyCode = 0;
                OpenPaymentVoucher();
            } else {
                named = false;
            }
            break;
        case Qt::Key_B:
            if (Shift != 4) {
                named = false;
            } else if (BarCodesOffered()) {
                KeyCode = 0;
                OpenBarCodeLabels();
            }
            break;
        case Qt::Key_F:
            if (Shift == 2) {
                KeyCode = 0;
                OpenQuery();
            } else {
                named = false;
            }
            break;
        case Qt::Key_F5:
            if (Shift == 4) {
                // A window opened as a sub form does not open the voucher list; the key then
                // passes on unused. F5 without Alt belongs to the kind.
                if (!m_subForm) {
                    KeyCode = 0;
                    OpenVoucherList();
                }
            } else {
                named = KindKey(KeyCode, Shift, dropDown, focus);
            }
            break;
        default:
            // Keys not in this table go to the kind, which may clear the code and answers whether
            // it knows the key.
            named = KindKey(KeyCode, Shift, dropDown, focus);
            break;
        }
        // The stored control name is what a first Esc leaves behind. Clearing it means the next
        // Esc counts as the first again.
        if (!named && !modGloble::EscControlName().isEmpty()) {
            // Typing after a first Esc disarms it.
            modGloble::setEscControlName(QString());
            modGloble::setEscControlIndex(0);
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
    }
}

bool frmTransEntryWindow::TypesForTheVoucher(int KeyCode)
{
    // Whatever is not listed counts as typing, arrow and function keys included. 0 stands for a
    // key already used up.
    switch (KeyCode) {
    case 0:
    case Qt::Key_Escape:
    case Qt::Key_F10:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        return true;
    }
}

// ---- stepping through the stored vouchers -------------------------------------------------------

void frmTransEntryWindow::ShowVoucher(Step step)
{
    // Indexed by the number of the step, so the texts must keep the order of the values of Step:
    // first, last, next, previous.
    static const char* const texts[] = {"Go To First Record ...", "Go To Last Record ...", "Go To Next Record ...",
                                        "Go To Previous Record ..."};
    ::ShowBusy(QString::fromLatin1(texts[int(step)]));
    impNavigation& navigation = m_master;
    switch (step) {
    case Step::First: navigation.GetFirst(); break;
    case Step::Last: navigation.GetLast(); break;
    case Step::Next: navigation.GetNext(); break;
    case Step::Previous: navigation.GetPrevious(); break;
    }
    ::HideBusy();
}

// ---- printing, lists and other windows ---------------------------------------------------------

void frmTransEntryWindow::PrintShownVoucher()
{
    // The right to print is checked before the question, so a user without it is not asked in
    // vain.
    if (!MayPrint())
        return;
    // 0 is the Yes of this question; any other answer ends here without printing.
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Print Now ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        != 0)
        return;
    PrintSavedInvoice();
}

void frmTransEntryWindow::OpenVoucherList()
{
    const QString window = QStringLiteral("frmDisplayVoucher");
    if (!modWindowRights::MayOpen(window, m_formType))
        return;
    // Without an open company both dates are passed as null dates.
    const clsCompany* company = OpenCompany();
    QVariantMap properties{
        {QStringLiteral("FormType"), m_formType},
        {QStringLiteral("SeriesName"),
         modEntryFunction::DataCombo_Get(*Combo(col::Header::Series), *ComboList(col::Header::Series))},
        {QStringLiteral("StartingDate"), company ? company->WorkingMonthStart() : QDate()},
        {QStringLiteral("EndingDate"), company ? company->WorkingDay() : QDate()}};
    clsWindowOpener::Open(window, properties, this, QStringLiteral("Voucher List"));
}

void frmTransEntryWindow::OpenBarCodeLabels()
{
    const QString window = QStringLiteral("frmMasterItemBarCode");
    if (!modWindowRights::MayOpen(window))
        return;
    // The labels are asked for by the code in the header record, while the number typed in the
    // window goes just into the caption.
    QVariantMap properties{
        {QStringLiteral("WindowCaption"),
         QStringLiteral("Item Bar Codes of Purchase Bill Number :== ") + Text(col::Header::VchNo)->text()},
        {QStringLiteral("InvoiceCode"), qlonglong(m_master.Code())}};
    clsWindowOpener::Open(window, properties, this, QStringLiteral("Item Bar Codes"));
}

void frmTransEntryWindow::OpenQuery()
{
    const QString window = QStringLiteral("frmOptionsQuery");
    if (!modWindowRights::MayOpen(window, m_formType))
        return;
    QVariantMap properties{{QStringLiteral("FormType"), m_formType}};
    clsWindowOpener::Open(window, properties, this, QStringLiteral("Query"));
}

void frmTransEntryWindow::OpenPaymentVoucher()
{
    // The right is checked for the same voucher type, 19, that is handed on as FormType below; the
    // two must be changed together.
    if (!modWindowRights::MayEnterVoucher(19))
        return;
    QVariantMap properties{{QStringLiteral("SubForm"), true}, {QStringLiteral("FormType"), 19}};
    clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, this, QStringLiteral("Payment Voucher"));
}

void frmTransEntryWindow::GiveFocusedFieldItsList()
{
    // A window or question over this one took the drop-down list of the field or cell editor
    // being typed in away.
    QWidget* focused = QApplication::focusWidget();
    // Both pairs of maps are walked, the header's fields and the cell editors. A list is shown
    // again just when its own field has the focus, so no other list opens.
    for (auto [fields, lists] : {std::pair{&txtSmartCombo, &vsfSmartCombo}, std::pair{&txtSmartCombo1, &vsfSmartCombo1}})
        for (auto it = fields->cbegin(); it != fields->cend(); ++it)
            if (focused && it.value() == focused && lists->value(it.key()))
                lists->value(it.key())->setVisible(true);
}

// The print steps of the voucher the header record holds (after a save it still holds the saved
// one): the built-in layout, or the type's default designed format, or the format the user picks
// when the type prints by designed formats without a default.
void frmTransEntryWindow::PrintSavedInvoice()
{
    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(m_master.Code());
    // The answer steers the rest: -1 prints the built-in layout, 0 lets the user pick a format,
    // and any other value is the code of the default format.
    m_printFormatCode = printer.HaveDefaultFormat(m_formType);
    if (m_printFormatCode == -1) {
        printer.PrintInvoice1(m_formType);
        return;
    }
    if (m_printFormatCode == 0) {
        m_printFormatCode = modPrintFormatPick::PickPrintFormat(this, m_formType);
        // A pick of 0 means no format was chosen, and nothing is printed. A pick of 7, say, goes
        // on as the FormatCode below, just as a default of 7 would.
        if (m_printFormatCode == 0)
            return;
    }
    // Designed formats are printed by the document designer's printing.
    QVariantMap properties{{QStringLiteral("VchType"), m_formType},
                           {QStringLiteral("VchCode"), qlonglong(m_master.Code())},
                           {QStringLiteral("FormatCode"), qlonglong(m_printFormatCode)}};
    // Type, voucher and format travel by name in the properties, so these names must match what
    // the print action reads.
    clsWindowOpener::Run(QStringLiteral("PrintInvoiceByFormat"), properties, this,
                         QStringLiteral("Invoice Printing by Designed Format"));
}
