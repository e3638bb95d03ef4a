/*
 * Builds the ordered list of pole arrangements a circuit may take, tests catalogue breakers
 * against it and words the neutral-pole warnings. ChoixPolesProtection works in numbered steps:
 * the inputs are first reduced to a few switches, the contents then fill the places of the list,
 * and later steps rewrite or filter what was filled, so their order matters.
 * VerifPolesDisjCandidat has three forms; two only convert the list or the result and end in the
 * one working on bit sets.
 */
#include "protection/pole_arrangements.h"

#include "records/don_disj_cir.h"

#include <algorithm>

namespace fer {

namespace {

// Indexed like TPoleFlags, not by code value: flag 4 gives code 5 and flag 5 gives code 4. No
// entry is 0, so an empty place of a list can never match a flag.
constexpr std::uint8_t kFlagCodes[8] = {pc1P1D, pc2P1D, pc2P2D, pc3P3D, pc4P3D, pc4P4D, pc4P3DN2, pc4P3DNsup};

bool IsModular(std::uint8_t kind) { return kind >= 2 && kind <= 4; }

// Writes codes from a start place, through the replacement without trip units.
class ListWriter {
public:
    // Keeps a reference, so each code lands in the caller's list at once and the later steps read
    // it there.
    ListWriter(TPoleList& list, bool withoutTrip) : m_list(list), m_without(withoutTrip) {}
    void At(int place) { m_pos = place; }
    int Pos() const { return m_pos; }
    void Add(std::uint8_t code)
    {
        // Places past the eighth are dropped while the position still advances. The replacement
        // can write duplicates: 1P1D, 2P1D, 2P2D become 1P, 2P, 2P on a device without trip units.
        if (m_pos >= 1 && m_pos <= 8)
            m_list[size_t(m_pos - 1)] = m_without ? PoleSansDeclencheur(code) : code;
        ++m_pos;
    }
    void Add(std::initializer_list<std::uint8_t> codes)
    {
        for (std::uint8_t c : codes)
            Add(c);
    }

private:
    TPoleList& m_list;
    bool m_without;
    int m_pos = 1;
};

// Writes the code as it is, unlike ListWriter. Step 11 needs this to offer arrangements with trip
// units although the switch itself has none.
void Set(TPoleList& l, int place, std::uint8_t code)
{
    if (place >= 1 && place <= 8)
        l[size_t(place - 1)] = code;
}

} // namespace

QString PoleLabel(std::uint8_t code)
{
    static const char* const kLabels[] = {"",   "2P1D", "2P2D", "3P3D", "4P4D", "4P3D",    "4P3D+N/2",
                                          "1P", "2P",   "3P",   "4P",   "1P1D", "4P3D+N>", "3P+N>"};
    return code < std::size(kLabels) ? QString::fromLatin1(kLabels[code]) : QString();
}

// Codes that already have no trip unit come back unchanged, so a second pass does no harm. Three
// four-pole codes fall together on 4P, but the one with the neutral above the phases keeps a code
// of its own.
std::uint8_t PoleSansDeclencheur(std::uint8_t code)
{
    switch (code) {
    case pc1P1D: return pc1P;
    case pc2P1D:
    case pc2P2D: return pc2P;
    case pc3P3D: return pc3P;
    case pc4P4D:
    case pc4P3D:
    case pc4P3DN2: return pc4P;
    case pc4P3DNsup: return pc3PNsup;
    default: return code;
    }
}

std::uint8_t PoleCodeOfFlag(int index) { return index >= 0 && index < 8 ? kFlagCodes[index] : std::uint8_t(pcNone); }

// The table holds no code without trip units, so 1P to 4P and 3P+N> give false whatever the flags,
// as does 0.
bool IsPoleDisponible(const TPoleFlags& flags, std::uint8_t code)
{
    for (int i = 0; i < 8; ++i)
        if (kFlagCodes[i] == code)
            return flags[size_t(i)];
    return false;
}

// The first match wins when a code is there twice. Searching for 0 gives the first empty place,
// which is why IsInTab8 rules 0 out beforehand.
int PosCodeTab8(std::uint8_t code, const TPoleList& list)
{
    for (int i = 0; i < 8; ++i)
        if (list[size_t(i)] == code)
            return i + 1;
    return 0;
}

bool IsInTab8(const TPoleList& list, std::uint8_t code) { return code != 0 && PosCodeTab8(code, list) > 0; }

// In list mode a code of 0 matches any empty place, unlike in IsInTab8.
bool IsPoleCompatible(std::uint8_t code, bool listMode, const TPoleList& list, std::uint8_t single)
{
    return listMode ? std::find(list.begin(), list.end(), code) != list.end() : code == single;
}

bool IsDemiNeutrePossible(std::uint8_t contents, std::uint8_t harmonic, bool optGenNeRed)
{
    return contents != 5 && contents != 6 && optGenNeRed && harmonic != 2;
}

QString PoleFilterContradictionText()
{
    // Told for many circuits of a run: the text is made once.
    static const QString text = QString::fromUtf8(
        "Les options de filtrage des pôles des protections sont en contradiction avec les "
        "caractéristiques du circuit.");
    return text;
}

TPoleList ChoixPolesProtection(const TPolesInput& in, bool* filterContradiction)
{
    if (filterContradiction)
        *filterContradiction = false;
    // Starts all zero; step 12 finds the end of the list by its first 0.
    TPoleList list{};
    // 1. Earthing system.
    std::uint8_t E = in.SchemaN;
    // Backup data that were found decide the earthing system: normal 3 with backup 4 makes the
    // list follow the rules of 4.
    if (in.HasBackup && in.BackupAsiTrouve && in.SchemaS != in.SchemaN)
        E = in.SchemaS;
    const std::uint8_t K = in.Kind;
    const std::uint8_t Rc = in.Receiver;
    // 2. 4P3D allowed in IT.
    const bool M = !in.Verify || (!in.ResidualCurrent && Rc != 6 && Rc != 7 && Rc != 9 && Rc != 10);
    // 3. Device without trip units.
    bool W = false;
    // Kinds 0 and 15 follow the upstream protection: if that is 0 or 11 to 15 as well, no trip
    // unit is there and every code written below is replaced.
    if (K == 0 || K == 15)
        W = in.ProtAmont == 0 || (in.ProtAmont >= 11 && in.ProtAmont <= 15);
    else if (K >= 11 && K <= 14)
        W = true;
    ListWriter w(list, W);
    // 4. Out of catalogue.
    if (in.Mode == 3) {
        // All eight codes fill the list, and the return skips the later steps, the user's filter
        // included.
        w.Add({pc2P1D, pc2P2D, pc3P3D, pc4P4D, pc4P3D, pc4P3DN2, pc1P1D, pc4P3DNsup});
        return list;
    }
    // 5. Single-pole tripping.
    bool U = !(E == 4 || (in.CodeNorme == 16 && E == 2) || !in.Is1P1DAuto);
    // Comes after the general rule because it overrides it: receiver 11 gets single-pole tripping
    // even when E is 4.
    if (Rc == 11)
        U = true;
    std::uint8_t C = in.Contents;
    // 6. Direct current.
    if (in.SourceBatterie) {
        // Direct current has a list of its own and skips the steps below. With E 3 and U set it
        // reads 2P2D, 1P1D, 2P1D, 3P3D, 4P3D, 4P4D.
        w.Add(pc2P2D);
        if (E != 1 && E != 4 && (U || C == 10 || C == 11))
            w.Add({pc1P1D, pc2P1D});
        w.Add({pc3P3D, pc4P3D, pc4P4D});
        return list;
    }
    // 7. Half neutral.
    int T = in.NeutralRequest;
    // G puts the half-rated neutral at the head of the list, N only allows it at the end. A
    // request of 3 leaves both false and so bars it.
    bool G = false, N = false;
    if (T != 3) {
        if (in.ReducedNeutral) {
            G = T == 2 || IsDemiNeutrePossible(C, in.Harmonic, in.IsOptGenNeRed);
            // Runs after G is set: a request of 2 falls back to 1, so the half-rated neutral still
            // comes first but is no longer the only arrangement offered.
            if (in.AutoReset && in.AutomatProt)
                T = 1;
            N = true;
        } else {
            // Without a reduced neutral the request has no effect.
            T = 1;
        }
    }
    // 8. PEN special case.
    int s = 1;
    bool F = in.FourPolesFirst;
    bool penMark = false;
    // Contents 7 are handled as contents 2 from here on. With a PEN code outside 2 to 5, 3P3D
    // takes place 1 and the rest starts at place 2; U is cleared so that step 9 does not add 3P3D
    // again.
    if (in.PenSpecial && C == 7) {
        if (in.PenCode >= 2 && in.PenCode <= 5) {
            C = 2;
        } else {
            w.Add(pc3P3D);
            s = 2;
            U = false;
            F = false;
            penMark = true;
            C = 2;
        }
    }
    w.At(s);
    const std::uint8_t H = in.Harmonic;
    const bool L = in.LoadedNeutral;
    // 9. By contents.
    switch (C) {
    case 1:
    case 3:
    case 7: w.Add(pc3P3D); break;
    case 2:
    case 4:
        if (H == 1) {
            // An explicit request for a half neutral leaves no alternative behind it.
            if (T == 2 && N) {
                // M false means that the check rules out 4P3D in IT, so only arrangements with a
                // protected neutral are listed.
                w.Add(pc4P3DN2);
            } else if (E == 4 && !M) {
                if (G)
                    w.Add({pc4P3DN2, pc4P4D});
                else {
                    w.Add(pc4P4D);
                    if (N)
                        w.Add(pc4P3DN2);
                }
            } else if (L) {
                if (G) {
                    w.Add({pc4P3DN2, pc4P4D, pc4P3D});
                    if (U)
                        w.Add(pc3P3D);
                } else {
                    w.Add({pc4P4D, pc4P3D});
                    if (U)
                        w.Add(pc3P3D);
                    if (N)
                        w.Add(pc4P3DN2);
                }
            } else {
                // With E 3, U and N set, G and F not, this gives 4P3D, 4P4D, 3P3D, 4P3D+N/2. With
                // G the last one moves to the front.
                if (G)
                    w.Add(pc4P3DN2);
                // In IT the order hangs on G alone; FourPolesFirst counts only for the other
                // earthing systems.
                if (E == 4)
                    w.Add(G ? std::initializer_list<std::uint8_t>{pc4P3D, pc4P4D}
                            : std::initializer_list<std::uint8_t>{pc4P4D, pc4P3D});
                else if (!F)
                    w.Add({pc4P3D, pc4P4D});
                else
                    w.Add({pc4P4D, pc4P3D});
                if (U)
                    w.Add(pc3P3D);
                if (!G && N)
                    w.Add(pc4P3DN2);
            }
        } else {
            const bool sPen = s == 2;
            // Starts again at place 1, over the 3P3D of step 8. Outside IT, sPen then stands in
            // for the cleared U and brings 3P3D back to the front.
            w.At(1);
            if (E == 4) {
                if (H >= 3)
                    w.Add(pc4P3DNsup);
                w.Add(pc4P4D);
                if (M)
                    w.Add(pc4P3D);
            } else if (U || sPen) {
                if (!F)
                    w.Add({pc3P3D, pc4P3D, pc4P4D});
                else
                    w.Add({pc4P4D, pc3P3D, pc4P3D});
                if (H >= 3) {
                    w.At(4);
                    w.Add(pc4P3DNsup);
                }
            } else if (H < 3) {
                w.Add({pc4P4D, pc4P3D});
            } else {
                w.Add({pc4P3D, pc4P3DNsup, pc4P4D});
            }
        }
        break;
    case 5:
    case 6:
        if (E == 4) {
            w.Add(pc2P2D);
            if (M)
                w.Add(pc2P1D);
        } else if (U) {
            if (!F)
                w.Add({pc1P1D, pc2P1D, pc2P2D});
            else
                w.Add({pc2P2D, pc1P1D, pc2P1D});
        } else {
            w.Add({pc2P1D, pc2P2D});
        }
        // A modular breaker gets no 3P3D for two-wire contents; other kinds have it as the last
        // resort.
        if (!IsModular(K))
            w.Add(pc3P3D);
        break;
    case 8:
    case 9: {
        w.Add(pc2P2D);
        const bool qN = (in.ResidualCurrent && (in.SchemaN == 2 || in.SchemaN == 3)) || in.DDRInDistN;
        const bool qS = (in.ResidualCurrent && (in.SchemaS == 2 || in.SchemaS == 3)) || in.DDRInDistS;
        // 2P1D must be allowed on each supply that exists: a good normal side is not enough when a
        // backup exists and its own condition fails.
        if (qN && (!in.HasBackup || qS))
            w.Add(pc2P1D);
        if (!IsModular(K))
            w.Add(pc3P3D);
        break;
    }
    default: w.Add(pc4P4D); break; // 0 and 10 or more
    }
    // 10. The half-rated neutral: never on a modular breaker.
    if (const int at = PosCodeTab8(pc4P3DN2, list); at > 0) {
        static constexpr int kKeepN2[] = {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121, 202, 222};
        if (IsModular(K)) {
            // `at` counts from 1, so begin() + at is the code after the one removed. 6, 5, 4, 3
            // with `at` 1 becomes 5, 4, 3 and the last place is emptied.
            std::copy(list.begin() + at, list.end(), list.begin() + at - 1);
            list[7] = pcNone;
        } else if (in.IsDemiNeAutorSansDecl &&
                   std::find(std::begin(kKeepN2), std::end(kKeepN2), in.CodeNorme) == std::end(kKeepN2)) {
            // Moves the half-rated neutral behind the last filled place instead of removing it: 6,
            // 5, 4, 3 becomes 5, 4, 3, 6. The standards in the table above keep their order.
            int last = 0;
            for (int i = 0; i < 8; ++i)
                if (list[size_t(i)] != 0)
                    last = i + 1;
            std::copy(list.begin() + at, list.begin() + last, list.begin() + at - 1);
            list[size_t(last - 1)] = pc4P3DN2;
        }
    }
    // 11. A switch also offers the arrangements of the devices it goes with.
    if (K == 11) {
        // Read before the places are overwritten below. The list holds only codes without trip
        // units here, since kind 11 always sets W.
        const bool has1P = IsInTab8(list, pc1P), has3P = IsInTab8(list, pc3P);
        switch (list[0]) {
        // 1P, 2P, 2P, 3P becomes 1P, 1P1D, 2P, 3P: only the second place changes.
        case pc1P: Set(list, 2, pc1P1D); break;
        case pc2P:
            Set(list, 4, pc2P1D);
            Set(list, 5, pc2P2D);
            Set(list, 6, pc3P3D);
            if (U && has1P) {
                Set(list, 7, pc1P);
                Set(list, 8, pc1P1D);
            }
            break;
        case pc3P:
            if (!penMark && C == 7) {
                Set(list, 2, pc3P3D);
                Set(list, 3, pc3PNsup);
            } else {
                const std::uint8_t codes[] = {pc4P, pc3P3D, pc3PNsup, pc4P4D, pc4P3D, pc4P3DN2, pc4P3DNsup};
                for (int i = 0; i < 7; ++i)
                    Set(list, i + 2, codes[i]);
            }
            break;
        case pc4P:
            Set(list, 2, pc4P4D);
            Set(list, 3, pc4P3D);
            Set(list, 4, pc4P3DN2);
            Set(list, 5, pc4P3DNsup);
            if (U && has3P) {
                Set(list, 6, pc3P);
                Set(list, 7, pc3P3D);
            }
            break;
        default: break;
        }
    }
    // 12. The user's pole filter.
    const int count = int(std::find(list.begin(), list.end(), 0) - list.begin());
    // A list of one code is never filtered, nor is that of a device without trip units.
    if (!W && count >= 2 && (C == 2 || C == 4 || C == 5 || C == 6) && in.FiltreAutorise) {
        TPoleList kept{};
        int n = 0;
        // The order of preference survives the filter: 5, 4, 3 with 5 refused gives 4, 3.
        for (int i = 0; i < count; ++i)
            if (in.FiltreAutorise(E, list[size_t(i)]))
                kept[size_t(n++)] = list[size_t(i)];
        if (n > 0)
            list = kept;
        else if (filterContradiction)
            *filterContradiction = true;
    }
    return list;
}

int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleList& wantedList, const TPolesVerif& v,
                           const TPolesCandidat& dis, std::set<std::uint8_t>& codes)
{
    TPoleCodes kept;
    const int result = VerifPolesDisjCandidat(wanted, wantedList, v, dis, kept);
    // The caller's set is replaced even when the breaker does not fit.
    codes.clear();
    for (std::size_t c = 0; c < kept.size(); ++c)
        if (kept.test(c))
            codes.insert(std::uint8_t(c));
    return result;
}

