#include "frmConfigWindow.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsSettingsNotice.h"
#include "frmUserPassword.h"
#include "clsConfigRecord.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Twips = 15;

QString Indexed(const char* array, int index)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

} // namespace

frmConfigWindow::frmConfigWindow(QWidget* parent, const char* objectName, const QString& caption,
                                 const char* recordName)
    : QDialog(parent), m_recordName(QString::fromLatin1(recordName))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(6);
    outer->addLayout(m_grid);
    modGloble::InstallCommonKeys(this);
}

frmConfigWindow::~frmConfigWindow() = default;

QLabel* frmConfigWindow::MakeLabel(int index, const QString& caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* label = new QLabel(shown, this);
    label->setObjectName(Indexed("lblLabel", index));
    label->setTextFormat(Qt::PlainText);
    return label;
}

void frmConfigWindow::AddHeading(const QString& caption)
{
    QLabel* heading = MakeLabel(0, caption);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_grid->addWidget(heading, 0, 0, 1, 4);
    m_rows = 1;
}

QLabel* frmConfigWindow::AddCaption(int index, const QString& caption, int gridRow, int gridColumn)
{
    QLabel* label = MakeLabel(index, caption);
    m_grid->addWidget(label, m_rows + gridRow, gridColumn);
    return label;
}

SmartTextBox* frmConfigWindow::AddBox(int index, const QString& tag, int gridRow, int gridColumn, int maxLength)
{
    auto* field = new SmartTextBox(this, EntryFamily::TextBox);
    field->setObjectName(Indexed("txtSmartText", index));
    field->setTag(tag);
    field->setMaxLength(maxLength);
    field->setFixedWidth((tag == QLatin1String("P") ? 2970 : 690) / Twips);
    field->installEventFilter(this);
    m_grid->addWidget(field, m_rows + gridRow, gridColumn, Qt::AlignLeft);
    return field;
}

SmartTextBox* frmConfigWindow::AddText(int index, const QString& caption, const QString& tag, int column, int row,
                                       int maxLength)
{
    AddCaption(index, caption, row, column * 2);
    return AddBox(index, tag, row, column * 2 + 1, maxLength);
}

SmartTextBox* frmConfigWindow::AddPickList(int index, const QString& caption, const QStringList& items, int column,
                                           int row)
{
    auto* field = new SmartTextBox(this, EntryFamily::ComboBox);
    field->setObjectName(Indexed("txtSmartCombo", index));
    field->setFixedWidth(1590 / Twips);
    field->installEventFilter(this);
    auto* list = new SmartComboList(this);
    list->setObjectName(Indexed("vsfSmartCombo", index));
    list->setFixedSize(1590 / Twips, 900 / Twips);
    list->setTag(QStringLiteral("3"));
    list->hide();
    field->setList(list);
    FillPickList(index, items);
    connect(field, &SmartTextBox::Validate, this, [field, list](bool& Cancel) {
        if (modEntryFunction::ComboBox_Get(*field, *list).isEmpty())
            Cancel = true;
    });
    // Emptying the field while it has the focus shows its list again.
    connect(field, &QLineEdit::textChanged, this, [field, list](const QString& text) {
        if (text.isEmpty() && field->hasFocus())
            list->show();
    });
    m_grid->addWidget(MakeLabel(index, caption), m_rows + row, column * 2);
    m_grid->addWidget(field, m_rows + row, column * 2 + 1, Qt::AlignLeft);
    return field;
}

void frmConfigWindow::FillPickList(int index, const QStringList& items)
{
    SmartComboList* list = List(index);
    if (!list)
        return;
    list->Clear();
    list->setCols(2);
    list->setColWidth(0, 1590);
    list->setColWidth(1, 0);
    for (const QString& item : items)
        list->AddItem(item);
}

void frmConfigWindow::RequireNumber(SmartTextBox* field, const QString& caption, int minimum, int maximum)
{
    m_numbers.push_back({field, caption, minimum, maximum});
}

void frmConfigWindow::Finish()
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("cmdSmartButton_0"));
    m_save->setFixedSize(1200 / Twips, 420 / Twips);
    m_save->installEventFilter(this);
    // Enter moves between fields; it never presses Save.
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { SaveSettings(); });
    outer->addWidget(m_save, 0, Qt::AlignHCenter);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    m_status->setMessage(QStringLiteral("F12 - Save   Esc Esc - Close"));
    outer->addWidget(m_status);

    m_record = Record();
    RecordEvents& events = m_record->Events();
    events.ClassToControl = [this] {
        try {
            ClassToControl();
        } catch (...) {
            modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ClassToControl"));
        }
    };
    events.ValidateControl = [this](bool& Cancel) {
        if (!CheckNumbers() || !ValidateFields())
            Cancel = true;
    };
    events.ControlToClass = [this](bool& Cancel) {
        try {
            if (!ControlToClass())
                Cancel = true;
        } catch (...) {
            modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ControlToClass"));
            Cancel = true;
        }
    };
    events.Saved = [this] { m_saved = true; };
    m_record->Load1();
}

bool frmConfigWindow::CheckNumbers()
{
    for (const NumberCheck& check : m_numbers) {
        bool ok = false;
        const qlonglong value = check.field->Text().trimmed().toLongLong(&ok);
        if (!ok || value < check.minimum || value > check.maximum) {
            modGloble::ShowMessage(QStringLiteral("%1 Must Be Between %2 And %3")
                                       .arg(check.caption)
                                       .arg(check.minimum)
                                       .arg(check.maximum),
                                   clsInformation::IconStop, clsInformation::StyleOk);
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

int frmConfigWindow::Number(const SmartTextBox* field)
{
    return field->Text().trimmed().toInt();
}

QString frmConfigWindow::SavedMessage() const
{
    return QStringLiteral("Configuration Successfully Changed");
}

bool frmConfigWindow::SaveSettings()
{
    if (!m_record || !BeforeSave())
        return false;
    if (!frmUserPassword::ConfirmModify(this))
        return false;
    m_saved = false;
    if (!m_record->Save() || !m_saved)
        return false;
    // The record now belongs to the company; it must not call into this window again.
    m_record->Events().clear();
    m_record = nullptr;
    modGloble::ShowMessage(SavedMessage(), clsInformation::IconWarning, clsInformation::StyleOk);
    HandOver();
    // Menus and timers that depend on the settings follow the notice.
    clsSettingsNotice::Notify(m_recordName);
    accept();
    return true;
}

SmartTextBox* frmConfigWindow::Text(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartText", index));
}

SmartTextBox* frmConfigWindow::Combo(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartCombo", index));
}

SmartComboList* frmConfigWindow::List(int index) const
{
    return findChild<SmartComboList*>(Indexed("vsfSmartCombo", index));
}

QLabel* frmConfigWindow::Label(int index) const
{
    return findChild<QLabel*>(Indexed("lblLabel", index));
}

void frmConfigWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlaceLists();
}

void frmConfigWindow::PlaceLists()
{
    // Each drop-down lies under its field, above the other controls.
    for (SmartTextBox* field : findChildren<SmartTextBox*>()) {
        if (auto* list = dynamic_cast<QWidget*>(field->List())) {
            list->move(field->mapTo(this, QPoint(0, field->height())));
            list->raise();
        }
    }
}

void frmConfigWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only when pressed twice on the same field (the common keys), never at once.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmConfigWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
        SaveSettings();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
