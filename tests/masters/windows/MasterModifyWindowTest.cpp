#include "MasterWindowsFixture.h"
#include "ui/modTwips.h"

#include "SmartComboList.h"
#include "frmMasterModify.h"
#include "support/QStringPrinter.h"

namespace {

class MasterModifyWindowTest : public MasterWindowsTest
{
protected:
    static QVariantMap PickerOf(int formType, int numFlag = 0)
    {
        QVariantMap properties{{QStringLiteral("FormType"), formType}};
        if (numFlag != 0)
            properties.insert(QStringLiteral("NumFlag"), numFlag);
        return properties;
    }
    static SmartTextBox* PickField(QWidget* w) { return field(w, "txtSmartCombo_0"); }
    static QStringList Offered(QWidget* w)
    {
        return Rows(w->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_0")));
    }
};

} // namespace

TEST_F(MasterModifyWindowTest, TheUnitPickerIsNarrowAndTitledByItsKind)
{
    QString title;
    int width = 0;
    QStringList offered;
    {
        ModalDriver driver({[&](QWidget* w) {
            title = w->windowTitle();
            width = w->width();
            offered = Offered(w);
            QTest::keyClick(PickField(w), Qt::Key_Escape);
        }});
        QVariantMap properties = PickerOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, nullptr);
    }
    EXPECT_EQ(title, "Select Unit");
    EXPECT_EQ(width, modTwips::Pixels(4005));
    EXPECT_TRUE(offered.contains("Pcs.")) << offered.join(",").toStdString();
}

TEST_F(MasterModifyWindowTest, AChoiceByAliasOpensTheMasterByItsNameAndCode)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (9901, 108, 'Wholesale', 'WHL', 0)");
    QString shown, name1;
    int code = 0, formType = 0;
    MessageScript answers;
    {
        ModalDriver driver({[&](QWidget* w) {
                                WindowKeys::Type(PickField(w), QStringLiteral("WHL"));
                                QTest::keyClick(PickField(w), Qt::Key_Return);
                                shown = PickField(w)->Text();
                                PickField(w)->setText(QString());
                                QTest::keyClick(PickField(w), Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                name1 = w->property("Name1").toString();
                                code = w->property("Code").toInt();
                                formType = w->property("FormType").toInt();
                                pressEscTwice(w);
                            }});
        QVariantMap properties = PickerOf(108);
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, nullptr);
    }
    EXPECT_EQ(name1, "Wholesale");
    EXPECT_EQ(code, 9901);
    EXPECT_EQ(formType, 108);
    EXPECT_EQ(shown, "Wholesale");
}

TEST_F(MasterModifyWindowTest, F3AndASavedUnitRequeryTheListAndShowTheNewUnit)
{
    QStringList offered;
    QString shown;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
                                QTest::keyClick(PickField(w), Qt::Key_F3);
                                offered = Offered(w);
                                shown = PickField(w)->Text();
                                PickField(w)->setText(QString());
                                QTest::keyClick(PickField(w), Qt::Key_Escape);
                            },
                            [&](QWidget*) {
                                WindowKeys::TypeAtFocus(QStringLiteral("Dozen"));
                                WindowKeys::PressAtFocus(Qt::Key_F12);
                            }});
        QVariantMap properties = PickerOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, nullptr);
    }
    EXPECT_EQ(answers.texts(), QStringList({"Unit Successfully Created"}));
    EXPECT_TRUE(offered.contains("Dozen"));
    EXPECT_EQ(shown, "Dozen");
}

TEST_F(MasterModifyWindowTest, OneEscWithTextKeepsThePickerASecondClosesIt)
{
    bool openAfterFirst = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            WindowKeys::Type(PickField(w), QStringLiteral("Pcs."));
            QTest::keyClick(PickField(w), Qt::Key_Escape);
            openAfterFirst = w->isVisible();
            QTest::keyClick(PickField(w), Qt::Key_Escape);
        }});
        QVariantMap properties = PickerOf(8);
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, nullptr);
    }
    EXPECT_TRUE(openAfterFirst);
}

TEST_F(MasterModifyWindowTest, AGroupNumberListsOnlyItsMasters)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9911, 110, 'Sale Format', 9, 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9912, 110, 'Buy Format', 2, 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9913, 110, 'Old Format', 9, -1)");
    QStringList offered;
    {
        ModalDriver driver({[&](QWidget* w) {
            offered = Offered(w);
            QTest::keyClick(PickField(w), Qt::Key_Escape);
        }});
        QVariantMap properties = PickerOf(110, 9);
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, nullptr);
    }
    EXPECT_EQ(offered, QStringList({"Sale Format"}));
}
