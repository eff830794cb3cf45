#pragma once
#include "frmListWindow.h"

// The interest calculation screen: the layout of one kind of interest statement (FormType 1 on
// product basis, 2 on bills receivable, 3 on bills payable) in an empty grid under its heading
// and the "Account :" line. It loads nothing and computes nothing: it has no print, export or
// sort; Esc closes it and the heading of the current column is marked.
class frmDisplayIntrest : public frmListWindow
{
    Q_OBJECT
public:
    explicit frmDisplayIntrest(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayIntrest(owner); }

protected:
    void showEvent(QShowEvent* event) override;
    void WritePrintFile(const PrintOptions& options) override { Q_UNUSED(options); }
    bool ListKey(QKeyEvent* event) override;

private:
    void CheckFormType();
    void ProductBasis();
    void BillsInterest();
    void LayGrid(const std::vector<std::tuple<QString, int, int>>& columns);

    bool m_loaded = false;
};
