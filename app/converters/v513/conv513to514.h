#pragma once
// Version 5.13 to 5.14: the project gets its GUID, the fuse-cascading options
// their three detailed flags and the proximity block its three new fields;
// the settings file, typical blocks of version 0x0E00 and style files of
// version 14 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules513To514 : public TStepRules {
public:
    explicit TRules513To514(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
    void Infos(TInfoAfr& i) const override;
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Source(TRecSource& s) const override;
    void Tab(TRecTab& t) const override;
    void ASI(TRecASI& a) const override;
    void Kan(TRecKan& k) const override;
    void Cir(TRecCir& c) const override;
    void Chem(TRecChem& c) const override;

private:
    TConverterContext m_ctx;
};

std::unique_ptr<TOldProjectFile> MakeFerFile513(TConverterContext ctx);

bool ConvertCfg513(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0E00 (5.13 items, 7822-byte slots) to 0x0F00 (7826).
bool ConvertSchmTypV15(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos513(QIODevice& file, TNormeInfos& out);
// Style files of version 14 to 15.
bool ConvertStyV14(int version, const QString& fileName, QString* error = nullptr);

} // namespace fer
