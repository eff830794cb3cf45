/*
 * Checks the GIF writer byte by byte and through Qt's own reader, then the scrolling picture box.
 * The writer tests go from the bare list of LZW codes to the file layout, transparency, colour
 * rounding and refused or failed saves; those that save write into the fixture's temporary folder
 * and read the file back. The box tests give a picture to a box of fixed size and look at the
 * bars, viewport and scroll position that follow.
 */
#include "ControlsFixture.h"
#include "GIF.h"
#include "ScrollImgBox.h"
#include "dvError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

class GifTest : public ControlsTest
{
protected:
    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An 8-bit picture of the given indexes with a colour table of its own.
    static QImage indexed(int width, int height, const std::vector<quint8>& pixels)
    {
        QImage image(width, height, QImage::Format_Indexed8);
        QVector<QRgb> table;
        // Red equals the index, so no two entries are alike and a colour read back names its
        // index. Entry 5 is 5, 250, 35.
        for (int i = 0; i < 256; ++i)
            table << qRgb(i, 255 - i, (i * 7) % 256);
        image.setColorTable(table);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, pixels[size_t(y * width + x)]);
        return image;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(GifTest, CodesOfARowOfOneColourAndOfAPictureOnePixelWide)
{
    // 256 clears the table and 257 ends the data. The second 5 makes a decoder add 258 for the
    // pair 5, 5; 259 is the entry it adds next, again 5, 5, so the codes stand for 1 + 1 + 2
    // pixels.
    EXPECT_EQ(GIF::Codes({5, 5, 5, 5}, 4, 1), std::vector<int>({256, 5, 5, 259, 257}));
    // Each row opens with a clear, so a column of single pixels becomes nothing but clears and
    // plain values.
    EXPECT_EQ(GIF::Codes({7, 8, 9}, 1, 3), std::vector<int>({256, 7, 256, 8, 256, 9, 257}));
}

TEST_F(GifTest, AFullTableIsClearedInTheMiddleOfARowAndCodesStayNineBits)
{
    std::vector<quint8> row;
    for (int i = 0; i < 600; ++i)
        row.push_back(quint8((i * 7) % 256)); // no pair repeats within 256 pixels
    const std::vector<int> codes = GIF::Codes(row, 600, 1);
    int clears = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Nine bits hold up to 511, so with 510 as the largest code the width never has to grow.
        EXPECT_LE(codes[i], 510);
        if (codes[i] == 256)
            ++clears;
    }
    EXPECT_EQ(clears, 3); // the row's own and two when the table was full
    // After a clear in the row the codes start again below 258.
    const auto second = std::find(codes.begin() + 1, codes.end(), 256);
    ASSERT_NE(second, codes.end());
    EXPECT_LT(*(second + 1), 256);
}

TEST_F(GifTest, TheFileLayoutOfAGif87a)
{
    GIF gif;
    ASSERT_TRUE(gif.SaveGIF(indexed(4, 1, {5, 5, 5, 5}), file("a.gif")));
    const QByteArray data = bytes(file("a.gif"));
    ASSERT_GT(data.size(), 13 + 768 + 10);
    EXPECT_EQ(data.left(6), QByteArray("GIF87a"));
    EXPECT_EQ(data.mid(6, 4), QByteArray("\x04\x00\x01\x00", 4));
    // Bits 1 111 0 111: a global colour table is present, eight bits a colour, unsorted, 2^(7+1) =
    // 256 entries.
    EXPECT_EQ(quint8(data[10]), 0xF7);
    EXPECT_EQ(data.mid(11, 2), QByteArray("\x00\x00", 2));
    // Palette entry 5 as its red, green and blue.
    EXPECT_EQ(data.mid(13 + 15, 3), QByteArray("\x05\xFA\x23", 3));
    // Six bytes of signature and seven of screen description, then 256 entries of three bytes.
    const int image = 13 + 768;
    EXPECT_EQ(quint8(data[image]), 0x2C);
    EXPECT_EQ(data.mid(image + 1, 8), QByteArray("\x00\x00\x00\x00\x04\x00\x01\x00", 8));
    EXPECT_EQ(quint8(data[image + 9]), 0x07);
    EXPECT_EQ(quint8(data[image + 10]), 8);
    // Five 9-bit codes: 45 bits in 6 bytes, then the terminator and the trailer.
    EXPECT_EQ(quint8(data[image + 11]), 6);
    // Codes are packed from the low bit up: 256 fills the first byte with 00 and leaves a 1, to
    // which 5 shifted left by one adds 0A, giving 0B.
    EXPECT_EQ(data.mid(image + 12, 6), QByteArray("\x00\x0B\x14\x18\x18\x10", 6));
    EXPECT_EQ(data.right(2), QByteArray("\x00\x3B", 2));
    EXPECT_EQ(data.size(), image + 12 + 6 + 2);
}

