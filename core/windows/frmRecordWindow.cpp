#include "frmRecordWindow.h"

#include "IPickList.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "adoUtils.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsRecord.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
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

frmRecordWindow::frmRecordWindow(QWidget* parent, const char* objectName, const QString& caption,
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

frmRecordWindow::~frmRecordWindow() = default;

// ---- building the window ------------------------------------------------------------

QLabel* frmRecordWindow::MakeLabel(int index, const QString& caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    auto* label = new QLabel(shown, this);
    label->setObjectName(Indexed("lblLabel", index));
    label->setTextFormat(Qt::PlainText);
    return label;
}

void frmRecordWindow::AddHeading(const QString& caption)
{
    QLabel* heading = MakeLabel(0, caption);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_grid->addWidget(heading, 0, 0, 1, 4);
    m_rows = 1;
}

QLabel* frmRecordWindow::AddCaption(int index, const QString& caption, int gridRow, int gridColumn)
{
    QLabel* label = MakeLabel(index, caption);
    m_grid->addWidget(label, m_rows + gridRow, gridColumn);
    return label;
}

SmartTextBox* frmRecordWindow::AddBox(int index, const QString& tag, int gridRow, int gridColumn, int maxLength)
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

SmartTextBox* frmRecordWindow::AddText(int index, const QString& caption, const QString& tag, int column, int row,
                                       int maxLength)
{
    AddCaption(index, caption, row, column * 2);
    return AddBox(index, tag, row, column * 2 + 1, maxLength);
}

SmartTextBox* frmRecordWindow::AddPickList(int index, const QString& caption, const QStringList& items, int column,
                                           int row)
{
    SmartTextBox* field = AddListField(index, caption, EntryFamily::ComboBox, column, row);
    FillPickList(index, items);
    return field;
}

SmartTextBox* frmRecordWindow::AddListField(int index, const QString& caption, EntryFamily family, int column, int row,
                                            int widthTwips)
{
    auto* field = new SmartTextBox(this, family);
    field->setObjectName(Indexed("txtSmartCombo", index));
    field->setFixedWidth(widthTwips / Twips);
    field->installEventFilter(this);
    auto* list = new SmartComboList(this);
    list->setObjectName(Indexed("vsfSmartCombo", index));
    list->setFixedSize(widthTwips / Twips, 900 / Twips);
    list->setTag(QStringLiteral("3"));
    list->hide();
    field->setList(list);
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

void frmRecordWindow::FillPickList(int index, const QStringList& items)
{
    SmartComboList* list = List(index);
    if (!list)
        return;
    list->Clear();
    list->setCols(2);
    list->setColWidth(0, list->width() * Twips);
    list->setColWidth(1, 0);
    for (const QString& item : items)
        list->AddItem(item);
}

void frmRecordWindow::RequireNumber(SmartTextBox* field, const QString& caption, int minimum, int maximum)
{
    m_numbers.push_back({field, caption, minimum, maximum});
}

void frmRecordWindow::Bind(SmartTextBox* field, const char* column, Entry entry)
{
    m_bindings.push_back({field, QString::fromLatin1(column), entry});
}

QPushButton* frmRecordWindow::MakeButton(int index, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(Indexed("cmdSmartButton", index));
    button->setFixedSize(1200 / Twips, 420 / Twips);
    button->installEventFilter(this);
    // Enter moves between fields; it never presses a button.
    button->setAutoDefault(false);
    return button;
}

void frmRecordWindow::Finish()
{
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save = MakeButton(0, QStringLiteral("&Save"));
    connect(m_save, &QPushButton::clicked, this, [this] { SaveRecord(); });
    buttons->addWidget(m_save);
    if (m_offerDelete) {
        m_delete = MakeButton(1, QStringLiteral("&Delete"));
        m_delete->setEnabled(false);
        connect(m_delete, &QPushButton::clicked, this, [this] { DeleteRecord(); });
        buttons->addWidget(m_delete);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    m_status->setMessage(QStringLiteral("F12 - Save   Esc Esc - Close"));
    outer->addWidget(m_status);

    m_record = Record();
    if (!m_record)
        return;
    RecordEvents& events = m_record->Events();
    events.ClassToControl = [this] {
        try {
            ClassToControl();
        } catch (...) {
            modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ClassToControl"));
        }
    };
    events.ValidateControl = [this](bool& Cancel) {
        try {
            if (!CheckNumbers() || !ValidateFields())
                Cancel = true;
            else if (HasSideRecords())
                BeginSideGroup();
        } catch (...) {
            modGloble::ReportError(objectName(), m_recordName + QStringLiteral("_ValidateControl"));
            Cancel = true;
        }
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
    events.Deleted = [this] { m_deleted = true; };
    if (!m_deferredOpening)
        OpenInMode(m_mode);
}

void frmRecordWindow::OpenInMode(Mode mode)
{
    m_mode = mode;
    if (m_delete)
        m_delete->setEnabled(mode == ModifyMode);
    if (!m_record)
        return;
    // A settings record keeps its own mode (it knows whether its row exists).
    if (m_record->Kind() != clsRecord::RowKind::Settings)
        m_record->setOperationMode(mode);
    if (mode == ModifyMode)
        m_record->Load1();
}

void frmRecordWindow::ReleaseRecord()
{
    if (m_record)
        m_record->Events().clear();
    m_record = nullptr;
}

// ---- the binding table ----------------------------------------------------------------

void frmRecordWindow::ClassToControl()
{
    for (const Binding& b : m_bindings) {
        const QVariant value = m_record->ColumnValue(b.column);
        switch (b.entry) {
        case Entry::Typed:
            modEntryFunction::Let(*b.field, value);
            break;
        case Entry::Text:
            b.field->setText(value.toString());
            break;
        case Entry::Code: {
            IPickList* list = b.field->List();
            if (!list)
                break;
            for (int row = 0; row < list->Rows(); ++row) {
                if (list->TextMatrix(row, 1) == value.toString()) {
                    modEntryFunction::Let(*b.field, list->TextMatrix(row, 0));
                    break;
                }
            }
            break;
        }
        }
    }
}

bool frmRecordWindow::ControlToClass()
{
    for (const Binding& b : m_bindings) {
        QVariant value;
        switch (b.entry) {
        case Entry::Typed:
            value = modEntryFunction::Get(*b.field);
            break;
        case Entry::Text:
            value = b.field->Text();
            break;
        case Entry::Code: {
            const IPickList* list = b.field->List();
            if (!list || list->Row() < 0)
                continue;
            value = list->TextMatrix(list->Row(), 1);
            break;
        }
        }
        if (!m_record->setColumnValue(b.column, value)) {
            b.field->setFocus();
            return false;
        }
    }
    return true;
}

bool frmRecordWindow::CheckNumbers()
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

int frmRecordWindow::Number(const SmartTextBox* field)
{
    return field->Text().trimmed().toInt();
}

// ---- commands ---------------------------------------------------------------------------

bool frmRecordWindow::ConfirmModifyPassword()
{
    return frmUserPassword::ConfirmModify(this);
}

bool frmRecordWindow::ConfirmDeletePassword()
{
    return frmUserPassword::ConfirmDelete(this);
}

bool frmRecordWindow::SaveRecord()
{
    try {
        if (!m_record || !BeforeSave())
            return false;
        if (m_mode == ModifyMode && !ConfirmModifyPassword())
            return false;
        m_saved = false;
        m_sideGroup.reset();
        const bool written = m_record->Save() && m_saved;
        if (m_sideGroup) {
            // The record's write is held in the window's transaction until its side records
            // are written too; a failure of either rolls both back.
            if (!written || !SaveSideRecords()) {
                m_sideGroup.reset();
                return false;
            }
            m_sideGroup->commit();
            m_sideGroup.reset();
        } else if (!written) {
            return false;
        }
        Saved();
        return true;
    } catch (...) {
        m_sideGroup.reset();
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmRecordWindow::BeginSideGroup()
{
    adoUtils& ado = DataManager().Ado();
    if (!ado.Connect(2))
        return;
    if (const std::shared_ptr<dbConnection> connection = ado.GetConnection(2))
        m_sideGroup = std::make_unique<dbGroupTransaction>(*connection);
}

bool frmRecordWindow::DeleteRecord()
{
    try {
        if (!m_record || m_mode != ModifyMode || (m_delete && !m_delete->isEnabled()) || !ConfirmDeletePassword())
            return false;
        if (modGloble::ShowMessage(QStringLiteral("Are You Want Delete\r\nThis Master ???"),
                                   clsInformation::IconQuestion, clsInformation::StyleYesNo)
            != 0)
            return false;
        m_deleted = false;
        if (!m_record->Delete() || !m_deleted)
            return false;
        Deleted();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

// ---- controls ---------------------------------------------------------------------------

SmartTextBox* frmRecordWindow::Text(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartText", index));
}

SmartTextBox* frmRecordWindow::Combo(int index) const
{
    return findChild<SmartTextBox*>(Indexed("txtSmartCombo", index));
}

SmartComboList* frmRecordWindow::List(int index) const
{
    return findChild<SmartComboList*>(Indexed("vsfSmartCombo", index));
}

QLabel* frmRecordWindow::Label(int index) const
{
    return findChild<QLabel*>(Indexed("lblLabel", index));
}

void frmRecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlaceLists();
}

void frmRecordWindow::PlaceLists()
{
    // Each drop-down lies under its field, above the other controls.
    for (SmartTextBox* field : findChildren<SmartTextBox*>()) {
        if (QWidget* list = field->List() ? field->List()->ListWidget() : nullptr) {
            list->move(field->mapTo(this, QPoint(0, field->height())));
            list->raise();
        }
    }
}

void frmRecordWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only when pressed twice on the same field (the common keys), never at once.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmRecordWindow::closeEvent(QCloseEvent* event)
{
    // Two more Esc presses are needed after a cancelled close.
    modGloble::setEscControlName(QString());
    modGloble::setEscControlIndex(0);
    if (m_confirmQuit
        && modGloble::ShowMessage(QStringLiteral("Do You Want Quit Now ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo)
               == 1) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmRecordWindow::OpenPickListHasFocus() const
{
    const auto* field = qobject_cast<const SmartTextBox*>(focusWidget());
    const QWidget* list = field && field->List() ? field->List()->ListWidget() : nullptr;
    return list && list->isVisible();
}

bool frmRecordWindow::NavigationKey(QKeyEvent* event)
{
    if (m_mode != ModifyMode || !m_record || OpenPickListHasFocus())
        return false;
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    bool (clsRecord::*step)() = nullptr;
    if (shift == Qt::ControlModifier && event->key() == Qt::Key_Home)
        step = &clsRecord::GetFirst;
    else if (shift == Qt::ControlModifier && event->key() == Qt::Key_End)
        step = &clsRecord::GetLast;
    else if (shift == Qt::NoModifier && event->key() == Qt::Key_PageDown)
        step = &clsRecord::GetNext;
    else if (shift == Qt::NoModifier && event->key() == Qt::Key_PageUp)
        step = &clsRecord::GetPrevious;
    if (!step)
        return false;
    (m_record->*step)();
    return true;
}

bool frmRecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        try {
            if (WindowKey(key) || NavigationKey(key))
                return true;
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
            return true;
        }
        if (key->key() == Qt::Key_F12) {
            SaveRecord();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
