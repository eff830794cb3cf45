#include "printing/windows/PreviewFixture.h"

#include "clsConstants.h"
#include "clsPageFormatter.h"
#include "clsPrintPages.h"
#include "modPrintFileToPrinter.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The prints the reports write, on the page printer: every print file the report and printing
// tests keep as golden files goes through the page-printer mode of the program's print road
// into a PDF, which pdftotext reads back. Each line of the print file stays one line on paper:
// the PDF holds the file's lines, in order, and no more.
class WidePrintPdf : public PreviewTest
{
protected:
    // The print files whose widest line runs past 80 columns: wider than a portrait page.
    static QStringList WidePrintFiles()
    {
        QStringList files;
        for (const char* folder : {"reports/golden", "printing/golden", "shell/golden"}) {
            const QDir dir(testSourceFolder(QString::fromLatin1(folder)));
            for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray bytes = file.readAll();
                if (!bytes.contains('\f'))
                    continue; // not a print file
                int widest = 0;
                for (const QString& line : PrintedLines(bytes, false))
                    widest = std::max(widest, int(line.size()));
                if (widest > 80)
                    files << dir.filePath(name);
            }
        }
        return files;
    }
    // The lines of a print file that show something, as its pages show them, trimmed unless
    // `trimmed` is false. A printer code the page does not know shows as its control picture,
    // which no printer's font draws: it is left out.
    static QStringList PrintedLines(const QByteArray& bytes, bool trimmed = true)
    {
        static const QRegularExpression controlPictures(QStringLiteral("[\\x{2400}-\\x{243F}]"));
        const clsConstants codes;
        const clsPrintPages pages(bytes);
        QStringList lines;
        for (int page = 1; page <= pages.PageCount(); ++page) {
            const QString text =
                clsPageFormatter::PlainText(clsPageFormatter::FormatPage(*pages.Page(page), codes));
            for (QString line : text.split(QLatin1Char('\n'))) {
                line.remove(controlPictures);
                if (!line.trimmed().isEmpty())
                    lines << (trimmed ? line.trimmed() : line);
            }
        }
        return lines;
    }
    // The lines of a PDF that show something, as pdftotext lays them out.
    static QStringList PdfLines(const QString& pdf)
    {
        QStringList lines;
        for (const QString& line : PdfText(pdf, {QStringLiteral("-layout")}).split(QRegularExpression("[\n\f]")))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        return lines;
    }
    static QString PdfText(const QString& pdf, const QStringList& options)
    {
        QProcess reader;
        reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                     QStringList(options) << pdf << QStringLiteral("-"));
        EXPECT_TRUE(reader.waitForFinished(60000));
        return QString::fromUtf8(reader.readAllStandardOutput());
    }
    // The height of the smallest word of a PDF, in points, as pdftotext boxes its words.
    static double SmallestWordHeight(const QString& pdf)
    {
        static const QRegularExpression word(QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">"));
        double smallest = 1e9;
        for (auto it = word.globalMatch(PdfText(pdf, {QStringLiteral("-bbox")})); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            smallest = std::min(smallest, m.captured(2).toDouble() - m.captured(1).toDouble());
        }
        return smallest;
    }
    // The print file through the page-printer mode of the print road into Wide.pdf.
    QString PrintToPdf(const QByteArray& bytes)
    {
        WriteFile(QStringLiteral("Wide.tmp"), bytes);
        QFile::remove(programFile(QStringLiteral("Wide.pdf")));
        MessageScript messages;
        modRegister::PrintFileToPrinter(QStringLiteral("Wide.tmp"), 1);
        EXPECT_TRUE(QFileInfo::exists(programFile(QStringLiteral("Wide.pdf"))));
        return programFile(QStringLiteral("Wide.pdf"));
    }
    static QStringList Words(const QStringList& lines)
    {
        QStringList words;
        for (const QString& line : lines)
            words << line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        return words;
    }
};

