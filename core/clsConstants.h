#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

// The named values the whole program shares: printer control codes, separators, record
// types, balance kinds, codes of default masters, excise codes and the code paths of the
// open company's main account groups. Every value is read-only; only RefreshConstants
// changes the group code paths and the salesman group, each time a company is opened.
class clsConstants
{
public:
    // Reads one field of the first row meeting a criterion: table, field, criterion
    // ("Code = 5"). The master look-ups provide it; an empty QVariant means no row.
    using FieldLookup = std::function<QVariant(const QString& table, const QString& field, const QString& criterion)>;

    clsConstants();

    // Printer control codes (Epson ESC/P), as the bytes written into print files.
    QByteArray P_INIT_ON() const { return bytes({27, 64}); }
    QByteArray P_NEW_PAGE_STRING() const { return bytes({27, 64}); }
    QByteArray P_FORM_FEED() const { return bytes({12}); }
    QByteArray P_LINE_FEED() const { return bytes({10}); }
    QByteArray P_FONT_BOLD_ON() const { return bytes({27, 71}); }
    QByteArray P_FONT_BOLD_OFF() const { return bytes({27, 72}); }
    QByteArray P_FONT_BOLD1_ON() const { return bytes({27, 69}); }
    QByteArray P_FONT_BOLD1_OFF() const { return bytes({27, 70}); }
    QByteArray P_FONT_UNDERLINE_ON() const { return bytes({27, 45, 49}); }
    QByteArray P_FONT_UNDERLINE_OFF() const { return bytes({27, 45, 48}); }
    QByteArray P_CONDENSE_ON() const { return bytes({27, 15}); }
    QByteArray P_CONDENSE_OFF() const { return bytes({18}); }
    QByteArray P_CPI12_ON() const { return bytes({27, 77}); }
    QByteArray P_CPI12_OFF() const { return bytes({27, 80}); }
    QByteArray P_CPI10_ON() const { return bytes({27, 48, 13, 11}); }
    QByteArray P_DRAW_WIDE_ON() const { return bytes({27, 87, 1}); }
    QByteArray P_DRAW_WIDE_OFF() const { return bytes({27, 87, 0}); }
    QByteArray P_PAGE_LEN_04() const { return bytes({27, 67, 0, 4}); }
    QByteArray P_PAGE_LEN_06() const { return bytes({27, 67, 0, 6}); }
    QByteArray P_PAGE_LEN_12() const { return bytes({27, 67, 0, 12}); }
    QByteArray P_PAGE_LEN_104() const { return bytes({27, 67, 24}); }
    QByteArray P_LINE_FEED_INC() const { return bytes({27, 74}); }
    QByteArray P_LINE_BACK_INC() const { return bytes({27, 106}); }
    QByteArray P_LINE_BACK() const { return bytes({27, 106, 50, 7}); }
    QByteArray P_FONT_SUPER_SCRIPT_ON() const { return bytes({27, 83, 48}); }
    QByteArray P_FONT_SUPER_SCRIPT_OFF() const { return bytes({27, 84}); }
    QByteArray P_FONT_SUB_SCRIPT_ON() const { return bytes({27, 83, 49}); }
    QByteArray P_FONT_SUB_SCRIPT_OFF() const { return bytes({27, 84}); }
    QByteArray P_LINE_SPACE_1_8() const { return bytes({27, 48}); }
    QByteArray P_LINE_SPACE_7_72() const { return bytes({27, 49}); }
    QByteArray P_LINE_SPACE_1_6() const { return bytes({27, 50}); }
    QByteArray P_FONT_ITALIC_ON() const { return bytes({27, 52}); }
    QByteArray P_FONT_ITALIC_OFF() const { return bytes({27, 53}); }

    // Separators.
    QString GRID_SEPRATOR() const { return QStringLiteral("|"); }
    QString PIPE() const { return QStringLiteral("|"); }
    QString UNDER_LINE() const { return QStringLiteral("_"); }

