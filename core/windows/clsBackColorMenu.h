#pragma once
#include <QObject>
#include <QtGlobal>
#include <functional>

class QMenu;
class QWidget;

// The background colour an entry window keeps per voucher type, and the right-click menu
// (mnuPopup) that sets it: "Back Color for Current" asks for a colour (starting from the
// window's own) and stores it for the window's current type; "Back Color for All Vouchers"
// is offered but does nothing. The menu opens only over the window's own surface: fields,
// grids and labels keep their clicks.
//
// The colour is stored in the settings file under "BackColor" with the type's four-letter
// code as a decimal number 0xBBGGRR; any other stored text is no colour.
class clsBackColorMenu : public QObject
{
public:
    // Builds the menu on the window (a child of it); typeOf tells the window's current type.
    clsBackColorMenu(QWidget* window, std::function<int()> typeOf);

    QMenu* Menu() const { return m_menu; }

    // Paints the window in the colour stored for the type; false when none is stored.
    static bool Apply(QWidget* window, int voucherType);
    // Paints the window in the colour and stores it for the type; black (0) and a value that
    // is no colour change nothing.
    static void Store(QWidget* window, int voucherType, quint32 colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseForCurrent();

    QWidget* m_window;
    std::function<int()> m_typeOf;
    QMenu* m_menu;
};
