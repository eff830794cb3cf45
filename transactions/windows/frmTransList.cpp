#include "frmTransList.h"

#include "modWindowRights.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "clsPrintInvoice.h"
#include "clsPrintVoucher.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modReportPeriod.h"
#include "modPickListFill.h"
#include "modPrintFormatPick.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kRangeSeries = 0;
constexpr int kRangeKind = 4;
constexpr int kRangeStart = 1;
constexpr int kRangeEnd = 2;

struct RangeHeading
{
    int type;
    const char* heading;
};

const RangeHeading RangeHeadings[] = {
    {2, "List Of Purchase Invoice"},          {3, "List Of Sales Return Invoice"},
    {4, "List Of Approval Receipt Vouchers"}, {5, "List Of Stock Transfer Vouchers"},
    {6, "List Of Production Voucher"},        {9, "List Of Sales Invoice"},
    {10, "List Of Purchase Return Invoice"},  {11, "List Of Approval Issue Vouchers"},
    {12, "List Of Sales Order Vouchers"},     {13, "List Of Purchase Order Vouchers"},
    {14, "List Of Receipt Vouchers"},         {15, "List Of Contra Vouchers"},
    {16, "List Of Journal Vouchers"},         {17, "List Of Debit Note Vouchers"},
    {18, "List Of Credit Note Vouchers"},     {19, "List Of Payment Vouchers"},
    {21, "List Of Forms Received"},           {22, "List Of Forms Issued"},
    {23, "List Of Consumpation Voucher"},     {24, "List Of Job Work Voucher"},
    {27, "List Of Sales Vouchers"},           {28, "List Of Purchase Vouchers"},
    {29, "List Of Sales Return Vouchers"},    {30, "List Of Purchase Return Vouchers"},
    {31, "List Of Opening Stock"},            {32, "List Of Excesses Stock"},
    {33, "List Of Shortage Stock"},           {34, "List Of Carrier Invoice"},
};

// The accounting voucher types, printed by the voucher printer into "Vch.tmp".
bool VoucherPrinterType(int type)
{
    switch (type) {
    case 6: case 14: case 15: case 16: case 17: case 18: case 19: case 24: case 27: case 28: case 29: case 30:
        return true;
    default:
        return false;
    }
}

bool InvoicePrinterType(int type)
{
    switch (type) {
    case 2: case 3: case 4: case 5: case 9: case 10: case 11: case 12: case 13: case 34:
        return true;
    default:
        return false;
    }
}

