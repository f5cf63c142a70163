#include "releaseeditor/views/StoreShotCompareWindow.h"

#include "platform/OffThreadTask.h"
#include "platform/ResultGuard.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QPointer<StoreShotCompareWindow> StoreShotCompareWindow::s_open;

namespace {

// A picture decoded smaller than its file rounds its edges, so one shape reaches the window as
// ratios a fraction of a percent apart (the file's header, the picture of each size): the grid
// takes another shape only for a larger difference, where it placed every tile twice a step, at
// the header's ratio and again at the first picture's.
bool sameShape(double a, double b) {
    return a > 0 && b > 0 && std::abs(a - b) <= 0.01 * b;
}

QColor compareWhite(double opacity) {
    QColor c(Qt::white);
    c.setAlphaF(opacity);
    return c;
}

// The drawings a shown picture is put together with, taken from the ones the tiles share.
struct TilePieces {
    QImage ground; // the tile's shape in its faint fill
    QImage shape;  // the rounded shape, opaque: what cuts the picture's corners; none unframed
    QImage frame;  // the outline; none unframed
};

// A tile's picture: the shot scaled once to its place and put down whole, then cut to the rounded
// shape and outlined from blits of the shared drawings, all over the window's ground, so that it
// is shown with a plain copy. Clipping to a path and scaling while drawing blend row by row, which
// Qt hands to its pool threads and waits for. Made off the GUI thread: a step's forty pictures
// arrive within a frame or two, and scaling each there made that frame as long as the scaling of
// all of them.
QImage composeTile(const QImage &image, QSize size, double ratio, const TilePieces &pieces, QColor background) {
    QImage picture((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    QImage scaled = image.scaled((fitted * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.hasAlphaChannel()) scaled.convertTo(QImage::Format_ARGB32_Premultiplied);
    scaled.setDevicePixelRatio(ratio);
    painter.drawImage(0, 0, pieces.ground);
    painter.drawImage(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), scaled);
    if (!pieces.shape.isNull()) {
        // Only the corners lie outside the shape.
        const QImage &mask = pieces.shape;
        const int corner = std::min({int(std::ceil(9 * ratio)), mask.width() / 2, mask.height() / 2});
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        for (const QPoint at : {QPoint(0, 0), QPoint(mask.width() - corner, 0), QPoint(0, mask.height() - corner),
                                QPoint(mask.width() - corner, mask.height() - corner)})
            painter.drawImage(QRectF(QPointF(at) / ratio, QSizeF(corner, corner) / ratio), mask,
                              QRectF(at, QSizeF(corner, corner)));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!pieces.frame.isNull()) painter.drawImage(0, 0, pieces.frame);
    painter.end();
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.setDevicePixelRatio(ratio);
    opaque.fill(background);
    QPainter(&opaque).drawImage(0, 0, picture);
    return opaque;
}

// One language's shot at the position shown: its picture fitted into the tile, a faint fill
// while it loads, a placeholder mark when the language has none there. The picture is asked for
// at the tile's size, through the window, which asks for each picture and size once.
class StoreCompareShot : public QAbstractButton {
public:
    using Ask = std::function<void(const QUrl &url, int side)>;

    StoreCompareShot(StorePreviewImages &images, Ask ask, QWidget *parent)
        : QAbstractButton(parent), m_images(images), m_ask(std::move(ask)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // Every drawing of the tile covers it whole, the window's ground in its corners: what
        // lies under it is not painted again with it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Only this tile repaints when its own picture arrives, once that is put together.
        connect(&images, &StorePreviewImages::loaded, this, [this](const QUrl &url) {
            if (m_url != url) return;
            const std::optional<Shown> now = shown();
            if (now && isVisible())
                wantPicture(*now);
            else
                update();
        });
    }
    void setShot(const std::optional<StoreShotEntry> &shot, bool editing, bool framed) {
        m_url = shot && shot->largeURL ? *shot->largeURL : QUrl();
        m_hasShot = shot.has_value();
        m_editing = editing;
        m_framed = framed;
        requestPicture();
        update();
    }
    // The longer edge the picture is decoded to: the tile's in device pixels, rounded up to a
    // power of two from 256 on, so that a tile a little larger or smaller, or one that takes the
    // pictures' shape once they are known, asks for nothing new.
    int pictureSide() const {
        const double edge = std::max(width(), height()) * devicePixelRatioF();
        int side = 256;
        while (side < edge && side < 8192)
            side *= 2;
        return side;
    }

protected:
    void showEvent(QShowEvent *event) override {
        QAbstractButton::showEvent(event);
        requestPicture();
    }
    void resizeEvent(QResizeEvent *event) override {
        QAbstractButton::resizeEvent(event);
        requestPicture();
    }
    // The tile is drawn once into a picture of its own and shown from it until what it shows
    // changes: forty tiles, each clipped to a rounded shape and scaling its shot smoothly, made
    // every repaint of the window (a neighbour's picture arriving, a step) take a frame or more.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const std::optional<Shown> now = shown();
        if (!now) {
            m_picture = QPixmap();
            m_making.invalidate();
            m_wanted.reset();
            painter.drawPixmap(0, 0, waiting(devicePixelRatioF()));
            return;
        }
        if (now->drawn == m_drawn && !m_picture.isNull()) {
            painter.drawPixmap(0, 0, m_picture);
            return;
        }
        wantPicture(*now);
        // Until its picture is made, a frame or two: the picture drawn before, stretched for the
        // moment if the size changed (a step to pictures already here swaps one for the other
        // instead of flashing the waiting look across the grid), or else the waiting look.
        if (!m_picture.isNull())
            painter.drawPixmap(rect(), m_picture);
        else
            painter.drawPixmap(0, 0, waiting(now->drawn.ratio));
    }

private:
    // What a tile's picture shows, at what size.
    struct Drawn {
        QUrl url;
        QSize size;
        double ratio = 0;
        qint64 imageKey = 0;
        bool editing = false;
        bool framed = false;
        bool operator==(const Drawn &) const = default;
    };

    // The picture the tile has to show and what it shows, once that picture is here.
    struct Shown {
        QImage image;
        Drawn drawn;
    };
    std::optional<Shown> shown() const {
        if (!m_hasShot || m_url.isEmpty()) return std::nullopt;
        const std::optional<QImage> image = m_images.image(m_url, m_side);
        if (!image || image->isNull()) return std::nullopt;
        return Shown{*image, {m_url, size(), devicePixelRatioF(), image->cacheKey(), m_editing, m_framed}};
    }
    void wantPicture(const Shown &now) {
        if ((now.drawn == m_drawn && !m_picture.isNull()) || m_wanted == now.drawn) return;
        makePicture(now.image, now.drawn);
    }

    // What names a drawing that every tile of this size shares: its kind and its state. The
    // size and ratio are written once: at every paint, written out with the ratio as a decimal,
    // the name took longer than the blit it names.
    QString sharedKey(const char *kind, double ratio, int state) const {
        if (m_keySize != size() || m_keyRatio != ratio) {
            m_keySize = size();
            m_keyRatio = ratio;
            m_keyShape = QStringLiteral(":%1x%2@%3:").arg(width()).arg(height()).arg(ratio);
        }
        return QLatin1StringView("compare-") + QLatin1StringView(kind) + m_keyShape + QString::number(state);
    }

    // Every tile of the grid has one size, so a tile waiting for its picture (or without a shot)
    // looks like the others in its state: one drawing serves them all.
    QPixmap waiting(double ratio) const {
        const QString key = sharedKey("tile", ratio, int(m_hasShot) * 4 + int(m_editing) * 2 + int(m_framed));
        return shared(key, [&] { return render(ratio); });
    }

    // Puts the tile's picture together off the GUI thread and shows it once it is made, unless
    // the tile has been given something else to show by then.
    void makePicture(const QImage &image, const Drawn &drawn) {
        m_wanted = drawn;
        const ResultGuard guard(this, m_making);
        TilePieces pieces{filledShape("ground", drawn.ratio, m_framed ? 8 : 0, compareWhite(0.04)).toImage(), {}, {}};
        if (m_framed) {
            pieces.shape = filledShape("shape", drawn.ratio, 8, Qt::black).toImage();
            pieces.frame = frame(drawn.ratio).toImage();
        }
        runOffThread([image, size = drawn.size, ratio = drawn.ratio, pieces,
                      background = palette().color(QPalette::Window)] {
            return composeTile(image, size, ratio, pieces, background);
        }).then(this, [this, guard, drawn](const Outcome<QImage> &made) {
            if (!guard.stillCurrent()) return;
            m_wanted.reset();
            if (!made) return;
            m_picture = QPixmap::fromImage(made.value());
            m_drawn = drawn;
            update();
        });
    }

    // A drawing that every tile of one size and state shares, made the first time one needs it.
    static QPixmap shared(const QString &key, const std::function<QPixmap()> &draw) {
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = draw();
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    QPixmap blank(double ratio, const QColor &ground = Qt::transparent) const {
        QPixmap picture((QSizeF(size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(ground);
        return picture;
    }

    // The tile's shape filled with one colour: the faint ground a picture lies on, or, opaque,
    // what cuts a picture to the rounded corners.
    QPixmap filledShape(const char *kind, double ratio, double radius, const QColor &colour) const {
        return shared(sharedKey(kind, ratio, int(radius)), [&] {
            QPixmap fill = blank(ratio);
            QPainter painter(&fill);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(VeskStyle::rounded(QRectF(rect()), radius), colour);
            return fill;
        });
    }

    // The tile's outline: white around the language being edited, faint around the others.
    QPixmap frame(double ratio) const {
        return shared(sharedKey("frame", ratio, int(m_editing)), [&] {
            QPixmap outline = blank(ratio);
            QPainter painter(&outline);
            painter.setRenderHint(QPainter::Antialiasing);
            const double width = m_editing ? 2 : 1;
            painter.setPen(QPen(m_editing ? Qt::white : compareWhite(0.14), width));
            painter.drawPath(
                VeskStyle::rounded(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), 8));
            return outline;
        });
    }

    // The look of a tile without its picture: waiting for it, or without a shot.
    QPixmap render(double ratio) const {
        QPixmap picture = blank(ratio, palette().color(QPalette::Window));
        QPainter painter(&picture);
        paintTile(painter, ratio);
        return picture;
    }

    void paintTile(QPainter &painter, double ratio) const {
        painter.setRenderHint(QPainter::Antialiasing);
        if (!m_hasShot) {
            const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), m_framed ? 8 : 0);
            painter.fillPath(shape, compareWhite(0.05));
            const double side = 26;
            VeskSymbol::paint(painter, QStringLiteral("photo.badge.exclamationmark"),
                              QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                              compareWhite(0.3));
        } else {
            // The faint fill of a tile waiting for its picture, over the tile's own.
            const QPainterPath shape = VeskStyle::rounded(QRectF(rect()), m_framed ? 8 : 0);
            painter.fillPath(shape, compareWhite(0.04));
            painter.fillPath(shape, compareWhite(0.06));
        }
        if (m_framed) painter.drawPixmap(0, 0, frame(ratio));
    }

    void requestPicture() {
        if (m_url.isEmpty() || !isVisible() || width() <= 0 || height() <= 0) return;
        m_side = pictureSide();
        if (m_ask) m_ask(m_url, m_side);
    }

    StorePreviewImages &m_images;
    Ask m_ask;
    QUrl m_url;
    int m_side = 0;
    bool m_hasShot = false;
    bool m_editing = false;
    bool m_framed = true;
    QPixmap m_picture;
    Drawn m_drawn;
    // The picture on its way, and the count that makes an older one stale.
    std::optional<Drawn> m_wanted;
    Generation m_making;
    mutable QSize m_keySize;
    mutable double m_keyRatio = 0;
    mutable QString m_keyShape;
};

// The header's round symbol buttons: white on a faint white circle.
class StoreCompareRoundButton : public QAbstractButton {
public:
    StoreCompareRoundButton(QString symbol, QFont::Weight weight, QWidget *parent)
        : QAbstractButton(parent), m_symbol(std::move(symbol)), m_weight(weight) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(34, 34);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1.0) : 0.35);
        painter.setPen(Qt::NoPen);
        painter.setBrush(compareWhite(0.14));
        painter.drawEllipse(QRectF(rect()));
        VeskSymbol::paint(painter, m_symbol, QRectF(10, 10, 14, 14), Qt::white, m_weight);
    }

private:
    QString m_symbol;
    QFont::Weight m_weight;
};

