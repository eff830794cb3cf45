#include "clsConfigInvLabel.h"

clsConfigInvLabel::clsConfigInvLabel() : clsRecord("clsConfigInvLabel", "Config1", RowKind::Settings)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsConfigInvLabel::Columns()
{
    using namespace RecordRange;
    return {
        {"S1", m_label1, QStringLiteral("Department")},
        {"S2", m_label2, QStringLiteral("Brand/Comp")},
        {"S3", m_label3, QStringLiteral("Prod Type")},
        {"S4", m_label4, QStringLiteral("Prod Style")},
        {"S5", m_label5, QStringLiteral("Tax Category")},
        {"S6", m_label6, QStringLiteral("Shade")},
        {"S7", m_label7, QStringLiteral("Size")},
        {"S8", m_label8, QStringLiteral("Sales man")},
        {"S9", m_label9, QString()},
        {"S10", m_label10, QString()},
        {"B1", m_apply1, false},
        {"B2", m_apply2, true},
        {"B3", m_apply3, true},
        {"B4", m_apply4, true},
        {"B5", m_apply5, true},
        {"B6", m_apply6, false},
        {"B7", m_apply7, false},
        {"B8", m_apply8, false},
        {"B9", m_apply9, false},
        {"B10", m_apply10, false},
        {"B11", m_apply11, true},
    };
}

std::vector<clsRecordColumn> clsConfigInvLabel::KeyColumns()
{
    return {{"ConfigType", m_configType, QStringLiteral("InvLabel")}};
}

QString* clsConfigInvLabel::LabelMember(int number)
{
    QString* labels[] = {&m_label1, &m_label2, &m_label3, &m_label4, &m_label5,
                         &m_label6, &m_label7, &m_label8, &m_label9, &m_label10};
    return number >= 1 && number <= 10 ? labels[number - 1] : nullptr;
}

QString clsConfigInvLabel::Label(int number) const
{
    const QString* label = const_cast<clsConfigInvLabel*>(this)->LabelMember(number);
    return label ? *label : QString();
}

void clsConfigInvLabel::setLabel(int number, const QString& v)
{
    if (QString* label = LabelMember(number))
        *label = v;
}
