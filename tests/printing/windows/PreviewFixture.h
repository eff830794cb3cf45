#pragma once
#include "config/ConfigFixture.h"
#include "printing/StandInPrinter.h"
#include "support/ModalDriver.h"

#include "clsConstants.h"
#include "clsPrintFile.h"
#include "modPrintingWindows.h"

#include <QFile>

// A company open with its settings, the print windows registered, lp standing in for the
// printer, and print files to show.
class PreviewTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.general()->Load1();
        modPrintingWindows::Register();
    }

    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(name), bytes));
    }
    // Pages "page 1" to "page n", each ending in a form feed line; the first one bold.
    static QByteArray Pages(int n)
    {
        const clsConstants k;
        QByteArray bytes;
        for (int i = 1; i <= n; ++i) {
            QByteArray text = "page " + QByteArray::number(i);
            if (i == 1)
                text = k.P_FONT_BOLD_ON() + text + k.P_FONT_BOLD_OFF();
            bytes += k.P_NEW_PAGE_STRING() + text + "\r\nline two\r\n" + k.P_FORM_FEED() + "\r\n";
        }
        return bytes;
    }
    // Page i of Pages() as the printer receives it.
    static QByteArray Page(int i)
    {
        const QByteArray pages = Pages(i);
        return pages.mid(pages.lastIndexOf("\x1b@"));
    }
    void SavePrinter(const QString& name, int zoom = 100) const
    {
        exec(QStringLiteral("Delete From Config Where RecType = 7 And Type = 0"));
        exec(QStringLiteral("Insert Into Config (RecType, Type, SL1, I2, B9) Values (7, 0, '%1', %2, True)")
                 .arg(name)
                 .arg(zoom));
    }
    // The pages of a PDF file.
    static int PdfPages(const QString& path)
    {
        QFile pdf(path);
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray bytes = pdf.readAll();
        int pages = 0;
        for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
            if (bytes.mid(at + 11, 1) != "s")
                ++pages;
        return pages;
    }

    StandInPrinter printer;
};
