/*
 * Checks the caption that Ctrl+S toggles, with one routine run over a table of report windows.
 * Each table entry knows how to open its window and hands it to the routine, which presses Ctrl+S
 * three times: on, off and on again. It compares the caption's place and look with the entry, and
 * the grid's selection mode with the caption's state. The vouchers are written once, before the
 * first window opens.
 */
#include "../VatFixture.h"

#include "VoucherListOpen.h"
#include "WindowKeys.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayAccountSummary.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayOutstanding.h"
#include "frmDisplayVATReport.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Ctrl+S's "Multi Record Selection" caption of every report window that has one: each window
// opened as the program opens it, the caption where and as that window shows it.
class SelectionCaption : public VatTest
{
protected:
    void SetUp() override
    {
        VatTest::SetUp();
        modReportWindows::Register();
    }

    // Where a window's caption sits once shown.
    enum class Place { BesideHeading, OverGridRight, WindowTopRight };
    // The entries are filled by position, so the order of these fields matters. The check is
    // passed into the opener, not run on a returned window, because the window lives only as long
    // as the opener's call.
    struct Case
    {
        const char* window;
        // Opens the window, runs the check on it and closes it.
        std::function<void(const std::function<void(frmReportWindow&)>&)> open;
        Place place;
        bool red; // red and bold, or as the window's other labels
    };

    // Shows the window made and given its properties by name, as the window opener does.
    static void Shown(frmReportWindow* made, const QVariantMap& properties,
                      const std::function<void(frmReportWindow&)>& check)
    {
        // Takes ownership of the window and deletes it on return, also when the ASSERT below
        // leaves early; the check must not keep the reference.
        std::unique_ptr<frmReportWindow> window(made);
        for (auto it = properties.begin(); it != properties.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        // A failure here returns from this function alone and skips the check.
        ASSERT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        check(*window);
    }
};

TEST_F(SelectionCaption, CtrlSShowsTheCaptionWhereTheWindowHasItAndASecondCtrlSHidesIt)
{
    vatPurchases();
    // A balanced voucher of 250 between bank and party. Its type 14 is the one the voucher list
    // below is opened for.
    voucher(501, 14, day(14), "2", {{kBank, -250}, {kParty, 250}});
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', -10)",
                 {kParty});
    const Case cases[] = {
        {"frmDisplayOutstanding",
         [](const auto& check) { Shown(new frmDisplayOutstanding, {{"FormType", 1}}, check); },
         Place::BesideHeading, true},
        {"frmDisplayBankStatment",
         [](const auto& check) {
             Shown(new frmDisplayBankStatment,
                   {{"FormType", "BANK_RECON_ALL"}, {"AccountName", "State Bank"}, {"AccountCode", QString::number(kBank)},
                    {"StartingDate", day(1)}, {"EndingDate", day(30)}, {"ClearingDate", day(30)},
                    {"OptionValue1", false}},
                   check);
         },
         Place::BesideHeading, true},
        {"frmDisplayVATReport",
         [](const auto& check) {
             Shown(static_cast<frmReportWindow*>(frmDisplayVATReport::Create(nullptr)),
                   {{"FormType", "VAT_PURCHASE_REGISTER_1"}, {"FormHeadder", "VAT Form - 7 (Part I)"},
                    {"StartingDate", day(1)}, {"EndingDate", day(30)}},
                   check);
         },
         Place::OverGridRight, false},
        {"frmDisplayAccountSummary",
         [](const auto& check) {
             Shown(new frmDisplayAccountSummary, {{"FormType", 3}, {"AccountCode", kParty}, {"AccountName", "Ram Lal"}},
                   check);
         },
         Place::WindowTopRight, false},
        {"frmDisplayAccountBooks",
         [](const auto& check) {
             Shown(new frmDisplayAccountBooks,
                   {{"FormType", 2}, {"AccountCode", kBank}, {"AccountName", "State Bank"}, {"StartingDate", day(1)},
                    {"EndingDate", day(30)}},
                   check);
         },
         Place::OverGridRight, true},
        {"frmDisplayVoucher",
         [](const auto& check) {
             // OpenVoucherList makes this window itself, so Shown is not used; the lambda passes
             // the list on as its base class.
             OpenVoucherList(14, {}, [&](frmDisplayVoucher& list) { check(list); });
         },
         Place::OverGridRight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Set inside the callback, so a window that never reached the check fails the test instead
        // of passing unnoticed.
        bool checked = false;
        c.open([&](frmReportWindow& window) {
            checked = true;
            EXPECT_EQ(window.objectName(), QString::fromLatin1(c.window));
            VSFlexGrid* grid = window.Grid();
            // Puts the current row on the first data row, below the fixed ones. A grid without
            // data is left alone.
            if (grid->Rows() > grid->FixedRows())
                grid->setRow(grid->FixedRows());
            auto* caption = window.findChild<QLabel*>(QStringLiteral("lblSelect"));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), QStringLiteral("Multi Record Selection"));
            EXPECT_FALSE(caption->isVisible());

            QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(caption->isVisible());
            EXPECT_EQ(grid->SelectionMode(), int(flexSelectionListBox));
            // The key must show the label that was already there, not add another of the same
            // name.
            EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("lblSelect")).size(), 1);
            const QRect at = caption->geometry();
            const QRect gridAt = grid->geometry();
            switch (c.place) {
            // Right of the heading, above the grid, and overlapping the heading in height without
            // having to line up with it: a heading from 40 to 60 accepts a caption from 45 to 65.
            case Place::BesideHeading: {
                const QRect heading = window.Label(1)->geometry();
                EXPECT_GE(at.left(), heading.right());
                EXPECT_LE(at.bottom(), gridAt.top());
                EXPECT_LT(at.top(), heading.bottom());
                EXPECT_GT(at.bottom(), heading.top());
                break;
            }
            case Place::OverGridRight:
                EXPECT_EQ(at.right(), gridAt.right());
                // QRect's bottom is the last row inside, hence the + 1. The caption rests on the
                // grid's upper edge unless there is too little room: at height 20 a grid at 50
                // gives 30 to 49, while a grid at 12 gives 0 to 19, over the grid's first rows.
                EXPECT_EQ(at.bottom() + 1, std::max(at.height(), gridAt.top()));
                break;
            case Place::WindowTopRight:
                EXPECT_EQ(at.top(), 0);
                // Leaves 10 pixels to the window's edge: in a window 800 wide the caption's last
                // column is 789.
                EXPECT_EQ(at.right() + 1, window.width() - 10);
                break;
            }
            EXPECT_EQ(caption->font().bold(), c.red);
            // Works both ways: a window without the red caption fails if its text is pure red,
            // just as a red one fails if it is not.
            EXPECT_EQ(caption->palette().color(caption->foregroundRole()) == QColor(255, 0, 0), c.red);

            QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_FALSE(caption->isVisible());
            EXPECT_EQ(grid->SelectionMode(), int(flexSelectionByRow));
            // Once more: it shows again, where it was.
            QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(caption->isVisible());
            // The place must not drift from one showing to the next, so the whole rectangle is
            // compared with the first.
            EXPECT_EQ(caption->geometry(), at);
        });
        EXPECT_TRUE(checked);
    }
}

} // namespace
