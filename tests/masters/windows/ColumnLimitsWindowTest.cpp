// A value a master's column cannot hold is refused at the window's field, naming the field and
// its limit, before it could reach the database ("CHECK constraint failed: Master", "Value of
// CM3 must be between ..."): every bound field takes its column's length or range.
#include "MasterWindowsFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QToolTip>

namespace {

using ColumnLimitsWindowTest = MasterWindowsTest;

QString Told()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST_F(ColumnLimitsWindowTest, ATextOrNumberPastItsColumnIsToldAtTheFieldOfEveryMasterWindow)
{
    const QString name10000(10000, QLatin1Char('a'));
    const struct
    {
        const char* window;
        const char* field;
        const char* keys;
        QString pasted;
        const char* shown;
        QString told;
    } cases[] = {
        {"frmMasterAccountAdd", "txtSmartText_0", "", name10000, "",
         "Name Takes At Most 40 Characters: A Text Of 10000 Characters Is Not Taken."},
        {"frmMasterGroupAdd", "txtSmartText_1", "", QString(41, QLatin1Char('b')), "",
         "Alias Takes At Most 40 Characters: A Text Of 41 Characters Is Not Taken."},
        {"frmConfigBarCodeMaster", "txtSmartText_1", "Retail", QString(150, QLatin1Char('c')), "Retail",
         "Name Takes At Most 150 Characters: A Text Of 156 Characters Is Not Taken."},
        {"frmConfigBarCodeMaster", "txtSmartText_2", "40000", QString(), "4000",
         "\"0\" Is Not Taken: Width Takes A Number From 0 To 32767."},
        {"frmMasterCustomer", "txtSmartText_11", "99999999999", QString(), "999999999",
         "\"9\" Is Not Taken: Family member's Takes A Number From -2147483648 To 2147483647."},
    };
    for (const auto& c : cases) {
        QString shown = QStringLiteral("not opened"), told;
        // Nothing is asked: nothing refused was taken.
        MessageScript script;
        ModalDriver driver({[&](QWidget* w) {
            SmartTextBox* box = field(w, QString::fromLatin1(c.field));
            ASSERT_NE(box, nullptr) << c.window << " " << c.field;
            QToolTip::hideText();
            WindowKeys::Type(box, QString::fromLatin1(c.keys));
            if (!c.pasted.isEmpty()) {
                QApplication::clipboard()->setText(c.pasted);
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
            told = Told();
            shown = box->text();
            pressEscTwice(w);
            if (w->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
            }
        }});
        clsWindowOpener::Open(QString::fromLatin1(c.window), nullptr);
        EXPECT_EQ(told, c.told) << c.window << " " << c.field;
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.window << " " << c.field;
    }
    QToolTip::hideText();
}

// A barcode format of a thousand columns is saved (its width is shown grouped, 1,000, once
// left), and a label template longer than the Master row holds is refused before the save,
// naming the field and its length.
TEST_F(ColumnLimitsWindowTest, ABarCodeFormatSavesAWideWidthAndRefusesATemplateItsRowCannotHold)
{
    // OK to the refusal and to the notice of the save.
    MessageScript script({0, 0});
    ModalDriver driver({[&](QWidget* w) {
        type(w, "txtSmartText_1", QStringLiteral("Wide"));
        const char* lengths[] = {"1000", "500", "200", "200", "100"};
        for (int i = 0; i < 5; ++i)
            type(w, ("txtSmartText_" + std::to_string(2 + i)).c_str(), QString::fromLatin1(lengths[i]));
        auto* templ = w->findChild<QPlainTextEdit*>(QStringLiteral("txtSmartText_8"));
        ASSERT_NE(templ, nullptr);
        templ->setPlainText(QString(300, QLatin1Char('x')));
        pressKey(w, Qt::Key_F12);
        templ->setPlainText(QStringLiteral("<ITEM_NAME>"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    }});
    clsWindowOpener::Open(QStringLiteral("frmConfigBarCodeMaster"), nullptr);
    EXPECT_EQ(script.texts(),
              QStringList({"Label Printing Format Takes At Most 255 Characters: A Text Of 300 Characters Is Not Taken.",
                           "Master Successfully Created"}));
    const qint32 code = codeOf(61, QStringLiteral("Wide"));
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "CM1").toInt(), 1000);
    EXPECT_EQ(column(code, "C1").toString(), QStringLiteral("<ITEM_NAME>"));
}
