#pragma once
#include <QVariantMap>
#include <QWidget>

// A horizontal bar filled in proportion to Value between MinValue and MaxValue, inside a
// one-pixel border, with a caption or the percentage written over it. A Value outside the
// range restarts the bar at MinValue, so a busy indicator that keeps adding to it runs the
// bar from left to right again and again. Colours are 0xBBGGRR or system colours.
class SmartProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit SmartProgressBar(QWidget* parent = nullptr);

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    quint32 BorderColor() const { return m_borderColor; }
    void setBorderColor(quint32 v);
    QFont Font() const { return font(); }
    void setFont(const QFont& f);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    qint16 MaxValue() const { return m_max; }
    void setMaxValue(qint16 v);
    qint16 MinValue() const { return m_min; }
    void setMinValue(qint16 v);
    QString Text() const { return m_text; }
    void setText(const QString& v);
    quint32 TextColor() const { return m_textColor; }
    void setTextColor(quint32 v);
    qint16 Value() const { return m_value; }
    void setValue(qint16 v);

    // Stored design: read takes every name with its default; write stores only the
    // properties that differ from their defaults.
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;
    // True once a property was set since the design was read or written.
    bool PropertiesChanged() const { return m_changed; }

    // What a repaint draws: the filled rectangle (empty when no bar is drawn) and the text.
    QRect BarRect() const;
    QString PercentText() const;
    QString DisplayText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed();

    quint32 m_backColor = 0x8000000F;
    quint32 m_borderColor = 0x000000;
    quint32 m_foreColor = 0xFF0000;
    quint32 m_textColor = 0x80000012;
    qint16 m_min = 0;
    qint16 m_max = 100;
    qint16 m_value = 0;
    QString m_text;
    bool m_changed = false;
};
