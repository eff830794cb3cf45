/*
 * Prints a fixed-layout sale certificate as lines of text with printer codes into a print file.
 * Its data comes from three places: the company's own particulars, the invoice with its buyer and
 * first item line, and the vehicle fields handed in. The invoice look-ups build on each other: the
 * invoice gives the buyer's code, which gives name and address, and the first line gives the
 * master codes behind the chassis and engine numbers. Each text line but the final form feed goes
 * through one helper that adds the left margin.
 */
#include "clsKavendor.h"

#include "clsCompany.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsMasterAddress.h"
#include "clsPrintFile.h"
#include "db/dvError.h"

#include <QDate>

namespace {

constexpr int kStockLine = 2;
constexpr int kApprovalLine = 5;
constexpr int kSizeMaster = 51;
constexpr int kShadeMaster = 52;

} // namespace

void clsKavendor::SalesCertificateForm21(qint32 lngTransCode, const Vehicle& vehicle)
{
    const clsConstants& codes = DataManager().Constants();
    const auto code = [](const QByteArray& bytes) { return clsPrintFile::Code(bytes); };
    const QString boldOn = code(codes.P_FONT_BOLD_ON()), boldOff = code(codes.P_FONT_BOLD_OFF());
    const QString underOn = code(codes.P_FONT_UNDERLINE_ON()), underOff = code(codes.P_FONT_UNDERLINE_OFF());
    const QString margin(5, QLatin1Char(' '));
    const clsCompany& company = CompanyObject();
    clsMaster& master = MasterObject();

    // The file is opened before any look-up, so a path that cannot be written ends the call at
    // once.
    clsPrintFile file(FileName);
    if (!file.Open())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error"), QStringLiteral("clsKavendor"));
    const auto line = [&](const QString& text) { file.WriteLine(margin + text); };

    // The dealer.
    const auto salesTax = company.ConfigSalesTax();
    const auto& address = company.Address();
    for (int i = 0; i < 3; ++i)
        line(QString());
    line(clsPrintFile::RPad(QStringLiteral("Tin No : ") + (salesTax ? salesTax->TinNumber() : QString()), 40)
         + clsPrintFile::LPad(QStringLiteral("Tel : ") + address.Telephone, 40));
    line(QStringLiteral("TC No  : ") + (salesTax ? salesTax->RSTRegNumber() : QString()));
    const QString name = company.PrintName().isEmpty() ? company.Name1() : company.PrintName();
    // The name is padded to 40 because double-width characters take two columns each, which fills
    // the same 80 columns as the other lines. The codes stand outside the padded text and so do
    // not count towards its width.
    line(code(codes.P_NEW_PAGE_STRING()) + code(codes.P_DRAW_WIDE_ON()) + boldOn + clsPrintFile::CPad(name, 40) + boldOff
         + code(codes.P_DRAW_WIDE_OFF()));
    // Address lines go two to a row; a pair with both parts empty prints no row, so the lines
    // below move up.
    for (const auto& [first, second] : {std::pair(address.Address1, address.Address2),
                                        std::pair(address.Address3, address.Address4)})
        if (!first.isEmpty() || !second.isEmpty())
            line(clsPrintFile::CPad(first + QLatin1Char(' ') + second, 80));
    line(QString());

    // The invoice: buyer, narration, and the first item line's size and shade.
    const clsMaster::Conditions invoice{{QStringLiteral("VchCode"), lngTransCode}};
    // A transaction code of 0 stands for no invoice: the buyer stays 0, no address is loaded and
    // the name is empty.
    const qint32 buyer =
        lngTransCode ? master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("MasterCode1"), invoice).toInt()
                     : 0;
    clsMasterAddress buyerAddress;
    if (buyer)
        buyerAddress.Load1(buyer);
    const QString buyerName = buyer ? master.GetMasterName(2, buyer) : QString();
    const QString narration =
        lngTransCode ? master.GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("Narration1"), invoice).toString()
                     : QString();
    // For invoice 57 this gives VchCode = 57 And SrNumber = 1 And (RecType = 2 Or RecType = 5).
    // The brackets are needed, since And binds tighter than Or and type 5 lines of other invoices
    // would match without them.
    const QString firstLine = QStringLiteral("VchCode = %1 And SrNumber = 1 And (RecType = %2 Or RecType = %3) ")
                                  .arg(lngTransCode)
                                  .arg(kStockLine)
                                  .arg(kApprovalLine);
    // Takes the master code from the given column of the first item line and turns it into that
    // master's name; a missing line or a code of 0 gives an empty text.
    const auto lineMaster = [&](const char* column, int type) {
        if (!lngTransCode)
            return QString();
        const qint32 found =
            master.GetCustomFieldValue(QStringLiteral("Trans2"), QString::fromLatin1(column), firstLine).toInt();
        return found ? master.GetMasterName(type, found) : QString();
    };
    const QString chassis = lineMaster("CM7", kSizeMaster);
    const QString engine = lineMaster("CM6", kShadeMaster);

    // The width is 84 where the padded text holds a pair of codes and 80 where it holds none: the
    // codes use up characters but no paper, and the four extra make up for them.
    line(boldOn + clsPrintFile::CPad(underOn + QStringLiteral("FORM -21") + underOff, 84) + boldOff);
    line(clsPrintFile::CPad(QStringLiteral("See Rule (a)(d)"), 80));
    line(QString());
    line(boldOn + clsPrintFile::CPad(underOn + QStringLiteral("SALE CERTIFICATE") + underOff, 84) + boldOff);
    line(QString());
    // Condensed print starts here and ends after the next line, so both are centred in 126 of the
    // narrower characters.
    line(code(codes.P_CONDENSE_ON())
         + clsPrintFile::CPad(QStringLiteral("[To be issued by manufacturer/Dealer or offcer of Defence Department (in "
                                             "case of Military auctioned vehicles)"),
                              126));
    line(clsPrintFile::CPad(
             QStringLiteral("for persentation along with the application for registration of motor vehicle.]"), 126)
         + code(codes.P_CONDENSE_OFF()));
    line(QString());
    // Both 05-04-2024 and 05/04/2024 print as 05-04-2024. Text that is no valid date in either
    // form, such as 31-02-2024, prints as typed apart from outer spaces.
    const QDate date = QDate::fromString(vehicle.Date.trimmed(), QStringLiteral("dd-MM-yyyy")).isValid()
                           ? QDate::fromString(vehicle.Date.trimmed(), QStringLiteral("dd-MM-yyyy"))
                           : QDate::fromString(vehicle.Date.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QString dateText = date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : vehicle.Date.trimmed();
    line(clsPrintFile::RPad(QStringLiteral("S.No. : ") + boldOn + vehicle.SrNumber + boldOff, 44)
         + clsPrintFile::LPad(QStringLiteral("Date ") + boldOn + dateText + boldOff, 44));
    line(QString());
    line(QStringLiteral("Certified that ") + boldOn + QStringLiteral("One KAVENDOR Tractor") + boldOff);
    line(QString());
    line(QStringLiteral("has been delivered by us to : Shri ") + boldOn + buyerName + boldOff);
    line(QStringLiteral("Name of the buyer           :      "));
    // The first address line of the buyer lands beside the relation, so the address proper is
    // taken from lines two to four.
    line(QStringLiteral("Wife/Son/Daughter of        :      ") + buyerAddress.Address1());
    line(QStringLiteral("Address  (Permanent)        :      ") + buyerAddress.Address2());
    line(QStringLiteral("         (Temporary)        :      ") + buyerAddress.Address3());
    line(QStringLiteral("                            :      ") + buyerAddress.Address4());
    line(QString());
    line(QStringLiteral("The vehicle is held under agreement of Hire Purchase/Lease/Hypothecation with"));
    line(boldOn + narration + boldOff);
    line(QString());
    line(QString(80, QLatin1Char('=')));
    line(QString());
    line(boldOn + clsPrintFile::CPad(QStringLiteral("The Details of the Vehicle are given below"), 80) + boldOff);
    line(QString());
    const std::pair<const char*, QString> details[] = {
        {"1. Class of Vehicle                   : ", vehicle.Class},
        {"2. Makers Name                        : ", QStringLiteral("Velmora Tractors Ltd.")},
        {"3. Chassis Number                     : ", chassis},
        {"4. Engine Number                      : ", engine},
        {"5. Horse Power of Cubic Capacity      : ", vehicle.Capacity},
        {"6. Fuel used                          : ", vehicle.Fuel},
        {"7. Number of Cylinders                : ", vehicle.Cylinders},
        {"8. Year of manufacture                : ", vehicle.MfgYear},
        {"9. Seating Capacity (inculding driver): ", vehicle.Seating},
        {"10.Unladen Weight                     : ", vehicle.UnladenWt},
        {"11. Color or colours of the body      : ", vehicle.Colour},
        {"12. Gross Vehicle weight              : ", vehicle.GrossWt},
        {"13. Type of body                      : ", vehicle.Body},
    };
    for (const auto& [label, value] : details)
        line(QString::fromLatin1(label) + value);
    line(QString());
    line(QString());
    line(clsPrintFile::LPad(QStringLiteral("For : ") + boldOn + company.Name1() + boldOff, 84));
    line(QString());
    line(clsPrintFile::LPad(QStringLiteral("Manager"), 80));
    // Written past the margin helper, so no spaces go before the form feed.
    file.WriteLine(code(codes.P_FORM_FEED()));
    if (!file.Close())
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error"), QStringLiteral("clsKavendor"));
}
