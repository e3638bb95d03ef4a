#include "projectwindow/consumption_class_check.h"

#include "catalogues/classe_conso.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <map>
#include <tuple>
#include <vector>

namespace fer {

void CheckClasseConso(TMDIChild& doc)
{
    if (doc.FOptCalc.OptBilanPuis.TypeCoefSimult != 1 || !doc.ListeCirClasseConso)
        return;
    TListeCirClasseConso& list = *doc.ListeCirClasseConso;
    list.Clear();
    if (doc.LogDial())
        doc.Warning(QStringLiteral(" "), QStringLiteral("Analyse des classes de consommation des circuits"), 0, mtTrace);
    // The groups (board, busbar, class) in the order of their first circuit.
    using TKey = std::tuple<QString, QString, int16_t>;
    std::map<TKey, std::vector<TRecCir>> groups;
    std::vector<TKey> order;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind == 6 || kind == 7 || kind == 9 || kind == 10 || rec.DataSais.ClasseConso <= 0)
            continue;
        const TKey key{rec.DataSais.TabAmont.text().toUpper(), rec.DataSais.JdbAmont.text().toUpper(),
                       int16_t(rec.DataSais.ClasseConso)};
        auto [at, added] = groups.try_emplace(key);
        if (added)
            order.push_back(key);
        at->second.push_back(rec);
    }
    TClasseConso classes;
    for (const TKey& key : order) {
        const std::vector<TRecCir>& members = groups[key];
        list.Clear();
        for (const TRecCir& rec : members)
            list.Add(TTRec::from(rec));
        const TRecCir& first = members.front();
        float kSimult = 0;
        if (!classes.AffecterCoef2Cirs(&doc, list, first.DataSais.ClasseConso, first.DataSais.RepCir.text(), kSimult))
            continue;
        list.ApplyCoeffSimultaneite();
        doc.Warning(first.DataSais.RepCir.text(),
                    QStringLiteral("Modification des coefficients de simultanéité pour les circuits de même classe "
                                   "que %1 (%2)")
                        .arg(first.DataSais.RepCir.text(),
                             classes.GetNameClConso(&doc, first.DataSais.ClasseConso)),
                    0, mtInformation);
    }
    list.Clear();
}

} // namespace fer
