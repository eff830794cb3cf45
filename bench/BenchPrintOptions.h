#pragma once
// The print options dialog, for the benchmarks that time a window's print file: confirmed at
// once with its answers as proposed.
#include "clsWindowOpener.h"

#include <QDialog>
#include <QTimer>

inline void BenchConfirmPrintOptions()
{
    clsWindowOpener::Register(QStringLiteral("frmPrintOptions"), [](QWidget* owner) {
        auto* dialog = new QDialog(owner);
        QTimer::singleShot(0, dialog, &QDialog::accept);
        return dialog;
    });
}
