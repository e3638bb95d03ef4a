/*
 * Walks the project depth first from the main board and builds the JSON tree held in FRoot, which
 * SaveJSONFile then writes out. For each supply block or circuit, NumberEntities first sets the Id
 * members, the Add methods read them to fill entities that refer to one another, and
 * AddConnections links them. RegisterDistrib keeps the number of every name met on the way, so
 * that circuits further down can look up what feeds them. The Id members describe only the item in
 * hand, so the order of these calls decides what is written. ExportNetwork has to run before
 * SaveJSONFile, which writes the tree as it stands.
 */
#include "exchange/json_network_export.h"

#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "exchange/json_network_texts.h"
#include "exchange/record_names.h"
#include "helpers/misc_helpers.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/files/save_file.h"
#include <stdexcept>

namespace fer {

QString TJsonNetworkExport::DeveloperDumpFolder = QStringLiteral("/var/tmp/ferlan-network-dump");

namespace {

using J = TJsonValue;

[[noreturn]] void IndexError(int index)
{
    throw std::runtime_error(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
}

// One property object: "value" when given, "name", "is_set_by_user".
void Prop(J& props, const char* name, std::optional<J> value)
{
    // A property without a value is still listed, only with no "value" key, whereas an empty
    // string gives "value": "". None and Empty rest on that difference, so they are not
    // interchangeable.
    J& p = props.Append(J::Object());
    if (value)
        p.Add(QStringLiteral("value"), std::move(*value));
    p.Add(QStringLiteral("name"), J::String(QString::fromLatin1(name)));
    p.Add(QStringLiteral("is_set_by_user"), J::Bool(true));
}

void Str(J& props, const char* name, const QString& v) { Prop(props, name, J::String(v)); }
void Int(J& props, const char* name, std::int64_t v) { Prop(props, name, J::Int(v)); }
void Real(J& props, const char* name, double v) { Prop(props, name, J::Real(v)); }
void None(J& props, const char* name) { Prop(props, name, std::nullopt); }
// The value is itself an object here: 0.8 gives "value": {"is_forced": true, "value": 0.8}, one
// level deeper than what Real writes.
void Forced(J& props, const char* name, double v)
{
    J f = J::Object();
    f.Add(QStringLiteral("is_forced"), J::Bool(true));
    f.Add(QStringLiteral("value"), J::Real(v));
    Prop(props, name, std::move(f));
}
void Empty(J& props, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        Str(props, n, QString());
}

J& Properties(J& entity) { return entity.Add(QStringLiteral("properties"), J::Array()); }

} // namespace

// Both lists are read once, at construction, and serve every export made with this object.
TJsonNetworkExport::TJsonNetworkExport(TProjectDocument& doc)
    : TJsonNetworkExport(doc, OrvoPickList(QStringLiteral("GEN"), QStringLiteral("Frequence")),
                         OrvoPickList(QStringLiteral("GEN"), QStringLiteral("CodeCPRCable")))
{
}

// The document is held by reference and must outlive the exporter; the two lists are its own.
TJsonNetworkExport::TJsonNetworkExport(TProjectDocument& doc, QStringList frequencies, QStringList cprClasses)
    : FDoc(doc), FFrequencies(std::move(frequencies)), FCprClasses(std::move(cprClasses))
{
}

const TJsonValue& TJsonNetworkExport::ExportNetwork()
{
    // Everything an earlier run left is reset here, including FWalking, which stays filled when a
    // run ends in an exception. The counter restarts at 99 because numbers are taken after
    // incrementing, which makes the first entity 100. Clearing FUpstreams makes a second export
    // read the project's present voltages again.
    IdCourant = 99;
    FRoot = J::Object();
    FElecData = &FRoot.Add(QStringLiteral("elec_data"), J::Object());
    FEntities = &FElecData->Add(QStringLiteral("entities"), J::Array());
    FConnections = J::Array();
    FDistribAtraiter.clear();
    FDistribNoAtraiter.clear();
    FDistribIdUpstream.clear();
    FWalking.clear();
    FUpstreams.clear();
    FUpstreamIsBoard.clear();

    // A project with no normal supply gives a document whose "elec_data" holds an empty "entities"
    // array and no "connections".
    TSourceData* normale = FDoc.SourceNormale();
    if (!normale)
        return FRoot;
    const TRecSource& src = normale->FData;
    FMainBoard = FDoc.TabSuivCir(src.Repere.text());
    // Emptied before the read so that no field can keep a value from the previous export. Nothing
    // reads another record into it later, so it stays the main board's record for the whole run.
    FRecDist = TTRec{};
    FDoc.LitTabKan(FMainBoard, FRecDist);
    // The supply's consumption is its current for kinds 3, 4 and 8, else its power in kVA.
    FQuantityKind = QuantityKind(src.NatSource == 3 || src.NatSource == 4 || src.NatSource == 8
                                     ? QStringLiteral("A")
                                     : QStringLiteral("KVA"));
    FDcSupply = src.NatSource == 8;

    // The supply comes first because its last block sets IdBusbarDist, the number the main board
    // is registered under. That registration must in turn precede the walk, where the first
    // circuits look their board up by name.
    ExportSource(src);
    RegisterDistrib(FMainBoard, QString(), true, IdBusbarDist, QString());
    ExportDistribution(FDoc.TabSuivCir(src.Repere.text()), false);
    // The second supply waits until the walk is over: its blocks overwrite IdBusbarDist, which
    // circuits with no known upstream number fall back on.
    if (FDoc.SecoursExiste())
        if (TSourceData* secours = FDoc.SourceSecours())
            ExportSource(secours->FData);
    if (FConnections.Size() > 0)
        FElecData->Add(QStringLiteral("connections"), std::move(FConnections));
    // The array was moved into the tree just above, so the member is given a fresh empty one
    // rather than left in its moved-from state.
    FConnections = J::Array();
    return FRoot;
}

void TJsonNetworkExport::SaveJSONFile(const QString& fileName) const
{
    // Written again by the next export: whole or not at all, nothing flushed.
    platform::TSaveFile file(fileName, platform::TTargetLinks::Refused, platform::TDurability::Replaceable);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Impossible de créer le fichier %1").arg(fileName).toStdString());
    // The three bytes are the UTF-8 byte order mark, put ahead of the UTF-8 text.
    QByteArray data("\xEF\xBB\xBF");
    data += FRoot.Format().toUtf8();
    // A short write skips commit, the step that puts the new file in place of the old one.
    if (file.write(data) != data.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Impossible d'écrire le fichier %1").arg(fileName).toStdString());
}

QString TJsonNetworkExport::FrequencyText(std::uint8_t code) const
{
    if (code == 0 || code > FFrequencies.size())
        IndexError(int(code) - 1);
    return TrimToDigit(FFrequencies[code - 1]);
}

void TJsonNetworkExport::ExportSource(const TRecSource& src)
{
    // Every pass writes the same supply data under new numbers. With two sources the blocks take
    // 100 to 105 and 125 to 130, and the main board is then registered under the second block's
    // busbar, 130.
    for (int i = 0; i < src.NbSources; ++i) {
        // Numbering comes before any entity because the entities name each other: the circuit, for
        // instance, cites the busbar, the power connection and the breaker, and the breaker is
        // only added after it.
        NumberEntities(true, false);
        AddSourceTransformer(src);
        AddSourceBusbar();
        AddSourceCircuit(src);
        AddSourcePowerConnection(src);
        AddSourceCircuitBreaker();
        AddConnections(true, false);
    }
}

void TJsonNetworkExport::ExportDistribution(const QString& name, bool)
{
    // FWalking holds just the path from the main board to here, so a name found in it means a
    // loop. If A feeds B and B feeds A, the second call for A raises instead of recursing without
    // end. A name met again on another branch is no loop, as it was removed when its own walk
    // ended.
    for (const QString& walked : FWalking)
        if (SameRecordName(walked, name))
            throw std::runtime_error(
                QStringLiteral("La distribution %1 est alimentée par un de ses propres circuits : "
                               "l'arborescence forme une boucle")
                    .arg(name)
                    .toStdString());
    FWalking << name;
    // The distribution's name keyed once; each circuit's board is compared with it in place.
    const QString key = RecordNameKey(name);
    TListCircuits& list = FDoc.Circuits();
    const int n = list.Count();
    for (int i = 1; i <= n; ++i) {
        const TIdx* idx = list.GetIdx(i);
        if (!idx)
            IndexError(i);
        // These tests use the index entry alone, so the full record is read only for circuits that
        // are kept. That matters because the whole list is scanned again for each distribution.
        if (!(idx->Etat == 0 || idx->Etat == 4 || idx->Etat == 8))
            continue;
        if (idx->Cir.ModeCir != 1 && idx->Cir.ModeCir != 2)
            continue;
        if (!SameRecordName(idx->Cir.TabAmont, key))
            continue;
        // Both values are copied out now; the index entry is not touched again once the full
        // record has been loaded.
        const QString aval = idx->Cir.RepAval.text();
        const std::uint8_t recept = idx->Recept;
        TRecCir c{};
        list.GetItems(i, c);
        // These four kinds are distributions: they get a busbar instead of a load entity and are
        // walked in their turn. The others end the branch.
        const bool dist = recept == 6 || recept == 7 || recept == 9 || recept == 10;
        NumberEntities(false, dist);
        const QString busbar = c.DataSais.JdbAmont.text(), board = c.DataSais.TabAmont.text();
        // Registered before any entity is added, since AddCircuit finds its upstream number
        // through this entry and AddConnections uses the IdUpstream set here. A distribution is
        // entered under its receiver name with its busbar number, a load under its circuit name
        // with its circuit number.
        if (dist)
            RegisterDistrib(c.CtrlX2.RepRecept.text(), busbar, true, IdBusbar, board);
        else
            RegisterDistrib(c.DataSais.RepCir.text(), busbar, recept == 1 || recept == 4 || recept == 8, IdCircuit,
                            board);
        AddCircuitBreaker(c);
        AddCircuit(c, dist);
        if (recept != 10)
            AddPowerConnection(c);
        if (dist) {
            AddBusbar(c);
            if (c.DataSais.TypRecepteur == 9)
                AddLVTransformer(c);
        } else {
            switch (c.DataSais.TypRecepteur) {
            case 1: AddAsynchronousMotor(c); break;
            case 2: AddSocketOutletLoadGroup(c); break;
            case 3: AddLightingLoadGroup(c); break;
            case 4:
            case 5: AddACGenericLoad(c); break;
            case 6: AddElectricalSwitchboard(); break;
            case 7: AddBusbarTrunkingSystem(c); break;
            case 8: AddCapacitorBank(c); break;
            default: break;
            }
        }
        // Has to stay ahead of the recursion, which gives the Id members and IdUpstream the values
        // of the circuits below. Nothing of this circuit can be written after it.
        AddConnections(false, dist);
        if (dist)
            ExportDistribution(aval, false);
    }
    // Takes off the name added at the start, so that sibling branches see only their own
    // ancestors.
    FWalking.removeLast();
}

// The order of the calls to next is the numbering itself, and changing it changes the exported
// ids. The first block takes 100 for the transformer, 101 circuit, 102 power connection, 103
// electrical connection, 104 breaker and 105 busbar, then skips to 124. The first circuit after it
// gets 125 breaker, 126 circuit, 127 power connection, 128 electrical connection and, for a load,
// 129 in IdStyleCircuit.
void TJsonNetworkExport::NumberEntities(bool block, bool dist)
{
    auto next = [this] { return ++IdCourant; };
    if (block) {
        IdTransformer = next();
        IdCircuit = next();
        IdPowerConnection = next();
        IdElectricalConnection = next();
        IdLVCircuitBreaker = next();
        IdBusbar = next();
        // Numbers kept for the further entity kinds of the model, which no entity uses.
        IdCourant += 19;
        IdBusbarDist = IdBusbar;
        IdCircuitDist = IdCircuit;
        return;
    }
    IdLVCircuitBreaker = next();
    IdCircuit = next();
    IdPowerConnection = next();
    IdElectricalConnection = next();
    // Only one side is renumbered: a load leaves IdBusbar at an older value and a distribution
    // does the same with IdStyleCircuit. Code that reads either must test dist first, as
    // AddCircuit does.
    if (dist) {
        IdBusbar = next();
        IdCircuitDist = IdBusbar;
        IdElectricalSwitchboard = next();
    } else
        IdStyleCircuit = next();
}

void TJsonNetworkExport::Connect(std::int32_t from, std::int32_t to)
{
    J& c = FConnections.Append(J::Object());
    // Both ends have the same shape and differ only in key and number; the list fixes "from" ahead
    // of "to".
    for (const auto& [end, id] : {std::pair{"from", from}, std::pair{"to", to}}) {
        J& e = c.Add(QString::fromLatin1(end), J::Object());
        e.Add(QStringLiteral("entity_id"), J::Int(id));
        e.Add(QStringLiteral("type"), J::String(QString()));
        e.Add(QStringLiteral("connection_point_number"), J::Int(1));
    }
}

void TJsonNetworkExport::AddConnections(bool block, bool dist)
{
    if (block) {
        Connect(IdTransformer, IdTransformer);
        Connect(IdTransformer, IdLVCircuitBreaker);
        Connect(IdLVCircuitBreaker, IdPowerConnection);
        return;
    }
    // A circuit starts from the busbar of the distribution that feeds it.
    Connect(IdUpstream > 0 ? IdUpstream : IdBusbarDist, IdLVCircuitBreaker);
    // With the numbers of a first load under busbar 105, the links are 105 to 125, 125 to 127 and
    // 127 to 129. A distribution stops after the second, having no load entity to reach.
    Connect(IdLVCircuitBreaker, IdPowerConnection);
    if (!dist)
        Connect(IdPowerConnection, IdStyleCircuit);
}

// The latest registration of a name wins. The text must match exactly, case included, and -1 means
// the name is not registered.
int TJsonNetworkExport::LastEntry(const QString& name) const { return int(FDistribAtraiter.lastIndexOf(name)); }

std::int32_t TJsonNetworkExport::DistribNumber(const QString& name) const
{
    const int i = LastEntry(name);
    // The three registry lists run in parallel, so one index serves them all. Zero can stand for
    // "not found" because real numbers start at 100.
    return i < 0 ? 0 : FDistribNoAtraiter[i].toInt();
}

std::int32_t TJsonNetworkExport::DistribUpstreamNumber(const QString& name) const
{
    const int i = LastEntry(name);
    return i < 0 ? 0 : FDistribIdUpstream[i].toInt();
}

void TJsonNetworkExport::RegisterDistrib(const QString& name, const QString& busbar, bool byBoard, std::int32_t number,
                                         const QString& board)
{
    // The upstream number is looked up before the new entry is appended; otherwise an item bearing
    // the name of its own board would find itself. With byBoard false, the busbar name is tried
    // first and the board serves when that busbar is not registered. An empty board gives 0
    // whatever the busbar.
    std::int32_t upstream = 0;
    if (board.isEmpty())
        upstream = 0;
    else if (byBoard)
        upstream = DistribNumber(board);
    else
        upstream = LastEntry(busbar) >= 0 ? DistribNumber(busbar) : DistribNumber(board);
    // The three lists must grow together, one line each per registration, or LastEntry's index
    // would no longer point to matching values.
    FDistribAtraiter << name;
    FDistribNoAtraiter << QString::number(number);
    FDistribIdUpstream << QString::number(upstream);
    IdUpstream = upstream;
    if (DeveloperDumpFolder.isEmpty() || !QFileInfo(DeveloperDumpFolder).isDir())
        return;
    const QDir dir(DeveloperDumpFolder);
    for (const auto& [file, lines] : {std::pair{"DistribAtraiter.txt", &FDistribAtraiter},
                                      std::pair{"DistribNoAtraiter.txt", &FDistribNoAtraiter},
                                      std::pair{"DistribIdUpstream.txt", &FDistribIdUpstream}}) {
        platform::TSaveFile f(dir.filePath(QString::fromLatin1(file)), platform::TTargetLinks::Refused,
                              platform::TDurability::Replaceable);
        // A file that cannot be opened is passed over and the result of commit is not tested, so
        // trouble with the dump does not stop the export. Each registration rewrites the three
        // lists whole.
        if (f.open(QIODevice::WriteOnly)) {
            f.write((lines->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
            f.commit();
        }
    }
}

TJsonValue& TJsonNetworkExport::NewEntity(std::int32_t id, const char* entityClass)
{
    // The reference points into the entities array. Callers fill the entity at once and do not
    // keep it while another is appended.
    J& e = FEntities->Append(J::Object());
    e.Add(QStringLiteral("id"), J::Int(id));
    e.Add(QStringLiteral("entity_name"), J::String(QString::fromLatin1(entityClass)));
    return e;
}

void TJsonNetworkExport::AddSourceTransformer(const TRecSource& s)
{
    J& p = Properties(NewEntity(IdTransformer, "cAC2WTransformer"));
    Int(p, "CircuitID", 0);
    Str(p, "UserRefMark", s.Repere.text());
    // Widened to 64 bits before the multiplication, so a large power does not overflow a narrower
    // type: 630 is written as 630000.
    Int(p, "RatedApparentPower", std::int64_t(s.PSource) * 1000);
    Str(p, "TRDielectricType", s.TechnoTransfo == 1   ? QStringLiteral("Oil")
                               : s.TechnoTransfo == 2 ? QStringLiteral("Dry")
                                                      : QStringLiteral("Undefined"));
    Real(p, "TRTotalLoss", double(s.Pkrt) * 1000);
    Real(p, "TRShortCircuitRelativeVoltage", double(s.UccOuXd));
    // These two settings come from the document and not from the supply record, so every block of
    // either supply carries the same ones.
    const TRecSelectiviteHT& ht = FDoc.FRecFer.Amont.SHT;
    Real(p, "TREngagementCurrentNe", double(ht.TransfoHT.NeHT));
    Real(p, "TREngagementCurrentTe", double(ht.TransfoHT.TeHT));
    Int(p, "PrimaryNominalVoltage", s.UnQ);
    Str(p, "NominalFrequency", FrequencyText(s.Frequence));
    // Divided by 1000 as a real number, which keeps the fraction: 200 gives 0.2.
    Real(p, "UpstreamProtectionMaxTotalBreakingTime", double(s.TFoncHTMax) / 1000);
    Int(p, "PrimaryRatedVoltage", s.UnQ);
    Int(p, "SecondaryNominalVoltage", s.UTransfo);
    Int(p, "SecondaryRatedNoLoadVoltage", s.UVideTransfo);
    Str(p, "TRSecondaryPolarity", PolesText(std::uint8_t(s.NatureAlim)));
    Str(p, "SecondaryEarthingSystem", EarthingSystemText(s.Schema));
    Prop(p, "SecondaryEarthingConductorAreConductorsForced", J::Bool(bool(s.SpoForce)));
    Int(p, "SecondaryEarthingConductorCore", s.MetalSPo);
    Real(p, "SecondaryEarthingConductorSize", double(s.Spo));
    Int(p, "SecondaryEarthingConductorCount", s.Npo);
    Empty(p, {"TRFunction", "Designation", "ModelName"});
    Real(p, "IbToNominalCurrentRatio", double(s.RatioIn));
}

void TJsonNetworkExport::AddSourceBusbar()
{
    // The block's busbar is the main board's.
    J& p = Properties(NewEntity(IdBusbar, "cBusbar"));
    Str(p, "UserRefMark", FMainBoard);
}

void TJsonNetworkExport::AddSourceCircuit(const TRecSource& s)
{
    J& p = Properties(NewEntity(IdCircuit, "cCircuit"));
    // In the first block this circuit, 101, goes from transformer 100 to busbar 105 and lists
    // components 102 and 104.
    Int(p, "UpstreamID", IdTransformer);
    Int(p, "DownstreamID", IdBusbar);
    J ids = J::Array();
    ids.Append(J::Int(IdPowerConnection));
    ids.Append(J::Int(IdLVCircuitBreaker));
    Prop(p, "ComponentIDs", std::move(ids));
    Empty(p, {"UserRefMark", "Designation"});
    Str(p, "PhaseContent", PhaseContentText(std::uint8_t(s.NatureAlim)));
    Int(p, "MaxAllowableRelativeVoltageDrop", 3);
    Str(p, "Notes", QString());
}

void TJsonNetworkExport::AddSourcePowerConnection(const TRecSource& s)
{
    // Unlike the frequency, this code is the line number itself, so 0 is valid as long as the list
    // has a line. The test runs before the entity is appended, so a refused code adds no power
    // connection.
    if (s.CodeCPRCable >= FCprClasses.size())
        IndexError(s.CodeCPRCable);
    J& p = Properties(NewEntity(IdPowerConnection, "cPowerConnection"));
    Int(p, "CircuitID", IdCircuit);
    Str(p, "CPR_class", FCprClasses[s.CodeCPRCable]);
    Str(p, "PWCNAssemblyType", AssemblyTypeText(std::uint8_t(s.CabMode)));
    Real(p, "PWCNPhCondSize", double(s.SPHG));
    Int(p, "PWCNPhCondParalCount", s.NbPHG);
    Str(p, "PWCNInstallMethodID", s.PoseG.text());
    Forced(p, "PWCNConductorGroupingFactor", double(s.KNG));
    Forced(p, "PWCNAmbientTemperatureFactor", double(s.KTG));
    Real(p, "PWCNCustomAdditionalDeratingCf", double(s.KCompl));
    Empty(p, {"UserRefMark", "Designation", "ConductorInsulation", "hasInsulationClass2"});
    Int(p, "Length", s.LTRTGBT);
    Str(p, "PWCNFamily", CableFamilyText(s.TypKanTr.text()));
    Str(p, "ConductorMaterial", ConductorMaterialText(s.AmeLiaison));
    Prop(p, "ArmouredCable", J::Bool(bool(s.Arme)));
}

void TJsonNetworkExport::AddSourceCircuitBreaker()
{
    // The incoming device of the board the normal supply feeds.
    const TRecTab& t = FRecDist.Tab;
    J& p = Properties(NewEntity(IdLVCircuitBreaker, "cLVCircuitBreaker"));
    Int(p, "CircuitID", IdCircuit);
    Str(p, "UserRefMark", t.RepereAppN.RepereProt.text());
    Str(p, "ManufacturerID", t.NSData.FicConstTN.text());
    Int(p, "MPCB", t.TabData.ProtTabN);
    Int(p, "LVCBProtectedPoles", t.NSData.PolProtN);
    Real(p, "RatedCurrent", t.NSData.CalProtN);
    None(p, "IndirectContactSolution");
}

void TJsonNetworkExport::AddCircuitBreaker(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdLVCircuitBreaker, "cLVCircuitBreaker"));
    Int(p, "CircuitID", IdCircuit);
    Str(p, "UserRefMark", c.ReperesApp.RepereProt.text());
    Str(p, "ManufacturerID", c.DataComplement.ProtCodeConstTKR.text());
    Int(p, "MPCB", c.DataSais.ProtBase);
    Int(p, "LVCBProtectedPoles", c.CtrlX1.ProtNeutre);
    Real(p, "RatedCurrent", c.DataForc.ProtCalibre);
    Str(p, "IndirectContactSolution", IndirectContactText(c.DataSais.ProtUC));
}

void TJsonNetworkExport::AddCircuit(const TRecCir& c, bool dist)
{
    J& p = Properties(NewEntity(IdCircuit, "cCircuit"));
    // The name must be chosen exactly as in the RegisterDistrib call, or the lookup would miss the
    // entry just made and give 0.
    Int(p, "UpstreamID", DistribUpstreamNumber(dist ? c.CtrlX2.RepRecept.text() : c.DataSais.RepCir.text()));
    // Zero says there is no such entity. It also keeps out the number IdBusbar still holds from an
    // earlier distribution or supply block.
    Int(p, "DownstreamID", dist ? IdBusbar : 0);
    J ids = J::Array();
    ids.Append(J::Int(IdLVCircuitBreaker));
    ids.Append(J::Int(IdPowerConnection));
    // The list keeps three places in both cases, the last one being 0 for a distribution. The
    // first load, circuit 126, lists 125, 127 and 129.
    ids.Append(J::Int(dist ? 0 : IdStyleCircuit));
    Prop(p, "ComponentIDs", std::move(ids));
    Str(p, "UserRefMark", c.DataSais.RepCir.text());
    Str(p, "Designation", QString());
    Str(p, "PhaseContent", PhaseContentText(std::uint8_t(c.DataSais.CabContenu)));
    Real(p, "MaxAllowableRelativeVoltageDrop", double(c.DataSais.DUmax));
    Str(p, "Notes", QString());
}

void TJsonNetworkExport::AddPowerConnection(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdPowerConnection, "cPowerConnection"));
    Int(p, "CircuitID", IdCircuit);
    Str(p, "CPR_class", QString());
    Str(p, "PWCNAssemblyType", AssemblyTypeText(std::uint8_t(c.DataSais.CabMode)));
    // For a circuit these three are listed with an empty value, while the supply's power
    // connection writes them from its record.
    Empty(p, {"PWCNPhCondSize", "PWCNPhCondParalCount", "PWCNInstallMethodID"});
    Forced(p, "PWCNConductorGroupingFactor", double(c.DataSais.KN));
    Forced(p, "PWCNAmbientTemperatureFactor", double(c.DataSais.KT));
    Real(p, "PWCNCustomAdditionalDeratingCf", double(c.DataSais.KexP));
    Str(p, "UserRefMark", c.DataSais.RepereCable.text());
    Empty(p, {"Designation", "ConductorInsulation", "hasInsulationClass2"});
    Int(p, "Length", c.DataSais.Longueur);
    Str(p, "PWCNFamily", CableFamilyText(c.DataSais.TypCable.text()));
    Str(p, "ConductorMaterial", ConductorMaterialText(c.DataSais.AmeCable));
    Str(p, "ArmouredCable", QString());
}

void TJsonNetworkExport::AddBusbar(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdBusbar, "cBusbar"));
    Str(p, "UserRefMark", c.CtrlX2.RepRecept.text());
}

