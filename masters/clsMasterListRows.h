#pragma once
#include <QString>
#include <QVariantMap>
#include <array>
#include <memory>
#include <vector>

class clsMasterRecord;

// What the master list shows of the masters of one kind (Master.MasterType) in one view (its
// Flag): the catalogue of views with their captions, layout keys and key-help lines, the
// columns of each view, and the rows read through each kind's GetState, cell by cell. Every
// row also keeps the master's own code and code path beside its texts, so that commands act on
// the row's master whatever its texts hold (a "|" in a name shifts nothing) and whatever the
// user's sorting did to the rows.
class clsMasterListRows
{
public:
    enum class Align { Default, Left, Right };
    struct Column
    {
        QString heading;
        int width = -1; // twips; -1 keeps the grid's default
        Align align = Align::Default;
        bool hidden = false;
        bool currency = false;
        bool check = false; // a check box: "-1" ticked, "0" not
    };
    // A view of the catalogue.
    struct Mode
    {
        QString caption;
        QString layoutKey;
        QString keyHelp; // before the common suffix
    };
    struct Row
    {
        std::vector<QString> cells; // column 0 holds the serial number
        long code = 0;
        QString path; // the master's code path; empty for kinds outside the tree
        // The running sums a shown row adds: accounts their opening balance; items their
        // opening quantity and value.
        double sums[2] = {0, 0};
    };
    // What narrows the rows: the group's code path, the price list's five from/to pairs
    // (-1: no bound) and, for document formats, the voucher type.
    struct Filter
    {
        QString parentPath;
        std::array<double, 10> ranges{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        long parentGrpCode = -1;
    };
    // The master window that creates and alters masters of a kind, with the properties it
    // gets beside SubForm, Code and Name1.
    struct Window
    {
        QString name;
        QVariantMap properties;
        // The master is handed over by its code alone as Name1 (unit conversions).
        bool codeAsName = false;
    };

    static QString KeyHelpSuffix() { return QStringLiteral("  Alt+D=> Delete Master  Alt+P=>Print"); }

    // The view of a kind; false for a kind outside the catalogue.
    static bool FindMode(int formType, const QString& flag, Mode& mode);
    static std::vector<Column> Columns(int formType, const QString& flag);
    // The rows of the view, in the order of the kind's GetState. Empty when no company is
    // open or the kind keeps no record here.
    static std::vector<Row> Load(int formType, const QString& flag, const Filter& filter);
    // Whether the list hides the rows outside the chosen group itself (the others are
    // narrowed by their loader alone).
    static bool HidesRowsOutsideGroup(int formType, const QString& flag);
    // Which sums the totals line of the view shows: 0 the count only, 1 the accounts'
    // difference in opening balance, 2 the items' opening quantity and value.
    static int SumsShown(int formType, const QString& flag);
    // The group picker of F5 (a mode of the pick-list dialog); 0 for kinds without groups.
    static int GroupListMode(int formType);

    // The window that creates (alter false) or alters masters of the kind in the view; an
    // empty name for a kind without one.
    static Window MasterWindow(int formType, const QString& flag, long parentGrpCode, bool alter);
    // A record of the kind that deletes a master by its code; null for a kind without one.
    static std::unique_ptr<clsMasterRecord> RecordOf(int formType);

    // "12,34,567.50 Cr", "2,500.00 Dr", "" for 0: a signed opening balance, credit positive.
    static QString BalanceText(double balance);
    // A quantity in the company's quantity format.
    static QString QuantityText(double quantity);

    // Multi item creation lays its five classification lists side by side: list k (0 to 4)
    // has its tick in column 1 + 2k, its name in 2 + 2k, its code in 11 + k and its alias in
    // 17 + k; column 16 holds each row's sale price.
    static int TickColumn(int list) { return 1 + 2 * list; }
    static int NameColumn(int list) { return 2 + 2 * list; }
    static int CodeColumn(int list) { return 11 + list; }
    static int AliasColumn(int list) { return 17 + list; }
    static constexpr int SalePriceColumn = 16;
};
