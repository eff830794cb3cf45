#pragma once
#include "clsMasterUnitConversion.h"
#include "frmMasterWindow.h"

// The unit conversion window: a main unit, a sub unit and the factor between them. A
// conversion has no name: the opener passes the code of the one to alter in Name1, and the
// main unit's name is handed back. In modify mode only the factor can change. A unit can be
// created from either unit field (F3 or Alt+C).
//
// Two units are joined once: the same unit twice and a pair that a conversion already joins
// (either way round) are refused when the sub unit is left and again at the save, so that a
// save from the sub unit field or a main unit changed afterwards cannot store them.
class frmMasterUnitConvAdd : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterUnitConvAdd(QWidget* parent = nullptr);
    ~frmMasterUnitConvAdd() override;

    clsMasterRecord* MasterRecord() override { return &objUnitConv; }

protected:
    void PrepareWindow() override;
    bool ValidateKind() override;
    void ClearControls() override;
    bool ShowsMaster() const override;
    QString NameForOpener() const override;

private:
    enum Field { MainUnit = 0, SubUnit = 1, Factor = 2 };
    QString UnitName(int field) const;
    // Why the two units chosen cannot be joined (shown with its icon); empty when they can.
    QString PairRefusal(int* icon);
    void SubUnitCheck(bool& Cancel);
    void FactorCheck(bool& Cancel);

    clsMasterUnitConversion objUnitConv;
};
