/*
 * Turns tables of row descriptions into a criteria window and later into the properties of a
 * query. BuildRows creates the controls and the special-features frame, switches grey or free the
 * fields of their row, RunChecks finds the first incomplete field, and AddCriteria collects what
 * is switched on. Controls are found by number: a row's own for its switch and first list, 100
 * more for the operator, value or lower bound, 200 more for the upper bound. A derived window must
 * call BuildRows first, since the other steps look up what it stores.
 */
#include "frmQueryCriteria.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListField.h"
#include "modPickListFill.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int CaptionWidth = 1275;
constexpr int FrameCaptionWidth = 1200;
constexpr int SwitchWidth = 555;
constexpr int OperatorWidth = 600;
constexpr int ValueWidth = 1100;
constexpr int BoundWidth = 900;
constexpr int ToWidth = 300;
constexpr int PlainWidth = 1155;
constexpr int FieldHeight = 300;
constexpr int LineWidth = 4800;
constexpr int RowHeight = 285;
constexpr int StatusHeight = 330;

// These strings go to the result window unchanged as the condition properties, so they are part of
// the hand-over and not just display text.
const QStringList Comparisons{QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">"),
                              QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};

using T = frmQueryCriteria::Take;
using R = frmQueryCriteria;

// clang-format off
const frmQueryCriteria::Row SpecialFeatureRows[] = {
    {21, "Department", R::Caption | R::Switch | R::Pick | R::InFrame, "", 0, 150, 330,  2300, 7},
    {22, "Prod/Comp",  R::Caption | R::Switch | R::Pick | R::InFrame, "", 0, 150, 735,  2300, 7},
    {23, "Prod Type",  R::Caption | R::Switch | R::Pick | R::InFrame, "", 0, 150, 1140, 2300, 7},
    {24, "Style",      R::Caption | R::Switch | R::Pick | R::InFrame, "", 0, 150, 1545, 2300, 7},
};
// clang-format on

// clang-format off
const frmQueryCriteria::Check StockChecks[] = {
    {4,  4,   "Material Center Name Must Be Enter", 0},
    {5,  5,   "Material Center Group Must Be Enter", 0},
    {6,  6,   "Item Name Must Be Enter", 0},
    {7,  7,   "Item Group Must Be Enter", 0},
    {14, 14,  nullptr, 6},
    {15, 15,  nullptr, 7},
    {16, 16,  nullptr, 5},
    {21, 21,  nullptr, 1},
    {22, 22,  nullptr, 2},
    {23, 23,  nullptr, 3},
    {24, 24,  nullptr, 4},
};
// Each row has two checks: the selector list first, then the operator list at 100 plus the row
// number. The value is not checked, so 0.00 is accepted.
const frmQueryCriteria::Check CompareChecks[] = {
    {17, 17,  "Price of Name Must Be Enter", 0},
    {17, 117, "Price Condition Must Be Enter", 0},
    {18, 18,  "MRP of Name Must Be Enter", 0},
    {18, 118, "MRP Condition Must Be Enter", 0},
    {11, 11,  "Amount of Name Must Be Enter", 0},
    {11, 111, "Amount Condition Must Be Enter", 0},
    {12, 12,  "Quantity of Name Must Be Enter", 0},
    {12, 112, "Quantity Condition Must Be Enter", 0},
};
const frmQueryCriteria::Criterion StockCriteria[] = {
    {4,  T::Code, 4, "MCenterCode"},       {5,  T::Path, 5, "MCenterGroupString"},
    {6,  T::Code, 6, "ItemCode"},          {7,  T::Path, 7, "ItemGroupString"},
    {14, T::Code, 14, "ShadeCode"},        {15, T::Code, 15, "SizeCode"},
    {16, T::Code, 16, "SoleCode"},         {21, T::Code, 21, "DepartmentCode"},
    {22, T::Code, 22, "ProdCompanyCode"},  {23, T::Code, 23, "ProdTypeCode"},
    {24, T::Code, 24, "ProdStyleCode"},
};
// The number 117 stands for two controls: ListText reads the operator list of that number, and
// Number reads the text box.
const frmQueryCriteria::Criterion CompareCriteria[] = {
    {17, T::ListText, 17, "PriceOn"},      {17, T::ListText, 117, "PriceCond"},    {17, T::Number, 117, "Price"},
    {18, T::ListText, 18, "MRPOn"},        {18, T::ListText, 118, "MRPCond"},      {18, T::Number, 118, "MRP"},
    {11, T::ListText, 11, "AmountOn"},     {11, T::ListText, 111, "AmountCond"},   {11, T::Number, 111, "Amount"},
    {12, T::ListText, 12, "QuantityOn"},   {12, T::ListText, 112, "QuantityCond"}, {12, T::Number, 112, "Quantity"},
};
// clang-format on

} // namespace

