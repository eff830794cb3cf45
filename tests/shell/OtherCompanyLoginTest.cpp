// The ledger over several companies reads another company only after the user logged into it
// with that company's own user name and password, in the login window the program shows; the
// companies are chosen with F3 and the ledger opened from the Gateway's keyboard menus.
#include "MainWindowFixture.h"

#include "support/CompanyFixture.h"

#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "frmDisplayAccountBooks.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QDate>
#include <QDir>
#include <functional>

namespace {

// The Cash account of a new company.
constexpr qint32 kOtherLoginCash = 56;
constexpr qint32 kOtherLoginSales = 82;

const QString kOtherLoginLeftOut =
    QStringLiteral("These companies are left out, as they could not be opened:\r\nGanga Stores");
const QString kOtherLoginWrong = QStringLiteral("User Name Or Password\nMay Be InCorrect");

class OtherCompanyLoginTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        modPassword::SetIterationsForTesting(1000);
        MessageScript answers({0, 0, 0, 0});
        createCompany(QStringLiteral("Shree Traders"));
        createCompany(QStringLiteral("Ganga Stores"), QStringLiteral("Manager"), QStringLiteral("gng#2"));
        // A cash sale in each company, told apart by its amount.
        cashSale(QStringLiteral("Comp0001"), 400);
        cashSale(QStringLiteral("Comp0002"), 750);
    }
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(main->CurrentNavigator(), Qt::Key_Q);
        modPassword::SetIterationsForTesting(0);
        MainWindowTest::TearDown();
    }

    // A sale of 10-04-2026 for cash written into a company's voucher tables (in its file, or on
    // the server runs on its server).
    void cashSale(const QString& folder, double amount) const
    {
        const auto db = clsCompanyLocation::OfFolder(QDir(hub().DataDirectory()).filePath(folder)).Open();
        const QDate date(2026, 4, 10);
        db->execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                    "VALUES (1, 16, ?, '1', 1, ?)",
                    {date, kOtherLoginCash});
        const struct
        {
            qint32 account, other;
            double value;
        } lines[] = {{kOtherLoginCash, kOtherLoginSales, -amount}, {kOtherLoginSales, kOtherLoginCash, amount}};
        int line = 0;
        for (const auto& l : lines)
            db->execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                        "CM2, CM3) VALUES (1, 1, 16, ?, '1', ?, ?, ?, ?, 2)",
                        {date, ++line, l.account, l.value, l.other});
    }

    // Both companies marked in the company selection of F3.
    void chooseBothCompanies()
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = w->findChild<VSFlexGrid*>(QStringLiteral("vsfGrid"));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->Rows(), 3);
            for (int row : {1, 2}) {
                list->setRow(row);
                QTest::keyClick(list, Qt::Key_Space);
            }
            QTest::keyClick(list, Qt::Key_F12);
        }});
        QTest::keyClick(main.get(), Qt::Key_F3);
    }

    // Display > Account Books > Ledgers of Cash for April 2026 from the Gateway; `login`, when
    // given, answers the login window of the other company. The amounts of the ledger's rows.
    QStringList cashLedger(const ModalDriver::Step& login)
    {
        QStringList amounts;
        const ModalDriver::Step options = [](QWidget* w) {
            chooseIn(w, 3, QStringLiteral("Cash"));
            type(w, "txtSmartText_0", QStringLiteral("01/04/2026"));
            type(w, "txtSmartText_1", QStringLiteral("30/04/2026"));
            pressKey(w, Qt::Key_F12);
        };
        const ModalDriver::Step read = [&amounts](QWidget* w) {
            auto* books = qobject_cast<frmDisplayAccountBooks*>(w);
            ASSERT_NE(books, nullptr) << w->objectName().toStdString();
            const VSFlexGrid& grid = *books->Grid();
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                for (int c = 0; c < grid.Cols(); ++c)
                    if (const QString cell = grid.TextMatrix(r, c).trimmed();
                        cell == QLatin1String("400.00") || cell == QLatin1String("750.00"))
                        amounts << cell;
            w->close();
        };
        const ModalDriver::Step back = [](QWidget* w) { pressEscTwice(w); };
        const auto fromTheGateway = [this] {
            for (int i = 0; i < 5 && main->CurrentNavigator() != 1; ++i)
                key(main->CurrentNavigator(), Qt::Key_Escape);
            ASSERT_EQ(main->CurrentNavigator(), 1);
            key(1, Qt::Key_D);
            key(9, Qt::Key_A);
            key(10, Qt::Key_L);
        };
        if (login) {
            ModalDriver driver({options, login, read, back});
            fromTheGateway();
        } else {
            ModalDriver driver({options, read, back});
            fromTheGateway();
        }
        amounts.sort();
        return amounts;
    }
};

// The login window of the other company with a user name and password typed and F12.
ModalDriver::Step OtherLoginTyped(const QString& user, const QString& password)
{
    return [user, password](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Login - Ganga Stores"));
        type(w, "txtSmartText1_0", user);
        type(w, "txtSmartText1_1", password);
        pressKey(w, Qt::Key_F12);
    };
}

