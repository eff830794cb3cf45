#include "modPickListField.h"
#include "ui/modTwips.h"

#include "IPickList.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace modPickListField {

namespace {

constexpr modTwips::Unit Twips{};

// The fields, buttons and grids of the window a drop-down could cover, in the window's
// coordinates: every one shown but the list's own field and the list itself.
std::vector<QRect> FieldsAround(QWidget* window, const QWidget* list, const QWidget* own)
{
    std::vector<QRect> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == list || w == own || !w->isVisible() || w->isWindow() || list->isAncestorOf(w))
            continue;
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)))
            continue;
        // A part of another field (a grid's own editor) counts as that field.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QLineEdit*>(p))
                inner = true;
        if (!inner)
            fields.emplace_back(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    return fields;
}

int Covered(const QRect& place, const std::vector<QRect>& fields)
{
    int area = 0;
    for (const QRect& f : fields) {
        const QRect both = place.intersected(f);
        if (!both.isEmpty())
            area += both.width() * both.height();
    }
    return area;
}

// Where a drop-down opens: under its field, unless it would cover another field there; then
// the first place beside the field where the window has room (above it, at its right, at its
// left, or further down, past the fields under it); where every place covers some field, the
// one that covers least.
QPoint ListPlace(QWidget* window, const QWidget* list, const QWidget* field)
{
    const QRect box(field->mapTo(window, QPoint(0, 0)), field->size());
    const QSize size = list->size();
    const QRect room = window->rect();
    const std::vector<QRect> fields = FieldsAround(window, list, field);
    std::vector<QPoint> places{box.bottomLeft() + QPoint(0, 1),
                               QPoint(box.left(), box.top() - size.height()),
                               QPoint(box.right() + 1, box.top()),
                               QPoint(box.left() - size.width(), box.top())};
    // Down the window below the field, each step past the fields the last place covered.
    QPoint down = places.front();
    for (int step = 0; step < 4; ++step) {
        int past = down.y();
        const QRect place(down, size);
        for (const QRect& f : fields)
            if (place.intersects(f))
                past = std::max(past, f.bottom() + 1);
        if (past == down.y())
            break;
        down.setY(past);
        places.push_back(down);
    }
    QPoint best = places.front();
    int least = -1;
    for (const QPoint& at : places) {
        const QRect place(at, size);
        if (!room.contains(place))
            continue;
        const int covered = Covered(place, fields);
        if (covered == 0)
            return at;
        if (least < 0 || covered < least) {
            least = covered;
            best = at;
        }
    }
    return best;
}

// Places a drop-down each time it shows: the box may have moved since (a field shown or
// hidden in the same line), and the fields around it may have changed.
class UnderItsBox : public QObject
{
public:
    UnderItsBox(SmartTextBox* field, QWidget* list) : QObject(list), m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && list && m_field && list->parentWidget()) {
            list->move(ListPlace(list->parentWidget(), list, m_field));
            list->raise();
        }
        return false;
    }

private:
    QPointer<SmartTextBox> m_field;
};

} // namespace

SmartTextBox* Make(QWidget* window, int index, int widthTwips)
{
    return Make(window, index, widthTwips, EntryFamily::ComboBox);
}

SmartTextBox* Make(QWidget* window, int index, int widthTwips, EntryFamily family)
{
    auto* field = new SmartTextBox(window, family);
    field->setObjectName(QStringLiteral("txtSmartCombo_%1").arg(index));
    field->setFixedWidth(widthTwips / Twips);
    auto* list = new SmartComboList(window);
    list->setObjectName(QStringLiteral("vsfSmartCombo_%1").arg(index));
    list->setFixedSize(widthTwips / Twips, 900 / Twips);
    list->setTag(QStringLiteral("3"));
    list->hide();
    list->installEventFilter(new UnderItsBox(field, list));
    field->setList(list);
    QObject::connect(field, &SmartTextBox::Validate, window, [field, list](bool& Cancel) {
        // A stored master the list no longer offers may be passed while the box shows it.
        if (modEntryFunction::ComboBox_Get(*field, *list).isEmpty() && !field->ShowsKeptText())
            Cancel = true;
    });
    QObject::connect(field, &QLineEdit::textChanged, window, [field, list](const QString& text) {
        if (text.isEmpty() && field->hasFocus())
            list->show();
    });
    return field;
}

void Fill(SmartComboList* list, const QStringList& items, int widthTwips)
{
    if (!list)
        return;
    list->Clear();
    list->setCols(2);
    list->setColWidth(0, widthTwips);
    list->setColWidth(1, 0);
    for (const QString& item : items)
        list->AddItem(item);
}

void PlaceLists(QWidget* window)
{
    for (SmartTextBox* field : window->findChildren<SmartTextBox*>()) {
        if (QWidget* list = field->List() ? field->List()->ListWidget() : nullptr) {
            list->move(field->mapTo(window, QPoint(0, field->height())));
            list->raise();
        }
    }
}

bool IsCreateMasterKey(int KeyCode, int Shift)
{
    constexpr int KeyF3 = 114, KeyC = 67, AltShift = 4;
    return KeyCode == KeyF3 || (KeyCode == KeyC && Shift == AltShift);
}

void CreateMaster(QWidget* owner, SmartTextBox& field, const QString& window, QVariantMap properties,
                  const std::function<void()>& reload, const QString& procedure)
{
    try {
        if (!modWindowRights::MayOpen(window, properties.value(QStringLiteral("FormType"), -1).toInt()))
            return;
        properties.insert(QStringLiteral("SubForm"), true);
        modGloble::setSavedMasterName(QString());
        modGloble::setSubMasterOpen(true);
        clsWindowOpener::Open(window, properties, owner);
        modGloble::setSubMasterOpen(false);
        if (reload)
            reload();
        const QString created = modGloble::SavedMasterName().trimmed();
        if (!created.isEmpty()) {
            modEntryFunction::Let(field, created);
            modGloble::setSavedMasterName(QString());
        } else {
            modEntryFunction::TakeBack(field);
        }
    } catch (...) {
        modGloble::setSubMasterOpen(false);
        modGloble::ReportError(owner ? owner->objectName() : QString(), procedure);
    }
}

} // namespace modPickListField
