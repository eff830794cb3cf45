// The import of a Tally XML master file. The file is read whole into the import grid first,
// one row per master; the rows of groups and ledgers then become the master lines of the
// other imports and go through the same master step, the stock rows through the stock step,
// inside the same checked, single-transaction run.
//
// The file is read as XML as Tally writes it (clsTallyXmlScanner: UTF-8, UTF-16 or
// Windows-1252 as it declares itself, one that declares nothing and is not UTF-8 as Windows-1252
// with its lines so read told in the summary, Tally's mark &#4; read as none): a file that is still not
// readable (cut short, a tag not closed, an entity XML does not know) is refused by the line
// that shows it, before anything is stored. A master is one of the six master elements,
// wherever it stands; its row takes the element's own tags (the names of its NAME.LIST, or of
// the first NAME.LIST of its LANGUAGENAME.LIST, the addresses of its ADDRESS.LIST and the tags
// of the columns), in any order. Other tags nested deeper (the lists of a ledger's bills, an
// item's batches) are no part of the row.
// Every value is checked before it is taken: one too long for its column, holding a control
// character, or an amount that is no plain number, has more decimals than the company's
// amounts keep (two at most) or more digits than its windows show as they are (a quantity's
// digits too), is named by its line and its master and refuses the file, never cut or rounded.
#include "clsCompany.h"
#include "MasterKind.h"
#include "clsTallyImportData.h"
#include "clsTallyNameIndex.h"
#include "clsTallyXmlScanner.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modTextCheck.h"

#include <QVarLengthArray>
#include <cmath>
#include <span>

