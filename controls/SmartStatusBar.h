#pragma once
#include <QVariantMap>
#include <QWidget>

class QLabel;

// A flat coloured strip inside an etched frame that shows one line of text centred, with a
// drop shadow. Windows set Message to tell the user their keys. Colours are 0xBBGGRR or
// system colours.
class SmartStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit SmartStatusBar(QWidget* parent = nullptr);

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    quint32 ShadowColor() const { return m_shadowColor; }
    void setShadowColor(quint32 v);
    QFont Font() const { return font(); }
    void setFont(const QFont& f);
    QString Message() const { return m_message; }
    void setMessage(const QString& v);
    int SpecialEffect() const { return m_specialEffect; }
    void setSpecialEffect(int v);

    // Stored design, in the order and with the defaults of the control; a property equal to
    // its default is not written.
    void InitProperties();
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag) const;
    bool PropertiesChanged() const { return m_changed; }

    // Places both labels for the message and repaints the strip.
    void DrawBar();

    QLabel* lblcaption() const { return m_caption; }
    QLabel* lblshadow() const { return m_shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetLabelColour(QLabel* label, quint32 colour);

    QLabel* m_caption;
    QLabel* m_shadow;
    // The labels' own face, before a long message is set smaller to fit the bar.
    QFont m_labelFont;
    quint32 m_backColor = 0xB16A3A;
    quint32 m_foreColor = 0xFFFFFF;
    quint32 m_shadowColor = 0;
    QString m_message;
    int m_specialEffect = 6;
    bool m_changed = false;
};
