/*
 * Computes the grouping coefficient from a laying method and a description of the cables, and
 * decides what the dialog's controls show and accept. Executer loads the inputs, prepares the
 * lists and groups, fills in defaults and calculates. Later edits write one field and call
 * CalculerKN, which first lets AjusterLimites correct the data and limits, then reads the factors
 * from the table. These steps share FDon, the control states and a few flags such as FModeConduit,
 * so their order matters and an edit may change fields other than its own.
 */
#include "circuitsheet/proximity_form_model.h"

#include "calcrules/mode_pose_table.h"
#include "calcrules/proximity_coefficient.h"
#include "calcrules/spacing_choices.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

// Compares whole codes without regard to case: "15a" matches "15A", but "41B" does not match
// "41B1".
bool In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Methods whose conduits hold the circuit's own cables only.
bool ListeA(const QString& p)
{
    return In(p, {"1",    "2",    "4",    "5",    "6",    "8",    "41B1", "41B2", "42B1", "42B2", "43B1", "43B2",
                  "44B1", "44B2", "45B1", "45B2", "46B1", "46B2", "54B1", "54B2", "55",   "59",   "60"});
}

// Methods whose conduit spacing is fixed.
bool ListeB(const QString& p)
{
    return In(p, {"1",    "2",    "4",    "5",    "6",    "7",    "8",    "9",    "10",   "11",   "12",
                  "15",   "15A",  "16",   "16A",  "40B1", "40B2", "41B1", "41B2", "42B1", "42B2", "43B1",
                  "43B2", "44B1", "44B2", "45B1", "45B2", "46B1", "46B2", "47B1", "47B2", "50",   "51",
                  "52",   "53",   "54B1", "54B2", "55",   "56",   "59",   "60"});
}

// Methods in conduit of one conduit per circuit.
bool ListeC(const QString& p)
{
    return In(p, {"1",   "2",   "4",  "5",   "6",  "8",   "41", "41B", "42", "42B", "43", "43B",
                  "44",  "44B", "45", "45B", "46", "46B", "54", "54B", "55", "56",  "59", "60"});
}

// MIXTE is treated like the MULTI modes. UNI_Trefle belongs to Uni but not to UniJS, which lets
// the tray rules below handle it separately.
bool Multi(TModePol m) { return m == TModePol::MULTI || m == TModePol::MULTI_et_T || m == TModePol::MIXTE; }
bool UniJS(TModePol m) { return m == TModePol::UNI_Jointif || m == TModePol::UNI_Separe; }
bool Uni(TModePol m) { return UniJS(m) || m == TModePol::UNI_Trefle; }

// EditSpin picks the field to write by position in this array, so the order here and the chain of
// tests there must change together.
const QString kSpins[] = {QStringLiteral("dxNbCirParal"),   QStringLiteral("dxNbCouches"),
                          QStringLiteral("dxNbCirMaxParCond"), QStringLiteral("dxNbCondH"),
                          QStringLiteral("dxNbCondV"),      QStringLiteral("dxNbTablettes"),
                          QStringLiteral("dxNbCouchesComp")};

} // namespace

// Sets the starting limits. AjusterLimites and its helpers later replace some of them, such as the
// number of trays and the conduit counts.
TProxiModel::TProxiModel(TModePose& table, int codeNorme)
    : FTable(table)
    , FCodeNorme(codeNorme)
{
    const auto range = [this](const char* name, int lo, int hi) {
        TProxiControl& c = Ctl(QLatin1String(name));
        c.minimum = lo;
        c.maximum = hi;
    };
    range("dxNbCirParal", 0, 40);
    range("dxNbCouches", 1, 40);
    range("dxNbCirMaxParCond", 1, 40);
    range("dxNbCondH", 1, 40);
    range("dxNbCondV", 1, 50);
    range("dxNbTablettes", 1, 6);
    range("dxNbCouchesComp", 1, 100);
    // Hidden from the start, because PrepareGroups returns before showing it when the standard is
    // not a reference one.
    Ctl(QStringLiteral("gpDescComp")).visible = false;
}

// An unknown name gives a shared default control and adds no entry.
const TProxiControl& TProxiModel::Control(const QString& name) const
{
    static const TProxiControl none;
    const auto it = FControls.find(name);
    return it == FControls.end() ? none : it->second;
}

