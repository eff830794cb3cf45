/*
 * Catches right-clicks on a window's bare surface, lets the user pick a colour and keeps it per
 * voucher type in the settings. A choice runs from the event filter through the popup and the
 * colour dialog to Store, which paints the window and then saves. Apply goes the other way,
 * painting only when the saved text reads as a colour.
 */
#include "clsBackColorMenu.h"

#include "clsOleColor.h"
#include "modSetting.h"
#include "modVoucherType.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {

const QString SettingKey = QStringLiteral("BackColor");

bool KnownType(int voucherType)
{
    // Apply and Store both stop here for a type outside 1 to 34, before a code is looked up.
    return voucherType >= 1 && voucherType <= 34;
}

} // namespace

// typeOf is kept and called only once a colour is chosen, so the colour goes to the type the
// window has then.
clsBackColorMenu::clsBackColorMenu(QWidget* window, std::function<int()> typeOf)
    : QObject(window), m_window(window), m_typeOf(std::move(typeOf)), m_menu(new QMenu(QStringLiteral("Popup"), window))
{
    setObjectName(QStringLiteral("clsBackColorMenu"));
    m_menu->setObjectName(QStringLiteral("mnuPopup"));
    QAction* current = m_menu->addAction(QStringLiteral("Back Color for Current"));
    current->setObjectName(QStringLiteral("mnuPopupSub_11"));
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuPopupSub_12"));
    m_menu->addAction(QStringLiteral("Back Color for All Vouchers"))->setObjectName(QStringLiteral("mnuPopupSub_14"));
    connect(current, &QAction::triggered, this, [this] { ChooseForCurrent(); });
    window->installEventFilter(this);
}

bool clsBackColorMenu::Apply(QWidget* window, int voucherType)
{
    if (!KnownType(voucherType))
        return false;
    const QString stored = modGloble::GetSetting1(SettingKey, modGloble::VoucherTypeCode(voucherType)).trimmed();
    // A decimal colour number and nothing else.
    bool number = false;
    // "255" gives 0x0000FF, pure red in this byte order; "16777216" is one past 0xFFFFFF and is
    // refused, as is an empty text.
    const qulonglong colour = stored.toULongLong(&number);
    if (!number || colour > 0xFFFFFF)
        return false;
    clsOleColor::setBackColor(window, quint32(colour));
    return true;
}

void clsBackColorMenu::Store(QWidget* window, int voucherType, quint32 colour)
{
    if (colour == 0 || colour > 0xFFFFFF || !KnownType(voucherType))
        return;
    clsOleColor::setBackColor(window, colour);
    modGloble::UpdateSetting(SettingKey, modGloble::VoucherTypeCode(voucherType), QString::number(colour));
}

void clsBackColorMenu::ChooseForCurrent()
{
    const QColor chosen = QColorDialog::getColor(m_window->palette().color(QPalette::Window), m_window, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour, and nothing is painted or stored.
    if (chosen.isValid())
        Store(m_window, m_typeOf(), clsOleColor::FromColor(chosen));
}

bool clsBackColorMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && m_window->childAt(press->position().toPoint()) == nullptr) {
            m_menu->popup(press->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
