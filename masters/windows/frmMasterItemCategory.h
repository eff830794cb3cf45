#pragma once
#include "clsMasterItemCategory.h"
#include "frmMasterWindow.h"

#include <memory>

// The classification of one item, opened by the master list's category list on an item
// (Code, Name1, SubForm): its department, brand, product type and product style chosen in
// four pick fields (the none row leaves a level unclassified; F3 or Alt+C creates a master of
// the field's kind on the spot). A save writes only those four columns of the item. The
// window has no name field, no Delete and no paging.
class frmMasterItemCategory : public frmMasterWindow
{
    Q_OBJECT
public:
    enum Field { Department = 9, Brand = 10, ProductType = 11, ProductStyle = 12 };

    explicit frmMasterItemCategory(QWidget* parent);
    ~frmMasterItemCategory() override;

    clsMasterRecord* MasterRecord() override { return m_record.get(); }

protected:
    void PrepareWindow() override;
    bool ValidateKind() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    QString NameForOpener() const override;

private:
    std::unique_ptr<clsMasterItemCategory> m_record;
};
