#pragma once
#include "../VatFixture.h"
#include "WindowKeys.h"

#include "frmDisplayVATReport.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <memory>

// The golden print file of the VAT tests' folder; with DOVRANE_GOLDEN_OUT set, the printed
// bytes are also written there under the golden file's name, to be looked through and taken
// over.
inline QByteArray VatGoldenFile(const char* name, const QByteArray& printed)
{
    const QString out = qEnvironmentVariable("DOVRANE_GOLDEN_OUT");
    if (!out.isEmpty()) {
        QFile copy(QDir(out).filePath(QString::fromLatin1(name)));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(printed);
    }
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The VAT report window on the VAT registers' company, made and given its properties by name
// as the window opener does.
class VatWindowTest : public VatTest
{
protected:
    void TearDown() override
    {
        window.reset();
        VatTest::TearDown();
    }
    frmDisplayVATReport& vatOpen(const QString& key, const QString& heading, const QVariant& from = day(1),
                                 const QVariant& to = day(30))
    {
        window.reset(static_cast<frmDisplayVATReport*>(frmDisplayVATReport::Create(nullptr)));
        window->setProperty("FormType", key);
        window->setProperty("FormHeadder", heading);
        window->setProperty("StartingDate", from);
        window->setProperty("EndingDate", to);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }

    std::unique_ptr<frmDisplayVATReport> window;
};
