#pragma once
#include "clsMasterCustomer.h"
#include "frmMasterWindow.h"

// The customer window: a customer's name, print name, name prefix, category, address, area
// or city, PIN code, telephone, mobile, e-mail, blood group, family members, size, two
// wishing dates with their messages, family group and whether it is discontinued. Leaving
// the city fills an empty PIN code and telephone from the newest customer of that city; a
// new customer starts with no family group (" None").
class frmMasterCustomer : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterCustomer(QWidget* parent = nullptr);
    ~frmMasterCustomer() override;

    clsMasterRecord* MasterRecord() override { return &objMasterCustomer; }

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    void ClearControls() override;

private:
    enum Field {
        Address1 = 0, Pin = 4, Telephone = 5, Mobile = 6, Email = 7, Blood = 8, FirstDate = 9, SecondDate = 10,
        Members = 11, FirstMessage = 14, SecondMessage = 15, Prefix = 3, City = 12, Category = 13, Size = 16,
        Family = 18, Discontinue = 22
    };
    void FillFromCity();

    clsMasterCustomer objMasterCustomer;
};
