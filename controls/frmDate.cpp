/*
 * Asks for a date, a period, a number range or a clearing answer in one small modal dialog, the
 * mode being m_formType. Show() has Load() lay out the fields for the mode from the starting and
 * ending members, then runs the dialog. Enter or Down in the mode's last field goes through
 * FieldKeyDown(), which writes the answers back to those members and calls Confirm(). Confirm()
 * sets the mode to 0, which is how the opener tells a confirmed dialog from an abandoned one, so
 * the mode has to be set again before the next Show().
 */
#include "frmDate.h"

#include "SmartTextBox.h"
#include "clsDateEntry.h"
#include "clsEntrySettings.h"
#include "modEntryFunction.h"
#include "modReportPeriod.h"

#include <QLabel>

namespace {

constexpr modTwips::Unit Twips{};
constexpr int DesignWidth = 3000;
constexpr int DesignHeight = 1620;

constexpr auto TwipRect = &frmEntryDialog::TwipRect;

// One row per field: index is both its slot in m_fields and the suffix of its object name, and tag
// selects its entry behaviour.
struct FieldDesign
{
    int index;
    QRect place;
    const char* tag;
    const char* text;
    bool visible;
};

// Field 4, the Yes/No field, has the same left and top as field 0 and starts hidden; the clearing
// mode shows it in place of field 0. Slots 2 and 3 have no row and stay null.
const FieldDesign kFields[] = {
    {0, TwipRect(1335, 630, 1305, 300), "A", "27-07-1979", true},
    {1, TwipRect(1335, 1035, 1305, 300), "A", "27-07-1979", true},
    {4, TwipRect(1335, 630, 690, 300), "Y", "Yes", false},
};

} // namespace

frmDate::frmDate(QWidget* parent) : frmEntryDialog(parent, "frmDate", DesignWidth, DesignHeight, false)
{
    setWindowTitle(QStringLiteral("Date"));
    // Sized by the highest index in use, not by the number of controls, so a loop over either list
    // must expect null slots.
    m_labels.assign(4, nullptr);
    m_fields.assign(5, nullptr);
    for (int i : {0, 1, 3}) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
    }
    for (const FieldDesign& d : kFields) {
        auto* field = new SmartTextBox(this, EntryFamily::TextBox);
        field->setObjectName(QStringLiteral("txtSmartText_%1").arg(d.index));
        field->installEventFilter(this);
        m_fields[d.index] = field;
        const int index = d.index;
        connect(field, &SmartTextBox::KeyDown, this, [this, index](int& keyCode, int) { FieldKeyDown(index, keyCode); });
        connect(field, &SmartTextBox::Validate, this, [this, index](bool& cancel) { ValidateField(index, cancel); });
    }
    // Answering No greys out the second label and date, since no date is then asked for.
    connect(m_fields[4], &QLineEdit::textChanged, this, [this] {
        const bool yes = m_fields[4]->Text() == QLatin1String("Yes");
        m_labels[1]->setEnabled(yes);
        m_fields[1]->setEnabled(yes);
    });
    // Field 4 is created last and would follow field 1 in the tab order, yet it stands in field
    // 0's place and has to come before field 1.
    setTabOrder(m_fields[0], m_fields[4]);
    setTabOrder(m_fields[4], m_fields[1]);
    Load();
}