TPoleCodes PoleCodesOfList(const TPoleList& wantedList)
{
    TPoleCodes listed;
    // Empty places set bit 0, which no flag's code ever asks for. The 256 bits cover every value
    // of a byte, so set() cannot throw.
    for (const std::uint8_t c : wantedList)
        listed.set(c);
    return listed;
}

int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleList& wantedList, const TPolesVerif& v,
                           const TPolesCandidat& dis, TPoleCodes& codes)
{
    return VerifPolesDisjCandidat(wanted, PoleCodesOfList(wantedList), v, dis, codes);
}

int VerifPolesDisjCandidat(std::uint8_t wanted, const TPoleCodes& listed, const TPolesVerif& v,
                           const TPolesCandidat& dis, TPoleCodes& codes)
{
    codes.reset();
    bool excluded = false;
    int counted = 0;
    const bool singleBreaking = v.Contents == 5 || v.Contents == 6 || v.Contents == 10 || v.Contents == 11;
    // The codes and the list are looked at here, not through PoleCodeOfFlag
    // and IsInTab8: this runs for every device of every walk, the list taken
    // as a set of codes.
    for (int i = 0; i < 8; ++i) {
        if (!dis.Poles[size_t(i)])
            continue;
        const std::uint8_t c = kFlagCodes[i];
        if (c == 0 || !listed.test(c))
            continue;
        // Ik is in A and the breaking capacity in kA. With 6 kA the limit is 5.94 kA: 5950 A
        // excludes 2P2D and 3P3D, 5900 A keeps them. Up to 10 A the test is skipped.
        if (!v.KeepTwoPoleUnits && singleBreaking && dis.AptCoup1P == 0 && v.Ik / 1000 > 0.01 &&
            (c == pc2P2D || c == pc3P3D) && v.Ik / 1000 > 0.99 * dis.Icu2P2DSqrt3) {
            excluded = true;
            continue;
        }
        // Counts before the harmonic test, so it can exceed the number of codes left when 4P4D is
        // taken out below.
        ++counted;
        codes.set(c);
    }
    if (v.HarmonicTest) {
        const double t = v.NeutralFactor * v.KHarmo;
        // 4P4D must carry the neutral current on both ratings: with t at 120, a rating of 100
        // drops it even if the breaking block is larger.
        if (dis.CaliBlocCoupure < t || t > dis.Calibre)
            codes.reset(pc4P4D);
    }
    const bool hasN2 = codes.test(pc4P3DN2);
    bool fit;
    if (v.LoadedNeutral) {
        // A breaker offering only the half-rated neutral does not fit unless that is what is
        // wanted.
        if (wanted != pc4P3DN2 && hasN2 && counted == 1)
            fit = false;
        else if (wanted == pc4P3DN2)
            fit = hasN2;
        else
            fit = codes.any();
    } else if (v.HalfNeutralFirst) {
        fit = codes.any() && (counted > 1 || (counted == 1 && !hasN2));
    } else {
        fit = codes.any();
    }
    // Comes last so that it overrides the rules above: other matching arrangements do not help
    // when the wanted one is absent.
    if (v.SingleRequired && !codes.test(wanted))
        fit = false;
    if (fit)
        return excluded ? 2 : 1;
    return excluded ? 3 : 0;
}

