#include "clsTextEntry.h"
#include "clsString.h"
#include "db/dbValue.h"

#include "SmartTextBox.h"
#include "clsDateEntry.h"
#include "clsEntryNumber.h"
#include "clsEntrySettings.h"
#include "clsEntryTag.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QStringList>
#include <cmath>
#include <QToolTip>


namespace {

constexpr quint32 FocusColor = 0xFFFFC0;
constexpr quint32 NormalColor = 0xFFFFFF;

// A point refused by a whole-number field: the digits typed after it are a fraction the field
// cannot hold, and taking them would make the number ten, a hundred, a thousand times larger.
// They are refused until the caret moves, a character is deleted or the field is left.
bool g_afterRefusedPoint = false;

// Whether a key typed into a whole-number field is refused for a point refused before it.
bool RefusedAfterPoint(QChar ch)
{
    if (ch == QLatin1Char('.'))
        g_afterRefusedPoint = true;
    return g_afterRefusedPoint && ch.isDigit();
}

// Decimals of a numeric kind: amount n, quantity q, rate 3, whole number 0.
int DecimalsOf(const clsEntryTag& tag)
{
    if (tag.Is('C'))
        return clsTextEntry::CurrencyDecimals();
    if (tag.Is('Q'))
        return clsTextEntry::QtyDecimals();
    if (tag.Is('R'))
        return 3;
    return 0;
}

// What a numeric field takes, said when it refuses a text or a key.
QString FormOf(const clsEntryTag& tag)
{
    const int decimals = DecimalsOf(tag);
    return decimals == 0 ? QStringLiteral("Type Digits Only, Without A Decimal Point.")
                         : QStringLiteral("Type Digits With One Decimal Point And At Most %1 Decimals.").arg(decimals);
}

// Whether a number is past the field's range. Keys cannot type a minus, so a minimum above
// nothing is left to the window's checks, which see the whole number once it is typed.
bool OutOfRange(const SmartTextBox& field, double value)
{
    return field.HasRange() && (value > double(field.Maximum()) || (value < 0 && value < double(field.Minimum())));
}

// Why a text is none the field holds, as its notice says it. `what` is the key refused, or
// empty for an edit (a paste), which is named by the text it would have made.
QString WhyNot(const SmartTextBox& field, const clsEntryTag& tag, const QString& text, const QString& what)
{
    char32_t control = 0;
    const QChar mark(clsString::ListMark);
    if (!clsString::OneLine(text, &control, true))
        return clsString::ControlCharacterRefusal(field.Caption(), control);
    if (text.count(mark) > field.TextBeforeEdit().count(mark))
        return clsString::ControlCharacterRefusal(field.Caption(), clsString::ListMark);
    QString shown = what;
    if (shown.isEmpty()) {
        shown = text.trimmed();
        if (shown.size() > 30)
            shown = shown.left(27) + QStringLiteral("...");
    }
    if (field.MaxLength() != 0 && text.size() > field.MaxLength()) {
        const QString taken = what.isEmpty() ? QStringLiteral("A Text Of %1 Characters Is Not Taken.").arg(text.size())
                                             : QStringLiteral("\"%1\" Is Not Taken.").arg(what);
        return QStringLiteral("%1 Takes At Most %2 Characters: ").arg(field.Caption()).arg(field.MaxLength()) + taken;
    }
    const QString lead = QStringLiteral("\"%1\" Is Not Taken: ").arg(shown);
    if (tag.IsNumeric()) {
        bool tooManyDigits = false;
        const std::optional<double> number = clsEntryNumber::ReadAsShown(text, DecimalsOf(tag), &tooManyDigits);
        if (tooManyDigits)
            return lead + QStringLiteral("%1 Holds At Most %2 Digits.").arg(field.Caption()).arg(clsEntryNumber::MaxDigits);
        if (!number)
            return lead + FormOf(tag);
        if (OutOfRange(field, *number))
            return lead + QStringLiteral("%1 Takes A Number From %2 To %3.")
                              .arg(field.Caption())
                              .arg(field.Minimum())
                              .arg(field.Maximum());
    }
    if (tag.IsDate())
        return lead.left(lead.size() - 2) + QStringLiteral(" In A Date: Type Day, Month And Year (31-03-2027).");
    return lead.left(lead.size() - 2) + QLatin1Char('.');
}

// Whether a figure field shows a figure given to it of more digits than it shows, as it was
// shown: the figure is the field's, though no clerk could type its text.
bool ShowsGivenFigure(const SmartTextBox& field, const QString& text)
{
    return field.GivenFigure().has_value() && text == field.GivenText();
}

// A key a field does not take is refused where the user sees it: dropped silently, "1e15"
// would read as 115, "12.5.3" as 12.53, and a 16th digit would leave a number ten times
// smaller. The notice stands under the field without taking the focus, so typing goes on.
void TellRefusedKey(SmartTextBox& field, const clsEntryTag& tag, QChar ch, bool full)
{
    // The digits after a refused point go with it: the point's notice stays.
    if (ch.isDigit() && g_afterRefusedPoint && !full)
        return;
    QString text;
    if (full)
        text = QStringLiteral("%1 Takes At Most %2 Characters: \"%3\" Is Not Taken.")
                   .arg(field.Caption())
                   .arg(field.MaxLength())
                   .arg(ch);
    else if (tag.IsDate())
        text = QStringLiteral("\"%1\" Is Not Taken In A Date: Type Day, Month And Year (31-03-2027).").arg(ch);
    else
        text = QStringLiteral("\"%1\" Is Not Taken: ").arg(ch) + FormOf(tag);
    field.ShowNotice(text);
}

// The text as it would be with the key typed over the selection at the caret.
QString TextAfterKey(const SmartTextBox& field, QChar ch)
{
    QString after = field.Text();
    const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    after.remove(start, field.selectedText().size());
    after.insert(start, ch);
    return after;
}

// A key the kind's characters take that would still make a number the field cannot hold (a
// 16th digit, a number past the field's range) is refused with its reason.
bool RefusedForTheNumber(SmartTextBox& field, const clsEntryTag& tag, QChar ch)
{
    const QString after = TextAfterKey(field, ch);
    if (clsTextEntry::Admits(field, after))
        return false;
    field.ShowNotice(WhyNot(field, tag, after, QString(ch)));
    // A digit of the whole part past the field's digits: what stands is not the figure being
    // typed but a tenth of it, or less (a decimal refused leaves the figure to the paisa taken).
    bool tooManyDigits = false;
    clsEntryNumber::ReadAsShown(after, DecimalsOf(tag), &tooManyDigits);
    const int caret = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    if (tooManyDigits && ch.isDigit() && !field.Text().left(caret).contains(QLatin1Char('.')))
        field.setDigitsRefused();
    return true;
}

void CaretToEnd(SmartTextBox& field)
{
    field.setSelStart(0);
    field.setSelStart(static_cast<int>(field.Text().size()));
}

QString WordFor(const clsEntryTag& tag, bool truth)
{
    if (tag.Is('D'))
        return truth ? QStringLiteral("Credit") : QStringLiteral("Debit");
    if (tag.Is('Y'))
        return truth ? QStringLiteral("Yes") : QStringLiteral("No");
    return truth ? QStringLiteral("True") : QStringLiteral("False");
}

QString CutToMaxLength(const SmartTextBox& field, const QString& text)
{
    return field.MaxLength() != 0 ? text.left(field.MaxLength()) : text;
}

} // namespace

