#pragma once
#include "clsMasterAddress.h"
#include "clsMasterMaterialCenter.h"
#include "frmMasterWindow.h"

// The material centre window: a centre's name, alias, print name, group, four address lines
// and whether it is discontinued. The centre and its address row are saved together (both or
// neither); a new centre starts in the group of the last one saved, and after a save in add
// mode the group and the address stay for the next one. The Stock Ledger and Reflect fields
// take input that nothing stores.
class frmMasterMaterialCenterAdd : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterMaterialCenterAdd(QWidget* parent = nullptr);
    ~frmMasterMaterialCenterAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMaterialCenterMaster; }

protected:
    void PrepareWindow() override;
    void ClassToControl() override;
    bool ValidateKind() override;
    bool HasSideRecords() const override { return true; }
    bool SaveSideRecords() override;

private:
    enum Field { Group = 3, StockLedger = 4, Reflect = 5, FirstAddressLine = 6, Discontinue = 10 };
    static constexpr int AddressLines = 4;

    clsMasterMaterialCenter objMaterialCenterMaster;
    clsMasterAddress objMasterAddress;
};
