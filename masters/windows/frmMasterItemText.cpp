/*
 * Keeps an item's description lines in a dialog that is hidden rather than closed by Ok, so its
 * boxes themselves hold the text between the owner's setLines and Lines calls.
 */
#include "frmMasterItemText.h"

#include "clsMasterDetailInfo.h"
#include "modCommon.h"

frmMasterItemText::frmMasterItemText(QWidget* parent)
    : frmRecordWindow(parent, "frmMasterItemText", QStringLiteral("Item Description"), "objMasterDetailInfo")
{
    AddCaption(0, QStringLiteral("Description"), 0, 0);
    // The line number is also the index by which Text(line) finds the box again.
    for (int line = 0; line < LineCount; ++line)
        AddBox(line, QStringLiteral("P"), line, 1, clsMasterDetailInfo::LineLength);
    setMainButtonCaption(QStringLiteral("&Ok"));
    KeepForOwner(QString());
    Finish();
}

frmMasterItemText::~frmMasterItemText() = default;

bool frmMasterItemText::MainCommand()
{
    HideForOwner(QString());
    return true;
}

QStringList frmMasterItemText::Lines() const
{
    QStringList lines;
    for (int line = 0; line < LineCount; ++line)
        lines << Text(line)->Text();
    return lines;
}

// Two given lines fill boxes 0 and 1 and empty boxes 2 to 4; entries past the fifth are dropped.
void frmMasterItemText::setLines(const QStringList& lines)
{
    for (int line = 0; line < LineCount; ++line)
        Text(line)->setText(line < lines.size() ? lines.at(line) : QString());
}

void frmMasterItemText::showEvent(QShowEvent* event)
{
    frmRecordWindow::showEvent(event);
    Text(0)->setFocus();
    // A single Esc on the first line right after opening hides the dialog.
    modGloble::setEscControlName(QStringLiteral("txtSmartText"));
    modGloble::setEscControlIndex(0);
}
