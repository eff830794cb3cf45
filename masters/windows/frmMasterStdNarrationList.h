#pragma once
#include "clsMasterSeries.h"
#include "clsMasterStdNarration.h"
#include "frmListWindow.h"

#include <QString>

// The list of standard narrations (Flag "NARRATION" or empty) or of voucher series (Flag
// "SERIES") in one grid: voucher type, the narration's two lines or the series name, and the
// hidden code. Enter or a double click alters the current entry in its window, F3 or Alt+C
// adds one, Alt+D deletes the current one (the question, then the user's delete password);
// after a save or delete there the list is read again and the same row number stays current
// (the last row when the list got shorter). Alt+V previews and Alt+P prints the list as
// "Master.tmp"; Alt+E exports it. Any other Flag lists nothing.
class frmMasterStdNarrationList : public frmListWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
public:
    explicit frmMasterStdNarrationList(QWidget* parent = nullptr);
    ~frmMasterStdNarrationList() override;

    QString Flag() const { return m_flag; }
    void setFlag(const QString& flag) { m_flag = flag; }

    // The commands of the keys.
    void OpenEntry();
    void NewEntry();
    void DeleteEntry();

protected:
    void WritePrintFile(const PrintOptions& options) override;
    QString PrintFileName() const override { return QStringLiteral("Master.tmp"); }
    bool ReadyToPrint(bool preview) override;
    bool ListKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Listing { Narrations, Series, Nothing };
    Listing Kind() const;
    void FormLoad();
    void LayoutGrid();
    // Reads the list of the kind again and shows it with the remembered row current.
    void ReloadList();
    void DislayList(const QList<QStringList>& rows);
    // The entry window of the kind, its caption and whether it saved or deleted something.
    bool OpenEntryWindow(QVariantMap properties);
    // The current data row with a code (0 when there is none) and its code.
    int CurrentEntryRow() const;

    QString m_flag;
    bool m_loaded = false;
    int m_rememberedRow = 1;
    int m_listed = 0;
    clsMasterStdNarration m_narration;
    clsMasterSeries m_series;
};
