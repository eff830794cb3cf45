#include "clsPickListEntry.h"

#include "IPickList.h"
#include "SmartTextBox.h"
#include "clsEntrySettings.h"
#include "clsEntryTag.h"
#include "clsTextEntry.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGridConstants.h"

#include <QRegularExpression>

namespace {

bool ColourMode()
{
    return clsEntrySettings::Current().DisplayColMaster();
}

void CaretToEnd(SmartTextBox& box)
{
    box.setSelStart(static_cast<int>(box.Text().size()));
}

bool BeginsWith(const IPickList& list, int row, const QString& text)
{
    return list.TextMatrix(row, 0).startsWith(text, Qt::CaseInsensitive);
}

void MakeCurrent(IPickList& list, int row)
{
    list.Select(row, 0);
    list.ShowCell(row, 0);
}

// The keys refused since the text last began an entry: once one is refused, the name typed is
// none of the list's, and the keys after it are refused with it (a name typed on would
// otherwise begin afresh at a later letter and pick an entry of that letter).
constexpr const char* kRefused = "dvPickRefused";

QString Refused(const SmartTextBox& box)
{
    return box.property(kRefused).toString();
}

void SetRefused(SmartTextBox& box, const QString& keys)
{
    box.setProperty(kRefused, keys.isEmpty() ? QVariant() : QVariant(keys));
}

QString RefusalText(const QString& refused)
{
    return QStringLiteral("No Name In The List Begins With \"%1\"").arg(refused);
}

} // namespace

int clsPickListEntry::FindVisible(const IPickList& list, const QString& text, int from)
{
    int row = list.FindRow(text, from, 0, false, false);
    while (row >= 0 && list.RowHidden(row))
        row = list.FindRow(text, row + 1, 0, false, false);
    return row;
}

