// The import of a Tally XML master file. The file is read whole into the import grid first,
// one row per master; the rows of groups and ledgers then become the master lines of the
// other imports and go through the same master step, the stock rows through the stock step,
// inside the same checked, single-transaction run.
//
// The reader is a scan of lines, not an XML parser: each tag stands on a line of its own,
// with its value and its closing tag on the same line. An element starts at a line whose
// opening tag is one of the six master elements and ends at its closing line. What it does
// not know it passes over, but a file it cannot read as such a file is refused with the line
// that shows why, never cut short: a line inside an element that is no tag (a value that
// runs on to the next line), a value whose closing tag is not on its line, a value before
// the names that begin its master's row, a master element begun inside another, and an
// element or a list of names or addresses still open at the end of the file.
#include "clsTallyImportData.h"
#include "clsTallyKeywordLine.h"
#include "modBusy.h"

#include <span>

namespace {

using Fault = clsTallyFile::Fault;
using Grid = clsTallyXmlGrid;

// What a tag's value becomes in its column.
enum class Value
{
    Text,
    // A ledger's opening balance: kept as written, once it is known to begin with a number.
    Amount,
    // An item's opening quantity: the number it begins with, whatever unit follows.
    Quantity,
    // An item's opening value, which the file gives negated.
    NegatedValue,
};

struct Field
{
    const char* tag;
    int column;
    int cut; // 0: the whole value
    Value value = Value::Text;
};

const Field kGroupFields[] = {{"PARENT", Grid::Parent, 40}};
const Field kLedgerFields[] = {
    {"PARENT", Grid::Parent, 40},           {"VATTINNUMBER", Grid::TaxOrCategory, 30},
    {"ISBILLWISEON", Grid::BillWiseOrUnit, 0}, {"USEFORVAT", Grid::VatFlag, 0},
    {"OPENINGBALANCE", Grid::Opening, 0, Value::Amount}, {"PINCODE", Grid::PinOrValue, 0},
    {"STATENAME", Grid::State, 0},          {"ADDITIONALNAME", Grid::Additional, 50}};
const Field kUnitFields[] = {{"ORIGINALSYMBOL", Grid::Additional, 10}};
const Field kItemFields[] = {{"PARENT", Grid::Parent, 40},
                             {"CATEGORY", Grid::TaxOrCategory, 40},
                             {"BASEUNITS", Grid::BillWiseOrUnit, 10},
                             {"OPENINGBALANCE", Grid::Opening, 0, Value::Quantity},
                             {"OPENINGVALUE", Grid::PinOrValue, 0, Value::NegatedValue}};

constexpr int kNameCut = 40;
constexpr int kAddressCut = 80;

struct Element
{
    const char* tag;
    const char* kind;
    const char* what; // for messages
    // 0: the element's row begins at its NAME.LIST, which holds its name and alias; else
    // every NAME line of the element begins a row, its name cut to this.
    int rowNameCut;
    bool addresses;
    std::span<const Field> fields;
};

const Element kElements[] = {
    {"GROUP", "G", "group", 0, false, kGroupFields},
    {"LEDGER", "L", "ledger", 0, true, kLedgerFields},
    {"UNIT", "U", "unit", 10, false, kUnitFields},
    {"STOCKCATEGORY", "C", "stock category", kNameCut, false, {}},
    {"STOCKGROUP", "S", "stock group", 0, false, kGroupFields},
    {"STOCKITEM", "I", "stock item", 0, false, kItemFields},
};

bool Blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The line without blanks and tabs at either end.
QStringView Strip(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && Blank(text[begin]))
        ++begin;
    while (end > begin && Blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A character reference of a character a name may hold (no control character); 0 for none.
char32_t CharacterReference(QStringView digits)
{
    bool ok = false;
    const uint code = digits.startsWith(u'x') || digits.startsWith(u'X') ? digits.mid(1).toUInt(&ok, 16)
                                                                          : digits.toUInt(&ok, 10);
    if (!ok || code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0xD800 && code < 0xE000) ||
        code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF)
        return 0;
    return char32_t(code);
}

// The value with its entity and character references decoded once, as XML reads them (so
// "&amp;quot;" is the text "&quot;"), without blanks and tabs at either end. A reference this
// reader does not know stays as written.
QString Decode(QStringView text)
{
    QString decoded;
    decoded.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype amp = text.indexOf(u'&', at);
        if (amp < 0) {
            decoded += text.mid(at);
            break;
        }
        decoded += text.mid(at, amp - at);
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        const QStringView name = semicolon > amp && semicolon - amp <= 10 ? text.mid(amp + 1, semicolon - amp - 1)
                                                                          : QStringView();
        QString replacement;
        if (name == u"amp")
            replacement = QStringLiteral("&");
        else if (name == u"quot")
            replacement = QStringLiteral("\"");
        else if (name == u"apos")
            replacement = QStringLiteral("'");
        else if (name == u"lt")
            replacement = QStringLiteral("<");
        else if (name == u"gt")
            replacement = QStringLiteral(">");
        else if (name.size() > 1 && name.startsWith(u'#'))
            if (const char32_t code = CharacterReference(name.mid(1)))
                replacement = QString::fromUcs4(&code, 1);
        if (replacement.isEmpty()) {
            decoded += u'&';
            at = amp + 1;
        } else {
            decoded += replacement;
            at = semicolon + 1;
        }
    }
    return Strip(decoded).toString();
}

