/*
 * Asks for the options of one report, picked by its display form, and then opens the window of
 * that report. The constructor places every possible row at its design position; the first show
 * looks up the report's key and lets one line of a layout table move, caption, show and hide the
 * rows, after which the key's dates, lists and yes/no rows are filled in. Show checks the rows,
 * turns the answers into a list of named properties and hands it to the window opener. Without a
 * key, or with one that names no report window, the dialog is a plain date range that returns its
 * two dates to the caller. Layout moves are relative to the design positions, so loading must run
 * once per window, which the loaded flag sees to. A second flag marks the time a report is open
 * and keeps Show from starting another.
 */
#include "frmDisplayInDate.h"
#include "modReportPeriod.h"

#include "modWindowRights.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMasterPickList.h"
#include "clsWindowOpener.h"
#include "dvError.h"
#include "frmDate.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

using namespace modReportKeys;

const QString Module = QStringLiteral("frmDisplayInDate");
// PickName is compared with this exact text to recognise the row for everything, so the rows added
// to the lists, including the literal one of ProductionTypes, must keep the same spelling.
const QString All = QStringLiteral("-ALL-");
// A report naming this window does not get the general property list: cmdSmartButton_Click sends
// it through DisplayQuery instead.
const char* const QueryWindow = "frmDisplayQuery";

constexpr int DesignWidth = 4000;
constexpr int DesignHeight = 3100;
constexpr int StatusHeight = 405;
// A pick list opens right under its field.
constexpr int ListGap = 30;
// Tops of the first and second pick rows once a layout has made room for them. The dates move down
// by 480 per pick row: the starting date goes from 690 to 1170 under one and to 1650 under two.
constexpr int PickTop = 780;
constexpr int SecondPickTop = 1260;
// One row of a drop-down list, in twips.
int ListRowTwips() { return SmartComboList::RowHeightPixels * frmEntryDialog::Twips; }

// Place and look of one label in twips. The index is also the row number used throughout: label,
// field and list with the same index belong together and are moved and shown together.
struct ControlDesign
{
    int index;
    int left, top, width, height;
    const char* text;
    bool visible;
};

// Index 2 is the heading and has no field. Rows 0, 1, 5 and 6 pair with the text fields, rows 3
// and 4 with the pick fields. Rows that start invisible are shown later by a layout or by the
// report's key.
const ControlDesign Labels[] = {
    {2, 1110, 255, 1725, 300, "Form Headding", true},  {0, 300, 690, 1200, 300, "Starting Date", true},
    {1, 300, 1095, 1095, 300, "Ending Date", true},     {3, 300, 1560, 1320, 300, "Account Name", false},
    {4, 300, 1900, 1320, 300, "Account Name", false},   {5, 300, 2130, 1740, 270, "With Sundry Detail", false},
    {6, 300, 2550, 1740, 270, "With Shade Detail", false},
};
// Text fields: tag and text.
struct TextDesign
{
    int index;
    int left, top, width;
    // The tag decides how a row is treated: "A" is checked as a date, "Y" goes to the report as -1
    // or 0, and SetDate uses "N" for a row that takes a number. SetDate, ApplyLayout and SetUpKey
    // may change it while loading.
    const char* tag;
    const char* text;
    bool visible;
};
const TextDesign Texts[] = {
    {0, 1905, 690, 1305, "A", "27-07-1979", true},
    {1, 1905, 1095, 1305, "A", "27-07-1979", true},
    {5, 2505, 2130, 690, "Y", "Yes", false},
    {6, 2505, 2550, 690, "Y", "Yes", false},
};
struct ComboDesign
{
    int index;
    int left, top, width;
    // The list is a control of its own, so it has its own place; moving the field without it would
    // make it open in the wrong spot.
    int listLeft, listTop;
};
const ComboDesign Combos[] = {{3, 1905, 1560, 3495, 1905, 1920}, {4, 1920, 1905, 3495, 1905, 2265}};
constexpr int FieldHeight = 300;

// The layout routines as one table: what each does to the design layout. Moves are in twips,
// down positive; a routine's captions go to the rows listed, in the order it takes them.
enum class Special { None, SeriesOnly, ThirdDate, SecondList, PlainDate };
// One line describes one layout routine, and ApplyLayout carries it out. What does not fit into
// plain moves and switches is named in special and handled there by its own branch.
struct Geometry
{
    Layout layout;
    int width;  // 0: unchanged
    int height; // 0: unchanged
    // Added after the fixed height, or to the design height when that is 0: SetFormatThree2 ends
    // at 3400 + 480 = 3880, SetFormatThree at 3100 - 480 = 2620.
    int growth; // added to the height at the end
    // Rows that take captions, in the order the captions are passed. The first -1 ends the list,
    // so unused places must stand at the end; a -1 in the middle would cut off the captions behind
    // it.
    std::array<int, 4> captionRows;
    bool showPick3;
    bool hidePick3;
    bool hideDate1;
    int date0Move;
    int date1Move;
    bool showOption5;
    int option5Move;
    bool showOption6;
    int option6Move;
    // Move of the Show button from its design top of 1545. It has to match the rows above it: with
    // SetFormatTwo the last date moves to 1095 + 480 = 1575 and the button to 1545 + 480 = 2025.
    int showMove;
    Special special;
};

constexpr std::array<int, 4> None4{-1, -1, -1, -1};

