#pragma once
#include "clsConfigBarCodeMaster.h"
#include "frmMasterWindow.h"

class QPlainTextEdit;

// The barcode format window: a format's name, width, the lengths of its item, shade, size and
// MRP parts, its bar code string, label template (a box of several lines: one label line per
// line, stored with "\r\n" between lines) and item serial switch. A new format starts
// from the default bar code string and label template of the company's label names.
class frmConfigBarCodeMaster : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmConfigBarCodeMaster(QWidget* parent = nullptr);
    ~frmConfigBarCodeMaster() override;

    clsMasterRecord* MasterRecord() override { return &objConfigBarCodeMaster; }
    QPlainTextEdit* LabelTemplateBox() const { return m_labelTemplate; }

protected:
    void PrepareWindow() override;
    void ClassToControl() override;
    bool ControlToClass() override;
    // The label template the Master row holds (C1) is refused before the save when longer.
    bool ValidateKind() override;

private:
    void ShowLabelTemplate(const QString& stored);
    QString StoredTemplate() const;

    clsConfigBarCodeMaster objConfigBarCodeMaster;
    QPlainTextEdit* m_labelTemplate = nullptr;
};
