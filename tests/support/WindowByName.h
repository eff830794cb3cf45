#pragma once
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsWindowOpener.h"

#include <QDialog>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>

// Opens the window of the name with the properties through the window opener, as a menu or
// another window opens it: `work` runs in it and `then`, when given, in the modal window it
// opens; the window is closed afterwards when it is still open. The messages shown meanwhile,
// answered as scripted. A window that will not close fails the test.
inline QStringList InWindowByName(const QString& name, QVariantMap properties, const ModalDriver::Step& work,
                                  std::vector<int> answers, const ModalDriver::Step& then = nullptr)
{
    MessageScript script(std::move(answers));
    {
        const ModalDriver::Step first = [&](QWidget* window) {
            work(window);
            if (window->isVisible())
                window->close();
            // A window that will not close (a question answered otherwise than scripted) fails
            // the test instead of holding it.
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
                ADD_FAILURE() << name.toStdString() << " stayed open";
                dialog->done(QDialog::Rejected);
            }
        };
        const auto driver = then ? std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{first, then})
                                 : std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{first});
        clsWindowOpener::Open(name, properties, nullptr);
    }
    return script.texts();
}
