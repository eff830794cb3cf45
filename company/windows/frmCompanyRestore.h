#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class SmartStatusBar;
class SmartTextBox;

// The data directory window (FormType 6): the folder that holds every company folder. The
// path field takes an existing folder this program can write in; leaving it with anything
// else says "Invalid Directory Path" and keeps the focus there. The button (and F12) stores
// the folder, absolute, in Path.vs and makes it the data directory at once; no company is
// opened. The Tally imports that share this window (FormType 51, 52, 61, 62) are not
// available yet. Esc closes.
class frmCompanyRestore : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    static constexpr int DataDirectoryForm = 6;

    explicit frmCompanyRestore(QWidget* parent = nullptr);
    ~frmCompanyRestore() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    SmartTextBox* txtSmartText() const { return m_path; }
    QPushButton* cmdSmartButton() const { return m_button; }

    // Shows the window modally; a job that is not available yet is told instead.
    int exec() override;
    // The button's action (also F12). True when the data directory was changed.
    bool cmdSmartButton_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void txtSmartText_Validate(bool& cancel);

    int m_formType = 0;
    bool m_loaded = false;
    QLabel* m_heading = nullptr;
    SmartTextBox* m_path = nullptr;
    QPushButton* m_button = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
};
