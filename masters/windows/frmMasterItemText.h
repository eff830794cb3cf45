#pragma once
#include "frmRecordWindow.h"

#include <QStringList>

// "Item Description": up to five free text lines of an item, which the item window keeps in
// one such dialog and stores with the item. The dialog holds the lines only: Ok (F12), Esc
// twice on one line (once on the first line right after opening) and the close box hide it,
// and the lines stay for the item's save.
class frmMasterItemText : public frmRecordWindow
{
    Q_OBJECT
public:
    static constexpr int LineCount = 5;

    explicit frmMasterItemText(QWidget* parent = nullptr);
    ~frmMasterItemText() override;

    clsRecord* Record() override { return nullptr; }
    bool MainCommand() override;

    // Lines 1 to 5 as typed; setting them replaces all five (missing ones empty).
    QStringList Lines() const;
    void setLines(const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;
};
