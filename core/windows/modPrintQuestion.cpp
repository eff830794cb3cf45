#include "modPrintQuestion.h"

#include "clsInformation.h"
#include "modCommon.h"
#include "ui/modTypeAhead.h"

bool modPrintQuestion::WantedAfterSave()
{
    const modTypeAhead::AskingPrintAfterSave asking;
    return modGloble::ShowMessage(QStringLiteral("Do You Want Print Now ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo)
           == 0;
}
