#pragma once

#include "base/AppPlatform.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// The model of the inspect tab, as far as the main window drives it: requests to open an
// artifact in the inspector and the start of an inspection. The inspection itself comes with
// the inspect tab.
class ArtifactCheckController : public QObject {
    Q_OBJECT
public:
    struct OpenRequest {
        QString path;
        AppPlatform platform = AppPlatform::ios;
    };

    explicit ArtifactCheckController(QObject *parent = nullptr) : QObject(parent) {}

    // The request carried by an "open in inspector" notification: a non-empty "path" and a
    // recognised "platform", both strings; anything less is no request.
    static std::optional<OpenRequest> openRequest(const QVariantMap &userInfo);
    static void postOpenInInspector(const QString &path, AppPlatform platform);

    // Starts the read-only inspection of a file; returns at once.
    void inspect(const QString &path, AppPlatform platform);

    int generation(AppPlatform platform) const { return platform == AppPlatform::ios ? m_iosGeneration : m_androidGeneration; }
    const std::optional<OpenRequest> &lastInspected() const { return m_lastInspected; }

signals:
    void inspectionStarted(const QString &path, AppPlatform platform);

private:
    int m_iosGeneration = 0;
    int m_androidGeneration = 0;
    std::optional<OpenRequest> m_lastInspected;
};
