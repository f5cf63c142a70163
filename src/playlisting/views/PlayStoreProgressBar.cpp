#include "playlisting/views/PlayStoreProgressBar.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "play/PlayStoreTrackChoice.h"
#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr double dotSide = 20;
constexpr double lineGap = 6;

QFont titleFont() { return VeskFont::scaled(12, QFont::DemiBold); }
} // namespace

PlayStoreProgressBar::PlayStoreProgressBar(PlayStoreSnapshot snapshot, QString packageName, QWidget *parent)
    : QWidget(parent), m_snapshot(std::move(snapshot)), m_packageName(std::move(packageName)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] { updateGeometry(); });
    describe();
}

void PlayStoreProgressBar::setSnapshot(PlayStoreSnapshot snapshot, QString packageName) {
    m_snapshot = std::move(snapshot);
    m_packageName = std::move(packageName);
    describe();
    update();
}

void PlayStoreProgressBar::describe() {
    setToolTip(tr("%1 배포 상태").arg(m_packageName).toHtmlEscaped());
    QStringList titles;
    for (const Stage &stage : stages())
        titles << stage.title;
    setAccessibleName(titles.join(QStringLiteral(", ")));
}

QList<PlayStoreProgressBar::Stage> PlayStoreProgressBar::stages(const QList<PlayStoreTrack> &tracks) {
    const PlayStoreTrack *testing = nullptr;
    const PlayStoreTrack *production = nullptr;
    for (const PlayStoreTrack &track : tracks) {
        const bool isProduction = PlayStoreTrackChoice::fromTrackName(track.name).kind == PlayStoreTrackChoice::Kind::production;
        if (isProduction && !production)
            production = &track;
        else if (!isProduction && !testing)
            testing = &track;
    }
    const bool testDone = testing && testing->liveRelease().has_value();
    const std::optional<PlayStoreRelease> live = production ? production->liveRelease() : std::nullopt;
    const bool completed = live && live->status.kind == PlayStoreTrackStatus::Kind::completed;
    const bool rolling = live && live->status.kind == PlayStoreTrackStatus::Kind::inProgress;
    return {{tr("테스트 배포"), testDone, !testDone},
            {tr("프로덕션 배포"), completed, rolling || (testDone && !completed)}};
}

QSize PlayStoreProgressBar::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    return {int(std::ceil(metrics.horizontalAdvance(tr("프로덕션 배포")) * 2 + 24)),
            int(std::ceil(dotSide + lineGap + metrics.height()))};
}

QSize PlayStoreProgressBar::minimumSizeHint() const { return {int(dotSide * 2), sizeHint().height()}; }

void PlayStoreProgressBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<Stage> all = stages();
    const double share = double(width()) / all.size();
    const QFont font = titleFont();
    for (int i = 0; i < all.size(); ++i) {
        const Stage &stage = all[i];
        const double left = share * i;
        const double centre = left + share / 2;
        const QRectF dot(centre - dotSide / 2, 0, dotSide, dotSide);
        // The line between two stages: green on both halves once the earlier stage is done.
        const auto line = [&](double from, double to, bool success) {
            p.fillRect(QRectF(from, dotSide / 2 - 1, to - from, 2),
                       success ? VeskPalette::resolve(VeskColor::ok) : VeskPalette::resolve(VeskColor::hairline));
        };
        if (i > 0)
            line(left, dot.left(), all[i - 1].isDone);
        if (i + 1 < all.size())
            line(dot.right(), left + share, stage.isDone);
        p.setPen(Qt::NoPen);
        if (stage.isDone) {
            p.setBrush(VeskPalette::resolve(VeskColor::ok));
            p.drawEllipse(dot);
            const double glyph = VeskSymbol::sideFor(10);
            VeskSymbol::paint(p, QStringLiteral("checkmark"),
                              QRectF(dot.center().x() - glyph / 2, dot.center().y() - glyph / 2, glyph, glyph),
                              Qt::white, QFont::Bold);
        } else if (stage.isCurrent) {
            p.setBrush(VeskPalette::resolve(VeskColor::accent));
            p.drawEllipse(dot);
            p.setBrush(VeskPalette::resolve(VeskColor::onAccent));
            p.drawEllipse(QRectF(dot.center().x() - 3.5, dot.center().y() - 3.5, 7, 7));
        } else {
            p.setBrush(VeskPalette::resolve(VeskColor::sunken));
            p.drawEllipse(dot);
            // The ring lies inside the dot's edge.
            p.setPen(QPen(VeskPalette::resolve(VeskColor::hairlineStrong), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(dot.adjusted(1, 1, -1, -1));
        }
        p.setFont(font);
        p.setPen(VeskPalette::resolve(stage.isDone || stage.isCurrent ? VeskColor::ink : VeskColor::inkTertiary));
        const QFontMetricsF metrics(font);
        const QRectF text(left, dotSide + lineGap, share, metrics.height());
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, metrics.elidedText(stage.title, Qt::ElideRight, share));
    }
}
