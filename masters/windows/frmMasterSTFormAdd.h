#pragma once
#include "clsMasterForms.h"
#include "frmMasterWindow.h"

// The sales-tax form window: a form's name, print name and registration type ("Local" or
// "Centerl", kept for the next form after a save).
class frmMasterSTFormAdd : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterSTFormAdd(QWidget* parent = nullptr);
    ~frmMasterSTFormAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMasterForms; }

private:
    clsMasterForms objMasterForms;
};
