#pragma once
#include "frmListWindow.h"

#include <QStringList>

class clsHouseKeyShortcut;

// "Keyboard Shortcuts": the key shortcuts stored under user code 0, or, while none is
// stored, the 64 key names a shortcut can be given ("A" to "Z", "Ctrl + A" to "Ctrl + Z",
// "F1" to "F12"), listed, sorted, exported and printed as every list window does. The list is
// read-only and loaded once, when the window opens.
class frmHouseKeyShortcut : public frmListWindow
{
    Q_OBJECT
public:
    explicit frmHouseKeyShortcut(QWidget* parent = nullptr);
    ~frmHouseKeyShortcut() override;

    // The key names offered when no shortcut is stored, in their order.
    static QStringList DefaultKeyNames();
    // The number of stored shortcuts listed.
    int ListedCount() const { return m_listed; }

protected:
    void WritePrintFile(const PrintOptions& options) override;

private:
    void CheckFormType();
    void ReLoadDisplayData();

    std::unique_ptr<clsHouseKeyShortcut> m_record;
    int m_listed = 0;
};
