/*
 * Converts the circuits of a project when its standard changes: the installation method is mapped,
 * correction factors are reset and the grouping factor is computed again. MappingModesPose is the
 * guarded entry, and MappingMDP does the work on one circuit after another.
 */
#include "sources/installation_method_mapping.h"

#include "calcrules/cable_corrections.h"
#include "calcrules/mode_pose_table.h"
#include "calcrules/proximity_coefficient.h"
#include "catalogues/irve_catalogue.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

#include <exception>
#include <initializer_list>

namespace fer {

namespace {

bool Parmi(int v, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (v == c)
            return true;
    return false;
}

} // namespace

// Returns the number of circuits written back; those that cannot be read are skipped. The
// proximity file follows the standard the normal source holds at the time of the call, and without
// a normal source KN is left as it was.
int MappingMDP(TProjectDocument& doc, int codeNormeOld)
{
    const TSourceData* normale = doc.SourceNormale();
    const QString fichier = normale ? FichierCoefProximite(normale->FData.NameNorme.text()) : QString();
    int ecrits = 0;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        // The method of the new standard.
        QString pose;
        try {
            MapModePose(codeNormeOld, rec.DataSais.Pose.text(), uint8_t(rec.DataSais.CabMode), pose);
        } catch (const std::exception&) {
            // A method that cannot be mapped falls back to "31", so one odd circuit does not stop
            // the loop.
            pose = QStringLiteral("31");
        }
        rec.DataSais.Pose.setText(pose.left(3));
        // The correction factors back to 1.
        rec.DataHors.KDesequil = 1.0f;
        rec.DataHors.AvecCoefDes = 0;
        rec.CirCoefs.KResSol = 1.0f;
        rec.CirCoefs.KAutre = 1.0f;
        rec.DataSais.KexP = 1.0f;
        // Core metal 3 is copper.
        if (rec.DataSais.AmeCable == 3)
            rec.DataSais.AmeCable = 1;
        // The top harmonic class of the older codes is the new one's.
        if (rec.DataSais.TypeHarmoniq == 3) {
            rec.DataSais.TypeHarmoniq = 5;
            rec.TauxHarmo = 46;
        }
        // The grouping factor of the new method; the circuit's grouping stays.
        if (!fichier.isEmpty()) {
            // The factors are computed again under the default grouping.
            TCirParal p = GroupementParDefaut(TCirParal{});
            // Works on a copy: KN changes only if the calculation succeeds, and a false return or
            // an exception keeps the old factor.
            float kn = rec.DataSais.KN;
            bool trouve = false;
            try {
                if (CalculCoefProximite(false, fichier, rec.DataSais.Pose.text(), rec.DataForc.NBCPH, kn, p, false,
                                        false, trouve, doc, rec.DataSais.CabMode))
                    rec.DataSais.KN = kn;
            } catch (const std::exception&) {
            }
        }
        if (doc.EcritCir(i, rec, false, nullptr))
            ++ecrits;
    }
    return ecrits;
}

// Both codes must be in their own list: 103 to 234 applies, 234 to 235 does not, as 234 is no old
// code.
bool MappageApplicable(int codeNormeOld, int codeNormeNew)
{
    return Parmi(codeNormeOld, {13, 85, 102, 103, 118, 200, 221}) && Parmi(codeNormeNew, {122, 123, 234, 235});
}

// True means the mapping ran, even if no circuit was written.
bool MappingModesPose(TProjectDocument& doc, int codeNormeOld, int codeNormeNew, bool modified)
{
    if (!modified || !MappageApplicable(codeNormeOld, codeNormeNew))
        return false;
    MappingMDP(doc, codeNormeOld);
    return true;
}

} // namespace fer
