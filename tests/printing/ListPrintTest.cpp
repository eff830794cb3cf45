#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsListPrint.h"
#include "dvError.h"
#include "modCodePage.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A printed list over a company object of its own: the print reads only the company's names,
// address and page length.
class ListPrintTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->Address().Address1 = QStringLiteral("12 Station Road");
        company->Address().Address2 = QStringLiteral("Jaipur");
        company->Address().Address4 = QStringLiteral("Rajasthan");
        company->ConfigGenral()->setLinePerPage(14);
        hub().setCompanyObject(company);
    }

    // The shortcut list's rows: "A" to "L" with a function for every third.
    static QStringList Rows(int count)
    {
        QStringList rows;
        for (int i = 0; i < count; ++i)
            rows << QStringLiteral("%1%2").arg(QChar(u'A' + i), -20).arg(i % 3 == 0 ? "Sales Voucher" : "");
        return rows;
    }
    static clsListPrint::Texts Texts(int count)
    {
        return {QStringLiteral("Keyboard Shortcuts"), QStringLiteral("No of Display Records : %1").arg(count),
                QStringLiteral("%1%2").arg("Key Name", -20).arg("Function On Key Press")};
    }
    QByteArray Printed() const
    {
        QFile file(programFile(QStringLiteral("VchList.tmp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<clsCompany> company;
};

QByteArray Golden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

struct GoldenCase
{
    const char* file;
    PrintOptions options;
    int rows;
    int linesPerPage;
};

// Page numbers, company name, address and date range on and off; the first case fills its
// last page exactly at the last row.
const GoldenCase kGolden[] = {
    {"list_defaults.txt", {QStringLiteral("Keyboard Shortcuts"), QString(), true, false, true, true, 1}, 12, 14},
    {"list_all_off.txt", {QStringLiteral("Keyboard Shortcuts"), QString(), false, false, false, false, 1}, 12, 8},
    {"list_name_only.txt",
     {QStringLiteral("Keyboard Shortcuts"), QStringLiteral("Users"), true, true, false, true, 5},
     9,
     10},
    {"list_pages_no_name.txt", {QString(), QString(), false, false, true, true, 3}, 10, 9},
};

} // namespace

TEST_F(ListPrintTest, WritesTheListAsTheGoldenFilesShow)
{
    for (const GoldenCase& c : kGolden) {
        company->ConfigGenral()->setLinePerPage(c.linesPerPage);
        clsListPrint::Write(QStringLiteral("VchList.tmp"), c.options, Texts(c.rows), Rows(c.rows));
        EXPECT_EQ(Printed(), Golden(c.file)) << c.file;
    }
}

TEST_F(ListPrintTest, EndsWithTheEndOfListLineRightAlignedAndAFormFeed)
{
    clsListPrint::Write(QStringLiteral("VchList.tmp"), PrintOptions(), Texts(3), Rows(3));
    const QList<QByteArray> lines = Printed().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.last(), QByteArray());
    EXPECT_EQ(lines[lines.size() - 2], QByteArray(61, ' ') + "=== End of List ===\f\r");
    EXPECT_EQ(lines[lines.size() - 3], "\x1bG" + QByteArray(55, ' ') + "No of Display Records : 3\x1bH\r");
}

TEST_F(ListPrintTest, APageFullAtTheLastRowGetsNoContinuationLine)
{
    // The header counts 3 lines, the title 1, the page line 2 and the column head 3; a page of
    // 14 lines is full once 13 are counted, at the fourth row.
    company->ConfigGenral()->setLinePerPage(14);
    const PrintOptions options{QStringLiteral("Keyboard Shortcuts"), QString(), true, false, true, true, 1};
    clsListPrint::Write(QStringLiteral("VchList.tmp"), options, Texts(4), Rows(4));
    EXPECT_FALSE(Printed().contains("contd."));
    clsListPrint::Write(QStringLiteral("VchList.tmp"), options, Texts(5), Rows(5));
    EXPECT_TRUE(Printed().contains("contd. on page 2 ...\f"));
}

TEST_F(ListPrintTest, TextIsWrittenInWindows1252)
{
    company->setPrintName(QString::fromUtf8("Caf\u00e9 \u20ac \u20b9 Stores"));
    clsListPrint::Write(QStringLiteral("VchList.tmp"), PrintOptions(), Texts(1), Rows(1));
    // The print name stands in for the name; the rupee sign has no byte of the code page: a
    // text-mode printer gets "?", the preview and the page printer the sign itself.
    EXPECT_TRUE(clsPrintFile::ForTextMode(Printed()).contains("Caf\xe9 \x80 ? Stores"));
    EXPECT_TRUE(clsPrintFile::Decode(Printed()).contains(QString::fromUtf8("Caf\u00e9 \u20ac \u20b9 Stores")));
    EXPECT_FALSE(Printed().contains("Shree Traders"));
    EXPECT_TRUE(Printed().startsWith("\x1b@\x1bW\x01"));
}

TEST_F(ListPrintTest, AFailedPrintLeavesTheOlderFileAsItWas)
{
    QFile older(programFile(QStringLiteral("VchList.tmp")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older print");
    older.close();
    // No company: the header cannot be written once the file is open.
    hub().setCompanyObject(nullptr);
    EXPECT_THROW(clsListPrint::Write(QStringLiteral("VchList.tmp"), PrintOptions(), Texts(1), Rows(1)), dvError);
    EXPECT_EQ(Printed(), QByteArray("older print"));
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList{QStringLiteral("VchList.tmp")});
}

TEST(CodePage, Windows1252BytesComeFromTheCodePageNotLatin1)
{
    EXPECT_EQ(modCodePage::ToWindows1252(QString::fromUtf8("\u20ac\u2013\u0178\u00e9")), QByteArray("\x80\x96\x9f\xe9"));
    EXPECT_EQ(modCodePage::ToWindows1252(QString::fromUtf8("a\u20b9b")), QByteArray("a?b"));
    QString withNul = QStringLiteral("x");
    withNul.append(QChar(0));
    EXPECT_EQ(modCodePage::ToWindows1252(withNul), QByteArray("x\0", 2));
    EXPECT_FALSE(modCodePage::InWindows1252(0x20B9));
    EXPECT_TRUE(modCodePage::InWindows1252(0x20AC));
    EXPECT_EQ(modCodePage::FromWindows1252("\x80\x96"), QString::fromUtf8("\u20ac\u2013"));
}