void clsTextEntry::ShowNotice(QWidget& widget, const QPoint& below, const QString& text)
{
    QApplication::beep();
    QToolTip::showText(widget.mapToGlobal(below), text, &widget);
}

int clsTextEntry::CurrencyDecimals()
{
    return qBound(0, clsEntrySettings::Current().CurrencyDecimalPlace().trimmed().toInt(), 15);
}

int clsTextEntry::QtyDecimals()
{
    return qBound(0, clsEntrySettings::Current().QtyDecimalPlace(), 15);
}

bool clsTextEntry::EndsTypeOver(int keyCode)
{
    switch (keyCode) {
    case 8: case 13: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 45: case 46:
        return true;
    default:
        return false;
    }
}

void clsTextEntry::GotFocus(SmartTextBox& field, bool windowless)
{
    const clsEntryTag tag(field.Tag());
    g_afterRefusedPoint = false;
    field.setBackColor(FocusColor);
    field.setEntryText(field.Text());
    if (tag.IsNumeric()) {
        // A text that is no number of the field is left as it is, for the field to refuse.
        const std::optional<double> shown = clsEntryNumber::ReadAsShown(field.Text(), DecimalsOf(tag));
        if (shown && (tag.Is('N') || field.Text().size() > 1))
            field.setText(*shown == 0 ? QString() : clsEntryNumber::Plain(*shown));
        field.setAlignmentRight(false);
        CaretToEnd(field);
    } else if (tag.IsDate()) {
        const bool month = windowless && tag.IsMonth();
        field.setAlignmentRight(true);
        field.setSelStart(0);
        field.setMaxLength(month ? 7 : 10);
        const QDate shown = clsDateEntry::Read(field.Text(), month);
        if (shown.isValid()) {
            modEntryFunction::EntryDay = shown.day();
            modEntryFunction::EntryMonth = shown.month();
            modEntryFunction::EntryYear = shown.year();
        }
    } else {
        field.setSelStart(0);
    }
    if (tag.GridEditor()) {
        field.setTypeOver(false);
        CaretToEnd(field);
    } else {
        field.setTypeOver(true);
    }
}

