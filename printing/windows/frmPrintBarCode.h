#pragma once
#include "clsLabelSheet.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

class ScrollImgBox;
class SmartStatusBar;
class SmartTextBox;
class clsPageToolbar;
class clsPrintSetting;
class QAction;

// "Print Preview" of barcode labels: the label list shown as pages of the company's label
// sheet, page by page, printed on a page printer (a CUPS printer or a PDF file) and saved as a
// picture. The opener sets the label list, the blank labels at the start and at the end of the
// first page and the caption, and shows it modally; the window loads when first shown.
//
// Keys (with Alt): Home, End, Page Up, Page Down page through; P prints; S saves the page shown
// as a bitmap or GIF picture. Esc twice closes, F10 the calculator.
class frmPrintBarCode : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int NoOfLabelBlank READ NoOfLabelBlank WRITE setNoOfLabelBlank)
    Q_PROPERTY(int NoOfLabelEnding READ NoOfLabelEnding WRITE setNoOfLabelEnding)
    Q_PROPERTY(QString WindowCaption READ WindowCaption WRITE setWindowCaption)
    Q_PROPERTY(int NoOfCopies READ NoOfCopies WRITE setNoOfCopies)
public:
    explicit frmPrintBarCode(QWidget* parent = nullptr);
    ~frmPrintBarCode() override;

    int NoOfLabelBlank() const { return m_blank; }
    void setNoOfLabelBlank(int v) { m_blank = v; }
    int NoOfLabelEnding() const { return m_ending; }
    void setNoOfLabelEnding(int v) { m_ending = v; }
    QString WindowCaption() const { return m_windowCaption; }
    void setWindowCaption(const QString& v) { m_windowCaption = v; }
    int NoOfCopies() const { return m_copies; }
    void setNoOfCopies(int v) { m_copies = v; }
    // The label list: nine cells a row, first label first.
    void setItemBarList(std::vector<QStringList> rows) { m_rows = std::move(rows); }

    // The window's loading, as its first showing runs it; false when the sheet cannot be shown.
    bool Load();
    // Draws a page into the page picture; with show it becomes the page on screen. False when
    // nothing was drawn (no such page, no layout, a bar code that cannot be printed: told).
    bool GoToPageNumber(int page, bool show);
    // Prints pages through "Printing Settings" on the chosen page printer.
    void PrintWindowsMode();
    // Writes the page picture as a bitmap (format 1) or a GIF picture (2); a name without a
    // folder goes into the program folder. True when written.
    bool SavePageImage(int format, const QString& name);
    void SavePage();

    const clsLabelSheet* Sheet() const { return m_sheet.get(); }
    const QImage& PagePicture() const { return m_picture; }
    int CurrentPage() const;
    int TotalPages() const;
    // The PDF file a print to "PDF File" writes.
    QString PdfFile() const;

    ScrollImgBox* Scroller() const { return m_scroller; }
    clsPageToolbar* Pages() const { return m_pages; }
    SmartStatusBar* StatusBar() const { return m_status; }

    static QString NoLabelsMessage() { return QStringLiteral("Please Set Item Bar Code Label"); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_blank = 0;
    int m_ending = 0;
    int m_copies = 1;
    QString m_windowCaption;
    std::vector<QStringList> m_rows;
    std::unique_ptr<clsLabelSheet> m_sheet;
    std::unique_ptr<clsPrintSetting> m_setting;
    QString m_orientation;
    QImage m_picture;
    bool m_loaded = false;
    clsPageToolbar* m_pages = nullptr;
    ScrollImgBox* m_scroller = nullptr;
    SmartStatusBar* m_status = nullptr;
};
