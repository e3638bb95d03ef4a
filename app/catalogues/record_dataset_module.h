#pragma once
// The record datasets of the central data module, one per defined dataset, in
// the module's component order (the order of RecordDatasetDefinitions). They
// are made on first use and kept for the run.
#include "controls/record_dataset.h"

#include <vector>

namespace fer {

const std::vector<TJvKprFerDataset*>& PrintModuleRecordDatasets();

} // namespace fer
