#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Collects the pieces of one SQL statement (kind, tables, columns, values, conditions,
// grouping, ordering) and composes the statement text in the Jet dialect.
//
// The database wrapper owns one builder and hands it to every caller; a caller fills it
// and takes the text in one stretch (the wrapper reads SQL() and then calls Reset()).
//
// Values are QVariants: QString, integers, double, float, bool, QDate, QDateTime, QTime;
// an invalid QVariant is Null. Text values are always quoted (single quotes doubled), so
// anything a user typed is safe to pass to AddValue, AddValues, ListAddValues and
// AddWhereClauseSimple. Table and column names are the program's own, never user input.
//
// Failures are thrown as dvError with the builder's numbers (25000, 25010, 25020, 25030)
// or the general ones (6 overflow, 9 index out of range, 94 invalid use of Null); what was
// added before a failure stays added.
class clsSmartSQL
{
public:
    enum StatementKind
    {
        Select = 0,
        Insert = 1,
        Update = 2,
        Delete = 3
    };
    enum Operator
    {
        OpEqual = 0,
        OpContains = 1, // LIKE, wildcard on both sides
        OpGreater = 2,
        OpLess = 3,
        OpGreaterEqual = 4,
        OpLessEqual = 5,
        OpNotEqual = 6,
        OpBeginsWith = 7, // LIKE, wildcard after the value
        OpEndsWith = 8    // LIKE, wildcard before the value
    };
    enum JoinKind
    {
        InnerJoin = 1,
        LeftJoin = 2,
        RightJoin = 3,
        FullJoin = 4
    };
    enum LogicCode
    {
        LogicAnd = 0,
        LogicOr = 1
    };

    // Error numbers raised by the builder.
    static constexpr long ErrTableNameNotSet = 25000;
    static constexpr long ErrNotAList = 25010;
    static constexpr long ErrInvalidArgumentType = 25020;
    static constexpr long ErrInvalidListElement = 25030;
    static constexpr long ErrOverflow = 6;
    static constexpr long ErrIndexOutOfRange = 9;
    static constexpr long ErrInvalidUseOfNull = 94;

    clsSmartSQL();

    // 0 SELECT, 1 INSERT, 2 UPDATE, 3 DELETE; a value above 3 is stored as 0.
    int StatementType() const { return m_statementType; }
    void setStatementType(int value);

    // 0 Jet (every caller), 1 SQL Server; other values leave it unchanged.
    int SQLType() const { return m_sqlType; }
    void setSQLType(int value);

    // Off, dates added by AddValue are written in their ordinary text form. Text values
    // are quoted whatever this says.
    bool AutoQuote() const { return m_autoQuote; }
    void setAutoQuote(bool value) { m_autoQuote = value; }
    // LIKE conditions get the "%" wildcard (and a user's "%" and "_" are escaped).
    bool AutoLike() const { return m_autoLike; }
    void setAutoLike(bool value) { m_autoLike = value; }
    // On, AddValue and AddWhereClauseSimple (with "=") write a ? marker and keep the value as
    // a parameter (Parameters()) in the form the written literal would have stored, so that
    // one statement text serves every value. Reset turns it off again.
    bool BindValues() const { return m_bindValues; }
    void setBindValues(bool value) { m_bindValues = value; }
    // The values of the statement's ? markers in their order.
    QVariantList Parameters() const;
    // Names holding blanks are put in square brackets.
    bool AutoBracket() const { return m_autoBracket; }
    void setAutoBracket(bool value) { m_autoBracket = value; }

    // Free FROM text for the program's own joins; a leading FROM is dropped. Writing it
    // empties the table list and the join. Never build it from user input.
    QString ComplexFromClause() const { return m_fromText; }
    void setComplexFromClause(const QString& value);

    // 1 INNER, 2 LEFT, 3 RIGHT, 4 FULL; other values are ignored.
    int JoinType() const { return m_joinType; }
    void setJoinType(int value);

    // Composes the statement, keeps it and returns it. Nothing of the state is emptied.
    QString SQL();
    // The number of tables the FROM clause names.
    int TableCount() const;

