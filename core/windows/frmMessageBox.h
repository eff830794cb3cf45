#pragma once
#include "ui/modTwips.h"
#include <QDialog>
#include <QSet>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

// The program's message box window: an icon, the text and up to three buttons on the
// program's yellow background, sized to its text. A letter presses the button whose caption
// underlines it (Y "&Yes", N "&No", O "&OK", C "&Cancel", R "&Retry"...); closing it without a
// button answers Cancel or No when it has more than one button. A question takes only keys
// pressed while it shows (modTypeAhead).
class frmMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit frmMessageBox(QWidget* parent = nullptr);

    // Fill the window, show it modally and return the position of the button pressed.
    // defaultButton has the focus as it shows: Enter presses it.
    int ShowMessage(const QString& strMessage, int msgIcon, int msgStyle, const QString& msgTitle,
                    int defaultButton = 0);
    int ShowCustomMessage(const QString& strMessage, int msgIcon, const QString& msgTitle,
                          const QString& strCaption1, const QString& strCaption2,
                          const QString& strCaption3);

    // The same set-up without showing, for a caller (or a test) that shows the window itself.
    void SetupMessage(const QString& strMessage, int msgIcon, int msgStyle, const QString& msgTitle,
                      int defaultButton = 0);
    void SetupCustomMessage(const QString& strMessage, int msgIcon, const QString& msgTitle,
                            const QString& strCaption1, const QString& strCaption2,
                            const QString& strCaption3);

    // Sizes the window to the text and lays out the buttons.
    void ResizeMsgbox();
    // Draws the inner 3-D frame (from the next paint on).
    void MyBorder();

    // The answer: the position of the button pressed, or the safe answer once closed otherwise.
    int Result() const { return m_result; }
    // Buttons set up: -1 before a message is set up.
    int ButtonCount() const { return m_buttonCount; }
    QStringList Captions() const;
    // The window's size in twips as laid out by ResizeMsgbox.
    int WindowWidthTwips() const { return m_windowWidth; }
    int WindowHeightTwips() const { return m_windowHeight; }

    // Makes this window the one clsInformation shows its messages in (once, at start).
    static void InstallAsMessageWindow();

    // Design lengths in twips (modTwips to the pixel).
    static constexpr modTwips::Unit TwipsPerPixel{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

public slots:
    void reject() override;
    // However the box is closed, a close without a button press gives the safe answer.
    void done(int code) override;

private:
    // Forgets the buttons and the answer of an earlier set-up.
    void Reset();
    void SetButton(int index, const QString& caption, bool visible);
    void SetIcon(int msgIcon);
    void SetTitle(const QString& msgTitle);
    void SetText(const QString& strMessage);
    bool HandleKey(QKeyEvent* event);
    void TakeOnlyKeysPressedWhileShown();
    // The button whose caption underlines this letter (Qt::Key_A to Qt::Key_Z), or -1.
    int ButtonOfLetter(int key) const;
    int FocusedButton() const;
    void Press(int index);
    void MoveFocus(int step);
    void CloseWithoutButton();
    // A box closed before any button was pressed gives the safe answer.
    void AnswerSafely();

    QLabel* lblText = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QLabel*, 5> imgMessageIcon{};
    QWidget* fraButton = nullptr;
    std::array<QPushButton*, 3> cmdButton{};

    // Lengths in twips.
    int m_labelWidth = 0;
    int m_labelHeight = 0;
    std::array<int, 3> m_buttonWidth{};
    std::array<bool, 3> m_buttonShown{};
    int m_windowWidth = 0;
    int m_windowHeight = 0;

    int m_result = 0;
    int m_buttonCount = -1;
    bool m_answered = false;
    // Shown by ShowMessage or ShowCustomMessage, which hold the keys typed after the answer
    // until they return.
    bool m_showing = false;
    bool m_drawBorder = false;
    // Keys first pressed while the window was showing.
    QSet<int> m_pressedHere;
};
