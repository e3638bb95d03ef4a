#pragma once
// The board mark typed in the board form: a mark another distribution or a
// supply already carries is refused and the mark the board had comes back.
#include <QString>
#include <functional>
#include <optional>

namespace fer {

class TProjectDocument;

struct TRepTabValidation {
    QString display;              // the value the mark editor shows
    QString repTab;               // the board's mark in the record
    QString errorText;            // the refusal, shown in the information box; empty when accepted
    std::optional<bool> modified; // the form's modified state, when the rule sets it
};

// `typed` is the edited text, `repTabDeb` the mark when the form opened,
// `used` tells whether a supply, board or busbar trunking carries a mark.
TRepTabValidation ValideRepTab(const QString& typed, const QString& repTabDeb, const QString& currentRepTab,
                               const std::function<bool(const QString&)>& used);

// A supply, board or busbar trunking of the project carries the mark
// (whatever its letter case).
bool DistributionMarkUsed(TProjectDocument& doc, const QString& mark);

} // namespace fer
