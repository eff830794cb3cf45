// The entry frame's cell-editor commit: a pick or number editor laid over a grid gives its
// value to its cell when it loses the focus or is committed by a click on the grid; the kind
// says what each editor's commit does.
#include "frmTransEntryWindow.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsFocusRules.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QScopedValueRollback>

void frmTransEntryWindow::JoinCellEditors()
{
    for (auto it = txtSmartCombo1.cbegin(); it != txtSmartCombo1.cend(); ++it) {
        const int index = it.key();
        SmartTextBox* editor = it.value();
        // A focus moved by a running commit, or the editor hidden by it, starts no commit.
        connect(editor, &SmartTextBox::LostFocus, this, [this, index, editor] {
            if (!m_commitRunning && !editor->isHidden())
                txtSmartCombo1_LostFocus(index);
        });
    }
    for (auto it = txtSmartText1.cbegin(); it != txtSmartText1.cend(); ++it) {
        const int index = it.key();
        SmartTextBox* editor = it.value();
        connect(editor, &SmartTextBox::LostFocus, this, [this, index, editor] {
            if (m_commitRunning || editor->isHidden())
                return;
            // The box has shown its value in its own form already.
            CommitNumberEditor(index, *editor);
        });
    }
}

SmartComboList* frmTransEntryWindow::CellEditorList(int index)
{
    return vsfSmartCombo1.value(index);
}

void frmTransEntryWindow::txtSmartCombo1_LostFocus(int Index)
{
    SmartTextBox* editor = txtSmartCombo1.value(Index);
    SmartComboList* list = CellEditorList(Index);
    if (!editor || !list || list->Row() < 0)
        return;
    const QScopedValueRollback<bool> running(m_commitRunning, true);
    try {
        if (CommitPick(Index, *editor, *list))
            modEntryFunction::DataCombo1_LostFocuse(*editor, *list);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo1_LostFocus"));
    }
}

void frmTransEntryWindow::txtSmartText1_LostFocus(int Index)
{
    SmartTextBox* editor = txtSmartText1.value(Index);
    if (!editor)
        return;
    modEntryFunction::TextBox1_LostFocuse(*editor);
    if (editor->isHidden())
        return;
    CommitNumberEditor(Index, *editor);
}

void frmTransEntryWindow::CommitNumberEditor(int Index, SmartTextBox& editor)
{
    const QScopedValueRollback<bool> running(m_commitRunning, true);
    try {
        CommitNumber(Index, editor);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText1_LostFocus"));
    }
}

bool frmTransEntryWindow::CellEditorActive() const
{
    QWidget* active = clsFocusRules(const_cast<frmTransEntryWindow*>(this)).ActiveControl();
    if (!active)
        return false;
    for (SmartTextBox* editor : txtSmartCombo1)
        if (editor == active)
            return true;
    for (SmartTextBox* editor : txtSmartText1)
        if (editor == active)
            return true;
    return false;
}

bool frmTransEntryWindow::CommitActiveEditor(VSFlexGrid& grid)
{
    QWidget* active = clsFocusRules(this).ActiveControl();
    for (auto it = txtSmartText1.cbegin(); it != txtSmartText1.cend(); ++it) {
        if (it.value() == active) {
            txtSmartText1_LostFocus(it.key());
            grid.setFocus();
            return true;
        }
    }
    for (auto it = txtSmartCombo1.cbegin(); it != txtSmartCombo1.cend(); ++it) {
        if (it.value() == active) {
            txtSmartCombo1_LostFocus(it.key());
            grid.setFocus();
            return true;
        }
    }
    return false;
}

QWidget* frmTransEntryWindow::GridUnder(const QWidget& editor)
{
    const QPoint centre = editor.geometry().center();
    QWidget* under = this;
    for (VSFlexGrid* grid : findChildren<VSFlexGrid*>())
        if (grid->isVisible() && QRect(grid->mapTo(this, QPoint()), grid->size()).contains(centre))
            under = grid;
    return under;
}

void frmTransEntryWindow::CommitFocusedNumberEditor()
{
    for (auto it = txtSmartText1.cbegin(); it != txtSmartText1.cend(); ++it) {
        SmartTextBox* editor = it.value();
        if (!editor || editor->isHidden() || !editor->hasFocus())
            continue;
        QWidget* under = GridUnder(*editor);
        txtSmartText1_LostFocus(it.key());
        // The commit moved the cell on; the keys stay on the grid, as after the figure's Enter.
        if (editor->isHidden() && (!QApplication::focusWidget() || QApplication::focusWidget() == editor))
            under->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void frmTransEntryWindow::DropOpenCellEditors()
{
    const QScopedValueRollback<bool> running(m_commitRunning, true);
    auto drop = [this](SmartTextBox* editor, QWidget* list) {
        if (!editor || editor->isHidden())
            return;
        if (editor->hasFocus())
            GridUnder(*editor)->setFocus(Qt::OtherFocusReason);
        CloseCellEditor(*editor, list);
    };
    for (auto it = txtSmartCombo1.cbegin(); it != txtSmartCombo1.cend(); ++it)
        drop(it.value(), vsfSmartCombo1.value(it.key()));
    for (SmartTextBox* editor : txtSmartText1)
        drop(editor, nullptr);
}