namespace {

using Fault = clsTallyFile::Fault;
using Grid = clsTallyXmlGrid;

// What a tag's value becomes in its column.
enum class Value
{
    Text,
    // A ledger's opening balance: kept as written, once it is known to be an amount.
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
    int longest; // 0: not stored, any length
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

constexpr int kNameLongest = 40;
constexpr int kAddressLongest = 80;

struct Element
{
    const char* tag;
    const char* kind;
    const char* what; // for messages
    // 0: the element's row holds the names of its NAME.LIST, its name and alias; else every
    // NAME of the element is a row of its own, its name at most this long.
    int rowName;
    bool addresses;
    std::span<const Field> fields;
};

const Element kElements[] = {
    {"GROUP", "G", "group", 0, false, kGroupFields},
    {"LEDGER", "L", "ledger", 0, true, kLedgerFields},
    {"UNIT", "U", "unit", 10, false, kUnitFields},
    {"STOCKCATEGORY", "C", "stock category", kNameLongest, false, {}},
    {"STOCKGROUP", "S", "stock group", 0, false, kGroupFields},
    {"STOCKITEM", "I", "stock item", 0, false, kItemFields},
};

// Whether a tag's name is the one given; its length first, which tells most names apart.
bool Is(QStringView name, QLatin1StringView tag)
{
    return name.size() == tag.size() && name == tag;
}

const Element* ElementOf(QStringView name)
{
    for (const Element& element : kElements)
        if (Is(name, QLatin1StringView(element.tag)))
            return &element;
    return nullptr;
}

// The row kind's text of an element, made once.
const QString& KindText(const Element& element)
{
    static const QList<QString> kinds = [] {
        QList<QString> texts;
        for (const Element& e : kElements)
            texts << QString::fromLatin1(e.kind);
        return texts;
    }();
    return kinds[&element - kElements];
}

// A number as text in its shortest form that reads back as it (no digit of a figure of 16
// dropped), without an exponent.
QString Shortest(double number)
{
    return number == 0.0 ? QStringLiteral("0") : QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// A value of the master being read, with the line that gave it.
struct Taken
{
    int line = 0;
    QString value;
    // The value is printable ASCII alone: it holds no control character to look for.
    bool plain = false;
};

// The value of a column's tag.
struct FieldValue
{
    const Field* field = nullptr;
    Taken taken;
};

// The reader of one file: walks its XML, fills the grid and notes the faults. After a fault in
// the file's build it reads no further: what follows cannot be trusted.
class XmlReader
{
public:
    XmlReader(Grid& grid, QList<Fault>& faults) : m_grid(grid), m_faults(faults) {}

    void read(QStringView text)
    {
        clsTallyXmlScanner xml(text);
        while (!m_stopped) {
            const clsTallyXmlScanner::Token token = xml.next();
            if (token == clsTallyXmlScanner::End)
                return;
            if (token == clsTallyXmlScanner::Invalid)
                break;
            if (token == clsTallyXmlScanner::StartElement)
                start(xml);
            else if (token == clsTallyXmlScanner::EndElement)
                end(xml);
            else if (!xml.isWhitespace())
                this->text(xml);
        }
        if (!m_stopped && xml.hasError())
            malformed(xml);
    }

private:
    enum class List
    {
        None,
        Names,
        Addresses,
    };
    struct Master
    {
        const Element* element = nullptr;
        qsizetype depth = 0; // its place among the open elements
        int line = 0;
        // The line of its NAME.LIST (the row's line), 0 before it.
        int namesLine = 0;
        List list = List::None;
        // The place of the list being read among the open elements.
        qsizetype listDepth = 0;
        // Inside the element's LANGUAGENAME.LIST, where Tally writes the names in each language.
        bool languages = false;
        // Held within the master for the few values a master has.
        QVarLengthArray<Taken, 2> names;
        // The NAME attribute of its tag as written, read only when the element lists no name.
        QStringView named;
        QVarLengthArray<Taken, 4> addresses;
        QVarLengthArray<FieldValue, 8> fields;
    };

    void stop(int line, const QString& reason)
    {
        m_faults.append({line, reason});
        m_stopped = true;
    }

    void fault(int line, const QString& reason) { m_faults.append({line, reason}); }

    void start(clsTallyXmlScanner& xml)
    {
        const int line = xml.line();
        const QStringView name = xml.name();
        const qsizetype depth = xml.open().size() - 1;
        // A voucher is no master: it is counted, with the ledgers it names, and nothing inside
        // it is a master of its own.
        if (m_voucherDepth >= 0) {
            if (Is(name, QLatin1StringView("LEDGERNAME")) || Is(name, QLatin1StringView("PARTYLEDGERNAME"))) {
                const QString ledger = valueOf(xml, line).value;
                if (!ledger.isEmpty() && !m_grid.voucherLedgers.contains(ledger))
                    m_grid.voucherLedgers.append(ledger);
            }
            return;
        }
        if (!m_master.element && Is(name, QLatin1StringView("VOUCHER"))) {
            m_voucherDepth = depth;
            ++m_grid.vouchers;
            return;
        }
        const Element* element = ElementOf(name);
        if (element) {
            if (m_master.element) {
                stop(line, QStringLiteral("a <%1> begins inside the <%2> of line %3, which is not closed")
                               .arg(name, QLatin1String(m_master.element->tag))
                               .arg(m_master.line));
                return;
            }
            m_master = Master();
            m_master.element = element;
            m_master.depth = depth;
            m_master.line = line;
            // Tally names a master in its tag too (<LEDGER NAME="Cash">): the name when the
            // element lists none.
            m_master.named = xml.nameAttributeWritten();
            return;
        }
        if (!m_master.element)
            return;
        const Element& master = *m_master.element;
        if (m_master.list != List::None && depth == m_master.listDepth + 1) {
            if (m_master.list == List::Names && Is(name, QLatin1StringView("NAME")))
                m_master.names.append(valueOf(xml, line));
            else if (m_master.list == List::Addresses && Is(name, QLatin1StringView("ADDRESS")))
                m_master.addresses.append(valueOf(xml, line));
            return;
        }
        // The names stand in the element's own NAME.LIST, or in the first language's of its
        // LANGUAGENAME.LIST when it has none of its own.
        if (master.rowName == 0 && Is(name, QLatin1StringView("NAME.LIST")) &&
            (depth == m_master.depth + 1 ||
             (m_master.languages && depth == m_master.depth + 2 && !m_master.namesLine))) {
            beginList(List::Names, depth);
            if (!m_master.namesLine)
                m_master.namesLine = line;
            return;
        }
        if (depth != m_master.depth + 1)
            return;
        if (master.rowName == 0 && Is(name, QLatin1StringView("LANGUAGENAME.LIST"))) {
            m_master.languages = true;
            return;
        }
        if (master.addresses && Is(name, QLatin1StringView("ADDRESS.LIST"))) {
            beginList(List::Addresses, depth);
            return;
        }
        if (master.rowName > 0 && Is(name, QLatin1StringView("NAME"))) {
            m_master.names.append(valueOf(xml, line));
            return;
        }
        for (const Field& field : master.fields)
            if (Is(name, QLatin1StringView(field.tag))) {
                m_master.fields.append({&field, valueOf(xml, line)});
                return;
            }
    }

    void beginList(List list, qsizetype depth)
    {
        m_master.list = list;
        m_master.listDepth = depth;
    }

    // The text of the element the reader stands at in its one-line form (each blank that is
    // not the blank a blank), without blanks at either end; the reader is left at its end.
    static Taken valueOf(clsTallyXmlScanner& xml, int line) { return oneLine(line, xml.readElementText()); }

    static Taken oneLine(int line, const QString& text)
    {
        Taken taken;
        taken.line = line;
        taken.value = modTextCheck::OneLineForm(text, &taken.plain).trimmed();
        return taken;
    }

    void end(const clsTallyXmlScanner& xml)
    {
        // The place of the element that ended.
        const qsizetype depth = xml.open().size();
        if (m_voucherDepth >= 0 && depth == m_voucherDepth)
            m_voucherDepth = -1;
        if (!m_master.element)
            return;
        if (m_master.list != List::None && depth == m_master.listDepth)
            m_master.list = List::None;
        if (depth == m_master.depth + 1)
            m_master.languages = false;
        else if (depth == m_master.depth)
            finishMaster(xml);
    }

    void text(clsTallyXmlScanner& xml)
    {
        if (!m_master.element)
            return;
        const qsizetype depth = xml.open().size() - 1;
        if (depth == m_master.depth || (m_master.list != List::None && depth == m_master.listDepth))
            stop(xml.line(),
                 QStringLiteral("the line inside the <%1> of line %2 is no tag: \"%3\" stands outside "
                                "the tags of its values")
                     .arg(QLatin1String(m_master.element->tag))
                     .arg(m_master.line)
                     .arg(xml.text().trimmed().left(40)));
    }

    // A text value for a column that holds at most longest characters (0: a value that is not
    // stored); one that cannot be stored as it stands is a fault. The value as the cell shows it.
    const QString& checked(const Taken& taken, const char* tag, int longest)
    {
        if (longest == 0)
            return taken.value;
        // The words of a fault are made for a fault alone.
        const bool control = !taken.plain && modTextCheck::ControlCharacter(taken.value) >= 0;
        if (!control && taken.value.size() <= longest)
            return taken.value;
        const QString what = QStringLiteral("the <%1>").arg(QLatin1StringView(tag));
        if (control)
            fault(taken.line, modTextCheck::ControlCharacterFault(what, taken.value));
        else
            fault(taken.line, QStringLiteral("%1 \"%2\" is %3 characters long; its column holds %4")
                                  .arg(what, taken.value)
                                  .arg(taken.value.size())
                                  .arg(longest));
        return taken.value;
    }

    Grid::Row& beginRow(int line)
    {
        Grid::Row row;
        row.line = line;
        row.cell[Grid::Kind] = KindText(*m_master.element);
        m_grid.rows.append(row);
        return m_grid.rows.last();
    }

    void finishMaster(const clsTallyXmlScanner& xml)
    {
        const Element& element = *m_master.element;
        if (m_master.names.isEmpty()) {
            const Taken named = oneLine(m_master.line, xml.attributeText(m_master.named));
            if (!named.value.isEmpty())
                m_master.names.append(named);
        }
        if (element.rowName > 0) {
            // Every name is a unit (a category) of its own; the other tags are the last one's.
            if (m_master.names.isEmpty())
                beginRow(m_master.line);
            for (const Taken& name : m_master.names)
                beginRow(name.line).cell[Grid::Name] = checked(name, "NAME", element.rowName);
        } else {
            Grid::Row& row = beginRow(m_master.namesLine ? m_master.namesLine : m_master.line);
            // A third name has no column.
            for (int i = 0; i < m_master.names.size() && i < 2; ++i)
                row.cell[Grid::Name + i] = checked(m_master.names[i], "NAME", kNameLongest);
            // A fifth address has no column.
            for (int i = 0; i < m_master.addresses.size() && i < 4; ++i)
                row.cell[Grid::Address1 + i] = checked(m_master.addresses[i], "ADDRESS", kAddressLongest);
        }
        for (const auto& [field, taken] : m_master.fields)
            setCell(*field, taken);
        m_master = Master();
    }

    void setCell(const Field& field, const Taken& taken)
    {
        QString& cell = m_grid.rows.last().cell[field.column];
        const QString& value = taken.value;
        if (field.value == Value::Text) {
            cell = checked(taken, field.tag, field.longest);
            return;
        }
        // A quantity is followed by its unit.
        const QString number = field.value == Value::Quantity ? value.section(QLatin1Char(' '), 0, 0) : value;
        // A quantity's decimals are the company's to judge; its digits are judged as an amount's.
        double amount = 0.0;
        const QString amountFault = clsTallyFile::AmountFault(
            number, field.value == Value::Quantity ? -1 : clsTallyFile::AmountDecimals(), &amount);
        if (!amountFault.isEmpty()) {
            // Named with its master: "the opening balance "..." of the ledger "Gopal" ...".
            const QString& name = m_grid.rows.last().cell[Grid::Name];
            const QString of = name.isEmpty() ? QString()
                                              : QStringLiteral(" of the %1 \"%2\"")
                                                    .arg(QLatin1String(m_master.element->what), name);
            fault(taken.line, QStringLiteral("the %1 \"%2\"%3%4")
                                  .arg(field.value == Value::NegatedValue ? QStringLiteral("opening value")
                                       : field.value == Value::Quantity   ? QStringLiteral("opening quantity")
                                                                          : QStringLiteral("opening balance"),
                                       value, of, amountFault));
            return;
        }
        switch (field.value) {
        case Value::Amount:
            cell = value;
            break;
        case Value::Quantity:
            cell = value.isEmpty() ? QString() : Shortest(amount);
            break;
        default:
            cell = Shortest(-amount);
        }
    }

    // The file is not well-formed XML: the line that shows it, and the element left open.
    void malformed(const clsTallyXmlScanner& xml)
    {
        const QList<clsTallyXmlScanner::Open>& open = xml.open();
        if (xml.cutShort()) {
            if (open.isEmpty())
                stop(0, QStringLiteral("the file holds no XML"));
            else
                stop(open.last().line,
                     QStringLiteral("the <%1> opened on this line is not closed: the file is cut short")
                         .arg(open.last().name));
            return;
        }
        QString reason = QStringLiteral("the file is not well-formed XML (%1)").arg(xml.error());
        if (!open.isEmpty())
            reason +=
                QStringLiteral(", inside the <%1> of line %2").arg(open.last().name).arg(open.last().line);
        stop(xml.errorLine(), reason);
    }

    Grid& m_grid;
    QList<Fault>& m_faults;
    bool m_stopped = false;
    Master m_master;
    // The place of the voucher being read among the open elements; -1 outside one.
    qsizetype m_voucherDepth = -1;
};

QString KindName(const QString& kind)
{
    for (const Element& element : kElements)
        if (kind == QLatin1String(element.kind))
            return QString::fromLatin1(element.what);
    return QString();
}

// The decimals of the open company's quantities.
int QuantityDecimals()
{
    const clsCompany* company = OpenCompany();
    return company ? company->QtyDecimalPlace() : 0;
}

// Whether a quantity of the grid (its shortest form) has no more decimals than the company keeps.
bool QuantityFits(const QString& quantity)
{
    const qsizetype point = quantity.indexOf(QLatin1Char('.'));
    return point < 0 || quantity.size() - point - 1 <= QuantityDecimals();
}

} // namespace

bool clsTallyImportData::LoadDataInGrid(const QString& strFileName, clsTallyXmlGrid& grid, QList<Fault>& faults)
{
    grid = clsTallyXmlGrid();
    const int before = int(faults.size());
    QString text;
    if (clsTallyFile::ReadText(strFileName, text, faults, clsTallyFile::LongestXmlLine, true, &grid.codePageLines))
        XmlReader(grid, faults).read(text);
    if (faults.size() == before && grid.rows.isEmpty())
        faults.append({0, QStringLiteral("the file holds no masters: no group, ledger, unit, stock category, "
                                         "stock group or stock item")
                              + (grid.vouchers ? QStringLiteral(" (only %1 voucher(s), which this import does not take)")
                                                     .arg(grid.vouchers)
                                               : QString())});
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
        if (kind == QLatin1String("I") && !QuantityFits(row.cell[Grid::Opening])) {
            faults.append({row.line, QStringLiteral("the opening quantity %1 of the stock item \"%2\" has more "
                                                    "decimals than the company's quantities (%3)")
                                         .arg(row.cell[Grid::Opening], row.cell[Grid::Name])
                                         .arg(QuantityDecimals())});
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
            // The reader has seen that the balance is an amount.
            line.opening = clsTallyFile::ReadAmount(row.cell[Grid::Opening]).value_or(0.0);
            line.hasAddress = true;
            for (int i = 0; i < 4; ++i)
                line.address[i] = row.cell[Grid::Address1 + i];
            line.additionalName = row.cell[Grid::Additional];
            line.salesTaxNumber = row.cell[Grid::TaxOrCategory];
        }
        lines.append(line);
    }
    const QList<MasterLine> ordered = ParentsFirst(lines, faults);
    // The ledgers the vouchers name that the file gives no master of.
    clsTallyNameIndex fileLedgers;
    for (const MasterLine& line : lines)
        if (!line.group)
            fileLedgers.add(line.name, line.alias, 1);
    QStringList voucherLedgers;
    for (const QString& ledger : vsfGrid.voucherLedgers)
        if (!fileLedgers.find(ledger))
            voucherLedgers << ledger;
    ShowBusy(QStringLiteral("Import Master Names ...."));
    return Run(QStringLiteral("ImportMastersXML"), QStringLiteral("ImportMaster.txt"), true, heading, faults,
               [&](dbConnection& db, QList<Fault>& writeFaults) {
                   // Both steps run, so that the faults of both sides are told at once.
                   const bool accounts = WriteMasters(db, ordered, lngImportOption, writeFaults);
                   const bool stock = WriteStockMasters(db, vsfGrid, lngImportOption, writeFaults);
                   // What the run passes over is counted: the vouchers, and the ledgers only
                   // they name that the company does not have either.
                   m_result.vouchersLeft = vsfGrid.vouchers;
                   m_result.codePageLines = vsfGrid.codePageLines;
                   clsTallyNameIndex company;
                   company.load(db, MasterKind::Account);
                   for (const QString& ledger : voucherLedgers)
                       if (!company.find(ledger))
                           m_result.voucherLedgersLeft << ledger;
                   return accounts && stock;
               });
}
