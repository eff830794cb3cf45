#pragma once
#include "clsHouseDisplay.h"
#include "frmListWindow.h"

#include <QDate>

// The house-keeping display: one list of the open company chosen by its key (FormType): the
// log-ins, or the voucher numbers missing by date or by number. The window lays itself out
// and loads when first shown; an unknown key is told as "Invalid Value" and nothing is shown.
class frmHouseDisplay : public frmListWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ HouseKey WRITE setHouseKey)
    Q_PROPERTY(int SeriesCode MEMBER m_seriesCode)
    Q_PROPERTY(QString SeriesName MEMBER m_seriesName)
    Q_PROPERTY(QDate StartingDate MEMBER m_startingDate)
    Q_PROPERTY(QDate EndingDate MEMBER m_endingDate)
    Q_PROPERTY(qint64 StartingNumber MEMBER m_startingNumber)
    Q_PROPERTY(qint64 EndingNumber MEMBER m_endingNumber)
public:
    explicit frmHouseDisplay(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmHouseDisplay(owner); }
    static void Register();

    QString HouseKey() const { return m_key; }
    void setHouseKey(const QString& key) { m_key = key; }

    // The minutes from the earlier to the later time, both cut down to the whole minute; 0
    // unless both are valid.
    static qint64 UseMinutes(const QDateTime& a, const QDateTime& b);

protected:
    void showEvent(QShowEvent* event) override;
    void WritePrintFile(const PrintOptions& options) override { Q_UNUSED(options); }

private:
    // Lays out the list of the key; false for a key this window does not show.
    bool CheckFormType();
    void ReLoadDisplayData();
    void FillDisplayGrid(const clsHouseDisplay::Rows& rows);
    void LayGrid(int rows, const std::vector<std::tuple<QString, int, int>>& columns);

    QString m_key;
    int m_seriesCode = 0;
    QString m_seriesName;
    QDate m_startingDate;
    QDate m_endingDate;
    qint64 m_startingNumber = 0;
    qint64 m_endingNumber = 0;
    bool m_loaded = false;
};
