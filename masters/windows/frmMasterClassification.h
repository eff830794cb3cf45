#pragma once
#include "clsMasterClassification.h"
#include "frmMasterWindow.h"

#include <memory>

// The window of one classification of items, registered under the kind's name:
// frmMasterDepartment (104), frmMasterProductCompany (101, brands), frmMasterProductType (102)
// and frmMasterProductStyle (103). Each kind is named on screen by the company's own label
// for it (Label1 to Label4 of the inventory labels); frmMasterRegion (105, the regions,
// cities and areas of customers) by its fixed "Region /Area", its fields numbered from 1, and
// frmMasterCategory (108, customer categories) as "Customer Category"; the fields are the columns its record
// keeps (clsMasterClassification): the name, then alias and print name, the percentages as
// amounts that start at 0.00 for every new master, and the discontinued switch, which the next
// master takes over as the last one left it. A department
// counts as renamed by its name alone, the other kinds by their name or alias.
class frmMasterClassification : public frmMasterWindow
{
    Q_OBJECT
public:
    frmMasterClassification(QWidget* parent, int masterType);
    ~frmMasterClassification() override;

    clsMasterRecord* MasterRecord() override { return m_record.get(); }

    // The window name of a kind ("frmMasterDepartment"), empty for another master type.
    static QString WindowName(int masterType);
    // The company's label of a kind ("Department" when the company gives none).
    static QString Label(int masterType);
    // Registers the four windows with the window opener.
    static void Register();

private:
    std::unique_ptr<clsMasterClassification> m_record;
};
