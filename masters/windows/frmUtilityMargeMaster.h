#pragma once
#include "clsUtilityMargeMaster.h"
#include "frmRecordWindow.h"

// "Marge Master": folds one master (the source) into another of the same kind (the target).
// FormType, set before the window is shown, is the kind's master type (2 accounts, 6 items,
// 51 sizes, 52 shades, 53 soles); both lists are read then and kept for every merge made while
// the window is open. "&Merge" (also F12) checks the choice in this order: the two fields show
// the same master (also both empty), the question, an empty field, masters of different parent
// groups; then the merge runs and its outcome is told.
class frmUtilityMargeMaster : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    explicit frmUtilityMargeMaster(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner);

    int FormType() const { return m_formType; }
    void setFormType(int value);

    clsRecord* Record() override { return nullptr; }
    // The merge of the button and F12; true when the masters were merged.
    bool Merge();

protected:
    bool MainCommand() override { return Merge(); }

private:
    // The code path (column 3) of the chosen row of a list.
    QString PickedPath(int index) const;

    int m_formType = 0;
    clsUtilityMargeMaster m_merge;
};
