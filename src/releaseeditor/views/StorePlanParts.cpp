#include "releaseeditor/views/StorePlanParts.h"

#include "ui/TextCut.h"

#include "store/StoreReleaseShots.h"
#include "storeimages/StorePreviewImages.h"
#include "storeimages/views/StorePreviewImage.h"
#include "ui/VeskFont.h"
#include "ui/VeskSidewaysScroll.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The marks drawn over a thumbnail's preview: border, position, "새로" and the delete cross.
class StoreThumbMarks : public QWidget {
public:
    StoreThumbMarks(const StorePlanThumb &thumb, QString number, QString newText, QWidget *parent)
        : QWidget(parent), m_kind(thumb.kind), m_number(std::move(number)), m_newText(std::move(newText)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        VeskStyle::markLayer(this);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        using Kind = StorePlanThumb::Kind;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double line = m_kind == Kind::existing ? 1 : 2;
        const QColor stroke = m_kind == Kind::existing ? VeskPalette::hairline()
                              : m_kind == Kind::added  ? VeskPalette::ok()
                                                       : VeskPalette::bad();
        QPen pen(stroke, line, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawPath(VeskStyle::rounded(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 6));
        const QFont font = VeskFont::scaled(9.5, QFont::Bold);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        QRectF numberBadge;
        if (!m_number.isEmpty()) {
            const QRectF badge(4, 4, metrics.horizontalAdvance(m_number) + 8, 15);
            numberBadge = badge;
            painter.setPen(Qt::NoPen);
            painter.fillPath(VeskStyle::rounded(badge, 4), QColor(0, 0, 0, 191));
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, m_number);
        }
        if (m_kind == Kind::added) {
            const QString &text = m_newText;
            const double w = metrics.horizontalAdvance(text) + 10;
            QRectF badge(width() - 4 - w, 4, w, 15);
            // A narrow thumbnail has no room for both marks side by side.
            if (badge.intersects(numberBadge))
                badge.moveTop(numberBadge.bottom() + 2);
            painter.fillPath(VeskStyle::rounded(badge, 4), VeskPalette::ok());
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, text);
        }
        if (m_kind == Kind::removed) {
            const double side = 18 * 1.15;
            VeskSymbol::paint(painter, QStringLiteral("xmark"),
                              QRectF((width() - side) / 2, (height() - side) / 2, side, side), VeskPalette::bad(),
                              QFont::Bold);
        }
    }

private:
    StorePlanThumb::Kind m_kind;
    QString m_number;
    QString m_newText;
};

// A file name under a thumbnail, cut in the middle; red and struck through when deleted.
class StoreThumbCaption : public QWidget {
public:
    StoreThumbCaption(QString text, bool removed, QWidget *parent = nullptr)
        : QWidget(parent), m_text(std::move(text)), m_removed(removed) {
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override { return {width(), int(std::ceil(QFontMetricsF(captionFont()).height()))}; }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QFont font = captionFont();
        painter.setFont(font);
        painter.setPen(m_removed ? VeskPalette::bad() : VeskPalette::inkSecondary());
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter,
                         TextCut::elidedLine(m_text, QFontMetricsF(font), width(), Qt::ElideMiddle));
    }

private:
    QFont captionFont() const {
        QFont font = VeskFont::scaled(9.5, QFont::Normal, true);
        font.setStrikeOut(m_removed);
        return font;
    }
    QString m_text;
    bool m_removed;
};

StorePlanThumb remoteThumb(const QString &id, const StorePlanThumbs::Lookup &lookup) {
    StorePlanThumb thumb;
    thumb.id = id;
    thumb.name = id;
    if (const auto found = lookup.constFind(id); found != lookup.constEnd()) {
        StoreShotRow row{StoreShotItem::remote(id), *found, std::nullopt};
        thumb.url = row.imageURL();
        thumb.name = found->fileName;
    }
    return thumb;
}

} // namespace

