#include "frmSplash.h"
#include "ui/modTwips.h"

#include "clsInformation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

QString frmSplash::VersionText()
{
    const QString version = QCoreApplication::applicationVersion();
    return QStringLiteral("Version : ") + (version.isEmpty() ? QStringLiteral("1.0.0") : version) + QLatin1Char(' ');
}

frmSplash::frmSplash(QWidget* parent)
    // A plain frameless dialog: a window of the splash-screen kind runs the event loop inside its
    // own show, where a close (its timer's, or the user's click) would leave exec() waiting on a
    // hidden window for ever.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setStyleSheet(QStringLiteral("frmSplash { background: white; border: 1px solid #404040; }"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(clsInformation::ProgramTitle(), this);
    title->setObjectName(QStringLiteral("Image1"));
    QFont big(QStringLiteral("Trebuchet MS"), 28);
    big.setBold(true);
    big.setItalic(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: #3A6AB1;"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 1);
    const char* const lines[] = {"Dovrane Project\r\nAccounting and Inventory for India", "Developed & Designed By : - ", "",
                                 "The Dovrane developers"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(i == 2 ? VersionText() : QString::fromLatin1(lines[i]), this);
        label->setObjectName(QStringLiteral("lblDeveploper_%1").arg(i));
        QFont font(QStringLiteral("Trebuchet MS"), 8);
        font.setBold(true);
        font.setItalic(i == 1 || i == 2);
        font.setUnderline(i == 1);
        label->setFont(font);
        label->installEventFilter(this);
        layout->addWidget(label);
    }
    title->installEventFilter(this);
    resize(420, modTwips::Pixels(4450));
    m_timer.setInterval(1000);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this]() { accept(); });
}

// The second counts from when the window appears, however long it took to come up.
void frmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_timer.start();
}

void frmSplash::mouseDoubleClickEvent(QMouseEvent*)
{
    m_timer.stop();
    accept();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    const bool picture = watched->objectName() == QLatin1String("Image1");
    if ((picture && event->type() == QEvent::MouseButtonDblClick) ||
        (!picture && event->type() == QEvent::MouseButtonPress)) {
        m_timer.stop();
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
