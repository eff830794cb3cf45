#pragma once
#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;
class SmartComboList;
class SmartTextBox;

// The frame of the small print dialogs ("Printing Settings", the report print options): no
// title bar, a rectangle along the edges, the program's background, controls placed in twips
// as designed, typed-entry fields, and the keys:
//  - the window sees every key before its field; Esc twice on the same field cancels (the
//    first Esc is also the field's own: it undoes the field's edit); any other key forgets
//    the first Esc;
//  - F12, and the button's Alt key, is Print, wherever the focus is.
// A kind supplies Print() and, where a cancel must leave word, Cancelled().
class frmPrintDialog : public QDialog
{
    Q_OBJECT
public:
    // 15 twips to a pixel.
    static constexpr int Twips = 15;
    static QRect TwipRect(int left, int top, int width, int height);

    // The client area in twips, as the kind's layout has grown it.
    int WidthTwips() const { return m_widthTwips; }
    int HeightTwips() const { return m_heightTwips; }

protected:
    frmPrintDialog(QWidget* parent, const char* objectName, int widthTwips, int heightTwips);

    // The confirming command (the button, its Alt key, F12).
    virtual void Print() = 0;
    // The dialog was closed without Print.
    virtual void Cancelled() {}

    QLabel* AddLabel(const QString& name, const QString& caption, const QRect& place);
    SmartTextBox* AddText(int index, const QString& tag, const QRect& place, int maxLength = 0);
    // A pick-list field (txtSmartCombo) with its drop-down list (vsfSmartCombo) below it:
    // two columns, the first shown; rows per page in the list's tag.
    SmartTextBox* AddCombo(int index, const QRect& place, int listHeightTwips, int pageRows);
    QPushButton* AddButton(int index, const QString& caption, const QRect& place);
    void SetClientTwips(int widthTwips, int heightTwips);

    // Moves a control to a top in twips.
    static void MoveTop(QWidget* control, int topTwips);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    int m_widthTwips;
    int m_heightTwips;
    bool m_printing = false;
};
