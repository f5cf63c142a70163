#include "playlisting/views/PlayStorePlanImages.h"

#include "ui/TextCut.h"

#include "playlisting/PlayStoreReleaseImages.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "storeediting/views/StorePlanRows.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StorePreviewImage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/WidgetBox.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

// ---- Undo button -------------------------------------------------------------------------------

// ---- Thumbnails ---------------------------------------------------------------------------------

namespace {

const PlayStoreImage *findImage(const QList<PlayStoreImage> &images, const QString &id) {
    for (const PlayStoreImage &image : images)
        if (image.id == id) return &image; // the first of a repeated id counts
    return nullptr;
}

std::optional<QUrl> urlOf(const QList<PlayStoreImage> &images, const QString &id) {
    const PlayStoreImage *image = findImage(images, id);
    return image ? image->url : std::nullopt;
}

QColor kindColor(PlayPlanThumb::Kind kind) {
    switch (kind) {
    case PlayPlanThumb::Kind::remote: return VeskPalette::hairline();
    case PlayPlanThumb::Kind::local: return VeskPalette::ok();
    case PlayPlanThumb::Kind::restaged: return VeskPalette::orange();
    case PlayPlanThumb::Kind::removed: return VeskPalette::bad();
    }
    return VeskPalette::hairline();
}

// Outline, position, kind badge and the cross of an image that goes, over the picture.
class PlayThumbMarks : public QWidget {
public:
    PlayThumbMarks(const PlayPlanThumb &thumb, QWidget *parent) : QWidget(parent), m_thumb(thumb) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = m_thumb.kind == PlayPlanThumb::Kind::remote ? 1 : 2;
        painter.setPen(QPen(kindColor(m_thumb.kind), line));
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 6));
        const QFont font = VeskFont::scaled(9.5, QFont::Bold);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        if (m_thumb.position) {
            const QString text = QStringLiteral("%1").arg(*m_thumb.position, 2, 10, QLatin1Char('0'));
            const QRectF badge(4, 4, metrics.horizontalAdvance(text) + 8, 15);
            painter.setPen(Qt::NoPen);
            painter.fillPath(VeskStyle::rounded(badge, 4), QColor(0, 0, 0, 191));
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, text);
        }
        QString kindText;
        if (m_thumb.kind == PlayPlanThumb::Kind::local) kindText = PlayPlanImageRow::tr("새로");
        if (m_thumb.kind == PlayPlanThumb::Kind::restaged) kindText = PlayPlanImageRow::tr("다시");
        if (!kindText.isEmpty()) {
            const double w = metrics.horizontalAdvance(kindText) + 10;
            const QRectF badge(width() - 4 - w, 4, w, 15);
            painter.setPen(Qt::NoPen);
            painter.fillPath(VeskStyle::rounded(badge, 4), kindColor(m_thumb.kind));
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, kindText);
        }
        if (m_thumb.kind == PlayPlanThumb::Kind::removed) {
            const double side = VeskSymbol::sideFor(18, false);
            VeskSymbol::paint(painter, QStringLiteral("xmark"),
                              QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                              VeskPalette::bad(), QFont::Bold);
        }
    }

private:
    PlayPlanThumb m_thumb;
};

// The caption: the label in a fixed-pitch font, cut in the middle, struck through when it goes.
class PlayThumbCaption : public QWidget {
public:
    PlayThumbCaption(const PlayPlanThumb &thumb, QWidget *parent) : QWidget(parent), m_thumb(thumb) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override {
        return {10, int(std::ceil(QFontMetricsF(font()).height()))};
    }
    QFont font() const {
        QFont f = VeskFont::scaled(9.5, QFont::Normal, true);
        f.setStrikeOut(m_thumb.kind == PlayPlanThumb::Kind::removed);
        return f;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QFont f = font();
        painter.setFont(f);
        painter.setPen(m_thumb.kind == PlayPlanThumb::Kind::removed ? VeskPalette::bad() : VeskPalette::inkSecondary());
        const QString text = TextCut::elidedLine(m_thumb.label, QFontMetricsF(f), width(), Qt::ElideMiddle);
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }

private:
    PlayPlanThumb m_thumb;
};

} // namespace