QString Cut(const QString& value, int cut)
{
    return cut > 0 ? value.left(cut) : value;
}

// A number as text in its shortest form.
QString Shortest(double number)
{
    return number == 0.0 ? QStringLiteral("0") : QString::number(number, 'g', 15);
}

// The reader of one file: takes its lines one by one, fills the grid and notes the faults.
// After a fault in the file's build it reads no further: what follows cannot be trusted.
class XmlReader
{
public:
    XmlReader(Grid& grid, QList<Fault>& faults) : m_grid(grid), m_faults(faults) {}

    void take(int number, const QString& text)
    {
        if (m_stopped)
            return;
        const QStringView line = Strip(text);
        const Element* opened = Opener(line);
        if (!m_element) {
            if (opened && !line.endsWith(u"/>"))
                open(opened, number);
            return;
        }
        if (opened) {
            stop(number, QStringLiteral("a <%1> begins inside the <%2> of line %3, which is not closed")
                             .arg(QLatin1String(opened->tag), QLatin1String(m_element->tag))
                             .arg(m_elementLine));
            return;
        }
        const bool closing = line.size() == qsizetype(qstrlen(m_element->tag)) + 3 && line.startsWith(u"</") &&
                             line.endsWith(u'>') && line.mid(2, line.size() - 3) == QLatin1String(m_element->tag);
        if (m_list != List::None) {
            if (line == QStringView(m_list == List::Names ? u"</NAME.LIST>" : u"</ADDRESS.LIST>"))
                m_list = List::None;
            else if (closing)
                stopInList();
            else
                listLine(number, line);
            return;
        }
        if (closing) {
            m_element = nullptr;
            return;
        }
        elementLine(number, line);
    }

    // The end of the file: nothing may be left open.
    void finish()
    {
        if (m_stopped)
            return;
        if (m_list != List::None)
            stopInList();
        else if (m_element)
            stop(m_elementLine, QStringLiteral("the <%1> opened on this line is not closed: the file is cut short")
                                    .arg(QLatin1String(m_element->tag)));
    }

private:
    enum class List
    {
        None,
        Names,
        Addresses,
    };

    static const Element* Opener(QStringView line)
    {
        if (line.size() < 3 || line[0] != u'<')
            return nullptr;
        for (const Element& element : kElements) {
            const QLatin1StringView tag(element.tag);
            if (line.size() > tag.size() + 1 && line.mid(1, tag.size()) == tag &&
                (Blank(line[tag.size() + 1]) || line[tag.size() + 1] == u'>'))
                return &element;
        }
        return nullptr;
    }

    void open(const Element* element, int number)
    {
        m_element = element;
        m_elementLine = number;
        m_rowBegun = false;
        m_list = List::None;
    }