void TJsonNetworkExport::AddLVTransformer(const TRecCir& c)
{
    const TRecTab& t = FRecDist.Tab;
    J& p = Properties(NewEntity(IdCircuitDist, "cAC2WTransformer"));
    Int(p, "CircuitID", IdCircuit);
    Str(p, "UserRefMark", c.CtrlX2.RepRecept.text());
    Real(p, "RatedApparentPower", double(t.BilanData.PTrBT));
    Empty(p, {"TRDielectricType", "TRTotalLoss"});
    Real(p, "TRShortCircuitRelativeVoltage", double(t.BilanData.UccTrBT));
    Empty(p, {"TREngagementCurrentNe", "TREngagementCurrentTe"});
    Int(p, "PrimaryNominalVoltage", t.TabData.UsTab);
    Empty(p, {"NominalFrequency", "UpstreamProtectionMaxTotalBreakingTime", "PrimaryRatedVoltage"});
    Int(p, "SecondaryNominalVoltage", t.TabData.UsTab);
    Int(p, "SecondaryRatedNoLoadVoltage", t.UVideTransfo);
    Str(p, "TRSecondaryPolarity", PhaseContentText(std::uint8_t(t.HorsData.ContenuTab)));
    Str(p, "SecondaryEarthingSystem", EarthingSystemText(t.TabData.TabNeutre));
    Empty(p, {"SecondaryEarthingConductorAreConductorsForced", "SecondaryEarthingConductorCore",
              "SecondaryEarthingConductorSize", "SecondaryEarthingConductorCount", "TRFunction"});
    Str(p, "Designation", t.TabData.DesiTab.text());
    Str(p, "ModelName", QString());
    None(p, "IbToNominalCurrentRatio");
}

