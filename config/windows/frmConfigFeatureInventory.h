#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureInventory;

// "Company Features Inventory - Modify": the thirty-five inventory options. The two ways of
// keeping separate sales and purchase accounts (with items, with vouchers) exclude each
// other; the link with the items' accounts can be set only while vouchers keep their own.
// "Allocate Expenses/Purc. to Items" is shown but cannot be changed. After a save the
// company takes the window's record and the inventory menus follow it.
class frmConfigFeatureInventory : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeatureInventory(QWidget* parent = nullptr);
    ~frmConfigFeatureInventory() override;

    clsRecord* Record() override;

protected:
    bool BeforeSave() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    void HandOver() override;
    // Enter (or Down) on the last option goes round to the first field, never onto Save.
    bool WindowKey(QKeyEvent* event) override;

private:
    bool BothAccountSwitches() const;

    std::shared_ptr<clsConfigFeatureInventory> objConfigInventory;
};
