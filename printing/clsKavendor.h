#pragma once
#include <QString>
#include <QStringList>

// The sale certificate of a tractor (FORM 21), which the buyer shows when registering the
// vehicle: the dealer's particulars, the buyer and the narration of the sales invoice, the
// chassis and engine numbers of the invoice's first item line (its size and shade) and the
// vehicle particulars typed by the user, written into "Form.tmp" of the program folder.
//
// What a look-up finds nothing for (no invoice, no first item line) prints empty. Throws
// dvError when the file cannot be written; the earlier file then stays.
class clsKavendor
{
public:
    static inline const QString FileName = QStringLiteral("Form.tmp");

    // The vehicle particulars, in the certificate's order.
    struct Vehicle
    {
        QString SrNumber, Date, Class, Capacity, Fuel, Cylinders, MfgYear, Seating, UnladenWt, Colour, GrossWt, Body;
    };

    // Writes the certificate of the sales invoice lngTransCode.
    void SalesCertificateForm21(qint32 lngTransCode, const Vehicle& vehicle);
};
