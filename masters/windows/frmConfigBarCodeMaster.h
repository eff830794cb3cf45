#pragma once
#include "clsConfigBarCodeMaster.h"
#include "frmMasterWindow.h"

// The barcode format window: a format's name, width, the lengths of its item, shade, size and
// MRP parts, its bar code string, label template and item serial switch. A new format starts
// from the default bar code string and label template of the company's label names.
class frmConfigBarCodeMaster : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmConfigBarCodeMaster(QWidget* parent = nullptr);
    ~frmConfigBarCodeMaster() override;

    clsMasterRecord* MasterRecord() override { return &objConfigBarCodeMaster; }

protected:
    void PrepareWindow() override;

private:
    clsConfigBarCodeMaster objConfigBarCodeMaster;
};
