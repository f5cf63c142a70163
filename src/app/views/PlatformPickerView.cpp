#include "app/views/PlatformPickerView.h"

#include "app/AppContext.h"
#include "app/views/ShellStyle.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskSymbol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The 4-point dot in front of each feature line.
class FeatureDot : public QWidget {
public:
    explicit FeatureDot(QWidget *parent) : QWidget(parent) { setFixedSize(4, 4); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(VeskPalette::inkTertiary());
        p.drawEllipse(QRectF(rect()));
    }
};

// One platform card: a plain button drawn as a rounded surface that outlines in accent on hover.
// Tab reaches it, Space and Return press it, the arrow keys go to the other card; a screen reader
// names it by its platform and reads its lines as the description.
class PlatformCard : public QAbstractButton {
public:
    PlatformCard(PlatformPickerView *picker, AppPlatform platform)
        : QAbstractButton(picker), m_picker(picker), m_platform(platform) {
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [this] { m_picker->choose(m_platform); });
        // 320 × 300 as drawn at the default text size; a larger text size grows the card, so its
        // lines are never cut off.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        const bool ios = platform == AppPlatform::ios;
        setToolTip((ios ? PlatformPickerView::tr("서명 · 프로파일 · 산출물 검사 · OTA 배포")
                        : PlatformPickerView::tr("모듈 · Flavor · JDK · 산출물 검사")).toHtmlEscaped());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(16);
        // The platform's symbol, drawn by the card at 32 points × the text scale.
        m_symbol = new QWidget(this);
        ShellStyle::follow(m_symbol, [this] { m_symbol->setFixedHeight(std::max(40, int(std::ceil(symbolSide())))); });
        layout->addWidget(m_symbol);
        m_symbolName = ios ? QStringLiteral("apple.logo") : QStringLiteral("cpu");
        auto *names = new QVBoxLayout;
        names->setSpacing(4);
        const QString name = ios ? QStringLiteral("iOS") : QStringLiteral("Android");
        const QString tagline = ios ? PlatformPickerView::tr("Xcode 프로젝트 → IPA") : PlatformPickerView::tr("Gradle 프로젝트 → APK / AAB");
        names->addWidget(ShellStyle::label(name, 22, QFont::DemiBold, VeskColor::ink, this));
        names->addWidget(ShellStyle::label(tagline, 13, QFont::Normal, VeskColor::inkSecondary, this));
        layout->addLayout(names);
        auto *features = new QVBoxLayout;
        features->setSpacing(7);
        const QStringList lines = ios ? QStringList{PlatformPickerView::tr("앱 빌드 · 업로드"), PlatformPickerView::tr("프로파일 · 산출물 검사"),
                                                    PlatformPickerView::tr("OTA 배포 · 히스토리")}
                                      : QStringList{PlatformPickerView::tr("APK · AAB 내보내기 · 업로드"),
                                                    PlatformPickerView::tr("Flavor 매트릭스 · 빌드 환경"),
                                                    PlatformPickerView::tr("산출물 검사 · 히스토리")};
        for (const QString &line : lines) {
            auto *row = new QHBoxLayout;
            row->setSpacing(8);
            row->addWidget(new FeatureDot(this), 0, Qt::AlignVCenter);
            row->addWidget(ShellStyle::label(line, 12.5, QFont::Normal, VeskColor::inkSecondary, this), 1);
            features->addLayout(row);
        }
        layout->addLayout(features);
        layout->addStretch();
        setAccessibleName(name);
        setAccessibleDescription(QStringList{tagline, lines.join(QStringLiteral(", "))}.join(QStringLiteral(". ")));
        auto *start = new QHBoxLayout;
        start->addStretch();
        // The start label is drawn by the card, so its colours follow the hover without relayout.
        m_start = new QWidget(this);
        m_start->setAttribute(Qt::WA_TransparentForMouseEvents);
        ShellStyle::follow(m_start, [this] {
            const QFontMetrics fm(ShellStyle::font(13, QFont::DemiBold));
            m_start->setFixedSize(int(std::ceil(fm.horizontalAdvance(startText()) + 6 + arrowSide())) + 28,
                                  std::max(32, fm.height() + 8));
        });
        start->addWidget(m_start);
        layout->addLayout(start);
    }

    static QString startText() { return PlatformPickerView::tr("시작"); }
    static double symbolSide() { return VeskSymbol::sideFor(32); }
    static double arrowSide() { return VeskSymbol::sideFor(13); }
    bool hovered() const { return m_picker->hoveredPlatform() == m_platform; }
    // The keyboard's card looks as the pointer's does.
    bool lit() const { return hovered() || hasFocus(); }
    QSize naturalSize() const { return layout()->sizeHint().expandedTo(QSize(320, 300)); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(hovered() ? QPen(VeskPalette::accent(), 1.5) : QPen(VeskPalette::hairlineStrong(), 1));
        p.setBrush(VeskPalette::surface());
        p.drawPath(ShellStyle::rounded(r, 16));
        if (hasFocus()) {
            // The focus ring: a wider accent line over the outline.
            p.setPen(QPen(VeskPalette::accent(), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ShellStyle::rounded(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 15.5));
        }
        const double side = symbolSide();
        const QRect symbolBox = m_symbol->geometry();
        VeskSymbol::paint(p, m_symbolName, QRectF(symbolBox.left(), symbolBox.center().y() - side / 2, side, side),
                          VeskPalette::ink());
        const QRectF start = QRectF(m_start->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (lit()) {
            p.setPen(Qt::NoPen);
            p.setBrush(VeskPalette::accent());
        } else {
            p.setPen(QPen(VeskPalette::hairlineStrong(), 1));
            p.setBrush(Qt::NoBrush);
        }
        p.drawPath(ShellStyle::rounded(start, 9));
        // "시작" and the arrow, centred together on the label.
        const QColor ink = lit() ? VeskPalette::onAccent() : VeskPalette::ink();
        const QFont font = ShellStyle::font(13, QFont::DemiBold);
        const double textWidth = QFontMetricsF(font).horizontalAdvance(startText());
        const double left = start.center().x() - (textWidth + 6 + arrowSide()) / 2;
        p.setPen(ink);
        p.setFont(font);
        p.drawText(QRectF(left, start.top(), textWidth + 1, start.height()), Qt::AlignVCenter | Qt::AlignLeft, startText());
        VeskSymbol::paint(p, QStringLiteral("arrow.right"),
                          QRectF(left + textWidth + 6, start.center().y() - arrowSide() / 2, arrowSide(), arrowSide()), ink,
                          QFont::DemiBold);
    }
    bool event(QEvent *event) override {
        // A line grew or shrank with the text size: the pair of cards takes the new size.
        if (event->type() == QEvent::LayoutRequest)
            m_picker->matchCardSizes();
        return QAbstractButton::event(event);
    }
    void enterEvent(QEnterEvent *) override { m_picker->hoverEntered(m_platform); }
    void leaveEvent(QEvent *) override { m_picker->hoverLeft(m_platform); }
    // The whole rounded card takes the click.
    bool hitButton(const QPoint &pos) const override { return ShellStyle::rounded(QRectF(rect()), 16).contains(pos); }
    void keyPressEvent(QKeyEvent *event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            m_picker->focusOtherCard(this);
            return;
        default:
            QAbstractButton::keyPressEvent(event);
        }
    }
    void focusInEvent(QFocusEvent *event) override {
        QAbstractButton::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override {
        QAbstractButton::focusOutEvent(event);
        update();
    }

private:
    PlatformPickerView *m_picker;
    AppPlatform m_platform;
    QWidget *m_start = nullptr;
    QWidget *m_symbol = nullptr;
    QString m_symbolName;
};

} // namespace

