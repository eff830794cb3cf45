#include "ui/VSFlexGridDelegate.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include "ui/VSFlexGridOutline.h"
#include "clsString.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>
#include <algorithm>

namespace {

// A cell holds one line: a line break or tab pasted into the editor is one blank as it
// lands, as in the one-line text fields. Another control character is left to the cell's
// validation, which refuses it naming the column.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString line = clsString::BreaksAsBlanks(input);
        if (line != input) {
            pos = int(clsString::BreaksAsBlanks(input.left(pos)).size());
            input = line;
        }
        return Acceptable;
    }
};

} // namespace

VSFlexGridDelegate::VSFlexGridDelegate(VSFlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* VSFlexGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    Q_UNUSED(option);
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("gridEditor"));
    e->setFrame(false);
    e->setValidator(new OneLineValidator(e));
    m_editor = e;
    m_editRow = index.row() + m_grid->FixedRows();
    m_editCol = index.column();
    m_validated = false;
    connect(e, &QLineEdit::textEdited, m_grid, &VSFlexGrid::ChangeEdit);
    return e;
}

void VSFlexGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->setText(index.data(Qt::EditRole).toString());
}

void VSFlexGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || m_grid->m_dying)
        return;
    const int row = index.row() + m_grid->FixedRows();
    const int col = index.column();
    if (!m_validated) {
        bool cancel = false;
        emit m_grid->ValidateEdit(row, col, cancel);
        if (cancel)
            return;
    }
    m_validated = false;
    model->setData(index, e->text(), Qt::EditRole);
    emit m_grid->AfterEdit(row, col);
}

bool VSFlexGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    const Qt::ItemFlags f = model->flags(index);
    if (!(f & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool toggles = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress ||
                         event->type() == QEvent::MouseButtonDblClick;
    const int row = index.row() + m_grid->FixedRows();
    if (toggles) {
        bool cancel = false;
        emit m_grid->BeforeEdit(row, index.column(), cancel);
        if (cancel)
            return true;
    }
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && index.data(Qt::CheckStateRole) != before)
        emit m_grid->AfterEdit(row, index.column());
    return handled;
}

bool VSFlexGridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (m_grid->m_dying)
        return false;
    if (e && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        int key = ke->key();
        emit m_grid->KeyDownEdit(m_editRow, m_editCol, key, m_grid->shiftState(ke->modifiers()));
        if (key == 0)
            return true;
        if (!ke->text().isEmpty()) {
            int ascii = ke->text().at(0).unicode();
            emit m_grid->KeyPressEdit(m_editRow, m_editCol, ascii);
            if (ascii == 0)
                return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            bool cancel = false;
            emit m_grid->ValidateEdit(m_editRow, m_editCol, cancel);
            if (cancel)
                return true;
            m_validated = true;
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Leaving the cell up or down commits the text, as in a spreadsheet.
            bool cancel = false;
            emit m_grid->ValidateEdit(m_editRow, m_editCol, cancel);
            if (cancel)
                return true;
            m_validated = true;
            emit commitData(e);
            emit closeEditor(e, QAbstractItemDelegate::NoHint);
            QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(m_grid, &move);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void VSFlexGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_grid->FocusRect() == flexFocusNone)
        option->state &= ~QStyle::State_HasFocus;
    if (!SelectionShown())
        option->state &= ~QStyle::State_Selected;
    if (m_grid->BackColorSel().isValid())
        option->palette.setColor(QPalette::Highlight, m_grid->BackColorSel());
    if (m_grid->ForeColorSel().isValid())
        option->palette.setColor(QPalette::HighlightedText, m_grid->ForeColorSel());
    // A rule ("=====", "-----") fills its cell, however wide, and is never cut with dots.
    if (const QChar rule = RuleCharacter(option->text); !rule.isNull() && option->rect.width() > 0) {
        const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        const int advance = std::max(1, option->fontMetrics.horizontalAdvance(rule));
        const int count = std::max(1, (option->rect.width() - 2 * margin) / advance);
        option->text = QString(count, rule);
        option->textElideMode = Qt::ElideNone;
        return;
    }
    ShrinkToFit(option);
}

int VSFlexGridDelegate::TextMargin(const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
}

bool VSFlexGridDelegate::IsName(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.front().isLetter() && trimmed.contains(QLatin1Char(' ')) &&
           !trimmed.contains(QLatin1Char('\n'));
}

int VSFlexGridDelegate::TwoLinesHeight(const QFontMetrics& metrics)
{
    return 2 * metrics.lineSpacing() + 2;
}

int VSFlexGridDelegate::NameInTwoLinesWidth(const QFontMetrics& metrics, const QString& text)
{
    const QString trimmed = text.trimmed();
    int best = metrics.horizontalAdvance(trimmed);
    if (!IsName(trimmed))
        return best;
    // Broken at a blank, as ShrinkToFit breaks it: the widest of the two lines at the best blank.
    for (qsizetype at = trimmed.indexOf(QLatin1Char(' ')); at > 0; at = trimmed.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = trimmed.left(at).trimmed(), second = trimmed.mid(at + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        best = std::min(best, std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second)));
    }
    return best;
}

