#pragma once
#include "clsConfigDocMaster.h"
#include "frmMasterWindow.h"

// The document format window: a format's name and whether it is the default format of its
// document type (FormType, a voucher type number), which names the window's heading. Names are
// unique within the document type, and the type keeps one default format; F5 lists the
// type's formats. The layout itself is written in the designers the list opens.
class frmConfigDocMaster : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    enum Field { Name = 1, IsDefault = 2 };

    explicit frmConfigDocMaster(QWidget* parent = nullptr);
    ~frmConfigDocMaster() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    clsMasterRecord* MasterRecord() override { return &objConfigDocMaster; }

    // The heading of a document type's formats ("Format - Sales Invoice"; "Format" for a type
    // without one).
    static QString HeadingOf(int formType);

protected:
    void PrepareWindow() override;
    bool NameTaken(const QString& text) override;
    bool ValidateKind() override;
    bool ControlToClass() override;

private:
    int m_formType = 0;
    clsConfigDocMaster objConfigDocMaster;
};
