#include "support/CompanyFixture.h"
#include "support/LookAlikeCharacters.h"
#include "support/MessageScript.h"
#include "support/NewCompanyCodes.h"

#include "clsCompany.h"
#include "clsMasterAccount.h"
#include "clsTallyImportData.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "TallyFiles.h"
#include "TallyXmlLines.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using XmlGrid = clsTallyXmlGrid;
using XmlFault = clsTallyFile::Fault;

// A row of the grid as its kind and its filled cells: "L 1=Ram 3=Sundry Debtors".
QString XmlRowText(const XmlGrid::Row& row)
{
    QString text = row.kind();
    for (int column = 1; column < XmlGrid::Columns; ++column)
        if (!row.cell[column].isEmpty())
            text += QStringLiteral(" %1=%2").arg(column).arg(row.cell[column]);
    return text;
}

QString XmlFaultText(const QList<XmlFault>& faults)
{
    return clsTallyFile::FaultText(QString(), faults);
}

class TallyXmlReaderTest : public DvTest
{
protected:
    // Reads bytes as a file into the grid: its rows, or the faults when it was refused.
    QStringList read(const QByteArray& bytes)
    {
        const QString path = WriteTallyFile(programFile(QStringLiteral("Master.xml")), bytes);
        XmlGrid grid;
        faults.clear();
        const bool read = clsTallyImportData::LoadDataInGrid(path, grid, faults);
        EXPECT_EQ(read, faults.isEmpty());
        QStringList rows;
        for (const XmlGrid::Row& row : grid.rows)
            rows << XmlRowText(row);
        return rows;
    }
    QStringList read(const QStringList& masters) { return read(TallyBytes(XmlFile(masters))); }

    QList<XmlFault> faults;
};

TEST_F(TallyXmlReaderTest, EachMasterBecomesOneRowOfItsColumns)
{
    const QString long40 = QString(40, QLatin1Char('n'));
    QStringList ledger = XmlMaster("LEDGER", {QStringLiteral("Ram & Sons"), QStringLiteral("RAMS"), QStringLiteral("Third")},
                                   {{"PARENT", "Sundry Debtors"},
                                    {"VATTINNUMBER", "08123456789"},
                                    {"ISBILLWISEON", "Yes"},
                                    {"OPENINGBALANCE", "-1500.00"},
                                    {"PINCODE", "302001"},
                                    {"STATENAME", "Rajasthan"},
                                    {"ADDITIONALNAME", "Ram and Sons Jaipur"}});
    // Five addresses: the fifth has no column.
    ledger.insert(ledger.size() - 1, QStringLiteral(" <ADDRESS.LIST>"));
    for (const char* address : {"Shop 4", "Main Road", "Jaipur", "Rajasthan", "India"})
        ledger.insert(ledger.size() - 1, XmlTag("ADDRESS", QString::fromLatin1(address), 2));
    ledger.insert(ledger.size() - 1, QStringLiteral(" </ADDRESS.LIST>"));
    QStringList unit = XmlNamed("UNIT", "Nos", {{"ORIGINALSYMBOL", "Numbers"}});
    // Every NAME of a unit is a unit of its own; the symbol is the last one's.
    unit.insert(1, XmlTag("NAME", "Pcs"));
    // A NAME.LIST with attributes, as Tally writes it; the parent before the names, and a
    // PARENT nested deeper, which is no part of the group.
    const QStringList attributed{"<GROUP NAME=\"Other\">", " <PARENT>Primary</PARENT>", " <NAME.LIST TYPE=\"String\">",
                                 "  <NAME>Other</NAME>", " </NAME.LIST>", " <X.LIST>", "  <PARENT>Nobody</PARENT>",
                                 " </X.LIST>", "</GROUP>"};
    // A name in CDATA is its text.
    const QStringList cdata{"<STOCKGROUP>", " <NAME.LIST>", "  <NAME><![CDATA[Tom & Jerry <Kids>]]></NAME>",
                            " </NAME.LIST>", "</STOCKGROUP>"};
    // A tag that merely begins like a master opens none.
    const QStringList notMasters{"<LEDGERENTRIES.LIST>", " <PARENT>Nobody</PARENT>", "</LEDGERENTRIES.LIST>",
                                 "<GROUPS>", "</GROUPS>"};
    const QStringList rows = read(XmlGroup(long40, "Primary") + attributed + cdata + notMasters + ledger + unit +
                                  XmlNamed("STOCKCATEGORY", "7 Inch") + XmlStockGroup("Shoes", "Footwear") +
                                  XmlItem("Boot", "Shoes", "Nos", "7 Inch", "10 Nos", "-1500.00") +
                                  XmlItem("Sock", "", "", "", "10", "") + XmlItem("Lace", "", "", "", "2.5 Pair", "0"));
    ASSERT_TRUE(faults.isEmpty()) << qPrintable(XmlFaultText(faults));
    EXPECT_EQ(rows, QStringList({"G 1=" + long40 + " 3=Primary", "G 1=Other 3=Primary", "S 1=Tom & Jerry <Kids>",
                                 "L 1=Ram & Sons 2=RAMS 3=Sundry Debtors 4=08123456789 5=Yes 7=-1500.00 8=302001 "
                                 "9=Rajasthan 10=Ram and Sons Jaipur 11=Shop 4 12=Main Road 13=Jaipur 14=Rajasthan",
                                 "U 1=Pcs",
                                 "U 1=Nos 10=Numbers",
                                 "C 1=7 Inch",
                                 "S 1=Shoes 3=Footwear",
                                 "I 1=Boot 3=Shoes 4=7 Inch 5=Nos 7=10 8=1500",
                                 "I 1=Sock 7=10 8=0",
                                 "I 1=Lace 7=2.5 8=0"}));
}

TEST_F(TallyXmlReaderTest, LineEndsTabsEntitiesAndTheCodePage)
{
    const QStringList masters =
        XmlMaster("GROUP", {QStringLiteral("A &amp; B")}) +
        XmlGroup(QStringLiteral("Caf\u00e9 \u20ac \"x\" 'y' <z> &quot; &#65;"), QStringLiteral("Primary"));
    // The file's own text: entities written once by the file, the apostrophe as &apos;.
    QStringList lines = XmlFile(masters);
    for (QString& line : lines)
        line.replace(QLatin1String("'"), QLatin1String("&apos;"))
            .replace(QLatin1String("\"x\""), QLatin1String("&quot;x&quot;"))
            .replace(QLatin1String("&amp;#65;"), QLatin1String("&#65;"));
    const QStringList expected{"G 1=A &amp; B", "G 1=Caf\u00e9 \u20ac \"x\" 'y' <z> &quot; A 3=Primary"};
    for (const QByteArray end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        EXPECT_EQ(read(TallyBytes(lines, end)), expected) << end.toHex().constData() << qPrintable(XmlFaultText(faults));
        // Tabs and blanks around the tags are no part of them.
        QStringList tabbed = lines;
        for (QString& line : tabbed)
            line = QStringLiteral("\t \t") + line + QStringLiteral(" \t");
        EXPECT_EQ(read(TallyBytes(tabbed, end)), expected) << end.toHex().constData() << qPrintable(XmlFaultText(faults));
    }
}

TEST_F(TallyXmlReaderTest, AFileThatCannotBeReadWholeIsRefusedByItsLine)
{
    const QStringList ledger = XmlLedger("Ram", "Sundry Debtors", "100");
    const int first = kXmlFirstMasterLine;
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"a cut file", TallyBytes(ledger.mid(0, 6)),
         QStringLiteral("Line 1: the <LEDGER> opened on this line is not closed: the file is cut short")},
        {"a cut list of names", TallyBytes(ledger.mid(0, 3)), QStringLiteral("Line 2: the <NAME.LIST> opened on this line is not closed")},
        {"a list of names cut by the element's end", TallyBytes(ledger.mid(0, 3) + QStringList{"</LEDGER>"}),
         QStringLiteral("Line 4: the file is not well-formed XML (Opening and ending tag mismatch.), inside the "
                        "<NAME.LIST> of line 2")},
        {"a value running on to the next line", TallyBytes(XmlFile(XmlLedger("Ram", "Sundry\nDebtors"))),
         QStringLiteral("Line %1: the <PARENT> \"Sundry\\nDebtors\" holds a line break").arg(first + 4)},
        {"a line that is no tag", TallyBytes(XmlFile(ledger.mid(0, 5) + QStringList{"  Shop 4"} + ledger.mid(5))),
         QStringLiteral("Line %1: the line inside the <LEDGER> of line %2 is no tag").arg(first + 5).arg(first)},
        {"a master begun inside another", TallyBytes(XmlFile(ledger.mid(0, 5) + XmlGroup("North"))),
         QStringLiteral("Line %1: a <GROUP> begins inside the <LEDGER> of line %2").arg(first + 5).arg(first)},
        {"a grouped amount", TallyBytes(XmlFile(XmlLedger("Ram", "Sundry Debtors", "1,250.00"))),
         QStringLiteral("Line %1: the opening balance \"1,250.00\" of the ledger \"Ram\" is not a number").arg(first + 5)},
        {"a grouped stock value", TallyBytes(XmlFile(XmlItem("Boot", "", "", "", "1 Nos", "-1,250.00"))),
         QStringLiteral("Line %1: the opening value \"-1,250.00\" of the stock item \"Boot\" is not a number").arg(first + 8)},
        {"a NUL byte", TallyBytes(ledger.mid(0, 2)) + QByteArray("  <NAME>R") + '\0' + "m</NAME>\r\n" + TallyBytes(ledger.mid(3)),
         QStringLiteral("Line 3: the line holds a NUL byte")},
        {"a line over 64 KB", TallyBytes(XmlFile(XmlLedger("Ram", QString(64 * 1024, QLatin1Char('x'))))),
         QStringLiteral("Line %1: the line is longer than 65536 characters").arg(first + 4)},
        {"no masters", TallyBytes(XmlFile({"<VOUCHER>", "</VOUCHER>"})), QStringLiteral("the file holds no masters")},
    };
    for (const auto& c : cases) {
        const QStringList rows = read(c.bytes);
        EXPECT_FALSE(faults.isEmpty()) << c.what;
        EXPECT_TRUE(XmlFaultText(faults).contains(c.told)) << c.what << "\n" << qPrintable(XmlFaultText(faults));
    }
    // A line just within the limit is read.
    EXPECT_EQ(read(XmlLedger("Ram", QString(64 * 1024 - 20, QLatin1Char('x')))).size(), 1);
}

