#pragma once
// States and kinds of a project document.
#include "helpers/msg_dlg_type.h"

#include <cstdint>

namespace fer {

enum TDocState : uint8_t {
    tsNone,
    tsInitialize, // being built or read: no modified mark, new records go to the end
    tsStoring,    // a save runs: record writes go to the file being saved
    tsOperational,
    tsCreateNew,
};

enum TTypeDoc : uint8_t { Doc_Afr, Doc_Mdl, Doc_Archive };

enum TTypeVers : uint8_t {
    tv_None,
    tv_NewDoc,
    tv_Ferlan5,
    tv_Ferlan4,
    tv_FerlanDos,
    tv_VenthorIII,
    tv_FileRecup,
    tv_CorruptFile,
};

// Message types of the calculation log (Warning): TMsgDlgType of helpers/msg_dlg_type.h.

} // namespace fer