QList<PlayPlanThumb> PlayPlanThumbs::target(const PlayStoreSync::ImageChange &change,
                                            const QList<PlayStoreImage> &onGooglePlay) {
    QList<PlayPlanThumb> thumbs;
    for (int n = 0; n < change.items.size(); ++n) {
        const PlayStoreImageItem &item = change.items.at(n);
        PlayPlanThumb thumb;
        thumb.position = n + 1;
        switch (item.kind) {
        case PlayStoreImageItem::Kind::remote:
            thumb = {item.remoteID, urlOf(onGooglePlay, item.remoteID), item.remoteID, n + 1, PlayPlanThumb::Kind::remote};
            break;
        case PlayStoreImageItem::Kind::local:
            thumb = {item.path, QUrl::fromLocalFile(item.path), item.fileName, n + 1, PlayPlanThumb::Kind::local};
            break;
        case PlayStoreImageItem::Kind::restaged:
            thumb = {item.remoteID, QUrl::fromLocalFile(item.path), item.fileName, n + 1, PlayPlanThumb::Kind::restaged};
            break;
        }
        thumbs << thumb;
    }
    return thumbs;
}

QList<PlayPlanThumb> PlayPlanThumbs::removed(const PlayStoreSync::ImageChange &change,
                                             const QList<PlayStoreImage> &onGooglePlay) {
    QList<PlayPlanThumb> thumbs;
    for (const QString &id : change.removedIDs)
        thumbs << PlayPlanThumb{id, urlOf(onGooglePlay, id), id, std::nullopt, PlayPlanThumb::Kind::removed};
    return thumbs;
}

double PlayPlanThumbs::defaultAspect(PlayStoreImageType type) {
    if (type == PlayStoreImageType::featureGraphic) return 1024.0 / 500.0;
    if (type == PlayStoreImageType::icon || type == PlayStoreImageType::tvBanner) return 1.0;
    return 0.5625;
}

int PlayPlanThumbs::height(PlayStoreImageType type) {
    return defaultAspect(type) < 1 ? 110 : 64;
}

PlayPlanThumbView::PlayPlanThumbView(PlayPlanThumb thumb, int height, double aspect, StorePreviewImages &images,
                                     QWidget *parent)
    : QWidget(parent), m_thumb(std::move(thumb)), m_height(height), m_aspect(aspect), m_images(images) {
    setToolTip(m_thumb.label.toHtmlEscaped());
    m_preview = new StorePreviewImage(m_thumb.url.value_or(QUrl()), aspect, &images, this);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_thumb.kind == PlayPlanThumb::Kind::removed) {
        auto *fade = new QGraphicsOpacityEffect(m_preview);
        fade->setOpacity(0.45);
        m_preview->setGraphicsEffect(fade);
    }
    m_marks = new PlayThumbMarks(m_thumb, this);
    m_caption = new PlayThumbCaption(m_thumb, this);
    // The width follows the picture's own shape once it has loaded.
    connect(&images, &StorePreviewImages::loaded, this, [this](const QUrl &url) {
        if (m_thumb.url == url) resizeParts();
    });
    VeskStyle::follow(this, [this] { resizeParts(); });
    resizeParts();
}

int PlayPlanThumbView::thumbWidth() const {
    std::optional<double> known;
    if (m_thumb.url) known = m_images.aspect(*m_thumb.url);
    return int(std::lround((known && *known > 0 ? *known : m_aspect) * m_height));
}

void PlayPlanThumbView::resizeParts() {
    const int width = thumbWidth();
    const int caption = m_caption->sizeHint().height();
    setFixedSize(width, m_height + 3 + caption);
    m_preview->setGeometry(0, 0, width, m_height);
    const QPainterPath corners = VeskStyle::rounded(QRectF(0, 0, width, m_height), 6);
    m_preview->setMask(QRegion(corners.toFillPolygon().toPolygon()));
    m_marks->setGeometry(0, 0, width, m_height);
    m_marks->raise();
    m_caption->setGeometry(0, m_height + 3, width, caption);
}

// ---- Row ----------------------------------------------------------------------------------------

