#pragma once
#include "support/ModalDriver.h"

#include "ScrollImgBox.h"
#include "frmPrintBarCode.h"

#include <QImage>

// The label sheet as a step of a ModalDriver: the page it shows is kept, then it is closed
// with Esc twice.
inline ModalDriver::Step LabelSheetStep(QImage& page)
{
    return [&page](QWidget* w) {
        auto* sheet = qobject_cast<frmPrintBarCode*>(w);
        ASSERT_NE(sheet, nullptr);
        page = sheet->Scroller()->Picture();
        pressEscTwice(w);
    };
}
