#pragma once
#include "clsMasterAddress.h"
#include "frmRecordWindow.h"

// "Party Address Information": the address, contact and tax numbers of one account, in boxes
// txtSmartText 0 to 11 and 13 (there is no box 12) that the account window writes and reads
// by index. Two uses, told apart by what the opener sets before showing it:
//
//  - the account window keeps one dialog without Code: Ok (F12) only hides it, and what was
//    typed stays in the boxes for the account's save;
//  - the address book opens it with the account's Code and Name1: the dialog loads the
//    account's address row, and Ok saves it (asking the modify password first, as the account
//    window does), says "Master Successfully Modified", hands back Name1 with the saved mode 2
//    and closes. A missing row is inserted.
//
// The dialog is only ever hidden by the user: Esc twice in one box answers "ESC", the close
// box answers "" (the owner goes on as after Ok). Texts are stored without surrounding blanks,
// the "U" boxes in upper case; the e-mail box takes what is typed at the caret, as typed.
class frmMasterAccountAddress : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(QString Name1 READ Name1 WRITE setName1)
    Q_PROPERTY(int Code READ Code WRITE setCode)
public:
    explicit frmMasterAccountAddress(QWidget* parent = nullptr);
    ~frmMasterAccountAddress() override;

    bool SubForm() const { return m_subForm; }
    void setSubForm(bool value) { m_subForm = value; }
    QString Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    int Code() const { return m_code; }
    void setCode(int value) { m_code = value; }

    clsRecord* Record() override { return &objMasterAddress; }
    // The address record bound to the boxes: its load fills them, its save takes them.
    clsMasterAddress& Address() { return objMasterAddress; }
    bool MainCommand() override;

    enum Box { Address1 = 0, Place = 3, Telephone = 4, Fax = 5, Email = 6, Contact = 7, LST = 8, CST = 9, TIN = 10,
               ITPAN = 11, LSTCode = 13 };

protected:
    void Saved() override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether Ok saves the dialog's own record (the address book's use).
    bool SavesItself() const { return m_code != 0 && !m_name1.isEmpty(); }

    clsMasterAddress objMasterAddress;
    bool m_subForm = false;
    QString m_name1;
    int m_code = 0;
    bool m_loaded = false;
};