void clsTextEntry::KeyDown(SmartTextBox& field, int& keyCode)
{
    const clsEntryTag tag(field.Tag());
    if (EndsTypeOver(keyCode))
        g_afterRefusedPoint = false;
    if (keyCode == 13 || keyCode == 40) {
        field.MoveFocus(true);
        keyCode = 0;
    } else if (keyCode == 38) {
        field.MoveFocus(false);
        keyCode = 0;
    } else if (keyCode == 8 && field.CaretAtStart()) {
        field.MoveBack();
        keyCode = 0;
    } else if (keyCode == 46 && tag.IsWord()) {
        keyCode = 0;
    } else if (keyCode == 27) {
        field.setText(field.EntryText());
        CaretToEnd(field);
    }
    if (EndsTypeOver(keyCode))
        field.setTypeOver(false);
}

void clsTextEntry::KeyPress(SmartTextBox& field, int& keyAscii)
{
    const clsEntryTag tag(field.Tag());
    if (keyAscii == 8 && tag.IsWord())
        keyAscii = 0;
    if (keyAscii == 8) {
        field.setTypeOver(false);
        return;
    }
    // A selection is replaced by the key, so it makes room for it (a refused date is retyped
    // after Ctrl+A).
    const qsizetype kept = field.Text().size() - field.selectedText().size();
    if (!field.TypeOver() && field.MaxLength() != 0 && kept >= field.MaxLength()) {
        // A word field's key only chooses its word: it is never typed, so never too many.
        if (keyAscii != 13 && !tag.IsWord())
            TellRefusedKey(field, tag, QChar(keyAscii), true);
        keyAscii = 0;
        return;
    }
    if (field.TypeOver() && keyAscii != 13) {
        field.setTypeOver(false);
        field.setText(QString());
    }
    const QChar ch(keyAscii);
    if (tag.IsWord()) {
        const QString off = tag.Is('D') ? QStringLiteral("Dd0") : QStringLiteral("NnFf0");
        const QString on = tag.Is('D') ? QStringLiteral("Cc1") : QStringLiteral("YyTt1");
        if (keyAscii != 0 && off.contains(ch))
            field.setText(WordFor(tag, false));
        else if (keyAscii != 0 && on.contains(ch))
            field.setText(WordFor(tag, true));
        keyAscii = 0;
        if (field.Text().isEmpty())
            field.setText(WordFor(tag, false));
    } else if (tag.Is('C') || tag.Is('Q') || tag.Is('R')) {
        const int decimals = DecimalsOf(tag);
        if (!QStringLiteral("0123456789.").contains(ch) || (decimals == 0 && RefusedAfterPoint(ch))) {
            if (keyAscii != 13)
                TellRefusedKey(field, tag, ch, false);
            keyAscii = 0;
            return;
        }
        const QString after = TextAfterKey(field, ch);
        const int point = after.indexOf(QLatin1Char('.'));
        if (point >= 0 && (after.indexOf(QLatin1Char('.'), point + 1) >= 0 || decimals == 0 ||
                           after.size() - point - 1 > decimals)) {
            TellRefusedKey(field, tag, ch, false);
            keyAscii = 0;
        } else if (RefusedForTheNumber(field, tag, ch)) {
            keyAscii = 0;
        }
    } else if (tag.Is('N')) {
        const bool afterPoint = !tag.IsDigitString() && RefusedAfterPoint(ch);
        if (afterPoint || !QStringLiteral("0123456789").contains(ch)) {
            if (keyAscii != 13)
                TellRefusedKey(field, tag, ch, false);
            keyAscii = 0;
        } else if (RefusedForTheNumber(field, tag, ch)) {
            keyAscii = 0;
        }
    } else if (tag.IsDate()) {
        if (!QStringLiteral("0123456789./-").contains(ch)) {
            if (keyAscii != 13)
                TellRefusedKey(field, tag, ch, false);
            keyAscii = 0;
        }
    } else if (tag.Is('P')) {
    } else if (tag.Is('U')) {
        keyAscii = ch.toUpper().unicode();
    } else {
        // The text before the key, which replaces any selection.
        const QString text = field.Text().left(field.hasSelectedText() ? field.selectionStart() : field.cursorPosition());
        const bool startOfWord = text.isEmpty() || text.endsWith(QLatin1Char(' '));
        keyAscii = (startOfWord ? ch.toUpper() : ch.toLower()).unicode();
    }
}

