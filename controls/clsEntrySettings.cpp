/*
 * Picks the settings typed entry reads, afresh at each call of Current: an installed object first,
 * then the open company's, then the default.
 */
#include "clsEntrySettings.h"

#include "clsCompany.h"
#include "clsCompanyEntrySettings.h"

namespace {
clsEntrySettings* g_installed = nullptr;
}

clsEntrySettings& clsEntrySettings::Default()
{
    static clsEntrySettings settings;
    return settings;
}

clsEntrySettings& clsEntrySettings::Current()
{
    if (g_installed)
        return *g_installed;
    // With a company open, typed entry reads its settings; otherwise a new company's.
    static clsCompanyEntrySettings company;
    return OpenCompany() ? company : Default();
}

void clsEntrySettings::Install(clsEntrySettings* settings)
{
    // Only the pointer is kept, so the object must outlive its installation.
    g_installed = settings;
}

QDate clsEntrySettings::LastVoucherDay() const
{
    const QDate last = clsCompany::ReadLastVoucherDate(LastVoucherDate());
    return last.isValid() ? last : FinYearTo();
}
