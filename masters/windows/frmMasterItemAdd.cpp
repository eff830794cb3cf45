/*
 * Builds the item window and keeps an item together with three side records: opening stock, price
 * details and text lines. The price and text windows live as long as this one and hold their
 * fields until the save, while the opening stock window is made for each use and hands its lines
 * back. ClassToControl loads the side records by the item's code, and SaveSideRecords writes them
 * back in one chain that stops at the first failure. MainCommand wraps the save and reports such a
 * failure. Company settings decide which fields are shown and which windows open on the way.
 */
#include "frmMasterItemAdd.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMasterPickList.h"
#include "db/dbRecordset.h"
#include "clsString.h"
#include "frmMasterItemOpStock.h"
#include "frmMasterItemPrice.h"
#include "frmMasterItemText.h"
#include "modCommon.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// Key codes as SmartTextBox reports them, which are not the Qt::Key values.
constexpr int KeyEnter = 13, KeyDown = 40;
// Loading and saving the text lines must use the same detail type, or the saved lines would not be
// found again.
constexpr int kItemDetail = 6;
// The classification masters of items.
constexpr int kSole = 53;

frmMasterWindow::Kind ItemKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Item;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = QStringLiteral("Item Master - Add");
    kind.modifyCaption = QStringLiteral("Item Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    return kind;
}

std::shared_ptr<clsConfigFeatureInventory> Inventory()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory() : nullptr;
}

std::shared_ptr<clsConfigInvLabel> Labels()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInvLabel() : nullptr;
}

// Takes the label as a member pointer, so one function serves whichever label is wanted. The
// design text stands in when no company is open, there are no labels or the label is empty.
QString Caption(QString (clsConfigInvLabel::*label)() const, const char* design)
{
    const auto labels = Labels();
    const QString text = labels ? ((*labels).*label)() : QString();
    return text.isEmpty() ? QString::fromLatin1(design) : text;
}

struct Classification
{
    int field;
};

// Listed in the order in which the parts appear in the proposed name. ProposeName subtracts
// Department from the field to index an array of four, so these enum values must stay consecutive
// and start with Department.
const Classification Classifications[] = {
    {frmMasterItemAdd::Department}, {frmMasterItemAdd::Brand}, {frmMasterItemAdd::ProductType},
    {frmMasterItemAdd::ProductStyle},
};

} // namespace

