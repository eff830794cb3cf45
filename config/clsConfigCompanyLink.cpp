#include "clsConfigCompanyLink.h"

namespace {
clsConfigCompanyLink* g_link = nullptr;
}

clsConfigCompanyLink* clsConfigCompanyLink::Current()
{
    return g_link;
}

void clsConfigCompanyLink::Install(clsConfigCompanyLink* link)
{
    g_link = link;
}
