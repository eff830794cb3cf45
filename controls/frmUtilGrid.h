#pragma once
#include "frmBorderedDialog.h"

#include <QString>

class QLabel;
class QPushButton;
class VSFlexGrid;

// The multi-select list: the companies of the data directory (FormType 1) or the masters of
// one type (FormType 255), each row with a mark the user toggles. OK gives the choice and sets
// FormType to 0: the companies' database paths go into the hub's selected companies, the
// masters' codes into CodeString joined by ",". Esc twice leaves everything as it was.
//
// The list is built when the window is first shown and kept while it lives, so a window kept
// hidden between uses keeps the user's marks.
class frmUtilGrid : public frmBorderedDialog
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString FormCaption READ FormCaption WRITE setFormCaption)
    Q_PROPERTY(int MasterType READ MasterType WRITE setMasterType)
    Q_PROPERTY(QString CodeString READ CodeString)
public:
    static constexpr int Companies = 1;
    static constexpr int MasterList = 255;

    explicit frmUtilGrid(QWidget* parent = nullptr);

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    QString FormCaption() const { return m_formCaption; }
    void setFormCaption(const QString& value) { m_formCaption = value; }
    int MasterType() const { return m_masterType; }
    void setMasterType(int value) { m_masterType = value; }
    QString CodeString() const { return m_codeString; }

    // The marks: "-1" marked, "0" not.
    static QString Toggled(const QString& mark);

    VSFlexGrid* vsfGrid() const { return m_grid; }
    QPushButton* cmdOk() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildList();
    void ListCompanies();
    void ListMasters();
    void Toggle(int row);
    void ToggleAll();
    void cmdOk_Click();

    int m_formType = 0;
    QString m_formCaption;
    int m_masterType = 0;
    QString m_codeString;
    bool m_built = false;

    QLabel* m_hint = nullptr;
    VSFlexGrid* m_grid = nullptr;
    QPushButton* m_ok = nullptr;
};