// "이 언어 편집하기": white text in a thin white capsule.
class StoreCompareEditButton : public QAbstractButton {
public:
    explicit StoreCompareEditButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(VeskFont::scaled(12.5, QFont::DemiBold));
        return {metrics.horizontalAdvance(text()) + 26, std::max(30, metrics.height() + 8)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isDown() ? 0.7 : 1.0);
        painter.setPen(QPen(compareWhite(0.4), 1));
        painter.drawPath(VeskStyle::capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)));
        painter.setFont(VeskFont::scaled(12.5, QFont::DemiBold));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

VeskLabel *compareLabel(const QString &text, double points, QFont::Weight weight, double opacity, QWidget *parent,
                        bool monospaced = false) {
    auto *label = new VeskLabel(text, points, weight, compareWhite(opacity), parent);
    if (monospaced) label->setFontSpec(points, weight, true);
    return label;
}

} // namespace

StoreShotCompareWindow::StoreShotCompareWindow(int initialIndex, QString editingLocale, CloseHandler onClose,
                                               StorePreviewImages &images)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_initialIndex(initialIndex),
      m_editingLocale(std::move(editingLocale)), m_onClose(std::move(onClose)), m_images(images) {
    setWindowTitle(tr("언어별 스크린샷"));
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFocusPolicy(Qt::StrongFocus);
    VeskAccessible::setRole(this, QAccessible::Window);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(36, 26, 36, 26);
    column->setSpacing(18);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    m_badge = new StoreShotBadge(15, QColor(Qt::black), QColor(Qt::white), 7, 9, 28, this);
    header->addWidget(m_badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = compareLabel(QString(), 15, QFont::DemiBold, 1, this);
    m_hint = compareLabel(QString(), 12, QFont::Normal, 0.5, this);
    texts->addWidget(m_title);
    // The arrow keys are drawn as symbols before the words.
    auto *hintLine = new QHBoxLayout;
    hintLine->setSpacing(3);
    for (const QString &arrow : {QStringLiteral("arrow.left"), QStringLiteral("arrow.right")})
        hintLine->addWidget(new VeskSymbolView(arrow, 12, QFont::Normal, compareWhite(0.5), true, 1.15, this));
    hintLine->addSpacing(3);
    hintLine->addWidget(m_hint, 1);
    texts->addLayout(hintLine);
    header->addLayout(texts);
    header->addStretch(1);
    m_edit = new StoreCompareEditButton(tr("이 언어 편집하기"), this);
    connect(m_edit, &QAbstractButton::clicked, this, [this] { requestClose(m_focused); });
    header->addWidget(m_edit);
    m_previous = new StoreCompareRoundButton(QStringLiteral("chevron.left"), QFont::DemiBold, this);
    m_next = new StoreCompareRoundButton(QStringLiteral("chevron.right"), QFont::DemiBold, this);
    m_close = new StoreCompareRoundButton(QStringLiteral("xmark"), QFont::Bold, this);
    m_close->setToolTip(tr("닫기 (Esc)"));
    m_previous->setToolTip(tr("이전 언어"));
    m_next->setToolTip(tr("다음 언어"));
    connect(m_previous, &QAbstractButton::clicked, this, &StoreShotCompareWindow::showPrevious);
    connect(m_next, &QAbstractButton::clicked, this, &StoreShotCompareWindow::showNext);
    connect(m_close, &QAbstractButton::clicked, this, [this] { requestClose(std::nullopt); });
    header->addWidget(m_previous);
    header->addWidget(m_next);
    header->addWidget(m_close);
    column->addLayout(header);

    m_pages = new QStackedWidget(this);
    m_grid = new QWidget(m_pages);
    m_pages->addWidget(m_grid);
    auto *enlarged = new StoreCompareShot(images, askPicture(), m_pages);
    m_enlarged = enlarged;
    connect(m_enlarged, &QAbstractButton::clicked, this, [this] {
        m_focused.reset();
        refresh();
    });
    m_pages->addWidget(m_enlarged);
    column->addWidget(m_pages, 1);

    // An arrival changes the grid only when it gives the shots their shape; each tile repaints
    // its own picture.
    connect(&images, &StorePreviewImages::loaded, this, [this] {
        if (!m_focused && !sameShape(shotAspect(), m_gridAspect)) layoutGrid();
    });
    // Out of the way while the user works in another program, back when they return.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && m_hiddenWhileInactive) {
            m_hiddenWhileInactive = false;
            show();
        } else if (state != Qt::ApplicationActive && isVisible() && !m_closing) {
            m_hiddenWhileInactive = true;
            hide();
        }
    });
    VeskStyle::follow(this, [this] { refresh(); });
}

