#include "modPassword.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Hashing at the program's count takes a good fraction of a second; the form and the rules
// do not depend on the count.
class PasswordTest : public ::testing::Test
{
protected:
    void SetUp() override { modPassword::SetIterationsForTesting(1000); }
    void TearDown() override { modPassword::SetIterationsForTesting(0); }
};

TEST_F(PasswordTest, HashFormIsFortyCharactersOfSaltAndKey)
{
    const QString stored = HashPassword(QStringLiteral("Secret@1"));
    ASSERT_EQ(stored.size(), 40);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_EQ(stored.at(0), QLatin1Char('$'));
    EXPECT_EQ(stored.at(17), QLatin1Char('$'));
    EXPECT_EQ(QByteArray::fromBase64(stored.mid(1, 16).toLatin1()).size(), 12);
    EXPECT_EQ(QByteArray::fromBase64(stored.mid(18).toLatin1()).size(), 16);
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
}

TEST_F(PasswordTest, KeyIsPbkdf2HmacSha256OverTheStoredSalt)
{
    // Salt bytes 0..11, 1000 iterations, computed independently of this code.
    const QString known = QStringLiteral("$AAECAwQFBgcICQoL$KzX/ExN9sSJ79veu0rjvGg");
    EXPECT_TRUE(PasswordMatches(QStringLiteral("Dovrane"), known));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("dovrane"), known));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("Dovrane "), known));
}

TEST_F(PasswordTest, TwoHashesOfOnePasswordDifferAndBothVerify)
{
    const QString first = HashPassword(QStringLiteral("ram123"));
    const QString second = HashPassword(QStringLiteral("ram123"));
    EXPECT_NE(first, second);
    EXPECT_TRUE(PasswordMatches(QStringLiteral("ram123"), first));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("ram123"), second));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("ram124"), first));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("RAM123"), second));
}

TEST_F(PasswordTest, StoredFormIsWrittenUnchangedAndEmptyStaysEmpty)
{
    const QString stored = HashPassword(QStringLiteral("abc"));
    EXPECT_EQ(HashPassword(stored), stored);
    EXPECT_EQ(HashPassword(QString()), QString());
}

TEST_F(PasswordTest, MatchingRules)
{
    struct Case
    {
        const char* typed;
        const char* stored;
        bool matches;
    };
    const Case cases[] = {
        {"", "", true},              // no password
        {"x", "", false},            // none stored: only empty text matches
        {"Secret", "Secret", true},  // a clear value of an older database
        {"secret", "Secret", false}, // case counts
        {"Secre", "Secret", false},
        {"", "Secret", false},
        {"", "$AAECAwQFBgcICQoL$KzX/ExN9sSJ79veu0rjvGg", false},
        // a damaged hash form never matches and never fails
        {"Dovrane", "$AAECAwQFBgc*CQoL$KzX/ExN9sSJ79veu0rjvGg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordMatches(QString::fromLatin1(c.typed), QString::fromLatin1(c.stored)), c.matches)
            << c.typed << " / " << c.stored;
}

TEST(PasswordIterations, TheProgramUsesOneCountOf600000)
{
    EXPECT_EQ(modPassword::Iterations, 600000);
    modPassword::SetIterationsForTesting(0);
    EXPECT_EQ(modPassword::CurrentIterations(), 600000);
}

} // namespace