void clsTextEntry::LostFocus(SmartTextBox& field)
{
    const clsEntryTag tag(field.Tag());
    g_afterRefusedPoint = false;
    field.setTypeOver(true);
    field.setBackColor(NormalColor);
    field.setText(field.Text().trimmed());
    // A text that is no number of the field keeps its text: no display form makes another
    // number of it. A figure given shows in its display form already, kept as it was shown.
    if (tag.IsNumeric() && !Admits(field, field.Text()))
        return;
    if (tag.IsNumeric() && ShowsGivenFigure(field, field.Text())) {
        field.setAlignmentRight(true);
        return;
    }
    if (tag.Is('C')) {
        field.setText(ChangeInCurrencyFormat(field.Text()));
        field.setAlignmentRight(true);
    } else if (tag.Is('Q') || tag.Is('R')) {
        field.setText(clsEntryNumber::ChangeInThousand(field.Text(), DecimalsOf(tag), false));
        field.setAlignmentRight(true);
    } else if (tag.Is('N')) {
        if (!tag.IsDigitString())
            field.setText(clsEntryNumber::ChangeInThousand(field.Text(), 0, false));
        field.setAlignmentRight(true);
    } else if (tag.IsDate()) {
        field.setAlignmentRight(false);
    }
}

QVariant clsTextEntry::Get(SmartTextBox& field, bool windowless)
{
    const clsEntryTag tag(field.Tag());
    if (tag.IsDate()) {
        const bool month = windowless && tag.IsMonth();
        const QDate before = clsDateEntry::Read(field.Text(), month);
        if (ValidateDate(field, windowless)) {
            const QDate d = clsDateEntry::Remembered();
            return month ? QDate(d.year(), d.month(), 1) : d;
        }
        if (before.isValid())
            return before;
        return field.Text();
    }
    if (tag.IsNumeric()) {
        // The number shown, as shown; a text that is no number of the field gives no value.
        const std::optional<double> shown = clsEntryNumber::ReadAsShown(field.Text(), DecimalsOf(tag));
        // A figure given of more digits than the field shows, while the field shows it still
        // (its text as given, or the same number as the given text: the plain form the field
        // takes while the clerk is in it), is the figure as given. One typed is read as typed.
        if (const std::optional<double> given = field.GivenFigure()) {
            if (field.Text() == field.GivenText())
                return *given;
            const std::optional<double> was = clsEntryNumber::ReadAsShown(field.GivenText(), DecimalsOf(tag));
            if (shown && was && *shown == *was)
                return *given;
        }
        return shown ? QVariant(*shown) : QVariant();
    }
    if (tag.IsWord()) {
        const QString t = field.Text();
        return t == QLatin1String("Credit") || t == QLatin1String("Yes") || t == QLatin1String("True");
    }
    if (tag.Is('U'))
        return field.Text().toUpper().trimmed();
    return field.Text().trimmed();
}

