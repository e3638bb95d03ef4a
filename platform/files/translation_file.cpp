#include "platform/files/translation_file.h"

#include "platform/files/open_file.h"

#include <QByteArray>
#include <QFileInfo>

namespace platform {

namespace {

// A translator that holds the bytes it reads from: Qt reads them for as
// long as the translator lives.
class TTranslationModule : public QTranslator {
public:
    explicit TTranslationModule(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    bool Load(const QString& directory)
    {
        return load(reinterpret_cast<const uchar*>(m_bytes.constData()), int(m_bytes.size()), directory);
    }

private:
    QByteArray m_bytes;
};

} // namespace

std::unique_ptr<QTranslator> LoadTranslationFile(const QString& path, QString* why)
{
    QByteArray bytes;
    if (!ReadRegularFile(path, kMaxTranslationFile, &bytes, why))
        return nullptr;
    auto module = std::make_unique<TTranslationModule>(std::move(bytes));
    if (!module->Load(QFileInfo(path).absolutePath())) {
        if (why)
            *why = QStringLiteral("ce n'est pas un module de traduction");
        return nullptr;
    }
    return module;
}

} // namespace platform
