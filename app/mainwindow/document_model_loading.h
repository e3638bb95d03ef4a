#pragma once
// The loading of the document models during the first showing: the models
// of circuits, then those of sources, with pending events run before, between
// and after. The printing errors of both loads are gathered in one list and
// shown once at the end, also when a load fails (its exception goes on); the
// list exists only while the loads run.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace fer {

struct TDocumentModelLoading {
    std::function<void(QStringList& errors)> loadCircuits;
    std::function<void(QStringList& errors)> loadSources;
    std::function<void()> runPendingEvents;
    std::function<void(const QString& text)> showErrors;
};

// `log` is made, filled and freed here.
void LoadDocumentModels(const TDocumentModelLoading& steps, std::unique_ptr<QStringList>& log);

} // namespace fer
