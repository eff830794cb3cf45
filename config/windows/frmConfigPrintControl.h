#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigPrintControl;
class QLabel;

// "Voucher/ Invoice Printing Options": per document type what happens after a save ("N"
// nothing, "P" print at once, "A" ask) and the text-mode print method; or, opened with
// FormType "GENRATE_ITEM_SERIAL", per inventory document type whether item serial numbers
// are made ("Y" or "N"). Rows of features the company does not use are hidden and saved as
// they were loaded.
class frmConfigPrintControl : public frmConfigWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmConfigPrintControl(QWidget* parent = nullptr);
    ~frmConfigPrintControl() override;

    QString FormType() const { return m_formType; }
    void setFormType(const QString& v) { m_formType = v; }

    clsRecord* Record() override;
    // Sets the window up for its purpose and loads the row (done once, when first shown).
    void Open();

    static constexpr int PrintMethodField = 17;

protected:
    void HandOver() override {}
    void ClassToControl() override;
    bool ControlToClass() override;
    void showEvent(QShowEvent* event) override;

private:
    bool ItemSerial() const;
    void Filter(int index, int& KeyAscii);

    QString m_formType = QStringLiteral("PRINTING_CONTROL");
    bool m_opened = false;
    QLabel* lblText = nullptr;
    std::unique_ptr<clsConfigPrintControl> objConfigPrintControl;
};
