#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

// The splash window, also the About box: the program's name, version and maker on white.
// It closes itself one second after it appears, or at once on a double-click on it or a
// click on one of its text lines.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // "Version : 1.0.0 "
    static QString VersionText();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_timer;
};