// clang-format off
const Geometry Geometries[] = {
    // layout                    W     H    grow  captions         pick3  hide3  hide1  d0   d1   opt5  move5 opt6  move6 show special
    {Layout::SetFormatOne,       0,    0,    0,   None4,           false, false, false, 0,   0,   false, 0,   false, 0,   0,   Special::None},
    {Layout::SetFormatTwo,       6000, 3400, 0,   None4,           true,  false, false, 480, 480, false, 0,   false, 0,   480, Special::None},
    {Layout::SetFormatTwo1,      6000, 3500, 0,   {3, 0, -1, -1},  true,  false, true,  480, 0,   false, 0,   false, 0,   200, Special::None},
    {Layout::SetFormatTwo2,      4000, 3400, 0,   {3, 0, 1, -1},   true,  false, false, 480, 480, false, 0,   false, 0,   480, Special::SeriesOnly},
    {Layout::SetFormatTwo3,      6000, 4000, 0,   {3, 0, -1, -1},  true,  false, true,  480, 0,   false, 0,   true,  0,   200, Special::None},
    {Layout::SetFormatTwo4,      0,    0,    700, {5, 6, -1, -1},  false, true,  false, 0,   0,   true, -600, true, -600, 850, Special::None},
    {Layout::SetFormatTwo5,      0,    0,    700, {0, 5, -1, -1},  false, true,  true,  0,   0,   true, -600, false, 0,   850, Special::None},
    {Layout::SetFormatThree,     0,    0,   -480, None4,           false, false, true,  0,   0,   false, 0,   false, 0,  -480, Special::PlainDate},
    {Layout::SetFormatThree2,    6000, 3400, 480, {5, -1, -1, -1}, true,  false, false, 480, 480, true, -100, false, 0,   960, Special::ThirdDate},
    {Layout::SetFormatFour,      6000, 3900, 0,   {3, 4, 0, 1},    true,  false, false, 960, 960, false, 0,   false, 0,   960, Special::SecondList},
    {Layout::SetFormatFour2,     6000, 3400, 480, {5, -1, -1, -1}, true,  false, false, 480, 480, true, -100, false, 0,   960, Special::None},
};
// clang-format on

const Geometry* GeometryOf(Layout layout)
{
    for (const Geometry& g : Geometries)
        if (g.layout == layout)
            return &g;
    // Null means that the layout has no line in the table, as with DateRange, which CheckFormType
    // sends another way. Any other layout needs its line before a key may use it, because SetUpKey
    // reads the result directly.
    return nullptr;
}

} // namespace

frmDisplayInDate::frmDisplayInDate(QWidget* parent)
    : frmEntryDialog(parent, "frmDisplayInDate", DesignWidth, DesignHeight, false)
{
    setWindowTitle(QStringLiteral("Report Options"));
    for (const ControlDesign& d : Labels) {
        QLabel* label = AddLabel(QStringLiteral("lblLabel_%1").arg(d.index), QString::fromLatin1(d.text), {});
        QFont font(QStringLiteral("Trebuchet MS"));
        font.setBold(true);
        // Only the heading is two points larger; CentreHeading measures the text in this font, so
        // the font has to be set before the heading is centred.
        if (d.index == 2)
            font.setPointSize(font.pointSize() + 2);
        label->setFont(font);
        Place(label, {d.left, d.top, d.width, d.height});
        label->setVisible(d.visible);
    }
    for (const TextDesign& d : Texts) {
        SmartTextBox* field = AddText(d.index, QString::fromLatin1(d.tag), {});
        field->setText(QString::fromLatin1(d.text));
        Place(field, {d.left, d.top, d.width, FieldHeight});
        field->setVisible(d.visible);
        const int row = d.index;
        // The same handler serves date, number and yes/no rows. ValidateDate looks at the tag at
        // the moment of the call, so a row whose tag changes during loading needs no new
        // connection.
        connect(field, &SmartTextBox::Validate, this, [this, row](bool& cancel) { ValidateDate(row, cancel); });
    }
    for (const ComboDesign& d : Combos) {
        SmartTextBox* field = AddCombo(d.index, {}, 1740, 6);
        field->setFamily(EntryFamily::DataCombo);
        Place(field, {d.left, d.top, d.width, FieldHeight});
        field->hide();
        SmartComboList* list = vsfSmartCombo(d.index);
        // The column is as wide as the field, so the text in the open list lines up with the text
        // above it. Whoever changes the field's width must set this again, as ApplyLayout and
        // SetUpKey do.
        list->setColWidth(0, d.width);
        Place(list, {d.listLeft, d.listTop, d.width, 1740});
        const int index = d.index;
        connect(field, &SmartTextBox::LostFocus, this, [this, index] { PickRowLeft(index); });
    }
    m_show = AddButton(0, QStringLiteral("&Show"), {});
    m_show->setObjectName(QStringLiteral("cmdSmartButton"));
    Place(m_show, {1357, 1545, 1200, 420});
    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    // The focus runs through the rows in their design order; the lists take none.
    QWidget* order[] = {txtSmartCombo(3), txtSmartText(0), txtSmartText(1), txtSmartCombo(4),
                        txtSmartText(5),  txtSmartText(6), m_show};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (int index : {3, 4})
        vsfSmartCombo(index)->setFocusPolicy(Qt::NoFocus);
    // Comes last because SetWindowTwips also places the status bar, which must exist by then.
    SetWindowTwips(DesignWidth, DesignHeight);
}

// ---- places in twips ---------------------------------------------------------------------

void frmDisplayInDate::MoveRowDown(int row, int twips)
{
    // Moves are relative and add up: SetFormatTwo4 moves row 5 by -600, and a further call would
    // start from there. Label, field and, for the pick rows 3 and 4, the list go together so that
    // the list still opens under its field.
    if (twips == 0)
        return;
    MoveDown(lblLabel(row), twips);
    MoveDown(row == 3 || row == 4 ? txtSmartCombo(row) : txtSmartText(row), twips);
    if (row == 3 || row == 4)
        MoveDown(vsfSmartCombo(row), twips);
}

// Switches the label and the field but leaves the list of a pick row alone. Other code asks these
// fields whether they are hidden to learn which rows the report uses, so a row should be switched
// here and not by its field alone.
void frmDisplayInDate::ShowRow(int row, bool shown)
{
    lblLabel(row)->setVisible(shown);
    (row == 3 || row == 4 ? txtSmartCombo(row) : txtSmartText(row))->setVisible(shown);
}

// Every change of size goes through here, since the status bar is placed by hand: at a height of
// 3100 its top is 3100 - 405 = 2695. Resizing the window directly would leave the bar where it
// was.
void frmDisplayInDate::SetWindowTwips(int width, int height)
{
    SetClientTwips(width, height);
    // The status line runs along the bottom edge.
    Place(m_statusBar, {0, height - StatusHeight, width, StatusHeight});
}

