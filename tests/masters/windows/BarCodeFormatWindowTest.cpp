/*
 * Drives the bar code format window with key presses and checks what it shows, the messages it
 * raises and the columns it leaves in the Master table, where formats have MasterType 61. Each
 * test opens the window by name through BarFmtOpen and passes a callback that types, saves and
 * copies what it sees into locals. Most expectations run on those locals after the window has
 * closed, because its widgets should be used only inside the callback. The message script is
 * created before the window opens, so that it is in place for the first message.
 */
#include "MasterWindowsFixture.h"

#include "clsConfigBarCodeMaster.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The driver has to exist before Open is called, since the keys are sent while Open is still
// running the window. Open's result is checked too, so a window that cannot be opened by this name
// fails the test.
void BarFmtOpen(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    ModalDriver driver({[keys](QWidget* w) {
        // A failed ASSERT returns from this lambda alone: the keys are not sent to a wrong window,
        // but the calling test still goes on to its own expectations.
        ASSERT_EQ(w->objectName(), QStringLiteral("frmConfigBarCodeMaster"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmConfigBarCodeMaster"), properties, nullptr));
}

QPlainTextEdit* BarFmtTemplateBox(QWidget* w)
{
    return w->findChild<QPlainTextEdit*>(QStringLiteral("txtSmartText_8"));
}

// Fills the boxes from txtSmartText_2 on: the total width first, then the item name, shade, size
// and MRP lengths. Box n is stored in column CM(n-1), so {"12", "5", "2", "2", "3"} gives CM1 =
// 12, CM2 = 5 and CM5 = 3, and is accepted because 5 + 2 + 2 + 3 = 12.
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
    // Starts as the opposite of the expected value, so the check fails if the callback never reads
    // the button.
    bool deleteEnabled = true;
    MessageScript script({0});
    BarFmtOpen({}, [&](QWidget* w) {
        title = w->windowTitle();
        barCode = field(w, "txtSmartText_7")->text();
        label = BarFmtTemplateBox(w)->toPlainText();
        deleteEnabled = w->findChild<QWidget*>(QStringLiteral("cmdSmartButton_1"))->isEnabled();
        // The apostrophe has to reach the database unchanged, as the row is looked up by the same
        // name below.
        type(w, "txtSmartText_1", QStringLiteral("Men's Wear"));
        BarFmtTypeLengths(w, {"12", "5", "2", "2", "3"});
        pressKey(w, Qt::Key_F12);
        // Read after the save with the window still open: the name is blank, the width is back to
        // 0 and the bar code is the default again, ready for another format.
        nameAfter = field(w, "txtSmartText_1")->text();
        widthAfter = field(w, "txtSmartText_2")->text();
        barCodeAfter = field(w, "txtSmartText_7")->text();
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "BarCode Format - Add");
    EXPECT_FALSE(deleteEnabled);
    EXPECT_EQ(barCode, "<ITEM_NAME><Shade><Size><MRP>");
    EXPECT_TRUE(label.startsWith("<ITEM_NAME>(<Shade>)\nMRP : <MRP>")) << label.toStdString();
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created"}));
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
        // The parts make 5 + 2 + 2 + 3 = 12 against a width of 14, so F12 must refuse the format
        // and store no row.
        BarFmtTypeLengths(w, {"14", "5", "2", "2", "3"});
        pressKey(w, Qt::Key_F12);
        // Differs from the stored "BarCode" in case only, so the check for a taken name has to
        // ignore case.
        type(w, "txtSmartText_1", QStringLiteral("barcode"));
        pressKey(w, Qt::Key_Return);
        pressEscTwice(w);
    });
    // The third message is counted, but its text is not compared.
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
        // The MRP length goes up to 6 before the width goes up from 14 to 15, so the two disagree
        // for a moment. The success message is the only one expected, so the total must not be
        // refused while typing. As the sum has to match at the save, the stored MRP length was 5.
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

// The template is typed over several lines (Enter starts a line) and stored with "\r\n"
// between them; opened again it shows the same lines.
TEST_F(BarCodeFormatWindowTest, TheLabelTemplateIsTypedOverSeveralLines)
{
    MessageScript script({0});
    BarFmtOpen({}, [&](QWidget* w) {
        type(w, "txtSmartText_1", QStringLiteral("Shoes"));
        BarFmtTypeLengths(w, {"12", "5", "2", "2", "3"});
        QPlainTextEdit* box = BarFmtTemplateBox(w);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // With everything selected, the first typed character replaces the default template.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("<ITEM_NAME>"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, QStringLiteral("MRP : <MRP>"));
        // Sent to the template box itself, so F12 must save even while the focus is in the
        // multi-line editor.
        QTest::keyClick(box, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created"}));
    const qint64 code = codeOf(61, "Shoes");
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "C1").toString(), QStringLiteral("<ITEM_NAME>\r\nMRP : <MRP>"));
    QString shown;
    BarFmtOpen({{"Code", int(code)}, {"Name1", "Shoes"}, {"SubForm", true}}, [&](QWidget* w) {
        shown = BarFmtTemplateBox(w)->toPlainText();
        pressEscTwice(w);
    });
    EXPECT_EQ(shown, QStringLiteral("<ITEM_NAME>\nMRP : <MRP>"));
}

// A stored format steps to its neighbours by name with Ctrl+Page Up and Ctrl+Page Down (the plain
// keys page nothing) and to the first and last with Ctrl+Home and Ctrl+End, each showing its own
// lengths and template.
TEST_F(BarCodeFormatWindowTest, TheKeysStepThroughTheFormatsByName)
{
    // The names sort on either side of the stored format: Apparel, BarCode, Zeta. The item name
    // length equals the width and the other lengths are 0, so the parts still add up.
    for (const auto& [code, name, width, label] :
         {std::tuple{8601, "Apparel", 10, "A1\r\nA2"}, std::tuple{8602, "Zeta", 12, "Z1\r\nZ2\r\nZ3"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, CM3, CM4, CM5, PrintName, C1, B2, B11) "
                     "VALUES (?, 61, ?, ?, ?, 0, 0, 0, '<ITEM_NAME>', ?, 0, 0)",
                     {code, QString::fromLatin1(name), width, width, QString::fromLatin1(label)});
    const qint64 code = codeOf(61, "BarCode");
    ASSERT_NE(code, 0);
    QStringList seen;
    MessageScript script({0});
    BarFmtOpen({{"Code", int(code)}, {"Name1", "BarCode"}}, [&](QWidget* w) {
        // From BarCode the two plain keys change nothing. Ctrl+Page Up goes to Apparel and stays
        // there, Ctrl+Page Down goes to BarCode, Zeta and stays at Zeta, then Ctrl+Home gives
        // Apparel and Ctrl+End gives Zeta: nine entries in seen.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_PageDown, Qt::NoModifier},       {Qt::Key_PageUp, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::ControlModifier},    {Qt::Key_PageUp, Qt::ControlModifier},
            {Qt::Key_PageDown, Qt::ControlModifier},  {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_PageDown, Qt::ControlModifier},  {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier}};
        field(w, "txtSmartText_1")->setFocus();
        for (const auto& [key, modifiers] : keys) {
            // The focus is asked for again at each key, so the key goes to whichever control holds
            // it after the last step.
            QTest::keyClick(w->focusWidget(), key, modifiers);
            seen << field(w, "txtSmartText_1")->Text() + "|" + field(w, "txtSmartText_2")->Text() + "|"
                        + BarFmtTemplateBox(w)->toPlainText().replace('\n', '/');
        }
        pressEscTwice(w);
    });
    // Ctrl+Page Up at the first format stays there, and Ctrl+Page Down at the last.
    const QString stored = column(code, "C1").toString().replace(QStringLiteral("\r\n"), QStringLiteral("/"));
    // Makes sure the stored template has more than one line, so that comparing it also tests the
    // line breaks.
    ASSERT_TRUE(stored.contains('/'));
    EXPECT_EQ(seen, (QStringList{"BarCode|14|" + stored, "BarCode|14|" + stored, "Apparel|10|A1/A2", "Apparel|10|A1/A2", "BarCode|14|" + stored, "Zeta|12|Z1/Z2/Z3",
                                 "Zeta|12|Z1/Z2/Z3", "Apparel|10|A1/A2", "Zeta|12|Z1/Z2/Z3"}));
    EXPECT_EQ(script.texts(), QStringList({"Do You Want Quit Now ???"}));
}

TEST_F(BarCodeFormatWindowTest, TheLengthsStandUnderTheHeadingsOfTheFieldsAndTheirLengths)
{
    QString names, lengths;
    int headingsBottom = 0, itemTop = 0, widthBottom = 0;
    MessageScript script;
    BarFmtOpen({}, [&](QWidget* w) {
        QLabel* name = w->findChild<QLabel*>(QStringLiteral("lblLabel_11"));
        QLabel* length = w->findChild<QLabel*>(QStringLiteral("lblLabel_12"));
        ASSERT_TRUE(name && length);
        names = name->text();
        lengths = length->text();
        headingsBottom = name->geometry().bottom();
        itemTop = field(w, "txtSmartText_3")->geometry().top();
        widthBottom = field(w, "txtSmartText_2")->geometry().bottom();
        EXPECT_LT(name->geometry().left(), length->geometry().left());
        // Together with the last check this fixes the order from top to bottom: width box,
        // headings, item name length.
        EXPECT_GT(name->geometry().top(), widthBottom);
        // Closes the dialog directly instead of with Esc, so no quit question needs an answer from
        // the empty script.
        static_cast<QDialog*>(w)->done(QDialog::Rejected);
    });
    EXPECT_EQ(names, "Name of field");
    EXPECT_EQ(lengths, "Length of field");
    EXPECT_LE(headingsBottom, itemTop);
}
