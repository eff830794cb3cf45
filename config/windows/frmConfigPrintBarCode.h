#pragma once
#include "frmConfigWindow.h"

#include <memory>

class clsConfigPrintBarCode;

// "Item BarCode Configuration": the label sheet settings of the company (page, margins,
// labels across and down, copies per item, bar height, message line, label layout). Every
// item's copies must fit on one page: the labels of a page are a multiple of "No of Times".
class frmConfigPrintBarCode : public frmConfigWindow
{
    Q_OBJECT
public:
    explicit frmConfigPrintBarCode(QWidget* parent = nullptr);
    ~frmConfigPrintBarCode() override;

    clsRecord* Record() override;

    static QString NoOfTimesMessage() { return QStringLiteral("No of Times Must Be Non Zero Value"); }
    static QString SamePageMessage()
    {
        return QStringLiteral("No of Labels Must Be Come In Same Page\r\nPlease Change No Of Rows");
    }

protected:
    bool BeforeSave() override;
    bool ValidateFields() override;
    void ClassToControl() override;
    void HandOver() override {}

private:
    std::unique_ptr<clsConfigPrintBarCode> objConfigPrintBarCode;
};
