#include "GIF.h"

#include "dvError.h"

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <cmath>

namespace {

constexpr int ClearCode = 256;
constexpr int EndCode = 257;
constexpr int FirstStringCode = 258;
// Codes 258 to 510: the table never needs more than 9 bits.
constexpr int MaxEntries = 253;

// The string table of one run of codes: a string of two or more pixels is found by the code
// of the string without its last pixel and that pixel. A one-pixel string is its own pixel.
// Entries are stamped with the run they belong to, so emptying the table costs nothing.
class StringTable
{
public:
    StringTable() : m_code(size_t(512) * 256, 0), m_stamp(size_t(512) * 256, 0) {}
    void Clear()
    {
        ++m_run;
        m_entries = 0;
    }
    int Entries() const { return m_entries; }
    // The code of (prefix, pixel); -1 when absent.
    int Find(int prefix, int pixel) const
    {
        const size_t at = size_t(prefix) * 256 + size_t(pixel);
        return m_stamp[at] == m_run ? m_code[at] : -1;
    }
    // Adds the string and gives its code.
    int Add(int prefix, int pixel)
    {
        const int code = FirstStringCode + m_entries++;
        if (prefix >= 0) {
            const size_t at = size_t(prefix) * 256 + size_t(pixel);
            m_code[at] = qint16(code);
            m_stamp[at] = m_run;
        }
        return code;
    }

private:
    std::vector<qint16> m_code;
    std::vector<quint32> m_stamp;
    quint32 m_run = 1;
    int m_entries = 0;
};

// Rows of colour-table indexes compressed as the GIF writer does it. Each row starts with the
// clear code and a fresh table; the first string added in a row is the one-pixel string of its
// second pixel (prefix -1: it can never be matched, since every later look-up is of two or
// more pixels), which keeps the table in step with a standard decoder.
template <class Sink, class RowDone>
void Encode(const quint8* pixels, int width, int height, Sink& sink, RowDone rowDone)
{
    StringTable table;
    for (int y = 0; y < height; ++y) {
        const quint8* row = pixels + size_t(y) * size_t(width);
        table.Clear();
        sink(ClearCode);
        int code = row[0];
        // The current string: -1 before the first string of a row, else the code by which a
        // longer string is looked up (a pixel for one pixel, a table code for more).
        int prefix = -1;
        for (int x = 1; x < width; ++x) {
            const int pixel = row[x];
            const int found = prefix < 0 ? -1 : table.Find(prefix, pixel);
            if (found >= 0) {
                prefix = found;
                code = found;
            } else if (table.Entries() < MaxEntries) {
                table.Add(prefix, pixel);
                sink(code);
                prefix = pixel;
                code = pixel;
            } else {
                sink(code);
                sink(ClearCode);
                table.Clear();
                prefix = pixel;
                code = pixel;
            }
        }
        sink(code);
        rowDone(y + 1);
    }
    sink(EndCode);
}

// Packs 9-bit codes from the least significant bit up into data sub-blocks of at most 255
// bytes, each led by its byte count.
class BlockWriter
{
public:
    explicit BlockWriter(QByteArray& out) : m_out(out) {}
    void operator()(int code)
    {
        for (int i = 0; i < 9; ++i) {
            if (m_bit == 8) {
                if (m_count == 255)
                    Flush();
                m_block[++m_count] = 0;
                m_bit = 0;
            }
            if (code & (1 << i))
                m_block[m_count] = char(quint8(m_block[m_count]) | (1 << m_bit));
            ++m_bit;
        }
    }
    void Flush()
    {
        if (m_count == 0)
            return;
        m_block[0] = char(m_count);
        m_out.append(m_block, m_count + 1);
        m_count = 0;
    }

private:
    QByteArray& m_out;
    char m_block[256] = {};
    int m_count = 0;
    int m_bit = 8;
};

void Word(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// The 125-colour cube: each channel at the nearest of 0, 64, 128, 192 and 255.
int CubeLevel(int channel)
{
    static const int levels[] = {0, 64, 128, 192, 255};
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (std::abs(channel - levels[i]) < std::abs(channel - levels[best]))
            best = i;
    return best;
}

QRgb CubeColour(int index)
{
    static const int levels[] = {0, 64, 128, 192, 255};
    if (index >= 125)
        return qRgb(0, 0, 0);
    return qRgb(levels[index % 5], levels[(index / 5) % 5], levels[index / 25]);
}

// The picture as rows of colour-table indexes, top row first, and its colour table.
void ReadPixels(const QImage& picture, std::vector<quint8>& pixels, QVector<QRgb>& palette)
{
    const int w = picture.width(), h = picture.height();
    pixels.resize(size_t(w) * size_t(h));
    if (picture.format() == QImage::Format_Indexed8) {
        palette = picture.colorTable();
        for (int y = 0; y < h; ++y)
            memcpy(pixels.data() + size_t(y) * size_t(w), picture.constScanLine(y), size_t(w));
    } else {
        palette.clear();
        for (int i = 0; i < 256; ++i)
            palette.append(CubeColour(i));
        // Channel levels looked up once per value.
        quint8 level[256];
        for (int v = 0; v < 256; ++v)
            level[v] = quint8(CubeLevel(v));
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            quint8* out = pixels.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                out[x] = quint8(25 * level[qBlue(c)] + 5 * level[qGreen(c)] + level[qRed(c)]);
            }
        }
    }
    palette.resize(256, qRgb(0, 0, 0));
}

} // namespace

