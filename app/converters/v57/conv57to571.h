#pragma once
// Version 5.7 to 5.7.1: the UPS of a board becomes a record of its own,
// written right after the board; circuits fed from a busbar follow the others
// and take the simultaneity of their upstream distribution; the settings file
// and typical blocks of version 0x0700 follow.
#include "converters/old_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TRules57To571 : public TStepRules {
public:
    // `isAfr`: a project's options (the UPS catalogue of the program's options
    // is taken), not the settings file's.
    TRules57To571(TConverterContext ctx, bool isAfr) : m_ctx(std::move(ctx)), m_isAfr(isAfr) {}
    void Infos(TInfoAfr& i) const override;
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Source(TRecSource& s) const override;
    void Tab(TRecTab& t) const override;
    void Kan(TRecKan& k) const override;
    void Cir(TRecCir& c) const override;
    void Chem(TRecChem& c) const override;
    bool UpsAfterBoard(const QByteArray& old, const TRecTab& board, TRecASI& ups) const override;
    bool WantsUpstream() const override { return true; }
    void CirUpstream(TRecCir& c, const TRecTab* board, const TRecKan* kan) const override;
    void Print(TOptPrintAfr& p) const override;

private:
    TConverterContext m_ctx;
    bool m_isAfr = true;
};

// The UPS record of a 5.7 board (in its 5.7 layout) that holds one.
bool CreationTabASI(const QByteArray& old57, const TRecTab& board, TRecASI& ups);

std::unique_ptr<TOldProjectFile> MakeFerFile57(TConverterContext ctx);

bool ConvertCfg57(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
// Typical blocks of version 0x0700 (219-byte headers, 4410-byte slots) to 0x0800.
bool ConvertSchmTypV8(QIODevice& source, QIODevice& dest);
bool ReadNormeInfos57(QIODevice& file, TNormeInfos& out);

} // namespace fer
