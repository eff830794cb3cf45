#pragma once
#include "clsConfigPrintRow.h"

#include <QString>

// The print settings of one inventory document type (PrintConfig row 11, type): the heading,
// the title (a cash title and a credit title may stand in it around a backslash), the
// message line, the page eject, the paper feeds before and after printing in inches, the
// built-in layout, the duplicate-number policy and whether a designed format prints instead.
class clsConfigPrintInvoice : public clsConfigPrintRow
{
public:
    clsConfigPrintInvoice();

    bool DesignPrintFormat() const { return m_designPrintFormat; }
    void setDesignPrintFormat(bool v) { m_designPrintFormat = v; }
    // The built-in layout: 0 or 1 the first, 2 the second; any other number prints nothing.
    int PrintFormat() const { return m_printFormat; }
    void setPrintFormat(int v) { m_printFormat = v; }
    QString DuplicateVchNo() const { return m_duplicateVchNo; }
    void setDuplicateVchNo(const QString& v) { m_duplicateVchNo = v; }
    // The feeds go around every voucher instead of once around the whole print.
    bool ForEachInvoice() const { return m_forEachInvoice; }
    void setForEachInvoice(bool v) { m_forEachInvoice = v; }
    double PageFeedAftM() const { return m_pageFeedAftM; }
    void setPageFeedAftM(double v) { m_pageFeedAftM = v; }
    double PageFeedAftP() const { return m_pageFeedAftP; }
    void setPageFeedAftP(double v) { m_pageFeedAftP = v; }
    double PageFeedBefM() const { return m_pageFeedBefM; }
    void setPageFeedBefM(double v) { m_pageFeedBefM = v; }
    double PageFeedBefP() const { return m_pageFeedBefP; }
    void setPageFeedBefP(double v) { m_pageFeedBefP = v; }
    bool EjectPage() const { return m_ejectPage; }
    void setEjectPage(bool v) { m_ejectPage = v; }
    QString MessageText() const { return m_messageText; }
    void setMessageText(const QString& v) { m_messageText = v; }
    QString Headder() const { return m_headder; }
    void setHeadder(const QString& v) { m_headder = v; }
    QString DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& v) { m_documentName = v; }

    // The row code of invoice documents.
    static constexpr long InvoiceConfigCode = 11;

protected:
    std::vector<clsRecordColumn> Columns() override;

private:
    bool m_designPrintFormat = false;
    int m_printFormat = 0;
    QString m_duplicateVchNo;
    bool m_forEachInvoice = false;
    double m_pageFeedAftM = 0;
    double m_pageFeedAftP = 0;
    double m_pageFeedBefM = 0;
    double m_pageFeedBefP = 0;
    bool m_ejectPage = false;
    QString m_messageText;
    QString m_headder;
    QString m_documentName;
};
