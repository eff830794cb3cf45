#pragma once
#include "clsMasterSeries.h"
#include "frmMasterWindow.h"

// The voucher series window: a voucher type, the series name (unique within its type) and
// the voucher prefix. Opened with a series' Code and Name1 it alters it, its voucher type
// fixed; otherwise it adds series one after another, keeping the type and prefix, with the
// type preselected by the opener's VchType. Every save asks the modify password, adding too.
// The series is deleted only with the Delete button; F5 lists the series unless the window
// was opened from another one.
class frmMasterSeriesAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int VchType READ VchType WRITE setVchType)
public:
    explicit frmMasterSeriesAdd(QWidget* parent = nullptr);
    ~frmMasterSeriesAdd() override;

    clsMasterRecord* MasterRecord() override { return &objMasterSeries; }

protected:
    void PrepareWindow() override;
    void ClassToControl() override;
    bool NameTaken(const QString& text) override;
    void ClearControls() override;

private:
    enum Field { VoucherType = 0, SeriesName = 1, Prefix = 2 };

    clsMasterSeries objMasterSeries;
};