frmMasterItemAdd::frmMasterItemAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterItemAdd", ItemKind(), "objMasterItem")
{
    const auto inventory = Inventory();
    const auto labels = Labels();
    const bool classified = inventory && inventory->MaintainItemSplFeature();

    // Created in the order the user moves through them.
    int row = 0;
    AddClassificationLists(Department, 0, row, 3930);
    // One row for each of the four classifications, so the sole number starts on row 4. The rows
    // are counted even when the lists are hidden.
    row += 4;
    for (const Classification& c : Classifications) {
        // The lists are hidden rather than left out, because other methods reach them by index
        // whatever the settings.
        if (!classified) {
            Label(c.field)->hide();
            Combo(c.field)->hide();
        }
    }
    SmartTextBox* sole =
        AddMasterList(Sole, Caption(&clsConfigInvLabel::Label5, "Sole Number"), kSole, 2, 0, row++, 1995);
    Bind(sole, "CM5", Entry::Code);
    OfferMaster(Sole, QStringLiteral("frmShoeProperty"), {{QStringLiteral("FormType"), kSole}});
    if (!labels || !labels->Apply11()) {
        Label(Sole)->hide();
        sole->hide();
    }
    AddName(Name, QStringLiteral("Name"), 0, row++);
    AddAlias(Alias, QStringLiteral("(Alias)"), 0, row++);
    AddPrintName(PrintName, QStringLiteral("Print Name"), 0, row++);
    SmartTextBox* group = AddMasterList(Group, QStringLiteral("Group"), MasterKind::ItemGroup, 1, 0, row++, 3930);
    Bind(group, "ParentGrp", Entry::Code);
    OfferMaster(Group, QStringLiteral("frmMasterGroupAdd"), {{QStringLiteral("FormType"), MasterKind::ItemGroup}});
    QLabel* priceHint = AddCaption(101, QStringLiteral("(Press Enter for Feed More Item Detail)"), row++, 0);
    priceHint->setVisible(inventory && inventory->ItemPriceDetail());
    AddCaption(102, QStringLiteral("(Press Enter for Feed More Opening Stock Detail)"), row++, 0);
    // Quantity and unit share a row, in columns 0 and 1; the counter moves on with the unit.
    SmartTextBox* quantity = AddText(OpeningQty, QStringLiteral("Op. Stock(Qty)"), QStringLiteral("Q"), 0, row);
    SmartTextBox* unit = AddMasterList(Unit, QStringLiteral("Unit"), MasterKind::Unit, 2, 1, row++, 1155);
    Bind(unit, "CM1", Entry::Code);
    OfferMaster(Unit, QStringLiteral("frmMasterUnitAdd"));
    SmartTextBox* value = AddText(OpeningValue, QStringLiteral("Op. Stock(Val)"), QStringLiteral("C"), 0, row++);
    modEntryFunction::Let(*quantity, 0.0);
    modEntryFunction::Let(*value, 0.0);
    ClearForNext(quantity);
    ClearForNext(value);
    SmartTextBox* barCode = AddText(BarCode, QStringLiteral("Bar Code"), QStringLiteral("NN"), 0, row++);
    // The field is of use when the user types the codes and invoices work with them; otherwise it
    // is hidden and ValidateKind skips its checks.
    if (!inventory || inventory->AutoGenrateBarCode() || !inventory->InvoiceBarCode()) {
        Label(BarCode)->hide();
        barCode->hide();
    }
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, row++);
    SmartTextBox* serial =
        AddText(SerialNumber, QStringLiteral("Maintain Item Serail Number"), QStringLiteral("Y"), 0, row++);
    Bind(serial, "B2");
    modEntryFunction::Let(*serial, inventory && inventory->ItemSerailNumber());
    if (!inventory || !inventory->ItemSerailNumber()) {
        Label(SerialNumber)->hide();
        serial->hide();
    }
    Finish();

    // The companions hold their fields for this window from its set-up to its end.
    m_price = std::make_unique<frmMasterItemPrice>();
    m_price->setCompanion(true);
    m_price->FillValuationMethods();
    m_price->FillTaxTypes(inventory ? inventory->ItemTaxType() : QString());
    if (inventory) {
        // Two settings lead to accounts kept on the item: SalePurchAccountOfItem by itself, or the
        // other two together. The lists are filled before they are shown.
        if ((inventory->ItemMasterTransAccount() && inventory->SalePurchAccountOfVoucher()) ||
            inventory->SalePurchAccountOfItem()) {
            m_price->FillAccounts();
            for (int index : {frmMasterItemPrice::SalesAccount, frmMasterItemPrice::PurchAccount}) {
                m_price->Label(index)->show();
                m_price->Combo(index)->show();
            }
        }
        if (inventory->SepStkValMethod()) {
            m_price->Label(frmMasterItemPrice::ValuationMethod)->show();
            m_price->Combo(frmMasterItemPrice::ValuationMethod)->show();
            // The company's own method is the starting value for the item.
            modEntryFunction::Let(*m_price->Combo(frmMasterItemPrice::ValuationMethod),
                                  modGloble::GetValuationMethodName(inventory->StockValMethod()));
        }
        modEntryFunction::Let(*m_price->Field(frmMasterItemPrice::DefaultQty), inventory->DefaultQtyForItem());
    }
    // Ties the lines to the stock record, so that its Load1 and Save work with m_openingLines; no
    // other step here passes lines between the two. The destructor undoes the tie.
    m_openingLines.Attach(objMasterItemOpStock);

    // The proposed name follows the last classification field shown before the name.
    connect(sole->isHidden() ? Combo(ProductStyle) : sole, &SmartTextBox::LostFocus, this, [this] {
        const QWidget* next = QApplication::focusWidget();
        // Proposes a name just for a new item and when the focus goes on to the name or to that
        // button. Going back to an earlier field asks nothing.
        if (WindowMode() == AddMode && next &&
            (next == Text(Name) || next->objectName() == QLatin1String("cmdSmartButton_0")))
            ProposeName();
    });
    connect(group, &SmartTextBox::LostFocus, this, [this] {
        // The settings are read again at this moment, so the choice follows their present state
        // and not the one at construction.
        const auto settings = Inventory();
        if (QApplication::focusWidget() == Text(OpeningQty) && settings && settings->ItemPriceDetail())
            // Once the focus has settled: a modal window does not open inside a focus change.
            QTimer::singleShot(0, this, [this] { ShowPriceWindow(); });
    });
    for (SmartTextBox* field : {quantity, value})
        connect(field, &SmartTextBox::LostFocus, this, [this] { ProposeOpeningValue(); });
    connect(Text(PrintName), &SmartTextBox::KeyDown, this, [this](int& KeyCode, int) {
        // Enter and the down key both leave the print name downwards, so either can bring up the
        // text window.
        if (KeyCode == KeyEnter || KeyCode == KeyDown)
            ShowTextWindow();
    });
    connect(quantity, &SmartTextBox::KeyDown, this, [this](int& KeyCode, int) {
        // The breakdown is offered if there is something to break the stock down by. Otherwise
        // Enter merely acts as it does in other fields.
        if (KeyCode == KeyEnter && ShadesOrSizesKept())
            ShowOpeningStock();
    });
    // Cancel holds the user in the field until the number is not 0. ValidateKind repeats the test,
    // as a save can be started without passing through here.
    connect(barCode, &SmartTextBox::Validate, this, [this](bool& Cancel) {
        if (Amount(BarCode) == 0) {
            Tell(QStringLiteral("Bar Code Must Be Non Zero"), clsInformation::IconStop);
            Cancel = true;
        }
    });
}

