/*
 * Turns filter text into a tree once, then evaluates that tree for each row it is asked about. The
 * constructor runs Parser, whose own constructor calls tokenize(); the descent from orExpr() to
 * operand() then builds Nodes, with field names already replaced by indexes. Matches() walks the
 * tree through truth(), which calls compare() for comparisons and valueOfNode() for leaves, and
 * these read fields through the caller's callback. The dataset is used during parsing only, so the
 * tree depends on the field order staying as it was.
 */
#include "platform/dataset/filter_expression.h"

#include "platform/dataset/dataset.h"

#include <vector>

namespace platform {

// One tree node, whose kind decides which members count. Not and IsNull use left alone; And, Or
// and Compare use both children; a Const whose value is left invalid stands for null.
struct TFilterExpression::Node {
    enum Kind { Const, FieldRef, Not, And, Or, Compare, IsNull } kind = Const;
    QString op;          // comparison operator
    QVariant value;      // constant
    int field = -1;      // field index
    bool negate = false; // "is not null"
    std::unique_ptr<Node> left, right;
};

namespace {

using Node = TFilterExpression::Node;

struct Token {
    enum Kind { End, Name, Text, Number, Op, LParen, RParen } kind = End;
    QString text;
};

// Splits the text in one pass and ends the list with an End token, so the parser can peek without
// checking the size. Keywords come out as plain Name tokens and are told apart by the parser.
std::vector<Token> tokenize(const QString& s, const TDataSet& ds)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    auto fail = [&](const QString& what) {
        throw EDatabaseError(ds.errorText(QStringLiteral("Filter expression incorrect: %1").arg(what)));
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString t;
            ++i;
            for (;;) {
                if (i >= n)
                    fail(QStringLiteral("unterminated text"));
                if (s[i] == QLatin1Char('\'')) {
                    // A doubled quote adds one quote and the text goes on: 'l''eau' gives l'eau.
                    // Only a single quote closes it.
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t += s[i++];
            }
            out.push_back({Token::Text, t});
        } else if (c == QLatin1Char('[')) {
            const int close = int(s.indexOf(QLatin1Char(']'), i));
            if (close < 0)
                fail(QStringLiteral("missing ]"));
            out.push_back({Token::Name, s.mid(i + 1, close - i - 1)});
            i = close + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            int j = i;
            // A sign belongs to the number only right after e or E, so 1e-5 is one token.
            // Malformed runs such as 1.2.3 are also taken whole, and operand() refuses them when
            // the conversion fails.
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.') || s[j] == QLatin1Char('e') ||
                             s[j] == QLatin1Char('E') ||
                             ((s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')) && j > i &&
                              (s[j - 1] == QLatin1Char('e') || s[j - 1] == QLatin1Char('E')))))
                ++j;
            out.push_back({Token::Number, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
                ++j;
            out.push_back({Token::Name, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('(')) {
            out.push_back({Token::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == QLatin1Char(')')) {
            out.push_back({Token::RParen, QStringLiteral(")")});
            ++i;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            QString op(c);
            // Joins <=, >= and <>. An = sign stands alone, so == gives two tokens and the second
            // is refused as an operand.
            if (i + 1 < n &&
                (s[i + 1] == QLatin1Char('=') || (c == QLatin1Char('<') && s[i + 1] == QLatin1Char('>'))) &&
                c != QLatin1Char('=')) {
                op += s[i + 1];
                ++i;
            }
            out.push_back({Token::Op, op});
            ++i;
        } else {
            fail(QStringLiteral("unexpected '%1'").arg(c));
        }
    }
    out.push_back({Token::End, QString()});
    return out;
}

// Recursive descent with one method per precedence level, loosest first: or, and, not, comparison,
// operand. So not a = 1 and b = 2 reads as (not (a = 1)) and (b = 2).
class Parser {
public:
    Parser(const QString& text, const TDataSet& ds) : m_ds(ds), m_tokens(tokenize(text, ds)) {}

    std::unique_ptr<Node> parse()
    {
        auto root = orExpr();
        // A complete expression may leave tokens behind, as a = 1 b or a = b = c do, since
        // comparison() takes one operator at most. Without this test the rest would be silently
        // ignored.
        if (peek().kind != Token::End)
            fail(QStringLiteral("unexpected '%1'").arg(peek().text));
        return root;
    }

private:
    const Token& peek() const { return m_tokens[m_pos]; }
    Token take() { return m_tokens[m_pos++]; }
    bool keyword(const char* word)
    {
        if (peek().kind == Token::Name && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            ++m_pos;
            return true;
        }
        return false;
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw EDatabaseError(m_ds.errorText(QStringLiteral("Filter expression incorrect: %1").arg(what)));
    }
    static std::unique_ptr<Node> binary(Node::Kind k, std::unique_ptr<Node> l, std::unique_ptr<Node> r)
    {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->left = std::move(l);
        n->right = std::move(r);
        return n;
    }
    std::unique_ptr<Node> orExpr()
    {
        auto l = andExpr();
        while (keyword("or"))
            l = binary(Node::Or, std::move(l), andExpr());
        return l;
    }
    std::unique_ptr<Node> andExpr()
    {
        auto l = notExpr();
        while (keyword("and"))
            l = binary(Node::And, std::move(l), notExpr());
        return l;
    }
    std::unique_ptr<Node> notExpr()
    {
        if (keyword("not")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Not;
            n->left = notExpr();
            return n;
        }
        return comparison();
    }
    std::unique_ptr<Node> comparison()
    {
        auto l = operand();
        if (keyword("is")) {
            auto n = std::make_unique<Node>();
            n->kind = Node::IsNull;
            n->negate = keyword("not");
            if (!keyword("null"))
                fail(QStringLiteral("null expected after is"));
            n->left = std::move(l);
            return n;
        }
        if (peek().kind == Token::Op) {
            auto n = binary(Node::Compare, std::move(l), nullptr);
            n->op = take().text;
            n->right = operand();
            return n;
        }
        return l;
    }
    std::unique_ptr<Node> operand()
    {
        auto n = std::make_unique<Node>();
        const Token t = take();
        switch (t.kind) {
        case Token::LParen: {
            auto inner = orExpr();
            if (take().kind != Token::RParen)
                fail(QStringLiteral("missing )"));
            return inner;
        }
        case Token::Text: n->value = t.text; return n;
        case Token::Number: {
            bool ok = false;
            const double d = t.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("bad number %1").arg(t.text));
            n->value = d;
            return n;
        }
        case Token::Name:
            // null, true and false are tested before the field lookup, so a name token spelled
            // like one of them gives a constant.
            if (t.text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
                return n; // invalid variant: null
            if (t.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                t.text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                n->value = t.text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                return n;
            }
            n->kind = Node::FieldRef;
            // Looks the field up once here instead of for each row; an unknown name raises during
            // parsing, before the filter object exists.
            n->field = m_ds.FieldByName(t.text).Index();
            return n;
        default:
            fail(t.kind == Token::End ? QStringLiteral("unexpected end")
                                      : QStringLiteral("unexpected '%1'").arg(t.text));
        }
    }

    const TDataSet& m_ds;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Bool counts as a number, so true equals 1 in compare().
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar: return true;
    default: return false;
    }
}

} // namespace

TFilterExpression::TFilterExpression(const QString& text, const TDataSet& dataSet, TFilterOptions options)
    : m_options(options)
{
    // Blank text leaves m_root null, which Matches() takes as accepting the row.
    if (!text.trimmed().isEmpty())
        m_root = Parser(text, dataSet).parse();
}

// Node is incomplete in the header, so the members that may destroy a unique_ptr<Node> are
// defaulted here, after its definition.
TFilterExpression::~TFilterExpression() = default;
TFilterExpression::TFilterExpression(TFilterExpression&&) noexcept = default;
TFilterExpression& TFilterExpression::operator=(TFilterExpression&&) noexcept = default;

namespace {

QVariant valueOfNode(const Node& n, const std::function<QVariant(int)>& valueOf);
bool truth(const Node& n, const std::function<QVariant(int)>& valueOf, TFilterOptions options);

QVariant valueOfNode(const Node& n, const std::function<QVariant(int)>& valueOf)
{
    if (n.kind == Node::FieldRef)
        return valueOf(n.field);
    return n.value;
}

// A null on either side makes the comparison false, whatever the operator. Name <> 'x' therefore
// rejects a row whose Name is null, while not Name = 'x' accepts it, because Not turns that false
// into true. Name = null matches no row; is null is the test for that.
bool compare(const Node& n, const std::function<QVariant(int)>& valueOf, TFilterOptions options)
{
    const QVariant a = valueOfNode(*n.left, valueOf);
    const QVariant b = valueOfNode(*n.right, valueOf);
    if (isNull(a) || isNull(b))
        return false;
    int c = 0;
    if (isNumeric(a) && isNumeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        c = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        // With one side not numeric both are compared as text, so 10 < '9' holds because the
        // character 1 sorts before 9.
        const Qt::CaseSensitivity cs = (options & foCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString x = a.toString();
        QString y = b.toString();
        // The star counts only in a constant on the right and only with = and <>. 'TD*' becomes
        // the prefix TD, which TD12 starts with. With < or >= the star is compared as an ordinary
        // character.
        const bool partial =
            !(options & foNoPartialCompare) && n.right->kind == Node::Const && y.endsWith(QLatin1Char('*'));
        if (partial && (n.op == QLatin1String("=") || n.op == QLatin1String("<>"))) {
            y.chop(1);
            const bool starts = x.startsWith(y, cs);
            return n.op == QLatin1String("=") ? starts : !starts;
        }
        c = x.compare(y, cs);
    }
    if (n.op == QLatin1String("="))
        return c == 0;
    if (n.op == QLatin1String("<>"))
        return c != 0;
    if (n.op == QLatin1String("<"))
        return c < 0;
    if (n.op == QLatin1String(">"))
        return c > 0;
    if (n.op == QLatin1String("<="))
        return c <= 0;
    // The tokenizer makes six operators and five were tested above, so >= is the one left.
    return c >= 0;
}

bool truth(const Node& n, const std::function<QVariant(int)>& valueOf, TFilterOptions options)
{
    switch (n.kind) {
    case Node::Not: return !truth(*n.left, valueOf, options);
    case Node::And: return truth(*n.left, valueOf, options) && truth(*n.right, valueOf, options);
    case Node::Or: return truth(*n.left, valueOf, options) || truth(*n.right, valueOf, options);
    case Node::Compare: return compare(n, valueOf, options);
    case Node::IsNull: return isNull(valueOfNode(*n.left, valueOf)) != n.negate;
    // A constant or field standing alone is read as a boolean, with null counting as false.
    default: {
        const QVariant v = valueOfNode(n, valueOf);
        return !isNull(v) && v.toBool();
    }
    }
}

} // namespace

bool TFilterExpression::Matches(const std::function<QVariant(int)>& valueOf) const
{
    return !m_root || truth(*m_root, valueOf, m_options);
}

} // namespace platform
