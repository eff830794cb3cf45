// The voucher window's commands and the record events: the header fields as typed, the
// window's keys, the checks before a save, the bill-by-bill allocation of party lines, the
// save and delete in the voucher's one transaction, and what follows them.
#include "ui/modTwips.h"
#include "clsUserAction.h"
#include "frmTransVoucherAdd.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsRefDetailBinding.h"
#include "clsString.h"
#include "clsVoucherAccountRules.h"
#include "clsVoucherChain.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "modVoucherTypeSwitch.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPrintAfterSave.h"
#include "modPrintQuestion.h"
#include "modVoucherPosting.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// Dividing a length by this unit gives the pixels that setGeometry takes; ShowLastVouchers sizes
// its list so.
constexpr modTwips::Unit Twips{};
// ToggleDuplicateCopy appends this text to the window title and later cuts off as many characters
// as it has, without looking at them. The title must therefore still end with it when the copy is
// given up.
const QString DuplicateSuffix = QStringLiteral(" - Duplicate Copy");
const QString DateText = QStringLiteral("dd-MM-yyyy");

// For a Yes/No box the callers read 0 as Yes: DeleteCommand goes on at 0, and the negative cash
// question in ValidVoucher refuses the save at anything else.
int Message(const QString& text, int icon, int style)
{
    return modGloble::ShowMessage(text, icon, style);
}

// Money compares at the paisa.
bool SameMoney(double a, double b)
{
    // Rounding to whole hundredths hides what adding doubles leaves behind: 0.1 + 0.2 and 0.3 both
    // become 30 and are equal, while 10.00 and 10.01 become 1000 and 1001 and differ.
    return std::llround(a * 100) == std::llround(b * 100);
}

} // namespace

// The totals are read back from the label's text, so the checks before a save and the stored
// voucher amount use the figure the user sees, not a sum of their own.
double frmTransVoucherAdd::LabelAmount(int index) const
{
    return DataManager().String1().ChangeInNormal(Label(index)->text());
}

void frmTransVoucherAdd::FocusCell(int row, int col)
{
    // The grid first: arriving on an empty account opens its editor, which keeps the focus.
    m_grid->setFocus();
    m_grid->Select(row, col);
    m_grid->ShowCell(row, col);
}

// ---- the record events ------------------------------------------------------------------------------------

