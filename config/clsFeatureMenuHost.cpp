/*
 * Keeps one process-wide pointer to the host, which it never deletes.
 */
#include "clsFeatureMenuHost.h"

namespace {
clsFeatureMenuHost* g_host = nullptr;
}

clsFeatureMenuHost* clsFeatureMenuHost::Current()
{
    return g_host;
}

void clsFeatureMenuHost::Install(clsFeatureMenuHost* host)
{
    g_host = host;
}