    void stop(int number, const QString& reason)
    {
        m_faults.append({number, reason});
        m_stopped = true;
    }

    void stopInList()
    {
        stop(m_listLine, QStringLiteral("the <%1> opened on this line is not closed")
                             .arg(m_list == List::Names ? QStringLiteral("NAME.LIST") : QStringLiteral("ADDRESS.LIST")));
    }

    // The tag of a line inside an element; false (after a fault) for a line that is no tag.
    bool tagOf(int number, QStringView line, QStringView& tag)
    {
        const qsizetype end = line.indexOf(u'>');
        if (line.isEmpty() || line[0] != u'<' || end < 1) {
            stop(number, QStringLiteral("the line inside the <%1> of line %2 is no tag: a value must end on its "
                                        "tag's line")
                             .arg(QLatin1String(m_element->tag))
                             .arg(m_elementLine));
            return false;
        }
        tag = line.mid(1, end - 1);
        return true;
    }

    // The value of a tag's line, decoded; false (after a fault) when its closing tag is not on
    // the line.
    bool valueOf(int number, QStringView line, QStringView tag, QString& value)
    {
        const QStringView rest = line.mid(tag.size() + 2);
        qsizetype end = rest.indexOf(u"</");
        while (end >= 0 && !rest.mid(end + 2).startsWith(tag))
            end = rest.indexOf(u"</", end + 2);
        if (end < 0) {
            stop(number, QStringLiteral("the value of <%1> does not end on its line").arg(tag));
            return false;
        }
        value = Decode(rest.left(end));
        return true;
    }

    Grid::Row& beginRow(int number)
    {
        Grid::Row row;
        row.line = number;
        row.cell[Grid::Kind] = QString::fromLatin1(m_element->kind);
        m_grid.rows.append(row);
        m_rowBegun = true;
        return m_grid.rows.last();
    }

    void listLine(int number, QStringView line)
    {
        if (line.isEmpty())
            return;
        QStringView tag;
        QString value;
        if (!tagOf(number, line, tag))
            return;
        const bool names = m_list == List::Names;
        if (tag != QStringView(names ? u"NAME" : u"ADDRESS") || !valueOf(number, line, tag, value))
            return;
        Grid::Row& row = m_grid.rows.last();
        const int first = names ? Grid::Name : Grid::Address1;
        const int last = names ? Grid::Alias : Grid::Address1 + 3;
        // A third name and a fifth address have no column.
        for (int column = first; column <= last; ++column) {
            if (row.cell[column].isEmpty()) {
                row.cell[column] = value.left(names ? kNameCut : kAddressCut);
                break;
            }
        }
    }

    void elementLine(int number, QStringView line)
    {
        // Blank lines between the tags change nothing.
        if (line.isEmpty())
            return;
        QStringView tag;
        if (!tagOf(number, line, tag))
            return;
        if (m_element->rowNameCut == 0 && tag == u"NAME.LIST") {
            beginRow(number);
            m_list = List::Names;
            m_listLine = number;
            return;
        }
        QString value;
        if (m_element->rowNameCut > 0 && tag == u"NAME") {
            if (valueOf(number, line, tag, value))
                beginRow(number).cell[Grid::Name] = value.left(m_element->rowNameCut);
            return;
        }
        const bool addresses = m_element->addresses && tag == u"ADDRESS.LIST";
        const Field* field = nullptr;
        for (const Field& candidate : m_element->fields)
            if (tag == QLatin1String(candidate.tag))
                field = &candidate;
        if (!addresses && !field)
            return;
        if (!m_rowBegun) {
            // Taken into the row before, it would belong to another master.
            stop(number, QStringLiteral("<%1> comes before the %2's %3")
                             .arg(tag, QLatin1String(m_element->what),
                                  m_element->rowNameCut ? QStringLiteral("<NAME>") : QStringLiteral("<NAME.LIST>")));
            return;
        }
        if (addresses) {
            m_list = List::Addresses;
            m_listLine = number;
            return;
        }
        if (!valueOf(number, line, tag, value))
            return;
        setCell(number, *field, value);
    }

