#pragma once
// Record declarations as dataset fields: the declaration text of a packed record
// ("Circuits = Packed Record", one member a line, "end;") parsed into the list of
// its members with their kinds, sizes and byte offsets. Records and dataset rows
// are copied by this list, member n going to field n.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

enum class TTypePascal : std::uint8_t {
    toInconnu = 0,
    toBoolean = 1,
    toByte = 2,
    toShortInt = 3,
    toWordBool = 4,
    toWord = 5,
    toSmallInt = 6,
    toInteger = 7,
    toReal48 = 8,
    toSingle = 9,
    toDouble = 10,
    toString = 11,
    toPChar = 12,
    toArray = 13,
    toDate = 14,
    toTime = 15,
    toDateTime = 16,
};

// One parsed member.
struct TEnreg {
    QString Name;     // as written, in its own letter case
    QString NameType; // type word in lower case; "string" for a character array
    TTypePascal PascalType = TTypePascal::toInconnu;
    std::int32_t Size = 0;   // bytes in the record
    std::int32_t Len = 0;    // declared length (see the parser)
    std::int32_t Offset = 0; // from the start of the record
};

// The parsed declaration: members in declaration order, laid out packed.
class TListChamps {
public:
    QString FRecName; // record name, lower case

    // Appends an all-zero entry; returns its index.
    int Add();
    int Count() const { return int(m_items.size()); }
    // Entry i by copy; EListError outside the list.
    TEnreg Items(int index) const;
    void SetItems(int index, const TEnreg& entry);
    const TEnreg& at(int index) const;
    // Index of a member by name (case-insensitive), -1 when none.
    int IndexOf(const QString& name) const;
    // Bytes covered by the members (the end of the furthest member).
    int RecordSize() const;

private:
    std::vector<TEnreg> m_items;
};

// Result of a parse. `list` is set when a record line was found (also when a member failed
// later); `error` holds the text of the failure that stopped the parse, if any.
struct TDeclarationParse {
    std::unique_ptr<TListChamps> list;
    bool recordFound = false;
    QString error;
};

// Parses a declaration text. componentName prefixes the unknown-type error like the data
// layer does for a named component ("FerCirs: Field 'x' is of an unknown type").
TDeclarationParse ParseRecordDeclaration(const QStringList& lines, const QString& componentName);

// While one lives on a thread, ParseRecordDeclarationOnce answers a text that it has already
// parsed there without an error with a copy of that parse, so that a set of datasets built
// together parses each declaration they share once. A parse that failed is never kept: its
// error names each component again. A scope made inside another adds to the outer one.
class TDeclarationParseScope {
public:
    TDeclarationParseScope();
    ~TDeclarationParseScope();
    TDeclarationParseScope(const TDeclarationParseScope&) = delete;
    TDeclarationParseScope& operator=(const TDeclarationParseScope&) = delete;

    struct Entry {
        QStringList lines;
        TListChamps list;
    };

private:
    friend TDeclarationParse ParseRecordDeclarationOnce(const QStringList&, const QString&);
    std::vector<Entry> m_entries;
    bool m_active = false;
};

// ParseRecordDeclaration, through the thread's scope when there is one.
TDeclarationParse ParseRecordDeclarationOnce(const QStringList& lines, const QString& componentName);

} // namespace fer
