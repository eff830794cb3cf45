#include "frmMasterClassification.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsMasterCategory.h"
#include "clsWindowOpener.h"

namespace {

// What the window of a kind shows.
struct WindowRow
{
    int masterType;
    const char* window;
    const char* record;
    // The inventory label naming the kind, and its name before the user renames it.
    QString (clsConfigInvLabel::*label)() const;
    const char* defaultLabel;
    // The longest name and alias typed.
    int nameLength;
    bool alias;
    bool printName;
    // The captions of the percentages it keeps (D1, D2, D3 in order).
    std::vector<const char*> percentages;
    // The kind's label stands as a heading above the fields (whose indexes then start at 1).
    bool heading;
    // The fields' indexes start at 1 without a heading too.
    bool fromOne = false;
    // The caption's words before " - Add" when not the label followed by " Master".
    const char* caption = nullptr;
    const char* nameLabel = "Master Name";
    // Page Down and Page Up page only with Ctrl.
    bool pagingWithCtrl = false;
};

const std::vector<WindowRow>& Windows()
{
    static const std::vector<WindowRow> rows{
        {MasterKind::Department,
         "frmMasterDepartment",
         "objMasterDepartment",
         &clsConfigInvLabel::Label1,
         "Department",
         15,
         false,
         false,
         {},
         false},
        {MasterKind::Brand,
         "frmMasterProductCompany",
         "objMasterProductCompany",
         &clsConfigInvLabel::Label2,
         "Brand/Comp",
         20,
         true,
         true,
         {"Discount %", "Sale Discount %", "Sales Man Commission%"},
         false},
        {MasterKind::ProductType,
         "frmMasterProductType",
         "objMasterProductType",
         &clsConfigInvLabel::Label3,
         "Prod Type",
         20,
         true,
         true,
         {"Discount %"},
         false},
        {MasterKind::ProductStyle,
         "frmMasterProductStyle",
         "objMasterProductStyle",
         &clsConfigInvLabel::Label4,
         "Prod Style",
         15,
         true,
         false,
         {},
         true},
        // A fixed name on screen, whatever the company's labels.
        {MasterKind::Region, "frmMasterRegion", "objMasterRegion", nullptr, "Region /Area", 20, true, false, {}, false,
         true},
        // Customer categories keep a print name the window neither shows nor sets.
        {MasterKind::CustomerCategory, "frmMasterCategory", "objMasterCategory", nullptr, "Customer Category", 40,
         true, false, {}, false, false, "Customer Category", "Name", true},
    };
    return rows;
}

const WindowRow& RowOf(int masterType)
{
    for (const WindowRow& row : Windows())
        if (row.masterType == masterType)
            return row;
    return Windows().front();
}

QString LabelOf(const WindowRow& row)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    const QString label = labels && row.label ? (labels.get()->*row.label)() : QString();
    return label.isEmpty() ? QString::fromLatin1(row.defaultLabel) : label;
}

frmMasterWindow::Kind KindOf(const WindowRow& row)
{
    frmMasterWindow::Kind kind;
    kind.masterType = row.masterType;
    const QString label = row.caption ? QString::fromLatin1(row.caption) : LabelOf(row) + QStringLiteral(" Master");
    kind.addCaption = label + QStringLiteral(" - Add");
    kind.modifyCaption = label + QStringLiteral(" - Modify");
    kind.renamed = row.alias ? frmMasterWindow::Renamed::NameOrAlias : frmMasterWindow::Renamed::Name;
    kind.listProperties = {{QStringLiteral("Flag"), QStringLiteral("LIST")}};
    kind.pageWithControl = row.pagingWithCtrl;
    return kind;
}

std::unique_ptr<clsMasterClassification> RecordOf(int masterType)
{
    switch (masterType) {
    case MasterKind::Brand:
        return std::make_unique<clsMasterProductCompany>();
    case MasterKind::ProductType:
        return std::make_unique<clsMasterProductType>();
    case MasterKind::ProductStyle:
        return std::make_unique<clsMasterProductStyle>();
    case MasterKind::Region:
        return std::make_unique<clsMasterRegion>();
    case MasterKind::CustomerCategory:
        return std::make_unique<clsMasterCategory>();
    default:
        return std::make_unique<clsMasterDepartment>();
    }
}

constexpr int AliasLength = 10;

} // namespace

frmMasterClassification::frmMasterClassification(QWidget* parent, int masterType)
    : frmMasterWindow(parent, RowOf(masterType).window, KindOf(RowOf(masterType)), RowOf(masterType).record),
      m_record(RecordOf(RowOf(masterType).masterType))
{
    const WindowRow& row = RowOf(masterType);
    int index = row.fromOne ? 1 : 0;
    if (row.heading)
        AddHeading(LabelOf(row), index++);
    int line = 0;
    AddName(index++, QString::fromLatin1(row.nameLabel), 0, line++)->setMaxLength(row.nameLength);
    if (row.alias)
        AddAlias(index++, QStringLiteral("Alias Name"), 0, line++)->setMaxLength(AliasLength);
    if (row.printName)
        AddPrintName(index++, QStringLiteral("Print Name"), 0, line++)->setMaxLength(row.nameLength);
    const char* columns[] = {"D1", "D2", "D3"};
    for (std::size_t i = 0; i < row.percentages.size(); ++i) {
        SmartTextBox* percent =
            AddText(index++, QString::fromLatin1(row.percentages[i]), QStringLiteral("C"), 0, line++);
        Bind(percent, columns[i]);
        ResetForNext(percent, 0.0);
    }
    // The switch stays as the last master left it.
    AddDiscontinue(index, QStringLiteral("Discontinue Master"), 0, line, true);
    Finish();
}

frmMasterClassification::~frmMasterClassification() = default;

QString frmMasterClassification::WindowName(int masterType)
{
    for (const WindowRow& row : Windows())
        if (row.masterType == masterType)
            return QString::fromLatin1(row.window);
    return QString();
}

QString frmMasterClassification::Label(int masterType)
{
    return LabelOf(RowOf(masterType));
}

void frmMasterClassification::Register()
{
    for (const WindowRow& row : Windows()) {
        const int type = row.masterType;
        clsWindowOpener::Register(QString::fromLatin1(row.window), [type](QWidget* owner) {
            return new frmMasterClassification(owner, type);
        });
    }
}
