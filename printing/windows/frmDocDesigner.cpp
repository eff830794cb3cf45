#include "frmDocDesigner.h"

#include <algorithm>
#include <utility>

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modEntryFunction.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Twips = 15;
constexpr int DesignWidth = 11910;
constexpr int DesignHeight = 9525;
constexpr int StatusHeight = 405;
constexpr int PickerHeight = 7170;
constexpr int PickerWidths[2] = {4000, 3000};
const QColor FormBack(236, 233, 216);
const QColor Entered(192, 255, 255);

int Px(int twips)
{
    return twips / Twips;
}

void Paint(QWidget* box, const QColor& colour)
{
    if (auto* smart = qobject_cast<SmartTextBox*>(box)) {
        smart->setBackColor(quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16);
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

// The boxes show line breaks as the editor keeps them; the design stores CR LF.
QString Stored(const QString& shown)
{
    QString text = shown;
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString Shown(const QString& stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

frmDocDesigner::frmDocDesigner(QWidget* parent, const char* objectName, Layout layout)
    : QDialog(parent), m_layout(std::move(layout))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("Document Designer"));
    setModal(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, FormBack);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(Px(DesignWidth), Px(DesignHeight));
    setWindowState(windowState() | Qt::WindowMaximized);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblLabel_0"));
    m_heading->setGeometry(Px(75), Px(240), Px(10665), Px(400));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    m_heading->setFont(headingFont);

    QWidget* previous = nullptr;
    for (const BoxSpec& spec : m_layout.boxes) {
        BoxParts parts{spec};
        const QString name = QStringLiteral("txtSmartText_%1").arg(spec.index);
        if (spec.kind == BoxKind::Design) {
            auto* edit = new QPlainTextEdit(this);
            edit->setTabChangesFocus(true);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->setFont(QFont(QStringLiteral("Courier New")));
            edit->setPlainText(QString::fromLatin1(spec.initial));
            parts.box = edit;
        } else {
            auto* box = new SmartTextBox(this);
            box->setTag(spec.kind == BoxKind::Number ? QStringLiteral("N") : QStringLiteral("Y"));
            box->setText(QString::fromLatin1(spec.initial));
            // Selected once the typed entry has taken the box (it puts the caret at the end),
            // the caret at its start, so that typing replaces the whole count.
            if (spec.selectsAll)
                connect(box, &SmartTextBox::GotFocus, this, [box] {
                    const int length = int(box->text().size());
                    box->setSelection(length, -length);
                });
            parts.box = box;
        }
        parts.box->setObjectName(name);
        parts.box->setGeometry(Px(spec.left), Px(spec.top), Px(spec.width), Px(spec.height));
        parts.box->installEventFilter(this);
        parts.label = new QLabel(QString::fromLatin1(spec.caption).replace(QStringLiteral("&&"), QStringLiteral("&")), this);
        parts.label->setObjectName(QStringLiteral("lblLabel_%1").arg(spec.index));
        if (spec.kind == BoxKind::Design) {
            parts.label->setGeometry(Px(spec.left), Px(spec.top) - 18, Px(spec.width), 16);
        } else {
            const int width = parts.label->fontMetrics().horizontalAdvance(parts.label->text()) + 8;
            parts.label->setGeometry(Px(spec.left) - width, Px(spec.top), width, Px(spec.height));
            parts.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_boxes.push_back(parts);
    }
    // One section shows at a time: Tab goes through its boxes as they stand, top to bottom and
    // left to right, so the counts under the design boxes come after them.
    std::vector<const BoxParts*> placed;
    for (const BoxParts& parts : m_boxes)
        placed.push_back(&parts);
    std::stable_sort(placed.begin(), placed.end(), [](const BoxParts* a, const BoxParts* b) {
        return std::pair(a->spec.top, a->spec.left) < std::pair(b->spec.top, b->spec.left);
    });
    for (const BoxParts* parts : placed) {
        if (previous)
            setTabOrder(previous, parts->box);
        previous = parts->box;
    }
    for (int i : {FieldPicker, PrinterPicker}) {
        auto* grid = new VSFlexGrid(this);
        grid->setObjectName(QStringLiteral("vsfSmartCombo_%1").arg(i));
        grid->setFont(QFont(QStringLiteral("Courier New")));
        grid->resize(Px(PickerWidths[i]), Px(PickerHeight));
        grid->setFixedRows(0);
        grid->setFixedCols(0);
        grid->setCols(2);
        grid->setSelectionMode(1);
        grid->hide();
        grid->installEventFilter(this);
        m_pickers[i] = grid;
        if (previous)
            setTabOrder(previous, grid);
        previous = grid;
    }
    for (const SectionSpec& section : m_layout.sections) {
        auto* button = new QPushButton(QString::fromLatin1(section.caption), this);
        button->setObjectName(QStringLiteral("cmdSmartButton_%1").arg(section.button));
        button->setGeometry(Px(section.left), Px(7725), Px(1200), Px(420));
        button->installEventFilter(this);
        const int index = section.button;
        connect(button, &QPushButton::clicked, this, [this, index] { ShowSection(index); });
        m_buttons[section.button] = button;
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMessage(HelpLine());

    objConfigDocDesign.Events().ClassToControl = [this] { ClassToControl(); };
    objConfigDocDesign.Events().ValidateControl = [this](bool& Cancel) {
        try {
            Cancel = !ValidateDesign();
        } catch (...) {
            Cancel = true;
            modGloble::ReportError(this->objectName(), QStringLiteral("objConfigDocDesign_ValidateControl"));
        }
    };
    objConfigDocDesign.Events().ControlToClass = [this](bool& Cancel) { ControlToClass(Cancel); };
    objConfigDocDesign.Events().Saved = [this] { Saved(); };
    // The window sees every key before its controls.
    qApp->installEventFilter(this);
}

frmDocDesigner::~frmDocDesigner()
{
    qApp->removeEventFilter(this);
    objConfigDocDesign.Events().clear();
}

QString frmDocDesigner::HelpLine()
{
    return QStringLiteral("Alt+S=>Save Document Design     Alt+L=>Load Design Format     F4=>Printable Fields     "
                          "F6=>Data Fields      F12=>Save");
}

int frmDocDesigner::Tell(const QString& text, int icon, int style)
{
    return modGloble::ShowMessage(text, icon, style);
}

const frmDocDesigner::BoxParts* frmDocDesigner::Parts(int index) const
{
    for (const BoxParts& parts : m_boxes)
        if (parts.spec.index == index)
            return &parts;
    return nullptr;
}

QWidget* frmDocDesigner::Box(int index) const
{
    const BoxParts* parts = Parts(index);
    return parts ? parts->box : nullptr;
}

SmartTextBox* frmDocDesigner::SettingBox(int index) const
{
    return qobject_cast<SmartTextBox*>(Box(index));
}

QString frmDocDesigner::BoxText(int index) const
{
    QWidget* box = Box(index);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        return Stored(edit->toPlainText());
    if (auto* smart = qobject_cast<SmartTextBox*>(box))
        return smart->text();
    return QString();
}

void frmDocDesigner::setBoxText(int index, const QString& text)
{
    QWidget* box = Box(index);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        edit->setPlainText(Shown(text));
    else if (auto* smart = qobject_cast<SmartTextBox*>(box))
        smart->setText(text);
}

bool frmDocDesigner::IsSettingBox(const QWidget* widget) const
{
    for (const BoxParts& parts : m_boxes)
        if (parts.box == widget)
            return parts.spec.kind != BoxKind::Design;
    return false;
}

bool frmDocDesigner::IsPicker(const QWidget* widget) const
{
    return widget && (widget == m_pickers[0] || widget == m_pickers[1]);
}

void frmDocDesigner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_setUp)
        return;
    m_setUp = true;
    modGloble::setSavedMasterMode(0);
    CheckFormType();
    if (!m_layout.sections.empty())
        ShowSection(m_layout.sections.front().button);
    if (QWidget* first = Box(m_layout.headerBox))
        first->setFocus();
}

void frmDocDesigner::CheckFormType()
{
    try {
        LoadPrinterTags();
        setWindowTitle(CaptionOf(m_formType));
        m_heading->setText(QStringLiteral("Document Design of :  ") + m_name1);
        m_status->setMessage(HelpLine());
        if (!m_name1.isEmpty()) {
            objConfigDocDesign.setCode(m_code);
            objConfigDocDesign.Load1();
            objConfigDocDesign.setOperationMode(2);
            m_modifying = true;
            bool empty = true;
            for (int index : m_layout.neverWritten)
                empty = empty && BoxText(index).isEmpty();
            if (empty) {
                setBoxText(m_layout.headerBox, QStringLiteral("<PRINTER_INIT>"));
                setBoxText(m_layout.footerBox, QStringLiteral("<FORM_FEED>"));
                // The empty row made with the format holds no counts either: untouched, it starts
                // from those of a new design (one copy, the lines of a page), not from 0.
                bool untouched = m_layout.newDesignCounts;
                for (const BoxParts& parts : m_boxes)
                    if (parts.spec.kind != BoxKind::Design)
                        untouched = untouched && modEntryFunction::TextBox_Get(*SettingBox(parts.spec.index)).toDouble() == 0;
                for (const BoxParts& parts : m_boxes)
                    if (untouched && parts.spec.kind != BoxKind::Design)
                        setBoxText(parts.spec.index, QString::fromLatin1(parts.spec.initial));
            }
        } else {
            objConfigDocDesign.setOperationMode(1);
            m_modifying = false;
        }
        m_askOnQuit = true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
    }
}

void frmDocDesigner::ShowSection(int button)
{
    for (const BoxParts& parts : m_boxes) {
        parts.box->hide();
        parts.label->hide();
    }
    for (const SectionSpec& section : m_layout.sections) {
        if (section.button != button)
            continue;
        QWidget* typing = nullptr;
        for (int index : section.boxes)
            if (const BoxParts* parts = Parts(index)) {
                parts->box->show();
                parts->label->show();
                if (!typing && parts->spec.kind == BoxKind::Design)
                    typing = parts->box;
            }
        // The section opens ready to be written: in its design text box, else its first box.
        if (!typing && !section.boxes.empty())
            typing = Box(section.boxes.front());
        if (typing && isVisible())
            typing->setFocus(Qt::OtherFocusReason);
    }
}

void frmDocDesigner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int status = Px(StatusHeight);
    m_status->setGeometry(0, h - status, w, status);
    for (const BoxParts& parts : m_boxes) {
        if (parts.spec.kind != BoxKind::Design)
            continue;
        // Never narrower than a few characters, however small the window.
        const int width = std::max(Px(600), w - Px(parts.spec.left) - Px(300));
        parts.box->resize(width, parts.box->height());
        parts.label->resize(width, parts.label->height());
    }
    const int top = std::max(0, h - 2 * status - m_pickers[0]->height());
    m_pickers[PrinterPicker]->move(2, top);
    m_pickers[FieldPicker]->move(std::max(0, w - m_pickers[FieldPicker]->width() - Px(100)), top);
    for (VSFlexGrid* grid : m_pickers)
        grid->setColWidth(0, grid->viewport()->width() * Twips);
}

void frmDocDesigner::FillPicker(VSFlexGrid* grid, std::vector<modDesignPickers::Entry> entries)
{
    modDesignPickers::SortByName(entries);
    grid->setRows(0);
    grid->setCols(2);
    grid->setColWidth(0, grid->width() * Twips);
    grid->setColHidden(1, true);
    for (modDesignPickers::Entry& entry : entries)
        grid->AddItem(std::vector<QString>{std::move(entry.name), std::move(entry.text)});
    if (grid->Rows() > 0) {
        grid->setRow(0);
        grid->setCol(0);
    }
}

void frmDocDesigner::LoadPrinterTags()
{
    FillPicker(m_pickers[PrinterPicker], modDesignPickers::PrinterTags());
}

void frmDocDesigner::LoadFieldList()
{
    FillPicker(m_pickers[FieldPicker], FieldList(m_pickerSection));
}

void frmDocDesigner::BoxEntered(int index)
{
    const BoxParts* parts = Parts(index);
    if (!parts)
        return;
    Paint(parts->box, Entered);
}

void frmDocDesigner::BoxLeft(int index)
{
    const BoxParts* parts = Parts(index);
    if (!parts)
        return;
    if (index != m_pickerSection) {
        m_pickerSection = index;
        try {
            LoadFieldList();
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("LoadFieldList"));
        }
    }
    Paint(parts->box, Qt::white);
}

