#pragma once

#include "inspection/AndroidArtifactDetails.h"
#include "inspection/AndroidDetailsPresentation.h"
#include "inspection/ArtifactInspection.h"
#include "inspection/InspectionExplanation.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

// The Android part of one inspection: signing certificates, permissions, device features,
// manifest security, the 16 KB page-size check and the archive's composition. The view shows
// the sections whose facts exist; the grouped inspection layout may instead call the section
// builders one by one and place each where it belongs.
class AndroidInspectionDetailsView : public QWidget {
    Q_OBJECT
public:
    using DownloadSizeState = AndroidDetailsPresentation::DownloadSizeState;

    AndroidInspectionDetailsView(ArtifactInspection inspection, AndroidArtifactDetails details,
                                 std::optional<DownloadSizeState> downloadSizeState,
                                 std::function<void()> onEstimateDownloadSize, bool usesSurfaceCards,
                                 QWidget *parent = nullptr);

    // Each builder returns a new, unparented section in the chosen style. Callers check the
    // section's condition (AndroidDetailsPresentation::sectionConditions) first.
    QWidget *certificatesSection();
    QWidget *permissionsSection();
    QWidget *featuresSection();
    QWidget *manifestSecuritySection();
    QWidget *pageSizeSection();
    QWidget *compositionSection();

    const QString &copiedValue() const { return m_copiedValue; }
    void copyToPasteboard(const QString &value);

signals:
    void copiedValueChanged(const QString &value);

private:
    QWidget *section(const QString &title, const QString &symbol, const QList<QWidget *> &content,
                     const std::optional<InspectionExplanation> &explanation = std::nullopt);
    QWidget *certificateCard(const AndroidArtifactDetails::Certificate &certificate);
    QWidget *digestRow(const AndroidDetailsPresentation::DigestRow &row);
    QWidget *permissionGroup(const AndroidDetailsPresentation::PermissionKindRow &kind, const QStringList &names);
    QWidget *featureBlock(const QList<AndroidArtifactDetails::Feature> &features, bool required);
    QWidget *manifestFlagRows();
    QWidget *exportedComponentsList();
    QList<QWidget *> pageSizeContent();
    QWidget *libraryGroupTable(const QList<AndroidDetailsPresentation::PageSizeLibraryGroup> &groups);
    QList<QWidget *> compositionContent();
    QWidget *downloadSizePart();

    ArtifactInspection m_inspection;
    AndroidArtifactDetails m_details;
    std::optional<DownloadSizeState> m_downloadSizeState;
    std::function<void()> m_onEstimateDownloadSize;
    bool m_usesSurfaceCards;
    QString m_copiedValue;
};