void RangeTell(const QString& text, int icon = clsInformation::IconStop)
{
    modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

frmTransList::frmTransList(QWidget* owner) : frmEntryDialog(owner, "frmTransList", 3660, 3270, false)
{
    setWindowTitle(QStringLiteral("Report Options"));
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Form Headding"), TwipRect(968, 150, 1725, 300));
    QFont font(QStringLiteral("Trebuchet MS"), 12);
    font.setBold(true);
    heading->setFont(font);
    AddLabel(QStringLiteral("lblLabel_4"), QStringLiteral("Print By"), TwipRect(315, 750, 750, 270));
    SmartTextBox* kind = AddCombo(kRangeKind, TwipRect(1860, 750, 1305, 300), 1185, 4);
    kind->setFamily(EntryFamily::DataCombo1);
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Voucher Seires"), TwipRect(300, 1230, 1380, 270));
    SmartTextBox* series = AddCombo(kRangeSeries, TwipRect(1860, 1230, 1305, 300), 1185, 4);
    series->setFamily(EntryFamily::DataCombo1);
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Starting Date"), TwipRect(300, 1710, 1200, 270));
    SmartTextBox* start = AddText(kRangeStart, QStringLiteral("A"), TwipRect(1860, 1710, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_2"), QStringLiteral("Ending Date"), TwipRect(300, 2190, 1095, 270));
    SmartTextBox* end = AddText(kRangeEnd, QStringLiteral("A"), TwipRect(1860, 2175, 1305, 300));
    AddButton(0, QStringLiteral("&Show"), TwipRect(1230, 2700, 1200, 420));
    vsfSmartCombo(kRangeKind)->raise();
    vsfSmartCombo(kRangeSeries)->raise();
    setTabOrder(kind, series);
    setTabOrder(series, start);
    setTabOrder(start, end);
    setTabOrder(end, cmdSmartButton(0));
    connect(kind, &SmartTextBox::LostFocus, this, [this] { KindLeft(); });
    connect(start, &SmartTextBox::Validate, this, [this](bool& cancel) { ValidateRange(kRangeStart, cancel); });
    connect(end, &SmartTextBox::Validate, this, [this](bool& cancel) { ValidateRange(kRangeEnd, cancel); });
    connect(start, &SmartTextBox::LostFocus, this, [this] { StartLeft(); });
}

frmTransList::~frmTransList() = default;

void frmTransList::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransList"), &frmTransList::Create);
}

QString frmTransList::HeadingOf(int voucherType)
{
    for (const RangeHeading& h : RangeHeadings)
        if (h.type == voucherType)
            return QString::fromLatin1(h.heading);
    return QString();
}

bool frmTransList::YearTyped(const QString& text)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-')})
        if (text.contains(separator))
            return text.split(separator).size() == 3;
    return false;
}

QDate frmTransList::IntoYear(const QDate& date, bool yearTyped, const QDate& from, const QDate& to)
{
    if (yearTyped || !date.isValid())
        return date;
    if (from.isValid() && date < from)
        return date.addYears(1);
    if (to.isValid() && date > to)
        return date.addYears(-1);
    return date;
}

bool frmTransList::AskRight()
{
    return modWindowRights::MayListVouchers(m_formType, m_options);
}

bool frmTransList::KnownOptions() const
{
    return m_options.isEmpty() || m_options == QLatin1String("PRINT") || m_options == QLatin1String("SERIAL_NUMBER")
           || m_options == QLatin1String("PAYMENT_DUE");
}

bool frmTransList::SeriesShown() const
{
    return !txtSmartCombo(kRangeSeries)->isHidden();
}

bool frmTransList::ByDate() const
{
    return !m_byNumber;
}

void frmTransList::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    if (m_setUp)
        return;
    m_setUp = true;
    if (!RightGivenOnShow(*this))
        return;
    try {
        CheckFormType();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("Form_Load"));
    }
    if (!txtSmartCombo(kRangeKind)->isHidden())
        txtSmartCombo(kRangeKind)->setFocus();
    else if (SeriesShown())
        txtSmartCombo(kRangeSeries)->setFocus();
    else
        txtSmartText(kRangeStart)->setFocus();
}

void frmTransList::DefaultDates()
{
    const clsCompany& company = CompanyObject();
    const QDate end = company.LastVoucherDay();
    modEntryFunction::TextBox_Let(*txtSmartText(kRangeStart), QDate(end.year(), end.month(), 1));
    modEntryFunction::TextBox_Let(*txtSmartText(kRangeEnd), end);
}

