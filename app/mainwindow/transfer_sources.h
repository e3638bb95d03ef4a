#pragma once
// What "Envoyer vers..." lists of a project window: the saved project, its
// board-diagram pictures, logos and stamp, annex print documents and
// folio-mode attachments, read from its records and its database.
#include "settings/transfer_archive.h"

namespace fer {

class TMDIChild;

TTransferSources TransferSourcesOf(TMDIChild& child);
// The archive made for the transfer: the project's working copy name with
// ".zip", in its working folder (the system's temporary folder without one).
QString TransferArchiveName(TMDIChild& child);

} // namespace fer