bool TProxiModel::Reference() const { return IsNormeReference(FCodeNorme); }
bool TProxiModel::Tablettes() const { return In(FCodePose, {"31", "32", "34"}); }
bool TProxiModel::SousConduit() const { return FTable.IsSousConduit(); }

// The code, mode and data must be stored before the lists and groups are prepared, since these
// read them from the members. The final calculation gets an empty sender: no editor caused it, so
// the corrections tied to an edited conduit count are skipped.
void TProxiModel::Executer(const QString& codePose, int nbPh, TModePol cabMode, const TCirParal& cirParal)
{
    // 2. The record and the method.
    FModeConduit = 2;
    FCodePose = codePose;
    FNbPh = nbPh;
    FCabMode = cabMode;
    FDon = cirParal;
    FNumPose = FTable.GetLigModePose(FCodePose);
    // 3. The spacing lists.
    FListConJoints = IntitulesConJoints(FTable);
    // The two entries keep the numbering the rest of the model uses: position 2 is touching, as in
    // MaxTablettes.
    if (Norme123() && FCabMode == TModePol::UNI_Trefle && Tablettes())
        FListCabJoints = {QStringLiteral("Non Jointifs"), QStringLiteral("Jointifs")};
    else
        FListCabJoints = IntitulesCabJoints(FTable, FCodePose, FCodeNorme);
    // 4. The groups and editors the method shows.
    PrepareGroups();
    // 5. The layers and the defaults of a method not in conduit.
    if (!SousConduit()) {
        Ctl(QStringLiteral("dxNbCouches")).enabled = FTable.GetAvecCouche();
        // A method without layers counts as one layer, whatever the loaded record says.
        if (!FTable.GetAvecCouche())
            FDon.NbCouches = 1;
        // This and the tests below replace only unset or too small values; other loaded values are
        // kept. The value 2 stands for touching circuits.
        if (FDon.EspacemtCir == 0)
            FDon.EspacemtCir = 2;
        if (FDon.NbCouches < 1)
            FDon.NbCouches = 1;
        if (FDon.NbTablettes < 1)
            FDon.NbTablettes = 1;
        if (FDon.Disposition == 0)
            FDon.Disposition = 1;
        if (FDon.NbCouchesComplementaires < 1)
            FDon.NbCouchesComplementaires = 1;
    }
    // 6. The caption.
    FCaption = QStringLiteral("Calcul du coefficient de proximité pour le mode de pose %1").arg(FCodePose);
    // 7. The coefficient.
    CalculerKN(QString());
}

