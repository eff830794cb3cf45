#pragma once
#include <QDialog>

class QFrame;
class QLabel;

// The small modal dialogs without a title bar (pick lists, selections): the program's window
// colour, a border shape over the whole window (FormBorder), a bold heading label, the shared
// keys (Esc twice on one control closes, F10 the calculator), and Esc and Enter left to the
// controls instead of the dialog's own reject and default button.
class frmBorderedDialog : public QDialog
{
    Q_OBJECT
public:
    frmBorderedDialog(QWidget* parent, const QString& name, const QString& headingName);

protected:
    QLabel* heading() const { return m_heading; }

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    QFrame* m_border = nullptr;
    QLabel* m_heading = nullptr;
};
