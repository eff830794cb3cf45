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

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace modPickListField {

namespace {

constexpr modTwips::Unit Twips{};

// Lays a drop-down under its box each time it shows: the box may have moved since (a field
// shown or hidden in the same line), and a list never opens anywhere else.
class UnderItsBox : public QObject
{
public:
    UnderItsBox(SmartTextBox* field, QWidget* list) : QObject(list), m_field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && list && m_field && list->parentWidget()) {
            list->move(m_field->mapTo(list->parentWidget(), QPoint(0, m_field->height())));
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
            modEntryFunction::Let(field, field.Text());
        }
    } catch (...) {
        modGloble::setSubMasterOpen(false);
        modGloble::ReportError(owner ? owner->objectName() : QString(), procedure);
    }
}

} // namespace modPickListField
