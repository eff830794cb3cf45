#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class SmartTextBox;
class SmartComboList;

// The file name and format dialog asked before a window writes a file. FormType chooses the
// purpose and its formats (codes):
//   "SAVE_FILE_AS"   "Save File As"          text (1), Word (2)
//   "STORE_FILE_AS"  "Save File As"          bitmap (1), GIF (2)
//   "EXPORT_FILE_AS" "Export File As"        text (1), Excel workbook (2), web page (3)
//   "DESIGN_FORMAT"  "Save Design Format As" design file (1)
// Leaving the name field completes the format's extension; the name is then tested where the
// opener will write it (a name without a folder: the program folder, or its "Design" folder
// for a design): a missing folder or a folder of that name is refused, and Save asks before
// an existing file is replaced. Save hands the name as typed (not resolved) and the format's
// code back through the shared answer of modal windows (modGloble::SavedMasterName and
// SavedMasterMode); Esc closes at once and leaves the answer as the opener set it (empty:
// cancelled). The dialog writes nothing itself.
class frmUtilitySaveFile : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmUtilitySaveFile(QWidget* parent = nullptr);
    ~frmUtilitySaveFile() override;

    QString FormType() const { return m_formType; }
    void setFormType(const QString& value);

    // The name completed with the extension of the format (by its code) for the purpose.
    static QString CompleteExtension(const QString& formType, int code, const QString& name);
    // Where the dialog tests the name: unchanged with a folder, else in the program folder (its
    // "Design" folder for a design).
    static QString ResolvedPath(const QString& formType, const QString& name);

    // Runs the Save button.
    void cmdSmartButton_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CheckFormType();
    bool Known() const;
    int ChosenCode() const;
    void txtSmartText_Validate(bool& Cancel);
    void txtSmartText_LostFocus();
    bool txtSmartText_ValidateFileName(bool askOverwrite);

    QString m_formType;
    QLabel* m_heading = nullptr;
    SmartTextBox* m_format = nullptr;
    SmartComboList* m_formats = nullptr;
    SmartTextBox* m_name = nullptr;
    QPushButton* m_save = nullptr;
};
