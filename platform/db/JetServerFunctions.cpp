#include "db/JetFunctions.h"

// The Jet functions as a PostgreSQL server runs them, made in the company's schema (the first
// of the connection's search path) when the company is made there. The dialect calls them by
// the names given here (jet_ and the Jet name); numbers are taken as double precision, which
// every number of the server's converts to by itself, dates as timestamps and text as text.
namespace JetFunctions {

namespace {

// The kinds of value a Jet function may be handed that the server tells apart.
const char* const kValueTypes[] = {"text", "double precision", "numeric", "bigint", "integer",
                                   "smallint", "timestamp", "boolean"};

QString sqlFunction(const QString& signature, const QString& returns, const QString& body,
                    const char* volatility = "IMMUTABLE", bool strict = true)
{
    // Each is safe in a parallel plan (none writes or keeps anything): a statement that calls
    // one is still planned with the server's parallel workers.
    QString sql = QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE sql %3 PARALLEL SAFE ")
                      .arg(signature, returns, QLatin1String(volatility));
    if (strict)
        sql += QStringLiteral("STRICT ");
    return sql + QStringLiteral("AS $jet$ %1 $jet$").arg(body);
}

} // namespace

QStringList ServerDefinitions()
{
    QStringList out;
    // What Jet refuses in a function's arguments, refused in its words (the SQLSTATE tells
    // the kind: 22023 an invalid argument, 22004 a Null). Volatile, so that the server never
    // runs it ahead, while it plans a statement, for a branch the statement does not take.
    out << QStringLiteral("CREATE OR REPLACE FUNCTION jet_refuse(words text, state text) RETURNS text LANGUAGE plpgsql "
                          "VOLATILE PARALLEL SAFE AS $jet$ BEGIN RAISE EXCEPTION USING MESSAGE = words, ERRCODE = state; END $jet$");
    // A value as Jet writes it into text (the & operator, CStr): a number without the zeros an
    // exact numeric carries, a date in its stored form, Yes/No as -1 or 0.
    for (const char* type : kValueTypes) {
        const QString t = QLatin1String(type);
        QString body = QStringLiteral("SELECT $1::text");
        if (t == QLatin1String("numeric"))
            body = QStringLiteral("SELECT CASE WHEN abs($1) >= 1e15 THEN upper($1::double precision::text) "
                                  "WHEN position('.' in $1::text) > 0 THEN "
                                  "rtrim(rtrim($1::text, '0'), '.') ELSE $1::text END");
        else if (t == QLatin1String("double precision"))
            body = QStringLiteral("SELECT upper($1::text)");
        else if (t == QLatin1String("timestamp"))
            body = QStringLiteral("SELECT to_char($1, 'YYYY-MM-DD HH24:MI:SS')");
        else if (t == QLatin1String("boolean"))
            body = QStringLiteral("SELECT CASE WHEN $1 THEN '-1' ELSE '0' END");
        out << sqlFunction(QStringLiteral("jet_str(%1)").arg(t), QStringLiteral("text"), body);
        // A real with the 15 significant digits Jet writes (the server's own text of a real
        // holds every digit it needs to be read back: 100.49999999999999 for 100.5).
        if (t == QLatin1String("double precision"))
            out.last() += QStringLiteral(" SET extra_float_digits = 0");
        out << sqlFunction(QStringLiteral("jet_cstr(%1)").arg(t), QStringLiteral("text"),
                           QStringLiteral("SELECT coalesce(jet_str($1), jet_refuse('Invalid use of Null', '22004'))"),
                           "IMMUTABLE", false);
        out << sqlFunction(QStringLiteral("jet_isnull(%1)").arg(t), QStringLiteral("boolean"),
                           QStringLiteral("SELECT $1 IS NULL"), "IMMUTABLE", false);
    }
    // The key an ORDER BY sorts an expression by, as NOCASE sorts it on the file: text with
    // A to Z read as a to z (and no other letter changed), then by its bytes; any other value
    // as it is. Stable as convert_to is, so that the server writes its body into the statement
    // that calls it (an immutable function with a stable body is called row by row).
    for (const char* type : kValueTypes) {
        const QString t = QLatin1String(type);
        if (t == QLatin1String("text"))
            out << sqlFunction(QStringLiteral("jet_order(text)"), QStringLiteral("bytea"),
                               QStringLiteral("SELECT convert_to(lower($1 COLLATE \"C\"), 'UTF8')"), "STABLE");
        else
            out << sqlFunction(QStringLiteral("jet_order(%1)").arg(t), t, QStringLiteral("SELECT $1"));
    }
    // The three keys a term of IIf or Switch is sorted by, whose values may be of any kind, as
    // SQLite sorts them: Null first, then the numbers (Yes/No among them) by their value, then
    // text (dates in their stored form among it) as NOCASE sorts it.
    for (const char* type : kValueTypes) {
        const QString t = QLatin1String(type);
        const bool text = t == QLatin1String("text") || t == QLatin1String("timestamp");
        out << sqlFunction(QStringLiteral("jet_sort_kind(%1)").arg(t), QStringLiteral("integer"),
                           text ? QStringLiteral("SELECT 2") : QStringLiteral("SELECT 1"));
        out << sqlFunction(QStringLiteral("jet_sort_number(%1)").arg(t), QStringLiteral("double precision"),
                           text ? QStringLiteral("SELECT NULL::double precision")
                           : t == QLatin1String("boolean") ? QStringLiteral("SELECT CASE WHEN $1 THEN -1.0 ELSE 0.0 END")
                                                           : QStringLiteral("SELECT $1::double precision"));
        out << sqlFunction(QStringLiteral("jet_sort_text(%1)").arg(t), QStringLiteral("bytea"),
                           text ? QStringLiteral("SELECT jet_order(jet_str($1))") : QStringLiteral("SELECT NULL::bytea"),
                           text ? "STABLE" : "IMMUTABLE");
        // SQLite's substr of the value as text: from the first character of 1, or counted
        // from the end when negative; a negative length takes the characters before it.
        out << sqlFunction(QStringLiteral("jet_substr(%1, double precision)").arg(t), QStringLiteral("text"),
                           QStringLiteral("SELECT substr(s, CASE WHEN y < 0 THEN char_length(s) + y + 1 ELSE y END) "
                                          "FROM (SELECT jet_str($1) AS s, round($2)::int AS y) AS a"));
        out << sqlFunction(QStringLiteral("jet_substr(%1, double precision, double precision)").arg(t),
                           QStringLiteral("text"),
                           QStringLiteral("SELECT CASE WHEN z < 0 THEN substr(s, p + z, -z) ELSE substr(s, p, z) END "
                                          "FROM (SELECT s, CASE WHEN y < 0 THEN char_length(s) + y + 1 ELSE y END AS p, z "
                                          "FROM (SELECT jet_str($1) AS s, round($2)::int AS y, round($3)::int AS z) AS a) AS b"));
    }
    // Jet's & : Null only when every operand is Null, else the operands with Null as empty.
    out << sqlFunction(QStringLiteral("jet_concat(VARIADIC text[])"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN bool_and(x IS NULL) THEN NULL "
                                      "ELSE string_agg(coalesce(x, ''), '' ORDER BY n) END "
                                      "FROM unnest($1) WITH ORDINALITY AS u(x, n)"),
                       "IMMUTABLE", false);
    // A condition of IIf or Switch: a truth value, or a number that is true when not 0.
    out << sqlFunction(QStringLiteral("jet_true(boolean)"), QStringLiteral("boolean"), QStringLiteral("SELECT $1"));
    out << sqlFunction(QStringLiteral("jet_true(text)"), QStringLiteral("boolean"),
                       QStringLiteral("SELECT $1::double precision <> 0"));
    out << sqlFunction(QStringLiteral("jet_true(double precision)"), QStringLiteral("boolean"),
                       QStringLiteral("SELECT $1 <> 0"));
    // \ and Mod round their operands to whole numbers first (half to even), as Jet does.
    out << sqlFunction(QStringLiteral("jet_idiv(double precision, double precision)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT trunc(round($1) / round($2))::bigint"));
    out << sqlFunction(QStringLiteral("jet_mod(double precision, double precision)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT round($1)::bigint % round($2)::bigint"));
    out << sqlFunction(QStringLiteral("jet_pow(double precision, double precision)"),
                       QStringLiteral("double precision"), QStringLiteral("SELECT power($1, $2)"));
    // Date arithmetic in days, to the second.
    out << sqlFunction(QStringLiteral("jet_dateadd(timestamp, double precision)"), QStringLiteral("timestamp"),
                       QStringLiteral("SELECT $1 + round($2 * 86400) * interval '1 second'"));
    out << sqlFunction(QStringLiteral("jet_datediff(timestamp, timestamp)"), QStringLiteral("double precision"),
                       QStringLiteral("SELECT extract(epoch from ($1 - $2))::double precision / 86400"));
    // Text.
    // A length below 0 or a start before the first letter is an invalid argument.
    const QString invalid = QStringLiteral("jet_refuse('Invalid procedure call or argument', '22023')");
    out << sqlFunction(QStringLiteral("jet_left(text, double precision)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN $2 < 0 THEN %1 ELSE left($1, round($2)::int) END").arg(invalid));
    out << sqlFunction(QStringLiteral("jet_right(text, double precision)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN $2 < 0 THEN %1 ELSE right($1, round($2)::int) END").arg(invalid));
    out << sqlFunction(QStringLiteral("jet_mid(text, double precision)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN round($2) < 1 THEN %1 ELSE substr($1, round($2)::int) END").arg(invalid));
    out << sqlFunction(QStringLiteral("jet_mid(text, double precision, double precision)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN round($2) < 1 OR $3 < 0 THEN %1 "
                                      "ELSE substr($1, round($2)::int, round($3)::int) END").arg(invalid));
    out << sqlFunction(QStringLiteral("jet_invalid_call()"), QStringLiteral("text"), QStringLiteral("SELECT %1").arg(invalid),
                       "IMMUTABLE", false);
    out << sqlFunction(QStringLiteral("jet_len(text)"), QStringLiteral("bigint"), QStringLiteral("SELECT char_length($1)::bigint"));
    out << sqlFunction(QStringLiteral("jet_len(double precision)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT char_length(jet_str($1))::bigint"));
    out << sqlFunction(QStringLiteral("jet_len(timestamp)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT char_length(jet_str($1))::bigint"));
    out << sqlFunction(QStringLiteral("jet_trim(text)"), QStringLiteral("text"), QStringLiteral("SELECT btrim($1, ' ')"));
    out << sqlFunction(QStringLiteral("jet_ltrim(text)"), QStringLiteral("text"), QStringLiteral("SELECT ltrim($1, ' ')"));
    out << sqlFunction(QStringLiteral("jet_rtrim(text)"), QStringLiteral("text"), QStringLiteral("SELECT rtrim($1, ' ')"));
    // UCase, LCase and InStr read the case of every letter (Ä and ä), as they do on the file,
    // by ICU's root locale: the database's own locale may know A to Z alone (C, as the README
    // has a shop make it, so that names compare as on the file).
    out << sqlFunction(QStringLiteral("jet_ucase(text)"), QStringLiteral("text"),
                       QStringLiteral("SELECT upper($1 COLLATE \"und-x-icu\")"));
    out << sqlFunction(QStringLiteral("jet_lcase(text)"), QStringLiteral("text"),
                       QStringLiteral("SELECT lower($1 COLLATE \"und-x-icu\")"));
    out << sqlFunction(QStringLiteral("jet_space(double precision)"), QStringLiteral("text"),
                       QStringLiteral("SELECT repeat(' ', greatest(round($1)::int, 0))"));
    // InStr compares text without regard to case, as Jet's SQL does.
    out << sqlFunction(QStringLiteral("jet_instr(text, text)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT strpos(lower($1 COLLATE \"und-x-icu\"), lower($2 COLLATE \"und-x-icu\"))::bigint"));
    out << sqlFunction(QStringLiteral("jet_instr(double precision, text, text)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT CASE WHEN strpos(lower(substr($2, round($1)::int) COLLATE \"und-x-icu\"), "
                                      "lower($3 COLLATE \"und-x-icu\")) = 0 THEN 0 "
                                      "ELSE strpos(lower(substr($2, round($1)::int) COLLATE \"und-x-icu\"), "
                                      "lower($3 COLLATE \"und-x-icu\")) + round($1)::int - 1 END::bigint"));
    // Val reads the number at the start of a text, blanks left out; 0 when there is none.
    out << sqlFunction(QStringLiteral("jet_val(text)"), QStringLiteral("double precision"),
                       QStringLiteral("SELECT CASE WHEN replace($1, ' ', '') ~* '^&H[0-9A-F]+' "
                                      "THEN ('x' || lpad(substring(replace($1, ' ', '') from '^&[Hh]([0-9A-Fa-f]+)'), 16, '0'))"
                                      "::bit(64)::bigint::double precision "
                                      "ELSE coalesce(substring(replace($1, ' ', '') from "
                                      "'^[+-]?(?:[0-9]+[.]?[0-9]*|[.][0-9]+)(?:[eE][+-]?[0-9]+)?')::double precision, 0) END"));
    out << sqlFunction(QStringLiteral("jet_val(double precision)"), QStringLiteral("double precision"),
                       QStringLiteral("SELECT $1"));
    // Numbers.
    out << sqlFunction(QStringLiteral("jet_int(double precision)"), QStringLiteral("double precision"), QStringLiteral("SELECT floor($1)"));
    out << sqlFunction(QStringLiteral("jet_fix(double precision)"), QStringLiteral("double precision"), QStringLiteral("SELECT trunc($1)"));
    // A whole number stays one.
    for (const char* type : {"integer", "bigint"})
        for (const char* name : {"jet_int", "jet_fix"})
            out << sqlFunction(QStringLiteral("%1(%2)").arg(QLatin1String(name), QLatin1String(type)), QLatin1String(type),
                               QStringLiteral("SELECT $1"));
    out << sqlFunction(QStringLiteral("jet_sgn(double precision)"), QStringLiteral("integer"), QStringLiteral("SELECT sign($1)::integer"));
    out << sqlFunction(QStringLiteral("jet_round(double precision)"), QStringLiteral("double precision"), QStringLiteral("SELECT round($1)"));
    out << sqlFunction(QStringLiteral("jet_round(double precision, double precision)"), QStringLiteral("double precision"),
                       QStringLiteral("SELECT round($1 * power(10, round($2))) / power(10, round($2))"));
    // Nz: the value, or what stands for Null (empty text or 0 alone, the second operand given).
    out << sqlFunction(QStringLiteral("jet_nz(text)"), QStringLiteral("text"), QStringLiteral("SELECT coalesce($1, '')"),
                       "IMMUTABLE", false);
    out << sqlFunction(QStringLiteral("jet_nz(double precision)"), QStringLiteral("double precision"),
                       QStringLiteral("SELECT coalesce($1, 0)"), "IMMUTABLE", false);
    out << sqlFunction(QStringLiteral("jet_nz(anycompatible, anycompatible)"), QStringLiteral("anycompatible"),
                       QStringLiteral("SELECT coalesce($1, $2)"), "IMMUTABLE", false);
    // Conversions.
    for (const char* name : {"jet_cdbl", "jet_csng", "jet_ccur"}) {
        out << sqlFunction(QStringLiteral("%1(double precision)").arg(QLatin1String(name)),
                           QStringLiteral("double precision"), QStringLiteral("SELECT $1"));
        out << sqlFunction(QStringLiteral("%1(text)").arg(QLatin1String(name)), QStringLiteral("double precision"),
                           QStringLiteral("SELECT replace(btrim($1), ',', '')::double precision"));
    }
    out << sqlFunction(QStringLiteral("jet_clng(double precision)"), QStringLiteral("integer"), QStringLiteral("SELECT round($1)::integer"));
    out << sqlFunction(QStringLiteral("jet_clng(text)"), QStringLiteral("integer"),
                       QStringLiteral("SELECT round(btrim($1)::double precision)::integer"));
    out << sqlFunction(QStringLiteral("jet_cint(double precision)"), QStringLiteral("smallint"), QStringLiteral("SELECT round($1)::smallint"));
    out << sqlFunction(QStringLiteral("jet_cint(text)"), QStringLiteral("smallint"),
                       QStringLiteral("SELECT round(btrim($1)::double precision)::smallint"));
    out << sqlFunction(QStringLiteral("jet_cdate(timestamp)"), QStringLiteral("timestamp"), QStringLiteral("SELECT $1"));
    out << sqlFunction(QStringLiteral("jet_cdate(text)"), QStringLiteral("timestamp"), QStringLiteral("SELECT $1::timestamp(0)"));
    out << sqlFunction(QStringLiteral("jet_cdate(double precision)"), QStringLiteral("timestamp"),
                       QStringLiteral("SELECT timestamp '1899-12-30' + round($1 * 86400) * interval '1 second'"));
    // Dates.
    for (const auto& [name, field] : {std::pair{"jet_year", "year"}, {"jet_month", "month"}, {"jet_day", "day"},
                                      {"jet_hour", "hour"}, {"jet_minute", "minute"}})
        out << sqlFunction(QStringLiteral("%1(timestamp)").arg(QLatin1String(name)), QStringLiteral("integer"),
                           QStringLiteral("SELECT extract(%1 from $1)::integer").arg(QLatin1String(field)));
    out << sqlFunction(QStringLiteral("jet_second(timestamp)"), QStringLiteral("integer"),
                       QStringLiteral("SELECT floor(extract(second from $1))::integer"));
    out << sqlFunction(QStringLiteral("jet_weekday(timestamp)"), QStringLiteral("integer"),
                       QStringLiteral("SELECT extract(dow from $1)::integer + 1"));
    out << sqlFunction(QStringLiteral("jet_now()"), QStringLiteral("timestamp"), QStringLiteral("SELECT localtimestamp(0)"), "STABLE");
    out << sqlFunction(QStringLiteral("jet_date()"), QStringLiteral("timestamp"), QStringLiteral("SELECT current_date::timestamp"),
                       "STABLE");
    out << sqlFunction(QStringLiteral("jet_datevalue(timestamp)"), QStringLiteral("timestamp"),
                       QStringLiteral("SELECT date_trunc('day', $1)"));
    out << sqlFunction(QStringLiteral("jet_dateserial(double precision, double precision, double precision)"),
                       QStringLiteral("timestamp"),
                       QStringLiteral("SELECT (make_date(round($1)::int, 1, 1) + (round($2)::int - 1) * interval '1 month' "
                                      "+ (round($3)::int - 1) * interval '1 day')::timestamp"));
    // Format for the patterns the program writes: the named ones, digits (0, #, a thousands
    // comma, a point, up to three sections for positive, negative and zero values, with text
    // around them) and dates (d, m, y, h, n, s, AM/PM); any other pattern gives the value as text.
    out << QStringLiteral(
        "CREATE OR REPLACE FUNCTION jet_format(v double precision, pattern text) RETURNS text LANGUAGE plpgsql "
        "IMMUTABLE STRICT PARALLEL SAFE AS $jet$\n"
        "DECLARE sections text[]; section text; body text; before text; after text; whole text; part text;\n"
        "  decimals int; zeros int; picture text; r text; n numeric; sign boolean := true;\n"
        "BEGIN\n"
        "  CASE lower(pattern)\n"
        "    WHEN 'fixed' THEN pattern := '0.00'; WHEN 'standard' THEN pattern := '#,##0.00';\n"
        "    WHEN 'general number' THEN RETURN jet_str(v);\n"
        "    WHEN 'percent' THEN RETURN jet_format(v * 100, '0.00') || '%';\n"
        "    ELSE NULL;\n"
        "  END CASE;\n"
        "  sections := string_to_array(pattern, ';');\n"
        "  section := sections[1];\n"
        "  IF array_length(sections, 1) >= 2 AND v < 0 THEN section := sections[2]; v := -v; sign := false; END IF;\n"
        "  IF array_length(sections, 1) >= 3 AND v = 0 THEN section := sections[3]; END IF;\n"
        "  body := substring(section from '[#0,]*[#0](?:[.][#0]*)?|[.][#0]+');\n"
        "  IF body IS NULL OR body = '' OR body = '.' THEN RETURN replace(section, '\"', ''); END IF;\n"
        "  before := replace(split_part(section, body, 1), '\"', '');\n"
        "  after := replace(substr(section, length(split_part(section, body, 1)) + length(body) + 1), '\"', '');\n"
        "  whole := split_part(body, '.', 1); part := split_part(body, '.', 2);\n"
        "  decimals := length(part);\n"
        "  zeros := length(whole) - length(replace(whole, '0', ''));\n"
        "  n := round(v::numeric, decimals);\n"
        "  picture := CASE WHEN position(',' in whole) > 0 THEN 'FM999G999G999G999G999G99' ELSE 'FM99999999999999999' END"
        "    || repeat('0', greatest(zeros, 1));\n"
        "  IF position('.' in body) > 0 THEN picture := picture || 'D' || repeat('0', greatest(decimals, 0)); END IF;\n"
        "  r := to_char(abs(n), picture);\n"
        "  IF zeros = 0 AND abs(n) < 1 AND r ~ '^0' THEN r := substr(r, 2); END IF;\n"
        "  IF length(part) - length(rtrim(part, '#')) > 0 THEN\n"
        "    r := regexp_replace(r, '0{1,' || (length(part) - length(rtrim(part, '#'))) || '}$', '');\n"
        "  END IF;\n"
        "  IF n < 0 AND sign THEN r := '-' || r; END IF;\n"
        "  RETURN before || r || after;\n"
        "END $jet$");
    out << QStringLiteral(
        "CREATE OR REPLACE FUNCTION jet_format(v timestamp, pattern text) RETURNS text LANGUAGE plpgsql "
        "IMMUTABLE STRICT PARALLEL SAFE AS $jet$\n"
        "DECLARE token text; out text := ''; hours boolean := false; twelve boolean;\n"
        "BEGIN\n"
        "  CASE lower(pattern)\n"
        "    WHEN 'short date' THEN pattern := 'dd/mm/yyyy'; WHEN 'medium date' THEN pattern := 'dd-mmm-yy';\n"
        "    WHEN 'long date' THEN pattern := 'dddd, d mmmm yyyy'; WHEN 'short time' THEN pattern := 'hh:nn';\n"
        "    WHEN 'long time' THEN pattern := 'hh:nn:ss AMPM'; WHEN 'general date' THEN RETURN jet_str(v);\n"
        "    ELSE NULL;\n"
        "  END CASE;\n"
        "  twelve := pattern ~* 'am/?pm';\n"
        "  FOR token IN SELECT m[1] FROM regexp_matches(pattern, "
        "'(dddd|ddd|dd|d|mmmm|mmm|mm|m|yyyy|yy|hh|h|nn|n|ss|s|AMPM|AM/PM|am/pm|.)', 'g') AS m LOOP\n"
        "    out := out || CASE token\n"
        "      WHEN 'dddd' THEN to_char(v, 'FMDay') WHEN 'ddd' THEN to_char(v, 'Dy')\n"
        "      WHEN 'dd' THEN to_char(v, 'DD') WHEN 'd' THEN to_char(v, 'FMDD')\n"
        "      WHEN 'mmmm' THEN to_char(v, 'FMMonth') WHEN 'mmm' THEN to_char(v, 'Mon')\n"
        "      WHEN 'mm' THEN CASE WHEN hours THEN to_char(v, 'MI') ELSE to_char(v, 'MM') END\n"
        "      WHEN 'm' THEN CASE WHEN hours THEN to_char(v, 'FMMI') ELSE to_char(v, 'FMMM') END\n"
        "      WHEN 'yyyy' THEN to_char(v, 'YYYY') WHEN 'yy' THEN to_char(v, 'YY')\n"
        "      WHEN 'hh' THEN CASE WHEN twelve THEN to_char(v, 'HH12') ELSE to_char(v, 'HH24') END\n"
        "      WHEN 'h' THEN CASE WHEN twelve THEN to_char(v, 'FMHH12') ELSE to_char(v, 'FMHH24') END\n"
        "      WHEN 'nn' THEN to_char(v, 'MI') WHEN 'n' THEN to_char(v, 'FMMI')\n"
        "      WHEN 'ss' THEN to_char(v, 'SS') WHEN 's' THEN to_char(v, 'FMSS')\n"
        "      WHEN 'AMPM' THEN to_char(v, 'AM') WHEN 'AM/PM' THEN to_char(v, 'AM') WHEN 'am/pm' THEN to_char(v, 'am')\n"
        "      ELSE token END;\n"
        "    -- m after an hour is the minutes, until a day, month or year follows\n"
        "    IF token IN ('hh', 'h') THEN hours := true; ELSIF token ~ '^(d|y)' THEN hours := false; END IF;\n"
        "  END LOOP;\n"
        "  RETURN out;\n"
        "END $jet$");
    // A day written day first (01/06/2007, 1-6-07: Jet's two-digit year window), or none
    // when it is no day.
    out << QStringLiteral(
        "CREATE OR REPLACE FUNCTION jet_day_first(v text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE STRICT AS $jet$\n"
        "DECLARE parts text[] := regexp_match(btrim(v), '^([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4}|[0-9]{2})$');\n"
        "  y int;\n"
        "BEGIN\n"
        "  IF parts IS NULL THEN RETURN NULL; END IF;\n"
        "  y := parts[3]::int;\n"
        "  IF length(parts[3]) = 2 THEN y := y + CASE WHEN y < 30 THEN 2000 ELSE 1900 END; END IF;\n"
        "  RETURN make_date(y, parts[2]::int, parts[1]::int)::timestamp;\n"
        "EXCEPTION WHEN others THEN RETURN NULL;\n"
        "END $jet$");
    // A text that holds a date (its stored form, or day first under a date's pattern) or a
    // number is formatted as one.
    out << sqlFunction(QStringLiteral("jet_format(text, text)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN $1 ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?$' "
                                      "THEN jet_format($1::timestamp, $2) "
                                      "WHEN $2 ~* '[dmy]' AND $2 !~ '[0#]' AND jet_day_first($1) IS NOT NULL "
                                      "THEN jet_format(jet_day_first($1), $2) "
                                      "WHEN $1 ~ '^ *[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+) *$' "
                                      "THEN jet_format(btrim($1)::double precision, $2) ELSE $1 END"));
    out << sqlFunction(QStringLiteral("jet_format(double precision)"), QStringLiteral("text"), QStringLiteral("SELECT jet_str($1)"));
    out << sqlFunction(QStringLiteral("jet_format(text)"), QStringLiteral("text"), QStringLiteral("SELECT $1"));
    // Arithmetic on a text that holds a number (what Format gives) reads the number, as Jet
    // does; the server has no such operators of its own, so none of its own is shadowed.
    for (const auto& [op, name] : {std::pair{"+", "plus"}, {"-", "minus"}, {"*", "times"}, {"/", "over"}}) {
        const QString fn = QStringLiteral("jet_text_%1").arg(QLatin1String(name));
        out << sqlFunction(QStringLiteral("%1(text, double precision)").arg(fn), QStringLiteral("double precision"),
                           QStringLiteral("SELECT jet_val($1) %1 $2").arg(QLatin1String(op)));
        out << sqlFunction(QStringLiteral("%1(double precision, text)").arg(fn), QStringLiteral("double precision"),
                           QStringLiteral("SELECT $1 %1 jet_val($2)").arg(QLatin1String(op)));
        for (const char* sides : {"text, double precision", "double precision, text"}) {
            const QString types = QLatin1String(sides);
            out << QStringLiteral("DO $jet$ BEGIN CREATE OPERATOR %1 (LEFTARG = %2, RIGHTARG = %3, FUNCTION = %4); "
                                  "EXCEPTION WHEN duplicate_function THEN NULL; END $jet$")
                       .arg(QLatin1String(op), types.section(QLatin1Char(','), 0, 0).trimmed(),
                            types.section(QLatin1Char(','), 1, 1).trimmed(), fn);
        }
    }
    // First and Last of a group: the value of its first and of its last row, Null too (the
    // state is the value kept, in an array, so that a Null kept is told from none yet).
    out << sqlFunction(QStringLiteral("jet_first_step(anyarray, anyelement)"), QStringLiteral("anyarray"),
                       QStringLiteral("SELECT CASE WHEN $1 IS NULL THEN ARRAY[$2] ELSE $1 END"), "IMMUTABLE", false);
    out << sqlFunction(QStringLiteral("jet_last_step(anyarray, anyelement)"), QStringLiteral("anyarray"),
                       QStringLiteral("SELECT ARRAY[$2]"), "IMMUTABLE", false);
    out << sqlFunction(QStringLiteral("jet_kept(anyarray)"), QStringLiteral("anyelement"), QStringLiteral("SELECT $1[1]"),
                       "IMMUTABLE", false);
    out << QStringLiteral("CREATE OR REPLACE AGGREGATE jet_first(anyelement) "
                          "(SFUNC = jet_first_step, STYPE = anyarray, FINALFUNC = jet_kept)");
    out << QStringLiteral("CREATE OR REPLACE AGGREGATE jet_last(anyelement) "
                          "(SFUNC = jet_last_step, STYPE = anyarray, FINALFUNC = jet_kept)");
    // SQLite's Total: the sum as a real, 0 of no rows or only Nulls.
    out << QStringLiteral("CREATE OR REPLACE AGGREGATE jet_total(double precision) "
                          "(SFUNC = float8pl, STYPE = double precision, INITCOND = '0')");
    // SQLite's group_concat of one value: the values that are not Null as text, a comma
    // between them; Null of no such value. The values are gathered by the server's own
    // array_append and joined once at the end (array_to_string leaves the Nulls out), so
    // that a group of many rows costs no more than its rows. A company made by an earlier
    // build has the aggregate of another argument type, which is dropped first.
    out << QStringLiteral("DROP AGGREGATE IF EXISTS jet_group_concat(anyelement)");
    out << QStringLiteral("DROP FUNCTION IF EXISTS jet_group_concat_step(text, anyelement)");
    out << sqlFunction(QStringLiteral("jet_group_concat_final(anycompatiblearray)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN cardinality(array_remove($1, NULL)) > 0 "
                                      "THEN array_to_string($1, ',') END"));
    out << QStringLiteral("CREATE OR REPLACE AGGREGATE jet_group_concat(anycompatible) "
                          "(SFUNC = array_append, STYPE = anycompatiblearray, FINALFUNC = jet_group_concat_final)");
    // And with the text written between the values given.
    out << sqlFunction(QStringLiteral("jet_group_concat_step(text, anyelement, text)"), QStringLiteral("text"),
                       QStringLiteral("SELECT CASE WHEN $2 IS NULL THEN $1 WHEN $1 IS NULL THEN $2::text "
                                      "ELSE $1 || coalesce($3, '') || $2::text END"),
                       "IMMUTABLE", false);
    out << QStringLiteral("CREATE OR REPLACE AGGREGATE jet_group_concat(anyelement, text) "
                          "(SFUNC = jet_group_concat_step, STYPE = text)");
    // Where a row stands (its ctid) as one number, as the record sets number a row: the
    // statements' rowid, the order in which the rows of a table were written.
    out << sqlFunction(QStringLiteral("jet_rowid(tid)"), QStringLiteral("bigint"),
                       QStringLiteral("SELECT (($1::text::point)[0]::bigint << 16) | ($1::text::point)[1]::bigint"));
    return out;
}

} // namespace JetFunctions