std::span<const frmQueryCriteria::Check> frmQueryCriteria::StockRowChecks()
{
    return StockChecks;
}

std::span<const frmQueryCriteria::Check> frmQueryCriteria::ComparisonChecks()
{
    return CompareChecks;
}

std::span<const frmQueryCriteria::Criterion> frmQueryCriteria::StockRowCriteria()
{
    return StockCriteria;
}

std::span<const frmQueryCriteria::Criterion> frmQueryCriteria::ComparisonCriteria()
{
    return CompareCriteria;
}

frmQueryCriteria::frmQueryCriteria(QWidget* parent, const char* objectName, int widthTwips, int heightTwips)
    : frmEntryDialog(parent, objectName, widthTwips, heightTwips, false)
{}

// The pointer refers into m_rows and is valid until BuildRows fills it again. Null means the
// number belongs to no row, which callers treat as nothing to do.
const frmQueryCriteria::Row* frmQueryCriteria::RowOf(int index) const
{
    for (const Row& row : m_rows)
        if (row.index == index)
            return &row;
    return nullptr;
}

QWidget* frmQueryCriteria::PartParent(const Row& row)
{
    return (row.parts & InFrame) ? static_cast<QWidget*>(m_frame) : this;
}

// Records the rectangle in twips before converting it to pixels; a control moved by setGeometry
// alone would leave m_twips out of date.
void frmQueryCriteria::Place(QWidget* control, const QRect& twips)
{
    if (!control)
        return;
    m_twips[control] = twips;
    control->setGeometry(TwipRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

std::span<const frmQueryCriteria::Row> frmQueryCriteria::FrameRows()
{
    return SpecialFeatureRows;
}

// Creates the controls of all rows, including those a layout hides later, at their design
// positions. The order inside matters: the frame must exist before its rows, and a row's parts
// before PlaceRow.
void frmQueryCriteria::BuildRows(std::initializer_list<std::span<const Row>> tables, const QRect& frameTwips)
{
    m_rows.clear();
    for (std::span<const Row> table : tables)
        m_rows.insert(m_rows.end(), table.begin(), table.end());
    const std::vector<Row>& rows = m_rows;
    QLabel* heading = AddLabel(QStringLiteral("lblLabel_0"), QString(), {});
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    Place(heading, {0, 60, WidthTwips(), 360});

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("fraSpecialFeatures"));
    m_frame->setFrameShape(QFrame::Box);
    // The frame lies over the main rows, so it paints its own background to cover them.
    m_frame->setAutoFillBackground(true);
    m_frame->setPalette(palette());
    Place(m_frame, frameTwips);
    auto* frameCaption = new QLabel(QStringLiteral("  Item Special Features"), m_frame);
    frameCaption->setObjectName(QStringLiteral("lblFrameCaption"));
    frameCaption->setGeometry(TwipRect(60, 30, frameTwips.width() - 120, 270));

    for (const Row& row : rows) {
        const int i = row.index;
        QWidget* parent = PartParent(row);
        // setParent hides a widget, so the control is shown again after the move into the frame.
        const auto adopt = [parent](QWidget* control) {
            if (control->parentWidget() != parent)
                control->setParent(parent);
            control->show();
        };
        QLabel* caption = AddLabel(QStringLiteral("lblLabel_%1").arg(i), QString::fromLatin1(row.caption), {});
        adopt(caption);
        if (row.parts & Switch) {
            SmartTextBox* sw = AddText(i, QStringLiteral("Y"), {});
            // The text is set before the signal is connected, so SwitchChanged does not run while
            // the row's other controls are still missing.
            sw->setText(QStringLiteral("No"));
            adopt(sw);
            connect(sw, &QLineEdit::textChanged, this, [this, i] { SwitchChanged(i); });
        }
        if (row.parts & Plain)
            adopt(AddText(i, QString::fromLatin1(row.tag), {}));
        if (row.parts & (Pick | Selector)) {
            const int pageRows = row.pageRows > 0 ? row.pageRows : 8;
            SmartTextBox* pick = AddCombo(i, {}, pageRows * RowHeight, pageRows);
            if (row.parts & Pick)
                pick->setFamily(EntryFamily::DataCombo);
            adopt(pick);
            SmartComboList* list = vsfSmartCombo(i);
            list->setFocusPolicy(Qt::NoFocus);
            if (row.parts & ShowsName)
                // A master picked by its alias shows its name; the row picked stays the current
                // one, so that its own code goes over even when another name begins alike.
                connect(pick, &SmartTextBox::LostFocus, this, [pick, list] {
                    // Column 2 holds the name. With no current row or an empty name the typed text
                    // stays.
                    const int r = list->Row();
                    if (r >= 0 && list->Cols() > 2 && !list->TextMatrix(r, 2).isEmpty())
                        pick->setText(list->TextMatrix(r, 2).trimmed());
                });
        }
        if (row.parts & Operator) {
            adopt(AddCombo(100 + i, {}, 6 * RowHeight, 6));
            vsfSmartCombo(100 + i)->setFocusPolicy(Qt::NoFocus);
        }
        if (row.parts & Value)
            adopt(AddText(100 + i, QString::fromLatin1(row.tag), {}));
        if (row.parts & Range) {
            adopt(AddText(100 + i, QStringLiteral("C"), {}));
            adopt(AddLabel(QStringLiteral("lblLabel_%1").arg(100 + i), QStringLiteral("TO"), {}));
            adopt(AddText(200 + i, QStringLiteral("C"), {}));
        }
        // Amount fields, marked by the tag C, start at 0.00; the two numbers cover a single value
        // as well as both bounds of a range.
        for (int amount : {100 + i, 200 + i})
            if (SmartTextBox* field = txtSmartText(amount); field && field->Tag() == QLatin1String("C"))
                field->setText(QStringLiteral("0.00"));
        PlaceRow(i, row.left, row.top);
    }
    m_show = AddButton(0, QStringLiteral("&Show"), {});
    auto* frameShow = AddButton(1, QStringLiteral("&Show"), {});
    frameShow->setParent(m_frame);
    frameShow->show();
    // The frame's button stands 480 below its lowest row: with Style at 1545 it is placed at 2025.
    int lastTop = 0;
    for (const Row& row : rows)
        if (row.parts & InFrame)
            lastTop = std::max(lastTop, row.top);
    Place(frameShow, {frameTwips.width() / 2 - 600, lastTop + 480, 1200, 420});
    m_frame->hide();

    m_statusBar = new SmartStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("SmartStatusBar1"));
    Place(m_statusBar, {0, HeightTwips() - StatusHeight, WidthTwips(), StatusHeight});
}

