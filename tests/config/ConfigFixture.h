#pragma once
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "IMainWindow.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureExise.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"

#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QMap>
#include <QPair>
#include <QVariantMap>

// The open company as the settings windows see it: the hub's company object, with its
// settings objects by short names.
class FakeCompany
{
public:
    std::shared_ptr<clsCompany> object = std::make_shared<clsCompany>();

    std::shared_ptr<clsConfigFeature> general() const { return object->ConfigGenral(); }
    std::shared_ptr<clsConfigFeatureAccount> account() const { return object->ConfigAccount(); }
    std::shared_ptr<clsConfigFeatureInventory> inventory() const { return object->ConfigInventory(); }
    std::shared_ptr<clsConfigFeatureSalesTax> salesTax() const { return object->ConfigSalesTax(); }
    std::shared_ptr<clsConfigFeatureExise> excise() const { return object->ConfigExcise(); }
    std::shared_ptr<clsConfigFeatureVoucherEntry> voucherEntry() const { return object->ConfigVoucherEntry(); }
    std::shared_ptr<clsConfigInvLabel> invLabel() const { return object->ConfigInvLabel(); }
    void LoadAll()
    {
        general()->Load1();
        account()->Load1();
        inventory()->Load1();
        salesTax()->Load1();
        excise()->Load1();
        voucherEntry()->Load1();
        invLabel()->Load1();
    }
};

// The main window's menus as a map: every item starts visible with an empty caption.
class FakeMenus : public IMainWindow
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

// A new company, connected, with its company object on the hub and a fake main window.
class ConfigTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        hub().setCompanyObject(company.object);
        IMainWindow::Install(&menus);
        // The company's super user is logged in, as when the program opens a company.
        company.object->UserMaster().setName1(QStringLiteral("Owner"));
        company.object->UserMaster().setUserType(QStringLiteral("1"));
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        IMainWindow::Install(nullptr);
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