// Puts every control back to its design state before applying the mode. The same dialog is shown
// repeatedly, and an earlier mode may have hidden, retagged or moved controls or shrunk the
// window.
void frmDate::Load()
{
    setFixedSize(DesignWidth / Twips, DesignHeight / Twips);
    struct LabelDesign
    {
        int index;
        QRect place;
        const char* caption;
    };
    const LabelDesign labels[] = {
        {3, TwipRect(1133, 120, 735, 270), "Change "},
        {0, TwipRect(255, 630, 795, 300), "From    :"},
        {1, TwipRect(255, 1035, 780, 300), "To        :"},
    };
    for (const LabelDesign& d : labels) {
        QLabel* label = m_labels[d.index];
        label->setGeometry(d.place);
        label->setText(QString::fromLatin1(d.caption));
        QFont f = label->font();
        f.setUnderline(false);
        label->setFont(f);
        label->setEnabled(true);
        label->show();
    }
    for (const FieldDesign& d : kFields) {
        SmartTextBox* field = m_fields[d.index];
        field->setGeometry(d.place);
        field->setTag(QString::fromLatin1(d.tag));
        // Lifts any limit left from earlier use: clsTextEntry::GotFocus gives date fields a length
        // of 10, which would otherwise still bind the field once it is retagged for numbers.
        field->setMaxLength(0);
        field->setAlignmentRight(false);
        field->setEnabled(true);
        field->setText(QString::fromLatin1(d.text));
        field->setVisible(d.visible);
    }

    QString heading;
    bool underline = false;
    bool shrink = false;
    switch (m_formType) {
    case Period:
        heading = QStringLiteral("Change Period");
        underline = true;
        modEntryFunction::TextBox_Let(*m_fields[0], m_startingDate);
        modEntryFunction::TextBox_Let(*m_fields[1], m_endingDate);
        break;
    case PageRange:
    case AmountRange:
    case SingleAmount: {
        heading = m_formType == PageRange ? QStringLiteral("Select Page Range") : QStringLiteral("Select Range");
        if (m_formType == PageRange) {
            m_labels[0]->setText(QStringLiteral("From"));
            m_labels[1]->setText(QStringLiteral("To"));
        }
        // The tag has to change before the numbers are put in, because it decides how a value is
        // written into the field.
        const QString tag = m_formType == PageRange ? QStringLiteral("NN") : QStringLiteral("C");
        for (int i : {0, 1}) {
            m_fields[i]->setTag(tag);
            m_fields[i]->setAlignmentRight(true);
        }
        modEntryFunction::TextBox_Let(*m_fields[0], m_startingNumber);
        modEntryFunction::TextBox_Let(*m_fields[1], m_endingNumber);
        if (m_formType == SingleAmount) {
            m_labels[0]->hide();
            m_labels[1]->hide();
            m_fields[1]->hide();
            shrink = true;
        }
        break;
    }
    case ClearingDate:
        heading = QStringLiteral("Clearing Date");
        underline = true;
        m_labels[0]->setText(QStringLiteral("Cleard"));
        m_labels[1]->setText(QStringLiteral("Cleared On"));
        modEntryFunction::TextBox_Let(*m_fields[0], m_startingDate);
        m_fields[0]->hide();
        m_fields[4]->show();
        modEntryFunction::TextBox_Let(*m_fields[4], true);
        modEntryFunction::TextBox_Let(*m_fields[1], m_endingDate);
        // m_optionValue1 works both ways. On opening, true lets the user change the Yes/No answer
        // and false fixes it at Yes; on confirming it is overwritten with the answer, so an opener
        // sets it before each use.
        m_fields[4]->setEnabled(m_optionValue1);
        m_labels[0]->setEnabled(m_optionValue1);
        break;
    case OpenerHeadedDate:
        m_labels[0]->hide();
        m_labels[1]->hide();
        modEntryFunction::TextBox_Let(*m_fields[0], m_startingDate);
        m_fields[1]->hide();
        shrink = true;
        break;
    default:
        heading = QStringLiteral("Change Date");
        m_labels[0]->hide();
        m_labels[1]->hide();
        modEntryFunction::TextBox_Let(*m_fields[0], m_startingDate);
        modEntryFunction::TextBox_Let(*m_fields[1], m_endingDate);
        m_fields[1]->hide();
        shrink = true;
        break;
    }
    // The single-field modes use a window of 2000 by 1320 twips. Field 0 at its design left of
    // 1335 would end at 2640, past the edge, so it is centred with a shift of 50, giving a left of
    // about 398. The window is resized first because width() is read for the centring.
    if (shrink) {
        setFixedSize((DesignWidth - 1000) / Twips, (DesignHeight - 300) / Twips);
        QRect r = m_fields[0]->geometry();
        r.moveLeft(width() / 2 - r.width() / 2 + 50 / Twips);
        m_fields[0]->setGeometry(r);
    }
    QLabel* head = m_labels[3];
    // The opener's heading serves every mode; the mode's own heading all but the opener-headed.
    if (!m_formHeadder.isEmpty())
        head->setText(m_formHeadder);
    else if (m_formType != OpenerHeadedDate && !heading.isEmpty())
        head->setText(heading);
    QFont f = head->font();
    f.setUnderline(underline);
    head->setFont(f);
    // The label takes the size of its new text and font first, as the centring below depends on
    // its width.
    head->adjustSize();
    head->move(width() / 2 - head->width() / 2, head->y());
}

// Returns 0 when the user confirmed, otherwise the mode the dialog was opened with.
int frmDate::Show()
{
    Load();
    exec();
    return m_formType;
}