TEST_F(WidePrintPdf, EveryLineOfAWidePrintStaysOneLineOnThePage)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (poppler-utils, installed by scripts/setup.sh) reads the PDF back";
    const QStringList files = WidePrintFiles();
    // The daily sales report, the transaction summary, VAT Form-8 Part II and Form VAT-12
    // among them.
    for (const char* name : {"invsumm_daily_sale.txt", "summary_transaction.txt", "vat_form8_part2_pages.txt",
                             "vat_return12_pages.txt"})
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const QString& f) {
            return f.endsWith(name);
        })) << name;
    SavePrinter(QStringLiteral("PDF File"));
    company.general()->setPrintingMode(QStringLiteral("WINDOWS"));
    // A print of 80 columns stands in its own face of 10 points: the words' height there.
    const double tenPoints = [&] {
        QByteArray narrow;
        for (int line = 0; line < 20; ++line)
            narrow += QByteArray(70, 'x') + "\r\n";
        return SmallestWordHeight(PrintToPdf(narrow + "\x0c\r\n"));
    }();
    ASSERT_GT(tenPoints, 5);
    int across = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
        QFile golden(path);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        const QByteArray bytes = golden.readAll();
        const QString pdf = PrintToPdf(bytes);
        if (qEnvironmentVariableIsSet("DOVRANE_KEEP_PDF"))
            QFile::copy(pdf, QDir(qEnvironmentVariable("DOVRANE_KEEP_PDF")).filePath(QFileInfo(path).baseName() + ".pdf"));
        // Every word in a face of 6 points or more.
        EXPECT_GE(10.0 * SmallestWordHeight(pdf) / tenPoints, 5.95);
        const QStringList expected = PrintedLines(bytes);
        const QStringList printed = PdfLines(pdf);
        // pdftotext spaces the text out by its positions: the lines are compared without blanks.
        const auto solid = [](QString line) {
            return line.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        if (std::any_of(printed.begin(), printed.end(), [](const QString& line) { return line.contains("Part : "); })) {
            // Parts across: every word of the file on paper, whole, as often as in the file or
            // more (the row labels and the heading stand on every part); nothing else but the
            // parts' own words.
            ++across;
            // Rules are cut with their parts.
            static const QRegularExpression rule(QStringLiteral("^[-=_]+$"));
            QStringList pdfWords = Words(printed);
            pdfWords.removeIf([](const QString& w) { return w == "Part" || w == "of" || rule.match(w).hasMatch(); });
            QStringList fileWords = Words(expected);
            fileWords.removeIf([](const QString& w) { return rule.match(w).hasMatch(); });
            for (const QString& w : QSet<QString>(fileWords.begin(), fileWords.end()))
                EXPECT_GE(pdfWords.count(w), fileWords.count(w)) << w.toStdString();
            for (const QString& w : pdfWords)
                if (!fileWords.contains(w) && w != ":" && !w.toInt()) {
                    ADD_FAILURE() << "a word cut or not in the file: " << w.toStdString();
                    break;
                }
            // Each part is ruled under all its columns: a rule of a page reaches as far right
            // as the page's widest line (the layout spaces the text out a little).
            for (const QString& page : PdfText(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\f'))) {
                static const QRegularExpression ruleLine(QStringLiteral("^\\s*[-=]{10,}\\s*$"));
                qsizetype widest = 0;
                QList<qsizetype> rules;
                for (const QString& line : page.split(QLatin1Char('\n'))) {
                    qsizetype end = line.size();
                    while (end > 0 && line.at(end - 1).isSpace())
                        --end;
                    if (ruleLine.match(line).hasMatch())
                        rules << end;
                    else
                        widest = std::max(widest, end);
                }
                for (const qsizetype rule : rules)
                    EXPECT_GE(rule, widest * 9 / 10) << "a rule short of its part's columns:\n" << page.toStdString();
            }
            continue;
        }
        EXPECT_EQ(printed.size(), expected.size());
        const qsizetype n = std::min(printed.size(), expected.size());
        for (qsizetype i = 0; i < n; ++i)
            if (solid(printed[i]) != solid(expected[i])) {
                ADD_FAILURE() << "line " << i + 1 << " printed as\n"
                              << printed[i].toStdString() << "\nnot\n"
                              << expected[i].toStdString();
                break;
            }
    }
    // The transaction summary's 393 columns among the prints on parts across.
    EXPECT_GE(across, 1);
}

} // namespace