// The heading grows to its text plus 8 pixels and does not shrink below its present width. A
// heading 5000 twips wide needs 5000 + 300 = 5300, so a window of 4000 is widened to 5300 and the
// heading starts at 2650 - 2500 - 50 = 100. Must run after the text is set and after the layout's
// own width, otherwise it centres on old measures.
void frmDisplayInDate::CentreHeading()
{
    QLabel* heading = lblLabel(2);
    QRect place = TwipsOf(heading);
    place.setWidth(std::max(place.width(), (heading->fontMetrics().horizontalAdvance(heading->text()) + 8) * Twips));
    // A heading wider than a small window widens the window, with a margin either side.
    constexpr int Margin = 150;
    if (place.width() + 2 * Margin > WidthTwips())
        SetWindowTwips(place.width() + 2 * Margin, HeightTwips());
    place.moveLeft(WidthTwips() / 2 - place.width() / 2 - 50);
    Place(heading, place);
}

// ---- loading -----------------------------------------------------------------------------

void frmDisplayInDate::showEvent(QShowEvent* event)
{
    // The right is asked on the first show only, as m_loaded ends the test early afterwards. When
    // it is refused the flag is set all the same, so that Load does nothing on a later show and
    // the rows stay unfilled.
    if (!m_loaded && !RightGivenOnShow(*this)) {
        m_loaded = true;
        frmEntryDialog::showEvent(event);
        return;
    }
    // The rows are laid out before the base class handles the show, and the focus is set after it,
    // when it is settled which rows are shown.
    Load();
    frmEntryDialog::showEvent(event);
    Activate();
}

// The display form is part of the question because this one window stands in front of many
// reports, and each may carry its own right.
bool frmDisplayInDate::AskRight()
{
    return modWindowRights::MayReach(
        {{QStringLiteral("frmDisplayInDate"), {{QStringLiteral("DisplayForm"), DisplayForm()}}}});
}

void frmDisplayInDate::Load()
{
    if (m_loaded)
        return;
    // Set before the work and not after it: the layout moves are relative and the window title is
    // appended to, so a second run would shift every row again and repeat the heading.
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    SetWindowTwips(DesignWidth, DesignHeight);
    CheckFormType();
    HideBusy();
}

