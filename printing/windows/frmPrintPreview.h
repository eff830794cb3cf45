#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTextEdit;
class QToolBar;
class SmartStatusBar;
class SmartTextBox;
class clsPageToolbar;
class clsPrintPages;
class clsPrintSetting;
class frmPrintSetting;

// The print preview: shows a print file of the program folder one page at a time, with its
// printer codes turned into formatting, and prints it, saves it or copies from it.
//
// The opener sets FileName (a print file of the program folder), WindowCaption and
// NoOfCopies and shows it modally; the window loads the file when it is first shown (a
// missing file is told as "Specified File Not Found"). Keys (Alt alone): Home, End, Page Up,
// Page Down page through it; P prints; S saves as text or rich text; T changes the printing
// mode; Esc closes. The page box takes a page number to go to.
//
// Printing follows the window's printing mode, kept in the company's print settings: text
// mode sends the whole file, or the chosen pages, unchanged to the default printer (lp -o
// raw), once per copy; page-printer mode asks "Printing Settings" and prints each chosen
// page as shown. PrintInWindowMode prints the whole file with the saved settings without
// showing anything: the page-printer branch of modRegister::PrintFileToPrinter.
class frmPrintPreview : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString WindowCaption READ WindowCaption WRITE setWindowCaption)
    Q_PROPERTY(int NoOfCopies READ NoOfCopies WRITE setNoOfCopies)
public:
    static constexpr quint8 TextMode = 0;
    static constexpr quint8 WindowsMode = 1;

    explicit frmPrintPreview(QWidget* parent = nullptr);
    ~frmPrintPreview() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& v) { m_fileName = v; }
    QString WindowCaption() const { return m_windowCaption; }
    void setWindowCaption(const QString& v) { m_windowCaption = v; }
    int NoOfCopies() const { return m_copies; }
    void setNoOfCopies(int v) { m_copies = v; }

    // The window's loading, as its first showing runs it; False when the file could not be
    // read (told to the user).
    bool Load();
    // Prints the whole file on the saved page printer without showing anything. False when
    // no printer is saved, the saved one is not installed, or nothing could be printed.
    bool PrintInWindowMode();

    // The number of form feeds of the file, and the pages it shows (text after the last form
    // feed included).
    int CountPages() const;
    int PageCount() const;
    int CurrentPage() const { return m_currentPage; }
    // Whether the page exists; with show it is rendered and becomes the page on screen. A page
    // that does not exist changes nothing.
    bool LoadPage(int page, bool show);
    quint8 PrintingMode() const { return m_printingMode; }

    // The commands, as their keys and buttons run them.
    void PrintFile();
    void PrintDosMode();
    void PrintWindowsMode();
    void SaveFile();
    // Writes the whole file, formatted, as plain text (format 1) or rich text (format 2). A
    // name without a folder goes into the program folder. True when written.
    bool SaveAs(const QString& name, int format);
    void ChangePrintingMode();
    void PrintSelection();
    void CopySelection(bool richText);

    // The PDF file a page-printer print to "PDF File" writes: the print file's name with the
    // ending ".pdf", in the program folder.
    QString PdfFile() const;

    QTextEdit* txtPage() const { return m_page; }
    SmartTextBox* txtSmartText1(int index) const;
    QAction* Button(const QString& key) const;
    QMenu* mnuPopup() const { return m_popup; }
    SmartStatusBar* StatusBar() const { return m_status; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void BuildPopup();
    void SetNavigationButtons();
    bool WindowKey(QKeyEvent* event);
    void RunCommand(const QString& procedure, const std::function<void()>& command);
    // Starts a text-mode print of bytes through a fresh temporary file of its own.
    void PrintBytes(const QByteArray& bytes, int copies);
    QString PageFont() const;
    void TellPrinted(int pages, const QString& printerName, const QString& error);

    QString m_fileName;
    QString m_windowCaption;
    int m_copies = 0;
    int m_currentPage = 0;
    quint8 m_printingMode = TextMode;
    QString m_orientation;
    bool m_loaded = false;
    std::unique_ptr<clsPrintPages> m_pages;
    std::unique_ptr<clsPrintSetting> m_setting;

    clsPageToolbar* m_toolbar = nullptr;
    QTextEdit* m_page = nullptr;
    SmartStatusBar* m_status = nullptr;
    QMenu* m_popup = nullptr;
};