bool TJsonNetworkExport::Powers(const TRecCir& c, double& pOut, double& sOut)
{
    // U from the distribution that feeds the circuit, read once per export.
    const QString up = c.DataSais.TabAmont.text();
    // The record and the board flag are stored together under the upstream name, so later circuits
    // on the same distribution need no further read. The flag is asked for with the first circuit
    // met and then holds for all the others under that name.
    auto it = FUpstreams.find(up);
    if (it == FUpstreams.end()) {
        TTRec rec{};
        FDoc.LitTabKan(up, rec);
        it = FUpstreams.insert(up, rec);
        FUpstreamIsBoard.insert(up, FDoc.Circuits().AlimParTab(c.DataSais.RepCir.text()));
    }
    const bool board = FUpstreamIsBoard.value(up);
    // The reference stays valid because nothing is inserted into FUpstreams after this point.
    const TTRec& rec = it.value();
    // A record has a board part and a trunking part; the flag tells which one holds the voltage
    // and the content.
    const double voltage = board ? rec.Tab.TabData.UsTab : rec.Kan.KanData.UsKan;
    const std::uint8_t content = std::uint8_t(board ? rec.Tab.HorsData.ContenuTab : rec.Kan.KanData.ContenuKan);
    // Take a board at 400 with three-phase content and a single-phase load of 10 A at a power
    // factor of 0.9: the voltage becomes 231, S is 2.31 and P is 2.079.
    const double u = LoadVoltage(voltage, content, std::uint8_t(c.DataSais.CabContenu), FDcSupply, board);
    const auto ps = LoadPowers(std::uint8_t(c.DataSais.CabContenu), u, double(c.DataResult.IBC), double(c.DataSais.CosPhi));
    if (!ps)
        return false;
    // Written only on success; on false the caller's variables keep their own values.
    pOut = ps->P;
    sOut = ps->S;
    return true;
}