void frmDisplayInDate::CheckFormType()
{
    const char* procedure = "CheckFormType";
    try {
        StepBusy(QStringLiteral("Load Report Detail . . ."));
        // Both lists start with room for five rows. FillList resizes the first one when the key
        // asks for another number, so this has to come before the key is set up.
        for (int index : {3, 4})
            SizeList(index, 5);
        // The key found here is kept because PickRowLeft needs its kind of list later. An unknown
        // display form gives null and ends in the date-range use, as does a key with the DateRange
        // layout.
        m_key = Find(m_displayForm);
        if (m_key && m_key->layout != Layout::DateRange) {
            SetUpKey(*m_key);
        } else {
            SetUpDateRange();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(Module, QString::fromLatin1(procedure));
    }
}

void frmDisplayInDate::SizeList(int index, int rows)
{
    SmartComboList* list = vsfSmartCombo(index);
    QRect place = TwipsOf(list);
    place.setHeight(rows * ListRowTwips() + 45);
    Place(list, place);
    // The number of rows is noted in the tag next to the height made from it, so the two should be
    // changed together.
    list->setTag(QString::number(rows));
}

void frmDisplayInDate::SetUpDateRange()
{
    lblLabel(2)->setText(QStringLiteral("Date Range"));
    clsCompany* company = OpenCompany();
    if (company) {
        modEntryFunction::TextBox_Let(*txtSmartText(0), company->FinYearFrom());
        modEntryFunction::TextBox_Let(*txtSmartText(1), company->ReportDay());
    }
    CentreHeading();
    // The result is set to "ESC" in advance and cleared by Show alone. However else the dialog is
    // closed, the caller finds "ESC" and knows that the dates were not confirmed.
    modGloble::setModalResultText(QStringLiteral("ESC"));
}

// The order matters: the layout first, because later steps place rows relative to where it put
// them; then dates and lists; then the key's own rows, moves and growth on top of the layout's.
// The status list is narrowed at the end, since filling it sets the column to the old width.
void frmDisplayInDate::SetUpKey(const ReportKey& key)
{
    clsCompany* company = OpenCompany();
    const QStringList labels = InventoryLabels();
    m_heading = (key.flags & HeadingFromOpener) ? m_formHeadding : WithLabels(key.heading, labels);
    // The routine takes the captions of its rows; the key's other captions are set after it.
    const Geometry* g = GeometryOf(key.layout);
    const auto caption = [&key, &labels](int row) {
        const char* text = nullptr;
        switch (row) {
        case 0: text = key.caption0; break;
        case 1: text = key.caption1; break;
        case 3: text = key.caption3; break;
        case 4: text = key.caption4; break;
        case 5: text = key.caption5; break;
        case 6: text = key.caption6; break;
        default: break;
        }
        // A null string means that the key has no caption for this row, and ApplyLayout then
        // leaves the design caption. An empty but not null text would blank the label.
        return text ? WithLabels(text, labels) : QString();
    };
    QStringList captions;
    // Skipping the -1 entries keeps the captions in step with captionRows, as these stand at the
    // end: for {3, 0, -1, -1} caption 0 of the list belongs to row 3 and caption 1 to row 0.
    for (int row : g->captionRows)
        if (row >= 0)
            captions << caption(row);
    ApplyLayout(key.layout, m_heading, captions);
    const auto takes = [g](int row) { return std::find(g->captionRows.begin(), g->captionRows.end(), row) != g->captionRows.end(); };
    // A layout that does not list the row would lose the key's caption. Being set after the
    // layout, it also replaces the text "Date" which the PlainDate layout gives row 0.
    if (key.caption3 && !takes(3))
        lblLabel(3)->setText(QString::fromLatin1(key.caption3));
    if (key.caption0 && !takes(0))
        lblLabel(0)->setText(QString::fromLatin1(key.caption0));
    SetDate(0, key.first);
    // A period that ends on the working date reaches the year's latest voucher: saving an
    // older voucher (a modified one) moves the working date back, and a period ending there
    // would leave out the later vouchers without a word. A day's report keeps its day.
    SetDate(1, key.second == DateDefault::WorkingDate && key.first != DateDefault::WorkingDate
                   ? DateDefault::WorkingOrLastVoucher
                   : key.second);
    FillList(key);

    const bool series = company && company->ConfigAccount() && company->ConfigAccount()->MaintainVoucherSeries();
    if (key.flags & SundryDetail) {
        // The "With Sundry Detail" row under the dates.
        MoveRowDown(5, series ? -600 + 450 : -600);
        ShowRow(5, true);
        SetWindowTwips(WidthTwips(), HeightTwips() + 450);
        MoveDown(m_show, 450);
    }
    for (const YesNoRow& option : key.options) {
        QLabel* label = lblLabel(option.row);
        SmartTextBox* field = txtSmartText(option.row);
        if (option.caption)
            label->setText(WithLabels(option.caption, labels));
        if (option.belowRow0) {
            QRect place = TwipsOf(label);
            // Measured from where row 0 stands now, after the layout's moves, so the distance
            // holds for any layout.
            place.moveTop(TwipsOf(lblLabel(0)).top() + option.belowRow0);
            Place(label, place);
            QRect fieldPlace = TwipsOf(field);
            fieldPlace.moveTop(place.top());
            Place(field, fieldPlace);
        }
        if (option.right || option.left) {
            QRect place = TwipsOf(field);
            // An absolute left wins over a relative shift to the right when a key gives both; 0
            // means not given.
            place.moveLeft(option.left ? option.left : place.left() + option.right);
            Place(field, place);
        }
        // The tag makes OptionValue send the row as -1 or 0, and it keeps the date checks off the
        // row. A yes is stored as -1, a no as 0.
        field->setTag(QStringLiteral("Y"));
        modEntryFunction::TextBox_Let(*field, option.yes ? -1 : 0);
        ShowRow(option.row, true);
    }
    if (key.showMove)
        MoveDown(m_show, key.showMove);
    if (key.growth)
        SetWindowTwips(WidthTwips(), HeightTwips() + key.growth);
    if (key.list4 == List::Status) {
        // The status box is as wide as the starting date.
        const int width = TwipsOf(txtSmartText(0)).width();
        for (QWidget* control : {static_cast<QWidget*>(txtSmartCombo(4)), static_cast<QWidget*>(vsfSmartCombo(4))}) {
            QRect place = TwipsOf(control);
            place.setWidth(width);
            Place(control, place);
        }
        vsfSmartCombo(4)->setColWidth(0, width);
    }
    // The hint appears under the same company settings under which ChooseMatCentre opens its
    // window, so the two conditions have to stay alike.
    if ((key.flags & MatCentreHint) && company && company->ConfigInventory() &&
        company->ConfigInventory()->MaintainMultiGodown())
        m_statusBar->setMessage(QStringLiteral("F4=>Mat.Center"));
}

// The position in the list is the number of the label, so the order must not change. Without a
// company or its labels the list is empty, and callers pass it on to WithLabels as it is.
QStringList frmDisplayInDate::InventoryLabels() const
{
    clsCompany* company = OpenCompany();
    const std::shared_ptr<clsConfigInvLabel> l = company ? company->ConfigInvLabel() : nullptr;
    if (!l)
        return {};
    return {l->Label1(), l->Label2(), l->Label3(), l->Label4(), l->Label5(), l->Label6(), l->Label7(), l->Label8()};
}

void frmDisplayInDate::ApplyLayout(Layout layout, const QString& heading, const QStringList& captions)
{
    const Geometry* g = GeometryOf(layout);
    if (!g)
        return;
    try {
        // Appends to the present title, which is one reason why a layout may be applied only once
        // per window.
        setWindowTitle(windowTitle() + QStringLiteral(" ( ") + heading + QStringLiteral(" )"));
        clsCompany* company = OpenCompany();
        const bool series = company && company->ConfigAccount() && company->ConfigAccount()->MaintainVoucherSeries();
        // Without voucher series the series routine only captions the date rows.
        const bool full = g->special != Special::SeriesOnly || series;
        // The width has to be in place before the heading is centred on it. CentreHeading may
        // widen the window further, and the growth added below keeps that width.
        if (full && g->width && g->special != Special::SeriesOnly)
            SetWindowTwips(g->width, g->height);
        lblLabel(2)->setText(heading);
        CentreHeading();
        if (full && g->special == Special::SeriesOnly)
            SetWindowTwips(g->width, g->height);
        for (int i = 0; i < static_cast<int>(g->captionRows.size()) && i < captions.size(); ++i) {
            const int row = g->captionRows[static_cast<size_t>(i)];
            if (row < 0)
                break;
            if (!captions[i].isNull() && (full || row == 0 || row == 1))
                lblLabel(row)->setText(captions[i]);
        }
        if (full) {
            if (g->showPick3) {
                QRect label = TwipsOf(lblLabel(3));
                label.moveTop(PickTop);
                Place(lblLabel(3), label);
                QRect field = TwipsOf(txtSmartCombo(3));
                field.moveTop(PickTop);
                if (g->special == Special::SeriesOnly)
                    field.setWidth(1200);
                Place(txtSmartCombo(3), field);
                QRect list = TwipsOf(vsfSmartCombo(3));
                // The list follows the field just placed: 780 + 300 + 30 = 1110. Its width and its
                // column follow too, which matters for the series field, narrowed to 1200 above.
                list.moveTop(field.y() + field.height() + ListGap);
                list.setWidth(field.width());
                Place(vsfSmartCombo(3), list);
                vsfSmartCombo(3)->setColWidth(0, field.width());
                ShowRow(3, true);
            }
            if (g->hidePick3)
                ShowRow(3, false);
            if (g->hideDate1)
                ShowRow(1, false);
            MoveRowDown(0, g->date0Move);
            MoveRowDown(1, g->date1Move);
            if (g->showOption5) {
                MoveRowDown(5, g->option5Move);
                ShowRow(5, true);
            }
            if (g->showOption6) {
                MoveRowDown(6, g->option6Move);
                ShowRow(6, true);
            }
            MoveDown(m_show, g->showMove);
            if (g->growth)
                SetWindowTwips(WidthTwips(), HeightTwips() + g->growth);
            if (g->special == Special::PlainDate)
                lblLabel(0)->setText(QStringLiteral("            Date"));
            if (g->special == Special::ThirdDate) {
                txtSmartText(5)->setTag(QStringLiteral("A"));
                QRect field = TwipsOf(txtSmartText(5));
                const QRect first = TwipsOf(txtSmartText(0));
                // Moving the left edge of a QRect keeps its right edge and so changes the width;
                // the width must therefore be set after it. The field goes from left 2505, width
                // 690 to left 1905, width 1305, in line with the dates above.
                field.setLeft(first.left());
                field.setWidth(first.width());
                Place(txtSmartText(5), field);
            }
            if (g->special == Special::SecondList) {
                for (QWidget* control : {static_cast<QWidget*>(lblLabel(4)), static_cast<QWidget*>(txtSmartCombo(4))}) {
                    QRect place = TwipsOf(control);
                    place.moveTop(SecondPickTop);
                    Place(control, place);
                }
                QRect list = TwipsOf(vsfSmartCombo(4));
                list.moveTop(SecondPickTop + FieldHeight + ListGap);
                Place(vsfSmartCombo(4), list);
                // The constructor's focus order runs from pick 3 through the dates to pick 4. Here
                // pick 4 stands above the dates, so the order becomes 3, 4, starting date, ending
                // date, then row 5.
                setTabOrder(txtSmartCombo(3), txtSmartCombo(4));
                setTabOrder(txtSmartCombo(4), txtSmartText(0));
                setTabOrder(txtSmartText(1), txtSmartText(5));
                ShowRow(4, true);
            }
        }
        if (layout != Layout::SetFormatOne) {
            QRect show = TwipsOf(m_show);
            // Centred on the final width, after growth and any widening by the heading: at 6000
            // the left is 3000 - 600 - 50 = 2350. SetFormatOne keeps the design place.
            show.moveLeft(WidthTwips() / 2 - show.width() / 2 - 50);
            Place(m_show, show);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(Module, QString::fromLatin1(LayoutName(layout)));
    }
}

void frmDisplayInDate::SetDate(int row, DateDefault value)
{
    SmartTextBox* field = txtSmartText(row);
    clsCompany* company = OpenCompany();
    // Hidden and Number are handled first because they need no company. A Number row is emptied
    // and tagged "N", which takes it out of the date checks in ValidateDate and RowsReady.
    if (value == DateDefault::Hidden) {
        ShowRow(row, false);
        return;
    }
    if (value == DateDefault::Number) {
        field->setTag(QStringLiteral("N"));
        field->setText(QString());
        return;
    }
    // Without a company, or for Design, the field keeps the text it has.
    if (!company || value == DateDefault::Design)
        return;
    const QDate working = company->WorkingDay();
    QDate date;
    switch (value) {
    case DateDefault::WorkingDate: date = working; break;
    case DateDefault::FirstOfMonth: date = company->WorkingMonthStart(); break;
    case DateDefault::StartOfYear: date = company->FinYearFrom(); break;
    case DateDefault::LastVoucher: date = company->ReportDay(); break;
    // The later of the two days: with a working day of 10 May and a last voucher of 25 May the
    // period ends on 25 May, the other way round it ends on the working day. An invalid QDate
    // compares as earlier than a valid one, so it does not win.
    case DateDefault::WorkingOrLastVoucher: date = std::max(working, company->ReportDay()); break;
    case DateDefault::Quarter: {
        const auto [from, to] = ProposedQuarter(working);
        date = row == 0 ? from : to;
        break;
    }
    default: break;
    }
    // A date that could not be worked out leaves the field as it was instead of emptying it.
    if (date.isValid())
        modEntryFunction::TextBox_Let(*field, date);
}

void frmDisplayInDate::FillList(const ReportKey& key)
{
    if (key.list != List::None) {
        // The list is filled first and the row for everything added afterwards, since FillPick
        // clears the list for some kinds and would take that row with it.
        FillPick(3, key.list, key);
        SmartComboList& list = *vsfSmartCombo(3);
        if (key.all3 == AllRow::Dash) {
            list.AddItem(All, 0);
        } else if (key.all3 == AllRow::Coded) {
            // The row for all masters: code 0, its texts led by the character 20.
            const QString all = QChar(20) + QStringLiteral(" ALL");
            list.AddItem(all + QLatin1Char('|') + QLatin1Char('0') + QLatin1Char('|') + all, 0);
        }
        if (key.listRows != 5)
            SizeList(3, key.listRows);
    }
    if (key.list4 != List::None)
        FillPick(4, key.list4, key);
}

// The columns are a contract with the rest of the class: 0 is the text shown, 1 the code read by
// PickNumber and PickCode3, 2 the name that PickRowLeft puts back, 3 the path read by PickPath3. A
// new kind of list must supply the columns its reports ask for.
void frmDisplayInDate::FillPick(int index, List kind, const ReportKey& key)
{
    using G = clsMasterPickList::Groups;
    clsMasterPickList lists;
    SmartComboList& list = *vsfSmartCombo(index);
    const auto names = [&](qint32 masterType, G groups = G::All) {
        modPickListFill::Fill(list, lists.Load(3, masterType, groups));
    };
    switch (kind) {
    case List::Accounts: names(2); break;
    case List::CashAccounts: names(2, G::Cash); break;
    case List::BankAccounts: names(2, G::Bank); break;
    case List::BillSundries: names(9); break;
    // Series and TrialGroups add their own "-ALL-" row here. A key that uses one of them should
    // not also ask for AllRow::Dash, which would make FillList add a second one.
    case List::Series:
        modPickListFill::Fill(list, lists.Load(2, 21, G::All, {{QStringLiteral("ParentGrp"), key.voucherType}}));
        list.AddItem(All, 0);
        break;
    case List::AccountsByPath: modPickListFill::Fill(list, lists.Load(4, 2)); break;
    case List::SalesAccounts: {
        modPickListFill::Fill(list, lists.Load(4, 2, G::Sales));
        // The row for all sales accounts: code 0, its texts led by the character 20.
        const QString all = QChar(20) + QStringLiteral(" ALL");
        list.AddItem(all + QLatin1Char('|') + QLatin1Char('0') + QLatin1Char('|') + all, 0);
        break;
    }
    case List::GroupsByPath: modPickListFill::Fill(list, lists.Load(4, 1)); break;
    case List::PartyGroups: modPickListFill::Fill(list, lists.Load(4, 1, G::Sundry)); break;
    case List::TrialGroups:
        names(1);
        list.AddItem(All, 0);
        break;
    case List::Items: names(6); break;
    case List::ItemGroups: names(5); break;
    case List::ItemGroupsByPath: modPickListFill::Fill(list, lists.Load(4, 5)); break;
    case List::MatCentres: names(11); break;
    case List::Parties: names(2, G::Sundry); break;
    case List::SundryCashAccounts: names(2, G::SundryCash); break;
    case List::SalesTaxForms: names(12); break;
    case List::Departments: names(104); break;
    case List::Brands: names(101); break;
    case List::ProductTypes: names(102); break;
    case List::ProductStyles: names(103); break;
    case List::Soles: names(53); break;
    case List::Sizes: names(51); break;
    case List::Shades: names(52); break;
    // Fixed rows of text and code: choosing "Job Work Only" makes PickNumber give 1. The first row
    // is spelled like All, so it is recognised as the choice of everything.
    case List::ProductionTypes:
        list.Clear();
        list.setCols(2);
        for (const char* row : {"-ALL-|0", "Job Work Only|1", "Company Production Only|2"})
            list.AddItem(QString::fromLatin1(row));
        break;
    // These rows have a single column and no code, so a report can take the status by its text
    // through PickName4 but not by PickCode4.
    case List::Status:
        list.Clear();
        list.setCols(1);
        for (const QString& row : {QChar(20) + QStringLiteral(" ALL"), QStringLiteral("PENDING"), QStringLiteral("CLEAR")})
            list.AddItem(row);
        break;
    case List::None: break;
    }
    // Only the shown text is drawn; the other columns are read by Show.
    list.setColWidth(0, TwipsOf(&list).width());
    for (int c = 1; c < list.Cols(); ++c)
        list.setColWidth(c, 0);
}

// ---- the rows ----------------------------------------------------------------------------

void frmDisplayInDate::ValidateDate(int row, bool& cancel)
{
    SmartTextBox& field = *txtSmartText(row);
    // Read at each call, so number and yes/no rows pass through without a check.
    if (field.Tag() != QLatin1String("A"))
        return;
    try {
        clsCompany* company = OpenCompany();
        if (field.Text().trimmed().isEmpty()) {
            if (row == 0 && company)
                modEntryFunction::TextBox_Let(field, company->FinYearFrom());
            else if (row == 1 && company)
                modEntryFunction::TextBox_Let(field, company->ReportDay());
        } else if (row == 0 || row == 1) {
            // Judged on the text as typed, before TextBox_Let below can write a full date into the
            // field and make the year look typed.
            m_yearTyped = frmDate::CarriesYear(field.Text());
        }
        if (!modEntryFunction::ValidateDate(field)) {
            cancel = true;
            return;
        }
        // A date typed without a year is brought into the financial year; one with a year stays as
        // typed. Row 5, when it holds a date, is only checked.
        if ((row == 0 || row == 1) && !m_yearTyped) {
            const QVariant typed = modEntryFunction::TextBox_Get(field);
            if (typed.typeId() == QMetaType::QDate)
                modEntryFunction::TextBox_Let(field, frmDate::IntoFinancialYear(typed.toDate()));
        }
    } catch (...) {
        cancel = true;
        // A type mismatch just cancels leaving the row, without an error message; any other
        // failure is reported as well.
        if (clsError::PendingNumber(std::current_exception()) != clsError::TypeMismatch)
            DataManager().Error().ErrorHandler(Module, QStringLiteral("txtSmartText_Validate"));
    }
}

void frmDisplayInDate::PickRowLeft(int index)
{
    if (index != 3)
        return;
    SmartTextBox& field = *txtSmartCombo(3);
    SmartComboList& list = *vsfSmartCombo(3);
    // A master chosen by its alias is shown by its name; only lists of names and aliases carry
    // the name in their third column (a series list carries CM1 there).
    const List kind = m_key ? m_key->list : List::None;
    static const List NamesAndAliases[] = {
        List::Accounts,    List::CashAccounts, List::BankAccounts,       List::BillSundries, List::TrialGroups,
        List::Items,       List::ItemGroups,   List::MatCentres,         List::Parties,      List::SundryCashAccounts,
        List::SalesTaxForms, List::Departments, List::Brands,            List::ProductTypes, List::ProductStyles,
        List::Soles,       List::Sizes,        List::Shades};
    const bool namesAndAliases = std::find(std::begin(NamesAndAliases), std::end(NamesAndAliases), kind) !=
                                 std::end(NamesAndAliases);
    if (!namesAndAliases || list.Row() < 0 || list.Cols() < 3 || list.Cols() > 5)
        return;
    // The "-ALL-" row is added as a bare text without further columns, so there is no name to put
    // back and the field would lose its text.
    if (modEntryFunction::DataCombo_Get(field, list) == All)
        return;
    modEntryFunction::DataCombo_Let(field, list, list.TextMatrix(list.Row(), 2));
}

void frmDisplayInDate::changeEvent(QEvent* event)
{
    frmEntryDialog::changeEvent(event);
    // Coming back to the window puts the focus on its first row again. While a report is being
    // opened m_showing holds this off, and before loading it is not yet known which rows are
    // shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_loaded && !m_showing)
        Activate();
}

void frmDisplayInDate::Activate()
{
    try {
        // isHidden tells whether the row itself was switched off. isVisible would also be false
        // while the window is not on screen yet, and the pick row would be missed.
        if (!txtSmartCombo(3)->isHidden())
            txtSmartCombo(3)->setFocus(Qt::OtherFocusReason);
        else if (!txtSmartText(0)->isHidden())
            txtSmartText(0)->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        DataManager().Error().ErrorHandler(Module, QStringLiteral("Form_Activate"));
    }
}

// Sees the keys of the child controls before they do. F4 is consumed for reports that offer the
// choice even when ChooseMatCentre then finds nothing to open; other keys, and an Esc that does
// not close, go on to the base class.
bool frmDisplayInDate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && EscClosesAtOnce())
            return true;
        if (key == Qt::Key_F4 && modReportKeys::OffersMatCentre(m_displayForm)) {
            modGloble::setEscControlName(QString());
            modGloble::setEscControlIndex(0);
            ChooseMatCentre();
            return true;
        }
    }
    return frmEntryDialog::eventFilter(watched, event);
}