// Files of the plain look Tally writes that XML still refuses, each told by its line as the XML
// reader finds it; and the shapes of a well-formed file that are read as XML reads them.
TEST_F(TallyXmlReaderTest, APlainLookingFileThatIsNoXmlIsRefusedAndEveryWellFormedShapeIsRead)
{
    const QStringList ledger = XmlLedger("Ram", "Sundry Debtors", "100");
    const auto with = [&](int at, const QString& line) {
        QStringList lines = ledger;
        lines.insert(at, line);
        return XmlFile(lines);
    };
    const int first = kXmlFirstMasterLine;
    const struct
    {
        const char* what;
        QStringList file;
        int line;
    } refused[] = {
        {"an attribute twice", with(1, QStringLiteral(" <NAME.LIST A=\"1\" A=\"2\">")), first + 1},
        {"a prefix no element declared", with(1, QStringLiteral(" <X:TAG>1</X:TAG>")), first + 1},
        {"an unquoted attribute", with(1, QStringLiteral(" <TAG A=1>1</TAG>")), first + 1},
        {"an entity XML does not know", with(1, QStringLiteral(" <TAG>&nbsp;</TAG>")), first + 1},
        {"a section's end outside a section", with(1, QStringLiteral(" <TAG>a]]>b</TAG>")), first + 1},
        {"two dashes in a comment", with(1, QStringLiteral(" <!-- a -- b -->")), first + 1},
        {"an end tag of another element", with(1, QStringLiteral(" <TAG>1</GAT>")), first + 1},
        {"a second root", XmlFile(ledger) << QStringLiteral("<ENVELOPE/>"), int(XmlFile(ledger).size()) + 1},
        {"text after the root", XmlFile(ledger) << QStringLiteral("x"), int(XmlFile(ledger).size()) + 1},
    };
    for (const auto& c : refused) {
        read(TallyBytes(c.file));
        ASSERT_EQ(faults.size(), 1) << c.what;
        EXPECT_EQ(faults[0].line, c.line) << c.what;
        EXPECT_TRUE(faults[0].reason.startsWith(QStringLiteral("the file is not well-formed XML (")))
            << c.what << ": " << qPrintable(faults[0].reason);
    }
    const QString row = read(ledger).value(0);
    ASSERT_FALSE(row.isEmpty());
    const struct
    {
        const char* what;
        QStringList file;
    } readAsXml[] = {
        {"a declaration", QStringList{QStringLiteral("<?xml version=\"1.0\"?>")} + XmlFile(ledger)},
        {"a comment", with(1, QStringLiteral(" <!-- made by Tally -->"))},
        {"an element closing itself, a declared prefix and attributes across lines",
         with(1, QStringLiteral(" <UDF:NOTE xmlns:UDF=\"TallyUDF\"\n   TYPE='x'/>"))},
        {"a nested element of its own", with(1, QStringLiteral(" <BILL.LIST><NAME>Bill 1</NAME></BILL.LIST>"))},
    };
    for (const auto& c : readAsXml) {
        const QStringList rows = read(TallyBytes(c.file));
        EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << qPrintable(XmlFaultText(faults));
        ASSERT_EQ(rows.size(), 1) << c.what;
        EXPECT_EQ(rows[0], row) << c.what;
    }
}

// The logged-in company of the imports.

TEST_F(TallyXmlReaderTest, ATallyExportIsReadInEachEncodingTallyWrites)
{
    const QStringList expected{
        "G 1=Sundry Debtors 3=Current Assets",
        "G 1=Tally Top 3=Primary",
        "G 1=North Debtors 3=Sundry Debtors",
        "L 1=Caf\u00e9 Corner 3=North Debtors 4=08111222333 5=Yes 7=-1500.00 11=Shop 4, Station Road 12=Kota",
        "L 1=Ram & Sons 3=Sundry Creditors 7=250.50",
        "U 1=Nos 10=Numbers",
        "S 1=Footwear 3=Primary",
        "S 1=Shoes 3=Footwear",
        "I 1=Boot 3=Shoes 4=Not Applicable 5=Nos 7=10 8=1500",
        "I 1=Sock 3=Primary 5=Nos"};
    for (const char* encoding : {"UTF-16LE", "UTF-16BE", "UTF-8", "Windows-1252"}) {
        EXPECT_EQ(read(TallyEncoded(TallyExport(), encoding)), expected) << encoding << "\n"
                                                                         << qPrintable(XmlFaultText(faults));
    }
    // A UTF-16 file that breaks off inside a character, or holds half a pair, is still refused.
    QByteArray odd = TallyEncoded(TallyExport(), "UTF-16LE");
    odd.chop(1);
    read(odd);
    EXPECT_TRUE(
        XmlFaultText(faults).contains("the file is marked as UTF-16 text, but it ends in half a character"))
        << qPrintable(XmlFaultText(faults));
    QByteArray half = TallyEncoded(TallyExport(), "UTF-16LE");
    // The lone high surrogate, written by hand.
    const qsizetype at = half.indexOf(QByteArray("B\0o\0o\0t\0<\0", 10));
    ASSERT_GT(at, 0);
    half.insert(at + 8, QByteArray("\x00\xD8", 2));
    const int line = int(TallyExport().indexOf(QStringLiteral("    <NAME>Boot</NAME>"))) + 1;
    read(half);
    EXPECT_TRUE(XmlFaultText(faults).contains(
        QStringLiteral("Line %1: the file is marked as UTF-16 text, but the line is not UTF-16 text")
            .arg(line)))
        << qPrintable(XmlFaultText(faults));
}

// References to control characters are read as none, a tab or line break by reference as a
// blank; the rest of what makes XML readable still holds, each fault by its line.
TEST_F(TallyXmlReaderTest, ReferencesToControlCharactersAreReadAsNoneAndOtherFaultsStillRefuse)
{
    const struct
    {
        const char* what;
        QString value;
        QString read; // empty: refused, told
        QString told;
    } cases[] = {
        {"Tally's reserved mark", "&#4; Primary", "Primary", {}},
        // Any other control character by reference is refused, as it is written in the file.
        {"a control character in hex", "Ram&#x1F; Traders", {},
         "the file is not well-formed XML (Invalid character reference &#x1F;.)"},
        {"DEL by reference", "Ram&#127; Traders", {}, "the file is not well-formed XML (Invalid character reference &#127;.)"},
        {"a C1 control by reference", "Ram&#x85; Traders", {},
         "the file is not well-formed XML (Invalid character reference &#x85;.)"},
        {"SOH by reference", "Ram&#x1; Traders", {}, "the file is not well-formed XML (Invalid character reference &#x1;.)"},
        {"a vertical tab by reference", "Ram&#xB;Traders", {},
         "the file is not well-formed XML (Invalid character reference &#xB;.)"},
        {"a new page by reference", "Ram&#xC;Traders", {},
         "the file is not well-formed XML (Invalid character reference &#xC;.)"},
        {"a tab and a line break",
         "Ram&#9;&amp;&#13;&#10;Sons&#10;Kota&#13;Road",
         "Ram & Sons Kota Road",
         {}},
        {"NUL by reference", "Ram&#0;", {}, "the file is not well-formed XML (Invalid character reference &#0;.)"},
        {"a letter by reference", "Caf&#233; &#x20AC;", "Caf\u00e9 \u20ac", {}},
        {"a control character as it stands",
         "Ram\x04 Traders",
         {},
         "the <PARENT> \"Ram\\x04 Traders\" holds the control character 0x04"},
        {"a reference to half a pair",
         "Ram&#xD800;",
         {},
         "the file is not well-formed XML (Invalid character reference &#xD800;.)"},
        {"a reference past the last character",
         "Ram&#x110000;",
         {},
         "the file is not well-formed XML (Invalid character reference &#x110000;.), inside the <PARENT> of "
         "line 13"},
        {"an entity XML does not know",
         "Ram&nbsp;",
         {},
         "the file is not well-formed XML (Entity 'nbsp' not declared.)"},
        {"an ampersand of no reference",
         "Ram & Sons",
         {},
         "the file is not well-formed XML (An '&' begins no reference ended by ';'.)"},
        {"a tag inside the value that is not closed",
         "Ram<B>Sons",
         {},
         "the file is not well-formed XML (Opening and ending tag mismatch.), inside the <B> of line 13"},
    };
    const int parentLine = kXmlFirstMasterLine + 4;
    for (const auto& c : cases) {
        QStringList group = XmlGroup(QStringLiteral("East"), QStringLiteral("x"));
        group[4] = QStringLiteral(" <PARENT>%1</PARENT>").arg(c.value);
        const QStringList rows = read(group);
        if (!c.read.isEmpty()) {
            EXPECT_EQ(rows, QStringList({"G 1=East 3=" + c.read})) << c.what << "\n"
                                                                   << qPrintable(XmlFaultText(faults));
            continue;
        }
        EXPECT_FALSE(faults.isEmpty()) << c.what;
        EXPECT_TRUE(XmlFaultText(faults).contains(QStringLiteral("Line %1: ").arg(parentLine) + c.told))
            << c.what << "\n"
            << qPrintable(XmlFaultText(faults));
    }
    // A reference in an attribute is read by the same rules; one XML does not know refuses there too.
    QStringList group = XmlGroup(QStringLiteral("East"));
    group[0] = QStringLiteral("<GROUP NAME=\"&#4; East\" RESERVEDNAME=\"\">");
    EXPECT_EQ(read(group), QStringList({"G 1=East"})) << qPrintable(XmlFaultText(faults));
    group[0] = QStringLiteral("<GROUP NAME=\"East&nbsp;\">");
    read(group);
    EXPECT_TRUE(XmlFaultText(faults).contains(
        QStringLiteral("Line %1: the file is not well-formed XML (Entity 'nbsp' "
                       "not declared.)")
            .arg(kXmlFirstMasterLine)))
        << qPrintable(XmlFaultText(faults));
}