void frmDate::showEvent(QShowEvent* event)
{
    frmEntryDialog::showEvent(event);
    Activate();
}

// Picks the first field the mode lets the user answer: field 0, else the Yes/No field, else the
// date beside a Yes/No that is fixed. isHidden() reads each field's own flag, so the result does
// not depend on the dialog being on screen.
void frmDate::Activate()
{
    SmartTextBox* target = nullptr;
    if (!m_fields[0]->isHidden())
        target = m_fields[0];
    else if (!m_fields[4]->isHidden() && m_fields[4]->isEnabled())
        target = m_fields[4];
    else if (!m_fields[4]->isHidden())
        target = m_fields[1];
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
    if (target->Tag() != QLatin1String("A"))
        target->setSelStart(0);
}

// The null check keeps a null argument from matching the empty slots; it yields -1 like any object
// that is not a field.
int frmDate::IndexOf(QObject* field) const
{
    for (int i = 0; i < static_cast<int>(m_fields.size()); ++i)
        if (m_fields[i] && m_fields[i] == field)
            return i;
    return -1;
}

void frmDate::done(int result)
{
    // The field in use is left as on any leaving, so the next use enters it afresh.
    if (QWidget* field = focusWidget())
        field->clearFocus();
    // A heading given by the opener lasts for one showing; after that the mode's own heading
    // returns.
    m_formHeadder.clear();
    frmEntryDialog::done(result);
}

// Tells whether a date was typed with its year, by counting the parts around the first separator
// found, tried in the order point, slash, hyphen. "27-07-1979" has three parts and carries a year;
// "27-07" has two and does not.
bool frmDate::CarriesYear(const QString& text)
{
    QChar sep;
    for (QChar c : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('-')})
        if (text.contains(c)) {
            sep = c;
            break;
        }
    return !sep.isNull() && text.split(sep).size() == 3;
}

// Moves a date typed without a year into the financial year. With a year from 1 April 2026 to 31
// March 2027, 15 February read as 2026 lies before the start and becomes 15 February 2027. The
// shift is one year at most, so a date further away stays outside. An invalid date or an unset
// year leaves the date as it is.
QDate frmDate::IntoFinancialYear(const QDate& date)
{
    const clsEntrySettings& s = clsEntrySettings::Current();
    if (!date.isValid() || !s.FinYearFrom().isValid() || !s.FinYearTo().isValid())
        return date;
    if (date < s.FinYearFrom())
        return date.addYears(1);
    if (date > s.FinYearTo())
        return date.addYears(-1);
    return date;
}

QDate frmDate::LastVoucherDate() const
{
    // A company without vouchers has no last voucher date: the end of the year stands in.
    return clsEntrySettings::Current().LastVoucherDay();
}

// Callers must finish all work that depends on m_formType before this, as it is zero afterwards.
void frmDate::Confirm()
{
    m_formType = 0;
    accept();
}

// Zeroes the key, as clsTextEntry::KeyDown does with a key it has acted on.
void frmDate::GoBack(int index, int& keyCode)
{
    keyCode = 0;
    m_fields[index]->MoveFocus(false);
}

// Reads everything into locals and stores it only once all checks pass, so a refused entry leaves
// the members as they were. An empty second date means the last voucher date.
bool frmDate::ConfirmPeriod()
{
    SmartTextBox& last = *m_fields[1];
    QDate ending;
    if (last.Text().trimmed().isEmpty()) {
        ending = LastVoucherDate();
    } else {
        // Taken before the value is read: clsTextEntry::Get validates a date field and writes the
        // checked text back, after which the form the user typed may be gone.
        const bool carries = CarriesYear(last.Text());
        const QVariant v = modEntryFunction::TextBox_Get(last);
        // A text that is no date comes back as another type; the dialog then stays open for
        // correction.
        if (v.typeId() != QMetaType::QDate)
            return false;
        ending = carries ? v.toDate() : IntoFinancialYear(v.toDate());
    }
    // The clearing mode does not ask for a starting date, so the opener's passes through
    // unchanged.
    QDate starting = m_startingDate;
    if (m_formType == Period) {
        const QVariant v = modEntryFunction::TextBox_Get(*m_fields[0]);
        if (v.typeId() != QMetaType::QDate)
            return false;
        starting = v.toDate();
        // A period that runs backwards is refused and changes nothing: the dialog closes
        // unconfirmed, so whoever asked keeps the period it had.
        if (!modReportPeriod::Accepted(starting, ending)) {
            reject();
            return false;
        }
    }
    m_endingDate = ending;
    m_startingDate = starting;
    if (m_formType == ClearingDate)
        m_optionValue1 = modEntryFunction::TextBox_Get(*m_fields[4]).toBool();
    Confirm();
    return true;
}

