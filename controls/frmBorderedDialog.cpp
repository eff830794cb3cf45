/*
 * Draws a frameless dialog whose border is a QFrame resized with the window, and stops Escape and
 * Enter before QDialog can turn them into a reject or a default button press. Closing through
 * done() resets the Esc control name and index held in modGloble.
 */
#include "frmBorderedDialog.h"

#include "modCommon.h"
#include "modCommonKeys.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

frmBorderedDialog::frmBorderedDialog(QWidget* parent, const QString& name, const QString& headingName)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pal);

    m_border = new QFrame(this);
    m_border->setObjectName(QStringLiteral("FormBorder"));
    m_border->setFrameShape(QFrame::Box);
    // The frame covers the whole dialog, so mouse events pass through it to what lies beneath.
    m_border->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_heading = new QLabel(this);
    m_heading->setObjectName(headingName);
    QFont headingFont(QStringLiteral("Trebuchet MS"), 10);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);
    modGloble::InstallCommonKeys(this);
}

void frmBorderedDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_border->setGeometry(0, 0, width(), height());
}

void frmBorderedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Both accept() and reject() end here, so the reset covers either way of closing.
void frmBorderedDialog::done(int result)
{
    // No Esc mark outlives the dialog.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    QDialog::done(result);
}