void frmDocDesigner::ShowPicker(int index)
{
    VSFlexGrid* grid = m_pickers[index];
    grid->show();
    grid->raise();
    grid->setFocus();
}

void frmDocDesigner::ClosePicker(int index)
{
    m_pickers[index]->hide();
    if (QWidget* box = Box(m_pickerSection); box && box->isVisible())
        box->setFocus();
}

void frmDocDesigner::InsertFromPicker(int index)
{
    VSFlexGrid* grid = m_pickers[index];
    QWidget* box = Box(m_pickerSection);
    // The box last left belongs to a section now hidden (or no box was left yet).
    if (!box || !box->isVisible()) {
        Tell(QStringLiteral("Please Select Field Position"), clsInformation::IconStop);
        return;
    }
    const int row = grid->Row();
    const QString text = row >= 0 && row < grid->Rows() ? grid->TextMatrix(row, 1) : QString();
    box->setFocus();
    grid->hide();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        // In front of a selection, never over it.
        QTextCursor cursor = edit->textCursor();
        const int at = cursor.selectionStart();
        cursor.clearSelection();
        cursor.setPosition(at);
        cursor.insertText(text);
        edit->setTextCursor(cursor);
    } else if (auto* smart = qobject_cast<SmartTextBox*>(box)) {
        const int at = smart->hasSelectedText() ? smart->selectionStart() : smart->cursorPosition();
        smart->setText(smart->text().left(at) + text + smart->text().mid(at));
        smart->setCursorPosition(at + int(text.size()));
    }
}

