#include "clsConfigInvLabel.h"

#include "clsSmartSQL.h"

clsConfigInvLabel::clsConfigInvLabel() : clsConfigRecord("clsConfigInvLabel", "Config1")
{
    ResetToDefaults();
}

std::vector<clsConfigColumn> clsConfigInvLabel::Columns()
{
    using namespace ConfigRange;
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

void clsConfigInvLabel::AddKeyCondition(clsSmartSQL& sql) const
{
    sql.AddWhereClauseSimple(QStringLiteral("ConfigType"), m_configType);
}

void clsConfigInvLabel::AddKeyFields(QStringList& fields, QVariantList& values) const
{
    fields << QStringLiteral("ConfigType");
    values << m_configType;
}

QString clsConfigInvLabel::Label(int index) const
{
    const QString* labels[] = {&m_label1, &m_label2, &m_label3, &m_label4, &m_label5,
                               &m_label6, &m_label7, &m_label8, &m_label9, &m_label10};
    return index >= 1 && index <= 10 ? *labels[index - 1] : QString();
}

void clsConfigInvLabel::setLabel(int index, const QString& v)
{
    QString* labels[] = {&m_label1, &m_label2, &m_label3, &m_label4, &m_label5,
                         &m_label6, &m_label7, &m_label8, &m_label9, &m_label10};
    if (index >= 1 && index <= 10)
        *labels[index - 1] = v;
}

bool clsConfigInvLabel::Apply(int index) const
{
    const bool* applies[] = {&m_apply1, &m_apply2, &m_apply3, &m_apply4, &m_apply5, &m_apply6,
                             &m_apply7, &m_apply8, &m_apply9, &m_apply10, &m_apply11};
    return index >= 1 && index <= 11 && *applies[index - 1];
}

void clsConfigInvLabel::setApply(int index, bool v)
{
    bool* applies[] = {&m_apply1, &m_apply2, &m_apply3, &m_apply4, &m_apply5, &m_apply6,
                       &m_apply7, &m_apply8, &m_apply9, &m_apply10, &m_apply11};
    if (index >= 1 && index <= 11)
        *applies[index - 1] = v;
}
