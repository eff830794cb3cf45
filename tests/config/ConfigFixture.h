#pragma once
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsConfigCompanyLink.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureExise.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsFeatureMenuHost.h"

#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QMap>
#include <QPair>
#include <QVariantMap>

// The open company as the settings windows see it: its settings objects.
class FakeCompany : public clsConfigCompanyLink
{
public:
    std::shared_ptr<clsConfigFeature> general = std::make_shared<clsConfigFeature>();
    std::shared_ptr<clsConfigFeatureAccount> account = std::make_shared<clsConfigFeatureAccount>();
    std::shared_ptr<clsConfigFeatureInventory> inventory = std::make_shared<clsConfigFeatureInventory>();
    std::shared_ptr<clsConfigFeatureSalesTax> salesTax = std::make_shared<clsConfigFeatureSalesTax>();
    std::shared_ptr<clsConfigFeatureExise> excise = std::make_shared<clsConfigFeatureExise>();
    std::shared_ptr<clsConfigFeatureVoucherEntry> voucherEntry = std::make_shared<clsConfigFeatureVoucherEntry>();
    std::shared_ptr<clsConfigInvLabel> invLabel = std::make_shared<clsConfigInvLabel>();

    std::shared_ptr<clsConfigFeature> ConfigGenral() const override { return general; }
    void setConfigGenral(std::shared_ptr<clsConfigFeature> v) override { general = std::move(v); }
    std::shared_ptr<clsConfigFeatureAccount> ConfigAccount() const override { return account; }
    void setConfigAccount(std::shared_ptr<clsConfigFeatureAccount> v) override { account = std::move(v); }
    std::shared_ptr<clsConfigFeatureInventory> ConfigInventory() const override { return inventory; }
    void setConfigInventory(std::shared_ptr<clsConfigFeatureInventory> v) override { inventory = std::move(v); }
    std::shared_ptr<clsConfigFeatureSalesTax> ConfigSalesTax() const override { return salesTax; }
    void setConfigSalesTax(std::shared_ptr<clsConfigFeatureSalesTax> v) override { salesTax = std::move(v); }
    std::shared_ptr<clsConfigFeatureExise> ConfigExcise() const override { return excise; }
    void setConfigExcise(std::shared_ptr<clsConfigFeatureExise> v) override { excise = std::move(v); }
    std::shared_ptr<clsConfigFeatureVoucherEntry> ConfigVoucherEntry() const override { return voucherEntry; }
    void setConfigVoucherEntry(std::shared_ptr<clsConfigFeatureVoucherEntry> v) override { voucherEntry = std::move(v); }
    std::shared_ptr<clsConfigInvLabel> ConfigInvLabel() const override { return invLabel; }
    void setConfigInvLabel(std::shared_ptr<clsConfigInvLabel> v) override { invLabel = std::move(v); }
    void LoadAll()
    {
        general->Load1();
        account->Load1();
        inventory->Load1();
        salesTax->Load1();
        excise->Load1();
        voucherEntry->Load1();
        invLabel->Load1();
    }
};

// The main window's menus as a map: every item starts visible with an empty caption.
class FakeMenus : public clsFeatureMenuHost
{
public:
    QMap<QPair<QString, int>, bool> visible;
    QMap<QPair<QString, int>, QString> captions;
    QMap<int, QString> navigators;
    int timerMinutes = -1;
    int calls = 0;

    void setMenuVisible(const QString& menu, int index, bool v) override
    {
        ++calls;
        visible[{menu, index}] = v;
    }
    bool MenuVisible(const QString& menu, int index) const override { return visible.value({menu, index}, true); }
    void setMenuCaption(const QString& menu, int index, const QString& caption) override
    {
        ++calls;
        captions[{menu, index}] = caption;
    }
    void setNavigatorText(int index, const QString& text) override
    {
        ++calls;
        navigators[index] = text;
    }
    void setAutoBackupTimer(int minutes) override { timerMinutes = minutes; }
    bool shown(const char* menu, int index) const { return MenuVisible(QString::fromLatin1(menu), index); }
    QString caption(const char* menu, int index) const { return captions.value({QString::fromLatin1(menu), index}); }
};

// A new company, connected, with the fake company link and main window installed.
class ConfigTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        clsConfigCompanyLink::Install(&company);
        clsFeatureMenuHost::Install(&menus);
    }
    void TearDown() override
    {
        clsConfigCompanyLink::Install(nullptr);
        clsFeatureMenuHost::Install(nullptr);
        CompanyTest::TearDown();
    }
    // Every column of the first row a select gives, by upper-case name.
    QVariantMap row(const QString& jetSql) const
    {
        QVariantMap values;
        const auto rs = db().query(jetSql);
        if (rs->isEOF())
            return values;
        for (int i = 0; i < rs->FieldCount(); ++i)
            values[rs->fieldName(i).toUpper()] = rs->Value(i);
        return values;
    }
    QVariantMap featureRow(int recType = 5) const
    {
        return row(QStringLiteral("Select * From Config Where RecType = %1 And Type = 0").arg(recType));
    }
    QVariant cell(const QString& column, int recType = 5) const { return featureRow(recType).value(column.toUpper()); }
    void exec(const QString& jetSql) const { db().execute(jetSql); }

    FakeCompany company;
    FakeMenus menus;
};
