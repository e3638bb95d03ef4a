#pragma once
// The costing tool's query object. The costing tool is not reachable from this
// program: every question answers "not connected" (−1), so the callers fall
// back to their own rules.
#include <QString>

namespace fer {

class TTKRQuery {
public:
    virtual ~TTKRQuery() = default;
    // The costing tool's information on a manufacturer's device family, as
    // fields separated by ";". 0 when answered; any other value is a failure
    // and leaves the answer alone.
    virtual int DonneInfosFabricant(const QString& codeConstr, int family, QString& answer)
    {
        (void)codeConstr, (void)family, (void)answer;
        return -1;
    }
};

} // namespace fer
