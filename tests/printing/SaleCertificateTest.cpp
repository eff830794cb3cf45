/*
 * Prints a Form 21 sale certificate for a vehicle through clsKavendor and compares Form.tmp in the
 * program folder with a golden file. It then checks single lines of the same print for centring,
 * font codes, the empty buyer and the date, so these hold even when the golden file has been
 * written anew.
 */
#include "transactions/VoucherFixture.h"
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsKavendor.h"
#include "clsPrintFile.h"

#include <QDir>
#include <QFile>

namespace {

class SaleCertificateTest : public VoucherTest
{
protected:
    void SetUp() override
    {
        // Must run first, as the lines below fill in the company that the base class provides.
        VoucherTest::SetUp();
        company->setName1(QStringLiteral("Shree Traders"));
        company->Address().Address1 = QStringLiteral("12 Mall Road");
        company->Address().Telephone = QStringLiteral("0141-2220011");
        company->ConfigSalesTax()->setTinNumber(QStringLiteral("08123456789"));
    }
    QByteArray scBytes() const { return fileBytes(programFile(QStringLiteral("Form.tmp"))); }
};

TEST_F(SaleCertificateTest, ACertificateWithoutAnInvoiceMatchesItsGoldenFile)
{
    clsKavendor::Vehicle vehicle;
    vehicle.SrNumber = QStringLiteral("S-41");
    // Given with slashes but printed with dashes, as the check for "17-06-2007" at the end shows.
    vehicle.Date = QStringLiteral("17/06/2007");
    vehicle.Class = QStringLiteral("Agricultural Tractor");
    vehicle.Fuel = QStringLiteral("Diesel");
    vehicle.Cylinders = QStringLiteral("3");
    // The 0 stands for no invoice, so the buyer's name has nothing to come from.
    clsKavendor().SalesCertificateForm21(0, vehicle);
    const QString path = QDir(testSourceFolder(QStringLiteral("printing/golden"))).filePath("Form21.txt");
    QFile file(path);
    const QByteArray golden = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    EXPECT_EQ(scBytes(), golden);
    // With this variable set, a differing print replaces the golden file. The comparison above has
    // already failed by then, so the test passes only from the next run on.
    if (scBytes() != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(scBytes());
    }
    const clsConstants& codes = DataManager().Constants();
    const QStringList lines = clsPrintFile::Decode(scBytes()).split("\r\n");
    const QString bold = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString under = clsPrintFile::Code(codes.P_FONT_UNDERLINE_ON());
    // "FORM -21" centred in 84 with its two underline codes: 35 blanks on each side.
    EXPECT_TRUE(lines.contains(QString(5, ' ') + bold + QString(35, ' ') + under + "FORM -21"
                               + clsPrintFile::Code(codes.P_FONT_UNDERLINE_OFF()) + QString(35, ' ')
                               + clsPrintFile::Code(codes.P_FONT_BOLD_OFF())));
    // Centred in 80 here: the text takes 15, and of the 65 blanks left over the odd one goes to
    // the right.
    EXPECT_TRUE(lines.contains(QString(5 + 32, ' ') + "See Rule (a)(d)" + QString(33, ' ')));
    // Only the first address line pair is printed; the invoice's buyer prints empty.
    EXPECT_EQ(lines.filter("12 Mall Road").size(), 1);
    // Bold is switched on and off with nothing between, which is how an empty buyer prints.
    EXPECT_TRUE(lines.contains(QString(5, ' ') + "has been delivered by us to : Shri " + bold
                               + clsPrintFile::Code(codes.P_FONT_BOLD_OFF())));
    EXPECT_TRUE(lines.contains(QString(5, ' ') + "6. Fuel used                          : Diesel"));
    EXPECT_EQ(lines.filter("17-06-2007").size(), 1);
}

} // namespace