bool frmDocDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (widget->window() != this || !isVisible())
            return false;
        // A key that came back up from the control that has the focus was seen there.
        QWidget* focus = focusWidget() ? focusWidget() : this;
        if (widget != focus)
            return false;
        return FormKeyDown(widget, static_cast<QKeyEvent*>(event));
    }
    case QEvent::ShortcutOverride: {
        // The section accelerators come to the window as keys, so a section shows at once.
        auto* key = static_cast<QKeyEvent*>(event);
        if (widget->window() == this && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                                            Qt::AltModifier && SectionOfKey(key->key()) != 0) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        for (const BoxParts& parts : m_boxes)
            if (parts.box == widget)
                BoxEntered(parts.spec.index);
        return false;
    case QEvent::FocusOut:
        for (const BoxParts& parts : m_boxes)
            if (parts.box == widget)
                BoxLeft(parts.spec.index);
        if (IsPicker(widget) && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            widget->hide();
        return false;
    default:
        return false;
    }
}

int frmDocDesigner::SectionOfKey(int key) const
{
    for (const SectionSpec& section : m_layout.sections) {
        const QString caption = QString::fromLatin1(section.caption);
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size() && key == caption.at(amp + 1).toUpper().unicode())
            return section.button;
    }
    return 0;
}

