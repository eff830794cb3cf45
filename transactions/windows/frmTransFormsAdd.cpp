#include "clsString.h"
#include "frmTransFormsAdd.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modQuitQuestion.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kInitialRows = 100;

// At the 15 digits a figure holds, as the amount was typed.
QString Money(double value)
{
    return clsString::FormatFixed(value, 2);
}

void Refuse(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
}

} // namespace

frmTransFormsAdd::frmTransFormsAdd(QWidget* owner) : frmEntryDialog(owner, "frmTransFormsAdd", 7500, 7500, false)
{
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_6"), QString(), TwipRect(1800, 120, 3900, 330));
    QFont font(QStringLiteral("Trebuchet MS"), 12);
    font.setBold(true);
    heading->setFont(font);
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Date"), TwipRect(240, 660, 1200, 270));
    SmartTextBox* date = AddText(VchDate, QStringLiteral("A"), TwipRect(1560, 630, 1500, 300));
    AddLabel(QStringLiteral("lblLabel_4"), QStringLiteral("Form"), TwipRect(3840, 660, 600, 270));
    SmartTextBox* form = AddCombo(Form, TwipRect(4560, 630, 2700, 300), 1500, 5);
    form->setFamily(EntryFamily::DataCombo);
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Form Number"), TwipRect(240, 1080, 1300, 270));
    SmartTextBox* number = AddText(FormNumber, QStringLiteral("U"), TwipRect(1560, 1050, 2700, 300), 25);
    AddLabel(QStringLiteral("lblLabel_2"), QStringLiteral("Party Name"), TwipRect(240, 1500, 1300, 270));
    SmartTextBox* party = AddCombo(Party, TwipRect(1560, 1470, 5700, 300), 2400, 8);
    party->setFamily(EntryFamily::DataCombo);
    AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Narration"), TwipRect(240, 1920, 1300, 270));
    SmartTextBox* narration = AddText(Narration, QStringLiteral("P"), TwipRect(1560, 1890, 5700, 300), 255);

    vsfDetail = new VSFlexGrid(this);
    vsfDetail->setObjectName(QStringLiteral("vsfDetail"));
    vsfDetail->setGeometry(TwipRect(240, 2400, 7020, 3900));
    vsfDetail->setRows(kInitialRows);
    vsfDetail->setCols(5);
    vsfDetail->setFixedRows(1);
    vsfDetail->setFixedCols(1);
    const struct
    {
        const char* title;
        int width;
        int alignment;
    } columns[] = {{"S.No.", 555, flexAlignGeneral},
                   {"Bill Number", 2100, flexAlignCenterCenter},
                   {"Dated", 1305, flexAlignCenterCenter},
                   {"Amount(Rs)", 1710, flexAlignRightCenter},
                   {"", 0, flexAlignGeneral}};
    for (int c = 0; c < 5; ++c) {
        vsfDetail->setTextMatrix(0, c, QString::fromLatin1(columns[c].title));
        vsfDetail->setColWidth(c, columns[c].width);
        vsfDetail->setColAlignment(c, columns[c].alignment);
    }
    vsfDetail->setColHidden(BillCode, true);
    vsfDetail->setSelectionMode(flexSelectionByRow);
    vsfDetail->installEventFilter(this);

    QLabel* total = AddLabel(QStringLiteral("lblLabel_5"), QStringLiteral("0.00"), TwipRect(4800, 6360, 2460, 270));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setFont(font);
    AddButton(0, QStringLiteral("&Save"), TwipRect(2280, 6720, 1300, 420));
    QPushButton* remove = AddButton(1, QStringLiteral("&Delete"), TwipRect(3900, 6720, 1300, 420));
    // The Delete button deletes; F12 and Save save.
    disconnect(remove, &QPushButton::clicked, this, nullptr);
    connect(remove, &QPushButton::clicked, this, [this] { DeleteCommand(); });
    SmartStatusBar1 = new SmartStatusBar(this);
    SmartStatusBar1->setObjectName(QStringLiteral("SmartStatusBar1"));
    SmartStatusBar1->setGeometry(TwipRect(0, 7200, 7500, 300));
    SmartStatusBar1->setMessage(QStringLiteral("F12=>Save  F5=>List  Delete=>Remove Bill  Ctrl+D=>Delete Voucher"));

    for (int index : {Form, Party})
        vsfSmartCombo(index)->raise();
    setTabOrder(date, form);
    setTabOrder(form, number);
    setTabOrder(number, party);
    setTabOrder(party, narration);
    setTabOrder(narration, vsfDetail);
    setTabOrder(vsfDetail, cmdSmartButton(0));
    setTabOrder(cmdSmartButton(0), remove);

    connect(date, &SmartTextBox::Validate, this, [this](bool& cancel) {
        SmartTextBox& field = *txtSmartText(VchDate);
        if (!modEntryFunction::ValidateDate(field)) {
            cancel = true;
            return;
        }
        const clsCompany& company = CompanyObject();
        const QDate day = modEntryFunction::TextBox_Get(field).toDate();
        if (day < company.FinYearFrom() || day > company.FinYearTo()) {
            modGloble::ShowMessage(QStringLiteral("Date Not Belongs To Current Finical Year"),
                                   clsInformation::IconWarning, clsInformation::StyleOk);
            cancel = true;
        }
    });
    connect(number, &SmartTextBox::Validate, this, [this](bool& cancel) {
        if (txtSmartText(FormNumber)->text().isEmpty()) {
            Refuse(QStringLiteral("Form Number Must Be Enter"));
            cancel = true;
        }
    });
    connect(party, &SmartTextBox::LostFocus, this, [this] {
        // A stored voucher's bills are only removed, never fetched again.
        if (m_record.OperationMode() == 1 && isVisible())
            LoadPendingBills();
    });
    BindRecord();
}

