#pragma once
#include "clsWindowRight.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class VSFlexGrid;
class clsTransSerialNumber;

// "Sales Invoice - Item Serial Number": the serial numbers (or bar codes) of the goods of each
// item line of a saved invoice. The upper grid (vsfDisplay) lists the lines with their actual
// quantity; the lower (vsfSerialNumber) holds the numbers of the chosen line, one a row:
// a number scanned or typed into column 1 goes into column 2 of its row (replacing what was
// there; an empty entry empties it) and the cursor moves down. A comma cannot be typed into a
// number, since the numbers of a line are stored joined by commas. Save stores every
// non-empty row of the line, in order, after the user's modify password (asked once per
// window) and the data-freeze date allow a change of the voucher. Choosing another line drops
// unsaved changes. Esc twice closes, F10 starts the calculator.
//
// The opener sets VchCode (which drives the window) and may set VchDate, VchNumber,
// AccountName and Amount, which are kept only.
class frmTransSerialNumber : public QDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(int VchCode READ VchCode WRITE setVchCode)
    Q_PROPERTY(QString VchDate READ VchDate WRITE setVchDate)
    Q_PROPERTY(QString VchNumber READ VchNumber WRITE setVchNumber)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(double Amount READ Amount WRITE setAmount)
public:
    static constexpr int LineRows = 300;
    static constexpr int SerialRows = 1000;

    explicit frmTransSerialNumber(QWidget* parent = nullptr);
    ~frmTransSerialNumber() override;

    int VchCode() const { return m_vchCode; }
    void setVchCode(int value) { m_vchCode = value; }
    QString VchDate() const { return m_vchDate; }
    void setVchDate(const QString& value) { m_vchDate = value; }
    QString VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& value) { m_vchNumber = value; }
    QString AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }

    VSFlexGrid* Lines() const { return vsfDisplay; }
    VSFlexGrid* Serials() const { return vsfSerialNumber; }
    QPushButton* SaveButton() const { return cmdSmartButton; }

    // Prepares the grids and shows line 1 (run once, when first shown).
    void CheckFormType();
    // Saves the numbers of the line shown; true when they were written.
    bool SaveSerials();

    static void Register();

protected:
    // The serial numbers are part of the stored sale: its kind's Modify item.
    bool AskRight() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowSerials();
    QString CollectSerials() const;
    void ClearSerials();
    void LineChosen(int row);
    void SerialEdited(int row, int col);
    void SerialKey(int& keyCode);
    void SerialColumn(int col);

    QLabel* lblLabel = nullptr;
    VSFlexGrid* vsfDisplay = nullptr;
    VSFlexGrid* vsfSerialNumber = nullptr;
    QPushButton* cmdSmartButton = nullptr;
    std::unique_ptr<clsTransSerialNumber> m_record;
    int m_vchCode = 0;
    QString m_vchDate;
    QString m_vchNumber;
    QString m_accountName;
    double m_amount = 0;
    bool m_prepared = false;
    bool m_modifyAllowed = false;
};
