#pragma once
#include <QDate>
#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class SmartStatusBar;
class SmartTextBox;
class clsCompany;
class clsServerTlsFields;
struct clsServerPlace;

// The new and modify company window: FormType 7 creates a company (its folder, database,
// record, first financial year and super user), 8 edits the open company's record, 9 moves a
// company kept in its file (setMovedFolder) to a PostgreSQL server: only the server's fields
// are shown then, asked as for a new company kept there. Enter and Down move to the next
// field, Up to the previous, F12 saves (or moves), Esc twice closes.
class frmCompanyNew : public QDialog
{
    Q_OBJECT
public:
    enum Field {
        Name = 0, PrintName, FinYearFrom, BooksFrom, ShortCode,
        Address1, Address2, Address3, Address4, Telephone, Fax, Email, FieldCount
    };
    // Where a new company's books are kept, and the fields of its place on a PostgreSQL server
    // (txtServer index), shown only when the server is chosen; what is asked of TLS
    // (clsServerTlsFields) follows the port.
    enum ServerField { Host = 0, Port, Database, User, Password, Schema, ServerFieldCount };
    // The caption of a server field and the longest text it takes (the window that adds a
    // server's company asks the same).
    static QString ServerFieldCaption(int field);
    static int ServerFieldLength(int field);
    static constexpr const char* KeptHere = "This computer";
    static constexpr const char* KeptOnServer = "A PostgreSQL server";
    static constexpr int AddMode = 7;
    static constexpr int ModifyMode = 8;
    static constexpr int MoveMode = 9;

    explicit frmCompanyNew(QWidget* parent = nullptr);
    ~frmCompanyNew() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    // The company folder a move takes to the server.
    void setMovedFolder(const QString& folder) { m_movedFolder = folder; }

    SmartTextBox* txtSmartText(int index) const { return m_fields.at(std::size_t(index)); }
    SmartTextBox* txtServer(int index) const { return m_server.at(std::size_t(index)); }
    // Whether the books of the new company are to be kept on a server.
    bool OnServer() const;
    bool Changed() const { return m_changed; }

    // The save of the button and F12. True when the company was created or modified.
    bool cmdSmartButton_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    void FieldValidate(int index, bool& cancel);
    // The leave check of the field with the focus; False when it refused.
    bool LeaveCheckPasses();
    bool SaveAdd();
    bool SaveModify();
    bool SaveMove();
    // The server's place and password as typed; false (told, the field at fault in focus) when
    // they are not sound.
    bool TypedServerPlace(clsServerPlace& place, QByteArray& password);
    void ConnectRecordEvents();
    void ControlToClass();
    void ClassToControl();
    void Saved();
    bool ValidateControl();
    QDate DateOf(int index) const;
    void Refuse(const QString& text, int focusField);
    // Shows the server's fields when the server is chosen (the schema proposed from the
    // company's folder), hides them otherwise.
    void ShowServerFields();

    int m_formType = 0;
    QString m_movedFolder;
    bool m_activated = false;
    bool m_changed = false;
    bool m_saved = false;
    std::unique_ptr<clsCompany> m_company;
    std::vector<SmartTextBox*> m_fields;
    std::vector<QLabel*> m_labels;
    SmartTextBox* m_kept = nullptr;
    QLabel* m_keptLabel = nullptr;
    std::vector<SmartTextBox*> m_server;
    std::vector<QLabel*> m_serverLabels;
    clsServerTlsFields* m_tls = nullptr;
    QPushButton* m_button = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
};
