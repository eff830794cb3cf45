/*
 * Builds the dialog's controls, fills its lists and turns what the user leaves in the fields into
 * plain values. Controls are found by number: combos 1 to 3 are printer, font and orientation,
 * text fields 4 to 7 are zoom, first page, last page and copies. Load fills the lists,
 * AssineValues then ties the caller's preset texts to list rows, and the getters read fields and
 * current rows live. ConfirmCommand instead copies the page range and the matched printer row into
 * members, so those change only on Print.
 */
#include "frmPrintSetting.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsPagePrinter.h"
#include "modEntryFunction.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Both tables are indexed by control number minus one, so control 4 (zoom) sits at 1560 with the
// fourth caption. A new row needs an entry in each table and a wider loop bound in the
// constructor.
constexpr int RowTops[] = {435, 795, 1170, 1560, 1965, 2370, 2805};
const char* const Captions[] = {"Printer Name", "Print Font Name", "Orientation", "Zoom In (Printing)",
                                "From Page   :", "To     Page   :", "No of Copies:"};

} // namespace

frmPrintSetting::frmPrintSetting(QWidget* parent) : frmEntryDialog(parent, "frmPrintSetting", 4740, 4215)
{
    setWindowTitle(QStringLiteral("Printing Settings"));
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Change "), TwipRect(0, 75, 4740, 300));
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setUnderline(true);
    heading->setFont(bold);
    for (int i = 1; i <= 7; ++i)
        AddLabel(QStringLiteral("lblLabel_%1").arg(i), QString::fromLatin1(Captions[i - 1]),
                 TwipRect(120, RowTops[i - 1], 1500, 300));
    const int listHeights[] = {1470, 2895, 615};
    const int pageRows[] = {5, 10, 2};
    QWidget* previous = nullptr;
    for (int i = 1; i <= 3; ++i) {
        SmartTextBox* combo = AddCombo(i, TwipRect(1680, RowTops[i - 1], 2820, 300), listHeights[i - 1], pageRows[i - 1]);
        if (previous)
            setTabOrder(previous, combo);
        previous = combo;
    }
    for (int i = 4; i <= 7; ++i) {
        SmartTextBox* field = AddText(i, QStringLiteral("NN"), TwipRect(1980, RowTops[i - 1], 1305, 300), 9);
        field->setAlignmentRight(true);
        setTabOrder(previous, field);
        previous = field;
    }
    QPushButton* print = AddButton(0, QStringLiteral("&Print"), TwipRect(1755, 3495, 1200, 420));
    setTabOrder(previous, print);
    // The lists lie over the fields below them.
    for (int i = 1; i <= 3; ++i)
        vsfSmartCombo(i)->raise();
}

QString frmPrintSetting::OwnFontText()
{
    return QStringLiteral("(Page Font)");
}

void frmPrintSetting::setFormHeadder(const QString& v)
{
    lblLabel(0)->setText(v);
}

// With a form type other than PrintingSettings only the printer list is emptied; the other lists
// and the page fields stay as they were.
void frmPrintSetting::Load()
{
    m_loaded = true;
    SmartComboList* printers = vsfSmartCombo(1);
    printers->Clear();
    if (m_formType != PrintingSettings)
        return;
    lblLabel(0)->setText(QStringLiteral("Printing Settings"));
    // The rows are rebuilt below, so a row remembered from an earlier filling no longer counts.
    m_selectedPrinter = -1;
    const QStringList names = clsPagePrinter::PrinterNames();
    for (int i = 0; i < names.size(); ++i)
        printers->AddItem(names[i] + QLatin1Char('|') + QString::number(i));
    SmartComboList* orientations = vsfSmartCombo(3);
    orientations->Clear();
    // The part after the bar becomes column 1, which OrientationCode compares with "2".
    orientations->AddItem(QStringLiteral("Portrait|1"));
    orientations->AddItem(QStringLiteral("Landscape|2"));
    SmartComboList* fonts = vsfSmartCombo(2);
    std::vector<QStringList> rows{{OwnFontText(), QString()}};
    for (const QString& family : QFontDatabase::families())
        rows.push_back({family, family});
    fonts->LoadRows(std::move(rows));
    txtSmartText(5)->setText(QString::number(m_startingNumber));
    txtSmartText(6)->setText(QString::number(m_endingNumber));
}

