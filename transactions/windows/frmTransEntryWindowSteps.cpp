// What the entry frame's kinds share of showing and finishing a voucher: the heading, a named
// voucher that is gone, emptied line grids and marked lines, reported handlers and the end of
// a save.
#include "frmTransEntryWindow.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsMaster.h"
#include "clsVoucherLineRecord.h"
#include "clsInformation.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceCells.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace col = modInvoiceColumns;

void frmTransEntryWindow::SetHeading(const QString& heading, const QString& caption)
{
    Label(col::Label::Heading)->setText(heading);
    setWindowTitle(caption);
}

void frmTransEntryWindow::ShowKindHeading(const QString& kind, Heading heading)
{
    switch (heading) {
    case Heading::Add:
        SetHeading(QStringLiteral("Add %1 Invoice").arg(kind), kind + QStringLiteral(" - Add"));
        break;
    case Heading::Duplicate:
        SetHeading(QStringLiteral("Add Duplicate %1 Invoice").arg(kind), kind + QStringLiteral(" - Duplicate Copy"));
        break;
    case Heading::Modify:
        SetHeading(QStringLiteral("Modify %1 Invoice").arg(kind), kind + QStringLiteral(" - Modify"));
        break;
    }
}

QString frmTransEntryWindow::ChosenTaxType() const
{
    const SmartTextBox* field = Combo(col::Header::SaleType);
    return field && !field->isHidden() ? field->text().trimmed() : QString();
}

void frmTransEntryWindow::ProposeRememberedSundries()
{
    m_sundriesTaxType = ChosenTaxType();
    m_sundry.setVchType(m_formType);
    m_sundry.LoadLastSundryDetail(m_sundriesTaxType);
}

bool frmTransEntryWindow::ProposeForTaxType()
{
    if (ChosenTaxType() == m_sundriesTaxType)
        return false;
    VSFlexGrid& g = *vsfSundryDetail;
    const bool empty = g.TextMatrix(1, col::Sundry::Name).isEmpty();
    // Sundries the user made the voucher's own stay with it; only their tax follows the type.
    if (m_invoiceCode != 0 || (!empty && !SundriesAsRemembered(m_formType))) {
        ReworkTaxSundries();
        m_sundriesTaxType = ChosenTaxType();
        return true;
    }
    if (!empty) {
        g.Clear(flexClearScrollable, flexClearText);
        LayoutSundryGrid();
    }
    g.Select(1, col::Sundry::Name);
    g.setTopRow(1);
    ProposeRememberedSundries();
    return true;
}

void frmTransEntryWindow::OfferNewVoucher(const QString& kind, const std::function<void()>& calculate)
{
    ProposeRememberedSundries();
    calculate();
    ShowKindHeading(kind, Heading::Add);
    SetRecordsOperationMode(1);
    Button(1)->setEnabled(false);
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
}

bool frmTransEntryWindow::ProposeForSwitchedType(int oldType)
{
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
    if (m_invoiceCode != 0)
        return false;
    VSFlexGrid& g = *vsfSundryDetail;
    const bool empty = g.TextMatrix(1, col::Sundry::Name).isEmpty();
    // Sundries the user made the voucher's own stay with it, whatever its type.
    if (!empty && !SundriesAsRemembered(oldType))
        return false;
    if (!empty) {
        g.Clear(flexClearScrollable, flexClearText);
        LayoutSundryGrid();
    }
    g.Select(1, col::Sundry::Name);
    g.setTopRow(1);
    ProposeRememberedSundries();
    return true;
}

bool frmTransEntryWindow::SundriesAsRemembered(int voucherType)
{
    namespace S = col::Sundry;
    const auto rated = [](const QString& on) { return on != QLatin1String("A") && on != QLatin1String("R"); };
    // What the type's latest voucher proposes, read past the grid.
    QStringList remembered;
    std::function<void()>& proposed = m_sundry.Events().LastSundryDetail;
    const std::function<void()> toGrid = proposed;
    proposed = [&] {
        remembered << QString::number(m_sundry.SundryCode()) + QLatin1Char('|')
                          + (rated(m_sundry.SundryOn()) ? modInvoiceCells::Money(m_sundry.Percent()) : QString());
    };
    m_sundry.setVchType(voucherType);
    m_sundry.LoadLastSundryDetail(m_sundriesTaxType);
    proposed = toGrid;
    m_sundry.setVchType(m_formType);

    QStringList shown;
    const VSFlexGrid& g = *vsfSundryDetail;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, S::Name).isEmpty(); ++r) {
        const QString on = g.TextMatrix(r, S::On);
        if (on == QLatin1String("A") && clsEntryNumber::Leading(g.TextMatrix(r, S::Amount)) != 0)
            return false;
        shown << QString::number(modInvoiceCells::Whole(g.TextMatrix(r, S::Code))) + QLatin1Char('|')
                     + (rated(on) ? g.TextMatrix(r, S::Percent) : QString());
    }
    return shown == remembered;
}

