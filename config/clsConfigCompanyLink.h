#pragma once
#include <memory>

class clsConfigFeature;
class clsConfigFeatureAccount;
class clsConfigFeatureInventory;
class clsConfigFeatureSalesTax;
class clsConfigFeatureExise;
class clsConfigFeatureVoucherEntry;
class clsConfigInvLabel;

// What the settings windows and the feature menus need of the open company, which sits in a
// higher layer: its loaded settings objects (read, and replaced after a window saved). The program installs one at start-up.
class clsConfigCompanyLink
{
public:
    virtual ~clsConfigCompanyLink() = default;

    virtual std::shared_ptr<clsConfigFeature> ConfigGenral() const = 0;
    virtual void setConfigGenral(std::shared_ptr<clsConfigFeature> value) = 0;
    virtual std::shared_ptr<clsConfigFeatureAccount> ConfigAccount() const = 0;
    virtual void setConfigAccount(std::shared_ptr<clsConfigFeatureAccount> value) = 0;
    virtual std::shared_ptr<clsConfigFeatureInventory> ConfigInventory() const = 0;
    virtual void setConfigInventory(std::shared_ptr<clsConfigFeatureInventory> value) = 0;
    virtual std::shared_ptr<clsConfigFeatureSalesTax> ConfigSalesTax() const = 0;
    virtual void setConfigSalesTax(std::shared_ptr<clsConfigFeatureSalesTax> value) = 0;
    virtual std::shared_ptr<clsConfigFeatureExise> ConfigExcise() const = 0;
    virtual void setConfigExcise(std::shared_ptr<clsConfigFeatureExise> value) = 0;
    virtual std::shared_ptr<clsConfigFeatureVoucherEntry> ConfigVoucherEntry() const = 0;
    virtual void setConfigVoucherEntry(std::shared_ptr<clsConfigFeatureVoucherEntry> value) = 0;
    virtual std::shared_ptr<clsConfigInvLabel> ConfigInvLabel() const = 0;
    virtual void setConfigInvLabel(std::shared_ptr<clsConfigInvLabel> value) = 0;

    // The installed link, or null. The caller keeps ownership; null removes it.
    static clsConfigCompanyLink* Current();
    static void Install(clsConfigCompanyLink* link);
};
