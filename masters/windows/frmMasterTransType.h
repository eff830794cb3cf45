#pragma once
#include "MasterKind.h"
#include "clsMasterTransType.h"
#include "frmMasterWindow.h"

class QGroupBox;
class QLabel;

// The sale type (FormType 1) and purchase type (FormType 2) window: how an invoice of the type
// is taxed (taxation kind and region), the sales-tax forms it issues and receives, the tax
// percentage with the bill sundry that carries it, and the sales or purchase account. A type
// cannot be saved without an account and a tax sundry; a form is asked for only while its
// "Issue ST Form" ("Receive ST Form") answer is Yes, and a form answered No is stored as none.
// After a save in add mode the account, the three answers at the bottom and the percentage of
// the total tax stay for the next type.
class frmMasterTransType : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    explicit frmMasterTransType(QWidget* parent = nullptr);
    ~frmMasterTransType() override;

    clsMasterRecord* MasterRecord() override { return &objTransType; }

    // 1 sale type, 2 purchase type; set before the window is shown.
    int FormType() const { return m_formType; }
    void setFormType(int formType) { m_formType = formType; }

    enum TextIndex {
        NameText = 0,
        InvoiceDescText = 1,
        IssueText = 2,
        TaxPercentText = 3,
        ReceiveText = 4,
        DiscontinueText = 12,
        CapitalText = 13,
        TaxInvoiceText = 14,
        PercentCalculateText = 15,
    };
    enum ComboIndex { IssueFormCombo = 0, ReceiveFormCombo = 1, SundryCombo = 2, AccountCombo = 16 };

protected:
    void PrepareWindow() override;
    // Moves a field and its caption into a frame, at a line of its own.
    void IntoFrame(QGroupBox* frame, QWidget* field, int line);
    int RightMasterType() const override { return Purchase() ? MasterKind::PurchaseType : MasterKind::SaleType; }
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    void ClearControls() override;

private:
    bool Purchase() const { return m_formType == 2; }
    bool Refuse(int combo, const QString& message);
    void ShowForm(int answerText, int combo, const QString& form);

    int m_formType = 1;
    QLabel* m_nameCaption = nullptr;
    QGroupBox* m_taxation = nullptr;
    QGroupBox* m_region = nullptr;
    clsMasterTransType objTransType;
};
