/*
 * Asks the open company's label settings for the name, testing each pointer first.
 */
#include "modInvLabel.h"

#include "clsCompany.h"
#include "clsConfigInvLabel.h"

QString modInvLabel::Name(int n)
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    return labels ? labels->Label(n) : QString();
}
