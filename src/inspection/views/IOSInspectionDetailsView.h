#pragma once

#include "inspection/ArtifactInspection.h"

#include <QObject>
#include <QStringList>

class QWidget;

// The three iOS-only parts of an inspection: the usage-description texts the permission
// prompts show, the entitlements the signature carries and the declared background modes.
// Each builder returns a new, unparented section (a title with its count, a caption where one
// helps, and the items, every name explainable); the grouped layout places them.
class IOSInspectionDetailsView : public QObject {
    Q_OBJECT
public:
    explicit IOSInspectionDetailsView(ArtifactInspection inspection, QObject *parent = nullptr);

    // The keys in the order to show them.
    QWidget *usageDescriptionsSection(const QStringList &keys) const;
    QWidget *entitlementsSection(const QStringList &keys) const;
    QWidget *backgroundModesSection() const;

    // The usage-description keys in the order of their short titles; equal titles keep their order.
    static QStringList sortedUsageDescriptionKeys(QStringList keys);
    // ", " starts a new line, so a list value shows one element per line.
    static QString entitlementValueText(const QString &value);

private:
    ArtifactInspection m_inspection;
};