// Sets a row's parts out from left to right, each starting one gap after the end of the one
// before. The voucher layout's amount row, at 155 with a gap of 100, gets its caption at 155,
// switch at 1530, selector at 2185, operator at 3685 and value at 4385.
void frmQueryCriteria::PlaceRow(int index, int left, int top, int gap)
{
    const Row* row = RowOf(index);
    if (!row)
        return;
    int x = left;
    const auto next = [&x, top, gap, this](QWidget* control, int width, int height = FieldHeight) {
        if (!control)
            return;
        Place(control, {x, top, width, height});
        x += width + gap;
    };
    next(lblLabel(index), (row->parts & InFrame) ? FrameCaptionWidth : CaptionWidth, 270);
    if (row->parts & Switch)
        next(txtSmartText(index), SwitchWidth);
    if (row->parts & Plain)
        next(txtSmartText(index), PlainWidth);
    if (row->parts & (Pick | Selector))
        next(txtSmartCombo(index), row->pickWidth);
    if (row->parts & Operator)
        next(txtSmartCombo(100 + index), OperatorWidth);
    // A value on its own line goes back to the row's left edge, 405 twips or one grid line down,
    // and does not advance x.
    if (row->parts & ValueLine) {
        Place(txtSmartText(100 + index), {left, top + 405, LineWidth, FieldHeight});
    } else if (row->parts & Value) {
        // A value beside a selector or operator has the fixed width of 1100; one standing alone
        // uses the row's pickWidth, such as 2800 for the transport row.
        next(txtSmartText(100 + index), (row->parts & Selector) || (row->parts & Operator) ? ValueWidth : row->pickWidth);
    }
    if (row->parts & Range) {
        next(txtSmartText(100 + index), BoundWidth);
        next(lblLabel(100 + index), ToWidth, 270);
        next(txtSmartText(200 + index), BoundWidth);
    }
    for (int list : {index, 100 + index})
        if (SmartComboList* grid = vsfSmartCombo(list))
            grid->setColWidth(0, TwipsOf(txtSmartCombo(list)).width());
}

