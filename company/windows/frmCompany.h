#pragma once
#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>

class QLabel;
class SmartStatusBar;
class VSFlexGrid;

// The company list: every company folder of the data directory whose database opens and
// names its company, sorted by name, then the folders whose database is damaged or cannot be
// read, so the user sees them (Enter tells why). Listing opens files for reading only.
// One window serves six purposes chosen by FormType: 1 open a company for work, 2 delete,
// 3 back up, 4 rebuild, 5 restore, 6 move (a company kept in its file to a PostgreSQL server,
// its place asked by the Create Company window's server fields, or one kept on a server back
// to a file on this computer). Enter or Space on a company row acts; a typed character
// moves to the first company beginning with it; Esc closes. For a restore the company's
// backups are listed in a second grid, newest first, each with how it was made, its count of
// vouchers, the date of its last voucher and the company its copy names: Enter or Space
// restores the backup of its row (asking, after the password, when it holds another company), Alt+D deletes
// it, Esc hides the grid again. Restoring or deleting a backup and deleting a company
// need the super user's password; a super user without one cannot do them.
class frmCompany : public QDialog
{
    Q_OBJECT
public:
    explicit frmCompany(QWidget* parent = nullptr);
    ~frmCompany() override;

    static constexpr int MoveFormType = 6;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    // Fills the grid from the company folders of a data directory.
    void GetDirectoryList(const QString& strPath);
    // Opens the company of the current row; true when it is open and the user logged in.
    bool OpenCompany();

    VSFlexGrid* vsfCompany() const { return m_grid; }
    VSFlexGrid* vsfDisplay() const { return m_display; }
    // Whether the last OpenCompany opened the company.
    bool CompanyOpened() const { return m_opened; }

    // The main window caption with the open company: title, version, company and year.
    static QString CompanyCaption();
    // The name shown for a company folder whose database is damaged, or cannot be read.
    static QString DamagedCaption();
    static QString UnreadableCaption();
    // What to do about a damaged company database.
    // What to do with a damaged company: restore its newest backup, named when it has one.
    static QString RestoreAdvice(const QString& companyFolder);
    // The columns of the backup list after its caption and hidden path.
    static constexpr int BackupKindCol = 2;
    static constexpr int BackupVouchersCol = 3;
    static constexpr int BackupLastCol = 4;
    static constexpr int BackupCompanyCol = 5;
    static constexpr int BackupColumns = 6;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void CheckFormType();
    void vsfCompany_KeyDown(int& keyCode, int shift);
    void vsfCompany_KeyPress(int& keyAscii);
    void vsfDisplay_KeyDown(int& keyCode, int shift);
    void ActOnRow();
    // The super user's password of the chosen company. With passwordRequired, a super user
    // without a password is refused. A company whose database cannot be read is checked
    // against the backup that is to replace it, when one is named.
    bool ConfirmSuperUser(bool passwordRequired = false, const QString& backupFolder = QString());
    // Tells the user that the super user's password typed was not right (when it was not).
    void TellWrongPassword(bool typedWrong);
    void CompactCompany();
    // Moves the chosen company to the other storage, once its super user says so.
    void MoveCompany();
    void BackUpCompany();
    void DeleteCompany();
    void ShowBackupList();
    void RestoreBackup();
    void DeleteBackup();
    void HideBackupList();
    // A failure of a file operation, told in one message that says nothing was done.
    void TellFailure(const QString& what, const QString& why);
    void UndoOpening();

    int m_formType = 0;
    bool m_loaded = false;
    bool m_opened = false;
    QLabel* m_label = nullptr;
    VSFlexGrid* m_grid = nullptr;
    VSFlexGrid* m_display = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
    // Why each listed folder that is no usable company cannot be opened, by folder name.
    QHash<QString, QString> m_unusable;
    // The folders among them whose company is no longer on its server: Delete Company takes
    // them off the list.
    QSet<QString> m_goneFromServer;
};
