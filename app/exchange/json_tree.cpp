/*
 * Builds a tree of JSON values in memory and writes it out as indented text. The factories set a
 * kind and the one field that goes with it, while Add and Append move children into a node and
 * hand back the stored copy to be filled. Format starts FormatInto at level 0, which walks the
 * tree depth first and appends to one shared string. String values and member names pass through
 * JsonQuoted, reals through JsonReal.
 */
#include "exchange/json_tree.h"

#include <cmath>

namespace fer {

TJsonValue TJsonValue::Int(std::int64_t v)
{
    TJsonValue j(TKind::Int);
    j.FInt = v;
    return j;
}

TJsonValue TJsonValue::Real(double v)
{
    TJsonValue j(TKind::Real);
    j.FReal = v;
    return j;
}

TJsonValue TJsonValue::Bool(bool v)
{
    TJsonValue j(TKind::Bool);
    j.FBool = v;
    return j;
}

TJsonValue TJsonValue::String(const QString& v)
{
    TJsonValue j(TKind::String);
    j.FText = v;
    return j;
}

// Call it on an object: FormatInto reads FMembers for that kind alone. The name is not looked up
// first, so adding the same one twice writes two members.
TJsonValue& TJsonValue::Add(const QString& name, TJsonValue value)
{
    FMembers.emplace_back(name, std::move(value));
    return FMembers.back().second;
}

TJsonValue& TJsonValue::Append(TJsonValue value)
{
    FItems.push_back(std::move(value));
    return FItems.back();
}

// Scalars and null count as 0.
int TJsonValue::Size() const
{
    return FKind == TKind::Object ? int(FMembers.size()) : FKind == TKind::Array ? int(FItems.size()) : 0;
}

QString JsonQuoted(const QString& text)
{
    QString out;
    // Room for the text and its two quotes; each escape adds a character beyond that.
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '/': out += QLatin1String("\\/"); break;
        case '\b': out += QLatin1String("\\b"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\f': out += QLatin1String("\\f"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString JsonReal(double value)
{
    // JSON has no notation for infinity or NaN, so a 0 keeps the file readable.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The 'g' format turns to an exponent once the power of ten reaches the precision or falls
    // below -4: 1e15 gives "1e+15", and so "1E15" below, while 0.001 stays "0.001".
    QString s = QString::number(value, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0)
        return s;
    // "1.5e+20" -> "1.5E20", "2e-07" -> "2E-7".
    QString mantissa = s.left(e);
    QString exponent = s.mid(e + 1);
    QString sign;
    if (exponent.startsWith(QLatin1Char('+')))
        exponent.remove(0, 1);
    else if (exponent.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        exponent.remove(0, 1);
    }
    // The size test keeps a last digit, so the exponent never becomes empty.
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + sign + exponent;
}

// The caller has already written the indent and any member name, so the opening bracket goes where
// the text stands. At level 1 the children are indented by 4 spaces and the closing bracket by 2.
// An empty container still takes two lines, one for each bracket.
void TJsonValue::FormatInto(QString& out, int level) const
{
    static const QString crlf = QStringLiteral("\r\n");
    switch (FKind) {
    case TKind::Null: out += QLatin1String("null"); return;
    case TKind::Bool: out += FBool ? QLatin1String("true") : QLatin1String("false"); return;
    case TKind::Int: out += QString::number(FInt); return;
    case TKind::Real: out += JsonReal(FReal); return;
    case TKind::String: out += JsonQuoted(FText); return;
    case TKind::Object:
    case TKind::Array: break;
    }
    const bool object = FKind == TKind::Object;
    const QString inner(2 * (level + 1), QLatin1Char(' '));
    out += object ? QLatin1Char('{') : QLatin1Char('[');
    out += crlf;
    const int n = Size();
    for (int i = 0; i < n; ++i) {
        out += inner;
        if (object) {
            out += JsonQuoted(FMembers[size_t(i)].first);
            out += QLatin1String(": ");
            FMembers[size_t(i)].second.FormatInto(out, level + 1);
        } else
            FItems[size_t(i)].FormatInto(out, level + 1);
        // JSON allows no comma after the last element.
        if (i + 1 < n)
            out += QLatin1Char(',');
        out += crlf;
    }
    out += QString(2 * level, QLatin1Char(' '));
    out += object ? QLatin1Char('}') : QLatin1Char(']');
}

QString TJsonValue::Format() const
{
    QString out;
    FormatInto(out, 0);
    out += QStringLiteral("\r\n");
    return out;
}

} // namespace fer
