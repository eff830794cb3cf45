#pragma once
#include "frmCompany.h"

#include <QCoreApplication>

// The list of companies as it is opened to choose one (form type 1), shown and filled.
inline void showCompanyList(frmCompany& list)
{
    list.setFormType(1);
    list.show();
    QCoreApplication::processEvents();
}
