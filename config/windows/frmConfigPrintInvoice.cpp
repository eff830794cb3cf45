#include "frmConfigPrintInvoice.h"

#include "SmartTextBox.h"
#include "clsConfigPrintInvoice.h"
#include "modEntryFunction.h"

namespace {

constexpr int DuplicateField = 9;
constexpr int PrintFormatField = 10;

// The types the window serves, with the words their caption takes.
struct DocumentType
{
    int vchType;
    const char* caption;
};

constexpr DocumentType kTypes[] = {
    {2, " Purchase Invoice"}, {3, " Sales Return "},    {4, " Approval Receipt "},
    {5, " Stock Transfer"},   {9, " Sales Invoice"},    {10, " Purchase Return "},
    {11, " Approval Issue "}, {12, " Sales Order"},     {13, " Purchase Order"},
};

const DocumentType* TypeOf(int vchType)
{
    for (const DocumentType& type : kTypes)
        if (type.vchType == vchType)
            return &type;
    return nullptr;
}

} // namespace

frmConfigPrintInvoice::frmConfigPrintInvoice(QWidget* parent)
    : frmConfigPrintDocument(parent, "frmConfigPrintInvoice", QStringLiteral("Invoice Configuration"),
                             "objConfigPrintInvoice", int(clsConfigPrintInvoice::InvoiceConfigCode)),
      objConfigPrintInvoice(std::make_unique<clsConfigPrintInvoice>())
{
    const QString text = QStringLiteral("P"), yesNo = QStringLiteral("Y"), number = QStringLiteral("Q");
    Bind(AddText(1, QStringLiteral("Headder Name"), text, 0, 0, 100), "S22");
    Bind(AddText(2, QStringLiteral("Doc. Cash\\Credit Name"), text, 0, 1, 100), "S21");
    Bind(AddText(3, QStringLiteral("Message Text"), text, 0, 2, 100), "S23");
    const auto field = [this](int index, const QString& caption, const QString& tag, int column, int row,
                              const char* stored, const QString& initial) {
        SmartTextBox* box = AddText(index, caption, tag, column, row);
        box->setText(initial);
        Bind(box, stored);
    };
    field(5, QStringLiteral("Eject Page After Printing"), yesNo, 0, 3, "B1", QStringLiteral("Yes"));
    Bind(AddPickList(DuplicateField, QStringLiteral("On Duplicate Vch No"),
                     {QStringLiteral("Allow"), QStringLiteral("Ask for"), QStringLiteral("Not Allow")}, 1, 3),
         "S53");
    const QString zero = QStringLiteral("0.00");
    field(6, QStringLiteral("Page Feed Before Printing (Inch.)          (+)"), number, 0, 4, "D1", zero);
    field(4, QStringLiteral("(-)"), number, 1, 4, "D2", zero);
    field(0, QStringLiteral("Page Feed After Printing (Inch.)            (+)"), number, 0, 5, "D3", zero);
    field(7, QStringLiteral("(-)"), number, 1, 5, "D4", zero);
    field(8, QStringLiteral("Apply for Each Page"), yesNo, 0, 6, "B2", QStringLiteral("Yes"));
    Bind(AddPickList(PrintFormatField, QStringLiteral("Print Format No."), {}, 1, 6), "I1");
    field(11, QStringLiteral("Use Design Print Format"), yesNo, 0, 7, "B3", QStringLiteral("No"));
    Finish();
}

frmConfigPrintInvoice::~frmConfigPrintInvoice() = default;

clsRecord* frmConfigPrintInvoice::Record()
{
    return objConfigPrintInvoice.get();
}

QString frmConfigPrintInvoice::TypeCaption() const
{
    QString caption = QStringLiteral("Config");
    if (const DocumentType* type = TypeOf(FormType()))
        caption += QString::fromLatin1(type->caption);
    if (ConfigCode() == 1)
        caption += QStringLiteral(" ( Standrad )");
    return caption;
}

void frmConfigPrintInvoice::PrepareForType()
{
    // The built-in layouts serve the nine document types only.
    FillPickList(PrintFormatField, TypeOf(FormType()) ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                                       : QStringList{});
}

void frmConfigPrintInvoice::SetRecordKey()
{
    objConfigPrintInvoice->setVchType(FormType());
    objConfigPrintInvoice->setConfigCode(ConfigCode());
}

void frmConfigPrintInvoice::ClassToControl()
{
    frmConfigPrintDocument::ClassToControl();
    // The layout number is shown as its digits.
    modEntryFunction::Let(*Combo(PrintFormatField), QString::number(objConfigPrintInvoice->PrintFormat()));
}

bool frmConfigPrintInvoice::ValidateFields()
{
    return RequirePicked(DuplicateField, QStringLiteral("On Duplicate Voucher Must Be Enter")) &&
           RequirePicked(PrintFormatField, QStringLiteral("Print Format Number Must Be Enter"));
}
