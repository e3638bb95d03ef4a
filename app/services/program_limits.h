#pragma once
// Program-wide settings and state of the main window that the project lists
// read: the maximum number of circuits of a project, and the list of the
// distributions visited by a walk of the distribution tree.
#include <QStringList>
#include <cstdint>

namespace fer {

inline constexpr int kDefaultMaxCirs = 10000;
// Associated circuits are addressed by their position plus 32767 in 16-bit
// item numbers: 20 % more than the maximum must stay below 32767.
inline constexpr int kMaxMaxCirs = 27306;

// The maximum number of circuits of a project (m_maxCirs): the capacity of the
// circuit lists and the row limit of the quick-entry grid.
uint16_t MaxCirs();
// Stores the setting, clamped to 1..27306.
void SetMaxCirs(int value);

// The list of distributions visited by a walk: none until created. Walkers
// clear it before and after a walk.
QStringList* VisitedDistributions();
void CreateVisitedDistributions();
void FreeVisitedDistributions();

} // namespace fer
