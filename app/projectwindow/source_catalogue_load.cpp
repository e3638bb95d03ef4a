// The catalogue of the supply being edited, loaded from the catalogue folder
// (what the editing logic asks of the project window).
#include "calcrules/manufacturer_files.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

#include <cstring>

namespace fer {

namespace {

// The records of a catalogue file into `table` (none when the file is missing or refused).
template <class R>
int16_t Load(const QString& base, const QString& fichier, int capacity, std::vector<R>& table)
{
    table.clear();
    // Names that are not plain file names never reach the disk.
    const QString path = CatalogueFilePath(base, fichier);
    if (path.isEmpty())
        return 0;
    TEnTeteDis header;
    QByteArray bytes;
    const int count = LitEnTeteFichierConst(path, int(sizeof(R)), capacity, header, bytes);
    table.resize(size_t(count));
    if (count > 0)
        std::memcpy(static_cast<void*>(table.data()), bytes.constData(), size_t(count) * sizeof(R));
    return int16_t(count);
}

} // namespace

void TMDIChild::DonAppGen(uint8_t nature, const QString& fichier)
{
    const QString base = MainWindowServices() ? MainWindowServices()->GetRepBase() : QString();
    TDtaCons2& d = FRecCan.DtaCons2;
    if (nature == 1)
        d.NbTypTr = Load(base, fichier, TDtaCons2::kMaxTypTr, d.TabTR);
    else if (nature == 2)
        d.NbTypGE = Load(base, fichier, TDtaCons2::kMaxTypGe, d.TabGE);
}

} // namespace fer