// Chooses which groups are shown and locks the fields that the method fixes. Later tests override
// earlier ones, so the order counts: a method found in both ListeA and ListeB gets its editors
// from the first and its conduit spacing from the second. It runs only from Executer, so anything
// that depends on later edits is set again in AjusterLimites or CalculerKN.
void TProxiModel::PrepareGroups()
{
    const bool conduit = SousConduit();
    Ctl(QStringLiteral("gpDispoCond")).visible = conduit;
    Ctl(QStringLiteral("gpDispoCir")).visible = !conduit;
    if (conduit) {
        Ctl(QStringLiteral("gpDescComp")).visible = false;
        // The circuit spacing editor is hidden for conduits, yet CalculerKN still passes this
        // value to the table, so it is fixed at touching.
        FDon.EspacemtCir = 2;
        FDon.NbCondV = std::max<int16_t>(FDon.NbCondV, 1);
        FDon.NbCondH = std::max<int16_t>(FDon.NbCondH, 1);
        if (FDon.EspacemtCond == 0)
            FDon.EspacemtCond = 2;
    }
    // Under other standards the method locks nothing below; the editors keep the states and limits
    // they have.
    if (!Reference())
        return;
    const bool tablettes = Tablettes();
    Ctl(QStringLiteral("gpDescComp")).visible = tablettes;
    // The other trays' layers matter only with several trays whose spacing is not respected. With
    // one tray, or with the distance kept, the field stays hidden.
    const bool comp = tablettes && !FDon.IsDistInterTab && FDon.NbTablettes > 1;
    Ctl(QStringLiteral("dxNbCouchesComp")).visible = comp;
    Ctl(QStringLiteral("LblNbCouchesComp")).visible = comp;
    TProxiControl& h = Ctl(QStringLiteral("dxNbCondH"));
    TProxiControl& v = Ctl(QStringLiteral("dxNbCondV"));
    TProxiControl& espCir = Ctl(QStringLiteral("dxEspacemtCir"));
    TProxiControl& nbCir = Ctl(QStringLiteral("dxNbCirParal"));
    if (ListeA(FCodePose)) {
        h.enabled = v.enabled = false;
        FDon.NbCondH = FDon.NbCondV = 1;
        espCir.enabled = nbCir.enabled = true;
        CalculerNbCirParCond();
    } else {
        h.enabled = v.enabled = true;
        // For these two methods both the spacing and the number of added circuits are locked.
        const bool fixe = In(FCodePose, {"36A", "36B"});
        espCir.enabled = nbCir.enabled = !fixe;
    }
    if (!conduit) {
        TProxiControl& dispo = Ctl(QStringLiteral("dxDispositionCir"));
        if (In(FCodePose, {"32", "34"})) {
            // Replaces the state set just above: single-core cables on these methods cannot choose
            // a spacing here and are taken as touching. Method 31 below does the same for the
            // UniJS modes only.
            espCir.enabled = !Uni(FCabMode);
            if (Uni(FCabMode))
                FDon.EspacemtCir = 2;
            FDon.Disposition = 1;
            dispo.enabled = false;
        } else if (In(FCodePose, {"31"})) {
            espCir.enabled = !UniJS(FCabMode);
            if (UniJS(FCabMode))
                FDon.EspacemtCir = 2;
        }
    }
    TProxiControl& espCond = Ctl(QStringLiteral("dxEspacemtCond"));
    if (ListeB(FCodePose)) {
        FDon.EspacemtCond = 1;
        espCond.enabled = false;
        // Fixed spacing in conduit also means a single conduit, so the circuits per conduit are
        // worked out again for 1 by 1.
        if (conduit) {
            h.enabled = v.enabled = false;
            FDon.NbCondH = FDon.NbCondV = 1;
            CalculerNbCirParCond();
        }
    } else {
        espCond.enabled = true;
    }
}

// Spreads the circuits, added ones plus the link's own, over the conduits and rounds up. With 5
// added, 2 own and 2 by 2 conduits, (7 + 3) / 4 gives 2 per conduit. Fewer than two circuits need
// one conduit, and both counts become read-only.
void TProxiModel::CalculerNbCirParCond()
{
    const int total = FDon.NbCirParal + FNbPh;
    TProxiControl& h = Ctl(QStringLiteral("dxNbCondH"));
    TProxiControl& v = Ctl(QStringLiteral("dxNbCondV"));
    if (total < 2) {
        FDon.NbCirMaxParCond = FDon.NbCondH = FDon.NbCondV = 1;
        h.readOnly = v.readOnly = true;
        return;
    }
    FDon.NbCondH = std::max<int16_t>(FDon.NbCondH, 1);
    FDon.NbCondV = std::max<int16_t>(FDon.NbCondV, 1);
    const int conduits = FDon.NbCondH * FDon.NbCondV;
    FDon.NbCirMaxParCond = int16_t((total + conduits - 1) / conduits);
    h.readOnly = v.readOnly = false;
}

// The reverse calculation: finds enough conduits for a given number of circuits in each. For 7
// circuits at 2 per conduit, n is (7 + 1) / 2 = 4, and with two rows the horizontal count grows to
// 2. Counts are only raised, and only horizontally.
void TProxiModel::CalculerNbConduits()
{
    // Protects the division below from a zero count.
    if (FDon.NbCirMaxParCond <= 0)
        return;
    const int total = FDon.NbCirParal + FNbPh;
    const int n = (total + FDon.NbCirMaxParCond - 1) / FDon.NbCirMaxParCond;
    // Counting at least one row lets the product grow on each pass, so the loop ends even if the
    // vertical count is 0.
    while (FDon.NbCondH * std::max<int>(FDon.NbCondV, 1) < n)
        ++FDon.NbCondH;
}

