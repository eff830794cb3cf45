#include "frmMasterOpField.h"
#include "ui/modTwips.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInvoice.h"
#include "clsOleColor.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr modTwips::Unit Twips{};

// The control's name and index as the Esc memory keeps them ("txtSmartText_3": name
// "txtSmartText", index 3).
std::pair<QString, int> Identity(const QWidget* control)
{
    static const QRegularExpression element(QStringLiteral("^(.+)_(\\d+)$"));
    const QRegularExpressionMatch match = element.match(control->objectName());
    if (!match.hasMatch())
        return {control->objectName(), 0};
    return {match.captured(1), match.captured(2).toInt()};
}

void ForgetEsc()
{
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
}

} // namespace

frmMasterOpField::frmMasterOpField(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMasterOpField"));
    setWindowTitle(QStringLiteral("Master Optional Fields"));
    clsOleColor::setBackColor(this);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* label = new QLabel(QStringLiteral("No of Optional Fields"), this);
    label->setObjectName(QStringLiteral("lblLabel_1"));
    top->addWidget(label, 0, 0);
    m_count = new SmartTextBox(this, EntryFamily::TextBox1);
    m_count->setObjectName(QStringLiteral("txtSmartText1_0"));
    m_count->setTag(QStringLiteral("N"));
    m_count->setText(QStringLiteral("0"));
    m_count->setFixedWidth(690 / Twips);
    m_count->installEventFilter(this);
    top->addWidget(m_count, 0, 1);
    outer->addLayout(top);
    for (int i = 0; i < clsConfigFeatureInvoice::OpFieldCount; ++i) {
        auto* box = new SmartTextBox(this, EntryFamily::TextBox);
        box->setObjectName(QStringLiteral("txtSmartText_%1").arg(i));
        box->setTag(QStringLiteral("P"));
        box->setMaxLength(clsConfigFeatureInvoice::OpFieldLength(i + 1));
        box->setFixedWidth(3795 / Twips);
        box->installEventFilter(this);
        outer->addWidget(box);
        m_captions.push_back(box);
    }
    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmdSmartButton_0"));
    m_ok->setFixedSize(1200 / Twips, 420 / Twips);
    m_ok->setAutoDefault(false);
    m_ok->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, [this] { Ok(); });
    outer->addWidget(m_ok, 0, Qt::AlignHCenter);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    outer->addWidget(m_status);

    // A count above the largest keeps the focus in its box, silently.
    connect(m_count, &SmartTextBox::Validate, this, [this](bool& Cancel) {
        if (Count() > MaxCount)
            Cancel = true;
    });
    connect(m_count, &SmartTextBox::LostFocus, this, [this] {
        if (Count() <= MaxCount)
            EnableCaptions(Count());
    });
}

int frmMasterOpField::Count() const
{
    return modEntryFunction::TextBox1_Get(*m_count).toInt();
}

void frmMasterOpField::EnableCaptions(int count)
{
    for (int i = 0; i < int(m_captions.size()); ++i)
        m_captions[std::size_t(i)]->setEnabled(i < count);
}

void frmMasterOpField::Ok()
{
    accept();
}

void frmMasterOpField::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A single Esc at once closes it again.
    m_count->setFocus(Qt::ActiveWindowFocusReason);
    modGloble::setEscControlName(QStringLiteral("txtSmartText1"));
    modGloble::setEscControlIndex(0);
    QTimer::singleShot(0, m_count, [this] { m_count->setFocus(Qt::ActiveWindowFocusReason); });
}

bool frmMasterOpField::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape: {
        const QWidget* focus = focusWidget() ? focusWidget() : this;
        const auto [name, index] = Identity(focus);
        if (name == modGloble::EscControlName() && index == modGloble::EscControlIndex() && Count() <= MaxCount) {
            ForgetEsc();
            accept();
        } else {
            modGloble::setEscControlName(name);
            modGloble::setEscControlIndex(index);
        }
        return true;
    }
    case Qt::Key_F12:
        Ok();
        return true;
    case Qt::Key_F10: {
        int keyCode = key->key();
        modGloble::CommonFormKeyDown(this, keyCode, 0);
        return true;
    }
    default:
        if (!modGloble::EscControlName().isEmpty())
            ForgetEsc();
        return QDialog::eventFilter(watched, event);
    }
}