void frmTransEntryWindow::VoucherNotFound()
{
    modGloble::ShowMessage(QStringLiteral("Voucher Not Found"), clsInformation::IconWarning, clsInformation::StyleOk);
    setInvoiceCode(0);
    vsfSundryDetail->Clear(flexClearScrollable, flexClearText);
    LayoutSundryGrid();
}

void frmTransEntryWindow::ClearLineGrid(VSFlexGrid& g, int serialColumn, int firstColumn)
{
    g.Clear(flexClearScrollable, flexClearText);
    const int lastRow = g.Rows() - 1;
    const int lastCol = g.Cols() - 1;
    g.setCell(flexcpForeColor, 1, 0, lastRow, lastCol, QColor(Qt::black));
    g.setCell(flexcpFontBold, 1, 0, lastRow, lastCol, false);
    g.setCell(flexcpFontItalic, 1, 0, lastRow, lastCol, false);
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, serialColumn, QString::number(r) + QLatin1Char('.'));
    g.Select(1, firstColumn);
    g.setTopRow(1);
}

void frmTransEntryWindow::MarkLineRow(VSFlexGrid& g, int r, int inventoryCode)
{
    if (inventoryCode != col::Item::NegativeLine && inventoryCode != col::Item::ApprovalAdjustment)
        return;
    const int lastCol = g.Cols() - 1;
    g.setCell(flexcpForeColor, r, 0, r, lastCol,
              inventoryCode == col::Item::NegativeLine ? QColor(Qt::blue) : QColor(Qt::red));
    g.setCell(flexcpFontBold, r, 0, r, lastCol, true);
    g.setCell(flexcpFontItalic, r, 0, r, lastCol, true);
}

double frmTransEntryWindow::LineStock(const clsVoucherLineRecord& line)
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    const QString end = entry && entry->InvBalOnVchDate() && line.VchDate().isValid()
                            ? line.VchDate().toString(QStringLiteral("dd/MM/yyyy"))
                            : (company ? company->LastVoucherDate() : QString());
    const int recType = DataManager().Constants().REC_TYPE_STOCK_LEDGER();
    if (m_openingStocks.opening) {
        if (!m_openingStocks.stocks || m_openingStocks.end != end) {
            m_openingStocks.end = end;
            m_openingStocks.stocks = MasterObject().GetClosingBalancesOfVoucher(recType, qint32(line.Code()), end);
        }
        const auto found = m_openingStocks.stocks->constFind(qint32(line.ItemCode()));
        if (found != m_openingStocks.stocks->constEnd())
            return found.value();
    }
    return MasterObject().GetClosingBalance2(recType, qint32(line.ItemCode()), end);
}

void frmTransEntryWindow::Guarded(const char* procedure, const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        modGloble::ReportError(objectName(), QString::fromLatin1(procedure));
    }
}

void frmTransEntryWindow::FocusNextVoucher()
{
    namespace H = col::Header;
    if (!Combo(H::Series)->isHidden()) {
        Combo(H::Series)->setFocus();
        return;
    }
    Text(H::Date)->setFocus();
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->SkipDate())
        Text(H::Date)->MoveFocus(true);
}

void frmTransEntryWindow::FinishStored(const std::function<void()>& clear)
{
    ::HideBusy();
    UpdateLastVoucherDate();
    if (m_wasAdding) {
        const QString notice = QStringLiteral("Invoice Successfully Saved");
        modGloble::ShowMessage(m_subForm ? SavedOverText(notice, this) : notice, clsInformation::IconInformation,
                               clsInformation::StyleOk);
        m_sundry.setSerialNumber(0);
        clear();
        ShowVoucherNumber(ProposedVoucherNumber(m_formType, false));
        FocusNextVoucher();
        modGloble::setSavedMasterMode(1);
    } else {
        modGloble::ShowMessage(QStringLiteral("Invoice Successfully Modified"), clsInformation::IconInformation,
                               clsInformation::StyleOk);
        modGloble::setSavedMasterMode(2);
    }
    EndSave();
}
