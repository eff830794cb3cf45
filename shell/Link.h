#pragma once
#include <QFont>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <vector>

// One menu line with a marked hot key, in the notation of the keyboard menus' entries: the
// character after the first "(" is the hot key, drawn bold in its own colour, and the
// brackets are not shown ("(Q)uit" shows "Quit" with a bold red Q). The control sizes itself
// to its text, raises Click and DblClick, and tells its host the hot key through Key; the host
// matches keys and numbers the lines by KeyIndex. No window of the program places one: the
// keyboard menus draw their lines themselves.
//
// Colours are 0xBBGGRR values, or 0x80000000 + n for a system colour.
class Link : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint32 DefaultForeColorKey = 0xFF;
    static constexpr quint32 DefaultBackColor = 0x8000000F;

    // One piece of the line as the last drawing placed it.
    struct Piece
    {
        QString text;
        int x = 0;
        bool bold = false;
        quint32 color = 0;
    };

    explicit Link(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void setText(const QString& text);
    qint32 KeyIndex() const { return m_keyIndex; }
    void setKeyIndex(qint32 value);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 color);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 color);
    quint32 ForeColorKey() const { return m_foreColorKey; }
    void setForeColorKey(quint32 color);
    QFont Font() const { return font(); }
    void setFont(const QFont& value);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool value);

    // The hot key, in upper case, of the last text drawn that had a marker; "" before any.
    QString Key() const { return m_key; }

    // The pieces of the last drawing, left to right.
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    // Whether a property was set since the container last stored them.
    bool PropertyChanged() const { return m_changed; }

    // The container's persistence: the seven properties under their names, each only when it
    // differs from its default; a missing one reads as its default (the font: the
    // container's).
    QVariantMap WriteProperties() const;
    void ReadProperties(const QVariantMap& stored);

signals:
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Lays the text out in pieces, sets the hot key and the size.
    void PaintText(const QString& text);
    void Changed();

    QString m_text;
    qint32 m_keyIndex = 0;
    quint32 m_foreColor = 0;
    quint32 m_backColor = DefaultBackColor;
    quint32 m_foreColorKey = DefaultForeColorKey;
    QString m_key;
    std::vector<Piece> m_pieces;
    bool m_changed = false;
};
