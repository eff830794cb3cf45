// The Tally XML master import over large books: 100,000 ledgers in 500 groups and 100,000
// stock items in 50 stock groups of 5 units, with their opening balances and stock, imported
// into a fresh company; and a master file of 50 MB read into the import grid. Before the
// timed import the plans of the statements a small import of the same kinds sends over Master
// and Trans21 are printed (EXPLAIN QUERY PLAN); a statement that reads one of them without
// its indexes (a scan of Master for every ledger or item saved) fails the benchmark. The
// import runs twice, the rows of the run before taken away again (untimed), the reading
// three times: first_ms and median_ms.
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsTallyImportData.h"
#include "db/dbConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The masters of a file, one tag a line, as Tally exports them.
class XmlWriter
{
public:
    void master(const char* element, const QString& name, const std::vector<std::pair<const char*, QString>>& tags,
                const QStringList& addresses = {})
    {
        const QByteArray tag(element);
        m_bytes += "<" + tag + " NAME=\"" + name.toLatin1() + "\" RESERVEDNAME=\"\">\r\n";
        m_bytes += " <NAME.LIST>\r\n  <NAME>" + name.toLatin1() + "</NAME>\r\n </NAME.LIST>\r\n";
        for (const auto& [key, value] : tags)
            m_bytes += " <" + QByteArray(key) + ">" + value.toLatin1() + "</" + QByteArray(key) + ">\r\n";
        if (!addresses.isEmpty()) {
            m_bytes += " <ADDRESS.LIST>\r\n";
            for (const QString& address : addresses)
                m_bytes += "  <ADDRESS>" + address.toLatin1() + "</ADDRESS>\r\n";
            m_bytes += " </ADDRESS.LIST>\r\n";
        }
        m_bytes += "</" + tag + ">\r\n";
    }
    void unit(const QString& name) { m_bytes += "<UNIT NAME=\"" + name.toLatin1() + "\">\r\n <NAME>" + name.toLatin1() + "</NAME>\r\n</UNIT>\r\n"; }
    qsizetype size() const { return m_bytes.size(); }
    bool write(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write("<ENVELOPE>\r\n <BODY>\r\n  <TALLYMESSAGE>\r\n" + m_bytes + "  </TALLYMESSAGE>\r\n </BODY>\r\n</ENVELOPE>\r\n") > 0;
    }

private:
    QByteArray m_bytes;
};

// Groups under Sundry Debtors with their ledgers, units, stock groups and their items.
XmlWriter Masters(int groups, int ledgers, int stockGroups, int units, int items)
{
    XmlWriter xml;
    for (int g = 0; g < groups; ++g)
        xml.master("GROUP", QStringLiteral("Tally Group %1").arg(g), {{"PARENT", QStringLiteral("Sundry Debtors")}});
    for (int l = 0; l < ledgers; ++l)
        xml.master("LEDGER", QStringLiteral("Tally Ledger %1").arg(l),
                   {{"PARENT", QStringLiteral("Tally Group %1").arg(l % groups)},
                    {"VATTINNUMBER", QStringLiteral("08%1").arg(l, 9, 10, QLatin1Char('0'))},
                    {"OPENINGBALANCE", QString::number((l % 3 - 1) * 1250.5, 'f', 2)}},
                   {QStringLiteral("Shop %1").arg(l), QStringLiteral("Main Road")});
    for (int u = 0; u < units; ++u)
        xml.unit(QStringLiteral("Unit %1").arg(u));
    for (int s = 0; s < stockGroups; ++s)
        xml.master("STOCKGROUP", QStringLiteral("Stock Group %1").arg(s), {{"PARENT", QString()}});
    for (int i = 0; i < items; ++i)
        xml.master("STOCKITEM", QStringLiteral("Stock Item %1").arg(i),
                   {{"PARENT", QStringLiteral("Stock Group %1").arg(i % stockGroups)},
                    {"BASEUNITS", QStringLiteral("Unit %1").arg(i % units)},
                    {"OPENINGBALANCE", QStringLiteral("%1 Unit %2").arg(i % 50).arg(i % units)},
                    {"OPENINGVALUE", QString::number(-(i % 50) * 12.5, 'f', 2)}});
    return xml;
}

Books& ImportBooks()
{
    static auto* books = new Books(0, 1, 0, 0);
    return *books;
}

void BM_ImportXmlOf100000LedgersAnd100000Items(benchmark::State& state)
{
    Books& books = ImportBooks();
    dbConnection* db = books.ready ? books.hub.CompanyConnection() : nullptr;
    if (!db) {
        state.SkipWithError("company creation failed");
        return;
    }
    const QString small = books.folder.filePath("SMALL.XML");
    const QString large = books.folder.filePath("MASTER.XML");
    if (!Masters(2, 20, 2, 2, 20).write(small) || !Masters(500, 100000, 50, 5, 100000).write(large)) {
        state.SkipWithError("the files could not be written");
        return;
    }
    const qint64 largest = db->scalar("SELECT Max(Code) FROM Master").toLongLong();
    auto takeAway = [db, largest] {
        db->execute("DELETE FROM Trans21 WHERE MasterCode > ?", {largest});
        db->execute("DELETE FROM MasterAddressInfo WHERE MasterCode > ?", {largest});
        db->execute("DELETE FROM Master WHERE Code > ?", {largest});
    };
    bool done = false;
    auto run = [&done](const QString& path) {
        clsTallyImportData exchange;
        clsTallyXmlGrid grid;
        done = exchange.ImportMastersXML(grid, path, clsTallyImportData::Ignore) && exchange.LastResult().added > 0;
    };
    sqlite3* handle = db->handle();
    bool indexed = BenchPrintPlans(handle, "XML master import, statements over Master", "Master", [&] { run(small); });
    takeAway();
    indexed = BenchPrintPlans(handle, "XML master import, statements over Trans21", "Trans21", [&] { run(small); }) && indexed;
    takeAway();
    if (!indexed || !done) {
        state.SkipWithError(done ? "a statement reads Master or Trans21 without its indexes" : "the small import failed");
        return;
    }
    bool all = true;
    BenchFirstAndMedian(state, 2, nullptr, [&] { run(large); all = all && done; }, takeAway);
    if (!all)
        state.SkipWithError("an import failed");
    state.counters["masters"] = 200555;
}
BENCHMARK(BM_ImportXmlOf100000LedgersAnd100000Items)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadXmlFileOf50MBIntoTheGrid(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("MASTER.XML");
    // Ledgers of about 300 bytes each, up to 50 MB.
    const XmlWriter xml = Masters(500, 145000, 1, 1, 0);
    if (!xml.write(path) || xml.size() < 50'000'000) {
        state.SkipWithError("the file could not be written at its size");
        return;
    }
    qsizetype rows = 0;
    bool read = true;
    BenchFirstAndMedian(state, 3, nullptr, [&] {
        clsTallyXmlGrid grid;
        QList<clsTallyFile::Fault> faults;
        read = clsTallyImportData::LoadDataInGrid(path, grid, faults) && read;
        rows = grid.rows.size();
    });
    if (!read)
        state.SkipWithError("the file was refused");
    state.counters["rows"] = double(rows);
    state.counters["megabytes"] = double(QFileInfo(path).size()) / 1e6;
}
BENCHMARK(BM_ReadXmlFileOf50MBIntoTheGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