// Runs after the caller's presets because it works on the texts already in the fields. A zoom of
// "" or "abc" reads as 0 and becomes 100, while "75%" reads as 75 and is left alone.
void frmPrintSetting::AssineValues()
{
    if (!m_loaded)
        Load();
    SmartTextBox* zoom = txtSmartText(4);
    if (Number(zoom) == 0)
        zoom->setText(QStringLiteral("100"));
    SmartTextBox* orientation = txtSmartCombo(3);
    modEntryFunction::ComboBox_Let(*orientation, *vsfSmartCombo(3), orientation->Text());
    SmartTextBox* font = txtSmartCombo(2);
    modEntryFunction::ComboBox_Let(*font, *vsfSmartCombo(2), font->Text().isEmpty() ? OwnFontText() : font->Text());
    SmartTextBox* printer = txtSmartCombo(1);
    if (printer->Text().isEmpty())
        return;
    SmartComboList* printers = vsfSmartCombo(1);
    modEntryFunction::ComboBox_Let(*printer, *printers, printer->Text());
    // The first row that matches without regard to case wins. Rows were added in PrinterNames
    // order, so the row is also the index in that list. Setting it as the current row lets
    // PrinterName return the list's spelling.
    for (int row = 0; row < printers->Rows(); ++row) {
        if (printers->TextMatrix(row, 0).compare(printer->Text(), Qt::CaseInsensitive) == 0) {
            m_selectedPrinter = qint16(row);
            printers->setRow(row);
            printers->ShowCell(row, 0);
            break;
        }
    }
}

void frmPrintSetting::setFontName(const QString& name)
{
    txtSmartCombo(2)->setText(name.isEmpty() ? OwnFontText() : name);
}

QString frmPrintSetting::PrinterName() const
{
    // The device name as the system spells it, when the field names a printer of the list.
    const QString typed = txtSmartCombo(1)->Text().trimmed();
    const SmartComboList* printers = vsfSmartCombo(1);
    if (printers->Row() >= 0 && printers->TextMatrix(printers->Row(), 0).compare(typed, Qt::CaseInsensitive) == 0)
        return printers->TextMatrix(printers->Row(), 0);
    return typed;
}

QString frmPrintSetting::FontName() const
{
    const QString text = txtSmartCombo(2)->Text().trimmed();
    return text == OwnFontText() ? QString() : text;
}

// The code comes from column 1, not the row index: Landscape is row 1 with code 2. With no current
// row the answer is 1, and the row test must come first so that TextMatrix is not asked for row
// -1.
int frmPrintSetting::OrientationCode() const
{
    const SmartComboList* list = vsfSmartCombo(3);
    return list->Row() >= 0 && list->TextMatrix(list->Row(), 1) == QLatin1String("2") ? 2 : 1;
}

QString frmPrintSetting::OrientationText() const
{
    return txtSmartCombo(3)->Text().trimmed();
}

int frmPrintSetting::Zoom() const
{
    return Number(txtSmartText(4));
}

int frmPrintSetting::Copies() const
{
    return Number(txtSmartText(7));
}

// Reads the digits at the start of the text and ignores the rest: "12abc" gives 12, while "" and
// "-5" give 0. Nine digits at most are taken, so the largest result, 999999999, fits an int;
// "1234567890" gives 123456789.
int frmPrintSetting::Number(const SmartTextBox* field)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d{1,9})"));
    const QRegularExpressionMatch match = leading.match(field->Text());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool frmPrintSetting::ConfirmCommand()
{
    m_startingNumber = Number(txtSmartText(5));
    m_endingNumber = Number(txtSmartText(6));
    m_deviceCode = m_selectedPrinter;
    // A second showing needs setFormType(PrintingSettings) again before Load, which otherwise
    // stops after clearing the printer list.
    m_formType = 0;
    accept();
    return true;
}

void frmPrintSetting::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    txtSmartCombo(1)->setFocus(Qt::OtherFocusReason);
}