void frmDate::FieldKeyDown(int index, int& keyCode)
{
    SmartTextBox& field = *m_fields[index];
    const bool enterOrDown = keyCode == 13 || keyCode == 40;
    switch (m_formType) {
    case Period:
    case ClearingDate:
        // Yes leaves the key to the field, which moves on to the date. No needs no date, so it
        // confirms at once and m_endingDate keeps its value.
        if (index == 4 && enterOrDown) {
            m_optionValue1 = modEntryFunction::TextBox_Get(field).toBool();
            if (!m_optionValue1) {
                keyCode = 0;
                Confirm();
            }
        } else if (index == 1) {
            // Backspace goes back a field only with the caret at the start; elsewhere it still
            // deletes.
            if (keyCode == 38 || (keyCode == 8 && field.CaretAtStart())) {
                GoBack(index, keyCode);
            } else if (enterOrDown) {
                keyCode = 0;
                ConfirmPeriod();
            } else {
                field.SkipKeyDown();
            }
        }
        break;
    case PageRange:
    case AmountRange:
        if (index == 1) {
            if (keyCode == 38 || (keyCode == 8 && field.CaretAtStart())) {
                GoBack(index, keyCode);
            } else if (enterOrDown) {
                keyCode = 0;
                m_endingNumber = modEntryFunction::TextBox_Get(*m_fields[1]).toDouble();
                m_startingNumber = modEntryFunction::TextBox_Get(*m_fields[0]).toDouble();
                Confirm();
            } else {
                field.SkipKeyDown();
            }
        }
        break;
    case SingleAmount:
        // The one amount is stored as both ends, so an opener can read it as a range.
        if (index == 0 && enterOrDown) {
            keyCode = 0;
            m_startingNumber = modEntryFunction::TextBox_Get(field).toDouble();
            m_endingNumber = m_startingNumber;
            Confirm();
        } else {
            field.SkipKeyDown();
        }
        break;
    default:
        if (index == 0 && enterOrDown) {
            keyCode = 0;
            // Noted before ValidateDate, which may rewrite the text.
            const bool carries = CarriesYear(field.Text());
            if (!modEntryFunction::ValidateDate(field))
                return;
            const QVariant v = modEntryFunction::TextBox_Get(field);
            if (v.typeId() != QMetaType::QDate)
                return;
            const QDate date = carries ? v.toDate() : IntoFinancialYear(v.toDate());
            m_startingDate = date;
            m_endingDate = date;
            const clsEntrySettings& s = clsEntrySettings::Current();
            // Only a date inside the financial year closes the dialog; outside it, or with either
            // end of the year unset, the dialog stays open.
            if (s.FinYearFrom().isValid() && s.FinYearTo().isValid() && s.FinYearFrom() <= date &&
                date <= s.FinYearTo())
                Confirm();
        } else {
            field.SkipKeyDown();
        }
        break;
    }
}

// Checks date fields only, recognised by the tag "A", and only while the dialog is visible; number
// and Yes/No fields pass through. An empty date is first filled with a default, the start of the
// year for field 0 and the last voucher date for field 1, and then checked like a typed one.
void frmDate::ValidateField(int index, bool& cancel)
{
    SmartTextBox& field = *m_fields[index];
    if (field.Tag() != QLatin1String("A") || !isVisible())
        return;
    if (field.Text().trimmed().isEmpty()) {
        if (index == 0)
            modEntryFunction::TextBox_Let(field, clsEntrySettings::Current().FinYearFrom());
        else if (index == 1)
            modEntryFunction::TextBox_Let(field, LastVoucherDate());
    }
    m_carriesYear = CarriesYear(field.Text());
    if (!modEntryFunction::ValidateDate(field)) {
        cancel = true;
        return;
    }
    // A year the user typed is respected; only a date without one is moved into the financial
    // year.
    if (!m_carriesYear) {
        const QVariant v = modEntryFunction::TextBox_Get(field);
        if (v.typeId() == QMetaType::QDate)
            modEntryFunction::TextBox_Let(field, IntoFinancialYear(v.toDate()));
    }
}