GIF::GIF(QObject* parent) : QObject(parent) {}

std::vector<int> GIF::Codes(const std::vector<quint8>& pixels, int width, int height)
{
    std::vector<int> codes;
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height))
        return codes;
    auto sink = [&codes](int code) { codes.push_back(code); };
    Encode(pixels.data(), width, height, sink, [](int) {});
    return codes;
}

bool GIF::SaveGIF(const QImage& picture, const QString& sFileName, bool UseTrans, quint32 TransColor)
{
    if (m_busy)
        return false;
    m_busy = true;
    struct Done
    {
        bool& busy;
        ~Done() { busy = false; }
    } done{m_busy};

    const QString source = QStringLiteral("GIF.SaveGIF");
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid picture"), source);
    const int W = picture.width(), H = picture.height();
    if (W > 32767 || H > 32767)
        throw dvError(6, QStringLiteral("Overflow"), source);

    std::vector<quint8> pixels;
    QVector<QRgb> palette;
    ReadPixels(picture, pixels, palette);

    // 0xBBGGRR: red in the low byte.
    const int red = int(TransColor & 0xFF), green = int((TransColor >> 8) & 0xFF), blue = int((TransColor >> 16) & 0xFF);
    int transparent = -1;
    for (int c = 0; c < 256 && transparent < 0; ++c)
        if (qRed(palette[c]) == red && qGreen(palette[c]) == green && qBlue(palette[c]) == blue)
            transparent = c;

    QByteArray out;
    out.reserve(int(qMin<size_t>(pixels.size() + 1024, size_t(1) << 30)));
    out.append(UseTrans ? "GIF89a" : "GIF87a");
    Word(out, W);
    Word(out, H);
    out.append(char(0xF7));
    out.append(char(0));
    out.append(char(0));
    for (int c = 0; c < 256; ++c) {
        out.append(char(qRed(palette[c])));
        out.append(char(qGreen(palette[c])));
        out.append(char(qBlue(palette[c])));
    }
    if (UseTrans) {
        // Disposal 2 (restore to background); the transparency flag only for a colour the
        // palette really holds.
        out.append("\x21\xF9\x04", 3);
        out.append(char(transparent >= 0 ? 0x09 : 0x08));
        Word(out, 0);
        out.append(char(transparent >= 0 ? transparent : 0));
        out.append(char(0));
    }
    out.append(char(0x2C));
    Word(out, 0);
    Word(out, 0);
    Word(out, W);
    Word(out, H);
    out.append(char(0x07));
    out.append(char(8));

    BlockWriter blocks(out);
    const auto rowDone = [this, H](int row) {
        if (row % 10 != 0)
            return;
        emit Progress(int(std::nearbyint(double(row) * 100.0 / double(H))));
        QCoreApplication::processEvents();
    };
    Encode(pixels.data(), W, H, blocks, rowDone);
    blocks.Flush();
    out.append(char(0));
    out.append(char(0x3B));

    QSaveFile file(sFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: ") + sFileName, source);
    return true;
}