// An entity the file's document type declares as a text is read as that text, in a value and
// in a tag's name; one that stands for no text of the file, holds markup or is a parameter
// entity refuses the file naming its line.
TEST_F(TallyXmlReaderTest, AnEntityTheDocumentTypeDeclaresIsReadAsItsText)
{
    QStringList group = XmlGroup(QStringLiteral("East"), QStringLiteral("x"));
    group[0] = QStringLiteral("<GROUP NAME=\"&co; East\" RESERVEDNAME=\"\">");
    group[2] = QStringLiteral("  <NAME>&co; East</NAME>");
    group[4] = QStringLiteral(" <PARENT>&co;</PARENT>");
    const QString declared =
        QStringLiteral("<!DOCTYPE ENVELOPE [\n <!-- the shop -->\n <!ENTITY co \"Shree &#38; Co\">\n <!ENTITY co \"Other\">\n]>");
    EXPECT_EQ(read(TallyBytes(QStringList{declared} + XmlFile(group))), QStringList({"G 1=Shree & Co East 3=Shree & Co"}))
        << qPrintable(XmlFaultText(faults));
    const struct
    {
        const char* declaration;
        const char* told;
    } refused[] = {
        {"<!DOCTYPE ENVELOPE [<!ENTITY co SYSTEM \"co.txt\">]>", "The entity 'co' stands for no text of the file"},
        {"<!DOCTYPE ENVELOPE [<!ENTITY co \"<B>Shree</B>\">]>", "The entity 'co' holds markup, which is not read."},
        {"<!DOCTYPE ENVELOPE [<!ENTITY % co \"Shree\">]>", "A parameter entity of the document type is not read."},
        {"<!DOCTYPE ENVELOPE [<!ENTITY co \"&other;\">]>", "The entity 'co' holds a reference that is no character."},
    };
    for (const auto& c : refused) {
        read(TallyBytes(QStringList{QString::fromLatin1(c.declaration)} + XmlFile(group)));
        EXPECT_TRUE(XmlFaultText(faults).contains(QStringLiteral("Line 1: the file is not well-formed XML (") +
                                                   QString::fromLatin1(c.told)))
            << c.declaration << "\n" << qPrintable(XmlFaultText(faults));
    }
}

// The logged-in company of the imports.
class TallyXmlImportTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
    }
    bool import(const QStringList& masters, long option)
    {
        return importBytes(TallyBytes(XmlFile(masters)), option);
    }
    bool importBytes(const QByteArray& bytes, long option)
    {
        const QString path = WriteTallyFile(programFile(QStringLiteral("Master.xml")), bytes);
        clsTallyImportData exchange;
        const bool done = exchange.ImportMastersXML(grid, path, option);
        result = exchange.LastResult();
        return done;
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) const { return db().scalar(sql, params); }
    qint64 codeOf(const QString& name, int type) const
    {
        return value("SELECT Code FROM Master WHERE Name = ? AND MasterType = ?", {name, type}).toLongLong();
    }
    QVariant column(const char* column, qint64 code) const
    {
        return value(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {code});
    }
    QString path(const QString& name, int type) const { return column("CodeString", codeOf(name, type)).toString(); }
    // The year's opening row of a master: D1, D14 and D15.
    QString opening(qint64 code) const
    {
        auto rs = db().query("SELECT D1, D14, D15 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {code});
        return rs->isEOF() ? QString() : QStringLiteral("%1 %2 %3").arg(rs->textValue(0), rs->textValue(1), rs->textValue(2));
    }
    static QString padded(qint64 code) { return QString::number(code).rightJustified(6, QLatin1Char('0')); }
    // What an import can change, to show that a refused file changed nothing.
    QStringList snapshot() const
    {
        QStringList values;
        for (const char* sql :
             {"SELECT Count(*) FROM Master", "SELECT Count(*) FROM MasterAddressInfo", "SELECT Count(*) FROM Trans21",
              "SELECT Sum(D1) + Sum(D14) + Sum(D15) FROM Trans21", "SELECT Sum(D1) FROM Master",
              "SELECT Max(Stamp) FROM Master", "SELECT Sum(I5) + Sum(CM1) FROM Master"})
            values << value(QString::fromLatin1(sql)).toString();
        return values;
    }

    XmlGrid grid;
    clsTallyImportData::Result result;
};

// A file is read as it declares itself: one that declares UTF-8 and holds a line that is not
// is refused naming the line (never read as Windows-1252 behind the user's back); one that
// declares Windows-1252 is read so. One that declares nothing (as Tally's exports in a code
// page) is read as UTF-8 when it is, else as Windows-1252, and the import tells the lines it
// read so (the first ten, and how many); a byte neither reads refuses it naming its line.
// A file that declares an encoding the import does not read, begins with two byte-order
// marks, or declares itself after its start is refused naming its line; nothing is stored.
TEST_F(TallyXmlImportTest, AFileIsReadAsItDeclaresItselfOrRefusedNamingItsLine)
{
    // The ledger's name holds "Caf" and the byte 0xE9 (é in Windows-1252, no UTF-8 of its own).
    const QByteArray body = XmlFile(XmlLedger(QStringLiteral("Caf@ Corner"), "Sundry Debtors", "10"))
                                .join(QStringLiteral("\r\n"))
                                .toLatin1()
                                .replace('@', '\xE9') +
                            "\r\n";
    const QByteArray utf8Body = QByteArray(body).replace('\xE9', "\xC3\xA9");
    const auto declared = [](const char* encoding) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\r\n";
    };
    const QByteArray bom("\xEF\xBB\xBF");
    // The first line holding the name: the ledger's tag names it.
    const int name = kXmlFirstMasterLine;
    // Six ledgers of such names: twelve lines read in the code page.
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six << XmlLedger(i == 0 ? QStringLiteral("Caf@ Corner") : QStringLiteral("Caf@ %1").arg(i), "Sundry Debtors", "10");
    const QByteArray sixBody = XmlFile(six).join(QStringLiteral("\r\n")).toLatin1().replace('@', '\xE9') + "\r\n";
    // A ledger's block is seven lines; its names stand on its first and third.
    QList<int> sixLines;
    for (int i = 0; i < 6; ++i)
        sixLines << name + 7 * i << name + 7 * i + 2;
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString told; // empty: read, the ledger named "Café Corner"
        QList<int> codePage = {}; // the lines told as read in Windows-1252
    } cases[] = {
        {"no declaration, a code page's byte", body, {}, {name, name + 2}},
        {"no declaration, a code page's byte on twelve lines", sixBody, {}, sixLines},
        {"no declaration, UTF-8", utf8Body, {}},
        {"no declaration, a byte neither reads",
         QByteArray(body).replace("Sundry", "Sundr\x81"),
         QStringLiteral("Line %1: the line holds the byte 0x81, which is no character of Windows-1252, and the file is "
                        "not UTF-8 text")
             .arg(name + 4)},
        {"declared Windows-1252", declared("windows-1252") + body, {}},
        {"declared ISO-8859-1", declared("ISO-8859-1") + body, {}},
        {"declared UTF-8, written so", declared("UTF-8") + utf8Body, {}},
        {"declared UTF-8 with its mark", bom + declared("utf-8") + utf8Body, {}},
        {"declared UTF-8, a line that is not",
         declared("UTF-8") + body,
         QStringLiteral("Line %1: the file is declared as UTF-8 text, but the line is not UTF-8 text").arg(name + 1)},
        {"marked UTF-8, a line that is not",
         bom + body,
         QStringLiteral("Line %1: the file is marked as UTF-8 text, but the line is not UTF-8 text").arg(name)},
        {"an encoding the import does not read",
         declared("Shift_JIS") + utf8Body,
         QStringLiteral("Line 1: the file declares the encoding \"shift_jis\", which the import does not read")},
        {"marked UTF-8, declared Windows-1252",
         bom + declared("windows-1252") + utf8Body,
         QStringLiteral("Line 1: the file is marked as UTF-8 text, but it declares itself \"windows-1252\"")},
        {"two byte-order marks", bom + bom + utf8Body, QStringLiteral("Line 1: the file begins with two byte-order marks")},
        {"two byte-order marks of UTF-16",
         TallyEncoded(QStringList{QString(QChar(0xFEFF)) + XmlFile(XmlLedger(QStringLiteral("Caf\u00e9 Corner"),
                                                                             "Sundry Debtors", "10"))
                                                               .join(QStringLiteral("\r\n"))},
                      "UTF-16LE"),
         QStringLiteral("Line 1: the file begins with two byte-order marks")},
        {"a declaration after a line break",
         "\r\n" + declared("UTF-8") + utf8Body,
         QStringLiteral("Line 2: the file is not well-formed XML (The XML declaration stands after the start of the "
                        "file")},
    };
    const QStringList before = snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageScript script(c.told.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
        const bool imported = importBytes(c.bytes, clsTallyImportData::Combine);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(imported) << qPrintable(script.texts().join(u'\n'));
            EXPECT_NE(codeOf(QStringLiteral("Caf\u00e9 Corner"), 2), 0);
            EXPECT_EQ(result.codePageLines, c.codePage);
            // What the window shows when the import is done.
            const QString summary = result.Summary();
            const QString heading = QStringLiteral("Read as Windows-1252 (the file declares no encoding and is not "
                                                   "UTF-8 text; check the names of these lines) : ");
            if (c.codePage.isEmpty()) {
                EXPECT_FALSE(summary.contains(QStringLiteral("Windows-1252"))) << qPrintable(summary);
            } else {
                QStringList numbers;
                for (int i = 0; i < c.codePage.size() && i < 10; ++i)
                    numbers << QString::number(c.codePage[i]);
                if (c.codePage.size() > 10)
                    numbers << QStringLiteral("...");
                EXPECT_TRUE(summary.contains(heading + QStringLiteral("%1 line(s) (%2)")
                                                           .arg(c.codePage.size())
                                                           .arg(numbers.join(QStringLiteral(", ")))))
                    << qPrintable(summary);
            }
            // Each name as the code page gives it: "Café ...".
            int names = 0;
            for (auto rs = db().query("SELECT Name FROM Master WHERE Name LIKE 'Caf%'"); !rs->isEOF(); rs->MoveNext(), ++names)
                EXPECT_TRUE(rs->textValue(0).startsWith(QStringLiteral("Caf\u00e9 "))) << qPrintable(rs->textValue(0));
            EXPECT_EQ(names, c.bytes.count("<LEDGER "));
            db().execute("DELETE FROM Trans21 WHERE MasterCode IN (SELECT Code FROM Master WHERE Name LIKE 'Caf%')");
            db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode IN (SELECT Code FROM Master WHERE Name LIKE 'Caf%')");
            db().execute("DELETE FROM Master WHERE Name LIKE 'Caf%'");
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_FALSE(imported);
        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(c.told)) << qPrintable(c.told) << "\n" << qPrintable(script.texts()[0]);
    }
}