StoreShotCompareWindow *StoreShotCompareWindow::open(QWidget *anchor, int initialIndex, const QString &editingLocale,
                                                     CloseHandler onClose, StorePreviewImages &images) {
    dismiss();
    auto *window = new StoreShotCompareWindow(initialIndex, editingLocale, std::move(onClose), images);
    QScreen *screen = anchor && anchor->window() ? anchor->window()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty()) screen = QGuiApplication::screens().first();
    window->setGeometry(screen ? screen->geometry() : QRect(0, 0, 1280, 860));
    s_open = window;
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
    return window;
}

StoreShotCompareWindow *StoreShotCompareWindow::current() {
    return s_open.data();
}

void StoreShotCompareWindow::dismiss() {
    if (!s_open) return;
    StoreShotCompareWindow *window = s_open.data();
    s_open.clear();
    window->m_closing = true;
    window->hide();
    window->deleteLater();
}

void StoreShotCompareWindow::setColumns(const QList<StoreShotCompareColumn> &columns, double aspect) {
    m_columns = columns;
    const double typeAspect = aspect > 0 ? aspect : 1.6;
    if (typeAspect != m_aspect) m_gridAspect = 0; // shots of another type: the grid's shape says nothing of them
    m_aspect = typeAspect;
    if (m_focused) {
        const bool known = std::any_of(m_columns.begin(), m_columns.end(),
                                       [&](const StoreShotCompareColumn &c) { return c.locale == *m_focused; });
        if (!known) m_focused.reset();
    }
    refresh();
}