// Hiding touches only the display: the switch keeps its state, and AddCriteria goes by the switch.
// A row must therefore be hidden with its switch at No, or its criterion would still be sent.
void frmQueryCriteria::ShowRow(int index, bool shown)
{
    const Row* row = RowOf(index);
    if (!row)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabel(index), txtSmartText(index), txtSmartCombo(index),
                                                     txtSmartCombo(100 + index), txtSmartText(100 + index),
                                                     lblLabel(100 + index), txtSmartText(200 + index)})
        if (w)
            w->setVisible(shown);
}

void frmQueryCriteria::EnableRow(int index, bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabel(index), txtSmartText(index), txtSmartCombo(index)})
        if (w)
            w->setEnabled(enabled);
}

bool frmQueryCriteria::RowShown(int index) const
{
    // isHidden reports the caption's own state, so the answer holds even before the window is on
    // the screen, when isVisible would be false.
    const QLabel* caption = lblLabel(index);
    return caption && !caption->isHidden();
}

bool frmQueryCriteria::SwitchOn(int index) const
{
    SmartTextBox* sw = txtSmartText(index);
    return sw && modEntryFunction::TextBox_Get(*sw).toBool();
}

void frmQueryCriteria::SwitchesOff()
{
    for (const Row& row : m_rows)
        if (row.parts & Switch) {
            SmartTextBox* sw = txtSmartText(row.index);
            modEntryFunction::TextBox_Let(*sw, false);
            // Called directly because textChanged is not emitted when the switch already reads
            // "No", as it does after BuildRows.
            SwitchChanged(row.index);
        }
}

// Frees or greys the row's fields with its switch. A switch at Yes also greys the partner's
// caption and switch, so that account and account group, for instance, cannot both be turned on.
void frmQueryCriteria::SwitchChanged(int index)
{
    const Row* row = RowOf(index);
    if (!row || !(row->parts & Switch))
        return;
    const bool on = SwitchOn(index);
    for (QWidget* w : std::initializer_list<QWidget*>{txtSmartCombo(index), txtSmartCombo(100 + index),
                                                     txtSmartText(100 + index), txtSmartText(200 + index)})
        if (w)
            w->setEnabled(on);
    // The partner must be a row with a switch, as its controls are used without a null test. Its
    // lists need no change here: its own switch is at No and has greyed them.
    if (row->partner) {
        lblLabel(row->partner)->setEnabled(!on);
        txtSmartText(row->partner)->setEnabled(!on);
    }
}

void frmQueryCriteria::LoadPick(int index, int loader, int masterType, int groups, const QString& parentGroup)
{
    SmartComboList* list = vsfSmartCombo(index);
    if (!list)
        return;
    clsMaster::Conditions filter;
    if (!parentGroup.isNull())
        filter.append({QStringLiteral("ParentGrp"), parentGroup, clsSmartSQL::OpEqual});
    clsMasterPickList lists;
    // The rows are copied into the list; no record set stays open behind it. The windows read
    // the text, the code, the name and (of a group) its path, no further column.
    modPickListFill::Fill(*list, lists.Load(loader, masterType, static_cast<clsMasterPickList::Groups>(groups), filter).get(),
                          loader == 4 ? 4 : 3);
    // Only the first column can be seen. The code in column 1, the name in 2 and a group's path in
    // 3 get width 0 but stay readable by AddCriteria.
    list->setColWidth(0, TwipsOf(txtSmartCombo(index)).width());
    for (int c = 1; c < list->Cols(); ++c)
        list->setColWidth(c, 0);
}

