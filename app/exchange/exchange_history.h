#pragma once
// The exchange journal of a project (its exports and imports, table
// ExchangeHistory): entries appended with the next number or edited by
// their number, counted by kind. The journal lives with its project's
// document for the session.
#include "records/exchange_history.h"

#include <QObject>
#include <vector>

namespace fer {

class TGestionExchangeHistory : public QObject {
    Q_OBJECT
public:
    explicit TGestionExchangeHistory(QObject* owner = nullptr) : QObject(owner) {}
    // Appends the entry with the next number when its IONum is 0 or less;
    // edits entry IONum otherwise (appended when there is none).
    void AddEntry(TExchangeHistory entry);
    int NbEntryOf(TIOType type) const;
    const std::vector<TExchangeHistory>& Entries() const { return m_entries; }

    // The journal of a project document (made on first use, freed with the document).
    static TGestionExchangeHistory& Of(QObject* document);

private:
    std::vector<TExchangeHistory> m_entries;
};

} // namespace fer