void TProxiModel::LimiterNbCirParal()
{
    const int limite = LimiteNbCirParal(FCabMode, FCodePose, FDon);
    // A negative limit means that none applies. A count within the limit is never raised to it.
    if (limite >= 0 && FDon.NbCirParal > limite)
        FDon.NbCirParal = int16_t(limite);
}

// Sets the highest number of trays for the cable mode, method, spacing and disposition. `maximum`
// stays -1 when no case applies, and the limit already in force is then kept.
void TProxiModel::MaxTablettes()
{
    const bool touching = FDon.EspacemtCir == 2;
    const bool horizontal = FDon.Disposition == 1;
    const bool m3234 = In(FCodePose, {"32", "34"});
    const bool m31 = In(FCodePose, {"31"});
    int maximum = -1;
    bool reset = false;
    const auto set = [&](int m, bool r) {
        maximum = m;
        reset = r;
    };
    if (Multi(FCabMode)) {
        if (m3234)
            touching ? set(6, false) : set(3, true);
        else if (m31)
            horizontal ? (touching ? set(6, false) : set(3, true)) : set(2, true);
    } else if (UniJS(FCabMode)) {
        // With a vertical disposition the limit of 2 is set only if the distance between trays is
        // respected; void() is the branch that sets nothing.
        if (m3234 && touching)
            set(3, true);
        else if (m31 && touching)
            horizontal ? set(3, true) : (FDon.IsDistInterTab ? set(2, false) : void());
    } else if (FCabMode == TModePol::UNI_Trefle) {
        if (m3234)
            Norme123() ? set(6, true) : set(3, true);
        else if (m31 && touching && Norme123())
            horizontal ? set(6, true) : set(2, true);
        else if (m31 && !touching)
            horizontal ? set(3, true) : set(2, true);
    }
    if (maximum < 0)
        return;
    Ctl(QStringLiteral("dxNbTablettes")).maximum = maximum;
    // An excess goes back to one tray, not to the maximum: MULTI cables on method 32, not
    // touching, allow 3 trays, so 5 becomes 1. Cases set with `reset` false leave the count alone.
    if (reset && FDon.NbTablettes > maximum)
        FDon.NbTablettes = 1;
}

void TProxiModel::ConduitsH70(const QString& sender)
{
    const int total = FDon.NbCirParal + FNbPh;
    TProxiControl& h = Ctl(QStringLiteral("dxNbCondH"));
    TProxiControl& v = Ctl(QStringLiteral("dxNbCondV"));
    h.minimum = v.minimum = -1;
    h.maximum = total;
    // The limits above are refreshed for any sender, but the counts are corrected only after an
    // edit of one of the two.
    const bool parH = sender == QLatin1String("dxNbCondH");
    if (!parH && sender != QLatin1String("dxNbCondV"))
        return;
    if (total == 0) {
        v.maximum = 2;
        if (FDon.NbCondV > 1)
            FDon.NbCondV = 1;
    } else {
        v.maximum = total;
        if (FDon.NbCondV > total)
            FDon.NbCondV = int16_t(total);
    }
    // A single row or column may hold all circuits, so the sum may reach total + 1: with 4
    // circuits, 1 by 4 passes. For 2 by 3 the sum of 5 exceeds 4, and the count that was not
    // edited gives way: after an edit of the horizontal count, the vertical one becomes 4 - 2 = 2.
    const int bound = FDon.NbCondH == 1 || FDon.NbCondV == 1 ? total + 1 : total;
    if (FDon.NbCondH + FDon.NbCondV > bound) {
        if (parH)
            FDon.NbCondV = int16_t(total - FDon.NbCondH);
        else
            FDon.NbCondH = int16_t(total - FDon.NbCondV);
    }
}

