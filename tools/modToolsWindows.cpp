/*
 * Hands the company restore window a callback that runs the Tally imports and has the export
 * window register itself. The callback picks the import by the job's form type, gives it the job's
 * path and option, and puts the summary text back into the job.
 */
#include "modToolsWindows.h"

#include "clsTallyImportData.h"
#include "frmCompanyExport45.h"
#include "frmCompanyRestore.h"
#include "ui/VSFlexGrid.h"

namespace {

// The rows an XML master import read, one grid row each, as the file gave them.
void ShowRows(const clsTallyXmlGrid& read, VSFlexGrid& grid)
{
    // Sizes are reset first, so rows of an earlier import go and the first row read is an ordinary
    // one, not a fixed heading.
    grid.setRows(0);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(clsTallyXmlGrid::Columns);
    grid.ReserveRows(int(read.rows.size()));
    for (const clsTallyXmlGrid::Row& row : read.rows)
        grid.AddItem(std::vector<QString>(std::begin(row.cell), std::end(row.cell)));
}

} // namespace

void modToolsWindows::Register()
{
    frmCompanyExport45::Register();
    frmCompanyRestore::setImportRunner([](frmCompanyRestore::ImportJob& job) {
        clsTallyImportData exchange;
        bool done = false;
        switch (job.formType) {
        case frmCompanyRestore::MastersForm:
            done = exchange.ImportMasters(job.path, job.option);
            break;
        case frmCompanyRestore::MastersXmlForm: {
            clsTallyXmlGrid read;
            done = exchange.ImportMastersXML(read, job.path, job.option);
            if (job.rows)
                ShowRows(read, *job.rows);
            break;
        }
        case frmCompanyRestore::Vouchers54Form:
            done = exchange.ImportVouchers54(job.path, job.option);
            break;
        case frmCompanyRestore::Masters54Form:
            done = exchange.ImportMasters54(job.path, job.option);
            break;
        // Every form type without a case of its own is imported as vouchers.
        default:
            done = exchange.ImportVouchers(job.path, job.option);
        }
        // Filled after a failed import too.
        job.summary = exchange.LastResult().Summary();
        return done;
    });
}
