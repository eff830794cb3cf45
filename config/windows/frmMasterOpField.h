#pragma once
#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class SmartStatusBar;
class SmartTextBox;

// The number of optional fields of invoice lines in use and their captions. It keeps no
// record: its owner fills the boxes, shows it as often as the user asks and reads them back
// when saving. It always returns by hiding itself (Ok, F12, Esc twice, the close box), so
// what was typed stays until the owner goes. The count is 0 to 10; with a larger count the
// count box cannot be left and Esc does not close it. Caption boxes take at most as many
// characters as their columns keep (20 for fields 1 to 6, 40 for 7 to 10).
class frmMasterOpField : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxCount = 10;

    explicit frmMasterOpField(QWidget* parent = nullptr);

    // The count box (txtSmartText1 0) and the caption boxes 0 to 9 (txtSmartText 0 to 9).
    SmartTextBox* CountBox() const { return m_count; }
    SmartTextBox* CaptionBox(int index) const { return m_captions.at(std::size_t(index)); }
    // The count as typed (its number; 0 when none).
    int Count() const;
    // Enables caption boxes 0 to count - 1 and disables the others.
    void EnableCaptions(int count);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Ok();

    SmartTextBox* m_count = nullptr;
    std::vector<SmartTextBox*> m_captions;
    QPushButton* m_ok = nullptr;
    SmartStatusBar* m_status = nullptr;
};