// Closes the window when the pick row holds no text, which includes reports without that row, and
// says whether it did. On false nothing has been touched, so the caller can still pass the Esc on.
bool frmDisplayInDate::EscClosesAtOnce()
{
    if (!txtSmartCombo(3)->text().isEmpty())
        return false;
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    close();
    return true;
}

void frmDisplayInDate::keyPressEvent(QKeyEvent* event)
{
    // Keys that reach the window itself (no row has the focus).
    if (event->key() == Qt::Key_F12) {
        // F12 does the same as the Show button and is accepted here, so it goes no further.
        event->accept();
        cmdSmartButton_Click();
        return;
    }
    // An Esc a row passed up was judged before the row saw it: the row's undo may have emptied
    // the pick row since, and that must not make it close at once.
    const QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_Escape && (!focus || focus == this) && EscClosesAtOnce())
        return;
    frmEntryDialog::keyPressEvent(event);
}

void frmDisplayInDate::ChooseMatCentre()
{
    try {
        clsCompany* company = OpenCompany();
        if (!company || !company->ConfigInventory() || !company->ConfigInventory()->MaintainMultiGodown())
            return;
        // The choice goes in and comes back under this one property name: the opened window
        // receives the present string, and the loop below reads the new one from the same list. If
        // Open returns false the earlier choice stays.
        const QString choice = QStringLiteral("MasterCodeString1");
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 13},
                                                 {QStringLiteral("MasterFormType"), 11},
                                                 {QStringLiteral("FormCaption"), QStringLiteral("Mat. Center Master")},
                                                 {choice, m_matCenterString}};
        if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this,
                                   QStringLiteral("Mat. Center Master")))
            return;
        for (const auto& [name, value] : properties)
            if (name == choice)
                m_matCenterString = value.toString();
    } catch (...) {
        DataManager().Error().ErrorHandler(Module, QStringLiteral("Form_KeyDown"));
    }
}

