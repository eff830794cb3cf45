#include "frmConfigFeatureVoucherEntry.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"

namespace {

enum Kind { YesNo, Whole, Pick };

struct Field
{
    int index;
    const char* caption;
    int column;
    int row;
    Kind kind;
    const char* stored;
    int maximum = 0;                    // Whole: the largest value accepted
    const char* const* items = nullptr; // Pick: "text|code" rows, null-ended
};

const char* const kPriceItems[] = {"Actual Price|1", "Last Price|2", nullptr};
const char* const kDateItems[] = {"Last Entry|1", "Current Date|2", nullptr};

// The fields in tab order: down the left column, then down the right one; the list of the
// addition quantity system (31, code I8) is built from the label names.
const Field kFields[] = {
    {1, "Skip Date In Create Mode (fast Entry) ?", 0, 0, YesNo, "B1"},
    {2, "Skip Vch No In Create Mode (fast Entry) ?", 0, 1, YesNo, "B2"},
    {3, "Show Account Balance as On Voucher Date", 0, 2, YesNo, "B3"},
    {6, "Show Stock Balance as On Voucher Date", 0, 3, YesNo, "B6"},
    {4, "Display Color in Master Selection", 0, 4, YesNo, "B4"},
    {5, "Include Rem Qty. of FULL Order && Approval ?", 0, 5, YesNo, "B7"},
    {7, "Include Qty of Uncomplete Order && Approval ?", 0, 6, YesNo, "B5"},
    {8, "Default Price for Item In Invoice ?", 0, 7, Pick, "I1", 0, kPriceItems},
    {9, "Display MRP IN (Purch, Pr Ret, Op Stock)", 0, 8, YesNo, "B8"},
    {10, "Default Date for Voucher Entry", 0, 9, Pick, "I5", 0, kDateItems},
    {11, "Display MRP IN Invoice (Sale, Sl Ret etc)", 0, 10, YesNo, "B9"},
    {12, "Clear Narration for Invoice", 0, 11, YesNo, "B10"},
    {13, "Show Narration List for Invoice/Voucher", 0, 12, YesNo, "B11"},
    {27, "Allow Cash Accounts in Journals ?", 0, 13, YesNo, "B21"},
    {29, "Allow Zero Price with Item Amount ?", 0, 14, YesNo, "B22"},
    {30, "Allow Zero Quantity with Item Amount ?", 0, 15, YesNo, "B23"},
    {33, "Allow Price in 3 Decimal Digit ?", 0, 16, YesNo, "B26"},
    {14, "Display Bill Amount in Big Latters", 1, 0, YesNo, "B12"},
    {15, "Display Last Bill Amount", 1, 1, YesNo, "B13"},
    {16, "Display MRP IN Approval Issue/Receipt", 1, 2, YesNo, "B14"},
    {17, "Display MRP IN Stock Shortage/Excess", 1, 3, YesNo, "B15"},
    {18, "Hide Unit in Inventory Vouchers", 1, 4, YesNo, "B16"},
    {19, "Add Size for Fast Purch/Pr Ret/Order", 1, 5, Whole, "I2", 32767},
    {20, "Add Size for Fast Sale/Sale Ret/Order", 1, 6, Whole, "I3", 32767},
    {21, "Add Size for Fast Approval Rcpt/Issue", 1, 7, Whole, "I4", 32767},
    {22, "Add Size for Fast OPStk/Shortage/Excess", 1, 8, Whole, "I6", 32767},
    {23, "Discount On MRP Purch/Pr Ret/Order", 1, 9, YesNo, "B17"},
    {24, "Discount On MRP Sale/Sale Ret/Order", 1, 10, YesNo, "B18"},
    {25, "Discount On MRP Approval Rcpt/Issue", 1, 11, YesNo, "B19"},
    {26, "Discount ON MRP OPStk/Shortage/Excess", 1, 12, YesNo, "B20"},
    {28, "Rounding for Item Amount in Invoice", 1, 14, Whole, "I7", 255},
    {32, "Show Additional Qty Column in Invoice ?", 1, 15, YesNo, "B25"},
    {31, "Addition Qty Calculation System", 1, 16, Pick, "I8"},
};

} // namespace

frmConfigFeatureVoucherEntry::frmConfigFeatureVoucherEntry(QWidget* parent)
    : frmConfigWindow(parent, "frmConfigFeatureVoucherEntry", QStringLiteral("Voucher Entry Features - Modify"),
                      "objConfigVoucherEntry"),
      objConfigVoucherEntry(std::make_shared<clsConfigFeatureVoucherEntry>())
{
    AddHeading(QStringLiteral("Voucher Entry Features"));
    for (const Field& f : kFields) {
        const QString caption = QString::fromLatin1(f.caption);
        if (f.kind == Pick) {
            QStringList items;
            for (const char* const* item = f.items; item && *item; ++item)
                items << QString::fromLatin1(*item);
            Bind(AddPickList(f.index, caption, items.isEmpty() ? AddQtyRows() : items, f.column, f.row), f.stored,
                 Entry::Code);
            continue;
        }
        SmartTextBox* field = AddText(f.index, caption, f.kind == YesNo ? QStringLiteral("Y") : QStringLiteral("N"),
                                      f.column, f.row);
        field->setText(f.kind == YesNo ? QStringLiteral("No") : QStringLiteral("2"));
        if (f.kind == Whole)
            RequireNumber(field, caption, 0, f.maximum);
        Bind(field, f.stored);
    }
    Finish();
}

frmConfigFeatureVoucherEntry::~frmConfigFeatureVoucherEntry() = default;

clsRecord* frmConfigFeatureVoucherEntry::Record()
{
    return objConfigVoucherEntry.get();
}

QStringList frmConfigFeatureVoucherEntry::AddQtySystemTexts(const QString& label7, const QString& label6)
{
    const QString product = label7 + QLatin1Char('*') + label6;
    return {QString(QChar(20)) + QStringLiteral(" None"), product, product + QStringLiteral("+Qty"),
            product + QStringLiteral("*Qty")};
}

QStringList frmConfigFeatureVoucherEntry::CurrentAddQtyTexts() const
{
    QString size = QStringLiteral("Size");
    QString shade = QStringLiteral("Shade");
    if (clsCompany* company = OpenCompany()) {
        if (const auto labels = company->ConfigInvLabel()) {
            size = labels->Label7();
            shade = labels->Label6();
        }
    }
    return AddQtySystemTexts(size, shade);
}

QStringList frmConfigFeatureVoucherEntry::AddQtyRows() const
{
    QStringList rows;
    const QStringList texts = CurrentAddQtyTexts();
    for (int code = 0; code < texts.size(); ++code)
        rows << texts[code] + QLatin1Char('|') + QString::number(code);
    return rows;
}

void frmConfigFeatureVoucherEntry::ClassToControl()
{
    // The label names may have changed since the window was built.
    FillPickList(31, AddQtyRows());
    frmConfigWindow::ClassToControl();
}

void frmConfigFeatureVoucherEntry::HandOver()
{
    if (clsCompany* company = OpenCompany())
        company->setConfigVoucherEntry(objConfigVoucherEntry);
    objConfigVoucherEntry.reset();
}
