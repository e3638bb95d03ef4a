#pragma once
// Version 5.7.1 to 5.8: cables get their fire class (CPR) from their family
// and the catalogue, some manufacturer codes change, sizing criteria are
// stored as codes, the options get the earth-conductor defaults and the
// project counts its UPS records; the settings file and style files of
// version 9 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"
#include "converters/v571/cpr_classes571.h"

#include <memory>

namespace fer {

class TRules571To58 : public TStepRules {
public:
    TRules571To58(TConverterContext ctx, TCprQueries cpr) : m_ctx(std::move(ctx)), m_cpr(std::move(cpr)) {}
    void Infos(TInfoAfr& i) const override;
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Source(TRecSource& s) const override;
    void Tab(TRecTab& t) const override;
    void ASI(TRecASI& a) const override;
    void Kan(TRecKan& k) const override;
    void Cir(TRecCir& c) const override;
    void Chem(TRecChem& c) const override;
    void SelectiviteHT(TRecSelectiviteHT& h, bool normale) const override;
    bool CountsUps() const override { return true; }

private:
    TConverterContext m_ctx;
    TCprQueries m_cpr;
};

// The catalogue queries of the context (none: no class known, none in the catalogue).
TCprQueries CprQueriesOf(const TConverterContext& ctx);

std::unique_ptr<TOldProjectFile> MakeFerFile571(TConverterContext ctx);

bool ConvertCfg571(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
bool ReadNormeInfos571(QIODevice& file, TNormeInfos& out);
// Typical blocks of version 0x0800 (219-byte headers, 4426-byte slots) to 0x0900.
bool ConvertSchmTypV9(QIODevice& source, QIODevice& dest);
// Style files of version 9 (7578-byte records) to 10: a style and its items get
// the catalogue's first fire class of their cable family.
bool ConvertStyV9(int version, const QString& fileName, QString* error = nullptr, const TCprQueries& cpr = {});

} // namespace fer
