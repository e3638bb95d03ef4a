#pragma once
// Version 5.10 to 5.10.1: the data of safety and critical supplies. Circuits
// get their vital block (from the four fields 5.10 held), the options their
// verification of the operating time; typical blocks of version 0x0B00 and
// style files of version 11 follow (the settings file keeps its layout).
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules510To5101 : public TStepRules {
public:
    void OptCalc(TOptCalcul& o) const override;
    void Cir(TRecCir& c) const override;
};

std::unique_ptr<TOldProjectFile> MakeFerFile510(TConverterContext ctx);

// Typical blocks of version 0x0B00 (5.10 items, 7794-byte slots) to 0x0C00 (7802).
bool ConvertSchmTypV12(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos510(QIODevice& file, TNormeInfos& out);
// Style files of version 11 (14523-byte records) to 12 (14525).
bool ConvertStyV11(int version, const QString& fileName, QString* error = nullptr);

} // namespace fer
