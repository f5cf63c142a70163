#include "playlisting/views/PlayStorePlanPanel.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/Timers.h"
#include "playlisting/PlayStoreReleaseController.h"
#include "playlisting/views/PlayStorePlanImages.h"
#include "playlisting/views/PlayStoreReleaseActions.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeimages/StoreImageStaging.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

// A language's card: the page background, rounded, with a hairline.
class PlayPlanCard : public QWidget {
public:
    explicit PlayPlanCard(QWidget *parent = nullptr) : QWidget(parent) { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10),
                                 VeskPalette::canvas(), VeskPalette::hairline());
    }
};

// One side of a text change: its label, the text, a tinted fill and a bar along the leading edge.
class PlayValueBox : public QWidget {
public:
    PlayValueBox(const QString &label, VeskColor color, const QString &value, bool expanded, QWidget *parent = nullptr)
        : QWidget(parent), m_color(color) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 7, 10, 7);
        row->setSpacing(0);
        auto *name = new VeskLabel(label, 10.5, QFont::Bold, color, this);
        VeskStyle::fitWidth(name, 30, label, [name] { return name->currentFont(); }, 1);
        row->addWidget(name, 0, Qt::AlignTop);
        auto *text = value.isEmpty() ? new VeskLabel(PlayStorePlanPanel::tr("(비어 있음)"), 12, QFont::Normal,
                                                     VeskColor::inkTertiary, this)
                                     : new VeskLabel(value, 12, QFont::Normal, VeskColor::ink, this);
        text->setWrap(true);
        text->setMaxLines(expanded ? 0 : 4);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_text = text;
        row->addWidget(text, 1);
        VeskStyle::follow(this);
    }
    VeskLabel *text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(QRectF(rect()), 7), VeskPalette::resolve(m_color, 0.08));
        painter.fillPath(VeskStyle::rounded(QRectF(0, 0, 3, height()), 1.5), VeskPalette::resolve(m_color, 0.7));
    }

private:
    VeskColor m_color;
    VeskLabel *m_text;
};

// The cards scroll inside the panel and ask for no more than 520 points.
class PlayPlanScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int content = widget() ? widget()->sizeHint().height() : 0;
        return {QScrollArea::sizeHint().width(), std::min(520, content + 2)};
    }
};

} // namespace

PlayStorePlanPanel::PlayStorePlanPanel(PlayStoreReleaseController &controller, StorePreviewImages &images,
                                       std::function<void()> onClose, std::function<void()> onDiscardAll, QWidget *parent)
    : QWidget(parent), m_controller(controller), m_images(images), m_onClose(std::move(onClose)),
      m_onDiscardAll(std::move(onDiscardAll)), m_timers(Timers::system()) {
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(12);
    connect(&m_controller, &PlayStoreReleaseController::changed, this, &PlayStorePlanPanel::scheduleRebuild);
    connect(&m_controller, &PlayStoreReleaseController::snapshotChanged, this, &PlayStorePlanPanel::scheduleRebuild);
    // A picture's shape arriving changes the width of its thumbnail only; the rows follow it.
    rebuild();
}

void PlayStorePlanPanel::setTimers(std::shared_ptr<Timers> timers) {
    m_timers = std::move(timers);
}

QStringList PlayStorePlanPanel::languageOrder(const PlayStoreSync::Plan &plan, const QStringList &snapshotLanguages) {
    QSet<QString> set;
    for (const PlayStoreSync::TextChange &change : plan.textChanges) set.insert(change.language);
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges) set.insert(change.language);
    for (const PlayStoreSync::NewListing &listing : plan.newListings) set.insert(listing.language);
    QStringList order;
    for (const QString &language : snapshotLanguages)
        if (set.contains(language) && !order.contains(language)) order << language;
    QStringList rest;
    for (const QString &language : std::as_const(set))
        if (!snapshotLanguages.contains(language)) rest << language;
    std::sort(rest.begin(), rest.end());
    return order + rest;
}

bool PlayStorePlanPanel::isLong(const QString &before, const QString &after) {
    return TextRules::graphemeCount(before) > 160 || TextRules::graphemeCount(after) > 160 || before.contains(QLatin1Char('\n')) ||
           after.contains(QLatin1Char('\n'));
}

QString PlayStorePlanPanel::displayName(const QString &language, bool isNew) {
    const QString name = LanguageChoice::displayName(language);
    const bool known = !name.isEmpty() && name != language;
    if (isNew) return tr("%1 · 새로 추가").arg(known ? name : language);
    return known ? name : QString();
}

PlayStoreSync::Plan PlayStorePlanPanel::currentPlan() const {
    return m_controller.plan().value_or(PlayStoreSync::Plan{});
}

