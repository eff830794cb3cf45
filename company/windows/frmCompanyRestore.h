#pragma once
#include "clsExchangeFile.h"
#include "frmEntryDialog.h"

#include <functional>

class SmartStatusBar;
class VSFlexGrid;

// One small window for two jobs, chosen by FormType:
//  - 6, the data directory: the folder that holds every company folder. The path field takes
//    an existing folder this program can write in; leaving it with anything else says
//    "Invalid Directory Path" and keeps the focus there. The button (and F12) stores the
//    folder, absolute, in Path.vs and makes it the data directory at once; no company is
//    opened.
//  - 51 and 52, the Tally 4.5 imports of masters and of a day book: the path of the file
//    (the kind's file as clsExchangeFile proposes it: the one its export wrote last, or the
//    last one imported) and what becomes of records that already exist. A missing folder is
//    "Invalid Directory Path", a missing file "Invalid File Name". The button runs the import
//    once through the import installed by the program (the exchange lives above this window)
//    and is disabled afterwards; the window shows what the import did, and the main window's
//    captions follow the vouchers it brought.
//  - 62 and 63, the same for the keyword text of Tally 5.4: a day book and a master file,
//    each with its own file;
//  - 61, the same for a Tally XML master file (groups, ledgers, units, stock groups, stock
//    categories and stock items), with a path of its own; the grid vsfData shows the rows
//    the import read from the file.
// Esc closes.
class frmCompanyRestore : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    static constexpr int DataDirectoryForm = 6;
    static constexpr int MastersForm = 51;
    static constexpr int VouchersForm = 52;
    static constexpr int MastersXmlForm = 61;
    static constexpr int Vouchers54Form = 62;
    static constexpr int Masters54Form = 63;

    // One import as the window asks for it: the window's FormType, the file's path, the option
    // code (1 to 3) and, for the XML masters, the grid that shows the rows read. The runner
    // sets summary to what the import did.
    struct ImportJob
    {
        int formType = 0;
        QString path;
        int option = 0;
        VSFlexGrid* rows = nullptr;
        QString summary;
    };
    // Runs one import; true when it completed.
    using ImportRunner = std::function<bool(ImportJob& job)>;
    static void setImportRunner(ImportRunner runner);

    explicit frmCompanyRestore(QWidget* parent = nullptr);
    ~frmCompanyRestore() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    using frmEntryDialog::cmdSmartButton;
    using frmEntryDialog::txtSmartText;
    SmartTextBox* txtSmartText() const { return txtSmartText(0); }
    QPushButton* cmdSmartButton() const { return cmdSmartButton(0); }
    VSFlexGrid* vsfData() const { return m_data; }

    // Shows the window modally; a job that is not available yet is told instead.
    int exec() override;
    // The button's action (also F12). True when the job was done.
    bool cmdSmartButton_Click();

protected:
    bool ConfirmCommand() override { return cmdSmartButton_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    bool Importing() const;
    // An import of masters (4.5, 5.4 or XML), not of vouchers.
    bool MastersJob() const;
    void Form_Load();
    void CheckFormType();
    void txtSmartText_Validate(bool& cancel);
    // The typed file of an import, resolved; empty after telling why it cannot be read.
    QString ImportFile(bool tell);
    clsExchangeFile::Kind ExchangeKind() const;
    bool RunImport();

    int m_formType = 0;
    bool m_loaded = false;
    SmartStatusBar* m_statusBar = nullptr;
    VSFlexGrid* m_data = nullptr;
};
