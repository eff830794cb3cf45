#include "modQuitQuestion.h"

#include "clsInformation.h"
#include "modCommon.h"

bool modQuitQuestion::Declined()
{
    return modGloble::ShowMessage(QStringLiteral("Do You Want Quit Now ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo)
           == 1;
}
