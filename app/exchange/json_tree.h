#pragma once
// A JSON value that keeps its members in the order they were added, and the
// network file's text form of it: two spaces per level, one member or element
// per line, reals in their shortest general form of up to 15 digits.
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace fer {

class TJsonValue {
public:
    enum class TKind : std::uint8_t { Null, Bool, Int, Real, String, Object, Array };

    TJsonValue() = default;
    static TJsonValue Object() { return TJsonValue(TKind::Object); }
    static TJsonValue Array() { return TJsonValue(TKind::Array); }
    static TJsonValue Int(std::int64_t v);
    static TJsonValue Real(double v);
    static TJsonValue Bool(bool v);
    static TJsonValue String(const QString& v);

    TKind Kind() const { return FKind; }
    // Appends a member (an object) and returns it, so that it can be filled;
    // the reference holds until the next member or element is added here.
    TJsonValue& Add(const QString& name, TJsonValue value);
    // Appends an element (an array) and returns it, valid as for Add.
    TJsonValue& Append(TJsonValue value);
    int Size() const;

    // The document's text, lines ended by CR LF, the last one too.
    QString Format() const;

private:
    explicit TJsonValue(TKind kind) : FKind(kind) {}
    void FormatInto(QString& out, int level) const;

    TKind FKind = TKind::Null;
    bool FBool = false;
    std::int64_t FInt = 0;
    double FReal = 0;
    QString FText;
    std::vector<std::pair<QString, TJsonValue>> FMembers;
    std::vector<TJsonValue> FItems;
};

// A string quoted with the file's escapes: \" \\ \/ \b \t \n \f \r, every
// other character as it is.
QString JsonQuoted(const QString& text);
// A real in the general form of at most 15 significant digits, "." as
// separator, no trailing zeros, "E" exponent for very large or small values.
QString JsonReal(double value);

} // namespace fer
