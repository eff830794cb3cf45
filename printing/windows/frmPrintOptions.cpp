/*
 * Asks for a report's titles and print choices and keeps the answers in its members between
 * showings. The constructor creates every row, the optional ones hidden; EnsureLoaded then reveals
 * the rows the opener asked for and stretches the window, once only. Each showing runs Activate,
 * which copies members to fields, and ConfirmCommand copies the fields back and accepts. Captions
 * and the sub-title switch therefore have to be set before the first showing or the first call
 * that touches the pick list, because later changes no longer alter the layout.
 */
#include "frmPrintOptions.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"

#include <QLabel>
#include <QPushButton>

namespace {

// These measures, and those in Rows, are twips. The button starts at 3900, where the optional rows
// would begin, and moves down by RowGrowth for each row that is shown or reserved.
constexpr int DesignWidth = 4230;
constexpr int DesignHeight = 4470;
constexpr int ButtonTop = 3900;
constexpr int RowGrowth = 400;
constexpr int ComboIndex = 12;

// One line of the form: a caption and its field, both named by index. The first letter of the tag
// also steers the constructor: P limits the text to 120 characters, N aligns it to the right.
struct Row
{
    int index;
    int top;
    const char* tag;
    int left;
    int width;
    const char* text;
    const char* caption;
};

// From top to bottom, in the order the focus moves through them.
const Row Rows[] = {
    {0, 480, "P", 1035, 3030, "", "Title"},
    {1, 840, "P", 1035, 3030, "", "Sub Title"},
    {11, 1215, "P", 1035, 3030, "", "Sub Title"},
    {2, 1995, "Y", 3375, 690, "Yes", "Print With Company Name ?"},
    {3, 2370, "Y", 3375, 690, "Yes", "Print With Company Address ?"},
    {4, 2745, "Y", 3375, 690, "Yes", "Print Page Numbers in Report ?"},
    {5, 3120, "Y", 3375, 690, "Yes", "Print Date Range of Report ?"},
    {6, 3495, "NN", 3135, 930, "1", "Page Numbering Starts from :"},
    {7, 4290, "Y", 3375, 690, "No", "Option ?"},
    {8, 4680, "Y", 3375, 690, "No", "Option ?"},
    {9, 5085, "Y", 3375, 690, "No", "Option ?"},
    {10, 5490, "Y", 3375, 690, "No", "Option ?"},
};

// Lies between row 6 (3495) and row 7 (4290), so the pick list has its own place above the four
// options.
constexpr int ComboTop = 3885;

} // namespace

frmPrintOptions::frmPrintOptions(QWidget* parent) : frmEntryDialog(parent, "frmPrintOptions", DesignWidth, DesignHeight)
{
    setWindowTitle(QStringLiteral("Print Options"));
    for (const auto& [name, caption, place] :
         {std::tuple{"lblLabel_101", "Report Title", TwipRect(1560, 120, 1125, 300)},
          std::tuple{"lblLabel_102", "Additional Information", TwipRect(1065, 1605, 2115, 300)}}) {
        QLabel* heading = AddLabel(QString::fromLatin1(name), QString::fromLatin1(caption), place);
        heading->setAlignment(Qt::AlignCenter);
        QFont font = heading->font();
        font.setBold(true);
        font.setUnderline(true);
        heading->setFont(font);
    }
    QWidget* previous = nullptr;
    // Links each control to the one before it, so creation order is the Tab order. The first
    // control has no predecessor and is only remembered.
    const auto chain = [&](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const Row& row : Rows) {
        // The pick list is created just before option row 7 so that the focus goes from field 6 to
        // it and then to the options.
        if (row.index == 7) {
            AddLabel(QStringLiteral("lblLabel_%1").arg(ComboIndex), QStringLiteral("Method of Balancing            :"),
                     TwipRect(180, ComboTop, 2910 - 240, 300))
                ->hide();
            SmartTextBox* combo = AddCombo(ComboIndex, TwipRect(2910, ComboTop, 1155, 300), 1185, 4);
            combo->hide();
            chain(combo);
        }
        // The label starts at 180 and is 240 narrower than the field's left, which leaves a gap of
        // 60 twips: for a field at 3375 it ends at 3315.
        AddLabel(QStringLiteral("lblLabel_%1").arg(row.index), QString::fromLatin1(row.caption),
                 TwipRect(180, row.top, row.left - 240, 300));
        SmartTextBox* field = AddText(row.index, QString::fromLatin1(row.tag), TwipRect(row.left, row.top, row.width, 300),
                                      row.tag[0] == 'P' ? 120 : 0);
        field->setText(QString::fromLatin1(row.text));
        if (row.tag[0] == 'N')
            field->setAlignmentRight(true);
        chain(field);
    }
    chain(AddButton(0, QStringLiteral("&Print"), TwipRect(1515, ButtonTop, 1200, 420)));
    // The option fields were created after the list and would be drawn over it when it drops down.
    vsfSmartCombo(ComboIndex)->raise();
    for (int n = 7; n <= 10; ++n) {
        lblLabel(n)->hide();
        txtSmartText(n)->hide();
    }
}

