// Long names and large figures in the windows a counter works in: what a field shows of a long
// text once it is left, how an entry grid shares its width out among its columns, where a pick
// list opens, and how a list's columns share the room by what they hold. The company is made by
// the company creation, its masters carry long names, the windows are opened from the menus and
// driven by keys.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "frmTransInvAdd.h"
#include "modFeatureMenus.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <functional>

namespace {

using namespace WindowKeys;
namespace roomCol = modInvoiceColumns;

constexpr const char* kRoomParty = "Shree Ganesh Textile & Commission Agents";
constexpr const char* kRoomItem = "Cotton Shirting Fabric Premium Quality 58 In. Wide";

// The text a field shows from its left edge, as it is painted now.
QString roomShownFrom(SmartTextBox* field)
{
    field->grab(); // the field works out what part of its text it shows as it paints
    const QRect inside = field->contentsRect();
    const int first = field->cursorPositionAt(QPoint(inside.left() + 4, inside.center().y()));
    return field->text().mid(first);
}

class RoomForLongTextsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (6001, 2, ?, 27, ?, 0)",
                     {QString::fromLatin1(kRoomParty), debtors + "006001"});
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, ?, ?, ?, 0)",
                     {QString::fromLatin1(kRoomItem), group, unit});
    }
    // The window a menu item opens, with the work done in it; closed after (the quit question
    // answered Yes).
    void inWindow(const char* menu, int index, const std::function<void(QWidget*)>& work)
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            work(w);
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QString::fromLatin1(menu), index)->trigger();
    }
};

// A field left shows its long text from the start: the sale's party typed in part and
// completed from its list; the item's name in Modify as the window opens (put in while another
// field has the cursor) and once entered, gone through to its end and left with Enter.
TEST_F(RoomForLongTextsTest, AFieldLeftShowsItsLongTextFromTheStart)
{
    QString party, partyWhileIn;
    inWindow("mnuTransSales", 1, [&](QWidget* w) {
        auto* window = qobject_cast<frmTransInvAdd*>(w);
        ASSERT_NE(window, nullptr);
        SmartTextBox* box = window->Combo(roomCol::Header::Party);
        for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), box);
        TypeAtFocus(QStringLiteral("Shree G"));
        PressAtFocus(Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), box);
        partyWhileIn = box->text();
        party = roomShownFrom(box);
    });
    EXPECT_EQ(partyWhileIn, QString::fromLatin1(kRoomParty));
    EXPECT_EQ(party, QString::fromLatin1(kRoomParty));

    QString nameOnOpening, nameLeft;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                TypeAtFocus(QStringLiteral("Cotton"));
                                PressAtFocus(Qt::Key_Return);
                                field(w, "txtSmartCombo_0")->setText(QString());
                                PressAtFocus(Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Modify");
                                SmartTextBox* name = field(w, "txtSmartText_0");
                                ASSERT_NE(name, nullptr);
                                nameOnOpening = roomShownFrom(name);
                                // Into the name, to its end, and on.
                                Type(name, QString());
                                PressAtFocus(Qt::Key_End);
                                PressAtFocus(Qt::Key_Return);
                                ASSERT_NE(QApplication::focusWidget(), name);
                                nameLeft = roomShownFrom(name);
                                pressEscTwice(w);
                            }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 2)->trigger();
    }
    EXPECT_EQ(nameOnOpening, QString::fromLatin1(kRoomItem));
    EXPECT_EQ(nameLeft, QString::fromLatin1(kRoomItem));
}

} // namespace
