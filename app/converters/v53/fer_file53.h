#pragma once
// Projects of versions 5.2 and 5.3 rewritten in the layout of 5.4: mostly
// a widening, every field copied to its new offset, the new fields given
// their first values, with the marks a conversion leaves on supplies and
// circuits. The record routines are also used alone by the typical-block
// conversion of the next block version.
#include "converters/v51/early_project_file.h"
#include "converters/v53/layout53.h"
#include "converters/v53/layout54.h"

#include <memory>

namespace fer {

namespace l53 {
inline constexpr int kPreferencesAt = 4677, kOptCalculAt = 6890, kSourceNAt = 7360, kFirstItemAt = 14140;
static_assert(41 + sizeof(TInfoAfr) + sizeof(TPreferencesAfr) == kOptCalculAt);
static_assert(kOptCalculAt + sizeof(TOptCalcul) == kSourceNAt);
static_assert(kSourceNAt + 2 * sizeof(TRecSource) == kFirstItemAt);
} // namespace l53
namespace l54 {
inline constexpr int kPreferencesAt = 4677, kOptCalculAt = 6938, kSourceNAt = 7447, kFirstItemAt = 13837;
static_assert(41 + sizeof(TInfoAfr) + sizeof(TPreferencesAfr) == kOptCalculAt);
static_assert(kOptCalculAt + sizeof(TOptCalcul) == kSourceNAt);
static_assert(kSourceNAt + 2 * sizeof(TRecSource) == kFirstItemAt);
} // namespace l54

const TEarlyLayout& Layout53();

class TFerFile53 : public TEarlyProjectFile {
public:
    explicit TFerFile53(TConverterContext ctx);
    QByteArray ConvertedBytes(bool affaireInstallee, bool lectureSeule) override;

    static void Infos53To54(const l53::TInfoAfr& old, l54::TInfoAfr& out);
    static void Config53To54(const l53::TPreferencesAfr& old, l54::TPreferencesAfr& out);
    static void OptCalc53To54(const l53::TOptCalcul& old, const l54::TOptCalcul& defaults, l54::TOptCalcul& out);
    static void Source53To54(const l53::TRecSource& old, l54::TRecSource& out);
    static void Tab53To54(const l53::TRecTab& old, l54::TRecTab& out, const l54::TPreferencesAfr& prefs,
                          const l54::TOptCalcul& options);
    static void Kan53To54(const l53::TRecKan& old, const l54::TOptCalcul& options, l54::TRecKan& out,
                          const l54::TPreferencesAfr& prefs);
    static void Cir53To54(const l53::TRecCir& old, const l54::TOptCalcul& options, l54::TRecCir& out,
                          const l54::TPreferencesAfr& prefs);
    static void Chem53To54(const l53::TRecChem& old, l54::TRecChem& out);
    static void Indice53To54(const l53::TRecIndice& old, l54::TRecIndice& out);
    // A terminal block of 5.4 from one of 5.3: its one-byte number becomes the prefix and the number.
    static void Bornier53To54(const l53::TBorniers& old, l54::TBorniers& out, const l54::TPreferencesAfr& prefs);

private:
    l54::TOptCalcul m_optCalc54{}; // the default options: those of the settings layout read, zero here
    l54::TPreferencesAfr m_config54{};
};

std::unique_ptr<TFerFileConverter> MakeFerFile53(const TConverterContext& ctx);

} // namespace fer