void frmTransList::CheckFormType()
{
    SmartComboList& series = *vsfSmartCombo(kRangeSeries);
    clsMasterPickList lists;
    const bool forms = m_formType == 21 || m_formType == 22;
    if (forms) {
        lblLabel(0)->setText(QStringLiteral("Form Name"));
        modPickListFill::Fill(series, lists.Load(2, 12, clsMasterPickList::Groups::All, {}));
    } else {
        modPickListFill::Fill(series, lists.Load(2, 21, clsMasterPickList::Groups::All,
                                                 {{QStringLiteral("ParentGrp"), m_formType}}));
    }
    QString heading = HeadingOf(m_formType);
    if (heading.isEmpty()) {
        heading = lblLabel(3)->text();
        RangeTell(QStringLiteral("Invaild Property Value"));
    } else {
        DefaultDates();
    }
    int rowsRemoved = 0;
    const auto removeRow = [&](int captionIndex, SmartTextBox* field, const std::vector<QWidget*>& below) {
        lblLabel(captionIndex)->hide();
        field->hide();
        for (QWidget* w : below)
            w->move(w->x(), w->y() - 480 / Twips);
        ++rowsRemoved;
    };
    if (KnownOptions()) {
        SmartComboList& kinds = *vsfSmartCombo(kRangeKind);
        kinds.AddItem(QStringLiteral("Date|D"), -1);
        kinds.AddItem(QStringLiteral("Code|C"), -1);
        kinds.setRow(0);
        modEntryFunction::DataCombo1_Let(*txtSmartCombo(kRangeKind), kinds, QStringLiteral("Date"));
    }
    if (Printing()) {
        heading.replace(QStringLiteral("List Of"), QStringLiteral("Print"));
        cmdSmartButton(0)->setText(QStringLiteral("Print"));
    } else {
        lblLabel(4)->setText(QStringLiteral("List By"));
        if (!heading.contains(QStringLiteral("List")))
            heading = QStringLiteral("List of ") + heading;
    }
    if (!KnownOptions())
        removeRow(4, txtSmartCombo(kRangeKind),
                  {lblLabel(0), txtSmartCombo(kRangeSeries), vsfSmartCombo(kRangeSeries), lblLabel(1),
                   txtSmartText(kRangeStart), lblLabel(2), txtSmartText(kRangeEnd), cmdSmartButton(0)});
    const clsCompany& company = CompanyObject();
    const bool seriesKept = company.ConfigAccount() && company.ConfigAccount()->MaintainVoucherSeries();
    if (m_formType == 24 || (!forms && !seriesKept)) {
        removeRow(0, txtSmartCombo(kRangeSeries),
                  {lblLabel(1), txtSmartText(kRangeStart), lblLabel(2), txtSmartText(kRangeEnd), cmdSmartButton(0)});
    } else {
        series.AddItem(QStringLiteral("-ALL-|0"), 0);
        series.setRow(0);
        modEntryFunction::DataCombo1_Let(*txtSmartCombo(kRangeSeries), series, QStringLiteral("-ALL-"));
    }
    if (rowsRemoved > 0)
        SetClientTwips(WidthTwips(), HeightTwips() - 480 * rowsRemoved);
    lblLabel(3)->setText(heading);
    lblLabel(3)->adjustSize();
    lblLabel(3)->move(width() / 2 - lblLabel(3)->width() / 2 - 50 / Twips, lblLabel(3)->y());
}

void frmTransList::KindLeft()
{
    const QString kind = txtSmartCombo(kRangeKind)->text().trimmed();
    if (kind == QLatin1String("Date") && m_byNumber) {
        m_byNumber = false;
        lblLabel(1)->setText(QStringLiteral("Starting Date"));
        lblLabel(2)->setText(QStringLiteral("Ending Date"));
        txtSmartText(kRangeStart)->setTag(QStringLiteral("A"));
        txtSmartText(kRangeEnd)->setTag(QStringLiteral("A"));
        DefaultDates();
    } else if (kind == QLatin1String("Code") && !m_byNumber) {
        m_byNumber = true;
        lblLabel(1)->setText(QStringLiteral("From Number"));
        lblLabel(2)->setText(QStringLiteral("To Number"));
        for (int f : {kRangeStart, kRangeEnd}) {
            txtSmartText(f)->setTag(QStringLiteral("NN"));
            txtSmartText(f)->clear();
        }
    }
}