// ---- Thumbnails ---------------------------------------------------------------------------------

namespace StorePlanThumbs {

QList<StorePlanThumb> afterApply(const StoreSync::ShotChange &change, const Lookup &lookup) {
    QList<StorePlanThumb> thumbs;
    for (int i = 0; i < change.items.size(); ++i) {
        const StoreShotItem &item = change.items.at(i);
        StorePlanThumb thumb;
        if (const StoreShotItem::Local *local = item.localFile()) {
            thumb = StorePlanThumb{local->path, QUrl::fromLocalFile(local->path), local->fileName, std::nullopt,
                                   StorePlanThumb::Kind::added};
        } else {
            thumb = remoteThumb(item.remoteID(), lookup);
            thumb.kind = StorePlanThumb::Kind::existing;
        }
        thumb.number = i + 1;
        thumbs << thumb;
    }
    return thumbs;
}

QList<StorePlanThumb> removed(const StoreSync::ShotChange &change, const Lookup &lookup) {
    QList<StorePlanThumb> thumbs;
    for (const QString &id : change.deleteIDs) {
        StorePlanThumb thumb = remoteThumb(id, lookup);
        thumb.kind = StorePlanThumb::Kind::removed;
        thumbs << thumb;
    }
    return thumbs;
}

int height(double displayAspect) { return displayAspect < 1 ? 110 : 64; }

} // namespace StorePlanThumbs

StorePlanThumbView::StorePlanThumbView(StorePlanThumb thumb, int height, double displayAspect,
                                       StorePreviewImages &images, QWidget *parent)
    : QWidget(parent), m_thumb(std::move(thumb)), m_height(height), m_aspect(displayAspect), m_images(images) {
    setToolTip(m_thumb.name.toHtmlEscaped());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    m_frame = new QWidget;
    m_preview = new StorePreviewImage(m_thumb.url.value_or(QUrl()), displayAspect, &images, m_frame);
    if (m_thumb.kind == StorePlanThumb::Kind::removed) {
        auto *dim = new QGraphicsOpacityEffect(m_preview);
        dim->setOpacity(0.45);
        m_preview->setGraphicsEffect(dim);
    }
    m_marks = new StoreThumbMarks(m_thumb, numberText(), tr("새로"), m_frame);
    column->addWidget(m_frame, 0, Qt::AlignHCenter);
    m_caption = new StoreThumbCaption(m_thumb.name, m_thumb.kind == StorePlanThumb::Kind::removed);
    column->addWidget(m_caption, 0, Qt::AlignHCenter);
    resizePreview();
    if (m_thumb.url)
        connect(&images, &StorePreviewImages::loaded, this, [this](const QUrl &url) {
            if (m_thumb.url && url == *m_thumb.url)
                resizePreview();
        });
}

QString StorePlanThumbView::numberText() const {
    return m_thumb.number ? QString::asprintf("%02d", *m_thumb.number) : QString();
}

int StorePlanThumbView::thumbWidth() const {
    const std::optional<double> known = m_thumb.url ? m_images.aspect(*m_thumb.url) : std::nullopt;
    return std::max(1, int(std::lround(known.value_or(m_aspect) * m_height)));
}

void StorePlanThumbView::resizePreview() {
    const int width = thumbWidth();
    m_frame->setFixedSize(width, m_height);
    m_preview->setGeometry(0, 0, width, m_height);
    m_marks->setGeometry(0, 0, width, m_height);
    m_marks->raise();
    m_caption->setFixedWidth(width);
}

QWidget *storePlanThumbStrip(const QList<StorePlanThumb> &thumbs, int height, double displayAspect,
                             StorePreviewImages &images) {
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    for (const StorePlanThumb &thumb : thumbs)
        row->addWidget(new StorePlanThumbView(thumb, height, displayAspect, images), 0, Qt::AlignTop);
    row->addStretch(1);
    return new VeskSidewaysScroll(content);
}