// ---- Show --------------------------------------------------------------------------------

bool frmDisplayInDate::ConfirmCommand()
{
    cmdSmartButton_Click();
    // True even when Show refused a row: the command counts as handled, and RowsReady has already
    // put the focus where an answer is wanted.
    return true;
}

QVariant frmDisplayInDate::RowValue(int row) const
{
    return modEntryFunction::TextBox_Get(*txtSmartText(row));
}

QString frmDisplayInDate::PickName(int index) const
{
    return modEntryFunction::DataCombo_Get(*txtSmartCombo(index), *vsfSmartCombo(index));
}

QString frmDisplayInDate::PickColumn(int index, int column) const
{
    SmartComboList* list = vsfSmartCombo(index);
    // Without a chosen row there is no cell to read. The error names the row by its caption and
    // ends in the handler of cmdSmartButton_Click, so no report opens with a missing value.
    if (list->Row() < 0)
        throw dvError(dvErr::InvalidPropertyValue,
                      QStringLiteral("No %1 is chosen.").arg(lblLabel(index)->text().trimmed()), Module);
    return list->TextMatrix(list->Row(), column);
}

QVariant frmDisplayInDate::OptionValue(int row) const
{
    // A yes/no row goes to the reports as -1 or 0.
    const QVariant value = RowValue(row);
    if (txtSmartText(row)->Tag().startsWith(QLatin1Char('Y')))
        return value.toBool() ? -1 : 0;
    return value;
}