void frmTransVoucherAdd::JoinSaveEvents()
{
    // The header record fills itself from the window through this handler. The bool is left
    // untouched, so the header fields do not cancel a save; whatever could refuse one has to be
    // checked earlier, in MainCommand.
    m_master.Events().ControlToClass = [this](bool&) {
        m_master.setVchType(m_formType);
        // isVisibleTo(this) tells whether the box is hidden within the window, whatever the state
        // of the window itself. With the series box hidden the voucher is stored with an empty
        // series name.
        m_master.setSeriesName(Combo(0)->isVisibleTo(this) ? modEntryFunction::DataCombo_Get(*Combo(0), *List(0))
                                                            : QString());
        m_master.setSeriesCode(SelectedSeriesCode());
        m_master.setVchDate(modEntryFunction::TextBox_Get(*Text(VchDate)).toDate());
        m_master.setVchNumber(modEntryFunction::TextBox_Get(*Text(VchNumber)).toString());
        // The reference date is optional. A blank field is stored as an empty string and does not
        // go through the date conversion; a filled one is stored as day/month/year text.
        m_master.setRefDate(Text(RefDate)->text().trimmed().isEmpty()
                                ? QString()
                                : modEntryFunction::TextBox_Get(*Text(RefDate)).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        m_master.setRefNumber(modEntryFunction::TextBox_Get(*Text(RefNumber)).toString());
        m_master.setNarration1(modEntryFunction::TextBox_Get(*Text(Narration1)).toString());
        m_master.setNarration2(modEntryFunction::TextBox_Get(*Text(Narration2)).toString());
        // Either total would serve, since MainCommand lets no voucher through whose debit and
        // credit differ at the paisa.
        m_master.setVoucherAmount(LabelAmount(CreditTotal));
    };
    // The lines are saved from within the header's own Saved event, because they need the code,
    // number, date and series that the header holds by then. A change to the header's key fields
    // has to be carried over here too.
    m_master.Events().Saved = [this] {
        m_detail.setCode(m_master.Code());
        m_detail.setVchType(m_master.VchType());
        m_detail.setVchDate(m_master.VchDate());
        m_detail.setVchNumber(m_master.VchNumber());
        m_detail.setSeriesCode(m_master.SeriesCode());
        m_detail.setSeriesName(m_master.SeriesName());
        // Row 0 holds the headings, so counting starts at row 1 and ends at the first row without
        // an account. With accounts in rows 1, 2 and 4 the count is 2, and row 4 is not stored.
        int count = 0;
        while (count + 1 < m_grid->Rows() && RowHasAccount(count + 1))
            ++count;
        m_detail.setDetailRecCount(count);
        // The line handler adds one before it reads the grid, so starting at 0 makes row 1 the
        // first line saved. Without this reset a second save would go on below the last line of
        // the first.
        m_savingLine = 0;
        m_linesSaved = m_detail.Save();
        // By now the header has been saved. Failing the running chain carries the lines' failure
        // to the voucher's transaction, and m_linesSaved carries it to MainCommand.
        if (!m_linesSaved)
            clsVoucherChain::FailCurrent();
    };
    // Each call fills the line record from the next grid row, with m_savingLine remembering the
    // place between calls. The row number becomes the serial number, so the stored order is the
    // order on screen.
    m_detail.Events().ControlToClass = [this](bool& Cancel) {
        const int row = ++m_savingLine;
        m_detail.setSerialNumber(row);
        m_detail.setAccountName(m_grid->TextMatrix(row, ColAccount));
        m_detail.setAccountCode(m_grid->TextMatrix(row, ColAccountCode).toLong());
        m_detail.setClearingDate(m_grid->TextMatrix(row, ColClearDate));
        const QString side = m_grid->TextMatrix(row, ColSide);
        // One signed amount stands for both columns: a credit of 500 is stored as 500 and a debit
        // of 500 as -500. BillByBillPass gives the allocation dialog the same signs, so both
        // places must change together.
        if (side == QLatin1String("C"))
            m_detail.setAmount(Amount(row, ColCredit));
        else
            m_detail.setAmount(-Amount(row, ColDebit));
        m_detail.setNarration(m_grid->TextMatrix(row, ColNarration));
        // Cancel is raised while the last line is being filled, not after it: that line's fields
        // are still set below. The test for the next row is the one used for the line count.
        if (row + 1 >= m_grid->Rows() || !RowHasAccount(row + 1))
            Cancel = true;
        // The contra account: the first line on the other side.
        const QString other = side == QLatin1String("C") ? QStringLiteral("D") : QStringLiteral("C");
        // With the lines D Rent, C Cash, C Bank, Rent takes Cash as its contra account, and Cash
        // and Bank both take Rent. If no line stands on the other side the code stays 0.
        // Inserting, removing or reordering lines can therefore change the contra account of
        // others.
        long contra = 0;
        for (int line = 1; line < m_grid->Rows() && RowHasSide(line); ++line)
            if (m_grid->TextMatrix(line, ColSide) == other) {
                contra = m_grid->TextMatrix(line, ColAccountCode).toLong();
                break;
            }
        m_detail.setLedgerAccCode(contra);
    };
    // The dialog and its binding are made when first needed. If neither exists, no references were
    // loaded or allocated in this window and there is nothing to store.
    m_detail.Events().Saved = [this] {
        // The references go with the lines, in the voucher's transaction.
        if (!m_billByBill || !m_refBinding)
            return;
        // With bill-by-bill switched off only the voucher they were stored with keeps its
        // references: a duplicate copy taking them would give the party a second reference
        // of each name.
        if (!BillByBillOn() && m_master.OperationMode() == 1)
            m_billByBill->ClearRows();
        m_billByBill->Grid().setRow(1);
        // The references take their key fields from the line record, which received them from the
        // header, so this has to run after the header's Saved handler has filled m_detail.
        m_refs.setClassType(1);
        m_refs.setVchCode(m_detail.Code());
        m_refs.setVchType(m_detail.VchType());
        m_refs.setVchDate(m_detail.VchDate());
        m_refs.setVchNumber(m_detail.VchNumber());
        m_refs.setMasterCode1(m_detail.AccountCode());
        // Whether there are rows is noted before the save. A false result then counts as a
        // failure, and fails the voucher, if there were references to store; with none it is
        // ignored.
        const bool rows = m_refBinding->HasRows();
        if (!m_refBinding->Save() && rows)
            clsVoucherChain::FailCurrent();
    };
    // m_editRow counts from 0 for grid row 1, hence the added one. A result outside the rows below
    // the heading is dropped, so the headings are not overwritten.
    m_master.Events().AccountDefaultName = [this](long& Code, QString& AccName, QString& CodeString) {
        const int row = m_editRow + 1;
        if (row < 1 || row >= m_grid->Rows())
            return;
        // Name, code and code string describe one account and must be set together: ValidVoucher
        // judges the code string, while the save stores the name and the code.
        m_grid->setTextMatrix(row, ColAccount, AccName);
        m_grid->setTextMatrix(row, ColAccountCode, QString::number(Code));
        m_grid->setTextMatrix(row, ColCodeString, CodeString);
    };
    // The record hands over the recent vouchers one at a time, and each becomes a row of the list
    // that ShowLastVouchers has emptied. The voucher's code goes in the last column.
    m_master.Events().LoadLastVouhcerDetail = [this](QString& date, QString& number, QString& account,
                                                     double& amount, long& code) {
        QString shown = date;
        shown.replace(QLatin1Char('/'), QLatin1Char('-'));
        m_display->AddItem(QStringList{shown, number, account, DataManager().String1().ChangeInThousand(amount, 2, false),
                                       QString::number(code)}
                               .join(QLatin1Char('|')));
    };
}

// The dialog is created at first use with this window as its Qt parent, which deletes it. The
// binding is made in the same step, joining m_refs to that dialog. Elsewhere a null m_billByBill
// is read as a sign that no references are in play, so calling this merely to look would change
// what those tests see.
frmTransBillByBill& frmTransVoucherAdd::BillByBillDialog()
{
    if (!m_billByBill) {
        m_billByBill = new frmTransBillByBill(this);
        m_refBinding = std::make_unique<clsRefDetailBinding>(m_refs, *m_billByBill);
    }
    return *m_billByBill;
}

// ---- header field entry -----------------------------------------------------------------------------------

void frmTransVoucherAdd::ConnectHeader()
{
    for (int index : {int(VchDate), int(VchNumber), int(Narration1), int(Narration2), int(RefDate), int(RefNumber)}) {
        SmartTextBox* field = Text(index);
        // The key code is passed on by reference: HeaderKeyDown sets it to 0 for a key it has used
        // up.
        connect(field, &SmartTextBox::KeyDown, this,
                [this, index](int& keyCode, int shift) { HeaderKeyDown(index, keyCode, shift); });
        connect(field, &SmartTextBox::LostFocus, this, [this, index] { HeaderLeft(index); });
        connect(field, &SmartTextBox::Validate, this, [this, index](bool& Cancel) { HeaderValidate(index, Cancel); });
    }
    // In a stored voucher whose date lies in a frozen period, typing into the date is discarded.
    // The date tested is the record's, not the text in the field, so editing the text cannot lift
    // the block.
    connect(Text(VchDate), &SmartTextBox::KeyPress, this, [this](int& keyAscii) {
        const clsCompany* company = OpenCompany();
        if (company && m_master.OperationMode() == 2 && company->IsFrozen(m_master.VchDate()))
            keyAscii = 0;
    });
    connect(Combo(0), &SmartTextBox::LostFocus, this, [this] { SeriesLeft(); });
    // The caret goes to the end with nothing selected, so the next key adds to the narration and
    // does not replace it.
    for (int index : {int(Narration1), int(Narration2)})
        connect(Text(index), &SmartTextBox::GotFocus, this, [this, index] { Text(index)->end(false); });
}

// A number is proposed when the chosen series differs from the record's. Passing through the box
// with the series unchanged keeps a number typed by hand. AfterSave sets the record's series code
// to 0, so the next voucher gets a proposal for its series here.
void frmTransVoucherAdd::SeriesLeft()
{
    try {
        const long code = SelectedSeriesCode();
        if (code != m_master.SeriesCode())
            modEntryFunction::TextBox_Let(*Text(VchNumber), QString::number(m_master.NextVoucherNumber(m_formType, code)));
        // The date is skipped if the focus has just arrived there. A user who clicked some other
        // field is left where they went.
        const clsCompany* company = OpenCompany();
        if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate()
            && focusWidget() == Text(VchDate))
            Text(VchDate)->MoveFocus(true);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo_LostFocus"));
    }
}

