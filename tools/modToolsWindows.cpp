#include "modToolsWindows.h"

#include "clsTallyImportData.h"
#include "frmCompanyExport45.h"
#include "frmCompanyRestore.h"

void modToolsWindows::Register()
{
    frmCompanyExport45::Register();
    frmCompanyRestore::setImportRunner([](int formType, const QString& path, int option, QString& summary) {
        clsTallyImportData exchange;
        const bool done = formType == frmCompanyRestore::MastersForm ? exchange.ImportMasters(path, option)
                                                                     : exchange.ImportVouchers(path, option);
        summary = exchange.LastResult().Summary();
        return done;
    });
}
