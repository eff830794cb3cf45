#pragma once
#include "frmDocDesigner.h"

// The voucher designer: the heading, the first and second entry lines and the account line,
// the voucher total, the footer and the totals carried over and brought forward of a voucher
// format, with the number of entry lines and the blank-line switch.
class frmConfigDocDesignVch : public frmDocDesigner
{
    Q_OBJECT
public:
    explicit frmConfigDocDesignVch(QWidget* parent = nullptr);
    ~frmConfigDocDesignVch() override;

    // The blocks of a voucher design file, in the order they are written.
    static std::vector<BlockSpec> FileBlocks();

protected:
    QString CaptionOf(int formType) const override;
    std::vector<modDesignPickers::Entry> FieldList(int box) override;
};