int StoreShotCompareWindow::positionCount() const {
    int count = 0;
    for (const StoreShotCompareColumn &column : m_columns)
        count = std::max(count, int(column.shots.size()));
    return count;
}

int StoreShotCompareWindow::currentIndex() const {
    const int p = m_position >= 0 ? m_position : m_initialIndex;
    return std::clamp(p, 0, std::max(positionCount() - 1, 0));
}

std::optional<StoreShotEntry> StoreShotCompareWindow::shotOf(const StoreShotCompareColumn &column) const {
    const int index = currentIndex();
    if (index < column.shots.size()) return column.shots.at(index);
    return std::nullopt;
}

double StoreShotCompareWindow::shotAspect() const {
    for (const StoreShotCompareColumn &column : m_columns) {
        const std::optional<StoreShotEntry> shot = shotOf(column);
        if (!shot) continue;
        // The loader knows the shape of what it loaded (the tiles' small picture or the large one
        // this window loads), and reads a local file's header itself.
        for (const std::optional<QUrl> &url : {shot->imageURL, shot->largeURL})
            if (url)
                if (const std::optional<double> aspect = m_images.aspect(*url); aspect && *aspect > 0) return *aspect;
    }
    // Until this position's shots say their shape, the grid keeps the one it has: a step would
    // otherwise give every tile the type's shape and then, as the pictures come, theirs again.
    return m_gridAspect > 0 ? m_gridAspect : m_aspect;
}

