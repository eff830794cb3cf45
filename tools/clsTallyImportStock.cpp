#include "clsTallyImportData.h"

// Units, stock groups, stock categories and items of a Tally XML master file.
bool clsTallyImportData::WriteStockMasters(dbConnection& db, const clsTallyXmlGrid& grid, long option,
                                           QList<clsTallyFile::Fault>& faults)
{
    Q_UNUSED(db);
    Q_UNUSED(grid);
    Q_UNUSED(option);
    Q_UNUSED(faults);
    return true;
}