void frmPrintOptions::EnsureLoaded()
{
    if (m_loaded)
        return;
    // From here on the layout stays as it is; the calls below run once in the dialog's life.
    m_loaded = true;
    lblLabel(11)->setVisible(m_showSubHeadder);
    txtSmartText(11)->setVisible(m_showSubHeadder);
    vsfSmartCombo(ComboIndex)->Clear();
    vsfSmartCombo(ComboIndex)->setCols(2);

    int growth = 0;
    bool anyOption = false;
    // Looked at first because the pick list's row is reserved even when only options are used:
    // they stand at fixed tops below it.
    for (int n = 1; n <= 4; ++n)
        anyOption = anyOption || !m_optionCaption[Slot(n)].isEmpty();
    if (!m_optionCombo1.isEmpty()) {
        lblLabel(ComboIndex)->setText(m_optionCombo1);
        lblLabel(ComboIndex)->show();
        txtSmartCombo(ComboIndex)->show();
        growth += RowGrowth;
    } else if (anyOption) {
        // The empty pick-list row keeps its place above the options.
        growth += RowGrowth;
    }
    for (int n = 1; n <= 4; ++n) {
        if (m_optionCaption[Slot(n)].isEmpty())
            continue;
        lblLabel(6 + n)->setText(m_optionCaption[Slot(n)]);
        modEntryFunction::TextBox_Let(*txtSmartText(6 + n), m_optionValue[Slot(n)]);
        lblLabel(6 + n)->show();
        txtSmartText(6 + n)->show();
        growth += RowGrowth;
    }
    // With a pick list and two options growth is 3 x 400 = 1200: the height becomes 5670 twips
    // (378 pixels) and the button's top 5100 (340 pixels).
    SetClientTwips(DesignWidth, DesignHeight + growth);
    MoveTop(cmdSmartButton(0), ButtonTop + growth);
}

void frmPrintOptions::ResetCombo()
{
    // Loading empties the list as well, so it has to happen before rows are added; otherwise the
    // first showing would wipe them.
    EnsureLoaded();
    vsfSmartCombo(ComboIndex)->Clear();
}

void frmPrintOptions::AddOptionCombo1(const QString& text, const QString& code)
{
    EnsureLoaded();
    // The bar separates the two columns: the text is shown, the code goes to the hidden one.
    vsfSmartCombo(ComboIndex)->AddItem(text + QLatin1Char('|') + code);
}

QString frmPrintOptions::OptionCVal1()
{
    EnsureLoaded();
    SmartComboList* list = vsfSmartCombo(ComboIndex);
    QString value = modEntryFunction::ComboBox_Get(*txtSmartCombo(ComboIndex), *list);
    // Without a choice the first row's text counts as the answer; with an empty list the answer
    // stays empty.
    if (value.isEmpty() && list->Rows() > 0)
        value = list->TextMatrix(0, 0);
    m_optionCVal1 = value;
    return value;
}

void frmPrintOptions::showEvent(QShowEvent* event)
{
    // The final size and rows are settled before the base class handles the showing; the fields
    // are filled and focused after it.
    EnsureLoaded();
    frmEntryDialog::showEvent(event);
    Activate();
}

void frmPrintOptions::Activate()
{
    txtSmartText(0)->setFocus(Qt::OtherFocusReason);
    txtSmartText(0)->setText(m_reportTitle);
    txtSmartText(1)->setText(m_subTitle);
    txtSmartText(11)->setText(m_subHeadder);
    // Cleared at each showing, so an "ESC" found after exec() comes from this showing.
    modGloble::setDialogReturn(QString());
    modEntryFunction::TextBox_Let(*txtSmartText(2), m_printCompanyName);
    modEntryFunction::TextBox_Let(*txtSmartText(3), m_printAddress);
    modEntryFunction::TextBox_Let(*txtSmartText(4), m_printPageNumber);
    modEntryFunction::TextBox_Let(*txtSmartText(5), m_printDateRange);
    // The answers of the last Print, never what a cancelled showing left typed.
    txtSmartText(6)->setText(QString::number(m_pageNumberingFrom > 0 ? m_pageNumberingFrom : 1));
    for (int n = 1; n <= 4; ++n)
        modEntryFunction::TextBox_Let(*txtSmartText(6 + n), m_optionValue[Slot(n)]);
    modEntryFunction::ComboBox_Let(*txtSmartCombo(ComboIndex), *vsfSmartCombo(ComboIndex), m_optionCVal1);
    // The title field was entered before its text came: it starts from this text.
    modEntryFunction::TextBox_GotFocuse(*txtSmartText(0));
}

bool frmPrintOptions::ConfirmCommand()
{
    m_reportTitle = modEntryFunction::TextBox_Get(*txtSmartText(0)).toString();
    m_subTitle = modEntryFunction::TextBox_Get(*txtSmartText(1)).toString();
    m_subHeadder = modEntryFunction::TextBox_Get(*txtSmartText(11)).toString();
    m_printCompanyName = modEntryFunction::TextBox_Get(*txtSmartText(2)).toBool();
    m_printAddress = modEntryFunction::TextBox_Get(*txtSmartText(3)).toBool();
    m_printPageNumber = modEntryFunction::TextBox_Get(*txtSmartText(4)).toBool();
    m_printDateRange = modEntryFunction::TextBox_Get(*txtSmartText(5)).toBool();
    m_pageNumberingFrom = modEntryFunction::TextBox_Get(*txtSmartText(6)).toInt();
    // An option whose row is hidden is stored as false, even if the opener preset it to true.
    // isHidden() asks about the field itself and not whether the dialog is on screen.
    for (int n = 1; n <= 4; ++n)
        m_optionValue[Slot(n)] =
            !txtSmartText(6 + n)->isHidden() && modEntryFunction::TextBox_Get(*txtSmartText(6 + n)).toBool();
    // Numbering starts at 1 at the lowest: 0, a negative number or text that is no number all end
    // up as 1.
    if (m_pageNumberingFrom <= 0)
        m_pageNumberingFrom = 1;
    accept();
    return true;
}

void frmPrintOptions::Cancelled()
{
    modGloble::setDialogReturn(QStringLiteral("ESC"));
}
