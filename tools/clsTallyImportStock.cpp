/*
 * Writes the units, stock categories, stock groups and items of an import grid into the company's
 * masters, and adds their counts to the shared result. Four name indexes are loaded from the
 * company first, and masters saved here are added to them, so that a later row finds what an
 * earlier one made. One pass over the grid saves units and categories and collects the groups, the
 * groups follow parents first, and a second pass takes the items. A refused save ends the work at
 * once, while a fault in an item's own data skips that item and lets the rest be checked; either
 * way the result is false and the caller must roll back.
 */
#include "clsTallyImportData.h"
#include "clsTallyKeywordLine.h"
#include "clsTallyNameIndex.h"

#include "clsCompany.h"
#include "clsMasterGroups.h"
#include "clsMasterItem.h"
#include "clsMasterUnit.h"
#include "clsShoePropertyMaster.h"
#include "db/dbConnection.h"
#include "modBusy.h"
#include "modCommon.h"

#include <limits>

namespace {

using Fault = clsTallyFile::Fault;
using File = clsTallyFile;
using Grid = clsTallyXmlGrid;

// Values of MasterType in the Master table; kItemGroup is also the groupType handed to SaveGroup.
constexpr int kItemGroup = 5;
constexpr int kItem = 6;
constexpr int kUnit = 8;
constexpr int kSole = clsShoePropertyMaster::Sole;
// These four types are only looked up for their lowest code, as defaults of a new item; no master
// of them is written here.
constexpr int kBrand = 101;
constexpr int kProductType = 102;
constexpr int kProductStyle = 103;
constexpr int kDepartment = 104;
// The last bar code number an item's column (I5, 32 bits here, where the older program's
// was 16) holds.
constexpr long kLastBarCode = std::numeric_limits<qint32>::max();
// The tax type "Taxable" of a new item.
constexpr int kTaxable = 1;

// MIN over no rows is NULL, which reads as 0, so a company without masters of the type gives code
// 0.
long Lowest(dbConnection& db, int masterType)
{
    return long(db.scalar(QStringLiteral("SELECT MIN(Code) FROM Master WHERE MasterType = ?"), {masterType})
                    .toLongLong());
}

// A cell that is blank or no number counts as zero, so an item without opening stock needs no case
// of its own.
double Figure(const QString& cell)
{
    return clsTallyKeywordLine::Number(cell).value_or(0.0);
}

// The code of the master of a row by its name, else by its alias.
long Existing(const clsTallyNameIndex& index, const Grid::Row& row, bool byAlias)
{
    // The name wins: when a row's name belongs to one master and its alias to another, the name's
    // master is taken. The alias is tried only after the name finds nothing.
    const long code = index.find(row.cell[Grid::Name]);
    return code || !byAlias ? code : index.find(row.cell[Grid::Alias]);
}

} // namespace

