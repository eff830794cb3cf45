#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class QImage;

// Writes a picture as a GIF file: one 256-colour image with a global colour table, not
// interlaced, its pixels compressed by an LZW encoder of its own that always writes 9-bit codes
// and starts a fresh string table with every pixel row. An 8-bit indexed picture keeps its own
// colour table; any other is reduced to a fixed cube of 125 colours. Asked for a transparent
// colour, it writes GIF89a with that palette entry transparent (no entry of that colour: none
// is transparent), otherwise GIF87a.
//
// While it works it reports its progress every ten rows and lets pending events run; a save
// asked for meanwhile on the same object is refused.
class GIF : public QObject
{
    Q_OBJECT
public:
    explicit GIF(QObject* parent = nullptr);

    // True when the file has been written; False at once, touching no file, while this object
    // is already saving. A picture that is empty or wider or higher than 32767 pixels, and a
    // file that cannot be written, throw dvError; the file is written under a temporary name
    // and renamed into place, so a failed save leaves any older file as it was. TransColor is
    // 0xBBGGRR.
    bool SaveGIF(const QImage& picture, const QString& sFileName, bool UseTrans = false, quint32 TransColor = 0);

    // The compressed pixels of rows of colour-table indexes (width pixels each): the codes as
    // written, before they are packed into bytes. For tests and the benchmark.
    static std::vector<int> Codes(const std::vector<quint8>& pixels, int width, int height);

signals:
    void Progress(int Percents);

private:
    bool m_busy = false;
};