TEST_F(GifTest, ATransparentColourOfThePaletteMakesAGif89aAndNoMatchNoTransparency)
{
    GIF gif;
    // Palette entry 9 is red 9, green 246, blue 63: 0xBBGGRR = 0x3FF609.
    ASSERT_TRUE(gif.SaveGIF(indexed(2, 2, {1, 9, 9, 1}), file("t.gif"), true, 0x3FF609));
    QByteArray data = bytes(file("t.gif"));
    EXPECT_EQ(data.left(6), QByteArray("GIF89a"));
    // The flags 09 are disposal method 2 (08) with the transparency bit (01); the byte before the
    // terminator is the transparent index, 9.
    EXPECT_EQ(data.mid(13 + 768, 8), QByteArray("\x21\xF9\x04\x09\x00\x00\x09\x00", 8));

    ASSERT_TRUE(gif.SaveGIF(indexed(2, 2, {1, 9, 9, 1}), file("t.gif"), true, 0x123456));
    data = bytes(file("t.gif"));
    // Red 0x56 could only be entry 86, whose green is 169 and not 0x34. The control block is still
    // written, with the transparency bit off and index 0.
    EXPECT_EQ(data.mid(13 + 768, 8), QByteArray("\x21\xF9\x04\x08\x00\x00\x00\x00", 8));
}

TEST_F(GifTest, AReaderGetsThePixelsBackAndATrueColourPictureTakesTheColourCube)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("gif"));
    QImage colours(320, 12, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x)
            colours.setPixel(x, y, qRgb(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256))));
    GIF gif;
    QList<int> progress;
    QObject::connect(&gif, &GIF::Progress, [&progress](int percents) { progress << percents; });
    ASSERT_TRUE(gif.SaveGIF(colours, file("c.gif")));
    // Twelve rows give one report, 10 of 12 being 83 percent; the thirty rows of the next test
    // give three.
    EXPECT_EQ(progress, QList<int>({83}));
    QImage back(file("c.gif"));
    ASSERT_FALSE(back.isNull());
    // Nearest of five levels, worked out apart from the writer. A tie keeps the lower level: 32 is
    // as far from 0 as from 64 and gives 0, while 224 gives 255.
    const auto cube = [](int v) {
        const int levels[] = {0, 64, 128, 192, 255};
        int best = 0;
        for (int i = 1; i < 5; ++i)
            if (std::abs(v - levels[i]) < std::abs(v - levels[best]))
                best = i;
        return levels[best];
    };
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x) {
            const QRgb in = colours.pixel(x, y), out = back.pixel(x, y);
            ASSERT_EQ(qRed(out), cube(qRed(in))) << x << "," << y;
            ASSERT_EQ(qGreen(out), cube(qGreen(in)));
            ASSERT_EQ(qBlue(out), cube(qBlue(in)));
        }

    std::vector<quint8> pixels;
    for (int i = 0; i < 700 * 3; ++i)
        pixels.push_back(quint8((i * i + 3 * i) % 251));
    // An indexed picture keeps its own palette, so its pixels must come back exactly, with no
    // rounding to the cube.
    const QImage own = indexed(700, 3, pixels);
    ASSERT_TRUE(gif.SaveGIF(own, file("i.gif")));
    const QImage read(file("i.gif"));
    ASSERT_EQ(read.size(), own.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 700; ++x)
            ASSERT_EQ(read.pixel(x, y), own.pixel(x, y)) << x << "," << y;
}

