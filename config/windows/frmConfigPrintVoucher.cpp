#include "frmConfigPrintVoucher.h"

#include "SmartTextBox.h"
#include "clsConfigPrintVoucher.h"

namespace {

constexpr int AmountFormatField = 6;
constexpr int VoucherFormatField = 7;
constexpr int DuplicateField = 8;

} // namespace

frmConfigPrintVoucher::frmConfigPrintVoucher(QWidget* parent)
    : frmConfigPrintDocument(parent, "frmConfigPrintVoucher", QStringLiteral("Document Configuration"),
                             "objConfigPrintVoucher", int(clsConfigPrintVoucher::VoucherConfigCode)),
      objConfigPrintVoucher(std::make_unique<clsConfigPrintVoucher>())
{
    const QString text = QStringLiteral("P");
    Bind(AddText(1, QStringLiteral("Document Name"), text, 0, 0, 100), "S21");
    Bind(AddText(2, QStringLiteral("Terms && Conditions"), text, 0, 1, 100), "S22");
    Bind(AddText(3, QString(), text, 0, 2, 100), "S23");
    Bind(AddText(4, QStringLiteral("Signatory Information"), text, 0, 3, 100), "S24");
    Bind(AddPickList(VoucherFormatField, QStringLiteral("Printing Voucher Format"),
                     {QStringLiteral("Company"), QStringLiteral("Voucher"), QStringLiteral("WithGroup")}, 0, 4),
         "S52");
    Bind(AddPickList(AmountFormatField, QStringLiteral("Amount Format"),
                     {QStringLiteral("None"), QStringLiteral("Dr/Cr"), QStringLiteral("DebitCredi"), QStringLiteral("By/To")},
                     1, 4),
         "S51");
    Bind(AddPickList(DuplicateField, QStringLiteral("On Duplicate Voucher No"),
                     {QStringLiteral("Allow"), QStringLiteral("Ask for"), QStringLiteral("Not Allow")}, 0, 5),
         "S53");
    SmartTextBox* eject = AddText(5, QStringLiteral("Eject Page After Printing"), QStringLiteral("Y"), 0, 6);
    eject->setText(QStringLiteral("Yes"));
    Bind(eject, "B1");
    SmartTextBox* design = AddText(9, QStringLiteral("Use Design Print Format"), QStringLiteral("Y"), 1, 6);
    design->setText(QStringLiteral("No"));
    Bind(design, "B3");
    Finish();
}

frmConfigPrintVoucher::~frmConfigPrintVoucher() = default;

clsRecord* frmConfigPrintVoucher::Record()
{
    return objConfigPrintVoucher.get();
}

QString frmConfigPrintVoucher::TypeCaption() const
{
    QString caption = QStringLiteral("Config");
    switch (FormType()) {
    case 14: caption += QStringLiteral(" Receipt "); break;
    case 15: caption += QStringLiteral(" Contra "); break;
    case 16: caption += QStringLiteral(" Journal "); break;
    case 17: caption += QStringLiteral(" Debit Note "); break;
    case 18: caption += QStringLiteral(" Credit Note "); break;
    case 19: caption += QStringLiteral(" Payment "); break;
    default: break;
    }
    caption += QStringLiteral("Voucher");
    if (ConfigCode() == 1)
        caption += QStringLiteral(" ( Standrad )");
    return caption;
}

void frmConfigPrintVoucher::SetRecordKey()
{
    objConfigPrintVoucher->setVchType(FormType());
    objConfigPrintVoucher->setConfigCode(ConfigCode());
}

bool frmConfigPrintVoucher::ValidateFields()
{
    return RequirePicked(VoucherFormatField, QStringLiteral("Printing Voucher Format Must Be Enter")) &&
           RequirePicked(AmountFormatField, QStringLiteral("Printing Amount Format Must Be Enter"));
}

bool frmConfigPrintVoucher::ControlToClass()
{
    if (!frmConfigPrintDocument::ControlToClass())
        return false;
    // The policy may stay unset ("Ask for"): an empty box stores nothing, whatever row of its
    // list entering it made current.
    if (Combo(DuplicateField)->Text().trimmed().isEmpty())
        objConfigPrintVoucher->setDuplicateVchNo(QString());
    return true;
}