PlatformPickerView::PlatformPickerView(AppContext &context, std::function<void(AppPlatform)> onSelect, QWidget *parent)
    : QWidget(parent), m_context(context), m_onSelect(std::move(onSelect)) {
    setMinimumSize(760, 520);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(40, 40, 40, 40);
    outer->setSpacing(28);
    outer->addStretch();
    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    auto *title = ShellStyle::label(tr("Dovenrik"), 28, QFont::Bold, VeskColor::ink, this);
    title->setAlignment(Qt::AlignCenter);
    auto *subtitle = ShellStyle::label(
        tr("작업할 플랫폼을 선택하세요. 배포 정보와 파일명·폴더 구조는 두 플랫폼이 같은 방식으로 씁니다."), 13.5,
        QFont::Normal, VeskColor::inkTertiary, this);
    subtitle->setAlignment(Qt::AlignCenter);
    // A language that says it longer wraps it rather than widening the window.
    subtitle->setWordWrap(true);
    header->addWidget(title);
    header->addWidget(subtitle);
    outer->addLayout(header);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(20);
    cards->addStretch();
    for (AppPlatform platform : AppPlatforms::allCases()) {
        auto *card = new PlatformCard(this, platform);
        m_cards << card;
        cards->addWidget(card);
    }
    cards->addStretch();
    outer->addLayout(cards);
    matchCardSizes();
    m_notice = ShellStyle::label(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary, this);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    outer->addWidget(m_notice);
    outer->addStretch();
    connect(&context, &AppContext::jobsChanged, this, &PlatformPickerView::refreshQueueNotice);
    refreshQueueNotice();
}

QString PlatformPickerView::queueNoticeText(int running, int queued) {
    if (running + queued < 1)
        return {};
    return tr("대기열에 실행 %1 · 대기 %2 작업이 있습니다. 플랫폼을 바꿔도 계속 진행됩니다.").arg(running).arg(queued);
}

QString PlatformPickerView::queueNotice() const { return m_notice->isVisible() || !m_notice->isHidden() ? m_notice->text() : QString(); }

void PlatformPickerView::refreshQueueNotice() {
    const QString text = queueNoticeText(m_context.runningJobs(), m_context.queuedJobs());
    m_notice->setText(text);
    m_notice->setHidden(text.isEmpty());
}

void PlatformPickerView::matchCardSizes() {
    // Both cards take the size of the larger one, so they stay a matching pair at every text size.
    QSize size;
    for (QWidget *card : std::as_const(m_cards))
        size = size.expandedTo(static_cast<PlatformCard *>(card)->naturalSize());
    for (QWidget *card : std::as_const(m_cards)) {
        if (card->size() != size || card->minimumSize() != size)
            card->setFixedSize(size);
    }
}

void PlatformPickerView::hoverEntered(AppPlatform platform) {
    m_hovered = platform;
    for (QWidget *card : m_cards)
        card->update();
}

void PlatformPickerView::hoverLeft(AppPlatform platform) {
    if (m_hovered == platform)
        m_hovered.reset();
    for (QWidget *card : m_cards)
        card->update();
}

void PlatformPickerView::focusOtherCard(QWidget *card) {
    for (QWidget *other : std::as_const(m_cards))
        if (other != card) {
            other->setFocus(Qt::TabFocusReason);
            return;
        }
}

void PlatformPickerView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The page opens with the keys on the first card.
    if (!m_cards.isEmpty() && !isAncestorOf(QApplication::focusWidget()))
        m_cards.first()->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> PlatformPickerView::cards() const { return m_cards; }

void PlatformPickerView::choose(AppPlatform platform) {
    if (m_onSelect)
        m_onSelect(platform);
}

void PlatformPickerView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), VeskPalette::canvas());
}
