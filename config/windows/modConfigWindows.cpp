#include "modConfigWindows.h"

#include "clsWindowOpener.h"
#include "frmConfigFeature.h"
#include "frmConfigFeatureAccount.h"
#include "frmConfigFeatureExise.h"
#include "frmConfigFeatureInventory.h"
#include "frmConfigFeatureInvoice.h"
#include "frmConfigFeatureSalesTax.h"
#include "frmConfigFeatureVoucherEntry.h"
#include "frmConfigInvLabel.h"
#include "frmConfigPrintBarCode.h"
#include "frmConfigPrintControl.h"
#include "frmConfigPrintInvoice.h"
#include "frmConfigPrintVoucher.h"

namespace modConfigWindows {

namespace {

template <class Window> std::unique_ptr<frmConfigWindow> Make(QWidget* owner)
{
    return std::make_unique<Window>(owner);
}

std::unique_ptr<frmConfigWindow> MakeInvLabel(QWidget* owner)
{
    return std::make_unique<frmConfigInvLabel>(owner, QStringLiteral("InvLabel"));
}

// The settings windows by their Administration > Configuration item and their window name.
struct ConfigWindow
{
    int item;
    const char* name;
    std::unique_ptr<frmConfigWindow> (*make)(QWidget* owner);
};

const ConfigWindow Windows[] = {
    {1, "frmConfigFeature", Make<frmConfigFeature>},
    {5, "frmConfigFeatureAccount", Make<frmConfigFeatureAccount>},
    {10, "frmConfigFeatureInventory", Make<frmConfigFeatureInventory>},
    {15, "frmConfigFeatureExise", Make<frmConfigFeatureExise>},
    {20, "frmConfigFeatureSalesTax", Make<frmConfigFeatureSalesTax>},
    {30, "frmConfigFeatureVoucherEntry", Make<frmConfigFeatureVoucherEntry>},
    {32, "frmConfigFeatureInvoice", Make<frmConfigFeatureInvoice>},
    {35, "frmConfigInvLabel", MakeInvLabel},
    {100, "frmConfigPrintBarCode", Make<frmConfigPrintBarCode>},
};

} // namespace

std::unique_ptr<frmConfigWindow> Create(int mnuAdminConfIndex, QWidget* owner)
{
    for (const ConfigWindow& window : Windows)
        if (window.item == mnuAdminConfIndex)
            return window.make(owner);
    return nullptr;
}

std::unique_ptr<frmConfigWindow> CreateForKey(int qtKey, QWidget* owner)
{
    // The keys are the main window's; which window each opens is declared with them.
    const clsWindowOpener::Window* keyWindow = clsWindowOpener::ForKey(qtKey);
    if (!keyWindow)
        return nullptr;
    for (const ConfigWindow& window : Windows)
        if (keyWindow->name == QLatin1String(window.name))
            return window.make(owner);
    return nullptr;
}

void Register()
{
    for (const ConfigWindow& window : Windows) {
        const auto make = window.make;
        clsWindowOpener::Register(QString::fromLatin1(window.name),
                                  [make](QWidget* owner) -> QDialog* { return make(owner).release(); });
    }
    // The print settings windows take their voucher type or purpose from the opener.
    clsWindowOpener::Register(QStringLiteral("frmConfigPrintVoucher"),
                              [](QWidget* owner) -> QDialog* { return new frmConfigPrintVoucher(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigPrintInvoice"),
                              [](QWidget* owner) -> QDialog* { return new frmConfigPrintInvoice(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigPrintControl"),
                              [](QWidget* owner) -> QDialog* { return new frmConfigPrintControl(owner); });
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
