/*
 * Lays text boxes, labels and a status bar with differing tags on one bare form, runs
 * ApplyFormAppearance over it once, and checks the alignment and font each control ends with. The
 * form on the stack owns its controls, so nothing is deleted by hand.
 */
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "modCommon.h"
#include "modFormAppearance.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(FormAppearanceTest, TextBoxesAndLabelsFollowTheirTags)
{
    QWidget form;
    auto box = [&form](const char* tag) {
        auto* b = new SmartTextBox(&form);
        b->setTag(QString::fromLatin1(tag));
        return b;
    };
    auto label = [&form](const char* tag) {
        auto* l = new QLabel(QStringLiteral("x"), &form);
        l->setFont(QFont(QStringLiteral("Serif"), 7));
        // With a null tag the property is never set, which is another case than an empty tag.
        if (tag)
            l->setProperty("Tag", QString::fromLatin1(tag));
        return l;
    };
    SmartTextBox* q1 = box("q1");
    SmartTextBox* n = box("N");
    SmartTextBox* qty = box("QTY");
    SmartTextBox* plain = box("");
    QLabel* headder = label("Headder");
    QLabel* title = label("TITLE");
    QLabel* untagged = label(nullptr);
    auto* bar = new SmartStatusBar(&form);
    const QFont barFont = bar->lblcaption()->font();
    // Given a value first, so that finding it empty afterwards shows the call cleared it.
    modGloble::setEscControlName(QStringLiteral("txtSmartText"));

    modGloble::ApplyFormAppearance(&form);

    EXPECT_TRUE(modGloble::EscControlName().isEmpty());
    EXPECT_FALSE(q1->alignment() & Qt::AlignRight);
    EXPECT_TRUE(n->alignment() & Qt::AlignRight);
    EXPECT_TRUE(qty->alignment() & Qt::AlignRight);
    EXPECT_FALSE(plain->alignment() & Qt::AlignRight);
    EXPECT_EQ(plain->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(headder->font().underline());
    EXPECT_TRUE(headder->font().italic());
    // The label keeps the Serif 7 it was built with, while the untagged one, built alike, turns
    // bold at 10 points.
    EXPECT_EQ(title->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(title->font().pointSize(), 7);
    EXPECT_TRUE(untagged->font().bold());
    EXPECT_EQ(untagged->font().pointSize(), 10);
    EXPECT_EQ(bar->lblcaption()->font(), barFont);
}

} // namespace
