#pragma once
#include "clsMasterUnit.h"
#include "frmMasterWindow.h"

// The unit window: a unit's name, print name and whether it is discontinued.
class frmMasterUnitAdd : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterUnitAdd(QWidget* parent = nullptr);
    ~frmMasterUnitAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMasterUnit; }

private:
    clsMasterUnit objMasterUnit;
};
