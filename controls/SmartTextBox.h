#pragma once
#include <QLineEdit>
#include <optional>

class IPickList;

// Which family of typed-entry operations serves a text box. The windowless and the standard
// text boxes of the windows (control arrays txtSmartText and txtSmartText1) differ only in
// month fields and in the names their failures are reported under; pick-list fields pair
// the box with a drop-down list.
enum class EntryFamily {
    None,       // a plain box: no typed entry
    TextBox,    // typed text field, windowless box
    TextBox1,   // typed text field, standard box
    DataCombo,  // master pick list, windowless box
    ComboBox,   // fixed-item pick list, windowless box
    DataCombo1, // master pick list, standard box
    ComboBox1   // fixed-item pick list, standard box
};

// A single-line entry box with the members typed entry reads (Tag, SelStart, MaxLength with
// 0 for no limit, Alignment, BackColor) and the events windows handle (GotFocus, KeyDown,
// KeyPress, LostFocus, Validate). Its focus and key events go to the typed-entry operations
// of its family after the window's own handlers have seen them:
//  - KeyDown(KeyCode, Shift) with VB key codes (13 Enter, 27 Esc, 38 Up, 112 F1, ...); a window
//    consumes a key by setting KeyCode to 0;
//  - KeyPress(KeyAscii) with the character code; 0 drops the character;
//  - Validate(Cancel) before the focus leaves for another control; Cancel keeps the focus.
class SmartTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SmartTextBox(QWidget* parent = nullptr, EntryFamily family = EntryFamily::TextBox);

    EntryFamily Family() const { return m_family; }
    void setFamily(EntryFamily family) { m_family = family; }
    // The drop-down of a pick-list field.
    IPickList* List() const { return m_list; }
    // A click on a row of the list picks it: the box shows its text and a drop-down closes.
    void setList(IPickList* list);
    // A pick-list box is left only with a row chosen, unless told that none may do.
    bool PickRequired() const { return m_pickRequired; }
    void setPickRequired(bool required) { m_pickRequired = required; }
    // A text the box may be left with though its list offers no row of it: the stored master
    // a list no longer offers (a discontinued one), shown by its name. Empty: none.
    QString KeptText() const { return m_keptText; }
    void setKeptText(const QString& text) { m_keptText = text; }
    // Whether the box shows its kept text.
    bool ShowsKeptText() const { return !m_keptText.isEmpty() && text() == m_keptText; }
    // A figure the program gave a figure field that the field cannot show as it is (more
    // digits than it shows), and the text it was shown as: while the field shows that figure
    // still, it gives the figure back as it was given. Empty: none.
    // The figure field refused a digit of the whole part past the digits it holds, and its
    // text has only grown at its end since (the rest of the figure typed, "0.00"): the figure
    // typed is ten times the one it shows or more, and that one is none the clerk meant. Any
    // other change forgets it.
    bool DigitsRefused() const { return m_digitsRefused; }
    void setDigitsRefused()
    {
        m_digitsRefused = true;
        m_digitsRefusedText = text();
    }
    std::optional<double> GivenFigure() const { return m_givenFigure; }
    QString GivenText() const { return m_givenText; }
    void setGivenFigure(std::optional<double> figure, const QString& shown)
    {
        m_givenFigure = figure;
        m_givenText = figure ? shown : QString();
    }

    QString Tag() const { return m_tag; }
    // A tag that makes the box a date field also widens it (see minimumSizeHint).
    void setTag(const QString& tag);
    QString Text() const { return text(); }
    // The text before the user's edit that runs (the text when none runs), as a check of the
    // edit compares with: the edit's own text stands in the box while it is checked.
    QString TextBeforeEdit() const { return m_userEdits > 0 ? m_beforeEdit : text(); }
    // The box's text as stored and as the program reads and compares it; the box shows it
    // without the control characters that lead it (the character 20 that sorts "None" and
    // "ALL" first has no glyph). While the box shows that text, the positions the program reads
    // and sets count the mark as standing before the first shown character, taken along by a
    // selection from the start. These hide QLineEdit's members of the same names, which
    // are what the box shows.
    QString text() const;
    void setText(const QString& text);
    int cursorPosition() const;
    void setCursorPosition(int position);
    int selectionStart() const;
    QString selectedText() const;
    void setSelection(int start, int length);
    // Caret position counted from 0; setting it removes any selection.
    int SelStart() const;
    // The caret before the first character with nothing selected: where Backspace goes back
    // to the previous field. A selection (Ctrl+A) is deleted by Backspace instead.
    bool CaretAtStart() const { return !hasSelectedText() && cursorPosition() == 0; }
    void setSelStart(int position);
    // 0 means no limit. The limit holds for every edit of the user (typing, pasting, dropping,
    // an input method) and is told under the field when an edit would pass it; a text a
    // program puts in is refused when the field is left.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    // The whole numbers a number field holds (its stored column's range); a number typed or
    // pasted past them is refused with a notice naming the field and its range.
    void setRange(qint64 minimum, qint64 maximum);
    bool HasRange() const { return m_hasRange; }
    qint64 Minimum() const { return m_minimum; }
    qint64 Maximum() const { return m_maximum; }
    // What the field's notices call it ("Name"); "This Field" while it has no caption.
    QString Caption() const;
    void setCaption(const QString& caption);
    // A notice under the field that does not take the focus, so typing goes on: a refused key,
    // paste or date. One edit tells once.
    void ShowNotice(const QString& text);
    // The field's validator refused an edit that would have made the text `text`: told under
    // the field when the user made the edit, unless that edit told already.
    void EditRefused(const QString& text);
    // 0 left-aligned, 1 right-aligned.
    int Alignment() const;
    void setAlignmentRight(bool right);
    // 0xBBGGRR.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 bgr);

    // The text the field had when it was entered, which Esc gives back, and whether the next
    // key typed replaces the whole text (as it does on entering the field, until a key edits or
    // moves the caret). Each field keeps its own: a window opened from the field (a box its
    // save asks, a master created from it) leaves them as they were, and the edit goes on.
    QString EntryText() const { return m_entryText; }
    void setEntryText(const QString& text) { m_entryText = text; }
    bool TypeOver() const { return m_typeOver; }
    void setTypeOver(bool typeOver) { m_typeOver = typeOver; }

    // Called from a KeyDown handler: the key is not handed to the family's key-down
    // operation, but still reaches the box (and its key-press operation).
    void SkipKeyDown() { m_skipKeyDown = true; }

    // A character handed to the box as the key that types it (a grid passing on the first
    // character of an entry), so that every handler of the box takes it as typed.
    void TypeKey(QChar character);

    // Moves the focus to the next or previous control of the window's tab order, as a Tab or
    // Shift+Tab would; the box's Validate may keep it here. True when the focus moved.
    bool MoveFocus(bool next);
    // Backspace at the start of the field: back to the previous field, except from the
    // window's first field, which keeps the focus (going back from it would wrap round to
    // the window's last control, its Save button, where the next keys would save).
    bool MoveBack();
    // Whether going back from this field would wrap round to the window's last control, a
    // button.
    bool FirstOfWindow() const;
    // Runs the box's validation as leaving it would; true when it may be left.
    bool CanLeave() { return RunValidate(); }

    // VB key code and shift state of a key event.
    static int KeyCodeOf(const QKeyEvent* event);
    static int ShiftOf(const QKeyEvent* event);