    void AddField(const QString& FieldName, const QString& TableName = QString());
    void AddFields(const QVariantList& fields);
    void AddGroupBy(const QString& FieldName, const QString& TableName = QString());
    void AddOrderClause(const QString& FieldName, const QVariant& OrderDesc = 0,
                        const QString& TableName = QString());
    void AddTable(const QString& TableName);

    // Appends one value; text is always quoted, a date written as #mm/dd/yyyy hh:mm:ss#.
    void AddValue(const QVariant& Value);
    // Appends an expression the program itself built, unquoted: a FORMAT(...) call,
    // Table<chr 3>Column for a column reference (written Table.Column), or
    // Column<chr 2>n for an increment (written Column+n). Never for user input.
    void AddValueRaw(const QString& Expression);
    void AddValues(const QVariantList& values);
    // Appends each element of a QVariantList or QStringList held in FieldList.
    void ListAddFields(const QVariant& FieldList, const QString& TableName = QString());
    void ListAddValues(const QVariant& ValueList);

    // Builds "column operator value", appends it to the WHERE list and returns it. Text
    // is quoted; for LIKE the user's "%" and "_" are escaped. A non-text value with a
    // LIKE operator compares with "=" instead (and *Op becomes 0 in the second form).
    QString AddWhereClauseSimple(const QString& FieldName, const QVariant& Value,
                                 const QString& TableName = QString(), int Op = OpEqual,
                                 int Logic = LogicAnd);
    QString AddWhereClauseSimple(const QString& FieldName, const QVariant& Value, const QString& TableName,
                                 int* Op, int Logic = LogicAnd);
    // Appends Clause unchanged: the program's own constant conditions only, never text
    // that holds user input (use AddWhereClauseSimple for that).
    void AddWhereClauseComplex(const QString& Clause, int Logic = LogicAnd);
    // As AddWhereClauseComplex, for the HAVING list.
    void AddHavingClauseComplex(const QString& Clause, int Logic = LogicAnd);

    void ClearFields();
    void ClearValues();
    void ClearWhereClause();
    void ClearHavingClause();
    void ClearGroupByClause();
    void ClearOrderClause();
    void ClearFromClause();
    // Empties every list, the FROM text and the join; statement type back to SELECT.
    // SQLType, the switches and the last statement text stay.
    void Reset();

    // A two-table join; empties the table list and the FROM text.
    void SetupJoin(const QString& Table1, const QString& Field1, const QString& Table2, const QString& Field2,
                   int Op = OpEqual, int JoinType = InnerJoin);

    // The date as SQL text between the dialect's delimiters ("#" or "'"): vType 1 the
    // date mm/dd/yyyy, 2 the time hh:mm:ss, otherwise both. Text is read day first.
    // Empty text when vDate is not a date.
    QString prepDateForSQL(const QVariant& vDate, int vType = 0) const;

private:
    struct ValueEntry
    {
        QString text;
        bool isNull = false;
        bool bound = false; // text is "?" and param its value
        QVariant param;
    };
    struct Condition
    {
        QString text;
        int logic = 0;
        bool bound = false;
        QVariant param;
    };
    struct OrderEntry
    {
        QString column;
        bool descending = false;
    };

    QString BracketName(const QString& name) const;
    static QString QuoteText(const QString& text);
    static bool IsValidValue(const QVariant& value);
    static QString OperatorText(int op);
    bool TableListed(const QString& table) const;
    QString BuildSQL() const;
    int CountJoinedTables() const;
    static int DistinctNames(const QStringList& names);
    QString ColumnText(const QString& fieldName, const QString& tableName) const;
    void appendValueEntry(const ValueEntry& entry);
    bool BoundForm(const QVariant& value, QVariant& param) const;
    static void checkListRoom(qsizetype count);

    int m_statementType = 0;
    int m_sqlType = 0;
    bool m_autoQuote = true;
    bool m_autoLike = true;
    bool m_autoBracket = true;
    bool m_bindValues = false;

    QStringList m_fields;
    QList<ValueEntry> m_values;
    QStringList m_tables;
    QList<Condition> m_where;
    QList<Condition> m_having;
    QStringList m_groupBy;
    QList<OrderEntry> m_orderBy;
    QString m_fromText;
    QString m_joinTables; // "T1@*T2", empty when no join is set
    QString m_joinFields; // "F1@*F2"
    int m_joinOp = 0;
    int m_joinType = 1;
    QString m_statement;
};
