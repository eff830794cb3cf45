/*
 * Lays out twelve month rows once in the constructor and fills the heading and the account line
 * each time the window is shown. Boxes are numbered in pairs from the month's position, so a
 * month's amount and its side are found by index alone. The account name is read only on showing,
 * so the owner sets it between making the window and showing it.
 */
#include "frmTransClosingStock.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"

#include <QFont>
#include <QLabel>

frmTransClosingStock::frmTransClosingStock(QWidget* parent)
    : frmEntryDialog(parent, "frmTransClosingStock", 7800, 4200, false)
{
    setWindowTitle(QStringLiteral("Closing Stock"));
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Stock"), TwipRect(2400, 150, 3000, 300));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignHCenter);
    static const char* const months[] = {"April",   "May",      "June",     "July",    "August",   "September",
                                         "October", "November", "December", "January", "February", "March"};
    static const int tops[] = {795, 1230, 1665, 2085, 2520, 2955};
    for (int m = 0; m < 12; ++m) {
        // The first six months fill the left half and the rest the right, both using the same six
        // heights: October (m = 6) takes tops[0] = 795, level with April.
        const bool right = m >= 6;
        const int top = tops[m % 6];
        // Odd indexes are amounts and the even one after each is its side: April has 1 and 2,
        // March (m = 11) 23 and 24. Labels 0 and 51 lie outside that range.
        const int amount = 2 * m + 1;
        AddLabel(QStringLiteral("lblLabel_%1").arg(amount), QString::fromLatin1(months[m]),
                 TwipRect(right ? 3915 : 90, top, 960, 270));
        SmartTextBox* value = AddText(amount, QStringLiteral("C"), TwipRect(right ? 4875 : 1110, top, 1860, 300));
        value->setText(QStringLiteral("0.00"));
        if (m == 0) {
            // April's amount is the one standard box, with typed entry of its family.
            value->setObjectName(QStringLiteral("txtSmartText1_1"));
            value->setFamily(EntryFamily::TextBox1);
        } else {
            value->setFamily(EntryFamily::None);
        }
        SmartTextBox* side = AddText(amount + 1, QStringLiteral("D"), TwipRect(right ? 6840 : 3060, top, 765, 300));
        side->setText(QStringLiteral("Debit"));
        side->setFamily(EntryFamily::None);
    }
    AddLabel(QStringLiteral("lblLabel_51"), QStringLiteral("Current Balance = "), TwipRect(90, 3450, 7500, 270));
    AddButton(0, QStringLiteral("&Save"), TwipRect(3300, 3700, 1200, 420));
}

void frmTransClosingStock::showEvent(QShowEvent* event)
{
    QLabel* heading = lblLabel(0);
    heading->setText(QStringLiteral("Closing Stock Value"));
    // Centred from the current width at each showing, then moved slightly left; the height stays
    // as laid out.
    heading->move(width() / 2 - heading->width() / 2 - 50 / Twips, heading->y());
    lblLabel(51)->setText(QStringLiteral("Account : ") + m_accountName);
    frmEntryDialog::showEvent(event);
}

void frmTransClosingStock::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmTransClosingStock"),
                              [](QWidget* owner) { return new frmTransClosingStock(owner); });
}