void clsTextEntry::Let(SmartTextBox& field, const QVariant& value, bool windowless)
{
    const clsEntryTag tag(field.Tag());
    LetShown(field, tag, value, windowless);
    // A figure of more digits than the field shows is shown as another (rounded to fifteen
    // digits, or not read back at all): the field keeps it as given for as long as it shows
    // it, so that a window saving the fields saves it as it was.
    std::optional<double> given;
    if (tag.IsNumeric() && value.isValid() && !value.isNull()) {
        switch (value.typeId()) {
        case QMetaType::Double: case QMetaType::Float: case QMetaType::LongLong: case QMetaType::ULongLong: {
            const double figure = value.toDouble();
            const QStringList parts = QString::number(std::abs(figure), 'f', DecimalsOf(tag)).split(u'.');
            if (std::isfinite(figure) && !clsEntryNumber::HoldsDigits(parts.at(0), parts.value(1)))
                given = figure;
            break;
        }
        default:
            break;
        }
    }
    field.setGivenFigure(given, field.Text());
}

void clsTextEntry::LetShown(SmartTextBox& field, const clsEntryTag& tag, const QVariant& value, bool windowless)
{
    if (tag.IsDate()) {
        const bool month = windowless && tag.IsMonth();
        const int type = value.typeId();
        if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
            const QDate d = value.toDate();
            if (d.isValid()) {
                const QDate shown = month ? QDate(d.year(), d.month(), 1) : d;
                const QString text = clsDateEntry::Show(shown, month);
                if (!text.isEmpty())
                    field.setText(text);
                return;
            }
        }
        field.setText(ValueText(value));
        ValidateDate(field, windowless);
    } else if (tag.Is('C')) {
        field.setText(ChangeInCurrencyFormat(ValueText(value)));
    } else if (tag.Is('Q') || tag.Is('R')) {
        field.setText(clsEntryNumber::ChangeInThousand(ValueText(value), DecimalsOf(tag), false));
    } else if (tag.Is('N')) {
        const QString text = ValueText(value);
        if (tag.IsDigitString())
            field.setText(clsEntryNumber::Plain(clsEntryNumber::Leading(text)));
        else
            field.setText(clsEntryNumber::ChangeInThousand(text, 0, false));
    } else if (tag.Is('U')) {
        field.setText(CutToMaxLength(field, ValueText(value)).toUpper());
    } else if (tag.IsWord()) {
        field.setText(WordFor(tag, IsTrue(value)));
    } else {
        field.setText(CutToMaxLength(field, ValueText(value)));
    }
}

bool clsTextEntry::ValidateDate(SmartTextBox& field, bool windowless, bool tell)
{
    const bool month = windowless && clsEntryTag(field.Tag()).IsMonth();
    QString text = field.Text();
    if (!clsDateEntry::Validate(text, month)) {
        // Refused where the user sees it: without a word, Enter would only seem to do nothing.
        if (tell)
            field.ShowNotice(clsDateEntry::Refusal(field.Text(), month));
        return false;
    }
    field.setText(text);
    return true;
}