void frmTransList::ValidateRange(int field, bool& cancel)
{
    SmartTextBox& box = *txtSmartText(field);
    SmartTextBox& start = *txtSmartText(kRangeStart);
    if (m_byNumber) {
        if (field == kRangeEnd && box.text().trimmed().toLongLong() != 0
            && modEntryFunction::TextBox_Get(box).toLongLong() < modEntryFunction::TextBox_Get(start).toLongLong()) {
            cancel = true;
            box.setText(start.text());
        }
        return;
    }
    const clsCompany& company = CompanyObject();
    const QString typed = box.text().trimmed();
    if (typed.isEmpty()) {
        if (field == kRangeStart)
            modEntryFunction::TextBox_Let(box, company.FinYearFrom());
        else
            modEntryFunction::TextBox_Let(box, company.LastVoucherDay());
    }
    const bool yearTyped = typed.isEmpty() || YearTyped(typed);
    if (!modEntryFunction::ValidateDate(box)) {
        cancel = true;
        return;
    }
    if (!yearTyped) {
        const QDate date = modEntryFunction::TextBox_Get(box).toDate();
        const QDate moved = IntoYear(date, false, company.FinYearFrom(), company.FinYearTo());
        if (moved != date)
            modEntryFunction::TextBox_Let(box, moved);
    }
    if (field == kRangeEnd
        && modEntryFunction::TextBox_Get(box).toDate() < modEntryFunction::TextBox_Get(start).toDate()) {
        cancel = true;
        box.setText(start.text());
        modEntryFunction::ValidateDate(box);
    }
}

void frmTransList::StartLeft()
{
    if (!m_byNumber)
        return;
    SmartTextBox& start = *txtSmartText(kRangeStart);
    SmartTextBox& end = *txtSmartText(kRangeEnd);
    const qint64 first = modEntryFunction::TextBox_Get(start).toLongLong();
    const qint64 last = modEntryFunction::TextBox_Get(end).toLongLong();
    if (last == 0 || last < first)
        modEntryFunction::TextBox_Let(end, first);
}

qint32 frmTransList::SeriesCode() const
{
    if (!SeriesShown())
        return 0;
    const SmartComboList& list = *vsfSmartCombo(kRangeSeries);
    const int row = list.Row();
    if (row < 0 || row >= list.Rows())
        return 0;
    return list.TextMatrix(row, 1).trimmed().toInt();
}

bool frmTransList::ConfirmCommand()
{
    try {
        // A period that runs backwards is refused as the reports refuse it.
        if (!m_byNumber
            && !modReportPeriod::Accepted(modEntryFunction::TextBox_Get(*txtSmartText(kRangeStart)).toDate(),
                                          modEntryFunction::TextBox_Get(*txtSmartText(kRangeEnd)).toDate())) {
            txtSmartText(kRangeStart)->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (Printing())
            PrintRange();
        else
            ListRange();
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return true;
}

void frmTransList::ListRange()
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), m_formType},
                                             {QStringLiteral("Options"), m_options},
                                             {QStringLiteral("SeriesCode"), int(SeriesCode())},
                                             {QStringLiteral("SeriesName"),
                                              SeriesShown() ? txtSmartCombo(kRangeSeries)->text().trimmed() : QString()}};
    SmartTextBox& start = *txtSmartText(kRangeStart);
    SmartTextBox& end = *txtSmartText(kRangeEnd);
    if (m_byNumber) {
        properties.emplace_back(QStringLiteral("StartingNumber"), modEntryFunction::TextBox_Get(start).toInt());
        properties.emplace_back(QStringLiteral("EndingNumber"), modEntryFunction::TextBox_Get(end).toInt());
    } else {
        properties.emplace_back(QStringLiteral("StartingDate"), modEntryFunction::TextBox_Get(start).toDate());
        properties.emplace_back(QStringLiteral("EndingDate"), modEntryFunction::TextBox_Get(end).toDate());
    }
    clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, this);
}