void frmTransVoucherAdd::HeaderKeyDown(int index, int& keyCode, int shift)
{
    try {
        // This key replaces whatever number is typed with the next one for the type and the series
        // now selected, not the series last stored in the record.
        if (index == VchNumber && keyCode == 114 && shift == 0) {
            modEntryFunction::TextBox_Let(*Text(VchNumber),
                                          QString::number(m_master.NextVoucherNumber(m_formType, SelectedSeriesCode())));
            keyCode = 0;
            return;
        }
        if (index != Narration1 && index != Narration2)
            return;
        // The two narration fields share all the code below; the line number picks which of the
        // two remembered texts is meant, LastNarration1 or LastNarration2.
        const int line = index == Narration1 ? 1 : 2;
        SmartTextBox* field = Text(index);
        if (keyCode == 82 && shift == 2) {
            field->setText(DataManager().GetEntryConfig(QStringLiteral("LastNarration%1").arg(line),
                                                        modGloble::VoucherTypeCode(m_formType)));
            keyCode = 0;
        } else if (keyCode == 82 && shift == 4) {
            // The account of the first voucher line decides whose last narration is fetched. With
            // no account there the field keeps its text, but the key is still used up.
            const long account = m_grid->TextMatrix(1, ColAccountCode).toLong();
            if (account != 0)
                field->setText(m_master.GetLastNarrationAcc(account, m_formType, line));
            keyCode = 0;
        } else if ((keyCode == 115 && shift == 0) || (keyCode == 114 && shift == 0) || (keyCode == 67 && shift == 4)) {
            // One of the three keys picks from the stored standard narrations; the other two open
            // the window that adds a new one, and that needs the user's right to it.
            const bool pick = keyCode == 115;
            // Cleared before the test of rights, so that a refused key does not go on to the
            // field.
            keyCode = 0;
            if (!pick && !modWindowRights::MayOpen(QStringLiteral("frmMasterStdNarrationAdd")))
                return;
            // The chosen text comes back through this global name. It is emptied before the window
            // opens, so that a name left by an earlier window is not taken as the answer, and
            // emptied again afterwards for the next reader.
            modGloble::setSavedMasterName(QString());
            QVariantMap properties = pick ? QVariantMap{{QStringLiteral("VoucherTypeCode"), m_formType}}
                                          : QVariantMap{{QStringLiteral("SubForm"), true},
                                                        {QStringLiteral("VchType"), m_formType}};
            clsWindowOpener::Open(pick ? QStringLiteral("frmTransStdNarration") : QStringLiteral("frmMasterStdNarrationAdd"),
                                  properties, this);
            const QString chosen = modGloble::SavedMasterName();
            // An empty name or ESC means nothing was chosen, and the narration stays as it was.
            if (!chosen.isEmpty() && chosen != QLatin1String("ESC"))
                field->setText(chosen);
            modGloble::setSavedMasterName(QString());
            keyCode = 0;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_KeyDown"));
    }
}

// focusWidget() tells here where the focus has gone. Each skip acts if the field to be skipped is
// the one just reached, so that a deliberate click elsewhere is respected.
void frmTransVoucherAdd::HeaderLeft(int index)
{
    try {
        const clsCompany* company = OpenCompany();
        const clsConfigFeatureVoucherEntry* entry = company ? company->ConfigVoucherEntry().get() : nullptr;
        switch (index) {
        case VchDate:
            ShowWeekDays();
            if (entry && entry->SkipVchNo() && focusWidget() == Text(VchNumber))
                Text(VchNumber)->MoveFocus(true);
            break;
        case VchNumber:
        case RefNumber:
            // Going from the number or the reference into a grid whose first line has no account
            // starts the entry: the type's default side is filled in if none is set, and the
            // account cell is made ready.
            if (focusWidget() == m_grid && !RowHasAccount(1)) {
                if (!RowHasSide(1))
                    m_grid->setTextMatrix(1, ColSide, clsVoucherAccountRules::DefaultSide(m_formType));
                // Arriving on an empty account cell opens its editor. If the grid already stands
                // on that cell, selecting it again is no arrival, so SpaceAction is called
                // directly.
                if (m_grid->Row() == 1 && m_grid->Col() == ColAccount)
                    SpaceAction();
                else
                    m_grid->Select(1, ColAccount);
            }
            break;
        case Narration1:
            // An empty first narration means the second is not wanted either, so the focus passes
            // over it.
            if (Text(Narration1)->text().isEmpty() && focusWidget() == Text(Narration2))
                Text(Narration2)->MoveFocus(true);
            break;
        case RefDate:
            ShowWeekDays();
            break;
        default:
            break;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_LostFocus"));
    }
}

// Setting Cancel refuses the entry. ValidVoucher repeats the tests of the voucher date and number
// at the save, so a rule changed here has to be changed there as well.
void frmTransVoucherAdd::HeaderValidate(int index, bool& Cancel)
{
    try {
        const clsCompany* company = OpenCompany();
        if (index == VchDate) {
            if (!modEntryFunction::ValidateDate(*Text(VchDate))) {
                Cancel = true;
                return;
            }
            const QDate date = modEntryFunction::TextBox_Get(*Text(VchDate)).toDate();
            // Both the first and the last day of the financial year are accepted. With no company
            // open there is no year to compare with and the test is passed over.
            if (company && (date < company->FinYearFrom() || date > company->FinYearTo())) {
                Message(QStringLiteral("Voucher Date Not Belongs To\r\nCurrent Finical Year"), clsInformation::IconWarning,
                        clsInformation::StyleOk);
                Cancel = true;
            }
        } else if (index == RefDate) {
            // The reference date may be blank, and it need not fall in the financial year: a
            // supplier's bill can be older than the voucher that settles it.
            if (!Text(RefDate)->text().trimmed().isEmpty() && !modEntryFunction::ValidateDate(*Text(RefDate)))
                Cancel = true;
        } else if (index == VchNumber) {
            if (!NumberMayStand(modEntryFunction::TextBox_Get(*Text(VchNumber)).toString()))
                Cancel = true;
            m_grid->Select(1, ColSide);
            m_grid->ShowCell(1, ColSide);
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_Validate"));
    }
}

bool frmTransVoucherAdd::NumberMayStand(const QString& number)
{
    // The record's rule: what the save itself would make of the number.
    return m_master.NumberMayStand(m_formType, SelectedSeriesCode(), number);
}

// ---- the checks before a save ----------------------------------------------------------------------------

void frmTransVoucherAdd::FirstEntryMessage(const QString& side)
{
    Message(QStringLiteral("First Entry Must Be a ") + side + QStringLiteral(" Entry"), clsInformation::IconStop,
            clsInformation::StyleOk);
    FocusCell(1, ColSide);
}

// Each refusal shows its message and puts the focus on the field or cell concerned. The checks
// build on one another: dates come first, then complete lines, then the rules that need a side, an
// account and an amount.
bool frmTransVoucherAdd::ValidVoucher()
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return false;
    bool result = true;
    const QVariant dateValue = modEntryFunction::TextBox_Get(*Text(VchDate));
    // The value is a QDate if the text could be read as one. The type is tested first because
    // toDate() on anything else could yield an invalid date, which the year check is not meant to
    // sort out.
    if (Text(VchDate)->text().trimmed().isEmpty() || dateValue.typeId() != QMetaType::QDate) {
        Message(QStringLiteral("Voucher Date Must Be Enter"), clsInformation::IconStop, clsInformation::StyleOk);
        Text(VchDate)->setFocus();
        return false;
    }
    const QDate date = dateValue.toDate();
    if (date < company->FinYearFrom() || date > company->FinYearTo()) {
        Message(QStringLiteral("Voucher Date Not Belongs To\r\nCurrent Finical Year"), clsInformation::IconWarning,
                clsInformation::StyleOk);
        Text(VchDate)->setFocus();
        return false;
    }
    // Unlike the other failures this one does not return at once: the result is kept, the
    // remaining checks still run, and false is returned at the end.
    if (!NumberMayStand(modEntryFunction::TextBox_Get(*Text(VchNumber)).toString())) {
        result = false;
        Text(VchNumber)->setFocus();
    }
    // The save counts lines by account and this loop by side. Once every line with a side also has
    // an account, no such line can be left out of the count.
    for (int row = 1; row < m_grid->Rows() && RowHasSide(row); ++row)
        if (!RowHasAccount(row)) {
            Message(QStringLiteral("Enter Account Name"), clsInformation::IconStop, clsInformation::StyleOk);
            FocusCell(row, ColAccount);
            return false;
        }
    // A line without an amount posts nothing and would be stored with no side. One stored so
    // before, in the voucher being modified, is saved again as it is, so that no line's contra
    // account changes.
    for (int row = 1; row < m_grid->Rows() && RowHasSide(row); ++row) {
        if (!SameMoney(Amount(row, ColDebit), 0) || !SameMoney(Amount(row, ColCredit), 0))
            continue;
        // The loaded columns hold the amounts the line was read with. Both empty means the line
        // was added since, so it gets no exemption; a line read with 0 in one of them and still at
        // 0 passes.
        const bool storedSo = m_master.OperationMode() == 2
                              && !(m_grid->TextMatrix(row, ColLoadedDebit).isEmpty()
                                   && m_grid->TextMatrix(row, ColLoadedCredit).isEmpty())
                              && SameMoney(Amount(row, ColLoadedDebit), 0) && SameMoney(Amount(row, ColLoadedCredit), 0);
        if (storedSo)
            continue;
        Message(QStringLiteral("Amount Must Be Greter Then Zero\r\nAt Serial Number %1").arg(row),
                clsInformation::IconStop, clsInformation::StyleOk);
        FocusCell(row, m_grid->TextMatrix(row, ColSide) == QLatin1String("C") ? ColCredit : ColDebit);
        return false;
    }
    const QString firstSide = clsVoucherAccountRules::FirstLineSide(m_formType);
    // An empty first side means the type sets no rule for its first line. Type 16 is exempt
    // whatever the rule says.
    if (m_formType != 16 && !firstSide.isEmpty() && RowHasSide(1) && m_grid->TextMatrix(1, ColSide) != firstSide) {
        FirstEntryMessage(firstSide == QLatin1String("C") ? QStringLiteral("Credit") : QStringLiteral("Debit"));
        return false;
    }
    const bool cashInJournal = company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->AllowCashInJournal();
    for (int row = 1; row < m_grid->Rows() && RowHasAccount(row); ++row) {
        const QString side = m_grid->TextMatrix(row, ColSide) == QLatin1String("D") ? QStringLiteral("D")
                                                                                   : QStringLiteral("C");
        // What is allowed depends on the type, the side, the line's position and the cash setting,
        // so an account accepted on one line may be refused on another. Judging all lines again
        // catches changes made after the account was picked.
        const clsVoucherAccountRules rules(m_formType, side, row, cashInJournal);
        if (!rules.Offers(m_grid->TextMatrix(row, ColCodeString))) {
            Message(QStringLiteral("Invalid Account Name In Voucher\r\nAt Serial Number %1").arg(row),
                    clsInformation::IconStop, clsInformation::StyleOk);
            FocusCell(row, ColAccount);
            return false;
        }
    }
    if (m_configInvoice && m_configInvoice->NatveCashAlrm()) {
        clsString& text = DataManager().String1();
        for (int row = 1; row < m_grid->Rows() && RowHasAccount(row); ++row) {
            if (!clsVoucherAccountRules::CashOrBank(m_grid->TextMatrix(row, ColCodeString)))
                continue;
            // A positive balance is a credit one, which for cash or bank means more paid out than
            // is there. A result of 250 is shown as 250.00 Cr and asked about; -250 or 0 passes in
            // silence.
            const double balance = BalanceAfterLines(row);
            if (balance <= 0)
                continue;
            const QString amount = text.CPad(QString::number(balance, 'f', 2) + QStringLiteral(" Cr"), 25,
                                             QStringLiteral(" "), QStringLiteral(" "), false);
            // This is a question, not a ban: Yes goes on to the next cash or bank line, which may
            // ask again, and any other answer stops the save at this line's amount.
            if (Message(QStringLiteral("Negative Cash !!!\r\n") + amount, clsInformation::IconWarning,
                        clsInformation::StyleYesNo)
                != 0) {
                FocusCell(row, m_grid->TextMatrix(row, ColDebit).isEmpty() ? ColCredit : ColDebit);
                return false;
            }
        }
    }
    return result;
}

// ---- bill-by-bill allocation ---------------------------------------------------------------------------

void frmTransVoucherAdd::FillPendingRefList(long accountCode)
{
    // If the pending references cannot be loaded, the dialog is given an empty list.
    BillByBillDialog().FillPendingRefList(m_refs.LoadPandingVchAmtList(accountCode).value_or(clsTransRefDetail::List()));
}

bool frmTransVoucherAdd::BillByBillOn()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigAccount() && company->ConfigAccount()->BillByBill();
}

// Runs after ValidVoucher and before anything is written, so the user can leave an allocation and
// return to an unchanged voucher. False stops the save.
bool frmTransVoucherAdd::BillByBillPass()
{
    if (!BillByBillOn()) {
        // Nothing is allocated: the references loaded are saved again as stored, told when a
        // line's account or amount no longer fits them (a new voucher or a copy takes none).
        if (m_billByBill && m_master.OperationMode() == 2)
            for (int row = 1; row < m_grid->Rows() && RowHasSide(row); ++row) {
                const double debit = Amount(row, ColDebit);
                // The amount is passed signed, as it is stored: a debit of 500 as -500. One
                // message is enough, so the loop ends at the first line that no longer fits.
                if (!m_billByBill->LineMatches(row, m_grid->TextMatrix(row, ColAccountCode).toLong(),
                                               debit != 0 ? -debit : Amount(row, ColCredit))) {
                    frmTransBillByBill::TellReferencesNoLongerMatch();
                    break;
                }
            }
        return true;
    }
    for (int row = 1; row < m_grid->Rows() && RowHasSide(row); ++row) {
        // A line without a value in this column needs no allocation. The others are taken in grid
        // order, each with its own round of the dialog.
        if (Amount(row, ColBillByBill) == 0)
            continue;
        frmTransBillByBill& dialog = BillByBillDialog();
        const long account = m_grid->TextMatrix(row, ColAccountCode).toLong();
        FillPendingRefList(account);
        dialog.setGridIndex(row);
        // The reference number, when entered, is what the dialog works with as the bill number;
        // the voucher's own number stands in when it is blank.
        const QString reference = Text(RefNumber)->text().trimmed();
        dialog.setVchNumber(reference.isEmpty() ? Text(VchNumber)->text() : reference);
        dialog.setAccountCode(int(account));
        dialog.setAccountName(m_grid->TextMatrix(row, ColAccount));
        // In a duplicate copy the record still carries the code of the voucher it was copied from.
        // Passing 0 keeps the copy's allocation from being taken as that voucher's.
        dialog.setVchCode(m_master.OperationMode() == 1 ? 0 : int(m_master.Code()));
        dialog.setVchType(m_formType);
        const double debit = Amount(row, ColDebit);
        dialog.setAmount(debit != 0 ? -debit : Amount(row, ColCredit));
        dialog.setVchDate(modEntryFunction::TextBox_Get(*Text(VchDate)).toDate());
        // Giving up at any line gives up the whole save, including the lines already allocated in
        // this pass.
        if (!dialog.Allocate())
            return false;
    }
    return true;
}

// ---- save and delete --------------------------------------------------------------------------------------

bool frmTransVoucherAdd::MainCommand()
{
    // The keys the clerk types on while the save runs wait for the windows it brings.
    const modTypeAhead::HoldKeysWhileSaving holding;
    try {
        // The order matters from here on: totals, then dropping empty lines, then the mode, the
        // frozen period, the line checks, the allocation, the password, and the save last.
        // Everything that can refuse comes before the first write.
        const double debit = LabelAmount(DebitTotal);
        const double credit = LabelAmount(CreditTotal);
        if (SameMoney(debit, 0) || SameMoney(credit, 0)) {
            Message(QStringLiteral("Amount Must Be \r\nGreter Then Zero"), clsInformation::IconStop, clsInformation::StyleOk);
            m_grid->setFocus();
            return false;
        }
        if (!SameMoney(debit, credit)) {
            Message(QStringLiteral("Debit Amount && Credit Amount\r\nMust Be Equal In Voucher"), clsInformation::IconStop,
                    clsInformation::StyleOk);
            // FirstFreeLine() - 1 is the last line in use. In an empty grid that could be row 0,
            // the headings, so the result is held at 1 or more.
            const int last = std::max(1, FirstFreeLine() - 1);
            FocusCell(last, m_grid->TextMatrix(last, ColSide) == QLatin1String("C") ? ColCredit : ColDebit);
            return false;
        }
        // Done once the totals agree, which removing lines without an amount cannot upset, and
        // before ValidVoucher, which would refuse such lines.
        DropLinesWithoutAmount();
        // A duplicate copy must be saved as a new voucher. The mode is set before the checks
        // because the frozen test, the exemption for stored lines, the allocation and the password
        // all depend on it.
        if (m_secondCopy)
            SetOperationMode(1);
        const clsCompany* company = OpenCompany();
        if (!company)
            return false;
        // This concerns the date the stored voucher had, not the one now typed: moving a voucher
        // out of a frozen period would change that period just the same.
        if (m_master.OperationMode() == 2 && company->IsFrozen(m_master.VchDate())) {
            modVoucherPosting::RefuseFrozen(m_master.VchDate());
            return false;
        }
        // The order of the two calls keeps the allocation dialog from opening for a voucher that
        // is going to be refused anyway.
        if (!ValidVoucher() || !BillByBillPass())
            return false;
        // Noted before the save, since AfterSave needs to know what this save was and later sets
        // the mode for the next voucher.
        const bool created = m_master.OperationMode() == 1;
        if (!created && !ConfirmModifyPassword())
            return false;
        QApplication::processEvents();
        // Cleared first, so that a success left over from the previous save cannot pass for this
        // one if the line handler does not run. Both the header and its lines must report success.
        m_linesSaved = false;
        if (!m_master.Save() || !m_linesSaved)
            return false;
        DropOpenEditors();
        AfterSave(created);
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmTransVoucherAdd::DropLinesWithoutAmount()
{
    // What a proposal leaves below a voucher that already balances (the next line's side and
    // account, no amount) posts nothing; stored, it would come back as a debit and take
    // another contra account at the next save.
    for (int last = FirstFreeLine() - 1; last > 1; --last) {
        if (!SameMoney(Amount(last, ColDebit), 0) || !SameMoney(Amount(last, ColCredit), 0))
            break;
        DeleteLine(last);
    }
}

bool frmTransVoucherAdd::DeleteCommand()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    try {
        const clsCompany* company = OpenCompany();
        // The command may arrive other than by a click, so the button's state is tested as well:
        // ToggleDuplicateCopy disables it while a copy is shown, and a copy must not delete the
        // voucher it came from.
        if (!company || m_master.OperationMode() != 2 || !DeleteButton()->isEnabled())
            return false;
        if (company->IsFrozen(m_master.VchDate())) {
            modVoucherPosting::RefuseFrozen(m_master.VchDate());
            return false;
        }
        // The password comes before the question, so the user is asked to confirm a deletion that
        // nothing else will refuse beforehand.
        if (!ConfirmDeletePassword())
            return false;
        if (Message(QStringLiteral("Are You Want Delete\r\nThis Voucher ???"), clsInformation::IconQuestion,
                    clsInformation::StyleYesNo)
            != 0)
            return false;
        if (!m_master.Delete())
            return false;
        Message(QStringLiteral("Voucher Successfully Deleted"), clsInformation::IconInformation, clsInformation::StyleOk);
        // This tells what was done to the record: 3 for a deletion here, 1 for a new voucher and 2
        // for a change in AfterSave.
        modGloble::setSavedMasterMode(3);
        // Switched off before close(), as the voucher shown no longer exists and there are no
        // entries left to ask about.
        setConfirmQuit(false);
        close();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmTransVoucherAdd::AfterSave(bool created)
{
    // Clearing for the next voucher forgets the one saved; it is printed by its code.
    const long saved = m_master.Code();
    clsCompany* company = OpenCompany();
    const QDate date = m_master.VchDate();
    // The voucher's date becomes the company's current date, and the main window's captions are
    // renewed to match.
    if (company && date.isValid()) {
        company->setCurrentDate(date.toString(DateText));
        company->NoteVoucherDate(date);
        if (IMainWindow* main = IMainWindow::Current())
            main->ShowCompanyCaptions();
    }
    if (created) {
        // A window opened over another closes once its voucher is saved: the notice says where
        // the keys go next.
        const QString notice = QStringLiteral("Voucher Successfully Saved");
        Message(m_subForm ? SavedOverText(notice, this) : notice, clsInformation::IconInformation, clsInformation::StyleOk);
        // Asked while the saved voucher is still shown: keys typed for the next voucher come
        // only once the window has taken it.
        PrintAfterSave(saved);
        // The old entries go first and the number is proposed afterwards; the other way round the
        // clearing could wipe the new number.
        ClearVoucher();
        ProposeNumber();
        if (Combo(0)->isVisibleTo(this)) {
            Combo(0)->setFocus();
        } else {
            Text(VchDate)->setFocus();
            if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate())
                Text(VchDate)->MoveFocus(true);
        }
        modGloble::setSavedMasterMode(1);
    } else {
        Message(QStringLiteral("Voucher Successfully Modified"), clsInformation::IconInformation, clsInformation::StyleOk);
        modGloble::setSavedMasterMode(2);
        PrintAfterSave(saved);
    }
    // The series box is set to the series just saved, so the next voucher carries on in it. This
    // has to read the record's series name while it is still there.
    if (Combo(0)->isVisibleTo(this))
        modEntryFunction::DataCombo_Let(*Combo(0), *List(0), m_master.SeriesName());
    m_master.setSeriesCode(0);
    // Only a new voucher entered in a window of its own leaves the window open for the next one. A
    // changed voucher, or one entered over another window, closes it.
    if (m_subForm || !created) {
        setConfirmQuit(false);
        close();
        return;
    }
    // The window stays open on the same record object, so the saved voucher's code and number are
    // removed and the mode set to new; otherwise the next entry would still carry the old
    // voucher's identity.
    m_master.setCode(0);
    m_master.setVchNumber(QString());
    SetOperationMode(1);
}

void frmTransVoucherAdd::PrintAfterSave(long code)
{
    const modPrintAfterSave::Action action = modPrintAfterSave::Decide(QString(), modPrintAfterSave::PrintVoucherOption(m_formType));
    // The right to print is asked about when something would be printed or offered; with printing
    // switched off nothing is checked.
    if (action != modPrintAfterSave::Action::None && !MayPrint())
        return;
    switch (action) {
    case modPrintAfterSave::Action::Ask:
        if (modPrintQuestion::WantedAfterSave())
            PrintVoucher(code);
        break;
    case modPrintAfterSave::Action::Print:
        PrintVoucher(code);
        break;
    default:
        break;
    }
}

void frmTransVoucherAdd::PrintVoucher(long code)
{
    // The voucher is named by its code, never by a range of numbers read from its text.
    QVariantMap properties{{QStringLiteral("VchType"), m_formType},
                           {QStringLiteral("VchCode"), qlonglong(code)},
                           {QStringLiteral("PrintBy"), QStringLiteral("CODE")}};
    clsWindowOpener::Run(QStringLiteral("PrintVoucher"), properties, this, QStringLiteral("Voucher Printing"));
}

// ---- the window's keys ----------------------------------------------------------------------------------

void frmTransVoucherAdd::ToggleDuplicateCopy()
{
    // The copy is a new voucher of the type, the way back a change of the stored one.
    if (!modWindowRights::MayVoucher(m_formType, m_secondCopy ? modWindowRights::Action::Modify
                                                               : modWindowRights::Action::Add))
        return;
    // The title, m_secondCopy, the mode and the delete button change together in both directions.
    // The record keeps the stored voucher's code meanwhile, which is what makes the way back
    // possible.
    if (!m_secondCopy) {
        setWindowTitle(windowTitle() + DuplicateSuffix);
        m_secondCopy = true;
        SetOperationMode(1);
        DeleteButton()->setEnabled(false);
    } else {
        QString title = windowTitle();
        title.chop(DuplicateSuffix.size());
        setWindowTitle(title);
        m_secondCopy = false;
        SetOperationMode(2);
        DeleteButton()->setEnabled(true);
    }
}

bool frmTransVoucherAdd::MayTakeType(int voucherType) const
{
    // A stored voucher switched to another type is modified as that type; a new voucher (or
    // a duplicate copy) is entered as one.
    return m_master.OperationMode() == 2 ? modWindowRights::MayModifyVoucher(voucherType)
                                         : modWindowRights::MayEnterVoucher(voucherType);
}

void frmTransVoucherAdd::SwitchType(int voucherType)
{
    // Without the right to the other type the key does nothing and no message is given here.
    if (voucherType == m_formType || !MayTakeType(voucherType))
        return;
    // A key pressed by mistake would make a half-entered payment a receipt: with an account
    // entered the user says Yes first, as in the invoice windows; No keeps the voucher as it is.
    if (!m_grid->TextMatrix(1, ColAccount).trimmed().isEmpty()
        && !modVoucherTypeSwitch::ChangeConfirmed(modGloble::VoucherTypeName(voucherType)))
        return;
    ReSetVoucher(voucherType);
}

void frmTransVoucherAdd::ChooseType(const QList<QPair<QString, int>>& types)
{
    // 0 means the list was left without a choice. No further question follows, unlike SwitchType:
    // a type picked from a list is not a slip of one key.
    const int chosen = modVoucherTypeSwitch::ChooseType(this, QStringLiteral("Change Voucher"), types, m_formType);
    if (chosen != 0 && chosen != m_formType && MayTakeType(chosen))
        ReSetVoucher(chosen);
}

void frmTransVoucherAdd::ShowLastVouchers()
{
    // One row leaves the headings alone. It must come before the load, whose event adds a row for
    // each voucher.
    m_display->setRows(1);
    const QPoint at = m_grid->mapTo(this, QPoint(0, 0));
    m_display->setGeometry(at.x() + 20, at.y() + 20, 7600 / Twips, 7 * m_display->RowHeight(0) / Twips + 6);
    m_display->show();
    m_display->raise();
    m_display->setFocus();
    // With the series box hidden 0 is passed for the series, as no series has been chosen by the
    // user.
    m_master.LoadLastVouhcerDetail(m_formType, Combo(0)->isVisibleTo(this) ? SelectedSeriesCode() : 0, 5);
    if (m_display->Rows() > 1)
        m_display->setRow(1);
}

// True means the key is used up here, false that it is left to the field with the focus. Several
// cases return true without acting, so that a key refused for want of a right does not reach the
// field as typing.
bool frmTransVoucherAdd::WindowKey(QKeyEvent* event)
{
    const int shift = SmartTextBox::ShiftOf(event);
    const int key = event->key();
    QWidget* focus = focusWidget();
    // An open list keeps F4 for itself; the type keys F5 to F9 act from every field.
    const bool dropDown = (focus == Combo(0) && List(0)->ListVisible())
                          || (focus == m_accountEditor && m_accountList->ListVisible());
    const clsCompany* company = OpenCompany();
    // Held for the whole key: a window the key opens may take up settings saved elsewhere, each
    // a new object in place of the one read here.
    const std::shared_ptr<const clsConfigFeatureAccount> account = company ? company->ConfigAccount() : nullptr;
    const std::shared_ptr<const clsConfigFeatureInventory> inventory = company ? company->ConfigInventory() : nullptr;
    const bool modifying = m_master.OperationMode() == 2;
    // Moving between stored vouchers is for a voucher being modified. In the series box and the
    // grid these keys belong to the control itself, so false is returned and it receives them.
    const bool navigable = modifying && focus != Combo(0) && focus != m_grid;
    switch (key) {
    case Qt::Key_Home:
        if (shift != 2 || !modifying)
            return false;
        if (navigable)
            m_master.GetFirst();
        return navigable;
    case Qt::Key_End:
        if (shift != 2 || !modifying)
            return false;
        if (navigable)
            m_master.GetLast();
        return navigable;
    case Qt::Key_PageDown:
        if (shift != 0 || !modifying)
            return false;
        if (navigable)
            m_master.GetNext();
        return navigable;
    case Qt::Key_PageUp:
        if (shift != 0 || !modifying)
            return false;
        if (navigable)
            m_master.GetPrevious();
        return navigable;
    case Qt::Key_F2:
        Text(VchDate)->setFocus();
        return true;
    case Qt::Key_2:
        // A copy needs a stored voucher: code 0 means there is none yet.
        if (shift != 4 || m_master.Code() == 0 || Label(Heading)->text().contains(QLatin1String("Duplicate")))
            return false;
        ToggleDuplicateCopy();
        return true;
    case Qt::Key_F5:
        if (shift == 0 && m_formType != 19) {
            SwitchType(19);
            return true;
        }
        if (shift == 4 && !m_subForm) {
            // The voucher list of the type is what the menu's list of that type offers.
            if (!modWindowRights::MayOpen(QStringLiteral("frmDisplayVoucher"), m_formType)
                || !modWindowRights::MayOpen(QStringLiteral("frmTransList"), m_formType))
                return true;
            // With no company open both dates are passed as invalid QDate values, not left out.
            QVariantMap properties{
                {QStringLiteral("FormType"), m_formType},
                {QStringLiteral("SeriesName"), Combo(0)->text()},
                {QStringLiteral("StartingDate"), company ? company->WorkingMonthStart() : QDate()},
                {QStringLiteral("EndingDate"), company ? company->WorkingDay() : QDate()}};
            clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, this);
            return true;
        }
        return false;
    case Qt::Key_I:
        if (shift != 4)
            return false;
        if (modWindowRights::MayEnterVoucher(9)) {
            QVariantMap properties{{QStringLiteral("SubForm"), true}, {QStringLiteral("FormType"), 9}};
            clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, this);
        }
        return true;
    case Qt::Key_F4:
        // The narration fields and an open list have their own use for this key, so it switches
        // the type from the other places alone.
        if (shift != 0 || m_formType == 15 || dropDown || focus == Text(Narration1) || focus == Text(Narration2))
            return false;
        SwitchType(15);
        return true;
    case Qt::Key_F6:
        if (shift != 0 || m_formType == 14)
            return false;
        SwitchType(14);
        return true;
    case Qt::Key_F7:
        // With debit and credit notes in use the key offers all three types, and without them it
        // goes straight to the journal. In both cases it is used up, even when the voucher is
        // already a journal.
        if (account && account->DebitCreditNotes())
            ChooseType({{QStringLiteral("Credit Note"), 18}, {QStringLiteral("Debit Note"), 17}, {QStringLiteral("Journal"), 16}});
        else if (shift == 0 && m_formType != 16)
            SwitchType(16);
        return true;
    case Qt::Key_F8:
        // Unless sales and purchase vouchers are kept in accounts the key is not handled here at
        // all. With returned goods enabled it offers a choice, since one key then stands for two
        // types.
        if (!account || !account->MaintainSalesPurchVoucher())
            return false;
        if (inventory && inventory->EnableReturnGoods())
            ChooseType({{QStringLiteral("Sales"), 27}, {QStringLiteral("Sales Return"), 29}});
        else if (m_formType != 27)
            SwitchType(27);
        return true;
    case Qt::Key_F9:
        if (!account || !account->MaintainSalesPurchVoucher())
            return false;
        if (inventory && inventory->EnableReturnGoods())
            ChooseType({{QStringLiteral("Purchase"), 28}, {QStringLiteral("Purchase Return"), 30}});
        else if (shift == 0 && m_formType != 28)
            SwitchType(28);
        return true;
    case Qt::Key_P:
        if (shift != 4 || m_invoiceCode == 0)
            return false;
        if (MayPrint() && Message(QStringLiteral("Do You Want Print Now ???"), clsInformation::IconQuestion, clsInformation::StyleYesNo)
            == 0)
            PrintVoucher(m_master.Code());
        return true;
    case Qt::Key_F11:
        ShowLastVouchers();
        return true;
    case Qt::Key_F:
        if (shift != 2)
            return false;
        if (modWindowRights::MayOpen(QStringLiteral("frmOptionsQuery"), m_formType)) {
            QVariantMap properties{{QStringLiteral("FormType"), m_formType}};
            clsWindowOpener::Open(QStringLiteral("frmOptionsQuery"), properties, this);
        }
        return true;
    default:
        return false;
    }
}
