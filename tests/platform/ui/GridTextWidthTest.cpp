// A text's width measured without shaping it is the width the font gives it shaped, in every
// font the program draws in, and a grid's columns need what their shown texts need.
#include "ui/VSFlexGrid.h"
#include "ui/modTextWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Pairs that kern or join in many faces, figures as lists show them, texts with characters
// that are shaped as they stand (Devanagari, a rupee sign, control characters, a tab).
const QStringList kTextWidthCases = {
    QString(),
    QStringLiteral(" "),
    QStringLiteral("01-04-2007"),
    QStringLiteral("12,34,567.50"),
    QStringLiteral("(1,00,000.00) Dr."),
    QStringLiteral("AVAWAY To Ty Yo P. L' r, f."),
    QStringLiteral("office affix fluffy ffl fi fl"),
    QStringLiteral("WAVE Tea Vacuum LT Wo yv"),
    QStringLiteral("  3B/2007-08  "),
    QStringLiteral("~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./"),
    QString::fromUtf8("\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae \xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7"),
    QString::fromUtf8("\xe2\x82\xb9 1,000"),
    QStringLiteral("\x14" "ALL"),
    QStringLiteral("Name\tTab"),
};

std::vector<QFont> TextWidthFonts()
{
    std::vector<QFont> fonts{QApplication::font()};
    QFont bold = QApplication::font();
    bold.setBold(true);
    fonts.push_back(bold);
    for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono", "Nimbus Roman", "URW Bookman", "Lohit Devanagari"}) {
        QFont font(QString::fromLatin1(family), 11);
        fonts.push_back(font);
        font.setItalic(true);
        font.setPointSize(14);
        fonts.push_back(font);
    }
    QFont spaced(QStringLiteral("DejaVu Sans"), 9);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    spaced.setWordSpacing(2);
    fonts.push_back(spaced);
    QFont unkerned(QStringLiteral("DejaVu Serif"), 12);
    unkerned.setKerning(false);
    fonts.push_back(unkerned);
    return fonts;
}

} // namespace

TEST(TextWidth, EveryTextIsAsWideAsTheFontShapesIt)
{
    // A fixed seed: the same few thousand texts of printable characters each run.
    QRandomGenerator random(20070401);
    QStringList texts = kTextWidthCases;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int length = int(random.bounded(1, 24));
        for (int k = 0; k < length; ++k)
            text += QChar(char16_t(random.bounded(0x20, 0x7f)));
        texts << text;
    }
    for (const QFont& font : TextWidthFonts()) {
        const QFontMetrics metrics(font);
        // Twice: the second time from what the first one measured of the font.
        for (int round = 0; round < 2; ++round) {
            const modTextWidth::Widths widths(font);
            for (const QString& text : texts)
                ASSERT_EQ(widths.advance(text), metrics.horizontalAdvance(text))
                    << qPrintable(font.toString()) << " \"" << qPrintable(text) << "\"";
        }
    }
}

TEST(TextWidth, AGridsColumnsNeedWhatTheirShownTextsNeed)
{
    // A plain column, a date column with its format, a column shown grouped, a column of
    // names with control characters and Devanagari, and one left empty.
    VSFlexGrid g;
    g.setCols(5);
    g.setFixedRows(1);
    g.setRows(1);
    g.setColDataType(1, flexDTDate);
    g.setColFormat(1, QStringLiteral("dd-MMM-yyyy"));
    g.setColShownText(2, [](const QString& text) { return text + QStringLiteral(",00,000.00"); });
    QRandomGenerator random(2008);
    const QStringList names = {QStringLiteral("\x14" "ALL"), QStringLiteral("AVAWAY Traders"),
                               QString::fromUtf8("\xe0\xa4\xb0\xe0\xa4\xbe\xe0\xa4\xae \xe0\xa4\x9f\xe0\xa5\x8d\xe0\xa4\xb0\xe0\xa5\x87\xe0\xa4\xa1\xe0\xa4\xb0\xe0\xa5\x8d\xe0\xa4\xb8"),
                               QStringLiteral("office fluff"), QStringLiteral("Wo Ty")};
    for (int r = 1; r <= 400; ++r) {
        g.setRows(r + 1);
        g.setTextMatrix(r, 0, QString::number(random.bounded(1, 2000000)) + (r % 7 ? QString() : QStringLiteral("B/W")));
        g.setTextMatrix(r, 1, QDate(2007, 4, 1).addDays(r).toString(Qt::ISODate));
        g.setTextMatrix(r, 2, QString::number(r));
        g.setTextMatrix(r, 3, names[r % names.size()]);
    }
    const QFontMetrics body(g.font());
    std::vector<int> cols;
    std::vector<int> expected;
    for (int c = 0; c < g.Cols(); ++c) {
        int need = 0;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            need = std::max(need, body.horizontalAdvance(g.ScreenText(r, c)));
        cols.push_back(c);
        expected.push_back(need + 10);
        EXPECT_EQ(g.NeededColWidth(c), need + 10) << c;
    }
    EXPECT_EQ(g.NeededColWidths(cols), expected);
    EXPECT_EQ(g.NeededColWidths({3, 0}), (std::vector<int>{expected[3], expected[0]}));
    // The widest plain text written last, and one cell made wider by a control character that
    // is never shown: the column needs what the screen shows.
    g.setTextMatrix(g.Rows() - 1, 0, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    EXPECT_EQ(g.NeededColWidth(0), body.horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWWWWWW")) + 10);
    g.setTextMatrix(1, 4, QStringLiteral("\x14\x14\x14"));
    EXPECT_EQ(g.NeededColWidth(4), 10);
}
