#pragma once
// Version 5.8 to 5.9: every text of the project file, single-byte in 5.8, is
// read into its UTF-16 field (code page 1252); the earth network of the
// options and circuits takes its new form, supplies the default arrangement
// of their link, and the settings file, typical blocks of version 0x0900 and
// style files of version 10 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules58To59 : public TStepRules {
public:
    // `settings`: the calculation options of the program's settings file, whose
    // earth-network presence and conductor reactance the circuits take.
    TRules58To59(TConverterContext ctx, const TOptCalcul& settings);
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Source(TRecSource& s) const override;
    void SourceMarked(TRecSource& s) const override;
    void SelectiviteHT(TRecSelectiviteHT& h, bool normale) const override;
    void Cir(TRecCir& c) const override;

private:
    TConverterContext m_ctx;
    bool m_presenceReseauTerre = false;
    float m_xTeParM = 0.0f;
};

std::unique_ptr<TFerFileConverter> MakeFerFile58(TConverterContext ctx);

bool ConvertCfg58(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0900 (219-byte headers, 4439-byte slots of 5.8
// records) to 0x0A00.
bool ConvertSchmTypV10(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos58(QIODevice& file, TNormeInfos& out);
// Style files of version 10 (7602-byte records) to 11.
bool ConvertStyV10(int version, const QString& fileName, QString* error = nullptr, QStringList* notes = nullptr);

} // namespace fer
