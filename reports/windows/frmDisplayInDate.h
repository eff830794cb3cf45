#pragma once
#include "clsWindowRight.h"
#include "frmEntryDialog.h"
#include "modReportKeys.h"

#include <QDate>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class SmartComboList;
class SmartStatusBar;
class SmartTextBox;

// "Report Options": the screen in front of the reports of the Display menus. A menu sets the
// report key (DisplayForm) and, for some keys, a heading, and shows it; when it is shown it
// lays itself out for the key (dates, pick lists of masters, yes/no options, defaults from the
// open company), checks each row as the user leaves it, and Show (or F12) opens the key's
// report window by name with the rows as properties. The screen stays open under the report
// until Esc. A key that opens no report makes it a plain date-range dialog: Show then keeps
// the two dates (StartingDate, EndingDate), empties ModalResultText and closes.
//
// Rows share their index: date rows 0 and 1 (txtSmartText), pick-list rows 3 and 4
// (txtSmartCombo with the list vsfSmartCombo), option rows 5 and 6 (txtSmartText, "Yes"/"No").
// Every control keeps its place in twips, as the layout routines set it (TwipsOf()).
class frmDisplayInDate : public frmEntryDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(QString DisplayForm READ DisplayForm WRITE setDisplayForm)
    Q_PROPERTY(QString FormHeadding READ FormHeadding WRITE setFormHeadding)
    Q_PROPERTY(QDate StartingDate READ StartingDate)
    Q_PROPERTY(QDate EndingDate READ EndingDate)
public:
    explicit frmDisplayInDate(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayInDate(owner); }

    // The report key, kept in upper case.
    QString DisplayForm() const { return m_displayForm; }
    void setDisplayForm(const QString& key) { m_displayForm = key.toUpper(); }
    QString FormHeadding() const { return m_formHeadding; }
    void setFormHeadding(const QString& heading) { m_formHeadding = heading; }
    QDate StartingDate() const { return m_startingDate; }
    QDate EndingDate() const { return m_endingDate; }
    // The material centres chosen with F4, as the choice list writes them.
    QString MatCenterString() const { return m_matCenterString; }

    // Lays the window out for its key: once, when it is first shown (or at this call).
    void Load();

    // Shows the query result window for a voucher type over the two dates of the screen, with
    // every amount criterion off (-1); used by the Show of the inventory query keys.
    void DisplayQuery(long FormType);

    SmartStatusBar* SmartStatusBar1() const { return m_statusBar; }
    QPushButton* ShowButton() const { return m_show; }

protected:
    // The report key as a menu item offers it (a key no item names is not restricted).
    bool AskRight() override;
    // Show: the button and F12.
    bool ConfirmCommand() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CheckFormType();
    void SetUpKey(const modReportKeys::ReportKey& key);
    void SetUpDateRange();
    void ApplyLayout(modReportKeys::Layout layout, const QString& heading, const QStringList& captions);
    void FillList(const modReportKeys::ReportKey& key);
    void FillPick(int index, modReportKeys::List kind, const modReportKeys::ReportKey& key);
    // The open company's names of its inventory labels 1 to 8.
    QStringList InventoryLabels() const;
    void SizeList(int index, int rows);
    void SetDate(int row, modReportKeys::DateDefault value);
    void Activate();
    void ChooseMatCentre();
    // Esc's own rule: with no text in pick row 3 (shown or not) it closes at once.
    bool EscClosesAtOnce();
    void cmdSmartButton_Click();
    QVariant Value(const modReportKeys::Property& property) const;
    // Leaving the field with the focus, and every shown row, as a user would; false (and the
    // focus on the row) when one may not be left.
    bool RowsReady();
    void ValidateDate(int row, bool& cancel);
    void PickRowLeft(int index);

    QVariant RowValue(int row) const;
    QVariant OptionValue(int row) const;
    qint64 PickNumber(int index) const;
    QString PickName(int index) const;
    QString PickColumn(int index, int column) const;

    void MoveRowDown(int row, int twips);
    void ShowRow(int row, bool shown);
    void SetWindowTwips(int width, int height);
    void CentreHeading();

    QString m_displayForm;
    QString m_formHeadding;
    QString m_heading;
    QDate m_startingDate;
    QDate m_endingDate;
    QString m_matCenterString;
    const modReportKeys::ReportKey* m_key = nullptr;
    bool m_loaded = false;
    bool m_yearTyped = false;
    bool m_showing = false;
    SmartStatusBar* m_statusBar = nullptr;
    QPushButton* m_show = nullptr;
};
