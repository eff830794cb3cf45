#include "modPrintFormatPick.h"

#include "clsWindowOpener.h"

namespace modPrintFormatPick {

long PickPrintFormat(QWidget* owner, long vchType)
{
    clsWindowOpener::PropertyList pick{{QStringLiteral("FormType"), 49},
                                       {QStringLiteral("FormString"), QString::number(vchType)},
                                       {QStringLiteral("MasterCode1"), 0}};
    clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), pick, owner, QStringLiteral("Select Print Format"));
    return long(pick[2].second.toLongLong());
}

} // namespace modPrintFormatPick
