#include "frmConfigPrintDocument.h"

#include <QLabel>

frmConfigPrintDocument::frmConfigPrintDocument(QWidget* parent, const char* objectName, const QString& caption,
                                               const char* recordName, int configCode)
    : frmConfigWindow(parent, objectName, caption, recordName), m_configCode(configCode)
{
    AddHeading(caption, 101);
    setDeferredOpening(true);
    setKeepDesignWithoutRow(true);
}

void frmConfigPrintDocument::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    const QString caption = TypeCaption();
    setWindowTitle(caption);
    Label(101)->setText(caption);
    Label(101)->setAlignment((CentreHeading() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    PrepareForType();
    SetRecordKey();
    OpenInMode(ModifyMode);
}

bool frmConfigPrintDocument::ControlToClass()
{
    SetRecordKey();
    return frmConfigWindow::ControlToClass();
}

void frmConfigPrintDocument::showEvent(QShowEvent* event)
{
    Open();
    frmConfigWindow::showEvent(event);
}
