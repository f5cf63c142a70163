#pragma once

#include "inspection/ArtifactInspection.h"
#include "inspection/StoreListing.h"

#include <QImage>
#include <QWidget>

#include <optional>

class VeskSurface;

// The app icon of a listing card: the listing's picture in a rounded square, or a dashed app
// placeholder that says the icon could not be read.
class StoreListingIcon : public QWidget {
    Q_OBJECT
public:
    StoreListingIcon(std::optional<QImage> image, double cornerRadius, QWidget *parent = nullptr);
    bool showsPlaceholder() const { return !m_image; }
    double cornerRadius() const { return m_cornerRadius; }
    QSize sizeHint() const override { return {68, 68}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QImage> m_image;
    double m_cornerRadius;
};

// "App Store 표시 정보" or "Google Play 표시 정보": how the inspected build would present itself
// on its store, with a note on what the store console still asks for.
class StoreListingCard : public QWidget {
    Q_OBJECT
public:
    explicit StoreListingCard(const ArtifactInspection &inspection, QWidget *parent = nullptr);
    StoreListingIcon *icon() const { return m_icon; }

private:
    StoreListingIcon *m_icon;
};

// "앱 개인정보 (프라이버시 매니페스트 기준)": the data the privacy manifests say the app
// collects, in the three groups of the App Store privacy label.
class StoreListingPrivacyCard : public QWidget {
    Q_OBJECT
public:
    explicit StoreListingPrivacyCard(const StoreListing &listing, QWidget *parent = nullptr);
};
