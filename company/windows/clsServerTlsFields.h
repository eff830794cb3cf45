#pragma once
#include "clsCompanyLocation.h"

#include <QObject>
#include <QString>

class QFont;
class QGridLayout;
class QLabel;
class QWidget;
class SmartTextBox;

// The TLS a window that signs in to a PostgreSQL server asks of it, before anything is sent:
// a pick field of three choices (TLS when the server offers it, TLS required, TLS required with
// the server's certificate checked) and, for the last, the file of the shop's root certificate
// that signs the server's. What is chosen is what the connection asks (clsServerPlace::tls,
// rootCertificate), the company's Server.ini then holds it. Create Company (and its move of a
// company to a server) and Add Company From Server ask it the same, and propose TLS required,
// which sends no password to a server that does not prove itself. Under the field, a line says
// what the choice shown proves.
class clsServerTlsFields : public QObject
{
    Q_OBJECT
public:
    // Each begins with a letter of its own: its first letter typed picks it.
    static constexpr const char* WhenOffered = clsServerPlace::TlsWhenOffered;
    static constexpr const char* Required = clsServerPlace::TlsRequired;
    static constexpr const char* Checked = clsServerPlace::TlsChecked;
    // The pick field's index (txtSmartCombo_N, vsfSmartCombo_N) in either window.
    static constexpr int ChoiceIndex = 1;
    // The rows of the window's grid the fields take.
    static constexpr int Rows = 3;
    // What a choice proves, as the line under the field says it.
    static QString Proves(const QString& choice);

    // The fields on Rows rows of the window's grid, from `row`; shown by setVisible.
    clsServerTlsFields(QWidget* window, QGridLayout* grid, int row, const QFont& labelFont,
                       const QFont& fieldFont);

    SmartTextBox* Choice() const { return m_choice; }
    SmartTextBox* RootCertificate() const { return m_root; }
    // Shows the fields (the root certificate's while the check is chosen) or hides them.
    void setVisible(bool shown);
    // What is chosen, into `place` (its tls and rootCertificate); empty when it is sound, else
    // what is wrong in words, the field at fault in `atFault`.
    QString Read(clsServerPlace& place, SmartTextBox** atFault) const;

private:
    void ShowRoot();

    QWidget* m_window = nullptr;
    bool m_shown = false;
    bool m_rootShown = false;
    QLabel* m_choiceLabel = nullptr;
    SmartTextBox* m_choice = nullptr;
    QLabel* m_proves = nullptr;
    QLabel* m_rootLabel = nullptr;
    SmartTextBox* m_root = nullptr;
};
