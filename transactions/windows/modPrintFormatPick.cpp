#include "modPrintFormatPick.h"

#include "clsWindowOpener.h"

namespace modPrintFormatPick {

long PickPrintFormat(QWidget* owner, long vchType, const QString& heading)
{
    // The heading replaces the list's own title, so it is set after the type and its formats.
    clsWindowOpener::PropertyList pick{{QStringLiteral("FormType"), 49},
                                       {QStringLiteral("FormString"), QString::number(vchType)},
                                       {QStringLiteral("MasterCode1"), 0}};
    if (!heading.isEmpty())
        pick.push_back({QStringLiteral("FormHeadder"), heading});
    clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), pick, owner, QStringLiteral("Select Print Format"));
    return long(pick[2].second.toLongLong());
}

} // namespace modPrintFormatPick