    // Record types of Trans2 and Trans3 rows.
    quint8 REC_TYPE_ACCOUNT_LEDGER() const { return 1; }
    quint8 REC_TYPE_STOCK_LEDGER() const { return 2; }
    qint16 REC_TYPE_APPROVAL_ADJUSTMENT() const { return 5; }
    quint8 REC_TYPE_CARRIER() const { return 6; }
    quint8 REC_TYPE_SUNDRY_DETAIL() const { return 10; }
    quint8 REC_TYPE_ITEM_ORDERS() const { return 15; }
    quint8 REC_TYPE_DETAIL_BILL_BY_BILL() const { return 1; }
    quint8 REC_TYPE_DETAIL_ITEM_ORDER() const { return 4; }

    // Balance kinds (Trans21.S2).
    QString BALANCE_OPENING() const { return QStringLiteral("OPBAL"); }
    QString BALANCE_DR_BALANCE() const { return QStringLiteral("DRBAL"); }
    QString BALANCE_CR_BALANCE() const { return QStringLiteral("CRBAL"); }
    QString BALANCE_BUDGET() const { return QStringLiteral("BUDGET"); }
    QString BALANCE_TARGET() const { return QStringLiteral("TARGET"); }

    // Codes of the default account groups.
    quint8 ACCOUNT_GROUP_BANK_ACCOUNTS() const { return 1; }
    quint8 ACCOUNT_GROUP_BANK_OD_ACCOUNTS() const { return 2; }
    quint8 ACCOUNT_GROUP_CAPITAL_ACCOUNT() const { return 3; }
    quint8 ACCOUNT_GROUP_CASH_IN_HAND() const { return 4; }
    quint8 ACCOUNT_GROUP_CURRENT_ASSETS() const { return 5; }
    quint8 ACCOUNT_GROUP_CURRENT_LIABILITIES() const { return 6; }
    quint8 ACCOUNT_GROUP_DUTY_AND_TAXES() const { return 7; }
    quint8 ACCOUNT_GROUP_DIRECT_EXPANCES() const { return 8; }
    quint8 ACCOUNT_GROUP_INDIRECT_EXPANCES() const { return 9; }
    quint8 ACCOUNT_GROUP_FIXED_ASSETS() const { return 10; }
    quint8 ACCOUNT_GROUP_DIRECT_INCOME() const { return 11; }
    quint8 ACCOUNT_GROUP_INDIRECT_INCOME() const { return 12; }
    quint8 ACCOUNT_GROUP_PROFIT_AND_LOSS() const { return 17; }
    quint8 ACCOUNT_GROUP_PROVISIONS() const { return 18; }
    quint8 ACCOUNT_GROUP_PURCHASE() const { return 19; }
    quint8 ACCOUNT_GROUP_SALES() const { return 22; }
    quint8 ACCOUNT_GROUP_STOCK_IN_HAND() const { return 25; }
    quint8 ACCOUNT_GROUP_SUNDRY_CREDITOR() const { return 26; }
    quint8 ACCOUNT_GROUP_SUNDRY_DEBTORS() const { return 27; }
    quint8 ACCOUNT_GROUP_CST() const { return 30; }
    quint8 ACCOUNT_GROUP_RST() const { return 31; }
    quint8 ACCOUNT_GROUP_OUTSTANDING_LIABILITIES() const { return 32; }

    // Codes of the default accounts.
    quint8 ACCOUNT_MASTER_CASH() const { return 56; }
    quint8 ACCOUNT_MASTER_CENTERAL_SALES_TAX() const { return 57; }
    quint8 ACCOUNT_MASTER_LOCAL_SALES_TAX() const { return 69; }
    quint8 ACCOUNT_MASTER_PROFT_AND_LOSS() const { return 77; }
    quint8 ACCOUNT_MASTER_PURCHASE() const { return 78; }
    quint8 ACCOUNT_MASTER_SALES() const { return 82; }
    quint8 ACCOUNT_MASTER_STOCK() const { return 85; }
    quint8 ACCOUNT_MASTER_SURCHARGE() const { return 91; }

    // Codes of particular masters.
    qint16 BILL_SUNDRY_CENTRAL_SALES_TAX() const { return 451; }
    qint16 BILL_SUNDRY_FREIGHT_FORWARDING() const { return 454; }
    qint16 BILL_SUNDRY_LOCAL_SALES_TAX() const { return 455; }
    qint16 BILL_SUNDRY_SURCHARGE_LOCAL() const { return 458; }
    qint16 BILL_SUNDRY_SURCHARGE_CST() const { return 459; }
    qint16 UNIT_MASTER_CFT() const { return 408; }

