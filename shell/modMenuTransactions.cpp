/*
 * Builds the Transaction menu from one table of voucher kinds and runs the Form 21 certificate for
 * a sale. Rows lays out the headings of mnuTransSub first and then lets AddKind append each kind's
 * own array, so the table decides what a kind offers. The certificate passes through three stages:
 * a dialog collects the invoice code and the particulars, clsKavendor writes the file, and the
 * print preview opens it. A dialog left unconfirmed or a failed write ends the run before the next
 * stage.
 */
#include "modMenuTransactions.h"

#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "clsInformation.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsKavendor.h"

#include <QWidget>

namespace modMenuTransactions {

namespace {

using namespace modMenuBar;

// What a kind offers beyond Add, Modify and List.
enum Extras { FindAndPrint = 1, BarCode = 2, Certificate = 4, PrintOnly = 8 };

// One voucher kind: its heading in mnuTransSub, its own array, voucher type, entry window and
// the name Find passes to the query window.
struct Kind
{
    // Place of the heading in mnuTransSub, on the same scale as KindSeparators.
    int index;
    const char* caption;
    const char* array;
    // Goes to the windows as FormType; many kinds share an entry window, so this number is what
    // tells them apart.
    int voucherType;
    const char* entryWindow;
    // May differ from the caption: Sales is searched as Sales Invoice. It is empty where extras
    // lacks FindAndPrint, as AddKind does not read it then.
    const char* findName;
    int extras;
};

// Must stay in ascending order of index, like KindSeparators, because Rows merges the two in one
// pass and sorts nothing.
const Kind Kinds[] = {
    {1, "Sales Order", "mnuTransSalesOrder", 12, "frmTransInvAdd", "Sales Order", FindAndPrint},
    {2, "Purchase Order", "mnuTransPurchOrder", 13, "frmTransInvAdd", "Purchase Order", FindAndPrint},
    {11, "Sales", "mnuTransSales", 9, "frmTransInvAdd", "Sales Invoice", FindAndPrint | Certificate},
    {12, "Purchase", "mnuTransPurch", 2, "frmTransInvAdd", "Purchase Invoice", FindAndPrint | BarCode},
    {13, "Sales Return", "mnuTransSaleRt", 3, "frmTransInvAdd", "Sales Return", FindAndPrint},
    {14, "Purchase Return", "mnuTransPurcRt", 10, "frmTransInvAdd", "Purchase Return", FindAndPrint},
    {16, "Sales Voucher", "mnuTransSaleVch", 27, "frmTransVoucherAdd", "Sales Voucher", FindAndPrint},
    {17, "Purcahse Voucher", "mnuTransPurchVch", 28, "frmTransVoucherAdd", "Purchase Voucher", FindAndPrint},
    {18, "Sales Return Voucher", "mnuTransSaleRetVch", 29, "frmTransVoucherAdd", "Sales Return Voucher", FindAndPrint},
    {19, "Purchase Return Voucher", "mnuTransPurchRetVch", 30, "frmTransVoucherAdd", "Purchase Return Voucher",
     FindAndPrint},
    {21, "Payment", "mnuTransPayment", 19, "frmTransVoucherAdd", "Payment Voucher", FindAndPrint},
    {22, "Receipt", "mnuTransReceipt", 14, "frmTransVoucherAdd", "Receipt Voucher", FindAndPrint},
    {23, "Journal", "mnuTransJournal", 16, "frmTransVoucherAdd", "Journal Voucher", FindAndPrint},
    {24, "Contra", "mnuTransContra", 15, "frmTransVoucherAdd", "Contra Voucher", FindAndPrint},
    {25, "Debit Note", "mnuTransDbNote", 17, "frmTransVoucherAdd", "Debit Note Voucher", FindAndPrint},
    {26, "Credit Note", "mnuTransCbNote", 18, "frmTransVoucherAdd", "Credit Note Voucher", FindAndPrint},
    {31, "Approval Issue to Party", "mnuTransMtIssue", 11, "frmTransInvAdd", "Approval Issue Voucher",
     FindAndPrint | BarCode},
    {32, "Received Approval from Party", "mnuTransMtRcpt", 4, "frmTransInvAdd", "Approval Receipt Voucher",
     FindAndPrint | BarCode},
    {33, "Stock Transfer", "mnuTransStkTransfer", 5, "frmTransInvAdd", "Stock Transfer Voucher", FindAndPrint},
    {41, "Forms Received", "mnuTransFormsRect", 21, "frmTransFormsAdd", "", 0},
    {42, "Forms Issued", "mnuTransFormsIssued", 22, "frmTransFormsAdd", "", 0},
    {81, "Opening Stock", "mnuTransOpStock", 31, "frmTransInvAdd", "Opening Stock", FindAndPrint | BarCode},
    {84, "Shortage Stock", "mnuTransShortStock", 33, "frmTransInvAdd", "Shortage Stock", FindAndPrint | BarCode},
    {87, "Excesses Stock", "mnuTransExcessStock", 32, "frmTransInvAdd", "Excesses Stock", FindAndPrint | BarCode},
    {94, "Production", "mnuTransProduction", 6, "frmTransProduction", "Production", FindAndPrint},
    {104, "Carrier", "mnuTransCarrier", 34, "frmTransCarrier", "", PrintOnly},
};

// The separators between the groups of kinds.
const int KindSeparators[] = {3, 15, 20, 27, 36, 71, 91, 101};

const QString FormType = QStringLiteral("FormType");

// A row keeps its index whether or not the optional rows before it exist. Purchase, with extras 1
// | 2 = 3, gets 1, 2, 3, 10, 11, 15, 21, 26 and 27; Carrier, with 8, gets 1, 2, 3, 15 and 21; the
// two forms kinds, with 0, stop at 3.
void AddKind(std::vector<Row>& rows, const Kind& kind)
{
    const char* a = kind.array;
    const int type = kind.voucherType;
    rows.push_back(Item(a, 1, "Add", Window(kind.entryWindow, {{FormType, type}})));
    rows.push_back(Item(a, 2, "Modify", Window("frmTransModify", {{FormType, type}})));
    rows.push_back(Item(a, 3, "List", Window("frmTransList", {{FormType, type}})));
    if (kind.extras & FindAndPrint) {
        rows.push_back(Separator(a, 10));
        rows.push_back(Item(a, 11, "Find",
                            Window("frmOptionsQuery",
                                   {{QStringLiteral("VoucherString"), QString::fromLatin1(kind.findName)}, {FormType, type}})));
    }
    // Either bit is enough for Print, which is the List window opened with Options set to PRINT.
    if (kind.extras & (FindAndPrint | PrintOnly)) {
        rows.push_back(Separator(a, 15));
        rows.push_back(
            Item(a, 21, "Print", Window("frmTransList", {{QStringLiteral("Options"), QStringLiteral("PRINT")}, {FormType, type}})));
    }
    if (kind.extras & Certificate) {
        rows.push_back(Separator(a, 25));
        rows.push_back(Item(a, 31, "Certificate (Form 21)", Run{SaleCertificate}));
    }
    // No kind has both Certificate and BarCode; with both, 31 would be pushed ahead of 26 and 27.
    if (kind.extras & BarCode) {
        rows.push_back(Separator(a, 26));
        rows.push_back(Item(a, 27, "BarCode-Bill No",
                            Window("frmTransModify", {{QStringLiteral("Flag"), QStringLiteral("BARCODE")}, {FormType, type}})));
    }
}

} // namespace

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    // The kind headings and separators in menu order, then each kind's own items.
    const Kind* kind = std::begin(Kinds);
    const int* separator = std::begin(KindSeparators);
    while (kind != std::end(Kinds) || separator != std::end(KindSeparators)) {
        // The tests for the end come before the reads, so neither pointer is followed past its
        // array. Headings 1 and 2 are below separator 3 and go first; 11 is not, so the separator
        // is taken. After 101 the separators are used up and heading 104 still follows.
        if (separator == std::end(KindSeparators) || (kind != std::end(Kinds) && kind->index < *separator)) {
            rows.push_back(Submenu("mnuTransSub", kind->index, kind->caption, kind->array));
            ++kind;
        } else {
            rows.push_back(Separator("mnuTransSub", *separator++));
        }
    }
    for (const Kind& k : Kinds)
        AddKind(rows, k);
    return rows;
}

