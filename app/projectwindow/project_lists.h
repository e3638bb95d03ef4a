#pragma once
// The concrete record lists of a project window, for the code that works on them.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "studies/routes/list_chemins.h"
