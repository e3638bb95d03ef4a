#pragma once
// The bill-of-materials folios: the items a bill collects printed one a line
// through the table folios, with a table or page per distribution when the
// model asks, each page's items loaded into the dataset of the bill's kind.
#include "folios/folio_bill_collection.h"
#include "folios/print_tabs.h"

#include <vector>

namespace fer {

class TPrintNom : public TPrintTabs {
    Q_OBJECT
public:
    TPrintNom(QObject* owner, const TModeleDoc& model);

    // The items, item i printed on line i (collected at the first count).
    std::vector<TNomenclature> Nomenclature;
    void BuildNomenclature();
    // The dataset signature of the bill's kind ("NC", "NP", "NK", "NR", "NA"); empty for none.
    static QString SignatureOfKind(int typeNomenclature);

    void BuildLines() override;
    QString LineDistribution(const TIdxLinePrint& line) const override;
    void DoBeforePage(int page) override;
    void DoAfterPage() override;

protected:
    bool linesByDistribution() const override;
    QString revisionOf(const TIdxLinePrint&) const override { return QString(); }
    QString tableTitle(const QString& title, int first, int last, int tables) const override;
};

} // namespace fer