qint64 frmDisplayInDate::PickNumber(int index) const
{
    // The numeric value of the code; a text without one counts 0.
    return static_cast<qint64>(PickColumn(index, 1).trimmed().toDouble());
}

// Turns one entry of the key's property list into the value sent to the report. A new source needs
// a case here; without one the property would arrive as an invalid QVariant.
QVariant frmDisplayInDate::Value(const Property& property) const
{
    switch (property.source) {
    case Source::Row0: return OptionValue(0);
    case Source::Row1: return OptionValue(1);
    case Source::Row5: return OptionValue(5);
    case Source::Row6: return OptionValue(6);
    case Source::PickCode4: return PickColumn(4, 1);
    case Source::PickNumber3: return PickNumber(3);
    // The "-ALL-" row may have no code column, so it is recognised by its text and sent as the
    // number 0. For any other row the code is sent as the text it has in the list.
    case Source::PickCodeOrAll3: return PickName(3) == All ? QVariant(0) : QVariant(PickColumn(3, 1));
    // This is the heading given by the opener, not m_heading, in which the company's labels have
    // been filled in and which goes to Open as the window's title.
    case Source::Heading: return m_formHeadding;
    case Source::PickName3: return PickName(3);
    case Source::PickCode3: return PickColumn(3, 1);
    case Source::PickPath3: return PickColumn(3, 3);
    case Source::PickName4: return PickName(4);
    case Source::MatCentre: return m_matCenterString;
    case Source::GroupFlag:
        return m_displayForm.startsWith(QLatin1String("GRP_")) ? QStringLiteral("GROUP") : QStringLiteral("Account");
    case Source::Fixed: return property.value;
    }
    return {};
}

