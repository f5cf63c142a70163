#include "releaseeditor/views/StoreAppPicker.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTextBoundaryFinder>

namespace {
constexpr int gridWidth = 720;
constexpr int columnMinimum = 260;
constexpr int gap = 12;

QString firstCharacter(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : QString();
}

} // namespace

// The app's icon, or its first letter on a sunken tile.
class StoreAppCard::Icon : public QWidget {
public:
    Icon(const QString &name, std::optional<QImage> image, QWidget *parent = nullptr)
        : QWidget(parent), m_letter(firstCharacter(name)), m_image(std::move(image)) {
        // 40 across, larger where the letter's font needs more.
        VeskStyle::follow(this, [this] {
            const int side = std::max(40, VeskStyle::textHeight(VeskFont::scaled(17, QFont::Bold), 8));
            setFixedSize(side, side);
        });
    }
    void setImage(const std::optional<QImage> &image) {
        if (image.has_value() == m_image.has_value() && (!image || image->cacheKey() == m_image->cacheKey())) return;
        m_image = image;
        update();
    }
    bool hasImage() const { return m_image.has_value(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), 9);
        if (m_image) {
            p.setClipPath(shape);
            p.drawImage(QRectF(rect()), *m_image);
            return;
        }
        p.fillPath(shape, VeskPalette::sunken());
        p.setFont(VeskFont::scaled(17, QFont::Bold));
        p.setPen(VeskPalette::inkSecondary());
        p.drawText(rect(), Qt::AlignCenter, m_letter);
    }

private:
    QString m_letter;
    std::optional<QImage> m_image;
};

StoreAppCard::StoreAppCard(const QString &name, const QString &bundleID, const std::optional<QImage> &icon,
                           QWidget *parent)
    : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(bundleID.toHtmlEscaped());
    setAccessibleName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    m_icon = new Icon(name, icon);
    row->addWidget(m_icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto *title = new VeskLabel(name, 14, QFont::DemiBold, VeskColor::ink);
    title->setElide(Qt::ElideRight);
    texts->addWidget(title);
    auto *bundle = new VeskLabel(bundleID, 11.5, QFont::Normal, VeskColor::inkTertiary);
    bundle->setFontSpec(11.5, QFont::Normal, true);
    bundle->setElide(Qt::ElideMiddle);
    texts->addWidget(bundle);
    row->addLayout(texts, 1);
    row->addSpacing(4);
    row->addWidget(new VeskSymbolView(QStringLiteral("chevron.right"), 11, QFont::DemiBold, VeskColor::inkTertiary, false));
    for (QWidget *child : findChildren<QWidget *>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StoreAppCard::sizeHint() const { return {columnMinimum, layout()->sizeHint().height()}; }

void StoreAppCard::setIcon(const std::optional<QImage> &icon) { m_icon->setImage(icon); }

bool StoreAppCard::showsIcon() const { return m_icon->hasImage(); }

void StoreAppCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VeskStyle::fillAndStroke(p, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12),
                             isDown() ? VeskPalette::sunken() : VeskPalette::surface(), VeskPalette::hairline());
}

StoreAppPicker::StoreAppPicker(const StoreReleaseParts &parts, QWidget *parent)
    : QWidget(parent), m_listing(parts.listing) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    ShellPage::scrollUnderPageBottomBar(scroll);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(22, 48, 22, 22);
    column->setSpacing(18);
    auto *title = new VeskLabel(tr("어느 앱을 배포할까요?"), 20, QFont::Bold, VeskColor::ink);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addSpacing(6 - 18);
    m_subtitle = new VeskLabel(QString(), 12.5, QFont::Normal, VeskColor::inkSecondary);
    m_subtitle->setWrap(true);
    m_subtitle->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_subtitle);
    m_grid = new QWidget;
    m_grid->setMaximumWidth(gridWidth);
    m_gridLayout = new QGridLayout(m_grid);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(gap);
    column->addWidget(m_grid, 0, Qt::AlignHCenter);
    column->addStretch(1);
    scroll->setWidget(content);

    connect(&m_listing, &StoreReleaseListing::snapshotChanged, this, &StoreAppPicker::refresh);
    refresh();
}

void StoreAppPicker::refresh() {
    const QList<StoreApp> &apps = m_listing.apps();
    m_subtitle->setText(tr("이 API 키로 볼 수 있는 앱 %n개 중 하나를 고르세요. 위쪽 제목에서도 바꿀 수 있습니다.", nullptr, int(apps.size())));
    QStringList ids;
    for (const StoreApp &app : apps) ids << app.id;
    if (ids == m_shownIDs) {
        // Icons come from the cache of earlier visits and arrive while the page is shown.
        for (int i = 0; i < m_cards.size(); ++i)
            m_cards[i]->setIcon(m_listing.cachedAppIcon(ids.at(i)));
        return;
    }
    m_shownIDs = ids;
    qDeleteAll(m_cards);
    m_cards.clear();
    StoreReleaseListing *listing = &m_listing;
    for (const StoreApp &app : apps) {
        auto *card = new StoreAppCard(TextRules::shownName(app.name), TextRules::shownName(app.bundleId),
                                      m_listing.cachedAppIcon(app.id), m_grid);
        connect(card, &QAbstractButton::clicked, this, [listing, id = app.id] { listing->selectApp(id); });
        m_cards << card;
    }
    m_columns = 0;
    placeCards();
}

void StoreAppPicker::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeCards();
}

void StoreAppPicker::placeCards() {
    // Adaptive columns of 260 to 340 within at most 720; one card stays at most 340 wide.
    const int room = std::min(gridWidth, width() - 44);
    const int columns = std::max(1, (room + gap) / (columnMinimum + gap));
    const int used = std::min<int>(columns, std::max<qsizetype>(1, m_cards.size()));
    m_grid->setFixedWidth(std::min(room, used * 340 + (used - 1) * gap));
    if (columns == m_columns) return;
    m_columns = columns;
    for (StoreAppCard *card : std::as_const(m_cards)) m_gridLayout->removeWidget(card);
    for (int i = 0; i < m_cards.size(); ++i) m_gridLayout->addWidget(m_cards[i], i / columns, i % columns);
}
