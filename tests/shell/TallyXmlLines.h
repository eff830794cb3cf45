#pragma once
// Lines of a Tally XML master file for the tests that import one: one tag a line, indented
// by blanks, the masters inside the envelope Tally writes around them.
#include "modCodePage.h"

#include <QByteArray>
#include <QHash>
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

// A master file in the shape of Tally's own export: the envelope with its request, masters
// with attributes on their element and list lines, the names of groups, ledgers, stock groups
// and items in the first language of their LANGUAGENAME.LIST, reserved names marked by the
// reference &#4; ("&#4; Primary", the top of Tally's tree), a unit by its NAME lines.
inline QStringList TallyExport()
{
    const auto names = [](const QString& name) {
        return QStringList{"  <LANGUAGENAME.LIST>",
                           "   <NAME.LIST TYPE=\"String\">",
                           "    <NAME>" + XmlText(name) + "</NAME>",
                           "   </NAME.LIST>",
                           "   <LANGUAGEID> 1033</LANGUAGEID>",
                           "  </LANGUAGENAME.LIST>"};
    };
    const auto master = [&](const char* element, const QString& name, const char* reserved,
                            const QStringList& tags) {
        const QString tag = QString::fromLatin1(element);
        return QStringList{QStringLiteral(" <%1 NAME=\"%2\" RESERVEDNAME=\"%3\">")
                               .arg(tag, XmlText(name), QLatin1String(reserved)),
                           "  <GUID>6f1c2a9e-0001-4b7e-9e1d-" + QString::number(qHash(name), 16) +
                               "</GUID>"} +
               tags + names(name) + QStringList{QStringLiteral(" </%1>").arg(tag)};
    };
    QStringList masters;
    masters << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
            << "<ENVELOPE>"
            << " <HEADER>"
            << "  <TALLYREQUEST>Import Data</TALLYREQUEST>"
            << " </HEADER>"
            << " <BODY>"
            << "  <IMPORTDATA>"
            << "   <REQUESTDESC>"
            << "    <REPORTNAME>All Masters</REPORTNAME>"
            << "    <STATICVARIABLES>"
            << "     <SVCURRENTCOMPANY>Mehta &amp; Sons</SVCURRENTCOMPANY>"
            << "    </STATICVARIABLES>"
            << "   </REQUESTDESC>"
            << "   <REQUESTDATA>"
            << "    <TALLYMESSAGE xmlns:UDF=\"TallyUDF\">";
    // A reserved group as Tally exports it: the company has it, so it is passed over.
    masters << master("GROUP", "Sundry Debtors", "Sundry Debtors",
                      {"  <PARENT>&#4; Current Assets</PARENT>", "  <ISBILLWISEON>Yes</ISBILLWISEON>"});
    masters << master("GROUP", "Tally Top", "",
                      {"  <PARENT>&#4; Primary</PARENT>", "  <ISADDABLE>No</ISADDABLE>"});
    masters << master("GROUP", "North Debtors", "", {"  <PARENT>Sundry Debtors</PARENT>"});
    masters << master("LEDGER", "Caf\u00e9 Corner", "",
                      {"  <ADDRESS.LIST TYPE=\"String\">", "   <ADDRESS>Shop 4, Station Road</ADDRESS>",
                       "   <ADDRESS>Kota</ADDRESS>", "  </ADDRESS.LIST>",
                       "  <MAILINGNAME.LIST TYPE=\"String\">",
                       "   <MAILINGNAME>Caf\u00e9 Corner</MAILINGNAME>", "  </MAILINGNAME.LIST>",
                       "  <PARENT>North Debtors</PARENT>", "  <VATTINNUMBER>08111222333</VATTINNUMBER>",
                       "  <ISBILLWISEON>Yes</ISBILLWISEON>", "  <OPENINGBALANCE>-1500.00</OPENINGBALANCE>",
                       "  <BILLALLOCATIONS.LIST>", "   <NAME>1</NAME>",
                       "   <OPENINGBALANCE>-1500.00</OPENINGBALANCE>", "  </BILLALLOCATIONS.LIST>"});
    masters << master(
        "LEDGER", "Ram & Sons", "",
        {"  <PARENT>&#4; Sundry Creditors</PARENT>", "  <OPENINGBALANCE>250.50</OPENINGBALANCE>"});
    masters << " <UNIT NAME=\"Nos\" RESERVEDNAME=\"\">"
            << "  <NAME>Nos</NAME>"
            << "  <ORIGINALSYMBOL>Numbers</ORIGINALSYMBOL>"
            << "  <ISSIMPLEUNIT>Yes</ISSIMPLEUNIT>"
            << " </UNIT>";
    masters << master("STOCKGROUP", "Footwear", "", {"  <PARENT>&#4; Primary</PARENT>"});
    masters << master("STOCKGROUP", "Shoes", "", {"  <PARENT>Footwear</PARENT>"});
    masters << master("STOCKITEM", "Boot", "",
                      {"  <PARENT>Shoes</PARENT>", "  <CATEGORY>&#4; Not Applicable</CATEGORY>",
                       "  <BASEUNITS>Nos</BASEUNITS>", "  <OPENINGBALANCE> 10 Nos</OPENINGBALANCE>",
                       "  <OPENINGVALUE>-1500.00</OPENINGVALUE>", "  <OPENINGRATE>150.00/Nos</OPENINGRATE>"});
    masters << master("STOCKITEM", "Sock", "",
                      {"  <PARENT>&#4; Primary</PARENT>", "  <BASEUNITS>Nos</BASEUNITS>"});
    masters << "    </TALLYMESSAGE>"
            << "   </REQUESTDATA>"
            << "  </IMPORTDATA>"
            << " </BODY>"
            << "</ENVELOPE>";
    return masters;
}

// The text as the bytes of a file in one of the encodings Tally writes, lines ended by CR LF.
inline QByteArray TallyEncoded(const QStringList& lines, const char* encoding)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const QByteArray name(encoding);
    if (name == "UTF-8")
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    if (name == "Windows-1252")
        return modCodePage::ToWindows1252(text);
    const bool little = name == "UTF-16LE";
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char low = char(u & 0xFF);
        const char high = char(u >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}
