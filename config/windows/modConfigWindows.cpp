#include "modConfigWindows.h"

#include "frmConfigFeature.h"
#include "frmConfigFeatureAccount.h"
#include "frmConfigFeatureExise.h"
#include "frmConfigFeatureVoucherEntry.h"
#include "frmConfigInvLabel.h"

namespace modConfigWindows {

std::unique_ptr<frmConfigWindow> Create(int mnuAdminConfIndex, QWidget* owner)
{
    switch (mnuAdminConfIndex) {
    case 1:
        return std::make_unique<frmConfigFeature>(owner);
    case 5:
        return std::make_unique<frmConfigFeatureAccount>(owner);
    case 15:
        return std::make_unique<frmConfigFeatureExise>(owner);
    case 30:
        return std::make_unique<frmConfigFeatureVoucherEntry>(owner);
    case 35:
        return std::make_unique<frmConfigInvLabel>(owner, QStringLiteral("InvLabel"));
    default:
        return nullptr;
    }
}

std::unique_ptr<frmConfigWindow> CreateForKey(int qtKey, QWidget* owner)
{
    switch (qtKey) {
    case Qt::Key_F8:
        return Create(30, owner);
    case Qt::Key_F9:
        return Create(1, owner);
    case Qt::Key_F11:
        return Create(5, owner);
    default:
        return nullptr;
    }
}

bool OpenModal(int mnuAdminConfIndex, QWidget* owner)
{
    std::unique_ptr<frmConfigWindow> window = Create(mnuAdminConfIndex, owner);
    if (!window)
        return false;
    window->setWindowModality(Qt::ApplicationModal);
    window->exec();
    return true;
}

} // namespace modConfigWindows