frmTransFormsAdd::~frmTransFormsAdd()
{
    m_record.Events().clear();
    m_record.Events().ValidateControl2 = nullptr;
    m_record.Events().ControlToClass2 = nullptr;
    m_record.Events().ClassToControl2 = nullptr;
}

void frmTransFormsAdd::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransFormsAdd"), [](QWidget* owner) { return new frmTransFormsAdd(owner); });
}

qint32 frmTransFormsAdd::ChosenCode(int field) const
{
    SmartTextBox& box = *txtSmartCombo(field);
    SmartComboList& list = *vsfSmartCombo(field);
    if (modEntryFunction::DataCombo_Get(box, list).isEmpty())
        return 0;
    const int row = list.Row();
    return row >= 0 && row < list.Rows() ? list.TextMatrix(row, 1).trimmed().toInt() : 0;
}

void frmTransFormsAdd::BindRecord()
{
    FormDataEvents& events = m_record.Events();
    events.ValidateControl = [this](bool& cancel) {
        const struct
        {
            SmartTextBox* field;
            bool empty;
            const char* message;
        } checks[] = {
            {txtSmartCombo(Form), txtSmartCombo(Form)->text().isEmpty(), "Form Name Must Be Enter"},
            {txtSmartText(FormNumber), txtSmartText(FormNumber)->text().trimmed().isEmpty(),
             "Form Number Must Be Enter"},
            {txtSmartCombo(Party), txtSmartCombo(Party)->text().isEmpty(), "Party Name Must Be Enter"},
        };
        for (const auto& check : checks)
            if (check.empty) {
                Refuse(QString::fromLatin1(check.message));
                check.field->setFocus();
                cancel = true;
                return;
            }
        // A form or party typed but not chosen from its list names no master.
        if (ChosenCode(Form) == 0 || ChosenCode(Party) == 0) {
            Refuse(ChosenCode(Form) == 0 ? QStringLiteral("Form Name Must Be Enter")
                                         : QStringLiteral("Party Name Must Be Enter"));
            cancel = true;
            return;
        }
        const QDate date = modEntryFunction::TextBox_Get(*txtSmartText(VchDate)).toDate();
        const clsCompany& company = CompanyObject();
        if (!date.isValid() || date < company.FinYearFrom() || date > company.FinYearTo()) {
            modGloble::ShowMessage(QStringLiteral("Date Not Belongs To Current Finical Year"),
                                   clsInformation::IconWarning, clsInformation::StyleOk);
            txtSmartText(VchDate)->setFocus();
            cancel = true;
        }
    };
    events.ControlToClass = [this](bool&) {
        m_record.setVchDate(modEntryFunction::TextBox_Get(*txtSmartText(VchDate)).toDate());
        m_record.setFormName(txtSmartCombo(Form)->text());
        m_record.setFormCode(ChosenCode(Form));
        m_record.setFormNumber(modEntryFunction::TextBox_Get(*txtSmartText(FormNumber)).toString().trimmed());
        m_record.setAccountName(txtSmartCombo(Party)->text());
        m_record.setAccountCode(ChosenCode(Party));
        m_record.setNarration(modEntryFunction::TextBox_Get(*txtSmartText(Narration)).toString());
        m_record.setVchType(m_formType);
    };
    events.ValidateControl2 = [this](bool& cancel) {
        const int row = m_record.SrNumber() + 1;
        cancel = row >= vsfDetail->Rows() || vsfDetail->TextMatrix(row, BillNumber).isEmpty();
    };
    events.ControlToClass2 = [this](bool& cancel) {
        const int row = m_record.SrNumber() + 1;
        m_record.setSrNumber(row);
        m_record.setBillAmount(vsfDetail->TextMatrix(row, Amount).toDouble());
        m_record.setBillCode(vsfDetail->TextMatrix(row, BillCode).toInt());
        cancel = row + 1 >= vsfDetail->Rows() || vsfDetail->TextMatrix(row + 1, BillNumber).isEmpty();
    };
    events.ClassToControl = [this] {
        modEntryFunction::TextBox_Let(*txtSmartText(VchDate), m_record.VchDate());
        modEntryFunction::DataCombo_Let(*txtSmartCombo(Form), *vsfSmartCombo(Form), m_record.FormName());
        modEntryFunction::TextBox_Let(*txtSmartText(FormNumber), m_record.FormNumber());
        modEntryFunction::DataCombo_Let(*txtSmartCombo(Party), *vsfSmartCombo(Party), m_record.AccountName());
        modEntryFunction::TextBox_Let(*txtSmartText(Narration), m_record.Narration());
    };
    events.ClassToControl2 = [this] {
        const int row = m_record.SrNumber();
        if (row < 1)
            return;
        // A stored voucher may hold more bills than the grid's first rows.
        if (vsfDetail->Rows() <= row)
            vsfDetail->setRows(row + 1);
        FillRow(row, m_record.BillNumber(), m_record.BillDate(), m_record.BillAmount(), m_record.BillCode());
    };
    events.Saved = [this] {
        const bool adding = m_record.OperationMode() == 1;
        modGloble::ShowMessage(adding ? QStringLiteral("Form Transaction Successfully Saved")
                                      : QStringLiteral("Form Transaction Successfully Modified"),
                               clsInformation::IconInformation, clsInformation::StyleOk);
        if (adding) {
            m_record.setSrNumber(0);
            ClearEntry();
            txtSmartText(VchDate)->setFocus();
        }
        if (m_subForm || !adding) {
            m_confirmQuit = false;
            QTimer::singleShot(0, this, [this] { close(); });
        }
    };
    events.Deleted = [this] {
        modGloble::ShowMessage(QStringLiteral("Voucher Successfully Deleted"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
        m_confirmQuit = false;
        QTimer::singleShot(0, this, [this] { close(); });
    };
}

void frmTransFormsAdd::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (!RightGivenOnShow(*this)) {
        m_confirmQuit = false;
        return;
    }
    try {
        for (int r = 1; r < vsfDetail->Rows(); ++r)
            vsfDetail->setTextMatrix(r, 0, QString::number(r) + QLatin1Char('.'));
        CheckFormType();
        m_confirmQuit = true;
        txtSmartText(VchDate)->setFocus();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
}

void frmTransFormsAdd::CheckFormType()
{
    m_record.setVchType(m_formType);
    modPickListFill::Fill(*vsfSmartCombo(Form), [] { return clsMasterPickList().Load(2, 12); });
    modPickListFill::Fill(*vsfSmartCombo(Party), [] { return clsMasterPickList().Load(3, 2, clsMasterPickList::Groups::SundryCash); });
    const QString kind = m_formType == 21 ? QStringLiteral("Forms Received") : QStringLiteral("Forms Issued");
    const bool modify = m_invoiceCode != 0;
    setWindowTitle(kind + (modify ? QStringLiteral(" - Modify") : QStringLiteral(" - Add")));
    lblLabel(6)->setText((modify ? QStringLiteral("Modify ") : QStringLiteral("Add ")) + kind + QStringLiteral(" Voucher"));
    lblLabel(6)->adjustSize();
    lblLabel(6)->move(width() / 2 - lblLabel(6)->width() / 2 - 50 / Twips, lblLabel(6)->y());
    if (modify) {
        m_record.setOperationMode(2);
        m_record.setCode(m_invoiceCode);
        m_record.Load1();
        cmdSmartButton(1)->setEnabled(true);
        ShowTotalAmount();
        return;
    }
    m_record.setOperationMode(1);
    cmdSmartButton(1)->setEnabled(false);
    const clsCompany& company = CompanyObject();
    QDate date;
    if (company.ConfigVoucherEntry() && company.ConfigVoucherEntry()->DefaultDateVoucher() == 1)
        date = QDate::fromString(m_record.LastVoucherEntryDate(m_formType), QStringLiteral("dd/MM/yyyy"));
    if (date.isValid())
        modEntryFunction::TextBox_Let(*txtSmartText(VchDate), date);
    else
        modEntryFunction::TextBox_Let(*txtSmartText(VchDate), company.CurrentDate());
}

void frmTransFormsAdd::FillRow(int row, const QString& number, const QDate& date, double amount, qint32 code)
{
    vsfDetail->setTextMatrix(row, BillNumber, number);
    vsfDetail->setTextMatrix(row, BillDate, date.toString(QStringLiteral("dd-MM-yyyy")));
    vsfDetail->setTextMatrix(row, Amount, Money(amount));
    vsfDetail->setTextMatrix(row, BillCode, QString::number(code));
}

void frmTransFormsAdd::LoadPendingBills()
{
    try {
        vsfDetail->setRow(1);
        for (int r = 1; r < vsfDetail->Rows(); ++r)
            for (int c = BillNumber; c <= BillCode; ++c)
                vsfDetail->setTextMatrix(r, c, QString());
        const auto bills = m_record.LoadPandingFormList(m_formType, ChosenCode(Form), ChosenCode(Party));
        if (vsfDetail->Rows() < int(bills.size()) + 1) {
            const int before = vsfDetail->Rows();
            vsfDetail->setRows(int(bills.size()) + 1);
            for (int r = before; r < vsfDetail->Rows(); ++r)
                vsfDetail->setTextMatrix(r, 0, QString::number(r) + QLatin1Char('.'));
        }
        int row = 1;
        for (const auto& bill : bills)
            FillRow(row++, bill.BillNumber, bill.BillDate, bill.BillAmount, bill.BillCode);
        ShowTotalAmount();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("txtSmartText_LostFocus"));
    }
}

void frmTransFormsAdd::ShowTotalAmount()
{
    double total = 0;
    for (int r = 1; r < vsfDetail->Rows(); ++r)
        total += vsfDetail->TextMatrix(r, Amount).toDouble();
    lblLabel(5)->setText(Money(total));
}

void frmTransFormsAdd::ClearEntry()
{
    for (int index : {int(FormNumber), int(Narration)})
        txtSmartText(index)->clear();
    for (int index : {int(Form), int(Party)})
        txtSmartCombo(index)->clear();
    for (int r = 1; r < vsfDetail->Rows(); ++r)
        for (int c = BillNumber; c <= BillCode; ++c)
            vsfDetail->setTextMatrix(r, c, QString());
    vsfDetail->setRow(1);
    vsfDetail->setCol(BillNumber);
    lblLabel(5)->setText(QStringLiteral("0.00"));
}

void frmTransFormsAdd::RemoveBill()
{
    const int row = vsfDetail->Row();
    if (row < 1 || vsfDetail->TextMatrix(row, BillNumber).isEmpty())
        return;
    if (modGloble::ShowMessage(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) == 1)
        return;
    const int last = vsfDetail->Rows() - 1;
    for (int r = row; r < last; ++r)
        for (int c = BillNumber; c <= BillCode; ++c)
            vsfDetail->setTextMatrix(r, c, vsfDetail->TextMatrix(r + 1, c));
    for (int c = BillNumber; c <= BillCode; ++c)
        vsfDetail->setTextMatrix(last, c, QString());
    ShowTotalAmount();
}

bool frmTransFormsAdd::SaveCommand()
{
    try {
        if (m_record.OperationMode() != 1 &&
            !frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt,
                                          CompanyObject().UserMaster().ModifyPassword(), this))
            return false;
        return m_record.Save();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

bool frmTransFormsAdd::DeleteCommand()
{
    try {
        if (m_record.OperationMode() == 1)
            return false;
        if (!frmUserPassword::AskPassword(frmUserPassword::DeletePrompt, CompanyObject().UserMaster().DeletePassword(),
                                          this))
            return false;
        if (modGloble::ShowMessage(QStringLiteral("Are You Want Delete\nThis Voucher ???"), clsInformation::IconQuestion,
                                   clsInformation::StyleYesNo) != 0)
            return false;
        return m_record.Delete();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmTransFormsAdd::OpenList()
{
    const clsCompany& company = CompanyObject();
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), m_formType},
                                             {QStringLiteral("SeriesName"), txtSmartCombo(Form)->text()},
                                             {QStringLiteral("SeriesCode"), ChosenCode(Form)},
                                             {QStringLiteral("StartingDate"), company.FinYearFrom()},
                                             {QStringLiteral("EndingDate"), company.FinYearTo()}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, this);
}

bool frmTransFormsAdd::GridKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_Down:
        if (vsfDetail->Row() < vsfDetail->Rows() - 1)
            return false;
        focusNextChild();
        return true;
    case Qt::Key_Up:
        if (vsfDetail->Row() > 1)
            return false;
        focusPreviousChild();
        return true;
    case Qt::Key_Delete:
        if (mods != Qt::NoModifier)
            return false;
        RemoveBill();
        return true;
    default:
        return false;
    }
}

bool frmTransFormsAdd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        try {
            if (key->key() == Qt::Key_F5 && mods == Qt::NoModifier) {
                OpenList();
                return true;
            }
            if (key->key() == Qt::Key_D && mods != Qt::NoModifier && m_record.OperationMode() != 1) {
                DeleteCommand();
                return true;
            }
            if (watched == vsfDetail && key->key() != Qt::Key_F12 && key->key() != Qt::Key_F10
                && GridKey(key->key(), key->modifiers()))
                return true;
        } catch (...) {
            DataManager().Error().ErrorHandler(objectName(), QStringLiteral("Form_KeyDown"));
            return true;
        }
    }
    return frmEntryDialog::eventFilter(watched, event);
}

void frmTransFormsAdd::closeEvent(QCloseEvent* event)
{
    if (m_confirmQuit && modQuitQuestion::Declined()) {
        event->ignore();
        return;
    }
    frmEntryDialog::closeEvent(event);
}