QString StoreShotCompareWindow::titleText() const {
    if (m_focused) return tr("%1 · %2 / %3").arg(*m_focused).arg(currentIndex() + 1).arg(positionCount());
    return tr("%1 / %2 · 모든 언어의 같은 순서").arg(currentIndex() + 1).arg(positionCount());
}

QString StoreShotCompareWindow::hintText() const {
    return m_focused ? tr("순서 바꾸기 · 누르거나 Esc 로 격자로 돌아가기")
                     : tr("순서 바꾸기 · 한 장을 누르면 크게 · Esc 닫기");
}

void StoreShotCompareWindow::showPrevious() {
    const int count = positionCount();
    if (count == 0) return;
    m_position = (currentIndex() - 1 + count) % count;
    refresh();
}

void StoreShotCompareWindow::showNext() {
    const int count = positionCount();
    if (count == 0) return;
    m_position = (currentIndex() + 1 + count) % count;
    refresh();
}

void StoreShotCompareWindow::focusLocale(const QString &locale) {
    for (const StoreShotCompareColumn &column : m_columns) {
        if (column.locale != locale) continue;
        if (!shotOf(column)) return;
        m_focused = locale;
        refresh();
        return;
    }
}

void StoreShotCompareWindow::requestClose(const std::optional<QString> &locale) {
    if (m_closing) return;
    const int index = currentIndex();
    // The handler may dismiss this window; keep what it needs before it runs.
    const CloseHandler handler = m_onClose;
    QPointer<StoreShotCompareWindow> self(this);
    if (handler) handler(index, locale);
    if (self && s_open == self) dismiss();
}

