#pragma once
// The exchange journal of a project: the imports and exports made, each of its
// kind; an undone import is marked cancelled.
#include <QString>
#include <vector>

namespace fer {

enum TIOKind { ioImportText, ioImportImplant, ioImportSPAC };

struct TExchangeEntry {
    TIOKind Kind;
    QString Text;
    bool Cancelled = false;
};

class TExchangeJournal {
public:
    void Add(TIOKind kind, const QString& text) { FEntries.push_back({kind, text, false}); }
    // Marks the last entry of that kind cancelled; false when there is none.
    bool CancelLast(TIOKind kind)
    {
        for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it)
            if (it->Kind == kind) {
                it->Cancelled = true;
                return true;
            }
        return false;
    }
    const std::vector<TExchangeEntry>& Entries() const { return FEntries; }

private:
    std::vector<TExchangeEntry> FEntries;
};

} // namespace fer