// Units and stock categories come first, then the stock groups (each after the group of the
// file it lies under), then the items, which name all three; within a kind the file's order
// holds.
bool clsTallyImportData::WriteStockMasters(dbConnection& db, const clsTallyXmlGrid& grid, long option,
                                           QList<clsTallyFile::Fault>& faults)
{
    clsTallyNameIndex units;
    clsTallyNameIndex categories;
    clsTallyNameIndex groups;
    clsTallyNameIndex items;
    units.load(db, kUnit);
    categories.load(db, kSole);
    groups.load(db, kItemGroup);
    items.load(db, kItem);
    // The list may already hold faults of the accounts step, which shares it; only those added
    // from here on decide the result.
    const int before = int(faults.size());
    // The number shown runs on from the masters written before in the same run: after 3 added and
    // 2 changed it is 6. Masters passed over do not move it.
    const auto busy = [this](const char* what) {
        StepBusy(QString::fromLatin1(what) + QString::number(m_result.added + m_result.changed + 1));
    };
    // The step of a row of a kind without opening figures; false for a master passed over.
    const auto taken = [this, option](long existing) {
        if (StepOf(existing, option, false) != MasterStep::PassOver)
            return true;
        ++m_result.passedOver;
        return false;
    };
    // Counts the row as changed when existing holds a code and as added when it is 0. After a
    // false the fault is already noted, so callers just return.
    const auto saved = [&](clsMasterRecord& record, const Grid::Row& row, long existing, const char* what) {
        if (!record.Save()) {
            faults.append({row.line, QStringLiteral("the %1 \"%2\" could not be saved")
                                         .arg(QLatin1String(what), row.cell[Grid::Name])});
            return false;
        }
        ++(existing ? m_result.changed : m_result.added);
        return true;
    };

    // Groups are only collected in this pass, because a parent may stand later in the file than
    // its child.
    QList<MasterLine> stockGroups;
    for (const Grid::Row& row : grid.rows) {
        const QString kind = row.kind();
        const QString& name = row.cell[Grid::Name];
        if (kind == QLatin1String("U")) {
            // Unit and category rows carry no alias, so the name alone decides whether the master
            // exists.
            const long existing = Existing(units, row, false);
            if (!taken(existing))
                continue;
            busy("Import Unit Master Names .... ");
            clsMasterUnit unit;
            Begin(unit, existing);
            unit.setName1(name);
            // The reader puts a symbol in the row of the unit's last name only; a row without one
            // prints under its own name.
            const QString symbol = row.cell[Grid::Additional].trimmed();
            unit.setPrintName(symbol.isEmpty() ? name : symbol);
            if (!saved(unit, row, existing, "unit"))
                return false;
            // From here on a second row of this name counts as existing and follows the option
            // instead of making a duplicate. The items, too, find their unit through this entry.
            units.add(name, QString(), unit.Code());
        } else if (kind == QLatin1String("C")) {
            const long existing = Existing(categories, row, false);
            if (!taken(existing))
                continue;
            busy("Import Stock Category Names .... ");
            // The sole master keeps the number its name begins with (CM1) itself.
            clsShoePropertyMaster category;
            category.setMasterType1(kSole);
            Begin(category, existing);
            category.setName1(name);
            if (!saved(category, row, existing, "stock category"))
                return false;
            categories.add(name, QString(), category.Code());
        } else if (kind == QLatin1String("S")) {
            // The row takes the form that ParentsFirst and SaveGroup work on; its opening and
            // address members keep their defaults, as a stock group has none.
            MasterLine line;
            line.line = row.line;
            line.group = true;
            line.name = name;
            line.alias = row.cell[Grid::Alias];
            line.parent = row.cell[Grid::Parent];
            stockGroups.append(line);
        }
    }

    for (const MasterLine& line : ParentsFirst(stockGroups, faults)) {
        long existing = groups.find(line.name);
        if (!existing)
            existing = groups.find(line.alias);
        if (!taken(existing))
            continue;
        busy(existing ? "Import Stock Group Names .... " : "Import Item Group Names .... ");
        // The parent is looked up only now, when a parent from the same file has already been
        // saved and indexed.
        const long parent = line.parent.trimmed().isEmpty() ? 0 : groups.find(line.parent);
        const long code = SaveGroup(kItemGroup, line, existing, parent, faults);
        if (!code)
            return false;
        groups.add(line.name, line.alias, code);
    }

    // What a new item takes when the file does not say.
    const long firstGroup = groups.lowest();
    const long firstUnit = units.lowest();
    const long department = Lowest(db, kDepartment);
    const long brand = Lowest(db, kBrand);
    const long productType = Lowest(db, kProductType);
    const long productStyle = Lowest(db, kProductStyle);
    // The highest number in use is read once and counted up in memory: with 1041 stored, new items
    // get 1042, 1043 and so on. Without items it starts from 0 and the first gets 1.
    long barCode = long(
        db.scalar(QStringLiteral("SELECT MAX(I5) FROM Master WHERE MasterType = ?"), {kItem}).toLongLong());
    for (const Grid::Row& row : grid.rows) {
        if (row.kind() != QLatin1String("I"))
            continue;
        const QString& name = row.cell[Grid::Name];
        const long existing = Existing(items, row, true);
        const MasterStep step = StepOf(existing, option, true);
        if (step == MasterStep::PassOver) {
            ++m_result.passedOver;
            continue;
        }
        const double quantity = Figure(row.cell[Grid::Opening]);
        // The reader has already turned the sign: an OPENINGVALUE of -1500 in the file stands in
        // the cell as 1500.
        const double value = Figure(row.cell[Grid::PinOrValue]);
        busy("Import Item Master Names .... ");
        // Combining touches the opening figures alone; the stored name, group, unit and category
        // stay, whatever the row says.
        if (step == MasterStep::Combine) {
            // The sums are the company's figures as they are, or the file is refused.
            clsMasterItem stored;
            // Quantity and value are both tested before the item is skipped, so one run can tell
            // both faults. Nothing is added to the stored figures unless both sums pass.
            const int had = int(faults.size());
            if (Begin(stored, existing)) {
                const QString whose = QStringLiteral("the item \"%1\"").arg(name);
                const int quantityDecimals = OpenCompany() ? OpenCompany()->QtyDecimalPlace() : 0;
                QString quantitySum, valueSum;
                QString why = File::SumFault(stored.OpeningBalance(), quantity, quantityDecimals, &quantitySum);
                if (!why.isEmpty())
                    faults.append({row.line, CombinedFault(whose, QStringLiteral("opening quantity"), stored.OpeningBalance(),
                                                           quantity, quantitySum, quantityDecimals, why)});
                const int valueDecimals = File::AmountDecimals();
                why = File::SumFault(stored.OpeningValue(), value, valueDecimals, &valueSum);
                if (!why.isEmpty())
                    faults.append({row.line, CombinedFault(whose, QStringLiteral("opening value"), stored.OpeningValue(), value,
                                                           valueSum, valueDecimals, why)});
                if (int(faults.size()) != had)
                    continue;
            }
            // The return value cannot show success, as it is false after an ordinary update of an
            // existing opening row too; only this flag tells a failed write.
            bool failed = false;
            SaveOpeningBalance(kItem, existing, quantity, value, 1, &failed);
            if (failed) {
                faults.append({row.line, QStringLiteral("the opening stock of the item \"%1\" could not be saved")
                                             .arg(name)});
                return false;
            }
            ++m_result.changed;
            continue;
        }
        const QString groupName = row.cell[Grid::Parent].trimmed();
        long group = groupName.isEmpty() ? firstGroup : groups.find(groupName);
        // An item at the top of Tally's tree lies in no group of it: it goes where an item
        // whose group is not given goes.
        if (!group && NamesTallyTop(groupName))
            group = firstGroup;
        if (!group) {
            faults.append({row.line, QStringLiteral("the group \"%1\" of the item \"%2\" is no item group")
                                         .arg(groupName, name)});
            continue;
        }
        // The last number itself can still be given: from 2147483646 the next item gets
        // 2147483647, and the one after is refused. Modified items use up no number and are not
        // held back.
        if (step == MasterStep::Add && barCode >= kLastBarCode) {
            faults.append({row.line, QStringLiteral("the item \"%1\" would need the bar code number %2, past the "
                                                    "last one, %3")
                                         .arg(name)
                                         .arg(barCode + 1)
                                         .arg(kLastBarCode)});
            continue;
        }
        const QString unitName = row.cell[Grid::BillWiseOrUnit].trimmed();
        clsMasterItem item;
        Begin(item, existing);
        item.setName1(name);
        item.setAliasName(row.cell[Grid::Alias]);
        item.setPrintName(name);
        item.setParentGrpCode(group);
        item.setUnitCode(unitName.isEmpty() ? firstUnit : units.find(unitName));
        item.setSoleNumberCode(categories.find(row.cell[Grid::TaxOrCategory]));
        // A modified item keeps its bar code and classifications.
        if (step == MasterStep::Add) {
            item.setBarCode(++barCode);
            item.setDepartmentCode(department);
            item.setProductBrandCode(brand);
            item.setProductTypeCode(productType);
            item.setProductStyleCode(productStyle);
        }
        // The file's figures replace the stored ones here: with 10 in stock and 4 in the file,
        // Modify leaves 4 where Combine would leave 14.
        item.setOpeningBalance(quantity);
        item.setOpeningValue(value);
        if (!saved(item, row, existing, "item"))
            return false;
        // This must follow the save, which gives a new item its row and code. A modified item is
        // left out, so its tax type is not reset.
        if (step == MasterStep::Add)
            db.execute(QStringLiteral("UPDATE Master SET I4 = ? WHERE Code = ?"), {kTaxable, qint64(item.Code())});
        // A later row with this name or alias now meets the item as existing; under Ignore, for
        // instance, it is counted as passed over.
        items.add(name, row.cell[Grid::Alias], item.Code());
    }
    // This also catches faults after which the loops went on, such as a ring of groups found by
    // ParentsFirst.
    return int(faults.size()) == before;
}