bool PlayStorePlanPanel::isPlanEmpty() const {
    return !currentPlan().hasWork();
}

void PlayStorePlanPanel::toggleExpanded(const QString &key) {
    if (!m_expanded.remove(key)) m_expanded.insert(key);
    scheduleRebuild();
}

void PlayStorePlanPanel::saveAndReview() {
    if (m_onClose) m_onClose();
    // The popover is gone before the page's confirmation opens.
    m_timers->after(std::chrono::milliseconds(250), &AppNotifications::instance(),
                    [] { PlayStoreReleaseActions::post(PlayStoreReleaseActions::saveAndReview); });
}

QStringList PlayStorePlanPanel::problemTexts() const {
    return m_problems;
}

QList<QAbstractButton *> PlayStorePlanPanel::undoButtons() const {
    QList<QAbstractButton *> list;
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (button->text() == tr("되돌리기")) list << button;
    return list;
}

QList<QAbstractButton *> PlayStorePlanPanel::toggleButtons() const {
    QList<QAbstractButton *> list;
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        if (button->text() == tr("전체 보기") || button->text() == tr("접기")) list << button;
    return list;
}

// A click may be what changed the plan: the panel is rebuilt once the click has returned.
void PlayStorePlanPanel::scheduleRebuild() {
    if (m_rebuildPending) return;
    m_rebuildPending = true;
    QPointer<PlayStorePlanPanel> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        self->m_rebuildPending = false;
        self->rebuild();
    });
}

void PlayStorePlanPanel::rebuild() {
    if (m_body) {
        m_column->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_summaryTags.clear();
    m_cardLanguages.clear();
    m_problems.clear();
    m_body = new QWidget(this);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const PlayStoreSync::Plan plan = currentPlan();
    const bool busy = !m_controller.busyAction().isEmpty();
    column->addWidget(new VeskSectionTitle(tr("적용할 변경"), QStringLiteral("tray.and.arrow.up"), nullptr, m_body));
    m_showsEmpty = !plan.hasWork() && plan.problems.isEmpty();
    if (m_showsEmpty) {
        auto *empty = new VeskLabel(tr("고친 것이 없습니다. 지금 값이 Google Play 와 같습니다."), 12, QFont::Normal,
                                    VeskColor::inkTertiary, m_body);
        empty->setWrap(true);
        column->addWidget(empty);
    } else {
        const QStringList known = m_controller.snapshot() ? m_controller.snapshot()->languages() : QStringList();
        const QStringList languages = languageOrder(plan, known);
        column->addWidget(summary(plan, int(languages.size())));
        auto *cards = new QWidget;
        auto *cardColumn = new QVBoxLayout(cards);
        cardColumn->setContentsMargins(0, 0, 4, 0);
        cardColumn->setSpacing(14);
        for (const QString &language : languages) {
            m_cardLanguages << language;
            cardColumn->addWidget(languageCard(language, plan, known));
        }
        cardColumn->addStretch(1);
        auto *scroll = new PlayPlanScroll(m_body);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        cards->setAutoFillBackground(false);
        scroll->setWidget(cards);
        column->addWidget(scroll, 1);
        for (const QString &problem : plan.problems) {
            m_problems << problem;
            column->addWidget(new VeskNotice(problem, VeskTone::bad, m_body));
        }
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_save = new VeskFilledButton(tr("저장 및 검토"), 36, m_body);
    m_save->setToolTip(tr("Google Play 에 저장하고 바로 검토에 보냅니다"));
    m_save->setEnabled(plan.problems.isEmpty() && plan.hasWork() && !busy);
    connect(m_save, &QAbstractButton::clicked, this, &PlayStorePlanPanel::saveAndReview);
    buttons->addWidget(m_save);
    const std::optional<QUrl> console = m_controller.playConsoleURL();
    m_console = VeskOutlineButton::make(tr("Play Console 열기"), QString(), false, 36, console.has_value(),
                                        tr("Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다"),
                                        [console] {
                                            if (console) QDesktopServices::openUrl(*console);
                                        });
    buttons->addWidget(m_console);
    buttons->addStretch(1);
    m_discard = VeskOutlineButton::make(tr("모두 취소"), QString(), false, 36, plan.hasWork(), QString(), [this] {
        if (m_onDiscardAll) m_onDiscardAll();
    });
    buttons->addWidget(m_discard);
    column->addLayout(buttons);
    auto *footnote = new VeskLabel(
        tr("「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 "
           "저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play "
           "API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다."),
        11.5, QFont::Normal, VeskColor::inkTertiary, m_body);
    footnote->setWrap(true);
    column->addWidget(footnote);
    m_column->addWidget(m_body);
    m_body->show();
    updateGeometry();
    if (QWidget *top = window(); top && top != this && top->isVisible()) top->adjustSize();
}

QWidget *PlayStorePlanPanel::summary(const PlayStoreSync::Plan &plan, int languages) {
    auto *row = new QWidget(m_body);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    int removed = 0, uploads = 0, reorders = 0;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges) {
        removed += int(change.removedIDs.size());
        uploads += int(change.staged.size());
        if (change.removedIDs.isEmpty() && change.reordered) ++reorders;
    }
    const auto tag = [&](const QString &text, int count, VeskTint tint) {
        if (count < 1) return;
        m_summaryTags << text.arg(count);
        line->addWidget(new VeskTag(m_summaryTags.last(), tint, std::nullopt, row));
    };
    tag(tr("새 언어 %1"), int(plan.newListings.size()), VeskColor::ok);
    tag(tr("문구 %1"), int(plan.textChanges.size()), VeskColor::accent);
    tag(tr("이미지 지움 %1"), removed, VeskColor::bad);
    tag(tr("이미지 올림 %1"), uploads, VeskColor::ok);
    tag(tr("순서 변경 %1"), reorders, VeskColor::inkSecondary);
    line->addStretch(1);
    if (languages > 0)
        line->addWidget(new VeskLabel(tr("언어 %1개").arg(languages), 11.5, QFont::Normal, VeskColor::inkTertiary, row));
    return row;
}

QWidget *PlayStorePlanPanel::textRow(const QString &key, const QString &title, const QString &before,
                                     const QString &after, std::function<void()> undo) {
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new VeskLabel(title, 12, QFont::DemiBold, VeskColor::ink, row));
    auto *counts = new VeskLabel(tr("%1자 → %2자").arg(TextRules::graphemeCount(before)).arg(TextRules::graphemeCount(after)), 11,
                                 QFont::Normal, VeskColor::inkTertiary, row);
    counts->setFontSpec(11, QFont::Normal, true);
    header->addWidget(counts);
    header->addStretch(1);
    const bool expanded = m_expanded.contains(key);
    if (isLong(before, after)) {
        auto *toggle = new StorePlainButton(expanded ? tr("접기") : tr("전체 보기"), QString(), 11.5, QFont::DemiBold,
                                            VeskColor::accent, row);
        connect(toggle, &QAbstractButton::clicked, this, [this, key] { toggleExpanded(key); });
        header->addWidget(toggle);
    }
    header->addWidget(playPlanUndoButton(m_controller.busyAction().isEmpty(), std::move(undo)));
    column->addLayout(header);
    column->addWidget(new PlayValueBox(tr("이전"), VeskColor::bad, before, expanded, row));
    column->addWidget(new PlayValueBox(tr("이후"), VeskColor::ok, after, expanded, row));
    return row;
}

