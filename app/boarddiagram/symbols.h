#pragma once
// The symbol library of a project or of the program: the symbols of a library
// database's table with their identifier (the name), GUID and classification
// (function, kind, complement, continuity), searched by identifier or by
// classification. Pictures come with the diagrams that draw them.
#include <QString>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TSymbole {
    QString Name; // the identifier, a number 1..254 as text
    QString GUID;
    QString Comment;
    int FsFnc = 0;  // function
    int FGenre = 0; // kind
    int FCompl = 0; // complement
    int FCont = 0;  // continuity
};

class TSymboles {
public:
    explicit TSymboles(bool projectLibrary = true) : FProjectLibrary(projectLibrary) {}

    void SetDataBase(platform::SqlConnection* connection) { FConnection = connection; }
    QString FDataBaseName;
    QString FTableName = QStringLiteral("BIBLIOT");

    // Loads every symbol of the table, in row order; a missing table or file
    // leaves the list empty.
    void Open();
    int FCount() const { return int(FItems.size()); }
    const TSymbole& Get(int index) const { return FItems.at(size_t(index)); }
    void Add(const TSymbole& symbol) { FItems.push_back(symbol); }
    // Position of the identifier (letter case ignored), -1 when absent.
    int IndexOfName(const QString& id) const;
    // The symbol of identifier `id`; the placeholder (an empty symbol) when absent.
    const TSymbole& GetSymb(int id) const;
    // Identifier of the first symbol of that classification (kind, complement
    // 0 or less: any; continuity tested when positive, or always for function 0),
    // 0 when none.
    int SearchID(int fnc, int genre, int caract, int cont) const;

private:
    platform::SqlConnection* FConnection = nullptr;
    bool FProjectLibrary;
    std::vector<TSymbole> FItems;
    TSymbole FPlaceholder;
};

} // namespace fer
