#pragma once
#include "frmEntryDialog.h"

#include <QString>
#include <QStringList>

class QPushButton;
class SmartComboList;
class SmartStatusBar;

// The small chooser in front of a larger criteria window. Its mode (FormType, kept in capitals)
// decides the list: "QUERY_TRANSACTION" the company's voucher types with " ALL" first, whose
// choice opens the transaction query window for that type; the analysis modes the scope (all,
// a group or one item or party), whose choice opens the analysis options window; the voucher
// groups ("ORDER", "INVOICE", ...) two or three types, whose choice is handed back in Value1
// (the text) and Value2 (the type) as the window closes. The chooser stays open behind the
// window it opened and closes on Esc, leaving "ESC" as the answer of modal windows.
class frmOptions : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString FormCaption READ FormCaption WRITE setFormCaption)
    Q_PROPERTY(QString Value1 READ Value1)
    Q_PROPERTY(int Value2 READ Value2)
    Q_PROPERTY(QString Value3 READ Value3)
public:
    explicit frmOptions(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmOptions(owner); }

    QString FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value.toUpper(); }
    QString FormCaption() const { return m_formCaption; }
    void setFormCaption(const QString& value) { m_formCaption = value; }
    QString Value1() const { return m_value1; }
    quint8 Value2() const { return m_value2; }
    QString Value3() const { return m_value3; }

    // Appends a row: its cells separated by "|".
    void AddValue(const QString& row);
    // Lays the window out for its mode (once; also done when it is first shown).
    void Load();

    SmartTextBox* ChoiceField() const { return m_field; }
    SmartComboList* ChoiceList() const { return m_list; }
    QPushButton* ShowButton() const { return m_show; }

    // The voucher types of the query, as the list shows them: " ALL" (led by the character of
    // code 20) first, then the company's types and the item-less sale and purchase vouchers by
    // name.
    static QStringList QueryVoucherTypes();

protected:
    bool ConfirmCommand() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CheckFormType();
    void Choose();
    void AfterChild(int row);

    QString m_formType;
    QString m_formCaption;
    QString m_value1;
    quint8 m_value2 = 0;
    QString m_value3;
    QStringList m_rows;
    bool m_loaded = false;
    bool m_choosing = false;
    SmartTextBox* m_field = nullptr;
    SmartComboList* m_list = nullptr;
    QPushButton* m_show = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
};
