#pragma once
// The accounting receipt the Transactions menu opens, typed into by real key presses: two lines
// (Sales credited with the keys typed, the cash debit proposed) and the narration after them.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "frmTransVoucherAdd.h"

#include <QApplication>
#include <QToolTip>
#include <functional>

class ReceiptKeysTest : public OpenCompanyTest
{
protected:
    // The receipt the menu opens, handed to work; the answers scripted for the whole visit.
    void inReceipt(const std::function<void(frmTransVoucherAdd&)>& work, MessageScript& script)
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            work(*w);
            for (int i = 0; i < 3 && window->isVisible(); ++i)
                window->close();
        }});
        main->MenuItem(QStringLiteral("mnuTransReceipt"), 1)->trigger();
        (void)script;
    }
    // Line 1 credits Sales with the keys typed into its amount cell; line 2 takes the cash
    // debit proposed; the cursor ends in the first narration.
    static void typeLines(frmTransVoucherAdd& w, const QString& amountKeys,
                          const std::function<void()>& lineNarration = {})
    {
        ASSERT_TRUE(WindowKeys::EnterUntil(w.AccountEditor()));
        WindowKeys::TypeAtFocus(QStringLiteral("Sales"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        WindowKeys::TypeAtFocus(amountKeys);
        WindowKeys::PressAtFocus(Qt::Key_Return); // amount: on to the line's narration
        if (lineNarration)
            lineNarration();
        // Narration: the next line, unless the work already ended the cell's editor.
        if (!lineNarration || QApplication::focusWidget()->objectName() == QLatin1String("gridEditor"))
            WindowKeys::PressAtFocus(Qt::Key_Return);
        WindowKeys::PressAtFocus(Qt::Key_Return); // side: the account editor
        WindowKeys::TypeAtFocus(QStringLiteral("Cash"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        WindowKeys::PressAtFocus(Qt::Key_Return); // amount proposed: on to the narration
        WindowKeys::PressAtFocus(Qt::Key_Return);
        WindowKeys::PressAtFocus(Qt::Key_Return); // a line without side and equal totals: out of the grid
        ASSERT_EQ(QApplication::focusWidget(), w.Text(frmTransVoucherAdd::Narration1));
    }
    QString stored(const char* sql) { return db().scalar(QString::fromLatin1(sql)).toString(); }
    static QString told() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
};
