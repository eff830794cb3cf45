#include "MasterWindowsFixture.h"
#include "ui/modTwips.h"

#include "MasterKind.h"
#include "SmartStatusBar.h"

#include <QDialog>

namespace {

using Step = ModalDriver::Step;

// A step on the window shown: it is the window named, and the step's keys are typed into it.
Step On(const char* window, std::function<void(QWidget*)> keys)
{
    return [window, keys = std::move(keys)](QWidget* shown) {
        ASSERT_EQ(shown->objectName(), QString::fromLatin1(window));
        keys(shown);
    };
}

using MasterWindowsByNameTest = MasterWindowsTest;

} // namespace

TEST_F(MasterWindowsByNameTest, EveryWindowIsRegisteredUnderItsName)
{
    for (const char* name : {"frmMasterUnitAdd", "frmMasterUnitConvAdd", "frmMasterSTFormAdd",
                             "frmMasterMaterialCenterAdd", "frmMasterAccountAdd", "frmMasterDepartment",
                             "frmMasterProductCompany", "frmMasterProductType", "frmMasterProductStyle"})
        EXPECT_TRUE(clsWindowOpener::IsRegistered(QString::fromLatin1(name))) << name;
}

// As the Administration menu's Unit and Unit Conversion entries open them: two units, one
// conversion between them, and the conversion reopened to page through.
TEST_F(MasterWindowsByNameTest, UnitsAndAConversionEnteredThroughTheWindowsOpenedByName)
{
    // Each notice and each "Yes" to the quit question.
    MessageScript script(std::vector<int>(5, 0));
    {
        ModalDriver driver({On("frmMasterUnitAdd", [](QWidget* w) {
            for (const char* name : {"Box", "Pcs"}) {
                type(w, "txtSmartText_0", QString::fromLatin1(name));
                pressKey(w, Qt::Key_F12);
            }
            pressEscTwice(w);
        })});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterUnitAdd"), nullptr));
    }
    EXPECT_EQ(script.texts(), QStringList({"Unit Successfully Created", "Unit Successfully Created"}));
    const qint32 box = codeOf(MasterKind::Unit, "Box");
    const qint32 pcs = codeOf(MasterKind::Unit, "Pcs");
    ASSERT_TRUE(box && pcs);

    {
        ModalDriver driver({On("frmMasterUnitConvAdd", [](QWidget* w) {
            chooseIn(w, 0, "Box");
            chooseIn(w, 1, "Pcs");
            type(w, "txtSmartText_2", QStringLiteral("12"));
            pressKey(w, Qt::Key_F12);
            chooseIn(w, 0, "Pair");
            chooseIn(w, 1, "Pcs");
            type(w, "txtSmartText_2", QStringLiteral("2"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        })});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterUnitConvAdd"), nullptr));
    }
    const qint32 conversion =
        db().scalar("SELECT Code FROM Master WHERE MasterType = 16 AND CM1 = ? AND CM2 = ?", {box, pcs}).toInt();
    ASSERT_NE(conversion, 0);
    EXPECT_EQ(column(conversion, "D1").toDouble(), 12.0);
    EXPECT_EQ(masters(MasterKind::UnitConversion), 2);

    QString shownFirst, shownNext;
    QVariantMap properties{{QStringLiteral("Name1"), conversion}, {QStringLiteral("SubForm"), true}};
    {
        ModalDriver driver({On("frmMasterUnitConvAdd", [&](QWidget* w) {
            shownFirst = field(w, "txtSmartCombo_0")->Text();
            field(w, "txtSmartText_2")->setFocus();
            pressKey(w, Qt::Key_PageDown);
            shownNext = field(w, "txtSmartCombo_0")->Text();
            pressKey(w, Qt::Key_F12);
        })});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterUnitConvAdd"), properties, nullptr));
    }
    EXPECT_EQ(shownFirst, "Box");
    EXPECT_EQ(shownNext, "Pair");
    EXPECT_EQ(properties.value("Name1").toString(), QString::number(conversion + 1));
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    EXPECT_EQ(modGloble::SavedMasterName(), "Pair");
    EXPECT_EQ(script.texts().last(), "Unit Conversion Successfully Modified");
}

// The master windows, opened as their menus open them, carry the designed status bar: an
// empty strip 405 twips (27 pixels) high.
TEST_F(MasterWindowsByNameTest, TheMasterWindowsShowAnEmptyStatusBarOf405Twips)
{
    for (const char* name : {"frmMasterAccountAdd", "frmMasterGroupAdd", "frmMasterMaterialCenterAdd",
                             "frmMasterUnitAdd", "frmMasterSeriesAdd", "frmMasterBudgetTarget"}) {
        SCOPED_TRACE(name);
        QString message = QStringLiteral("unread");
        int height = 0;
        MessageScript script;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* bar = w->findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"));
                ASSERT_NE(bar, nullptr);
                message = bar->Message();
                height = bar->height();
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
            }});
            clsWindowOpener::Open(QString::fromLatin1(name), nullptr);
        }
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_EQ(height, 405 / modTwips::TwipsPerPixel());
        EXPECT_TRUE(script.shown().empty());
    }
}

// Saving with an empty name is refused with the stop sign, except in the kinds that give it as
// a notice (the warning icon); leaving the field empty is refused with the stop sign in all.
TEST_F(MasterWindowsByNameTest, AnEmptyNameAtTheSaveIsRefusedWithTheKindsIcon)
{
    const struct
    {
        const char* window;
        QVariantMap properties;
        const char* refusal;
        int icon;
    } cases[] = {
        {"frmMasterDepartment", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterProductCompany", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterProductStyle", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterRegion", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterCategory", {{"FormType", 108}}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterCustomer", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterEmployeeAdd", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterBillSundry", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmConfigBarCodeMaster", {}, "Master Name Must Be Enter", clsInformation::IconStop},
        {"frmMasterUnitAdd", {}, "Unit Name Must Be Enter", clsInformation::IconWarning},
        {"frmMasterMaterialCenterAdd", {}, "Master Name Must Be Enter", clsInformation::IconWarning},
        {"frmMasterTransType", {{"FormType", 1}}, "Master Name Must Be Enter", clsInformation::IconWarning},
        {"frmShoeProperty", {{"FormType", 52}}, "Master Name Must Be Enter", clsInformation::IconWarning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        MessageScript script;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmMasterWindow*>(w);
                ASSERT_NE(window, nullptr);
                SmartTextBox* name = window->NameField();
                ASSERT_NE(name, nullptr);
                name->setFocus();
                QTest::keyClicks(name, " ");
                QTest::keyClick(name, Qt::Key_F12);
                QTest::keyClick(name, Qt::Key_Return);
                static_cast<QDialog*>(w)->done(QDialog::Rejected);
            }});
            QVariantMap properties = c.properties;
            clsWindowOpener::Open(QString::fromLatin1(c.window), properties, nullptr);
        }
        ASSERT_GE(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[0].text, QString::fromLatin1(c.refusal));
        EXPECT_EQ(script.shown()[0].icon, c.icon);
        EXPECT_EQ(script.shown()[1].icon, clsInformation::IconStop);
    }
}
