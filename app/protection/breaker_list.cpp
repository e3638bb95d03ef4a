/*
 * Drives the pick list of breakers for one circuit or board: it parses the candidate rows, shows
 * the current candidate's pole and residual-current choices, simulates the circuit with it and
 * colours the row. Open must succeed before OpeningSimulation, because it builds the working
 * circuit and the rows the simulation uses. Grid events then move the current row through
 * SimuleLignes, AfficheCandidat and SimuleCandidat, which share m_numSelec, m_refInterne, m_infos
 * and m_params. Rows and columns are counted from 1, while the lists behind them start at 0.
 * AcceptInto finally copies the choice to the caller, provided a handler has marked it as
 * selected.
 */
#include "protection/breaker_list.h"

#include "catalogues/print_module.h"
#include "catalogues/record_dataset_module.h"
#include "document/project_document.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "helpers/msg_dlg_type.h"
#include "platform/rtl/format.h"
#include "protection/breaker_rows.h"
#include "protection/candidate_simulation.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/field_texts.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "protection/pole_arrangements.h"
#include "protection/selectivity_text.h"
#include "services/main_window_services.h"

#include <QApplication>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <set>

namespace fer {

namespace {

// The pick list of a field of a record dataset of the data module, one entry a line.
QStringList PickList(const QString& table, const QString& field)
{
    // Without the data module the list is empty. Callers test the index before reading an entry,
    // so a missing list only leaves cells blank.
    TPrintModule1* pm = PrintModule1();
    if (!pm)
        return {};
    QString t = pm->ListOfField(false, table, false, pm->CurrentLangue(), field);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    // Only one empty tail entry goes, the one a final line break creates. Empty entries in the
    // middle stay, since codes are matched to entries by position.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString Kilo(double v) { return platform::Format(QStringLiteral("%.3g kA"), {v}); }

bool IsDirectCurrent(TProjectDocument& doc)
{
    // With no normal source the circuit counts as not direct current, so the breaking-capacity
    // marks and colours still apply.
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

// Restores on every exit.
template <class F>
struct TFinally {
    // The result must be kept in a named variable. A discarded temporary is destroyed at the end
    // of its statement and would run the function at once instead of at scope exit.
    F f;
    ~TFinally() { f(); }
};
template <class F>
TFinally<F> Finally(F f)
{
    return TFinally<F>{std::move(f)};
}

} // namespace

QStringList TBreakerChoiceList::ColumnTitles()
{
    return QStringLiteral("Nom Modèle\tIn Coupure (A)\tCalibre (A)\tIrTh Min\tIcu (kA)\tBloc Lim.\tDéclencheur\tSel. "
                          "th\tSel. Ik\tMode Sel\tTête de groupe\tTête de départ\tDétection d'arcs")
        .split(QLatin1Char('\t'));
}

// ---------------------------------------------------------------- opening and closing

TBreakerChoiceList::TBreakerChoiceList(TProjectDocument& doc, const TChampPoles& poles, bool isTab, bool isSecours,
                                       const TRecCir& cir, TParamDlg& caller)
    : m_doc(doc), m_session(doc, cir), m_poles(poles), m_isTab(isTab), m_isSecours(isSecours), m_callerCir(cir),
      m_caller(caller), m_params(caller)
{
    // 1.
    m_listPoles = CreateListNameValueChamp(1, QString());
    // 2. (the session: the automatic-choice option is on while the list lives)
    for (bool& shown : m_shown)
        shown = true;
}

TBreakerChoiceList::~TBreakerChoiceList() = default;

void TBreakerChoiceList::parseRows()
{
    // The number of rows equals the number of carriage returns in ChoixDis, so text after the last
    // line break is not a row. "A\r\nB\r\n" splits into A, B and an empty piece; with two returns,
    // A and B are kept. An empty line between two others still counts as a row, which keeps row
    // numbers in step with the reference list.
    m_rows.clear();
    m_colours.clear();
    const QString& text = m_doc.FRecCan.ChoixDis;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty() && m_rows.size() >= text.count(QLatin1Char('\r')))
            break;
        QStringList cells = line.split(QLatin1Char('\t'));
        // Short lines are padded so that the fixed column indexes used by Cell and the simulation
        // exist in every row.
        while (cells.size() < kBreakerListColumns)
            cells << QString();
        m_rows << cells;
        m_colours << QColor();
    }
    // Removes an unterminated last line, which the loop above does add when it is not empty. Rows
    // and colours shrink together because they share their index.
    while (m_rows.size() > text.count(QLatin1Char('\r')))
        m_rows.removeLast(), m_colours.removeLast();
}

QString TBreakerChoiceList::refOf(int row) const
{
    // The references run parallel to the rows: row 1 reads entry 0. A row outside the list gives
    // an empty string, which callers treat as no candidate.
    const auto& refs = m_doc.FRecCan.RefIntDisPossible;
    return row >= 1 && row <= int(refs.size()) ? refs[size_t(row - 1)] : QString();
}

int TBreakerChoiceList::IndexRefParam() const
{
    // The comparison ignores case and surrounding blanks. An empty reference matches nothing, so a
    // blank row cannot be taken for the current breaker.
    const QString wanted = m_params.RefInterne.trimmed();
    for (int r = 1; r <= RowCount(); ++r)
        if (!wanted.isEmpty() && refOf(r).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

bool TBreakerChoiceList::Open()
{
    TChoiceContext ctx(m_doc);
    // 3.
    m_recCir = std::make_unique<TRecCir>(m_callerCir);
    // Only the working copy is changed; the simulations run on this copy and m_callerCir keeps its
    // own mode.
    m_recCir->CtrlX1.ModeChoixProtec = 1;
    // 4.
    const bool frozen = m_callerCir.DataForc.ProtecForce || m_callerCir.DataSais.Verrou || m_isTab;
    // A forced, locked or board protection is shown without simulation: with m_selectivityVisible
    // false SimuleLignes returns at once, and with m_initSim false OpeningSimulation does nothing.
    // Only the other case saves the working records, before any simulation runs on the document.
    if (frozen) {
        m_initSim = false;
        m_shown[kColSelTh] = m_shown[kColSelIk] = m_shown[kColModeSel] = false;
        m_selectivityVisible = false;
    } else {
        m_session.SaveWorkingRecords();
        m_initSim = true;
    }
    // 5.
    const int kind = m_callerCir.DataSais.ProtBase;
    m_shown[kColBlocLim] = kind == 5;
    // The test is on the last letter of the catalogue file's base name, in either case: a file
    // named "xa.dat" shows the two group-head columns, "xb.dat" does not.
    const bool groupHeads =
        QFileInfo(m_params.FichConstruct).completeBaseName().endsWith(QLatin1Char('a'), Qt::CaseInsensitive);
    m_shown[kColTeteGroupe] = m_shown[kColTeteDepart] = groupHeads;
    const int recept = m_callerCir.DataSais.TypRecepteur;
    // Arc detection needs all three conditions: the circuit asks for it, the receiver type is not
    // 1, 8 or 9, and the protection type is 2, 3 or 4.
    m_shown[kColArcs] = m_callerCir.ProtArcFault && recept != 1 && recept != 8 && recept != 9 &&
                        (m_params.TypeProt >= 2 && m_params.TypeProt <= 4);
    // 6.
    parseRows();
    // 7.
    m_refInterne = m_params.RefInterne;
    m_numSelec = m_numAuto = m_params.NumChoisDis;
    // 8.
    ChercheFicConst(ctx.Files, m_params.FichConstruct, m_params.TypeProt, m_entete);
    // 9.
    m_typeFichier = GetFormatFicConst(ctx.Files, m_params.FichConstruct, m_params.TypeProt, m_params.ModeChoix);
    // 11.
    SetModeChoix(m_params.ModeChoix);
    // 12.
    const int found = IndexRefParam();
    // A locked circuit whose breaker is not in the list refuses to open, since falling back to
    // another row would replace the locked device. Otherwise row 1 becomes current, and its
    // reference, cut to 25 characters, is written to the caller at once, before any acceptance.
    if (found < 0) {
        if (m_callerCir.DataSais.Verrou)
            return false;
        m_numSelec = 1;
        m_refInterne = refOf(1);
        m_caller.RefInterne = m_refInterne.left(25);
        m_params.RefInterne = m_caller.RefInterne;
    } else {
        m_numSelec = found;
    }
    // For a locked circuit with families given, the name cell of the row found must also equal the
    // families joined by single blanks. "F1", "F2" and an empty third give "F1 F2" once trimmed. A
    // different name refuses the opening even though the reference matched.
    if (m_callerCir.DataSais.Verrou && !m_callerCir.DataForc.ProtFamille1.text().isEmpty()) {
        const QString families = (m_callerCir.DataForc.ProtFamille1.text() + QLatin1Char(' ') +
                                  m_callerCir.DataForc.ProtFamille2.text() + QLatin1Char(' ') +
                                  m_callerCir.DataForc.ProtFamille3.text())
                                     .trimmed();
        if (Cell(m_numSelec, kColNom).trimmed().compare(families, Qt::CaseInsensitive) != 0)
            return false;
    }
    // 13.
    m_selectivityChecked = false;
    // m_selectivityChecked is cleared before this call because AfficheCandidat reads it when it
    // decides whether to mark the capacities.
    SelectionneCandidat();
    m_memNumSelec = m_numSelec;
    const int upstream = m_doc.Amont() ? m_doc.Amont()->FData.ProtA : 0;
    // Selectivity needs an upstream protection: code 0, or no upstream circuit at all, disables
    // it, and so do codes 11 to 15.
    m_selectivityEnabled = upstream != 0 && !(upstream >= 11 && upstream <= 15);
    // 15. The columns of the thermal and breaking-unit ratings.
    const bool modular = kind >= 2 && kind <= 4;
    const bool shortFormat = m_typeFichier == 0 || m_typeFichier == 2;
    // Kinds 2 to 4 show neither column. Kinds 6 and 10 show the breaking-unit rating whatever the
    // format, but not the thermal minimum. The other kinds show both, unless the file format is 0
    // or 2: kind 5 with format 1 shows both, with format 2 neither.
    m_shown[kColInCoupure] = !modular && !(kind != 6 && kind != 10 && shortFormat);
    m_shown[kColIrThMin] = !(modular || kind == 6 || kind == 10) && !shortFormat;
    return true;
}

void TBreakerChoiceList::OpeningSimulation()
{
    // 14.
    if (!m_initSim)
        return;
    // The visible row count must be set before ExecuteSelectivite, as it sizes the window of rows
    // simulated around the opening row. m_initSim stays true during that pass and is cleared only
    // before the last call, so that the final SimuleLignes handles the single opening row.
    m_nbLiVisible = VisibleRows;
    if (m_selectivityEnabled)
        ExecuteSelectivite();
    // The pass over the visible rows moves m_numSelec and m_refInterne, so the row remembered by
    // Open is put back here.
    m_numSelec = m_memNumSelec;
    m_refInterne = refOf(m_numSelec);
    m_caller.RefInterne = m_refInterne.left(25);
    SelectionneCandidat();
    m_initSim = false;
    SimuleLignes(m_numSelec, 3);
}

bool TBreakerChoiceList::AcceptInto(TParamDlg& caller, bool& selected)
{
    // 19.
    if (!m_selected)
        return false;
    // Nothing is written to the caller, nor to the flag, unless a handler has marked a choice. The
    // neutral-pole warning further down is for information: the choice is already copied and the
    // result is true either way.
    selected = true;
    RetourneChoix(caller);
    TPoleNeutreInput in;
    in.SchemaN = m_doc.Amont() ? m_doc.Amont()->FSchemaA : 0;
    in.IsDDRImmediatA = m_doc.Amont() && m_doc.Amont()->FData.IsDDRImmediatA;
    in.PolProtA = m_doc.Amont() ? m_doc.Amont()->FData.PolProtA : 0;
    in.ProtA = m_doc.Amont() ? m_doc.Amont()->FData.ProtA : 0;
    in.NameNorme = m_doc.FRecCan.NormeLoad;
    const QString warning = WarningPoleNeutreText(in, !m_isTab, m_callerCir.IsVerifIcu, caller.PoleDisCir,
                                                  caller.ProtUCCir, 0);
    if (!warning.isEmpty())
        MessageDlgEx(warning, mtWarning, btn(mbOK), 0);
    return true;
}

// ---------------------------------------------------------------- grid

QString TBreakerChoiceList::Cell(int row, int column) const
{
    if (row < 1 || row > RowCount() || column < 1 || column > kBreakerListColumns)
        return QString();
    return m_rows.at(row - 1).at(column - 1);
}

QColor TBreakerChoiceList::RowColour(int row) const
{
    return row >= 1 && row <= RowCount() ? m_colours.at(row - 1) : QColor();
}

bool TBreakerChoiceList::ColumnShown(int column) const
{
    if (column < 1 || column > kBreakerListColumns)
        return false;
    // The three selectivity columns appear only while selectivity is displayed, on top of their
    // own flag. A frozen list clears those flags, so they stay hidden there.
    if (column >= kColSelTh && column <= kColModeSel)
        return m_shown[column] && m_selectivityChecked;
    return m_shown[column];
}

QString TBreakerChoiceList::Caption() const
{
    const QString maker = QString::fromLatin1(m_entete.Fabricant).left(22);
    return QStringLiteral("Choix disjoncteur dans catalogue %1: %2")
        .arg(maker, QString::fromLatin1(m_entete.Titre))
        .left(82);
}

QString TBreakerChoiceList::OriginLabel() const
{
    return QStringLiteral("Appareil de Coupure ou de Protection du %1 %2 ")
        .arg(m_isTab ? QStringLiteral("tableau") : QStringLiteral("circuit"), m_params.RepereOrigine);
}

QString TBreakerChoiceList::PdcNomText() const { return Kilo(m_infos.PdcNom); }

QString TBreakerChoiceList::PdcOnePoleText() const
{
    return Kilo(m_params.RegNe == 3 ? m_infos.Pdc1TN : m_infos.PdcIT);
}

// ---------------------------------------------------------------- current candidate

void TBreakerChoiceList::SelectionneCandidat()
{
    // A row past the end leaves the current candidate as it is. Zero or less becomes row 1; if the
    // list is empty, AfficheCandidat then finds no reference and stops.
    if (m_numSelec > RowCount())
        return;
    m_numSelec = std::max(m_numSelec, 1);
    AfficheCandidat();
}

// The candidate is looked up by m_refInterne, and m_numSelec supplies the reference only when that
// is empty. Code that changes the row must therefore refresh m_refInterne first, or the previous
// breaker is shown again.
void TBreakerChoiceList::AfficheCandidat()
{
    // 1.
    if (m_refInterne.isEmpty() && m_numSelec <= 20000 && !m_params.FichConstruct.isEmpty())
        m_refInterne = refOf(m_numSelec);
    if (m_refInterne.isEmpty() || m_numSelec > 20000 || m_params.FichConstruct.isEmpty())
        return;
    TChoiceContext ctx(m_doc);
    // 2.
    m_infos = ctx.Breaker(m_params.FichConstruct, 0, m_params.TypeProt, m_params.ColIcuNom, m_params.ColIcuIT,
                          m_params.ColIcu1TN, m_params.OptionsDist, m_params.Contenu, m_refInterne);
    // 4. The capacities are marked when they could not be verified.
    m_capacitiesMarked = false;
    if (!IsDirectCurrent(m_doc)) {
        const bool drive = m_doc.Amont() && m_doc.Amont()->FData.IsAlimVariatA;
        // While selectivity is displayed, the document's IcuNotVerif flag counts as well as the
        // circuit's own setting. A variable-speed upstream supply removes the mark in any case.
        const bool verified = m_recCir && m_recCir->IsVerifIcu && (!m_selectivityChecked || !m_doc.FRecCan.IcuNotVerif);
        m_capacitiesMarked = !(drive || verified);
    }
    // 6. The pole arrangements this breaker offers among the allowed ones.
    const TPolesCandidat c = PolesCandidatOf(m_infos);
    TPolesVerif v;
    v.KeepTwoPoleUnits = ctx.Options().AvecCoord || ctx.Options().FiliationFus || !(m_recCir && m_recCir->IsVerifIcu);
    v.Contents = std::uint8_t(m_params.Contenu);
    v.Ik = m_params.IfMaxi;
    v.NeutralFactor = m_params.IRef - 0.01;
    v.HarmonicTest = m_params.TypeHarmoniq >= 3 &&
                     (m_params.PoleDisCir == 4 || m_params.PoleDisCir == 5 || m_params.PoleDisCir == 12);
    v.KHarmo = m_doc.FRecCan.KHarmo;
    TPoleList wanted{};
    for (int i = 1; i <= 8; ++i)
        wanted[size_t(i - 1)] = m_poles.at(i);
    std::set<std::uint8_t> codes;
    VerifPolesDisjCandidat(m_params.PoleDisCir, wanted, v, c, codes);
    const auto& p2d2 = m_doc.FRecCan.P2D2MonoEliminator;
    // The flags are stored per row, so entry 0 belongs to row 1. A flagged row loses arrangement 2
    // even if the check above allowed it.
    if (m_numSelec >= 1 && m_numSelec <= int(p2d2.size()) && p2d2[size_t(m_numSelec - 1)])
        codes.erase(2);
    TCodeMask mask;
    for (std::uint8_t code : codes)
        mask.set(code);
    m_poleCodes.clear();
    m_poleTexts.clear();
    if (m_listPoles) {
        QString texts;
        m_listPoles->ListMaskee(mask, 0, texts);
        for (int i = 0; i < m_listPoles->Count(); ++i) {
            m_poleCodes << m_listPoles->GetID(i);
            m_poleTexts << m_listPoles->Lines().ValueFromIndex(i);
        }
    }
    // If the wanted arrangement is not offered, the first one is taken and written to m_params as
    // well, so that the displayed choice and the one simulated agree. With no arrangement at all,
    // the index stays -1 and RetourneChoix leaves the pole code alone.
    m_poleSelected = int(m_poleCodes.indexOf(m_params.PoleDisCir));
    if (m_poleSelected < 0 && !m_poleCodes.isEmpty()) {
        m_poleSelected = 0;
        m_params.PoleDisCir = std::uint8_t(m_poleCodes.front());
    }
    // 7. The residual-current list.
    m_listDDR.InitListe();
    // Codes 2 to 5 ask for a residual-current function; anything else is handled as 1, none
    // required.
    const int required = m_params.ProtUCCir >= 2 && m_params.ProtUCCir <= 5 ? m_params.ProtUCCir : 1;
    TCodeMask offered;
    // The breaker's flags 1 to 4 stand for codes 4, 3, 2 and 5 in that order, so the table is
    // needed to turn a flag into a code.
    const int flagCodes[4] = {4, 3, 2, 5};
    for (int i = 0; i < 4; ++i)
        if (m_infos.DDR.at(i + 1))
            offered.set(size_t(flagCodes[i]));
    TCodeMask shown;
    m_beeped = false;
    if (required == 1) {
        // No residual-current function is required but this breaker has one that cannot be left
        // out: the list stays empty and a beep signals it.
        if (m_infos.DDR_Non_Sep) {
            m_beeped = true;
            QApplication::beep();
        } else {
            shown.set(1);
        }
    } else if (offered.test(size_t(required))) {
        shown.set(size_t(required));
    } else {
        // The required code is missing, so the breaker's own codes are offered together with 10, a
        // separate device, unless DDR_Non_Sep rules that out. With code 3 required and only flag 1
        // set, the list holds 4 and 10, and 10 is selected below.
        shown = offered;
        if (!m_infos.DDR_Non_Sep)
            shown.set(10);
    }
    QString ddrTexts;
    m_listDDR.ListMaskee(shown, 0, m_infos.IrDiff_Min, m_infos.IrDiff_Max, ddrTexts);
    m_ddrCodes.clear();
    m_ddrTexts = ddrTexts.isEmpty() ? QStringList() : ddrTexts.split(QLatin1Char('\r'));
    for (int i = 0; i < m_listDDR.Count(); ++i)
        m_ddrCodes << m_listDDR.GetID(i);
    m_ddrSelected = int(m_ddrCodes.indexOf(required));
    if (m_ddrSelected < 0 && !m_ddrCodes.isEmpty() && required >= 2 && required <= 5)
        m_ddrSelected = int(m_ddrCodes.indexOf(10));
    if (m_ddrSelected < 0 && !m_ddrCodes.isEmpty())
        m_ddrSelected = 0;
    // For a file format other than 1 and code 5, the list built above is replaced by one
    // adjustable entry, whatever the breaker's flags say.
    if (m_typeFichier != 1 && m_params.ProtUCCir == 5) {
        m_ddrTexts = QStringList{QStringLiteral("Réglable")};
        m_ddrCodes = QList<int>{5};
        m_ddrSelected = 0;
    }
    // 9.
    RemplitFiche();
}

// Also called by SimuleCandidat with m_params itself as the target, so source and target can be
// the same object. Each step must remain correct when writing to out changes m_params.
void TBreakerChoiceList::RetourneChoix(TParamDlg& out)
{
    // 1.
    out.RefCoup = m_infos.RefCoupure.text().left(25);
    out.RefDec = m_infos.RefDecl.text().left(25);
    out.RefDDR = m_infos.RefDR.text().left(25);
    // 2.
    if (m_params.ModeChoix == 2) {
        // Mode 2 is turned into mode 1 and its forced mark dropped in m_params, before both are
        // copied, so the two values leave together.
        m_params.ModeChoix = 1;
        m_params.ProtForcee = false;
    }
    out.ModeChoix = m_params.ModeChoix;
    out.ProtForcee = m_params.ProtForcee;
    // 3.
    out.NumChoisDis = m_numSelec;
    out.RefInterne = refOf(m_numSelec).left(25);
    const auto& icus = m_doc.FRecCan.IcuDisSelection;
    out.LimCoordSelRenf =
        m_numSelec >= 1 && m_numSelec <= int(icus.size()) ? icus[size_t(m_numSelec - 1)].LimFilSelRenforcee : 0;
    // 4.
    if (m_poleSelected >= 0 && m_poleSelected < m_poleCodes.size())
        out.PoleDisCir = std::uint8_t(m_poleCodes.at(m_poleSelected));
    // 5.
    if (out.ProtUCCir >= 2 && out.ProtUCCir <= 5 && m_ddrSelected >= 0 && m_ddrSelected < m_ddrCodes.size() &&
        m_ddrCodes.at(m_ddrSelected) != 10)
        out.ProtUCCir = std::uint8_t(m_ddrCodes.at(m_ddrSelected));
    // 6.
    if (out.TypeHarmoniq > 2 && out.PoleDisCir == 4)
        out.InSurch = out.IRef * m_doc.FRecCan.KHarmo;
    // 7.
    out.Calibre = m_infos.Calibre;
    // The setting is brought into the breaker's range after the harmonic step, so a scaled current
    // is limited too. With a minimum of 64 and a rating of 160, 50 becomes 64 and 200 becomes 160.
    // Taking min and max of the two bounds keeps them in the order std::clamp requires, even if
    // the minimum exceeds the rating.
    out.InSurch = std::clamp(out.InSurch, std::min(m_infos.IrThMin, m_infos.Calibre), std::max(m_infos.IrThMin, m_infos.Calibre));
    // 8.
    out.IsDDRSepare = m_params.IsDDRSepare;
}

void TBreakerChoiceList::SetModeChoix(int mode)
{
    m_params.ModeChoix = std::uint8_t(mode);
    // The working circuit does not receive a mode below 1: mode 0 stays 0 in m_params but becomes
    // 1 here.
    if (m_recCir)
        m_recCir->CtrlX1.ModeChoixProtec = std::uint8_t(std::max(mode, 1));
}

void TBreakerChoiceList::RemplitFiche()
{
    // Cleared first, so that a format without a sheet or a failed lookup does not leave the
    // previous breaker's sheet on display.
    m_fiche.reset();
    if (m_entete.FormatType != 1)
        return;
    try {
        TChoiceContext ctx(m_doc);
        TTypDIS dis{};
        TEnTeteDis header;
        if (GetTypDisByRef(ctx.Files, m_params.FichConstruct, m_params.TypeProt, false, dis, header, m_refInterne) < 1)
            return;
        // A record with no sensitivity range gets a fixed one from the required code: 300 for 2,
        // 30 for 3, 10 for 4, and 0 otherwise.
        if (dis.IrDiff_Min == 0 && dis.IrDiff_Max == 0) {
            const int uc = m_params.ProtUCCir;
            const double s = uc == 2 ? 300 : uc == 3 ? 30 : uc == 4 ? 10 : 0;
            dis.IrDiff_Min = dis.IrDiff_Max = s;
        }
        // Set before the datasets are filled, so an exception there still leaves the name and trip
        // unit available.
        m_fiche = dis;
        for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
            if (ds->Signature == QLatin1String("DISJ")) {
                if (!ds->Active())
                    ds->Open();
                // The dataset holds a single record: it is emptied and one blank row is posted
                // before SetRec fills it. Only the first dataset with this signature is used.
                ds->EmptyTable();
                ds->Append();
                ds->Post();
                ds->SetRec(-1, dis);
                break;
            }
    } catch (...) {
        // The page shows what could be filled.
    }
}

QString TBreakerChoiceList::FicheName() const
{
    if (!m_fiche)
        return QString();
    return QStringLiteral("%1 %2 %3").arg(m_fiche->RefCoupure.text(), m_fiche->RefDecl.text(), m_fiche->RefDR.text());
}

QString TBreakerChoiceList::FicheTripUnit() const { return m_fiche ? TripUnitName(m_fiche->Declencheur) : QString(); }

// ---------------------------------------------------------------- simulation

void TBreakerChoiceList::SimuleCandidat(int mode)
{
    // 1.
    if (!m_selectivityChecked && m_recCir && m_recCir->IsVerifIcu)
        return;
    if (!m_recCir)
        return;
    TCandidateSimulation* sim = CandidateSimulation();
    if (!sim) {
        m_doc.Warning(m_params.RepereOrigine,
                      QStringLiteral("La simulation du disjoncteur est impossible : le calcul n'est pas disponible."), 0,
                      mtError);
        return;
    }
    // 2.
    BusyCursorScope busy;
    TMainWindowServices* main = MainWindowServices();
    const bool log = main && main->CalcLogSwitch() && m_doc.StartLog(QStringLiteral("Choix disjoncteur"));
    auto end = Finally([&] {
        if (log)
            m_doc.StopLog();
    });
    // 3.
    std::memset(static_cast<void*>(&m_recCir->CirConformite), 0, sizeof m_recCir->CirConformite);
    // The current choice goes into m_params before the capacity check and the sizing, since the
    // check takes its breaker data from there.
    RetourneChoix(m_params);
    sim->VerifPouvoirCoupure(m_doc, *m_recCir, m_params, m_typeFichier);
    m_doc.FRecFer.MemMode = m_recCir->DataSais.ModeCir;
    sim->DimensionneCircuit(m_doc, *m_recCir, std::uint8_t(mode));
    // 4.
    if (mode == 3 && m_recCir->DataSais.CabContenu == TContenu::tc3PPEN) {
        m_recCir->DataForc.NBCNForce = false;
        m_recCir->DataForc.NBCN = 0;
        m_recCir->DataForc.SN = 0;
    }
    // 5.
    m_params.PoleDisCir = m_recCir->CtrlX1.ProtNeutre;
    m_poleSelected = int(m_poleCodes.indexOf(m_params.PoleDisCir));
    // 6.
    if (mode == 3 && m_doc.Views.ShowResults)
        m_doc.Views.ShowResults(*m_recCir);
}

// Simulates a range of rows and refreshes the current one. In mode 1 the range starts at value, in
// mode 2 at TopRow, and in mode 3 it is the single row value. The loop moves m_numSelec, so
// callers that need the earlier row must put it back.
void TBreakerChoiceList::SimuleLignes(int value, int mode)
{
    // 1.
    if (!m_selectivityVisible || !m_recCir)
        return;
    // 2.
    TMainWindowServices* main = MainWindowServices();
    const bool logSwitch = main ? main->CalcLogSwitch() : false;
    const bool messages = main ? main->CalcMessagesSwitch() : true;
    const bool ignore = m_doc.FIgnorerAlerte;
    // The log, message and alert switches are put back on every exit, including an exception from
    // the calculation; otherwise the application would stay silent afterwards.
    auto restore = Finally([&] {
        if (main) {
            main->SetCalcLogSwitch(logSwitch);
            main->SetCalcMessagesSwitch(messages);
        }
        m_doc.FIgnorerAlerte = ignore;
    });
    if (m_selectivityChecked || !m_recCir->IsVerifIcu) {
        if (main) {
            main->SetCalcLogSwitch(false);
            main->SetCalcMessagesSwitch(false);
        }
        m_doc.FIgnorerAlerte = true;
        // 3.
        const int count = RowCount();
        int first = 0, last = 0;
        if (m_initSim) {
            // The opening window ends at the current row when there is room above it: row 30 with
            // 12 visible rows gives 18 to 30, while row 5 gives 1 to 13. The current row is inside
            // in both cases.
            first = std::max(1, m_numSelec - m_nbLiVisible);
            last = first + m_nbLiVisible;
        } else if (mode == 1) {
            first = value;
            last = value + m_nbLiVisible;
        } else if (mode == 2) {
            if (TopRow > 0) {
                first = TopRow;
                last = TopRow + m_nbLiVisible;
            }
        } else {
            first = last = value;
        }
        last = std::min(last, count);
        // A range not set above falls back to value. With TopRow at 0 and value -1, first is -1
        // and the loop's first > 0 test skips everything.
        if (first == 0)
            first = value;
        if (last == 0)
            last = std::min(m_nbLiVisible + value, count);
        const QStringList selTherm = PickList(QStringLiteral("CI"), QStringLiteral("SelTherm"));
        const QStringList modeSelI = PickList(QStringLiteral("CONF"), QStringLiteral("ModeSelI"));
        const QStringList words = PickList(QStringLiteral("WRK"), QStringLiteral("Selectivite"));
        // 4.
        for (int row = first; first > 0 && row <= last; ++row) {
            QStringList& cells = m_rows[row - 1];
            // Rows that already have selectivity text are not simulated again while scrolling. The
            // opening pass and mode 3 recompute them regardless.
            if (!m_initSim && mode != 3 && (!cells.at(kColSelTh - 1).isEmpty() || !cells.at(kColSelIk - 1).isEmpty()))
                continue;
            m_numSelec = row;
            m_refInterne = refOf(row);
            m_doc.FRecCan.NumPRCC = row;
            m_doc.FRecCan.NumPRSur = row;
            if (m_refInterne.isEmpty() || row > 20000)
                continue;
            // The single row the user acts on runs with the user's own log, message and alert
            // settings, while the background rows stay silent.
            if (mode == 3) {
                m_doc.FIgnorerAlerte = ignore;
                if (main) {
                    main->SetCalcLogSwitch(logSwitch);
                    main->SetCalcMessagesSwitch(messages);
                }
            }
            AfficheCandidat();
            SimuleCandidat(mode);
            // 5.
            const TRecCir& r = *m_recCir;
            const int etat = r.DataResult.EtatCir;
            const bool masked = r.IsDiagSelMasq && r.CirConformite.TypeCalcSel != 1 && r.CirConformite.TypeCalcSel != 7;
            if ((etat == 0 || etat == 4 || etat == 8) && (r.IsVerifIcu || m_selectivityChecked) && !masked) {
                // Codes start at 1 and list entries at 0, so code 2 reads the second entry. A code
                // beyond the list leaves the cell unchanged.
                const int st = r.CtrlX1.SelTherm;
                if (st != 0 && st - 1 < selTherm.size())
                    cells[kColSelTh - 1] = selTherm.at(st - 1);
                cells[kColSelIk - 1] = DecodeSelectivite(r.DataResult.Selectivite.text(), words);
                // 255 is treated like 0: no mode is written to the cell.
                const int ms = r.ModeSelI == 255 ? 0 : r.ModeSelI;
                if (ms != 0 && ms - 1 < modeSelI.size())
                    cells[kColModeSel - 1] = QStringLiteral(" (%1)").arg(modeSelI.at(ms - 1));
            }
            // 6.
            if (!IsDirectCurrent(m_doc) && m_doc.FRecCan.IcuNotVerif)
                m_colours[row - 1] = Colours.IcuNonVerifiee;
            else if (etat == 0)
                m_colours[row - 1] = Colours.Conforme;
            else if (etat == 4 || etat == 8)
                m_colours[row - 1] = Colours.NonConforme;
            else
                m_colours[row - 1] = QColor();
        }
    }
    // 7. (the active row)
    m_refInterne = refOf(m_numSelec);
    AfficheCandidat();
}

void TBreakerChoiceList::ExecuteSelectivite()
{
    m_selectivityChecked = !m_selectivityChecked;
    m_state.SetSelectiviteAffichee(m_selectivityChecked);
    const bool verif = m_recCir && m_recCir->IsVerifIcu;
    auto emptyColumns = [this]() {
        for (QStringList& cells : m_rows)
            cells[kColSelTh - 1].clear(), cells[kColSelIk - 1].clear(), cells[kColModeSel - 1].clear();
    };
    // With selectivity hidden but capacities unverified, the rows are still simulated for their
    // colours. The texts are emptied first, otherwise SimuleLignes would skip the filled rows, and
    // it writes none back in that state. If capacities are verified, colours and texts are simply
    // cleared.
    if (m_selectivityChecked || !verif) {
        m_shownOnce = true;
        if (m_selectivityChecked) {
            m_selectivityCaption = QStringLiteral("Masquer la sélectivité");
        } else {
            m_selectivityCaption = QStringLiteral("Afficher la sélectivité");
            emptyColumns();
        }
        m_nbLiVisible = VisibleRows;
        // SimuleLignes leaves m_numSelec on the last row it simulated, so the user's row is kept
        // and restored.
        const int keep = m_numSelec;
        SimuleLignes(-1, 2);
        m_numSelec = keep;
    } else {
        for (QColor& c : m_colours)
            c = QColor();
        emptyColumns();
        m_selectivityCaption = QStringLiteral("Afficher la sélectivité");
    }
    m_refInterne = refOf(m_numSelec);
    AfficheCandidat();
}

// ---------------------------------------------------------------- events

void TBreakerChoiceList::RowEntered(int row)
{
    if (row < 1 || row > RowCount())
        return;
    // Entering a row only displays it: nothing is simulated and the choice is not yet marked as
    // selected.
    m_numSelec = row;
    m_refInterne = refOf(row);
    AfficheCandidat();
}

void TBreakerChoiceList::RowLeft()
{
    SetModeChoix(1);
    m_selected = true;
}

void TBreakerChoiceList::CellClicked(int column, int row)
{
    // Title clicks (row or column 0) and clicks on the row that was current at opening are
    // ignored.
    if (column > 0 && row > 0 && row != m_memNumSelec) {
        SetModeChoix(1);
        m_selected = true;
        SimuleLignes(row, 3);
    }
}

void TBreakerChoiceList::ArrowKey(int currentRow)
{
    SetModeChoix(1);
    m_selected = true;
    SimuleLignes(currentRow, 3);
}

void TBreakerChoiceList::PageKey(int currentRow)
{
    SetModeChoix(1);
    m_selected = true;
    // The newly visible rows are simulated first; the second call then brings m_numSelec back to
    // the current row and simulates it with the user's settings.
    SimuleLignes(-1, 2);
    SimuleLignes(currentRow, 3);
}

void TBreakerChoiceList::Scrolled(int newTopRow)
{
    // Stored before the simulation, because mode 2 takes its first row from TopRow.
    TopRow = newTopRow;
    if (!m_notChange && newTopRow != m_numSelec)
        SimuleLignes(newTopRow, 2);
}

void TBreakerChoiceList::PoleClicked(int index)
{
    SetModeChoix(1);
    m_selected = true;
    if (index >= 0 && index < m_poleCodes.size()) {
        m_poleSelected = index;
        // The arrangement must be in m_params before the simulation, since AfficheCandidat
        // rebuilds the list and selects from that value.
        m_params.PoleDisCir = std::uint8_t(m_poleCodes.at(index));
    }
    SimuleLignes(m_numSelec, 3);
}

void TBreakerChoiceList::DDRClicked(int index)
{
    SetModeChoix(1);
    m_selected = true;
    if (index >= 0 && index < m_ddrCodes.size())
        m_ddrSelected = index;
    SimuleLignes(m_numSelec, 3);
}

void TBreakerChoiceList::Previous()
{
    m_numSelec = std::max(1, m_numSelec - 1);
    // The reference is refreshed before the display, which would otherwise keep showing the old
    // breaker. Row 1 is the lower limit, so stepping back from it stays there.
    m_refInterne = refOf(m_numSelec);
    SelectionneCandidat();
    SetModeChoix(1);
    m_selected = true;
}

void TBreakerChoiceList::Next()
{
    m_numSelec = std::min(RowCount(), m_numSelec + 1);
    m_refInterne = refOf(m_numSelec);
    SelectionneCandidat();
    SetModeChoix(1);
    m_selected = true;
}

bool TBreakerChoiceList::OkPressed(int activeRow)
{
    m_numSelec = activeRow;
    m_selected = true;
    // A separate residual-current device locks the protection: the user confirms.
    const bool separate = m_ddrSelected >= 0 && m_ddrSelected < m_ddrCodes.size() && m_ddrCodes.at(m_ddrSelected) == 10;
    // The question is asked only when the protection is not yet forced. Any answer but OK returns
    // false and leaves both flags as they were.
    if (separate && !m_params.ProtForcee) {
        const int r = MessageDlgEx(QStringLiteral("Le choix du DDR séparé va entraîner le verrouillage de la "
                                                  "protection.\r\nAucun contrôle n'est effectué sur les réglages du DDR."),
                                   mtConfirmation, mbOK | mbCancel | mbHelp, 0);
        if (r != mrOk)
            return false;
        m_params.IsDDRSepare = true;
        m_params.ProtForcee = true;
    }
    return true;
}

bool TBreakerChoiceList::DoubleClick(int activeRow)
{
    if (activeRow > RowCount() || activeRow < 1)
        return false;
    // Choosing the row that was current at opening keeps its mode; any other row becomes a mode 1
    // choice.
    if (activeRow != m_memNumSelec)
        m_params.ModeChoix = 1;
    m_numSelec = activeRow;
    m_selected = true;
    return true;
}

} // namespace fer