void TProxiModel::AjusterLimites(const QString& sender)
{
    // 2. The circuits' group: no other circuit, or spaced circuits, is one layer.
    if (Control(QStringLiteral("gpDispoCir")).visible) {
        TProxiControl& couches = Ctl(QStringLiteral("dxNbCouches"));
        if (FDon.NbCirParal + FNbPh == 0 || FDon.EspacemtCir == 1) {
            FDon.NbCouches = 1;
            couches.readOnly = true;
        } else {
            couches.readOnly = false;
            Ctl(QStringLiteral("dxNbCirParal")).readOnly = false;
        }
    } else {
        // The group is hidden for conduits, so the spacing is held at touching on each
        // calculation.
        FDon.EspacemtCir = 2;
    }
    // 3. The reference standards' trays.
    if (Reference()) {
        Ctl(QStringLiteral("dxNbTablettes")).readOnly = false;
        TProxiControl& comp = Ctl(QStringLiteral("dxNbCouchesComp"));
        comp.readOnly = false;
        FDon.NbCouches = std::max<int16_t>(FDon.NbCouches, 1);
        // Each other tray carries at least one layer, so 3 trays need at least 2.
        comp.minimum = FDon.NbTablettes - 1;
        if (FDon.NbCouchesComplementaires < FDon.NbTablettes - 1 ||
            (EstModifieNbTablettes && FDon.NbCouchesComplementaires >= FDon.NbTablettes)) {
            // After an edit of the tray count, a layer count left too high is brought down as
            // well: going from 5 trays to 3 with 4 other layers gives 2. Without such an edit, a
            // larger number typed by the user is kept.
            FDon.NbCouchesComplementaires = int16_t(FDon.NbTablettes - 1);
            EstModifieNbTablettes = false;
        }
        if (In(FCodePose, {"70", "71"}))
            ConduitsH70(sender);
        MaxTablettes();
        if (FCabMode == TModePol::UNI_Trefle && Tablettes()) {
            Ctl(QStringLiteral("dxNbCirParal")).readOnly = false;
            TProxiControl& esp = Ctl(QStringLiteral("dxEspacemtCir"));
            // Comes after PrepareGroups and so has the last word for trefoil cables on trays: the
            // spacing can be chosen under Norme123 and is otherwise locked at 3.
            esp.enabled = Norme123();
            if (!Norme123())
                FDon.EspacemtCir = 3;
        }
        TProxiControl& check = Ctl(QStringLiteral("cxDBCheckBoxIsDistInterTab"));
        // Reads the flag of the previous pass before it is updated below. The distance is thus set
        // to respected only when the check box reappears; while it stays visible, the user's
        // choice is kept.
        if (FDistInterTabHidden && FDon.NbTablettes > 1)
            FDon.IsDistInterTab = true;
        check.visible = FDon.NbTablettes > 1;
        FDistInterTabHidden = !check.visible;
    }
    // 4. How many circuits the link already has.
    TProxiControl& deja = Ctl(QStringLiteral("LblDejaJointif"));
    FDejaJointif = QStringLiteral("Votre liaison comporte actuellement %1 circuit(s).").arg(FNbPh);
    // Shown for touching circuits; on tray methods the next test shows it whatever the spacing.
    deja.visible = FDon.EspacemtCir == 2;
    if (Tablettes()) {
        deja.visible = true;
        FTabletteHint = QStringLiteral("Si vous disposez de plusieurs tablettes additionnelles comportant plusieurs "
                                       "couches, veuillez vous assurer que le nombre de tablettes soit adapté à "
                                       "votre installation.");
    }
}