QWidget *PlayStorePlanPanel::languageCard(const QString &language, const PlayStoreSync::Plan &plan,
                                          const QStringList &known) {
    Q_UNUSED(known);
    auto *card = new PlayPlanCard;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    const PlayStoreSync::NewListing *added = nullptr;
    for (const PlayStoreSync::NewListing &listing : plan.newListings)
        if (listing.language == language) {
            added = &listing;
            break;
        }
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new VeskLabel(language, 13, QFont::Bold, VeskColor::ink, card), 0, Qt::AlignBaseline);
    if (const QString name = displayName(language, added != nullptr); !name.isEmpty())
        header->addWidget(new VeskLabel(name, 11.5, QFont::Normal, VeskColor::inkTertiary, card), 0, Qt::AlignBaseline);
    header->addStretch(1);
    column->addLayout(header);
    QPointer<PlayStoreReleaseController> owner(&m_controller);
    if (added) {
        for (const PlayStoreField field : allPlayStoreFields()) {
            if (!added->texts.contains(field)) continue;
            column->addWidget(textRow(language + QStringLiteral(".new.") + playStoreFieldKey(field),
                                      playStoreFieldTitle(field), QString(), added->texts.value(field),
                                      [owner, language] {
                                          // The whole new listing goes, with its texts and images.
                                          if (owner) owner->removeAddedLanguage(language);
                                      }));
        }
    }
    for (const PlayStoreSync::TextChange &change : plan.textChanges) {
        if (change.language != language) continue;
        const PlayStoreField field = change.field;
        column->addWidget(textRow(change.id(), playStoreFieldTitle(field), change.oldValue, change.newValue,
                                  [owner, language, field] {
                                      if (owner) owner->undoTextChange(language, field);
                                  }));
    }
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
        if (change.language == language) column->addWidget(new PlayPlanImageRow(change, m_controller, m_images, card));
    return card;
}
