#pragma once
// Version 5.15 to 5.16: the records keep their layout; a few values that 5.16
// reads differently are cleared or re-derived.
#include "converters/old_project_file.h"

#include <memory>

namespace fer {

class TRules515To516 : public TStepRules {
public:
    explicit TRules515To516(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
    void Config(TPreferencesAfr& p, bool isAfr) const override;
    void OptCalc(TOptCalcul& o) const override;
    void Tab(TRecTab& t) const override;
    void ASI(TRecASI& a) const override;
    void Kan(TRecKan& k) const override;
    void Cir(TRecCir& c) const override;
    void Chem(TRecChem& c) const override;

private:
    TConverterContext m_ctx;
};

// The record conversions, each from a 5.15 record into a zeroed 5.16 one.
void Cir515To516(const TRecCir& old, TRecCir& out);
void Kan515To516(const TRecKan& old, TRecKan& out);

std::unique_ptr<TOldProjectFile> MakeFerFile515(TConverterContext ctx);

} // namespace fer
