#pragma once
#include "clsRecord.h"

// Up to ten free text lines of one owner: the DetailInfo row of a kind (DetailType; 6 for
// the description lines of an item) and the owner's code. The record knows no owner kind:
// it reads and writes the row of whatever DetailType and Code its owner sets.
//
// A save inserts the row when the owner has none yet and updates it when it has, so a
// second save never adds a second row. A line longer than its column (80 characters) is
// refused with a message, never cut. It has no name and no navigation: Load2 loads nothing.
class clsMasterDetailInfo : public clsRecord
{
public:
    // The characters one line holds.
    static constexpr int LineLength = 80;

    clsMasterDetailInfo();

    long DetailType() const { return m_detailType; }
    void setDetailType(long value) { m_detailType = value; }
    long Code() const { return m_code; }
    void setCode(long value) { m_code = value; }
    long SrCode1() const { return m_srCode1; }
    void setSrCode1(long value) { m_srCode1 = value; }
    // Line 1 to 10 (S1 to S10); empty for any other number.
    QString Text(int line) const;
    void setText(int line, const QString& value);
    QString Text1() const { return Text(1); }
    void setText1(const QString& value) { setText(1, value); }
    QString Text2() const { return Text(2); }
    void setText2(const QString& value) { setText(2, value); }
    QString Text3() const { return Text(3); }
    void setText3(const QString& value) { setText(3, value); }
    QString Text4() const { return Text(4); }
    void setText4(const QString& value) { setText(4, value); }
    QString Text5() const { return Text(5); }
    void setText5(const QString& value) { setText(5, value); }
    QString Text6() const { return Text(6); }
    void setText6(const QString& value) { setText(6, value); }
    QString Text7() const { return Text(7); }
    void setText7(const QString& value) { setText(7, value); }
    QString Text8() const { return Text(8); }
    void setText8(const QString& value) { setText(8, value); }
    QString Text9() const { return Text(9); }
    void setText9(const QString& value) { setText(9, value); }
    QString Text10() const { return Text(10); }
    void setText10(const QString& value) { setText(10, value); }

protected:
    std::vector<clsRecordColumn> KeyColumns() override;
    std::vector<clsRecordColumn> Columns() override;
    QString CheckValues() override;

private:
    static constexpr int Lines = 10;

    long m_detailType = 0;
    long m_code = 0;
    long m_srCode1 = 0;
    // Lines 1 to 10 (index 0 unused).
    QString m_texts[Lines + 1];
};