StoreShotCompareWindow::GridLayout StoreShotCompareWindow::gridLayout(int n, QSizeF area, double aspect,
                                                                      double caption) {
    GridLayout best;
    for (int c = 1; c <= std::max(n, 1); ++c) {
        const int r = (n + c - 1) / c;
        const double byHeight = r > 0 ? aspect * ((area.height() - (r - 1) * 20.0) / r - caption) : 0;
        const double byWidth = (area.width() - (c - 1) * 20.0) / c;
        const double w = std::max(0.0, std::min(byHeight, byWidth));
        if (w > best.width) best = {c, w};
    }
    return best;
}

void StoreShotCompareWindow::refresh() {
    m_badge->setText(StoreShotTile::badgeText(currentIndex() + 1));
    m_title->setText(titleText());
    m_hint->setText(hintText());
    m_edit->setVisible(m_focused.has_value());
    const bool steps = positionCount() >= 2;
    m_previous->setEnabled(steps);
    m_next->setEnabled(steps);
    if (m_focused) {
        std::optional<StoreShotEntry> shot;
        for (const StoreShotCompareColumn &column : m_columns)
            if (column.locale == *m_focused) shot = shotOf(column);
        static_cast<StoreCompareShot *>(m_enlarged)->setShot(shot, false, false);
        m_pages->setCurrentWidget(m_enlarged);
    } else {
        m_pages->setCurrentWidget(m_grid);
    }
    rebuildGrid();
}

StoreShotCompareWindow::Ask StoreShotCompareWindow::askPicture() {
    return [this](const QUrl &url, int side) {
        const std::pair<QUrl, int> key{url, side};
        if (m_asked.contains(key)) return;
        m_asked.insert(key);
        ++m_askCount;
        m_images.load(url, side);
    };
}

void StoreShotCompareWindow::rebuildGrid() {
    if (m_focused) return;
    // The cells stay while the languages do: stepping to another position gives each its shot and
    // file name, where making forty cells of labels again froze the window at every step.
    QList<std::pair<QString, QString>> languages;
    for (const StoreShotCompareColumn &column : m_columns)
        languages << std::pair{column.locale, column.name};
    if (languages != m_gridLanguages) {
        qDeleteAll(m_gridCells);
        m_gridCells.clear();
        m_gridShots.clear();
        m_gridCaptions.clear();
        m_gridFiles.clear();
        m_gridLanguages = languages;
        for (const StoreShotCompareColumn &column : m_columns) {
            auto *cell = new QWidget(m_grid);
            auto *button = new StoreCompareShot(m_images, askPicture(), cell);
            button->setAccessibleName(column.locale);
            const QString locale = column.locale;
            connect(button, &QAbstractButton::clicked, this, [this, locale] { focusLocale(locale); });
            auto *caption = new QWidget(cell);
            auto *lines = new QVBoxLayout(caption);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(2);
            auto *line = new QHBoxLayout;
            line->setSpacing(8);
            line->addWidget(compareLabel(column.locale, 12.5, QFont::Bold, 1, caption), 0, Qt::AlignTop);
            auto *name = compareLabel(column.name, 12, QFont::Normal, 0.55, caption);
            // A long name takes the second line the grid keeps for it when it does not fit.
            name->setWrap(true);
            name->setMaxLines(2);
            name->setElide(Qt::ElideRight);
            name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            line->addWidget(name, 1);
            lines->addLayout(line);
            auto *file = compareLabel(QString(), 11, QFont::Normal, 0.4, caption, true);
            file->setElide(Qt::ElideMiddle);
            file->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // The file name is what a step changes under each shot: filling its own black, it is
            // all that repaints there, not the window, the cell and the caption under it as well.
            file->setAttribute(Qt::WA_NoSystemBackground, false);
            file->setAutoFillBackground(true);
            lines->addWidget(file);
            m_gridCells << cell;
            m_gridShots << button;
            m_gridCaptions << caption;
            m_gridFiles << file;
        }
    }
    // Placed first, then given their shots: each asks for its picture once, at the size it has.
    layoutGrid();
    for (int i = 0; i < m_gridShots.size(); ++i) {
        const StoreShotCompareColumn &column = m_columns.at(i);
        const std::optional<StoreShotEntry> shot = shotOf(column);
        m_gridFiles.at(i)->setText(shot ? shot->fileName : tr("이 순서에 스크린샷 없음"));
        static_cast<StoreCompareShot *>(m_gridShots.at(i))->setShot(shot, column.locale == m_editingLocale, true);
        m_gridCells.at(i)->show();
    }
}

