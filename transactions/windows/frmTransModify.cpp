#include "frmTransModify.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modEntryWindows.h"
#include "modPickListFill.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kSeries = 0;
constexpr int kNumber = 1;

struct TypeCaptions
{
    int type;
    const char* caption;
    const char* heading;  // null: the caption's
    const char* barCodeTitle;
};

const TypeCaptions Captions[] = {
    {2, " Purchase Invoice", " Purchase Voucher", "Print Purchase Invoice BarCode"},
    {3, " Sales Return Invoice", " Sales Return Voucher", nullptr},
    {4, " Approval Receipt Voucher", nullptr, nullptr},
    {5, " Stock Transfer Voucher", nullptr, nullptr},
    {6, " Production Invoice", nullptr, nullptr},
    {9, " Sales Invoice", " Sales Voucher", nullptr},
    {10, " Purchase Return Invoice", " Purchase Return Voucher", nullptr},
    {11, " Approval Issue Voucher", nullptr, nullptr},
    {12, " Sales Order Voucher", nullptr, nullptr},
    {13, " Purchase Order Voucher", nullptr, nullptr},
    {14, " Receipt Voucher", nullptr, nullptr},
    {15, " Contra Voucher", nullptr, nullptr},
    {16, " Journal Voucher", nullptr, nullptr},
    {17, " Debit Note Voucher", nullptr, nullptr},
    {18, " Credit Note Voucher", nullptr, nullptr},
    {19, " Payment Voucher", nullptr, nullptr},
    {21, " Forms Received", nullptr, nullptr},
    {22, " Forms Issued", nullptr, nullptr},
    {27, " Sales Voucher", nullptr, nullptr},
    {28, " Purchase Voucher", nullptr, nullptr},
    {29, " Sales Return Voucher", nullptr, nullptr},
    {30, " Purchase Return Voucher", nullptr, nullptr},
    {31, " Opening Stock", nullptr, "Print Opening Stock BarCode"},
    {32, " Excesses Stock", nullptr, "Print Excesses Stock BarCode"},
    {33, " Shortage Stock", nullptr, "Print Shortage Stock BarCode"},
    {34, " Carrier Invoice", nullptr, nullptr},
};

const TypeCaptions* CaptionsOf(int type)
{
    for (const TypeCaptions& c : Captions)
        if (c.type == type)
            return &c;
    return nullptr;
}

bool BarCodeType(int type)
{
    switch (type) {
    case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 13: case 31: case 32: case 33:
        return true;
    default:
        return false;
    }
}

void Tell(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
}

} // namespace

frmTransModify::frmTransModify(QWidget* owner) : frmEntryDialog(owner, "frmTransModify", 5415, 2745, false)
{
    setWindowTitle(QStringLiteral("Select Voucher For Modify - "));
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Modify - "), TwipRect(2212, 255, 990, 300));
    QFont font(QStringLiteral("Trebuchet MS"), 12);
    font.setBold(true);
    heading->setFont(font);
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Voucher Series"), TwipRect(360, 765, 1380, 270));
    SmartTextBox* series = AddCombo(kSeries, TwipRect(2100, 720, 1500, 300), 1185, 4);
    series->setFamily(EntryFamily::DataCombo1);
    series->setMaxLength(40);
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Voucher Number"), TwipRect(360, 1185, 1560, 270));
    SmartTextBox* number = AddText(kNumber, QStringLiteral("U"), TwipRect(2100, 1125, 2805, 300), 25);
    AddButton(0, QStringLiteral("&Ok"), TwipRect(2107, 1530, 1200, 420));
    vsfSmartCombo(kSeries)->raise();
    setTabOrder(series, number);
    setTabOrder(number, cmdSmartButton(0));
    connect(number, &SmartTextBox::Validate, this, [this](bool& cancel) { ValidateNumber(cancel); });
    connect(number, &SmartTextBox::LostFocus, this, [this] { NumberLeft(); });
    connect(number, &QLineEdit::textEdited, this, [this] { m_numberLeft.clear(); });
    connect(series, &SmartTextBox::LostFocus, this, [this] { SuggestNumber(); });
}

void frmTransModify::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransModify"), &frmTransModify::Create);
}

QString frmTransModify::CaptionSuffix(int voucherType)
{
    const TypeCaptions* c = CaptionsOf(voucherType);
    return c ? QString::fromLatin1(c->caption) : QString();
}

bool frmTransModify::SeriesKept() const
{
    const clsCompany& company = CompanyObject();
    return company.ConfigAccount() && company.ConfigAccount()->MaintainVoucherSeries();
}

void frmTransModify::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (m_setUp)
        return;
    m_setUp = true;
    try {
        CheckFormType();
        const bool series = SeriesKept();
        if (series) {
            MoveTop(cmdSmartButton(0), 1730);
        } else {
            lblLabel(0)->hide();
            txtSmartCombo(kSeries)->hide();
            MoveTop(lblLabel(1), 885);
            MoveTop(txtSmartText(kNumber), 870);
        }
        EntryField()->setFocus();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("Form_Load"));
    }
}

SmartTextBox* frmTransModify::EntryField()
{
    return SeriesKept() ? txtSmartCombo(kSeries) : txtSmartText(kNumber);
}