void frmQueryCriteria::FillFixed(int index, const QStringList& items)
{
    if (SmartComboList* list = vsfSmartCombo(index))
        modPickListField::Fill(list, items, TwipsOf(txtSmartCombo(index)).width());
}

void frmQueryCriteria::FillOperators(std::initializer_list<int> rows)
{
    for (int row : rows)
        FillFixed(100 + row, Comparisons);
}

void frmQueryCriteria::SetWindowWidth(int widthTwips)
{
    // The status bar is placed anew for the new width; the heading and Show button follow only
    // when CentreHeadingAndShow is called.
    SetClientTwips(widthTwips, HeightTwips());
    Place(m_statusBar, {0, HeightTwips() - StatusHeight, widthTwips, StatusHeight});
}

void frmQueryCriteria::CentreHeadingAndShow()
{
    QLabel* heading = lblLabel(0);
    // The text is measured in pixels, given 12 to spare and multiplied into twips, the unit of the
    // rectangles here.
    const int width = (heading->fontMetrics().horizontalAdvance(heading->text()) + 12) * Twips;
    QRect place = TwipsOf(heading);
    Place(heading, {WidthTwips() / 2 - width / 2 - 50, place.y(), width, place.height()});
    const QRect button = TwipsOf(m_show);
    // In a window 6000 wide, a button of 1200 starts at 3000 - 600 - 50 = 2350.
    Place(m_show, {WidthTwips() / 2 - button.width() / 2 - 50, button.y(), button.width(), button.height()});
}

QString frmQueryCriteria::InventoryLabel(int number)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    return labels ? labels->Label(number) : QString();
}

