#pragma once
#include "frmBorderedDialog.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class SmartTextBox;
class VSFlexGrid;
class VSFlexPickList;
class dbRecordset;

// The shared modal pick list: a heading, an entry box and the list under it, from which the
// user takes one row (a voucher type, a master of a kind, a group, a month, a print format, a
// printing mode, a price-update method, or rows the caller adds). The caller sets FormType
// (the list's mode) and what the mode needs, optionally the row to start on, shows the window
// and reads the result afterwards: FormType 0 means a row was taken, and MasterCode1,
// MasterName1 and MasterCodeString1 then describe it; any other FormType means Esc.
//
// The list is built once, when the window loads: at the first FormHeadder, Cols or AddItem1,
// or when it is shown, whichever comes first, from the properties set so far.
class frmUtilVchType : public frmBorderedDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int MasterFormType READ MasterFormType WRITE setMasterFormType)
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
    Q_PROPERTY(QString FormString READ FormString WRITE setFormString)
    Q_PROPERTY(QString FormCaption READ FormCaption WRITE setFormCaption)
    Q_PROPERTY(QString FormHeadder READ FormHeadder WRITE setFormHeadder)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int MasterCode1 READ MasterCode1 WRITE setMasterCode1)
    Q_PROPERTY(QString MasterName1 READ MasterName1 WRITE setMasterName1)
    Q_PROPERTY(QString MasterCodeString1 READ MasterCodeString1 WRITE setMasterCodeString1)
    Q_PROPERTY(QStringList Items READ Items WRITE setItems)
public:
    // Modes with a list of their own; any other value (0, 51, ...) lists the caller's rows.
    enum Mode {
        VoucherTypes = 1,
        AccountGroups = 2,
        Ledgers = 3,
        AllVoucherTypes = 4,
        MasterTypes = 5,
        ItemGroups = 6,
        AccountGroupTree = 7,
        MaterialCentreGroups = 8,
        Months = 10,
        Masters = 11,
        EmployeeGroups = 12,
        MastersWithAll = 13,
        Salesmen = 31,
        PriceUpdate = 32,
        PrintFormats = 49,
        PrintingModes = 50
    };

    explicit frmUtilVchType(QWidget* parent = nullptr);
    ~frmUtilVchType() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    int MasterFormType() const { return m_masterFormType; }
    void setMasterFormType(int value) { m_masterFormType = value; }
    QString Flag() const { return m_flag; }
    void setFlag(const QString& value) { m_flag = value; }
    QString FormString() const { return m_formString; }
    void setFormString(const QString& value) { m_formString = value; }
    QString FormCaption() const { return m_formCaption; }
    void setFormCaption(const QString& value) { m_formCaption = value; }
    QString FormHeadder() const;
    void setFormHeadder(const QString& value);
    int Cols() const;
    void setCols(int value);
    int MasterCode1() const { return m_masterCode1; }
    void setMasterCode1(int value) { m_masterCode1 = value; }
    QString MasterName1() const { return m_masterName1; }
    void setMasterName1(const QString& value) { m_masterName1 = value; }
    QString MasterCodeString1() const { return m_masterCodeString1; }
    // The choice in force the field opened on (see StartingRow), empty when none.
    QString m_shownChoice;
    void setMasterCodeString1(const QString& value) { m_masterCodeString1 = value; }

    // Appends a row of up to five column texts.
    Q_INVOKABLE void AddItem1(const QString& Item1, const QString& Item2, const QString& Item3 = QString(),
                              const QString& Item4 = QString(), const QString& Item5 = QString());

    // Rows added by an opener that reaches the list by name: each row's cells joined by "|",
    // added in turn as AddItem1 adds them.
    QStringList Items() const { return m_items; }
    void setItems(const QStringList& rows);

    // Builds the mode's list (once).
    void Load();

    QLabel* lblLabel() const { return heading(); }
    SmartTextBox* txtSmartCombo() const { return m_box; }
    VSFlexGrid* vsfSmartCombo() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildList();
    void LoadMasters(int loader, int masterType, int groups, const QString& condition = QString());
    void PutFirst(const QString& name, const QString& code, bool nameInColumn2);
    void SortByName();
    void Widen();
    void StartingRow();
    void txtSmartCombo_KeyDown(int& KeyCode, int Shift);
    bool TakeRow();
    void txtSmartCombo_LostFocus();
    QString Cell(int row, int col) const;

    int m_formType = 0;
    int m_masterFormType = 0;
    QString m_flag;
    QString m_formString;
    QString m_formCaption;
    int m_masterCode1 = 0;
    QString m_masterName1;
    QString m_masterCodeString1;
    bool m_loaded = false;
    QStringList m_items;

    SmartTextBox* m_box = nullptr;
    VSFlexGrid* m_list = nullptr;
    std::unique_ptr<VSFlexPickList> m_pick;
    std::shared_ptr<dbRecordset> m_records;
};
