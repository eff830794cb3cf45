#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigFeatureVoucherEntry;

// "Voucher Entry Features - Modify": the voucher-entry features on one page. After a save
// the company takes the window's record; the entry windows read it from there.
class frmConfigFeatureVoucherEntry : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigFeatureVoucherEntry(QWidget* parent = nullptr);
    ~frmConfigFeatureVoucherEntry() override;

    clsConfigRecord* Record() override;

    // The rows of the "Addition Qty Calculation System" list (codes 0 to 3) built from the
    // current names of labels 7 and 6.
    static QStringList AddQtySystemTexts(const QString& label7, const QString& label6);

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    void HandOver() override;

private:
    QStringList CurrentAddQtyTexts() const;
    void LetList(int index, int code);
    int ListCode(int index, int current) const;

    std::shared_ptr<clsConfigFeatureVoucherEntry> objConfigVoucherEntry;
};