frmMasterItemAdd::~frmMasterItemAdd()
{
    // The handlers belong to the opening lines, so they are removed while both objects still
    // exist. ReleaseRecord is called here for a like reason: once the base destructor runs, this
    // class's members are already destroyed.
    objMasterItemOpStock.Events().clear();
    ReleaseRecord();
}

// A value that cannot be read as a number comes back as 0, so callers treat empty and zero alike.
double frmMasterItemAdd::Amount(int index)
{
    return modEntryFunction::Get(*Text(index)).toDouble();
}

frmMasterItemText* frmMasterItemAdd::TextWindow()
{
    // Made on first need. Code that merely wants existing lines tests m_text instead of calling
    // this, which avoids building a window for nothing.
    if (!m_text)
        m_text = std::make_unique<frmMasterItemText>();
    return m_text.get();
}

// ---- set-up -------------------------------------------------------------------------------

void frmMasterItemAdd::PrepareWindow()
{
    // An existing item gets its values from the record; the price window needs the code, and
    // nothing is proposed.
    if (WindowMode() == ModifyMode) {
        m_price->setCode(Code());
        return;
    }
    // A group named by the opener comes before the one remembered from the last entry.
    if (!m_groupName.isEmpty())
        modEntryFunction::DataCombo_Let(*Combo(Group), *List(Group), m_groupName);
    else
        ProposeLastEntry(Group, QStringLiteral("ItemAddGrpName"), MasterKind::ItemGroup);
    ProposeLastEntry(Unit, QStringLiteral("ItemAddUnitName"), MasterKind::Unit);
}

// ---- fields -------------------------------------------------------------------------------

void frmMasterItemAdd::ProposeName()
{
    // This runs from a signal handler, and an exception must not travel back through Qt's event
    // handling.
    try {
        const auto labels = Labels();
        if (!labels)
            return;
        // With department alias "NK", brand "Runner" without an alias and sole "8", the text grows
        // from " NK" to " NK Runner" and " NK Runner 8"; the final trim removes the leading blank.
        QString name;
        const bool applies[] = {labels->Apply1(), labels->Apply2(), labels->Apply3(), labels->Apply4()};
        for (const Classification& c : Classifications) {
            const SmartComboList* list = List(c.field);
            // Skips a level that the labels do not apply or that has no row chosen.
            if (!applies[c.field - Department] || list->Row() < 0)
                continue;
            const QString alias = list->TextMatrix(list->Row(), 3);
            // The short alias is preferred. Without one the full name is used, provided the row's
            // code is not 0, so a row that stands for no master adds nothing.
            if (!alias.isEmpty())
                name += QLatin1Char(' ') + alias;
            else if (std::lround(list->TextMatrix(list->Row(), 1).toDouble()) != 0)
                name += QLatin1Char(' ') + list->TextMatrix(list->Row(), 0);
        }
        const SmartComboList* soles = List(Sole);
        if (labels->Apply5() && soles->Row() >= 0 && !soles->TextMatrix(soles->Row(), 0).isEmpty()) {
            if (!name.isEmpty())
                name += QLatin1Char(' ');
            name += soles->TextMatrix(soles->Row(), 0);
        }
        name = name.trimmed();
        SmartTextBox* field = Text(Name);
        const QString typed = modEntryFunction::Get(*field).toString();
        // An empty name is filled without asking. A different one is replaced after a yes, which
        // ShowMessage returns as 0; an equal one raises no question.
        if (typed.isEmpty())
            field->setText(name);
        else if (name != field->Text() &&
                 modGloble::ShowMessage(QStringLiteral("Change Item Name Also ???"), clsInformation::IconQuestion,
                                        clsInformation::StyleYesNo) == 0)
            field->setText(name);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartCombo_LostFocus"));
    }
}