namespace {

QWidget *thumbStrip(const QList<PlayPlanThumb> &thumbs, PlayStoreImageType type, StorePreviewImages &images,
                    QList<PlayPlanThumbView *> &views) {
    auto *content = new QWidget;
    auto *line = new QHBoxLayout(content);
    line->setContentsMargins(0, 2, 0, 2);
    line->setSpacing(8);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const PlayPlanThumb &thumb : thumbs) {
        auto *view = new PlayPlanThumbView(thumb, PlayPlanThumbs::height(type), PlayPlanThumbs::defaultAspect(type),
                                           images, content);
        line->addWidget(view, 0, Qt::AlignTop);
        views << view;
    }
    line->addStretch(1);
    return new VeskSidewaysScroll(content);
}

} // namespace

PlayPlanImageRow::PlayPlanImageRow(const PlayStoreSync::ImageChange &change, const PlayStoreReleaseParts &parts,
                                   StorePreviewImages &images, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QList<PlayStoreImage> onGooglePlay = parts.listing.snapshot()
                                                   ? parts.listing.snapshot()->imagesOf(change.language, change.type)
                                                   : QList<PlayStoreImage>();

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    // The title wraps and its tags flow onto further lines when the panel is too narrow for them
    // (a long image kind at large text is wider than the panel on its own); the count and the
    // revert button keep to the right.
    auto *title = new VeskLabel(tr("이미지 · %1").arg(playStoreImageTypeTitle(change.type)), 12, QFont::DemiBold,
                                VeskColor::ink);
    title->setWrap(true);
    QList<QWidget *> tags;
    const auto addTag = [&](const QString &text, VeskTint tint) {
        m_tags << text;
        tags << new VeskTag(text, tint);
    };
    if (!change.removedIDs.isEmpty()) addTag(tr("지움 %1").arg(change.removedIDs.size()), VeskColor::bad);
    if (!change.staged.isEmpty()) addTag(tr("올림 %1").arg(change.staged.size()), VeskColor::ok);
    const bool orderOnly = change.removedIDs.isEmpty() && change.reordered;
    if (orderOnly) addTag(tr("순서 변경"), VeskColor::inkSecondary);
    header->addWidget(WidgetBox::column(this, 4, {title, tags.isEmpty() ? nullptr : WidgetBox::flow(this, 6, tags)}), 1);
    m_count = tr("%1장 → %n장", nullptr, int(change.items.size())).arg(onGooglePlay.size());
    auto *count = new VeskLabel(m_count, 11, QFont::Normal, VeskColor::inkTertiary, this);
    count->setFontSpec(11, QFont::Normal, true);
    header->addWidget(count);
    QPointer<PlayStoreReleaseImages> owner(&parts.images);
    const QString language = change.language;
    const PlayStoreImageType type = change.type;
    m_undo = storePlanRevertButton(parts.status.busyAction().isEmpty(), [owner, language, type] {
        if (owner) owner->revertImages(language, type);
    });
    header->addWidget(m_undo);
    column->addLayout(header);

    // A rebuilt order the plan refuses stands beside its refusal, which says what to do instead.
    if (orderOnly && !change.reorderLosesGooglePlayImages())
        column->addWidget(new VeskNotice(tr("Play 는 순서 변경 API 가 없어 이 종류를 통째로 지우고 목표 순서대로 다시 올립니다."),
                                         VeskTone::neutral, this));
    column->addWidget(new VeskLabel(tr("적용 후 순서"), 11, QFont::DemiBold, VeskColor::inkSecondary, this));
    if (change.items.isEmpty())
        column->addWidget(new VeskLabel(tr("(이미지 없음)"), 11.5, QFont::Normal, VeskColor::inkTertiary, this));
    else
        column->addWidget(thumbStrip(PlayPlanThumbs::target(change, onGooglePlay), type, images, m_target));
    if (!change.removedIDs.isEmpty()) {
        column->addWidget(new VeskLabel(tr("지울 장"), 11, QFont::DemiBold, VeskColor::bad, this));
        column->addWidget(thumbStrip(PlayPlanThumbs::removed(change, onGooglePlay), type, images, m_removed));
    }
}