void VSFlexGridDelegate::ShrinkToFit(QStyleOptionViewItem* option)
{
    if (option->text.isEmpty() || option->rect.width() <= 0 ||
        !(option->features & QStyleOptionViewItem::HasDisplay))
        return;
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    // The room the style leaves the text: its margin on either side, and a decoration's width.
    int room = option->rect.width() - TextMargin(option->widget);
    if (option->features & QStyleOptionViewItem::HasDecoration)
        room -= option->decorationSize.width() + 4;
    if (option->features & QStyleOptionViewItem::HasCheckIndicator)
        room -= style->pixelMetric(QStyle::PM_IndicatorWidth, option, option->widget) + 4;
    // (The style breaks a cell's text into lines at a line separator only; a line feed it draws
    // as nothing, running the lines together.)
    const QStringList lines = option->text.split(QChar::LineSeparator);
    const auto widest = [&lines](const QFontMetrics& metrics) {
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    if (widest(option->fontMetrics) <= room)
        return;
    QFont font = option->font;
    double size = font.pointSizeF();
    if (size <= 0)
        return;
    // Half a point at a time, the smallest face the last whatever the face began at (a face of
    // 7.25 pt tries 7, as the grid measures a name against it: VSFlexGrid's NameRoom).
    const auto smaller = [](double face) { return std::max(face - 0.5, SmallestPointSize); };
    bool fits = false;
    while (!fits && size > SmallestPointSize) {
        size = smaller(size);
        font.setPointSizeF(size);
        fits = widest(QFontMetrics(font)) <= room;
    }
    if (!fits && lines.size() == 1) {
        // Past the smallest face, a name goes on two lines where its row holds them (a report
        // window gives such rows the height), in the largest face both lines fit. The style
        // draws the second line only in a cell of two lines and two pixels (TwoLinesHeight);
        // in a lower one it would cut the first with dots and leave the second out.
        const QString& text = lines.front();
        for (double two = option->font.pointSizeF(); two >= SmallestPointSize;
             two = two > SmallestPointSize ? smaller(two) : 0) {
            QFont face = option->font;
            face.setPointSizeF(two);
            const QFontMetrics metrics(face);
            if (option->rect.height() < TwoLinesHeight(metrics))
                continue;
            for (qsizetype at = text.lastIndexOf(QLatin1Char(' ')); at > 0; at = text.lastIndexOf(QLatin1Char(' '), at - 1)) {
                const QString first = text.left(at).trimmed();
                const QString second = text.mid(at + 1).trimmed();
                if (metrics.horizontalAdvance(first) > room)
                    continue;
                if (metrics.horizontalAdvance(second) > room)
                    break;
                option->text = first + QChar(QChar::LineSeparator) + second;
                option->font = face;
                option->fontMetrics = metrics;
                option->textElideMode = Qt::ElideNone;
                return;
            }
        }
    }
    option->font = font;
    option->fontMetrics = QFontMetrics(font);
    if (fits)
        option->textElideMode = Qt::ElideNone;
}

QChar VSFlexGridDelegate::RuleCharacter(const QString& text)
{
    QChar rule;
    int marks = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' '))
            continue;
        if (ch != QLatin1Char('=') && ch != QLatin1Char('-') && ch != QLatin1Char('_'))
            return {};
        if (!rule.isNull() && ch != rule)
            return {};
        rule = ch;
        ++marks;
    }
    return marks >= 3 ? rule : QChar();
}

// ---- outline tree ------------------------------------------------------------

bool VSFlexGridDelegate::SelectionShown() const
{
    const int hl = m_grid->HighLight();
    return !(hl == flexHighlightNever || (hl == flexHighlightWithFocus && !m_grid->hasFocus()));
}

void VSFlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view fills a selected cell's panel with the highlight before the cell is drawn; a
    // selection not shown gets the cell's own background over it.
    if ((option.state & QStyle::State_Selected) && !SelectionShown()) {
        const QVariant back = index.data(Qt::BackgroundRole);
        painter->fillRect(option.rect, back.canConvert<QBrush>() ? back.value<QBrush>() : option.palette.base());
    }
    if (m_grid->OutlineBar() == flexOutlineBarNone || index.column() != m_grid->OutlineCol()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const int row = index.row() + m_grid->FixedRows();
    const int step = VSFlexGridOutline::IndentPixels;
    const int depth = m_grid->OutlineDepth(row);
    const int tree = qMin(option.rect.width(), (depth + 1) * step);
    const QRect treeArea(option.rect.left(), option.rect.top(), tree, option.rect.height());
    const QVariant back = index.data(Qt::BackgroundRole);
    painter->fillRect(treeArea, back.canConvert<QBrush>() ? back.value<QBrush>() : option.palette.base());
    QStyleOptionViewItem text(option);
    text.rect.setLeft(option.rect.left() + tree);
    QStyledItemDelegate::paint(painter, text, index);
    if (!m_grid->IsSubtotal(row) || tree < step)
        return;
    // The node's button: a box with "-" while expanded, "+" while collapsed.
    const int size = qMin(9, option.rect.height() - 2);
    const QRect box(option.rect.left() + depth * step + (step - size) / 2, option.rect.center().y() - size / 2, size - 1,
                    size - 1);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->fillRect(box, option.palette.base());
    painter->drawRect(box);
    const int mid = box.center().y();
    painter->drawLine(box.left() + 2, mid, box.right() - 2, mid);
    if (m_grid->IsCollapsed(row) == flexOutlineCollapsed)
        painter->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    if (m_grid->OutlineBar() == flexOutlineBarComplete && depth > 0) {
        // The connector from the parent's branch.
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
        painter->drawLine(option.rect.left() + depth * step - step / 2, mid, box.left() - 1, mid);
    }
    painter->restore();
}
