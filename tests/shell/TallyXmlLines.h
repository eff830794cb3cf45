#pragma once
// Lines of a Tally XML master file for the tests that import one: one tag a line, indented
// by blanks, the masters inside the envelope Tally writes around them.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

using XmlTags = QList<QPair<QString, QString>>;

// A text as it stands in a value of the file.
inline QString XmlText(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

inline QString XmlTag(const QString& tag, const QString& value, int depth = 1)
{
    return QString(depth, QLatin1Char(' ')) + QStringLiteral("<%1>%2</%1>").arg(tag, XmlText(value));
}

// An element of a master of the names in a NAME.LIST (groups, ledgers, stock groups and items)
// followed by its tags.
inline QStringList XmlMaster(const char* element, const QStringList& names, const XmlTags& tags = {})
{
    const QString tag = QString::fromLatin1(element);
    QStringList lines{QStringLiteral("<%1 NAME=\"%2\" RESERVEDNAME=\"\">").arg(tag, XmlText(names.value(0))),
                      QStringLiteral(" <NAME.LIST>")};
    for (const QString& name : names)
        lines << XmlTag(QStringLiteral("NAME"), name, 2);
    lines << QStringLiteral(" </NAME.LIST>");
    for (const auto& [name, value] : tags)
        lines << XmlTag(name, value);
    return lines << QStringLiteral("</%1>").arg(tag);
}

inline QStringList XmlGroup(const QString& name, const QString& parent = {})
{
    return XmlMaster("GROUP", {name}, {{QStringLiteral("PARENT"), parent}});
}

inline QStringList XmlLedger(const QString& name, const QString& parent, const QString& opening = {})
{
    return XmlMaster("LEDGER", {name}, {{QStringLiteral("PARENT"), parent}, {QStringLiteral("OPENINGBALANCE"), opening}});
}

inline QStringList XmlStockGroup(const QString& name, const QString& parent = {})
{
    return XmlMaster("STOCKGROUP", {name}, {{QStringLiteral("PARENT"), parent}});
}

// A stock item: its group, base unit, category, opening balance and opening value as Tally
// writes them ("10 Nos", "-1500.00").
inline QStringList XmlItem(const QString& name, const QString& group = {}, const QString& unit = {},
                           const QString& category = {}, const QString& quantity = {}, const QString& value = {})
{
    return XmlMaster("STOCKITEM", {name},
                     {{QStringLiteral("PARENT"), group},
                      {QStringLiteral("CATEGORY"), category},
                      {QStringLiteral("BASEUNITS"), unit},
                      {QStringLiteral("OPENINGBALANCE"), quantity},
                      {QStringLiteral("OPENINGVALUE"), value}});
}

// A unit or a stock category: each NAME line is a master of its own.
inline QStringList XmlNamed(const char* element, const QString& name, const XmlTags& tags = {})
{
    const QString tag = QString::fromLatin1(element);
    QStringList lines{QStringLiteral("<%1 NAME=\"%2\">").arg(tag, XmlText(name)), XmlTag(QStringLiteral("NAME"), name)};
    for (const auto& [name, value] : tags)
        lines << XmlTag(name, value);
    return lines << QStringLiteral("</%1>").arg(tag);
}

// The envelope of an export around the masters.
inline QStringList XmlFile(const QStringList& masters)
{
    QStringList lines{QStringLiteral("<ENVELOPE>"),
                      QStringLiteral(" <HEADER>"),
                      QStringLiteral("  <TALLYREQUEST>Import Data</TALLYREQUEST>"),
                      QStringLiteral(" </HEADER>"),
                      QStringLiteral(" <BODY>"),
                      QStringLiteral("  <IMPORTDATA>"),
                      QStringLiteral("   <REQUESTDATA>"),
                      QStringLiteral("    <TALLYMESSAGE xmlns:UDF=\"TallyUDF\">")};
    lines << masters;
    lines << QStringLiteral("    </TALLYMESSAGE>") << QStringLiteral("   </REQUESTDATA>")
          << QStringLiteral("  </IMPORTDATA>") << QStringLiteral(" </BODY>") << QStringLiteral("</ENVELOPE>");
    return lines;
}

// The number of the first line of the masters in XmlFile.
inline constexpr int kXmlFirstMasterLine = 9;
