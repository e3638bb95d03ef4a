#pragma once
// Supplies to open the real supply dialog on, offscreen: every nature with
// every link and earthing system, a metric or an AWG cable catalogue, the
// normal or the backup supply. The shipped catalogues are copied beside an
// AWG manufacturer, "AWGT": the shipped one's cables with sections labelled
// in AWG ("AWG 240") whose real sections are the metric ones.
#include "sources/tests/source_calc_fixture.h"

#include "catalogues/catalogue_databases.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace fer::calctest {

struct TCasDialogue {
    uint8_t nature;
    uint8_t schema;
    TLiaison liaison;
    bool awg;
    bool normale;
};

inline std::string Decrit(const TCasDialogue& c)
{
    return "nature " + std::to_string(c.nature) + ", earthing " + std::to_string(c.schema) + ", link " +
           std::to_string(int(c.liaison)) + (c.awg ? ", AWG" : ", mm²") + (c.normale ? ", normal" : ", backup");
}

// Every nature with every link and earthing system, the catalogue and the
// side taken in turn so that each meets the others.
inline std::vector<TCasDialogue> CasDialogue()
{
    std::vector<TCasDialogue> l;
    int i = 0;
    for (uint8_t n = 1; n <= 10; ++n)
        for (TLiaison t : {TLiaison::tlCable, TLiaison::tlCEP, TLiaison::tlCableMulti})
            for (uint8_t schema = 1; schema <= 4; ++schema, ++i)
                l.push_back({n, schema, t, i % 2 == 1, (i / 2) % 2 == 0});
    return l;
}

class SourceDialogCases : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsWith(shown, mrOk);
        ASSERT_TRUE(dossier.isValid());
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            ASSERT_TRUE(QFile::copy(QDir(StageConfig()).filePath(QLatin1String(f)), dossier.filePath(QLatin1String(f))));
        CloseCatalogueDatabases();
        SetCatalogueDatabasesFolder(dossier.path());
        TCatalogueConnection& db = CableDatabase();
        db.execute(QStringLiteral(
            "INSERT INTO CablesNormeTable (IDTable, IsAutorise, SectionTxt, SectionReelle, SectionReduite, "
            "SectionReduiteUni, TypeCable) SELECT 'AWG', IsAutorise, 'AWG ' || SectionReelle, SectionReelle, "
            "SectionReduite, SectionReduiteUni, 'AWG' FROM CablesNormeTable WHERE IDTable='MM2'"));
        db.execute(QStringLiteral("CREATE TEMP TABLE copie AS SELECT * FROM CablesTable WHERE CodeFabricant='DIZI'"));
        db.execute(QStringLiteral("UPDATE copie SET ID = ID + 100000, CodeFabricant='AWGT', IDTableNorme='AWG'"));
        db.execute(QStringLiteral("INSERT INTO CablesTable SELECT * FROM copie"));
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        window->FSecours->FData = Enregistrement({1, 3, TLiaison::tlCable, false, false});
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    // The worked transformer's record made the case's supply.
    static TRecSource Enregistrement(const TCasDialogue& c)
    {
        TRecSource r = Transformer630();
        r.Repere.setText(c.normale ? "SOURCE" : "SECOURS");
        r.TypeGen = c.normale ? 1 : 2;
        r.NatSource = c.nature;
        r.CaractSource = 2;
        r.Schema = c.schema;
        r.NatureAlim = c.schema == 1 ? TContenu::tc3P : TContenu::tc3PNT;
        r.LiaisonTrTGBT = c.liaison;
        r.CabMode = c.liaison == TLiaison::tlCEP          ? TModePol::mCEP
                    : c.liaison == TLiaison::tlCableMulti ? TModePol::MULTI
                                                          : TModePol::UNI_Trefle;
        r.CableCodeConstTKR.setText(c.awg ? "AWGT" : "DIZI");
        return r;
    }
    TSource& Alimentation(const TCasDialogue& c) { return c.normale ? src() : *window->FSecours; }

    QStringList shown;
    QTemporaryDir dossier;
};

} // namespace fer::calctest
