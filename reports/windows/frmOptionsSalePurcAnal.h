#pragma once
#include "frmEntryDialog.h"

#include <QString>

class QPushButton;
class SmartStatusBar;
struct AnalysisOptionsFamily;

// "Report Options" in front of the sales, purchase and issue-receipt analysis. The opener sets
// the report key (FormType: "SALES_", "PURCH_" or "ISRCT_" and a family such as "ITEM_WISE")
// and, for the item-wise and party-wise families, the chooser's entry (Value1: "All Items",
// "Group of Items", "One Item", "All Parties", ...). The screen lays itself out for the key
// (captions, the one or two pick lists of items, item groups, parties or party groups, the
// unmoved check) with the period preset to the month of the last voucher; Show (or F12) opens
// the analysis window with the period and the chosen masters and stays open under it. Esc
// twice on one field closes it.
//
// Controls keep the names and indexes of their arrays: lblLabel 0 (heading) to 5, pick fields
// txtSmartCombo 4 and 5 with their lists vsfSmartCombo 4 and 5, the date fields txtSmartText
// 1 and 2, the unmoved check txtSmartText 3, the button cmdSmartButton 0.
class frmOptionsSalePurcAnal : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString Value1 READ Value1 WRITE setValue1)
public:
    explicit frmOptionsSalePurcAnal(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmOptionsSalePurcAnal(owner); }

    const QString& FormType() const { return m_formType; }
    void setFormType(const QString& key) { m_formType = key; }
    const QString& Value1() const { return m_value1; }
    void setValue1(const QString& value) { m_value1 = value; }

    // Lays the screen out for its key: once, when it is first shown (or at this call). False
    // when the key is unknown (the screen has then said so and closes).
    bool Load();

    QPushButton* ShowButton() const { return m_show; }
    SmartStatusBar* SmartStatusBar1() const { return m_statusBar; }

protected:
    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const AnalysisOptionsFamily* FindFamily() const;
    bool CheckFormType();
    void FillPick(int index, int list);
    void ApplyLayout(int layout);
    void MoveRow(int row, int twips);
    void CentreControl(QWidget* control);
    void Activate();
    void PickLeft(int index);
    void ValidatePick(int index, bool& cancel);
    void ValidateDate(int row, bool& cancel);
    void cmdSmartButton_Click();

    QString m_formType;
    QString m_value1;
    const AnalysisOptionsFamily* m_family = nullptr;
    bool m_loaded = false;
    bool m_showing = false;
    SmartStatusBar* m_statusBar = nullptr;
    QPushButton* m_show = nullptr;
};
