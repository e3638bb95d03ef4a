#pragma once
// Version 5.14 to 5.15: the options, supplies, busbar trunkings and circuits
// grow (new fields zero or re-derived); the settings file's head and the
// typical blocks of block version 0x0F00 follow the same record rules.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace fer {

class TRules514To515 : public TStepRules {
public:
    explicit TRules514To515(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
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

std::unique_ptr<TOldProjectFile> MakeFerFile514(TConverterContext ctx);

// The head of a 5.14 settings file (18731 bytes) brought to 5.15 (18732) in
// `image`, the rest kept behind it; false, image unchanged, when its header is not 5.14.
bool ConvertCfg514(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks: the body of a block file of version 0x0F00 (5.14 items in
// 7826-byte slots) written with 5.15 items in 7828-byte slots.
bool ConvertSchmTypV15_1(QIODevice& source, QIODevice& dest);

// What the opening checks before a 5.14 project is converted; false when its
// normal supply cannot be read.
bool ReadNormeInfos514(QIODevice& file, TNormeInfos& out);
// Style files of version 15 to 16.
bool ConvertStyV15(int version, const QString& fileName, QString* error = nullptr);

} // namespace fer