// Returns true when the report may open; otherwise the row at fault has the focus. The edited row
// is left first, so that its own checks and default dates have been applied before the rows are
// read.
bool frmDisplayInDate::RowsReady()
{
    // The row being edited is left first, as a move to the next row would.
    if (auto* field = qobject_cast<SmartTextBox*>(focusWidget()); field && field->window() == this) {
        if (!field->MoveFocus(true))
            return false;
    }
    // A shown row that may not be left takes the focus instead of a report.
    for (int row : {0, 1, 5, 6}) {
        SmartTextBox* field = txtSmartText(row);
        // Hidden rows and rows tagged "N" or "Y" hold no date and are passed over.
        if (field->isHidden() || field->Tag() != QLatin1String("A"))
            continue;
        if (!modEntryFunction::ValidateDate(*field)) {
            field->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    for (int index : {3, 4}) {
        if (!txtSmartCombo(index)->isHidden() && PickName(index).isEmpty()) {
            txtSmartCombo(index)->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A period runs forwards: the starting date is taken again.
    const auto dateRow = [this](int row) {
        const SmartTextBox* field = txtSmartText(row);
        return !field->isHidden() && field->Tag() == QLatin1String("A");
    };
    // The order of the dates is checked only when both rows are shown and hold dates, so reports
    // with a single day or with a number in row 1 skip it.
    if (dateRow(0) && dateRow(1) && !modReportPeriod::Accepted(RowValue(0).toDate(), RowValue(1).toDate())) {
        txtSmartText(0)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmDisplayInDate::DisplayQuery(long FormType)
{
    // The opened window runs while this call waits, so a second Show could arrive in the meantime;
    // it is ignored.
    if (m_showing)
        return;
    try {
        clsWindowOpener::PropertyList properties;
        properties.emplace_back(QStringLiteral("FormType"), qint64(FormType));
        properties.emplace_back(QStringLiteral("StartingDate"), RowValue(0));
        properties.emplace_back(QStringLiteral("EndingDate"), RowValue(1));
        // The query window applies a criterion only when it is not negative.
        for (const char* criterion : {"TaxPercent", "DiscountFrom", "DiscountTo", "AddDiscFrom", "AddDiscTo",
                                      "DiscAmtFrom", "DiscAmtTo", "AddDiscAmtFrom", "AddDiscAmtTo"})
            properties.emplace_back(QString::fromLatin1(criterion), -1.0);
        m_showing = true;
        // The dialog may be deleted while the report is open. The guarded pointer shows this after
        // the call, and then no member may be touched any more.
        const QPointer<frmDisplayInDate> alive = this;
        clsWindowOpener::Open(QLatin1String(QueryWindow), properties, this,
                              m_heading.isEmpty() ? QString() : m_heading);
        if (!alive)
            return;
        m_showing = false;
        Activate();
        // Back in front once its report is gone: one Esc leaves it, as it left the report.
        modGloble::OneEscLeaves(focusWidget());
    } catch (...) {
        m_showing = false;
        DataManager().Error().ErrorHandler(Module, QStringLiteral("DisplayQuery"));
    }
}

void frmDisplayInDate::cmdSmartButton_Click()
{
    if (m_showing)
        return;
    try {
        if (!RowsReady())
            return;
        const ReportKey* key = Find(m_displayForm);
        // Here the dialog answers its caller instead of opening a report. Clearing the result text
        // takes back the "ESC" set while loading and marks the dates as confirmed.
        if (!key || !key->report.window) {
            // The date-range use: the dates are the answer.
            m_startingDate = RowValue(0).toDate();
            m_endingDate = RowValue(1).toDate();
            modGloble::setModalResultText(QString());
            accept();
            return;
        }
        // Two ways to tell one group from everything. The coded row for all reads " ALL" behind a
        // control character and is not equal to All, so keys with such a list are judged by the
        // code: 0 is everything, any other number is a group with its own report.
        const bool group = ((key->flags & AllOrGroup) && PickName(3) != All) ||
                           ((key->flags & AllOrGroupByCode) && PickNumber(3) != 0);
        const Report& report = group ? key->group : key->report;
        // Compared as text, since two char pointers may differ for equal names. This comes after
        // the choice between report and group, either of which may name the query window.
        if (QLatin1String(report.window) == QLatin1String(QueryWindow)) {
            DisplayQuery(report.formType.toInt());
            return;
        }
        clsWindowOpener::PropertyList properties;
        // Works in reverse: a No in row 5 sends Options as "Y", while a Yes sends no Options at
        // all.
        if ((key->flags & OptionsRule) && !RowValue(5).toBool())
            properties.emplace_back(QStringLiteral("Options"), QStringLiteral("Y"));
        properties.emplace_back(QStringLiteral("FormType"),
                                report.formType.isValid() ? report.formType : QVariant(m_displayForm));
        const bool listShown = !txtSmartCombo(3)->isHidden();
        for (const Property& property : report.properties)
            if (listShown || !property.onlyWithList)
                properties.emplace_back(QString::fromLatin1(property.name), Value(property));
        m_showing = true;
        const QPointer<frmDisplayInDate> alive = this;
        clsWindowOpener::Open(QString::fromLatin1(report.window), properties, this,
                              m_heading.isEmpty() ? QString() : m_heading);
        if (!alive)
            return;
        // Cleared before the focus is set, so that the next Show and later activations work again;
        // the error path below clears it too, otherwise the button would stay dead after a failed
        // report.
        m_showing = false;
        Activate();
        // Back in front once its report is gone: one Esc leaves it, as it left the report.
        modGloble::OneEscLeaves(focusWidget());
    } catch (...) {
        m_showing = false;
        DataManager().Error().ErrorHandler(Module, QStringLiteral("cmdSmartButton_Click"));
    }
}