// The tiles are placed by hand: their size comes from the room the window has and the shots'
// shape. Only their places and sizes change here; the tiles stay.
void StoreShotCompareWindow::layoutGrid() {
    const double found = shotAspect();
    const double aspect = sameShape(found, m_gridAspect) ? m_gridAspect : found;
    m_gridAspect = aspect;
    if (m_gridCells.isEmpty()) return;
    const QSizeF area = m_pages->size();
    // The caption under each shot: the language on one line, the file name on the next; a second
    // line for the language's name where one of them does not fit beside its code.
    const auto captionHeightFor = [](int nameLines) {
        return 8 + QFontMetricsF(VeskFont::scaled(12.5, QFont::Bold)).height() + 2 +
               (nameLines - 1) * VeskLabel::lineHeight(VeskFont::scaled(12)) +
               QFontMetricsF(VeskFont::scaled(11, QFont::Normal, true)).height() + 4;
    };
    const auto namesFit = [this](double width) {
        const QFontMetricsF code(VeskFont::scaled(12.5, QFont::Bold));
        const QFontMetricsF name(VeskFont::scaled(12));
        for (const auto &[locale, title] : std::as_const(m_gridLanguages))
            if (std::ceil(code.horizontalAdvance(locale)) + 1 + 8 + std::ceil(name.horizontalAdvance(title)) + 1 > width)
                return false;
        return true;
    };
    double captionHeight = captionHeightFor(1);
    GridLayout layout = gridLayout(int(m_gridCells.size()), area, aspect, captionHeight);
    if (!namesFit(std::floor(layout.width))) {
        captionHeight = captionHeightFor(2);
        layout = gridLayout(int(m_gridCells.size()), area, aspect, captionHeight);
    }
    const double w = std::floor(layout.width);
    const double h = std::floor(w / aspect);
    const int rows = int((m_gridCells.size() + layout.columns - 1) / layout.columns);
    const double gridWidth = layout.columns * w + (layout.columns - 1) * 20.0;
    const double gridHeight = rows * (h + captionHeight) + std::max(0, rows - 1) * 20.0;
    const double left = std::max(0.0, (area.width() - gridWidth) / 2);
    const double top = std::max(0.0, (area.height() - gridHeight) / 2);
    for (int i = 0; i < m_gridCells.size(); ++i) {
        const int x = int(left + (i % layout.columns) * (w + 20));
        const int y = int(top + (i / layout.columns) * (h + captionHeight + 20));
        m_gridCells.at(i)->setGeometry(x, y, int(w), int(h + captionHeight));
        m_gridShots.at(i)->setGeometry(0, 0, int(w), int(h));
        m_gridCaptions.at(i)->setGeometry(0, int(h) + 8, int(w), int(captionHeight) - 8);
    }
}

void StoreShotCompareWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (layout()) layout()->activate();
    layoutGrid();
}

void StoreShotCompareWindow::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_focused) {
            m_focused.reset();
            refresh();
        } else {
            requestClose(std::nullopt);
        }
        break;
    case Qt::Key_Left:
        showPrevious();
        break;
    case Qt::Key_Right:
        showNext();
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void StoreShotCompareWindow::closeEvent(QCloseEvent *event) {
    // Closed from outside (the window manager): the opener hears of it as from the close button.
    if (!m_closing) requestClose(std::nullopt);
    event->accept();
}
