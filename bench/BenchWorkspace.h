#pragma once
#include "clsDataManager.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QTemporaryDir>

// A fresh program folder and hub for one benchmark, with the real company creation.
struct BenchWorkspace
{
    BenchWorkspace()
    {
        qputenv("DOVRANE_HOME", QFile::encodeName(folder.path()));
        QDir().mkpath(folder.filePath("Data"));
        hub.setDataDirectory(folder.filePath("Data"));
        SetDataManager(&hub);
        modCreateCompany::Install();
    }
    ~BenchWorkspace() { SetDataManager(nullptr); }
    BenchWorkspace(const BenchWorkspace&) = delete;
    BenchWorkspace& operator=(const BenchWorkspace&) = delete;

    // Creates the workspace's company and publishes it under its company folder, as the
    // company window does, left connected; false when the creation failed. (A creation left
    // unpublished would hold its lock until the program ends.)
    bool createCompany(const QString& from = QStringLiteral("01/04/2007"),
                       const QString& booksFrom = QStringLiteral("15/06/2007"))
    {
        return hub.CreateNewCompany(from, booksFrom) && modCreateCompany::PublishNewCompany(hub);
    }

    QTemporaryDir folder;
    clsDataManager hub;
};
