#include "frmTransForm21.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QLabel>

namespace {

bool IsPick(int index)
{
    return index == frmTransForm21::Fuel || index == frmTransForm21::Cylinders || index == frmTransForm21::Colour
           || index == frmTransForm21::Body;
}

} // namespace

frmTransForm21::frmTransForm21(QWidget* owner)
    : frmTransEntryDialog(owner, "frmTransForm21", 7200, 4500, false, Keys{false, true})
{
    setWindowTitle(QStringLiteral("Form - 21  Detail"));
    const struct
    {
        int index;
        const char* caption;
        const char* tag;
        int left, top, width;
        QStringList items;
    } fields[] = {
        {VchNo, "Vch No.", "U", 0, 240, 1800, {}},
        {Date, "Date", "A", 0, 660, 1500, {}},
        {SrNumber, "Sr Number", "U", 1, 660, 1800, {}},
        {Vehicle, "Vehicle", "P", 0, 1080, 5400, {}},
        {Capacity, "Capacity", "P", 0, 1500, 5400, {}},
        {Fuel, "Fuel", "", 0, 1920, 1800, {"Petrol", "Diesel"}},
        {Cylinders, "No of Cylinder", "", 1, 1920, 1800, {"2", "3", "4", "5"}},
        {MfgYear, "Year of Mfg", "P", 0, 2340, 1800, {}},
        {Seating, "Seating Capacity", "P", 1, 2340, 1800, {}},
        {UnladenWt, "Unladen Wt", "P", 0, 2760, 1800, {}},
        {Colour, "Color", "", 1, 2760, 1800, {"Blue", "Red", "Yellow"}},
        {GrossWt, "Gross Wt", "P", 0, 3180, 1800, {}},
        {Body, "Type of Body", "", 1, 3180, 1800, {"Solo", "Open"}},
    };
    QWidget* previous = nullptr;
    for (const auto& f : fields) {
        const int left = f.left == 0 ? 240 : 3720;
        AddLabel(QStringLiteral("lblLabel_%1").arg(f.index), QString::fromLatin1(f.caption),
                 TwipRect(left, f.top + 30, 1500, 270));
        SmartTextBox* field = nullptr;
        if (IsPick(f.index)) {
            field = AddCombo(f.index, TwipRect(left + 1560, f.top, f.width, 300), 1200, 4);
            SmartComboList& list = *vsfSmartCombo(f.index);
            list.setRows(0);
            for (const QString& item : f.items)
                list.AddItem(item + QStringLiteral("|") + item);
        } else {
            field = AddText(f.index, QString::fromLatin1(f.tag), TwipRect(left + 1560, f.top, f.width, 300), 50);
        }
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }
    for (int index : {int(Fuel), int(Cylinders), int(Colour), int(Body)})
        vsfSmartCombo(index)->raise();
    AddButton(0, QStringLiteral("&Ok"), TwipRect(3000, 3720, 1200, 420));
    setTabOrder(previous, cmdSmartButton(0));
    connect(txtSmartText(VchNo), &SmartTextBox::Validate, this, &frmTransForm21::ValidateNumber);
    connect(txtSmartText(Date), &SmartTextBox::Validate, this, [this](bool& cancel) {
        if (!txtSmartText(Date)->text().trimmed().isEmpty() && !modEntryFunction::ValidateDate(*txtSmartText(Date)))
            cancel = true;
    });
}

void frmTransForm21::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransForm21"), [](QWidget* owner) { return new frmTransForm21(owner); });
}

SmartTextBox* frmTransForm21::Field(int index) const
{
    return IsPick(index) ? txtSmartCombo(index) : txtSmartText(index);
}

QStringList frmTransForm21::Particulars() const
{
    QStringList texts;
    for (int index = Date; index <= Body; ++index)
        texts << Field(index)->text();
    return texts;
}

bool frmTransForm21::Ok()
{
    m_confirmed = true;
    return frmTransEntryDialog::Ok();
}

void frmTransForm21::ValidateNumber(bool& cancel)
{
    if (!isVisible())
        return;
    const QString number = modEntryFunction::TextBox_Get(*txtSmartText(VchNo)).toString().trimmed();
    if (number.isEmpty()) {
        modGloble::ShowMessage(QStringLiteral("Voucher Number Must Be Enter"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        cancel = true;
        return;
    }
    m_invoiceCode = MasterObject().ValidVoucherNumber(9, 0, number);
    if (m_invoiceCode == 0) {
        modGloble::ShowMessage(QStringLiteral("Must Be Enter Valid\nVoucher Number"), clsInformation::IconStop,
                               clsInformation::StyleOk);
        cancel = true;
        return;
    }
    const QVariant date = MasterObject().GetCustomFieldValue(
        QStringLiteral("Trans1"), QStringLiteral("VchDate"),
        clsMaster::Conditions{{QStringLiteral("VchCode"), m_invoiceCode}});
    modEntryFunction::TextBox_Let(*txtSmartText(Date), date.toDate());
    modEntryFunction::TextBox_Let(*txtSmartText(SrNumber), number);
}

QWidget* frmTransForm21::FirstField() const
{
    return txtSmartText(VchNo);
}
