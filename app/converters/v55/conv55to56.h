#pragma once
// Version 5.5 to 5.6: the project's location and the country of its
// addresses, the display options of the unifilar grid, the transformer data
// of a supply (its catalogue derived from the old catalogue file), the
// auxiliaries and setting steps of boards and circuits, and how a circuit is
// calculated; the settings file of 5.5 follows.
#include "converters/ansi_project_file.h"
#include "converters/side_files.h"

#include <memory>

namespace fer {

class TStep55To56 : public TAnsiStep {
public:
    TStep55To56();
    QByteArray Infos(const QByteArray& old) const override;
    QByteArray Config(const QByteArray& old, bool isAfr) const override;
    QByteArray OptCalc(const QByteArray& old, bool isAfr) const override;
    QByteArray Source(const QByteArray& old) const override;
    QByteArray Tab(const QByteArray& old) const override;
    QByteArray Kan(const QByteArray& old) const override;
    QByteArray Cir(const QByteArray& old, const TAnsiCircuitLists& lists) const override;
    QByteArray Chem(const QByteArray& old) const override;
    QByteArray Indice(const QByteArray& old) const override;
    QByteArray PrintParams(const QByteArray& old) const override;
};

// The name of the interface language as the system gives it ("Français (France)").
QString InterfaceLanguageName();
// The country of a language name: the text within its brackets, or the name itself.
QString CountryOfLanguageName(const QString& name);
// The transformer catalogue named after a supply's old catalogue file ("Huile95.ztr"
// gives "Huile95 NFC 52 112").
QString TransformerCatalogueOf(const QString& fichierSource);

std::unique_ptr<TAnsiProjectFile> MakeFerFile55(TConverterContext ctx);
bool ConvertCfg55(QByteArray& image, TCertify& autentic, const TConverterContext& ctx);
bool ReadNormeInfos55(QIODevice& file, TNormeInfos& out);

// A style file of style version 7 rewritten as version 8; a record that
// counts more diagram circuits than it holds is dropped with a note.
bool ConvertStyV7(int version, const QString& fileName, QString* error = nullptr, QStringList* notes = nullptr);
// Typical blocks of version 0x0600 (5.5 items, 4100-byte slots) to 0x0700.
bool ConvertSchmTypV6(QIODevice& source, QIODevice& dest);
} // namespace fer
