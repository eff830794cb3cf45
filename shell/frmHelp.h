#pragma once
#include <QDialog>

class SmartStatusBar;
class VSFlexGrid;

// "Dovrane - Help": the keys that work throughout the program, one operation and its keys per
// row of a read-only grid. The texts are fixed here; they describe keys other windows
// implement. Esc closes it, from any cell.
class frmHelp : public QDialog
{
    Q_OBJECT
public:
    // Rows of the grid, its heading row included.
    static constexpr int GridRows = 50;

    explicit frmHelp(QWidget* parent = nullptr);

    VSFlexGrid* vsfDisplay() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillKeyList();

    VSFlexGrid* m_grid = nullptr;
    SmartStatusBar* m_status = nullptr;
};
