#include "modBusy.h"

namespace {
IBusyIndicator* g_indicator = nullptr;
}

void SetBusyIndicator(IBusyIndicator* indicator)
{
    g_indicator = indicator;
}

IBusyIndicator* BusyIndicator()
{
    return g_indicator;
}

void ShowBusy(const QString& strText)
{
    if (g_indicator)
        g_indicator->ShowBusy(strText);
}

void StepBusy(const QString& strText)
{
    if (g_indicator)
        g_indicator->StepBusy(strText);
}

void StepBusyNoText()
{
    if (g_indicator)
        g_indicator->StepBusyNoText();
}

void HideBusy()
{
    if (g_indicator)
        g_indicator->HideBusy();
}
