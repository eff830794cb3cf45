/*
 * Holds ten label texts and eleven on/off switches as plain members, and hands them to the record
 * base class through its column lists. Callers can reach a label by its own accessor or by its
 * number. The inline setters only change memory: they check nothing and write nothing to the
 * database.
 */
#pragma once
#include "clsRecord.h"

#include <QString>

// The names of the inventory classification labels and their switches, kept in the row of
// table Config1 whose ConfigType is the record's key ("InvLabel", which a new object holds).
// A load that finds no row keeps the key and puts the names and switches of a new company.
class clsConfigInvLabel : public clsRecord
{
public:
    clsConfigInvLabel();

    QString ConfigType() const { return m_configType; }
    // Changes which row the record stands for but leaves the labels and switches as they are, so
    // they still belong to the earlier key until another load.
    void setConfigType(const QString& v) { m_configType = v; }
    QString Label1() const { return m_label1; }
    void setLabel1(const QString& v) { m_label1 = v; }
    QString Label2() const { return m_label2; }
    void setLabel2(const QString& v) { m_label2 = v; }
    QString Label3() const { return m_label3; }
    void setLabel3(const QString& v) { m_label3 = v; }
    QString Label4() const { return m_label4; }
    void setLabel4(const QString& v) { m_label4 = v; }
    QString Label5() const { return m_label5; }
    void setLabel5(const QString& v) { m_label5 = v; }
    QString Label6() const { return m_label6; }
    void setLabel6(const QString& v) { m_label6 = v; }
    QString Label7() const { return m_label7; }
    void setLabel7(const QString& v) { m_label7 = v; }
    QString Label8() const { return m_label8; }
    void setLabel8(const QString& v) { m_label8 = v; }
    QString Label9() const { return m_label9; }
    void setLabel9(const QString& v) { m_label9 = v; }
    QString Label10() const { return m_label10; }
    void setLabel10(const QString& v) { m_label10 = v; }
    bool Apply1() const { return m_apply1; }
    void setApply1(bool v) { m_apply1 = v; }
    bool Apply2() const { return m_apply2; }
    void setApply2(bool v) { m_apply2 = v; }
    bool Apply3() const { return m_apply3; }
    void setApply3(bool v) { m_apply3 = v; }
    bool Apply4() const { return m_apply4; }
    void setApply4(bool v) { m_apply4 = v; }
    bool Apply5() const { return m_apply5; }
    void setApply5(bool v) { m_apply5 = v; }
    bool Apply6() const { return m_apply6; }
    void setApply6(bool v) { m_apply6 = v; }
    bool Apply7() const { return m_apply7; }
    void setApply7(bool v) { m_apply7 = v; }
    bool Apply8() const { return m_apply8; }
    void setApply8(bool v) { m_apply8 = v; }
    bool Apply9() const { return m_apply9; }
    void setApply9(bool v) { m_apply9 = v; }
    bool Apply10() const { return m_apply10; }
    void setApply10(bool v) { m_apply10 = v; }
    // The eleventh switch has no label beside it: the numbered labels stop at 10, so a loop that
    // pairs labels with switches must treat this one apart.
    bool Apply11() const { return m_apply11; }
    void setApply11(bool v) { m_apply11 = v; }

    // Label names by their number (1 to 10); other numbers read empty and set nothing.
    QString Label(int number) const;
    void setLabel(int number, const QString& v);

protected:
    // A new label or switch needs its column in this list as well as its member; the member alone
    // is not enough to have it stored.
    std::vector<clsRecordColumn> Columns() override;
    std::vector<clsRecordColumn> KeyColumns() override;

private:
    // Gives a pointer into this object, not a copy, so that a text can be written through it; the
    // pointer must not outlive the record.
    QString* LabelMember(int number);

    QString m_configType = QStringLiteral("InvLabel");
    QString m_label1;
    QString m_label2;
    QString m_label3;
    QString m_label4;
    QString m_label5;
    QString m_label6;
    QString m_label7;
    QString m_label8;
    QString m_label9;
    QString m_label10;
    // The switches need these initialisers: a bool member without one would hold an undefined
    // value in a new object.
    bool m_apply1 = false;
    bool m_apply2 = false;
    bool m_apply3 = false;
    bool m_apply4 = false;
    bool m_apply5 = false;
    bool m_apply6 = false;
    bool m_apply7 = false;
    bool m_apply8 = false;
    bool m_apply9 = false;
    bool m_apply10 = false;
    bool m_apply11 = false;
};
