#pragma once
#include "frmConfigWindow.h"

// A print settings window of one voucher type: the opener sets FormType (the voucher type)
// and ConfigCode (the row code: 1 vouchers, 11 invoices) after making it, so the window sets
// itself up for the type and loads the row when it is first shown. A type whose row is
// missing shows the window's starting texts; its first save inserts the row.
class frmConfigPrintDocument : public frmConfigWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int ConfigCode READ ConfigCode WRITE setConfigCode)
public:
    int FormType() const { return m_formType; }
    void setFormType(int v) { m_formType = v; }
    int ConfigCode() const { return m_configCode; }
    void setConfigCode(int v) { m_configCode = v; }

    // Sets the window up for its type and loads the row (done once, when first shown).
    void Open();

protected:
    frmConfigPrintDocument(QWidget* parent, const char* objectName, const QString& caption, const char* recordName,
                           int configCode);

    // The caption's words for the window's type ("Config Receipt Voucher ( Standrad )").
    virtual QString TypeCaption() const = 0;
    // Work of the kind before the load (its lists).
    virtual void PrepareForType() {}
    // Whether the heading is centred over the window.
    virtual bool CentreHeading() const { return true; }
    // Sets the record's key from the window's type and row code.
    virtual void SetRecordKey() = 0;

    void HandOver() override {}
    bool ControlToClass() override;
    void showEvent(QShowEvent* event) override;

private:
    int m_formType = 0;
    int m_configCode = 0;
    bool m_opened = false;
};
