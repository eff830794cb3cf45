#include "modToolsWindows.h"

#include "clsTallyImportData.h"
#include "frmCompanyExport45.h"
#include "frmCompanyRestore.h"

void modToolsWindows::Register()
{
    frmCompanyExport45::Register();
    frmCompanyRestore::setImportRunner([](int formType, const QString& path, int option, QString& summary) {
        clsTallyImportData exchange;
        bool done = false;
        switch (formType) {
        case frmCompanyRestore::MastersForm:
            done = exchange.ImportMasters(path, option);
            break;
        case frmCompanyRestore::Vouchers54Form:
            done = exchange.ImportVouchers54(path, option);
            break;
        case frmCompanyRestore::Masters54Form:
            done = exchange.ImportMasters54(path, option);
            break;
        default:
            done = exchange.ImportVouchers(path, option);
        }
        summary = exchange.LastResult().Summary();
        return done;
    });
}
