#pragma once
// How the power fields of the records are shown: two decimals and the project's
// preferred balance unit ("0.00 kW" ...).
#include <QString>
#include <QStringList>

namespace fer {

class TJvKprFerDataset;

// The labels of the balance unit option, in its order: "Ampère", "kW", "W", "kVA", "VA", "kvar".
const QStringList& PowerUnitLabels();
// The label of the option's choice `uniteBilan` (its place in the list, from 0); empty outside it.
QString PowerUnitLabel(int uniteBilan);
// "0.00 " followed by the unit text.
QString PowerDisplayFormat(const QString& unitText);
// Sets `format` on the power fields of a board (FerTabs), busbar trunking (FerKans) or
// circuit (FerCirs) dataset; other datasets and an empty format leave the fields as they are.
void SetPowerDisplayFormat(TJvKprFerDataset& ds, const QString& format);

} // namespace fer