bool frmDocDesigner::FormKeyDown(QWidget* receiver, QKeyEvent* key)
{
    try {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const int code = key->key();
        const int picker = receiver == m_pickers[0] ? 0 : receiver == m_pickers[1] ? 1 : -1;
        if (picker >= 0 && (code == Qt::Key_Escape || code == Qt::Key_F10)) {
            ClosePicker(picker);
            return true;
        }
        if (picker >= 0 && (code == Qt::Key_Return || code == Qt::Key_Enter)) {
            InsertFromPicker(picker);
            return true;
        }
        if (code == Qt::Key_F12) {
            SaveDesign();
            return true;
        }
        if (code == Qt::Key_F4 || code == Qt::Key_F6) {
            if (modifiers == Qt::NoModifier && !IsSettingBox(receiver)) {
                ShowPicker(code == Qt::Key_F4 ? PrinterPicker : FieldPicker);
                return true;
            }
            return false;
        }
        if (code == Qt::Key_S || code == Qt::Key_L) {
            if (modifiers == Qt::AltModifier) {
                if (code == Qt::Key_S)
                    SaveToFile();
                else
                    LoadFromFile();
                return true;
            }
            return false;
        }
        // The section buttons' accelerators, whichever control has the focus.
        if (modifiers == Qt::AltModifier)
            if (const int button = SectionOfKey(code); button != 0) {
                m_buttons[button]->setFocus();
                ShowSection(button);
                return true;
            }
        int keyCode = code;
        const QPointer<QWidget> alive = this;
        const bool closed = modGloble::CommonFormKeyDown(this, keyCode, int(modifiers));
        return closed || !alive || keyCode == 0;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
    }
    return true;
}

void frmDocDesigner::ClassToControl()
{
    try {
        for (const BoxParts& parts : m_boxes) {
            const QVariant value = objConfigDocDesign.ColumnValue(QString::fromLatin1(parts.spec.column));
            if (parts.spec.kind == BoxKind::Design)
                setBoxText(parts.spec.index, value.toString());
            else
                modEntryFunction::TextBox_Let(*SettingBox(parts.spec.index),
                                              parts.spec.kind == BoxKind::YesNo ? QVariant(value.toBool() ? -1 : 0) : value);
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("objConfigDocDesign_ClassToControl"));
    }
}

