#pragma once
#include "clsMasterCustomer.h"
#include "frmMasterWindow.h"

class VSFlexGrid;

// The customer window: a customer's name, print name, name prefix, category, address, area
// or city, PIN code, telephone, mobile, e-mail, blood group, family members, size, two
// wishing dates with their messages, family group and whether it is discontinued. Leaving
// the city fills an empty PIN code and telephone from the newest customer of that city; a
// new customer starts with no family group (" None"). F4 in a wishing message field (and
// entering an empty one after its date was given) offers the stored messages (vsfMessage):
// Enter or a double click takes one, Esc leaves the field as it was and stops the offer on
// entry.
class frmMasterCustomer : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterCustomer(QWidget* parent = nullptr);
    ~frmMasterCustomer() override;

    clsMasterRecord* MasterRecord() override { return &objMasterCustomer; }
    // The list of stored wishing messages (hidden unless offered).
    VSFlexGrid* MessageList() const { return m_messages; }

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    void ClearControls() override;

private:
    enum Field {
        Address1 = 0, Address2 = 1, Address3 = 2, Pin = 4, Telephone = 5, Mobile = 6, Email = 7, Blood = 8, FirstDate = 9, SecondDate = 10,
        Members = 11, FirstMessage = 14, SecondMessage = 15, Prefix = 3, City = 12, Category = 13, Size = 16,
        Family = 18, Discontinue = 22
    };
    void FillFromCity();
    void FillMessages();
    void ShowMessages(int field, bool firstRow);
    void OfferMessages(int field);
    void TakeMessage();
    void LeaveMessages(bool stopOffer);

    clsMasterCustomer objMasterCustomer;
    VSFlexGrid* m_messages = nullptr;
    // Entering an empty message field offers the list once a wishing date was left.
    bool m_offerMessageList = false;
    int m_messageFieldIndex = FirstMessage;
};
