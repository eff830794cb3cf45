#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

class QScrollBar;

// Shows a picture larger than itself through a viewport with a horizontal and a vertical
// scroll bar, copied at full size from the bars' positions. A bar shows only in a direction in
// which the picture is larger than the viewport; in a direction in which it fits, the viewport
// shrinks to the picture and the rest of the control stays grey. Positions are in pixels of
// the picture.
//
// PictureFromURL keeps the address it is given; nothing is downloaded (no window uses it).
class ScrollImgBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledState)
    Q_PROPERTY(QString PictureFromURL READ PictureFromURL WRITE setPictureFromURL)
    Q_PROPERTY(int XPosition READ XPosition WRITE setXPosition)
    Q_PROPERTY(int YPosition READ YPosition WRITE setYPosition)
public:
    explicit ScrollImgBox(QWidget* parent = nullptr);

    // Scrolls to (X, Y). In a direction whose bar is enabled a position past the bar's maximum
    // is lowered to it (and written back); a disabled bar is left alone. A position below 0 is
    // refused with dvError 380.
    void ScrollTo(int& X, int& Y);
    int PictureWidth() const { return m_pictureWidth; }
    int PictureHeight() const { return m_pictureHeight; }
    // What the viewport can show: the control less the bars, in pixels.
    int VisibleWidth() const;
    int VisibleHeight() const;
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    void Refresh();
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);
    bool Enabled() const { return isEnabled(); }
    void setEnabledState(bool on) { setEnabled(on); }
    QString PictureFromURL() const { return m_url; }
    void setPictureFromURL(const QString& address) { m_url = address; }
    int XPosition() const;
    // A position outside the bar's range is refused with dvError 380.
    void setXPosition(int x);
    int YPosition() const;
    void setYPosition(int y);

    QWidget* Picture2() const { return m_viewport; }
    QScrollBar* HScroll1() const { return m_hScroll; }
    QScrollBar* VScroll1() const { return m_vScroll; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void ScrollX(int position);
    void ScrollY(int position);
    void ChangeX(int position);
    void ChangeY(int position);
    void MouseUp(int Button, int Shift, double X, double Y);
    void DownloadFailed();
    void DownloadCompleted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void SetUpBars();
    void PaintViewport(QWidget* viewport);

    QWidget* m_viewport = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QImage m_picture;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_borderStyle = 0;
    QString m_url;
};
