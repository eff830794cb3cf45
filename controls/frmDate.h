#pragma once
#include "frmEntryDialog.h"

#include <QDate>
#include <vector>

class QLabel;
class SmartTextBox;

// The small modal dialog that asks for a single date, a period, a clearing date, a single
// amount or a range of numbers. The caller sets FormType and the presets, shows it with
// Show(), and reads FormType back: 0 means confirmed, and the results are then in the same
// properties. Dates given without a year are moved into the financial year.
class frmDate : public frmEntryDialog
{
    Q_OBJECT
public:
    // FormType values.
    static constexpr int SingleDate = 1;
    static constexpr int Period = 2;
    static constexpr int PageRange = 3;
    static constexpr int OpenerHeadedDate = 4;
    static constexpr int AmountRange = 5;
    static constexpr int SingleAmount = 6;
    static constexpr int ClearingDate = 7;

    explicit frmDate(QWidget* parent = nullptr);

    int FormType() const { return m_formType; }
    void setFormType(int v) { m_formType = v; }
    QDate StartingDate() const { return m_startingDate; }
    void setStartingDate(const QDate& v) { m_startingDate = v; }
    QDate EndingDate() const { return m_endingDate; }
    void setEndingDate(const QDate& v) { m_endingDate = v; }
    double StartingNumber() const { return m_startingNumber; }
    void setStartingNumber(double v) { m_startingNumber = v; }
    double EndingNumber() const { return m_endingNumber; }
    void setEndingNumber(double v) { m_endingNumber = v; }
    // The heading for the next use only; empty gives the mode's own heading.
    void setFormHeadder(const QString& v) { m_formHeadder = v; }
    bool OptionValue1() const { return m_optionValue1; }
    void setOptionValue1(bool v) { m_optionValue1 = v; }

    // Loads the controls for FormType and shows the dialog modally; returns FormType.
    int Show();
    // Puts the controls in their designed state and then in the state of FormType.
    void Load();


    // The year test: the text carries its own year (three parts at its separator kind).
    static bool CarriesYear(const QString& text);
    // A date given without a year, moved into the financial year.
    static QDate IntoFinancialYear(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Activate();
    void FieldKeyDown(int index, int& keyCode);
    void ValidateField(int index, bool& cancel);
    void Confirm();
    void GoBack(int index, int& keyCode);
    bool ConfirmPeriod();
    QDate LastVoucherDate() const;
    int IndexOf(QObject* field) const;

    std::vector<QLabel*> m_labels;
    std::vector<SmartTextBox*> m_fields;
    int m_formType = 0;
    QDate m_startingDate;
    QDate m_endingDate;
    double m_startingNumber = 0;
    double m_endingNumber = 0;
    QString m_formHeadder;
    bool m_optionValue1 = false;
    bool m_carriesYear = false;
};
