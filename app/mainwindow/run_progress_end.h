#pragma once

namespace fer {

class TMainFerlan5;
class TMDIChild;

// Once a print, a preview or an export is over, however it ended, the status
// line no longer shows the texts of its run and shows no bar.
void EndRunProgress(TMainFerlan5& main, TMDIChild& child);

} // namespace fer