void frmQueryCriteria::SetEntryOrder(std::initializer_list<int> rows, std::initializer_list<int> frameRows)
{
    QWidget* previous = nullptr;
    const auto chain = [&previous, this](QWidget* w) {
        if (!w)
            return;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    const auto chainRow = [&chain, this](int i) {
        chain(txtSmartText(i));
        chain(txtSmartCombo(i));
        chain(txtSmartCombo(100 + i));
        chain(txtSmartText(100 + i));
        chain(txtSmartText(200 + i));
    };
    for (int i : rows)
        chainRow(i);
    // The main Show comes between the rows and the frame; a window wanting another order must call
    // setTabOrder afterwards, as frmOptionsStock does.
    chain(m_show);
    for (int i : frameRows)
        chainRow(i);
    chain(cmdSmartButton(1));
}

bool frmQueryCriteria::FocusFirst(std::initializer_list<QWidget*> fields)
{
    // isVisibleTo disregards that the window itself may not be shown yet, but still rules out
    // fields in the closed frame.
    for (QWidget* w : fields)
        if (w && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    return false;
}

// ---- the frame ---------------------------------------------------------------------------

bool frmQueryCriteria::FrameOpen() const
{
    return m_frame && !m_frame->isHidden();
}

void frmQueryCriteria::OpenFrame()
{
    m_frame->show();
    m_frame->raise();
    modPickListField::PlaceLists(this);
    // The main Show is greyed while the frame is open, leaving the frame's own button to run the
    // query; CloseFrame frees it again.
    m_show->setEnabled(false);
    if (SmartTextBox* first = txtSmartText(21))
        first->setFocus(Qt::OtherFocusReason);
}

void frmQueryCriteria::CloseFrame()
{
    m_frame->hide();
    m_show->setEnabled(true);
}

// ---- checks and hand-over ----------------------------------------------------------------

bool frmQueryCriteria::RunChecks(std::initializer_list<std::span<const Check>> tables)
{
    for (std::span<const Check> checks : tables)
    for (const Check& check : checks) {
        SmartTextBox* field = txtSmartCombo(check.field);
        if (!field)
            continue;
        // Switch 0 means the field must be filled whenever it is not hidden; otherwise the check
        // counts only with that switch at Yes.
        const bool applies = check.switchIndex == 0 ? !field->isHidden() : SwitchOn(check.switchIndex);
        if (!applies || !field->Text().trimmed().isEmpty())
            continue;
        QString message;
        // A fixed text wins, then the company's label of that number, then the row's caption. Row
        // 14, with label 6, reads as that label followed by "Must Be Enter".
        if (check.message)
            message = QString::fromLatin1(check.message);
        else if (check.label > 0)
            message = InventoryLabel(check.label) + QStringLiteral(" Must Be Enter");
        else
            message = lblLabel(check.field)->text() + QStringLiteral(" Must Be Enter");
        modGloble::ShowMessage(message, clsInformation::IconWarning, clsInformation::StyleOk);
        // The frame is reopened first, because a field inside a hidden frame cannot take the
        // focus.
        if (field->parentWidget() == m_frame) {
            m_frame->show();
            m_frame->raise();
            m_show->setEnabled(false);
        }
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmQueryCriteria::AddCriteria(clsWindowOpener::PropertyList& properties,
                                   std::initializer_list<std::span<const Criterion>> tables)
{
    for (std::span<const Criterion> table : tables)
    for (const Criterion& c : table) {
        const QString name = QString::fromLatin1(c.property);
        // A switched-off row is left out, unless its entry asks for -1 to mark it as unset;
        // SwitchValue entries are sent either way.
        if (!SwitchOn(c.switchIndex) && c.take != Take::SwitchValue) {
            if (c.offValue)
                properties.emplace_back(name, -1.0);
            continue;
        }
        switch (c.take) {
        case Take::Code:
        case Take::Path: {
            const SmartComboList* list = vsfSmartCombo(c.field);
            // With no current row, a code goes over as 0 and a path as an empty string.
            const int r = list ? list->Row() : -1;
            const QString cell = r >= 0 ? list->TextMatrix(r, c.take == Take::Code ? 1 : 3) : QString();
            if (c.take == Take::Code)
                properties.emplace_back(name, qint64(cell.trimmed().toLongLong()));
            else
                properties.emplace_back(name, cell);
            break;
        }
        case Take::ListText: {
            SmartTextBox* box = txtSmartCombo(c.field);
            SmartComboList* list = vsfSmartCombo(c.field);
            properties.emplace_back(name, box && list ? modEntryFunction::DataCombo_Get(*box, *list) : QString());
            break;
        }
        case Take::Number:
            properties.emplace_back(name, modEntryFunction::TextBox_Get(*txtSmartText(c.field)).toDouble());
            break;
        case Take::Text:
            properties.emplace_back(name, txtSmartText(c.field)->Text().trimmed());
            break;
        case Take::SwitchValue:
            properties.emplace_back(name, SwitchOn(c.switchIndex));
            break;
        }
    }
}

// ---- keys ----------------------------------------------------------------------------------

bool frmQueryCriteria::ConfirmCommand()
{
    // A second confirm arriving while a message or dialog of the first is open is swallowed, so
    // one query cannot start inside another.
    if (m_showing)
        return true;
    m_showing = true;
    const QPointer<frmQueryCriteria> alive = this;
    // The open frame decides which Show is meant. The handler must keep its exceptions to itself,
    // since one passing through here would leave m_showing set and block later confirms.
    cmdSmartButton_Click(FrameOpen() ? 1 : 0);
    // The handler may have destroyed this window, so the member is written only if it still
    // exists.
    if (alive)
        m_showing = false;
    return true;
}

bool frmQueryCriteria::eventFilter(QObject* watched, QEvent* event)
{
    // Escape with the frame open is handled here and consumed by returning true, so the base
    // filter does not see it.
    if (event->type() == QEvent::KeyPress && FrameOpen() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Only the frame closes; the memory of a first Esc stays as it was.
        CloseFrame();
        if (QWidget* back = txtSmartText(FrameEscFocus()))
            back->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return frmEntryDialog::eventFilter(watched, event);
}
