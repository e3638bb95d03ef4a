#pragma once
// The manufacturers' catalogue files known to the program, by kind. Each kind
// has its file extension and its list of files; every file carries the TKR
// manufacturer code that the costing tool uses.
#include <QString>
#include <vector>

namespace fer {

struct TFicConstEntry {
    QString FileName;
    QString CodeConstTKR; // at most 5 characters
};

class TFicConst {
public:
    // Adds a kind (its extension with the dot, such as ".kan") and returns its index.
    int AddKind(const QString& extension);
    // Adds a file to a kind; returns its position in the kind, -1 for an unknown kind.
    int AddFile(int kind, const QString& fileName, const QString& codeConstTKR);
    // The kind whose extension the file name carries (case-insensitive), -1 when none.
    int KindOfFile(const QString& fileName) const;
    // Position of the file within its kind, below 0 when not found. A kind of -1
    // is taken from the file's extension and given back.
    int IndexOf(int& kind, const QString& fileName) const;
    // The kind index used for the catalogue files of a protection kind (27: ".kan",
    // 32: ".kas"), 0 when none is set.
    int IndexOfProt(int protKind) const;
    void SetProtKind(int protKind, int kind);
    bool HasKind(int kind) const { return kind >= 0 && kind < int(FKinds.size()); }
    // The entry at a position of a kind; none when out of range.
    const TFicConstEntry* Entry(int kind, int index) const;

private:
    struct Kind {
        QString Extension;
        std::vector<TFicConstEntry> Files;
    };
    std::vector<Kind> FKinds;
    std::vector<std::pair<int, int>> FProtKinds;
};

} // namespace fer
