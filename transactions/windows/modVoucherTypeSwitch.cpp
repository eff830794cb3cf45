#include "modVoucherTypeSwitch.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "clsInformation.h"
#include "modCommon.h"

#include <QStringList>

namespace modVoucherTypeSwitch {

int ChooseType(QWidget* owner, const QString& heading, const QList<QPair<QString, int>>& types, int current)
{
    QStringList rows;
    for (const auto& type : types)
        rows << type.first + QLatin1Char('|') + QString::number(type.second);
    // The heading first: the list is built from what it has been given when the heading comes.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormHeadder"), heading},
                                             {QStringLiteral("Cols"), 2},
                                             {QStringLiteral("Items"), rows},
                                             {QStringLiteral("FormType"), 0},
                                             {QStringLiteral("MasterCode1"), current}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, owner, heading))
        return 0;
    const int formType = properties[3].second.toInt();
    const int chosen = properties[4].second.toInt();
    if (formType != 0)
        return 0;
    for (const auto& type : types)
        if (type.second == chosen)
            return chosen;
    return 0;
}

void Run(const QString& windowName, const std::function<void()>& body)
{
    ::ShowBusy(QStringLiteral("Changing Voucher Type . . ."));
    try {
        body();
    } catch (...) {
        modGloble::ReportError(windowName, QStringLiteral("ReSetVoucher"));
    }
    ::HideBusy();
}

bool ChangeConfirmed(const QString& typeName)
{
    return modGloble::ShowMessage(QStringLiteral("Change This Voucher To\r\n") + typeName + QStringLiteral(" ???"),
                                  clsInformation::IconQuestion, clsInformation::StyleYesNo)
           == 0;
}

void FocusSeriesOrDate(SmartTextBox* series, SmartTextBox* date)
{
    if (series && !series->isHidden()) {
        series->clear();
        series->setFocus();
    } else if (date) {
        date->setFocus();
    }
}

} // namespace modVoucherTypeSwitch
