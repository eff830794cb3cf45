#pragma once
#include "frmDocDesigner.h"

// The invoice designer: the header, the item lines (first, second and every other), the sub
// total, the bill sundries, the grand total, the footer and the totals carried over and brought
// forward of a format of invoices, orders, returns, approvals and every other inventory
// document, with the line budgets of the item, sundry and whole areas, the copies and the
// switches of the item and sundry lines. Its field lists follow the company's settings and
// the inventory labels' names; the additional discount and the optional fields as they were
// when the window opened.
class frmConfigDocDesignInv : public frmDocDesigner
{
    Q_OBJECT
public:
    explicit frmConfigDocDesignInv(QWidget* parent = nullptr);
    ~frmConfigDocDesignInv() override;

    // The blocks of an invoice design file, in the order they are written.
    static std::vector<BlockSpec> FileBlocks();
    // The field lists' conditions as they stand now.
    modDesignPickers::InvoiceConditions Conditions() const;

protected:
    QString CaptionOf(int formType) const override;
    std::vector<modDesignPickers::Entry> FieldList(int box) override;
    bool ValidateDesign() override;
    void AfterFileLoaded() override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_addDiscountFlag = false;
    int m_opFieldCount = 0;
    bool m_optionsRead = false;
};
