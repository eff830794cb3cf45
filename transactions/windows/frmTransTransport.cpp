/*
 * Lays out four captioned text fields and an Ok button, and names the first field to the base
 * dialog.
 */
#include "frmTransTransport.h"

#include "SmartTextBox.h"

frmTransTransport::frmTransTransport(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransTransport", 4905, 2775, false, Keys{false, true})
{
    setWindowTitle(QStringLiteral("Transport Detail"));
    const char* const captions[] = {"Transporter", "GR/RR No.", "Vehicle No", "Station"};
    // The index is also the Field value, so the captions must keep the enum's order; the tops run
    // 195, 600, 1005, 1410.
    for (int i = 0; i < 4; ++i) {
        const int top = 195 + 405 * i;
        AddLabel(QStringLiteral("lblLabel_%1").arg(i), QString::fromLatin1(captions[i]), TwipRect(150, top, 1100, 300));
        AddText(i, QStringLiteral("P"), TwipRect(1290, top, 3270, 300));
    }
    AddButton(0, QStringLiteral("&Ok"), TwipRect(1852, 1845, 1200, 420));
}

QWidget* frmTransTransport::FirstField() const
{
    return txtSmartText(Transporter);
}
