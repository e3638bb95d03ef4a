#pragma once
// Projects of versions 5.0 and 5.1 rewritten in the layout of 5.2: the
// fixed part, every record kind, the repair of LV/LV transformers done after
// reading, the first available current of boards and busbar trunking, and the
// marks a conversion leaves on supplies and circuits.
#include "converters/v51/early_project_file.h"
#include "converters/v51/layout51.h"
#include "converters/v53/layout53.h"

#include <memory>

namespace fer {

namespace l51 {
inline constexpr int kPreferencesAt = 4677, kOptCalculAt = 6725, kSourceNAt = 7160, kFirstItemAt = 7712;
static_assert(41 + sizeof(TInfoAfr) == kPreferencesAt);
static_assert(kPreferencesAt + sizeof(TPreferencesAfr) == kOptCalculAt);
static_assert(kOptCalculAt + sizeof(TOptCalcul) == kSourceNAt);
static_assert(kSourceNAt + 2 * sizeof(TRecSource) == kFirstItemAt);
} // namespace l51

const TEarlyLayout& Layout51();

class TFerFile51 : public TEarlyProjectFile {
public:
    explicit TFerFile51(TConverterContext ctx);
    QByteArray ConvertedBytes(bool affaireInstallee, bool lectureSeule) override;

    // The record routines (each result zero-filled first).
    static void Source51To52(const l51::TRecSource& old, l53::TRecSource& out);
    static void UpdateCoefFs(l53::TRecSource& s);
    static void Config51To52(const l51::TPreferencesAfr& old, l53::TPreferencesAfr& out);
    static void OptCalc51To52(const l51::TOptCalcul& old, l53::TOptCalcul& out);
    // `ctx` lends the catalogues' device kind and the second device's poles (none: kept, 0).
    static void Cir51To52(const l51::TRecCir& old, const l51::TOptCalcul& options, l53::TRecCir& out,
                          const QByteArray& languageExt = QByteArrayLiteral("FRA"),
                          const TConverterContext* ctx = nullptr);
    static void Chem51To52(const l51::TRecChem& old, l53::TRecChem& out);
    static void Indice51To52(const l51::TRecIndice& old, l53::TRecIndice& out);
    void Tab51To52(const l51::TRecTab& old, const l51::TOptCalcul& options, l53::TRecTab& out) const;
    void Kan51To52(const l51::TRecKan& old, const l51::TOptCalcul& options, l53::TRecKan& out) const;

    // The language identifier written into the print parameters.
    static constexpr std::int32_t kLangueImpFrench = 1036;

protected:
    // The LV/LV transformers made to agree with the circuits they feed.
    void AfterRead() override;

private:
    // The available current the feeding circuit gives a board or a busbar trunking.
    void FirstAvailableCurrent(const QByteArray& circAmont, int side, const l51::TRecSource* source,
                               float usOwn, std::uint8_t contenuOwn, float& normal, float& backup) const;
    void SourceSymbols(const QByteArray& repere, bool normal, l53::TRecSource& out) const;
};

std::unique_ptr<TFerFileConverter> MakeFerFile51(const TConverterContext& ctx);

} // namespace fer
