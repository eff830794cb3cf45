#pragma once
#include <QString>

// The busy indicator of long operations (a text in the main window's progress bar and the
// hourglass pointer). Core code drives it through the free functions below; the main window
// installs the real indicator at start-up. With none installed the calls do nothing, so
// code below the main window (and tests) may call them freely.
class IBusyIndicator
{
public:
    virtual ~IBusyIndicator() = default;
    virtual void ShowBusy(const QString& strText) = 0;
    virtual void StepBusy(const QString& strText) = 0;
    virtual void StepBusyNoText() = 0;
    virtual void HideBusy() = 0;
};

// Installs the indicator (nullptr removes it). The caller keeps ownership and removes it
// before destroying it.
void SetBusyIndicator(IBusyIndicator* indicator);
IBusyIndicator* BusyIndicator();

void ShowBusy(const QString& strText);
void StepBusy(const QString& strText);
void StepBusyNoText();
void HideBusy();
