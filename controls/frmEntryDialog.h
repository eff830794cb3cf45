#pragma once
#include "ui/modTwips.h"
#include <QDialog>
#include <QHash>
#include <QRect>
#include <initializer_list>

class QLabel;
class QPushButton;
class SmartComboList;
class SmartTextBox;

// The frame of the small modal dialogs (the range dialog, "Printing Settings", the report
// print options): a rectangle along the edges, the program's background, controls placed in
// twips as designed, typed-entry fields, and the keys:
//  - the window sees every key of its fields and buttons first; Esc twice on the same field
//    cancels (the first Esc is also the field's own: it undoes the field's edit); any other
//    key forgets the first Esc; F10 starts the calculator;
//  - F12, wherever the focus is, is the dialog's ConfirmCommand() when it has one;
//  - Esc and Enter never reject or press a default button by themselves.
// A kind supplies ConfirmCommand() and, where a cancel must leave word, Cancelled().
class frmEntryDialog : public QDialog
{
    Q_OBJECT
public:
    // Twips to a pixel (modTwips: the application font's).
    static constexpr modTwips::Unit Twips{};
    static QRect TwipRect(int left, int top, int width, int height);

    // The controls by their names and indexes (txtSmartText_3).
    SmartTextBox* txtSmartText(int index) const;
    SmartTextBox* txtSmartCombo(int index) const;
    SmartComboList* vsfSmartCombo(int index) const;
    QLabel* lblLabel(int index) const;
    QPushButton* cmdSmartButton(int index) const;

    // A control's place in twips, as the kind placed it with Place().
    QRect TwipsOf(const QWidget* control) const { return m_twips.value(control); }

    // The client area in twips, as the kind's layout has grown it.
    int WidthTwips() const { return m_widthTwips; }
    int HeightTwips() const { return m_heightTwips; }

protected:
    // frameless: no title bar (the rectangle frames it).
    frmEntryDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips, bool frameless = true);

    // The confirming command of F12 (and of the buttons that call it); false when the dialog
    // has none, and F12 then goes to the field.
    virtual bool ConfirmCommand() { return false; }
    // The dialog was closed without being confirmed.
    virtual void Cancelled() {}

    QLabel* AddLabel(const QString& name, const QString& caption, const QRect& place);
    SmartTextBox* AddText(int index, const QString& tag, const QRect& place, int maxLength = 0);
    // A caption lblLabel_index in the dialogs' bold face, placed in twips; a heading is larger
    // and centred.
    QLabel* AddCaption(int index, const QString& text, const QRect& twips, bool heading = false);
    // A typed-entry field txtSmartText_index of the kind (tag) holding text, placed in twips.
    SmartTextBox* AddField(int index, const QString& tag, const QString& text, const QRect& twips);
    // A pick-list field (txtSmartCombo) with its drop-down list (vsfSmartCombo) below it:
    // two columns, the first shown; rows per page in the list's tag.
    SmartTextBox* AddCombo(int index, const QRect& place, int listHeightTwips, int pageRows);
    // A button (cmdSmartButton) that runs ConfirmCommand().
    QPushButton* AddButton(int index, const QString& caption, const QRect& place);
    void SetClientTwips(int widthTwips, int heightTwips);

    // Whether pick field index shows a row of its list (an empty field chose nothing).
    bool PickChosen(int index) const;
    // Before a confirm: the field being edited is left as a move to the next field would leave
    // it; then every shown pick field of picks must show a row of its list and every shown date
    // field (tag "A") of dates a date. False, with the focus on the first that may not be left.
    bool FieldsReady(std::initializer_list<int> picks, std::initializer_list<int> dates);
    // One Esc closes the dialog (rejects it), unless a drop-down list is open to take it.
    void setSingleEscCloses(bool closes) { m_singleEscCloses = closes; }
    bool SingleEscCloses() const { return m_singleEscCloses; }

    // Moves a control to a top in twips.
    static void MoveTop(QWidget* control, int topTwips);
    // Puts a control at a place in twips (kept for TwipsOf), applied at the program's twips to the pixel.
    void Place(QWidget* control, const QRect& twips);
    // Moves a placed control down (up when negative).
    void MoveDown(QWidget* control, int twips);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    QHash<const QWidget*, QRect> m_twips;
    int m_widthTwips;
    int m_heightTwips;
    bool m_confirming = false;
    bool m_singleEscCloses = false;
};
