#pragma once
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

// The keyboard menu: a caption bar over a column of lines drawn from NavigatorText, one
// line per "|"-separated part. A line holding "=" is a heading (shown without its first
// character), an empty line is blank, any other line is an entry "number-text" whose first
// "(x)" marks its hot key. Arrow, Home, End and page keys move the selection bar over the
// selectable lines, Enter or a unique hot key reports the entry number (SelectedIndex), Esc
// raises EscapePressed. The host decides what an entry does.
//
// Text a user typed (label names) may contain "|" and "=", which the format reserves; such
// text is put into a menu through LiteralText and shown exactly as typed.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    // Stand-ins that are drawn as "|" and "=" without splitting a line or making it a heading.
    static constexpr char16_t LiteralBar = 0xE07C;
    static constexpr char16_t LiteralEquals = 0xE03D;
    static QString LiteralText(const QString& typed);
    // A line's text as drawn (the stand-ins back to "|" and "=").
    static QString Shown(const QString& text);

    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    QString NavigatorText() const { return m_text; }
    // Stores the text only; the menu changes at the next ReFreshNavigator.
    void setNavigatorText(const QString& v) { m_text = v; }
    int HeadderLeft() const { return m_headderLeft; }
    void setHeadderLeft(int v) { m_headderLeft = v; }
    int LinkLeft() const { return m_linkLeft; }
    void setLinkLeft(int v) { m_linkLeft = v; }
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    QFont HeadderFont() const { return m_headderFont; }
    void setHeadderFont(const QFont& v) { m_headderFont = v; }
    QFont LinkFont() const { return m_linkFont; }
    void setLinkFont(const QFont& v) { m_linkFont = v; }
    bool Border() const { return m_border; }
    void setBorder(bool v) { m_border = v; }
    quint32 BackColorSelected() const { return m_backColorSelected; }
    void setBackColorSelected(quint32 v) { m_backColorSelected = v; }
    quint32 ForeColorHeadder() const { return m_foreColorHeadder; }
    void setForeColorHeadder(quint32 v) { m_foreColorHeadder = v; }
    quint32 ForeColorLink() const { return m_foreColorLink; }
    void setForeColorLink(quint32 v) { m_foreColorLink = v; }
    quint32 ForeColorKey() const { return m_foreColorKey; }
    void setForeColorKey(quint32 v) { m_foreColorKey = v; }
    QString NavigatorHead() const;
    void setNavigatorHead(const QString& v);
    QFont NavigatorFont() const;
    void setNavigatorFont(const QFont& v);
    quint32 ForeColorCaption() const { return m_foreColorCaption; }
    void setForeColorCaption(quint32 v);
    quint32 BackColorCaption() const { return m_backColorCaption; }
    void setBackColorCaption(quint32 v);

    // Parses the text and redraws the whole menu.
    void ReFreshNavigator();
    // No selection; the redraw then selects the first entry with a hot key.
    void ResetIndex();
    void Enabled(bool) {}
    bool GetEnabled() const { return false; }

    // The state of the last redraw: the shown text of each line (entries cut), the entry
    // numbers, one hot-key character per line (" " for none), the selected line (-1 none).
    const QStringList& Lines() const { return m_lines; }
    const std::vector<qint16>& EntryNumbers() const { return m_numbers; }
    const QString& HotKeys() const { return m_hotKeys; }
    int SelectedLine() const { return m_selected; }
    bool BarDrawn() const { return m_barDrawn; }
    // The hot-key character of a line's cut text ('\0' when it has none).
    static QChar HotKeyOf(const QString& cutText);
    // The entry number of an entry line ("12-C(R)eate" gives 12; none gives 0).
    static qint16 EntryNumberOf(const QString& line);

signals:
    void SelectedIndex(int KeyIndex);
    void EscapePressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Selectable(int line) const;
    void Select(int line);
    void KeyHome();
    void KeyEnd();
    void KeyDown();
    void KeyUp();
    void HotKey(QChar key);
    void Choose(int line);

    QString m_text;
    int m_headderLeft = 0;
    int m_linkLeft = 0;
    quint32 m_backColor = 0xFFFFFF;
    QFont m_headderFont;
    QFont m_linkFont;
    bool m_border = false;
    quint32 m_backColorSelected = 0xFFFF00;
    quint32 m_foreColorHeadder = 0;
    quint32 m_foreColorLink = 0;
    quint32 m_foreColorKey = 0xFF;
    quint32 m_foreColorCaption = 0xFFFFFF;
    quint32 m_backColorCaption = 0;

    QLabel* m_caption = nullptr;
    QStringList m_lines;
    std::vector<qint16> m_numbers;
    std::vector<bool> m_headings;
    QString m_hotKeys;
    int m_selected = -1;
    bool m_barDrawn = false;
};