QString WarningPoleNeutreText(const TPoleNeutreInput& in, bool isCircuitOrBoard, bool verify, std::uint8_t pole,
                              std::uint8_t protUC, std::uint8_t protUC2)
{
    if (!verify || in.SchemaN != 4)
        return {};
    const bool g = protUC2 >= 2 && protUC2 <= 5;
    if (!isCircuitOrBoard && !g)
        return {};
    const bool f = g || in.IsDDRImmediatA;
    // Codes 2 and 4 are 2P2D and 4P4D. This text has priority over the one below, which concerns
    // 2P1D and 4P3D.
    if ((pole == 2 || pole == 4) && protUC >= 2 && protUC <= 5 && !f)
        return QString::fromUtf8(
            "En IT, le pouvoir de coupure n’est pas spécifié pour les disjoncteurs sans "
            "déclencheur sur le neutre, ils ne sont donc pas proposés.");
    const bool realUpstream = in.ProtA != 0 && !(in.ProtA >= 11 && in.ProtA <= 15);
    if ((pole == 1 || pole == 5) && !(in.PolProtA != 2 && in.PolProtA != 4 && realUpstream))
        return QString::fromUtf8(
                   "Le pôle neutre ne comporte pas de déclencheur. Vérifier que les conditions %1 "
                   "spécifiées par la norme %2 sont assurées.")
            .arg(in.IsC15100France ? QStringLiteral(" des articles 431.2.2 et 531.2.4.3.4") : QString(), in.NameNorme);
    return {};
}

TPolesCandidat PolesCandidatOf(const TDonDisjCir& d)
{
    TPolesCandidat c;
    // The catalogue record counts its flags from 1, TPoleFlags from 0.
    for (int i = 0; i < 8; ++i)
        c.Poles[size_t(i)] = d.Poles.at(i + 1) != 0;
    c.AptCoup1P = d.AptCoup1P;
    c.Icu2P2DSqrt3 = d.Icu2P2DSqrt3;
    c.CaliBlocCoupure = d.CaliBlocCoupure;
    c.Calibre = d.Calibre;
    return c;
}

} // namespace fer