namespace {

void PowersProps(J& p, bool has, double pw, double s)
{
    // Both names are listed either way, only without values when the content allows no
    // calculation, so a missing power does not read as zero.
    if (has) {
        Real(p, "RatedActivePower", pw);
        Real(p, "RatedApparentPower", s);
    } else {
        None(p, "RatedActivePower");
        None(p, "RatedApparentPower");
    }
}

void Quantity(J& p, const std::optional<QString>& kind)
{
    if (kind)
        Str(p, "Consumption", *kind);
    else
        None(p, "Consumption");
}

} // namespace

void TJsonNetworkExport::AddLightingLoadGroup(const TRecCir& c)
{
    // Worked out before the entity is created. The zeros are only starting values and are not
    // exported when has is false.
    double pw = 0, s = 0;
    const bool has = Powers(c, pw, s);
    J& p = Properties(NewEntity(IdStyleCircuit, "cLightingLoadGroup"));
    Int(p, "CircuitID", IdCircuitDist);
    // Lighting and socket loads carry the circuit's name, whereas generic loads and capacitor
    // banks carry the receiver's.
    Str(p, "UserRefMark", c.DataSais.RepCir.text());
    Quantity(p, FQuantityKind);
    Real(p, "RatedCosPhi", double(c.DataSais.CosPhi));
    Real(p, "RatedCosPhiAtStart", double(c.CtrlX2.CosPhiD));
    Real(p, "RatioIstartToIn", double(c.CtrlX2.IDsurIN));
    None(p, "LightingTechnology");
    Real(p, "RatedCurrent", double(c.DataResult.IBC));
    PowersProps(p, has, pw, s);
}

