#include "modStartup.h"

#include "ProgramFolder.h"
#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "dvError.h"
#include "frmConfigFeature.h"
#include "frmConfigFeatureAccount.h"
#include "frmConfigFeatureExise.h"
#include "frmConfigFeatureVoucherEntry.h"
#include "frmConfigInvLabel.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace modGloble {

void EnsureFolder(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    if (!QDir().mkdir(path))
        throw dvError(75, QStringLiteral("Path/File access error: ") + path, QStringLiteral("modGloble.EnsureFolder"));
}

QString ReadDataDirectory()
{
    const QString pathFile = ProgramFolder::file(QStringLiteral("Path.vs"));
    QFile file(pathFile);
    if (!file.exists()) {
        const QString data = ProgramFolder::path() + QStringLiteral("/Data");
        EnsureFolder(data);
        if (!file.open(QIODevice::WriteOnly))
            throw dvError(75, QStringLiteral("Path/File access error: ") + pathFile, QStringLiteral("modGloble.ReadDataDirectory"));
        file.write((data + QStringLiteral("\r\n")).toUtf8());
        file.close();
        return data.trimmed();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = file.readAll();
    if (content.isEmpty())
        return QString();
    QString first = QString::fromUtf8(content);
    const int end = first.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (end >= 0)
        first = first.left(end);
    return first.trimmed();
}

std::unique_ptr<clsDataManager> InitialiseApplication()
{
    auto hub = std::make_unique<clsDataManager>();
    auto company = std::make_shared<clsCompany>();
    hub->setCompanyObject(company);
    InstallMasters(*hub);
    SetDataManager(hub.get());
    modCreateCompany::Install();
    hub->setDataDirectory(ReadDataDirectory());
    const QString folder = ProgramFolder::path();
    EnsureFolder(folder + QStringLiteral("/Design"));
    EnsureFolder(folder + QStringLiteral("/Grid"));
    const QString itemList = ProgramFolder::file(QStringLiteral("Design/ItemLst.inf"));
    if (!QFileInfo::exists(itemList)) {
        QFile file(itemList);
        if (!file.open(QIODevice::WriteOnly))
            throw dvError(75, QStringLiteral("Path/File access error: ") + itemList, QStringLiteral("modGloble.InitialiseApplication"));
    }
    RegisterWindows();
    return hub;
}

void CloseApplication(std::unique_ptr<clsDataManager>& hub)
{
    if (!hub)
        return;
    if (hub->CompanyConnection())
        hub->closeCompanyConnection();
    hub->setCompanyObject(nullptr);
    if (HasDataManager() && &DataManager() == hub.get())
        SetDataManager(nullptr);
    hub.reset();
}

void RegisterWindows()
{
    clsWindowOpener::Register(QStringLiteral("frmConfigFeature"), [](QWidget* owner) { return new frmConfigFeature(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigFeatureAccount"),
                              [](QWidget* owner) { return new frmConfigFeatureAccount(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigFeatureExise"),
                              [](QWidget* owner) { return new frmConfigFeatureExise(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigFeatureVoucherEntry"),
                              [](QWidget* owner) { return new frmConfigFeatureVoucherEntry(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigInvLabel"), [](QWidget* owner) { return new frmConfigInvLabel(owner); });
}

} // namespace modGloble