    // Excise registers and types.
    quint8 EXISE_REGISTER_RG23_AII() const { return 2; }
    quint8 EXISE_REGISTER_RG23_CII() const { return 3; }
    quint8 EXISE_REGISTER_PLA() const { return 5; }
    quint8 EXISE_TYPE_RETURN() const { return 2; }
    quint8 EXISE_TYPE_PURCHASE() const { return 3; }
    quint8 EXISE_TYPE_SALES() const { return 4; }

    quint8 MASTER_CODE_LENGTH() const { return 6; }
    qint32 EMP_GROUP_CODE_SALES_MAN() const { return m_empGroupCodeSalesMan; }
    QString EMP_GROUP_SALES_MAN() const { return m_empGroupSalesMan; }

    // Code paths (Master.CodeString) of the open company's main account groups.
    QString GROUP_STRING_BANK_ACCOUNTS() const { return groupPath(1); }
    QString GROUP_STRING_BANK_OD_ACCOUNTS() const { return groupPath(2); }
    QString GROUP_STRING_CAPITAL_ACCOUNT() const { return groupPath(3); }
    QString GROUP_STRING_CASH_IN_HAND() const { return groupPath(4); }
    QString GROUP_STRING_CURRRENT_ASSETS() const { return groupPath(5); }
    QString GROUP_STRING_CURRENT_LIABILITY() const { return groupPath(6); }
    QString GROUP_STRING_DUTY_AND_TAXES() const { return groupPath(7); }
    QString GROUP_STRING_DIRECT_EXPANCES() const { return groupPath(8); }
    QString GROUP_STRING_INDIRECT_EXPANCES() const { return groupPath(9); }
    QString GROUP_STRING_FIXED_ASSETS() const { return groupPath(10); }
    QString GROUP_STRING_DIRECT_INCOME() const { return groupPath(11); }
    QString GROUP_STRING_INDIRECT_INCOME() const { return groupPath(12); }
    QString GROUP_STRING_LOAN_LIABILITY() const { return groupPath(LoanLiabilityGroup); }
    QString GROUP_STRING_PROFIT_AND_LOSS() const { return groupPath(17); }
    QString GROUP_STRING_PURCHASE() const { return groupPath(19); }
    QString GROUP_STRING_REVENUE_ACCOUNTS() const { return groupPath(RevenueAccountsGroup); }
    QString GROUP_STRING_SALES() const { return groupPath(22); }
    QString GROUP_STRING_STOCK_IN_HAND() const { return groupPath(25); }
    QString GROUP_STRING_SUNDRY_CREDITOR() const { return groupPath(26); }
    QString GROUP_STRING_SUNDRY_DEBTORS() const { return groupPath(27); }
    QString GROUP_STRING_LST() const { return groupPath(31); }

    // Reads the group code paths of the open company through the installed look-up
    // (the master look-ups install theirs at start-up) and sets the salesman group.
    void RefreshConstants();
    void RefreshConstants(const FieldLookup& lookup);
    void setFieldLookup(FieldLookup lookup);
    // The same paths read at once, where the company reads several rows in one go: `field` of
    // the rows of `table` whose `keyField` is one of `keys`, by key (see IOpenCompany::ReadFields).
    using FieldsLookup = std::function<std::map<qint64, QVariant>(
        const QString& table, const QString& keyField, const QString& field, const std::vector<qint64>& keys)>;
    void setFieldsLookup(FieldsLookup lookup);

private:
    static constexpr int LoanLiabilityGroup = 15;
    static constexpr int RevenueAccountsGroup = 21;

    static QByteArray bytes(std::initializer_list<unsigned char> codes);
    QString groupPath(int groupCode) const;
    // Every group's path from those read (a group missing: empty), and the salesman group.
    void setGroupPaths(const std::map<qint64, QVariant>& paths);

    std::map<int, QString> m_groupPaths;
    qint32 m_empGroupCodeSalesMan = 0;
    QString m_empGroupSalesMan;
    FieldLookup m_lookup;
    FieldsLookup m_fieldsLookup;
};