TEST_F(GifTest, ASaveAskedForDuringASaveIsRefusedAndFailuresLeaveTheOldFile)
{
    GIF gif;
    std::vector<quint8> pixels(size_t(20 * 30), 3);
    const QImage picture = indexed(20, 30, pixels);
    QList<bool> nested;
    // The signal comes while the outer save is still running, so these calls meet a busy object.
    // They return false rather than throw, and the outer save goes on to succeed.
    QObject::connect(&gif, &GIF::Progress, [&] { nested << gif.SaveGIF(picture, file("other.gif")); });
    EXPECT_TRUE(gif.SaveGIF(picture, file("p.gif")));
    EXPECT_EQ(nested, QList<bool>({false, false, false}));
    EXPECT_FALSE(QFile::exists(file("other.gif")));

    const QByteArray before = bytes(file("p.gif"));
    EXPECT_THROW(gif.SaveGIF(QImage(), file("p.gif")), dvError);
    EXPECT_THROW(gif.SaveGIF(QImage(40000, 1, QImage::Format_Indexed8), file("p.gif")), dvError);
    EXPECT_THROW(gif.SaveGIF(picture, file("missing/p.gif")), dvError);
    EXPECT_EQ(bytes(file("p.gif")), before);
    // Ready again after the failures.
    EXPECT_TRUE(gif.SaveGIF(indexed(4, 1, {5, 5, 5, 5}), file("p.gif")));
    EXPECT_NE(bytes(file("p.gif")), before);
}

namespace {

class ScrollImgBoxTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        box.resize(400, 300);
    }
    static QImage picture(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    ScrollImgBox box;
};

} // namespace

TEST_F(ScrollImgBoxTest, ASmallPictureShowsNoBarsAndTheViewportTakesItsSize)
{
    box.setPicture(picture(120, 80));
    // isHidden rather than isVisible: the box itself is not shown, so isVisible would be false
    // whatever the bars were told.
    EXPECT_TRUE(box.HScroll1()->isHidden());
    EXPECT_TRUE(box.VScroll1()->isHidden());
    EXPECT_EQ(box.Picture2()->geometry(), QRect(0, 0, 120, 80));
    EXPECT_EQ(box.PictureWidth(), 120);
    EXPECT_EQ(box.PictureHeight(), 80);
}

TEST_F(ScrollImgBoxTest, AWidePictureShowsTheHorizontalBarUnderTheShrunkViewport)
{
    box.setPicture(picture(box.VisibleWidth() + 800, 80));
    EXPECT_FALSE(box.HScroll1()->isHidden());
    EXPECT_TRUE(box.VScroll1()->isHidden());
    EXPECT_EQ(box.Picture2()->height(), 80);
    EXPECT_EQ(box.HScroll1()->y(), 80);
    EXPECT_EQ(box.HScroll1()->maximum(), 800);

    QSignalSpy changed(&box, &ScrollImgBox::ChangeX);
    int x = 5000, y = 10;
    // ScrollTo writes the position it settled on back into its arguments: 5000 comes back as 800.
    // y stays 10 although there is no vertical bar and YPosition remains 0.
    box.ScrollTo(x, y);
    EXPECT_EQ(x, 800);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(box.XPosition(), 800);
    EXPECT_EQ(box.YPosition(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 800);

    // Outside the bar's range: refused, the position stays.
    EXPECT_THROW(box.setXPosition(801), dvError);
    int below = -1, none = 0;
    // Too far right is pulled back to the maximum, but a negative value throws.
    EXPECT_THROW(box.ScrollTo(below, none), dvError);
    EXPECT_EQ(box.XPosition(), 800);

    // A resize keeps the position where the bar allows it.
    box.resize(600, 300);
    // The wider box leaves less to scroll, so the maximum drops and may take the position down
    // with it.
    EXPECT_EQ(box.XPosition(), qMin(800, box.HScroll1()->maximum()));
}

TEST_F(ScrollImgBoxTest, AnAddressIsKeptAndNothingIsDownloaded)
{
    QSignalSpy completed(&box, &ScrollImgBox::DownloadCompleted);
    QSignalSpy failed(&box, &ScrollImgBox::DownloadFailed);
    box.setPictureFromURL(QStringLiteral("http://example.invalid/page.gif"));
    EXPECT_EQ(box.PictureFromURL(), QStringLiteral("http://example.invalid/page.gif"));
    box.setPictureFromURL(QString());
    EXPECT_EQ(box.PictureFromURL(), QString());
    EXPECT_EQ(completed.count() + failed.count(), 0);
    EXPECT_TRUE(box.Picture().isNull());
}
