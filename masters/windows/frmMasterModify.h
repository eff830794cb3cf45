#pragma once
#include "clsWindowRight.h"
#include "frmEntryDialog.h"

#include <QString>
#include <memory>

class dbRecordset;

// The master picker of the menus' "Modify" entries: one pick field over the masters of
// FormType that are not discontinued (by name and by alias; only those of the group NumFlag
// when it is not 0). Enter opens the chosen master in its kind's window for change, F3 or
// Alt+C opens that window empty to create one; afterwards the list is read again when the
// window saved or deleted something, the field shows the master as saved (empty after a
// delete), and the picker stays for the next choice. With ReportType "LEDGER" an account is
// opened in its monthly summary instead. Esc or F10 on an empty field closes the picker; with
// text in it, a second Esc closes it. Creating and altering ask first whether the user may,
// as the menus do; the picker itself opens only for a user whom the kind's Modify item is
// offered.
class frmMasterModify : public frmEntryDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int NumFlag READ NumFlag WRITE setNumFlag)
    Q_PROPERTY(QString ReportType READ ReportType WRITE setReportType)
public:
    explicit frmMasterModify(QWidget* owner = nullptr);
    ~frmMasterModify() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    int NumFlag() const { return m_numFlag; }
    void setNumFlag(int value) { m_numFlag = value; }
    QString ReportType() const { return m_reportType; }
    void setReportType(const QString& value) { m_reportType = value; }

    // The caption of a kind; empty for a kind the picker does not know.
    static QString CaptionOf(int formType);

    void CheckFormType();
    void DislayMaster();
    void CreateMaster();

protected:
    void showEvent(QShowEvent* event) override;
    bool AskRight() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadList();
    bool LedgerMode() const;
    // After the master window closed: the list and the field by what it did.
    void AfterMasterWindow(bool created);

    int m_formType = 0;
    int m_numFlag = 0;
    QString m_reportType;
    bool m_setUp = false;
    std::shared_ptr<dbRecordset> m_rows;
};