TEST_F(TallyXmlImportTest, ParentsAnywhereInTheFileAreFoundAndEveryKindIsWritten)
{
    // Each master comes before the group it lies under.
    QStringList ledger = XmlLedger("Ram's Traders", "North Debtors", "-250.50");
    ledger.insert(ledger.size() - 1, XmlTag("VATTINNUMBER", "08123456789"));
    ledger.insert(ledger.size() - 1, XmlTag("ADDITIONALNAME", "Ram & Sons"));
    const QStringList masters = ledger + XmlGroup("North Debtors", "Debtors Main") + XmlGroup("Debtors Main", "Sundry Debtors") +
                                XmlItem("Boot", "Shoes", "Nos", "7 Inch", "10 Nos", "-1500.00") +
                                XmlStockGroup("Shoes", "Footwear") + XmlStockGroup("Footwear") +
                                XmlNamed("UNIT", "Nos", {{"ORIGINALSYMBOL", "Numbers"}}) + XmlNamed("STOCKCATEGORY", "7 Inch");
    ASSERT_TRUE(import(masters, clsTallyImportData::Combine));
    EXPECT_EQ(result.added, 8);
    EXPECT_EQ(grid.rows.size(), 8);

    const qint64 ram = codeOf("Ram's Traders", 2);
    const qint64 north = codeOf("North Debtors", 1);
    const qint64 shoes = codeOf("Shoes", 5);
    const qint64 boot = codeOf("Boot", 6);
    ASSERT_NE(ram, 0);
    ASSERT_NE(boot, 0);
    EXPECT_EQ(path("Ram's Traders", 2), path("North Debtors", 1) + padded(ram));
    EXPECT_EQ(path("North Debtors", 1), path("Debtors Main", 1) + padded(north));
    EXPECT_TRUE(path("Debtors Main", 1).startsWith(value("SELECT CodeString FROM Master WHERE Code = 27").toString()));
    EXPECT_EQ(path("Boot", 6), path("Footwear", 5) + padded(shoes) + padded(boot));
    EXPECT_DOUBLE_EQ(column("D1", ram).toDouble(), -250.5);
    EXPECT_EQ(opening(ram), "-250.5 -250.5 0");
    // The TIN in S3; no PAN in the file.
    auto address = db().query("SELECT S3, S4, S14 FROM MasterAddressInfo WHERE MasterCode = ?", {ram});
    ASSERT_FALSE(address->isEOF());
    EXPECT_EQ(QStringList({address->textValue(0), address->textValue(1), address->textValue(2)}),
              QStringList({"08123456789", "", "Ram & Sons"}));
    EXPECT_EQ(column("PrintName", codeOf("Nos", 8)).toString(), "Numbers");
    EXPECT_EQ(column("CM1", boot).toLongLong(), codeOf("Nos", 8));
    EXPECT_EQ(column("CM5", boot).toLongLong(), codeOf("7 Inch", 53));
    EXPECT_EQ(opening(boot), "10 10 1500");
    const QByteArray log = fileBytes(clsTallyImportData::LogPath("ImportMaster.txt"));
    EXPECT_TRUE(log.contains("Import Masters from path : " + programFile("Master.xml").toUtf8()));
    EXPECT_TRUE(log.contains("Successfully Completed."));

    // Again, ignoring duplicates: everything is passed over, the log grows by a block.
    ASSERT_TRUE(import(masters, clsTallyImportData::Ignore));
    EXPECT_EQ(result.passedOver, 8);
    EXPECT_EQ(fileBytes(clsTallyImportData::LogPath("ImportMaster.txt")).count("Successfully Completed."), 2);
}

TEST_F(TallyXmlImportTest, AGroupMovedByModifyCarriesItsSubtree)
{
    const struct
    {
        const char* element;
        const char* member;
        int groupType;
        int memberType;
    } cases[] = {{"GROUP", "LEDGER", 1, 2}, {"STOCKGROUP", "STOCKITEM", 5, 6}};
    for (const auto& c : cases) {
        const QString four = QStringLiteral("Four %1").arg(c.groupType);
        const QString seven = QStringLiteral("Seven %1").arg(c.groupType);
        const QString ten = QStringLiteral("Ten %1").arg(c.groupType);
        const QString member = QStringLiteral("Member %1").arg(c.groupType);
        const auto group = [&](const QString& name, const QString& parent) {
            return XmlMaster(c.element, {name}, {{"PARENT", parent}});
        };
        ASSERT_TRUE(import(group(four, {}) + group(seven, {}) + group(ten, four) +
                               XmlMaster(c.member, {member}, {{"PARENT", ten}}),
                           clsTallyImportData::Combine))
            << c.element;
        const qint64 sevenCode = codeOf(seven, c.groupType);
        const qint64 tenCode = codeOf(ten, c.groupType);
        const qint64 memberCode = codeOf(member, c.memberType);
        EXPECT_EQ(path(ten, c.groupType), padded(codeOf(four, c.groupType)) + padded(tenCode)) << c.element;
        ASSERT_TRUE(import(group(ten, seven), clsTallyImportData::Modify)) << c.element;
        EXPECT_EQ(result.changed, 1) << c.element;
        EXPECT_EQ(column("ParentGrp", tenCode).toLongLong(), sevenCode) << c.element;
        EXPECT_EQ(path(ten, c.groupType), padded(sevenCode) + padded(tenCode)) << c.element;
        EXPECT_EQ(path(member, c.memberType), padded(sevenCode) + padded(tenCode) + padded(memberCode)) << c.element;
    }
}

TEST_F(TallyXmlImportTest, CombiningAddsTheOpeningFiguresAndChangesNothingElse)
{
    ASSERT_TRUE(import(XmlLedger("Gopal", "Sundry Debtors", "400") + XmlItem("Boot", "", "", "", "10 Nos", "-1500.00"),
                       clsTallyImportData::Combine));
    const qint64 gopal = codeOf("Gopal", 2);
    const qint64 boot = codeOf("Boot", 6);
    // Movements of the year stand in the running total.
    db().execute("UPDATE Trans21 SET D14 = D14 + 600 WHERE MasterCode IN (?, ?) AND S2 = 'OPBAL'", {gopal, boot});
    ASSERT_TRUE(import(XmlLedger("GOPAL", "Sundry Creditors", "-250") + XmlItem(" boot ", "Nowhere", "Pair", "", "5 Pair", "-250"),
                       clsTallyImportData::Combine));
    EXPECT_EQ(result.changed, 2);
    EXPECT_DOUBLE_EQ(column("D1", gopal).toDouble(), 150);
    EXPECT_EQ(opening(gopal), "150 750 0");
    EXPECT_EQ(column("ParentGrp", gopal).toInt(), 27);
    EXPECT_EQ(opening(boot), "15 615 1750");
    EXPECT_EQ(column("Name", boot).toString(), "Boot");
    EXPECT_EQ(column("ParentGrp", boot).toInt(), kGenral);
}

