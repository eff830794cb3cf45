#pragma once
#include "masters/MastersFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmMasterGroupAdd.h"
#include "frmMasterWindow.h"
#include "modEntryFunction.h"
#include "modMasterWindows.h"
#include "modRecordEvents.h"

#include <QPushButton>
#include <QTest>

// A fresh company (units Mtr 404, Pcs. 405 and Pair 410; the group Godowns 301 with the
// system centre Main Godown 351; the forms C 431 "Centerl" and D 432 "Local") with the master
// windows registered by name.
class MasterWindowsTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        modMasterWindows::Register();
        modGloble::setSavedMasterName(QString());
        modGloble::setSavedMasterMode(0);
    }

    QVariant column(qint32 code, const char* name) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(name)), {code});
    }
    // The code of the master of a type with a name; 0 when there is none.
    qint32 codeOf(int type, const QString& name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?", {type, name}).toInt();
    }
    qint64 masters(int type) const
    {
        return db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = ?", {type}).toLongLong();
    }

    // Opens a window on a stored master, as the master list does.
    static void Alter(frmMasterWindow& window, int code, const QString& name)
    {
        window.setCode(code);
        window.setName1(name);
        window.setSubForm(true);
    }
    // Chooses a row of a pick field by its text, as typing and Enter would.
    static void Choose(frmMasterWindow& window, int index, const QString& text)
    {
        window.Combo(index)->setFocus();
        modEntryFunction::DataCombo_Let(*window.Combo(index), *window.List(index), text);
    }
    static void Save(QWidget* field) { QTest::keyClick(field, Qt::Key_F12); }
    // Each group window that comes up under the watch is filled as a user would (its name,
    // the group it sits under) and saved with F12.
    static void SaveGroupsAs(WindowsOpened& groups, const char* name, const QString& under)
    {
        groups.whenShown = [name, under](WindowsOpened::Opened& o) {
            auto* group = qobject_cast<frmMasterGroupAdd*>(o.window.data());
            EXPECT_NE(group, nullptr);
            if (group) {
                WindowKeys::Type(group->Text(frmMasterGroupAdd::GroupName), QString::fromUtf8(name));
                Choose(*group, frmMasterGroupAdd::UnderGroup, under);
                Save(group->Combo(frmMasterGroupAdd::UnderGroup));
            }
            return true;
        };
    }
    static QPushButton* DeleteButton(QWidget& window)
    {
        return window.findChild<QPushButton*>(QStringLiteral("cmdSmartButton_1"));
    }
    // The texts of a list's rows, column 0.
    static QStringList Rows(const SmartComboList* list)
    {
        QStringList rows;
        for (int row = 0; row < list->Rows(); ++row)
            rows << list->TextMatrix(row, 0);
        return rows;
    }
};