signals:
    void GotFocus();
    void LostFocus();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void Validate(bool& Cancel);

private slots:
    void ListClicked();

    // A date field is never laid out narrower than a whole date, so a layout that shares out
    // too little room cannot leave it showing the last digits of the year.
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Edits the user makes by other roads than keys: each refusal is told as a key's is.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class SmartTextBoxClicks;
    bool RunValidate();
    // A press of the mouse on another control of the window, before it takes the focus: the
    // box's validation runs as leaving it would. True when the box may be left; a refused text
    // stays selected and keeps the focus, and the press goes nowhere (no other control is
    // entered, so none changes).
    bool LeaveByClick();
    // A press of the mouse refused for the reason given: told under the box, whose text stays
    // selected for the next keys.
    void RefuseClick(const QString& refusal);
    // The field is left: its leaving handlers run and it shows its text from the start.
    void Left();
    void KeyPressed(QKeyEvent* event);
    // Runs an edit of the user's: a refusal of the validator inside it is told.
    template <class Edit>
    void UserEdit(Edit edit);

    EntryFamily m_family;
    IPickList* m_list = nullptr;
    QMetaObject::Connection m_listClick;
    QString m_tag;
    quint32 m_backColor = 0xFFFFFF;
    bool m_validated = false;
    bool m_refocusing = false;
    bool m_skipKeyDown = false;
    bool m_entered = false;
    bool m_pickRequired = true;
    QString m_keptText;
    std::optional<double> m_givenFigure;
    QString m_givenText;
    bool m_digitsRefused = false;
    QString m_digitsRefusedText;
    // The control characters that lead the stored text and the rest of it the box shows.
    QString m_mark;
    QString m_marked;
    int MarkLength() const;
    int m_maxLength = 0;
    bool m_hasRange = false;
    qint64 m_minimum = 0;
    qint64 m_maximum = 0;
    QString m_caption;
    int m_userEdits = 0;
    QString m_beforeEdit;
    int m_keys = 0;
    bool m_told = false;
    // Checked by a press of the mouse that then takes the focus: not checked again as it goes.
    bool m_clickChecked = false;
    // While a press checks the box: the notices told, and the last of them.
    bool m_clickChecking = false;
    QString m_clickNotice;
    QString m_entryText;
    bool m_typeOver = true;
};
