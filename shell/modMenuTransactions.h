#pragma once
#include "modMenuBar.h"

#include <QStringList>

class QWidget;

// The Transaction menu (every voucher kind's Add, Modify, List, Find, Print and bar-code items and
// the sale certificate).
namespace modMenuTransactions {

std::vector<modMenuBar::Row> Rows();

// Certificate (Form 21): the vehicle particulars dialog, then the certificate of the chosen sales
// invoice, written only when the dialog was confirmed.
void SaleCertificate(QWidget* owner);

// What the particulars dialog hands over: the chosen sales invoice and the texts of its fields
// 1 to 12 (txtSmartText 1 to 4, 7 to 9 and 11, txtSmartCombo 5, 6, 10 and 12), in that order.
struct VehicleParticulars
{
    qint32 invoiceCode = 0;
    QStringList fields;
    // The text of field 1 to 12; empty for one the dialog did not give.
    QString field(int index) const;
};
// Writes the sale certificate of the invoice with these particulars and shows it; the heading
// is added to the preview's caption.
void WriteSaleCertificate(const VehicleParticulars& particulars, const QString& heading, QWidget* owner);

} // namespace modMenuTransactions
