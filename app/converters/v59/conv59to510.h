#pragma once
// Version 5.9 to 5.10: the arc-flash options, the breaking capacities of a
// circuit's switching device, its touch-voltage and association checks, and
// the cable texts of locked supplies linked to the main board by cable; the
// settings file and typical blocks of version 0x0A00 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules59To510 : public TStepRules {
public:
    void OptCalc(TOptCalcul& o) const override;
    void SourceMarked(TRecSource& s) const override;
    void Cir(TRecCir& c) const override;
};

// The limit touch voltage of a circuit by its choice `ULMaxi`.
int ValeurUL(std::uint8_t ulMaxi);
// The texts of a supply's link of single-core (tlCable) or multi-core
// (tlCableMulti) cables, from its counts, sections and standard texts.
void TextesLiaisonCable(TRecSource& s);
void TextesLiaisonCableMulti(TRecSource& s);

std::unique_ptr<TOldProjectFile> MakeFerFile59(TConverterContext ctx);

bool ConvertCfg59(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0A00 (5.9 items, 7794-byte slots) to 0x0B00.
bool ConvertSchmTypV11(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos59(QIODevice& file, TNormeInfos& out);

} // namespace fer
