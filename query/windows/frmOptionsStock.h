#pragma once
#include "frmQueryCriteria.h"

#include <QString>

// "Query System - Query On Current Stock": the criteria of the current stock list. The user
// narrows it by material centre or its group, item or its group, shade, size and sole, and in
// the special-features frame by the four item classifications; sets conditions on the sales
// price, MRP, purchase price and balance quantity; and chooses whether the list shows the price
// and the stock value. Show opens the frame; the frame's Show checks the rows and opens the
// current stock list with the criteria switched on. The window stays for further queries.
class frmOptionsStock : public frmQueryCriteria
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmOptionsStock(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmOptionsStock(owner); }

    QString FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }

    // Lays the window out (once; also done when it is first shown).
    void Load();
    void LoadConditionLists(quint8 kind);
    bool ControlValidation();

protected:
    void cmdSmartButton_Click(int Index) override;
    int FrameEscFocus() const override { return 12; }
    void showEvent(QShowEvent* event) override;

private:
    void CheckFormType();
    bool IsCurrentStock() const { return m_formType == QLatin1String("CURRENT_STOCK"); }

    QString m_formType;
    bool m_loaded = false;
};
