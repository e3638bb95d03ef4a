#include "exchange/import_kind_run.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"
#include "exchange/import_backup_supply.h"
#include "exchange/import_checks.h"
#include "exchange/import_file_rows.h"
#include "exchange/import_kind_fields.h"
#include "exchange/import_kind_run.h"
#include "exchange/import_marks.h"
#include "exchange/import_value_checks.h"
#include "exchange/import_write_back.h"
#include "exchange/record_names.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

namespace fer {

using namespace importfields;

namespace {

// The distributions above `board` in the project, by their normal feeders,
// nearest first: each distribution's name and its feeding circuit's mark.
void walkUpstream(TProjectDocument& doc, const QString& board,
                  const std::function<bool(const QString& distribution, const QString& feeder)>& step)
{
    QString at = board;
    QStringList seen;
    while (!at.isEmpty() && RecordNamed(seen, at).isEmpty() && seen.size() < 10000) {
        seen << at;
        const QStringList feeders = DistributionFeeders(doc, at);
        if (feeders.isEmpty())
            return;
        for (const QString& feeder : feeders)
            if (step(at, feeder))
                return;
        TRecCir feeder{};
        if (!doc.LitCir(feeders.first(), feeder))
            return;
        at = feeder.DataSais.TabAmont.text();
    }
}

// Whether the circuit `mark` feeds `board` or a distribution above it.
bool feedsUpstreamOf(TProjectDocument& doc, const QString& mark, const QString& board)
{
    bool found = false;
    walkUpstream(doc, board, [&](const QString&, const QString& feeder) { return found = SameRecordName(feeder, mark); });
    return found;
}

// Whether `distribution` is above `board` in the project.
bool distributionAbove(TProjectDocument& doc, const QString& board, const QString& distribution)
{
    bool found = false;
    walkUpstream(doc, board, [&](const QString& at, const QString&) {
        return found = !SameRecordName(at, board) && SameRecordName(at, distribution);
    });
    return found;
}

} // namespace

void TImportByModel::takeNamedRecords(std::vector<TKindRun>& runs)
{
    // The distributions as the import leaves them: its own rows of boards
    // and busbar trunking when it reads them, and the project's.
    // By RecordNameKey, the first of a name.
    QHash<QString, QString> boards, trunkings;
    for (const TKindRun& r : runs)
        if (r.kind == 2 || r.kind == 3)
            for (int row1 = 1; row1 <= r.merged->RecordCount(); ++row1) {
                const QString name = r.value(row1, referenceField(r.kind));
                QHash<QString, QString>& names = r.kind == 2 ? boards : trunkings;
                if (!RecordNameKey(name).isEmpty() && !names.contains(RecordNameKey(name)))
                    names.insert(RecordNameKey(name), name);
            }
    const auto board = [&](const QString& name) {
        QString found = boards.value(RecordNameKey(name));
        if (found.isEmpty() && FDoc)
            found = ProjectBoardName(*FDoc, name);
        return found;
    };
    const auto trunking = [&](const QString& name) {
        QString found = trunkings.value(RecordNameKey(name));
        if (found.isEmpty() && FDoc)
            found = ProjectBusbarName(*FDoc, name);
        return found;
    };
    for (TKindRun& run : runs) {
        if (run.kind != 4)
            continue;
        for (const TKindRun::TNameGiven& given : run.namesGiven) {
            platform::TField* field = run.merged->FindField(given.field);
            if (!field)
                continue;
            const int receiver = run.value(given.row1, QStringLiteral("TypRecepteur")).toInt();
            const bool circuit = TKindRun::isCircuitKind(receiver);
            const QString mark = run.value(given.row1, QStringLiteral("RepCir"));
            QString taken, refusal;
            if (given.field.compare(QLatin1String("TabAmont"), Qt::CaseInsensitive) == 0) {
                taken = board(given.value);
                if (taken.isEmpty())
                    taken = trunking(given.value);
                refusal = QStringLiteral("ne nomme aucun tableau ni aucune canalisation préfabriquée de l'affaire");
                // A feeder is not put on the distribution it feeds, nor under it.
                if (!taken.isEmpty() && FDoc && !given.isNew && feedsUpstreamOf(*FDoc, mark, taken)) {
                    refusal = QStringLiteral("mettrait le circuit %1 sous la distribution qu'il alimente (bouclage)").arg(mark);
                    taken.clear();
                }
            } else if (given.value.isEmpty()) {
                refusal = QStringLiteral("est vide : le circuit alimente %1").arg(run.value(given.row1, given.field));
            } else if (!circuit) {
                // An associated circuit names its circuit and its busbar its own way.
                taken = given.value;
            } else if (given.field.compare(QLatin1String("RepAval"), Qt::CaseInsensitive) == 0) {
                if (receiver == 6 || receiver == 9) {
                    taken = board(given.value);
                    refusal = QStringLiteral("ne nomme aucun tableau de l'affaire");
                } else if (receiver == 7) {
                    taken = trunking(given.value);
                    refusal = QStringLiteral("ne nomme aucune canalisation préfabriquée de l'affaire");
                } else {
                    refusal = QStringLiteral("ne peut nommer une distribution : ce circuit n'en alimente aucune");
                }
                // A circuit does not feed its own distribution, nor one above it.
                const QString own = run.value(given.row1, QStringLiteral("TabAmont"));
                if (!taken.isEmpty() && FDoc && (SameRecordName(taken, own) || distributionAbove(*FDoc, own, taken))) {
                    refusal = QStringLiteral("est la distribution du circuit %1 ou l'une de celles qui l'alimentent "
                                             "(bouclage)")
                                  .arg(mark);
                    taken.clear();
                }
            } else if (receiver == 10) {
                // A busbar circuit's downstream busbar is the name it gives its busbar.
                taken = given.value;
            } else {
                refusal = QStringLiteral("ne nomme aucun jeu de barres : seul un circuit jeu de barres en crée un");
            }
            const int m = run.mark[size_t(given.row1 - 1)];
            if (taken.isEmpty()) {
                // A circuit the row would make on no distribution is not made.
                if (given.isNew && given.field.compare(QLatin1String("TabAmont"), Qt::CaseInsensitive) == 0) {
                    QString shown = given.cell.trimmed();
                    run.report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, ligne non importée")
                                      .arg(given.line)
                                      .arg(shown.left(40), field->FieldName, refusal);
                    if (m >= 0) {
                        FMarks[size_t(m)].ATraiter = false;
                        FSaidMarks.push_back(m);
                    }
                    run.dropped[size_t(given.row1 - 1)] = true;
                } else {
                    run.report << ImportRefusalLine(given.line, given.cell, field->FieldName, refusal);
                }
                continue;
            }
            if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
                continue;
            if (!noRecalc(run.code, field->FieldName)) {
                run.recalc[size_t(given.row1 - 1)] = true;
                if (m >= 0)
                    FMarks[size_t(m)].ARecalculer = true;
            }
            // The circuit's key follows its board.
            if (m >= 0)
                FMarks[size_t(m)].KeyRep = run.keyOf(given.row1);
        }
        takeUpstreamBusbars(run);
    }
}

void TImportByModel::takeUpstreamBusbars(TKindRun& run)
{
    if (run.busbarsGiven.empty())
        return;
    platform::TField* field = run.merged->FindField(QStringLiteral("JdbAmont"));
    if (!field)
        return;
    // The busbars of the distributions as the rows leave them: the busbar
    // circuits by distribution and busbar name (by RecordNameKey).
    const auto key = [](const QString& distribution, const QString& busbar) {
        return RecordNameKey(distribution) + QLatin1Char('\n') + RecordNameKey(busbar);
    };
    QHash<QString, QList<int>> busbars;
    for (int r = 1; r <= run.merged->RecordCount(); ++r) {
        const QString name = run.value(r, QStringLiteral("JdBAval"));
        if (run.value(r, QStringLiteral("TypRecepteur")).toInt() == 10 && !name.isEmpty())
            busbars[key(run.value(r, QStringLiteral("TabAmont")), name)] << r;
    }
    for (const TKindRun::TNameGiven& given : run.busbarsGiven) {
        const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
        const QList<int> holders = busbars.value(key(board, given.value));
        const auto holder = std::find_if(holders.begin(), holders.end(), [&given](int r) { return r != given.row1; });
        // An associated circuit names its circuit's busbar its own way: it is taken as given.
        const bool circuit = TKindRun::isCircuitKind(run.value(given.row1, QStringLiteral("TypRecepteur")).toInt());
        if (circuit && holder == holders.end()) {
            run.report << ImportRefusalLine(given.line, given.cell, field->FieldName,
                                            QStringLiteral("ne nomme aucun jeu de barres de %1").arg(board));
            continue;
        }
        // The busbar as its busbar circuit names it.
        const QString taken = circuit ? run.value(*holder, QStringLiteral("JdBAval")) : given.value;
        if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
            continue;
        run.recalc[size_t(given.row1 - 1)] = true;
        if (const int m = run.mark[size_t(given.row1 - 1)]; m >= 0)
            FMarks[size_t(m)].ARecalculer = true;
    }
}

} // namespace fer
