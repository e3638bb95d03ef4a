#pragma once
// The project's electrical network written as a JSON model for an outside
// calculation program: every supply block and every circuit walked from the
// main board, as entities numbered from 100 and the connections between them.
// The export only reads the project.
#include "exchange/json_tree.h"
#include "records/tt_rec.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecSource;
struct TIdx;

class TJsonNetworkExport {
public:
    // The supply's frequency list (code n is line n - 1) and its
    // reaction-to-fire class list (code n is line n); the program's lists when
    // not given.
    explicit TJsonNetworkExport(TProjectDocument& doc);
    TJsonNetworkExport(TProjectDocument& doc, QStringList frequencies, QStringList cprClasses);

    // Builds the document of the whole project. Raises (std::runtime_error)
    // on a code beyond its list or a distribution that feeds itself.
    const TJsonValue& ExportNetwork();
    // Writes the document to `fileName` through a temporary file of its folder.
    // Raises on failure, the previous file kept.
    void SaveJSONFile(const QString& fileName) const;

    const TJsonValue& Document() const { return FRoot; }
    // A folder that, when it exists, receives the distribution registry after
    // every registration (a developer's check of the walk).
    static QString DeveloperDumpFolder;

private:
    void ExportSource(const TRecSource& src);
    void ExportDistribution(const QString& name, bool modeBackup);
    void NumberEntities(bool block, bool dist);
    void AddConnections(bool block, bool dist);
    void Connect(std::int32_t from, std::int32_t to);
    void RegisterDistrib(const QString& name, const QString& busbar, bool byBoard, std::int32_t number,
                         const QString& board);
    std::int32_t DistribNumber(const QString& name) const;
    std::int32_t DistribUpstreamNumber(const QString& name) const;
    int LastEntry(const QString& name) const;

    // Entities of a supply block.
    void AddSourceTransformer(const TRecSource& src);
    void AddSourceBusbar();
    void AddSourceCircuit(const TRecSource& src);
    void AddSourcePowerConnection(const TRecSource& src);
    void AddSourceCircuitBreaker();
    // Entities of a circuit.
    void AddCircuitBreaker(const TRecCir& c);
    void AddCircuit(const TRecCir& c, bool dist);
    void AddPowerConnection(const TRecCir& c);
    void AddBusbar(const TRecCir& c);
    void AddLVTransformer(const TRecCir& c);
    void AddLightingLoadGroup(const TRecCir& c);
    void AddSocketOutletLoadGroup(const TRecCir& c);
    void AddAsynchronousMotor(const TRecCir& c);
    void AddACGenericLoad(const TRecCir& c);
    void AddElectricalSwitchboard();
    void AddBusbarTrunkingSystem(const TRecCir& c);
    void AddCapacitorBank(const TRecCir& c);

    TJsonValue& NewEntity(std::int32_t id, const char* entityClass);
    QString FrequencyText(std::uint8_t code) const;
    // P and S of a load, false when its content has none.
    bool Powers(const TRecCir& c, double& p, double& s);

    TProjectDocument& FDoc;
    QStringList FFrequencies, FCprClasses;
    TJsonValue FRoot;
    TJsonValue* FEntities = nullptr;
    // The connections, put under "elec_data" after the entities once the
    // export has one.
    TJsonValue FConnections;
    TJsonValue* FElecData = nullptr;
    TTRec FRecDist{};
    QString FMainBoard;
    std::optional<QString> FQuantityKind;
    bool FDcSupply = false;
    QStringList FDistribAtraiter, FDistribNoAtraiter, FDistribIdUpstream;
    QStringList FWalking; // the distributions being walked, outermost first
    QHash<QString, TTRec> FUpstreams;
    QHash<QString, bool> FUpstreamIsBoard;

    std::int32_t IdCourant = 99;
    std::int32_t IdTransformer = 0, IdCircuit = 0, IdPowerConnection = 0, IdElectricalConnection = 0,
                 IdLVCircuitBreaker = 0, IdBusbar = 0, IdBusbarDist = 0, IdCircuitDist = 0,
                 IdElectricalSwitchboard = 0, IdStyleCircuit = 0, IdUpstream = 0;
};

} // namespace fer
