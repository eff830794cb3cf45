#pragma once
#include "frmEntryDialog.h"

#include <QString>

// The print options every report window asks before it writes its print file: title and sub
// titles, company name, address, page numbers and date range, the first page number, and up
// to four yes/no options and one pick list of the report's own. A report window keeps one
// instance for its life and only hides it after each use, so the next print proposes the
// last answers.
//
// The report window sets the properties, empties DialogReturn and shows the dialog modally
// (exec). Print stores the answers in the properties; Esc twice on one field leaves "ESC" in
// DialogReturn and the properties as they were. Every showing fills every field from the
// properties, so a showing after a cancel shows the last answers, not the abandoned typing.
//
// The layout is fixed when the dialog loads: at its first showing, or at the first call that
// touches its fields (ResetCombo, AddOptionCombo1, OptionCVal1).
class frmPrintOptions : public frmEntryDialog
{
    Q_OBJECT
    // Openers that preset the answers by name (the list base) reach the dialog through these.
    Q_PROPERTY(QString ReportTitle READ ReportTitle WRITE setReportTitle)
    Q_PROPERTY(QString SubTitle READ SubTitle WRITE setSubTitle)
    Q_PROPERTY(QString SubHeadder READ SubHeadder WRITE setSubHeadder)
    Q_PROPERTY(bool ShowSubHeadder READ ShowSubHeadder WRITE setShowSubHeadder)
    Q_PROPERTY(bool PrintCompanyName READ PrintCompanyName WRITE setPrintCompanyName)
    Q_PROPERTY(bool PrintAddress READ PrintAddress WRITE setPrintAddress)
    Q_PROPERTY(bool PrintPageNumber READ PrintPageNumber WRITE setPrintPageNumber)
    Q_PROPERTY(bool PrintDateRange READ PrintDateRange WRITE setPrintDateRange)
    Q_PROPERTY(qint32 PageNumberingFrom READ PageNumberingFrom WRITE setPageNumberingFrom)
    Q_PROPERTY(QString OptionCaption1 READ OptionCaption1 WRITE setOptionCaption1)
    Q_PROPERTY(QString OptionCaption2 READ OptionCaption2 WRITE setOptionCaption2)
    Q_PROPERTY(QString OptionCaption3 READ OptionCaption3 WRITE setOptionCaption3)
    Q_PROPERTY(QString OptionCaption4 READ OptionCaption4 WRITE setOptionCaption4)
    Q_PROPERTY(bool OptionValue1 READ OptionValue1 WRITE setOptionValue1)
    Q_PROPERTY(bool OptionValue2 READ OptionValue2 WRITE setOptionValue2)
    Q_PROPERTY(bool OptionValue3 READ OptionValue3 WRITE setOptionValue3)
    Q_PROPERTY(bool OptionValue4 READ OptionValue4 WRITE setOptionValue4)
    Q_PROPERTY(QString OptionCombo1 READ OptionCombo1 WRITE setOptionCombo1)
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    explicit frmPrintOptions(QWidget* parent = nullptr);

    QString ReportTitle() const { return m_reportTitle; }
    void setReportTitle(const QString& v) { m_reportTitle = v; }
    QString SubTitle() const { return m_subTitle; }
    void setSubTitle(const QString& v) { m_subTitle = v; }
    QString SubHeadder() const { return m_subHeadder; }
    void setSubHeadder(const QString& v) { m_subHeadder = v; }
    bool ShowSubHeadder() const { return m_showSubHeadder; }
    void setShowSubHeadder(bool v) { m_showSubHeadder = v; }
    bool PrintCompanyName() const { return m_printCompanyName; }
    void setPrintCompanyName(bool v) { m_printCompanyName = v; }
    bool PrintAddress() const { return m_printAddress; }
    void setPrintAddress(bool v) { m_printAddress = v; }
    bool PrintPageNumber() const { return m_printPageNumber; }
    void setPrintPageNumber(bool v) { m_printPageNumber = v; }
    bool PrintDateRange() const { return m_printDateRange; }
    void setPrintDateRange(bool v) { m_printDateRange = v; }
    qint32 PageNumberingFrom() const { return m_pageNumberingFrom; }
    void setPageNumberingFrom(qint32 v) { m_pageNumberingFrom = v; }
    QString OptionCaption(int n) const { return m_optionCaption[Slot(n)]; }
    void setOptionCaption(int n, const QString& v) { m_optionCaption[Slot(n)] = v; }
    bool OptionValue(int n) const { return m_optionValue[Slot(n)]; }
    void setOptionValue(int n, bool v) { m_optionValue[Slot(n)] = v; }
    // The same four rows under their own names.
    QString OptionCaption1() const { return OptionCaption(1); }
    void setOptionCaption1(const QString& v) { setOptionCaption(1, v); }
    QString OptionCaption2() const { return OptionCaption(2); }
    void setOptionCaption2(const QString& v) { setOptionCaption(2, v); }
    QString OptionCaption3() const { return OptionCaption(3); }
    void setOptionCaption3(const QString& v) { setOptionCaption(3, v); }
    QString OptionCaption4() const { return OptionCaption(4); }
    void setOptionCaption4(const QString& v) { setOptionCaption(4, v); }
    bool OptionValue1() const { return OptionValue(1); }
    void setOptionValue1(bool v) { setOptionValue(1, v); }
    bool OptionValue2() const { return OptionValue(2); }
    void setOptionValue2(bool v) { setOptionValue(2, v); }
    bool OptionValue3() const { return OptionValue(3); }
    void setOptionValue3(bool v) { setOptionValue(3, v); }
    bool OptionValue4() const { return OptionValue(4); }
    void setOptionValue4(bool v) { setOptionValue(4, v); }
    QString OptionCombo1() const { return m_optionCombo1; }
    void setOptionCombo1(const QString& v) { m_optionCombo1 = v; }
    // The chosen pick-list item (the first row's when none is chosen); the next showing
    // proposes it.
    QString OptionCVal1();
    void setOptionCVal1(const QString& v) { m_optionCVal1 = v; }
    int FormType() const { return m_formType; }
    void setFormType(int v) { m_formType = v; }

    // Empties the pick list.
    void ResetCombo();
    // Appends a pick-list row: the text shown and the report's code for it.
    void AddOptionCombo1(const QString& text, const QString& code);


protected:
    // Print: the button, its Alt key and F12.
    bool ConfirmCommand() override;
    void Cancelled() override;
    void showEvent(QShowEvent* event) override;

private:
    static int Slot(int n) { return n < 1 ? 0 : n > 4 ? 3 : n - 1; }
    void EnsureLoaded();
    void Activate();

    QString m_reportTitle;
    QString m_subTitle;
    QString m_subHeadder;
    bool m_showSubHeadder = false;
    bool m_printCompanyName = false;
    bool m_printAddress = false;
    bool m_printPageNumber = false;
    bool m_printDateRange = false;
    qint32 m_pageNumberingFrom = 0;
    QString m_optionCaption[4];
    bool m_optionValue[4] = {false, false, false, false};
    QString m_optionCombo1;
    QString m_optionCVal1;
    int m_formType = 0;
    bool m_loaded = false;
};
