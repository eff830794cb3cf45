#pragma once
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsWindowOpener.h"

#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>

// Opens an entry window by name as the menus do, runs the check on it and closes it with the
// quit question answered Yes.
template <class W>
void InspectEntryWindow(const QString& name, QVariantMap properties, const std::function<void(W&)>& check)
{
    MessageScript script({0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<W*>(window);
            ASSERT_NE(w, nullptr);
            check(*w);
            w->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(name, properties, nullptr));
    }
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
}
