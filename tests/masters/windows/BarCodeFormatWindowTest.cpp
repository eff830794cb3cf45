#include "MasterWindowsFixture.h"

#include "clsConfigBarCodeMaster.h"

#include <QLabel>

namespace {

void BarFmtOpen(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    ModalDriver driver({[keys](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("frmConfigBarCodeMaster"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmConfigBarCodeMaster"), properties, nullptr));
}

void BarFmtTypeLengths(QWidget* w, const QStringList& lengths)
{
    for (int i = 0; i < lengths.size(); ++i)
        type(w, ("txtSmartText_" + std::to_string(2 + i)).c_str(), lengths[i]);
}

class BarCodeFormatWindowTest : public MasterWindowsTest
{
};

} // namespace

TEST_F(BarCodeFormatWindowTest, ANewFormatStartsFromTheDefaultsAndTheWindowStaysForTheNext)
{
    QString title, barCode, label, nameAfter, widthAfter, barCodeAfter;
    bool deleteEnabled = true;
    MessageScript script({0, 0});
    BarFmtOpen({}, [&](QWidget* w) {
        title = w->windowTitle();
        barCode = field(w, "txtSmartText_7")->text();
        label = field(w, "txtSmartText_8")->text();
        deleteEnabled = w->findChild<QWidget*>(QStringLiteral("cmdSmartButton_1"))->isEnabled();
        type(w, "txtSmartText_1", QStringLiteral("Men's Wear"));
        BarFmtTypeLengths(w, {"12", "5", "2", "2", "3"});
        pressKey(w, Qt::Key_F12);
        nameAfter = field(w, "txtSmartText_1")->text();
        widthAfter = field(w, "txtSmartText_2")->text();
        barCodeAfter = field(w, "txtSmartText_7")->text();
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "BarCode Format - Add");
    EXPECT_FALSE(deleteEnabled);
    EXPECT_EQ(barCode, "<ITEM_NAME><Shade><Size><MRP>");
    EXPECT_TRUE(label.startsWith("<ITEM_NAME>(<Shade>)")) << label.toStdString();
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created", "Do You Want Quit Now ???"}));
    EXPECT_TRUE(nameAfter.isEmpty());
    EXPECT_EQ(widthAfter, "0");
    EXPECT_EQ(barCodeAfter, barCode);
    const qint64 code = codeOf(61, "Men's Wear");
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "CM1").toInt(), 12);
    EXPECT_EQ(column(code, "CM2").toInt(), 5);
    EXPECT_EQ(column(code, "CM5").toInt(), 3);
    EXPECT_EQ(column(code, "PrintName").toString(), barCode);
    EXPECT_EQ(column(code, "C1").toString(), clsConfigBarCodeMaster::DefaultLabelTemplate("Shade", "Size"));
}

TEST_F(BarCodeFormatWindowTest, LengthsThatDoNotMakeTheWidthAndATakenNameAreRefused)
{
    MessageScript script({0, 0, 0});
    BarFmtOpen({}, [&](QWidget* w) {
        type(w, "txtSmartText_1", QStringLiteral("Short"));
        BarFmtTypeLengths(w, {"14", "5", "2", "2", "3"});
        pressKey(w, Qt::Key_F12);
        type(w, "txtSmartText_1", QStringLiteral("barcode"));
        pressKey(w, Qt::Key_Return);
        pressEscTwice(w);
    });
    ASSERT_EQ(script.texts().size(), 3);
    EXPECT_TRUE(script.texts()[0].startsWith("Total Of Item Name, Shade, Size And MRP Length")) << script.texts()[0].toStdString();
    EXPECT_EQ(script.texts()[1], "Master Name Already Exists");
    EXPECT_EQ(codeOf(61, "Short"), 0);
}

TEST_F(BarCodeFormatWindowTest, TheMasterListOpensAFormatToChangeAndStepThrough)
{
    const qint64 code = codeOf(61, "BarCode");
    ASSERT_NE(code, 0);
    QString title, width, item;
    bool deleteEnabled = false;
    MessageScript script({0});
    BarFmtOpen({{"Code", int(code)}, {"Name1", "BarCode"}, {"SubForm", true}}, [&](QWidget* w) {
        title = w->windowTitle();
        width = field(w, "txtSmartText_2")->text();
        item = field(w, "txtSmartText_3")->text();
        deleteEnabled = w->findChild<QWidget*>(QStringLiteral("cmdSmartButton_1"))->isEnabled();
        type(w, "txtSmartText_6", QStringLiteral("6"));
        type(w, "txtSmartText_2", QStringLiteral("15"));
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(title, "BarCode Format - Modify");
    EXPECT_EQ(width, "14");
    EXPECT_EQ(item, "4");
    EXPECT_TRUE(deleteEnabled);
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Modified"}));
    EXPECT_EQ(column(code, "CM1").toInt(), 15);
    EXPECT_EQ(column(code, "CM5").toInt(), 6);
}
