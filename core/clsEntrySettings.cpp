/*
 * Hands out the process-wide entry settings: the installed object while its pointer is set,
 * otherwise a default built on first use.
 */
#include "clsEntrySettings.h"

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
    return g_installed ? *g_installed : Default();
}

void clsEntrySettings::Install(clsEntrySettings* settings)
{
    g_installed = settings;
}