void clsTextEntry::ShowDateFormat(SmartTextBox& field, bool windowless)
{
    const bool month = windowless && clsEntryTag(field.Tag()).IsMonth();
    const QDate d = clsDateEntry::Remembered();
    if (!d.isValid())
        return;
    const QString text = clsDateEntry::Show(d, month);
    if (!text.isEmpty())
        field.setText(text);
}

QString clsTextEntry::ChangeInCurrencyFormat(const QString& amount)
{
    const int n = CurrencyDecimals();
    if (clsEntrySettings::Current().FormatDisplayNumber() == QLatin1String("9,99,999.00"))
        return clsEntryNumber::ChangeInThousand(amount, n, false);
    // Grouping in threes. The old "#0,0.00" pattern wrote 5 as 05.00; an amount is written
    // with its own digits only.
    const double v = clsEntryNumber::IsNumber(amount) ? clsEntryNumber::Round(clsEntryNumber::Leading(amount), n)
                                                        : 0.0;
    return clsEntryNumber::Grouped(v, n, false);
}

bool clsTextEntry::Admits(const SmartTextBox& field, const QString& text)
{
    if (field.MaxLength() != 0 && text.size() > field.MaxLength())
        return false;
    const clsEntryTag tag(field.Tag());
    if (tag.IsNumeric()) {
        // A figure given of more digits than the field shows, left as it is shown, is held.
        if (ShowsGivenFigure(field, text))
            return !OutOfRange(field, *field.GivenFigure());
        const std::optional<double> number = clsEntryNumber::ReadAsShown(text, DecimalsOf(tag));
        return number && !OutOfRange(field, *number);
    }
    if (tag.IsDate()) {
        for (const QChar c : text)
            if (!QStringLiteral("0123456789./-").contains(c))
                return false;
    }
    return true;
}

QString clsTextEntry::Refusal(const SmartTextBox& field)
{
    const clsEntryTag tag(field.Tag());
    const QString text = field.Text();
    // A figure typed past the field's digits is not left as the shorter one it shows.
    if (tag.IsNumeric() && field.DigitsRefused())
        return QStringLiteral("%1 Holds At Most %2 Digits: The Figure Typed Had More, And \"%3\" Is Not It. Type "
                              "A Figure Of %2 Digits At Most.")
            .arg(field.Caption())
            .arg(clsEntryNumber::MaxDigits)
            .arg(text.trimmed());
    const bool tooLong = field.MaxLength() != 0 && text.size() > field.MaxLength();
    if (!tooLong && (!tag.IsNumeric() || Admits(field, text)))
        return {};
    bool tooManyDigits = false;
    const std::optional<double> number = clsEntryNumber::ReadAsShown(text, DecimalsOf(tag), &tooManyDigits);
    if (!tooLong && !number && !tooManyDigits)
        return QStringLiteral("\"%1\" Is Not A Number.\r\n").arg(text.trimmed()) + FormOf(tag);
    // A number past the range, in the words of the windows' own number checks.
    if (!tooLong && number && OutOfRange(field, *number))
        return QStringLiteral("%1 Must Be Between %2 And %3").arg(field.Caption()).arg(field.Minimum()).arg(field.Maximum());
    return WhyNot(field, tag, text, QString());
}

QString clsTextEntry::EditRefusal(const SmartTextBox& field, const QString& text)
{
    return WhyNot(field, clsEntryTag(field.Tag()), text, QString());
}

QString clsTextEntry::ValueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return clsEntryNumber::Plain(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return dbValue::shownText(value.toDate());
    default:
        return value.toString();
    }
}

bool clsTextEntry::IsTrue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        return clsEntryNumber::IsNumber(t) && clsEntryNumber::Leading(t) == -1;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && v == -1;
}
