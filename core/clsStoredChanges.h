#pragma once
#include <QByteArray>

// Whether the open company may have changed as stored since a reader last read it: by this
// program, another copy of it or another computer of the shop (see dbConnection::changeMark).
// What a reader keeps of the company (its last voucher's date, its settings, a pick list) is
// read again only when it moved, so that the cost of asking stays one look at the mark.
class clsStoredChanges
{
public:
    // What the reader keeps: anything of the company, or its masters alone (a pick list of
    // them, which a save of a voucher elsewhere leaves as it is).
    enum class Of { Company, Masters };
    explicit clsStoredChanges(Of of = Of::Company) : m_of(of) {}

    // True the first time, and whenever what the reader keeps was changed since the last
    // call that answered true (the reader then reads it again). False while the mark cannot be
    // read (no company open, inside a transaction it is the one read last, a server out of
    // reach): the reader keeps what it read.
    bool Moved();
    // The company as stored now counts as read: taken just before a reader reads it whole (a
    // commit between the two is read again the next time).
    void Seen();
    // The next Moved() answers true.
    void Forget() { m_seen.clear(); }

private:
    // The mark of what the reader keeps as stored now; empty when it cannot be read.
    QByteArray Now() const;

    Of m_of;
    QByteArray m_seen;
};