void frmMasterItemAdd::ProposeOpeningValue()
{
    const double quantity = Amount(OpeningQty);
    const double value = Amount(OpeningValue);
    const double proposed = quantity * m_price->PurchasePriceValue();
    // A quantity of 10 at a purchase price of 25 proposes 250. The question is put for a new item
    // or when no value is entered, so a stored item with the value 240 keeps it. The last test
    // stops the question from coming back once the value agrees, since leaving either the quantity
    // or the value leads here.
    if (quantity == 0 || !(value == 0 || objMasterItem.Code() == 0) || proposed == value)
        return;
    if (modGloble::ShowMessage(QStringLiteral("Change Opening Stock Value ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) == 0)
        modEntryFunction::Let(*Text(OpeningValue), proposed);
}

void frmMasterItemAdd::ShowPriceWindow()
{
    // The call was delayed by a timer, and the window may have been closed in the meantime.
    if (!isVisible())
        return;
    m_price->exec();
    Text(OpeningQty)->setFocus();
    // A missing value is worked out without a question; one already entered is kept.
    if (Amount(OpeningValue) == 0)
        modEntryFunction::Let(*Text(OpeningValue), Amount(OpeningQty) * m_price->PurchasePriceValue());
}

void frmMasterItemAdd::ShowTextWindow()
{
    // The text window is made even if descriptions are switched off, but then it is not opened.
    frmMasterItemText* text = TextWindow();
    const auto inventory = Inventory();
    if (inventory && inventory->ItemDescription())
        text->exec();
}

bool frmMasterItemAdd::ShadesOrSizesKept()
{
    // The "N/A" shade and size every company has (named from a control character) are no
    // lines of their own.
    clsMasterPickList lists;
    // One real entry of either kind is enough, so the search ends at the first. A name such as
    // "Red" counts, while an empty one or one that begins with a character below the blank does
    // not. A list that could not be loaded is passed over.
    for (qint32 kind : {52, 51}) {
        const auto rows = lists.Load(2, kind);
        for (; rows && !rows->isEOF(); rows->MoveNext()) {
            const QString name = rows->Value(0).toString();
            if (!name.isEmpty() && name.at(0) >= QLatin1Char(' '))
                return true;
        }
    }
    return false;
}

void frmMasterItemAdd::ShowOpeningStock()
{
    try {
        frmMasterItemOpStock window(this);
        window.setTotalQty(Amount(OpeningQty));
        window.setItemName(modEntryFunction::Get(*Text(Name)).toString());
        // The window works on lines handed over before it opens, and they are fetched again after
        // it closes.
        window.setLines(m_openingLines);
        window.exec();
        m_openingLines = window.Lines();
        // The opening quantity is the lines' total once there are lines; the focus moves on
        // while this window is not active yet, so leaving the field proposes nothing by itself.
        if (m_openingLines.Count() > 0) {
            // Lines of 4 and 6 make the quantity 10, replacing what was typed. The value is then
            // proposed from that total, which is why the quantity has to be set first.
            modEntryFunction::Let(*Text(OpeningQty), m_openingLines.TotalQuantity());
            ProposeOpeningValue();
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("txtSmartText_KeyDown"));
    }
}

// ---- record binding -----------------------------------------------------------------------

void frmMasterItemAdd::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    // Codes and names are listed by level, in the same order as the setters in ControlToClass;
    // changing one of these lists alone would mix up the classifications.
    const long codes[] = {objMasterItem.DepartmentCode(), objMasterItem.ProductBrandCode(),
                          objMasterItem.ProductTypeCode(), objMasterItem.ProductStyleCode()};
    const QString names[] = {objMasterItem.DepartmentName(), objMasterItem.ProductBrandName(),
                             objMasterItem.ProductTypeName(), objMasterItem.ProductStyleName()};
    ShowClassification(Department, codes, names);
    modEntryFunction::Let(*Text(OpeningQty), objMasterItem.OpeningBalance());
    modEntryFunction::Let(*Text(OpeningValue), objMasterItem.OpeningValue());
    modEntryFunction::Let(*Text(BarCode), double(objMasterItem.BarCode()));

    const long code = objMasterItem.Code();
    // The side records are found by the item's code, so it is set on each of them before its
    // Load1.
    objMasterItemInfo.setCode(code);
    objMasterItemInfo.Load1();
    m_price->ShowRecord(objMasterItemInfo);
    // Emptied before loading, or the lines of the item shown before could remain among the new
    // ones.
    m_openingLines.Clear();
    objMasterItemOpStock.setCode(code);
    objMasterItemOpStock.Load1();
    objMasterDetailInfo.setCode(code);
    objMasterDetailInfo.setDetailType(kItemDetail);
    objMasterDetailInfo.Load1();
    TextWindow()->setLines({objMasterDetailInfo.Text1(), objMasterDetailInfo.Text2(), objMasterDetailInfo.Text3(),
                            objMasterDetailInfo.Text4(), objMasterDetailInfo.Text5()});
}

bool frmMasterItemAdd::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    void (clsMasterItem::*setters[])(long) = {&clsMasterItem::setDepartmentCode, &clsMasterItem::setProductBrandCode,
                                               &clsMasterItem::setProductTypeCode,
                                               &clsMasterItem::setProductStyleCode};
    // Read before the loop starts to overwrite them; ClassificationCode receives the stored code
    // along with the level.
    const long stored[] = {objMasterItem.DepartmentCode(), objMasterItem.ProductBrandCode(),
                           objMasterItem.ProductTypeCode(), objMasterItem.ProductStyleCode()};
    for (int level = 0; level < 4; ++level)
        (objMasterItem.*setters[level])(long(ClassificationCode(Department, level, stored[level])));
    objMasterItem.setOpeningBalance(Amount(OpeningQty));
    objMasterItem.setOpeningValue(Amount(OpeningValue));
    // Without automatic numbering the number comes from the field. With it, a new item takes the
    // highest stored number plus one, so 1041 leads to 1042, and a modified item keeps its own.
    const auto inventory = Inventory();
    if (!inventory || !inventory->AutoGenrateBarCode())
        objMasterItem.setBarCode(long(std::llround(Amount(BarCode))));
    else if (WindowMode() == AddMode)
        objMasterItem.setBarCode(
            DataManager().Ado().GetMax(QStringLiteral("Master"), QStringLiteral("I5"), QStringLiteral("MasterType = 6")) + 1);
    return true;
}

// Returns false so that a check can report, set the focus and end in one statement. The two fields
// named below are plain texts and the rest are taken as pick lists: a check on another text field
// needs its index added to the condition.
bool frmMasterItemAdd::Refuse(int index, const QString& text, int icon)
{
    Tell(text, icon);
    if (index == BarCode || index == OpeningQty)
        Text(index)->setFocus();
    else
        Combo(index)->setFocus();
    return false;
}

bool frmMasterItemAdd::ValidateKind()
{
    if (!ClassificationChosen(Department))
        return false;
    // A hidden sole field never asks for a sole.
    if (!Combo(Sole)->isHidden() && Combo(Sole)->Text().isEmpty())
        return Refuse(Sole, Label(Sole)->text() + QStringLiteral(" Must Be Enter"), clsInformation::IconStop);
    // A hidden sole field needs one sole master to offer, whatever the answer.
    if (Combo(Sole)->isHidden() && Combo(Sole)->Text().isEmpty() && List(Sole)->Rows() == 0) {
        modGloble::ShowMessage(QStringLiteral("Must Have One ") + Label(Sole)->text() +
                                   QStringLiteral("\r\n In Your Record.\r\nCreate it now ???"),
                               clsInformation::IconStop, clsInformation::StyleYesNo);
        return false;
    }
    // Both tests are needed: text that matches no master leaves the field filled but gives code 0.
    if (Combo(Group)->Text().isEmpty() || ChosenMasterCode(Group) == 0)
        return Refuse(Group, QStringLiteral("Master Group Name Must Be Enter"), clsInformation::IconWarning);
    if (Combo(Unit)->Text().isEmpty() || ChosenMasterCode(Unit) == 0)
        return Refuse(Unit, QStringLiteral("Unit Name Must Be Enter"), clsInformation::IconWarning);
    // isHidden tells whether the field was hidden on purpose. isVisible would also be false while
    // the window itself is not shown, and the checks would then be skipped.
    if (!Text(BarCode)->isHidden()) {
        const long barCode = long(std::llround(Amount(BarCode)));
        if (barCode == 0)
            return Refuse(BarCode, QStringLiteral("Bar Code Must Be Non Zero"), clsInformation::IconStop);
        // A modified item passes its own code, so that its present number does not count as a
        // duplicate of itself; a new one passes 0.
        if (!objMasterItem.IsValidBarCode(barCode, WindowMode() == ModifyMode ? objMasterItem.Code() : 0))
            return Refuse(BarCode, QStringLiteral("Bar Code Not Duplicate"), clsInformation::IconStop);
    }
    // Lowered on every attempt, or a yes from an earlier save that failed would still apply. The
    // comparison below depends on the record still holding the old unit at this point.
    m_changeUnit = false;
    if (WindowMode() == ModifyMode && ChosenMasterCode(Unit) != objMasterItem.UnitCode())
        m_changeUnit = modGloble::ShowMessage(QStringLiteral("Change Unit In All\r\nTransaction Also ???"),
                                              clsInformation::IconQuestion, clsInformation::StyleYesNo) == 0;
    return true;
}

bool frmMasterItemAdd::SaveSideRecords()
{
    // Marks the failure as one of the side records, which MainCommand needs in order to choose its
    // message.
    const auto failed = [this] {
        m_sideFailed = true;
        return false;
    };
    // The item must have its code by now, because the three side records are stored under it.
    const long code = objMasterItem.Code();
    if (m_changeUnit && !objMasterItem.UpdateItemUnit(code, objMasterItem.UnitCode()))
        return failed();
    objMasterItemOpStock.setCode(code);
    const double quantity = objMasterItem.OpeningBalance();
    // The record keeps a rate per unit and not the total: 250 for 10 pieces gives 25.00, and 100
    // for 3 gives 33.33. A quantity of 0 gives 0 and avoids the division.
    objMasterItemOpStock.setValue(
        quantity == 0 ? 0.0
                      : DataManager().String1().RoundIt(objMasterItem.OpeningValue() / quantity, QStringLiteral("#0.00"), 2)
                            .toDouble());
    if (!objMasterItemOpStock.Save())
        return failed();
    objMasterDetailInfo.setCode(code);
    objMasterDetailInfo.setDetailType(kItemDetail);
    // If the text window was not needed so far, the list is empty and blank lines are stored.
    const QStringList lines = m_text ? m_text->Lines() : QStringList();
    // Writes the full number of lines, so that a shorter text clears what an earlier item left in
    // the record. The record counts its lines from 1 and the list from 0.
    for (int line = 0; line < frmMasterItemText::LineCount; ++line)
        objMasterDetailInfo.setText(line + 1, line < lines.size() ? lines.at(line) : QString());
    if (!objMasterDetailInfo.Save())
        return failed();
    objMasterItemInfo.setCode(code);
    // The price window's fields are gathered just before the save, so its latest entries are the
    // ones stored.
    m_price->CollectRecord(objMasterItemInfo);
    if (!objMasterItemInfo.Save())
        return failed();
    return true;
}

bool frmMasterItemAdd::MainCommand()
{
    // Reset first, or the failure of an earlier save would be reported again. A save that fails
    // before the side records leaves it false and brings no message from here.
    m_sideFailed = false;
    const bool saved = SaveRecord();
    // Reported once everything was rolled back and the company is free again.
    if (!saved && m_sideFailed)
        Tell(QStringLiteral("Item Not Saved\r\nNothing Was Stored"), clsInformation::IconStop);
    return saved;
}

void frmMasterItemAdd::ClearControls()
{
    frmMasterWindow::ClearControls();
    // The companion window outlives the save, so its prices must be cleared here or they would
    // pass to the next item; the same holds for the opening lines and the texts.
    m_price->ClearPrices();
    m_openingLines.Clear();
    if (m_text)
        m_text->setLines({});
}