TEST_F(OtherCompanyLoginTest, TheOtherCompanysRowsComeOnlyAfterItsOwnUsersLogin)
{
    openCompany(QStringLiteral("Shree Traders"));
    chooseBothCompanies();
    ASSERT_EQ(hub().SelectedCompanies().size(), 2);

    // Esc in its login window: the other company is left out, and the user is told.
    {
        MessageScript answers({0});
        EXPECT_EQ(cashLedger([](QWidget* w) {
                      EXPECT_EQ(w->windowTitle(), QStringLiteral("Login - Ganga Stores"));
                      pressEscTwice(w);
                  }),
                  QStringList{"400.00"});
        EXPECT_EQ(shown(answers), QStringList{kOtherLoginLeftOut});
    }
    // The open company's user and password are no login to the other company; nor is the
    // other company's user with a wrong password. Each is refused as the company-open login
    // refuses it, and Esc then leaves the company out.
    for (const auto& [user, password] :
         {std::pair{"Owner", "own#1"}, std::pair{"Manager", "own#1"}, std::pair{"Manager", "GNG#2"}}) {
        MessageScript answers({0, 0});
        EXPECT_EQ(cashLedger([user, password](QWidget* w) {
                      OtherLoginTyped(QString::fromLatin1(user), QString::fromLatin1(password))(w);
                      EXPECT_TRUE(w->isVisible());
                      // The password typed is not kept in the window.
                      EXPECT_TRUE(field(w, QStringLiteral("txtSmartText1_1"))->text().isEmpty());
                      pressEscTwice(w);
                  }),
                  QStringList{"400.00"})
            << user << " / " << password;
        EXPECT_EQ(shown(answers), (QStringList{kOtherLoginWrong, kOtherLoginLeftOut})) << user << " / " << password;
    }
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Owner"));

    // The other company's own user and password: its rows are shown with the open company's,
    // and the open company keeps its logged-in user.
    {
        MessageScript answers;
        EXPECT_EQ(cashLedger(OtherLoginTyped(QStringLiteral("Manager"), QStringLiteral("gng#2"))),
                  (QStringList{"400.00", "750.00"}));
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Owner"));
    // Logged in once, the company is read again without asking.
    {
        MessageScript answers;
        EXPECT_EQ(cashLedger(nullptr), (QStringList{"400.00", "750.00"}));
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
    }
}

// Whoever opens a company next logs into the other company afresh.
TEST_F(OtherCompanyLoginTest, ALoginToTheOtherCompanyEndsWithTheOpenCompany)
{
    openCompany(QStringLiteral("Shree Traders"));
    chooseBothCompanies();
    {
        MessageScript answers;
        EXPECT_EQ(cashLedger(OtherLoginTyped(QStringLiteral("Manager"), QStringLiteral("gng#2"))),
                  (QStringList{"400.00", "750.00"}));
    }
    key(1, Qt::Key_Q);
    openCompany(QStringLiteral("Shree Traders"));
    MessageScript answers({0});
    EXPECT_EQ(cashLedger([](QWidget* w) { pressEscTwice(w); }), QStringList{"400.00"});
    EXPECT_EQ(shown(answers), QStringList{kOtherLoginLeftOut});
}

// The other company's user table found damaged at its login: told as damage under that
// company's name, the login window closes, and the company is left out.
TEST_F(OtherCompanyLoginTest, ADamagedUserTableOfTheOtherCompanyIsToldUnderItsOwnName)
{
    const QString other = QDir(hub().DataDirectory()).filePath(QStringLiteral("Comp0002/Data.db"));
    ASSERT_GT(ZeroTablePage(other, QStringLiteral("USER_MASTER")), 1);
    openCompany(QStringLiteral("Shree Traders"));
    chooseBothCompanies();
    MessageScript answers({0, 0});
    bool stillOpen = true;
    EXPECT_EQ(cashLedger([&stillOpen](QWidget* w) {
                  OtherLoginTyped(QStringLiteral("Manager"), QStringLiteral("gng#2"))(w);
                  stillOpen = w->isVisible();
                  if (stillOpen)
                      pressEscTwice(w);
              }),
              QStringList{"400.00"});
    EXPECT_FALSE(stillOpen);
    const QStringList texts = shown(answers);
    ASSERT_EQ(texts.size(), 2) << texts.join('|').toStdString();
    // Named as the other company, whose file it is, not the open one's: nothing to close.
    EXPECT_TRUE(
        texts[0].startsWith(QStringLiteral("The company \"Ganga Stores\" is damaged: a part of its file ") +
                            QDir::toNativeSeparators(other)))
        << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Enter nothing more")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("\r\nRestore the company from ")) &&
                texts[0].contains(QStringLiteral("(Company > Restore)")))
        << texts[0].toStdString();
    EXPECT_EQ(texts[1], kOtherLoginLeftOut);
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Owner"));
}

} // namespace
