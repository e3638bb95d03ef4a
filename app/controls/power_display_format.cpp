#include "controls/power_display_format.h"

#include "controls/record_dataset.h"
#include "platform/dataset/field.h"

namespace fer {

namespace {

// The powers of a distribution, normal and backup supply.
const char* const kDistributionPowers[] = {
    "PPh1N",        "PPh2N",        "PPh3N",       "PPh1S",       "PPh2S",         "PPh3S",
    "PMoyInstalN",  "PMoyInstalS",  "PAutoriseN",  "PAutoriseS",  "PDisponibleN",  "PDisponibleS",
    "SigmaPTabN",   "SigmaPTabS",   "PNonCompenseN", "PNonCompenseS",
};

} // namespace

const QStringList& PowerUnitLabels()
{
    static const QStringList labels = {QStringLiteral("Ampère"), QStringLiteral("kW"), QStringLiteral("W"),
                                       QStringLiteral("kVA"),    QStringLiteral("VA"), QStringLiteral("kvar")};
    return labels;
}

QString PowerUnitLabel(int uniteBilan)
{
    const QStringList& labels = PowerUnitLabels();
    return uniteBilan >= 0 && uniteBilan < labels.size() ? labels.at(uniteBilan) : QString();
}

QString PowerDisplayFormat(const QString& unitText)
{
    return QStringLiteral("0.00 ") + unitText;
}

void SetPowerDisplayFormat(TJvKprFerDataset& ds, const QString& format)
{
    if (format.isEmpty())
        return;
    auto set = [&](const char* name) {
        if (auto* n = dynamic_cast<platform::TNumericField*>(ds.FindField(QLatin1String(name))))
            n->DisplayFormat = format;
    };
    if (ds.Name == QLatin1String("FerTabs") || ds.Name == QLatin1String("FerKans")) {
        for (const char* name : kDistributionPowers)
            set(name);
    } else if (ds.Name == QLatin1String("FerCirs")) {
        set("PuisCir");
    }
}

} // namespace fer
