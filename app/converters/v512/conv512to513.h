#pragma once
// Version 5.12 to 5.13: boards get their TN prospective-current columns and
// a twelfth step value, circuits the product code of their charging point
// (whose simplified name is then read from its catalogue), their
// complementary texts and three new checks; the settings file, typical blocks
// of version 0x0E00 and style files of version 13 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules512To513 : public TStepRules {
public:
    explicit TRules512To513(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Tab(TRecTab& t) const override;
    void ASI(TRecASI& a) const override;
    void Kan(TRecKan& k) const override;
    // Raises EDatabaseError when the charging-point catalogue cannot be read.
    void Cir(TRecCir& c) const override;
    void Chem(TRecChem& c) const override;

private:
    TConverterContext m_ctx;
};

// The charging point of a converted circuit: the old simplified name becomes
// the product code, and the simplified name is read again from the catalogue
// by the internal reference (empty without a reference or a row). Raises
// EDatabaseError when the catalogue cannot be opened or read.
void ConvertIrve512(TBorneIRVE& irve);

std::unique_ptr<TOldProjectFile> MakeFerFile512(TConverterContext ctx);

bool ConvertCfg512(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0D00 (5.12 items, 7822-byte slots) to 0x0E00.
bool ConvertSchmTypV14(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos512(QIODevice& file, TNormeInfos& out);
// Style files of version 13 to 14.
bool ConvertStyV13(int version, const QString& fileName, QString* error = nullptr);

} // namespace fer