void frmTransModify::CheckFormType()
{
    SmartComboList& list = *vsfSmartCombo(kSeries);
    clsMasterPickList lists;
    modPickListFill::Fill(list, lists.Load(2, 21, clsMasterPickList::Groups::All,
                                           {{QStringLiteral("ParentGrp"), m_formType}}));
    const TypeCaptions* c = CaptionsOf(m_formType);
    if (!c) {
        Tell(QStringLiteral("Invalid Value"));
    } else if (BarCodeMode() && c->barCodeTitle) {
        setWindowTitle(QString::fromLatin1(c->barCodeTitle));
        lblLabel(3)->setText(windowTitle());
    } else {
        setWindowTitle(QStringLiteral("Select Voucher For Modify - ") + QString::fromLatin1(c->caption));
        lblLabel(3)->setText(QStringLiteral("Modify - ") + QString::fromLatin1(c->heading ? c->heading : c->caption));
    }
    list.AddItem(QStringLiteral("-ALL-|0"), 0);
    list.setRow(0);
    modEntryFunction::DataCombo1_Let(*txtSmartCombo(kSeries), list, QStringLiteral("-ALL-"));
    SuggestNumber();
    lblLabel(3)->adjustSize();
    lblLabel(3)->move(width() / 2 - lblLabel(3)->width() / 2 - 150 / Twips, lblLabel(3)->y());
}

qint32 frmTransModify::SeriesCode() const
{
    const SmartComboList& list = *vsfSmartCombo(kSeries);
    const int row = list.Row();
    if (row < 0 || row >= list.Rows())
        return 0;
    return list.TextMatrix(row, 1).trimmed().toInt();
}

void frmTransModify::SuggestNumber()
{
    modEntryFunction::TextBox_Let(*txtSmartText(kNumber),
                                  m_master.LastCreateVoucherNumber(m_formType, SeriesKept() ? SeriesCode() : 0));
}

bool frmTransModify::AcceptNumber()
{
    const QString number = txtSmartText(kNumber)->text().trimmed().toUpper();
    if (number.isEmpty()) {
        Tell(QStringLiteral("Voucher Number Must Be Enter"));
        return false;
    }
    m_chosenCode = qint32(m_master.ValidVoucherNumber(m_formType, SeriesCode(), number));
    if (m_chosenCode == 0) {
        Tell(QStringLiteral("Must Be Enter Valid\nVoucher Number"));
        return false;
    }
    return true;
}

void frmTransModify::ValidateNumber(bool& cancel)
{
    if (!m_numberLeft.isEmpty() && txtSmartText(kNumber)->text() == m_numberLeft) {
        // The voucher just left: it opens again only for its number typed anew.
        m_chosenCode = 0;
        return;
    }
    m_numberLeft.clear();
    if (!AcceptNumber()) {
        cancel = true;
        return;
    }
    // Without series the accepted number opens at once (after the focus has moved).
    if (!SeriesKept())
        QTimer::singleShot(0, this, [this] { OpenChosen(); });
}

void frmTransModify::NumberLeft()
{
    if (!SeriesKept() || m_chosenCode == 0)
        return;
    QWidget* now = focusWidget();
    if (now && now == txtSmartCombo(kSeries))
        return;
    QTimer::singleShot(0, this, [this] { OpenChosen(); });
}

bool frmTransModify::ConfirmCommand()
{
    // The number being typed counts only once it is accepted: a wrong one opens nothing.
    if (focusWidget() == txtSmartText(kNumber) && !AcceptNumber())
        return true;
    OpenChosen();
    return true;
}

void frmTransModify::OpenChosen()
{
    try {
        if (m_chosenCode == 0)
            return;
        if (BarCodeMode() && BarCodeType(m_formType)) {
            clsWindowOpener::PropertyList properties{
                {QStringLiteral("WindowCaption"),
                 QStringLiteral("Item Bar Codes for Vch No :== ") + txtSmartText(kNumber)->text()},
                {QStringLiteral("InvoiceCode"), m_chosenCode}};
            clsWindowOpener::Open(QStringLiteral("frmMasterItemBarCode"), properties, this,
                                  QStringLiteral("Item Bar Codes"));
            return;
        }
        const qint32 code = m_chosenCode;
        m_chosenCode = 0;
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), m_formType},
                                                 {QStringLiteral("InvoiceCode"), code}};
        // A type no window enters (one the captions do not know) still opens the voucher window.
        QString window = modEntryWindows::EntryWindowOf(m_formType);
        if (window.isEmpty())
            window = QStringLiteral("frmTransVoucherAdd");
        clsWindowOpener::Open(window, properties, this);
        // Back in front on the field it opened on, wherever the number's Enter had moved the
        // cursor (on to the Ok button), with the number still shown, whole selected so that the
        // next number typed replaces it.
        SmartTextBox* field = EntryField();
        field->setFocus(Qt::OtherFocusReason);
        clsWindowOpener::BackInFront(this, field);
        m_numberLeft = txtSmartText(kNumber)->text();
        if (m_numberLeft.isEmpty())
            m_numberLeft = QStringLiteral(" ");
        txtSmartText(kNumber)->selectAll();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
}