void TJsonNetworkExport::AddSocketOutletLoadGroup(const TRecCir& c)
{
    double pw = 0, s = 0;
    const bool has = Powers(c, pw, s);
    J& p = Properties(NewEntity(IdStyleCircuit, "cSocketOutletLoadGroup"));
    Int(p, "CircuitID", IdCircuitDist);
    Str(p, "UserRefMark", c.DataSais.RepCir.text());
    Real(p, "RatedCosPhi", double(c.DataSais.CosPhi));
    Int(p, "LoadCount", c.DataSais.NbRecept);
    Quantity(p, FQuantityKind);
    Real(p, "RatedCurrent", double(c.DataResult.IBC));
    PowersProps(p, has, pw, s);
}

void TJsonNetworkExport::AddAsynchronousMotor(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdStyleCircuit, "cAsynchronousMotor"));
    Int(p, "CircuitID", IdCircuitDist);
    // The motor uses the record's own field names as property names and has no current or power,
    // so Powers is not called for it.
    Str(p, "RepRecept", c.CtrlX2.RepRecept.text());
    Real(p, "CosPhi", double(c.DataSais.CosPhi));
    Real(p, "Rendement", double(c.Rendement));
    Real(p, "IDsurIN", double(c.CtrlX2.IDsurIN));
    Real(p, "CosPhiD", double(c.CtrlX2.CosPhiD));
    Real(p, "kUtil", double(c.DataSais.kUtil));
}

