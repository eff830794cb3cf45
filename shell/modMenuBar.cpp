/*
 * Joins the rows of the menu parts into one table, looks rows up in it, and carries out a clicked
 * item. The table is built on first use and then stays unchanged, so the Row pointers handed out
 * remain valid while the program runs. Click finds the row by array and index, asks for the
 * password if the row is company-wide, and lets Perform act on the kind of action stored there.
 */
#include "modMenuBar.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modMenuAdministration.h"
#include "modMenuDisplay.h"
#include "modMenuHouseKeeping.h"
#include "modMenuTransactions.h"

namespace modMenuBar {

namespace {

// The parts' rows are appended in the order listed, each part keeping its own order, which RowsOf
// then passes on.
std::vector<Row> BuildRows()
{
    std::vector<Row> rows;
    for (auto* part : {&modMenuAdministration::Rows, &modMenuTransactions::Rows, &modMenuDisplay::Rows,
                       &modMenuHouseKeeping::Rows}) {
        std::vector<Row> more = part();
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return rows;
}

// Visitor with one overload for each kind of action; a new kind will not compile in Click until it
// has one here. row may be null, as when Click reports an invalid index.
struct Perform
{
    const Row* row;
    QWidget* owner;

    void operator()(const Nothing&) const {}
    void operator()(const OpenWindow& open) const
    {
        // Open is given a copy, so the row in the shared table keeps its properties for the next
        // click.
        clsWindowOpener::PropertyList properties = open.properties;
        clsWindowOpener::Open(open.window, properties, open.ownerless ? nullptr : owner,
                              open.caption.isEmpty() && row ? Shown(row->caption) : open.caption);
    }
    void operator()(const InvalidIndex&) const
    {
        modGloble::ShowMessage(QStringLiteral("Invaild Index Value"), clsInformation::IconStop, clsInformation::StyleOk);
    }
    void operator()(const Run& run) const
    {
        if (run.command)
            run.command(owner);
    }
};

} // namespace

const std::vector<TopMenu>& TopMenus()
{
    static const std::vector<TopMenu> menus = {
        {QStringLiteral("mnuAdministration"), QStringLiteral("&Administration"), modMenuAdministration::TopArray},
        {QStringLiteral("mnuTrans"), QStringLiteral("&Transaction"), QStringLiteral("mnuTransSub")},
        {QStringLiteral("mnuDisplay"), QStringLiteral("&Display"), QStringLiteral("mnuDisplaySub")},
        {QStringLiteral("mnuHouseKeeping"), QStringLiteral("House-&Keeping"), QStringLiteral("mnuHouseKeepingSub")},
        {QStringLiteral("mnuHelp"), QStringLiteral("&Help"), QStringLiteral("mnuHelpSub")},
    };
    return menus;
}

const std::vector<Row>& Rows()
{
    // A part's own Rows must not call this function, since the table is still being initialised at
    // that time.
    static const std::vector<Row> rows = BuildRows();
    return rows;
}

std::vector<const Row*> RowsOf(const QString& array)
{
    std::vector<const Row*> found;
    for (const Row& row : Rows())
        if (row.array == array)
            found.push_back(&row);
    return found;
}

const Row* Find(const QString& array, int index)
{
    for (const Row& row : Rows())
        if (row.index == index && row.array == array)
            return &row;
    return nullptr;
}

// Gives -1 when there is no such property, but 0 when its value is a text that is no number, such
// as "TAX".
int FormTypeOf(const clsWindowOpener::PropertyList& properties)
{
    for (const auto& [name, value] : properties)
        if (name == QLatin1String("FormType"))
            return value.toInt();
    return -1;
}

bool IsTransactionArray(const QString& array)
{
    return array.startsWith(QLatin1String("mnuTrans"));
}

// Takes the rows at index 1 that open a window. Headings and commands at that index drop out,
// because get_if returns null for them.
std::vector<std::pair<const Row*, const OpenWindow*>> VoucherAddItems()
{
    std::vector<std::pair<const Row*, const OpenWindow*>> items;
    for (const Row& row : Rows())
        if (const auto* open = std::get_if<OpenWindow>(&row.action);
            open && row.index == 1 && IsTransactionArray(row.array))
            items.emplace_back(&row, open);
    return items;
}

// Most rows have an empty submenu name, so an empty array would match the first of those. Null
// means no row heads the array, as for mnuAdminSub, whose heading is in TopMenus.
const Row* HeadingOf(const QString& array)
{
    for (const Row& row : Rows())
        if (row.submenu == array)
            return &row;
    return nullptr;
}

// Separators and headings are ignored, and an unknown index too, unless modMenuDisplay wants it
// reported for that array. The row's state plays no part here.
void Click(const QString& array, int index, QWidget* owner)
{
    try {
        const Row* row = Find(array, index);
        if (row && !row->isSeparator() && row->submenu.isEmpty()) {
            if (row->companyWide && !frmUserPassword::ConfirmCompanyAction(owner, false))
                return;
            std::visit(Perform{row, owner}, row->action);
        }
        else if (!row && modMenuDisplay::SaysInvalidIndex(array))
            Perform{nullptr, owner}(InvalidIndex{});
    } catch (...) {
        // Called inside the catch block, while the exception is still current. Without a data
        // manager there is no handler to call, and the exception ends here.
        if (HasDataManager())
            DataManager().Error().ErrorHandler(QStringLiteral("frmMain"), array + QStringLiteral("_Click"));
    }
}

Row Item(const char* array, int index, const char* caption, Action action, State state)
{
    Row row;
    row.array = QString::fromLatin1(array);
    row.index = index;
    row.caption = QString::fromLatin1(caption);
    row.action = std::move(action);
    row.state = state;
    return row;
}

Row Separator(const char* array, int index, State state)
{
    return Item(array, index, "-", Nothing{}, state);
}

Row Submenu(const char* array, int index, const char* caption, const char* submenu, State state)
{
    Row row = Item(array, index, caption, Nothing{}, state);
    row.submenu = QString::fromLatin1(submenu);
    return row;
}

OpenWindow Window(const char* window, clsWindowOpener::PropertyList properties)
{
    // The caption stays empty so that Perform falls back to the row's own.
    return {QString::fromLatin1(window), std::move(properties), QString()};
}

QString Shown(const QString& caption)
{
    QString text = caption;
    // Doubled ampersands are set aside as character 1 so that removing the single ones spares
    // them: "Save && Print Label" becomes "Save & Print Label", and "&Masters" becomes "Masters".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace modMenuBar
