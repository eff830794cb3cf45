#pragma once
#include "frmTransCarrier.h"
#include "frmTransFormsAdd.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "frmTransVoucherAdd.h"
#include "clsWindowOpener.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// The entry windows a report opens vouchers in, registered as the program registers them at
// start, with the empty item list design the start leaves in the program's Design folder (the
// invoice window reads it).
inline void RegisterEntryWindows(const QString& designFolder)
{
    frmTransVoucherAdd::Register();
    frmTransInvAdd::Register();
    frmTransProduction::Register();
    frmTransFormsAdd::Register();
    frmTransCarrier::Register();
    QDir().mkpath(designFolder);
    QFile(QDir(designFolder).filePath(QStringLiteral("ItemLst.inf"))).open(QIODevice::WriteOnly);
}

// Their names, to watch for them.
inline QStringList EntryWindowNames()
{
    return {QStringLiteral("frmTransInvAdd"),     QStringLiteral("frmTransVoucherAdd"),
            QStringLiteral("frmTransProduction"), QStringLiteral("frmTransFormsAdd"),
            QStringLiteral("frmTransCarrier")};
}

// Left registered, they would stay for the tests that follow in the same run.
inline void UnregisterEntryWindows()
{
    for (const QString& name : EntryWindowNames())
        clsWindowOpener::Unregister(name);
}
// The same when a test ends, however it ends.
struct EntryWindowsUnregistered
{
    ~EntryWindowsUnregistered() { UnregisterEntryWindows(); }
};
