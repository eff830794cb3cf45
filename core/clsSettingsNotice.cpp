/*
 * Raises the settings-saved signal from one shared object, created on first use.
 */
#include "clsSettingsNotice.h"

clsSettingsNotice& clsSettingsNotice::Instance()
{
    static clsSettingsNotice notice;
    return notice;
}

void clsSettingsNotice::Notify(const QString& recordName)
{
    emit Instance().SettingsSaved(recordName);
}
