#pragma once
// A company open on the main window and the Tally imports and exports run through their items
// of Administration > Utilities by keys, as the user runs them.
#include "MainWindowFixture.h"
#include "TallyFiles.h"

#include <QAction>
#include <QPushButton>
#include <functional>

class TallyImportWindowTest : public OpenCompanyTest
{
protected:
    // A file of lines in the program folder (Windows-1252, CR LF); its path.
    QString writeFile(const char* name, const QStringList& lines)
    {
        return WriteTallyFile(programFile(QString::fromLatin1(name)), TallyBytes(lines));
    }
    // Runs one import through its Utilities item: the path typed (an empty path keeps the one
    // the window proposed: nothing typed), the option chosen, F12; afterRun looks at the window
    // before Esc closes it. The messages the import showed.
    QStringList importThroughMenu(int item, const char* title, const QString& path, const char* option,
                                  const std::function<void(QWidget*)>& afterRun = {})
    {
        MessageScript answers({0});
        runThroughMenu(item, title, path, option, afterRun);
        return shown(answers);
    }
    // Runs one export through its Utilities item (60 masters, 65 vouchers) as an import above:
    // the path typed unless empty, the masters or voucher types chosen, F12, the messages
    // answered as given (an existing file's question: 0 replaces it). The messages shown.
    QStringList exportThroughMenu(int item, const char* title, const QString& path, const char* kinds,
                                  std::vector<int> replies = {},
                                  const std::function<void(QWidget*)>& afterRun = {})
    {
        MessageScript answers(std::move(replies));
        runThroughMenu(item, title, path, kinds, afterRun);
        return shown(answers);
    }
    // An import run as importThroughMenu runs it, its messages answered by the caller's script;
    // `more` takes the windows the import opens over its window.
    void importOpening(int item, const char* title, const QString& path, const char* option,
                       const std::vector<ModalDriver::Step>& more)
    {
        runThroughMenu(item, title, path, option, {}, more);
    }
    // The path the window of the last run proposed when it opened.
    QString proposed;

private:
    void runThroughMenu(int item, const char* title, const QString& path, const char* choice,
                        const std::function<void(QWidget*)>& afterRun,
                        const std::vector<ModalDriver::Step>& more = {})
    {
        proposed.clear();
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(title));
            proposed = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text();
            if (!path.isEmpty())
                type(w, "txtSmartText_0", path);
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 1, QString::fromLatin1(choice));
            pressKey(w, Qt::Key_F12);
            EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->isEnabled());
            if (afterRun)
                afterRun(w);
            pressKey(w, Qt::Key_Escape);
        }};
        steps.insert(steps.end(), more.begin(), more.end());
        ModalDriver driver(steps);
        QAction* action = main->MenuItem(QStringLiteral("mnuAdminUtil"), item);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
};
