/*
 * Reads the calculation flags of a distribution's record and passes them to the shared
 * technical-approval notice under the downstream-circuits kind.
 */
#include "boardforms/criteria_notice.h"

#include "helpers/technical_opinion.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"

namespace fer {

namespace {
// The kind the notice names "Circuits en aval".
constexpr int kDistribution = 26;
} // namespace

void ShowDistributionCriteriaNotice(QWidget* form, const platform::TDataSet& record)
{
    const auto on = [&record](const char* name) {
        const platform::TField* f = record.FindField(QLatin1String(name));
        // A record without the field counts the criterion as on.
        return f == nullptr || f->AsBoolean();
    };
    ShowHorsAvisTechnique(form, kDistribution, on("IsCalcSI"), true, on("IsCalcCC"), on("IsCalcCI"), on("IsCalcDU"));
}

} // namespace fer
