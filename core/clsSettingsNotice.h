#pragma once
#include <QObject>
#include <QString>

// The one notice that a settings record was saved and handed to the company: whoever
// depends on the settings (the company's feature menus, the auto-backup timer) listens here
// instead of being called by each settings window.
class clsSettingsNotice : public QObject
{
    Q_OBJECT
public:
    static clsSettingsNotice& Instance();
    // Raises SettingsSaved; recordName names the record ("objConfigFeature").
    static void Notify(const QString& recordName);

signals:
    void SettingsSaved(const QString& recordName);

private:
    clsSettingsNotice() = default;
};