void TJsonNetworkExport::AddACGenericLoad(const TRecCir& c)
{
    double pw = 0, s = 0;
    const bool has = Powers(c, pw, s);
    J& p = Properties(NewEntity(IdStyleCircuit, "cACGenericLoad"));
    Int(p, "CircuitID", IdCircuitDist);
    Str(p, "UserRefMark", c.CtrlX2.RepRecept.text());
    Quantity(p, FQuantityKind);
    Real(p, "RatedCurrent", double(c.DataResult.IBC));
    Real(p, "RatedCosPhi", double(c.DataSais.CosPhi));
    PowersProps(p, has, pw, s);
    Int(p, "LoadCount", c.DataSais.NbRecept);
    Real(p, "LoadDiversityFactor", double(c.DataSais.KFoison));
    Real(p, "LoadUtilizationFactor", double(c.DataSais.kUtil));
}

void TJsonNetworkExport::AddElectricalSwitchboard()
{
    const TRecTab& t = FRecDist.Tab;
    J& p = Properties(NewEntity(IdStyleCircuit, "cElectricalSwitchboard"));
    Int(p, "CircuitID", IdCircuitDist);
    Int(p, "NominalVoltage", t.TabData.UsTab);
    Str(p, "UserRefMark", t.TabData.RepTab.text());
    Str(p, "Designation", t.TabData.DesiTab.text());
    Str(p, "IP", QString());
}

void TJsonNetworkExport::AddBusbarTrunkingSystem(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdStyleCircuit, "cBusbarTrunckingSystem"));
    Int(p, "CircuitID", IdCircuitDist);
    Str(p, "UserRefMark", c.CtrlX2.RepRecept.text());
    // Listed with empty values: the circuit record supplies only the name here.
    Empty(p, {"Designation", "Length", "ManufacturerID", "ModelName", "Metal", "Rating", "BTSInstallMode",
              "TemperatureDeratingFactor"});
}

void TJsonNetworkExport::AddCapacitorBank(const TRecCir& c)
{
    J& p = Properties(NewEntity(IdStyleCircuit, "cCapacitorBank"));
    Int(p, "CircuitID", IdCircuitDist);
    Str(p, "UserRefMark", c.CtrlX2.RepRecept.text());
}

} // namespace fer
