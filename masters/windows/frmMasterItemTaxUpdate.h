#pragma once
#include "clsItemBulkUpdate.h"
#include "frmRecordWindow.h"

#include <QString>
#include <optional>

// The bulk item updates: one window for six utilities of the item menu, chosen by FormType
// ("TAX", "PURCH_TAX", "DISCOUNT", "PURCH_DISCOUNT", "ITEM_SERIAL", "ITEM_DEFAULT_QTY"). The
// user switches filters on (the four classifications, the sole, the item group, a comparison
// with the column's present value and one with the M.R.P.), chooses their values, types the
// new value and presses Update (F12): after the modify password and a question that says how
// many items change, every item that meets all the filters takes the new value. A filter
// switched on without its value, or with a text its list does not hold, stops the update with
// a message. F5 opens the price list.
class frmMasterItemTaxUpdate : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    // Rows of the window: a Yes/No switch txtSmartText(row) and its pick field
    // txtSmartCombo(row); the comparisons also a value txtSmartText(row + 100); the new value
    // txtSmartText(21).
    enum Row { Department = 11, Brand = 12, ProductType = 13, ProductStyle = 14, Sole = 15, Group = 18,
               ValueCondition = 19, MRPCondition = 20, NewValue = 21 };

    explicit frmMasterItemTaxUpdate(QWidget* parent = nullptr);
    ~frmMasterItemTaxUpdate() override;

    QString FormType() const { return m_formType; }
    void setFormType(const QString& formType) { m_formType = formType; }

    clsRecord* Record() override { return nullptr; }
    // The Update command.
    bool MainCommand() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool WindowKey(QKeyEvent* event) override;

private:
    void CheckFormType();
    bool IsOn(int row);
    // The code of the row chosen in a pick field whose text it shows; nothing when none is.
    std::optional<qint64> ChosenCode(int row);
    // The comparison of a row; nothing when its operator is none of the list's.
    std::optional<clsItemBulkUpdate::Comparison> ChosenComparison(int row);
    bool Missing(int row, const QString& message);

    QString m_formType;
    std::optional<clsItemBulkUpdate::Kind> m_kind;
    bool m_loaded = false;
};