    void setCell(int number, const Field& field, const QString& value)
    {
        QString& cell = m_grid.rows.last().cell[field.column];
        if (field.value == Value::Text) {
            cell = Cut(value, field.cut);
            return;
        }
        const std::optional<double> amount = clsTallyKeywordLine::Number(value);
        if (!amount) {
            m_faults.append({number, QStringLiteral("the %1 \"%2\" is not a number")
                                         .arg(field.value == Value::NegatedValue ? QStringLiteral("opening value")
                                                                                 : QStringLiteral("opening balance"),
                                              value)});
            return;
        }
        switch (field.value) {
        case Value::Amount:
            cell = value;
            break;
        case Value::Quantity:
            cell = value.isEmpty() ? QString() : Shortest(*amount);
            break;
        default:
            cell = Shortest(-*amount);
        }
    }

    Grid& m_grid;
    QList<Fault>& m_faults;
    bool m_stopped = false;
    const Element* m_element = nullptr;
    int m_elementLine = 0;
    bool m_rowBegun = false;
    List m_list = List::None;
    int m_listLine = 0;
};

QString KindName(const QString& kind)
{
    for (const Element& element : kElements)
        if (kind == QLatin1String(element.kind))
            return QString::fromLatin1(element.what);
    return QString();
}

} // namespace

bool clsTallyImportData::LoadDataInGrid(const QString& strFileName, clsTallyXmlGrid& grid, QList<Fault>& faults)
{
    grid.rows.clear();
    const int before = int(faults.size());
    XmlReader reader(grid, faults);
    ReadEach(strFileName, faults, [&reader](int number, const QString& line) { reader.take(number, line); },
             clsTallyFile::LongestXmlLine);
    reader.finish();
    if (faults.size() == before && grid.rows.isEmpty())
        faults.append({0, QStringLiteral("the file holds no masters: no group, ledger, unit, stock category, "
                                         "stock group or stock item")});
    return faults.size() == before;
}

bool clsTallyImportData::ImportMastersXML(clsTallyXmlGrid& vsfGrid, const QString& strFileName, long lngImportOption)
{
    m_result = Result();
    const QString heading = LogHeading("Import Masters", strFileName);
    QList<Fault> faults;
    LoadDataInGrid(strFileName, vsfGrid, faults);
    QList<MasterLine> lines;
    for (const clsTallyXmlGrid::Row& row : vsfGrid.rows) {
        const QString kind = row.kind();
        if (row.cell[Grid::Name].trimmed().isEmpty()) {
            faults.append({row.line, QStringLiteral("the %1 has no name").arg(KindName(kind))});
            continue;
        }
        if (kind != QLatin1String("G") && kind != QLatin1String("L"))
            continue;
        MasterLine line;
        line.line = row.line;
        line.group = kind == QLatin1String("G");
        line.name = row.cell[Grid::Name];
        line.alias = row.cell[Grid::Alias];
        line.parent = row.cell[Grid::Parent];
        if (!line.group) {
            // The reader has seen that the balance begins with a number.
            line.opening = clsTallyKeywordLine::Number(row.cell[Grid::Opening]).value_or(0.0);
            line.hasAddress = true;
            for (int i = 0; i < 4; ++i)
                line.address[i] = row.cell[Grid::Address1 + i];
            line.additionalName = row.cell[Grid::Additional];
            line.salesTaxNumber = row.cell[Grid::TaxOrCategory];
        }
        lines.append(line);
    }
    const QList<MasterLine> ordered = ParentsFirst(lines, faults);
    ShowBusy(QStringLiteral("Import Master Names ...."));
    return Run(QStringLiteral("ImportMastersXML"), QStringLiteral("ImportMaster.txt"), true, heading, faults,
               [&](dbConnection& db, QList<Fault>& writeFaults) {
                   // Both steps run, so that the faults of both sides are told at once.
                   const bool accounts = WriteMasters(db, ordered, lngImportOption, writeFaults);
                   const bool stock = WriteStockMasters(db, vsfGrid, lngImportOption, writeFaults);
                   return accounts && stock;
               });
}
