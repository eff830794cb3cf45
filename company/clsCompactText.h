#pragma once
#include "db/dbRecordset.h"
#include "db/dbTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The text of a compact backup: one block per table, lines ended by CR LF,
//
//     <EXPORT_TABLE>
//     <EXP_TABLE_NAME>Master</EXP_TABLE_NAME>
//     <EXP_FIELD_NAMES>Code,Name,...</EXP_FIELD_NAMES>
//     <EXP_FIELD_DATA>12␃␂Cash␂␃#04/01/2007#␃-1500.5␃False</EXP_FIELD_DATA>
//     </EXPORT_TABLE>
//
// with the values of a row separated by Chr(3) and written by their column's kind: a text
// between two Chr(2) with its quotes doubled, a date as #mm/dd/yyyy#, a number as its plain
// text, a Yes/No as True or False; a missing date is NULL, a missing number 0, a missing
// Yes/No False, a missing text an empty text. The text is UTF-8.
//
// So that every value comes back as it was, a date keeps its time of day when it has one
// (#mm/dd/yyyy hh:mm:ss#), and inside a text Chr(1) escapes what would end it early: Chr(1)
// followed by "1", "2" or "3" stands for Chr(1), Chr(2) or Chr(3), and Chr(1) followed by "L"
// for a "<" that would begin a tag ("<EXP", "</EXP"). Texts without these characters are
// written exactly as the older program wrote them.
class clsCompactText
{
public:
    static constexpr char ValueSeparator = '\x03';
    static constexpr char TextMark = '\x02';
    static constexpr char Escape = '\x01';

    // How a column's values are written.
    enum class Kind {
        Text,   // texts and memos
        Date,
        Number, // the whole numbers and doubles: a missing one is written 0
        YesNo,
        Other   // the other numbers (byte, single, currency): a missing one is written as nothing
    };
    static Kind KindOf(dbJetType type);

    // The opening lines of a table's block (with its names line) and its closing line.
    static void BeginTable(QByteArray& out, const QString& table, const QStringList& columns);
    static void EndTable(QByteArray& out);
    static void BeginRow(QByteArray& out);
    static void EndRow(QByteArray& out);
    // A stored value (as a record set holds it) as its column's kind writes it. Throws (naming
    // only the column's kind) for a stored value that is none of its kind's values.
    static void AppendValue(QByteArray& out, Kind kind, const dbRowSource::Value& stored);
    // A text value: its UTF-8 bytes between the two Chr(2) marks, quotes doubled, escaped.
    static void AppendText(QByteArray& out, QByteArrayView utf8);

    // One value read back for a column, in the form it is stored in.
    struct Value
    {
        enum Type { Null, Integer, Real, Text } type = Null;
        qint64 integer = 0;
        double real = 0;
        QByteArray text; // UTF-8; a date in the stored form 'yyyy-mm-dd hh:mm:ss'
    };
    // Reads what was written for a column of the type and size (a text's largest length, 0
    // for none). Throws the reason, as the end of a sentence, when it is none of the column's
    // values.
    static void ReadValue(QByteArrayView written, dbJetType type, int size, Value& value);

    // Reads a compact backup text handed in pieces, in either form: the blocks above, or the
    // older form without the <EXPORT_TABLE> lines, where each table name begins a block. Tells
    // the handler each table with its field names, each row's data part and each table's end.
    // Anything else in the text, a block cut short or a text without any table is refused
    // (thrown).
    class Reader
    {
    public:
        class Handler
        {
        public:
            virtual ~Handler() = default;
            virtual void BeginTable(const QString& table, const QStringList& fields) = 0;
            virtual void Row(QByteArrayView data) = 0;
            virtual void EndTable() = 0;
        };

        explicit Reader(Handler& handler) : m_handler(handler) {}
        void Feed(const char* data, qsizetype size);
        // The end of the text.
        void Finish();

    private:
        enum class Form { Unknown, Blocks, Older };
        void Parse();
        // The content up to the closing tag after `from`; false when it has not arrived yet.
        bool Content(qsizetype from, QByteArrayView closing, QByteArrayView& content, qsizetype& after) const;
        void OpenTable(const QString& name);
        void CloseTable();
        [[noreturn]] void Refuse(const QString& why) const;

        Handler& m_handler;
        QByteArray m_buffer;
        qsizetype m_position = 0;
        Form m_form = Form::Unknown;
        bool m_inBlock = false;
        bool m_hasFields = false;
        bool m_anyTable = false;
        QString m_table;
        qint64 m_consumed = 0; // bytes dropped from the front of the buffer
    };
};