QString VehicleParticulars::field(int index) const
{
    // Counts from 1, as the dialog's fields do. A number outside the list gives an empty text, so
    // a short list leaves the later particulars blank instead of reading past the end.
    return index >= 1 && index <= fields.size() ? fields.at(index - 1) : QString();
}

void SaleCertificate(QWidget* owner)
{
    // Passed in with starting values and read back after Open by position: 0 the invoice code, 1
    // the particulars, 2 the confirmation. A change of order here needs the same change in the
    // reads below.
    clsWindowOpener::PropertyList dialog{{QStringLiteral("InvoiceCode"), 0},
                                         {QStringLiteral("Particulars"), QStringList()},
                                         {QStringLiteral("Confirmed"), false}};
    if (!clsWindowOpener::Open(QStringLiteral("frmTransForm21"), dialog, owner, QStringLiteral("Certificate (Form 21)")))
        return;
    // A dialog left with Esc names no invoice the user meant: nothing is written.
    if (!dialog[2].second.toBool())
        return;
    VehicleParticulars particulars;
    particulars.invoiceCode = dialog[0].second.toInt();
    particulars.fields = dialog[1].second.toStringList();
    // The title of the top-level window that holds owner becomes the preview's caption; without an
    // owner it is empty.
    WriteSaleCertificate(particulars, owner ? owner->window()->windowTitle() : QString(), owner);
}

void WriteSaleCertificate(const VehicleParticulars& particulars, const QString& heading, QWidget* owner)
{
    // Vehicle is filled by position, with field 2 ahead of field 1 and then 3 to 12 in order.
    const auto& p = particulars;
    // The dialog's fields 1 and 2 are the date and the serial number.
    const clsKavendor::Vehicle vehicle{p.field(2), p.field(1),  p.field(3),  p.field(4),  p.field(5),  p.field(6),
                                       p.field(7), p.field(8), p.field(9), p.field(10), p.field(11), p.field(12)};
    // Catches every exception, so a failed write is reported here and does not travel on to the
    // menu that ran the command.
    try {
        clsKavendor().SalesCertificateForm21(particulars.invoiceCode, vehicle);
    } catch (...) {
        // A certificate that could not be written is never shown from an older file.
        DataManager().Error().ErrorHandler(QStringLiteral("clsKavendor"), QStringLiteral("SalesCertificateForm21"));
        return;
    }
    clsWindowOpener::PropertyList properties{{QStringLiteral("WindowCaption"), heading},
                                             {QStringLiteral("NoOfCopies"), 1},
                                             {QStringLiteral("FileName"), clsKavendor::FileName}};
    clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, owner, QStringLiteral("Print Preview"));
}

} // namespace modMenuTransactions
