#pragma once
#include "frmTransEntryDialog.h"

// "Transport Detail": the transporter, the GR/RR number, the vehicle number and the station of
// an invoice (txtSmartText 0 to 3, plain text). It checks and stores nothing; its owner fills
// the fields from the voucher's other information and reads them back when saving.
class frmTransTransport : public frmTransEntryDialog
{
    Q_OBJECT
public:
    enum Field { Transporter = 0, GrNo = 1, VehicleNo = 2, Station = 3 };

    explicit frmTransTransport(QWidget* parent = nullptr);

protected:
    QWidget* FirstField() const override;
};
