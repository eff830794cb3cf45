/*
 * Opens the workbook as a zip archive and picks its XML apart with regular expressions instead of
 * an XML parser, so it reads only markup of the shape the patterns spell out. readCells and
 * rowHidden both fetch their XML through readEntry, which opens the archive anew at each call and
 * gives empty bytes where the file or entry can't be opened, hence no cells and no hidden row.
 */
#pragma once
#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <zip.h>

// Reading back what a workbook holds, for the tests of the .xlsx writers.

inline QByteArray readEntry(const QString& file, const char* entry)
{
    int err = 0;
    zip_t* z = zip_open(file.toLocal8Bit().constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, entry, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, entry, 0)) {
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

// The cells of the first sheet as "A1" -> shown value (shared strings resolved).
inline QMap<QString, QString> readCells(const QString& file)
{
    QStringList shared;
    const QString sst = QString::fromUtf8(readEntry(file, "xl/sharedStrings.xml"));
    // Kept in file order, because a cell names its string by position, counted from 0.
    QRegularExpression si("<si><t[^>]*>(.*?)</t></si>");
    for (auto it = si.globalMatch(sst); it.hasNext();)
        shared << it.next().captured(1);
    QMap<QString, QString> cells;
    const QString sheet = QString::fromUtf8(readEntry(file, "xl/worksheets/sheet1.xml"));
    QRegularExpression c("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(?:/>|>(?:<v>([^<]*)</v>)?</c>)");
    for (auto it = c.globalMatch(sheet); it.hasNext();) {
        const auto m = it.next();
        const QString attrs = m.captured(2);
        QString v = m.captured(3);
        // The prefix keeps the kinds apart: a number 12 gives "n:12", a true boolean "b:1", and an
        // untyped cell without a value stays empty.
        if (attrs.contains("t=\"s\""))
            v = "s:" + shared.value(v.toInt());
        else if (attrs.contains("t=\"b\""))
            v = "b:" + v;
        else if (!v.isEmpty())
            v = "n:" + v;
        cells[m.captured(1)] = v;
    }
    return cells;
}

// Whether the first sheet marks the row (counted from 1) hidden.
inline bool rowHidden(const QString& file, int row)
{
    const QString sheet = QString::fromUtf8(readEntry(file, "xl/worksheets/sheet1.xml"));
    return QRegularExpression(QStringLiteral("<row r=\"%1\"[^>]*hidden=\"1\"").arg(row)).match(sheet).hasMatch();
}