// An opening balance or value of sixteen digits is kept as the file writes it.
TEST_F(TallyXmlImportTest, OpeningsOfSixteenDigitsAreKeptAsWritten)
{
    ASSERT_TRUE(import(XmlLedger("Crore Party", "Sundry Debtors", "1234567890123456") +
                           XmlItem("Crore Boot", "", "", "", "2 Nos", "-12345678901234.56"),
                       clsTallyImportData::Combine));
    const qint64 party = codeOf("Crore Party", 2);
    const qint64 boot = codeOf("Crore Boot", 6);
    EXPECT_EQ(column("D1", party).toDouble(), 1234567890123456.0);
    EXPECT_EQ(value("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {party}).toDouble(),
              1234567890123456.0);
    EXPECT_EQ(value("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {boot}).toDouble(),
              12345678901234.56);
}

// Openings of sixteen digits and more, on a new ledger and on one the company has, under each
// option: each is kept exactly as the file writes it (combined, the sum), on the master and in
// the year's balance row, or the file is refused in words naming the master and the figure, and
// nothing is stored; never a figure stored as another with the import told done.
TEST_F(TallyXmlImportTest, AnOpeningIsKeptAsWrittenOrRefusedInWordsNamingItsMaster)
{
    const int line = kXmlFirstMasterLine + 5;
    const QString tooMany = QStringLiteral(" has more digits than an amount keeps");
    // The refusal of the file's own figure.
    const auto ofFigure = [&](const QString& why) {
        return QStringLiteral("Line %1: the opening balance \"%3\" of the ledger \"%2\"").arg(line) + why;
    };
    // The refusal of a combined figure: the ledger, the sum, its own and the file's.
    const auto ofSum = [&](const char* sum, const char* own, const char* file) {
        return QStringLiteral("Line %1: the account \"%2\" would open with the opening balance ").arg(kXmlFirstMasterLine + 1) +
               QString::fromLatin1(sum) + QStringLiteral(" (its own ") + QString::fromLatin1(own) +
               QStringLiteral(" and the file's ") + QString::fromLatin1(file) + QStringLiteral("), which") + tooMany;
    };
    const long combine = clsTallyImportData::Combine;
    const long ignore = clsTallyImportData::Ignore;
    const long modify = clsTallyImportData::Modify;
    const struct
    {
        const char* opening;
        const char* own; // the ledger's opening before the file (nullptr: a new ledger)
        long option;
        const char* kept; // what the ledger opens with, at two decimals (nullptr: refused)
        QString refusal;  // %2 the ledger, %3 (when it stands) the file's figure
    } cases[] = {
        // What a Double holds as written is kept, whatever its digits.
        {"123456789012345.67", nullptr, combine, "123456789012345.67", {}},
        {"-123456789012345.67", nullptr, combine, "-123456789012345.67", {}},
        {"4503599627370495.5", nullptr, combine, "4503599627370495.50", {}},
        {"-4503599627370495.5", nullptr, combine, "-4503599627370495.50", {}},
        {"1234567890123456", nullptr, combine, "1234567890123456.00", {}},
        {"-12345678901234.56", nullptr, combine, "-12345678901234.56", {}},
        {"9007199254740991", nullptr, combine, "9007199254740991.00", {}},
        {"123456789012345", nullptr, combine, "123456789012345.00", {}},
        {"0012345678901234.50", nullptr, combine, "12345678901234.50", {}},
        {"0.01", nullptr, combine, "0.01", {}},
        // Of seventeen and eighteen digits, as a Double holds them: stored so, never at fifteen.
        {"12345678901234560", nullptr, combine, "12345678901234560.00", {}},
        {"123456789012345600", nullptr, combine, "123456789012345600.00", {}},
        {"-100000000000000000", nullptr, combine, "-100000000000000000.00", {}},
        {"123456789012345.67", "100.10", modify, "123456789012345.67", {}},
        {"-4503599627370495.5", "100.10", ignore, "100.10", {}},
        // What it would hold as another number is refused, whatever becomes of an existing ledger.
        {"4503599627370496.5", nullptr, combine, nullptr, ofFigure(tooMany)},
        {"9007199254740993", nullptr, combine, nullptr, ofFigure(tooMany)},
        {"12345678901234567", nullptr, combine, nullptr, ofFigure(tooMany)},
        {"12345678901234567.5", nullptr, combine, nullptr, ofFigure(tooMany)},
        {"123456789012345678", nullptr, combine, nullptr, ofFigure(tooMany)},
        {"9007199254740993", "100.10", modify, nullptr, ofFigure(tooMany)},
        {"-4503599627370496.5", "100.10", ignore, nullptr, ofFigure(tooMany)},
        {"123456789012345.678", nullptr, combine, nullptr, ofFigure(QStringLiteral(" has more than two decimals"))},
        // Combined with the ledger's own: the sum as it is, or refused naming both figures.
        {"9999999999999.99", "0.01", combine, "10000000000000.00", {}},
        {"-1234567890123.45", "100.10", combine, "-1234567890023.35", {}},
        {"9999999999999.99", "100.10", combine, "10000000000100.09", {}},
        {"123456789012345.67", "100.10", combine, "123456789012445.77", {}},
        {"4503599627370495.5", "0", combine, "4503599627370495.50", {}},
        {"4503599627370495.5", "100.10", combine, nullptr, ofSum("4503599627370595.60", "100.10", "4503599627370495.50")},
        {"9007199254740991", "2", combine, nullptr, ofSum("9007199254740993.00", "2.00", "9007199254740991.00")},
        {"1234567890123.45", "100.10", modify, "1234567890123.45", {}},
        {"1234567890123.45", "100.10", ignore, "100.10", {}},
    };
    const auto atTwo = [](const QVariant& stored) { return QString::number(stored.toDouble(), 'f', 2); };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Party %1").arg(++n);
        const QString written = QString::fromLatin1(c.opening);
        SCOPED_TRACE(QStringLiteral("%1 onto %2, option %3").arg(written, c.own ? c.own : "none").arg(c.option).toStdString());
        if (c.own)
            ASSERT_TRUE(import(XmlLedger(name, "Sundry Debtors", QString::fromLatin1(c.own)), combine));
        const qint64 before = codeOf(name, 2);
        const QStringList stored = snapshot();
        MessageScript script(c.refusal.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
        const bool done = import(XmlLedger(name, "Sundry Debtors", written), c.option);
        const qint64 code = codeOf(name, 2);
        EXPECT_EQ(code != 0, c.kept != nullptr || c.own != nullptr);
        if (!c.kept) {
            EXPECT_FALSE(done);
            EXPECT_EQ(code, before);
            EXPECT_EQ(snapshot(), stored);
            ASSERT_EQ(script.texts().size(), 1);
            const QString told = c.refusal.contains(QLatin1String("%3")) ? c.refusal.arg(name, written) : c.refusal.arg(name);
            EXPECT_TRUE(script.texts()[0].contains(told)) << qPrintable(script.texts()[0]) << "\n" << qPrintable(told);
            continue;
        }
        ASSERT_TRUE(done) << qPrintable(script.texts().join('|'));
        EXPECT_EQ(script.texts(), QStringList());
        ASSERT_NE(code, 0);
        const QString kept = QString::fromLatin1(c.kept);
        EXPECT_EQ(atTwo(column("D1", code)), kept);
        EXPECT_EQ(atTwo(value("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code})), kept);
        EXPECT_EQ(atTwo(value("SELECT D14 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code})), kept);
    }
    // A quantity's digits are judged as an amount's: one that would be stored as another refuses
    // the file, naming the item.
    const QStringList before = snapshot();
    MessageScript script({0});
    EXPECT_FALSE(import(XmlItem("Crore Boot", "", "", "", "12345678901234567 Nos", "-100"), clsTallyImportData::Combine));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains(
        QStringLiteral("the opening quantity \"12345678901234567 Nos\" of the stock item \"Crore Boot\"") + tooMany))
        << qPrintable(script.texts()[0]);
}

// A company whose amounts keep fewer decimals than the two Tally writes takes an opening of no
// more of them as written, and refuses one of more in words naming the ledger or item and the
// figure: its windows would show 100.55 as 101 and save it so. A company of more takes Tally's two.
TEST_F(TallyXmlImportTest, AnOpeningTakesNoMoreDecimalsThanTheCompanysAmounts)
{
    const struct
    {
        const char* places;
        const char* opening;
        const char* kept; // nullptr: refused
    } cases[] = {
        {"0", "100.55", nullptr}, {"0", "-100.5", nullptr}, {"0", "100.00", "100"}, {"0", "-2500", "-2500"},
        {"1", "100.55", nullptr}, {"1", "100.50", "100.5"}, {"3", "100.55", "100.55"}, {"3", "100.555", nullptr},
        {"2", "100.55", "100.55"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2 decimals").arg(c.opening, c.places).toStdString());
        company->ConfigGenral()->setCurrencyDecimalPlace(QString::fromLatin1(c.places));
        const QString name = QStringLiteral("Party %1").arg(++n);
        const QString item = QStringLiteral("Boot %1").arg(n);
        const QString written = QString::fromLatin1(c.opening);
        const QString negated = written.startsWith(u'-') ? written.mid(1) : QLatin1Char('-') + written;
        const QStringList before = snapshot();
        MessageScript script(c.kept ? std::vector<int>{} : std::vector<int>{0});
        const bool done = import(XmlLedger(name, "Sundry Debtors", written) + XmlItem(item, "", "", "", "1 Nos", negated),
                                 clsTallyImportData::Combine);
        if (!c.kept) {
            EXPECT_FALSE(done);
            EXPECT_EQ(snapshot(), before);
            ASSERT_EQ(script.texts().size(), 1);
            const QString why = c.places == QLatin1String("3")
                                    ? QStringLiteral(" has more than two decimals")
                                    : QStringLiteral(" has more decimals than the company's amounts (%1)").arg(c.places);
            for (const QString& told :
                 {QStringLiteral("the opening balance \"%1\" of the ledger \"%2\"").arg(written, name) + why,
                  QStringLiteral("the opening value \"%1\" of the stock item \"%2\"").arg(negated, item) + why})
                EXPECT_TRUE(script.texts()[0].contains(told)) << qPrintable(script.texts()[0]) << "\n" << qPrintable(told);
            continue;
        }
        ASSERT_TRUE(done) << qPrintable(script.texts().join('|'));
        const auto shortest = [](const QVariant& stored) {
            return QString::number(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
        };
        const QString kept = QString::fromLatin1(c.kept);
        EXPECT_EQ(shortest(value("SELECT D1 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {codeOf(name, 2)})), kept);
        // The file gives the value negated.
        EXPECT_EQ(shortest(value("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {codeOf(item, 6)})), kept);
    }
}

// An item's opening value (the file gives it negated) and quantity under the same rule: kept
// as written, combined with the item's own as the sum, or refused in words naming the item.
TEST_F(TallyXmlImportTest, AnItemsOpeningIsKeptAsWrittenOrRefusedInWordsNamingIt)
{
    const QString tooMany = QStringLiteral(" has more digits than an amount keeps");
    const struct
    {
        const char* quantity;
        const char* value;
        bool own; // the item has an opening of 1 Nos for 100.10 before the file
        const char* kept; // quantity and value, at two decimals (nullptr: refused)
        QString refusal;  // %1 the item
    } cases[] = {
        {"1 Nos", "4503599627370495.5", false, "1.00 -4503599627370495.50", {}},
        {"1 Nos", "-123456789012345.67", true, "2.00 123456789012445.77", {}},
        {"1 Nos", "-1234567890123.45", false, "1.00 1234567890123.45", {}},
        {"1 Nos", "-1234567890123.45", true, "2.00 1234567890223.55", {}},
        {"1 Nos", "-123456789012345.67", false, "1.00 123456789012345.67", {}},
        {"1 Nos", "4503599627370496.5", false, nullptr,
         QStringLiteral("the opening value \"4503599627370496.5\" of the stock item \"%1\"") + tooMany},
        {"1 Nos", "-9999999999999.99", true, "2.00 10000000000100.09", {}},
        {"1 Nos", "-4503599627370495.5", true, nullptr,
         QStringLiteral("the item \"%1\" would open with the opening value 4503599627370595.60 (its own 100.10 and "
                        "the file's 4503599627370495.50), which") +
             tooMany},
        {"9007199254740992 Nos", "-1", true, nullptr,
         QStringLiteral("the item \"%1\" would open with the opening quantity 9007199254740993.00 (its own 1.00 and "
                        "the file's 9007199254740992.00), which") +
             tooMany},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Boot %1").arg(++n);
        SCOPED_TRACE(QStringLiteral("%1 for %2%3").arg(c.quantity, c.value, c.own ? " onto its own" : "").toStdString());
        if (c.own)
            ASSERT_TRUE(import(XmlItem(name, "", "", "", "1 Nos", "-100.10"), clsTallyImportData::Combine));
        const QStringList stored = snapshot();
        MessageScript script(c.refusal.isEmpty() ? std::vector<int>{} : std::vector<int>{0});
        const bool done = import(XmlItem(name, "", "", "", QString::fromLatin1(c.quantity), QString::fromLatin1(c.value)),
                                 clsTallyImportData::Combine);
        const qint64 code = codeOf(name, 6);
        if (!c.kept) {
            EXPECT_FALSE(done);
            EXPECT_EQ(snapshot(), stored);
            EXPECT_EQ(code != 0, c.own);
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].contains(c.refusal.arg(name))) << qPrintable(script.texts()[0]);
            continue;
        }
        ASSERT_TRUE(done) << qPrintable(script.texts().join('|'));
        ASSERT_NE(code, 0);
        auto rs = db().query("SELECT D1, D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {code});
        ASSERT_FALSE(rs->isEOF());
        EXPECT_EQ(QStringLiteral("%1 %2").arg(QString::number(rs->doubleValue(0), 'f', 2),
                                              QString::number(rs->doubleValue(1), 'f', 2)),
                  QString::fromLatin1(c.kept));
    }
}

TEST_F(TallyXmlImportTest, ANewItemTakesTheFirstGroupUnitAndClassesAndTheNextBarCode)
{
    ASSERT_TRUE(import(XmlItem("Boot") + XmlItem("Sandal", "", "Nowhere"), clsTallyImportData::Combine));
    const qint64 boot = codeOf("Boot", 6);
    const qint64 sandal = codeOf("Sandal", 6);
    EXPECT_EQ(column("ParentGrp", boot).toInt(), kGenral);
    EXPECT_EQ(column("CM1", boot).toInt(), kMtr);
    // A unit the company does not have is no unit.
    EXPECT_EQ(column("CM1", sandal).toInt(), 0);
    EXPECT_EQ(column("I5", boot).toInt(), 1);
    EXPECT_EQ(column("I5", sandal).toInt(), 2);
    for (const qint64 item : {boot, sandal}) {
        EXPECT_EQ(QStringList({column("CM6", item).toString(), column("CM7", item).toString(), column("CM8", item).toString(),
                               column("CM9", item).toString(), column("I4", item).toString()}),
                  QStringList({QString::number(kGenralDepartment), QString::number(kGenralBrand),
                               QString::number(kGenralProductType), QString::number(kGenralProductStyle), "1"}));
        EXPECT_EQ(opening(item), "0 0 0");
    }
    // The next run goes on from the highest bar code number, past the older program's 16 bits.
    db().execute("UPDATE Master SET I5 = 32767 WHERE Code = ?", {sandal});
    ASSERT_TRUE(import(XmlItem("Shoe"), clsTallyImportData::Combine));
    EXPECT_EQ(column("I5", codeOf("Shoe", 6)).toInt(), 32768);
}

TEST_F(TallyXmlImportTest, ModifyingAnItemKeepsItsBarCodeClassesAndTaxType)
{
    ASSERT_TRUE(import(XmlItem("Boot", "", "", "", "10 Nos", "-1500") + XmlStockGroup("Leather") +
                           XmlNamed("UNIT", "Pair") + XmlNamed("STOCKCATEGORY", "9"),
                       clsTallyImportData::Combine));
    const qint64 boot = codeOf("Boot", 6);
    db().execute("UPDATE Master SET I5 = 77, CM6 = 5, CM7 = 6, CM8 = 7, CM9 = 8, I4 = 2 WHERE Code = ?", {boot});
    ASSERT_TRUE(import(XmlMaster("STOCKITEM", {"BOOT", "BT-1"},
                                 {{"PARENT", "Leather"}, {"CATEGORY", "9"}, {"BASEUNITS", "Pair"}, {"OPENINGBALANCE", "4 Pair"},
                                  {"OPENINGVALUE", "-400"}}),
                       clsTallyImportData::Modify));
    EXPECT_EQ(result.changed, 1);
    const qint64 leather = codeOf("Leather", 5);
    EXPECT_EQ(QStringList({column("Name", boot).toString(), column("Alias", boot).toString(), column("PrintName", boot).toString()}),
              QStringList({"BOOT", "BT-1", "BOOT"}));
    EXPECT_EQ(column("ParentGrp", boot).toLongLong(), leather);
    EXPECT_EQ(path("BOOT", 6), path("Leather", 5) + padded(boot));
    EXPECT_EQ(column("CM1", boot).toLongLong(), codeOf("Pair", 8));
    EXPECT_EQ(column("CM5", boot).toLongLong(), codeOf("9", 53));
    EXPECT_EQ(opening(boot), "4 4 400");
    for (const auto& [name, kept] : {std::pair{"I5", 77}, {"CM6", 5}, {"CM7", 6}, {"CM8", 7}, {"CM9", 8}, {"I4", 2}})
        EXPECT_EQ(column(name, boot).toInt(), kept) << name;
}

TEST_F(TallyXmlImportTest, ACategoryKeepsTheNumberItsNameBeginsWith)
{
    ASSERT_TRUE(import(XmlNamed("STOCKCATEGORY", "12") + XmlNamed("STOCKCATEGORY", "7 Inch") + XmlNamed("STOCKCATEGORY", "Red"),
                       clsTallyImportData::Combine));
    const struct
    {
        const char* name;
        int number;
    } cases[] = {{"12", 12}, {"7 Inch", 7}, {"Red", 0}};
    for (const auto& c : cases) {
        const qint64 code = codeOf(QString::fromLatin1(c.name), 53);
        ASSERT_NE(code, 0) << c.name;
        EXPECT_EQ(column("CM1", code).toInt(), c.number) << c.name;
    }
}

TEST_F(TallyXmlImportTest, ARefusedFileChangesNothingAndNamesWhy)
{
    ASSERT_TRUE(import(XmlItem("Boot"), clsTallyImportData::Combine));
    const qint64 boot = codeOf("Boot", 6);
    const int first = kXmlFirstMasterLine;
    const struct
    {
        const char* what;
        QStringList masters;
        long option;
        QString told;
    } cases[] = {
        {"a ledger of no group", XmlGroup("East") + XmlLedger("Gopal", "West", "10"), clsTallyImportData::Combine,
         QStringLiteral("Line %1: the group \"West\" of the account \"Gopal\" is no account group").arg(first + 7)},
        {"a ledger without a group", XmlMaster("LEDGER", {"Gopal"}), clsTallyImportData::Combine,
         QStringLiteral("the account \"Gopal\" names no group")},
        {"an item of no group", XmlItem("Sandal", "Nowhere"), clsTallyImportData::Modify,
         QStringLiteral("Line %1: the group \"Nowhere\" of the item \"Sandal\" is no item group").arg(first + 1)},
        {"a nameless unit", XmlNamed("UNIT", ""), clsTallyImportData::Combine,
         QStringLiteral("Line %1: the unit has no name").arg(first + 1)},
        {"a nameless ledger", XmlMaster("LEDGER", {""}, {{"PARENT", "Sundry Debtors"}}), clsTallyImportData::Combine,
         QStringLiteral("Line %1: the ledger has no name").arg(first + 1)},
        {"groups under each other", XmlGroup("East", "West") + XmlGroup("West", "East"), clsTallyImportData::Combine,
         QStringLiteral("lies under itself")},
        {"stock groups under each other", XmlStockGroup("East", "West") + XmlStockGroup("West", "East"),
         clsTallyImportData::Combine, QStringLiteral("lies under itself")},
        {"a grouped amount", XmlLedger("Gopal", "Sundry Debtors", "1,250.00"), clsTallyImportData::Combine,
         QStringLiteral("the opening balance \"1,250.00\" of the ledger \"Gopal\" is not a number")},
        {"an opening past what an amount keeps", XmlLedger("Gopal", "Sundry Debtors", "12345678901234567"),
         clsTallyImportData::Combine,
         QStringLiteral("the opening balance \"12345678901234567\" of the ledger \"Gopal\" has more digits than an amount keeps")},
        {"an opening value past what an amount keeps", XmlItem("Sandal", "", "", "", "1 Nos", "-9007199254740993"),
         clsTallyImportData::Combine,
         QStringLiteral("the opening value \"-9007199254740993\" of the stock item \"Sandal\" has more digits than an amount keeps")},
        {"a cut file", XmlLedger("Gopal", "Sundry Debtors").mid(0, 5), clsTallyImportData::Combine,
         QStringLiteral("is not closed")},
    };
    for (const auto& c : cases) {
        const QStringList before = snapshot();
        MessageScript script({0});
        // Masters the file would write beside the faulty one stay away too.
        EXPECT_FALSE(import(c.masters + XmlNamed("UNIT", "Dozen"), c.option)) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        ASSERT_EQ(script.texts().size(), 1) << c.what;
        EXPECT_TRUE(script.texts()[0].startsWith("The file was not imported; nothing was changed.")) << c.what;
        EXPECT_TRUE(script.texts()[0].contains(c.told)) << c.what << "\n" << qPrintable(script.texts()[0]);
    }
    // A bar code number past the column's range does not fit: the item that would need it is named.
    db().execute("UPDATE Master SET I5 = 2147483647 WHERE Code = ?", {boot});
    const QStringList before = snapshot();
    MessageScript script({0});
    EXPECT_FALSE(import(XmlItem("Sandal") + XmlItem("Shoe"), clsTallyImportData::Combine));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("Line %1: the item \"Sandal\" would need the bar code number 2147483648").arg(first + 1)))
        << qPrintable(script.texts()[0]);
    EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("the item \"Shoe\" would need"))) << qPrintable(script.texts()[0]);
}

TEST_F(TallyXmlImportTest, AnAccountWithoutAnAddressRowGetsOneAndAModifiedLedgerItsAddress)
{
    clsMasterAccount hand;
    hand.setOperationMode(1);
    hand.setName1(QStringLiteral("Hand Made"));
    hand.setPrintName(QStringLiteral("Hand Made"));
    hand.setParentGrpCode(27);
    ASSERT_TRUE(hand.Save());
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode = ?", {qint64(hand.Code())});
    // A file of a unit alone.
    ASSERT_TRUE(import(XmlNamed("UNIT", "Dozen"), clsTallyImportData::Ignore));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(hand.Code())), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Master AS M WHERE M.MasterType = 2 AND M.Code NOT IN "
                    "(SELECT MasterCode FROM MasterAddressInfo)"),
              0);

    // Modified with new data, a ledger without an address row gets its address.
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode = ?", {qint64(hand.Code())});
    QStringList ledger = XmlLedger("Hand Made", "Sundry Creditors", "75");
    ledger.insert(ledger.size() - 1, QStringLiteral(" <ADDRESS.LIST>"));
    ledger.insert(ledger.size() - 1, XmlTag("ADDRESS", "Kota", 2));
    ledger.insert(ledger.size() - 1, QStringLiteral(" </ADDRESS.LIST>"));
    ASSERT_TRUE(import(ledger, clsTallyImportData::Modify));
    EXPECT_EQ(value("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {qint64(hand.Code())}).toString(), "Kota");
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(hand.Code())), 1);
    EXPECT_EQ(column("ParentGrp", hand.Code()).toInt(), codeOf("Sundry Creditors", 1));
    EXPECT_EQ(opening(hand.Code()), "75 75 0");
}

// The XML file gives a ledger's TIN but no PAN: modifying with new data takes the TIN and
// keeps the PAN the company holds.
TEST_F(TallyXmlImportTest, ModifyingALedgerTakesItsTinAndKeepsItsPan)
{
    QStringList ledger = XmlLedger("Ram's Traders", "Sundry Debtors", "10");
    ledger.insert(ledger.size() - 1, XmlTag("VATTINNUMBER", "08111"));
    ASSERT_TRUE(import(ledger, clsTallyImportData::Combine));
    const qint64 ram = codeOf("Ram's Traders", 2);
    ASSERT_NE(ram, 0);
    db().execute("UPDATE MasterAddressInfo SET S4 = 'AAAPR1234Q' WHERE MasterCode = ?", {ram});

    ledger = XmlLedger("Ram's Traders", "Sundry Debtors", "10");
    ledger.insert(ledger.size() - 1, XmlTag("VATTINNUMBER", "08222"));
    ASSERT_TRUE(import(ledger, clsTallyImportData::Modify));
    auto address = db().query("SELECT S3, S4 FROM MasterAddressInfo WHERE MasterCode = ?", {ram});
    ASSERT_FALSE(address->isEOF());
    EXPECT_EQ(address->textValue(0), "08222");
    EXPECT_EQ(address->textValue(1), "AAAPR1234Q");
}

// A name the file writes in another Unicode form than the company keeps it is that master; a
// name holding a control of writing direction refuses the file.
TEST_F(TallyXmlImportTest, ANameInAnotherFormIsTheSameMasterAndADirectionControlRefusesTheFile)
{
    const auto utf8 = [this](const QStringList& masters, long option) {
        return importBytes(TallyEncoded(XmlFile(masters), "UTF-8"), option);
    };
    ASSERT_TRUE(utf8(XmlGroup(QStringLiteral("Caf\u00e9 Debtors"), "Sundry Debtors") +
                         XmlLedger(QStringLiteral("\u0929\u093E\u092E Traders"),
                                   QStringLiteral("Caf\u00e9 Debtors"), "100"),
                     clsTallyImportData::Combine));
    const qint64 group = codeOf(QStringLiteral("Caf\u00e9 Debtors"), 1);
    const qint64 ledger = codeOf(QStringLiteral("\u0929\u093E\u092E Traders"), 2);
    ASSERT_NE(ledger, 0);
    // Decomposed, as another keyboard writes them: the group and the ledger the company has.
    ASSERT_TRUE(utf8(XmlGroup(QStringLiteral("Cafe\u0301 Debtors"), "Sundry Debtors") +
                         XmlLedger(QStringLiteral("\u0928\u093C\u093E\u092E Traders"),
                                   QStringLiteral("Cafe\u0301 Debtors"), "50"),
                     clsTallyImportData::Combine));
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(result.changed, 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Name LIKE '%Traders' OR Name LIKE '%Debtors'"), 3);
    EXPECT_EQ(opening(ledger), "150 150 0");
    EXPECT_EQ(column("ParentGrp", ledger).toLongLong(), group);

    const QStringList before = snapshot();
    MessageScript script({0});
    EXPECT_FALSE(utf8(XmlLedger(QStringLiteral("Ram \u202Esnart"), "Sundry Debtors", "10"),
                      clsTallyImportData::Combine));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains(
        QStringLiteral("Line %1: the <NAME> \"Ram \\u202Esnart\" holds the direction "
                       "control U+202E")
            .arg(kXmlFirstMasterLine + 2)))
        << qPrintable(script.texts()[0]);
}

// A name holding a character that shows nothing ("Ram\u200BLal" reads "RamLal"), as it stands
// or by reference, refuses the file naming it, and nothing is imported.
TEST_F(TallyXmlImportTest, ANameHoldingACharacterThatShowsNothingRefusesTheFile)
{
    ASSERT_TRUE(import(XmlLedger("RamLal", "Sundry Debtors", "10"), clsTallyImportData::Combine));
    const QStringList before = snapshot();
    for (const LookAlike::Character& c : LookAlike::Invisibles()) {
        const QString code = QString::number(uint(c.code), 16).toUpper();
        for (const QString& written : {c.Text(), QStringLiteral("&#x%1;").arg(code)}) {
            SCOPED_TRACE(c.Name().toStdString() + " " + c.what + (written == c.Text() ? " as it stands" : " by reference"));
            QStringList ledger = XmlLedger(QStringLiteral("Ram@Lal"), "Sundry Debtors", "10");
            ledger.replaceInStrings(QStringLiteral("@"), written);
            MessageScript script({0});
            EXPECT_FALSE(importBytes(TallyEncoded(XmlFile(ledger), "UTF-8"), clsTallyImportData::Combine));
            EXPECT_EQ(snapshot(), before);
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].contains(
                QStringLiteral("Line %1: the <NAME> \"Ram\\u%2Lal\" holds the invisible character %3")
                    .arg(kXmlFirstMasterLine + 2)
                    .arg(code, c.Name())))
                << qPrintable(script.texts()[0]);
        }
    }
}

// Text copied from a web page or a word processor into Tally carries a no-break space or
// another blank between the words: the file's "Ram" U+00A0 "Lal" is the company's "Ram Lal"
// (its opening joins that master's), and a file naming both holds one master of the name.
TEST_F(TallyXmlImportTest, ANameWithABlankThatIsNotTheBlankIsTheMasterOfThatNameWithTheBlank)
{
    ASSERT_TRUE(import(XmlLedger("Ram Lal", "Sundry Debtors", "100"), clsTallyImportData::Combine));
    const qint64 ramLal = codeOf(QStringLiteral("Ram Lal"), 2);
    ASSERT_NE(ramLal, 0);
    const qint64 masters = value("SELECT Count(*) FROM Master").toLongLong();
    for (const LookAlike::Character& c : LookAlike::Blanks()) {
        SCOPED_TRACE(c.Name().toStdString() + " " + c.what);
        for (const QString& written : {c.Text(), QStringLiteral("&#x%1;").arg(QString::number(uint(c.code), 16))}) {
            QStringList ledger = XmlLedger(QStringLiteral("Ram@Lal"), "Sundry Debtors", "10");
            ledger.replaceInStrings(QStringLiteral("@"), written);
            ASSERT_TRUE(importBytes(TallyEncoded(XmlFile(ledger), "UTF-8"), clsTallyImportData::Combine));
            EXPECT_EQ(result.added, 0);
            EXPECT_EQ(result.changed, 1);
            EXPECT_EQ(value("SELECT Count(*) FROM Master").toLongLong(), masters);
        }
    }
    // As many blanks between the words as one, of whatever kind, at the ends none.
    for (const QString& name : {QStringLiteral("Ram  Lal"), QStringLiteral("  Ram \u00A0 Lal  "),
                                QStringLiteral("Ram@Lal")}) {
        SCOPED_TRACE(name.toStdString());
        QStringList ledger = XmlLedger(name, "Sundry Debtors", "10");
        ledger.replaceInStrings(QStringLiteral("@"), QStringLiteral("&#x20;&#x20;&#x2800;"));
        ASSERT_TRUE(importBytes(TallyEncoded(XmlFile(ledger), "UTF-8"), clsTallyImportData::Combine));
        EXPECT_EQ(result.added, 0);
        EXPECT_EQ(result.changed, 1);
        EXPECT_EQ(value("SELECT Count(*) FROM Master").toLongLong(), masters);
    }
    // A name of blanks alone is none: the file is refused naming its line.
    {
        const QStringList before = snapshot();
        MessageScript script({0});
        EXPECT_FALSE(importBytes(TallyEncoded(XmlFile(XmlLedger(QStringLiteral("\u2800 \u00A0"), "Sundry Debtors", "10")),
                                              "UTF-8"),
                                 clsTallyImportData::Combine));
        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("the ledger has no name"))) << qPrintable(script.texts()[0]);
    }
    // Both in one file: the second is the first. An address is one line of text too.
    QStringList first = XmlLedger(QStringLiteral("Shyam\u00A0Lal"), "Sundry Debtors", "20");
    first.insert(first.size() - 1, QStringLiteral(" <ADDRESS.LIST>"));
    first.insert(first.size() - 1, XmlTag("ADDRESS", QStringLiteral("Main\u202FRoad"), 2));
    first.insert(first.size() - 1, QStringLiteral(" </ADDRESS.LIST>"));
    ASSERT_TRUE(importBytes(TallyEncoded(XmlFile(first + XmlLedger(QStringLiteral("Shyam Lal"), "Sundry Debtors", "10")),
                                         "UTF-8"),
                            clsTallyImportData::Combine));
    EXPECT_EQ(value("SELECT Count(*) FROM Master WHERE Name LIKE 'Shyam%'").toLongLong(), 1);
    const qint64 shyam = codeOf(QStringLiteral("Shyam Lal"), 2);
    EXPECT_NE(shyam, 0);
    EXPECT_EQ(value("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {shyam}).toString(), QStringLiteral("Main Road"));
    for (auto rs = db().query("SELECT Name FROM Master"); !rs->isEOF(); rs->MoveNext())
        EXPECT_FALSE(rs->textValue(0).contains(QChar(0xA0))) << qPrintable(rs->textValue(0));
}

// Tally names a master in its tag (<LEDGER NAME="...">), and may list no NAME inside it: the
// tag's name is the master's. A voucher in a master file is no master: the import passes it
// over and says so, with the ledgers only it names that neither the file nor the company has.
TEST_F(TallyXmlImportTest, AMasterNamedByItsTagAloneIsTakenAndTheVouchersPassedOverAreCounted)
{
    const QString companyLedger = value("SELECT Name FROM Master WHERE MasterType = 2 ORDER BY Code").toString();
    ASSERT_FALSE(companyLedger.isEmpty());
    const QStringList voucher{
        "<VOUCHER VCHTYPE=\"Sales\" ACTION=\"Create\">",
        " <DATE>20070412</DATE>",
        " <PARTYLEDGERNAME>Gopal Traders</PARTYLEDGERNAME>",
        " <ALLLEDGERENTRIES.LIST>",
        "  <LEDGERNAME>Sales Counter</LEDGERNAME>",
        "  <AMOUNT>500.00</AMOUNT>",
        " </ALLLEDGERENTRIES.LIST>",
        " <ALLLEDGERENTRIES.LIST>",
        "  <LEDGERNAME>" + XmlText(companyLedger) + "</LEDGERNAME>",
        "  <AMOUNT>-500.00</AMOUNT>",
        " </ALLLEDGERENTRIES.LIST>",
        "</VOUCHER>"};
    const QStringList named{"<LEDGER NAME=\"Gopal Traders\" RESERVEDNAME=\"\">", " <PARENT>Sundry Debtors</PARENT>",
                            " <OPENINGBALANCE>-100.00</OPENINGBALANCE>", "</LEDGER>",
                            "<UNIT NAME=\"Box\">", " <ORIGINALSYMBOL>Boxes</ORIGINALSYMBOL>", "</UNIT>"};
    MessageScript script;
    ASSERT_TRUE(import(named + voucher + voucher, clsTallyImportData::Combine)) << script.texts().join('|').toStdString();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    const qint64 gopal = codeOf("Gopal Traders", 2);
    EXPECT_NE(gopal, 0);
    EXPECT_EQ(opening(gopal), "-100 -100 0");
    EXPECT_NE(codeOf("Box", 8), 0);
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.vouchersLeft, 2);
    EXPECT_EQ(result.voucherLedgersLeft, QStringList{"Sales Counter"});
    EXPECT_EQ(codeOf("Sales Counter", 2), 0);
    const QString summary = result.Summary();
    EXPECT_TRUE(summary.contains("Passed over (vouchers: the import of a master file takes masters only) : 2"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("Ledgers named only by those vouchers, not made (the file has no master of them) : "
                                 "1 (Sales Counter)"))
        << summary.toStdString();

    // A file of vouchers alone is refused as one without masters, saying what it holds.
    const QStringList before = snapshot();
    MessageScript refused({0});
    EXPECT_FALSE(import(voucher, clsTallyImportData::Combine));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(refused.texts().size(), 1);
    EXPECT_TRUE(refused.texts()[0].contains("(only 1 voucher(s), which this import does not take)"))
        << refused.texts()[0].toStdString();
}

// A master file as Tally exports it, in UTF-16 as Tally writes it: every kind is written,
// a group under Tally's top ("&#4; Primary") at the top of the tree, an item there in the
// first item group, as one whose group is not given; the reserved group the company has is
// passed over.
TEST_F(TallyXmlImportTest, ATallyExportInUtf16IsImportedWhole)
{
    ASSERT_TRUE(importBytes(TallyEncoded(TallyExport(), "UTF-16LE"), clsTallyImportData::Combine));
    EXPECT_EQ(result.added, 9);
    EXPECT_EQ(result.passedOver, 1);
    const qint64 top = codeOf("Tally Top", 1);
    ASSERT_NE(top, 0);
    EXPECT_EQ(column("ParentGrp", top).toLongLong(), 0);
    EXPECT_EQ(path("Tally Top", 1), padded(top));
    const qint64 north = codeOf("North Debtors", 1);
    EXPECT_EQ(column("ParentGrp", north).toInt(), 27);
    const qint64 cafe = codeOf(QStringLiteral("Caf\u00e9 Corner"), 2);
    ASSERT_NE(cafe, 0);
    EXPECT_EQ(column("ParentGrp", cafe).toLongLong(), north);
    EXPECT_EQ(opening(cafe), "-1500 -1500 0");
    auto address = db().query("SELECT S21, S22, S3 FROM MasterAddressInfo WHERE MasterCode = ?", {cafe});
    ASSERT_FALSE(address->isEOF());
    EXPECT_EQ(QStringList({address->textValue(0), address->textValue(1), address->textValue(2)}),
              QStringList({"Shop 4, Station Road", "Kota", "08111222333"}));
    const qint64 ram = codeOf("Ram & Sons", 2);
    EXPECT_EQ(column("ParentGrp", ram).toLongLong(), codeOf("Sundry Creditors", 1));
    EXPECT_EQ(opening(ram), "250.5 250.5 0");
    const qint64 nos = codeOf("Nos", 8);
    EXPECT_EQ(column("PrintName", nos).toString(), "Numbers");
    const qint64 footwear = codeOf("Footwear", 5);
    EXPECT_EQ(column("ParentGrp", footwear).toLongLong(), 0);
    const qint64 boot = codeOf("Boot", 6);
    EXPECT_EQ(column("ParentGrp", boot).toLongLong(), codeOf("Shoes", 5));
    EXPECT_EQ(path("Boot", 6), padded(footwear) + padded(codeOf("Shoes", 5)) + padded(boot));
    EXPECT_EQ(column("CM1", boot).toLongLong(), nos);
    EXPECT_EQ(column("CM5", boot).toLongLong(), 0);
    EXPECT_EQ(opening(boot), "10 10 1500");
    const qint64 sock = codeOf("Sock", 6);
    EXPECT_EQ(column("ParentGrp", sock).toInt(), kGenral);
    EXPECT_EQ(column("CM1", sock).toLongLong(), nos);
    // The reserved group stays where the company keeps it.
    EXPECT_EQ(path("Sundry Debtors", 1), value("SELECT CodeString FROM Master WHERE Code = 27").toString());
}

} // namespace

