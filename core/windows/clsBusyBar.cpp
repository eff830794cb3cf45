#include "clsBusyBar.h"

#include "clsBusyProgress.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

// A long command's progress fills this bar once.
static_assert(clsBusyProgress::Steps == (clsBusyBar::Maximum - clsBusyBar::Step) / clsBusyBar::Step);

namespace {

std::function<void(const QString&)> progressBarText(QProgressBar* bar)
{
    const QPointer<QProgressBar> guarded(bar);
    return [guarded](const QString& text) {
        if (!guarded)
            return;
        // The bar's format reads %p, %v and %m as placeholders; an invisible space keeps
        // such a text as written.
        static const QRegularExpression placeholder(QStringLiteral("%([pvm])"));
        QString format = text;
        guarded->setFormat(format.replace(placeholder, QStringLiteral("%\u200B\\1")));
    };
}

std::function<void(int)> progressBarValue(QProgressBar* bar)
{
    const QPointer<QProgressBar> guarded(bar);
    return [guarded](int value) {
        if (guarded)
            guarded->setValue(value);
    };
}

} // namespace

clsBusyBar::clsBusyBar(QProgressBar* bar) : clsBusyBar(bar, progressBarText(bar), progressBarValue(bar))
{
    if (!bar)
        return;
    bar->setRange(0, Maximum);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setTextVisible(true);
    bar->setFormat(QString());
}

clsBusyBar::clsBusyBar(QWidget* bar, std::function<void(const QString&)> setText, std::function<void(int)> setValue)
    : m_bar(bar), m_setText(std::move(setText)), m_setValue(std::move(setValue))
{
    if (m_setValue)
        m_setValue(0);
    if (m_bar)
        m_bar->hide();
}

clsBusyBar::~clsBusyBar()
{
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

void clsBusyBar::ShowBusy(const QString& strText)
{
    m_shareDone = -1;
    setText(strText.isEmpty() ? QStringLiteral(" ") : strText);
    setValue(Step);
    show();
}

void clsBusyBar::StepBusy(const QString& strText)
{
    setText(strText);
    StepBusyNoText();
}

void clsBusyBar::StepBusyNoText()
{
    m_shareDone = -1;
    show();
    setValue(m_value + Step);
}

void clsBusyBar::StepBusyShare(const QString& strText, qint64 done, qint64 whole)
{
    setText(strText);
    show();
    const qint64 part = whole > 0 ? std::clamp<qint64>(done, 0, whole) : 1;
    // The share is of what is left of the bar when the work begins after plain steps (the bar
    // never goes back for it); a work that begins after another one starts from empty.
    if (m_shareDone < 0)
        m_shareFrom = m_value < Maximum ? m_value : 0;
    else if (part < m_shareDone)
        m_shareFrom = 0;
    m_shareDone = part;
    setValue(m_shareFrom + int(qint64(Maximum - m_shareFrom) * part / std::max<qint64>(whole, 1)));
}

void clsBusyBar::HideBusy()
{
    m_shareDone = -1;
    setValue(0);
    if (m_bar)
        m_bar->hide();
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

void clsBusyBar::Answer()
{
    if (m_answering)
        return;
    m_answering = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_answering = false;
}

void clsBusyBar::show()
{
    if (m_bar && m_bar->isHidden())
        m_bar->show();
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
}

void clsBusyBar::setValue(int value)
{
    m_value = value > Maximum || value < 0 ? 0 : value;
    if (m_setValue)
        m_setValue(m_value);
    // Long operations run on the one UI thread: paint now, not when they end.
    if (m_bar && m_bar->isVisible())
        m_bar->repaint();
}

void clsBusyBar::setText(const QString& text)
{
    m_text = text;
    if (m_setText)
        m_setText(text);
}