int clsPickListEntry::FindExact(const IPickList& list, const QString& text)
{
    const QString wanted = text.trimmed();
    for (int row = FindVisible(list, wanted, 0); row >= 0; row = FindVisible(list, wanted, row + 1))
        if (list.TextMatrix(row, 0).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void clsPickListEntry::PlainColouring(IPickList& list)
{
    if (list.Rows() == 0)
        return;
    const int lastRow = list.Rows() - 1;
    const int lastCol = qMax(0, list.Cols() - 1);
    list.setCell(flexcpFontBold, 0, 0, lastRow, lastCol, false);
    list.setCell(flexcpBackColor, 0, 0, lastRow, lastCol, PlainColor);
}

void clsPickListEntry::Highlight(IPickList& list, int from, const QString& text, int* firstMarked,
                                 int* lastMarked)
{
    PlainColouring(list);
    *firstMarked = -1;
    *lastMarked = 0;
    const int lastCol = qMax(0, list.Cols() - 1);
    // The shown rows that begin with the text, marked a run of neighbouring rows at a time
    // (a list of thousands of items marks them in one go, not row by row).
    int runStart = -1;
    auto markRun = [&](int last) {
        if (runStart < 0)
            return;
        list.setCell(flexcpFontBold, runStart, 0, last, lastCol, true);
        list.setCell(flexcpBackColor, runStart, 0, last, lastCol, MarkColor);
        runStart = -1;
    };
    for (int row = qMax(0, from); row < list.Rows(); ++row) {
        if (list.RowHidden(row)) {
            markRun(row - 1);
            continue;
        }
        if (!BeginsWith(list, row, text))
            break;
        if (runStart < 0)
            runStart = row;
        if (*firstMarked < 0)
            *firstMarked = row;
        *lastMarked = row;
    }
    markRun(*lastMarked);
    if (*firstMarked < 0)
        *firstMarked = 0;
}

int clsPickListEntry::VisibleAtOrAbove(const IPickList& list, int row)
{
    for (int r = qMin(row, list.Rows() - 1); r >= 0; --r)
        if (!list.RowHidden(r))
            return r;
    return -1;
}

int clsPickListEntry::VisibleAtOrBelow(const IPickList& list, int row)
{
    for (int r = qMax(row, 0); r < list.Rows(); ++r)
        if (!list.RowHidden(r))
            return r;
    return -1;
}

int clsPickListEntry::PageSize(const IPickList& list)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    const auto m = re.match(list.Tag());
    return m.hasMatch() ? m.captured(1).left(6).toInt() : 0;
}

void clsPickListEntry::GotFocus(SmartTextBox& box, IPickList& list)
{
    list.ReadAsStored();
    SetRefused(box, QString());
    box.setBackColor(FocusColor);
    box.setEntryText(box.Text());
    if (list.Rows() > 0 && list.Row() < 0) {
        // A box that holds a text keeps the row of that text, or none: never another row.
        if (box.Text().isEmpty())
            list.setRow(0);
        else
            list.setRow(FindExact(list, box.Text()));
    }
    if (list.Rows() > 0 && !list.ListVisible())
        PlainColouring(list);
    if (box.Text().isEmpty()) {
        if (list.Rows() > 0) {
            const int first = VisibleAtOrBelow(list, 0);
            if (first >= 0)
                MakeCurrent(list, first);
        }
        list.ShowList();
    }
    if (clsEntryTag(box.Tag()).GridEditor()) {
        box.setTypeOver(false);
        CaretToEnd(box);
    } else {
        box.setTypeOver(true);
        box.setSelStart(0);
    }
}

void clsPickListEntry::PageUp(IPickList& list)
{
    const int current = list.Row();
    const int top = list.TopRow();
    const int page = PageSize(list);
    int target;
    if (current != top) {
        target = top;
    } else if (current - page > 0) {
        target = current - page;
        list.setTopRow(target);
    } else {
        list.setTopRow(0);
        target = 0;
    }
    if (list.RowHidden(target)) {
        const int visible = VisibleAtOrAbove(list, target);
        target = visible >= 0 ? visible : list.TopRow();
    }
    list.setRow(target);
}

void clsPickListEntry::PageDown(IPickList& list)
{
    const int current = list.Row();
    if (current == list.Rows() - 1)
        return;
    const int page = PageSize(list);
    const int bottom = list.BottomRow();
    int target;
    if (current != bottom - 1) {
        target = bottom - 1;
    } else if (current + page >= list.Rows()) {
        target = list.Rows() - 1;
    } else {
        list.setTopRow(current + 1);
        target = current + page;
    }
    if (target < 0)
        target = 0;
    if (list.RowHidden(target)) {
        const int visible = VisibleAtOrBelow(list, target);
        target = visible >= 0 ? visible : list.BottomRow();
    }
    list.setRow(target);
}

void clsPickListEntry::KeyDown(SmartTextBox& box, IPickList& list, int& keyCode)
{
    // Enter after a name none begins with takes no row: the field keeps the keys, says why
    // and holds its text selected, so that the name typed next begins afresh (an empty party
    // took the list's first row, a cash sale, without a word). An empty grid cell's Enter
    // still leaves the lines, as an empty cell's Enter always does.
    if (keyCode == 13 && !Refusal(box).isEmpty()) {
        keyCode = 0;
        box.selectAll();
        box.ShowNotice(Refusal(box));
        return;
    }
    if (list.ListVisible()) {
        switch (keyCode) {
        case 27:
            box.setText(QString());
            break;
        case 13: {
            list.HideList();
            if (list.Row() >= 0) {
                const int row = VisibleAtOrBelow(list, list.Row());
                if (row >= 0) {
                    list.setRow(row);
                    box.setText(list.TextMatrix(row, 0));
                    // A row taken (an empty cell's "None"): the keys refused before it are done with.
                    SetRefused(box, QString());
                }
            }
            keyCode = 0;
            box.MoveFocus(true);
            break;
        }
        case 38:
            keyCode = 0;
            if (list.Row() >= 0) {
                const int row = VisibleAtOrAbove(list, list.Row() - 1);
                if (row >= 0)
                    list.setRow(row);
            }
            break;
        case 40:
            keyCode = 0;
            if (list.Row() >= 0 && list.Row() < list.Rows() - 1) {
                const int row = VisibleAtOrBelow(list, list.Row() + 1);
                if (row >= 0)
                    list.setRow(row);
            }
            break;
        case 36:
        case 35:
        case 33:
        case 34: {
            const int key = keyCode;
            keyCode = 0;
            if (list.Row() < 0)
                return;
            if (key == 36) {
                const int row = VisibleAtOrBelow(list, 0);
                if (row >= 0)
                    list.setRow(row);
            } else if (key == 35) {
                const int row = VisibleAtOrAbove(list, list.Rows() - 1);
                if (row >= 0)
                    list.setRow(row);
            } else if (key == 33) {
                PageUp(list);
            } else {
                PageDown(list);
            }
            break;
        }
        default:
            break;
        }
        if (list.Row() >= 0)
            MakeCurrent(list, list.Row());
    } else {
        switch (keyCode) {
        case 40:
        case 13:
            keyCode = 0;
            if (!box.Text().isEmpty()) {
                box.MoveFocus(true);
            } else {
                list.ShowList();
            }
            break;
        case 38:
            keyCode = 0;
            box.MoveFocus(false);
            break;
        case 8:
            if (!box.CaretAtStart()) {
                list.ShowList();
            }
            break;
        case 46:
            list.ShowList();
            break;
        default:
            break;
        }
    }
    if (clsTextEntry::EndsTypeOver(keyCode))
        box.setTypeOver(false);
}

void clsPickListEntry::KeyPress(SmartTextBox& box, IPickList& list, int& keyAscii, int startRow)
{
    if (keyAscii == 8) {
        SetRefused(box, QString());
        if (box.CaretAtStart()) {
            if (!list.ListVisible()) {
                if (list.Row() >= 0)
                    box.setText(list.TextMatrix(list.Row(), 0));
                keyAscii = 0;
                box.MoveBack();
            }
            return;
        }
        if (box.hasSelectedText()) {
            // Ctrl+A and Backspace: the selection goes.
            QString text = box.Text();
            text.remove(box.selectionStart(), box.selectedText().size());
            box.setText(text);
            keyAscii = 0;
            CaretToEnd(box);
        } else if (!box.Text().isEmpty()) {
            QString text = box.Text();
            text.chop(1);
            box.setText(text);
            keyAscii = 0;
            CaretToEnd(box);
        }
        const QString text = box.Text();
        if (text.isEmpty()) {
            if (ColourMode()) {
                PlainColouring(list);
            } else {
                const int first = VisibleAtOrBelow(list, 0);
                if (first >= 0) {
                    MakeCurrent(list, first);
                    list.setTopRow(first);
                }
            }
            return;
        }
        const int row = startRow != -1 ? startRow : FindVisible(list, text, 0);
        if (row < 0) {
            // The shortened text begins no entry: the field has no row until one is reached.
            list.setRow(-1);
            if (ColourMode())
                PlainColouring(list);
            return;
        }
        if (!ColourMode()) {
            MakeCurrent(list, row);
            list.setTopRow(row);
            return;
        }
        int firstMarked = 0;
        int lastMarked = 0;
        Highlight(list, row, text, &firstMarked, &lastMarked);
        if (list.TopRow() >= firstMarked) {
            MakeCurrent(list, firstMarked);
            list.setTopRow(firstMarked);
        }
        return;
    }

    if (box.TypeOver() && keyAscii != 13) {
        box.setText(QString());
        box.setTypeOver(false);
    }
    // A selection is replaced by the key: the text searched is the text without it.
    QString kept = box.Text();
    if (box.hasSelectedText())
        kept.remove(box.selectionStart(), box.selectedText().size());
    QString search = kept + QChar(keyAscii);
    int row = startRow != -1 ? startRow : FindVisible(list, search, 0);
    // Typing over the whole name the field came with (an account proposed on the line) starts
    // another name when the key does not carry that one on: the name typed is looked up, and
    // the proposal never swallows it.
    if (row < 0 && startRow == -1 && keyAscii >= 32 && ShowsEnteredRow(box, list, kept)) {
        kept.clear();
        search = QString(QChar(keyAscii));
        row = FindVisible(list, search, 0);
    }
    // A key typed over the field's selection begins the name afresh: the keys refused before
    // belonged to the text it replaces.
    if (box.hasSelectedText())
        SetRefused(box, QString());
    const QString refusedBefore = Refused(box);
    if (keyAscii >= 32 && startRow == -1 && (row < 0 || !refusedBefore.isEmpty())) {
        // A key no entry's name goes on with is taken by none, and the list no longer offers
        // the entry the text began: a name that is in no list picks nothing, and says so,
        // where it picked that entry without a word ("Purchase" took "Plant & Machinery").
        const QString refused = (refusedBefore.isEmpty() ? search : refusedBefore + QChar(keyAscii));
        keyAscii = 0;
        // A whole name typed or shown keeps its entry: only a part of one is no name.
        const int current = list.Row();
        const bool whole = current >= 0 && current < list.Rows()
                           && list.TextMatrix(current, 0).trimmed().compare(box.Text().trimmed(), Qt::CaseInsensitive) == 0;
        if (!whole) {
            // An empty field picks nothing whatever row the list stands on.
            if (!box.Text().isEmpty()) {
                list.setRow(-1);
                if (ColourMode())
                    PlainColouring(list);
            }
            // A selection the key left in place is still what the next key replaces.
            if (!box.hasSelectedText())
                SetRefused(box, refused);
        }
        box.ShowNotice(RefusalText(refused));
        return;
    }
    if (row < 0 || keyAscii < 32) {
        keyAscii = 0;
        return;
    }
    if (kept.size() != box.Text().size())
        box.setText(kept);
    MakeCurrent(list, row);
    // The character joins the end of the text, which is what was searched.
    CaretToEnd(box);
    if (!ColourMode()) {
        list.setTopRow(row);
        return;
    }
    int firstMarked = 0;
    int lastMarked = 0;
    Highlight(list, row, search, &firstMarked, &lastMarked);
    if (list.BottomRow() <= lastMarked)
        list.setTopRow(row);
}

void clsPickListEntry::TakeBack(SmartTextBox& box, IPickList& list)
{
    // Nothing new came: the keys refused before stay refused.
    const QString refused = Refused(box);
    Let(box, list, box.Text());
    SetRefused(box, refused);
    if (list.Rows() == 0 || list.Row() >= 0)
        return;
    if (box.Text().isEmpty()) {
        const int first = VisibleAtOrBelow(list, 0);
        if (first >= 0)
            MakeCurrent(list, first);
        return;
    }
    // A part of a name stands on the first row it begins, as while it was typed.
    const int row = FindVisible(list, box.Text(), 0);
    if (row < 0)
        return;
    MakeCurrent(list, row);
    if (!ColourMode())
        list.setTopRow(row);
    else
        MarkFrom(list, row, box.Text());
}

void clsPickListEntry::MarkFrom(IPickList& list, int row, const QString& text)
{
    int firstMarked = 0;
    int lastMarked = 0;
    Highlight(list, row, text, &firstMarked, &lastMarked);
    if (list.BottomRow() <= lastMarked)
        list.setTopRow(row);
}

bool clsPickListEntry::ShowsEnteredRow(const SmartTextBox& box, const IPickList& list, const QString& kept)
{
    if (kept.isEmpty() || kept != box.Text() || kept != box.EntryText())
        return false;
    const int current = list.Row();
    return current >= 0 && current < list.Rows()
           && list.TextMatrix(current, 0).trimmed().compare(kept.trimmed(), Qt::CaseInsensitive) == 0;
}

void clsPickListEntry::LostFocus(SmartTextBox& box, IPickList& list)
{
    box.setBackColor(NormalColor);
    if (list.Row() >= 0)
        box.setText(list.TextMatrix(list.Row(), 0).trimmed());
    list.HideList();
    PlainColouring(list);
}

void clsPickListEntry::Clicked(SmartTextBox& box, IPickList& list)
{
    if (list.Row() < 0)
        return;
    // The row picked is a whole name: the keys refused before it no longer stand.
    SetRefused(box, QString());
    box.setText(list.TextMatrix(list.Row(), 0).trimmed());
    CaretToEnd(box);
    if (list.DropsDown())
        list.HideList();
}

QString clsPickListEntry::Refusal(const SmartTextBox& box)
{
    const QString refused = Refused(box);
    if (refused.isEmpty() || (box.Text().isEmpty() && clsEntryTag(box.Tag()).GridEditor()))
        return {};
    return RefusalText(refused);
}

QString clsPickListEntry::ClickRefusal(const SmartTextBox& box)
{
    const QString refused = Refused(box);
    return refused.isEmpty() ? QString() : RefusalText(refused);
}

QString clsPickListEntry::Get(IPickList& list)
{
    if (list.Row() < 0)
        return {};
    const QString text = list.TextMatrix(list.Row(), 0);
    list.Select(list.Row(), 0);
    return text;
}

void clsPickListEntry::Let(SmartTextBox& box, IPickList& list, const QString& value)
{
    // A text given to the field (a master just made, a stored value) begins afresh.
    SetRefused(box, QString());
    box.setText(value);
    // The current row when it already holds the value (a row just picked), else the first
    // shown row that does.
    const int current = list.Row();
    const bool currentHolds = current >= 0 && current < list.Rows() && !list.RowHidden(current)
                              && list.TextMatrix(current, 0).trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0;
    const int row = currentHolds ? current : FindExact(list, value);
    list.setRow(row);
    if (row >= 0)
        MakeCurrent(list, row);
    if (!ColourMode())
        return;
    if (row < 0)
        PlainColouring(list);
    else
        MarkFrom(list, row, box.Text());
}