void frmTransList::PrintRange()
{
    if (VoucherPrinterType(m_formType)) {
        PrintVoucherRange();
        return;
    }
    if (!InvoicePrinterType(m_formType)) {
        RangeTell(QStringLiteral("Printing of these vouchers by range is not available."), clsInformation::IconWarning);
        return;
    }
    if (!m_invoicePrinter)
        m_invoicePrinter = std::make_unique<clsPrintInvoice>();
    clsPrintInvoice& printer = *m_invoicePrinter;
    SmartTextBox& start = *txtSmartText(kRangeStart);
    SmartTextBox& end = *txtSmartText(kRangeEnd);
    printer.setView(true);
    if (m_byNumber) {
        printer.setPrintBy(QStringLiteral("CODE"));
        printer.setFromNumber(modEntryFunction::TextBox_Get(start).toInt());
        printer.setToNumber(modEntryFunction::TextBox_Get(end).toInt());
    } else {
        printer.setPrintBy(QStringLiteral("DATE"));
        printer.setStartingDate(modEntryFunction::TextBox_Get(start).toDate());
        printer.setEndingDate(modEntryFunction::TextBox_Get(end).toDate());
    }
    printer.setSeriesCode(SeriesCode());
    // The built-in layout, or the type's default designed format, or one the user picks.
    long format = printer.HaveDefaultFormat(m_formType);
    if (format == 0)
        format = modPrintFormatPick::PickPrintFormat(this, m_formType, QStringLiteral("Print Format"));
    StepBusy(QStringLiteral("Printing . . ."));
    // Carrier invoices have no built-in layout: they print through their designed format only.
    const bool printed = format == -1 ? m_formType != 34 && printer.PrintInvoice1(m_formType)
                         : m_formType == 34 ? format != 0 && printer.PrintInvoiceByFormat_Carrier(m_formType, format)
                                            : format != 0 && printer.PrintInvoiceByFormat(m_formType, format);
    HideBusy();
    if (!printed) {
        RangeTell(QStringLiteral("No Data For Printing !!!"), clsInformation::IconWarning);
        return;
    }
    ShowRangePreview(QStringLiteral("Inv.tmp"));
}

void frmTransList::ShowRangePreview(const QString& fileName)
{
    QVariantMap properties{{QStringLiteral("WindowCaption"), lblLabel(3)->text()},
                           {QStringLiteral("NoOfCopies"), 1},
                           {QStringLiteral("FileName"), fileName}};
    clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
}

void frmTransList::PrintVoucherRange()
{
    clsPrintVoucher printer;
    SmartTextBox& start = *txtSmartText(kRangeStart);
    SmartTextBox& end = *txtSmartText(kRangeEnd);
    printer.setView(true);
    if (m_byNumber) {
        printer.setPrintBy(QStringLiteral("CODE"));
        printer.setFromNumber(modEntryFunction::TextBox_Get(start).toInt());
        printer.setToNumber(modEntryFunction::TextBox_Get(end).toInt());
    } else {
        printer.setPrintBy(QStringLiteral("DATE"));
        printer.setStartingDate(modEntryFunction::TextBox_Get(start).toDate());
        printer.setEndingDate(modEntryFunction::TextBox_Get(end).toDate());
    }
    printer.setSeriesCode(SeriesCode());
    long format = printer.HaveDefaultFormat(m_formType);
    // The chooser's heading, as the range window has always spelt it when printing by date.
    if (format == 0)
        format = modPrintFormatPick::PickPrintFormat(this, m_formType,
                                                     m_byNumber ? QStringLiteral("Print Format")
                                                                : QStringLiteral("Print Foramt"));
    printer.setConfigCode(1);
    StepBusy(QStringLiteral("Printing . . ."));
    const bool printed = format == -1 ? printer.PrintVoucher(m_formType)
                                      : format != 0 && printer.PrintVoucherByFormat(m_formType, format);
    HideBusy();
    if (!printed) {
        RangeTell(QStringLiteral("No Data For Printing !!!"), clsInformation::IconWarning);
        return;
    }
    ShowRangePreview(clsPrintVoucher::FileName());
}
