#pragma once
// Version 5.11 to 5.12: names and references grow from 16 to 26 characters,
// circuits get their charging point, start-up voltage drop and breaking
// check, the options their charging-point file and Joule-loss block; the
// settings file, typical blocks of version 0x0C00 and style files of version
// 12 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules511To512 : public TStepRules {
public:
    explicit TRules511To512(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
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

// The Joule-loss options a converted project starts with.
TOptPertesJoule DefaultPertesJoule();

std::unique_ptr<TOldProjectFile> MakeFerFile511(TConverterContext ctx);

bool ConvertCfg511(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0C00 (5.11 items: 437-byte headers, 7802-byte slots) to 0x0D00.
bool ConvertSchmTypV13(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos511(QIODevice& file, TNormeInfos& out);
// Style files of version 12 (14525-byte records) to 13.
bool ConvertStyV12(int version, const QString& fileName, QString* error = nullptr);

} // namespace fer
