#pragma once
#include "SmartTextBox.h"
#include "clsEntrySettings.h"
#include "modEntryFunction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

// A fresh program folder, the settings of a new company and a clean typed-entry state.
class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("DOVRANE_HOME", m_home.path().toUtf8());
        clsEntrySettings::Default() = clsEntrySettings();
        clsEntrySettings::Install(nullptr);
        modEntryFunction::ResetState();
    }
    void TearDown() override
    {
        clsEntrySettings::Default() = clsEntrySettings();
        modEntryFunction::ResetState();
    }
    clsEntrySettings& Settings() { return clsEntrySettings::Default(); }
    void Remember(int day, int month, int year)
    {
        modEntryFunction::EntryDay = day;
        modEntryFunction::EntryMonth = month;
        modEntryFunction::EntryYear = year;
    }

private:
    QTemporaryDir m_home;
};

// A shown, active window holding entry fields one under another, in tab order.
class EntryWindow : public QWidget
{
public:
    EntryWindow() { new QVBoxLayout(this); }

    SmartTextBox* AddField(const QString& name, const QString& tag, EntryFamily family = EntryFamily::TextBox)
    {
        auto* field = new SmartTextBox(this, family);
        field->setObjectName(name);
        field->setTag(tag);
        layout()->addWidget(field);
        return field;
    }
    template <class T>
    T* Add(T* widget)
    {
        layout()->addWidget(widget);
        return widget;
    }
    bool ShowActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
    // Gives the field the focus as a Tab would.
    static void Enter(SmartTextBox* field)
    {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};