// The limits run first because they can change the counts used below. One of three calculations
// follows: conduits, trays of a reference standard, or plain circuits and layers.
void TProxiModel::CalculerKN(const QString& sender)
{
    // 1. The limits first.
    AjusterLimites(sender);
    bool majNbCouches = true;
    const bool reference = Reference();
    if (SousConduit()) {
        // 2. Conduits: the counts follow one another, then the group's factor.
        if (FModeConduit == 2) {
            // Executer leaves FModeConduit at 2, and the circuits per conduit then decide the
            // number of conduits. A spin edit sets it to 0, and from then on the number of
            // conduits decides the circuits in each.
            if (FDon.NbCirMaxParCond == 0)
                FDon.NbCirMaxParCond = 1;
            if (reference && ListeC(FCodePose)) {
                FDon.NbCondH = FDon.NbCondV = 1;
                Ctl(QStringLiteral("dxNbCondH")).enabled = false;
                Ctl(QStringLiteral("dxNbCondV")).enabled = false;
                Ctl(QStringLiteral("dxEspacemtCond")).enabled = false;
                FDon.NbCirMaxParCond = int16_t(FNbPh);
                // With one conduit this gives it all the circuits: 3 added and 1 own make 4.
                CalculerNbCirParCond();
            } else {
                CalculerNbConduits();
            }
        } else if (FModeConduit == 0) {
            CalculerNbCirParCond();
        }
        // Two factors are multiplied: one for the arrangement of the conduits, one for the
        // circuits inside a conduit. GetKn is given the count less one, so a single circuit is
        // passed as 0.
        FKN = FTable.GetCoefConJointif(FTable.TypePoseConduit(), FDon.NbCondV, FDon.NbCondH, FDon.EspacemtCond) *
              FTable.GetKn(FDon.NbCirMaxParCond - 1, 1, FDon.EspacemtCir);
    } else if (reference && Tablettes()) {
        // 3. Trays: trays too close count as one tray holding every layer.
        Ctl(QStringLiteral("dxNbTablettes")).enabled = true;
        // The same test as in PrepareGroups, repeated because edits of the tray count or the
        // distance do not go through it.
        const bool comp = !FDon.IsDistInterTab && FDon.NbTablettes > 1;
        Ctl(QStringLiteral("dxNbCouchesComp")).visible = comp;
        Ctl(QStringLiteral("LblNbCouchesComp")).visible = comp;
        int couches = FDon.NbCouches, tablettes = FDon.NbTablettes;
        if (comp) {
            // With 2 layers on this tray, 3 on the others and the distance not respected, the
            // table is asked for 5 layers on 1 tray.
            couches += FDon.NbCouchesComplementaires;
            tablettes = 1;
            majNbCouches = false;
        }
        FKN = FTable.GetKn(FDon.NbCirParal + FNbPh - 1, couches, FDon.EspacemtCir, FDon.Disposition, tablettes,
                           FCodePose, FCabMode, FDon.IsDistInterTab, majNbCouches, false);
        LimiterNbCirParal();
    } else {
        // 4. Circuits in contact and layers.
        FKN = FTable.GetKn(FDon.NbCirParal + FNbPh - 1, FDon.NbCouches, FDon.EspacemtCir);
        LimiterNbCirParal();
    }
    // Falls back to 1, which leaves a product unchanged, so that KN is never zero, negative or not
    // a number.
    if (!std::isfinite(FKN) || FKN <= 0)
        FKN = 1;
}

void TProxiModel::EditSpin(const QString& control, int value)
{
    // Trays of a reference standard are left out, since only the conduit calculation reads this
    // mode.
    if (!(Reference() && Tablettes()))
        FModeConduit = 0;
    if (control == QLatin1String("dxNbTablettes"))
        EstModifieNbTablettes = true;
    // The limits are those left by the previous calculation. A control whose maximum does not
    // exceed its minimum is not clamped.
    const TProxiControl& c = Control(control);
    if (c.maximum > c.minimum)
        value = std::clamp(value, c.minimum, c.maximum);
    const int16_t v = int16_t(value);
    if (control == kSpins[0])
        FDon.NbCirParal = v;
    else if (control == kSpins[1])
        FDon.NbCouches = v;
    else if (control == kSpins[2])
        FDon.NbCirMaxParCond = v;
    else if (control == kSpins[3])
        FDon.NbCondH = v;
    else if (control == kSpins[4])
        FDon.NbCondV = v;
    else if (control == kSpins[5])
        FDon.NbTablettes = v;
    else if (control == kSpins[6])
        FDon.NbCouchesComplementaires = v;
    else
        return;
    CalculerKN(control);
}

void TProxiModel::EditCombo(const QString& control, int position)
{
    // Positions start at 1. A negative one is raised to 0 before the narrowing, which would
    // otherwise turn -1 into 255.
    const uint8_t v = uint8_t(std::max(position, 0));
    if (control == QLatin1String("dxEspacemtCir"))
        FDon.EspacemtCir = v;
    else if (control == QLatin1String("dxEspacemtCond"))
        FDon.EspacemtCond = v;
    else if (control == QLatin1String("dxDispositionCir"))
        FDon.Disposition = v;
    else
        return;
    CalculerKN(control);
}

// Recalculates at once, since the distance decides whether the trays are counted separately or
// merged into one.
void TProxiModel::EditDistInterTab(bool on)
{
    FDon.IsDistInterTab = on;
    CalculerKN(QStringLiteral("cxDBCheckBoxIsDistInterTab"));
}

} // namespace fer
