#pragma once
// The rules of the window that organises the import/export models of two
// configuration files ("De", "Vers"): a model copied from one to the other
// with its names in every language of the target and its fields, a model
// deleted or renamed in either; the same file is never open on both sides,
// and a file whose models changed is compacted when its side closes.
#include "exchange/impexp_models.h"

#include <QString>
#include <array>
#include <memory>

namespace platform {
class SqlConnection;
}

namespace fer {

class TModelOrganiser {
public:
    enum TSide { sDe = 0, sVers = 1 };
    // `language`: the three-letter language models are named in.
    explicit TModelOrganiser(QString language);
    ~TModelOrganiser();

    // Opens `file` on a side: empty when done, else the message to show
    // ("Le fichier est déjà ouvert. (S17)" for the other side's file).
    QString Open(TSide side, const QString& file);
    // Closes a side, compacting its file when its models changed.
    void Close(TSide side);
    bool IsOpen(TSide side) const;
    QString File(TSide side) const;
    bool Modified(TSide side) const;
    TImpExpModels* Models(TSide side);
    // The models of a side: every one when every change is allowed, else
    // those the maker has not locked.
    std::vector<TImpExpModel> List(TSide side, bool alwaysAllow);

    // Copies model `id` of side `from` to the other side, last; its new ID.
    std::optional<int> Copy(TSide from, int id);
    // Deletes model `id` at `rank` of the side's list; the rank to focus next.
    int Delete(TSide side, int id, int rank);
    // Renames in the organiser's language (the first 50 characters); false
    // when the name is empty or unchanged.
    bool Rename(TSide side, int id, const QString& name);

    // A failing statement's message.
    std::function<void(const QString&)> Report;
    // Runs before (`before` true) and after the compaction of a side's file:
    // the owner closes and opens again its own connections to that file (the
    // program's configuration database), also when the compaction failed.
    std::function<void(const QString& file, bool before)> AroundCompaction;

private:
    struct TFile {
        QString Name;
        std::unique_ptr<platform::SqlConnection> Db;
        std::unique_ptr<TImpExpModels> Models;
        bool Modified = false;
    };
    std::array<TFile, 2> FSides;
    QString FLanguage;
};

// The same file whatever the letter case or the links that lead to it.
bool SameConfigurationFile(const QString& a, const QString& b);

} // namespace fer