void frmDocDesigner::ControlToClass(bool& Cancel)
{
    try {
        objConfigDocDesign.setCode(m_code);
        for (const BoxParts& parts : m_boxes) {
            const QString column = QString::fromLatin1(parts.spec.column);
            QVariant value;
            if (parts.spec.kind == BoxKind::Design)
                value = BoxText(parts.spec.index);
            else if (parts.spec.kind == BoxKind::YesNo)
                value = modEntryFunction::TextBox_Get(*SettingBox(parts.spec.index)).toInt() != 0;
            else
                value = qlonglong(modEntryFunction::TextBox_Get(*SettingBox(parts.spec.index)).toDouble());
            // A count past what the design keeps is refused rather than cut.
            if (!objConfigDocDesign.setColumnValue(column, value)) {
                Tell(QStringLiteral("Please Check ") + parts.label->text(), clsInformation::IconStop);
                Cancel = true;
                return;
            }
        }
    } catch (...) {
        Cancel = true;
        modGloble::ReportError(objectName(), QStringLiteral("objConfigDocDesign_ControlToClass"));
    }
}

bool frmDocDesigner::SaveDesign()
{
    try {
        if (m_modifying && !frmUserPassword::ConfirmModify(this))
            return false;
        return objConfigDocDesign.Save();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("cmdSmartButton_Click"));
    }
    return false;
}

void frmDocDesigner::Saved()
{
    try {
        // The window's own mode: the record settles its mode by the row it finds at each save.
        const bool adding = !m_modifying;
        if (adding) {
            Tell(QStringLiteral("Format Successfully Created"), clsInformation::IconInformation);
            modGloble::setSavedMasterMode(1);
        } else {
            Tell(QStringLiteral("Format Successfully Modified"), clsInformation::IconInformation);
            modGloble::setSavedMasterMode(2);
        }
        if (m_subForm || !adding) {
            m_askOnQuit = false;
            close();
            return;
        }
        for (int index : m_layout.neverWritten)
            setBoxText(index, QString());
        if (QWidget* first = Box(m_layout.headerBox))
            first->setFocus();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("objConfigDocDesign_Saved"));
    }
}

std::vector<modDesignFile::Block> frmDocDesigner::Blocks() const
{
    std::vector<modDesignFile::Block> blocks;
    for (const BlockSpec& spec : m_layout.blocks)
        blocks.push_back({spec.name, BoxText(spec.box), spec.missing});
    return blocks;
}

bool frmDocDesigner::SaveDesignFormat(const QString& name)
{
    const QString failure = modDesignFile::Write(modDesignFile::ResolvedPath(name), Blocks());
    if (!failure.isEmpty())
        Tell(failure, clsInformation::IconStop);
    return failure.isEmpty();
}

bool frmDocDesigner::LoadDesignFormat(const QString& path)
{
    std::vector<modDesignFile::Block> blocks = Blocks();
    QStringList damaged;
    const QString refusal = modDesignFile::Read(path, blocks, damaged);
    if (!refusal.isEmpty()) {
        Tell(refusal, clsInformation::IconStop);
        return false;
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        setBoxText(m_layout.blocks[i].box, blocks[i].text);
    AfterFileLoaded();
    if (!damaged.isEmpty())
        Tell(modDesignFile::DamagedText(path, damaged), clsInformation::IconWarning);
    return true;
}

void frmDocDesigner::SaveToFile()
{
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("DESIGN_FORMAT")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilitySaveFile"), properties, this,
                               QStringLiteral("Save Design Format As")))
        return;
    const QString name = modGloble::SavedMasterName();
    if (!name.isEmpty())
        SaveDesignFormat(name);
}

void frmDocDesigner::LoadFromFile()
{
    const QString design = ProgramFolder::file(QStringLiteral("Design"));
    QFileDialog dialog(this, QString(), QDir(design).exists() ? design : ProgramFolder::path(),
                       QStringLiteral("Design Files(*.ini)"));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    if (!path.isEmpty())
        LoadDesignFormat(path);
}

void frmDocDesigner::closeEvent(QCloseEvent* event)
{
    modGloble::setEscControlName(QString());
    if (m_askOnQuit && Tell(QStringLiteral("Do You Want Quit Now ???"), clsInformation::IconQuestion,
                            clsInformation::StyleYesNo) == 1) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
