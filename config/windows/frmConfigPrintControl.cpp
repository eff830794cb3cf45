#include "frmConfigPrintControl.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigPrintControl.h"
#include "modEntryFunction.h"

#include <QGridLayout>
#include <QLabel>

namespace {

enum class Feature { Always, OrderProcessing, ReturnGoods, MatIssRcpt, SalesPurchVoucher, DebitCreditNotes };

// The document rows in screen order: box index, caption, the column it edits, the feature
// that shows it, and whether the item-serial purpose shows it (the first column).
struct DocumentRow
{
    int index;
    const char* caption;
    const char* column;
    Feature feature;
};

constexpr DocumentRow kFirstColumn[] = {
    {1, "Sales Order ?", "S1", Feature::OrderProcessing},
    {2, "Purchase Order ?", "S2", Feature::OrderProcessing},
    {3, "Sales Invoice ?", "S3", Feature::Always},
    {4, "Purchase Invoice ?", "S4", Feature::Always},
    {5, "Sales Return ?", "S5", Feature::ReturnGoods},
    {6, "Purchase Return ?", "S6", Feature::ReturnGoods},
    {15, "Approval Issue ?", "S15", Feature::MatIssRcpt},
    {16, "Approval Receipt ?", "S16", Feature::MatIssRcpt},
    {18, "Opening stock ?", "S17", Feature::Always},
    {19, "Shortage Stock ?", "S19", Feature::Always},
    {20, "Excess Stock ?", "S18", Feature::Always},
};

constexpr DocumentRow kSecondColumn[] = {
    {13, "Sales Voucher ?", "S13", Feature::SalesPurchVoucher},
    {12, "Purchase Voucher ?", "S14", Feature::SalesPurchVoucher},
    {7, "Payment ?", "S7", Feature::Always},
    {8, "Receipt ?", "S8", Feature::Always},
    {9, "Journal ?", "S9", Feature::Always},
    {14, "Contra ?", "S10", Feature::Always},
    {10, "Debit Note ?", "S11", Feature::DebitCreditNotes},
    {11, "Credit Note ?", "S12", Feature::DebitCreditNotes},
};

bool Shown(Feature feature)
{
    const clsCompany* company = OpenCompany();
    if (feature == Feature::Always || !company)
        return true;
    const auto inventory = company->ConfigInventory();
    const auto account = company->ConfigAccount();
    switch (feature) {
    case Feature::OrderProcessing: return !inventory || inventory->OrderProcessing();
    case Feature::ReturnGoods: return !inventory || inventory->EnableReturnGoods();
    case Feature::MatIssRcpt: return !inventory || inventory->EnableMatIssRcpt();
    case Feature::SalesPurchVoucher: return !account || account->MaintainSalesPurchVoucher();
    case Feature::DebitCreditNotes: return !account || account->DebitCreditNotes();
    default: return true;
    }
}

QStringList Methods()
{
    return {QStringLiteral("ONE"), QStringLiteral("TWO")};
}

} // namespace

frmConfigPrintControl::frmConfigPrintControl(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigPrintControl", QStringLiteral("Voucher/ Invoice Printing Options"),
                      "objConfigPrintControl"),
      objConfigPrintControl(std::make_unique<clsConfigPrintControl>())
{
    AddHeading(QStringLiteral("Accounting Features"), 0);
    // Only the methods that print are offered; a stored other one is shown and kept (below).
    AddPickList(PrintMethodField, QStringLiteral("Printing Method for Dos Print"), Methods(), 0, 0);
    const auto addRows = [this](const auto& rows, int column) {
        int row = 1;
        for (const DocumentRow& r : rows) {
            SmartTextBox* box = AddText(r.index, QString::fromLatin1(r.caption), QStringLiteral("U"), column, row++, 1);
            box->setText(QStringLiteral("N"));
            Bind(box, r.column);
            const int index = r.index;
            connect(box, &SmartTextBox::KeyPress, this, [this, index](int& KeyAscii) { Filter(index, KeyAscii); });
            connect(box, &SmartTextBox::LostFocus, box, [box] {
                if (box->Text().trimmed().isEmpty())
                    box->setText(QStringLiteral("N"));
            });
        }
    };
    addRows(kFirstColumn, 0);
    addRows(kSecondColumn, 1);
    lblText = new QLabel(
        QStringLiteral("(After Save)  N =>(N)o Action  P=>Direct (P)rint A=>(A)sk for Printing"), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    Grid()->addWidget(lblText, Grid()->rowCount(), 0, 1, 4);
    setDeferredOpening(true);
    setKeepDesignWithoutRow(true);
    Finish();
}

frmConfigPrintControl::~frmConfigPrintControl() = default;

clsRecord* frmConfigPrintControl::Record()
{
    return objConfigPrintControl.get();
}

bool frmConfigPrintControl::ItemSerial() const
{
    return m_formType == clsConfigPrintControl::GenrateItemSerial();
}

void frmConfigPrintControl::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    for (const auto& rows : {std::vector<DocumentRow>(std::begin(kFirstColumn), std::end(kFirstColumn)),
                             std::vector<DocumentRow>(std::begin(kSecondColumn), std::end(kSecondColumn))})
        for (const DocumentRow& r : rows) {
            const bool shown = Shown(r.feature);
            Label(r.index)->setVisible(shown);
            Text(r.index)->setVisible(shown);
        }
    if (ItemSerial()) {
        setWindowTitle(QStringLiteral("Item Master - Genrate Item Serial"));
        Label(0)->setText(QStringLiteral("Genrate Item Serial"));
        lblText->hide();
        Label(PrintMethodField)->hide();
        Combo(PrintMethodField)->hide();
        for (const DocumentRow& r : kSecondColumn) {
            Label(r.index)->hide();
            Text(r.index)->hide();
        }
    }
    objConfigPrintControl->setFormType(m_formType);
    OpenInMode(ModifyMode);
}

void frmConfigPrintControl::Filter(int index, int& KeyAscii)
{
    const QChar key(KeyAscii);
    KeyAscii = 0;
    QString value;
    if (ItemSerial()) {
        if (QStringLiteral("Nn0").contains(key))
            value = QStringLiteral("N");
        else if (QStringLiteral("Yy1").contains(key))
            value = QStringLiteral("Y");
    } else {
        if (QStringLiteral("Nn10").contains(key))
            value = QStringLiteral("N");
        else if (QStringLiteral("Pp2").contains(key))
            value = QStringLiteral("P");
        else if (QStringLiteral("Aa3").contains(key))
            value = QStringLiteral("A");
    }
    if (!value.isEmpty())
        Text(index)->setText(value);
}

void frmConfigPrintControl::ClassToControl()
{
    frmConfigWindow::ClassToControl();
    if (ItemSerial())
        return;
    const QString method = objConfigPrintControl->PrintMethod();
    if (!method.isEmpty() && !Methods().contains(method))
        FillPickList(PrintMethodField, Methods() << method);
    modEntryFunction::Let(*Combo(PrintMethodField), method);
}

bool frmConfigPrintControl::ControlToClass()
{
    objConfigPrintControl->setFormType(m_formType);
    if (!frmConfigWindow::ControlToClass())
        return false;
    if (!ItemSerial())
        objConfigPrintControl->setPrintMethod(modEntryFunction::Get(*Combo(PrintMethodField)).toString());
    return true;
}

void frmConfigPrintControl::showEvent(QShowEvent* event)
{
    Open();
    frmConfigWindow::showEvent(event);
}
